/*
 * Keeps the shown or hidden states of each registered display category's entities and drives the
 * host's display when a tool starts or ends. Calls from tools and from the host reach one shared
 * ODMVisibilities object, where show and restore pick an action and hand it to syncButton for a
 * uniform state or to applyEntityStates for a mixed one. Host notices come back through
 * entityVisibilityChanged, and the idle flag decides whether they also count as the user's choice.
 * A category has to be registered, then given its entities, before its states can be saved or put
 * back.
 */
#include "plugins/modelingplugin/bizlogic/previews/odmvisibility.h"

#include <algorithm>
#include <array>
#include <optional>
#include <utility>

#include "framework/bindings/cmdparameters.h"
#include "framework/bindings/namedvalue.h"
#include "host/api/base/servicehelper.h"
#include "host/api/commands/cmdinvoker.h"
#include "host/api/display/zynidisplay3ddatamanagerinterface.h"
#include "host/api/keys/display.h"
#include "host/api/keys/tools.h"
#include "host/api/panels/pmaccessmanager.h"

namespace drovek::vorla::plugin::modeling {

namespace {

const char* const ButtonStatus = "syncODMBtnStatus";

// The interaction and sensor commands name their switch differently from the others.
const char* switchParameter(std::uint32_t id) {
    return id == odmcategory::Interaction || id == odmcategory::Sensors ? host::parameterkey::ShowFlag
                                                                        : host::parameterkey::Show;
}

Zyn::ZynResult_22_3 failure() {
    return Zyn::ZynResult_22_3::failure();
}

// The one value all states share, or none when they differ or there are none.
std::optional<bool> commonState(const EntityStates& states) {
    // An empty set has no first entry to read, so this test has to come before begin() is
    // dereferenced.
    if (states.empty()) {
        return std::nullopt;
    }
    const bool first = states.begin()->second;
    // Entities 4 and 9 both shown give true; 4 shown and 9 hidden give no value, which sends
    // returnTo down the per-entity path.
    const bool same =
        std::all_of(states.begin(), states.end(), [&](const auto& s) { return s.second == first; });
    return same ? std::optional<bool>(first) : std::nullopt;
}

// Changes the values only. The ids stay where they are, so the order the binary searches rely on
// is kept.
void setAll(EntityStates& states, bool shown) {
    for (auto& state : states) {
        state.second = shown;
    }
}

class EntityUsage final : public IODMBizlogicForEntityUsage {
  public:
    // The namespace qualifier is needed: the member hides the free function of the same name, and
    // an unqualified call would recurse forever.
    void setODMVisibility(bool show, std::uint32_t id) override { modeling::setODMVisibility(show, id); }
};

}  // namespace

bool EntityStates::contains(std::uint32_t entity) const {
    // Binary search, valid only while the entries are sorted by id. It stops at the first id not
    // below the wanted one, so with ids 3 and 8 a search for 5 stops at 8 and the equality test
    // below rejects it.
    const auto found =
        std::lower_bound(entries_.begin(), entries_.end(), entity,
                         [](const Entry& entry, std::uint32_t id) { return entry.first < id; });
    return found != entries_.end() && found->first == entity;
}

// The returned pointer refers into the vector, so it holds only until the next insertion, which
// may move the entries.
std::pair<EntityStates::Entry*, bool> EntityStates::findOrAdd(std::uint32_t entity, bool absent) {
    auto found = std::lower_bound(entries_.begin(), entries_.end(), entity,
                                  [](const Entry& entry, std::uint32_t id) { return entry.first < id; });
    if (found != entries_.end() && found->first == entity) {
        return {&*found, false};
    }
    // Inserting at the lower bound keeps the ids sorted and unique: adding 5 to 3 and 8 puts it
    // before 8.
    found = entries_.insert(found, Entry{entity, absent});
    return {&*found, true};
}

ODMVisibilities& ODMVisibilities::instance() {
    static ODMVisibilities visibilities;
    return visibilities;
}

ODMVisibilities::ODMVisibilities() {
    // A command's position in the host's table is its category id, so the order of that table
    // decides which command a category runs.
    for (std::size_t id = 0; id < host::commandname::ShowCategoryCommands.size(); ++id) {
        names_[static_cast<std::int32_t>(id)] = host::commandname::ShowCategoryCommands[id];
    }
}

// Null means the category is not registered. The pointer stays valid while other categories come
// and go, because map nodes do not move, but not once its own record is erased.
ODMCategoryRecord* ODMVisibilities::find(std::uint32_t id) {
    const auto found = records_.find(static_cast<std::int32_t>(id));
    return found == records_.end() ? nullptr : &found->second;
}

const ODMCategoryRecord* ODMVisibilities::record(std::uint32_t id) const {
    const auto found = records_.find(static_cast<std::int32_t>(id));
    return found == records_.end() ? nullptr : &found->second;
}

void ODMVisibilities::registerCategory(std::int32_t id, std::uint32_t startAction, std::uint32_t endAction) {
    // emplace leaves an existing key untouched, so the old record has to go first. Registering an
    // id again therefore drops its three state sets and its shownByTool mark.
    records_.erase(id);
    ODMCategoryRecord record;
    record.startAction = startAction;
    record.endAction = endAction;
    records_.emplace(id, std::move(record));
}

Zyn::ZynResult_22_3 ODMVisibilities::setCategoryEntities(std::uint32_t id, const CategoryStates& states) {
    ODMCategoryRecord* record = find(id);
    if (record == nullptr) {
        return failure();
    }
    // All three sets start out equal, so an end action that runs before anything changes finds the
    // states given here.
    record->saved = EntityStates(states);
    record->current = record->saved;
    record->user = record->saved;
    return {};
}

Zyn::ZynResult_22_3 ODMVisibilities::setCategoryState(std::uint32_t id, bool shown) {
    ODMCategoryRecord* record = find(id);
    if (record == nullptr) {
        return failure();
    }
    // The saved set is left alone, so a tool that is still running can return to the states from
    // before it started.
    setAll(record->current, shown);
    setAll(record->user, shown);
    return {};
}

template <class Action>
Zyn::ZynResult_22_3 ODMVisibilities::outsideIdle(std::uint32_t id, Action&& action) {
    ODMCategoryRecord* record = find(id);
    if (record == nullptr) {
        return failure();
    }
    // The flag drops only once the category is found, so a failed lookup leaves it up. While it is
    // down, entityVisibilityChanged updates the current states but not the user's.
    idle_ = false;
    // The idle flag comes back up even when the host's command throws.
    struct Idle {
        bool& flag;
        ~Idle() { flag = true; }
    } idle{idle_};
    // The action's own outcome is not passed on: the result tells only whether the category is
    // registered.
    action(*record);
    return {};
}

Zyn::ZynResult_22_3 ODMVisibilities::show(std::uint32_t id, bool value, bool force) {
    return outsideIdle(id, [&](ODMCategoryRecord& record) {
        // The copy has to precede the command, because syncButton overwrites the current states.
        // On a second show without a restore between, they already hold the tool's view and must
        // not replace the saved ones.
        if (!record.shownByTool) {
            record.saved = record.current;
        }
        record.shownByTool = true;
        // A forced call uses the given value in place of the start action; without force the value
        // is ignored.
        if (force) {
            (void)syncButton(id, value);
            return;
        }
        // A start action that matches neither case sends no command, though the states have been
        // saved and the category marked by then.
        switch (static_cast<CategoryStartAction>(record.startAction)) {
            case CategoryStartAction::ShowAll:
                (void)syncButton(id, true);
                break;
            case CategoryStartAction::HideAll:
                (void)syncButton(id, false);
                break;
        }
    });
}

Zyn::ZynResult_22_3 ODMVisibilities::restore(std::uint32_t id, bool value, bool force) {
    return outsideIdle(id, [&](ODMCategoryRecord& record) {
        // Cleared on forced calls too, so the next show saves afresh.
        record.shownByTool = false;
        if (force) {
            (void)syncButton(id, value);
            return;
        }
        switch (static_cast<CategoryEndAction>(record.endAction)) {
            case CategoryEndAction::ShowAll:
                (void)syncButton(id, true);
                break;
            case CategoryEndAction::HideAll:
                (void)syncButton(id, false);
                break;
            // Drops what changed while the tool ran. If an entity was hidden at the start and the
            // user showed it meanwhile, the saved states hide it again, whereas the user states
            // below keep it shown.
            case CategoryEndAction::SavedStates:
                (void)returnTo(id, record.saved);
                break;
            case CategoryEndAction::UserStates:
                (void)returnTo(id, record.user);
                break;
        }
    });
}

Zyn::ZynResult_22_3 ODMVisibilities::returnTo(std::uint32_t id, const EntityStates& states) {
    // With no known entities there is nothing to go back to, so the display is left as it is.
    if (states.empty()) {
        return {};
    }
    // A uniform set needs just one Show command for the whole category; only mixed states take the
    // entity lists.
    if (const auto common = commonState(states)) {
        return syncButton(id, *common);
    }
    return applyEntityStates(id, states);
}

Zyn::ZynResult_22_3 ODMVisibilities::syncButton(std::uint32_t id, bool shown) {
    const auto& name = categoryName(static_cast<std::int32_t>(id));
    Zyn::CmdParameters parameters{{switchParameter(id), Zyn::ZynAny_22_3(shown)}};
    host::CmdInvoker(name, false, false, host::plugins::ModelingPlugin).invoke(parameters);
    sendButtonStatus(id, shown ? 1.0 : 0.0);
    // Runs after the command, so a command that throws leaves the recorded states unchanged. An
    // unregistered category still gets its command and button status; there is just no record to
    // update.
    if (ODMCategoryRecord* record = find(id)) {
        setAll(record->current, shown);
    }
    return {};
}

// The fraction is 1.0 with the whole category shown, 0.0 with none of it, and in between for a
// mixed state.
void ODMVisibilities::sendButtonStatus(std::uint32_t id, double shownFraction) {
    Zyn::ZynAny_22_3 payload;
    payload <<=
        Zyn::ZynNamedValue{categoryName(static_cast<std::int32_t>(id)), Zyn::ZynAny_22_3(shownFraction)};
    host::InterfaceStub::getPMAccessManager()
        ->getPresentationModel(host::panelkey::DisplayMenu)
        ->notify(ButtonStatus, payload, true);
}

Zyn::ZynResult_22_3 ODMVisibilities::applyEntityStates(std::uint32_t id, const EntityStates& wanted) {
    ODMCategoryRecord* record = find(id);
    if (record == nullptr) {
        return failure();
    }
    // A single entry under this id speaks for the category as a whole, so it has to be caught
    // before the size comparison below.
    if (wanted.size() == 1 && wanted.begin()->first == WholeCategory) {
        return syncButton(id, wanted.begin()->second);
    }
    // Sets of different size do not describe the same entities, so the call fails before anything
    // is switched.
    if (wanted.size() != record->current.size()) {
        return failure();
    }
    Zyn::ZynSequence<std::uint32_t> shownList;
    Zyn::ZynSequence<std::uint32_t> hiddenList;
    // Both maps are ordered: one walk down both finds the entities whose state must change.
    auto current = record->current.rbegin();
    // Walks from the highest id down. With 2, 5 and 9 all hidden now, and 2 and 9 wanted shown,
    // the shown list becomes 9, 2 and the hidden list stays empty. A wanted id with no current
    // entry is skipped.
    for (auto want = wanted.rbegin(); want != wanted.rend(); ++want) {
        while (current != record->current.rend() && current->first > want->first) {
            ++current;
        }
        if (current != record->current.rend() && current->first == want->first &&
            current->second != want->second) {
            (want->second ? shownList : hiddenList).push_back(want->first);
        }
    }
    // Also covers an empty category, so the division further down never has a zero divisor.
    if (shownList.empty() && hiddenList.empty()) {
        return {};
    }
    Zyn::ZynSmartPointer<host::ZynIDisplay3DDataManagerInterface> manager;
    manager.narrowFrom(host::ServiceHelper::getDisplayDataManager().target(), false);
    if (!manager) {
        return failure();
    }
    switchEntities(*manager, shownList, true);
    switchEntities(*manager, hiddenList, false);
    // Counted after the switching, so a refused list is reflected in the button: with 3 of 4
    // entities really shown it gets 0.75.
    const auto shown = std::count_if(record->current.begin(), record->current.end(),
                                     [](const auto& state) { return state.second; });
    sendButtonStatus(id, static_cast<double>(shown) / static_cast<double>(record->current.size()));
    return {};
}

void ODMVisibilities::switchEntities(host::ZynIDisplay3DDataManagerInterface& manager,
                                     const Zyn::ZynSequence<std::uint32_t>& entities, bool shown) {
    // A list the host refuses keeps its current states.
    if (entities.empty() || !manager.setEntitiesVisible(entities, shown).isOk()) {
        return;
    }
    for (const std::uint32_t entity : entities) {
        (void)setEntityState(entity, shown);
    }
}

Zyn::ZynResult_22_3 ODMVisibilities::setEntityState(std::uint32_t entity, bool shown) {
    // Records are walked by ascending category id, so an entity held by several categories is
    // updated in the lowest one only. The user states decide membership and are not changed.
    for (auto& [id, record] : records_) {
        if (record.user.contains(entity)) {
            record.current.findOrAdd(entity, shown).first->second = shown;
            return {};
        }
    }
    return failure();
}

Zyn::ZynResult_22_3 ODMVisibilities::entityVisibilityChanged(std::uint32_t entity, bool shown) {
    for (auto& [id, record] : records_) {
        if (!record.user.contains(entity)) {
            continue;
        }
        // An entity without a current state is taken as hidden, so a notice that it is shown
        // counts as a change.
        auto [current, added] = record.current.findOrAdd(entity, false);
        // A category that already agrees is passed over and the next one holding the entity is
        // tried. If none differs the call ends in failure, just as for an unknown entity.
        if (current->second == shown) {
            continue;
        }
        current->second = shown;
        // Notices that arrive while a show or restore runs are the tool's doing, so the user's
        // choice stays untouched for a later UserStates end action.
        if (idle_) {
            record.user.findOrAdd(entity, shown).first->second = shown;
        }
        return {};
    }
    return failure();
}

void ODMVisibilityControl::clearCategories() {
    // The command names survive; show and restore fail for a category until it is registered
    // again.
    ODMVisibilities::instance().clearCategories();
}

void ODMVisibilityControl::registerCategory(std::int32_t id, std::uint32_t startAction,
                                            std::uint32_t endAction) {
    ODMVisibilities::instance().registerCategory(id, startAction, endAction);
}

Zyn::ZynResult_22_3 ODMVisibilityControl::setCategoryEntities(std::uint32_t id,
                                                              const CategoryStates& states) {
    return ODMVisibilities::instance().setCategoryEntities(id, states);
}

Zyn::ZynResult_22_3 ODMVisibilityControl::setCategoryState(std::uint32_t id, bool shown) {
    return ODMVisibilities::instance().setCategoryState(id, shown);
}

Zyn::ZynResult_22_3 ODMVisibilityControl::entityVisibilityChanged(std::uint32_t entity, bool shown) {
    return ODMVisibilities::instance().entityVisibilityChanged(entity, shown);
}

void ODMVisibilityControl::applyVisibility(bool show, std::uint32_t id, bool value, bool force) {
    auto& visibilities = ODMVisibilities::instance();
    (void)(show ? visibilities.show(id, value, force) : visibilities.restore(id, value, force));
}

void setODMVisibility(bool show, std::uint32_t category) {
    auto& visibilities = ODMVisibilities::instance();
    (void)(show ? visibilities.show(category, true, false) : visibilities.restore(category, true, false));
}

void setODMVisibilities(bool show, Zyn::ZynSequence<std::uint32_t> categories) {
    // Results are dropped in the call below, so an unregistered category does not keep the later
    // ones from being handled.
    for (const std::uint32_t category : std::as_const(categories)) {
        setODMVisibility(show, category);
    }
}

// The object is a function-local static: callers share it and must not delete it.
IODMBizlogicForEntityUsage* odmBizlogicForEntityUsage() {
    static EntityUsage usage;
    return &usage;
}

}  // namespace drovek::vorla::plugin::modeling
