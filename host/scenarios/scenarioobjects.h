#pragma once
// Scenarios, their settings and status, and the constraint events they switch on, as the store
// holds them: each with its values in journaled cells. A scenario object of one class serves all
// three levels of a tree; its steps and events are its children in the store, so removing a
// scenario takes its steps, their events, settings and status along.

#include <unicode/unistr.h>

#include <array>
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "host/api/scenarios/scenario.h"
#include "host/loads/constraintobjects.h"
#include "host/loads/loadeventobjects.h"
#include "host/model/eomobjectimpl.h"

namespace host {

struct ScenarioState {
    std::int32_t level = 0;
    icu::UnicodeString description;
    // Of a scenario: its steps; of a step: its events; in the order they were made.
    std::vector<ObjectId> steps;
    std::vector<ObjectId> events;
    ObjectId settings = NoObject;
    ObjectId status = NoObject;
    // Of an event: the load events switched on and, at the same place, the load each uses.
    std::vector<ObjectId> loadEvents;
    std::vector<ObjectId> loads;
    std::vector<ObjectId> boundaryEvents;
    ObjectId feRepresentation = NoObject;
    // Of a modes scenario: what an analysis of an assembly covers (its children).
    std::vector<ObjectId> simulationPartReps;
    std::set<std::int32_t> options;
    std::int64_t resultRun = 0;
    ObjectId directTextInput = NoObject;
    bool directTextInputUsed = true;
    // The cross-section sensors placed on the scenario's results.
    std::vector<ObjectId> crossSectionSensors;
    bool operator==(const ScenarioState& other) const { return sameState(*this, other); }
};

// What the host's own code reads and writes of every scenario object, whatever its class.
enum class EventSide { Constraints, Loads };

// The classes of the events a scenario may use on one side, in the order they are listed.
std::vector<const char16_t*> availableEventClasses(EventSide side);

class ScenarioRecord {
  public:
    virtual ~ScenarioRecord() = default;
    virtual const ScenarioState& scenarioState() const = 0;
    virtual ModelObject& scenarioObject() = 0;
    // Writes the state through the journal when it changed.
    virtual void changeScenario(const ScenarioState& next) = 0;
    // The state to change in place, through the journal, for a write known to change it, so that
    // switching on one more load costs the same however many the event has on already.
    virtual ScenarioState& editScenario() = 0;

    ScenarioLevel level() const { return static_cast<ScenarioLevel>(scenarioState().level); }
    // The live scenario records of the ids, in their order.
    std::vector<ScenarioRecord*> records(const std::vector<ObjectId>& ids) const;
    // A step's events, or a scenario's: those of all its steps.
    std::vector<ScenarioRecord*> eventRecords() const;
    // The step the settings and status stand for: the step itself, a scenario's last step, an
    // event's step.
    ScenarioRecord* statusRecord();
    ScenarioRecord* owner();
    // Switches the load event on with the load; refused unless this is an event.
    bool activate(ObjectId loadEvent, ObjectId load);
    bool deactivate(ObjectId loadEvent);
    bool addBoundary(ObjectId event);
    bool removeBoundary(ObjectId event);
    // The load the event uses for the load event, or NoObject.
    ObjectId loadFor(ObjectId loadEvent) const;
    // Whether activations go on this object: an event, or a scenario that has no steps and so is
    // one analysis of its own.
    bool takesActivations() const;
    // Where entities handed to the scenario are switched on: itself when it takes activations,
    // else its events.
    std::vector<ScenarioRecord*> activationTargets();
    // Takes the step or event out of the tree and the model.
    bool removeChild(ObjectId child);
    // Calls `visit(event, inUse)` for each live event of the side that the scenario may use, in
    // creation order (a side's classes one after another), with whether one of its activation
    // targets uses it.
    template <class Visit>
    void forEachAvailableEvent(EventSide side, Visit&& visit);
    // How many events `forEachAvailableEvent` visits, counted without visiting any.
    std::size_t availableEventCount(EventSide side);

  protected:
    // What the record keeps of the load events switched on no longer holds: the state was written
    // whole or put back by undo, redo or a rolled-back command.
    void loadEventsChanged() { switchedOnCurrent_ = false; }
    // Undo, redo or a rolled-back command put back other activations.
    void activationsRestored() { loadEventsChanged(); }

