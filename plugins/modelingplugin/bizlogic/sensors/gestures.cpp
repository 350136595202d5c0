// What the point-sensor tool does with the view's gestures besides picks: the keys, the confirming
// codes and clicks, and the forwarding of manipulator gestures to the rotate-only manipulator.

#include "host/api/manipulator/utmhelper.h"
#include "plugins/modelingplugin/bizlogic/gesture/entityconversion.h"
#include "plugins/modelingplugin/bizlogic/sensors/pointsensorbizlogicss.h"

namespace drovek::vorla::plugin::modeling {

// Ties the view's gestures to the tool's methods and decides, mostly from `currentStage_`, whether
// a gesture has an effect. Drags, handle moves and clicks reach the manipulator only in
// `SensorOrienting`. The confirming gestures lead to `apply`, or to `applyPointSensorEdit` when a
// confirmed command finds a sensor open for editing. A gesture that does not fit the stage is
// answered with a default result, not a failure.
void PointSensorBizLogicSS::bindGestures() {
    using Tool = PointSensorBizLogicSS;
    bindHandler(GestureSlot::Start, this, &Tool::startPointSensorTool);
    bindHandler(GestureSlot::Terminate, this, &Tool::endPointSensorTool);
    // Single, area and list picks share one handler because each delivers the full region, which
    // `selectRegion` takes over as a whole.
    bindHandler(GestureSlot::Pick, this, &Tool::selectRegion);
    bindHandler(GestureSlot::AreaPick, this, &Tool::selectRegion);
    bindHandler(GestureSlot::PickList, this, &Tool::selectRegion);
    bindHandler(GestureSlot::ConfirmStage, this, &Tool::applyOnRelease);
    bindHandler(GestureSlot::CommandWithSelection, this, &Tool::applyOnConfirm);
    bindHandler(GestureSlot::Key, this, &Tool::onKeyEvent);
    bindHandler(GestureSlot::Drag, this, &Tool::onDragEvent);
    bindHandler(GestureSlot::DoubleClick, this, &Tool::showModifyDialogForPick);
    // These slots share one forwarder, which ignores them outside the orienting stage, so a
    // primary click made while a region is being picked turns nothing.
    bindHandler(GestureSlot::HandlePress, this, &Tool::driveRegionManipulator);
    bindHandler(GestureSlot::TransformHandleDrag, this, &Tool::driveRegionManipulator);
    bindHandler(GestureSlot::HandlePick, this, &Tool::driveRegionManipulator);
    bindHandler(GestureSlot::ManipulatorDragEnd, this, &Tool::driveRegionManipulator);
    bindHandler(GestureSlot::ManipulatorStep, this, &Tool::driveRegionManipulator);
    bindHandler(GestureSlot::PrimaryClick, this, &Tool::driveRegionManipulator);
    bindHandler(GestureSlot::TransformHandleRelease, this, &Tool::driveRegionManipulator);
    bindHandler(GestureSlot::PreSelection, this, &Tool::previewHover);
    // The callback captures `this`, so it must not be called once the tool is gone.
    editEntityCallback_ = [this](const host::EntityReference& reference) {
        editPointSensor(static_cast<std::uint32_t>(reference.objectId()));
    };
}

PointSensorBizLogicSS::Result PointSensorBizLogicSS::onKeyEvent(const Event& event,
                                                                const EntityList& /*picks*/) {
    // Escape is the only key acted on; it takes the same way back to the region stages that the
    // start of the tool uses.
    if (event.isEscape()) {
        moveToRegionStages();
    }
    return {};
}

PointSensorBizLogicSS::Result PointSensorBizLogicSS::onDragEvent(const Event& event,
                                                                 const EntityList& picks) {
    return currentStage_ == SensorOrienting ? driveRegionManipulator(event, picks) : Result();
}

PointSensorBizLogicSS::Result PointSensorBizLogicSS::applyOnConfirm(const Event& /*event*/,
                                                                    const EntityList& /*picks*/) {
    preview_.updateLabel(false);
    // No stage is tested here, unlike in `applyOnRelease`; the open sensor alone chooses the path,
    // and the result of that path goes back to the host.
    return editedSensor_ ? applyPointSensorEdit() : apply();
}

PointSensorBizLogicSS::Result PointSensorBizLogicSS::applyOnRelease(const Event& /*event*/,
                                                                    const EntityList& /*picks*/) {
    // Before a region is picked there is nothing to apply, so the gesture passes without effect.
    // The result of `apply` is not handed on.
    if (currentStage_ == SensorRegionPicked || currentStage_ == SensorOrienting) {
        (void)apply();
    }
    return {};
}

PointSensorBizLogicSS::Result PointSensorBizLogicSS::driveRegionManipulator(const Event& event,
                                                                            const EntityList& picks) {
    // The pointer is tested besides the stage because the manipulator exists only from
    // `showRegionManipulator` until `releaseManipulator`.
    if (currentStage_ != SensorOrienting || !manipulator_) {
        return {};
    }
    host::TransformParam parameter = host::TransformParam::of(event);
    (void)manipulator_->transformContinue(entRefListToSeq(picks), parameter);
    return {};
}

}  // namespace drovek::vorla::plugin::modeling
