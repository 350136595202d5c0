// The joint tool's picks sorted for the view: bodies and parts lit whole, the pieces of a body in one
// group of that body, the nodes and elements of a mesh in one group of that mesh, each group's ids
// in pick order; and the picks lit under one highlight index.

#include <gtest/gtest.h>

#include "host/api/display/highlightmanager.h"
#include "host/api/geometry/geomtopo.h"
#include "host/mesh/meshbodyobject.h"
#include "host/mesh/meshentities.h"
#include "plugins/modelingplugin/bizlogic/joints/jointhighlights.h"
#include "tests/joints/bracket.h"

namespace jointtest {
namespace {

namespace modeling = drovek::vorla::plugin::modeling;
using Ids = std::vector<std::pair<std::int64_t, std::int64_t>>;

constexpr int ShellDimension = 2;
constexpr std::uint32_t MeshDivisions = 2;

Ids idsOf(const References& picks) {
    Ids ids;
    for (const auto& pick : picks) {
        ids.emplace_back(pick.objectId(), pick.subId());
    }
    return ids;
}

TEST(JointHighlights, PicksGroupByTheEntityThatShowsThemAndTheirType) {
    Bracket model;
    const auto sheet = model.bench.addPlate("Sheet", {10, 10, 1});
    const auto* mesh = model.bench.meshQuads(sheet, 1, MeshDivisions, MeshDivisions);
    ASSERT_NE(mesh, nullptr);
    const auto node = [&](std::size_t at) {
        return host::nodeReference(mesh->id(), mesh->mesh()->nodeIds()[at]);
    };
    const auto element = host::elementReference(mesh->id(), mesh->mesh()->elementIds()[0], ShellDimension);
    const auto lowerBody = host::GeomTopo(model.f1()).getParentBody().reference();
    const auto upperBody = host::GeomTopo(model.f2()).getParentBody().reference();
    const auto edge = model.lower.edge(1);
    const References picks{model.f1(), node(1), model.upper.bodyRef(), model.f2(), edge, element, node(0)};

    const modeling::DisplayGroups groups = modeling::groupPicksForDisplay(picks);
    EXPECT_EQ(groups.wholeEntities, (References{model.upper.bodyRef()}));
    EXPECT_TRUE(groups.elementFaces.empty());
    // By display entity and type, in the order each was first picked; one mesh shows nodes and
    // elements, in a group each.
    const struct {
        host::EntityReference display;
        host::EntityReference firstPick;
        Ids ids;
    } expected[] = {{lowerBody, model.f1(), idsOf({model.f1()})},
                    {{}, node(1), idsOf({node(1), node(0)})},
                    {upperBody, model.f2(), idsOf({model.f2()})},
                    {lowerBody, edge, idsOf({edge})},
                    {{}, element, idsOf({element})}};
    ASSERT_EQ(groups.subEntities.size(), std::size(expected));
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        SCOPED_TRACE(i);
        const auto& group = groups.subEntities[i];
        if (!expected[i].display.isNull()) {
            EXPECT_EQ(group.display, expected[i].display);
        } else {
            EXPECT_EQ(group.display, groups.subEntities[1].display);  // the mesh's
            EXPECT_FALSE(group.display.isNull());
        }
        EXPECT_EQ(group.typeId, expected[i].firstPick.typeId());
        EXPECT_EQ(group.ids, expected[i].ids);
    }
}

// The groups light their picks as picked, under the index, replacing what it lit.
TEST(JointHighlights, PicksLightUnderTheirIndexAndReplaceWhatItLit) {
    Bracket model;
    auto& highlights = host::HighlightManager::instance();
    const std::uint32_t index = highlights.registerHighlightByColor("#FF00FF00");
    model.bench.act([&] {
        modeling::highlightPicks(index, static_cast<std::int32_t>(host::HighlightMode::Replace),
                                 {model.f2()});
        modeling::highlightPicks(index, static_cast<std::int32_t>(host::HighlightMode::Replace),
                                 {model.upper.bodyRef(), model.f1(), model.lower.edge(1)});
    });
    EXPECT_EQ(highlights.highlighted(index),
              (References{model.upper.bodyRef(), model.f1(), model.lower.edge(1)}));
}

}  // namespace
}  // namespace jointtest
