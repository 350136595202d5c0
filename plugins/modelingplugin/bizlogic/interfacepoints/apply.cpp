// The interface-point tool's Apply: whether the picks are complete, and the queued work that turns
// the panel's values and the picks into the creation command's parameters, or into the edit of the
// interface point being edited.

#include "host/api/commands/cmdinvoker.h"
#include "host/api/commands/editentityhelper.h"
#include "host/api/keys/interfacepoints.h"
#include "host/api/loads/nodetie.h"
#include "host/api/messages/localstr.h"
#include "host/api/messages/messagehandler.h"
#include "host/api/tools/entconvert.h"
#include "host/api/workitems/workitemmanager.h"
#include "plugins/modelingplugin/api/objectorientationqueries.h"
#include "plugins/modelingplugin/bizlogic/interfacepoints/interfacepointbizlogicss.h"
#include "plugins/modelingplugin/bizlogic/toolkit/changesource.h"
#include "plugins/modelingplugin/bizlogic/toolkit/interfacecast.h"

namespace drovek::vorla::plugin::modeling {

namespace {

namespace parameter = host::parameterkey::interfacepoint;
namespace textkey = host::textkey::interfacepoint;

void showApplyFailure() {
    host::MessageHandler::showMessage(
        host::LocalStr(textkey::CreationFailed).format(host::LocalStr(textkey::RegionsMissing).getUStr()),
        host::Severity::Error);
}

}  // namespace

bool InterfacePointBizLogicSS::canApply() {
    if (picks_.regions.empty()) {
        return false;
    }
    return !isRemote() || picks_.hasRemotePoint || !picks_.remoteRegions.empty();
}

// An Apply that cannot be carried out is refused at once, so that it answers failure.
InterfacePointBizLogicSS::Result InterfacePointBizLogicSS::apply() {
    if (const auto answer = answerWithoutModel()) {
        return *answer;
    }
    if (!canApply()) {
        showApplyFailure();
        return Result::failure();
    }
    host::WorkItemManager::instance().push([this] { applyPanel(); }, true);
    return {};
}

// The bundle names the pick lists by reference: `lists` keeps them alive while the command runs.
DataBunch InterfacePointBizLogicSS::commandBundle(ReferenceLists& lists) const {
    const auto list = [&lists](const PickedList& references) {
        lists.push_back(references);
        return Zyn::ZynAny_22_3(lists.back());
    };
    DataBunch bundle(parameters_->exportCmdParams());
    bundle.setValue(parameter::RemotePoint, picks_.remotePoint);
    bundle.setAny(parameter::RemoteRegions,
                  list(PickedList(host::EntConvert::toEntRefList(picks_.remoteRegions))));
    bundle.setAny(parameter::Regions, list(PickedList(host::EntConvert::toEntRefList(
                                          host::TieAssistantTool::convertSub2Ties(picks_.regions)))));
    // The orientation panel's choice, for the kind of client the new or the edited point is.
    const char* client = editedPoint_ ? orientationclient::ObjectProperty : orientationclient::InterfacePoint;
    bundle.setValue(parameter::UseStandardCoordSys, orientation::isIntegCoordSysOff(client));
    bundle.setAny(parameter::SelectedStandardCoordSys, list(orientation::getSelectedReferenceConstraint()));
    return bundle;
}

// The queued work: the panel is reset for the next point and the stages start over, whatever the
// command answered; an edit is loaded again from what the point now holds.
void InterfacePointBizLogicSS::applyPanel() {
    if (!canApply()) {
        showApplyFailure();
        return;
    }
    if (!parameters_) {
        return;
    }
    ReferenceLists lists;
    const DataBunch bundle = commandBundle(lists);
    if (!editedPoint_) {
        DataBunch command;
        command.setValue(host::commandkey::interfacepoint::Parameters, bundle.toCmdParams());
        (void)host::CmdInvoker(host::commandname::interfacepoint::Create, host::plugins::ModelingPlugin)
            .invoke(command);
        parameters_->initParams(ToolChangeSource, Zyn::ZynIService());
        restart();
        return;
    }
    DataBunch edit;
    edit.setValue(host::propertykey::interfacepoint::Edit, bundle.toCmdParams());
    (void)host::EditEntityHelper(softCast<appfw::IEntityInterface>(editedPoint_)).setProperties(edit);
    restart();
    reloadEditedPoint();
}

}  // namespace drovek::vorla::plugin::modeling
