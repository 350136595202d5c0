// The composite tool's stages: the pick filter and instruction of each, the tab the panel shows,
// and the handlers that change the stage directly (tab switch, surface switch, escape).

#include <array>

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
// The selection change modes the stage filters pick with.
constexpr std::int32_t ReplaceMode = 4;
constexpr std::int32_t ToggleMode = 2;

template <std::size_t Count>
Zyn::ZynSequence<std::uint32_t> typeIds(const std::array<const char16_t*, Count>& keys) {
    Zyn::ZynSequence<std::uint32_t> ids;
    for (const char16_t* key : keys) {
        ids.push_back(host::filterTypeId(icu::UnicodeString(key)));
    }
    return ids;
}

template <std::size_t Count>
void installFilter(const std::array<const char16_t*, Count>& keys, const char* name, bool flag,
                   std::int32_t mode) {
    auto& filter = host::SelectFilter::instance();
    filter.initStageFilterByID(typeIds(keys), flag, name);
    filter.setPickMode(true, mode, false);
}

}  // namespace

void CompositeBizLogicSS::setStage(std::int32_t next) {
    stageTable_.moveTo(stage_, next);
}

void CompositeBizLogicSS::enterPanelSelectionStage() {
    installFilter(std::array{u"SHEETBODY", u"FACETSHEET", host::entitytype::CompositePanel},
                  PanelCreatingFilter, false, ReplaceMode);
}

void CompositeBizLogicSS::enterPanelGlyphStage() {
    installFilter(std::array{host::entitytype::CompositeMaterialAxes, host::entitytype::CompositeOffset},
                  PanelGlyphFilter, false, ReplaceMode);
}

void CompositeBizLogicSS::enterPlyStage() {
    installFilter(std::array{host::entitytype::CompositePlyAxesRing, host::entitytype::CompositeZone},
                  PlyCreatingFilter, false, ReplaceMode);
}

void CompositeBizLogicSS::enterAssigningStage() {
    installFilter(std::array{u"FACE", u"SHEETBODY", host::entitytype::CompositeZone,
                             host::entitytype::CompositePlyAxesRing},
                  PlyAssigningFilter, true, ToggleMode);
    if (const auto panel = lockDataService()) {
        panel->getData().addingPly = true;
        notifyPanelState(host::compositeevent::AddingPly);
    }
}

void CompositeBizLogicSS::leavePanelSelectionStage() {
    updatePanelData({});
    // No warp/weft lines of the panel are drawn, so none failed: the information message is whole.
    reportWarpWeftFailures(0);
    onZoomInCommand();
}

void CompositeBizLogicSS::showStageInstruction() {
    auto& instruction = host::AtMouseInstruction::instance();
    switch (stage_) {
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
        case stage::PlyAngle:
            instruction.close(instruction::CloseMode);
            break;
        default:
            instruction.show(instruction::PlyTab);
            break;
    }
}

void CompositeBizLogicSS::pushActiveTab(std::int32_t tab) {
    if (const auto panel = lockDataService()) {
        panel->getData().activeTabIndex = currentPanel_ ? tab : tab::Panel;
        notifyPanelState(host::compositeevent::ActiveTabIndex);
    }
}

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

void CompositeBizLogicSS::onSwitchSurfaceCommand() {
    setStage(stage::ChoosingPanel);
    onZoomOutCommand();
}

CompositeBizLogicSS::Result CompositeBizLogicSS::onKeyEvent(const Event& event, const Picks& /*picks*/) {
    if (!event.isEscape()) {
        return {};
    }
    if (stage_ == stage::MaterialDirection || stage_ == stage::PanelOffset) {
        setStage(stage::PanelGlyphs);
    } else if (stage_ == stage::PlyAngle) {
        setStage(stage::Plies);
    }
    return {};
}

}  // namespace drovek::vorla::plugin::modeling
