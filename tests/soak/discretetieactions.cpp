// The discrete-tie tool in the soak: the ties panel opened on it, its mode switched, vertices of a
// part picked as attachment points and as the reference point, a point typed, and Apply.

#include <string>

#include "host/api/model/discretetiekeys.h"
#include "host/api/panels/discretetiedataservice.h"
#include "tests/soak/soak.h"

namespace {

using soak::Context;

constexpr std::uint32_t vertexCount = 8;
constexpr double reach = 100.0;

// A panel event, as the user's click in the ties panel sends it.
soak::Outcome panelEvent(const std::string& name) {
    return soak::answered(host::DiscreteTiePanel::fire(name) ? Zyn::ZynResult_22_3()
                                                             : Zyn::ZynResult_22_3::failure());
}

host::EntityReference someVertex(Context& context) {
    return context.oneOf(context.parts())
        .vertex(static_cast<std::uint32_t>(context.integer(0, vertexCount - 1)));
}

soak::Outcome openPanel(Context&) {
    return soak::answered(host::DiscreteTiePanel::open() ? Zyn::ZynResult_22_3()
                                                         : Zyn::ZynResult_22_3::failure());
}

soak::Outcome closePanel(Context&) {
    host::DiscreteTiePanel::close();
    return soak::answered({});
}

soak::Outcome pickVertices(Context& context) {
    host::EntityReferenceSequence picks;
    const std::int32_t count = context.integer(1, 3);
    for (std::int32_t i = 0; i < count; ++i) {
        picks.push_back(someVertex(context));
    }
    return soak::answered(context.tool()->pick(picks));
}

soak::Outcome switchMode(Context& context) {
    host::DiscreteTiePanel::instance().getPanelData().isAutoAppliedMode = context.chance(0.5);
    return panelEvent("IsAutoAppliedMode");
}

soak::Outcome switchDistribution(Context& context) {
    auto& form = host::DiscreteTiePanel::instance().getPanelData();
    form.isCompliant = context.chance(0.3);
    form.isCustomDof = context.chance(0.3);
    form.rigidDof[0] = context.chance(0.5);
    return panelEvent("DistributionType");
}

soak::Outcome typePoint(Context& context) {
    host::DiscreteTiePanel::instance().getPanelData().coordinatePoint = {
        context.number(-reach, reach), context.number(-reach, reach), context.number(-reach, reach)};
    return panelEvent("SetCoordinatePoint");
}

soak::Outcome apply(Context&) {
    return panelEvent("Apply");
}

const bool registered = soak::registerTool({
    .name = "discrete tie",
    .command = host::discretetie::GestureCommand,
    .panel = {},
    .actions = {{"open the ties panel", false, openPanel},
                {"close the ties panel", false, closePanel},
                {"pick vertices", true, pickVertices, 3},
                {"switch the mode", true, switchMode},
                {"switch the distribution", true, switchDistribution},
                {"type a reference point", true, typePoint},
                {"press Apply", true, apply, 2}},
});

}  // namespace
