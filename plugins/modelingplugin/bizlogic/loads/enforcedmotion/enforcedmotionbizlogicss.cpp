// The tool's construction, its stage table, the actions the table runs and the stage buttons.

#include "plugins/modelingplugin/bizlogic/loads/enforcedmotion/enforcedmotionbizlogicss.h"

#include <set>
#include <string_view>

#include "host/api/base/pluginhelper.h"
#include "host/api/base/servicehelper.h"
#include "host/api/display/colorargb.h"
#include "host/api/display/zynidisplay3ddatamanagerinterface.h"
#include "host/api/gesture/guiexecutive.h"
#include "host/api/keys/tools.h"
#include "host/api/loads/nodetie.h"
#include "host/api/messages/localstr.h"
#include "host/api/panels/atmouseinstruction.h"
#include "host/api/selection/selectfilter.h"
#include "host/api/selection/selectionmanager.h"
#include "host/api/workitems/workitemmanager.h"
#include "plugins/modelingplugin/api/iw2coordinputpaneldsinterface.h"
#include "plugins/modelingplugin/api/objectorientationqueries.h"
#include "plugins/modelingplugin/api/zynibizlogicinterface.h"
#include "plugins/modelingplugin/bizlogic/loads/enforcedmotion/motionpanel.h"
#include "plugins/modelingplugin/bizlogic/toolkit/changesource.h"
#include "plugins/modelingplugin/bizlogic/toolkit/interfacecast.h"
#include "plugins/modelingplugin/bizlogic/toolkit/pickstate.h"
#include "plugins/modelingplugin/bizlogic/toolkit/toolpanels.h"

