// The start and end of one use of the discrete-tie tool, and the node-tie form made ready for a new
// node tie.

#include "framework/kernel/zynstringutility.h"
#include "host/api/display/highlightmanager.h"
#include "host/api/messages/localstr.h"
#include "host/api/panels/atmouseinstruction.h"
#include "host/api/panels/pmaccessmanager.h"
#include "host/api/selection/selectfilter.h"
#include "plugins/modelingplugin/bizlogic/ties/discretetiebizlogicss.h"

namespace drovek::vorla::plugin::modeling {

namespace {

constexpr const char* defaultNodeTieName = "DEFAULT_NAME_NODE_TIE";
constexpr const char* refreshFormEvent = "RefreshNodeTieData";
constexpr const char* nameEvent = "Name";
constexpr const char* rigidCustomEvent = "RigidCustomDoF";
constexpr const char* tieIcon = "DiscreteTie_pickFilter.png";
constexpr const char* tieCursor = "NodeTieCursor.cur";
constexpr const char* palettePanel = "InteractionsPallettePM";
constexpr const char* paletteValue = "DiscreteTie_Palette_Value";
// The colours of the attachment points' highlight and of the reference point's.
constexpr int attachmentRed = 0;
constexpr int attachmentGreen = 255;
constexpr int attachmentBlue = 0;
constexpr int referenceRed = 255;
constexpr int referenceGreen = 96;
constexpr int referenceBlue = 176;

std::wstring defaultName() {
    return Zyn::StringUtilityInstance_22_3::wstringFromUString(host::LocalStr(defaultNodeTieName).getUStr());
}

}  // namespace

Zyn::ZynResult_22_3 DiscreteTieBizLogicSS::startNodeTieTool() {
    auto& highlights = host::HighlightManager::instance();
    firstHighlight_ = static_cast<std::int32_t>(
        highlights.registerHighlightByColor(attachmentRed, attachmentGreen, attachmentBlue));
    secondHighlight_ = static_cast<std::int32_t>(
        highlights.registerHighlightByColor(referenceRed, referenceGreen, referenceBlue));
    attachmentPreview_.build();
    referencePreview_.build();
    host::AtMouseInstruction::instance().setIcon(tieIcon);
    host::AtMouseInstruction::instance().setCursorIcon(tieCursor);
    host::SelectFilter::instance().showHideVertex(true);
    stage_ = TieStage::AttachmentPoints;
    // The form says which mode the tool starts in, so it is read before the stage is shown.
    if (const auto panel = lockDataService()) {
        Form& form = panel->getPanelData();
        autoApplied_ = form.isAutoAppliedMode;
        if (form.nodeTieName.empty()) {
            form.nodeTieName = defaultName();
        }
    }
    applyStageFilter();
    showStageInstruction();
    updateApplyEnabled();
    sendPanelEvent(refreshFormEvent);
    return {};
}

Zyn::ZynResult_22_3 DiscreteTieBizLogicSS::endNodeTieTool() {
    if (const auto panel = lockDataService()) {
        panel->setNodeTieEditMode(false);
    }
    host::IPMAccessManager::instance()
        .getPresentationModel(palettePanel)
        ->setValue(paletteValue, Zyn::ZynAny_22_3(false));
    setStage(TieStage::Inactive);
    auto& highlights = host::HighlightManager::instance();
    highlights.unregisterHighlightIndex(static_cast<std::uint32_t>(firstHighlight_));
    highlights.unregisterHighlightIndex(static_cast<std::uint32_t>(secondHighlight_));
    attachmentPreview_.tearDown();
    referencePreview_.tearDown();
    host::SelectFilter::instance().showHideVertex(false);
    coordinateSet_ = false;
    return {};
}

void DiscreteTieBizLogicSS::resetNodeTieForm() {
    attachmentPreview_.clear();
    if (const auto panel = lockDataService()) {
        Form& form = panel->getPanelData();
        autoApplied_ = form.isAutoAppliedMode;
        updateApplyEnabled();
        if (form.nodeTieName.empty()) {
            form.nodeTieName = defaultName();
            sendPanelEvent(nameEvent);
        }
        if (form.isCustomDof && !form.isCompliant) {
            sendPanelEvent(rigidCustomEvent);
        }
    }
    setStage(TieStage::Reset);
    setStage(TieStage::AttachmentPoints);
}

}  // namespace drovek::vorla::plugin::modeling
