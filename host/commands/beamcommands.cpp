// The beam commands of the modeling plug-in: a beam shape made from its "cmdParams" bundle or
// copied, beam shapes and spans removed, a beam span made or copied, the spans' display switched, spans made
// along edges by the span tool, a beam to picked edges, a span moved to other edges within its part, and the
// removal of assignments; each reaches the beam feature filed under its name, which changes the model, and
// its undo command is stacked. The feature's result is the command's return value.

#include "host/api/base/entityreference.h"
#include "host/api/base/servicehelper.h"
#include "host/api/commands/cmdinvoker.h"
#include "host/api/entity/entityfactory.h"
#include "host/api/keys/assignment.h"
#include "host/api/keys/display.h"
#include "host/api/keys/spans.h"
#include "host/api/keys/tools.h"
#include "host/api/properties/beamkeys.h"
#include "host/api/properties/profiles.h"
#include "host/api/tools/entconvert.h"
#include "host/api/utilities/modelmarshalling.h"
#include "host/api/workitems/workitemmanager.h"
#include "host/commands/commandhandlers.h"
#include "host/gesture/runningtools.h"
#include "host/registry/registryaccess.h"
#include "plugins/modelingplugin/api/iassignbeambizlogic.h"
#include "plugins/modelingplugin/api/ibeambizlogic.h"
#include "plugins/modelingplugin/api/zynispanbizlogicinterface.h"

