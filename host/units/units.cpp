// The units service: the table of unit codes, panel numbers, conversions, texts and unit systems.

#include <unicode/numberformatter.h>

#include <array>
#include <cmath>
#include <numbers>
#include <optional>

#include "framework/kernel/zynobjectimpl.h"
#include "host/api/base/servicehelper.h"
#include "host/api/units/systemunit.h"
#include "host/api/units/unitcodes.h"
#include "host/api/units/zyniunitsinterface.h"

namespace host {

namespace {

// Quantities: units of one quantity convert into each other.
enum class Quantity : std::uint8_t {
    // Shared by UnitCode::None and UnitCode::MotionMagnitude, so those two convert into each other
    // at factor 1, and neither converts into a length.
    None,
    Length,
    Mass,
    Force,
    Angle,
    Area,
    Stress,
    Density,
    Moment,
    Velocity,
    // Has the same exponents as Frequency, one over time, but as a quantity of its own: convert
    // refuses to go from one to the other.
    AngularVelocity,
    Acceleration,
    AngularAcceleration,
    Frequency,
    Inertia,
    SecondMomentOfArea,
    TranslationalStiffness,
    TranslationalDamping,
    RotationalStiffness,
    RotationalDamping,
};

// One row of the unit table. The quantity decides which codes may convert into each other, the
// scale serves conversions within a quantity, and the exponents serve the change from one unit
// system to another.
struct UnitEntry {
    std::uint16_t code;
    Quantity quantity;
    double scale;  // the unit's size in the quantity's base unit
    // Exponents of length, mass and time, for conversions between unit systems.
    std::array<int, 3> dimension;
};

// Radians in one degree, about 0.0174533; the radian is thus the base unit of angles.
constexpr double Degree = std::numbers::pi / 180.0;

// The exponents follow from the quantity's formula: force is mass times length over time squared,
// {1, 1, -2}, and stress divides that by an area, {-1, 1, -2}. The count has to follow the rows:
// with too large a count the code still compiles and the table ends in zeroed rows, whose scale of
// 0 no conversion can use.
constexpr std::array<UnitEntry, 22> Units{{
    {UnitCode::None, Quantity::None, 1.0, {0, 0, 0}},
    {UnitCode::Length, Quantity::Length, 1.0, {1, 0, 0}},
    {UnitCode::MotionMagnitude, Quantity::None, 1.0, {0, 0, 0}},
    {UnitCode::Mass, Quantity::Mass, 1.0, {0, 1, 0}},
    {UnitCode::Force, Quantity::Force, 1.0, {1, 1, -2}},
    {UnitCode::Angle, Quantity::Angle, 1.0, {0, 0, 0}},
    {UnitCode::SectionAngle, Quantity::Angle, Degree, {0, 0, 0}},
    {UnitCode::Area, Quantity::Area, 1.0, {2, 0, 0}},
    {UnitCode::Stress, Quantity::Stress, 1.0, {-1, 1, -2}},
    {UnitCode::Density, Quantity::Density, 1.0, {-3, 1, 0}},
    {UnitCode::Moment, Quantity::Moment, 1.0, {2, 1, -2}},
    {UnitCode::Velocity, Quantity::Velocity, 1.0, {1, 0, -1}},
    {UnitCode::AngularVelocity, Quantity::AngularVelocity, 1.0, {0, 0, -1}},
    {UnitCode::Acceleration, Quantity::Acceleration, 1.0, {1, 0, -2}},
    {UnitCode::AngularAcceleration, Quantity::AngularAcceleration, 1.0, {0, 0, -2}},
    {UnitCode::Frequency, Quantity::Frequency, 1.0, {0, 0, -1}},
    {UnitCode::Inertia, Quantity::Inertia, 1.0, {2, 1, 0}},
    {UnitCode::SecondMomentOfArea, Quantity::SecondMomentOfArea, 1.0, {4, 0, 0}},
    {UnitCode::TranslationalStiffness, Quantity::TranslationalStiffness, 1.0, {0, 1, -2}},
    {UnitCode::TranslationalDamping, Quantity::TranslationalDamping, 1.0, {0, 1, -1}},
    {UnitCode::RotationalStiffness, Quantity::RotationalStiffness, 1.0, {2, 1, -2}},
    {UnitCode::RotationalDamping, Quantity::RotationalDamping, 1.0, {2, 1, -1}},
}};

// The first row with the code wins, so a code may stand in the table once. An unknown code gives
// nullopt, which the service methods turn into a failure and factorTo into a factor of 1.
std::optional<UnitEntry> unitOf(std::uint16_t code) {
    for (const UnitEntry& u : Units) {
        if (u.code == code) {
            return u;
        }
    }
    return std::nullopt;
}

// The unit systems a file may be given in; the first is the model's own.
struct SystemEntry {
    std::int32_t id;
    const char16_t* name;
    // Sizes of the system's length, mass and time units in millimetres, tonnes and seconds, the
    // units of the first system.
    double length;
    double mass;
    double time;
};

// In millimetres, as are Foot and Metre.
constexpr double Inch = 25.4;
constexpr double Foot = 304.8;
constexpr double PoundForce = 4.4482216152605;  // newtons
constexpr double Kilogram = 1e-3;               // tonnes
constexpr double Millisecond = 1e-3;
constexpr double Metre = 1000.0;

// getBaseUnitSystem takes the front entry, so the model's own system has to stay first. The pound
// systems are defined by their force, so their mass unit is derived from it: 4.4482 / 25.4 is
// about 0.1751 tonnes, and 0.1751 times 25.4 mm over one second squared is 4.4482 N again. In the
// third system the force unit comes to 1 * 0.001 / 0.001^2 = 1000 N, the kN of its name.
const std::array<SystemEntry, 5> Systems{{
    {SystemUnit::BaseSystemId, u"mm-t-s (N)", 1.0, 1.0, 1.0},
    {2, u"m-kg-s (N)", Metre, Kilogram, 1.0},
    {3, u"mm-kg-ms (kN)", 1.0, Kilogram, Millisecond},
    {4, u"in-lbf-s", Inch, PoundForce / Inch, 1.0},
    {5, u"ft-lbf-s", Foot, PoundForce / Foot, 1.0},
}};

UnitSystemData dataOf(const SystemEntry& s) {
    return {s.id, icu::UnicodeString(s.name), s.length, s.mass, s.time};
}

constexpr int ShownDigits = 6;
constexpr std::int32_t LargestPrecision = 17;

class UnitsService final : public Zyn::Framework::ZynObjectImpl<ZynIUnitsInterface, IUnitsInterface> {
  public:
    Zyn::ZynResult_22_3 getFloatValue(double value, std::uint16_t quantityCode, std::uint16_t unitCode,
                                      std::int32_t precision, bool flag, SettedFloatValue& out) override {
        const auto quantity = unitOf(quantityCode);
        const auto unit = unitOf(unitCode);
        // The quantity code serves this check alone: the value is not converted and goes out under
        // unitCode. Angle with SectionAngle passes; Length with Angle, an unknown code, a NaN or
        // an infinity fails and leaves out untouched.
        if (!quantity || !unit || quantity->quantity != unit->quantity || !std::isfinite(value)) {
            return Zyn::ZynResult_22_3::failure();
        }
        out = makeUnitFloatValue(value, precision, unitCode, flag ? 1 : 0);
        return {};
    }

