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

// A box has eight vertices, twelve edges and six faces.
constexpr std::int32_t LastVertex = 7;
constexpr std::int32_t LastEdge = 11;
constexpr std::int32_t LastFace = 5;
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

soak::Outcome pickAFace(Context& context) {
    const auto& part = context.oneOf(context.parts());
    return soak::answered(
        context.tool()->pick(part.face(static_cast<std::uint32_t>(context.integer(0, LastFace)))));
}

soak::Outcome pickAnEdge(Context& context) {
    const auto& part = context.oneOf(context.parts());
    return soak::answered(
        context.tool()->pick(part.edge(static_cast<std::uint32_t>(context.integer(0, LastEdge)))));
}

soak::Outcome pickAVertex(Context& context) {
    const auto& part = context.oneOf(context.parts());
    return soak::answered(
        context.tool()->pick(part.vertex(static_cast<std::uint32_t>(context.integer(0, LastVertex)))));
}

soak::Outcome hoverAFace(Context& context) {
    const auto& part = context.oneOf(context.parts());
    return soak::answered(context.tool()->hover({part.face(0)}), soak::Verdict::Unchanged);
}

soak::Outcome confirm(Context& context) {
    return soak::answered(context.tool()->confirm());
}

soak::Outcome stepBack(Context& context) {
    return soak::answered(context.tool()->stepBack(), soak::Verdict::Unchanged);
}

soak::Outcome escape(Context& context) {
    return soak::answered(context.tool()->key(host::GestureKeyCode::Escape), soak::Verdict::Unchanged);
}

soak::Outcome openPanel(Context& /*context*/) {
    return {!host::JointPanel::open(), soak::Verdict::Unchanged};
}

const bool registered = soak::registerTool({
    .name = "joint",
    .command = host::commandname::joint::Init,
    .panel = {},
    .actions = {{"open the joint panel", false, openPanel},
                {"switch Apply by itself", true, switchAutoApply},
                {"switch the axis found from the sides", true, switchAutoAxis},
                {"choose a kind", true, chooseKind},
                {"pick a face", true, pickAFace, 2},
                {"pick an edge", true, pickAnEdge},
                {"pick a vertex", true, pickAVertex},
                {"hover a face", true, hoverAFace},
                {"confirm", true, confirm},
                {"step back", true, stepBack},
                {"press Escape", true, escape},
                {"apply", true, apply}},
});

}  // namespace
