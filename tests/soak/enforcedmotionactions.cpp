// The enforced-motion tool in the soak: its panel's fields with the values a user may type, good and
// of the wrong kind (which the panel refuses), its picks of faces and vertices, the pointer resting
// over a face, its confirming clicks, which move on to the arrow or apply, its step back, its Escape,
// and an enforced motion of the model opened for editing from the browser.

#include <limits>
#include <string>

#include "framework/bindings/settedfloatvalue.h"
#include "host/api/gesture/gestureeventtype.h"
#include "host/api/keys/enforcedmotion.h"
#include "host/api/units/unitcodes.h"
#include "tests/soak/soak.h"

namespace {

namespace key = host::panelkey::enforcedmotion;
using drovek::vorla::plugin::modeling::SettedFloatValueWraper;
using soak::Context;
using soak::PanelValue;

constexpr double LargestAngle = 3.0;
constexpr double LargestMotion = 10.0;
constexpr double HalfTooLarge = 1.5e308;

PanelValue flag(Context& context) {
    const bool on = context.chance(0.5);
    return {on ? "on" : "off", Zyn::ZynAny_22_3(on)};
}

PanelValue numberOf(Context& context, double largest, std::uint16_t unit) {
    const double value = context.number(-largest, largest);
    return {std::to_string(value),
            Zyn::ZynAny_22_3(SettedFloatValueWraper(context.chance(0.8), value, unit))};
}

std::vector<soak::PanelField> panel() {
    const std::vector<PanelValue> notAFlag = {soak::textValue("a text", "yes"),
                                              {"a number", Zyn::ZynAny_22_3(1.5)}};
    const std::vector<PanelValue> notAText = {{"a number", Zyn::ZynAny_22_3(3.0)},
                                              {"a flag", Zyn::ZynAny_22_3(true)}};
    const std::vector<PanelValue> notANumber = {soak::textValue("a text", "far"),
                                                {"a flag", Zyn::ZynAny_22_3(false)}};
    // Numbers no motion may hold, which the panel refuses as they are typed, and one that each
    // component may hold but two of which make a magnitude too large to represent.
    const auto badMotions = [&notANumber](std::uint16_t unit) {
        std::vector<PanelValue> bad = notANumber;
        bad.push_back(
            {"NaN",
             Zyn::ZynAny_22_3(SettedFloatValueWraper(true, std::numeric_limits<double>::quiet_NaN(), unit)),
             soak::Verdict::Unchanged});
        bad.push_back(
            {"-inf",
             Zyn::ZynAny_22_3(SettedFloatValueWraper(true, -std::numeric_limits<double>::infinity(), unit)),
             soak::Verdict::Unchanged});
        bad.push_back({"1.5e308", Zyn::ZynAny_22_3(SettedFloatValueWraper(true, HalfTooLarge, unit))});
        return bad;
    };
    const auto angle = [](Context& context) {
        return numberOf(context, LargestAngle, host::UnitCode::Angle);
    };
    const auto translation = [](Context& context) {
        return numberOf(context, LargestMotion, host::UnitCode::Force);
    };
    const auto rotation = [](Context& context) {
        return numberOf(context, LargestAngle, host::UnitCode::Moment);
    };
    std::vector<soak::PanelField> fields{
        {key::AutoApplied, flag, notAFlag},
        {key::Approach, flag, notAFlag},
        {key::Name,
         [](Context& context) {
             return soak::textValue("a name", "M" + std::to_string(context.integer(1, 99)));
         },
         notAText},
        {key::Description, [](Context&) { return soak::textValue("a description", "moved"); }, notAText},
        {key::Alpha, angle, notANumber},
        {key::Gamma, angle, notANumber},
        {key::DefinitionType, flag, notAFlag},
    };
    for (const char* component : key::Translations) {
        fields.push_back({component, translation, badMotions(host::UnitCode::Force)});
    }
    for (const char* component : key::Rotations) {
        fields.push_back({component, rotation, badMotions(host::UnitCode::Moment)});
    }
    return fields;
}

soak::Outcome pickAFace(Context& context) {
    const auto& part = context.oneOf(context.parts());
    return soak::answered(context.tool()->pick(context.chance(0.5) ? part.topFace() : part.bottomFace()));
}

soak::Outcome pickAVertex(Context& context) {
    return soak::answered(context.tool()->pick(context.oneOf(context.parts()).vertex(context.integer(1, 4))));
}

// The pointer resting over the model moves the glyph and changes nothing else.
soak::Outcome hoverAFace(Context& context) {
    return soak::answered(context.tool()->hover({context.oneOf(context.parts()).topFace()}),
                          soak::Verdict::Unchanged);
}

soak::Outcome confirm(Context& context) {
    return soak::answered(context.tool()->confirm());
}

soak::Outcome stepBack(Context& context) {
    return soak::answered(context.tool()->stepBack());
}

soak::Outcome escape(Context& context) {
    return soak::answered(context.tool()->key(host::GestureKeyCode::Escape));
}

const bool Registered = soak::registerTool({
    .name = "enforced motion",
    .command = host::panelkey::enforcedmotion::Panel,
    .panel = panel(),
    .actions = {{"pick a face", true, pickAFace, 2},
                {"pick a vertex", true, pickAVertex, 2},
                {"hover a face", true, hoverAFace},
                {"confirm", true, confirm, 2},
                {"step back", true, stepBack},
                {"press Escape", true, escape},
                {"edit an enforced motion", true,
                 [](Context& context) {
                     return soak::editOneOf(context, host::entitytype::ModelLoadEventEnforcedMotion);
                 }}},
    .makes = {"Create Enforced Motion"},
});

}  // namespace
