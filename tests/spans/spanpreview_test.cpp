// The span tool's previews and a stiffener's offsets, through the loaded library: a preview per
// picked path, reused and taken away as the paths change and gone with the tool; a stiffener lifted
// off its plate by its shape's outline, turned by its quarter turns, warned of an edge off its
// plate, and put back to a plain span when the stiffener is switched off.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "host/api/display/spanpreviews.h"
#include "host/api/keys/composites.h"
#include "host/api/keys/spans.h"
#include "host/api/messages/messagehandler.h"
#include "host/api/selection/selectfilter.h"
#include "host/api/selection/selectionmanager.h"
#include "host/properties/spanpanel.h"
#include "host/registry/registryaccess.h"
#include "plugins/modelingplugin/api/iw2stagebuttoninterface.h"
#include "tests/spans/spanbench.h"
#include "tests/support/texts.h"

namespace {

namespace modeling = drovek::vorla::plugin::modeling;
namespace key = host::panelkey::span;
using Panel = host::SpanPanel;
using spantests::SpanModel;

// Section values are exact; the panel's quarter turn is a little short of half pi.
constexpr double Close = 1e-6;
// The bar's width and height: half of either is its reach from its centroid.
constexpr double BarWidth = 4.0;
constexpr double BarHeight = 2.0;
constexpr std::int32_t BarForm = 8;

std::vector<host::ShownSpanPreview> previews() {
    return host::shownSpanPreviews();
}

host::EntityReference referenceOf(const Zyn::ZynIService& shape) {
    Zyn::ZynSmartPointer<drovek::vorla::appfw::IEntityInterface> entity;
    entity.narrowFrom(shape.target(), false);
    return entity.isNull() ? host::EntityReference() : entity->getEntityReference();
}

// The span model with a bar shape, switched to a stiffener whose edge is picked: the tool waits
// for its plate face.
struct StiffenerModel : SpanModel {
    spantests::EntityPointer bar = spantests::standardShape(
        bench, u"BAR-4x2", BarForm,
        modeling::SettedFloatValueSequence{modeling::SettedFloatValue(BarWidth, 1),
                                           modeling::SettedFloatValue(BarHeight, 1)});
    host::EntityReference top = block.topFace();

