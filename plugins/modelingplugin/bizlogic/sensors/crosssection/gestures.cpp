// What the cross-section sensor tool does with the view's gestures: the handlers of its slots,
// Escape, the confirming click that advances or applies and its step back, and the forwarding of
// manipulator gestures to the plane's manipulator.

#include "plugins/modelingplugin/bizlogic/gesture/entityconversion.h"
#include "plugins/modelingplugin/bizlogic/sensors/crosssection/xsensorbizlogicss.h"

namespace drovek::vorla::plugin::modeling {

void XSensorBizLogicSS::bindGestures() {
    using Tool = XSensorBizLogicSS;
    bindHandler(GestureSlot::Start, this, &Tool::initializeTool);
    bindHandler(GestureSlot::Terminate, this, &Tool::finishTool);
    // All three ways of picking end in one handler, so onPick has to cope with each kind of pick
    // list.
    for (const GestureSlot slot : {GestureSlot::Pick, GestureSlot::AreaPick, GestureSlot::PickList}) {
        bindHandler(slot, this, &Tool::onPick, true, true);
    }
    bindHandler(GestureSlot::ConfirmStage, this, &Tool::onAdvance, true, true);
    // Kept in a member instead of being bound to a slot like the handlers around it.
    stepBackHandler_ = bindGestureHandler(this, &Tool::onBackToTargets, true, true);
    bindHandler(GestureSlot::CommandWithSelection, this, &Tool::onApplyCode, true, true);
    bindHandler(GestureSlot::Key, this, &Tool::onEscape, true, true);
    bindHandler(GestureSlot::Drag, this, &Tool::onDragGesture, true, true);
    bindHandler(GestureSlot::DoubleClick, this, &Tool::ignoreEvent, true, true);
    // These slots share their handler with the two in the next loop and differ only in the first
    // flag, which is why there are two loops.
    for (const GestureSlot slot :
         {GestureSlot::HandlePress, GestureSlot::TransformHandleDrag, GestureSlot::ManipulatorStep,
          GestureSlot::PrimaryClick, GestureSlot::TransformHandleRelease}) {
        bindHandler(slot, this, &Tool::forwardToManipulator, false, true);
    }
    for (const GestureSlot slot : {GestureSlot::HandlePick, GestureSlot::ManipulatorDragEnd}) {
        bindHandler(slot, this, &Tool::forwardToManipulator, true, true);
    }
    bindHandler(GestureSlot::PreSelection, this, &Tool::onPreselection, false, true);
    bindHandler(GestureSlot::MouseMove, this, &Tool::onHover, false, true);
    // A move without buttons reaches the hover slot after the move slot and takes its answer from
    // there; the move is handled already, so that slot only answers it.
    bindHandler(GestureSlot::Hover, this, &Tool::ignoreEvent, false, true);
    // The callback captures this, so it must not be called after the tool is gone.
    editEntityCallback_ = [this](const host::EntityReference& reference) { loadSensorForEdit(reference); };
}

XSensorBizLogicSS::Result XSensorBizLogicSS::ignoreEvent(const Event& /*event*/,
                                                         const EntityList& /*picks*/) {
    return {};
}

XSensorBizLogicSS::Result XSensorBizLogicSS::onEscape(const Event& event, const EntityList& /*picks*/) {
    // Other keys arrive here as well and are answered without any effect.
    if (event.isEscape()) {
        restartStages(false);
    }
    return {};
}

// One confirmation makes one step: the click that leaves the target stage does not also apply,
// since the second branch is tried only when the first did not match.
XSensorBizLogicSS::Result XSensorBizLogicSS::onAdvance(const Event& /*event*/, const EntityList& /*picks*/) {
    if (isAutoApplied()) {
        return {};
    }
    // The stage is left only with something to cut, either every candidate or at least one picked
    // target.
    if (currentStage == XSensorStage::SelectTargets && dataService &&
        (dataService->getIsSelectedAll() || !crossedEntities.empty())) {
        // Placed before the stage changes, so the panel already holds the centred origin when the
        // plane stage begins. Without any coordinate set, the stage starts with no placement.
        if (hasPanelLocation()) {
            placePlaneFromPanel();
        }
        setStage(planeStage());
    } else if (currentStage == XSensorStage::PlacePlane) {
        (void)apply();
    }
    return {};
}

XSensorBizLogicSS::Result XSensorBizLogicSS::onBackToTargets(const Event& /*event*/,
                                                             const EntityList& /*picks*/) {
    if (!dataService || dataService->getIsAutoAppliedMode()) {
        return {};
    }
    // With everything selected there are no single targets to return to, so the step back is
    // ignored.
    if (isPlaneStage() && !dataService->getIsSelectedAll()) {
        setStage(XSensorStage::SelectTargets);
    }
    return {};
}

XSensorBizLogicSS::Result XSensorBizLogicSS::forwardToManipulator(const Event& event,
                                                                  const EntityList& picks) {
    // The cursor is remembered before the stage check, so it stays current even when the event
    // goes no further.
    cursorX = event.x;
    cursorY = event.y;
    if (currentStage != XSensorStage::PlacePlane || !planeManipulator) {
        return {};
    }
    host::TransformParam parameter = host::TransformParam::of(event);
    (void)planeManipulator->transformContinue(entRefListToSeq(picks), parameter);
    return {};
}

// Tests the stage before forwarding, so outside PlacePlane a drag does not update the stored
// cursor, unlike the gestures bound straight to forwardToManipulator.
XSensorBizLogicSS::Result XSensorBizLogicSS::onDragGesture(const Event& event, const EntityList& picks) {
    return currentStage == XSensorStage::PlacePlane ? forwardToManipulator(event, picks) : Result();
}

}  // namespace drovek::vorla::plugin::modeling
