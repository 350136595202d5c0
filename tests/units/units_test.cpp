/*
 * Checks how the host's units service tags numbers with their unit, converts them, writes them as
 * text and relates whole unit systems. The first tests reach the service through units(), and the
 * text test uses its other interface after showing that both lead to one instance. A rule runs
 * through the tests: a refused call reports failure and leaves the caller's output as it was,
 * which is why outputs are filled before the refusals are tried.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "host/api/base/servicehelper.h"
#include "host/api/units/systemunit.h"
#include "host/api/units/unitcodes.h"
#include "host/api/units/zyniunitsinterface.h"

namespace host {
namespace {

// The returned pointer lives to the end of the full expression, long enough for the call made
// through it.
Zyn::ZynSmartPointer<ZynIUnitsInterface> units() {
    return Zyn::ZynSmartPointer<ZynIUnitsInterface>(ServiceHelper::getUtilUnitsService());
}

TEST(Units, PanelNumbersCarryTheirUnit) {
    SettedFloatValue out;
    ASSERT_TRUE(
        units()->getFloatValue(0.0, UnitCode::Angle, UnitCode::Angle, PanelPrecision, false, out).isOk());
    // PanelPrecision comes out as 12, and the flag as 0 for false and 1 for true.
    EXPECT_EQ(out, SettedFloatValue(0.0, UnitCode::Angle, 12, 0));
    ASSERT_TRUE(units()->getFloatValue(2.5, UnitCode::Mass, UnitCode::Mass, 12, true, out).isOk());
    EXPECT_EQ(out, SettedFloatValue(2.5, UnitCode::Mass, 12, 1));

    const SettedFloatValue before = out;
    EXPECT_FALSE(units()->getFloatValue(1.0, UnitCode::Angle, UnitCode::Length, 12, false, out).isOk());
    // Equal codes are not enough: the pair matches, but 9999 is no known unit.
    EXPECT_FALSE(units()->getFloatValue(1.0, 9999, 9999, 12, false, out).isOk());
    EXPECT_FALSE(
        units()->getFloatValue(std::nan(""), UnitCode::Length, UnitCode::Length, 12, false, out).isOk());
    EXPECT_EQ(out, before) << "a refused number leaves the output alone";

    EXPECT_EQ(makeUnitFloatValue(19.62, 12, UnitCode::Acceleration, 0),
              SettedFloatValue(19.62, UnitCode::Acceleration, 12, 0));
    // Repacking a value sets the precision to 12, here from 4, and keeps its number, unit and
    // flag.
    EXPECT_EQ(makeUnitFloatValue(SettedFloatValue(3.0, UnitCode::Force, 4, 1)),
              SettedFloatValue(3.0, UnitCode::Force, 12, 1));
}

TEST(Units, ConversionsWithinAQuantity) {
    double out = 0.0;
    ASSERT_TRUE(units()->convert(std::numbers::pi, UnitCode::Angle, UnitCode::SectionAngle, out).isOk());
    EXPECT_NEAR(out, 180.0, 1e-12);
    ASSERT_TRUE(units()->convert(90.0, UnitCode::SectionAngle, UnitCode::Angle, out).isOk());
    EXPECT_NEAR(out, std::numbers::pi / 2, 1e-12);
    ASSERT_TRUE(units()->convert(50.0, UnitCode::Frequency, UnitCode::Frequency, out).isOk());
    // Compared exactly, because a conversion to the same unit must not change the number at all.
    EXPECT_EQ(out, 50.0);
    EXPECT_FALSE(units()->convert(1.0, UnitCode::Length, UnitCode::Angle, out).isOk());
    EXPECT_EQ(out, 50.0);
}

TEST(Units, TextsOfRangeBoundsHoldTheRange) {
    const Zyn::ZynSmartPointer<IUnitsInterface> format(ServiceHelper::getUnitsService());
    EXPECT_EQ(format->getInstanceID(), units()->getInstanceID()) << "one service behind both names";
    // Six significant digits are kept: 1234567 becomes 1234560 rounded down and 1234570 rounded
    // up, so a lower and an upper bound still enclose the value. Exact values stay as they are,
    // without trailing zeros.
    const std::tuple<double, std::int32_t, const char16_t*> cases[] = {
        {1.23456789, IUnitsInterface::RoundDown, u"1.23456"},
        {1.23456789, IUnitsInterface::RoundUp, u"1.23457"},
        {-0.5, IUnitsInterface::RoundDown, u"-0.5"},
        {2.0, IUnitsInterface::RoundUp, u"2"},
        {1234567.0, IUnitsInterface::RoundUp, u"1234570"},
        {1234567.0, IUnitsInterface::RoundDown, u"1234560"},
    };
    for (const auto& [value, rounding, text] : cases) {
        icu::UnicodeString out;
        ASSERT_TRUE(format->formatValue(value, out, rounding).isOk());
        std::string utf8;
        EXPECT_EQ(out, icu::UnicodeString(text)) << out.toUTF8String(utf8);
    }
    icu::UnicodeString untouched(u"keep");
    EXPECT_FALSE(format->formatValue(INFINITY, untouched, 0).isOk());
    EXPECT_EQ(untouched, u"keep");
}

TEST(Units, UnitSystemsConvertIntoTheModels) {
    const SystemUnit systems;
    UnitSystemData base;
    ASSERT_TRUE(systems.getBaseUnitSystem(base).isOk());
    EXPECT_EQ(base.localId, SystemUnit::BaseSystemId);
    UnitSystemData si;
    ASSERT_TRUE(systems.getUnitSystemDataByLocalID(2, si).isOk());
    EXPECT_NEAR(si.factorTo(base, UnitCode::Length), 1000, 1e-9);
    EXPECT_NEAR(si.factorTo(base, UnitCode::Mass), 1e-3, 1e-15);
    // The derived factors fit the basic ones: force is mass times length, 0.001 * 1000 = 1, and
    // moment is force times length, 1 * 1000 = 1000.
    EXPECT_NEAR(si.factorTo(base, UnitCode::Force), 1.0, 1e-12) << "newtons both";
    EXPECT_NEAR(si.factorTo(base, UnitCode::Moment), 1000, 1e-9);
    EXPECT_NEAR(si.factorTo(base, UnitCode::Angle), 1.0, 0.0);
    // The other way round, a length counts 0.001, and its fourth power gives 1e-12.
    EXPECT_NEAR(base.factorTo(si, UnitCode::SecondMomentOfArea), 1e-12, 1e-24);
    UnitSystemData kilo;
    ASSERT_TRUE(systems.getUnitSystemDataByLocalID(3, kilo).isOk());
    EXPECT_NEAR(kilo.factorTo(base, UnitCode::Force), 1000, 1e-9) << "kilonewtons";
    UnitSystemData imperial;
    ASSERT_TRUE(systems.getUnitSystemDataByLocalID(4, imperial).isOk());
    EXPECT_NEAR(imperial.factorTo(base, UnitCode::Force), 4.4482216152605, 1e-12);
    UnitSystemData kept = si;
    EXPECT_FALSE(systems.getUnitSystemDataByLocalID(99, kept).isOk());
    EXPECT_EQ(kept.localId, 2);
}

}  // namespace
}  // namespace host