namespace drovek::vorla::plugin::modeling {

namespace {

namespace stagekey = host::panelkey::stagebutton;

using Stage = MotionStage;

constexpr const char* RemoteFilter = "EnforcedMotion.Select.Remote";
constexpr const char* RegionGlyphFilter = "EnforcedMotion.Select.Region.Glyph";
constexpr const char* RegionArrowFilter = "EnforcedMotion.Select.Region.Manipulator";
constexpr const char* RegionTransformFilter = "EnforcedMotion.Select.Region.Transform";
constexpr const char* RemoteGlyphFilter = "EnforcedMotion.Select.Remote.Glyph";
constexpr const char* RemoteArrowFilter = "EnforcedMotion.Select.Remote.Manipulator";
constexpr const char* RemoteTransformFilter = "EnforcedMotion.Select.Remote.Transform";
constexpr const char* CoordInputPanel = "EnforcedMotion";
// The highlight style of the tool's picks, and the selection kind of its own selection.
constexpr std::int32_t PickHighlightStyle = 4;
constexpr std::int32_t ToolSelectionIndex = 0;

// The at-mouse instructions of the picking stages, by approach and mode.
constexpr int AutoRegionInstruction = 53001;
constexpr int ManualRegionInstruction = 53002;
constexpr int AutoRemoteInstruction = 53003;
constexpr int ManualRemoteInstruction = 53004;
constexpr const char* ToolIcon = "enforcedD.png";
constexpr const char* ToolCursor = "motion_cursors.cur";
constexpr const char* TransformErrorIcon = "sim_status_executed_warning.png";
constexpr int CloseInstruction = 2;

constexpr std::int32_t RegionsButton = 0;
constexpr std::int32_t RemoteButton = 1;

// A pick filter: the pick kinds it lets through, its flag and its pick mode.
struct StageFilter {
    const char* name;
    std::uint16_t mask;
    bool flag;
    // A pick takes one entity.
    bool singlePick;
    std::int32_t changeMode;
    bool modeFlag;
};

constexpr StageFilter StageFilters[] = {
    {"EnforcedMotion.Select.Region.Remote", 0x4007, true, false, 2, true},
    {"EnforcedMotion.Select.Region.Direct", 0xC001, false, true, 4, false},
    {RemoteFilter, 0x0030, false, true, 4, false},
    {RegionTransformFilter, 0xC189, false, true, 4, false},
    {RemoteTransformFilter, 0x01B8, false, true, 4, false},
    {RegionGlyphFilter, 0xC189, false, true, 4, false},
    {RemoteGlyphFilter, 0x01B8, false, true, 4, false},
    {RegionArrowFilter, 0xFF89, false, true, 4, false},
    {RemoteArrowFilter, 0x3FB8, false, true, 4, false},
};
constexpr const char* RemoteRegionFilter = StageFilters[0].name;
constexpr const char* DirectRegionFilter = StageFilters[1].name;

constexpr std::int32_t number(Stage stage) {
    return static_cast<std::int32_t>(stage);
}

Zyn::ZynSmartPointer<host::ZynIDisplay3DDataManagerInterface> displayData() {
    return softCast<host::ZynIDisplay3DDataManagerInterface>(host::ServiceHelper::getDisplayDataManager());
}

}  // namespace

EnforcedMotionBizLogicSS::EnforcedMotionBizLogicSS(Zyn::Framework::ZynIFactoryAccess* access)
    : generated::EnforcedMotionBizLogicSSBase(access), session_(this) {
    bindHandler(GestureSlot::Start, this, &EnforcedMotionBizLogicSS::onToolStarted);
    bindHandler(GestureSlot::Terminate, this, &EnforcedMotionBizLogicSS::onToolFinished);
    bindHandler(GestureSlot::Pick, this, &EnforcedMotionBizLogicSS::onGlyphEvent);
    bindHandler(GestureSlot::AreaPick, this, &EnforcedMotionBizLogicSS::onGlyphEvent);
    bindHandler(GestureSlot::SelectionChanged, this, &EnforcedMotionBizLogicSS::onEventType31);
    bindHandler(GestureSlot::PickList, this, &EnforcedMotionBizLogicSS::onGlyphEvent);
    bindHandler(GestureSlot::ConfirmStage, this, &EnforcedMotionBizLogicSS::onEventType5Sub2);
    stepBackHandler_ = bindGestureHandler(this, &EnforcedMotionBizLogicSS::onStageBack);
    bindHandler(GestureSlot::CommandWithSelection, this, &EnforcedMotionBizLogicSS::onApplyCode);
    bindHandler(GestureSlot::Key, this, &EnforcedMotionBizLogicSS::onEventType1);
    bindHandler(GestureSlot::Drag, this, &EnforcedMotionBizLogicSS::onEventType2);
    bindHandler(GestureSlot::HandlePick, this, &EnforcedMotionBizLogicSS::onTransformPick);
    bindHandler(GestureSlot::ManipulatorDragEnd, this, &EnforcedMotionBizLogicSS::onDrag);
    bindHandler(GestureSlot::ManipulatorStep, this, &EnforcedMotionBizLogicSS::onPick);
    bindHandler(GestureSlot::PrimaryClick, this, &EnforcedMotionBizLogicSS::onPick);
    bindHandler(GestureSlot::TransformHandlePress, this, &EnforcedMotionBizLogicSS::onEventType13);
    bindHandler(GestureSlot::TransformHandleDrag, this, &EnforcedMotionBizLogicSS::onEventType14);
    bindHandler(GestureSlot::TransformHandleRelease, this, &EnforcedMotionBizLogicSS::onTransformPick);
    bindHandler(GestureSlot::MouseMove, this, &EnforcedMotionBizLogicSS::onEventType7);
    bindHandler(GestureSlot::Hover, this, &EnforcedMotionBizLogicSS::onHover);
    bindHandler(GestureSlot::PreSelection, this, &EnforcedMotionBizLogicSS::onPrePick);
    editEntityCallback_ = [this](const host::EntityReference& reference) { onEditEntity(reference); };
    valuesCallback_ = [this](const Zyn::CmdParameters& values) { onPanelValues(values); };
    bindHandler(GestureSlot::ManipulatorLeave, this, &EnforcedMotionBizLogicSS::onPickSecondary);
    bindHandler(GestureSlot::SnappedPick, this, &EnforcedMotionBizLogicSS::onEventCode103);
    bindHandler(GestureSlot::PropertyChanged, this, &EnforcedMotionBizLogicSS::onPanelValue);
    undoRedoHandler(UndoRedoSlot::UndoOrRedo) =
        bindGestureHandler(this, &EnforcedMotionBizLogicSS::onUndoRedoEvent);

    selectionContextId_ = host::SelectionState::instance().contextId(PluginNamespace);
    buildStageTable();
    addReactions();
}

EnforcedMotionBizLogicSS::~EnforcedMotionBizLogicSS() = default;

void EnforcedMotionBizLogicSS::setStage(Stage next) {
    stageTable_.moveTo(currentStage_, number(next));
}

void EnforcedMotionBizLogicSS::restartStages() {
    setStage(Stage::Starting);
    setStage(Stage::PickRegions);
}

bool EnforcedMotionBizLogicSS::isAutoApplied() const {
    return dataService_ && dataService_->isAutoAppliedMode();
}

bool EnforcedMotionBizLogicSS::isRemoteApproach() const {
    return dataService_ && dataService_->isRemoteApproach();
}

StageAction EnforcedMotionBizLogicSS::act(void (EnforcedMotionBizLogicSS::*member)(), std::int32_t order) {
    return StageAction([this, member] { (this->*member)(); }, order);
}

// The transitions run in the order they are added among actions of one order, so the three parts
// of the table are added one after the other.
void EnforcedMotionBizLogicSS::buildStageTable() {
    addPickTransitions();
    addFilterTransitions();
    addViewTransitions();
}

void EnforcedMotionBizLogicSS::addPickTransitions() {
    using S = StageStateSet;
    const S any = S::anyState();
    const S remoteWork{4, 5, 6, 8, 11, 12};
    const S remoteShown{6, 8, 11, 12};
    const S picking{2, 3};
    auto& t = stageTable_;
    t.addTransition(!remoteWork, remoteWork, act(&EnforcedMotionBizLogicSS::highlightRegionPicks, 0));
    t.addTransition(remoteWork, !remoteWork, act(&EnforcedMotionBizLogicSS::unhighlightRegionPicks, 5));
    t.addTransition(remoteShown, picking, act(&EnforcedMotionBizLogicSS::highlightRemotePicks, 0));
    t.addTransition(picking, !picking, act(&EnforcedMotionBizLogicSS::unhighlightRemotePicks, 5));
    t.addTransition(!S{0, 1, 2}, S{0, 1, 2}, StageAction([this] { regionRefs_ = {}; }, 0));
    t.addTransition(
        any, S{0, 1, 4},
        StageAction([this] { resetPickState(remoteRegionRefs_, remotePointPicked_, remotePoint_); }, 0));
    t.addTransition(any, any, act(&EnforcedMotionBizLogicSS::showStageInstruction, -10));
    t.addTransition(any, any, act(&EnforcedMotionBizLogicSS::notifyStageProperties, -10));
    t.addTransition(any, any, act(&EnforcedMotionBizLogicSS::notifyApplyEnable, -10));
    t.addTransition(3, any, StageAction([this] { syncSelection({}); }, 5));
    t.addTransition(4, any, StageAction([this] { syncSelection({}); }, 5));
    t.addTransition(any, 3, act(&EnforcedMotionBizLogicSS::selectRegionPicks, -11));
    t.addTransition(!picking, picking, act(&EnforcedMotionBizLogicSS::setRegionPickFilter, -10));
}

void EnforcedMotionBizLogicSS::addFilterTransitions() {
    using S = StageStateSet;
    const auto filter = [this](const char* name) {
        return StageAction([this, name] { setStageFilter(name); }, -10);
    };
    const S regionArrows{9, 10};
    const S remoteArrows{11, 12};
    const S remotePicking{4, 6};
    auto& t = stageTable_;
    t.addTransition(!remotePicking, remotePicking, filter(RemoteFilter));
    t.addTransition(!S(7), 7, filter(RegionGlyphFilter));
    t.addTransition(!regionArrows, regionArrows, filter(RegionArrowFilter));
    t.addTransition(!S(5), 5, filter(RegionTransformFilter));
    t.addTransition(!S(8), 8, filter(RemoteGlyphFilter));
    t.addTransition(!remoteArrows, remoteArrows, filter(RemoteArrowFilter));
    t.addTransition(!S(6), 6, filter(RemoteTransformFilter));
}

void EnforcedMotionBizLogicSS::addViewTransitions() {
    using S = StageStateSet;
    const S any = S::anyState();
    const S translationArrows{9, 11};
    const S rotationArrows{10, 12};
    auto& t = stageTable_;
    t.addTransition(!S(5), 5, act(&EnforcedMotionBizLogicSS::createRegionTransformManipulator, 10));
    t.addTransition(5, !S(5), StageAction([this] { transform_.release(); }, 10));
    t.addTransition(!S(6), 6, act(&EnforcedMotionBizLogicSS::createRemoteTransformManipulator, 10));
    t.addTransition(6, !S(6), StageAction([this] { transform_.release(); }, 11));
    t.addTransition(0, 1, StageAction([this] { showNodes(true); }, 0));
    t.addTransition(any, 0, StageAction([this] { showNodes(false); }, 0));
    t.addTransition(4, !S(4),
                    StageAction([this] { showHideCoordInputPanel(host::panelkey::coordinput::Hide); }, 0));
    t.addTransition(!S(2), 2, act(&EnforcedMotionBizLogicSS::updatePreview, -5));
    t.addTransition(any, any, act(&EnforcedMotionBizLogicSS::updatePreview, -5));
    t.addTransition(!translationArrows, translationArrows,
                    act(&EnforcedMotionBizLogicSS::showArrowManipulatorTranslation, -6));
    t.addTransition(translationArrows, !translationArrows,
                    act(&EnforcedMotionBizLogicSS::hideArrowManipulator, -5));
    t.addTransition(!rotationArrows, rotationArrows,
                    act(&EnforcedMotionBizLogicSS::showArrowManipulatorRotation, -6));
    t.addTransition(rotationArrows, !rotationArrows,
                    act(&EnforcedMotionBizLogicSS::hideArrowManipulator, -5));
    t.addTransition(any, 3, StageAction([this] { regionStageEntered_ = true; }, 0));
    t.addTransition(any, !S(3), StageAction([this] { regionStageEntered_ = false; }, -20));
    t.addTransition(any, !S{2, 4}, StageAction([this] { preview_.setGraphsFlag(true); }, -4));
    t.addTransition(any, S{2, 4}, StageAction([this] { preview_.setGraphsFlag(false); }, -4));
    t.addTransition(S{5, 6, 9, 10, 11, 12}, any, StageAction([this] { dragActive_ = false; }, 0));
}

void EnforcedMotionBizLogicSS::highlightRegionPicks() {
    host::EntityReferenceSequence ties;
    const host::EntityReferenceSequence plain = host::TieAssistantTool::filterOutTies(regionRefs_, ties);
    const auto manager = displayData();
    if (!manager) {
        return;
    }
    if (!plain.empty()) {
        manager->highlightEntitySequence(regionHighlightId_, PickHighlightStyle, plain);
    }
    if (!ties.empty()) {
        manager->highlightEntitySequence(tieHighlightId_, PickHighlightStyle, ties);
    }
}

void EnforcedMotionBizLogicSS::unhighlightRegionPicks() {
    if (const auto manager = displayData()) {
        manager->clearHighlights({regionHighlightId_, tieHighlightId_}, 0);
    }
}

void EnforcedMotionBizLogicSS::highlightRemotePicks() {
    if (const auto manager = displayData()) {
        manager->highlightEntitySequence(remoteHighlightId_, PickHighlightStyle, remoteRegionRefs_);
    }
}

void EnforcedMotionBizLogicSS::unhighlightRemotePicks() {
    if (const auto manager = displayData()) {
        manager->clearHighlights({remoteHighlightId_}, 0);
    }
}

void EnforcedMotionBizLogicSS::setStageFilter(const char* name) {
    for (const StageFilter& entry : StageFilters) {
        if (std::string_view(entry.name) != name) {
            continue;
        }
        auto& filter = host::SelectFilter::instance();
        Zyn::ZynSequence<std::uint32_t> types;
        for (const std::uint64_t id : pickableTypeIds(entry.mask)) {
            types.push_back(static_cast<std::uint32_t>(id));
        }
        filter.initStageFilterByID(types, entry.flag, entry.name);
        filter.setPickMode(entry.singlePick, entry.changeMode, entry.modeFlag);
        return;
    }
}

void EnforcedMotionBizLogicSS::setRegionPickFilter() {
    setStageFilter(isRemoteApproach() ? RemoteRegionFilter : DirectRegionFilter);
}

void EnforcedMotionBizLogicSS::showStageInstruction() {
    auto& instruction = host::AtMouseInstruction::instance();
    switch (currentStage()) {
        case Stage::NotRunning:
            instruction.close(CloseInstruction);
            instruction.resetCursor();
            return;
        case Stage::Starting:
        case Stage::PickRegions:
        case Stage::RegionsPicked:
        case Stage::PickRemote:
            instruction.setIcon(ToolIcon);
            instruction.setCursorIcon(ToolCursor);
            break;
        case Stage::OrientRegions:
        case Stage::PlaceRemote:
            instruction.setIcon(ToolIcon);
            instruction.setErrorIcon(TransformErrorIcon);
            return;
        default:
            instruction.close(CloseInstruction);
            return;
    }
    if (currentStage() == Stage::PickRegions || currentStage() == Stage::RegionsPicked) {
        instruction.show(isAutoApplied() ? AutoRegionInstruction : ManualRegionInstruction);
    } else if (currentStage() == Stage::PickRemote) {
        instruction.show(isAutoApplied() ? AutoRemoteInstruction : ManualRemoteInstruction);
    }
}

void EnforcedMotionBizLogicSS::notifyPanelProperty(const char* key) {
    panel_.notify(key);
}

void EnforcedMotionBizLogicSS::notifyStageProperties() {
    panel_.notifyStageButtons();
}

void EnforcedMotionBizLogicSS::notifyApplyEnable() {
    panel_.notifyApplyEnable();
}

void EnforcedMotionBizLogicSS::showNodes(bool shown) {
    host::SelectFilter::instance().showNode(shown);
    host::SelectFilter::instance().showHideVertex(shown);
}

void EnforcedMotionBizLogicSS::showHideCoordInputPanel(const std::string& operation) {
    toolpanels::tellCoordInputPanel(CoordInputPanel, operation.c_str());
}

bool EnforcedMotionBizLogicSS::isCoordInputPanelVisible() {
    return toolpanels::isCoordInputPanelVisible(CoordInputPanel, toolpanels::VisibilityAnswer::Flag);
}

void EnforcedMotionBizLogicSS::useCoordInputPoint() {
    const auto input = softCast<IW2CoordInputPanelDSInterface>(dataService_);
    if (input) {
        remotePoint_ = input->getCoordValue();
        remoteRegionRefs_ = {};
        remotePointPicked_ = true;
        if (isAutoApplied()) {
            (void)apply();
            return;
        }
    }
    setStage(Stage::RemoteGlyph);
    setStage(Stage::PlaceRemote);
}

// The stage buttons.

std::int32_t EnforcedMotionBizLogicSS::getCurrentStage() {
    switch (currentStage()) {
        case Stage::PickRemote:
        case Stage::PlaceRemote:
        case Stage::RemoteGlyph:
        case Stage::RemoteTranslation:
        case Stage::RemoteRotation:
            return RemoteButton;
        default:
            return RegionsButton;
    }
}

void EnforcedMotionBizLogicSS::stageButtonPressed(std::int32_t index) {
    if (isAutoApplied()) {
        return;
    }
    host::WorkItemManager::instance().push([this, index] { pressStageButton(index); }, true);
}

void EnforcedMotionBizLogicSS::pressStageButton(std::int32_t index) {
    if (index == RegionsButton && getCurrentStage() == RemoteButton) {
        setStage(regionRefs_.empty() ? Stage::PickRegions : Stage::RegionsPicked);
    } else if (index == RemoteButton &&
               (currentStage() == Stage::PickRegions || currentStage() == Stage::RegionsPicked)) {
        if (remotePointPicked_) {
            setStage(Stage::RemoteGlyph);
            setStage(Stage::PlaceRemote);
        } else {
            setStage(Stage::PickRemote);
        }
    }
}

void EnforcedMotionBizLogicSS::onStageButtonReset(std::int32_t index) {
    if (isAutoApplied()) {
        return;
    }
    host::WorkItemManager::instance().push([this, index] { clearStageWork(index); }, true);
}

void EnforcedMotionBizLogicSS::clearStageWork(std::int32_t index) {
    if (index == RegionsButton) {
        if (getCurrentStage() == RegionsButton) {
            setStage(Stage::PickRegions);
            return;
        }
        regionRefs_ = {};
        unhighlightRegionPicks();
    } else if (index == RemoteButton) {
        if (getCurrentStage() == RemoteButton) {
            setStage(Stage::PickRemote);
            return;
        }
        unhighlightRemotePicks();
        resetPickState(remoteRegionRefs_, remotePointPicked_, remotePoint_);
    } else {
        return;
    }
    updatePreview();
    notifyStageProperties();
}

void EnforcedMotionBizLogicSS::getStageMessages(Zyn::ZynSequence<std::string>& names) {
    names = {};
    if (isRemoteApproach()) {
        names.push_back("ENFORCED_MOTION_REMOTE_STAGE_1_MSG");
        names.push_back("ENFORCED_MOTION_REMOTE_STAGE_2_MSG");
    }
}

void EnforcedMotionBizLogicSS::getStageTooltips(Zyn::ZynSequence<std::string>& tooltips) {
    tooltips = {};
    tooltips.push_back("ToolTip_EnforcedMotionApproachs_StageButton_Stage0");
    tooltips.push_back("ToolTip_EnforcedMotionApproachs_StageButton_Stage1");
}

bool EnforcedMotionBizLogicSS::isStageEnabled(std::int32_t /*index*/) {
    return isRemoteApproach();
}

bool EnforcedMotionBizLogicSS::isStagePopulated(std::int32_t index) {
    if (index == RegionsButton) {
        return !regionRefs_.empty();
    }
    return index == RemoteButton && remotePointPicked_;
}

std::string EnforcedMotionBizLogicSS::getStageTipColor(std::int32_t index) {
    if ((index != RegionsButton && index != RemoteButton) || index == getCurrentStage() ||
        !isStagePopulated(index)) {
        return {};
    }
    return index == RegionsButton ? host::toolcolor::GreenText : host::toolcolor::PinkText;
}

void EnforcedMotionBizLogicSS::showTransformManipulator() {
    if (transform_.get()) {
        transform_.get()->show();
    }
}

void EnforcedMotionBizLogicSS::hideTransformManipulator() {
    if (transform_.get()) {
        transform_.get()->hide();
    }
}

void EnforcedMotionBizLogicSS::selectRegionPicks() {
    syncSelection(regionRefs_);
}

void EnforcedMotionBizLogicSS::syncSelection(const host::EntityReferenceSequence& entities) {
    auto& selection = host::SelectionState::instance();
    host::EntityReferenceSequence current;
    for (const host::EntityReference& selected : selection.selection()) {
        current.push_back(selected);
    }
    const std::set<host::EntityReference> now(current.begin(), current.end());
    const std::set<host::EntityReference> wanted(entities.begin(), entities.end());
    const auto manager = displayData();
    if (now == wanted) {
        if (entities.empty() && manager) {
            manager->clearHighlights({ToolSelectionIndex}, 0);
        }
        return;
    }
    selection.select(host::SelectionMode::Replace, entities, selectionContextId_);
    if (manager) {
        manager->highlightEntitySequence(ToolSelectionIndex, 1, current);
        manager->highlightEntitySequence(ToolSelectionIndex, 0, entities);
    }
}

Zyn::ZynResult_22_3 EnforcedMotionBizLogicSS::onPanelValue(const std::string& key,
                                                           const Zyn::ZynAny_22_3& value) {
    if (!dataService_ || !motionpanel::typeIntoData(*dataService_, key, value)) {
        return Zyn::ZynResult_22_3::failure();
    }
    return {};
}

}  // namespace drovek::vorla::plugin::modeling
