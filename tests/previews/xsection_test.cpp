// The cross-section sensor's preview in a workbench that has loaded the library: a block cut by the
// plane, the axes at the plane's origin, and changes pushed to the host once per refresh.

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "host/api/base/servicehelper.h"
#include "host/api/display/displayentities.h"
#include "host/api/entity/entityfactory.h"
#include "host/mesh/meshentities.h"
#include "host/workbench/workbench.h"
#include "plugins/modelingplugin/bizlogic/previews/xsectionpreview.h"
#include "tests/support/plates.h"

namespace previews_test {
namespace {

using namespace drovek::vorla::plugin::modeling;

// The result points into the vector passed in, so it holds only while that vector lives and is not
// reassigned. A name that is not shown gives null, so the tests assert on it before they read a
// field.
const host::ShownDisplayEntity* shown(const std::vector<host::ShownDisplayEntity>& all,
                                      const char16_t* name) {
    const auto found =
        std::find_if(all.begin(), all.end(), [&](const auto& entity) { return entity.name == name; });
    return found == all.end() ? nullptr : &*found;
}

// The part as the user picks it for the sensor.
host::EntityReference partReference(const host::BenchPart& part) {
    EntityPointer entity;
    entity.narrowFrom(host::ServiceHelper::getRootManager()
                          ->findObject(static_cast<std::int64_t>(part.partEntityId))
                          .target(),
                      false);
    // An id that leads to no entity gives an empty reference instead of a call through a null
    // pointer.
    return entity ? entity->getEntityReference() : host::EntityReference();
}

TEST(SectionPreview, CutsTheBlockByThePlaneAndPushesEachChangeOnce) {
    host::Workbench bench;
    const auto block = bench.addBlock("Block", {100.0, 50.0, 10.0});
    XSectionPreview preview;
    bench.act([&] { preview.build(); });
    auto entities = host::shownDisplayEntities();
    // All three entities exist from build() on, but stay hidden while there is neither a selection
    // nor a plane.
    ASSERT_EQ(entities.size(), 3U);
    for (const char16_t* name : {u"X Section Display", u"Axes", u"Plane"}) {
        ASSERT_NE(shown(entities, name), nullptr);
        EXPECT_FALSE(shown(entities, name)->visible);
    }
    EXPECT_EQ(preview.planePart()->partId(), 3U);
    EXPECT_EQ(preview.arrowPart()->partId(), 4U);

    bench.act([&] {
        preview.setSelection({partReference(block)});
        // The block has a corner at the origin, so z = 5 halves its height of 10. The cut is the
        // full 100 by 50 rectangle, with its centre at (50, 25, 5).
        preview.setPlane({0, 0, 5}, {0, 0, 1}, {0, 1, 0}, true, true);
        preview.updateAxes(28, true);
        preview.updateArrow();
    });
    EXPECT_EQ(preview.dirtyMask(), 0U);
    EXPECT_TRUE(preview.hasSectionGeometry());
    Zyn::ZynDouble3DPoint center;
    EXPECT_TRUE(preview.getSectionCenter(center));
    EXPECT_NEAR(center.x, 50.0, 1e-4);
    EXPECT_NEAR(center.y, 25.0, 1e-4);
    EXPECT_NEAR(center.z, 5.0, 1e-4);
    entities = host::shownDisplayEntities();
    const auto* section = shown(entities, u"X Section Display");
    ASSERT_NE(section, nullptr);
    EXPECT_TRUE(section->visible);
    for (const auto& point : section->points) {
        EXPECT_NEAR(point.z, 5.0F, 1e-4F);
    }
    const auto* axes = shown(entities, u"Axes");
    ASSERT_NE(axes, nullptr);
    // The third axis is the plane's normal (0, 0, 1) and the second its up direction (0, 1, 0).
    // The first is up cross normal, (1, 0, 0), which makes the frame right-handed.
    EXPECT_EQ(axes->axes, (std::vector<Zyn::ZynDouble3DPoint>{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}));

    // With nothing dirty, the next updateArrow() must leave this count as it is, or the host would
    // get the same cut twice.
    const int updates = section->updates;
    bench.act([&] { preview.updateArrow(); });
    EXPECT_EQ(shown(host::shownDisplayEntities(), u"X Section Display")->updates, updates);

    // Teardown withdraws the entities and drops the parts, and the same preview can then be built
    // again.
    bench.act([&] { preview.tearDown(); });
    EXPECT_TRUE(host::shownDisplayEntities().empty());
    EXPECT_EQ(preview.planePart(), nullptr);
    bench.act([&] { preview.build(); });
    EXPECT_EQ(host::shownDisplayEntities().size(), 3U);
}

// A mesh picked whole is cut element by element, as one of its elements names it.
TEST(SectionPreview, CutsAMeshPickedWholeAcrossItsElements) {
    host::Workbench bench;
    const auto plate = bench.addPlate("Plate", {100.0, 50.0, 2.0});
    const auto* mesh = bench.meshQuads(plate, testsupport::topFaceIndex(plate), 10, 5);
    ASSERT_NE(mesh, nullptr);
    XSectionPreview preview;
    bench.act([&] { preview.build(); });
    // Ten columns over 100 are 10 wide, so 35 lies inside the fourth, between 30 and 40, and the
    // plane runs along no edge shared by two columns.
    const double across = 35.0;
    // Both picks go through one preview, so a count of 10 on the second pass also shows that a new
    // selection replaces the old one.
    for (const host::EntityReference& picked :
         {host::meshReference(mesh->id(), 2),
          host::elementReference(mesh->id(), mesh->mesh()->elementIds()[0], 2)}) {
        bench.act([&] {
            preview.setSelection({picked});
            preview.setPlane({across, 0, 0}, {1, 0, 0}, {0, 0, 1}, true, true);
            preview.updateAxes(28, true);
            preview.updateArrow();
        });
        const auto entities = host::shownDisplayEntities();
        const auto* section = shown(entities, u"X Section Display");
        ASSERT_NE(section, nullptr);
        // Two corners in each of the five elements of the column the plane crosses.
        ASSERT_EQ(section->points.size(), 10U);
        for (const auto& point : section->points) {
            EXPECT_NEAR(point.x, across, 1e-4);
        }
    }
}

TEST(SectionPreview, MovingOnlyThePlaneLeavesTheCutAndTheAxesAlone) {
    host::Workbench bench;
    XSectionPreview preview;
    bench.act([&] { preview.build(); });
    // With both flags false, only the plane's bit becomes dirty. The other tests pass true for
    // both.
    preview.setPlane({0, 0, 1}, {0, 0, 1}, {0, 1, 0}, false, false);
    EXPECT_EQ(preview.dirtyMask(), static_cast<std::uint32_t>(XSectionPreview::PlaneEntity));
    preview.updateAxes(3, true);
    EXPECT_TRUE(preview.planePart()->isVisible());
    EXPECT_TRUE(preview.arrowPart()->isVisible());
    // The sevens make the reset visible: with no section to measure, the call returns false and
    // still overwrites its output with zeros.
    Zyn::ZynDouble3DPoint center{7, 7, 7};
    EXPECT_FALSE(preview.getSectionCenter(center));
    EXPECT_EQ(center, (Zyn::ZynDouble3DPoint{0, 0, 0}));
}

}  // namespace
}  // namespace previews_test
