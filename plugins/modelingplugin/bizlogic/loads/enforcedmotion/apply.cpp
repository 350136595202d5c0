// The enforced-motion tool's Apply: whether it may run, the bundle of picks and panel values, the
// host command it runs (or the edit it writes), and `create`, which the command calls back.

#include "host/api/commands/cmdinvoker.h"
#include "host/api/commands/editentityhelper.h"
#include "host/api/coordinates/coordinatesystems.h"
#include "host/api/keys/enforcedmotion.h"
#include "host/api/loads/nodetie.h"
#include "host/api/mesh/meshhelper.h"
#include "host/api/messages/localstr.h"
#include "host/api/messages/messagehandler.h"
#include "host/api/panels/pmaccessmanager.h"
#include "host/api/tools/entconvert.h"
#include "host/api/undo/urfactory.h"
#include "host/api/workitems/workitemmanager.h"
#include "plugins/modelingplugin/api/ibizlogicfactory.h"
#include "plugins/modelingplugin/api/objectorientationqueries.h"
#include "plugins/modelingplugin/bizlogic/coordinates/coordisysreparentingbizlogic.h"
#include "plugins/modelingplugin/bizlogic/loadevents/loadeventbundle.h"
#include "plugins/modelingplugin/bizlogic/loads/enforcedmotion/enforcedmotionbizlogicss.h"
#include "plugins/modelingplugin/bizlogic/loads/loadcreation.h"
#include "plugins/modelingplugin/bizlogic/toolkit/changesource.h"
#include "plugins/modelingplugin/bizlogic/toolkit/interfacecast.h"

