// What a scenario, step or event record keeps of its children, the load and constraint events it
// switches on, and the events a scenario may still use.
#include "host/scenarios/scenarioobjects.h"

#include <algorithm>
#include <stdexcept>

#include "host/api/keys/constraints.h"
#include "host/api/keys/loads.h"
#include "host/api/scenarios/frequencyresponse.h"
#include "host/loads/loadeventobjects.h"
#include "host/model/classcast.h"
#include "host/model/frameworkobject.h"

namespace host {

// A null object gives null, since `dynamic_cast` passes null through, so a store lookup can be
// handed in unchecked.
ScenarioRecord* scenarioRecordOf(ModelObject* object) {
    return dynamic_cast<ScenarioRecord*>(object);
}

// Ids that lead to no scenario record are left out, so the result can be shorter than `ids` and a
// position in one need not match the other. A record outside a store gets an empty list.
std::vector<ScenarioRecord*> ScenarioRecord::records(const std::vector<ObjectId>& ids) const {
    std::vector<ScenarioRecord*> out;
    const ModelStore* store = const_cast<ScenarioRecord*>(this)->scenarioObject().store();
    if (store == nullptr) {
        return out;
    }
    for (const ObjectId id : ids) {
        if (ScenarioRecord* record = scenarioRecordOf(store->find(id))) {
            out.push_back(record);
        }
    }
    return out;
}

// Steps are read in their order and their events joined: steps with events {5, 6} and {8} give 5,
// 6, 8. An object that is no step and has no steps gives an empty list.
std::vector<ScenarioRecord*> ScenarioRecord::eventRecords() const {
    if (level() == ScenarioLevel::Step) {
        return records(scenarioState().events);
    }
    std::vector<ScenarioRecord*> out;
    for (ScenarioRecord* step : records(scenarioState().steps)) {
        const auto events = step->records(step->scenarioState().events);
        out.insert(out.end(), events.begin(), events.end());
    }
    return out;
}

// Null when the object is in no store or its parent is no scenario record.
ScenarioRecord* ScenarioRecord::owner() {
    ModelObject& object = scenarioObject();
    return object.store() == nullptr ? nullptr : scenarioRecordOf(object.store()->find(object.parentId()));
}

ScenarioRecord* ScenarioRecord::statusRecord() {
    if (level() == ScenarioLevel::Event) {
        return owner();
    }
    // The last step that still resolves to a record counts, not simply the last id. An object
    // without steps, such as a step itself, answers for itself.
    const auto steps = records(scenarioState().steps);
    return steps.empty() ? this : steps.back();
}

bool ScenarioRecord::takesActivations() const {
    const ScenarioLevel here = level();
    // This looks at the stored step ids, so from its first step on a scenario refuses activations
    // and `activationTargets` turns to its events instead.
    return here == ScenarioLevel::Event || (here != ScenarioLevel::Step && scenarioState().steps.empty());
}

std::vector<const char16_t*> availableEventClasses(EventSide side) {
    if (side == EventSide::Constraints) {
        return {objectclass::ModelConstraintEvent};
    }
    return {objectclass::ModelLoadEvent, objectclass::ApplyModelLoad};
}

// Goes through the same class list as `forEachAvailableEvent`, which keeps the count equal to the
// number of visits; outside a store both come to nothing.
std::size_t ScenarioRecord::availableEventCount(EventSide side) {
    const ModelStore* store = scenarioObject().store();
    if (store == nullptr) {
        return 0;
    }
    std::size_t count = 0;
    for (const char16_t* eventClass : availableEventClasses(side)) {
        count += store->countOfType(eventClass);
    }
    return count;
}

namespace {

// Sets the flag of the id among flags by id, making room for it; an id the store never gives is
// passed over.
void flagId(std::vector<bool>& flags, ObjectId id) {
    // Tested before the cast, because a negative id would turn into a huge index and a huge
    // resize.
    if (id <= NoObject) {
        return;
    }
    const auto place = static_cast<std::size_t>(id);
    if (place >= flags.size()) {
        // Grows only as far as needed: with 4 flags, id 9 makes 10 and the new ones start out
        // false.
        flags.resize(place + 1, false);
    }
    flags[place] = true;
}

bool flagged(const std::vector<bool>& flags, ObjectId id) {
    const auto place = static_cast<std::size_t>(id);
    return id > NoObject && place < flags.size() && flags[place];
}

}  // namespace

// Joins the use of all targets, so an event used by just one of them is flagged. Load events {3,
// 7} and boundary event {5} give 8 flags with 3, 5 and 7 set; a higher id lies past the end, and
// readers must check the size.
std::vector<bool> ScenarioRecord::usedEvents() {
    std::vector<bool> used;
    const auto mark = [&](const std::vector<ObjectId>& ids) {
        for (const ObjectId id : ids) {
            flagId(used, id);
        }
    };
    for (ScenarioRecord* event : activationTargets()) {
        mark(event->scenarioState().loadEvents);
        mark(event->scenarioState().boundaryEvents);
    }
    return used;
}

std::vector<ScenarioRecord*> ScenarioRecord::activationTargets() {
    return takesActivations() ? std::vector<ScenarioRecord*>{this} : eventRecords();
}

bool ScenarioRecord::activate(ObjectId loadEvent, ObjectId load) {
    if (!takesActivations() || loadEvent == NoObject || load == NoObject) {
        return false;
    }
    if (!switchedOn(loadEvent)) {
        // Both lists grow together, because a load is found by the place of its load event.
        // Appending in place avoids copying the whole state.
        ScenarioState& next = editScenario();
        next.loadEvents.push_back(loadEvent);
        next.loads.push_back(load);
        noteSwitchedOn(loadEvent);
        return true;
    }
    // The flags have just said that the id is listed, so the search finds it. This relies on
    // `loadEventsChanged` being called whenever the list changes other than through `activate`;
    // with stale flags `place` could lie past the end of `loads`.
    const auto& loadEvents = scenarioState().loadEvents;
    const auto found = std::find(loadEvents.begin(), loadEvents.end(), loadEvent);
    const auto place = static_cast<std::size_t>(found - loadEvents.begin());
    // A load event already on only swaps its load: with load events {4, 9} and loads {20, 21},
    // activating 9 with 25 leaves loads {20, 25}. The same load again writes nothing.
    if (scenarioState().loads[place] != load) {
        editScenario().loads[place] = load;
    }
    return true;
}

bool ScenarioRecord::switchedOn(ObjectId loadEvent) const {
    if (!switchedOnCurrent_) {
        switchedOn_.clear();
        for (const ObjectId id : scenarioState().loadEvents) {
            flagId(switchedOn_, id);
        }
        switchedOnCurrent_ = true;
    }
    return flagged(switchedOn_, loadEvent);
}

// Flags that are out of date are left alone, since the next `switchedOn` rebuilds them from the
// state, which by then holds the id.
void ScenarioRecord::noteSwitchedOn(ObjectId loadEvent) {
    if (switchedOnCurrent_) {
        flagId(switchedOn_, loadEvent);
    }
}

bool ScenarioRecord::deactivate(ObjectId loadEvent) {
    ScenarioState next = scenarioState();
    const auto found = std::find(next.loadEvents.begin(), next.loadEvents.end(), loadEvent);
    if (found == next.loadEvents.end()) {
        // A load event that is not on counts as done where activations are allowed, and as refused
        // elsewhere.
        return takesActivations();
    }
    // The load goes first, because erasing from `loadEvents` invalidates `found`, which gives the
    // place. Taking 9 out of {4, 9, 12} with loads {20, 21, 22} leaves {4, 12} and {20, 22}.
    next.loads.erase(next.loads.begin() + (found - next.loadEvents.begin()));
    next.loadEvents.erase(found);
    changeScenario(next);
    return true;
}

bool ScenarioRecord::addBoundary(ObjectId event) {
    if (!takesActivations() || event == NoObject) {
        return false;
    }
    const auto& boundaryEvents = scenarioState().boundaryEvents;
    // Adding an event twice keeps one entry and still succeeds.
    if (std::find(boundaryEvents.begin(), boundaryEvents.end(), event) == boundaryEvents.end()) {
        editScenario().boundaryEvents.push_back(event);
    }
    return true;
}

bool ScenarioRecord::removeBoundary(ObjectId event) {
    if (!takesActivations()) {
        return false;
    }
    ScenarioState next = scenarioState();
    std::erase(next.boundaryEvents, event);
    changeScenario(next);
    return true;
}

ObjectId ScenarioRecord::loadFor(ObjectId loadEvent) const {
    const auto& state = scenarioState();
    const auto found = std::find(state.loadEvents.begin(), state.loadEvents.end(), loadEvent);
    return found == state.loadEvents.end()
               ? NoObject
               : state.loads[static_cast<std::size_t>(found - state.loadEvents.begin())];
}

// Only a direct child is accepted: a scenario refuses the id of an event that just its step lists.
// The lists are edited in a copy, so a refusal leaves the state as it was.
bool ScenarioRecord::removeChild(ObjectId child) {
    ScenarioState next = scenarioState();
    const auto removed = std::erase(next.steps, child) + std::erase(next.events, child);
    ModelStore* store = scenarioObject().store();
    ModelObject* object = store == nullptr ? nullptr : store->find(child);
    if (removed == 0 || object == nullptr) {
        return false;
    }
    changeScenario(next);
    if (ModelObject* entity = entityOf(*object)) {
        store->remove(*entity);
    }
    // The events' entities must be removed while the child is still in the store, since its record
    // and its event ids are read from there. The child itself therefore goes last.
    for (ScenarioRecord* event :
         scenarioRecordOf(object)->records(scenarioRecordOf(object)->scenarioState().events)) {
        if (ModelObject* entity = entityOf(event->scenarioObject())) {
            store->remove(*entity);
        }
    }
    store->remove(*object);
    return true;
}

namespace {

// The set's definition at its active index when that one is in use, else the first in use, else
// the first. The set keeps its definitions' states, so that choosing reaches none of them.
ObjectId defaultDefinitionOf(const LoadDefinitionSetObject& set) {
    const std::vector<ObjectId>& definitions = set.definitionIds();
    const std::vector<std::int32_t>& states = set.definitionStates();
    constexpr auto InUse = static_cast<std::int32_t>(DefinitionState::InUse);
    const std::uint64_t active = set.activeIndex();
    // Both lists share their places. With definitions {11, 12, 13}, states {0, 1, 1} and active
    // index 0, the active one is not in use, so the search below picks 12. An active index past
    // the end is passed over in the same way.
    if (active < definitions.size() && states[active] == InUse) {
        return definitions[active];
    }
    if (const auto used = std::find(states.begin(), states.end(), InUse); used != states.end()) {
        return definitions[static_cast<std::size_t>(used - states.begin())];
    }
    return definitions.empty() ? NoObject : definitions[0];
}

}  // namespace

ObjectId defaultLoadOf(ModelObject& loadEvent) {
    // A model load event is read as the host's own object: asked for the face of an application,
    // which it does not have, it would ask its entity too.
    if (const auto* event = classCast<ModelLoadEventObject>(&loadEvent)) {
        const LoadDefinitionSetObject* set = event->definitionSet();
        return set == nullptr ? NoObject : defaultDefinitionOf(*set);
    }
    if (auto apply = pointerTo<Zyn::EOM::IEOMApplyModelLoadInterface>(&loadEvent)) {
        return idOf(apply->getLoad().target());
    }
    return NoObject;
}

bool loadBelongsTo(ModelObject& loadEvent, ObjectId load) {
    // Refused first, or an application whose load id came out as `NoObject` would match.
    if (load == NoObject) {
        return false;
    }
    if (const auto* event = classCast<ModelLoadEventObject>(&loadEvent)) {
        const LoadDefinitionSetObject* set = event->definitionSet();
        const ModelObject* definition =
            loadEvent.store() == nullptr ? nullptr : loadEvent.store()->find(load);
        // Belonging is decided by the definition's parent, whatever its state, so a definition not
        // in use passes and one from another set does not.
        return set != nullptr && definition != nullptr && definition->parentId() == set->id();
    }
    if (auto apply = pointerTo<Zyn::EOM::IEOMApplyModelLoadInterface>(&loadEvent)) {
        return idOf(apply->getLoad().target()) == load;
    }
    return false;
}

}  // namespace host
