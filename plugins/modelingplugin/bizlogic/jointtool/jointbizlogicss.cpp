/*
 * Carries the tool's stage and answers the panel's questions about its three buttons. The
 * constructor sets up the gestures, the reactions and the stage transitions; from then on a stage
 * change here goes through the stage table, which gets the old and the new stage. The panel's
 * record is not kept in the tool: each reader locks the data service anew and takes a missing
 * service as a flag not set. Button answers are worked out on demand from the stage, the picks and
 * that record.
 */
#include "plugins/modelingplugin/bizlogic/jointtool/jointbizlogicss.h"

#include <iterator>

#include "host/api/keys/joints.h"
#include "host/api/messages/localstr.h"
#include "plugins/modelingplugin/bizlogic/jointtool/jointstages.h"

namespace drovek::vorla::plugin::modeling {

namespace {

using namespace joint;
using ModelingServiceModule::JointPanelData;

}  // namespace

JointBizLogicSS::JointBizLogicSS(Zyn::Framework::ZynIFactoryAccess* access)
    : StagedToolFrame(access), session_(this) {
    bindGestures();
    addReactions();
    addStageTransitions();
}

// The session attachment and the observation of joints withdraw themselves; a running tool is not
// ended here.
JointBizLogicSS::~JointBizLogicSS() {
    preview_.removePreviewEntity();
    preview_.removeMarkerEntity();
    previewEntity_.release();
    markerEntity_.release();
}

void JointBizLogicSS::moveToStage(std::int32_t next) {
    const std::int32_t old = stage_;
    // Stored before the actions run, so an action that reads stage_ already sees the new stage;
    // the old one reaches the table only as an argument.
    stage_ = next;
    stageTable_.fire(old, next, true);
}

void JointBizLogicSS::restartStages() {
    // Two moves, even from the first side: in stage 2 the table gets 2 to 1 and then 1 to 2, so a
    // restart there still runs the transitions.
    moveToStage(stage::Initialise);
    moveToStage(stage::Side1);
}

void JointBizLogicSS::backToAxisLocation() {
    if (stage_ == stage::AxisManipulator) {
        stage_ = stage::AxisLocation;
        stageTable_.fire(stage::AxisManipulator, stage::AxisLocation, true);
    }
}

void JointBizLogicSS::notifyDataPropertyChanged(const std::string& name) {
    const auto service = lockDataService();
    if (auto* notifier = service ? service->getPropertyNotifier() : nullptr) {
        notifier->propertyChanged(name.c_str());
    }
}

bool JointBizLogicSS::isAutoAppliedMode() const {
    const auto service = lockDataService();
    return service && service->getPanelData().autoAppliedMode;
}

bool JointBizLogicSS::isAutoAxis() const {
    const auto service = lockDataService();
    return service && service->getPanelData().autoAxis;
}

bool JointBizLogicSS::hasAxisLocation() const {
    const auto service = lockDataService();
    return service && service->getPanelData().axisLocationSet;
}

icu::UnicodeString JointBizLogicSS::jointUITypeName(std::int32_t kind) {
    const auto index = static_cast<std::size_t>(kind - host::jointkind::Revolute);
    // A kind below Revolute fails the first test, and one past the end of the table fails the size
    // test; both fall back to entry 0, which is Revolute's own.
    const bool known =
        kind >= host::jointkind::Revolute && index < std::size(host::textkey::joint::KindNames);
    return host::LocalStr(host::textkey::joint::KindNames[known ? index : 0]).getUStr();
}

void JointBizLogicSS::setAxisOrientation(const SettedFloatValueWraper& alpha,
                                         const SettedFloatValueWraper& beta,
                                         const SettedFloatValueWraper& gamma) {
    const auto service = lockDataService();
    if (!service) {
        return;
    }
    JointPanelData& data = service->getPanelData();
    data.alpha = {alpha.isSet, alpha.value.value};
    data.beta = {beta.isSet, beta.value.value};
    data.gamma = {gamma.isSet, gamma.value.value};
    // All three are marked changed, even an angle that is not set, so clearing an angle counts as
    // a change too.
    data.alphaChanged = true;
    data.betaChanged = true;
    data.gammaChanged = true;
    refreshJointPreview();
    if (stage_ == stage::AxisManipulator) {
        showAxisManipulator();
    }
}

std::int32_t JointBizLogicSS::getCurrentStage() {
    switch (stage_) {
        case stage::Side2:
            return button::Side2;
        case stage::AxisLocation:
        case stage::AxisManipulator:
            return button::Axis;
        default:
            // Stages 0, 1 and 2 all read as the first side's button.
            return button::Side1;
    }
}

void JointBizLogicSS::getStageNames(Zyn::ZynSequence<std::string>& names) {
    names.clear();
    for (const char* name : StageNames) {
        names.push_back(name);
    }
}

void JointBizLogicSS::getStageTooltips(Zyn::ZynSequence<std::string>& tooltips) {
    tooltips.clear();
    for (const char* tooltip : StageTooltips) {
        tooltips.push_back(tooltip);
    }
}

bool JointBizLogicSS::isStageEnabled(std::int32_t button) {
    return button != button::Axis || !isAutoAxis();
}

bool JointBizLogicSS::isStagePopulated(std::int32_t button) {
    switch (button) {
        case button::Side1:
            return !region1Picks_.empty();
        case button::Side2:
            return !region2Picks_.empty();
        case button::Axis:
            return hasAxisLocation();
        default:
            return false;
    }
}

std::string JointBizLogicSS::getStageTipColor(std::int32_t button) {
    // Only populated buttons other than the current one are coloured: in stage 3 with both sides
    // picked and no axis location, button 0 gets its colour and buttons 1 and 2 an empty string.
    if (button == getCurrentStage() || !isStagePopulated(button)) {
        return {};
    }
    switch (button) {
        case button::Side1:
            return colour::Side1;
        case button::Side2:
            return colour::Side2;
        case button::Axis:
            return colour::Axis;
        default:
            return {};
    }
}

}  // namespace drovek::vorla::plugin::modeling
