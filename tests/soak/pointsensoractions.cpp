// The point-sensor tool in the soak: its panel's fields with the values a user may type into them,
// good and bad, its picks of vertices, and Escape.

#include <limits>
#include <string>

#include "framework/bindings/settedfloatvalue.h"
#include "host/api/panels/pointsensorkeys.h"
#include "tests/soak/soak.h"

namespace {

using drovek::vorla::plugin::modeling::SettedFloatValueWraper;
using soak::Context;
using soak::PanelValue;
using soak::textValue;
namespace key = host::panelkey::pointsensor;

constexpr std::uint16_t AngleCode = 61;
constexpr double LargestAngle = 20.0;
constexpr std::uint32_t VertexCount = 8;

PanelValue angleOf(const char* label, double value, soak::Verdict verdict = soak::Verdict::Either) {
    return {label, Zyn::ZynAny_22_3(SettedFloatValueWraper(true, value, AngleCode)), verdict};
}

soak::PanelField angle(const char* field) {
    return {field,
            [](Context& context) {
                const double value = context.number(-LargestAngle, LargestAngle);
                return PanelValue{std::to_string(value), Zyn::ZynAny_22_3(SettedFloatValueWraper(
                                                             context.chance(0.8), value, AngleCode))};
            },
            {angleOf("NaN", std::numeric_limits<double>::quiet_NaN(), soak::Verdict::Unchanged),
             angleOf("infinite", std::numeric_limits<double>::infinity(), soak::Verdict::Unchanged),
             angleOf("1e300", 1e300),
             textValue("a text", "north"),
             {"empty", Zyn::ZynAny_22_3()}}};
}

soak::PanelField flag(const char* field) {
    return {field,
            [](Context& context) {
                return PanelValue{"a switch", Zyn::ZynAny_22_3(context.chance(0.5))};
            },
            {textValue("a text", "on"), {"empty", Zyn::ZynAny_22_3()}}};
}

std::vector<soak::PanelField> panel() {
    const std::vector<PanelValue> badTexts = soak::badTexts('s', false);
    std::vector<soak::PanelField> fields{
        {key::Name,
         [](Context& context) { return textValue("a name", "S" + std::to_string(context.integer(1, 99))); },
         badTexts},
        {key::Description, [](Context&) { return textValue("a description", "at the root"); }, badTexts},
        angle(key::Alpha),
        angle(key::Beta),
        angle(key::Gamma),
    };
    for (const char* each : {key::AutoApplied, key::Translational, key::X, key::Rotational, key::RZ}) {
        fields.push_back(flag(each));
    }
    return fields;
}

soak::Outcome pickAVertex(Context& context) {
    const auto& part = context.oneOf(context.parts());
    return soak::answered(
        context.tool()->pick(part.vertex(static_cast<std::uint32_t>(context.integer(1, VertexCount)))));
}

soak::Outcome pressEscape(Context& context) {
    return soak::answered(context.tool()->key(host::GestureKeyCode::Escape));
}

const bool registered = soak::registerTool({
    .name = "point sensor",
    .command = key::Panel,
    .panel = panel(),
    .actions = {{"pick a vertex", true, pickAVertex, 2}, {"press Escape", true, pressEscape}},
});

}  // namespace
