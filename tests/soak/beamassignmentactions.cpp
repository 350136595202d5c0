// The beam assignment tool in the soak: beam shapes made as the beam panel makes them, a shape
// chosen while the tool runs, picks of edges that the chosen shape takes, and the removal of the
// beam assignments an edge holds, as the browser asks for it; and the assignment of a span of the
// model edited as the browser opens it: other edges picked for it, on one part or on every part,
// and applied or left; and a span moved by its handles in the tool that the beam panel opens on it.

#include <array>
#include <string>

#include "host/api/base/servicehelper.h"
#include "host/api/commands/cmdinvoker.h"
#include "host/api/entity/entityfactory.h"
#include "host/api/keys/assignment.h"
#include "host/api/keys/tools.h"
#include "host/api/manipulator/transformservice.h"
#include "host/api/tools/entconvert.h"
#include "host/api/utilities/modelmarshalling.h"
#include "host/panels/beamsectionpanel.h"
#include "host/picking/viewpicking.h"
#include "host/properties/spanhandles.h"
#include "host/registry/registryaccess.h"
#include "plugins/modelingplugin/api/beamsectiondataservicebase.h"
#include "plugins/modelingplugin/api/iassignbeambizlogic.h"
#include "tests/soak/editsession.h"
#include "tests/soak/soak.h"

