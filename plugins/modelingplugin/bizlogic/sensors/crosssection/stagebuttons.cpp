// The cross-section sensor tool's two stage buttons: 0 chooses the targets, 1 places the plane.
// Their states follow the panel's select-all switch, the targets and the panel's location, and a
// button's reset takes back what its stage chose.

#include "host/api/display/colorargb.h"
#include "plugins/modelingplugin/bizlogic/sensors/crosssection/xsensorbizlogicss.h"

namespace drovek::vorla::plugin::modeling {

namespace {

constexpr std::int32_t TargetsButton = 0;
constexpr std::int32_t PlaneButton = 1;
constexpr const char* TargetsText = "XSensor_StageAll";
constexpr const char* PlaneText = "XSensor_StageDefine";
// The tips of a stage passed by: the colours its choices light in.
constexpr std::uint32_t TargetsTipColor = 0xFFFF60B0;
constexpr std::uint32_t PlaneTipColor = 0xFF00FF00;

void fillStageTexts(Zyn::ZynSequence<std::string>& texts) {
    texts.clear();
    texts.push_back(TargetsText);
    texts.push_back(PlaneText);
}

}  // namespace

std::int32_t XSensorBizLogicSS::getCurrentStage() {
    // Inactive and Reset count as the targets button too, since only the two plane stages map to
    // 1.
    return isPlaneStage() ? PlaneButton : TargetsButton;
}

void XSensorBizLogicSS::stageButtonPressed(std::int32_t index) {
    // With automatic apply the buttons do not navigate; the stage advances from the picks instead,
    // as in pickTargets.
    if (!dataService || dataService->getIsAutoAppliedMode()) {
        return;
    }
    if (index == TargetsButton) {
        // With every candidate taken there is nothing to choose by hand, so the press is ignored,
        // as it is when the stage is already the current one.
        if (!dataService->getIsSelectedAll() && currentStage != XSensorStage::SelectTargets) {
            setStage(XSensorStage::SelectTargets);
        }
    } else if (index == PlaneButton && (dataService->getIsSelectedAll() || !crossedEntities.empty())) {
        // Placing comes before the stage change, because entering PlacePlane shows the manipulator
        // and refreshes the preview. Without a location, planeStage gives DefinePlane and there is
        // nothing to place.
        if (hasPanelLocation()) {
            placePlaneFromPanel();
        }
        setStage(planeStage());
    }
}

void XSensorBizLogicSS::getStageMessages(Zyn::ZynSequence<std::string>& names) {
    fillStageTexts(names);
}

void XSensorBizLogicSS::getStageTooltips(Zyn::ZynSequence<std::string>& tooltips) {
    fillStageTexts(tooltips);
}

bool XSensorBizLogicSS::isStageEnabled(std::int32_t index) {
    if (index == TargetsButton) {
        return dataService && !dataService->getIsSelectedAll();
    }
    // The plane button stays enabled without targets; stageButtonPressed makes the check for them.
    // Any index other than 0 and 1 is disabled.
    return index == PlaneButton;
}

bool XSensorBizLogicSS::isStagePopulated(std::int32_t index) {
    if (index == TargetsButton) {
        return !crossedEntities.empty();
    }
    return index == PlaneButton && hasPanelLocation();
}

bool XSensorBizLogicSS::isAutoApplied() const {
    return dataService && dataService->getIsAutoAppliedMode();
}

std::string XSensorBizLogicSS::getStageTipColor(std::int32_t index) {
    // Only a stage that is not current and has something chosen gets a colour. In PlacePlane with
    // two targets, index 0 is populated and not current, so it yields TargetsTipColor, while index
    // 1 is current and yields an empty string.
    if (index == getCurrentStage() || !isStagePopulated(index)) {
        return {};
    }
    return host::ColorARGB(index == TargetsButton ? TargetsTipColor : PlaneTipColor).toString();
}

void XSensorBizLogicSS::onStageButtonReset(std::int32_t index) {
    if (index == TargetsButton) {
        crossedEntities.clear();
        // The preview receives the list after it was emptied, so it stops cutting the former
        // targets.
        preview.setSelection(crossedEntities);
        if (currentStage == XSensorStage::SelectTargets) {
            clearTargetSelection();
        } else if (isPlaneStage()) {
            // The stage does not change here, so the table's action for leaving the plane stages
            // does not run; the highlight and the preview parts have to be taken down by hand.
            clearPlaneStagesHighlight();
            preview.updateAxes(
                XSectionPreview::PlaneEntity | XSectionPreview::SectionEntity | XSectionPreview::AxesEntity,
                false);
            preview.updateArrow();
        }
        // Also sent by hand, because the table notifies the panel only on a stage change.
        notifyStageProperties();
    } else if (index == PlaneButton) {
        // These writes carry the tool's own source and cause no reaction, so the step back from
        // PlacePlane has to be made below.
        resetPanelPlaneValues();
        if (currentStage == XSensorStage::SelectTargets) {
            // In SelectTargets this index holds the plane references that markPlaneReferences lit,
            // which the reset has just forgotten.
            clearTargetHighlight();
            notifyStageProperties();
        } else if (currentStage == XSensorStage::PlacePlane) {
            setStage(XSensorStage::DefinePlane);
        }
    }
}

}  // namespace drovek::vorla::plugin::modeling
