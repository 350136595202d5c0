// The span tool's gestures: its start and end (which takes its previews away), the picks of edges
// and plate faces (which the previews follow; facet bodies are taken out of a pick), the keys that
// restart the stages, the clicks that advance or step back, and the cursor while the pointer moves.

#include "host/api/base/pluginhelper.h"
#include "host/api/gesture/gestureeventtype.h"
#include "host/api/keys/assignment.h"
#include "host/api/keys/composites.h"
#include "host/api/keys/spans.h"
#include "host/api/mesh/meshhelper.h"
#include "host/api/messages/localstr.h"
#include "host/api/messages/messagehandler.h"
#include "host/api/panels/atmouseinstruction.h"
#include "host/api/utilities/entitycompare.h"
#include "host/api/workitems/workitemmanager.h"
#include "plugins/modelingplugin/bizlogic/coordinates/coordinatestageinput.h"
#include "plugins/modelingplugin/bizlogic/observers/changekinds.h"
#include "plugins/modelingplugin/bizlogic/previews/odmvisibility.h"
#include "plugins/modelingplugin/bizlogic/spans/spanbizlogicss.h"
#include "plugins/modelingplugin/bizlogic/spans/spanpicks.h"
#include "plugins/modelingplugin/bizlogic/spans/spanstages.h"
#include "plugins/modelingplugin/bizlogic/toolkit/facetselection.h"
#include "plugins/modelingplugin/bizlogic/toolkit/interfacecast.h"

