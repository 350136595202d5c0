#include "host/scenarios/scenarioobjects.h"

#include <algorithm>
#include <stdexcept>

#include "host/api/model/frequencyresponse.h"
#include "host/api/model/typekeys.h"
#include "host/entity/entitykinds.h"
#include "host/loads/loadeventobjects.h"
#include "host/model/classcast.h"
#include "host/model/frameworkobject.h"

namespace host {
namespace {

// Each scenario class with the class of the settings its steps get.
struct ScenarioClass {
    const char16_t* scenario;
    const char16_t* settings;
};

constexpr std::array scenarioClasses{
    ScenarioClass{objectclass::LinearStaticsScenario, objectclass::SimulationSettings},
    ScenarioClass{objectclass::BucklingScenario, objectclass::BucklingSimulationSettings},
    ScenarioClass{objectclass::ModesScenario, objectclass::ModesSimulationSettings},
    ScenarioClass{objectclass::FrequencyResponseScenario, objectclass::FrequencyResponseSimulationSettings},
    ScenarioClass{objectclass::DynamicScenario, nullptr},
    ScenarioClass{objectclass::ClearanceScenario, objectclass::SimulationSettings},
};

ModelStore& liveStore() {
    return ModelStore::requireLive();
}

// A new child of the parent, of the class, set up as the factories set up what they make.
ModelObject* makeChild(const icu::UnicodeString& className, const icu::UnicodeString& name, ObjectId parent) {
    ModelObject* object = EntityKinds::makeObject(className);
    liveStore().add(*object, name, parent);
    EntityKinds::setUp(*object);
    return object;
}

// A scenario object gets its own settings and status; its steps get theirs when they are made.
void setUpScenario(ModelObject& object) {
    auto* record = scenarioRecordOf(&object);
    if (record == nullptr || record->scenarioState().settings != NoObject) {
        return;
    }
    ScenarioState next = record->scenarioState();
    const icu::UnicodeString settingsClass = settingsClassOf(object.typeKey());
    if (!settingsClass.isEmpty()) {
        next.settings = makeChild(settingsClass, settingsClass, object.id())->id();
    }
    next.status = makeChild(objectclass::SimulationStatus, objectclass::SimulationStatus, object.id())->id();
    // Only a scenario writes a deck: its steps are made under it and take none. A scenario object
    // made outside another one heads a tree of its own.
    const ModelStore* store = object.store();
    if (store == nullptr || scenarioRecordOf(store->find(object.parentId())) == nullptr) {
        next.directTextInput =
            makeChild(objectclass::DirectTextInput, objectclass::DirectTextInput, object.id())->id();
        if (next.level == static_cast<std::int32_t>(ScenarioLevel::None)) {
            next.level = static_cast<std::int32_t>(ScenarioLevel::Scenario);
        }
    }
    record->changeScenario(next);
}

template <class Kind>
EntityKinds::Maker scenarioMaker() {
    return EntityKinds::makerOf<Kind>();
}

const bool registered = [] {
    EntityKinds::addObjectClass(
        objectclass::LinearStaticsScenario,
        scenarioMaker<ScenarioObject<Zyn::EOM::IEOMLinearStaticsScenarioInterface>>());
    EntityKinds::addObjectClass(objectclass::BucklingScenario,
                                scenarioMaker<ScenarioObject<Zyn::EOM::IEOMBucklingScenarioInterface>>());
    EntityKinds::addObjectClass(objectclass::ModesScenario, scenarioMaker<ModesScenarioObject>());
    EntityKinds::addObjectClass(
        objectclass::FrequencyResponseScenario,
        scenarioMaker<ScenarioObject<Zyn::EOM::IEOMFrequencyResponseScenarioInterface>>());
    EntityKinds::addObjectClass(objectclass::DynamicScenario, scenarioMaker<DynamicScenarioObject>());
    EntityKinds::addObjectClass(objectclass::ClearanceScenario,
                                scenarioMaker<ScenarioObject<Zyn::EOM::IEOMClearanceScenarioInterface>>());
    for (const auto& row : scenarioClasses) {
        EntityKinds::addObjectSetup(row.scenario, &setUpScenario);
    }
    EntityKinds::addObjectClass(objectclass::BucklingSimulationSettings,
                                EntityKinds::makerOf<BucklingSettingsObject>());
    EntityKinds::addObjectClass(objectclass::ModesSimulationSettings,
                                EntityKinds::makerOf<ModesSettingsObject>());
    EntityKinds::addObjectClass(objectclass::SimulationStatus, EntityKinds::makerOf<StatusObject>());
    EntityKinds::addObjectClass(objectclass::DirectTextInput, EntityKinds::makerOf<DirectTextInputObject>());
    return true;
}();

template <class I, class Records>
Zyn::ZynSequence<Zyn::ZynSmartPointer<I>> pointersOf(const Records& records) {
    Zyn::ZynSequence<Zyn::ZynSmartPointer<I>> out;
    for (ScenarioRecord* record : records) {
        if (auto pointer = pointerTo<I>(&record->scenarioObject())) {
            out.push_back(pointer);
        }
    }
    return out;
}

void appendRecord(ModelObject& event, bool inUse, Zyn::EOM::ScenarioEventRecords& out) {
    if (auto pointer = pointerTo<Zyn::EOM::IEOMObjectInterface>(&event)) {
        out.push_back({pointer, inUse});
    }
}

}  // namespace

icu::UnicodeString settingsClassOf(const icu::UnicodeString& scenarioClass) {
    for (const auto& row : scenarioClasses) {
        if (scenarioClass == row.scenario) {
            return row.settings == nullptr ? icu::UnicodeString() : icu::UnicodeString(row.settings);
        }
    }
    return {};
}

bool isScenarioClass(const icu::UnicodeString& className) {
    return std::any_of(scenarioClasses.begin(), scenarioClasses.end(),
                       [&](const ScenarioClass& row) { return className == row.scenario; });
}

bool isLoadEventClass(const icu::UnicodeString& className) {
    return className == objectclass::ModelLoadEvent || className == objectclass::ApplyModelLoad;
}

ScenarioRecord* scenarioRecordOf(ModelObject* object) {
    return dynamic_cast<ScenarioRecord*>(object);
}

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

ScenarioRecord* ScenarioRecord::owner() {
    ModelObject& object = scenarioObject();
    return object.store() == nullptr ? nullptr : scenarioRecordOf(object.store()->find(object.parentId()));
}

ScenarioRecord* ScenarioRecord::statusRecord() {
    if (level() == ScenarioLevel::Event) {
        return owner();
    }
    const auto steps = records(scenarioState().steps);
    return steps.empty() ? this : steps.back();
}

bool ScenarioRecord::takesActivations() const {
    const ScenarioLevel here = level();
    return here == ScenarioLevel::Event || (here != ScenarioLevel::Step && scenarioState().steps.empty());
}

std::vector<const char16_t*> availableEventClasses(EventSide side) {
    if (side == EventSide::Constraints) {
        return {objectclass::ModelConstraintEvent};
    }
    return {objectclass::ModelLoadEvent, objectclass::ApplyModelLoad};
}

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
    if (id <= NoObject) {
        return;
    }
    const auto place = static_cast<std::size_t>(id);
    if (place >= flags.size()) {
        flags.resize(place + 1, false);
    }
    flags[place] = true;
}

