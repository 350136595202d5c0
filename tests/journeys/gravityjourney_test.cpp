// The gravity load from the panel, seen in the order the model made its pieces: the display group
// first, then the load, then its application, and the command's entity list in that order.

#include <gtest/gtest.h>

#include <string>

#include "framework/bindings/settedfloatvalue.h"
#include "host/api/browser/displaynodemanager.h"
#include "host/api/loads/gravityload.h"
#include "host/api/undo/urmodelingimpl1.h"
#include "host/workbench/workbench.h"
#include "tests/observers/benchmodel.h"

namespace journeys_test {
namespace {

using namespace observers_test;

constexpr std::uint16_t accelerationUnit = 236;

host::ObjectId onlyOfType(const char16_t* type) {
    const auto entities =
        host::ServiceHelper::getEntityFactory()->getEntitiesOfType(icu::UnicodeString(type));
    return entities.size() == 1 ? objectOf(entities[0])->id() : host::NoObject;
}

TEST(GravityOrder, TheGroupIsMadeBeforeTheLoadAndTheLoadBeforeItsApplication) {
    host::Workbench bench;
    (void)bench.addPlate("Plate", {100.0, 50.0, 2.0});
    ASSERT_FALSE(host::DisplayNodeManager::instance().queryGravityLoadGroup(false));

    auto tool = bench.startTool("GravityLoadCommand");
    tool.set("Gravity_Name_Value", "g");
    tool.set("Gravity_UnitValue", 1);
    tool.set("Gravity_AccelerationValue",
             Zyn::ZynAny_22_3(drovek::vorla::plugin::modeling::SettedFloatValue(-9.81, accelerationUnit)));
    tool.set("Gravity_DirectionValue", 3);
    ASSERT_TRUE(tool.apply().isOk());

    const auto group = host::DisplayNodeManager::instance().queryGravityLoadGroup(false);
    ASSERT_TRUE(group);
    const host::ObjectId groupId = objectOf(group)->id();
    const host::ObjectId loadId = onlyOfType(host::loadtype::GravityLoad);
    const host::ObjectId applicationId = onlyOfType(host::loadtype::ApplyModelLoad);
    ASSERT_NE(loadId, host::NoObject);
    ASSERT_NE(applicationId, host::NoObject);
    EXPECT_LT(groupId, loadId);
    EXPECT_LT(loadId, applicationId);

    // The command lists them in the order they were made.
    auto* record = dynamic_cast<drovek::vorla::plugin::modeling::URModelingImpl1*>(
        bench.undoStack().topCommand().target());
    ASSERT_NE(record, nullptr);
    const auto& listed = record->entitiesAddedToBrowser();
    ASSERT_EQ(listed.size(), 3U);
    EXPECT_EQ(objectOf(listed[0])->id(), groupId);
    EXPECT_EQ(objectOf(listed[1])->id(), loadId);
    EXPECT_EQ(objectOf(listed[2])->id(), applicationId);
}

}  // namespace
}  // namespace journeys_test