  private:
    // Flags by id of the load and boundary events the activation targets use.
    std::vector<bool> usedEvents();
    // Whether the load event is switched on here, from flags by id taken from the state when first
    // asked after it changed and kept in step as `activate` switches more on, so that switching on
    // many load events one after another reads none of those switched on before.
    bool switchedOn(ObjectId loadEvent) const;
    void noteSwitchedOn(ObjectId loadEvent);
    mutable std::vector<bool> switchedOn_;
    mutable bool switchedOnCurrent_ = false;
};

template <class Visit>
void ScenarioRecord::forEachAvailableEvent(EventSide side, Visit&& visit) {
    const ModelStore* store = scenarioObject().store();
    if (store == nullptr) {
        return;
    }
    const std::vector<bool> used = usedEvents();
    const auto inUse = [&](ObjectId id) {
        const auto place = static_cast<std::size_t>(id);
        return place < used.size() && used[place];
    };
    for (const char16_t* eventClass : availableEventClasses(side)) {
        for (ModelObject* event : store->ofType(eventClass)) {
            visit(*event, inUse(event->id()));
        }
    }
}

// The scenario record of a store object, or null.
ScenarioRecord* scenarioRecordOf(ModelObject* object);
// The records of the store's live scenarios and steps, class by class and each class in the order
// its objects were made, found through the store's index by type.
std::vector<ScenarioRecord*> scenarioRecordsOf(const ModelStore& store);

// The load a load event uses when a scenario takes it without being told which: for a model load
// event the definition at its set's active index when that one is in use (state 1), else the
// first one in use, else the first; for an application the load it applies. NoObject: none.
ObjectId defaultLoadOf(ModelObject& loadEvent);
// Whether the load belongs to the load event (a definition of its set, or the applied load).
bool loadBelongsTo(ModelObject& loadEvent, ObjectId load);
// True for the classes of model load events and applications to the model.
bool isLoadEventClass(const icu::UnicodeString& className);

template <class Kind>
class ScenarioObject : public EOMObjectImpl<Kind, Zyn::EOM::IEOMSimulationScenarioInterface,
                                            Zyn::EOM::IEOMUsageScenarioInterface>,
                       public ScenarioRecord {
  public:
    using ScenarioPointer = Zyn::ZynSmartPointer<Zyn::EOM::IEOMScenarioInterface>;

    explicit ScenarioObject(icu::UnicodeString className)
        : EOMObjectImpl<Kind, Zyn::EOM::IEOMSimulationScenarioInterface,
                        Zyn::EOM::IEOMUsageScenarioInterface>(std::move(className)) {}

    std::int32_t getLevel() override { return state_.state().level; }
    void setLevel(std::int32_t level) override;
    icu::UnicodeString getDescription() override { return state_.state().description; }
    void setDescription(const icu::UnicodeString& description) override;
    ScenarioPointer addStep(const icu::UnicodeString& className, const icu::UnicodeString& name) override;
    Zyn::EOM::IEOMScenarioSequence getSteps() override;
    ScenarioPointer addEvent(const icu::UnicodeString& name) override;
    Zyn::EOM::IEOMScenarioSequence getEvents() override;
    ScenarioPointer getOwningScenario() override;
    Zyn::ZynSmartPointer<Zyn::EOM::IEOMSimulationSettingsInterface> getSimulationSettings() override;
    Zyn::ZynSmartPointer<Zyn::EOM::IEOMSimulationStatusInterface> getSimulationStatus() override;
    ScenarioPointer getStatusScenario() override;
    ScenarioPointer getResultsSourceScenario() override;
    void getAvailableEvents(Zyn::EOM::ScenarioEventRecords& constraintEvents,
                            Zyn::EOM::ScenarioEventRecords& loadEvents) override;
    Zyn::ZynResult_22_3 activateLoadEvent(
        const Zyn::ZynSmartPointer<Zyn::EOM::IEOMLoadEventInterface>& loadEvent,
        const Zyn::ZynSmartPointer<Zyn::EOM::IEOMLoadInterface>& load) override;
    Zyn::ZynResult_22_3 addLoadEvent(
        const Zyn::ZynSmartPointer<Zyn::EOM::IEOMLoadEventInterface>& loadEvent) override;
    Zyn::ZynResult_22_3 removeLoadEvent(
        const Zyn::ZynSmartPointer<Zyn::EOM::IEOMLoadEventInterface>& loadEvent) override;
    void getLoadActivations(Zyn::EOM::IEOMObjectSequence& loadEvents,
                            Zyn::EOM::IEOMObjectSequence& loads) override;
    Zyn::ZynResult_22_3 addBoundaryEvent(
        const Zyn::ZynSmartPointer<Zyn::EOM::IEOMBoundaryEventInterface>& event) override;
    Zyn::ZynResult_22_3 removeBoundaryEvent(
        const Zyn::ZynSmartPointer<Zyn::EOM::IEOMBoundaryEventInterface>& event) override;
    Zyn::EOM::IEOMObjectSequence getBoundaryEvents() override;
    std::int64_t getResultRun() override { return state_.state().resultRun; }
    bool hasDirectTextInput() override;
    Zyn::ZynSmartPointer<Zyn::EOM::IEOMDirectTextInputInterface> getDirectTextInput() override;
    void setDirectTextInputUsed(bool used) override;
    void addCrossSectionSensor(
        const Zyn::ZynSmartPointer<Zyn::EOM::IEOMCrossSectionSensorInterface>& sensor) override;
    Zyn::EOM::IEOMObjectSequence getCrossSectionSensors() override;
    std::int32_t getKind() override;
    Zyn::EOM::IEOMScenarioSequence getMemberScenarios() override;
    ScenarioPointer getResultHolder() override;
    bool hasInteroptData() override;
    Zyn::ZynSmartPointer<Zyn::EOM::IEOMInteroptDataInterface> getInteroptData() override;
    void attachImportedResults(const Zyn::Nalv::ImportedResults& results) override;

    const ScenarioState& scenarioState() const override { return state_.state(); }
    ModelObject& scenarioObject() override { return *this; }
    void changeScenario(const ScenarioState& next) override;
    ScenarioState& editScenario() override { return state_.edit(); }

  private:
    // Whether this object keeps the results of its runs (see `getResultHolder`).
    bool holdsResults();
    // Undo or redo that puts back other activations tells the record.
    NotifyingCell<ScenarioObject, ScenarioState, &ScenarioObject::activationsRestored,
                  &ScenarioState::loadEvents, &ScenarioState::loads, &ScenarioState::boundaryEvents>
        state_{this};
};

class ModesScenarioObject final : public ScenarioObject<Zyn::EOM::IEOMModesScenarioInterface> {
  public:
    using ScenarioObject::ScenarioObject;
    void setFERepresentation(
        const Zyn::ZynSmartPointer<Zyn::EOM::IEOMObjectInterface>& representation) override;
    Zyn::ZynSmartPointer<Zyn::EOM::IEOMObjectInterface> getFERepresentation() override;
    void setSimulationPartReps(const Zyn::EOM::IEOMSimulationPartRepSequence& representations) override;
    Zyn::EOM::IEOMSimulationPartRepSequence getSimulationPartReps() override;
};

class DynamicScenarioObject final : public ScenarioObject<Zyn::EOM::IEOMDynamicScenarioInterface> {
  public:
    using ScenarioObject::ScenarioObject;
    void setOption(SequenceOption option, bool on) override;
    bool getOption(SequenceOption option) override;
};

struct SettingsState {
    std::int32_t firstPreset = 0;
    std::int32_t secondPreset = 0;
    std::map<std::string, StoredValue> namedValues;
    std::int64_t channel = 0;
    bool writeOutput = true;
    std::int32_t queryMode = 0;
    std::int32_t numModes = 0;
    std::int32_t extractionMode = 0;
    double lowerFrequency = 0.0;
    double upperFrequency = 0.0;
    bool normalizedByMass = false;
    bool operator==(const SettingsState& other) const { return sameState(*this, other); }
};

// The settings every step has; the kinds add what their solver needs.
template <class Kind, class... Others>
class SettingsObject : public EOMObjectImpl<Kind, Others...> {
  public:
    explicit SettingsObject(icu::UnicodeString className)
        : EOMObjectImpl<Kind, Others...>(std::move(className)) {}

