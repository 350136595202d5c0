// The coordinate-system tool's stages: what each change of stage runs, the instruction at the
// mouse, the pick filter of each stage, the selection of the stage's picks, the Apply switch and
// the panel's reload.

#include "framework/kernel/zynstringutility.h"
#include "host/api/base/pluginhelper.h"
#include "host/api/base/servicehelper.h"
#include "host/api/coordinates/coordinatesystems.h"
#include "host/api/display/zynidisplay3ddatamanagerinterface.h"
#include "host/api/gesture/guiexecutive.h"
#include "host/api/keys/tools.h"
#include "host/api/messages/localstr.h"
#include "host/api/messages/messagehandler.h"
#include "host/api/panels/atmouseinstruction.h"
#include "host/api/selection/selectfilter.h"
#include "host/api/selection/selectionmanager.h"
#include "host/api/tools/entconvert.h"
#include "plugins/modelingplugin/bizlogic/coordinates/coordinatesystembizlogicss.h"

namespace drovek::vorla::plugin::modeling {

namespace {

namespace stagekey = host::panelkey::stagebutton;

using Stage = CoordinateToolStage;

constexpr std::int32_t asInt(Stage stage) {
    return static_cast<std::int32_t>(stage);
}

// Instruction texts by stage, in automatic and in manual mode.
constexpr int OriginAutoInstruction = 92001;
constexpr int OriginManualInstruction = 92002;
constexpr int AxisAutoInstruction = 92003;
constexpr int AxisManualInstruction = 92004;
constexpr int PlaneAutoInstruction = 92005;
constexpr int PlaneManualInstruction = 92006;

constexpr const char* DefaultNameKey = "LABEL_COORDINATE_SYSTEM_TYPE_NAME";
constexpr const char* CoordInputPrefix = "CoordinateSystem.";
constexpr const char* HideInput = host::panelkey::coordinput::Hide;
constexpr const char* EulerCursor = "coordinate_system_eulerangle.cur";
constexpr const char* PickCursor = "coordinate_system_multiobject.cur";
constexpr std::int32_t SinglePickReplace = 4;
constexpr std::int32_t SelectionReplace = 4;
constexpr std::uint32_t StageHighlight = 0;
constexpr std::int32_t Unlight = 1;
constexpr std::int32_t Light = 0;

const char* typeIcon(std::int32_t type) {
    // Type 0 is rectangular and 1 cylindrical; any other value gets the spherical icon.
    switch (type) {
        case 0:
            return "coordinate_system_type_rectangular.png";
        case 1:
            return "coordinate_system_type_cylindrical.png";
        default:
            return "coordinate_system_type_spherical.png";
    }
}

const char* filterName(Stage stage) {
    switch (stage) {
        case Stage::OriginStage:
            return "Modeling.CoordinateSystem.Select.Origin";
        case Stage::AxisPointStage:
            return "Modeling.CoordinateSystem.Select.AxisPoint";
        case Stage::PlanePointStage:
            return "Modeling.CoordinateSystem.Select.PlanePoint";
        // Of the stages that addTransitions gives a pick filter, only the manipulator stage ends
        // up here.
        default:
            return "Modeling.CoordinateSystem.UTM";
    }
}

Zyn::ZynSequence<std::uint32_t> stageFilterTypes(Stage stage) {
    const auto& types = CoordinatePickTypes::instance();
    Zyn::ZynSequence<std::uint32_t> ids;
    const auto append = [&ids](const std::vector<std::uint64_t>& list) {
        for (const std::uint64_t id : list) {
            // The type ids are held in 64 bits and narrowed here to the 32 bits of the filter's
            // sequence.
            ids.push_back(static_cast<std::uint32_t>(id));
        }
    };
    append(types.geometry);
    // The preview's axis glyph can be picked for the origin only; geometry and existing systems
    // are admitted in every stage that uses this list.
    if (stage == Stage::OriginStage) {
        append(types.axisGlyph);
    }
    append(types.systems);
    return ids;
}

}  // namespace

// Fills the table that setStage works through. An entry runs its action when a move's start lies
// in the first set and its end in the second, so one move can run many actions: from the axis
// point to the plane point it refreshes the instruction, filter, buttons, selection, Apply switch
// and preview.
void CoordinateSystemBizLogicSS::addTransitions() {
    const auto any = StageStateSet::anyState();
    const StageStateSet pointStages{asInt(Stage::OriginStage), asInt(Stage::AxisPointStage),
                                    asInt(Stage::PlanePointStage)};
    const auto add = [this](const StageStateSet& from, const StageStateSet& to, std::int32_t order,
                            std::function<void()> action) {
        stageTable_.addTransition(from, to, StageAction(std::move(action), order));
    };
    add(any, any, 0, [this] { refreshMouseInstruction(); });
    for (const Stage stage :
         {Stage::OriginStage, Stage::AxisPointStage, Stage::PlanePointStage, Stage::ManipulatorStage}) {
        // The stage is captured by value because the loop variable is gone by the time the action
        // runs.
        add(any, asInt(stage), 0, [this, stage] { setStagePickFilter(stage); });
    }
    // These three entries cover moves between two different point stages. A move to or from
    // another stage, such as the manipulator, does not notify the buttons through them.
    add(asInt(Stage::OriginStage), {asInt(Stage::AxisPointStage), asInt(Stage::PlanePointStage)}, 0,
        [this] { notifyStageButtons(); });
    add(asInt(Stage::AxisPointStage), {asInt(Stage::OriginStage), asInt(Stage::PlanePointStage)}, 0,
        [this] { notifyStageButtons(); });
    add(asInt(Stage::PlanePointStage), {asInt(Stage::OriginStage), asInt(Stage::AxisPointStage)}, 0,
        [this] { notifyStageButtons(); });
    // Entering a point stage selects the picks it already holds, so going back to an earlier stage
    // shows what was chosen there.
    add(any, asInt(Stage::OriginStage), 0, [this] { syncSelection(origin_.picks); });
    add(any, asInt(Stage::AxisPointStage), 0, [this] { syncSelection(axisPoint_.picks); });
    add(any, asInt(Stage::PlanePointStage), 0, [this] { syncSelection(planePoint_.picks); });
    // Leaving the point stages altogether empties the selection. Moves within them are left to the
    // three entries above, which put the next stage's picks in place.
    add(pointStages, !pointStages, 0, [this] { syncSelection({}); });
    add(any, asInt(Stage::ManipulatorStage), -10, [this] { showManipulator(); });
    // The counterpart of the entry above: whatever stage follows, the manipulator is released on
    // the way out.
    add(asInt(Stage::ManipulatorStage), any, 2, [this] { releaseManipulator(); });
    add(any, any, -10, [this] { updateApplyEnable(); });
    // Only the move from Reset to the origin reloads the panel. Coming back to the origin from
    // another stage keeps the points taken so far.
    add(asInt(Stage::Reset), asInt(Stage::OriginStage), 10, [this] { loadPanel(); });
    // The complement leaves out the origin stage itself, so the coordinate input is hidden only
    // when the origin stage is really left.
    add(asInt(Stage::OriginStage), !StageStateSet(asInt(Stage::OriginStage)), -2,
        [this] { showHideCoordInputPanel(HideInput); });
    add(any, any, -5, [this] { updatePreview(); });
}

void CoordinateSystemBizLogicSS::setStage(CoordinateToolStage stage) {
    // Stages must change through the table: assigning stage_ directly would skip every action
    // registered in addTransitions.
    stageTable_.moveTo(stage_, stage);
}

void CoordinateSystemBizLogicSS::refreshMouseInstruction() {
    auto& instruction = host::AtMouseInstruction::instance();
    const bool automatic = isAutoApplied();
    switch (stage_) {
        case Stage::Inactive:
            instruction.close(host::AtMouseInstruction::CloseAll);
            instruction.resetCursor();
            return;
        // Reset prepares the icon and cursor but shows no text; the instruction comes with the
        // move to the origin stage that follows it in onAutoAppliedMode.
        case Stage::Reset:
            updateTypeIcon();
            updateCursor();
            return;
        case Stage::OriginStage:
            instruction.show(automatic ? OriginAutoInstruction : OriginManualInstruction);
            return;
        case Stage::AxisPointStage:
            instruction.show(automatic ? AxisAutoInstruction : AxisManualInstruction);
            return;
        case Stage::PlanePointStage:
            instruction.show(automatic ? PlaneAutoInstruction : PlaneManualInstruction);
            return;
        // The manipulator stage leaves the instruction as it was.
        case Stage::ManipulatorStage:
            return;
    }
}

void CoordinateSystemBizLogicSS::updateTypeIcon() {
    if (const auto service = lockDataService()) {
        host::AtMouseInstruction::instance().setIcon(typeIcon(service->getPanelData()->type));
    }
}

void CoordinateSystemBizLogicSS::updateCursor() {
    if (const auto service = lockDataService()) {
        host::AtMouseInstruction::instance().setCursorIcon(
            service->getPanelData()->orientationType == 0 ? EulerCursor : PickCursor);
    }
}

void CoordinateSystemBizLogicSS::setStagePickFilter(CoordinateToolStage stage) {
    // stage_ is read when the action runs. If the tool is in another stage by then, its filter
    // must not be replaced by this one.
    if (stage_ != stage) {
        return;
    }
    auto& filter = host::SelectFilter::instance();
    filter.initStageFilterByID(stageFilterTypes(stage), false, filterName(stage));
    filter.setPickMode(true, SinglePickReplace, false);
}

void CoordinateSystemBizLogicSS::notifyStageButtons() {
    for (const char* name : {stagekey::Stages, stagekey::IsPopulated, stagekey::IsActive, stagekey::IsEnabled,
                             stagekey::TipColor}) {
        notifyPanel(name);
    }
}

void CoordinateSystemBizLogicSS::syncSelection(const host::EntityReferenceSequence& picks) {
    Zyn::ZynSmartPointer<host::ISelectionManagerInterface> selection;
    selection.narrowFrom(host::ServiceHelper::getSelectionManager().target(), false);
    Zyn::ZynSmartPointer<host::ZynIDisplay3DDataManagerInterface> display;
    display.narrowFrom(host::ServiceHelper::getDisplayDataManager().target(), false);
    if (!selection || !display) {
        return;
    }
    const host::EntityReferenceSequence current = host::EntConvert::toEntRefSeq(selection->getSelection());
    // An unchanged selection is not set again. When both sides are empty the highlights are still
    // cleared, because a highlight can remain without a selected entity behind it.
    if (sameEntitySet(current, picks)) {
        if (picks.empty()) {
            display->clearHighlights({StageHighlight}, 0);
        }
        return;
    }
    selection->selectEntities(SelectionReplace, host::EntConvert::toEntRefList(picks));
    // The old entities are put out before the new ones are lit, so one that is in both stays lit.
    // With current {A, B} and picks {B, C}, A and B go out, then B and C light up; the reverse
    // order would leave B dark.
    display->highlightEntitySequence(StageHighlight, Unlight,
                                     host::PluginHelper::getHighlightEntitySeq(current));
    display->highlightEntitySequence(StageHighlight, Light, host::PluginHelper::getHighlightEntitySeq(picks));
}

bool CoordinateSystemBizLogicSS::isParamReady() const {
    const auto service = lockDataService();
    if (!service) {
        return false;
    }
    // Orientation by points needs all three points, while orientation by angles needs only the
    // origin, since an angle that is not set counts as zero in planePointOf.
    if (service->getPanelData()->orientationType != 0) {
        return origin_.isPopulated() && axisPoint_.isPopulated() && planePoint_.isPopulated();
    }
    return origin_.isPopulated();
}

void CoordinateSystemBizLogicSS::updateApplyEnable() {
    const auto service = lockDataService();
    if (!service) {
        return;
    }
    Record& record = *service->getPanelData();
    // In automatic mode the switch stays off even when the input is complete, as
    // orientationPointTaken raises Apply itself. With angles and an origin given, manual mode
    // yields true and automatic mode false.
    record.isApplyEnable = isParamReady() && !record.isAutoAppliedMode;
    notifyPanel(stagekey::IsApplyEnable);
}

// Resets the panel record and the three stage inputs, either from the system being edited or to an
// empty start for a new one. It runs on the move from Reset to the origin stage.
void CoordinateSystemBizLogicSS::loadPanel() {
    const auto service = lockDataService();
    if (!service) {
        return;
    }
    Record& record = *service->getPanelData();
    record.isApplyEnable = false;
    // keepEulerAngles holds for one load only: the angles survive this time, the flag is cleared
    // below, and the next load empties them unless it is set again.
    if (!record.keepEulerAngles) {
        record.alpha = record.beta = record.gamma = {};
    }
    record.keepEulerAngles = false;
    record.point = {};
    host::CoordinateHelper::SystemPointer system;
    // system stays null when nothing is edited or when the entity does not narrow to a coordinate
    // system; both cases take the branch for a new system.
    if (editedEntity_) {
        system.narrowFrom(editedEntity_.target(), false);
    }
    if (system) {
        record.name =
            Zyn::StringUtilityInstance_22_3::wstringFromUString(host::CoordinateHelper::getName(system));
        record.description = Zyn::StringUtilityInstance_22_3::wstringFromUString(
            host::CoordinateHelper::getDescription(system));
        // An edit is always begun in manual mode, so it waits for Apply whatever mode the panel
        // had before.
        record.isAutoAppliedMode = false;
        record.type = host::CoordinateHelper::getType(system);
        record.orientationType = host::CoordinateHelper::getOrientationType(system);
        const host::EulerAngleSet angles = host::CoordinateHelper::getEulerAngles(system);
        // The order must match the angle set: index 0 is alpha, 1 beta and 2 gamma. The array has
        // three entries, so the set may not hold more.
        ModelingServiceModule::SettedAngle* targets[] = {&record.alpha, &record.beta, &record.gamma};
        for (std::size_t i = 0; i < angles.size(); ++i) {
            *targets[i] = {angles[i].isSet, angles[i].value.value};
        }
        origin_ = {true, host::CoordinateHelper::getOrigin(system), {}};
        // The axis point starts empty although the origin and plane point are filled, so
        // isParamReady asks for an axis point before an edit by points can be applied.
        axisPoint_ = {};
        // The plane point keeps the system's plane of its first two axes until another is given.
        planePoint_ = {true, planePointOf(origin_.point, angles), {}};
    } else {
        // A name already in the record is kept; the default is used only when there is none.
        if (record.name.empty()) {
            record.name =
                Zyn::StringUtilityInstance_22_3::wstringFromUString(host::LocalStr(DefaultNameKey).getUStr());
        }
        origin_.clear();
        axisPoint_.clear();
        planePoint_.clear();
    }
    notifyPanel("");
    // The preview reads the stage inputs, so it is refreshed only after they have been filled or
    // cleared above.
    updatePreview();
}

void CoordinateSystemBizLogicSS::showHideCoordInputPanel(const std::string& op) {
    Zyn::ZynSmartPointer<host::ZynIGuiExecutiveInterface> gui;
    gui.narrowFrom(host::ServiceHelper::getGuiExeutive().target(), false);
    if (gui) {
        (void)gui->notify(host::ShowHideCoordInputPanel,
                          Zyn::ZynAny_22_3(std::string(CoordInputPrefix) + op));
    }
}

void CoordinateSystemBizLogicSS::notifyPanel(const char* name) {
    const auto service = lockDataService();
    // Without a data service or a change notifier the notice is dropped silently, so callers need
    // no test of their own.
    if (service && service->getChangeNotifier() != nullptr) {
        service->getChangeNotifier()->propertyChanged(name);
    }
}

void CoordinateSystemBizLogicSS::onAutoAppliedMode(Record& record) {
    const icu::UnicodeString toolName = host::LocalStr(DefaultNameKey).getUStr();
    const char* key =
        record.isAutoAppliedMode ? "MSG_CHANGE_EXECUTION_MODE_AUTO" : "MSG_CHANGE_EXECUTION_MODE_MANUAL";
    host::MessageHandler::showMessage(host::LocalStr(key).format(toolName), host::Severity::Info);
    // The detour through Reset is what makes loadPanel run. For a new system this drops the points
    // taken so far, so a change of mode starts again at the origin.
    setStage(Stage::Reset);
    setStage(Stage::OriginStage);
    // loadPanel switches an edited system back to manual mode, so the text is chosen once more
    // from the mode that now holds.
    refreshMouseInstruction();
}

void CoordinateSystemBizLogicSS::onType(Record& /*record*/) {
    // A change of type does not change the stage, so no table action runs and each dependent
    // display is refreshed by hand.
    updateTypeIcon();
    refreshMouseInstruction();
    notifyStageButtons();
    updatePreview();
}

void CoordinateSystemBizLogicSS::onOrientationType(Record& /*record*/) {
    updateCursor();
}

}  // namespace drovek::vorla::plugin::modeling
