// The span tool's stage table and what each stage shows: the pick filter of the stage entered, the
// other stage's picks lit in their colour, the selection made equal to the stage's picks, the
// at-mouse instruction, the panel's stage buttons and whether Apply can run.

#include "host/api/base/servicehelper.h"
#include "host/api/display/zynidisplay3ddatamanagerinterface.h"
#include "host/api/keys/assignment.h"
#include "host/api/keys/spans.h"
#include "host/api/panels/atmouseinstruction.h"
#include "host/api/utilities/entitycompare.h"
#include "plugins/modelingplugin/bizlogic/spans/spanbizlogicss.h"
#include "plugins/modelingplugin/bizlogic/spans/spanstages.h"
#include "plugins/modelingplugin/bizlogic/toolkit/interfacecast.h"

namespace drovek::vorla::plugin::modeling {

using namespace span;

// Each entry names the stage left, the stage entered and an action whose key sets its place among
// those that run together. One change can match several entries: Edges to Faces sets the face
// filter, refreshes the buttons, lights the edges, puts out the face light, selects the picked
// faces, and updates the instruction and Apply.
void SpanBizLogicSS::addStageTransitions() {
    using Tool = SpanBizLogicSS;
    const StageStateSet any = StageStateSet::anyState();
    auto& t = stageTable_;
    // Wraps an operation that takes a flag. The operation and the flag are copied into the action
    // because it runs long after this function has returned; the tool itself is held by plain
    // pointer.
    const auto run = [this](void (Tool::*operation)(bool), bool value, std::int32_t key) {
        return StageAction([this, operation, value] { (this->*operation)(value); }, key);
    };
    t.addTransition(any, any, StageAction::of(this, &Tool::updateAtMouseInstruction, order::Plain));
    t.addTransition(any, stage::Edges, StageAction::of(this, &Tool::setEdgePickFilter, order::Plain));
    t.addTransition(any, stage::Faces, StageAction::of(this, &Tool::setFacePickFilter, order::Plain));
    t.addTransition(stage::Edges, stage::Faces,
                    StageAction::of(this, &Tool::refreshStageButtons, order::Plain));
    t.addTransition(stage::Faces, stage::Edges,
                    StageAction::of(this, &Tool::refreshStageButtons, order::Plain));
    // While the user picks in one stage, the other stage's picks stay lit in their colour.
    t.addTransition(any, stage::Faces, run(&Tool::updateEdgeHighlight, false, order::OtherStagePicks));
    t.addTransition(any, stage::Edges, run(&Tool::updateFaceHighlight, false, order::OtherStagePicks));
    // Leaving a picking stage for any other puts out the light of the opposite picks, so none
    // stays lit when the tool comes to rest or goes to the manipulator.
    t.addTransition(stage::Edges, any, run(&Tool::updateFaceHighlight, true, order::Clear));
    t.addTransition(stage::Faces, any, run(&Tool::updateEdgeHighlight, true, order::Plain));
    t.addTransition(any, stage::Faces,
                    StageAction([this] { restoreSelection(picks_.faces()); }, order::Plain));
    t.addTransition(any, stage::Edges,
                    StageAction([this] { restoreSelection(picks_.edges()); }, order::Plain));
    t.addTransition(any, any, StageAction::of(this, &Tool::updateApplyEnable, order::Panel));
    t.addTransition(any, stage::Manipulator,
                    StageAction::of(this, &Tool::setManipulatorPickFilter, order::Plain));
    t.addTransition(any, stage::Manipulator,
                    StageAction::of(this, &Tool::setUpManipulator, order::Manipulator));
    // Matches every way out of the manipulator stage, so the manipulator is dropped wherever the
    // tool goes next.
    t.addTransition(stage::Manipulator, any,
                    StageAction::of(this, &Tool::discardManipulator, order::ReleaseManipulator));
    // Hiding and showing form a pair: the edited span disappears when a pass starts from rest and
    // is shown again whenever the tool returns to rest. Without an edited span both do nothing.
    t.addTransition(any, stage::Idle, run(&Tool::showEditedSpan, true, order::Plain));
    t.addTransition(stage::Idle, stage::Restart, run(&Tool::showEditedSpan, false, order::Plain));
    // Tied to the step from Restart alone, so coming back to Edges from Faces or the manipulator
    // does not prepare the panel's record again.
    t.addTransition(stage::Restart, stage::Edges,
                    StageAction::of(this, &Tool::preparePanelRecord, order::PreparePass));
}

// The span is redrawn after its visibility is changed, so the redraw already sees the new state.
void SpanBizLogicSS::showEditedSpan(bool show) {
    if (editedSpan_.isNull()) {
        return;
    }
    strictCast<host::ZynIDisplay3DDataManagerInterface>(host::ServiceHelper::getDisplayDataManager())
        ->setEntitiesVisible(References{editedSpan_->getEntityReference()}, show);
    editedSpan_->updateDisplay();
}

// Does nothing outside the Edges stage, so a call made at another time cannot replace the filter
// of the stage the tool is in.
void SpanBizLogicSS::setEdgePickFilter() {
    if (stage_ != stage::Edges) {
        return;
    }
    // A plain span's ends can be moved by the handles of its preview, but not a numeric shape's of
    // the second type.
    const bool withHandles =
        !isStiffener() && !isNumericShapeType2(shapeAEntity()) && !isNumericShapeType2(shapeBEntity());
    // The first flag is true in the same cases that updateAtMouseInstruction treats as having one
    // edge: a stiffener or an edited span.
    SpanPicks::setEdgeFilter(isStiffener() || !editedSpan_.isNull(), withHandles);
}

void SpanBizLogicSS::setManipulatorPickFilter() {
    SpanPicks::setHandleFilter();
}

void SpanBizLogicSS::setFacePickFilter() {
    if (stage_ == stage::Faces) {
        SpanPicks::setFaceFilter();
    }
}

void SpanBizLogicSS::updateEdgeHighlight(bool clear) {
    if (clear) {
        picks_.clearEdgeLight();
    } else {
        picks_.lightEdges();
    }
}

// Lighting needs a stiffener but clearing does not, so faces lit for a stiffener can still be put
// out after the panel has switched to a plain span.
void SpanBizLogicSS::updateFaceHighlight(bool clear) {
    if (clear) {
        picks_.clearFaceLight();
    } else if (isStiffener()) {
        picks_.lightFaces();
    }
}

// Without the data service nothing is written or posted. In automatic mode Apply stays off even
// when the picks and shapes are ready.
void SpanBizLogicSS::updateApplyEnable() {
    const auto service = lockDataService();
    if (!service) {
        return;
    }
    PanelData& data = service->getPanelData();
    data.IsApplyEnable = isApplyReady() && !data.IsAutoAppliedMode;
    postPanelAction(host::panelkey::span::ApplyEnable);
}

// The resting and manipulator stages close the instruction, and Restart sets the icons without a
// text. Only Edges goes on past the switch, since its text depends on the mode, the kind of span
// and the shapes.
void SpanBizLogicSS::updateAtMouseInstruction() {
    auto& instruction = host::AtMouseInstruction::instance();
    switch (stage_) {
        case stage::Idle:
        case stage::Manipulator:
            instruction.close(host::AtMouseInstruction::CloseAll);
            instruction.resetCursor();
            return;
        case stage::Restart:
            instruction.setIcon(host::span::Icon);
            instruction.setCursorIcon(host::span::Cursor);
            return;
        case stage::Faces:
            instruction.show(isAutoAppliedMode() ? host::spantext::AutoFaces : host::spantext::ApplyFaces);
            return;
        case stage::Edges:
            break;
        default:
            return;
    }
    const bool automatic = isAutoAppliedMode();
    const bool stiffener = isStiffener();
    // An edited span keeps to its one edge, as a stiffener does.
    const bool oneEdge = stiffener || !editedSpan_.isNull();
    // The one-edge case counts only when the user applies by hand. In automatic mode an edited
    // plain span gets the ordinary edge text, and only a stiffener gets its own.
    const int first = automatic ? (stiffener ? host::spantext::AutoStiffenerEdges : host::spantext::AutoEdges)
                                : (oneEdge ? host::spantext::ApplyOneEdge : host::spantext::ApplyEdges);
    const EntityPointer shapeA = shapeAEntity();
    const EntityPointer shapeB = shapeBEntity();
    // The extra note needs a tapered span with both end shapes chosen and equal; a missing shape
    // is never compared.
    const bool sameShapes =
        isTapered() && !shapeA.isNull() && !shapeB.isNull() && host::EntityCompare::equals(shapeA, shapeB);
    if (sameShapes) {
        instruction.show(first, {}, host::spantext::SameShapes, {});
    } else {
        instruction.show(first);
    }
}

// The selection follows the stage entered: it becomes the stage's picks.
void SpanBizLogicSS::restoreSelection(const References& list) {
    SpanPicks::restoreSelection(list);
}

// Each panel value is posted under its own key, so a value that depends on the stage has to be
// added to this list to be refreshed on a stage change.
void SpanBizLogicSS::refreshStageButtons() {
    namespace key = host::panelkey::span;
    for (const char* name : {key::Stages, key::IsPopulated, key::IsActive, key::IsEnabled, key::TipColor}) {
        postPanelAction(name);
    }
}

}  // namespace drovek::vorla::plugin::modeling
