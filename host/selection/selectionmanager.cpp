/*
 * Holds the selection, the pick list and the pre-selection in one shared SelectionState, which
 * clients reach through a service object. The selection is kept twice, as a list for its order and
 * as a set for quick lookup, and both must hold the same entities whenever a change is complete. A
 * change first updates these two, then removes from the pick list what left the selection, and
 * notifies the listeners last, so that they see a finished state.
 */
#include "host/api/selection/selectionmanager.h"

#include <algorithm>
#include <memory>
#include <set>

#include "framework/kernel/zynobjectimpl.h"
#include "host/api/base/servicehelper.h"
#include "host/api/tools/eventhandler.h"
#include "host/tools/entityreferencelist.h"

namespace host {

namespace {

std::unique_ptr<SelectionState>& liveSelection() {
    static std::unique_ptr<SelectionState> selection = std::make_unique<SelectionState>();
    return selection;
}

// Context ids start here, away from the host's own source 8888.
constexpr std::int32_t FirstContextId = 100;

// A null list counts as an empty one, so replacing the selection with null clears it.
EntityReferenceSequence referencesOf(const ISelectionManagerInterface::ConstList& list) {
    return list ? list->references() : EntityReferenceSequence();
}

ISelectionManagerInterface::ConstList listOf(const std::vector<EntityReference>& references) {
    const auto list = Zyn::Framework::makeObject<EntityReferenceList>(
        EntityReferenceSequence(references.begin(), references.end()));
    return ISelectionManagerInterface::ConstList(list.get());
}

// Keeps no state and asks for SelectionState::instance() in each call, so a service handed out
// before startFresh() works on the new state afterwards.
class SelectionManagerService final : public Zyn::Framework::ZynObjectImpl<ISelectionManagerInterface> {
  public:
    std::int32_t getContextId(const icu::UnicodeString& clientNamespace) override {
        std::string name;
        clientNamespace.toUTF8String(name);
        return SelectionState::instance().contextId(name);
    }
    ConstList getSelection() override { return listOf(SelectionState::instance().selection()); }
    ConstList getPickList() override { return listOf(SelectionState::instance().pickList()); }
    void selectEntities(std::int32_t mode, const ConstList& entities) override {
        // The mode number is cast without a check. One that matches no case in select() leaves the
        // selection alone, but the source is recorded and the listeners are notified.
        SelectionState::instance().select(static_cast<SelectionMode>(mode), referencesOf(entities), 0);
    }
    void setSelection(std::int32_t source, std::int32_t mode, const ConstList& entities,
                      bool /*notify*/) override {
        SelectionState::instance().select(static_cast<SelectionMode>(mode), referencesOf(entities), source);
    }
    void deselectTypes(const Zyn::ZynSequence<std::uint32_t>& typeIds) override {
        SelectionState::instance().deselectTypes(typeIds);
    }
    void removeEntities(std::int32_t /*flag*/, const ConstList& entities) override {
        SelectionState::instance().select(SelectionMode::Remove, referencesOf(entities), 0);
    }
};

}  // namespace

SelectionState& SelectionState::instance() {
    return *liveSelection();
}

void SelectionState::startFresh() {
    liveSelection() = std::make_unique<SelectionState>();
}

Zyn::ZynIService ServiceHelper::getSelectionManager() {
    return SelectionState::service();
}

Zyn::ZynSmartPointer<ISelectionManagerInterface> SelectionState::service() {
    return Zyn::ZynSmartPointer<ISelectionManagerInterface>(new SelectionManagerService());
}

std::int32_t SelectionState::contextId(const std::string& clientNamespace) {
    // The number is worked out from the size before the insertion: the first name gets 100, the
    // second 101. For a known name emplace changes nothing and its old id is returned. The ids
    // stay distinct as long as no entry is removed, so clear() leaves this map alone.
    const auto [where, added] =
        contexts_.emplace(clientNamespace, FirstContextId + static_cast<std::int32_t>(contexts_.size()));
    (void)added;
    return where->second;
}

bool SelectionState::isSelected(const EntityReference& entity) const {
    return selected_.count(entity) != 0;
}

// Collects in a set what leaves the selection and cleans both lists once after the loop, which
// spares a search through them for each entity.
void SelectionState::select(SelectionMode mode, const EntityReferenceSequence& entities,
                            std::int32_t source) {
    lastSource_ = source;
    ReferenceSet left;
    if (mode == SelectionMode::Replace) {
        // The whole old selection counts as having left, even entities that are about to come
        // back; dropLeftPicks tests for those. The clear() below brings the moved-from set into a
        // known empty state.
        left = std::move(selected_);
        selection_.clear();
        selected_.clear();
    }
    const auto add = [&](const EntityReference& entity) {
        // The set decides whether the entity is new, so a duplicate is ignored and the entity
        // keeps its first place.
        if (selected_.insert(entity).second) {
            selection_.push_back(entity);
        }
    };
    // Takes the entity out of the set only. Its entry in the list goes stale and stays until
    // dropLeft() runs after the loop.
    const auto remove = [&](const EntityReference& entity) {
        if (selected_.erase(entity) != 0) {
            left.insert(entity);
        }
    };
    for (const auto& entity : entities) {
        switch (mode) {
            case SelectionMode::Replace:
            case SelectionMode::Add:
            case SelectionMode::AddToo:
                add(entity);
                break;
            case SelectionMode::Toggle:
                // The set is up to date within the loop, so an entity given twice is toggled twice
                // and ends as it began, though possibly at another place in the list.
                isSelected(entity) ? remove(entity) : add(entity);
                break;
            case SelectionMode::Remove:
                remove(entity);
                break;
        }
    }
    // A replaced selection was rebuilt from an empty list and has no stale entries.
    if (mode != SelectionMode::Replace) {
        dropLeft(left);
    }
    dropLeftPicks(left);
    notifyChanged();
}

// Removes stale entries from the list. An entity that left and came back has an old and a new
// entry, and walking from the back keeps the new one. Toggling A twice in [A, B] gives [A, B, A];
// the last A is kept, B was never removed, the first A is dropped, and the result is [B, A].
void SelectionState::dropLeft(const ReferenceSet& left) {
    if (left.empty()) {
        return;
    }
    ReferenceSet placed;
    std::vector<EntityReference> kept;
    kept.reserve(selection_.size());
    for (auto at = selection_.rbegin(); at != selection_.rend(); ++at) {
        if (left.count(*at) == 0 || (isSelected(*at) && placed.insert(*at).second)) {
            kept.push_back(*at);
        }
    }
    // Collected from back to front, so it is turned round again here.
    selection_.assign(kept.rbegin(), kept.rend());
}

// A pick goes only if it left the selection and is not selected again. Picks that were never
// selected stay.
void SelectionState::dropLeftPicks(const ReferenceSet& left) {
    if (left.empty()) {
        return;
    }
    std::erase_if(pickList_, [&](const EntityReference& entity) {
        return left.count(entity) != 0 && !isSelected(entity);
    });
}

void SelectionState::deselectTypes(const Zyn::ZynSequence<std::uint32_t>& typeIds) {
    const std::set<std::uint32_t> types(typeIds.begin(), typeIds.end());
    ReferenceSet left;
    // The list is cleaned in the same pass as the set, so dropLeft() is not needed here.
    std::erase_if(selection_, [&](const EntityReference& entity) {
        const bool leaves = types.count(static_cast<std::uint32_t>(entity.typeId())) != 0;
        if (leaves) {
            selected_.erase(entity);
            left.insert(entity);
        }
        return leaves;
    });
    dropLeftPicks(left);
    notifyChanged();
}

// Leaves the selection itself alone and notifies on each call, whereas notifyChanged() first asks
// whether there is a handler.
void SelectionState::preSelect(const EntityReferenceSequence& entities) {
    preSelection_.assign(entities.begin(), entities.end());
    EventHandler::instance().notifyPreSelection(entities);
}

// The selection is copied only for someone who hears it.
void SelectionState::notifyChanged() const {
    auto& events = EventHandler::instance();
    if (events.handlerCount(EventHandler::SelectionDomainId) != 0) {
        events.notifySelectionChanged(EntityReferenceSequence(selection_.begin(), selection_.end()));
    }
}

// Adds to the earlier picks and skips those already listed. The place is overwritten each time, so
// an empty one erases the place of the pick before.
void SelectionState::recordPick(const EntityReferenceSequence& entities,
                                const std::optional<PointedPlace>& place) {
    ReferenceSet picked(pickList_.begin(), pickList_.end());
    for (const auto& entity : entities) {
        if (picked.insert(entity).second) {
            pickList_.push_back(entity);
        }
    }
    pickPlace_ = place;
}

// Starts a new pick list, where recordPick alone would extend the old one.
void SelectionState::recordAreaPick(const EntityReferenceSequence& entities) {
    pickList_.clear();
    recordPick(entities);
}

// Notifies nobody, unlike a replacement with an empty list. The last source and the context ids
// stay.
void SelectionState::clear() {
    selection_.clear();
    selected_.clear();
    pickList_.clear();
    preSelection_.clear();
    pickPlace_.reset();
}

// Lists each entity as object id and sub id: one selected entity with ids 12 and 3 and no picks
// gives "selection: 1 12:3 | picks: 0".
std::string SelectionState::describe() const {
    std::string out = "selection: " + std::to_string(selection_.size());
    for (const auto& entity : selection_) {
        out += " " + std::to_string(entity.objectId()) + ":" + std::to_string(entity.subId());
    }
    out += " | picks: " + std::to_string(pickList_.size());
    return out;
}

}  // namespace host