    Zyn::ZynResult_22_3 convert(double value, std::uint16_t fromCode, std::uint16_t toCode,
                                double& out) override {
        const auto from = unitOf(fromCode);
        const auto to = unitOf(toCode);
        if (!from || !to || from->quantity != to->quantity) {
            return Zyn::ZynResult_22_3::failure();
        }
        // Goes through the base unit: 90 from SectionAngle to Angle is 90 * 0.0174533 / 1, about
        // 1.5708, and the way back divides by 0.0174533.
        out = value * from->scale / to->scale;
        return {};
    }

    Zyn::ZynResult_22_3 formatValue(double value, icu::UnicodeString& text, std::int32_t rounding) override {
        if (!std::isfinite(value)) {
            return Zyn::ZynResult_22_3::failure();
        }
        using namespace icu::number;
        UErrorCode status = U_ZERO_ERROR;
        // The fixed locale keeps the decimal point the same on every machine. With six significant
        // digits 1234.5678 becomes 1234.57 for RoundUp and 1234.56 for any other rounding. Ceiling
        // and floor go by sign, not by size: -1234.5678 rounded up is -1234.56.
        const auto formatted = NumberFormatter::withLocale(icu::Locale::getUS())
                                   .precision(Precision::maxSignificantDigits(ShownDigits))
                                   .roundingMode(rounding == RoundUp ? UNUM_ROUND_CEILING : UNUM_ROUND_FLOOR)
                                   .grouping(UNUM_GROUPING_OFF)
                                   .formatDouble(value, status);
        icu::UnicodeString out = formatted.toString(status);
        // ICU calls do nothing once the status holds a failure, so one check covers both the
        // formatting and the conversion to text. The caller's text is written only after it.
        if (U_FAILURE(status)) {
            return Zyn::ZynResult_22_3::failure();
        }
        text = out;
        return {};
    }
};

Zyn::ZynIService& service() {
    // Made on the first call and kept, so both service getters below hand out the same units
    // object.
    static Zyn::ZynIService units(Zyn::Framework::makeObject<UnitsService>().target());
    return units;
}

}  // namespace

SettedFloatValue makeUnitFloatValue(double value, std::int32_t precision, std::uint16_t unitCode,
                                    std::int32_t flag) {
    // Clamped before it is narrowed: -3 becomes 0 and 300 becomes 17, where the cast alone would
    // turn 300 into 44.
    const auto digits = static_cast<std::uint8_t>(std::clamp(precision, 0, LargestPrecision));
    return {value, unitCode, digits, static_cast<std::uint8_t>(flag != 0 ? 1 : 0)};
}

SettedFloatValue makeUnitFloatValue(const SettedFloatValue& value) {
    // Keeps the number and its unit and replaces just the precision with the panel's own.
    return makeUnitFloatValue(value.value, PanelPrecision, value.unitCode, value.secondFlag);
}

double UnitSystemData::factorTo(const UnitSystemData& target, std::uint16_t unitCode) const {
    const auto unit = unitOf(unitCode);
    // An unknown code leaves the caller's number as it is instead of failing.
    if (!unit) {
        return 1.0;
    }
    const auto& [l, m, t] = unit->dimension;
    // Each size ratio is raised to the unit's exponent. Stress from system 3 to the base system
    // gives 1 * 0.001^1 * 0.001^-2 = 1000. An exponent of 0 gives 1, so angles come through
    // unchanged; the unit's scale takes no part.
    return std::pow(length / target.length, l) * std::pow(mass / target.mass, m) *
           std::pow(time / target.time, t);
}

Zyn::ZynResult_22_3 SystemUnit::getBaseUnitSystem(UnitSystemData& out) const {
    out = dataOf(Systems.front());
    return {};
}

Zyn::ZynResult_22_3 SystemUnit::getUnitSystemDataByLocalID(std::int32_t localId, UnitSystemData& out) const {
    // Looked up by id and not by position; an id that is not in the table fails and leaves out
    // untouched.
    for (const SystemEntry& s : Systems) {
        if (s.id == localId) {
            out = dataOf(s);
            return {};
        }
    }
    return Zyn::ZynResult_22_3::failure();
}

Zyn::ZynIService ServiceHelper::getUtilUnitsService() {
    return service();
}
Zyn::ZynIService ServiceHelper::getUnitsService() {
    return service();
}

}  // namespace host
