// The composite tool's stages: the pick filter and instruction of each, the tab the panel shows,
// and the handlers that change the stage directly (tab switch, surface switch, escape).

#include "host/api/base/servicehelper.h"
#include "host/api/keys/composites.h"
#include "host/api/panels/atmouseinstruction.h"
#include "host/api/selection/selectfilter.h"
#include "plugins/modelingplugin/bizlogic/composites/compositebizlogicss.h"

namespace drovek::vorla::plugin::modeling {

using namespace composite;

namespace {

constexpr const char* PanelCreatingFilter = "Composite.Panel.Creating";
constexpr const char* PanelGlyphFilter = "Composite.Panel.Glyph";
constexpr const char* PlyCreatingFilter = "Composite.Ply.Creating";
constexpr const char* PlyAssigningFilter = "Composite.Ply.Assigning";
constexpr const char* StartIcon = "composite_panel.png";
constexpr const char* StartCursor = "composite_layered_panel.cur";

}  // namespace

// Turns the type names into ids, keeping their order, and then sets up the shared select filter in
// two steps: flag goes with the ids and the name, while single and mode go to the pick mode. The
// filter is one instance for the whole host, so each call changes what every user of it can pick.
void composite::installStageFilter(std::initializer_list<const char16_t*> keys, const char* name, bool flag,
                                   bool single, std::int32_t mode) {
    Zyn::ZynSequence<std::uint32_t> ids;
    for (const char16_t* key : keys) {
        ids.push_back(host::filterTypeId(icu::UnicodeString(key)));
    }
    auto& filter = host::SelectFilter::instance();
    filter.initStageFilterByID(ids, flag, name);
    filter.setPickMode(single, mode, false);
}

// The handlers here change stage through this method and do not assign stage_ themselves; the
// table is given both the present stage and the wanted one.
void CompositeBizLogicSS::setStage(std::int32_t next) {
    stageTable_.moveTo(stage_, next);
}

// Existing panels are accepted as well as bodies, so a pick can name a panel directly.
void CompositeBizLogicSS::enterPanelSelectionStage() {
    installStageFilter({u"SHEETBODY", u"FACETSHEET", host::entitytype::CompositePanel}, PanelCreatingFilter,
                       false, true, pickmode::Replace);
}

void CompositeBizLogicSS::enterPanelGlyphStage() {
    installStageFilter({host::entitytype::CompositeMaterialAxes, host::entitytype::CompositeOffset},
                       PanelGlyphFilter, false, true, pickmode::Replace);
}

void CompositeBizLogicSS::enterPlyStage() {
    installStageFilter({host::entitytype::CompositePlyAxesRing, host::entitytype::CompositeZone},
                       PlyCreatingFilter, false, true, pickmode::Replace);
}

// Unlike the other three stage filters, this one passes true for flag and uses the Toggle mode,
// since a ply is assigned to several faces, bodies or zones rather than to one.
void CompositeBizLogicSS::enterAssigningStage() {
    installStageFilter(
        {u"FACE", u"SHEETBODY", host::entitytype::CompositeZone, host::entitytype::CompositePlyAxesRing},
        PlyAssigningFilter, true, true, pickmode::Toggle);
    // The local named panel is the locked data service, not the composite panel. The field is set
    // before the notice goes out, so whoever reads the record on the notice finds the new value.
    if (const auto panel = lockDataService()) {
        panel->getData().addingPly = true;
        notifyPanelState(host::compositeevent::AddingPly);
    }
}

// The display is attached to currentPanel_ only if it exists; the data update, the clean-up of the
// selection and the zoom happen either way.
void CompositeBizLogicSS::leavePanelSelectionStage() {
    updatePanelData({});
    if (displayEntities_) {
        displayEntities_->attachToPanel(currentPanel_);
    }
    dropPanelBodyFromSelection();
    onZoomInCommand();
}

void CompositeBizLogicSS::showStageInstruction() {
    auto& instruction = host::AtMouseInstruction::instance();
    switch (stage_) {
        // Clears the cursor as well as the instruction, which undoes the cursor set in the
        // Starting stage.
        case stage::Idle:
            instruction.close(instruction::CloseMode);
            instruction.resetCursor();
            break;
        case stage::Starting:
            instruction.setIcon(StartIcon);
            instruction.setCursorIcon(StartCursor);
            break;
        case stage::ChoosingPanel:
            instruction.show(instruction::ChoosePanel);
            break;
        case stage::PanelGlyphs:
            instruction.show(instruction::PickPanelGlyph);
            break;
        case stage::AssigningPly:
            instruction.show(instruction::AssignFaces);
            break;
        // The instruction is closed during the angle drag, but the cursor is left alone, unlike in
        // Idle.
        case stage::PlyAngle:
            instruction.close(instruction::CloseMode);
            break;
        // Stages without a case of their own, such as stage::Plies, show the instruction of the
        // ply tab.
        default:
            instruction.show(instruction::PlyTab);
            break;
    }
}

void CompositeBizLogicSS::pushActiveTab(std::int32_t tab) {
    if (displayEntities_) {
        displayEntities_->setActiveTab(tab);
    }
    if (const auto panel = lockDataService()) {
        // Without a current panel the record is held on the panel tab whatever was asked for, the
        // same rule that onActiveTabIndex applies to a tab chosen by the user.
        panel->getData().activeTabIndex = currentPanel_ ? tab : tab::Panel;
        notifyPanelState(host::compositeevent::ActiveTabIndex);
    }
}

// Shows the glyphs of one tab and hides those of the other, then refreshes the panel nodes once
// both are settled. For any other tab the display learns the new index, but glyphs and nodes stay
// as they are.
void CompositeBizLogicSS::switchTabGlyphs(std::int32_t tab) {
    if (!displayEntities_) {
        return;
    }
    displayEntities_->setActiveTab(tab);
    if (tab == tab::Ply) {
        displayEntities_->hidePanelGlyphs();
        displayEntities_->showPlyGlyphs();
    } else if (tab == tab::Panel) {
        displayEntities_->showPanelGlyphs();
        displayEntities_->hidePlyGlyphs();
    } else {
        return;
    }
    displayEntities_->updatePanelNodes();
}

// The panel's direction button shows the arrows along the faces' normals, or hides them.
void CompositeBizLogicSS::onDirectionVisibility() {
    if (!displayEntities_) {
        return;
    }
    // The state is read from the display itself, so no second flag has to be kept in step with it
    // here.
    if (displayEntities_->directionShown) {
        displayEntities_->hideDirection();
    } else {
        displayEntities_->updateDirectionArrows();
    }
}

// The opposite direction of pushActiveTab: the index is read from the record and turned into a
// stage. With no current panel the index is put back to the panel tab and the stage does not
// change; an index that is neither tab also leaves the stage alone.
void CompositeBizLogicSS::onActiveTabIndex() {
    const auto panel = lockDataService();
    if (!panel) {
        return;
    }
    Record& record = panel->getData();
    if (!currentPanel_) {
        record.activeTabIndex = tab::Panel;
        return;
    }
    if (record.activeTabIndex == tab::Panel) {
        setStage(stage::PanelGlyphs);
    } else if (record.activeTabIndex == tab::Ply) {
        setStage(stage::Plies);
    }
}

// Returns to choosing a panel before zooming out; leavePanelSelectionStage zooms in again when
// that stage ends.
void CompositeBizLogicSS::onSwitchSurfaceCommand() {
    setStage(stage::ChoosingPanel);
    onZoomOutCommand();
}

// In a drag stage Escape leaves the stage; any other key goes to the stage's manipulator.
CompositeBizLogicSS::Result CompositeBizLogicSS::onKeyEvent(const Event& event, const Picks& picks) {
    const bool panelDrag = stage_ == stage::MaterialDirection || stage_ == stage::PanelOffset;
    // Outside the three drag stages keys are not handled here, and the empty result is returned.
    if (!panelDrag && stage_ != stage::PlyAngle) {
        return {};
    }
    if (!event.isEscape()) {
        return forwardToTransformManipulator(event, picks);
    }
    // Escape goes back to the stage the drag belongs to: from MaterialDirection or PanelOffset to
    // PanelGlyphs, from PlyAngle to Plies.
    setStage(panelDrag ? stage::PanelGlyphs : stage::Plies);
    return {};
}

CompositeBizLogicSS::Result CompositeBizLogicSS::onManipulatorEvent(const Event& event, const Picks& picks) {
    // Narrower than onKeyEvent: only the two panel drags forward manipulator events, and in every
    // other stage, PlyAngle included, the result is empty.
    if (stage_ == stage::MaterialDirection || stage_ == stage::PanelOffset) {
        return forwardToTransformManipulator(event, picks);
    }
    return {};
}

}  // namespace drovek::vorla::plugin::modeling
