// Beam shapes and spans taken out of the model: the removal the beam commands and the span tool
// call, which unassigns their beams, clears the shapes of the spans that used a removed shape and
// tells the user what went; and the panel's removal of one shape (through the host's deletion) or
// one span (through the beam removal command), each asked of the user when it is assigned; and the
// panel's questions to the beam assignment tool and its end of it.

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "host/api/base/servicehelper.h"
#include "host/api/commands/cmdinvoker.h"
#include "host/api/entity/entityfactory.h"
#include "host/api/gesture/guiexecutive.h"
#include "host/api/keys/assignment.h"
#include "host/api/keys/tools.h"
#include "host/api/messages/localstr.h"
#include "host/api/messages/messagehandler.h"
#include "host/api/panels/pmaccessmanager.h"
#include "host/api/properties/beamkeys.h"
#include "host/api/properties/properties.h"
#include "host/api/properties/removable.h"
#include "host/api/tools/entconvert.h"
#include "host/api/utilities/modelmarshalling.h"
#include "host/api/workitems/workitemmanager.h"
#include "plugins/modelingplugin/api/ibizlogicfactory.h"
#include "plugins/modelingplugin/bizlogic/beams/beambizlogic.h"
#include "plugins/modelingplugin/bizlogic/beams/beamrecycleur.h"
#include "plugins/modelingplugin/bizlogic/beams/beamshapes.h"
#include "plugins/modelingplugin/bizlogic/toolkit/interfacecast.h"

