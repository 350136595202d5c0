// The application's options as the tools read them: through the framework access, by name and by
// kind, starting from the defaults in every fresh host.

#include <gtest/gtest.h>

#include <cstdint>

#include "host/api/base/servicehelper.h"
#include "host/api/options/defaultoptions.h"
#include "host/api/options/iframeworkaccessinterface.h"
#include "host/api/units/unitcodes.h"
#include "host/options/frameworkaccess.h"

namespace {

using drovek::vorla::appfw::IFrameworkAccessInterface;
using drovek::vorla::plugin::modeling::SettedFloatValue;
using Zyn::ZynIOptionManagerInterface;
using Zyn::ZynSmartPointer;
namespace options = host::options;

// Each test gets a host with default options, so writes made by one test do not reach the next.
class Options : public ::testing::Test {
  protected:
    void SetUp() override {
        // The fresh start has to come before the access is fetched. An access fetched earlier
        // stays with the options of the host it came from.
        host::startFreshFrameworkAccess();
        access_ = host::ServiceHelper::getFrameworkAccess();
        manager_ = access_->getOptionManager();
        // A fatal failure here keeps the test body from running, so the tests can use the manager
        // without checking it.
        ASSERT_TRUE(manager_);
    }

    ZynSmartPointer<IFrameworkAccessInterface> access_;
    ZynSmartPointer<ZynIOptionManagerInterface> manager_;
};

TEST_F(Options, GravityDefaultsAreReadByKind) {
    // The starting values differ from the expected 3 and 0, so a read that reported success
    // without writing its result would be noticed.
    std::int32_t direction = -1;
    std::int32_t unit = -1;
    SettedFloatValue constant;
    SettedFloatValue acceleration;
    double magnitude = 0.0;
    Zyn::ZynSequence<double> vector;
    EXPECT_TRUE(manager_->getIntValue(options::GravityDirection, direction).isOk());
    EXPECT_TRUE(manager_->getIntValue(options::GravityUnit, unit).isOk());
    EXPECT_TRUE(manager_->getUnitValue(options::GravityConstant, constant).isOk());
    EXPECT_TRUE(manager_->getUnitValue(options::GravityAcceleration, acceleration).isOk());
    EXPECT_TRUE(manager_->getRealValue(options::GravityMagnitude, magnitude).isOk());
    EXPECT_TRUE(manager_->getRealSequence(options::GravityVector, vector).isOk());

    EXPECT_EQ(direction, 3);
    EXPECT_EQ(unit, 0);
    // The value and its unit code are compared together: 9.80665 under another unit would not be
    // equal.
    EXPECT_EQ(constant, SettedFloatValue(9.80665, host::UnitCode::Acceleration));
    EXPECT_EQ(acceleration, SettedFloatValue(9.80665, host::UnitCode::Acceleration));
    EXPECT_DOUBLE_EQ(magnitude, 1.0);
    ASSERT_EQ(vector.size(), 3u);
    EXPECT_DOUBLE_EQ(vector[1], -1.0);

    std::int64_t threshold = 0;
    EXPECT_TRUE(manager_->getInt64Value(options::ImportThresholdNumber, threshold).isOk());
    // Only the sign is held to here. The default may change as long as it stays positive, and the
    // starting 0 does not pass.
    EXPECT_GT(threshold, 0);
}

TEST_F(Options, AReadOfAnotherKindOrAnUnknownNameFailsAndLeavesTheValue) {
    // An arbitrary value that is not the option's, so the check below can tell an untouched
    // variable from an overwritten one.
    std::int32_t asInt = 42;
    // The magnitude is stored as a real, 1.0 by default. It is not converted to the integer 1: the
    // read fails with its own status, distinct from that of an unknown name.
    const auto wrongKind = manager_->getIntValue(options::GravityMagnitude, asInt);
    EXPECT_EQ(wrongKind.status(), Zyn::OptionOfAnotherKind);
    EXPECT_EQ(asInt, 42);

    double real = 2.5;
    const auto unknown = manager_->getRealValue("ModelingPlugin.GravitySettings.Nothing", real);
    EXPECT_EQ(unknown.status(), Zyn::OptionNotFound);
    EXPECT_EQ(real, 2.5);

    // One element differs from both an emptied sequence and the three elements of the gravity
    // vector, so the size alone shows that the failed read left it as it was.
    Zyn::ZynSequence<double> vector{1.0};
    EXPECT_FALSE(manager_->getRealSequence(options::GravityDirection, vector).isOk());
    EXPECT_EQ(vector.size(), 1u);
}

TEST_F(Options, WritesReplaceAndAFreshHostStartsFromTheDefaults) {
    // The written values differ from the defaults: the direction becomes 6 instead of 3, and the
    // second component of the vector 0.0 instead of -1.0.
    manager_->setRealSequence(options::GravityVector, Zyn::ZynSequence<double>{0.0, 0.0, 2.0});
    manager_->setIntValue(options::GravityDirection, 6);
    // A write of another kind replaces the option and its kind.
    manager_->setRealValue(options::GravityUnit, 1.5);
    manager_->removeOption(options::GravityMagnitude);

    Zyn::ZynSequence<double> vector;
    ASSERT_TRUE(manager_->getRealSequence(options::GravityVector, vector).isOk());
    EXPECT_EQ(vector, (Zyn::ZynSequence<double>{0.0, 0.0, 2.0}));
    std::int32_t unit = 0;
    // The unit was an integer with the default 0. After the real 1.5 was written under its name,
    // the integer read fails instead of giving the old value or a rounded one.
    EXPECT_FALSE(manager_->getIntValue(options::GravityUnit, unit).isOk());
    EXPECT_FALSE(manager_->hasOption(options::GravityMagnitude));

    // The manager held by the fixture keeps its own changed options, so the new host is reached
    // through a newly fetched access. Its direction is 3 again, not the 6 written above.
    host::startFreshFrameworkAccess();
    ZynSmartPointer<IFrameworkAccessInterface> fresh(host::ServiceHelper::getFrameworkAccess());
    std::int32_t direction = 0;
    ASSERT_TRUE(fresh->getOptionManager()->getIntValue(options::GravityDirection, direction).isOk());
    EXPECT_EQ(direction, 3);

    // This acts on the earlier manager, from which the magnitude was removed, and shows that
    // restoring also brings back options that were taken out.
    manager_->restoreDefaults();
    EXPECT_TRUE(manager_->hasOption(options::GravityMagnitude));
}

TEST_F(Options, TheFrameworkAccessReadsBooleanSettingsAndModes) {
    // Each variable starts as the opposite of the expected answer, so a read that wrote nothing
    // would fail the check.
    bool multi = true;
    ASSERT_TRUE(access_->getBooleanOption(options::EnableMultiInstances, multi).isOk());
    EXPECT_FALSE(multi);
    bool byBody = false;
    ASSERT_TRUE(access_->getBooleanOption(options::AutoColorByBody, byBody).isOk());
    EXPECT_TRUE(byBody);
    bool notBoolean = true;
    // The direction is an integer option and is not taken as a truth value, although it is 3. The
    // variable keeps its true.
    EXPECT_FALSE(access_->getBooleanOption(options::GravityDirection, notBoolean).isOk());
    EXPECT_TRUE(notBoolean);

    EXPECT_FALSE(access_->isInMode("DRESSUP_MODE"));
    access_->setMode("DRESSUP_MODE", true);
    // The mode is set twice and cleared once. It is a flag and not a counter, so the single
    // clearing ends it.
    access_->setMode("DRESSUP_MODE", true);
    EXPECT_TRUE(access_->isInMode("DRESSUP_MODE"));
    access_->setMode("DRESSUP_MODE", false);
    EXPECT_FALSE(access_->isInMode("DRESSUP_MODE"));
}

}  // namespace
