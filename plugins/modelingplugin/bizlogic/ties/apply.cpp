// The discrete-tie tool's answers to the panel's Apply, its switch between the auto-applied and the
// manual mode, a typed coordinate point and a change of the tie's distribution.

#include "host/api/loads/regions.h"
#include "host/api/messages/localstr.h"
#include "host/api/messages/messagehandler.h"
#include "plugins/modelingplugin/bizlogic/ties/discretetiebizlogicss.h"

namespace drovek::vorla::plugin::modeling {

namespace {

constexpr const char* AutoAppliedMessage = "MSG_DISCRETE_TIE_CHANGE_TO_AUTO";
constexpr const char* ManualMessage = "MSG_DISCRETE_TIE_CHANGE_TO_MANUAL";
constexpr const char* RigidCustomEvent = "RigidCustomDoF";

}  // namespace

// A compliant tie in chosen degrees of freedom is made only once they are defined.
bool DiscreteTieBizLogicSS::needsCompliantDof(const Form& form) const {
    return form.isCompliant && form.isCustomDof && !compliantDofDone_;
}

void DiscreteTieBizLogicSS::onApply() {
    if (autoApplied_) {
        createFromPicks();
        return;
    }
    Form form;
    if (!readForm(form)) {
        return;
    }
    if (needsCompliantDof(form)) {
        setStage(TieStage::CompliantDof);
        return;
    }
    createFromPicks();
}

void DiscreteTieBizLogicSS::onAutoAppliedModeChanged() {
    Form form;
    if (readForm(form)) {
        host::MessageHandler::showMessage(
            host::LocalStr(form.isAutoAppliedMode ? AutoAppliedMessage : ManualMessage),
            host::Severity::Info);
    }
    resetNodeTieForm();
}

void DiscreteTieBizLogicSS::onSetCoordinatePoint() {
    Form form;
    if (!readForm(form)) {
        return;
    }
    coordinatePoint_ = form.coordinatePoint;
    coordinateSet_ = true;
    if (!autoApplied_) {
        setStage(TieStage::ReferenceGiven);
    } else if (needsCompliantDof(form)) {
        setStage(TieStage::CompliantDof);
    } else {
        createFromPicks();
    }
}

void DiscreteTieBizLogicSS::onDistributionChanged() {
    Form form;
    if (readForm(form) && form.isCustomDof && !form.isCompliant) {
        sendPanelEvent(RigidCustomEvent);
    }
}

void DiscreteTieBizLogicSS::centrePointOnPicks() {
    if (!attachments_.empty()) {
        toolPoint_ =
            host::RegionHelper::getBoundingBoxCenter(host::RegionHelper::getRegionPoints(attachments_));
    }
}

}  // namespace drovek::vorla::plugin::modeling
