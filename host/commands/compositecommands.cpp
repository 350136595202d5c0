// The host's composite commands. "CreateCompositePanel" hands the body of "entRefSurface" to the
// composite tool and puts the panel it made under "spEntityOut"; the ply commands unwrap their one
// entry "cmdParams" for the tool ("EditCompositePly" reaches the tool filed under
// "CreateCompositePly"), and the creation puts the new ply under "spEntityPly". Each command stacks
// the tool's undo command; one without its input fails and changes nothing.

#include "host/api/keys/composites.h"
#include "host/api/observers/entityobservermanager.h"
#include "host/api/tools/entconvert.h"
#include "host/api/utilities/modelmarshalling.h"
#include "host/commands/commandhandlers.h"
#include "host/registry/registryaccess.h"
#include "plugins/modelingplugin/api/zynicompositebizlogicinterface.h"

namespace host {
namespace {

using drovek::vorla::plugin::modeling::ZynICompositeBizLogicInterface;

Zyn::ZynSmartPointer<ZynICompositeBizLogicInterface> compositeTool(const std::string& commandName) {
    Zyn::ZynSmartPointer<ZynICompositeBizLogicInterface> tool;
    tool.narrowFrom(RegistryAccess::featureService(commandName).target(), false);
    return tool;
}

}  // namespace

Zyn::ZynResult_22_3 commands::createCompositePanel(CommandCall& call) {
    const auto tool = compositeTool(call.name());
    EntityReference body;
    if (!tool || !call.parameters().getValue(compositekey::Surface, body)) {
        return Zyn::ZynResult_22_3::failure();
    }
    ZynICompositeBizLogicInterface::EntityPointer panel;
    ZynICompositeBizLogicInterface::Command command;
    const auto result = tool->createPanel(body, panel, command);
    if (result.isOk()) {
        call.outputs().setValue(compositekey::PanelOut, panel);
    }
    return call.answerWith(result, command);
}

Zyn::ZynResult_22_3 commands::composePly(CommandCall& call) {
    const auto tool = compositeTool(call.name());
    Zyn::CmdParameters inner;
    if (!tool || !call.parameters().getValue(compositekey::Parameters, inner)) {
        return Zyn::ZynResult_22_3::failure();
    }
    ZynICompositeBizLogicInterface::Command command;
    if (call.name() == commandname::EditCompositePly) {
        return call.answerWith(tool->editPly(inner, command), command);
    }
    ZynICompositeBizLogicInterface::EntityPointer ply;
    const auto result = tool->createPly(inner, ply, command);
    if (result.isOk()) {
        call.outputs().setValue(compositekey::PlyOut, ply);
        // The new ply is announced to those who follow plies, as the model's new plies are.
        (void)EntityObserverManager::instance().entityChanged(ply, ChangeKind::Added);
    }
    return call.answerWith(result, command);
}

Zyn::ZynResult_22_3 commands::reorderZoneLayer(CommandCall& call) {
    const auto tool = compositeTool(call.name());
    Zyn::CmdParameters inner;
    if (!tool || !call.parameters().getValue(compositekey::Parameters, inner)) {
        return Zyn::ZynResult_22_3::failure();
    }
    ZynICompositeBizLogicInterface::ZoneSequence impacted;
    ZynICompositeBizLogicInterface::Command command;
    const auto result = tool->reorderZoneLayer(inner, impacted, command);
    if (result.isOk() && !impacted.empty()) {
        Zyn::EOM::IEOMObjectSequence zones;
        for (const auto& zone : impacted) {
            zones.push_back(Zyn::ZynSmartPointer<Zyn::EOM::IEOMObjectInterface>(zone));
        }
        call.outputs().setValue(compositekey::ImpactedZones, zones);
        // Those who follow the panel hear which of its zones the move changed.
        drovek::vorla::plugin::modeling::DataBunch notice;
        notice.setValue(compositekey::ReorderedZones, zones);
        EditEntityHelper::EntityPointer panel;
        panel.narrowFrom(impacted[0]->getLayeredPanel().target(), false);
        (void)EntityObserverManager::instance().entityChanged(panel, ChangeKind::Updated, notice);
    }
    return call.answerWith(result, command);
}

Zyn::ZynResult_22_3 commands::flipPanelDirection(CommandCall& call) {
    const auto tool = compositeTool(call.name());
    EntityReference panel;
    if (!tool || !call.parameters().getValue(compositekey::PanelReference, panel)) {
        return Zyn::ZynResult_22_3::failure();
    }
    ZynICompositeBizLogicInterface::Command command;
    return call.answerWith(tool->flipPanelDirection(panel, command), command);
}

bool commands::isPlyEntity(const EditEntityHelper::EntityPointer& entity) {
    return entity && entity->getTypeName() == entitytype::CompositePly;
}

Zyn::ZynResult_22_3 commands::removePlies(const drovek::vorla::appfw::IEntities& entities,
                                          CommandCall& call) {
    const auto tool = compositeTool(commandname::CreateCompositePly);
    if (!tool) {
        return Zyn::ZynResult_22_3::failure();
    }
    Zyn::EOM::IEOMObjectSequence objects;
    ZynICompositeBizLogicInterface::Command command;
    const ZynICompositeBizLogicInterface::EntityList plies(
        EntConvert::toEntRefList(EntConvert::toEntRefSeq(entities)));
    const auto result = tool->removePlies(plies, objects, command);
    return call.answerWith(result, command);
}

}  // namespace host