bool flagged(const std::vector<bool>& flags, ObjectId id) {
    const auto place = static_cast<std::size_t>(id);
    return id > NoObject && place < flags.size() && flags[place];
}

}  // namespace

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
        ScenarioState& next = editScenario();
        next.loadEvents.push_back(loadEvent);
        next.loads.push_back(load);
        noteSwitchedOn(loadEvent);
        return true;
    }
    const auto& loadEvents = scenarioState().loadEvents;
    const auto found = std::find(loadEvents.begin(), loadEvents.end(), loadEvent);
    const auto place = static_cast<std::size_t>(found - loadEvents.begin());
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

void ScenarioRecord::noteSwitchedOn(ObjectId loadEvent) {
    if (switchedOnCurrent_) {
        flagId(switchedOn_, loadEvent);
    }
}

bool ScenarioRecord::deactivate(ObjectId loadEvent) {
    ScenarioState next = scenarioState();
    const auto found = std::find(next.loadEvents.begin(), next.loadEvents.end(), loadEvent);
    if (found == next.loadEvents.end()) {
        return takesActivations();
    }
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
    for (ScenarioRecord* event :
         scenarioRecordOf(object)->records(scenarioRecordOf(object)->scenarioState().events)) {
        if (ModelObject* entity = entityOf(event->scenarioObject())) {
            store->remove(*entity);
        }
    }
    store->remove(*object);
    return true;
}