    void setFirstPreset(std::int32_t value) override {
        change([&](SettingsState& s) { s.firstPreset = value; });
    }
    std::int32_t getFirstPreset() override { return settings_.state().firstPreset; }
    void setSecondPreset(std::int32_t value) override {
        change([&](SettingsState& s) { s.secondPreset = value; });
    }
    std::int32_t getSecondPreset() override { return settings_.state().secondPreset; }
    Zyn::ZynResult_22_3 setNamedValue(const icu::UnicodeString& name, const Zyn::ZynAny_22_3& value) override;
    bool getNamedValue(const icu::UnicodeString& name, Zyn::ZynAny_22_3& value) override;
    void setChannel(std::int64_t channel) override {
        change([&](SettingsState& s) { s.channel = channel; });
    }
    std::int64_t getChannel() override { return settings_.state().channel; }
    void setWriteOutput(bool write) override {
        change([&](SettingsState& s) { s.writeOutput = write; });
    }
    bool getWriteOutput() override { return settings_.state().writeOutput; }
    void setQueryMode(std::int32_t mode) override {
        change([&](SettingsState& s) { s.queryMode = mode; });
    }
    std::int32_t getQueryMode() override { return settings_.state().queryMode; }

    const SettingsState& settingsState() const { return settings_.state(); }

