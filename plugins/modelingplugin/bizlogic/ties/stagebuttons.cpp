// The discrete-tie tool's stage buttons, and what each stage shows: the buttons' states, the pick
// filter, the instruction at the mouse, the host's selection and highlights, the panel's Apply and
// compliant-DoF buttons, and the work items that a button's press or reset leaves for the host.

#include <set>

#include "host/api/base/pluginhelper.h"
#include "host/api/base/servicehelper.h"
#include "host/api/display/colorargb.h"
#include "host/api/display/zynidisplay3ddatamanagerinterface.h"
#include "host/api/keys/tools.h"
#include "host/api/loads/regions.h"
#include "host/api/panels/atmouseinstruction.h"
#include "host/api/selection/selectfilter.h"
#include "host/api/selection/selectionmanager.h"
#include "host/api/tools/entconvert.h"
#include "host/api/workitems/workitemmanager.h"
#include "plugins/modelingplugin/bizlogic/ties/discretetiebizlogicss.h"
#include "plugins/modelingplugin/bizlogic/toolkit/interfacecast.h"

namespace drovek::vorla::plugin::modeling {

namespace {

using Button = TieStageButton;
using Type = host::SelectFilterType;

const char* const StageMessages[] = {"DiscreteTie_Stage_1", "DiscreteTie_Stage_2"};
const char* const StageTooltips[] = {"Tooltip_DiscreteTie_Stage_1", "Tooltip_DiscreteTie_Stage_2"};
// Indexed directly by button index in getStageTipColor, which checks the index against the length
// of this table, so a button without an entry here gets an empty colour.
const char* const TipColours[] = {host::toolcolor::GreenText, host::toolcolor::PinkText};
// What the panel reads again after a stage change, in this order.
const char* const StageButtonEvents[] = {"Stage", "IsPopulated", "IsActive", "IsEnabled", "TipColor"};

constexpr const char* FirstStageFilter = "DiscreteTie.FirstStage";
constexpr const char* SecondStageFilter = "DiscreteTie.SecondStage";
constexpr const char* ApplyEnableEvent = host::panelkey::stagebutton::IsApplyEnable;
constexpr const char* CompliantDofButtonEvent = "IsComDofBtnEnable";
constexpr const char* TieIcon = "DiscreteTie_pickFilter.png";
constexpr const char* TieCursor = "NodeTieCursor.cur";
constexpr std::int32_t HighlightKind = 4;
constexpr std::int32_t SelectionIndex = 0;
constexpr std::int32_t ReplaceSelection = 4;
// These two go in the same argument of highlightEntitySequence that HighlightKind does. Lit is 0
// and Unlit is 1, so neither may be swapped for a boolean meaning "highlighted".
constexpr std::int32_t Unlit = 1;
constexpr std::int32_t Lit = 0;
constexpr std::uint32_t SpiderWhite = 0xFFFFFF;
// The instructions of the picking stages, in manual and in auto-applied mode.
constexpr int AttachmentInstruction = 284002;
constexpr int AttachmentInstructionAuto = 284001;
constexpr int ReferenceInstruction = 284004;
constexpr int ReferenceInstructionAuto = 284003;

Zyn::ZynSequence<std::uint32_t> filterTypes(std::initializer_list<Type> types) {
    Zyn::ZynSequence<std::uint32_t> out;
    for (const Type type : types) {
        out.push_back(static_cast<std::uint32_t>(type));
    }
    return out;
}

// The narrowing can leave the pointer null, so each caller tests it and simply draws or clears
// nothing without a display.
Zyn::ZynSmartPointer<host::ZynIDisplay3DDataManagerInterface> displayData() {
    Zyn::ZynSmartPointer<host::ZynIDisplay3DDataManagerInterface> display;
    display.narrowFrom(host::ServiceHelper::getDisplayDataManager().target(), true);
    return display;
}

void setPickMode(bool single, host::SelectionChangeMode mode) {
    host::SelectFilter::instance().setPickMode(single, mode, false);
}

bool isButton(std::int32_t index, Button button) {
    return index == static_cast<std::int32_t>(button);
}

}  // namespace

// Both reference stages share one button. Everything not listed, Reset and Inactive included,
// reports the attachment button, so this answer alone does not tell whether the tool is picking
// attachments.
std::int32_t DiscreteTieBizLogicSS::getCurrentStage() {
    switch (stage_) {
        case TieStage::ReferencePick:
        case TieStage::ReferenceGiven:
            return static_cast<std::int32_t>(Button::ReferencePoint);
        case TieStage::CompliantDof:
            return static_cast<std::int32_t>(Button::CompliantDof);
        default:
            return static_cast<std::int32_t>(Button::AttachmentPoints);
    }
}

void DiscreteTieBizLogicSS::onStageButtonPressed(std::int32_t index) {
    if (autoApplied_) {
        return;
    }
    // The work item carries only the button's index. runStageButton reads the stage and the picks
    // when the item runs, so its conditions hold for the state at that moment and not for the
    // state at the press.
    host::WorkItemManager::instance().push([this, index] { runStageButton(index); }, true);
}

void DiscreteTieBizLogicSS::getStageMessages(Zyn::ZynSequence<std::string>& names) {
    names.clear();
    for (const char* name : StageMessages) {
        names.push_back(name);
    }
}

void DiscreteTieBizLogicSS::getStageTooltips(Zyn::ZynSequence<std::string>& tooltips) {
    tooltips.clear();
    for (const char* tooltip : StageTooltips) {
        tooltips.push_back(tooltip);
    }
}

// The reference button needs at least one attachment pick, the same condition runStageButton sets
// before it enters a reference stage. Any other index, the compliant-DoF button's included, is
// reported as disabled.
bool DiscreteTieBizLogicSS::isStageEnabled(std::int32_t index) {
    return isButton(index, Button::AttachmentPoints) ||
           (isButton(index, Button::ReferencePoint) && !attachments_.empty());
}

bool DiscreteTieBizLogicSS::isStagePopulated(std::int32_t index) {
    if (isButton(index, Button::AttachmentPoints)) {
        return !attachments_.empty();
    }
    return isButton(index, Button::ReferencePoint) && hasReference();
}

// A colour marks a stage that is already filled but is not the one being worked on. With two
// attachments picked and the tool in ReferencePick, the attachment button gets its table entry,
// while the reference button, being current, gets an empty string.
std::string DiscreteTieBizLogicSS::getStageTipColor(std::int32_t index) {
    const bool shown = index != getCurrentStage() && isStagePopulated(index);
    return shown && index >= 0 && index < static_cast<std::int32_t>(std::size(TipColours)) ? TipColours[index]
                                                                                           : std::string();
}

void DiscreteTieBizLogicSS::onStageButtonReset(std::int32_t index) {
    if (autoApplied_) {
        return;
    }
    host::WorkItemManager::instance().push([this, index] { runStageClear(index); }, true);
}

// Narrower than hasReference as the callers use it: the reference must be a vertex or a node. A
// reference picked as a face or an edge does not count here, so it cannot open the compliant-DoF
// stage.
bool DiscreteTieBizLogicSS::hasReferenceEntity() const {
    return host::SelectFilter::isVertex(reference_) || host::SelectFilter::isNode(reference_);
}

void DiscreteTieBizLogicSS::refreshStageButtons() {
    for (const char* event : StageButtonEvents) {
        sendPanelEvent(event);
    }
}

void DiscreteTieBizLogicSS::applyStageFilter() {
    auto& filter = host::SelectFilter::instance();
    switch (stage_) {
        case TieStage::AttachmentPoints:
            filter.initStageFilter(
                filterTypes({Type::Face, Type::Edge, Type::Vertex, Type::SolidBody, Type::SheetBody,
                             Type::FacetSheetBody, Type::GeneralBody, Type::FacetGeneralBody, Type::WireBody,
                             Type::AveragePoint, Type::Element1D, Type::Element2D, Type::Element3D,
                             Type::Node}),
                true, FirstStageFilter);
            // Attachments accumulate: many may be picked, and picking one again takes it out.
            setPickMode(false, host::SelectionChangeMode::Toggle);
            break;
        case TieStage::ReferencePick:
        case TieStage::ReferenceGiven:
            filter.initStageFilter(filterTypes({Type::Face, Type::Edge, Type::Vertex, Type::AveragePoint,
                                                Type::TieReferencePoint}),
                                   false, SecondStageFilter);
            // There is one reference at a time, so a new pick takes the place of the earlier one
            // instead of joining it.
            setPickMode(true, host::SelectionChangeMode::Replace);
            break;
        case TieStage::CompliantDof:
            // Only the filters are dropped here; the pick mode stays as the previous stage set it.
            filter.clearFilters();
            break;
        default:
            // The remaining stages, Reset and Inactive among them, change the pick mode alone and
            // leave the type filter as it was.
            setPickMode(false, host::SelectionChangeMode::Replace);
            break;
    }
}

void DiscreteTieBizLogicSS::showStageInstruction() {
    auto& mouse = host::AtMouseInstruction::instance();
    switch (stage_) {
        // Reset prepares the icon and cursor but shows no text; the text comes with the picking
        // stages. The cursor set here stays until Inactive resets it.
        case TieStage::Reset:
            mouse.setIcon(TieIcon);
            mouse.setCursorIcon(TieCursor);
            break;
        case TieStage::AttachmentPoints:
            mouse.show(autoApplied_ ? AttachmentInstructionAuto : AttachmentInstruction);
            break;
        case TieStage::ReferencePick:
            mouse.show(autoApplied_ ? ReferenceInstructionAuto : ReferenceInstruction);
            break;
        case TieStage::Inactive:
            mouse.close(host::AtMouseInstruction::CloseAll);
            mouse.resetCursor();
            break;
        // ReferenceGiven and CompliantDof have no instruction of their own, so what the mouse
        // showed before is left in place.
        default:
            break;
    }
}

void DiscreteTieBizLogicSS::selectAttachmentPicks() {
    syncSelection(attachments_);
}

void DiscreteTieBizLogicSS::selectReferencePoint() {
    syncSelection({reference_});
}

void DiscreteTieBizLogicSS::keepReferenceHighlight() {
    const auto display = displayData();
    // A reference given by coordinates has no entity to light, and neither has one that is not a
    // vertex or node.
    if (display && !coordinateSet_ && hasReferenceEntity()) {
        display->highlightEntitySequence(static_cast<std::uint32_t>(secondHighlight_), HighlightKind,
                                         {reference_});
    }
}

void DiscreteTieBizLogicSS::highlightPicks() {
    const auto display = displayData();
    if (display) {
        display->highlightEntitySequence(static_cast<std::uint32_t>(firstHighlight_), HighlightKind,
                                         attachments_);
    }
}

// Apply needs attachments, a reference and a form that no longer asks for compliant degrees of
// freedom. In auto-applied mode the button is left untouched.
void DiscreteTieBizLogicSS::updateApplyEnabled() {
    if (autoApplied_) {
        return;
    }
    if (attachments_.empty() || !hasReference()) {
        setApplyEnabled(false);
        return;
    }
    Form form;
    // When the form cannot be read, the button keeps its last state instead of being switched off.
    if (readForm(form)) {
        setApplyEnabled(!needsCompliantDof(form));
    }
}

void DiscreteTieBizLogicSS::setApplyEnabled(bool enabled) {
    const auto panel = lockDataService();
    if (!panel) {
        return;
    }
    // The flag must be stored before the event goes out, since the event names the value to read
    // again and an earlier one would let the panel pick up the old state.
    // setCompliantDofButtonEnabled keeps the same order.
    panel->getPanelData().isApplyEnabled = enabled;
    sendPanelEvent(ApplyEnableEvent);
}

void DiscreteTieBizLogicSS::setCompliantDofButtonEnabled(bool enabled) {
    const auto panel = lockDataService();
    if (!panel) {
        return;
    }
    panel->getPanelData().isComDofBtnEnabled = enabled;
    sendPanelEvent(CompliantDofButtonEvent);
}

// Makes the host's selection equal to the given references and moves the highlights along with it.
// An empty list is valid and is how clearSelection works.
void DiscreteTieBizLogicSS::syncSelection(const host::EntityReferenceSequence& references) {
    Zyn::ZynSmartPointer<host::ISelectionManagerInterface> selection;
    selection.narrowFrom(host::ServiceHelper::getSelectionManager().target(), false);
    if (!selection) {
        return;
    }
    const host::EntityReferenceSequence current = host::EntConvert::toEntRefSeq(selection->getSelection());
    // Compared as sets, so order and repeats do not count: a selection of A, B and a request for
    // B, A, A are equal, and nothing is selected again.
    const std::set<host::EntityReference> before(current.begin(), current.end());
    const std::set<host::EntityReference> after(references.begin(), references.end());
    const auto display = displayData();
    if (before == after) {
        // Even with nothing selected before or after, a highlight may still be drawn under the
        // selection index, so it is cleared here.
        if (after.empty() && display) {
            display->clearHighlights({static_cast<std::uint32_t>(SelectionIndex)}, 0);
        }
        return;
    }
    selection->selectEntities(ReplaceSelection, host::EntConvert::toEntRefList(references));
    if (display) {
        // The old entities are unlit before the new ones are lit. Going from A, B to B, C, entity
        // B is unlit and then lit again; in the reverse order it would end up selected but dark.
        display->highlightEntitySequence(SelectionIndex, Unlit, current);
        display->highlightEntitySequence(SelectionIndex, Lit, references);
    }
}

// Does what a press asks only if the present stage and picks allow it; otherwise the press has no
// effect.
void DiscreteTieBizLogicSS::runStageButton(std::int32_t button) {
    if (isButton(button, Button::AttachmentPoints)) {
        if (stage_ != TieStage::AttachmentPoints && stage_ != TieStage::Inactive) {
            setStage(TieStage::AttachmentPoints);
        }
    } else if (isButton(button, Button::ReferencePoint)) {
        // Left out are the two reference stages, where the tool already is, and Inactive, which a
        // button press must not wake.
        const bool fromStage = stage_ == TieStage::Reset || stage_ == TieStage::AttachmentPoints ||
                               stage_ == TieStage::CompliantDof;
        if (fromStage && !attachments_.empty()) {
            // An existing reference is kept and shown as given; only without one does the tool ask
            // for a pick.
            setStage(hasReference() ? TieStage::ReferenceGiven : TieStage::ReferencePick);
        }
    } else if (isButton(button, Button::CompliantDof) && !attachments_.empty() && hasReferenceEntity()) {
        // This stage asks for a reference entity, so a reference that is no vertex or node is not
        // enough.
        setStage(TieStage::CompliantDof);
    }
}

// Clearing the attachments leaves the reference in place, and clearing the reference leaves the
// attachments, which the new preview then uses.
void DiscreteTieBizLogicSS::runStageClear(std::int32_t button) {
    if (isButton(button, Button::AttachmentPoints)) {
        clearFirstHighlight();
        attachmentPreview_.updateMaker(true, false);
        attachmentPreview_.updateSpider(true, false);
        referencePreview_.updateMaker(true, false);
        referencePreview_.updateSpider(true, false);
        // The host's selection is emptied only when the cleared button is the current one;
        // otherwise it may belong to the other stage.
        if (isButton(getCurrentStage(), Button::AttachmentPoints)) {
            clearSelection();
        }
        attachments_.clear();
        // Must follow the clearing of the picks, because the panel's answers for populated and
        // enabled buttons are read from attachments_.
        refreshStageButtons();
    } else if (isButton(button, Button::ReferencePoint)) {
        // The entity and the coordinate flag are dropped together and before the stage changes, so
        // that ReferencePick does not start with half of an old reference.
        reference_ = host::EntityReference();
        coordinateSet_ = false;
        setStage(TieStage::ReferencePick);
        host::AtMouseInstruction::instance().setCursorIcon(TieCursor);
        // With no reference yet, the preview runs from the attachments' region points to the mouse
        // point. The points and colour are set before the two updates that draw them.
        referencePreview_.setSecondaryPoints(host::RegionHelper::getRegionPoints(attachments_));
        referencePreview_.setPrimaryPoints({mousePoint_});
        referencePreview_.setColor(SpiderWhite);
        referencePreview_.updateMaker(true, true);
        referencePreview_.updateSpider(true, true);
        if (isButton(getCurrentStage(), Button::ReferencePoint)) {
            clearSelection();
        }
        refreshStageButtons();
    }
    // Reached for either button, as both clearings remove something compliant degrees of freedom
    // depend on. Apply is worked out afresh from what remains.
    setCompliantDofButtonEnabled(false);
    updateApplyEnabled();
}

void DiscreteTieBizLogicSS::clearHighlightIndex(std::int32_t index) {
    if (const auto display = displayData()) {
        display->clearHighlights({static_cast<std::uint32_t>(index)}, 0);
    }
}

void DiscreteTieBizLogicSS::clearFirstHighlight() {
    clearHighlightIndex(firstHighlight_);
}

void DiscreteTieBizLogicSS::clearSecondHighlight() {
    clearHighlightIndex(secondHighlight_);
}

void DiscreteTieBizLogicSS::clearSelection() {
    syncSelection({});
}

// Returns the tool's picks, previews and highlights to empty without changing the stage. The
// selection's highlight is cleared, but the host's selection itself is not, unlike in
// clearSelection.
void DiscreteTieBizLogicSS::resetTool() {
    attachments_.clear();
    reference_ = host::EntityReference();
    coordinateSet_ = false;
    compliantDofDone_ = false;
    attachmentPreview_.clear();
    referencePreview_.clear();
    clearHighlightIndex(SelectionIndex);
    clearSecondHighlight();
    clearFirstHighlight();
    // The tool's own state is already cleared by now, so a closed panel only skips the form. No
    // panel event is sent from here.
    const auto panel = lockDataService();
    if (!panel) {
        return;
    }
    Form& form = panel->getPanelData();
    form.compliantReferenceDof = {};
    form.uniformDofSets.clear();
    form.uniformValues.clear();
    form.nodeRows.clear();
}

// The preview stays when a vertex or node is the reference, since it then shows a real choice and
// not just the mouse position.
void DiscreteTieBizLogicSS::hideReferencePreview() {
    if (!hasReferenceEntity()) {
        referencePreview_.updateSpider(true, false);
        referencePreview_.updateMaker(true, false);
    }
}

}  // namespace drovek::vorla::plugin::modeling
