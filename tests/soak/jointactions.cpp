// The joint tool in the soak: the joint panel's switches (Apply by itself, the axis found from the
// sides) and kinds, good and bad; faces, edges and vertices picked for the sides and the axis point,
// the confirming click, a back step, Escape, the pointer over the model, and the panel's Apply.

#include <functional>

#include "host/api/gesture/gestureeventtype.h"
#include "host/api/keys/joints.h"
#include "host/connections/jointpanel.h"
#include "tests/soak/soak.h"

namespace {

namespace key = host::panelkey::joint;
using Data = ModelingServiceModule::JointPanelData;
using soak::Context;

// The kinds, revolute to planar, and one beyond them on either side.
constexpr std::int32_t BelowKinds = 0;
constexpr std::int32_t AboveKinds = 6;

// The user changes the joint panel, which tells the tool; refused without a tool to tell.
soak::Outcome changePanel(Context& context, const char* name, const std::function<void(Data&)>& edit) {
    bool told = false;
    context.bench().act([&] { told = host::JointPanel::change(name, edit); });
    return {!told, soak::Verdict::Either};
}

soak::Outcome switchAutoApply(Context& context) {
    const bool on = context.chance(0.5);
    return changePanel(context, key::AutoApplied, [on](Data& data) { data.autoAppliedMode = on; });
}

soak::Outcome switchAutoAxis(Context& context) {
    const bool on = context.chance(0.5);
    return changePanel(context, key::AutoAxis, [on](Data& data) { data.autoAxis = on; });
}

// Any kind, those out of range among them: the joint made with one is refused.
soak::Outcome chooseKind(Context& context) {
    const std::int32_t kind = context.integer(BelowKinds, AboveKinds);
    return changePanel(context, key::Kind, [kind](Data& data) { data.kind = kind; });
}

soak::Outcome apply(Context& context) {
    return changePanel(context, key::ApplyCommand, [](Data&) {});
}

soak::Outcome escape(Context& context) {
    return soak::answered(context.tool()->key(host::GestureKeyCode::Escape), soak::Verdict::Unchanged);
}

soak::Outcome openPanel(Context& /*context*/) {
    return {!host::JointPanel::open(), soak::Verdict::Unchanged};
}

const bool Registered = soak::registerTool({
    .name = "joint",
    .command = host::commandname::joint::Init,
    .panel = {},
    .actions = {{"open the joint panel", false, openPanel},
                {"switch Apply by itself", true, switchAutoApply},
                {"switch the axis found from the sides", true, switchAutoAxis},
                {"choose a kind", true, chooseKind},
                {"pick a face", true, soak::pickAnyFace, 2},
                {"pick an edge", true, soak::pickAnyEdge},
                {"pick a vertex", true, soak::pickAnyVertex},
                {"hover a face", true, soak::hoverAnyFace},
                {"confirm", true, soak::confirmPicks},
                {"step back", true, soak::stepBackOnce},
                {"press Escape", true, escape},
                {"apply", true, apply}},
});

}  // namespace