  protected:
    template <class Change>
    void change(Change&& apply) {
        SettingsState next = settings_.state();
        apply(next);
        if (next != settings_.state()) {
            settings_.edit() = std::move(next);
        }
    }

  private:
    Journaled<SettingsState> settings_{this};
};

class BucklingSettingsObject final
    : public SettingsObject<Zyn::EOM::IEOMBucklingSimulationSettingsInterface> {
  public:
    using SettingsObject::SettingsObject;
    void setNumModes(std::int32_t count) override {
        change([&](SettingsState& s) { s.numModes = count; });
    }
    std::int32_t getNumModes() override { return settingsState().numModes; }
};

// What the panel of a sequential scenario's modes step switches beside the range it sets.
struct ModesPanelState {
    bool partReduction = true;
    bool lowerUseDefault = true;
    bool upperUseDefault = true;
    bool stopCalculation = true;
    bool operator==(const ModesPanelState& other) const { return sameState(*this, other); }
};

template <class Kind>
class ModesSettingsBase : public SettingsObject<Kind> {
  public:
    const ModesPanelState& panelState() const { return panel_.state(); }
    // Answers whether the switches changed.
    bool setPanelState(const ModesPanelState& next) {
        if (next == panel_.state()) {
            return false;
        }
        panel_.edit() = next;
        return true;
    }
    using SettingsObject<Kind>::SettingsObject;
    void setExtractionMode(std::int32_t mode) override {
        this->change([&](SettingsState& s) { s.extractionMode = mode; });
    }
    std::int32_t getExtractionMode() override { return this->settingsState().extractionMode; }
    void setNumModes(std::int32_t count) override {
        this->change([&](SettingsState& s) { s.numModes = count; });
    }
    std::int32_t getNumModes() override { return this->settingsState().numModes; }
    Zyn::ZynResult_22_3 setProperty(const std::string& name, const Zyn::ZynAny_22_3& value) override {
        return this->setNamedValue(icu::UnicodeString::fromUTF8(name), value);
    }
    bool getProperty(const std::string& name, Zyn::ZynAny_22_3& value) override {
        return this->getNamedValue(icu::UnicodeString::fromUTF8(name), value);
    }
    void clearFrequencyRange() override { setFrequencyRange(0.0, 0.0); }
    double getLowerFrequency() override { return this->settingsState().lowerFrequency; }
    double getUpperFrequency() override { return this->settingsState().upperFrequency; }
    void setFrequencyRange(double lower, double upper) override {
        this->change([&](SettingsState& s) {
            s.lowerFrequency = lower;
            s.upperFrequency = upper;
        });
    }
    void normalizeByMass() override {
        this->change([&](SettingsState& s) { s.normalizedByMass = true; });
    }
    bool isNormalizedByMass() override { return this->settingsState().normalizedByMass; }