namespace drovek::vorla::plugin::modeling {

namespace {

// The display categories of spans drawn as lines and as bodies, shown while the tool runs.
constexpr std::uint32_t SpanLinesCategory = 1;
constexpr std::uint32_t SpanBodiesCategory = 2;

Zyn::ZynSequence<std::uint32_t> spanCategories() {
    return Zyn::ZynSequence<std::uint32_t>{SpanLinesCategory, SpanBodiesCategory};
}

}  // namespace

Zyn::ZynResult_22_3 SpanBizLogicSS::onToolStart() {
    spanObservation_.observe(this, icu::UnicodeString(host::entitytype::BeamSpan));
    picks_.registerHighlights();
    preview_.removeAfter(0);
    firstPass_ = true;
    const auto service = lockDataService();
    editedSpan_ = service ? service->getEditedSpan() : Zyn::ZynSmartPointer<IBeamSpanEntityInterface>();
    restartStages();
    setODMVisibilities(true, spanCategories());
    return {};
}

Zyn::ZynResult_22_3 SpanBizLogicSS::onToolEnd() {
    moveToStage(span::stage::Idle);
    spanObservation_.stop();
    picks_.releaseHighlights();
    preview_.removeAfter(0);
    manipulator_.discard();
    editedSpan_.release();
    picks_.clear();
    manipulator_.forgetHandle();
    auto& instruction = host::AtMouseInstruction::instance();
    instruction.resetCursor();
    instruction.close(host::AtMouseInstruction::CloseAll);
    instruction.terminate();
    setODMVisibilities(false, spanCategories());
    return {};
}

Zyn::ZynResult_22_3 SpanBizLogicSS::onPick(const Event& event, const References& picks) {
    if (undoRedoGuard_ && event.eventType == static_cast<std::int32_t>(host::GestureEventType::AreaPick)) {
        return {};
    }
    References kept = picks;
    if (!kept.empty() && host::GeometryHelp::removeFacetBody(kept)) {
        clearFacetSelection();
        host::MessageHandler::showMessage(
            host::LocalStr(host::compositetext::ClearFacetBodySelection).getUStr(), host::Severity::Warning);
    }
    if (kept.empty()) {
        return {};
    }
    pickKept(event, kept);
    return {};
}

void SpanBizLogicSS::pickKept(const Event& event, const References& picks) {
    if (stage_ == span::stage::Edges) {
        pickEdges(picks);
    } else if (stage_ == span::stage::Faces) {
        pickFaces(picks);
    } else if (stage_ == span::stage::Manipulator) {
        pickHandles(event, picks);
    }
}

void SpanBizLogicSS::pickEdges(const References& picks) {
    const References edges = filterByTypes(picks, edgeTypeIds(true));
    if (const References handles = filterByTypes(picks, handleTypeIds()); !handles.empty()) {
        manipulator_.setPickedHandle(handles[0]);
        moveToStage(span::stage::Manipulator);
        return;
    }
    if (sameEntitySet(edges, picks_.edges()) || (edges.empty() && manipulator_.isShown())) {
        return;
    }
    picks_.setEdges(edges);
    updatePreview();
    if (isStiffener()) {
        refreshStageButtons();
    }
    if (!isAutoAppliedMode()) {
        updateApplyEnable();
    } else if (!picks_.edges().empty()) {
        if (isStiffener()) {
            moveToStage(span::stage::Faces);
        } else {
            postPanelAction(host::panelkey::span::ApplyCommand);
        }
    }
}

void SpanBizLogicSS::pickFaces(const References& picks) {
    const References faces = filterByTypes(picks, faceTypeIds());
    if (sameEntitySet(faces, picks_.faces())) {
        return;
    }
    picks_.setFaces(faces);
    if (isStiffener()) {
        refreshStageButtons();
        updateStiffenerOffsets(false);
    }
    updatePreview();
    if (!isAutoAppliedMode()) {
        updateApplyEnable();
    } else if (!picks_.edges().empty() && !picks_.faces().empty()) {
        postPanelAction(host::panelkey::span::ApplyCommand);
    }
}

// Another handle picked moves the manipulator there; a pick while it is attached is its own.
void SpanBizLogicSS::pickHandles(const Event& event, const References& picks) {
    if (manipulator_.isDragging()) {
        (void)forwardToManipulator(event, picks);
        return;
    }
    if (const References handles = filterByTypes(picks, handleTypeIds()); !handles.empty()) {
        manipulator_.setPickedHandle(handles[0]);
        setUpManipulator();
    } else if (manipulator_.isShown()) {
        (void)forwardToManipulator(event, picks);
    }
}

Zyn::ZynResult_22_3 SpanBizLogicSS::onRestartKey(const Event& event, const References& picks) {
    if (event.isEscape()) {
        // Leaving the manipulator is a restart of its own.
        if (!manipulator_.isShown()) {
            moveToStage(span::stage::Restart);
        }
        moveToStage(span::stage::Edges);
    } else if (event.keyCode != span::SwallowedKey) {
        (void)forwardToManipulator(event, picks);
    }
    return {};
}

Zyn::ZynResult_22_3 SpanBizLogicSS::onAdvance(const Event& /*event*/, const References& /*picks*/) {
    if (isAutoAppliedMode()) {
        return {};
    }
    if (!isStiffener()) {
        if (!picks_.edges().empty()) {
            postPanelAction(host::panelkey::span::ApplyCommand);
        }
    } else if (stage_ == span::stage::Edges && !picks_.edges().empty()) {
        moveToStage(span::stage::Faces);
    } else if (stage_ == span::stage::Faces && !picks_.faces().empty()) {
        postPanelAction(host::panelkey::span::ApplyCommand);
    }
    return {};
}

Zyn::ZynResult_22_3 SpanBizLogicSS::onBackToEdges(const Event& /*event*/, const References& /*picks*/) {
    if (!isAutoAppliedMode() && isStiffener() && stage_ == span::stage::Faces) {
        moveToStage(span::stage::Edges);
    }
    return {};
}

Zyn::ZynResult_22_3 SpanBizLogicSS::onHover(const Event& event, const References& picks) {
    auto& instruction = host::AtMouseInstruction::instance();
    if (!picks.empty() && host::GeometryHelp::isFacetBody(picks[0])) {
        instruction.setCursorIcon(FacetBodyCursor);
        instruction.show(host::spantext::FacetBody);
    } else if (picks.empty()) {
        instruction.setCursorIcon(host::span::Cursor);
        updateAtMouseInstruction();
    }
    return forwardToManipulator(event, picks);
}

bool SpanBizLogicSS::entityChanged(std::int32_t kind, const EntityPointer& entity) {
    const auto edited = softCast<appfw::IEntityInterface>(editedSpan_);
    if (edited.isNull() || entity.isNull() || !host::EntityCompare::equals(edited, entity)) {
        return false;
    }
    const bool undoRedo = host::PluginHelper::isUndoRedoCommand();
    if (undoRedo) {
        undoRedoGuard_ = true;
        host::WorkItemManager::instance().push([this] { undoRedoGuard_ = false; }, true);
    }
    if (kind == changekind::Removed) {
        // The span being edited is gone, by an undo of its making or a deletion: an edit of it
        // could only fail, so the tool lets go of it, shows it again for a redo to bring back as it
        // was, and the next Apply makes a new span of the edges picked.
        showEditedSpan(true);
        editedSpan_.release();
        restartStages();
    } else if (undoRedo) {
        restartStages();
    }
    return false;
}

}  // namespace drovek::vorla::plugin::modeling
