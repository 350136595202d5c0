// What the joint tool's gestures mean: the handlers of its slots, the confirming click and its step
// back, keys, the request for the coordinate-input panel, the pointer moving and resting over the
// model, the events of the manipulator, undo and redo, and a change of the joint being edited.

#include "host/api/base/pluginhelper.h"
#include "host/api/browser/modelbrowserhelper.h"
#include "host/api/camera/pluginmath.h"
#include "host/api/messages/messagehandler.h"
#include "host/api/utilities/entitycompare.h"
#include "plugins/modelingplugin/bizlogic/joints/jointsides.h"
#include "plugins/modelingplugin/bizlogic/jointtool/jointbizlogicss.h"
#include "plugins/modelingplugin/bizlogic/jointtool/jointstages.h"
#include "plugins/modelingplugin/bizlogic/observers/changekinds.h"
#include "plugins/modelingplugin/bizlogic/toolkit/interfacecast.h"
#include "plugins/modelingplugin/bizlogic/toolkit/transformslot.h"

namespace drovek::vorla::plugin::modeling {

namespace {

using namespace joint;

}  // namespace

void JointBizLogicSS::bindGestures() {
    using Tool = JointBizLogicSS;
    bindHandler(GestureSlot::Start, this, &Tool::onToolStarted, true, true);
    bindHandler(GestureSlot::Terminate, this, &Tool::onToolEnded, true, true);
    for (const GestureSlot slot : {GestureSlot::Pick, GestureSlot::AreaPick, GestureSlot::PickList}) {
        bindHandler(slot, this, &Tool::onPick, true, true);
    }
    bindHandler(GestureSlot::ConfirmStage, this, &Tool::onNextStage, true, true);
    // The step back is not bound to a GestureSlot; its handler is kept in a member of its own.
    stepBackHandler_ = bindGestureHandler(this, &Tool::onPreviousStage, true, true);
    bindHandler(GestureSlot::Key, this, &Tool::onKeyEvent, true, true);
    // A drag takes the key handler too: unless the event reads as Escape, or as Enter with the
    // input panel showing, it ends at the manipulator.
    bindHandler(GestureSlot::Drag, this, &Tool::onKeyEvent, true, true);
    bindHandler(GestureSlot::SelectionChanged, this, &Tool::onLocationRequest);
    for (const GestureSlot slot :
         {GestureSlot::HandlePress, GestureSlot::ManipulatorStep, GestureSlot::PrimaryClick,
          GestureSlot::TransformHandleRelease, GestureSlot::ManipulatorLeave,
          GestureSlot::TransformHandlePress, GestureSlot::TransformHandleDrag, GestureSlot::HandlePick}) {
        bindHandler(slot, this, &Tool::forwardToManipulator);
    }
    bindHandler(GestureSlot::ManipulatorDragEnd, this, &Tool::forwardToManipulator, true, true);
    bindHandler(GestureSlot::MouseMove, this, &Tool::onPointerMoved);
    bindHandler(GestureSlot::PreSelection, this, &Tool::onPreselection);
    bindHandler(GestureSlot::PreSelectionList, this, &Tool::onPreselection);
    bindHandler(GestureSlot::SnappedPick, this, &Tool::onPickedListDecoded);
    for (const UndoRedoSlot slot : {UndoRedoSlot::UndoOrRedo, UndoRedoSlot::Undo}) {
        undoRedoHandler(slot) = bindGestureHandler(this, &Tool::onUndoRedoEvent, true, true);
    }
}

// Advances only when the current stage has its input: a side needs at least one pick, the axis a
// set location. Without it the stage stays and the answer is still success; failure is kept for
// auto-applied mode.
JointBizLogicSS::Result JointBizLogicSS::onNextStage(const Event& /*event*/, const References& /*picks*/) {
    if (isAutoAppliedMode()) {
        return Result::failure();
    }
    if (stage_ == stage::Side1 && !region1Picks_.empty()) {
        moveToStage(stage::Side2);
    } else if (stage_ == stage::Side2 && !region2Picks_.empty()) {
        // A location set earlier is kept in use: with one, stage 3 goes straight to 5; without one
        // it goes to 4 to ask for the point.
        moveToStage(hasAxisLocation() ? stage::AxisManipulator : stage::AxisLocation);
    } else if ((stage_ == stage::AxisLocation || stage_ == stage::AxisManipulator) && hasAxisLocation()) {
        // Apply is not called directly: announcing the property lets the reaction table run it, as
        // for an announcement by the panel.
        notifyDataPropertyChanged(host::panelkey::joint::ApplyCommand);
    }
    return {};
}

JointBizLogicSS::Result JointBizLogicSS::onPreviousStage(const Event& /*event*/,
                                                         const References& /*picks*/) {
    if (isAutoAppliedMode()) {
        return Result::failure();
    }
    // Stages 4 and 5 both go back to 3, so stepping back from the manipulator skips the axis
    // location; 3 goes back to 2, and from 2 there is no step back. The method itself clears no
    // picks.
    if (stage_ == stage::Side2) {
        moveToStage(stage::Side1);
    } else if (stage_ == stage::AxisLocation || stage_ == stage::AxisManipulator) {
        moveToStage(stage::Side2);
    }
    return {};
}

JointBizLogicSS::Result JointBizLogicSS::onKeyEvent(const Event& event, const References& picks) {
    // Escape is tested first and starts over in any stage. Enter is consumed only while the
    // coordinate-input panel is visible, to hide it; with the panel hidden it goes to the
    // manipulator like the other keys.
    if (event.isEscape()) {
        host::MessageHandler::showMessage(icu::UnicodeString(), host::Severity::Info);
        restartStages();
    } else if (event.keyCode == static_cast<std::int32_t>(host::GestureKeyCode::Enter) &&
               isCoordInputPanelVisible()) {
        (void)showHideCoordInputPanel(CoordInputHide);
    } else {
        (void)forwardToManipulator(event, picks);
    }
    return {};
}

JointBizLogicSS::Result JointBizLogicSS::onLocationRequest(const Event& /*event*/,
                                                           const References& /*picks*/) {
    if (stage_ == stage::AxisLocation && !isAutoAxis()) {
        // The axis point is put at the origin before the panel is asked to switch. An automatic
        // axis is excluded above because its point comes from the sides.
        setAxisLocation({0, 0, 0});
        (void)showHideCoordInputPanel(CoordInputSwitch);
    }
    return {};
}

JointBizLogicSS::Result JointBizLogicSS::forwardToManipulator(const Event& event, const References& picks) {
    // The handlers for keys, pointer moves and hovering discard this failure and answer success,
    // so a missing manipulator does not make them fail.
    if (!manipulator_) {
        return Result::failure();
    }
    (void)continueOnOwnHandles(*manipulator_, picks, event);
    return {};
}

// While the axis point is sought, the glyph follows the pointer.
JointBizLogicSS::Result JointBizLogicSS::onPointerMoved(const Event& event, const References& picks) {
    // A set flag lasts no longer than the next pointer move or hover, since both clear it.
    ignoreNextPick_ = false;
    if (previewEntity_ && stage_ == stage::AxisLocation) {
        const Zyn::ZynFloat3DPoint at = host::PluginMath::mousePoint(event.x, event.y);
        host::UTMPosition position = panelPosition({at.x, at.y, at.z});
        (void)toJointCoordSys(position);
        // Read after the conversion, which works on the position in place; a matrix taken earlier
        // would miss it.
        const host::Matrix4 matrix = position.getMatrix4();
        previewEntity_->setPlacement(Zyn::ZynSequence<double>(matrix.begin(), matrix.end()));
        previewEntity_->update();
    }
    (void)forwardToManipulator(event, picks);
    return {};
}

// The side being picked shows what a pick would make of it: the hovered pieces toggled.
JointBizLogicSS::Result JointBizLogicSS::onPreselection(const Event& event, const References& hovered) {
    ignoreNextPick_ = false;
    if (previewEntity_) {
        if (hovered.empty()) {
            refreshJointPreview();
        } else if (stage_ == stage::Side1 || stage_ == stage::Side2) {
            const bool first = stage_ == stage::Side1;
            // With picks A and B and hovered B and C the result is A and C: B would be dropped and
            // C added. It is a separate list, so the stored picks stay as they are.
            const References toggled = symmetricDifference(first ? region1Picks_ : region2Picks_, hovered);
            previewEntity_->setSideEmphasis(first, !first);
            previewEntity_->setSideReferences(first ? toggled : References(), first ? References() : toggled);
            previewEntity_->setColours(NeutralColour, NeutralColour);
            previewEntity_->update();
        }
    }
    (void)forwardToManipulator(event, hovered);
    return {};
}

JointBizLogicSS::Result JointBizLogicSS::onPickedListDecoded(const Event& /*event*/,
                                                             const References& /*picks*/) {
    return {};
}

JointBizLogicSS::Result JointBizLogicSS::onUndoRedoEvent() {
    restartStages();
    return {};
}

// Answers false in each case, also after acting on the change. A notice counts only if its entity
// equals the edited joint; with no joint being edited it is passed over.
bool JointBizLogicSS::entityChanged(std::int32_t kind, const EntityPointer& entity) {
    const auto edited = softCast<appfw::IEntityInterface>(editedJoint_);
    if (!edited || !entity || !host::EntityCompare::equals(edited, entity)) {
        return false;
    }
    if (kind == changekind::Removed) {
        // The joint being edited is gone, by an undo of its creation or a deletion: an Apply on it
        // could only fail, so the tool lets go of it, and the next Apply makes a new joint.
        showEditedJoint(true);
        // Let go after the joint is shown again and before the restart, so that the stage actions
        // run without an edited joint.
        editedJoint_.release();
        restartStages();
    } else if (host::PluginHelper::isUndoRedoCommand()) {
        // Other changes to the joint restart the stages only during an undo or redo command; an
        // ordinary edit leaves the current stage alone.
        restartStages();
    }
    return false;
}

}  // namespace drovek::vorla::plugin::modeling