  private:
    Journaled<ModesPanelState> panel_{this};
};

using ModesSettingsObject = ModesSettingsBase<Zyn::EOM::IEOMModesSimulationSettingsInterface>;

struct StatusRow {
    icu::UnicodeString first;
    icu::UnicodeString second;
    icu::UnicodeString third;
    icu::UnicodeString fourth;
    // The text of a column from 1 to 4.
    const icu::UnicodeString& cell(std::int32_t column) const;
};

struct StatusState {
    std::int32_t status = 0;
    std::vector<StatusRow> rows;
    bool operator==(const StatusState& other) const { return sameState(*this, other); }
};

class StatusObject final : public EOMObjectImpl<Zyn::EOM::IEOMSimulationStatusInterface> {
  public:
    explicit StatusObject(icu::UnicodeString className) : EOMObjectImpl(std::move(className)) {}
    void setStatus(std::int32_t status) override;
    std::int32_t getStatus() override { return state_.state().status; }
    std::int64_t getRowCount() override { return static_cast<std::int64_t>(state_.state().rows.size()); }
    icu::UnicodeString getCellText(std::int64_t row, std::int32_t column) override;
    icu::UnicodeString getDisplayText(std::int64_t row, std::int32_t column) override;
    void addRow(const icu::UnicodeString& first, const icu::UnicodeString& second,
                const icu::UnicodeString& third, const icu::UnicodeString& fourth) override;
    void clearRows() override;

  private:
    Journaled<StatusState> state_{this};
};

// One deck section of a direct text input: each value with whether it is set. The lines are kept
// in the sequence that hands them over, shared until one side writes, so that a deck of many lines
// is neither copied to be read or set nor for each state the journal keeps.
struct DeckSectionState {
    Zyn::EOM::IEOMDirectTextInputInterface::Lines lines;
    bool hasLines = false;
    bool exportFlag = false;
    bool hasExportFlag = false;
    std::int32_t option = 0;
    bool hasOption = false;
};

struct DirectTextInputState {
    std::vector<DeckSectionState> sections = std::vector<DeckSectionState>(DeckSectionCount);
    bool operator==(const DirectTextInputState& other) const { return sameState(*this, other); }
};

class DirectTextInputObject final : public EOMObjectImpl<Zyn::EOM::IEOMDirectTextInputInterface> {
  public:
    explicit DirectTextInputObject(icu::UnicodeString className) : EOMObjectImpl(std::move(className)) {}
    void setLines(DeckSection section, const Lines& lines) override;
    Lines getLines(DeckSection section) override;
    bool hasLines(DeckSection section) override { return sectionOf(section).hasLines; }
    void clearLines(DeckSection section) override;
    void setExportFlag(DeckSection section, bool exported) override;
    bool getExportFlag(DeckSection section) override { return sectionOf(section).exportFlag; }
    bool hasExportFlag(DeckSection section) override { return sectionOf(section).hasExportFlag; }
    void clearExportFlag(DeckSection section) override;
    void setOption(DeckSection section, std::int32_t option) override;
    std::int32_t getOption(DeckSection section) override { return sectionOf(section).option; }
    bool hasOption(DeckSection section) override { return sectionOf(section).hasOption; }
    void clearOption(DeckSection section) override;

  private:
    Journaled<DirectTextInputState> state_{this};

    // std::out_of_range for a section outside the deck.
    const DeckSectionState& sectionOf(DeckSection section) const;
    // Holds `wanted` as the section's value, or lets the value go back to blank, writing the
    // section only when that changes it; `held` says whether the section holds a value.
    template <class Value>
    void setValue(DeckSection section, Value DeckSectionState::*value, bool DeckSectionState::*held,
                  const Value& wanted);
    template <class Value>
    void clearValue(DeckSection section, Value DeckSectionState::*value, bool DeckSectionState::*held);
};

// The class of the settings a step of the scenario class gets; empty for classes without.
icu::UnicodeString settingsClassOf(const icu::UnicodeString& scenarioClass);
// True for the classes of scenario objects.
bool isScenarioClass(const icu::UnicodeString& className);

}  // namespace host
