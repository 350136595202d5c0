// The cross-section sensor tool's frame: what its constructor binds and registers, its stage table,
// the stage setter, and how it follows changes of the sensor it edits.

#include "plugins/modelingplugin/bizlogic/sensors/crosssection/xsensorbizlogicss.h"

#include "host/api/utilities/entitycompare.h"
#include "plugins/modelingplugin/bizlogic/observers/changekinds.h"
#include "plugins/modelingplugin/bizlogic/toolkit/changesource.h"

namespace drovek::vorla::plugin::modeling {

namespace {

// Order keys of the stage table: higher runs first.
constexpr std::int32_t ManipulatorDropKey = 12;
constexpr std::int32_t FilterKey = 11;
constexpr std::int32_t EnterKey = 10;
constexpr std::int32_t SelectionKey = 1;
constexpr std::int32_t ClearKey = 0;
constexpr std::int32_t LateClearKey = -1;
constexpr std::int32_t PreviewKey = -9;
constexpr std::int32_t PanelKey = stageorder::Panel;

using Set = StageStateSet;

}  // namespace

XSensorBizLogicSS::XSensorBizLogicSS(Zyn::Framework::ZynIFactoryAccess* access)
    : StagedTool(access), session_(this) {
    bindGestures();
    addTransitions();
    addReactions();
}

// The session attachment, the observation and the panel subscription withdraw themselves.
XSensorBizLogicSS::~XSensorBizLogicSS() = default;

void XSensorBizLogicSS::addTransitions() {
    auto& t = stageTable_;
    const Set any = Set::anyState();
    const Set targets(XSensorSelectTargets);
    const Set plane{XSensorDefinePlane, XSensorPlacePlane};
    const Set placed(XSensorPlacePlane);
    t.addTransition(any, any, StageAction::of(this, &XSensorBizLogicSS::updateMouseInstruction, PanelKey));
    t.addTransition(any, any, StageAction::of(this, &XSensorBizLogicSS::notifyApplyEnable, PanelKey));
    t.addTransition(any, any, StageAction::of(this, &XSensorBizLogicSS::notifyStageProperties, PanelKey));
    t.addTransition(any, targets, StageAction([this] { skipNextPick_ = true; }, EnterKey));
    t.addTransition(any, !targets, StageAction([this] { skipNextPick_ = false; }, SelectionKey));
    t.addTransition(any, targets, StageAction::of(this, &XSensorBizLogicSS::initTargetFilter, FilterKey));
    t.addTransition(!plane, plane,
                    StageAction::of(this, &XSensorBizLogicSS::initPlaneFeatureFilter, FilterKey));
    t.addTransition(any, targets, StageAction::of(this, &XSensorBizLogicSS::selectTargets, SelectionKey));
    t.addTransition(targets, any, StageAction::of(this, &XSensorBizLogicSS::clearTargetSelection, FilterKey));
    t.addTransition(any, placed, StageAction::of(this, &XSensorBizLogicSS::showPlaneManipulator, EnterKey));
    t.addTransition(placed, any,
                    StageAction::of(this, &XSensorBizLogicSS::dropManipulator, ManipulatorDropKey));
    t.addTransition(!plane, plane, StageAction::of(this, &XSensorBizLogicSS::highlightTargets, PanelKey));
    t.addTransition(plane, !plane,
                    StageAction::of(this, &XSensorBizLogicSS::clearPlaneStagesHighlight, ClearKey));
    t.addTransition(any, placed,
                    StageAction::of(this, &XSensorBizLogicSS::highlightPlaneReferences, PanelKey));
    t.addTransition(placed, any,
                    StageAction::of(this, &XSensorBizLogicSS::clearStageFourHighlight, LateClearKey));
    t.addTransition(placed, targets,
                    StageAction::of(this, &XSensorBizLogicSS::markPlaneReferences, PanelKey));
    t.addTransition(targets, any,
                    StageAction::of(this, &XSensorBizLogicSS::clearTargetHighlight, LateClearKey));
    t.addTransition(!Set(XSensorReset), Set(XSensorReset),
                    StageAction([this] { resetPanelValues(false); }, EnterKey));
    t.addTransition(!Set(XSensorInactive), Set(XSensorInactive),
                    StageAction([this] { resetPanelValues(true); }, EnterKey));
    t.addTransition(any, any, StageAction([this] { updatePlanePreview(false); }, PreviewKey));
}

void XSensorBizLogicSS::setStage(std::int32_t next) {
    stageTable_.moveTo(currentStage_, next);
}

// The plane stage the panel's location leads to.
std::int32_t XSensorBizLogicSS::planeStage() const {
    return hasPanelLocation() ? XSensorPlacePlane : XSensorDefinePlane;
}

// Back through a reset to the targets; with every candidate taken, to the plane stage instead:
// the one the location leads to, or the stage without a plane when `planeWhenAll` is false.
void XSensorBizLogicSS::restartStages(bool planeWhenAll) {
    setStage(XSensorReset);
    const bool all = dataService_ && dataService_->getIsSelectedAll();
    if (!all) {
        setStage(XSensorSelectTargets);
        return;
    }
    crossedEntities_ = getCutCandidateRefs();
    setStage(planeWhenAll ? planeStage() : XSensorDefinePlane);
}

bool XSensorBizLogicSS::entityChanged(std::int32_t kind, const EntityPointer& entity) {
    if (isApplyingEdit_ || !editedSensor_ || !entity ||
        !host::EntityCompare::equals(entity, Zyn::ZynSmartPointer<appfw::IEntityInterface>(editedSensor_))) {
        return false;
    }
    if (kind == changekind::Removed) {
        releaseEditedSensor();
        if (dataService_) {
            dataService_->setEditEntity(ToolChangeSource, {});
        }
        setStage(XSensorReset);
        setStage(XSensorSelectTargets);
        return false;
    }
    const host::EntityReference reference = entity->getEntityReference();
    setStage(XSensorReset);
    setStage(XSensorSelectTargets);
    loadSensorForEdit(reference);
    return false;
}

}  // namespace drovek::vorla::plugin::modeling