namespace host {
namespace {

using drovek::vorla::plugin::modeling::DataBunch;
using drovek::vorla::plugin::modeling::IAssignBeamBizLogic;

// Resolves a reference and narrows the entity to the interface that the feature's method takes:
// IEntityInterface for the sources of clones, edited spans and parts, IBaseEntityInterface for the
// beam or span of an assignment.
template <class I>
Zyn::ZynSmartPointer<I> entityOf(const EntityReference& reference) {
    Zyn::ZynSmartPointer<I> entity;
    entity.narrowFrom(ServiceHelper::getRootManager()->getEntity(reference).target(), false);
    return entity;
}

using drovek::vorla::plugin::modeling::IBeamBizLogic;
using drovek::vorla::plugin::modeling::ZynISpanBizLogicInterface;

}  // namespace

Zyn::ZynResult_22_3 commands::createBeamShape(CommandCall& call) {
    auto* beams = RegistryAccess::feature<IBeamBizLogic>(call.name());
    Zyn::CmdParameters parameters;
    // The shape's settings arrive as one bundle nested in the call's parameters. It goes to the
    // feature whole, so a setting added to the bundle needs no change here.
    if (beams == nullptr || !call.parameters().getValue(beamkey::CommandParameters, parameters)) {
        return Zyn::ZynResult_22_3::failure();
    }
    // Receives the new shape because createShape has a parameter for it; the handler does not pass
    // it on, and what leaves here is the result and the undo command.
    IBeamBizLogic::EntityPointer shape;
    IBeamBizLogic::Command command;
    return call.answerWith(beams->createShape(parameters, shape, command), command);
}

Zyn::ZynResult_22_3 commands::cloneBeamShape(CommandCall& call) {
    auto* beams = RegistryAccess::feature<IBeamBizLogic>(call.name());
    EntityReference source;
    if (beams == nullptr || !call.parameters().getValue(beamkey::CloneSource, source)) {
        return Zyn::ZynResult_22_3::failure();
    }
    IBeamBizLogic::EntityPointer shape;
    IBeamBizLogic::Command command;
    return call.answerWith(
        beams->cloneShape(entityOf<drovek::vorla::appfw::IEntityInterface>(source), shape, command), command);
}

Zyn::ZynResult_22_3 commands::removeBeamShape(CommandCall& call) {
    auto* beams = RegistryAccess::feature<IBeamBizLogic>(call.name());
    Zyn::ZynSmartPointer<IEntityReferenceConstListInterface> list;
    // The list is tested for null as well as for presence, since it is dereferenced below.
    if (beams == nullptr || !call.parameters().getValue(beamkey::RemovedEntities, list) || list.isNull()) {
        return Zyn::ZynResult_22_3::failure();
    }
    drovek::vorla::appfw::IEntities entities;
    const auto root = ServiceHelper::getRootManager();
    for (const EntityReference& reference : list->references()) {
        // A reference that no longer resolves is skipped rather than failing the command: of three
        // references with one gone, two entities are removed. If none resolves, the feature still
        // gets the empty list and its answer decides the result.
        if (auto entity = root->getEntity(reference); !entity.isNull()) {
            entities.push_back(entity);
        }
    }
    IBeamBizLogic::Command command;
    return call.answerWith(beams->removeBeamEntities(entities, command), command);
}

Zyn::ZynResult_22_3 commands::createBeamSpan(CommandCall& call) {
    auto* beams = RegistryAccess::feature<IBeamBizLogic>(call.name());
    Zyn::CmdParameters parameters;
    if (beams == nullptr || !call.parameters().getValue(beamkey::CommandParameters, parameters)) {
        return Zyn::ZynResult_22_3::failure();
    }
    IBeamBizLogic::BaseEntityPointer span;
    IBeamBizLogic::Command command;
    return call.answerWith(beams->createBeamSpan(parameters, span, command), command);
}

Zyn::ZynResult_22_3 commands::cloneBeamSpan(CommandCall& call) {
    auto* beams = RegistryAccess::feature<IBeamBizLogic>(call.name());
    EntityReference source;
    // The source is read under the same key as for cloning a shape; the command's name and the
    // feature's method tell the two apart.
    if (beams == nullptr || !call.parameters().getValue(beamkey::CloneSource, source)) {
        return Zyn::ZynResult_22_3::failure();
    }
    IBeamBizLogic::BaseEntityPointer span;
    IBeamBizLogic::Command command;
    return call.answerWith(
        beams->cloneBeamSpan(entityOf<drovek::vorla::appfw::IEntityInterface>(source), span, command),
        command);
}

Zyn::ZynResult_22_3 commands::showBeamSpan(CommandCall& call) {
    auto* beams = RegistryAccess::feature<IBeamBizLogic>(call.name());
    bool shown = false;
    if (beams == nullptr || !call.parameters().getValue(parameterkey::Show, shown)) {
        return Zyn::ZynResult_22_3::failure();
    }
    IBeamBizLogic::Command command;
    // One handler serves both display commands. Show2DBeamSpan switches the 2D display and any
    // other name the 3D one, so a further name routed here would act on 3D.
    auto result = call.name() == commandname::Show2DBeamSpan ? beams->showBeamSpan2D(shown, command)
                                                             : beams->showBeamSpan3D(shown, command);
    // A running tool switches the spans' display for its own run and puts it back at its end: that
    // is no step of the user's.
    if (RunningTools::instance().toolAtWork()) {
        // The display has already been switched at this point. Returning past answerWith leaves
        // out the stacking of the undo command, while the caller still learns the result.
        return result;
    }
    return call.answerWith(result, command);
}

Zyn::ZynResult_22_3 commands::createSpan(CommandCall& call) {
    Zyn::ZynSmartPointer<ZynISpanBizLogicInterface> tool;
    // The span tool is fetched as a service and narrowed to its interface, so a name with no such
    // tool shows up as an empty pointer, which the test below turns into a failure.
    tool.narrowFrom(RegistryAccess::featureService(call.name()).target(), false);
    Zyn::CmdParameters parameters;
    if (!tool || !call.parameters().getValue(commandkey::span::Parameters, parameters)) {
        return Zyn::ZynResult_22_3::failure();
    }
    drovek::vorla::appfw::IEntities created;
    ZynISpanBizLogicInterface::Command command;
    return call.answerWith(tool->createSpan(parameters, created, command), command);
}

Zyn::ZynResult_22_3 commands::editSpan(CommandCall& call) {
    Zyn::ZynSmartPointer<ZynISpanBizLogicInterface> tool;
    tool.narrowFrom(RegistryAccess::featureService(call.name()).target(), false);
    EntityReference span;
    Zyn::CmdParameters parameters;
    // Both the span and its new parameters are required; if either is lacking, the command fails
    // before the tool is touched.
    if (!tool || !call.parameters().getValue(commandkey::span::EditedSpan, span) ||
        !call.parameters().getValue(commandkey::span::Parameters, parameters)) {
        return Zyn::ZynResult_22_3::failure();
    }
    ZynISpanBizLogicInterface::Command command;
    return call.answerWith(
        tool->editSpan(entityOf<drovek::vorla::appfw::IEntityInterface>(span), parameters, command), command);
}

// The span tool reverses the spans; its answer carries the text it showed.
Zyn::ZynResult_22_3 commands::reverseSpan(CommandCall& call) {
    Zyn::ZynSmartPointer<ZynISpanBizLogicInterface> tool;
    // Reversal has no feature looked up under its own name: it uses the tool filed under the span
    // creation command, whatever name this call carries. Filing another tool there changes
    // reversal too.
    tool.narrowFrom(RegistryAccess::featureService(commandname::span::Create).target(), false);
    Zyn::ZynSmartPointer<IEntityReferenceConstListInterface> list;
    if (!tool || !call.parameters().getValue(beamkey::ReversedSpans, list) || list.isNull()) {
        return Zyn::ZynResult_22_3::failure();
    }
    ZynISpanBizLogicInterface::Command command;
    // The list is converted in two steps, first to a sequence of references and then to the
    // entities that the tool works on.
    return call.answerWith(tool->reverseSpans(EntConvert::toEntities(EntConvert::toEntRefSeq(list)), command),
                           command);
}

Zyn::ZynResult_22_3 commands::assignBeam(CommandCall& call) {
    auto* tool = RegistryAccess::feature<IAssignBeamBizLogic>(call.name());
    EntityReference beam;
    IAssignBeamBizLogic::EntityList targets;
    if (tool == nullptr || !call.parameters().getValue(parameterkey::AssignedProperty, beam) ||
        !call.parameters().getValue(parameterkey::AssignTargets, targets)) {
        return Zyn::ZynResult_22_3::failure();
    }
    // The result is stored before the undo command is asked for, because the tool holds that
    // command and has it ready only after the change. Written as two arguments of one call, the
    // two could run in either order, as C++ does not fix the order of evaluation of arguments.
    const auto result =
        tool->assignBeam(entityOf<drovek::vorla::plugin::modeling::IBaseEntityInterface>(beam), targets);
    return call.answerWith(result, tool->getURCommand());
}

Zyn::ZynResult_22_3 commands::editBeamAssignments(CommandCall& call) {
    auto* tool = RegistryAccess::feature<IAssignBeamBizLogic>(call.name());
    Zyn::CmdParameters wrapped;
    if (tool == nullptr || !call.parameters().getValue(parameterkey::BeamEdit, wrapped)) {
        return Zyn::ZynResult_22_3::failure();
    }
    // The edit's values lie one level down, inside the BeamEdit bundle, so they are read from this
    // wrapper and not from the call's own parameters.
    const DataBunch edit(wrapped);
    EntityReference span;
    IAssignBeamBizLogic::EntityList targets;
    if (!edit.getValue(parameterkey::BeamEditSpan, span) ||
        !edit.getValue(parameterkey::BeamEditTargets, targets)) {
        return Zyn::ZynResult_22_3::failure();
    }
    EntityReference part;
    // The part is optional, unlike the span and the targets: without BeamEditPart the tool
    // receives an empty pointer and the edit still goes ahead.
    const auto partEntity = edit.getValue(parameterkey::BeamEditPart, part)
                                ? entityOf<drovek::vorla::appfw::IEntityInterface>(part)
                                : Zyn::ZynSmartPointer<drovek::vorla::appfw::IEntityInterface>();
    const auto result = tool->reassignSpan(
        entityOf<drovek::vorla::plugin::modeling::IBaseEntityInterface>(span), targets, partEntity);
    return call.answerWith(result, tool->getURCommand());
}

Zyn::ZynResult_22_3 commands::unassignBeam(CommandCall& call) {
    auto* tool = RegistryAccess::feature<IAssignBeamBizLogic>(call.name());
    IAssignBeamBizLogic::EntityList entities;
    if (tool == nullptr || !call.parameters().getValue(parameterkey::Entities, entities)) {
        return Zyn::ZynResult_22_3::failure();
    }
    // The references go to the tool as they came, without being resolved to entities here.
    const auto result = tool->unassignEntities(entities);
    return call.answerWith(result, tool->getURCommand());
}

namespace {

// The tool filed under `name` starts once the command has returned.
Zyn::ZynResult_22_3 startToolFiledAs(const std::string& name) {
    // Looked up now so that a name with no tool fails the command at once, while the caller can
    // still be told.
    if (RegistryAccess::feature<GestureEventHandler>(name) == nullptr) {
        return Zyn::ZynResult_22_3::failure();
    }
    // The name is captured by copy because the work item runs after this function has returned,
    // when a reference to it would dangle. The tool is looked up again at that time instead of
    // keeping the pointer from above, and if it is no longer filed the item does nothing.
    WorkItemManager::instance().push([name] {
        if (auto* tool = RegistryAccess::feature<GestureEventHandler>(name); tool != nullptr) {
            (void)RunningTools::instance().start(*tool, name);
        }
    });
    // Success means that the start has been queued, not that the tool is running; the outcome of
    // the start itself is dropped in the work item.
    return {};
}

}  // namespace

// The tool's name is fixed here, so neither the call's name nor its parameters influence which
// tool starts.
Zyn::ZynResult_22_3 commands::startSpanTool(CommandCall& /*call*/) {
    return startToolFiledAs(commandname::span::Init);
}

Zyn::ZynResult_22_3 commands::startAssignmentTool(CommandCall& /*call*/) {
    return startToolFiledAs(commandname::AssignBeamCmd);
}

// Reads no parameters and reports success once the sketch has been entered.
Zyn::ZynResult_22_3 commands::enterProfileSketch(CommandCall& /*call*/) {
    ProfileSketch::enter();
    return {};
}

Zyn::ZynResult_22_3 commands::openProfileInSketch(CommandCall& call) {
    icu::UnicodeString name;
    // The profile is opened only if a name was given. A missing name and a profile that cannot be
    // opened give the caller the same failure.
    if (!call.parameters().getValue(beamkey::OpenedProfile, name) || !ProfileSketch::open(name)) {
        return Zyn::ZynResult_22_3::failure();
    }
    return {};
}

}  // namespace host
