// The discrete-tie tool's frame: what its constructor binds and registers, its stage table, its
// table of panel events, the stage setter, and its channels to the panel.

#include "plugins/modelingplugin/bizlogic/ties/discretetiebizlogicss.h"

#include "host/api/base/servicehelper.h"
#include "host/api/keys/ties.h"
#include "host/api/observers/entityobservermanager.h"
#include "host/api/panels/atmouseinstruction.h"
#include "host/api/selection/selectionmanager.h"
#include "plugins/modelingplugin/api/zynibizlogicinterface.h"
#include "plugins/modelingplugin/bizlogic/toolkit/toolpanels.h"

namespace drovek::vorla::plugin::modeling {

namespace {

// The coordinate-input panel of the tool, and its operations.
constexpr const char* CoordInputPanel = "DiscreteTie";
constexpr const char* HidePanel = "hide";

// Order keys of the stage table: higher runs first.
constexpr std::int32_t ReleaseKey = 11;
constexpr std::int32_t ManipulatorKey = 10;
constexpr std::int32_t ClearKey = 5;
constexpr std::int32_t PlainKey = 0;
constexpr std::int32_t PreviewKey = -5;
constexpr std::int32_t PanelKey = -10;
constexpr std::int32_t FilterKey = -11;
constexpr std::int32_t SelectKey = -20;
constexpr std::int32_t RowsKey = -30;

using Set = StageStateSet;

Set of(TieStage stage) {
    return Set(static_cast<std::int32_t>(stage));
}

const Set Any = Set::anyState();
const Set ReferenceStages{static_cast<std::int32_t>(TieStage::ReferencePick),
                          static_cast<std::int32_t>(TieStage::ReferenceGiven)};
const Set PickedStages{static_cast<std::int32_t>(TieStage::ReferencePick),
                       static_cast<std::int32_t>(TieStage::ReferenceGiven),
                       static_cast<std::int32_t>(TieStage::CompliantDof)};

}  // namespace

DiscreteTieBizLogicSS::DiscreteTieBizLogicSS(Zyn::Framework::ZynIFactoryAccess* access)
    : generated::DiscreteTieBizLogicSSBase(access) {
    bindGestures();
    Zyn::ZynSmartPointer<host::ISelectionManagerInterface> selection;
    selection.narrowFrom(host::ServiceHelper::getSelectionManager().target(), true);
    selectionContextId_ = selection->getContextId(icu::UnicodeString(PluginNamespace));
    addTransitions();
    addPanelEvents();
    editEntityCallback_ = [this](const host::EntityReference& edited) { loadEditedTies(edited); };
    valuesCallback_ = [this](const Zyn::CmdParameters& values) { handleValuesChanged(values); };
    attachmentPreview_.setReferencePointMode(false);
    referencePreview_.setReferencePointMode(true);
}

DiscreteTieBizLogicSS::~DiscreteTieBizLogicSS() {
    host::EntityObserverManager::instance().removeObserver(
        this, icu::UnicodeString(host::entitytype::DiscreteTieRep));
    manipulator_.reset();
}

void DiscreteTieBizLogicSS::bindGestures() {
    bindHandler(GestureSlot::Key, this, &DiscreteTieBizLogicSS::onKey);
    bindHandler(GestureSlot::ManipulatorStep, this, &DiscreteTieBizLogicSS::onManipulatorMove);
    bindHandler(GestureSlot::ManipulatorDragEnd, this, &DiscreteTieBizLogicSS::forwardToManipulator);
    bindHandler(GestureSlot::ManipulatorShown, this, &DiscreteTieBizLogicSS::onPickAdded, true, true);
    bindHandler(GestureSlot::PrimaryClick, this, &DiscreteTieBizLogicSS::onManipulatorMove);
    bindHandler(GestureSlot::ConfirmStage, this, &DiscreteTieBizLogicSS::onPickFinished, true, true);
    stepBackHandler_ = bindGestureHandler(this, &DiscreteTieBizLogicSS::returnToFirstStage);
    bindHandler(GestureSlot::MouseMove, this, &DiscreteTieBizLogicSS::onMouseMove);
    bindHandler(GestureSlot::HandlePick, this, &DiscreteTieBizLogicSS::onManipulatorMove);
    bindHandler(GestureSlot::TransformHandlePress, this, &DiscreteTieBizLogicSS::onManipulatorMove);
    bindHandler(GestureSlot::TransformHandleDrag, this, &DiscreteTieBizLogicSS::onMouseMoveSnapped);
    bindHandler(GestureSlot::TransformHandleRelease, this, &DiscreteTieBizLogicSS::onManipulatorMove);
    bindHandler(GestureSlot::Pick, this, &DiscreteTieBizLogicSS::onPick, true, true);
    bindHandler(GestureSlot::AreaPick, this, &DiscreteTieBizLogicSS::onPick, true, true);
    bindHandler(GestureSlot::PreSelection, this, &DiscreteTieBizLogicSS::onPreSelect);
    bindHandler(GestureSlot::PreSelectionList, this, &DiscreteTieBizLogicSS::onPreSelect);
    bindHandler(GestureSlot::PickList, this, &DiscreteTieBizLogicSS::onPick, true, true);
    bindHandler(GestureSlot::SelectionChanged, this, &DiscreteTieBizLogicSS::onCoordPanelSwitchEvent);
    bindHandler(GestureSlot::Start, this, &DiscreteTieBizLogicSS::startNodeTieTool, true, true);
    bindHandler(GestureSlot::Terminate, this, &DiscreteTieBizLogicSS::endNodeTieTool, true, true);
}

StageAction DiscreteTieBizLogicSS::action(Handler member, std::int32_t order) {
    return StageAction([this, member] { (this->*member)(); }, order);
}

// The stage table, in the order its transitions are added: actions of one key run in this order.
void DiscreteTieBizLogicSS::addTransitions() {
    auto& t = stageTable_;
    const Set attachmentStage = of(TieStage::AttachmentPoints);
    const Set referencePick = of(TieStage::ReferencePick);
    const Set referenceGiven = of(TieStage::ReferenceGiven);
    t.addTransition(!PickedStages, PickedStages, action(&DiscreteTieBizLogicSS::highlightPicks, PlainKey));
    t.addTransition(PickedStages, !PickedStages,
                    action(&DiscreteTieBizLogicSS::clearFirstHighlight, ClearKey));
    t.addTransition(Any, Any, action(&DiscreteTieBizLogicSS::refreshReferencePreview, PreviewKey));
    t.addTransition(attachmentStage, !attachmentStage,
                    action(&DiscreteTieBizLogicSS::clearSelection, ClearKey));
    t.addTransition(referencePick, !referencePick, action(&DiscreteTieBizLogicSS::clearSelection, ClearKey));
    t.addTransition(Any, attachmentStage, action(&DiscreteTieBizLogicSS::selectAttachmentPicks, SelectKey));
    t.addTransition(Any, referencePick, action(&DiscreteTieBizLogicSS::selectReferencePoint, SelectKey));
    t.addTransition(Any, Any, action(&DiscreteTieBizLogicSS::refreshAttachmentMarker, PlainKey));
    t.addTransition(Any, Any, action(&DiscreteTieBizLogicSS::updateApplyEnabled, PlainKey));
    t.addTransition(Any, Any, action(&DiscreteTieBizLogicSS::applyStageFilter, FilterKey));
    t.addTransition(Any, Any, action(&DiscreteTieBizLogicSS::showStageInstruction, PlainKey));
    t.addTransition(Any, of(TieStage::CompliantDof),
                    action(&DiscreteTieBizLogicSS::fillCompliantDofRows, RowsKey));
    t.addTransition(Any, of(TieStage::Inactive), action(&DiscreteTieBizLogicSS::resetTool, PlainKey));
    t.addTransition(Any, of(TieStage::Reset), action(&DiscreteTieBizLogicSS::resetTool, PlainKey));
    t.addTransition(Any, Any, action(&DiscreteTieBizLogicSS::refreshStageButtons, PanelKey));
    t.addTransition(of(TieStage::CompliantDof), Any,
                    action(&DiscreteTieBizLogicSS::disableCompliantDofButton, PlainKey));
    t.addTransition(Any, referenceGiven,
                    action(&DiscreteTieBizLogicSS::showReferenceManipulator, ManipulatorKey));
    t.addTransition(referenceGiven, !referenceGiven,
                    action(&DiscreteTieBizLogicSS::releaseManipulator, ReleaseKey));
    t.addTransition(referencePick, attachmentStage,
                    action(&DiscreteTieBizLogicSS::hideReferencePreview, PanelKey));
    t.addTransition(Any, !ReferenceStages,
                    action(&DiscreteTieBizLogicSS::keepReferenceHighlight, PreviewKey));
    t.addTransition(Any, ReferenceStages, action(&DiscreteTieBizLogicSS::clearSecondHighlight, PreviewKey));
    t.addTransition(
        referencePick, !referencePick,
        StageAction([] { toolpanels::tellCoordInputPanel(CoordInputPanel, HidePanel); }, PlainKey));
    t.addTransition(Any, attachmentStage, StageAction([this] { attachmentStage_ = true; }, PlainKey));
    t.addTransition(Any, !attachmentStage, StageAction([this] { attachmentStage_ = false; }, PlainKey));
}

// The panel's events by name; a name may appear more than once, and every entry of it runs.
void DiscreteTieBizLogicSS::addPanelEvents() {
    using T = DiscreteTieBizLogicSS;
    panelEvents_ = {
        {"Name", &T::emptyHandler, true, false},
        {"Apply", &T::onApply, true, false},
        {"Description", &T::emptyHandler, true, false},
        {"IsAutoAppliedMode", &T::onAutoAppliedModeChanged, true, false},
        {"DistributionType", &T::onDistributionChanged, true, false},
        {"DistributionProperties", &T::onDistributionChanged, true, false},
        {"CompliantDofDone", &T::onCompliantDofDone, true, true},
        {"CompliantDofCancel", &T::onCompliantDofCancel, true, true},
        {"HighlightReferencePoint", &T::onHighlightReferencePoint, false, false},
        {"UnhighlightReferencePoint", &T::onUnhighlightReferencePoint, false, false},
        {"HighlightAttachPoint", &T::onHighlightAttachPoint, false, false},
        {"UnhighlightAttachPoint", &T::onUnhighlightAttachPoint, false, false},
        {"SetCoordinatePoint", &T::onSetCoordinatePoint, false, false},
        {"NodeTieName", &T::onNodeTieName, true, false},
        {"BeginEditCompliantDoF", &T::onBeginEditCompliantDoF, true, false},
        {"DiscreteTieName", &T::onDiscreteTieName, true, false},
        {"NodeTieReferDoF", &T::onNodeTieReferDoF, true, false},
        {"DiscreteTieReferDoF", &T::onDiscreteTieReferDoF, true, false},
        {"ModifyAttachmentId", &T::onModifyAttachmentId, true, false},
        {"ModifyReferId", &T::onModifyReferId, true, false},
        {"ModifyDof", &T::onModifyDof, true, false},
        {"NewDiscreteTie", &T::onNewDiscreteTie, true, false},
        {"DiscereTiesEditDone", &T::onEditDone, true, false},
        {"DeleteDiscreteTie", &T::onDeleteDiscreteTie, true, false},
        {"DeleteNodeTie", &T::onDeleteNodeTie, true, false},
        {"PreHighlightNodeTie", &T::onPreHighlightNodeTie, false, false},
        {"ClearPreHighlightNodeTie", &T::onClearPreHighlightNodeTie, false, false},
        {"PreHighlightDiscreteTie", &T::onPreHighlightDiscreteTie, false, false},
        {"ClearPreHighlightDiscreteTie", &T::onClearPreHighlightDiscreteTie, false, false},
        {"HighlightNodeTie", &T::onHighlightNodeTie, false, false},
        {"ClearHighlightNodeTie", &T::onClearHighlightNodeTie, false, false},
        {"HighlightDiscreteTie", &T::onHighlightDiscreteTie, false, false},
        {"ClearHighlightDiscreteTie", &T::onClearHighlightDiscreteTie, false, false},
        {"PreHighlightReferPoint", &T::onPreHighlightReferPoint, false, false},
        {"ClearPreHighlightReferPoint", &T::onClearPreHighlightReferPoint, false, false},
        {"PreHighlightAttachPoints", &T::onPreHighlightAttachPoints, false, false},
        {"ClearPreHighlightAttachPoints", &T::onClearPreHighlightAttachPoints, false, false},
        {"ClearHighlight", &T::onClearHighlight, false, false},
        {"ClearPreHighlight", &T::onClearPreHighlight, false, false},
        {"Try2CloseDiscreteTiesPanel", &T::onTryClosePanel, false, false},
        {"ChangeNodeTieVisibility", &T::onChangeNodeTieVisibility, false, false},
        {"ChangeDiscreteTieVisibility", &T::onChangeDiscreteTieVisibility, false, false},
    };
}

void DiscreteTieBizLogicSS::setStage(TieStage stage) {
    stageTable_.moveTo(stage_, stage);
}

void DiscreteTieBizLogicSS::firePanelEvent(std::string name) {
    const auto panel = lockDataService();
    if (!panel) {
        return;
    }
    for (const PanelEventEntry& entry : panelEvents_) {
        if (entry.name == name) {
            const host::ScopeWait wait(entry.firstWait, entry.secondWait);
            (this->*entry.handler)();
        }
    }
}

void DiscreteTieBizLogicSS::sendPanelEvent(const std::string& name) {
    const auto panel = lockDataService();
    if (!panel) {
        return;
    }
    if (auto* sink = panel->getEventSink()) {
        sink->onEvent(name.c_str());
    }
}

bool DiscreteTieBizLogicSS::readForm(Form& out) {
    const auto panel = lockDataService();
    if (!panel) {
        return false;
    }
    out = panel->getPanelData();
    return true;
}

}  // namespace drovek::vorla::plugin::modeling
