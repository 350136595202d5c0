// Values each finite that make a value no load may hold: a gravity acceleration that is the
// product of a huge multiplier and the constant, a free gravity vector without length, and force
// or motion components whose magnitude is too large to represent. Each is refused where it is made.

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "framework/bindings/settedfloatvalue.h"
#include "framework/bindings/zynsequence.h"
#include "host/api/keys/enforcedmotion.h"
#include "host/api/keys/forcemoment.h"
#include "host/api/keys/loads.h"
#include "host/api/units/unitcodes.h"
#include "host/workbench/workbench.h"
#include "plugins/modelingplugin/api/ienforcedmotiondatainterface.h"
#include "plugins/modelingplugin/api/iforcemomentparaminterface.h"
#include "plugins/modelingplugin/api/zynibizlogicinterface.h"
#include "tests/badinput/refusal.h"
#include "tests/support/texts.h"

namespace {

namespace modeling = drovek::vorla::plugin::modeling;
namespace gravity = host::panelkey::gravity;
using modeling::SettedFloatValue;
using modeling::SettedFloatValueWraper;
using testsupport::as;
using testsupport::entitiesOf;

constexpr std::int32_t MultipleOfConstant = 0;
constexpr std::int32_t FreeVector = 6;
constexpr double Huge = 1e308;
// Two components of this size have a magnitude beyond the largest double; one alone does not.
constexpr double HalfTooLarge = 1.5e308;

Zyn::ZynAny_22_3 vector(double x, double y, double z) {
    Zyn::ZynAny_22_3 any;
    any <<= Zyn::ZynSequence<double>{x, y, z};
    return any;
}

TEST(GravityBadInput, AHugeMultipleOfTheConstantIsRefused) {
    host::Workbench bench;
    (void)bench.addPlate("Plate", {100.0, 50.0, 2.0});
    auto tool = bench.startTool(gravity::Panel);
    ASSERT_TRUE(tool.set(gravity::UnitMode, MultipleOfConstant).isOk());
    ASSERT_TRUE(
        tool.set(gravity::Constant, Zyn::ZynAny_22_3(SettedFloatValue(9.81, host::UnitCode::Acceleration)))
            .isOk());
    ASSERT_TRUE(tool.set(gravity::Magnitude, Huge).isOk());
    const badinput::RefusalWatch watch(bench);
    (void)tool.apply();
    watch.expectRefused("gravity acceleration", "inf", "1e308 times the constant");
    EXPECT_TRUE(entitiesOf(host::entitytype::GravityLoad).empty());
}

TEST(GravityBadInput, AFreeVectorWithoutLengthIsRefused) {
    const std::vector<std::pair<Zyn::ZynAny_22_3, std::string>> shortVectors{
        {vector(0.0, 0.0, 0.0), "0, 0, 0"},
        {vector(1e-12, 0.0, 0.0), "1e-12, 0, 0"},
        {vector(0.0, std::numeric_limits<double>::denorm_min(), 0.0), "0, 4.94065645841247e-324, 0"},
    };
    for (const auto& [typed, shown] : shortVectors) {
        host::Workbench bench;
        (void)bench.addPlate("Plate", {100.0, 50.0, 2.0});
        auto tool = bench.startTool(gravity::Panel);
        ASSERT_TRUE(tool.set(gravity::Direction, FreeVector).isOk());
        ASSERT_TRUE(tool.set(gravity::Vector, typed).isOk());
        const badinput::RefusalWatch watch(bench);
        (void)tool.apply();
        watch.expectRefused("gravity vector", shown, shown);
        EXPECT_TRUE(entitiesOf(host::entitytype::GravityLoad).empty()) << shown;
    }
}

// The magnitude of the components a user types is the stored one; where it cannot be held, the
// component is refused and the definition keeps what it had.
TEST(MagnitudeBadInput, ComponentsWhoseMagnitudeCannotBeHeldAreRefused) {
    host::Workbench bench;
    (void)bench.addPlate("Plate", {100.0, 50.0, 2.0});
    auto tool = bench.startTool(host::panelkey::forcemoment::Panel);
    const auto registry = as<modeling::ZynIBizLogicInterface>(bench.registry());
    const auto param = as<modeling::IForceMomentParamInterface>(
        registry->getFeatureDataService(host::panelkey::forcemoment::Panel));
    ASSERT_TRUE(param);
    // Large but representable: a scaled norm holds it where a plain sum of squares overflows.
    ASSERT_TRUE(tool.set(host::panelkey::forcemoment::FX,
                         Zyn::ZynAny_22_3(SettedFloatValueWraper(true, Huge, host::UnitCode::Force)))
                    .isOk());
    ASSERT_TRUE(tool.set(host::panelkey::forcemoment::FY,
                         Zyn::ZynAny_22_3(SettedFloatValueWraper(true, Huge, host::UnitCode::Force)))
                    .isOk());
    EXPECT_NEAR(param->getForceMagnitude().value.value / Huge, std::sqrt(2.0), 1e-12);

    ASSERT_TRUE(tool.set(host::panelkey::forcemoment::FX,
                         Zyn::ZynAny_22_3(SettedFloatValueWraper(true, HalfTooLarge, host::UnitCode::Force)))
                    .isOk());
    const badinput::RefusalWatch watch(bench);
    (void)tool.set(host::panelkey::forcemoment::FY,
                   Zyn::ZynAny_22_3(SettedFloatValueWraper(true, HalfTooLarge, host::UnitCode::Force)));
    watch.expectRefused("magnitude", "inf", "two components of 1.5e308");
    EXPECT_DOUBLE_EQ(param->getFY().value.value, Huge);
    EXPECT_TRUE(std::isfinite(param->getForceMagnitude().value.value));
}

TEST(MagnitudeBadInput, MotionComponentsWhoseMagnitudeCannotBeHeldAreRefused) {
    namespace motion = host::panelkey::enforcedmotion;
    host::Workbench bench;
    (void)bench.addPlate("Plate", {100.0, 50.0, 2.0});
    auto tool = bench.startTool(motion::Panel);
    const auto registry = as<modeling::ZynIBizLogicInterface>(bench.registry());
    const auto data =
        as<modeling::IEnforcedMotionDataInterface>(registry->getFeatureDataService(motion::Panel));
    ASSERT_TRUE(data);
    ASSERT_TRUE(tool.set(motion::Translations[0],
                         Zyn::ZynAny_22_3(SettedFloatValueWraper(true, HalfTooLarge, host::UnitCode::Force)))
                    .isOk());
    const badinput::RefusalWatch watch(bench);
    (void)tool.set(motion::Translations[1],
                   Zyn::ZynAny_22_3(SettedFloatValueWraper(true, HalfTooLarge, host::UnitCode::Force)));
    watch.expectRefused("magnitude", "inf", "two translations of 1.5e308");
    EXPECT_FALSE(data->getFY().isSet);
    EXPECT_TRUE(std::isfinite(data->getFMagnitude().value.value));
}

}  // namespace