void ScenarioRecord::pruneActivations() {
    pruneLoadActivations();
    pruneBoundaryEvents();
}

void ScenarioRecord::pruneLoadActivations() {
    const ModelStore* store = scenarioObject().store();
    if (store == nullptr) {
        return;
    }
    const ScenarioState& current = scenarioState();
    ScenarioState kept = current;
    kept.loadEvents.clear();
    kept.loads.clear();
    for (std::size_t i = 0; i < current.loadEvents.size(); ++i) {
        if (store->find(current.loadEvents[i]) != nullptr && store->find(current.loads[i]) != nullptr) {
            kept.loadEvents.push_back(current.loadEvents[i]);
            kept.loads.push_back(current.loads[i]);
        }
    }
    if (kept.loadEvents.size() != current.loadEvents.size()) {
        changeScenario(kept);
    }
}

void ScenarioRecord::pruneBoundaryEvents() {
    const ModelStore* store = scenarioObject().store();
    if (store == nullptr) {
        return;
    }
    ScenarioState kept = scenarioState();
    if (std::erase_if(kept.boundaryEvents, [&](ObjectId id) { return store->find(id) == nullptr; }) > 0) {
        changeScenario(kept);
    }
}

ObjectId defaultLoadOf(ModelObject& loadEvent) {
    if (auto apply = pointerTo<Zyn::EOM::IEOMApplyModelLoadInterface>(&loadEvent)) {
        return idOf(apply->getLoad().target());
    }
    const auto event = pointerTo<Zyn::EOM::IEOMModelLoadEventInterface>(&loadEvent);
    auto* set =
        event ? classCast<LoadDefinitionSetObject>(modelObjectOf(event->getLoadDefinitionSet())) : nullptr;
    if (set == nullptr) {
        return NoObject;
    }
    // The set keeps its definitions' states, so that choosing reaches none of the definitions.
    const std::vector<ObjectId>& definitions = set->definitionIds();
    const std::vector<std::int32_t>& states = set->definitionStates();
    constexpr auto InUse = static_cast<std::int32_t>(DefinitionState::InUse);
    const std::uint64_t active = set->getActiveIndex();
    if (active < definitions.size() && states[active] == InUse) {
        return definitions[active];
    }
    if (const auto used = std::find(states.begin(), states.end(), InUse); used != states.end()) {
        return definitions[static_cast<std::size_t>(used - states.begin())];
    }
    return definitions.empty() ? NoObject : definitions[0];
}

bool loadBelongsTo(ModelObject& loadEvent, ObjectId load) {
    if (load == NoObject) {
        return false;
    }
    if (auto apply = pointerTo<Zyn::EOM::IEOMApplyModelLoadInterface>(&loadEvent)) {
        return idOf(apply->getLoad().target()) == load;
    }
    auto event = pointerTo<Zyn::EOM::IEOMModelLoadEventInterface>(&loadEvent);
    const auto set =
        event ? event->getLoadDefinitionSet() : Zyn::EOM::IEOMModelLoadEventInterface::SetPointer();
    const ModelStore* store = loadEvent.store();
    const ModelObject* definition = store == nullptr ? nullptr : store->find(load);
    return set && definition != nullptr && definition->parentId() == idOf(set.target());
}

template <class Kind>
void ScenarioObject<Kind>::changeScenario(const ScenarioState& next) {
    if (next != state_.state()) {
        if (next.loadEvents != state_.state().loadEvents) {
            loadEventsChanged();
        }
        state_.edit() = next;
    }
}

template <class Kind>
void ScenarioObject<Kind>::setLevel(std::int32_t level) {
    ScenarioState next = state_.state();
    next.level = level;
    changeScenario(next);
}

template <class Kind>
void ScenarioObject<Kind>::setDescription(const icu::UnicodeString& description) {
    ScenarioState next = state_.state();
    next.description = description;
    changeScenario(next);
}

