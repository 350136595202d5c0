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
// Far below FilterKey, under which the old selection is cleared. Going from SelectTargets to
// SelectTargets thus clears at 11 and selects again at 1; the reverse order would leave nothing
// selected.
constexpr std::int32_t SelectionKey = 1;
constexpr std::int32_t ClearKey = 0;
constexpr std::int32_t LateClearKey = -1;
// Below both clear keys, so the preview is refreshed after the inputs were reset at 10 and the old
// highlights were cleared at 0 and -1.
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
    // An action runs when the old stage is in its first set and the new one in its second. From
    // PlacePlane to SelectTargets that gives, by key: drop the manipulator (12), set the target
    // filter (11), arm the pick skip (10), select the targets (1), clear the plane stages'
    // highlight (0) and the references' highlight (-1), and refresh the preview (-9). The PanelKey
    // actions take their place by stageorder::Panel.
    auto& t = stageTable_;
    const Set any = Set::anyState();
    const Set targets = Set::of({XSensorStage::SelectTargets});
    const Set plane = Set::of({XSensorStage::DefinePlane, XSensorStage::PlacePlane});
    const Set placed = Set::of({XSensorStage::PlacePlane});
    t.addTransition(any, any, StageAction::of(this, &XSensorBizLogicSS::updateMouseInstruction, PanelKey));
    t.addTransition(any, any, StageAction::of(this, &XSensorBizLogicSS::notifyApplyEnable, PanelKey));
    t.addTransition(any, any, StageAction::of(this, &XSensorBizLogicSS::notifyStageProperties, PanelKey));
    // Armed at 10, before selectTargets changes the host's selection at 1, so a repeated area pick
    // arriving during that change already finds the flag set.
    t.addTransition(any, targets, StageAction([this] { skipNextPick = true; }, EnterKey));
    // Disarms a skip that was never used; otherwise it would swallow the first area pick of a
    // later stage.
    t.addTransition(any, !targets, StageAction([this] { skipNextPick = false; }, SelectionKey));
    t.addTransition(any, targets, StageAction::of(this, &XSensorBizLogicSS::initTargetFilter, FilterKey));
    // Only on entry from outside: DefinePlane to PlacePlane keeps the filter already set, whereas
    // the target filter is set anew on each entry.
    t.addTransition(!plane, plane,
                    StageAction::of(this, &XSensorBizLogicSS::initPlaneFeatureFilter, FilterKey));
    t.addTransition(any, targets, StageAction::of(this, &XSensorBizLogicSS::selectTargets, SelectionKey));
    t.addTransition(targets, any, StageAction::of(this, &XSensorBizLogicSS::clearTargetSelection, FilterKey));
    t.addTransition(any, placed, StageAction::of(this, &XSensorBizLogicSS::showPlaneManipulator, EnterKey));
    // Must stay above EnterKey: from PlacePlane to PlacePlane the old manipulator is dropped at 12
    // and a new one shown at 10. Reversed, the new one would be dropped.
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
    // Counterpart of markPlaneReferences above, but bound to leaving SelectTargets for whatever
    // stage follows.
    t.addTransition(targets, any,
                    StageAction::of(this, &XSensorBizLogicSS::clearTargetHighlight, LateClearKey));
    // The source set excludes Reset itself, so a second move to Reset in a row does not reset the
    // inputs again.
    t.addTransition(!Set::of({XSensorStage::Reset}), Set::of({XSensorStage::Reset}),
                    StageAction([this] { resetPanelValues(false); }, EnterKey));
    t.addTransition(!Set::of({XSensorStage::Inactive}), Set::of({XSensorStage::Inactive}),
                    StageAction([this] { resetPanelValues(true); }, EnterKey));
    // Passes false, unlike the coordinate and angle reactions and a pick in PlacePlane, which pass
    // true.
    t.addTransition(any, any, StageAction([this] { updatePlanePreview(false); }, PreviewKey));
}

void XSensorBizLogicSS::setStage(XSensorStage next) {
    // Stage changes have to go through the table. Assigning currentStage directly would leave the
    // old stage's filter, highlights and manipulator in place.
    stageTable_.moveTo(currentStage, next);
}

// The plane stage the panel's location leads to.
XSensorStage XSensorBizLogicSS::planeStage() const {
    return hasPanelLocation() ? XSensorStage::PlacePlane : XSensorStage::DefinePlane;
}

// Back through a reset to the targets; with every candidate taken, to the plane stage instead:
// the one the location leads to, or the stage without a plane when `planeWhenAll` is false.
void XSensorBizLogicSS::restartStages(bool planeWhenAll) {
    // Comes first because Reset may empty the plane values with automatic apply, and planeStage
    // below must judge the location that is left.
    setStage(XSensorStage::Reset);
    const bool all = dataService && dataService->getIsSelectedAll();
    if (!all) {
        setStage(XSensorStage::SelectTargets);
        return;
    }
    // SelectTargets is passed over here, so the targets have to be filled before entry to the
    // plane stage highlights them.
    crossedEntities = getCutCandidateRefs();
    setStage(planeWhenAll ? planeStage() : XSensorStage::DefinePlane);
}

bool XSensorBizLogicSS::entityChanged(std::int32_t kind, const EntityPointer& entity) {
    // isApplyingEdit keeps the tool's own write into the sensor from being taken as an outside
    // change, which would reset the panel in the middle of the commit. Changes of other entities
    // are ignored as well.
    if (isApplyingEdit || !editedSensor || !entity ||
        !host::EntityCompare::equals(entity, Zyn::ZynSmartPointer<appfw::IEntityInterface>(editedSensor))) {
        return false;
    }
    if (kind == changekind::Removed) {
        // The sensor is released and the panel's edit entity emptied before the stages move, so no
        // stage action works with a removed sensor. The tool then waits for new targets.
        releaseEditedSensor();
        if (dataService) {
            dataService->setEditEntity(ToolChangeSource, {});
        }
        setStage(XSensorStage::Reset);
        setStage(XSensorStage::SelectTargets);
        return false;
    }
    const host::EntityReference reference = entity->getEntityReference();
    setStage(XSensorStage::Reset);
    setStage(XSensorStage::SelectTargets);
    // Loading comes last, because the pass through Reset replaces the targets and, with automatic
    // apply, empties the plane values; loaded any earlier, the sensor's values would be lost.
    loadSensorForEdit(reference);
    return false;
}

}  // namespace drovek::vorla::plugin::modeling