    StiffenerModel() {
        const auto barId =
            static_cast<std::int32_t>(testsupport::as<modeling::IBaseEntityInterface>(bar)->getId());
        EXPECT_TRUE(Panel::change(key::Stiffener, [](Panel::Data& data) { data.IsStiffener = true; }));
        chooseShape(barId);
    }
    void pickEdgeThenFace(const host::EntityReference& edge) {
        EXPECT_TRUE(tool.pick(edge).isOk());
        EXPECT_TRUE(tool.confirm().isOk());
        EXPECT_EQ(host::SelectFilter::instance().filterName(), host::span::FaceFilter);
        EXPECT_TRUE(tool.pick(top).isOk());
    }
    static const Panel::Data& data() { return Panel::instance().getPanelData(); }
};

TEST(SpanPreview, FollowsThePickedPathsReusingItsPreviewsAndLeavesWithTheTool) {
    SpanModel model;
    model.chooseShape(model.shapeId());
    const host::EntityReferenceSequence three{model.block.edge(1), model.block.edge(2), model.block.edge(3)};
    ASSERT_TRUE(model.tool.pickFromBrowser(three).isOk());
    auto shown = previews();
    ASSERT_EQ(shown.size(), 3U);
    for (std::size_t index = 0; index < shown.size(); ++index) {
        EXPECT_EQ(testsupport::utf8(shown[index].name), "preview for span");
        EXPECT_EQ(shown[index].path, host::EntityReferenceSequence{three[index]});
        EXPECT_EQ(shown[index].state, 2);
        EXPECT_EQ(referenceOf(shown[index].shapeA), model.shape->getEntityReference());
        EXPECT_EQ(referenceOf(shown[index].shapeB), model.shape->getEntityReference());
        // An edge of the block runs between two corners.
        EXPECT_EQ(shown[index].points.size(), 2U);
        EXPECT_TRUE(shown[index].stiffenerFaces.empty());
    }
    const auto first = shown[0].instance;
    const auto second = shown[1].instance;

    ASSERT_TRUE(model.tool.pickFromBrowser({three[1], three[2]}).isOk());
    shown = previews();
    ASSERT_EQ(shown.size(), 2U);
    EXPECT_EQ(shown[0].instance, first);
    EXPECT_EQ(shown[1].instance, second);
    EXPECT_EQ(shown[0].path, host::EntityReferenceSequence{three[1]});
    EXPECT_EQ(shown[1].path, host::EntityReferenceSequence{three[2]});

    // A value typed in the panel shows in every preview.
    EXPECT_TRUE(Panel::change(key::OrientationOffset, [](Panel::Data& data) {
        data.OrientationA = {true, 0.5};
        data.OffsetBX = {true, 3.0};
    }));
    for (const auto& preview : previews()) {
        EXPECT_EQ(preview.orientationA, 0.5);
        EXPECT_EQ(preview.orientationB, 0.0);
        EXPECT_EQ(preview.offsetsB[0], 3.0);
    }

    ASSERT_TRUE(model.tool.terminate().isOk());
    EXPECT_TRUE(previews().empty());
}

TEST(SpanPreview, AStiffenerStandsOnItsPlateAndTurnsByItsQuarterTurns) {
    StiffenerModel model;
    model.pickEdgeThenFace(model.edgeOn(model.top));
    const auto& data = StiffenerModel::data();
    // The bar stands against the face's normal, where the panel's plate side puts it first: moved
    // off the plate by half its height, its orientations set to 0.
    EXPECT_TRUE(data.OffsetAY.isSet);
    EXPECT_NEAR(data.OffsetAY.value, -BarHeight / 2, Close);
    EXPECT_NEAR(data.OffsetBY.value, -BarHeight / 2, Close);
    EXPECT_TRUE(data.OrientationA.isSet && data.OrientationB.isSet);
    EXPECT_FALSE(data.OffsetAX.isSet);
    EXPECT_TRUE(Panel::instance().wasRaised(key::OffsetOrientation));

    // A quarter turn moves it along its own x axis by half its width, centred across the plate.
    EXPECT_TRUE(
        Panel::change(key::StiffenerAngleQuarters, [](Panel::Data& d) { d.StiffenerAngleQuaters = 1; }));
    EXPECT_NEAR(data.OffsetAX.value, -BarWidth / 2, Close);
    EXPECT_NEAR(data.OffsetBX.value, -BarWidth / 2, Close);
    EXPECT_TRUE(data.OffsetAY.isSet);
    EXPECT_EQ(data.OffsetAY.value, 0.0);
    auto shown = previews();
    ASSERT_EQ(shown.size(), 1U);
    EXPECT_TRUE(shown[0].stiffener);
    EXPECT_EQ(shown[0].quarterTurns, 1);
    EXPECT_EQ(shown[0].stiffenerFaces, host::EntityReferenceSequence{model.top});
    EXPECT_NEAR(shown[0].offsetsA[0], -BarWidth / 2, Close);

    // The side of the face's normal, and a clearance at both ends (B follows A while not tapered).
    EXPECT_TRUE(
        Panel::change(key::StiffenerAngleQuarters, [](Panel::Data& d) { d.StiffenerAngleQuaters = 0; }));
    EXPECT_TRUE(Panel::change(key::StiffenerPlateSide, [](Panel::Data& d) { d.StiffenerPlateSide = true; }));
    EXPECT_TRUE(Panel::change(key::DistanceA, [](Panel::Data& d) { d.BoundaryDistanceA = {true, 0.5}; }));
    EXPECT_NEAR(data.OffsetAY.value, BarHeight / 2 + 0.5, Close);
    EXPECT_NEAR(data.OffsetBY.value, BarHeight / 2 + 0.5, Close);
    EXPECT_TRUE(Panel::change(key::StiffenerPlateSide, [](Panel::Data& d) { d.StiffenerPlateSide = false; }));
    EXPECT_NEAR(data.OffsetAY.value, -(BarHeight / 2 + 0.5), Close);
    EXPECT_NEAR(previews()[0].distanceB, 0.5, Close);
}

TEST(SpanPreview, AStiffenerEdgeOffItsPlateIsWarnedOfAndKeepsItsOffsets) {
    StiffenerModel model;
    model.pickEdgeThenFace(model.edgeOn(model.block.bottomFace()));
    const auto& shown = model.bench.messages().back();
    EXPECT_EQ(shown.key, host::spantext::StiffenerOffPlate);
    EXPECT_EQ(shown.severity, host::Severity::Warning);
    EXPECT_FALSE(StiffenerModel::data().OffsetAY.isSet);
}

TEST(SpanPreview, SwitchingTheStiffenerOffWhilePickingFacesReturnsToTheEdges) {
    StiffenerModel model;
    model.pickEdgeThenFace(model.edgeOn(model.top));
    ASSERT_TRUE(StiffenerModel::data().OffsetAY.isSet);
    Panel::instance().clearRaised();

    EXPECT_TRUE(Panel::change(key::Stiffener, [](Panel::Data& data) { data.IsStiffener = false; }));
    EXPECT_EQ(host::SelectFilter::instance().filterName(), host::span::EdgeFilter);
    const auto& data = StiffenerModel::data();
    for (const auto* number : {&data.OrientationA, &data.OffsetAX, &data.OffsetAY, &data.OrientationB,
                               &data.OffsetBX, &data.OffsetBY}) {
        EXPECT_FALSE(number->isSet);
        EXPECT_EQ(number->value, 0.0);
    }
    EXPECT_TRUE(Panel::instance().wasRaised(key::OffsetOrientation));
    const auto shown = previews();
    ASSERT_EQ(shown.size(), 1U);
    EXPECT_FALSE(shown[0].stiffener);
    // The faces picked stay with the tool, but a plain span's preview has none.
    EXPECT_TRUE(shown[0].stiffenerFaces.empty());
}

TEST(SpanPreview, ClearingAStageButtonTakesItsPicksOutOfThePreview) {
    StiffenerModel model;
    model.pickEdgeThenFace(model.edgeOn(model.top));
    ASSERT_EQ(previews().size(), 1U);
    ASSERT_EQ(previews()[0].stiffenerFaces, host::EntityReferenceSequence{model.top});
    Zyn::ZynSmartPointer<modeling::IW2StageButtonInterface> buttons;
    buttons.narrowFrom(host::RegistryAccess::featureService(host::commandname::span::Create).target(), false);
    ASSERT_FALSE(buttons.isNull());
    constexpr std::int32_t EdgesButton = 0;
    constexpr std::int32_t FacesButton = 1;

    // The plate faces cleared while they are picked: the stiffener's preview stands on no plate.
    Panel::instance().clearRaised();
    model.bench.act([&] { buttons->onStageButtonReset(FacesButton); });
    EXPECT_FALSE(buttons->isStagePopulated(FacesButton));
    ASSERT_EQ(previews().size(), 1U);
    EXPECT_TRUE(previews()[0].stiffenerFaces.empty());
    EXPECT_TRUE(Panel::instance().wasRaised(key::IsPopulated));
    EXPECT_TRUE(Panel::instance().wasRaised(key::TipColor));

    // The edges cleared from the faces' stage: no path is left to preview.
    model.bench.act([&] { buttons->onStageButtonReset(EdgesButton); });
    EXPECT_FALSE(buttons->isStagePopulated(EdgesButton));
    EXPECT_TRUE(previews().empty());
}

TEST(SpanPreview, AFacetBodyInAPickIsTakenOutWithAWarningAndTheRestIsPicked) {
    SpanModel model;
    model.chooseShape(model.shapeId());
    const auto facets = model.bench.addFacets("Scan", {{0, 0, 20}, {1, 0, 20}, {0, 1, 20}}, {{{0, 1, 2}}});
    ASSERT_TRUE(model.tool.pickFromBrowser({facets.bodyRef(), model.block.edge(1)}).isOk());
    const auto& shown = model.bench.messages().back();
    EXPECT_EQ(shown.key, host::compositetext::ClearFacetBodySelection);
    EXPECT_EQ(shown.severity, host::Severity::Warning);
    const auto shownPreviews = previews();
    ASSERT_EQ(shownPreviews.size(), 1U);
    EXPECT_EQ(shownPreviews[0].path, host::EntityReferenceSequence{model.block.edge(1)});
    const auto& selected = host::SelectionState::instance().selection();
    EXPECT_EQ(std::count(selected.begin(), selected.end(), facets.bodyRef()), 0);
}

}  // namespace
