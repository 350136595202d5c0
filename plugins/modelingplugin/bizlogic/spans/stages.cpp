// The span tool's stage table and what each stage shows: the pick filter of the stage entered, the
// other stage's picks lit in their colour, the selection made equal to the stage's picks, the
// at-mouse instruction, the panel's stage buttons and whether Apply can run.

#include <array>
#include <set>

#include "host/api/base/servicehelper.h"
#include "host/api/display/zynidisplay3ddatamanagerinterface.h"
#include "host/api/keys/assignment.h"
#include "host/api/keys/spans.h"
#include "host/api/panels/atmouseinstruction.h"
#include "host/api/selection/selectfilter.h"
#include "host/api/selection/selectionmanager.h"
#include "host/api/tools/entconvert.h"
#include "host/api/utilities/entitycompare.h"
#include "plugins/modelingplugin/bizlogic/spans/spanbizlogicss.h"
#include "plugins/modelingplugin/bizlogic/spans/spanpicks.h"
#include "plugins/modelingplugin/bizlogic/spans/spanstages.h"
#include "plugins/modelingplugin/bizlogic/toolkit/interfacecast.h"

namespace drovek::vorla::plugin::modeling {

namespace {

using namespace span;

Zyn::ZynSmartPointer<host::ZynIDisplay3DDataManagerInterface> displayManager() {
    return strictCast<host::ZynIDisplay3DDataManagerInterface>(host::ServiceHelper::getDisplayDataManager());
}

void clearHighlight(std::uint32_t index) {
    displayManager()->clearHighlights(Zyn::ZynSequence<std::uint32_t>{index}, 0);
}

}  // namespace

void SpanBizLogicSS::fillStageTable() {
    using Tool = SpanBizLogicSS;
    const StageStateSet any = StageStateSet::anyState();
    auto& t = stageTable_;
    t.addTransition(any, any, StageAction::of(this, &Tool::updateAtMouseInstruction, order::Plain));
    t.addTransition(any, stage::Edges, StageAction::of(this, &Tool::setEdgePickFilter, order::Plain));
    t.addTransition(any, stage::Faces, StageAction::of(this, &Tool::setFacePickFilter, order::Plain));
    t.addTransition(stage::Edges, stage::Faces,
                    StageAction::of(this, &Tool::refreshStageButtons, order::Plain));
    t.addTransition(stage::Faces, stage::Edges,
                    StageAction::of(this, &Tool::refreshStageButtons, order::Plain));
    t.addTransition(any, stage::Faces,
                    StageAction::of(this, &Tool::lightPickedEdges, order::OtherStagePicks));
    t.addTransition(any, stage::Edges,
                    StageAction::of(this, &Tool::lightPickedFaces, order::OtherStagePicks));
    t.addTransition(stage::Edges, any, StageAction::of(this, &Tool::clearFaceHighlight, order::Clear));
    t.addTransition(stage::Faces, any, StageAction::of(this, &Tool::clearEdgeHighlight, order::Plain));
    t.addTransition(any, stage::Faces, StageAction::of(this, &Tool::selectPickedFaces, order::Plain));
    t.addTransition(any, stage::Edges, StageAction::of(this, &Tool::selectPickedEdges, order::Plain));
    t.addTransition(any, any, StageAction::of(this, &Tool::updateApplyEnable, order::Panel));
    t.addTransition(any, stage::Manipulator,
                    StageAction::of(this, &Tool::setManipulatorPickFilter, order::Plain));
    t.addTransition(any, stage::Manipulator,
                    StageAction::of(this, &Tool::setUpManipulator, order::Manipulator));
    t.addTransition(stage::Manipulator, any,
                    StageAction::of(this, &Tool::discardManipulator, order::ReleaseManipulator));
    t.addTransition(any, stage::Idle, StageAction::of(this, &Tool::showEditedSpanAgain, order::Plain));
    t.addTransition(stage::Idle, stage::Restart, StageAction::of(this, &Tool::hideEditedSpan, order::Plain));
    t.addTransition(stage::Restart, stage::Edges,
                    StageAction::of(this, &Tool::preparePanelRecord, order::PreparePass));
}

void SpanBizLogicSS::showEditedSpan(bool show) {
    if (editedSpan_.isNull()) {
        return;
    }
    displayManager()->setEntitiesVisible(References{editedSpan_->getEntityReference()}, show);
    editedSpan_->updateDisplay();
}

void SpanBizLogicSS::showEditedSpanAgain() {
    showEditedSpan(true);
}

void SpanBizLogicSS::hideEditedSpan() {
    showEditedSpan(false);
}

void SpanBizLogicSS::lightPickedEdges() {
    updateEdgeHighlight(false);
}

void SpanBizLogicSS::lightPickedFaces() {
    updateFaceHighlight(false);
}

void SpanBizLogicSS::clearEdgeHighlight() {
    updateEdgeHighlight(true);
}

void SpanBizLogicSS::clearFaceHighlight() {
    updateFaceHighlight(true);
}

void SpanBizLogicSS::selectPickedEdges() {
    restoreSelection(pickedEdges_);
}

void SpanBizLogicSS::selectPickedFaces() {
    restoreSelection(pickedFaces_);
}

void SpanBizLogicSS::setEdgePickFilter() {
    if (stage_ != stage::Edges) {
        return;
    }
    Zyn::ZynSequence<std::uint32_t> types = filterIdsOf(edgeTypeIds());
    types.push_back(host::filterTypeId(icu::UnicodeString(host::entitytype::BeamSpan)));
    const bool replace = isStiffener() || !editedSpan_.isNull();
    const auto mode = replace ? host::SelectionChangeMode::Replace : host::SelectionChangeMode::Toggle;
    // A plain span's ends can be moved by the handles of its preview, but not a numeric shape's of
    // the second type.
    if (!isStiffener() && !isNumericShapeType2(shapeAEntity()) && !isNumericShapeType2(shapeBEntity())) {
        for (const std::uint32_t handle : filterIdsOf(handleTypeIds())) {
            types.push_back(handle);
        }
    }
    auto& filter = host::SelectFilter::instance();
    filter.initStageFilterByID(types, mode != host::SelectionChangeMode::Replace, host::span::EdgeFilter);
    filter.setPickMode(true, mode, false);
}

void SpanBizLogicSS::setManipulatorPickFilter() {
    Zyn::ZynSequence<std::uint32_t> types = filterIdsOf(handleTypeIds());
    types.push_back(host::filterTypeId(icu::UnicodeString(host::entitytype::BeamSpan)));
    auto& filter = host::SelectFilter::instance();
    filter.initStageFilterByID(types, false, host::span::HandleFilter);
    filter.setPickMode(true, host::SelectionChangeMode::Replace, false);
}

void SpanBizLogicSS::setFacePickFilter() {
    if (stage_ != stage::Faces) {
        return;
    }
    Zyn::ZynSequence<std::uint32_t> types = filterIdsOf(faceTypeIds());
    types.push_back(host::filterTypeId(icu::UnicodeString(host::entitytype::BeamSpan)));
    auto& filter = host::SelectFilter::instance();
    filter.initStageFilterByID(types, false, host::span::FaceFilter);
    filter.setPickMode(true, host::SelectionChangeMode::Replace, false);
}

// While the user picks faces, the edges picked before stay lit in their colour.
void SpanBizLogicSS::updateEdgeHighlight(bool clear) {
    if (clear) {
        clearHighlight(edgeHighlightIndex_);
        return;
    }
    displayManager()->highlightEntitySequence(edgeHighlightIndex_, PieceHighlightMode, pickedEdges_);
}

void SpanBizLogicSS::updateFaceHighlight(bool clear) {
    if (clear) {
        clearHighlight(faceHighlightIndex_);
        return;
    }
    if (isStiffener()) {
        displayManager()->highlightEntitySequence(faceHighlightIndex_, PieceHighlightMode, pickedFaces_);
    }
}

void SpanBizLogicSS::updateApplyEnable() {
    const auto service = lockDataService();
    if (!service) {
        return;
    }
    PanelData& data = service->getPanelData();
    data.IsApplyEnable = isApplyReady() && !data.IsAutoAppliedMode;
    postPanelAction(host::panelkey::span::ApplyEnable);
}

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
    const int first = automatic
                          ? (stiffener ? host::spantext::AutoStiffenerEdges : host::spantext::AutoEdges)
                          : (stiffener ? host::spantext::ApplyStiffenerEdges : host::spantext::ApplyEdges);
    const EntityPointer shapeA = shapeAEntity();
    const EntityPointer shapeB = shapeBEntity();
    const bool sameShapes =
        isTapered() && !shapeA.isNull() && !shapeB.isNull() && host::EntityCompare::equals(shapeA, shapeB);
    if (sameShapes) {
        instruction.show(first, {}, host::spantext::SameShapes, {});
    } else {
        instruction.show(first);
    }
}

