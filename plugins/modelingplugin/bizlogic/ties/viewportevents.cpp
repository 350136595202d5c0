// The view and the ties panel follow each other while a container is open for editing: node ties
// selected or under the pointer in the view (or in the browser) are selected or pre-selected in
// the panel's rows, and the shell's show and hide commands, or the browser's show switch, on node
// ties, on the container or on what holds it change the rows' shown marks.

#include <map>
#include <set>

#include "host/api/base/databunch.h"
#include "host/api/base/servicehelper.h"
#include "host/api/entity/entityfactory.h"
#include "host/api/keys/shell.h"
#include "host/api/keys/ties.h"
#include "host/api/keys/tools.h"
#include "host/api/loads/nodetie.h"
#include "host/api/selection/selectionmanager.h"
#include "host/api/tools/domainevents.h"
#include "host/api/tools/entconvert.h"
#include "host/api/tools/eventhandler.h"
#include "host/api/utilities/entitycompare.h"
#include "plugins/modelingplugin/bizlogic/previews/glyphstyle.h"
#include "plugins/modelingplugin/bizlogic/ties/discretetiebizlogicss.h"
#include "plugins/modelingplugin/bizlogic/toolkit/interfacecast.h"
#include "plugins/modelingplugin/bizlogic/toolkit/widetext.h"

namespace drovek::vorla::plugin::modeling {

namespace {

namespace shell = host::commandname::shell;

// Each name goes out through sendPanelEvent after the panel's data has been rewritten: the two
// selection events after the highlight record, the visibility event after the rows' marks. Keep
// that order, or the panel is told of a change before its data holds it.
constexpr const char* VisibilityEvent = "RefreshVisibility";
constexpr const char* PreSelectionEvent = "ViewportNodeTiePreSelectionChanged";
constexpr const char* SelectionEvent = "ViewportNodeTieSelectionChanged";

using Record = ModelingServiceModule::DiscreteTieEditRecord;
using Rows = std::vector<ModelingServiceModule::DiscreteTieRow>;

// The type id is looked up on the first call and kept, since this test runs for every reference
// handled below.
bool isPreview(const host::EntityReference& reference) {
    static const std::uint64_t PreviewType = typeIdOf(host::entitytype::NodeTiePreviewGroup);
    return reference.typeId() == PreviewType;
}

// The shell's commands: whether each shows or hides, and whether on the whole model.
struct ShellEffect {
    bool shown;
    bool all;
};

// Null for a command that is not in the table. The pointer leads into a static map, so it stays
// valid after the call. HideAll, for example, gives shown false and all true, so its entity list
// is not consulted.
const ShellEffect* effectOf(const std::string& command) {
    static const std::map<std::string, ShellEffect> Effects{
        {shell::ShowOnly, {true, false}}, {shell::Show, {true, false}},    {shell::Hide, {false, false}},
        {shell::ShowAll, {true, true}},   {shell::HideAll, {false, true}},
    };
    const auto found = Effects.find(command);
    return found == Effects.end() ? nullptr : &found->second;
}

// The panel's rows by name, each name's first row, and within it each node tie's first row.
class RowIndex {
  public:
    // Holds a reference to the rows, not a copy, so the rows must outlive the index and keep their
    // order while it is used. Since emplace leaves an existing key alone, rows named A, B, A give
    // A the index 0 and B the index 1.
    explicit RowIndex(const Rows& rows) : rows_(rows) {
        for (std::size_t i = 0; i < rows.size(); ++i) {
            (void)ties_.emplace(rows[i].name, static_cast<std::int32_t>(i));
        }
    }
    // False when the panel shows no such row.
    bool find(const std::wstring& tie, const std::wstring& nodeTie, std::int32_t& row,
              std::int32_t& nodeRow) {
        const auto found = ties_.find(tie);
        if (found == ties_.end()) {
            return false;
        }
        // The node ties of a row are indexed only when that row is first asked for, so a hover
        // costs one row's scan instead of all. The inner map is keyed by row number, which keeps
        // the node ties of different rows apart.
        auto& nodeRows = nodeTies_[found->second];
        if (nodeRows.empty()) {
            const auto& tieRow = rows_[static_cast<std::size_t>(found->second)];
            for (std::size_t j = 0; j < tieRow.nodeTies.size(); ++j) {
                (void)nodeRows.emplace(tieRow.nodeTies[j].name, static_cast<std::int32_t>(j));
            }
        }
        const auto node = nodeRows.find(nodeTie);
        if (node == nodeRows.end()) {
            return false;
        }
        // Both outputs are written only here, once both names are found, so a failed search leaves
        // the caller's values as they were.
        row = found->second;
        nodeRow = node->second;
        return true;
    }

