// The cross-section sensor tool in the soak: its panel's fields with the values a user may type
// into them, good and bad, its picks of bodies and of edges, faces and vertices to snap the plane
// to, the confirming click that goes on to the plane and applies, its step back, and Escape.

#include <limits>
#include <string>

#include "framework/bindings/settedfloatvalue.h"
#include "host/api/panels/xsensorkeys.h"
#include "tests/soak/soak.h"

namespace {

using drovek::vorla::plugin::modeling::SettedFloatValueWraper;
using soak::Context;
using soak::PanelValue;
using soak::textValue;
namespace key = host::panelkey::xsensor;

constexpr std::uint16_t LengthCode = 1;
constexpr std::uint16_t AngleCode = 61;
// Coordinates reach a little past the soak's parts, angles a few turns.
constexpr double LargestCoordinate = 250.0;
constexpr double LargestAngle = 20.0;
constexpr std::uint32_t PieceCount = 6;

soak::PanelField number(const char* field, double largest, std::uint16_t code) {
    const auto valueOf = [code](const char* label, double value, soak::Verdict verdict) {
        return PanelValue{label, Zyn::ZynAny_22_3(SettedFloatValueWraper(true, value, code)), verdict};
    };
    return {field,
            [largest, code](Context& context) {
                const double value = context.number(-largest, largest);
                return PanelValue{std::to_string(value),
                                  Zyn::ZynAny_22_3(SettedFloatValueWraper(context.chance(0.8), value, code))};
            },
            {valueOf("NaN", std::numeric_limits<double>::quiet_NaN(), soak::Verdict::Unchanged),
             valueOf("infinite", std::numeric_limits<double>::infinity(), soak::Verdict::Unchanged),
             valueOf("1e300", 1e300, soak::Verdict::Either),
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
    const std::vector<PanelValue> badTexts = soak::badTexts('x', false);
    std::vector<soak::PanelField> fields{
        {key::Name,
         [](Context& context) { return textValue("a name", "X" + std::to_string(context.integer(1, 99))); },
         badTexts},
        {key::Description, [](Context&) { return textValue("a description", "across"); }, badTexts},
    };
    for (const char* each : {key::XCoord, key::YCoord, key::ZCoord}) {
        fields.push_back(number(each, LargestCoordinate, LengthCode));
    }
    for (const char* each : {key::Alpha, key::Beta, key::Gamma}) {
        fields.push_back(number(each, LargestAngle, AngleCode));
    }
    for (const char* each : {key::AutoApplied, key::SelectedAll}) {
        fields.push_back(flag(each));
    }
    return fields;
}

soak::Outcome pickABody(Context& context) {
    return soak::answered(context.tool()->pick(context.oneOf(context.parts()).bodyRef()));
}

soak::Outcome pickAPiece(Context& context) {
    const auto& part = context.oneOf(context.parts());
    const auto index = static_cast<std::uint32_t>(context.integer(0, PieceCount));
    switch (context.integer(0, 2)) {
        case 0:
            return soak::answered(context.tool()->pick(part.edge(index)));
        case 1:
            return soak::answered(context.tool()->pick(part.face(index)));
        default:
            return soak::answered(context.tool()->pick(part.vertex(index)));
    }
}

soak::Outcome advance(Context& context) {
    return soak::answered(context.tool()->confirm());
}

soak::Outcome stepBack(Context& context) {
    return soak::answered(context.tool()->stepBack());
}

soak::Outcome pressEscape(Context& context) {
    return soak::answered(context.tool()->key(host::GestureKeyCode::Escape));
}

const bool registered = soak::registerTool({
    .name = "cross-section sensor",
    .command = key::PanelNames[0],
    .panel = panel(),
    .actions = {{"pick a body", true, pickABody, 2},
                {"pick a piece to snap to", true, pickAPiece, 2},
                {"go on", true, advance, 2},
                {"step back", true, stepBack},
                {"press Escape", true, pressEscape}},
});

}  // namespace
