// The cross-section sensor tool in the soak: its panel's fields with the values a user may type
// into them, good and bad, its picks of bodies and of edges, faces and vertices to snap the plane
// to, the confirming click that goes on to the plane and applies, its step back, Escape, and a sensor
// of the model opened for editing from the browser.

#include <string>

#include "host/api/keys/sensors.h"
#include "host/api/panels/xsensorkeys.h"
#include "host/api/units/unitcodes.h"
#include "tests/soak/soak.h"

namespace {

using soak::Context;
namespace key = host::panelkey::xsensor;

// Coordinates reach a little past the soak's parts, angles a few turns.
constexpr double LargestCoordinate = 250.0;
constexpr double LargestAngle = 20.0;
constexpr std::uint32_t PieceCount = 6;

std::vector<soak::PanelField> panel() {
    std::vector<soak::PanelField> fields = soak::nameFields(key::Name, key::Description, 'X');
    for (const char* each : {key::XCoord, key::YCoord, key::ZCoord}) {
        fields.push_back(soak::realField(each, LargestCoordinate, host::UnitCode::Length));
    }
    for (const char* each : {key::Alpha, key::Beta, key::Gamma}) {
        fields.push_back(soak::realField(each, LargestAngle, host::UnitCode::Angle));
    }
    for (const char* each : {key::AutoApplied, key::SelectedAll}) {
        fields.push_back(soak::switchField(each));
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

const bool Registered = soak::registerTool({
    .name = "cross-section sensor",
    .command = key::PanelNames[0],
    .panel = panel(),
    .actions = {{"pick a body", true, pickABody, 2},
                {"pick a piece to snap to", true, pickAPiece, 2},
                {"go on", true, advance, 2},
                {"step back", true, stepBack},
                {"press Escape", true, soak::pressEscape},
                {"edit a sensor", true,
                 [](Context& context) {
                     return soak::editOneOf(context, host::entitytype::CrossSectionSensor);
                 }}},
});

}  // namespace
