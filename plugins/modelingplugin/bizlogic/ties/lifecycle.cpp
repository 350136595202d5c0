// The start and end of one use of the discrete-tie tool, the node-tie form made ready for a new
// node tie, and the form filled from a reopened node tie's record.

#include "framework/kernel/zynstringutility.h"
#include "host/api/display/highlightmanager.h"
#include "host/api/messages/localstr.h"
#include "host/api/panels/atmouseinstruction.h"
#include "host/api/panels/pmaccessmanager.h"
#include "host/api/selection/selectfilter.h"
#include "plugins/modelingplugin/bizlogic/ties/discretetiebizlogicss.h"
#include "plugins/modelingplugin/bizlogic/ties/tiepanelevents.h"

namespace drovek::vorla::plugin::modeling {

namespace {

constexpr const char* DefaultNodeTieName = "DEFAULT_NAME_NODE_TIE";
constexpr const char* NameEvent = "Name";
constexpr const char* RigidCustomEvent = "RigidCustomDoF";
constexpr const char* TieIcon = "DiscreteTie_pickFilter.png";
constexpr const char* TieCursor = "NodeTieCursor.cur";
constexpr const char* PalettePanel = "InteractionsPallettePM";
constexpr const char* PaletteValue = "DiscreteTie_Palette_Value";
// The colours of the attachment points' highlight and of the reference point's.
constexpr int AttachmentRed = 0;
constexpr int AttachmentGreen = 255;
constexpr int AttachmentBlue = 0;
constexpr int ReferenceRed = 255;
constexpr int ReferenceGreen = 96;
constexpr int ReferenceBlue = 176;

std::wstring defaultName() {
    return Zyn::StringUtilityInstance_22_3::wstringFromUString(host::LocalStr(DefaultNodeTieName).getUStr());
}

}  // namespace

Zyn::ZynResult_22_3 DiscreteTieBizLogicSS::startNodeTieTool() {
    auto& highlights = host::HighlightManager::instance();
    highlightColours_.releaseAll();
    firstHighlight_ = static_cast<std::int32_t>(highlightColours_.keep(
        highlights.registerHighlightByColor(AttachmentRed, AttachmentGreen, AttachmentBlue)));
    secondHighlight_ = static_cast<std::int32_t>(highlightColours_.keep(
        highlights.registerHighlightByColor(ReferenceRed, ReferenceGreen, ReferenceBlue)));
    attachmentPreview_.build();
    referencePreview_.build();
    host::AtMouseInstruction::instance().setIcon(TieIcon);
    host::AtMouseInstruction::instance().setCursorIcon(TieCursor);
    host::SelectFilter::instance().showHideVertex(true);
    if (resume_.active) {
        resumeNodeTieEdit();
        return {};
    }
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
    sendPanelEvent(tiepanel::RefreshFormEvent);
    return {};
}

Zyn::ZynResult_22_3 DiscreteTieBizLogicSS::endNodeTieTool() {
    if (const auto panel = lockDataService()) {
        panel->setNodeTieEditMode(false);
    }
    host::IPMAccessManager::instance()
        .getPresentationModel(PalettePanel)
        ->setValue(PaletteValue, Zyn::ZynAny_22_3(false));
    setStage(TieStage::Inactive);
    highlightColours_.releaseAll();
    attachmentPreview_.tearDown();
    referencePreview_.tearDown();
    host::SelectFilter::instance().showHideVertex(false);
    coordinateSet_ = false;
    if (!resume_.active) {
        return {};
    }
    if (resume_.remedy) {
        endEdit();
        resume_.reset();
        return {};
    }
    return finishNodeTieEdit();
}

// A reopened node tie takes up its picking where the reopening asked, with the form showing its
// record.
void DiscreteTieBizLogicSS::resumeNodeTieEdit() {
    referenceNodeId_ = nextNodeId_;
    // The view's picks belong to the node tie until its edit ends.
    attachEventHandlers(false);
    refreshNodeTieData(true);
    switch (resume_.stage) {
        case ResumeStage::AttachmentPoints:
            setStage(TieStage::AttachmentPoints);
            break;
        case ResumeStage::ReferencePoint:
            setStage(TieStage::ReferencePick);
            break;
        case ResumeStage::CompliantDof:
            setStage(TieStage::CompliantDof);
            break;
    }
    compliantDofDone_ = true;
    updateApplyEnabled();
}

void DiscreteTieBizLogicSS::refreshNodeTieData(bool fromModel) {
    const NodeTieUnit* unit = tieUnits_->findNodeUnitAnywhere(resume_.nodeTieName);
    setStage(TieStage::Reset);
    if (unit == nullptr) {
        return;
    }
    // The host keeps no degrees of freedom per attachment point apart from the record loaded from
    // the model, so the record serves both ways.
    (void)fromModel;
    if (const auto panel = lockDataService()) {
        autoApplied_ = false;
        panel->setNodeTieEditMode(true);
        fillFormFromRecord(panel->getPanelData(), *unit);
        sendPanelEvent(tiepanel::RefreshFormEvent);
    }
    if (tiePreviews_) {
        bool created = false;
        NodeTiePreview* preview = tiePreviews_->getOrCreate(unit->name, &created, previewTypeOf(*unit));
        if (!created) {
            preview->update(false);
        }
        if (unit->nodeTie) {
            preview->setText(unit->nodeTie->getName());
        }
    }
}

void DiscreteTieBizLogicSS::resetNodeTieForm() {
    attachmentPreview_.clear();
    if (const auto panel = lockDataService()) {
        Form& form = panel->getPanelData();
        autoApplied_ = form.isAutoAppliedMode;
        updateApplyEnabled();
        if (form.nodeTieName.empty()) {
            form.nodeTieName = defaultName();
            sendPanelEvent(NameEvent);
        }
        if (form.isCustomDof && !form.isCompliant) {
            sendPanelEvent(RigidCustomEvent);
        }
    }
    setStage(TieStage::Reset);
    setStage(TieStage::AttachmentPoints);
}

}  // namespace drovek::vorla::plugin::modeling
