// The gravity tool in the soak: its panel's fields with the values a user may type into them,
// good and bad, and its picks (gravity loads only; anything else is refused by the pick filter).

#include <cmath>
#include <limits>
#include <string>

#include "framework/bindings/settedfloatvalue.h"
#include "framework/bindings/zynsequence.h"
#include "host/api/keys/loads.h"
#include "host/api/loads/gravityload.h"
#include "host/api/units/unitcodes.h"
#include "tests/soak/soak.h"

namespace {

using drovek::vorla::plugin::modeling::SettedFloatValue;
using soak::Context;
using soak::PanelValue;
using soak::textValue;
namespace gravitykey = host::panelkey::gravity;

// Bounds the draw on both sides of zero, so a typed acceleration may be negative as well as
// positive.
constexpr double LargestAcceleration = 50.0;
constexpr float LargestMultiplier = 5.0F;
// Both ends are drawn, so a good direction is 0 to 6. The panel's refused values, -1 and 7, are
// the neighbours of these ends, written as literals: a change here must be carried over to them.
constexpr std::int32_t FirstDirection = 0;
constexpr std::int32_t FreeVectorDirection = 6;
constexpr double Nan = std::numeric_limits<double>::quiet_NaN();
constexpr double Infinity = std::numeric_limits<double>::infinity();
// The largest finite double, which an is-finite check lets through, unlike the two constants
// above.
constexpr double Huge = std::numeric_limits<double>::max();

// Wraps the sequence whatever its length, which lets the panel's bad values send two components or
// none.
Zyn::ZynAny_22_3 anyOf(const Zyn::ZynSequence<double>& vector) {
    Zyn::ZynAny_22_3 any;
    any <<= vector;
    return any;
}

// The label is rounded to six decimals by std::to_string, while the panel gets the unrounded
// value, tagged with its unit.
PanelValue acceleration(Context& context) {
    const double value = context.number(-LargestAcceleration, LargestAcceleration);
    return {std::to_string(value), Zyn::ZynAny_22_3(SettedFloatValue(value, host::UnitCode::Acceleration))};
}

// Callers that name no verdict get Either, as the huge value does below.
PanelValue accelerationOf(const char* label, double value, soak::Verdict verdict = soak::Verdict::Either) {
    return {label, Zyn::ZynAny_22_3(SettedFloatValue(value, host::UnitCode::Acceleration)), verdict};
}

// The numbers no acceleration can be, for any field that takes one. One that is not finite the
// panel refuses as it is typed.
std::vector<PanelValue> badAccelerations() {
    // 9.81 goes in as a bare double without the SettedFloatValue wrapper and its unit, so it tries
    // the field's handling of the type, not of the size.
    return {accelerationOf("NaN", Nan, soak::Verdict::Unchanged),
            accelerationOf("+inf", Infinity, soak::Verdict::Unchanged),
            accelerationOf("-inf", -Infinity, soak::Verdict::Unchanged),
            accelerationOf("huge", Huge),
            {"a plain number", Zyn::ZynAny_22_3(9.81)},
            textValue("a text", "fast"),
            {"empty", Zyn::ZynAny_22_3()}};
}

std::vector<soak::PanelField> panel() {
    // Built once and copied into both text fields, name and description, so the two face the same
    // bad texts.
    const std::vector<PanelValue> badTexts = soak::badTexts('g');
    return {
        {gravitykey::Name,
         [](Context& context) { return textValue("a name", "g" + std::to_string(context.integer(1, 99))); },
         badTexts},
        {gravitykey::Description, [](Context&) { return textValue("a description", "down"); }, badTexts},
        {gravitykey::UnitMode,
         [](Context& context) {
             const std::int32_t mode = context.integer(0, 1);
             return PanelValue{std::to_string(mode), Zyn::ZynAny_22_3(mode)};
         },
         {{"-1", Zyn::ZynAny_22_3(-1), soak::Verdict::Refused},
          {"2", Zyn::ZynAny_22_3(2), soak::Verdict::Refused},
          textValue("a text", "g")}},
        {gravitykey::Acceleration, acceleration, badAccelerations()},
        {gravitykey::Constant, acceleration, badAccelerations()},
        {gravitykey::Magnitude,
         [](Context& context) {
             // The Any carries the type it is built from, so the draw is narrowed to float first.
             // The bad numbers below are floats too, and so differ from good ones in value alone.
             const auto value = static_cast<float>(context.number(0.0, LargestMultiplier));
             return PanelValue{std::to_string(value), Zyn::ZynAny_22_3(value)};
         },
         {{"NaN", Zyn::ZynAny_22_3(std::numeric_limits<float>::quiet_NaN()), soak::Verdict::Unchanged},
          {"+inf", Zyn::ZynAny_22_3(std::numeric_limits<float>::infinity()), soak::Verdict::Unchanged},
          {"huge", Zyn::ZynAny_22_3(std::numeric_limits<float>::max())},
          textValue("a text", "twice")}},
        {gravitykey::Direction,
         [](Context& context) {
             const std::int32_t index = context.integer(FirstDirection, FreeVectorDirection);
             return PanelValue{std::to_string(index), Zyn::ZynAny_22_3(index)};
         },
         {{"-1", Zyn::ZynAny_22_3(-1), soak::Verdict::Refused},
          {"7", Zyn::ZynAny_22_3(7), soak::Verdict::Refused},
          textValue("a text", "down")}},
        {gravitykey::Vector,
         [](Context& context) {
             // Only z varies: a draw of -0.5 gives the vector (0, 0, -0.5), labelled "0, 0,
             // -0.500000".
             const double z = context.number(-1.0, 1.0);
             return PanelValue{"0, 0, " + std::to_string(z), anyOf({0.0, 0.0, z})};
         },
         {{"short", anyOf({1.0, 2.0})},
          {"empty", anyOf({})},
          {"NaN", anyOf({0.0, Nan, 1.0}), soak::Verdict::Unchanged},
          {"+inf", anyOf({0.0, 0.0, Infinity}), soak::Verdict::Unchanged},
          {"a number", Zyn::ZynAny_22_3(1.0)}}},
    };
}

// Without a gravity load in the model this makes the same pick as pickAFace, but names no Refused
// verdict for it. The early return also keeps oneOf from being handed an empty list.
soak::Outcome pickGravityLoad(Context& context) {
    const auto loads = Context::entitiesOfType(host::entitytype::GravityLoad);
    if (loads.empty()) {
        return soak::answered(context.tool()->pick(context.parts().front().topFace()));
    }
    return soak::answered(context.tool()->pick(context.oneOf(loads)));
}

soak::Outcome pickAFace(Context& context) {
    // The tool picks gravity loads only, so the filter lets no face through.
    return soak::answered(context.tool()->pick(context.parts().front().topFace()), soak::Verdict::Refused);
}

// Initialising this constant is what registers the tool, and panel() runs as part of it, during
// static initialisation. Code called from panel() must therefore not rely on objects that another
// source file initialises dynamically, since the order between files is not fixed. Both actions
// use context.tool(), so they need the tool running.
const bool Registered = soak::registerTool({
    .name = "gravity",
    .command = host::panelkey::gravity::Panel,
    .panel = panel(),
    .actions = {{"pick a gravity load", true, pickGravityLoad}, {"pick a face", true, pickAFace}},
    .makes = {"Create Gravity Load"},
});

}  // namespace