namespace drovek::vorla::plugin::modeling {

namespace {

using Stage = MotionStage;

constexpr const char* BundleParameter = host::propertykey::EnforcedMotionEdit;
// The creator builds the enforced-motion definitions for this tool.
constexpr const char* ToolName = "enforced.motion";
constexpr const char* DefaultNameKey = "DEFAULT_NAME_ENFORCED_MOTION_MODEL_EVENT";
constexpr const char* CommandLabel = "CMD_ENFORCEMOTION_CREATE";
constexpr const char* FailureMessage = "MSG_CREATING_ENFORCED_MOTION_FAILED";
constexpr const char* NotReadyMessage = "MSG_ENFORCED_MOTION_FAIL_PARAME_NOT_READY";

// Runs the regrouping of the coordinate systems the new motion uses once, and after every undo
// and redo of its creation.
void regroupSystems(const Zyn::ZynSmartPointer<appfw::IEntityInterface>& event,
                    const Zyn::ZynSmartPointer<URModelingImpl1>& record) {
    appfw::IEntities entities;
    entities.push_back(event);
    const Zyn::EOM::IEOMObjectSequence systems =
        host::CoordinateHelper::collectRelatedCoordinateSystemObjects(entities);
    // With no related systems the record gets neither data nor handler, so its undo and redo have
    // no regrouping to repeat.
    if (systems.empty()) {
        return;
    }
    CoordiSysReparentingBizlogic* regrouping =
        host::InterfaceStub::getIBizlogicFactory()->createCoordiSysReparentingBizlogic();
    // This run covers the creation itself, the handler added below covers undo and redo. Both work
    // on the same `systems`, collected here once and not looked up again later.
    regrouping->runExtraLogic(systems);
    record->addExtraURData(systems);
    record->addExtraURLogicHandler(regrouping);
}

}  // namespace

// The direct approach needs a region; the remote approach needs a region and a remote point. With
// two regions picked and no point, the answer is true for direct and false for remote.
bool EnforcedMotionBizLogicSS::canApply() {
    if (picks_.regions.empty()) {
        return false;
    }
    return !isRemoteApproach() || picks_.hasRemotePoint;
}

Zyn::ZynResult_22_3 EnforcedMotionBizLogicSS::apply() {
    // The work is queued, so the success returned here says nothing about the outcome;
    // `applyWorkItem` reports picks that are not ready by a message.
    host::WorkItemManager::instance().push([this] { applyWorkItem(); }, true);
    return {};
}

DataBunch EnforcedMotionBizLogicSS::applyBundle(std::vector<ReferenceList>& lists) {
    // The panel's exported values come first and the picks are written over them.
    DataBunch bundle(dataService_->exportParams());
    // The bundle names its lists without holding them; they live as long as the caller keeps `lists`.
    const auto listOf = [&lists](const host::EntityReferenceSequence& references) {
        lists.emplace_back(host::EntConvert::toEntRefList(references));
        return Zyn::ZynAny_22_3(lists.back());
    };
    const bool remote = isRemoteApproach();
    if (remote) {
        bundle.setValue(loadevents::RemotePointKey, picks_.remotePoint);
    }
    // A picked node-tie reference point stands for its node tie, which the motion acts on.
    bundle.setAny(loadevents::RegionsKey, listOf(host::TieAssistantTool::convertSub2Ties(picks_.regions)));
    // The list is empty when the point came from the coordinate input panel: `useCoordInputPoint`
    // stores a position and empties the picked remote regions.
    if (!picks_.remoteRegions.empty()) {
        bundle.setAny(loadevents::RemoteRegionsKey, listOf(picks_.remoteRegions));
    }
    const bool standard = orientation::isIntegCoordSysOff(orientationclient::EnforcedMotion);
    // The flag is written for both answers, while the selected constraint follows just when it is
    // true.
    bundle.setValue(loadevents::UseStandardCoordSysKey, standard);
    if (standard) {
        lists.push_back(orientation::getSelectedReferenceConstraint());
        bundle.setAny(loadevents::SelectedStandardCoordSysKey, Zyn::ZynAny_22_3(lists.back()));
    }
    return bundle;
}

void EnforcedMotionBizLogicSS::applyWorkItem() {
    // The picks are tested when the work item runs, since they may have changed after `apply`
    // queued it.
    if (!canApply()) {
        host::MessageHandler::showMessage(
            host::LocalStr(FailureMessage).format(host::LocalStr(NotReadyMessage).getUStr()),
            host::Severity::Error);
        return;
    }
    // Without a data service `isRemoteApproach` answers false, so `canApply` can pass on regions
    // alone. `applyBundle` dereferences the service and needs this return.
    if (!dataService_) {
        return;
    }
    // A free node picked as the remote point is no region of the motion.
    if (isRemoteApproach() && !picks_.remoteRegions.empty() &&
        !host::MeshHelper::isConnectedNode(picks_.remoteRegions[0])) {
        // With regions {A, N, B} and the unconnected node N as remote point, the loop keeps {A,
        // B}. The remote point itself stays as picked.
        const host::EntityReference orphan = picks_.remoteRegions[0];
        host::EntityReferenceSequence kept;
        for (const host::EntityReference& region : picks_.regions) {
            if (!(region == orphan)) {
                kept.push_back(region);
            }
        }
        picks_.regions = kept;
    }
    // Declared before `bundle`, so it is destroyed after it and the lists the bundle refers to are
    // still there when the parameters are made.
    std::vector<ReferenceList> lists;
    const DataBunch bundle = applyBundle(lists);
    // No edited event means a new motion, made by the host command. Otherwise the same bundle is
    // written into the existing event as a property, which ends in `modify`.
    if (!editedLoadEvent_) {
        DataBunch parameters;
        parameters.setValue(BundleParameter, bundle.toCmdParams());
        host::CmdInvoker invoker(host::commandname::CreateEnforcedMotionCmd, host::plugins::ModelingPlugin);
        (void)invoker.invoke(parameters);
        dataService_->setEditEntity(ToolChangeSource, Zyn::ZynSmartPointer<appfw::IEntityInterface>());
        restartStages();
        return;
    }
    // The flag stays true through the property write, the stage restart and the reopening of the
    // event; no return lies between raising and lowering it.
    applyInProgress_ = true;
    DataBunch property;
    property.setValue(BundleParameter, bundle.toCmdParams());
    // A local copy keeps hold of the event for the reopening below, whatever the calls in between
    // do to `editedLoadEvent_`.
    const auto edited = editedLoadEvent_;
    (void)host::EditEntityHelper(strictCast<appfw::IEntityInterface>(edited)).setProperties(property);
    restartStages();
    // Reopening comes after the restart because the restart drops the remote point and the
    // regions; in the other order it would clear picks set here.
    onEditEntity(edited->getEntityReference());
    applyInProgress_ = false;
}

Zyn::ZynResult_22_3 EnforcedMotionBizLogicSS::create(const Zyn::CmdParameters& parameters,
                                                     EntityPointer& entity, Command& command) {
    // Released first, so that a failing call hands back no command from earlier.
    command.release();
    DataBunch bundle(parameters);
    icu::UnicodeString name;
    // A missing name and an empty one are treated alike: both get the localized default.
    if (!bundle.getValue(loadevents::NameKey, name) || name.isEmpty()) {
        bundle.setValue(loadevents::NameKey, host::LocalStr(DefaultNameKey).getUStr());
    }
    // A motion without regions is refused before an event is created, so there is nothing to take
    // back.
    if (loadevents::referencesOf(bundle, loadevents::RegionsKey).empty()) {
        return Zyn::ZynResult_22_3::failure();
    }
    bundle.setValue(loadevents::ToolKey, std::string(ToolName));

    const LoadEventCreation made = createLoadEvent(bundle, CommandLabel, FailureMessage);
    // `entity` and `command` are set on success alone. The regrouping is attached before the
    // record is handed out, so the command the host receives already carries it.
    if (made.success) {
        entity = made.event;
        regroupSystems(entity, made.record);
        command = made.record;
    }
    // The result is told to the user while the tool is running; a creation with the tool at rest
    // queues no message, whether it succeeded or not.
    if (currentStage_ != static_cast<std::int32_t>(Stage::NotRunning)) {
        queueCreationMessage(made);
    }
    return made.success ? Zyn::ZynResult_22_3() : Zyn::ZynResult_22_3::failure();
}

}  // namespace drovek::vorla::plugin::modeling