template <class Kind>
typename ScenarioObject<Kind>::ScenarioPointer ScenarioObject<Kind>::addStep(
    const icu::UnicodeString& className, const icu::UnicodeString& name) {
    if (!isScenarioClass(className) || level() == ScenarioLevel::Step || level() == ScenarioLevel::Event ||
        this->store() == nullptr) {
        return {};
    }
    ModelObject* step = makeChild(className, name, this->id());
    scenarioRecordOf(step)->changeScenario([&] {
        ScenarioState state = scenarioRecordOf(step)->scenarioState();
        state.level = static_cast<std::int32_t>(ScenarioLevel::Step);
        return state;
    }());
    ScenarioState next = state_.state();
    next.steps.push_back(step->id());
    changeScenario(next);
    return pointerTo<Zyn::EOM::IEOMScenarioInterface>(step);
}

template <class Kind>
Zyn::EOM::IEOMScenarioSequence ScenarioObject<Kind>::getSteps() {
    return pointersOf<Zyn::EOM::IEOMScenarioInterface>(records(state_.state().steps));
}

template <class Kind>
typename ScenarioObject<Kind>::ScenarioPointer ScenarioObject<Kind>::addEvent(
    const icu::UnicodeString& name) {
    if (level() != ScenarioLevel::Step || this->store() == nullptr) {
        return {};
    }
    ModelObject* event = EntityKinds::makeObject(this->typeKey());
    liveStore().add(*event, name, this->id());
    ScenarioState eventState;
    eventState.level = static_cast<std::int32_t>(ScenarioLevel::Event);
    scenarioRecordOf(event)->changeScenario(eventState);
    ScenarioState next = state_.state();
    next.events.push_back(event->id());
    changeScenario(next);
    return pointerTo<Zyn::EOM::IEOMScenarioInterface>(event);
}

template <class Kind>
Zyn::EOM::IEOMScenarioSequence ScenarioObject<Kind>::getEvents() {
    return pointersOf<Zyn::EOM::IEOMScenarioInterface>(eventRecords());
}

template <class Kind>
typename ScenarioObject<Kind>::ScenarioPointer ScenarioObject<Kind>::getOwningScenario() {
    ScenarioRecord* record = owner();
    return record == nullptr ? ScenarioPointer()
                             : pointerTo<Zyn::EOM::IEOMScenarioInterface>(&record->scenarioObject());
}

template <class Kind>
Zyn::ZynSmartPointer<Zyn::EOM::IEOMSimulationSettingsInterface>
ScenarioObject<Kind>::getSimulationSettings() {
    ScenarioRecord* record = level() == ScenarioLevel::Event ? nullptr : statusRecord();
    return record == nullptr
               ? Zyn::ZynSmartPointer<Zyn::EOM::IEOMSimulationSettingsInterface>()
               : liveAs<Zyn::EOM::IEOMSimulationSettingsInterface>(*this, record->scenarioState().settings);
}

template <class Kind>
Zyn::ZynSmartPointer<Zyn::EOM::IEOMSimulationStatusInterface> ScenarioObject<Kind>::getSimulationStatus() {
    ScenarioRecord* record = level() == ScenarioLevel::Event ? nullptr : statusRecord();
    return record == nullptr
               ? Zyn::ZynSmartPointer<Zyn::EOM::IEOMSimulationStatusInterface>()
               : liveAs<Zyn::EOM::IEOMSimulationStatusInterface>(*this, record->scenarioState().status);
}

template <class Kind>
typename ScenarioObject<Kind>::ScenarioPointer ScenarioObject<Kind>::getStatusScenario() {
    ScenarioRecord* record = statusRecord();
    return record == nullptr ? ScenarioPointer()
                             : pointerTo<Zyn::EOM::IEOMScenarioInterface>(&record->scenarioObject());
}

template <class Kind>
typename ScenarioObject<Kind>::ScenarioPointer ScenarioObject<Kind>::getResultsSourceScenario() {
    const ScenarioLevel own = level();
    return own == ScenarioLevel::Step || own == ScenarioLevel::Event
               ? pointerTo<Zyn::EOM::IEOMScenarioInterface>(this)
               : ScenarioPointer();
}

