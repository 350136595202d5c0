// The tool's Apply: whether the picks are complete, and the queued work that turns the panel's
// values and the picks into one bundle for the host's creation command.

#include "host/api/base/databunch.h"
#include "host/api/commands/cmdinvoker.h"
#include "host/api/keys/constraints.h"
#include "host/api/loads/nodetie.h"
#include "host/api/mesh/meshhelper.h"
#include "host/api/messages/messagehandler.h"
#include "host/api/tools/entconvert.h"
#include "host/api/workitems/workitemmanager.h"
#include "plugins/modelingplugin/api/objectorientationqueries.h"
#include "plugins/modelingplugin/bizlogic/constraints/displacementconstraintbizlogicss.h"
#include "plugins/modelingplugin/bizlogic/loadevents/loadeventbundle.h"

namespace drovek::vorla::plugin::modeling {

namespace {

constexpr const char* CreationFailedMessage = "MSG_CREATING_1_DISPLACEMENT_CONSTRAINT_FAILED";
constexpr const char* ModifyFailedMessage = "MSG_MODIFY_CONSTRAINT_FAIL";
constexpr const char* NotReadyMessage = "MSG_DISPLACEMENT_CONSTRAINT_FAIL_PARAME_NOT_READY";
constexpr const char* WarningMarker = "warning";
// The orientation panel's kind for constraints.
constexpr const char* OrientationClient = orientationclient::Constraint;

Zyn::CmdParameters extendedParams() {
    DataBunch parameters;
    parameters.setValue(loadevents::UseStandardCoordSysKey,
                        orientation::isIntegCoordSysOff(OrientationClient));
    parameters.setValue(loadevents::SelectedStandardCoordSysKey,
                        orientation::getSelectedReferenceConstraint());
    return parameters.toCmdParams();
}

}  // namespace

bool DisplacementConstraintBizLogicSS::canApply() {
    if (dataService && dataService->isRemoteApproach()) {
        return !picks_.regions.empty() && hasRemotePick();
    }
    return !picks_.regions.empty();
}

Zyn::ZynResult_22_3 DisplacementConstraintBizLogicSS::queueApply() {
    // An Apply that cannot be carried out is refused at once, so that it answers failure; an edit
    // whose constraint an undo took away has ended by then, and its picks went with it.
    if (dataService && !canApply()) {
        showApplyFailure(host::LocalStr(NotReadyMessage).getUStr());
        return Zyn::ZynResult_22_3::failure();
    }
    host::WorkItemManager::instance().push([this] { applyWorkItem(); }, true);
    return {};
}

void DisplacementConstraintBizLogicSS::showApplyFailure(const icu::UnicodeString& reason) const {
    const char* key = editedConstraint ? ModifyFailedMessage : CreationFailedMessage;
    host::MessageHandler::showMessage(host::LocalStr(key).format(dataService->getConstraintName(), reason),
                                      host::Severity::Error);
}

void DisplacementConstraintBizLogicSS::applyWorkItem() {
    if (!dataService) {
        return;
    }
    if (!canApply()) {
        showApplyFailure(host::LocalStr(NotReadyMessage).getUStr());
        return;
    }
    // A remote point picked on one of the regions is the point, not a region; a mesh node of
    // elements stays a region that the point acts on.
    if (dataService->isRemoteApproach() && !picks_.remoteRegions.empty() &&
        !host::MeshHelper::isConnectedNode(picks_.remoteRegions[0])) {
        const host::EntityReference point = picks_.remoteRegions[0];
        host::EntityReferenceSequence kept;
        for (const auto& region : picks_.regions) {
            if (!(region == point)) {
                kept.push_back(region);
            }
        }
        picks_.regions = kept;
    }
    // A bundle names the pick lists by reference, so they live until the command has run.
    // A picked node-tie reference point stands for its node tie, which the constraint acts on.
    const RegionParam regionParam{
        host::EntConvert::toEntRefList(host::TieAssistantTool::convertSub2Ties(picks_.regions))};
    const RemoteParam remoteParam{picks_.remotePoint.x, picks_.remotePoint.y, picks_.remotePoint.z,
                                  host::EntConvert::toEntRefList(picks_.remoteRegions)};
    DataBunch bundle;
    bundle.setValue(constraintbundle::Type, dataService->getConstraintType());
    bundle.setValue(constraintbundle::Values, dataService->getConstraintValues());
    bundle.setValue(constraintbundle::Regions, regionParam);
    bundle.setValue(constraintbundle::Remote, remoteParam);
    bundle.setValue(constraintbundle::Extended, extendedParams());
    if (editedConstraint) {
        writeEdit(bundle);
        return;
    }

    host::CmdInvoker invoker(host::commandname::CreateDisplacementConstraintCmd2,
                             host::plugins::ModelingPlugin);
    Zyn::ZynResult_22_3 outcome = invoker.invoke(bundle);
    Zyn::ZynResult_22_3 answered;
    if (outcome.isOk() && (invoker.getReturnValue() >>= answered)) {
        outcome = answered;
    }
    restartPicking();
    const auto& parameters = outcome.parameters();
    const icu::UnicodeString first =
        parameters.empty() ? icu::UnicodeString() : icu::UnicodeString::fromUTF8(parameters[0]);
    if (!outcome.isOk()) {
        showApplyFailure(first);
        return;
    }
    const bool warned = parameters.size() > 1 && parameters[1] == WarningMarker;
    host::MessageHandler::showMessage(first, warned ? host::Severity::Warning : host::Severity::Info);
}

}  // namespace drovek::vorla::plugin::modeling
