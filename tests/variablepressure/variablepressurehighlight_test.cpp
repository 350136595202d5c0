// The mesh items of an edited variable pressure load as the panel asks for them: lit in the primary
// or the secondary list, the lists switched, items shown and hidden, and what needs a running tool
// or an edited load refused without it.

#include <gtest/gtest.h>

#include "host/api/display/highlightmanager.h"
#include "host/api/keys/loads.h"
#include "host/display/displaystate.h"
#include "host/mesh/meshentities.h"
#include "tests/variablepressure/variablepressuremodel.h"

namespace {

using namespace vptest;
using host::HighlightManager;

constexpr double RestingArrowSize = 60.0;
constexpr double LitArrowSize = 70.0;

double arrowSize() {
    return HighlightManager::instance().highlightNodeSize(
        icu::UnicodeString(host::entitytype::PressureLineArrow));
}

struct EditedLoad : VariablePressureModel {
    EditedLoad() : tool(bench.startTool(host::commandname::VariablePressureLoadEditGesture)) {
        editRequest(tool, load);
        const auto& arrays = mesh->mesh()->arrays();
        first = arrays.nodeIds[0];
        second = arrays.nodeIds[1];
        element = arrays.elementIds[0];
    }
    // The node columns of the table's first row: part, mesh, node.
    Numbers parts(std::size_t n) const { return Numbers(n, part()); }
    Numbers meshes(std::size_t n) const { return Numbers(n, meshId()); }

    host::ToolDriver tool;
    std::int64_t first = 0;
    std::int64_t second = 0;
    std::int64_t element = 0;
};

TEST(VariablePressureHighlight, PrimaryItemsAreLitAndTakenAwayWithTheArrowSize) {
    EditedLoad model;
    const Service service = model.service();
    const Numbers nodes{model.first, model.second, 999999};
    ASSERT_TRUE(service->highlightKind1Items(model.parts(3), model.meshes(3), nodes, false, true).isOk());
    const auto lit = HighlightManager::instance().highlighted(HighlightManager::PrimaryIndex);
    // The key that names no item of the load is passed over.
    ASSERT_EQ(lit.size(), 2U);
    EXPECT_EQ(lit[0], host::nodeReference(model.meshId(), static_cast<host::NodeId>(model.first)));
    EXPECT_EQ(arrowSize(), LitArrowSize);

    // The side of the second row goes to the secondary list, alongside.
    const Numbers sides{0};
    ASSERT_TRUE(
        service
            ->highlightKind3Items(model.parts(1), model.meshes(1), Numbers{model.element}, sides, true, true)
            .isOk());
    EXPECT_EQ(HighlightManager::instance().highlighted(HighlightManager::SecondaryIndex).size(), 1U);

    ASSERT_TRUE(service
                    ->highlightKind1Items(model.parts(2), model.meshes(2), Numbers{model.first, model.second},
                                          false, false)
                    .isOk());
    EXPECT_TRUE(HighlightManager::instance().highlighted(HighlightManager::PrimaryIndex).empty());
    EXPECT_EQ(arrowSize(), RestingArrowSize);
    EXPECT_EQ(HighlightManager::instance().highlighted(HighlightManager::SecondaryIndex).size(), 1U);
}

TEST(VariablePressureHighlight, ASwitchKeepsOneListAndEmptiesTheOther) {
    EditedLoad model;
    const Service service = model.service();
    (void)service->highlightKind1Items(model.parts(1), model.meshes(1), Numbers{model.first}, false, true);
    (void)service->highlightKind3Items(model.parts(1), model.meshes(1), Numbers{model.element}, Numbers{0},
                                       true, true);
    HighlightManager::instance().setHighlightNodeSize(icu::UnicodeString(host::entitytype::PressureLineArrow),
                                                      RestingArrowSize);
    ASSERT_TRUE(service->switchHighlightList(true).isOk());
    EXPECT_EQ(HighlightManager::instance().highlighted(HighlightManager::PrimaryIndex).size(), 1U);
    EXPECT_TRUE(HighlightManager::instance().highlighted(HighlightManager::SecondaryIndex).empty());
    // The switch leaves the arrows' size alone.
    EXPECT_EQ(arrowSize(), RestingArrowSize);
    // The secondary list was emptied: lighting its item again changes it and lights it.
    ASSERT_TRUE(service
                    ->highlightKind3Items(model.parts(1), model.meshes(1), Numbers{model.element}, Numbers{0},
                                          true, true)
                    .isOk());
    EXPECT_EQ(HighlightManager::instance().highlighted(HighlightManager::SecondaryIndex).size(), 1U);
}

TEST(VariablePressureHighlight, ItemsAreShownAndHiddenByKeyOrAll) {
    EditedLoad model;
    const Service service = model.service();
    const auto node = host::nodeReference(model.meshId(), static_cast<host::NodeId>(model.first));
    const auto side =
        host::elementFaceReference(model.meshId(), static_cast<host::ElementId>(model.element), 0);
    auto& display = host::DisplayState::instance();
    ASSERT_TRUE(service->showKind1Items(model.parts(1), model.meshes(1), Numbers{model.first}, false).isOk());
    EXPECT_FALSE(display.isEntityVisible(node));
    EXPECT_TRUE(display.isEntityVisible(side));
    ASSERT_TRUE(service->showAllItems(false).isOk());
    EXPECT_FALSE(display.isEntityVisible(side));
    ASSERT_TRUE(service->showAllItems(true).isOk());
    EXPECT_TRUE(display.isEntityVisible(node));
    EXPECT_TRUE(display.isEntityVisible(side));
    // No items: an empty list reaches the view, which changes nothing.
    EXPECT_TRUE(service->showKind3Items({}, {}, {}, {}, false).isOk());
}

TEST(VariablePressureHighlight, WhatLacksItsPreconditionIsRefused) {
    VariablePressureModel model;
    const Service service = model.service();
    const auto failure = Zyn::ZynResult_22_3::failure().status();
    // No edited load.
    EXPECT_EQ(service->showAllItems(true).status(), failure);
    EXPECT_EQ(service->showKind1Items({}, {}, {}, true).status(), failure);
    EXPECT_EQ(service->highlightKind1Items({}, {}, {}, false, true).status(), failure);

    auto tool = model.bench.startTool(host::commandname::VariablePressureLoadEditGesture);
    model.editRequest(tool, model.load);
    // Columns of different lengths.
    EXPECT_EQ(
        service->highlightKind1Items(Numbers{1, 2, 3}, Numbers{1, 2, 3}, Numbers{1, 2}, false, true).status(),
        failure);
    EXPECT_EQ(service->showKind4Items(Numbers{1}, Numbers{1}, Numbers{1}, Numbers{1}, {}, true).status(),
              failure);
    EXPECT_TRUE(HighlightManager::instance().highlighted(HighlightManager::PrimaryIndex).empty());
    // Nothing to look up: success, and the view is not touched.
    EXPECT_TRUE(service->highlightKind2Items({}, {}, {}, {}, false, true).isOk());
    (void)tool.terminate();
}

}  // namespace