template <class Kind>
void ScenarioObject<Kind>::getAvailableEvents(Zyn::EOM::ScenarioEventRecords& constraintEvents,
                                              Zyn::EOM::ScenarioEventRecords& loadEvents) {
    forEachAvailableEvent(EventSide::Constraints, [&](ModelObject& event, bool inUse) {
        appendRecord(event, inUse, constraintEvents);
    });
    forEachAvailableEvent(EventSide::Loads,
                          [&](ModelObject& event, bool inUse) { appendRecord(event, inUse, loadEvents); });
}

template <class Kind>
Zyn::ZynResult_22_3 ScenarioObject<Kind>::activateLoadEvent(
    const Zyn::ZynSmartPointer<Zyn::EOM::IEOMLoadEventInterface>& loadEvent,
    const Zyn::ZynSmartPointer<Zyn::EOM::IEOMLoadInterface>& load) {
    ModelObject* event = modelObjectOf(loadEvent);
    const bool fits = event != nullptr && event->live() && isLoadEventClass(event->typeKey()) &&
                      loadBelongsTo(*event, idOf(load.target()));
    return fits && activate(event->id(), idOf(load.target())) ? Zyn::ZynResult_22_3()
                                                              : Zyn::ZynResult_22_3::failure();
}

template <class Kind>
Zyn::ZynResult_22_3 ScenarioObject<Kind>::addLoadEvent(
    const Zyn::ZynSmartPointer<Zyn::EOM::IEOMLoadEventInterface>& loadEvent) {
    ModelObject* event = modelObjectOf(loadEvent);
    const bool fits = event != nullptr && event->live() && isLoadEventClass(event->typeKey());
    return fits && activate(event->id(), defaultLoadOf(*event)) ? Zyn::ZynResult_22_3()
                                                                : Zyn::ZynResult_22_3::failure();
}

template <class Kind>
Zyn::ZynResult_22_3 ScenarioObject<Kind>::removeLoadEvent(
    const Zyn::ZynSmartPointer<Zyn::EOM::IEOMLoadEventInterface>& loadEvent) {
    return deactivate(idOf(loadEvent.target())) ? Zyn::ZynResult_22_3() : Zyn::ZynResult_22_3::failure();
}

template <class Kind>
void ScenarioObject<Kind>::getLoadActivations(Zyn::EOM::IEOMObjectSequence& loadEvents,
                                              Zyn::EOM::IEOMObjectSequence& loads) {
    const auto& state = state_.state();
    for (std::size_t i = 0; i < state.loadEvents.size(); ++i) {
        auto event = liveAs<Zyn::EOM::IEOMObjectInterface>(*this, state.loadEvents[i]);
        auto load = liveAs<Zyn::EOM::IEOMObjectInterface>(*this, state.loads[i]);
        if (event && load) {
            loadEvents.push_back(event);
            loads.push_back(load);
        }
    }
}

template <class Kind>
Zyn::ZynResult_22_3 ScenarioObject<Kind>::addBoundaryEvent(
    const Zyn::ZynSmartPointer<Zyn::EOM::IEOMBoundaryEventInterface>& event) {
    ModelObject* object = modelObjectOf(event);
    const bool fits =
        object != nullptr && object->live() && object->typeKey() == objectclass::ModelConstraintEvent;
    return fits && addBoundary(object->id()) ? Zyn::ZynResult_22_3() : Zyn::ZynResult_22_3::failure();
}

template <class Kind>
Zyn::ZynResult_22_3 ScenarioObject<Kind>::removeBoundaryEvent(
    const Zyn::ZynSmartPointer<Zyn::EOM::IEOMBoundaryEventInterface>& event) {
    return removeBoundary(idOf(event.target())) ? Zyn::ZynResult_22_3() : Zyn::ZynResult_22_3::failure();
}

template <class Kind>
Zyn::EOM::IEOMObjectSequence ScenarioObject<Kind>::getBoundaryEvents() {
    if (level() != ScenarioLevel::Step) {
        return liveSequence<Zyn::EOM::IEOMObjectInterface>(*this, state_.state().boundaryEvents);
    }
    std::vector<ObjectId> ids;
    for (ScenarioRecord* event : eventRecords()) {
        for (const ObjectId id : event->scenarioState().boundaryEvents) {
            if (std::find(ids.begin(), ids.end(), id) == ids.end()) {
                ids.push_back(id);
            }
        }
    }
    return liveSequence<Zyn::EOM::IEOMObjectInterface>(*this, ids);
}

