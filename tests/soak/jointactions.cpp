// The joint tool in the soak: the joint panel's switches (Apply by itself, the axis found from the
// sides) and kinds, good and bad; faces, edges and vertices picked for the sides and the axis point,
// the confirming click, a back step, Escape, the pointer over the model, a drag of the axis
// manipulator, and the panel's Apply; the
// panel opened on a joint of the model, which the tool edits when it next starts; and a joint opened
// for editing from the browser, changed, and applied or left.

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "host/api/base/servicehelper.h"
#include "host/api/gesture/gestureeventtype.h"
#include "host/api/keys/joints.h"
#include "host/camera/virtualcamera.h"
#include "host/connections/jointpanel.h"
#include "tests/soak/editsession.h"
#include "tests/soak/entitypicks.h"
#include "tests/soak/soak.h"
#include "tests/support/handleevents.h"

namespace {

namespace key = host::panelkey::joint;
using Data = ModelingServiceModule::JointPanelData;
using soak::Context;

// The kinds, revolute to planar, and one beyond them on either side.
constexpr std::int32_t BelowKinds = 0;
constexpr std::int32_t AboveKinds = 6;
constexpr const char* AxisManipulator = "Drovek.Vorla.Modeling.Joint.Translate";
// How far, in pixels, a drag of the manipulator goes at most along each screen axis.
constexpr int DragReach = 60;
// The manipulator's three rings, about its x, y and z axes.
constexpr std::int32_t Rings = 3;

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

// The user drags the axis manipulator from where it stands, by its origin or by one of its rings,
// which moves or turns the axis in the panel and changes nothing of the model; without the
// manipulator the drag moves nothing.
soak::Outcome dragManipulatorOf(Context& context, host::ToolDriver& tool) {
    const host::UTMHelper* manipulator = testsupport::manipulatorNamed(AxisManipulator);
    const Zyn::ZynDouble3DPoint at =
        manipulator != nullptr ? manipulator->getPosition().getLocation() : Zyn::ZynDouble3DPoint{};
    const auto screen = host::VirtualCamera::toScreen(at.array());
    const host::ViewPoint from{static_cast<int>(screen[0]), static_cast<int>(screen[1])};
    const host::ViewPoint to{from.x + context.integer(-DragReach, DragReach),
                             from.y + context.integer(-DragReach, DragReach)};
    host::EntityReferenceSequence grabbed;
    if (context.chance(0.5)) {
        grabbed.push_back(
            host::UTMHelper::turnHandle(static_cast<std::size_t>(context.integer(0, Rings - 1))));
    }
    return soak::answered(tool.drag(from, to, context.integer(1, 3), grabbed), soak::Verdict::Unchanged);
}

soak::Outcome dragTheManipulator(Context& context) {
    return dragManipulatorOf(context, *context.tool());
}

soak::Outcome openPanel(Context& /*context*/) {
    return {!host::JointPanel::open(), soak::Verdict::Unchanged};
}

// One of the model's joints, as the browser hands it; empty when the model has none.
host::JointPanel::JointPointer anyJoint(Context& context) {
    host::JointPanel::JointPointer joint;
    const auto joints = Context::entitiesOfType(host::entitytype::Joint);
    if (!joints.empty()) {
        joint.narrowFrom(host::ServiceHelper::getRootManager()->getEntity(context.oneOf(joints)).target(),
                         false);
    }
    return joint;
}

// The joint panel opened on one of the model's joints: the tool edits it when it next starts.
soak::Outcome openPanelOnAJoint(Context& context) {
    const auto joint = anyJoint(context);
    if (joint.isNull()) {
        return {false, soak::Verdict::Unchanged};
    }
    return {!host::JointPanel::open(joint), soak::Verdict::Unchanged};
}

soak::Outcome rename(Context& context) {
    const std::wstring name = L"J" + std::to_wstring(context.integer(1, 99));
    return changePanel(context, key::Name, [name](Data& data) { data.name = name; });
}

// The user double-clicks a joint in the browser: the host opens the joint panel on it and starts the
// tool's edit command, in which the user changes the joint and applies or leaves. The panel is left
// as it was before.
soak::Outcome editAJoint(Context& context) {
    const auto joint = anyJoint(context);
    if (joint.isNull()) {
        return {false, soak::Verdict::Unchanged};
    }
    const bool wasOpen = host::JointPanel::isOpen();
    if (!host::JointPanel::open(joint)) {
        return {true, soak::Verdict::Unchanged};
    }
    auto tool = context.bench().startTool(host::commandname::joint::InitEdit);
    const soak::EditSession session{
        .changes = {chooseKind, switchAutoAxis, switchAutoApply, rename, soak::pickAnyFace, soak::pickAnyEdge,
                    soak::pickAnyVertex, soak::confirmPicks, soak::stepBackOnce, escape},
        .apply =
            [&context](host::ToolDriver&) {
                return apply(context).failed ? Zyn::ZynResult_22_3::failure() : Zyn::ZynResult_22_3();
            },
    };
    const soak::Outcome outcome = soak::runEditSession(context, tool, session);
    if (wasOpen) {
        (void)host::JointPanel::open();
    } else {
        host::JointPanel::close();
    }
    return outcome;
}

// Two of the parts at random, each as likely as the next; `parts` holds two or more.
std::pair<const host::BenchPart&, const host::BenchPart&> twoOf(
    Context& context, const std::vector<const host::BenchPart*>& parts) {
    const auto count = static_cast<std::int32_t>(parts.size());
    const std::int32_t first = context.integer(0, count - 1);
    const std::int32_t second = (first + context.integer(1, count - 1)) % count;
    return {*parts[static_cast<std::size_t>(first)], *parts[static_cast<std::size_t>(second)]};
}

// Runs the gestures one after the other up to the first that made a step or failed; false when one
// failed without making a step.
bool inTurn(host::Workbench& bench, const std::vector<std::function<bool()>>& gestures) {
    const std::size_t undoCount = bench.undoStack().undoCount();
    for (const auto& gesture : gestures) {
        if (bench.undoStack().undoCount() != undoCount) {
            return true;
        }
        if (!gesture()) {
            return bench.undoStack().undoCount() != undoCount;
        }
    }
    return true;
}

// The user moves or turns the axis with its manipulator, which the running tool shows once both
// sides are picked: Escape, a face of one shown part, the confirming click, a face of another, the
// confirming click, and a drag of the manipulator. The tool's random gestures seldom come in this
// order, so the manipulator would seldom be there for "drag the axis manipulator". With Apply by
// itself on, the second pick makes the joint, and the action ends there.
soak::Outcome moveTheAxisWithItsManipulator(Context& context) {
    const auto shown = soak::shownParts(context);
    if (shown.size() < 2) {
        return {false, soak::Verdict::Unchanged};
    }
    const auto [first, second] = twoOf(context, shown);
    host::ToolDriver& tool = *context.tool();
    const std::vector<std::function<bool()>> gestures{
        [&] { return tool.key(host::GestureKeyCode::Escape).isOk(); },
        [&] { return tool.pick(first.topFace()).isOk(); },
        [&] { return tool.confirm().isOk(); },
        [&] { return tool.pick(second.topFace()).isOk(); },
        [&] { return tool.confirm().isOk(); },
        [&] { return !dragManipulatorOf(context, tool).failed; },
    };
    return {!inTurn(context.bench(), gestures), soak::Verdict::Either};
}

// The user makes a joint from the start, as one user action: the joint panel opened afresh, the
// tool started, Apply by itself switched off, one of the five kinds chosen with the axis left to
// the sides, a face of one shown part picked for the first side, the confirming click, a face of
// another for the second side, now and then the confirming click and a drag of the axis
// manipulator, and Apply; then the tool ends and the panel is left as it was.
// Among every tool the joint tool runs seldom and briefly, its random gestures seldom come in this
// order, and they pick parts the user may have deleted, so without this action such a soak would
// make no joint for its edit sessions. With two parts shown the joint must be made; the gestures
// end at the first that made a step.
soak::Outcome makeAJoint(Context& context) {
    const auto shown = soak::shownParts(context);
    const bool wasOpen = host::JointPanel::isOpen();
    if (shown.size() < 2 || !host::JointPanel::open()) {
        return {false, soak::Verdict::Unchanged};
    }
    const auto [first, second] = twoOf(context, shown);
    const std::int32_t kind = context.integer(host::jointkind::Revolute, host::jointkind::Planar);
    const bool turnAxis = context.chance(0.5);
    host::Workbench& bench = context.bench();
    auto tool = bench.startTool(host::commandname::joint::Init);
    const std::vector<std::function<bool()>> gestures{
        [&] {
            return !changePanel(context, key::AutoApplied, [](Data& data) {
                        data.autoAppliedMode = false;
                    }).failed;
        },
        [&] { return !changePanel(context, key::Kind, [kind](Data& data) { data.kind = kind; }).failed; },
        [&] { return !changePanel(context, key::AutoAxis, [](Data& data) { data.autoAxis = true; }).failed; },
        [&] { return tool.pick(first.topFace()).isOk(); },
        [&] { return tool.confirm().isOk(); },
        [&] { return tool.pick(second.topFace()).isOk(); },
        // Now and then the axis is moved or turned with its manipulator before Apply.
        [&] { return !turnAxis || tool.confirm().isOk(); },
        [&] { return !turnAxis || !dragManipulatorOf(context, tool).failed; },
        [&] { return !apply(context).failed; },
    };
    const bool failed = !inTurn(bench, gestures);
    (void)tool.terminate();
    if (!wasOpen) {
        host::JointPanel::close();
    }
    return {failed, soak::Verdict::Taken};
}

const bool Registered = soak::registerTool({
    .name = "joint",
    .command = host::commandname::joint::Init,
    .panel = {},
    .actions = {{"open the joint panel", false, openPanel},
                {"open the joint panel on a joint", false, openPanelOnAJoint},
                {"switch Apply by itself", true, switchAutoApply},
                {"switch the axis found from the sides", true, switchAutoAxis},
                {"choose a kind", true, chooseKind},
                {"pick a face", true, soak::pickAnyFace, 2},
                {"pick an edge", true, soak::pickAnyEdge},
                {"pick a vertex", true, soak::pickAnyVertex},
                {"hover a face", true, soak::hoverAnyFace},
                {"drag the axis manipulator", true, dragTheManipulator},
                {"move the axis with its manipulator", true, moveTheAxisWithItsManipulator},
                {"confirm", true, soak::confirmPicks},
                {"step back", true, soak::stepBackOnce},
                {"press Escape", true, escape},
                {"apply", true, apply},
                {.name = "make a joint between two parts", .run = makeAJoint, .weight = 2, .alone = true},
                {.name = "edit a joint from the browser",
                 .run = editAJoint,
                 .weight = 2,
                 .alone = true,
                 .hasTarget = soak::anyOfType(host::entitytype::Joint)}},
    .ownApplyOnly = true,
    .makes = {"Create Joint"},
});

}  // namespace
