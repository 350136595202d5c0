// The point-mass tool in the soak: its apply mode, creation option, mass and one inertia term
// typed into the panel, good and bad; vertices and faces picked (a vertex makes a point mass at once
// in the tool's default mode), a confirmation, a back step, Escape, the pointer over the model, and
// the panel's Apply; a coordinate system of the model, or the integrated one, chosen in the
// orientation panel; a point mass of the model opened for editing from the browser, and one thrown
// into the trash bin.

#include <limits>
#include <string>

#include "host/api/base/servicehelper.h"
#include "host/api/entity/entityfactory.h"
#include "host/api/gesture/gestureeventtype.h"
#include "host/api/keys/pointmass.h"
#include "host/api/units/unitcodes.h"
#include "tests/soak/soak.h"

namespace {

namespace modeling = drovek::vorla::plugin::modeling;
namespace key = host::panelkey::pointmass;
using soak::Context;
using soak::PanelValue;

constexpr double LargestValue = 1.0e4;

soak::PanelField aSwitch(const char* field) {
    return {field,
            [](Context& context) {
                return PanelValue{"a switch", Zyn::ZynAny_22_3(context.chance(0.5))};
            },
            {soak::textValue("a text", "on"), {"empty", Zyn::ZynAny_22_3()}}};
}

soak::PanelField aNumber(const char* field, std::uint16_t quantity) {
    return {field,
            [quantity](Context& context) {
                const double value = context.number(0.0, LargestValue);
                return PanelValue{std::to_string(value), Zyn::ZynAny_22_3(modeling::SettedFloatValueWraper(
                                                             context.chance(0.8), value, quantity))};
            },
            {{"NaN",
              Zyn::ZynAny_22_3(
                  modeling::SettedFloatValueWraper(true, std::numeric_limits<double>::quiet_NaN(), quantity)),
              soak::Verdict::Unchanged},
             {"a text", Zyn::ZynAny_22_3(icu::UnicodeString(u"heavy"))}}};
}

std::vector<soak::PanelField> panel() {
    return {aSwitch(key::AutoApplied), aSwitch(key::Approach), aNumber(key::Mass, host::UnitCode::Mass),
            aNumber(key::Lzz, host::UnitCode::Inertia)};
}

soak::Outcome escape(Context& context) {
    return soak::answered(context.tool()->key(host::GestureKeyCode::Escape), soak::Verdict::Unchanged);
}

soak::Outcome apply(Context& context) {
    return soak::answered(context.tool()->apply());
}

// A point mass as a user makes it: Escape, a vertex of a part the view shows, then the confirming
// click, unless the pick made the mass at once (the default mode). Picks the tool still holds on
// another part make it refuse the vertex; with Apply by itself off the mass waits for Apply.
soak::Outcome makeAPointMassOnAVertex(Context& context) {
    return soak::pickInTurnAndConfirm(context, {soak::someShownPart(context).vertex(context.integer(0, 7))});
}

// The user picks a point mass in the browser and throws it into the trash bin.
soak::Outcome throwAPointMassAway(Context& context) {
    const auto pointMasses = Context::entitiesOfType(host::entitytype::PointMass);
    if (pointMasses.empty()) {
        return {false, soak::Verdict::Unchanged};
    }
    const auto picked = host::ServiceHelper::getRootManager()->getEntity(context.oneOf(pointMasses));
    host::TrashBin::Throw thrown;
    return soak::answered(context.bench().recycleEntities({picked}, thrown));
}

const bool Registered = soak::registerTool({
    .name = "point mass",
    .command = host::commandname::pointmass::Init,
    .panel = panel(),
    .actions = {{"pick a vertex", true, soak::pickAnyVertex, 2},
                {"pick a face", true, soak::pickAnyFace},
                {"hover a face", true, soak::hoverAnyFace},
                {"confirm", true, soak::confirmPicks},
                {"make a point mass on a vertex", true, makeAPointMassOnAVertex},
                {"step back", true, soak::stepBackOnce},
                {"press Escape", true, escape},
                {"apply", true, apply},
                {"choose an orientation", true, soak::chooseAnOrientation},
                {"edit a point mass", true,
                 [](Context& context) { return soak::editOneOf(context, host::entitytype::PointMass); }},
                {"throw a point mass away", false, throwAPointMassAway}},
});

}  // namespace
