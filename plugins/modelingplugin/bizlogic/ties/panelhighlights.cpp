// The ties panel's highlights in the view: a discrete tie, a node tie, or a node tie's attachment
// points or reference point, lit as the panel's selection (which also selects them in the view) or
// as its hover, and the same taken away again. The panel names what it means in its highlight
// selection.

#include "host/api/base/pluginhelper.h"
#include "host/api/base/servicehelper.h"
#include "host/api/display/highlightmanager.h"
#include "host/api/display/zynidisplay3ddatamanagerinterface.h"
#include "host/api/selection/selectfilter.h"
#include "host/api/selection/selectionmanager.h"
#include "host/api/tools/entconvert.h"
#include "plugins/modelingplugin/bizlogic/ties/discretetiebizlogicss.h"
#include "plugins/modelingplugin/bizlogic/toolkit/interfacecast.h"
#include "plugins/modelingplugin/bizlogic/toolkit/widetext.h"

namespace drovek::vorla::plugin::modeling {

namespace {

// The panel's selection lights its ties with one index, its hover with the other.
constexpr std::uint32_t SelectedIndex = 0;
constexpr std::uint32_t HoverIndex = 1;
constexpr auto LitAlone = static_cast<std::int32_t>(host::HighlightMode::Replace);
constexpr auto AddToLit = static_cast<std::int32_t>(host::HighlightMode::Add);
constexpr auto AddToSelection = static_cast<std::int32_t>(host::SelectionMode::Add);
// The selection manager's removal takes a flag it gives no meaning.
constexpr std::int32_t RemovalFlag = 1;

std::uint32_t indexOf(bool pre) {
    return pre ? HoverIndex : SelectedIndex;
}

Zyn::ZynSmartPointer<host::ZynIDisplay3DDataManagerInterface> display() {
    Zyn::ZynSmartPointer<host::ZynIDisplay3DDataManagerInterface> manager;
    manager.narrowFrom(host::ServiceHelper::getDisplayDataManager().target(), false);
    return manager;
}

Zyn::ZynSmartPointer<host::ISelectionManagerInterface> selectionManager() {
    Zyn::ZynSmartPointer<host::ISelectionManagerInterface> manager;
    manager.narrowFrom(host::ServiceHelper::getSelectionManager().target(), false);
    return manager;
}

bool isEdgeOrFace(const host::EntityReference& reference) {
    return host::SelectFilter::isEdge(reference) || host::SelectFilter::isFace(reference);
}

}  // namespace

void DiscreteTieBizLogicSS::highlightReferences(const host::EntityReferenceSequence& references,
                                                std::uint32_t index, bool clear) {
    const auto manager = display();
    if (!manager) {
        return;
    }
    if (clear) {
        manager->clearHighlights({index}, 0);
    } else {
        manager->highlightEntitySequence(index, LitAlone, references);
    }
}

// Points go to the view as the pieces of their bodies and meshes.
void DiscreteTieBizLogicSS::highlightPoints(const host::EntityReferenceSequence& points, std::uint32_t index,
                                            bool clear) {
    if (clear) {
        highlightReferences({}, index, true);
    } else if (const auto manager = display()) {
        manager->highlightEntitySequence(index, LitAlone, host::PluginHelper::getHighlightEntitySeq(points));
    }
}

void DiscreteTieBizLogicSS::highlightRepNodeTie(const host::EntityReferenceSequence& entities,
                                                const host::EntityReferenceSequence& glyphs,
                                                std::uint32_t index, bool clear) {
    highlightReferences(glyphs, index, clear);
    const auto manager = display();
    if (!clear && manager && !entities.empty()) {
        manager->highlightEntitySequence(index, AddToLit, entities);
    }
}

// The panel's selection is the view's too; a selection the tool makes itself is not reported back
// to the panel.
void DiscreteTieBizLogicSS::selectFromPanel(const host::EntityReferenceSequence& references, bool clear) {
    const auto selection = selectionManager();
    if (!selection) {
        return;
    }
    if (!clear) {
        highlightShown_ = true;
        selection->setSelection(selectionContextId_, AddToSelection,
                                host::EntConvert::toEntRefList(references), false);
        return;
    }
    if (!host::EntConvert::toEntRefSeq(selection->getSelection()).empty()) {
        highlightShown_ = true;
    }
    selection->removeEntities(RemovalFlag, host::EntConvert::toEntRefList(references));
}

void DiscreteTieBizLogicSS::highlightDiscreteTie(const icu::UnicodeString& tieName, bool pre, bool clear) {
    host::EntityReferenceSequence references;
    const DiscreteUnit* unit = tieUnits_->findUnit(tieName);
    if (unit != nullptr) {
        if (const auto entity = softCast<appfw::IEntityInterface>(unit->discreteTie)) {
            references.push_back(entity->getEntityReference());
        }
        for (const auto& [name, nodeUnit] : unit->nodeTies) {
            const auto previews =
                tiePreviews_ ? tiePreviews_->collectNames(name) : host::EntityReferenceSequence();
            references.insert(references.end(), previews.begin(), previews.end());
        }
        if (!pre) {
            selectFromPanel(references, clear);
        }
    }
    highlightReferences(references, indexOf(pre), clear);
}

void DiscreteTieBizLogicSS::highlightNodeTie(const icu::UnicodeString& tieName,
                                             const icu::UnicodeString& nodeTieName, bool pre, bool clear) {
    const NodeTieUnit* unit = tieUnits_->findNodeUnit(tieName, nodeTieName);
    if (unit == nullptr) {
        return;
    }
    host::EntityReferenceSequence references;
    if (tiePreviews_) {
        references = tiePreviews_->collectNames(unit->name);
        highlightReferences(references, indexOf(pre), clear);
    }
    const auto rep =
        softCast<appfw::IDiscreteTieRepEntityInterface>(tieUnits_->findUnit(tieName)->discreteTie);
    if (rep && unit->nodeTie) {
        highlightRepNodeTie({}, rep->getNodeTieGlyphs(unit->nodeTie->getName()), indexOf(pre), clear);
    }
    if (const auto entity = softCast<appfw::IEntityInterface>(unit->nodeTie); references.empty() && entity) {
        references.push_back(entity->getEntityReference());
    }
    if (!pre) {
        selectFromPanel(references, clear);
    }
}

void DiscreteTieBizLogicSS::highlightAttachPoints(const icu::UnicodeString& tieName,
                                                  const icu::UnicodeString& nodeTieName, std::uint32_t index,
                                                  bool clear) {
    if (const NodeTieUnit* unit = tieUnits_->findNodeUnit(tieName, nodeTieName)) {
        highlightPoints(unit->attachmentPoints, index, clear);
    }
}

void DiscreteTieBizLogicSS::highlightReferPoint(const icu::UnicodeString& tieName,
                                                const icu::UnicodeString& nodeTieName, std::uint32_t index,
                                                bool clear) {
    const NodeTieUnit* unit = tieUnits_->findNodeUnit(tieName, nodeTieName);
    if (unit != nullptr && !unit->referencePoint.empty() && !isEdgeOrFace(unit->referencePoint[0])) {
        highlightPoints(unit->referencePoint, index, clear);
    }
}

Zyn::ZynResult_22_3 DiscreteTieBizLogicSS::getHighlightedTieRow(icu::UnicodeString& tieName) {
    const auto panel = lockDataService();
    if (!panel || panel->getHighlightSelection().discreteTieNames.empty()) {
        return Zyn::ZynResult_22_3::failure();
    }
    tieName = fromWide(panel->getHighlightSelection().discreteTieNames[0]);
    return {};
}

Zyn::ZynResult_22_3 DiscreteTieBizLogicSS::getHighlightedNodeTieRow(icu::UnicodeString& tieName,
                                                                    icu::UnicodeString& nodeTieName) {
    const auto panel = lockDataService();
    if (!panel) {
        return Zyn::ZynResult_22_3::failure();
    }
    const auto& selection = panel->getHighlightSelection();
    if (selection.discreteTieNames.empty() ||
        selection.discreteTieNames.size() != selection.nodeTieNames.size()) {
        return Zyn::ZynResult_22_3::failure();
    }
    tieName = fromWide(selection.discreteTieNames[0]);
    nodeTieName = fromWide(selection.nodeTieNames[0]);
    return {};
}

// Every discrete tie of the panel's highlight selection, in its order.
void DiscreteTieBizLogicSS::forEachHighlightedTie(bool clear) {
    const auto panel = lockDataService();
    if (!panel) {
        return;
    }
    for (const std::wstring& name : panel->getHighlightSelection().discreteTieNames) {
        highlightDiscreteTie(fromWide(name), false, clear);
    }
}

// Every node tie of the panel's highlight selection; nothing unless each names its discrete tie.
void DiscreteTieBizLogicSS::forEachHighlightedNodeTie(bool clear) {
    const auto panel = lockDataService();
    if (!panel) {
        return;
    }
    const auto& selection = panel->getHighlightSelection();
    if (selection.discreteTieNames.empty() ||
        selection.discreteTieNames.size() != selection.nodeTieNames.size()) {
        return;
    }
    for (std::size_t k = 0; k < selection.discreteTieNames.size(); ++k) {
        highlightNodeTie(fromWide(selection.discreteTieNames[k]), fromWide(selection.nodeTieNames[k]), false,
                         clear);
    }
}

// The first discrete tie, or node tie, of the highlight selection, lit or put out as the hover.
void DiscreteTieBizLogicSS::hoverTie(bool clear) {
    icu::UnicodeString tieName;
    if (getHighlightedTieRow(tieName).isOk()) {
        highlightDiscreteTie(tieName, true, clear);
    }
}

void DiscreteTieBizLogicSS::hoverNodeTie(HoverPart part, bool clear) {
    icu::UnicodeString tieName;
    icu::UnicodeString nodeTieName;
    if (!getHighlightedNodeTieRow(tieName, nodeTieName).isOk()) {
        return;
    }
    switch (part) {
        case HoverPart::NodeTie:
            highlightNodeTie(tieName, nodeTieName, true, clear);
            break;
        case HoverPart::AttachmentPoints:
            highlightAttachPoints(tieName, nodeTieName, HoverIndex, clear);
            break;
        case HoverPart::ReferencePoint:
            highlightReferPoint(tieName, nodeTieName, HoverIndex, clear);
            break;
    }
}

void DiscreteTieBizLogicSS::onHighlightAttachPoint() {
    const auto panel = lockDataService();
    if (!panel) {
        return;
    }
    const std::int32_t row = panel->getPanelData().highlightedCompliantRow;
    if (row >= 0 && static_cast<std::size_t>(row) < compliantDofPoints_.size()) {
        highlightPoints({compliantDofPoints_[static_cast<std::size_t>(row)]}, HoverIndex, false);
    }
}

void DiscreteTieBizLogicSS::onHighlightReferencePoint() {
    if (hasReferenceEntity() && !isEdgeOrFace(reference_)) {
        highlightPoints({reference_}, HoverIndex, false);
    }
}

// Clearing the highlight leaves the view's selection as it is, so no selection event follows it:
// the flag that keeps the tool's own selections from coming back to the panel stays as it was,
// and the user's next selection reaches the panel.
void DiscreteTieBizLogicSS::onClearHighlight() {
    if (!selectionManager()) {
        return;
    }
    highlightReferences({}, SelectedIndex, true);
}

void DiscreteTieBizLogicSS::onClearPreHighlight() {
    highlightReferences({}, HoverIndex, true);
}

void DiscreteTieBizLogicSS::onUnhighlightAttachPoint() {
    highlightReferences({}, HoverIndex, true);
}

}  // namespace drovek::vorla::plugin::modeling
