// The force/moment tool's Apply: a work item that checks the picks, builds one bundle of the panel's
// values and the picks, and hands it to the host's creation command, or writes it into the load
// being edited.

#include "host/api/commands/cmdinvoker.h"
#include "host/api/commands/editentityhelper.h"
#include "host/api/keys/forcemoment.h"
#include "host/api/loads/nodetie.h"
#include "host/api/mesh/meshhelper.h"
#include "host/api/messages/localstr.h"
#include "host/api/messages/messagehandler.h"
#include "host/api/tools/entconvert.h"
#include "host/api/workitems/workitemmanager.h"
#include "plugins/modelingplugin/api/objectorientationqueries.h"
#include "plugins/modelingplugin/bizlogic/loadevents/loadeventbundle.h"
#include "plugins/modelingplugin/bizlogic/loads/forcemoment/forcemomentbizlogicss.h"
#include "plugins/modelingplugin/bizlogic/toolkit/changesource.h"
#include "plugins/modelingplugin/bizlogic/toolkit/interfacecast.h"

namespace drovek::vorla::plugin::modeling {

namespace {

namespace bundlekey = loadevents;

constexpr const char* CreateParameter = ForceMomentCreateKey;
constexpr const char* EditProperty = ForceMomentEditKey;
constexpr const char* FailedMessage = "MSG_CREATING_FORCEMOMENT_FAILED";
constexpr const char* RegionMessage = "MSG_FORCEMOMENT_FAIL_REGION";

void showApplyRefused() {
    const icu::UnicodeString reason = host::LocalStr(RegionMessage).getUStr();
    host::MessageHandler::showMessage(host::LocalStr(FailedMessage).format(reason).getUStr(),
                                      host::Severity::Error, false);
}

}  // namespace

bool ForceMomentBizLogicSS::canApply() {
    if (picks_.regions.empty()) {
        return false;
    }
    return !paramService_ || !paramService_->isRemoteApproach() || picks_.hasRemotePoint;
}

ForceMomentBizLogicSS::Result ForceMomentBizLogicSS::queueApply() {
    if (const auto answer = answerWithoutModel()) {
        return *answer;
    }
    host::WorkItemManager::instance().push([this] { applyWorkItem(); }, true);
    return {};
}

void ForceMomentBizLogicSS::applyWorkItem() {
    if (!canApply()) {
        showApplyRefused();
        return;
    }
    if (!paramService_) {
        return;
    }
    // A remote point picked on one of the regions (other than a connected node) is no region of its
    // own; without regions left the Apply is refused as before the picks were complete, and the
    // panel and the stage stay as they are.
    if (isRemoteApproach() && !picks_.remoteRegions.empty() &&
        !host::MeshHelper::isConnectedNode(picks_.remoteRegions[0])) {
        const host::EntityReference first = picks_.remoteRegions[0];
        References kept;
        for (const auto& region : picks_.regions) {
            if (!(region == first)) {
                kept.push_back(region);
            }
        }
        if (kept.empty()) {
            showApplyRefused();
            return;
        }
        picks_.regions = kept;
    }
    DataBunch bundle = applyBundle();
    if (!editedLoad_) {
        bundle.setValue(bundlekey::UseStandardCoordSysKey,
                        orientation::isIntegCoordSysOff(orientationclient::ForceMoment));
        bundle.setValue(bundlekey::SelectedStandardCoordSysKey,
                        orientation::getSelectedReferenceConstraint());
        DataBunch outer;
        outer.setValue(CreateParameter, bundle.toCmdParams());
        (void)host::CmdInvoker(host::commandname::CreateForceMomentCmd, host::plugins::ModelingPlugin)
            .invoke(outer);
        startNewLoad();
        return;
    }
    bundle.setValue(bundlekey::UseStandardCoordSysKey,
                    orientation::isIntegCoordSysOff(orientationclient::ObjectProperty));
    bundle.setValue(bundlekey::SelectedStandardCoordSysKey, orientation::getSelectedReferenceConstraint());
    applyingEdit_ = true;
    DataBunch properties;
    properties.setValue(EditProperty, bundle.toCmdParams());
    (void)host::EditEntityHelper(softCast<appfw::IEntityInterface>(editedLoad_)).setProperties(properties);
    restart();
    editLoad(editedReference_);
    applyingEdit_ = false;
}

// A bundle names its reference lists without holding them: the tool keeps them until the next Apply.
DataBunch ForceMomentBizLogicSS::applyBundle() {
    DataBunch bundle(paramService_->exportValues());
    if (isRemoteApproach()) {
        bundle.setValue(bundlekey::RemotePointKey, picks_.remotePoint);
    }
    const auto listOf = [](const References& picks) {
        return strictCast<host::IEntityReferenceConstListInterface>(host::EntConvert::toEntRefList(picks));
    };
    // A picked reference point of a node tie stands for the tie, which the builders load.
    appliedRegions_ = listOf(host::TieAssistantTool::convertSub2Ties(picks_.regions));
    bundle.setValue(bundlekey::RegionsKey, appliedRegions_);
    appliedRemoteRegions_.release();
    if (!picks_.remoteRegions.empty()) {
        appliedRemoteRegions_ = listOf(picks_.remoteRegions);
        bundle.setValue(bundlekey::RemoteRegionsKey, appliedRemoteRegions_);
    }
    return bundle;
}

}  // namespace drovek::vorla::plugin::modeling