namespace drovek::vorla::plugin::modeling {
namespace {

// A GUI command of the modeling plug-in, run without an argument; its answer is the host's.
void runGuiCommand(const char* command) {
    if (const auto executive =
            softCast<host::ZynIGuiExecutiveInterface>(host::ServiceHelper::getGuiExeutive())) {
        (void)executive->notify(std::string(host::plugins::ModelingPlugin) + command, Zyn::ZynAny_22_3());
    }
}

// The GUI command that ends the running tool, after the plug-in's name.

// One entity by its quoted name; several by the count of each type label, in the order each label
// first comes.
icu::UnicodeString removedEntitiesText(const appfw::IEntities& entities) {
    if (entities.size() == 1) {
        return icu::UnicodeString(u"\"") + entities[0]->getName() + u"\"";
    }
    std::vector<std::pair<icu::UnicodeString, int>> counts;
    for (const auto& entity : entities) {
        const icu::UnicodeString label = entity->getTypeLabel();
        auto found =
            std::find_if(counts.begin(), counts.end(), [&](const auto& each) { return each.first == label; });
        if (found == counts.end()) {
            counts.emplace_back(label, 1);
        } else {
            ++found->second;
        }
    }
    icu::UnicodeString text;
    for (const auto& [label, count] : counts) {
        if (!text.isEmpty()) {
            text += u", ";
        }
        text += icu::UnicodeString::fromUTF8(std::to_string(count)) + u" " + label + u"(s)";
    }
    return text;
}

// An entity that does not say whether it can be removed can be.
bool isRemovable(const IBeamBizLogic::EntityPointer& entity) {
    const auto removable = softCast<IRemovableInterface>(entity);
    return removable.isNull() || removable->isRemovable();
}

bool isAssigned(const IBeamBizLogic::EntityPointer& entity) {
    const auto assignable = softCast<IAssignableInterface>(entity);
    return !assignable.isNull() && assignable->isAssigned();
}

// Asked only of an assigned entity; true when the user confirms.
bool confirmedRemoval(const IBeamBizLogic::EntityPointer& entity, const char* question) {
    if (!isAssigned(entity)) {
        return true;
    }
    return host::MessageHandler::showPopMessage(host::LocalStr(question).getUStr(), host::Severity::Warning,
                                                host::LocalStr(host::beamtext::ConfirmButton).getUStr(),
                                                host::LocalStr(host::beamtext::ConfirmTitle).getUStr())
        .isOk();
}

Zyn::ZynSmartPointer<host::IEntityReferenceListInterface> referenceListOf(
    const IBeamBizLogic::EntityPointer& entity) {
    host::EntityReferenceSequence references;
    references.push_back(entity->getEntityReference());
    return host::EntConvert::toEntRefList(references);
}

void invokeWithList(const char* command, const char* plugin, const char* key,
                    const IBeamBizLogic::EntityPointer& entity) {
    // The bundle names the list without holding it, so it is kept until the command has run.
    const auto list = referenceListOf(entity);
    DataBunch parameters;
    parameters.setValue(key, Zyn::ZynSmartPointer<host::IEntityReferenceConstListInterface>(list));
    host::CmdInvoker invoker(command, plugin);
    (void)invoker.invoke(parameters);
}

}  // namespace

Zyn::ZynResult_22_3 BeamBizlogic::removeBeamEntities(const appfw::IEntities& entities, Command& command) {
    command = Command();
    Zyn::ZynSmartPointer<BeamRecycleUR> recycle(new BeamRecycleUR(
        host::LocalStr(host::beamtext::Removal).format(removedEntitiesText(entities)).getUStr(), {}));
    if (IAssignBeamBizLogic* tool = assignTool(); tool != nullptr) {
        Zyn::ZynSequence<Zyn::ZynSmartPointer<IBaseEntityInterface>> beams;
        for (const auto& entity : entities) {
            beams.push_back(strictCast<IBaseEntityInterface>(entity));
        }
        (void)tool->unassignBeams(beams);
        recycle->setUnassignCommand(tool->getURCommand());
    }
    recycle->recordRemoved(entities);
    recycle->apply();
    command = recycle;
    // Nothing removed is nothing to report.
    if (!entities.empty()) {
        host::MessageHandler::showMessage(recycle->description(), host::Severity::Info, false);
    }
    return {};
}

void BeamBizlogic::removeShapeById(std::uint32_t shapeId) {
    host::WorkItemManager::instance().push([this, shapeId] { confirmAndRemoveShape(shapeId); }, true);
}

void BeamBizlogic::confirmAndRemoveShape(std::uint32_t shapeId) {
    const beamshapes::FoundShape found = beamshapes::findShape(shapeId);
    if (found.entity.isNull()) {
        return;
    }
    if (!isRemovable(found.entity)) {
        (void)host::MessageHandler::showPopMessage(
            host::LocalStr(host::beamtext::ShapeNotRemovable).getUStr(), host::Severity::Warning, {}, {});
        return;
    }
    if (!confirmedRemoval(found.entity, host::beamtext::ShapeRemoveConfirm)) {
        return;
    }
    invokeWithList(host::commandname::DeleteEntities, host::plugins::BasePlugin, host::parameterkey::Entities,
                   found.entity);
}

void BeamBizlogic::unassignSpanById(std::uint32_t spanId) {
    const auto span = host::ServiceHelper::getEntityFactory()->getEntity(
        icu::UnicodeString(host::entitytype::BeamSpan), spanId);
    if (span.isNull()) {
        return;
    }
    if (!isRemovable(span)) {
        host::MessageHandler::showMessage(host::LocalStr(host::beamtext::SpanNotRemovable).getUStr(),
                                          host::Severity::Warning, false);
        return;
    }
    if (!confirmedRemoval(span, host::beamtext::SpanUnassignConfirm)) {
        return;
    }
    invokeWithList(host::commandname::beam::RemoveBeamShape, host::plugins::ModelingPlugin,
                   host::beamkey::RemovedEntities, span);
}

bool BeamBizlogic::isAssignToolActive() {
    IAssignBeamBizLogic* tool = assignTool();
    return tool != nullptr && tool->isAssigning();
}

bool BeamBizlogic::isAssignToolEditing() {
    IAssignBeamBizLogic* tool = assignTool();
    return tool != nullptr && tool->isEditSpan();
}

void BeamBizlogic::exitAssignTool() {
    IAssignBeamBizLogic* tool = assignTool();
    if (tool == nullptr || !(tool->isAssigning() || tool->isEditSpan())) {
        return;
    }
    runGuiCommand(host::guicommand::Exit);
}

void BeamBizlogic::editSpanAssignment(std::uint32_t spanId, bool edit) {
    if (!edit) {
        if (isAssignToolEditing()) {
            runGuiCommand(host::guicommand::Exit);
        }
        return;
    }
    IAssignBeamBizLogic* tool = assignTool(host::commandname::AssignBeamCmd);
    if (tool == nullptr) {
        return;
    }
    DataBunch parameters;
    parameters.setValue(host::panelkey::beamassignment::PreselectedBeam,
                        softCast<IBaseEntityInterface>(beamshapes::findSpan(spanId)));
    parameters.setValue(host::panelkey::beamassignment::EditSpan, true);
    tool->setCommandParameters(parameters.toCmdParams());
    runGuiCommand(host::guicommand::EditAssignBeam);
}

}  // namespace drovek::vorla::plugin::modeling
