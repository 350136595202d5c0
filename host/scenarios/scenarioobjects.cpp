/*
 * Gives scenario objects their behaviour. A scenario, its steps and their events are objects of
 * the same classes, told apart by a level in their ScenarioState, which refers to the other
 * objects of the tree by id. Mutators copy that state, alter the copy and hand it to
 * changeScenario, which writes it when it differs; queries turn the stored ids back into handles.
 * A scenario is made and set up first, then takes steps through addStep, and a step takes events
 * through addEvent. Classes, makers and set-up are registered with EntityKinds during static
 * initialization.
 */
#include "host/scenarios/scenarioobjects.h"

#include <algorithm>
#include <stdexcept>

#include "host/api/keys/constraints.h"
#include "host/api/keys/loads.h"
#include "host/api/keys/scenarios.h"
#include "host/api/scenarios/frequencyresponse.h"
#include "host/api/sensors/crosssectionsensors.h"
#include "host/entity/entitykinds.h"
#include "host/loads/loadeventobjects.h"
#include "host/model/classcast.h"
#include "host/model/frameworkobject.h"
#include "host/scenarios/scenarioresults.h"

namespace host {
namespace {

// Each scenario class with the class of the settings its steps get.
struct ScenarioClass {
    const char16_t* scenario;
    // Null when objects of the class get no settings object of their own.
    const char16_t* settings;
};

// One table drives three things: which class names count as scenarios, which settings
// setUpScenario makes, and the order in which scenarioRecordsOf groups its result. A class without
// a row is refused by addStep and gets no set-up, even if a maker is registered for it.
constexpr std::array ScenarioClasses{
    ScenarioClass{objectclass::LinearStaticsScenario, objectclass::SimulationSettings},
    ScenarioClass{objectclass::BucklingScenario, objectclass::BucklingSimulationSettings},
    ScenarioClass{objectclass::ModesScenario, objectclass::ModesSimulationSettings},
    ScenarioClass{objectclass::FrequencyResponseScenario, objectclass::FrequencyResponseSimulationSettings},
    ScenarioClass{objectclass::DynamicScenario, nullptr},
    ScenarioClass{objectclass::ClearanceScenario, objectclass::SimulationSettings},
};

// The interoperability data imported results left on their holder, as it stood when asked for.
class InteroptData final : public Zyn::Framework::ZynObjectImpl<Zyn::EOM::IEOMInteroptDataInterface> {
  public:
    // The name is copied, so later changes to the holder's data do not reach an object already
    // handed out. An empty name is reported by hasUnitSystem as no unit system.
    explicit InteroptData(const std::string& unitSystem)
        : unitSystem_(icu::UnicodeString::fromUTF8(unitSystem)) {}
    bool hasUnitSystem() override { return !unitSystem_.isEmpty(); }
    icu::UnicodeString getUnitSystemName() override { return unitSystem_; }