// The selection follows the stage entered: it becomes the stage's picks, the selection left lit as
// the one before, the picks as the one now.
void SpanBizLogicSS::restoreSelection(const References& list) {
    const auto selection =
        strictCast<host::ISelectionManagerInterface>(host::ServiceHelper::getSelectionManager());
    const References current = host::EntConvert::toEntRefSeq(selection->getSelection());
    const std::set<host::EntityReference> now(current.begin(), current.end());
    const std::set<host::EntityReference> wanted(list.begin(), list.end());
    if (now == wanted) {
        if (list.empty()) {
            clearHighlight(SelectionHighlight);
        }
        return;
    }
    host::ISelectionManagerInterface::ConstList picks;
    picks.narrowFrom(host::EntConvert::toEntRefList(list).target(), false);
    selection->selectEntities(ReplaceSelection, picks);
    displayManager()->highlightEntitySequence(SelectionHighlight, PreviousSelectionMode, current);
    displayManager()->highlightEntitySequence(SelectionHighlight, SelectionMode, list);
}

void SpanBizLogicSS::refreshStageButtons() {
    namespace key = host::panelkey::span;
    for (const char* name : {key::Stages, key::IsPopulated, key::IsActive, key::IsEnabled, key::TipColor}) {
        postPanelAction(name);
    }
}

}  // namespace drovek::vorla::plugin::modeling