template <class Kind>
bool ScenarioObject<Kind>::hasDirectTextInput() {
    return state_.state().directTextInputUsed && !getDirectTextInput().isNull();
}

template <class Kind>
Zyn::ZynSmartPointer<Zyn::EOM::IEOMDirectTextInputInterface> ScenarioObject<Kind>::getDirectTextInput() {
    return liveAs<Zyn::EOM::IEOMDirectTextInputInterface>(*this, state_.state().directTextInput);
}

template <class Kind>
void ScenarioObject<Kind>::setDirectTextInputUsed(bool used) {
    ScenarioState next = state_.state();
    next.directTextInputUsed = used;
    changeScenario(next);
}

template class ScenarioObject<Zyn::EOM::IEOMLinearStaticsScenarioInterface>;
template class ScenarioObject<Zyn::EOM::IEOMBucklingScenarioInterface>;
template class ScenarioObject<Zyn::EOM::IEOMModesScenarioInterface>;
template class ScenarioObject<Zyn::EOM::IEOMFrequencyResponseScenarioInterface>;
template class ScenarioObject<Zyn::EOM::IEOMDynamicScenarioInterface>;
template class ScenarioObject<Zyn::EOM::IEOMClearanceScenarioInterface>;

void ModesScenarioObject::setFERepresentation(
    const Zyn::ZynSmartPointer<Zyn::EOM::IEOMObjectInterface>& representation) {
    ScenarioState next = scenarioState();
    next.feRepresentation = idOf(representation.target());
    changeScenario(next);
}

Zyn::ZynSmartPointer<Zyn::EOM::IEOMObjectInterface> ModesScenarioObject::getFERepresentation() {
    return liveAs<Zyn::EOM::IEOMObjectInterface>(*this, scenarioState().feRepresentation);
}

void ModesScenarioObject::setSimulationPartReps(
    const Zyn::EOM::IEOMSimulationPartRepSequence& representations) {
    ScenarioState next = scenarioState();
    next.simulationPartReps.clear();
    for (const auto& representation : representations) {
        ModelObject* object = modelObjectOf(representation);
        if (object == nullptr || !object->live()) {
            continue;
        }
        // The scenario owns what it covers, so that it takes it along when it goes.
        if (object->parentId() != id()) {
            liveStore().setParent(*object, id());
        }
        next.simulationPartReps.push_back(object->id());
    }
    changeScenario(next);
}

Zyn::EOM::IEOMSimulationPartRepSequence ModesScenarioObject::getSimulationPartReps() {
    return liveSequence<Zyn::EOM::IEOMSimulationPartRepInterface>(*this, scenarioState().simulationPartReps);
}

void DynamicScenarioObject::setOption(SequenceOption option, bool on) {
    ScenarioState next = scenarioState();
    if (on) {
        next.options.insert(static_cast<std::int32_t>(option));
    } else {
        next.options.erase(static_cast<std::int32_t>(option));
    }
    changeScenario(next);
}

bool DynamicScenarioObject::getOption(SequenceOption option) {
    return scenarioState().options.contains(static_cast<std::int32_t>(option));
}

template <class Kind, class... Others>
Zyn::ZynResult_22_3 SettingsObject<Kind, Others...>::setNamedValue(const icu::UnicodeString& name,
                                                                   const Zyn::ZynAny_22_3& value) {
    if (name.isEmpty() || value.isEmpty()) {
        return Zyn::ZynResult_22_3::failure();
    }
    std::string key;
    name.toUTF8String(key);
    change([&](SettingsState& s) { s.namedValues[key] = StoredValue::of(value); });
    return {};
}

template <class Kind, class... Others>
bool SettingsObject<Kind, Others...>::getNamedValue(const icu::UnicodeString& name, Zyn::ZynAny_22_3& value) {
    std::string key;
    name.toUTF8String(key);
    const auto found = settings_.state().namedValues.find(key);
    if (found == settings_.state().namedValues.end()) {
        return false;
    }
    value = found->second.value();
    return true;
}

template class SettingsObject<Zyn::EOM::IEOMSimulationSettingsInterface,
                              drovek::vorla::plugin::modeling::ILStaticSimSettingsEntityInterface>;