namespace {

namespace modeling = drovek::vorla::plugin::modeling;
using soak::Context;

soak::Outcome makeShape(Context& context) {
    context.bench().act([&] {
        (void)host::ServiceHelper::getEntityFactory()->createEntity(
            icu::UnicodeString(host::entitytype::BeamShapeStandard),
            icu::UnicodeString::fromUTF8("Shape " + std::to_string(context.integer(1, 99))), {}, true);
    });
    return {};
}

soak::Outcome chooseShape(Context& context) {
    const auto shapes = Context::entitiesOfType(host::entitytype::BeamShapeStandard);
    auto* tool =
        host::RegistryAccess::feature<modeling::IAssignBeamBizLogic>(host::panelkey::beamassignment::Panel);
    if (shapes.empty() || tool == nullptr) {
        return {};
    }
    const host::EntityReference chosen = context.oneOf(shapes);
    context.bench().act([&] {
        Zyn::ZynSmartPointer<modeling::IBaseEntityInterface> shape;
        shape.narrowFrom(host::ServiceHelper::getRootManager()->getEntity(chosen).target(), false);
        tool->setCurrentEntity(shape);
    });
    // Choosing changes what the tool assigns, never the model.
    return {false, soak::Verdict::Unchanged};
}

soak::Outcome pickEdges(Context& context) {
    const auto& part = context.oneOf(context.parts());
    const auto first = static_cast<std::uint32_t>(context.integer(0, 3));
    return soak::answered(context.tool()->pick({part.edge(first), part.edge(first + 1)}));
}

soak::Outcome unassignEdge(Context& context) {
    const auto& part = context.oneOf(context.parts());
    const Zyn::ZynSmartPointer<host::IEntityReferenceConstListInterface> edges(
        host::EntConvert::toEntRefList({part.edge(static_cast<std::uint32_t>(context.integer(0, 4)))}));
    Zyn::ZynResult_22_3 answer;
    context.bench().act([&] {
        modeling::DataBunch parameters;
        parameters.setValue(host::parameterkey::Entities, edges);
        host::CmdInvoker invoker(host::commandname::UnassignBeam, host::plugins::ModelingPlugin);
        answer = invoker.invoke(parameters);
    });
    return soak::answered(answer);
}

// The part entity of one of the run's parts, whose assignments of a span an edit leaves.
Zyn::ZynSmartPointer<drovek::vorla::appfw::IEntityInterface> partOf(Context& context) {
    Zyn::ZynSmartPointer<drovek::vorla::appfw::IEntityInterface> part;
    part.narrowFrom(host::ServiceHelper::getRootManager()
                        ->findObject(context.oneOf(context.parts()).partEntityId)
                        .target(),
                    false);
    return part;
}

// The user asks the browser to edit a span's assignment: the host hands the beam assignment tool the
// span and the edit, with the part whose assignment it edits or none, and starts it; the user picks
// edges for the span and applies, or leaves.
soak::Outcome editASpansAssignment(Context& context) {
    namespace key = host::panelkey::beamassignment;
    const auto spans = Context::entitiesOfType(host::entitytype::BeamSpan);
    auto* tool = host::RegistryAccess::feature<modeling::IAssignBeamBizLogic>(key::Panel);
    if (spans.empty() || tool == nullptr) {
        return {false, soak::Verdict::Unchanged};
    }
    Zyn::ZynSmartPointer<modeling::IBaseEntityInterface> span;
    span.narrowFrom(host::ServiceHelper::getRootManager()->getEntity(context.oneOf(spans)).target(), false);
    modeling::DataBunch parameters;
    parameters.setValue(key::PreselectedBeam, span);
    parameters.setValue(key::EditAssignment, true);
    if (context.chance(0.5)) {
        parameters.setValue(key::EditedPart, partOf(context));
    }
    context.bench().act([&] { tool->setCommandParameters(parameters.toCmdParams()); });
    auto driver = context.bench().startTool(key::Panel);
    // The tool takes the confirming click as the panel's Apply, and answers it with failure whatever
    // came of it: only an error shown tells a refusal.
    const soak::EditSession session{
        .changes = {pickEdges, pickEdges, soak::pickAnyEdge, soak::pickAnyFace, soak::pressEscape},
        .apply =
            [](host::ToolDriver& editing) {
                (void)editing.confirm();
                return Zyn::ZynResult_22_3();
            },
        .leastChanges = 1,
    };
    return soak::runEditSession(context, driver, session);
}

// How far the user drags a manipulator's arrow, either way.
constexpr double LargestMove = 30.0;

// The user asks the beam panel to edit a span's assignment: the panel starts the beam assignment
// tool on the span. In the view the user picks one of the span's handles and drags one of the
// manipulator's arrows, or leaves it be; then the panel ends the edit.
soak::Outcome moveASpanFromThePanel(Context& context) {
    namespace handles = host::spanhandles;
    const auto spans = Context::entitiesOfType(host::entitytype::BeamSpan);
    auto* tool =
        host::RegistryAccess::feature<host::GestureEventHandler>(host::panelkey::beamassignment::Panel);
    host::BeamSectionPanel panel;
    if (spans.empty() || tool == nullptr || !panel.attach()) {
        return {false, soak::Verdict::Unchanged};
    }
    const host::EntityReference span = context.oneOf(spans);
    const auto spanId = static_cast<std::uint32_t>(span.objectId());
    context.bench().act([&] { panel.service()->editSpanAssignment(spanId, true); });
    // The view's gestures reach the tool the panel started.
    host::ToolDriver view(context.bench(), *tool, host::panelkey::beamassignment::Panel);
    const auto place = handles::placeOf(
        handles::referenceOf(span.objectId(), context.oneOf(std::to_array(handles::AllHandles))));
    if (place && view.pickAt(host::ViewPicking::pixelOf(*place)).isOk() && context.chance(0.8)) {
        const std::array arrows{host::TransformHandle::MoveX, host::TransformHandle::MoveY,
                                host::TransformHandle::MoveZ};
        const Zyn::ZynDouble3DPoint origin = host::TransformManipulator::instance().frame().getLocation();
        const Zyn::ZynDouble3DPoint to =
            origin + Zyn::ZynDouble3DPoint{context.number(-LargestMove, LargestMove),
                                           context.number(-LargestMove, LargestMove),
                                           context.number(-LargestMove, LargestMove)};
        (void)view.drag(host::ViewPicking::pixelOf(origin), host::ViewPicking::pixelOf(to), 2,
                        {host::TransformManipulator::handleReference(context.oneOf(arrows))});
    }
    context.bench().act([&] { panel.service()->editSpanAssignment(spanId, false); });
    return {};
}

const bool Registered = soak::registerTool({
    .name = "beam assignment",
    .command = host::panelkey::beamassignment::Panel,
    .panel = {},
    .actions = {{"make a beam shape", false, makeShape},
                {"choose a beam shape", true, chooseShape},
                {"pick two edges", true, pickEdges},
                {"unassign the beams of an edge", false, unassignEdge},
                {.name = "edit a span's assignment from the browser",
                 .run = editASpansAssignment,
                 .weight = 2,
                 .alone = true,
                 .hasTarget = soak::anyOfType(host::entitytype::BeamSpan)},
                {.name = "move a span from the beam panel",
                 .run = moveASpanFromThePanel,
                 .weight = 2,
                 .alone = true,
                 .hasTarget = soak::anyOfType(host::entitytype::BeamSpan)}},
    .confirmAnswersFailure = true,
    .makes = {"Unassign Property"},
    .partners = {"span"},
});

}  // namespace
