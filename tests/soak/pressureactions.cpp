// The pressure tool in the soak: its panel's fields with the values a user may type into them,
// good and bad, its picks of faces (each makes a load), of existing pressure loads, and the
// cursor over the model and beside it; and the editing tool opened on a load, which moves it onto
// another face (or onto a region that cannot be made), with or without a new name and magnitude.

#include <limits>
#include <string>

#include "framework/bindings/settedfloatvalue.h"
#include "host/api/keys/loads.h"
#include "host/api/panels/pmaccessmanager.h"
#include "host/api/units/unitcodes.h"
#include "host/gesture/gesturedelivery.h"
#include "host/mesh/meshentities.h"
#include "tests/soak/soak.h"
#include "tests/support/pressureedit.h"

namespace {

using drovek::vorla::plugin::modeling::SettedFloatValue;
using soak::Context;
using soak::PanelValue;
using soak::textValue;
namespace pressurekey = host::panelkey::pressure;

constexpr double LargestPressure = 100.0;
constexpr int ViewWidth = 1600;
constexpr int ViewHeight = 1200;

PanelValue magnitudeOf(const char* label, double value, soak::Verdict verdict = soak::Verdict::Either) {
    return {label, Zyn::ZynAny_22_3(SettedFloatValue(value, host::UnitCode::Pressure)), verdict};
}

std::vector<soak::PanelField> panel() {
    const std::vector<PanelValue> badTexts = soak::badTexts('p');
    const std::vector<PanelValue> badMagnitudes = {
        magnitudeOf("NaN", std::numeric_limits<double>::quiet_NaN(), soak::Verdict::Unchanged),
        magnitudeOf("-inf", -std::numeric_limits<double>::infinity(), soak::Verdict::Unchanged),
        magnitudeOf("huge", std::numeric_limits<double>::max()),
        {"a plain number", Zyn::ZynAny_22_3(2.5)},
        textValue("a text", "high"),
        {"empty", Zyn::ZynAny_22_3()}};
    const auto magnitude = [](Context& context) {
        const double value = context.number(-LargestPressure, LargestPressure);
        return PanelValue{std::to_string(value),
                          Zyn::ZynAny_22_3(SettedFloatValue(value, host::UnitCode::Pressure))};
    };
    return {
        {pressurekey::Name,
         [](Context& context) {
             return textValue("a name", "  p" + std::to_string(context.integer(1, 99)) + " ");
         },
         badTexts},
        {pressurekey::Description, [](Context&) { return textValue("a description", "lid"); }, badTexts},
        {pressurekey::Magnitude, magnitude, badMagnitudes},
        {pressurekey::DimensionValue, magnitude, badMagnitudes},
    };
}

soak::Outcome pickAFace(Context& context) {
    const auto& part = soak::someShownPart(context);
    return soak::answered(context.tool()->pick(context.chance(0.5) ? part.topFace() : part.bottomFace()));
}

soak::Outcome pickAPressureLoad(Context& context) {
    const auto loads = Context::entitiesOfType(host::entitytype::ModelLoadEventPressure);
    if (loads.empty()) {
        return pickAFace(context);
    }
    // A load is no region: picking it selects it and makes nothing.
    return soak::answered(context.tool()->pickFromBrowser({context.oneOf(loads)}), soak::Verdict::Unchanged);
}

soak::Outcome hoverAFace(Context& context) {
    return soak::answered(context.tool()->hover({soak::someShownPart(context).topFace()}),
                          soak::Verdict::Unchanged);
}

soak::Outcome moveBesideTheModel(Context& context) {
    const host::ViewPoint pixel{context.integer(0, ViewWidth - 1), context.integer(0, ViewHeight - 1)};
    return soak::answered(context.tool()->hover({}, pixel), soak::Verdict::Unchanged);
}

// The editing tool takes the load as its first pick, the new region as its second; the values
// typed into its panel, or those the load has, are applied.
soak::Outcome editAPressureLoad(Context& context) {
    const auto loads = Context::entitiesOfType(host::entitytype::ModelLoadEventPressure);
    if (loads.empty()) {
        return {};
    }
    auto& bench = context.bench();
    auto tool = bench.startTool(host::commandname::PressureLoadEditGesture);
    const auto chosen = tool.send(host::GestureDelivery::makeEvent(
        host::GestureEventType::Pick, host::GestureKind::Primary, {context.oneOf(loads)}));
    // An element face of a mesh that is not there: no region can be made of it, and the edit is refused.
    const bool nowhere = context.chance(0.2);
    const auto& part = soak::someShownPart(context);
    const auto moved = nowhere ? tool.send(host::GestureDelivery::makeEvent(
                                     host::GestureEventType::Pick, host::GestureKind::Primary,
                                     {host::elementFaceReference(999999, 1, 1)}))
                               : tool.pick(context.chance(0.5) ? part.topFace() : part.bottomFace());
    if (context.chance(0.5)) {
        const double magnitude = context.number(-LargestPressure, LargestPressure);
        const std::string name = "p" + std::to_string(context.integer(100, 199));
        bench.act([&] {
            auto* panel = host::IPMAccessManager::instance().getPresentationModel(pressurekey::EditPanel);
            (void)panel->typeValue(pressurekey::EditName,
                                   Zyn::ZynAny_22_3(icu::UnicodeString::fromUTF8(name)));
            (void)panel->typeValue(pressurekey::EditMagnitude,
                                   Zyn::ZynAny_22_3(SettedFloatValue(magnitude, host::UnitCode::Pressure)));
        });
    }
    testsupport::applyPressureEdit(bench);
    const auto ended = tool.terminate();
    return {!chosen.isOk() || !moved.isOk() || !ended.isOk(),
            nowhere ? soak::Verdict::Unchanged : soak::Verdict::Either};
}

const bool Registered = soak::registerTool({
    .name = "pressure",
    .command = pressurekey::Panel,
    .panel = panel(),
    .actions = {{"pick a face", true, pickAFace},
                {"pick a pressure load", true, pickAPressureLoad},
                {"hover a face", true, hoverAFace},
                {"move beside the model", true, moveBesideTheModel},
                {.name = "edit a pressure load",
                 .run = editAPressureLoad,
                 .alone = true,
                 .hasTarget = soak::anyOfType(host::entitytype::ModelLoadEventPressure)}},
    .makes = {"Create Pressure Load", "modify"},
});

}  // namespace