template class SettingsObject<Zyn::EOM::IEOMFrequencyResponseSimulationSettingsInterface,
                              drovek::vorla::plugin::modeling::IDynamicSimSettingsEntityInterface>;
template class SettingsObject<Zyn::EOM::IEOMBucklingSimulationSettingsInterface>;
template class SettingsObject<Zyn::EOM::IEOMModesSimulationSettingsInterface>;

const icu::UnicodeString& StatusRow::cell(std::int32_t column) const {
    const std::array<const icu::UnicodeString*, 4> cells{&first, &second, &third, &fourth};
    return *cells[static_cast<std::size_t>(column - 1)];
}

void StatusObject::setStatus(std::int32_t status) {
    if (state_.state().status != status) {
        state_.edit().status = status;
    }
}

icu::UnicodeString StatusObject::getCellText(std::int64_t row, std::int32_t column) {
    const auto& rows = state_.state().rows;
    constexpr std::int32_t Columns = 4;
    if (row < 1 || row > static_cast<std::int64_t>(rows.size()) || column < 1 || column > Columns) {
        return {};
    }
    return rows[static_cast<std::size_t>(row - 1)].cell(column);
}

icu::UnicodeString StatusObject::getDisplayText(std::int64_t row, std::int32_t column) {
    constexpr std::int32_t Columns = 4;
    if (row < 1 || row > getRowCount() || column < 1 || column > Columns) {
        throw std::out_of_range("no such status cell");
    }
    return getCellText(row, column);
}

void StatusObject::addRow(const icu::UnicodeString& first, const icu::UnicodeString& second,
                          const icu::UnicodeString& third, const icu::UnicodeString& fourth) {
    state_.edit().rows.push_back(StatusRow{first, second, third, fourth});
}

void StatusObject::clearRows() {
    if (!state_.state().rows.empty()) {
        state_.edit().rows.clear();
    }
}

const DeckSectionState& DirectTextInputObject::sectionOf(DeckSection section) const {
    return state_.state().sections.at(static_cast<std::size_t>(section));
}

template <class Change>
void DirectTextInputObject::change(DeckSection section, bool differs, Change&& apply) {
    // Each setter compares the section where it stands and writes it only when a value differs, so
    // that a deck of many lines is not copied for each of its values.
    if (differs) {
        apply(state_.edit().sections.at(static_cast<std::size_t>(section)));
    }
}

void DirectTextInputObject::setLines(DeckSection section, const Lines& lines) {
    const DeckSectionState& now = sectionOf(section);
    // Equal sequences compare by their shared block first, and element by element only when apart.
    change(section, !now.hasLines || !(now.lines == lines), [&](DeckSectionState& s) {
        s.lines = lines;
        s.hasLines = true;
    });
}

Zyn::EOM::IEOMDirectTextInputInterface::Lines DirectTextInputObject::getLines(DeckSection section) {
    return sectionOf(section).lines;
}

void DirectTextInputObject::clearLines(DeckSection section) {
    const DeckSectionState& now = sectionOf(section);
    change(section, now.hasLines || !now.lines.empty(), [](DeckSectionState& s) {
        s.lines.clear();
        s.hasLines = false;
    });
}

void DirectTextInputObject::setExportFlag(DeckSection section, bool exported) {
    const DeckSectionState& now = sectionOf(section);
    change(section, !now.hasExportFlag || now.exportFlag != exported, [&](DeckSectionState& s) {
        s.exportFlag = exported;
        s.hasExportFlag = true;
    });
}

void DirectTextInputObject::clearExportFlag(DeckSection section) {
    const DeckSectionState& now = sectionOf(section);
    change(section, now.hasExportFlag || now.exportFlag, [](DeckSectionState& s) {
        s.exportFlag = false;
        s.hasExportFlag = false;
    });
}

void DirectTextInputObject::setOption(DeckSection section, std::int32_t option) {
    const DeckSectionState& now = sectionOf(section);
    change(section, !now.hasOption || now.option != option, [&](DeckSectionState& s) {
        s.option = option;
        s.hasOption = true;
    });
}

void DirectTextInputObject::clearOption(DeckSection section) {
    const DeckSectionState& now = sectionOf(section);
    change(section, now.hasOption || now.option != 0, [](DeckSectionState& s) {
        s.option = 0;
        s.hasOption = false;
    });
}

}  // namespace host