  private:
    icu::UnicodeString unitSystem_;
};

ModelStore& liveStore() {
    return ModelStore::requireLive();
}

// A new child of the parent, of the class, set up as the factories set up what they make.
ModelObject* makeChild(const icu::UnicodeString& className, const icu::UnicodeString& name, ObjectId parent) {
    ModelObject* object = EntityKinds::makeObject(className);
    // Adding comes before set-up because the set-up relies on it: setUpScenario makes children
    // under the object's id and looks up its parent in the store to decide whether it heads a
    // tree.
    liveStore().add(*object, name, parent);
    EntityKinds::setUp(*object);
    return object;
}

// A scenario object gets its own settings and status; its steps get theirs when they are made.
void setUpScenario(ModelObject& object) {
    auto* record = scenarioRecordOf(&object);
    // An object that already has settings is left as it is, so a repeated call does not replace
    // them with a second object.
    if (record == nullptr || record->scenarioState().settings != NoObject) {
        return;
    }
    ScenarioState next = record->scenarioState();
    // Empty for DynamicScenario, whose settings id therefore stays as it was; the status below is
    // made for it all the same.
    const icu::UnicodeString settingsClass = settingsClassOf(object.typeKey());
    if (!settingsClass.isEmpty()) {
        next.settings = makeChild(settingsClass, settingsClass, object.id())->id();
    }
    next.status = makeChild(objectclass::SimulationStatus, objectclass::SimulationStatus, object.id())->id();
    // Only a scenario writes a deck: its steps are made under it and take none. A scenario object
    // made outside another one heads a tree of its own.
    const ModelStore* store = object.store();
    // The parent decides here, not the level: addStep marks the new object as a step after
    // makeChild has returned, so during set-up a step's level does not yet say what it is.
    if (store == nullptr || scenarioRecordOf(store->find(object.parentId())) == nullptr) {
        next.directTextInput =
            makeChild(objectclass::DirectTextInput, objectclass::DirectTextInput, object.id())->id();
        // A level that was given earlier is kept; None alone is raised to Scenario.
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

// The constant exists for the side effects of its initializer, which runs when the program's
// statics are initialized. Modes and dynamic scenarios register classes of their own because they
// add members to the common template: representations for the one, sequence options for the other.
const bool Registered = [] {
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
    // The set-up belongs to the class, so it applies to scenarios and steps alike. Events escape
    // it because addEvent does not call EntityKinds::setUp.
    for (const auto& row : ScenarioClasses) {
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

}  // namespace

// Scenarios, steps and events all appear in the result, since they share their classes; a caller
// interested in one level has to filter by it. The records come class by class in table order, not
// in tree order.
std::vector<ScenarioRecord*> scenarioRecordsOf(const ModelStore& store) {
    std::vector<ScenarioRecord*> records;
    for (const auto& row : ScenarioClasses) {
        for (ModelObject* object : store.ofType(row.scenario)) {
            if (ScenarioRecord* record = scenarioRecordOf(object)) {
                records.push_back(record);
            }
        }
    }
    return records;
}

namespace {

// A record whose object does not offer the interface is left out, so the result can be shorter
// than the input and positions need not match.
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

// An empty answer has two meanings: the class is not a scenario class, or it is one without
// settings, such as DynamicScenario. isScenarioClass tells the two apart.
icu::UnicodeString settingsClassOf(const icu::UnicodeString& scenarioClass) {
    for (const auto& row : ScenarioClasses) {
        if (scenarioClass == row.scenario) {
            return row.settings == nullptr ? icu::UnicodeString() : icu::UnicodeString(row.settings);
        }
    }
    return {};
}

bool isScenarioClass(const icu::UnicodeString& className) {
    return std::any_of(ScenarioClasses.begin(), ScenarioClasses.end(),
                       [&](const ScenarioClass& row) { return className == row.scenario; });
}

bool isLoadEventClass(const icu::UnicodeString& className) {
    return className == objectclass::ModelLoadEvent || className == objectclass::ApplyModelLoad;
}

// The way the setters here write the state. An equal state is not written, so setting a value to
// what it already is leaves no edit behind.
template <class Kind>
void ScenarioObject<Kind>::changeScenario(const ScenarioState& next) {
    if (next != state_.state()) {
        const ScenarioState& now = state_.state();
        // loadEventsChanged runs while the old list is still in place, and only for a change in
        // the events themselves. Giving event 5 another load alters `loads` but not `loadEvents`,
        // so it is not called then.
        if (next.loadEvents != now.loadEvents) {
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

// Steps go one level deep: a step or an event refuses them, as does an object outside a store, and
// a class name that is not a scenario's is refused too. A refusal is a null pointer. The step's
// class may differ from that of its scenario.
template <class Kind>
typename ScenarioObject<Kind>::ScenarioPointer ScenarioObject<Kind>::addStep(
    const icu::UnicodeString& className, const icu::UnicodeString& name) {
    if (!isScenarioClass(className) || level() == ScenarioLevel::Step || level() == ScenarioLevel::Event ||
        this->store() == nullptr) {
        return {};
    }
    ModelObject* step = makeChild(className, name, this->id());
    // The state is read back after makeChild because the set-up has by then stored the step's
    // settings and status in it; starting from an empty state would lose both ids.
    scenarioRecordOf(step)->changeScenario([&] {
        ScenarioState state = scenarioRecordOf(step)->scenarioState();
        state.level = static_cast<std::int32_t>(ScenarioLevel::Step);
        return state;
    }());
    ScenarioState next = state_.state();
    // The position in this list matters beyond display: attachImportedResults uses it to pick the
    // step of a results file.
    next.steps.push_back(step->id());
    changeScenario(next);
    return pointerTo<Zyn::EOM::IEOMScenarioInterface>(step);
}

template <class Kind>
Zyn::EOM::IEOMScenarioSequence ScenarioObject<Kind>::getSteps() {
    return pointersOf<Zyn::EOM::IEOMScenarioInterface>(records(state_.state().steps));
}

// Only a step takes events; at another level, or outside a store, the answer is null.
template <class Kind>
typename ScenarioObject<Kind>::ScenarioPointer ScenarioObject<Kind>::addEvent(
    const icu::UnicodeString& name) {
    if (level() != ScenarioLevel::Step || this->store() == nullptr) {
        return {};
    }
    // The event is of the step's own class, but it is made without EntityKinds::setUp, unlike what
    // makeChild does. It thus gets no settings, status or text input, which is why
    // getSimulationSettings and getSimulationStatus answer null for events.
    ModelObject* event = EntityKinds::makeObject(this->typeKey());
    liveStore().add(*event, name, this->id());
    // A fresh state is enough here, as no set-up has put anything into the event's state that
    // would have to be kept.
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
    // An event answers null before any lookup. Otherwise the settings come from the record
    // statusRecord() names, which need not be this object, so settings and status are always taken
    // from the same record.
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

// Unlike the settings and status queries, this one does not turn events away: an event can learn
// which scenario stands for its status although it has no status to give.
template <class Kind>
typename ScenarioObject<Kind>::ScenarioPointer ScenarioObject<Kind>::getStatusScenario() {
    ScenarioRecord* record = statusRecord();
    return record == nullptr ? ScenarioPointer()
                             : pointerTo<Zyn::EOM::IEOMScenarioInterface>(&record->scenarioObject());
}

// Steps and events name themselves; a scenario above them gets null. Being a source is not the
// same as holding results: an event is its own source here, yet holdsResults is false for it.
template <class Kind>
typename ScenarioObject<Kind>::ScenarioPointer ScenarioObject<Kind>::getResultsSourceScenario() {
    const ScenarioLevel own = level();
    return own == ScenarioLevel::Step || own == ScenarioLevel::Event
               ? pointerTo<Zyn::EOM::IEOMScenarioInterface>(this)
               : ScenarioPointer();
}

// Records are appended to what the two sequences already hold; nothing is cleared, so a caller
// that reuses sequences must empty them first.
template <class Kind>
void ScenarioObject<Kind>::getAvailableEvents(Zyn::EOM::ScenarioEventRecords& constraintEvents,
                                              Zyn::EOM::ScenarioEventRecords& loadEvents) {
    // Room for every record at once, so that a long listing copies no handle it has written.
    constraintEvents.reserve(constraintEvents.size() + availableEventCount(EventSide::Constraints));
    loadEvents.reserve(loadEvents.size() + availableEventCount(EventSide::Loads));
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
    // The order of the checks matters: the event is dereferenced only after the null test, and
    // loadBelongsTo runs only on a live object of a load event class. A load of another event is
    // refused here, before activate could pair the two.
    const bool fits = event != nullptr && event->live() && isLoadEventClass(event->typeKey()) &&
                      loadBelongsTo(*event, idOf(load.target()));
    return fits && activate(event->id(), idOf(load.target())) ? Zyn::ZynResult_22_3()
                                                              : Zyn::ZynResult_22_3::failure();
}

// The variant for callers that name no load: defaultLoadOf supplies it, so the check that the load
// belongs to the event is not made here.
template <class Kind>
Zyn::ZynResult_22_3 ScenarioObject<Kind>::addLoadEvent(
    const Zyn::ZynSmartPointer<Zyn::EOM::IEOMLoadEventInterface>& loadEvent) {
    ModelObject* event = modelObjectOf(loadEvent);
    const bool fits = event != nullptr && event->live() && isLoadEventClass(event->typeKey());
    return fits && activate(event->id(), defaultLoadOf(*event)) ? Zyn::ZynResult_22_3()
                                                                : Zyn::ZynResult_22_3::failure();
}

// Only the id goes on. Neither class nor liveness is tested here, so the outcome rests on whether
// deactivate accepts the id.
template <class Kind>
Zyn::ZynResult_22_3 ScenarioObject<Kind>::removeLoadEvent(
    const Zyn::ZynSmartPointer<Zyn::EOM::IEOMLoadEventInterface>& loadEvent) {
    return deactivate(idOf(loadEvent.target())) ? Zyn::ZynResult_22_3() : Zyn::ZynResult_22_3::failure();
}

template <class Kind>
void ScenarioObject<Kind>::getLoadActivations(Zyn::EOM::IEOMObjectSequence& loadEvents,
                                              Zyn::EOM::IEOMObjectSequence& loads) {
    const auto& state = state_.state();
    // `loadEvents` and `loads` are parallel lists: entry i of one belongs to entry i of the other,
    // and the loop relies on equal lengths. A pair is dropped whole when either side does not
    // resolve, which keeps the two outputs aligned: events A, B with loads a and a missing one
    // give A and a.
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
    // Model constraint events are the one class accepted, whatever else offers the boundary event
    // interface.
    const bool fits =
        object != nullptr && object->live() && object->typeKey() == objectclass::ModelConstraintEvent;
    return fits && addBoundary(object->id()) ? Zyn::ZynResult_22_3() : Zyn::ZynResult_22_3::failure();
}

template <class Kind>
Zyn::ZynResult_22_3 ScenarioObject<Kind>::removeBoundaryEvent(
    const Zyn::ZynSmartPointer<Zyn::EOM::IEOMBoundaryEventInterface>& event) {
    return removeBoundary(idOf(event.target())) ? Zyn::ZynResult_22_3() : Zyn::ZynResult_22_3::failure();
}

// A step does not answer from its own list but from those of its events, merged in order of first
// appearance. Events holding 5, 7 and 7, 9 give 5, 7, 9. At the other levels the object's own list
// is the answer.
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

// The flag alone is not enough: it can be set on a step, for which the set-up makes no text input
// object, and the answer then stays false.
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

template <class Kind>
void ScenarioObject<Kind>::addCrossSectionSensor(
    const Zyn::ZynSmartPointer<Zyn::EOM::IEOMCrossSectionSensorInterface>& sensor) {
    ModelObject* object = modelObjectOf(sensor);
    if (object == nullptr || !object->live()) {
        return;
    }
    // A sensor is listed once, so adding it again changes nothing; new ones go to the end. The
    // reference looks into the current state and is done with before changeScenario edits it.
    const auto& listed = state_.state().crossSectionSensors;
    if (std::find(listed.begin(), listed.end(), object->id()) != listed.end()) {
        return;
    }
    ScenarioState next = state_.state();
    next.crossSectionSensors.push_back(object->id());
    changeScenario(next);
}

template <class Kind>
Zyn::EOM::IEOMObjectSequence ScenarioObject<Kind>::getCrossSectionSensors() {
    return liveSequence<Zyn::EOM::IEOMObjectInterface>(*this, state_.state().crossSectionSensors);
}

// A dynamic scenario is a sequence only above the step level. A step or an event of that same
// class counts as single, and so does a scenario of another class, even when it has steps.
template <class Kind>
std::int32_t ScenarioObject<Kind>::getKind() {
    const bool sequence = level() != ScenarioLevel::Step && level() != ScenarioLevel::Event &&
                          this->typeKey() == objectclass::DynamicScenario;
    return static_cast<std::int32_t>(sequence ? ScenarioKind::Sequence : ScenarioKind::Single);
}

// An empty answer does not mean there are no steps: a single scenario can have some, and getSteps
// lists them.
template <class Kind>
Zyn::EOM::IEOMScenarioSequence ScenarioObject<Kind>::getMemberScenarios() {
    return getKind() == static_cast<std::int32_t>(ScenarioKind::Sequence) ? getSteps()
                                                                          : Zyn::EOM::IEOMScenarioSequence();
}

// Three cases hold none: events, clearance scenarios and sequences. For a dynamic scenario with a
// modes step, the step holds results and the scenario does not; a modes scenario on its own holds
// them itself.
template <class Kind>
bool ScenarioObject<Kind>::holdsResults() {
    return level() != ScenarioLevel::Event && this->typeKey() != objectclass::ClearanceScenario &&
           getKind() == static_cast<std::int32_t>(ScenarioKind::Single);
}

template <class Kind>
typename ScenarioObject<Kind>::ScenarioPointer ScenarioObject<Kind>::getResultHolder() {
    return holdsResults() ? pointerTo<Zyn::EOM::IEOMScenarioInterface>(this) : ScenarioPointer();
}

template <class Kind>
bool ScenarioObject<Kind>::hasInteroptData() {
    // The level and class are tested before the lookup, and find may still answer null when there
    // is no result data, which counts as no imported data.
    const ScenarioResultData* data = holdsResults() ? ScenarioResultData::find(*this) : nullptr;
    return data != nullptr && data->state().imported.present;
}

template <class Kind>
Zyn::ZynSmartPointer<Zyn::EOM::IEOMInteroptDataInterface> ScenarioObject<Kind>::getInteroptData() {
    // This test also covers the dereference below: it is true only when find returned data.
    if (!hasInteroptData()) {
        return {};
    }
    return Zyn::ZynSmartPointer<Zyn::EOM::IEOMInteroptDataInterface>(
        new InteroptData(ScenarioResultData::find(*this)->state().imported.unitSystem));
}

template <class Kind>
void ScenarioObject<Kind>::attachImportedResults(const Zyn::Nalv::ImportedResults& results) {
    // An object that holds no results ignores the import silently; the caller gets no sign of it
    // and can ask holdsResults beforehand.
    if (!holdsResults() || this->store() == nullptr) {
        return;
    }
    // A step takes the file's step at its own place in its scenario, and a scenario by itself the
    // first. A file of one step is the run of one step alone: the step the user chose takes it,
    // wherever that step stands in its scenario.
    std::size_t place = 0;
    ScenarioRecord* scenario = level() == ScenarioLevel::Step ? owner() : nullptr;
    // With a file of three steps, the third step of a scenario takes place 2, counted from zero.
    // With a file of one step the search is skipped and place stays 0, as it does for an object
    // that is not a step.
    if (scenario != nullptr && results.steps().size() != 1) {
        const auto& steps = scenario->scenarioState().steps;
        place = static_cast<std::size_t>(std::find(steps.begin(), steps.end(), this->id()) - steps.begin());
    }
    ScenarioResultData::of(*this).attachImported(results, place);
}

// The member templates are defined in this source file, so the interfaces they serve have to be
// instantiated here for other sources to link. A new scenario class needs a line here, a row in
// ScenarioClasses and a maker in Registered.
template class ScenarioObject<Zyn::EOM::IEOMLinearStaticsScenarioInterface>;
template class ScenarioObject<Zyn::EOM::IEOMBucklingScenarioInterface>;
template class ScenarioObject<Zyn::EOM::IEOMModesScenarioInterface>;
template class ScenarioObject<Zyn::EOM::IEOMFrequencyResponseScenarioInterface>;
template class ScenarioObject<Zyn::EOM::IEOMDynamicScenarioInterface>;
template class ScenarioObject<Zyn::EOM::IEOMClearanceScenarioInterface>;

// The state keeps the id, not a handle; getFERepresentation resolves it at each call and so
// answers for the object as it is then.
void ModesScenarioObject::setFERepresentation(
    const Zyn::ZynSmartPointer<Zyn::EOM::IEOMObjectInterface>& representation) {
    ScenarioState next = scenarioState();
    next.feRepresentation = idOf(representation.target());
    changeScenario(next);
}

Zyn::ZynSmartPointer<Zyn::EOM::IEOMObjectInterface> ModesScenarioObject::getFERepresentation() {
    return liveAs<Zyn::EOM::IEOMObjectInterface>(*this, scenarioState().feRepresentation);
}

// The given list replaces the earlier one and keeps its order. Null handles and objects no longer
// live are passed over, so fewer entries may be stored than were given.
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

// An option is on when its number is in the set and off when it is absent. Switching on what is on
// leaves the set equal, so changeScenario writes nothing.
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

}  // namespace host
