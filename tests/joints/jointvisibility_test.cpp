// The view's visibility of an entity, as a joint carries it from one joint group to another: read
// and written through the shell's one viewport, which refuses other attributes and values.

#include "plugins/modelingplugin/bizlogic/joints/jointvisibility.h"

#include <gtest/gtest.h>

#include "host/api/base/servicehelper.h"
#include "host/api/display/viewportmanager.h"
#include "host/display/displaystate.h"
#include "host/workbench/workbench.h"
#include "tests/support/texts.h"

namespace jointtest {
namespace {

namespace modeling = drovek::vorla::plugin::modeling;

// Reads through getEntityVisibility and unpacks the bool. A failed read or a value of another type
// records a test failure and returns false, since shown starts false. EXPECT is used because
// ASSERT macros can't return from a non-void function.
bool visibilityOf(const host::EntityReference& entity) {
    Zyn::ZynAny_22_3 value;
    bool shown = false;
    EXPECT_TRUE(modeling::getEntityVisibility(entity, value).isOk());
    EXPECT_TRUE(value >>= shown);
    return shown;
}

TEST(JointVisibility, AnEntityIsShownUntilHiddenAndTheViewFollows) {
    host::Workbench bench;
    const auto plate = bench.addPlate("Plate", {10, 10, 1});
    // Taken before the first visibility change, so the comparison below spans the hide.
    const auto before = bench.fingerprint();
    EXPECT_TRUE(visibilityOf(plate.bodyRef()));
    EXPECT_TRUE(modeling::setEntityVisibility(plate.bodyRef(), Zyn::ZynAny_22_3(false)).isOk());
    EXPECT_FALSE(visibilityOf(plate.bodyRef()));
    // Asks the display state directly, so the hide is seen to reach the view and not just the
    // getter.
    EXPECT_FALSE(host::DisplayState::instance().isEntityVisible(plate.bodyRef()));
    EXPECT_TRUE(visibilityOf(plate.topFace())) << "each entity keeps its own";
    EXPECT_EQ(bench.fingerprint(), before) << "what the view shows is no model state";

    // A value of another type changes nothing.
    EXPECT_FALSE(modeling::setEntityVisibility(plate.bodyRef(), Zyn::ZynAny_22_3(1.0)).isOk());
    // The body is still hidden here, so a 1.0 converted to true would show up as a change.
    EXPECT_FALSE(visibilityOf(plate.bodyRef()));
    EXPECT_TRUE(modeling::setEntityVisibility(plate.bodyRef(), Zyn::ZynAny_22_3(true)).isOk());
    EXPECT_TRUE(visibilityOf(plate.bodyRef()));
}

TEST(JointVisibility, TheShellHasOneViewportThatKeepsVisibilityAlone) {
    host::Workbench bench;
    const auto manager = testsupport::as<host::IGetManagersInterface>(host::ServiceHelper::getShellEntities())
                             ->getViewportManager();
    ASSERT_TRUE(manager);
    EXPECT_FALSE(manager->getViewport("main"));
    const auto viewport = manager->getViewport(host::viewport::Test);
    ASSERT_TRUE(viewport);
    // Starts as the int 7, so a refused read that cleared or overwrote it would be noticed.
    Zyn::ZynAny_22_3 value(7);
    EXPECT_FALSE(viewport->getAttribute("color", host::EntityReference(), value).isOk());
    std::int32_t kept = 0;
    EXPECT_TRUE(value >>= kept);
    EXPECT_EQ(kept, 7) << "the value stays as it was";
    // A bool is what setting visibility accepts, so the refusal here comes from the attribute
    // name, not the value's type.
    EXPECT_FALSE(
        viewport->setAttribute("color", host::EntityReference(), Zyn::ZynAny_22_3(true), true).isOk());
}

}  // namespace
}  // namespace jointtest