  private:
    const Rows& rows_;
    std::map<std::wstring, std::int32_t> ties_;
    std::map<std::int32_t, std::map<std::wstring, std::int32_t>> nodeTies_;
};

// The record is four parallel vectors in which one position describes one node tie. An entry has
// to leave all four together, or the later names would pair with the wrong indices. The position
// must lie within the vectors.
void removeEntry(Record& record, std::size_t at) {
    const auto offset = static_cast<std::ptrdiff_t>(at);
    record.discreteTieNames.erase(record.discreteTieNames.begin() + offset);
    record.nodeTieNames.erase(record.nodeTieNames.begin() + offset);
    record.discreteTieIndices.erase(record.discreteTieIndices.begin() + offset);
    record.nodeTieIndices.erase(record.nodeTieIndices.begin() + offset);
}

}  // namespace

// Adding and removing pass the same interface pointer and the same entity domain id, so a detach
// withdraws exactly what the attach registered.
void DiscreteTieBizLogicSS::attachEventHandlers(bool attach) {
    auto& events = host::EventHandler::instance();
    host::IZynEventHandler* handler = this;
    if (attach) {
        events.addSelectionEventHandler(handler);
        events.addDomainEventHandler(host::EventHandler::getEntityDomainId(), handler);
    } else {
        events.removeSelectionEventHandler(handler);
        events.removeDomainEventHandler(host::EventHandler::getEntityDomainId(), handler);
    }
}

// The undo/redo domain is the running tool's, as for every tool.
void DiscreteTieBizLogicSS::handleEvent(std::uint64_t domainId, const Zyn::ZynEvent& event) {
    if (domainId == host::EventHandler::getEntityDomainId()) {
        onEntityEvent(event);
    } else if (domainId == host::EventHandler::getSelectionDomainId()) {
        onSelectionEvent(event);
    } else {
        GestureEventHandlerImpl::handleEvent(domainId, event);
    }
}

// True for the attachment points, reference points and spider lines of rigid and compliant ties,
// and for the node tie itself. Previews are not among these types, so callers that accept them
// test isPreview separately.
bool DiscreteTieBizLogicSS::isNodeTieEntity(const host::EntityReference& reference) {
    static const std::array<std::uint64_t, 7> Types{
        typeIdOf(host::discretetie::RigidAttachmentPoints),
        typeIdOf(host::entitytype::DiscreteTieRigidReferencePoint),
        typeIdOf(host::discretetie::RigidSpiderLine),
        typeIdOf(host::discretetie::CompliantAttachmentPoints),
        typeIdOf(host::entitytype::DiscreteTieCompliantReferencePoint),
        typeIdOf(host::discretetie::CompliantSpiderLine),
        typeIdOf(host::entitytype::NodeTie),
    };
    return std::find(Types.begin(), Types.end(), reference.typeId()) != Types.end();
}

// A node tie is resolved directly through the root manager, while a piece of a glyph has to be
// traced to its object by the representation's entity manager. The result is null for any other
// type, or when the manager needed is not available, so callers must test it.
DiscreteTieBizLogicSS::ObjectPointer DiscreteTieBizLogicSS::getPickedTieObject(
    const host::EntityReference& reference) {
    static const std::uint64_t NodeTieType = typeIdOf(host::entitytype::NodeTie);
    if (reference.typeId() == NodeTieType) {
        const auto root = host::ServiceHelper::getRootManager();
        return root ? softCast<Zyn::EOM::IEOMObjectInterface>(root->getEntity(reference)) : ObjectPointer();
    }
    if (!isNodeTieEntity(reference)) {
        return {};
    }
    const auto factory = host::ServiceHelper::getEntityFactory();
    const auto manager = factory ? softCast<appfw::IDiscreteTieRepEntityManagerInterface>(
                                       factory->getEntityManager(host::entitytype::DiscreteTieRep))
                                 : Zyn::ZynSmartPointer<appfw::IDiscreteTieRepEntityManagerInterface>();
    return manager ? manager->getGlyphObject(reference) : ObjectPointer();
}

// A node-tie preview names its record by its number; a node tie or a piece of its glyph names it
// by the model node tie's name.
bool DiscreteTieBizLogicSS::locateViewNodeTie(const host::EntityReference& reference,
                                              icu::UnicodeString& tieName, icu::UnicodeString& nodeTieName) {
    if (isPreview(reference)) {
        // The preview's sub id is the number that tiePreviews_ turns into a name. Without
        // previews, or with a number that gives an empty name, the reference counts as not found.
        const icu::UnicodeString name =
            tiePreviews_ ? tiePreviews_->findNameByIndex(static_cast<std::uint32_t>(reference.subId()))
                         : icu::UnicodeString();
        // locateNodeTie takes the node tie's name before the tie's, the reverse of this method's
        // own parameters. The flag is false for a name taken from a preview and true below for one
        // taken from the model object.
        return !name.isEmpty() && tieUnits_->locateNodeTie(name, false, nodeTieName, tieName);
    }
    if (!isNodeTieEntity(reference)) {
        return false;
    }
    const ObjectPointer object = getPickedTieObject(reference);
    return object && tieUnits_->locateNodeTie(object->getName(), true, nodeTieName, tieName);
}

void DiscreteTieBizLogicSS::onSelectionEvent(const Zyn::ZynEvent& event) {
    switch (static_cast<host::SelectionEventId>(event.id)) {
        case host::SelectionEventId::PreSelected: {
            host::SelectionEvent hovered;
            // The extraction fails when the payload holds another type, and the event is then
            // ignored. A hover event without an entity list still goes on as an empty sequence,
            // which clears the panel's pre-selection.
            if (event.payload >>= hovered) {
                preSelectFromView(hovered.entities ? hovered.entities->references()
                                                   : host::EntityReferenceSequence());
            }
            break;
        }
        case host::SelectionEventId::Selected:
            // A selection the tool made for the panel is not reported back to it.
            if (highlightShown_) {
                // The mark covers a single Selected event: it is reset here, so the next selection
                // made in the view is reported again.
                highlightShown_ = false;
            } else {
                selectFromView();
            }
            break;
    }
}

// Only the first hovered reference counts. The record is emptied first and the event is sent even
// when nothing was found, so that moving the pointer off a node tie also clears the row that was
// pre-selected.
void DiscreteTieBizLogicSS::preSelectFromView(const host::EntityReferenceSequence& hovered) {
    const auto panel = lockDataService();
    if (!panel) {
        return;
    }
    Record& record = panel->getHighlightSelection();
    record.clear();
    icu::UnicodeString tieName;
    icu::UnicodeString nodeTieName;
    if (!hovered.empty() && locateViewNodeTie(hovered[0], tieName, nodeTieName)) {
        // Built anew for each event, because the index is valid only for the rows as they stand
        // now.
        RowIndex rows(panel->getTieRows());
        const std::wstring tie = wideText(tieName);
        const std::wstring nodeTie = wideText(nodeTieName);
        std::int32_t row = 0;
        std::int32_t nodeRow = 0;
        if (rows.find(tie, nodeTie, row, nodeRow)) {
            record.discreteTieNames.push_back(tie);
            record.nodeTieNames.push_back(nodeTie);
            record.discreteTieIndices.push_back(row);
            record.nodeTieIndices.push_back(nodeRow);
        }
    }
    sendPanelEvent(PreSelectionEvent);
}

// A node tie selected twice in one selection leaves it again.
void DiscreteTieBizLogicSS::selectFromView() {
    Zyn::ZynSmartPointer<host::ISelectionManagerInterface> selection;
    selection.narrowFrom(host::ServiceHelper::getSelectionManager().target(), false);
    const auto panel = selection ? lockDataService() : nullptr;
    if (!panel) {
        return;
    }
    const host::EntityReferenceSequence selected = host::EntConvert::toEntRefSeq(selection->getSelection());
    Record& record = panel->getHighlightSelection();
    record.clear();
    RowIndex rows(panel->getTieRows());
    // Holds the same names as record.nodeTieNames at every step, which makes the test for a
    // repeated node tie cheap.
    std::set<std::wstring> listed;
    for (const auto& reference : selected) {
        icu::UnicodeString tieName;
        icu::UnicodeString nodeTieName;
        if (!locateViewNodeTie(reference, tieName, nodeTieName)) {
            continue;
        }
        const std::wstring tie = wideText(tieName);
        const std::wstring nodeTie = wideText(nodeTieName);
        std::int32_t row = 0;
        std::int32_t nodeRow = 0;
        // The erase both tests and removes the name. Picks that resolve to N1, N2, N1 add N1, add
        // N2, then take N1 out, leaving N2; a further N1 would add it again at the end. Two pieces
        // of one glyph resolve to the same node tie and so count as a repeat.
        if (listed.erase(nodeTie) != 0) {
            // The search always succeeds, because a name in the set is also in the record; the
            // position is thus valid for removeEntry.
            const auto at = std::find(record.nodeTieNames.begin(), record.nodeTieNames.end(), nodeTie);
            removeEntry(record, static_cast<std::size_t>(at - record.nodeTieNames.begin()));
        } else if (rows.find(tie, nodeTie, row, nodeRow)) {
            listed.insert(nodeTie);
            record.discreteTieNames.push_back(tie);
            record.nodeTieNames.push_back(nodeTie);
            record.discreteTieIndices.push_back(row);
            record.nodeTieIndices.push_back(nodeRow);
        }
    }
    sendPanelEvent(SelectionEvent);
}

// While a node tie is repaired, the view's show and hide do not reach the panel.
void DiscreteTieBizLogicSS::onEntityEvent(const Zyn::ZynEvent& event) {
    if (!editedTie_ || resume_.remedy) {
        return;
    }
    bool changed = false;
    switch (static_cast<host::EntityEventId>(event.id)) {
        case host::EntityEventId::CommandNotification: {
            host::CommandNotification notification;
            // Only a notification that carries the Done flag is followed; others for the same
            // command are passed over.
            if ((event.payload >>= notification) &&
                (notification.flags & host::CommandNotification::Done) != 0) {
                changed = followShellCommand(notification);
            }
            break;
        }
        case host::EntityEventId::Visibility: {
            Zyn::CmdParameters parameters;
            bool shown = false;
            Zyn::ZynSmartPointer<host::IEntityReferenceConstListInterface> entities;
            // Without a Visibility value there is nothing to apply, so the event is dropped. The
            // entity list is optional: if it is missing, the empty sequence matches nothing and
            // the rows stay as they are.
            if ((event.payload >>= parameters) &&
                DataBunch(parameters).getValue(host::parameterkey::Visibility, shown)) {
                (void)DataBunch(parameters).getValue(host::parameterkey::Entities, entities);
                changed =
                    followShown(entities ? entities->references() : host::EntityReferenceSequence(), shown);
            }
            break;
        }
    }
    if (changed && !tieUnits_->units().empty()) {
        refreshRowVisibility();
    }
}

bool DiscreteTieBizLogicSS::followShellCommand(const host::CommandNotification& notification) {
    const ShellEffect* effect = effectOf(notification.command);
    if (effect == nullptr) {
        return false;
    }
    // The whole-model commands skip the entity list; the others apply only to the entities they
    // name.
    if (effect->all) {
        return setAllNodeTiesShown(effect->shown);
    }
    return followShown(
        notification.entities ? notification.entities->references() : host::EntityReferenceSequence(),
        effect->shown);
}

// Entities shown or hidden: the container or what holds it changes every node tie, else the node
// ties among them change.
bool DiscreteTieBizLogicSS::followShown(const host::EntityReferenceSequence& entities, bool shown) {
    host::EntityReferenceSequence nodeTies;
    // When the container is affected, the node ties collected so far are not used, as setting them
    // all covers them.
    if (affectsContainer(entities, nodeTies)) {
        return setAllNodeTiesShown(shown);
    }
    return !nodeTies.empty() && setListedNodeTiesShown(nodeTies, shown);
}

// Collects node ties, glyph pieces and previews on the way, but returns at the first entity that
// is the container or one of its ancestors. The collected list is therefore complete only when the
// result is false.
bool DiscreteTieBizLogicSS::affectsContainer(const host::EntityReferenceSequence& entities,
                                             host::EntityReferenceSequence& nodeTies) const {
    const auto root = host::ServiceHelper::getRootManager();
    for (const auto& reference : entities) {
        if (host::DiscreteTieHelper::isNodeTie(reference) ||
            host::DiscreteTieHelper::isNodeTieGlyph(reference) || isPreview(reference)) {
            nodeTies.push_back(reference);
            continue;
        }
        const EntityPointer entity = root ? root->getEntity(reference) : EntityPointer();
        // Climbs from the edited container to its parents. If container C sits in assembly A,
        // hiding A fails to match C in the first step and matches A in the second. An entity that
        // cannot be resolved skips the climb.
        for (EntityPointer holder = editedTie_; entity && holder; holder = holder->getParent()) {
            if (host::EntityCompare::equals(entity, holder)) {
                return true;
            }
        }
    }
    return false;
}

// Answers true as soon as one node tie exists, even if it already had the requested visibility; it
// is false only when no unit has a node tie.
bool DiscreteTieBizLogicSS::setAllNodeTiesShown(bool shown) {
    bool changed = false;
    for (const auto& [name, unit] : tieUnits_->units()) {
        for (auto& [key, nodeUnit] : unit->nodeTies) {
            nodeUnit->visible = shown;
            changed = true;
        }
        // Called once per unit, after all its node ties carry the new value.
        unit->refreshVisibility();
    }
    return changed;
}

bool DiscreteTieBizLogicSS::setListedNodeTiesShown(const host::EntityReferenceSequence& nodeTies,
                                                   bool shown) {
    bool changed = false;
    for (const auto& reference : nodeTies) {
        icu::UnicodeString tieName;
        icu::UnicodeString nodeTieName;
        if (!locateViewNodeTie(reference, tieName, nodeTieName)) {
            continue;
        }
        // The names were just resolved by locateNodeTie on the same tieUnits_, and both lookups
        // count on finding them there. References that do not resolve were skipped above.
        tieUnits_->findNodeUnit(tieName, nodeTieName)->visible = shown;
        changed = true;
        tieUnits_->findUnit(tieName)->refreshVisibility();
    }
    return changed;
}

// Copies the units' state into the panel's rows by name. A row or node row with no matching unit
// keeps the mark it had.
void DiscreteTieBizLogicSS::refreshRowVisibility() {
    const auto panel = lockDataService();
    if (!panel) {
        return;
    }
    for (auto& row : panel->getTieRows()) {
        const icu::UnicodeString tieName = fromWide(row.name);
        if (const DiscreteUnit* unit = tieUnits_->findUnit(tieName)) {
            // Only the value 1 clears the row's mark; with 0 or any other value the row stays
            // shown.
            row.visible = unit->hidden != 1;
        }
        for (auto& nodeRow : row.nodeTies) {
            if (const NodeTieUnit* nodeUnit = tieUnits_->findNodeUnit(tieName, fromWide(nodeRow.name))) {
                nodeRow.visible = nodeUnit->visible;
            }
        }
    }
    sendPanelEvent(VisibilityEvent);
}

}  // namespace drovek::vorla::plugin::modeling
