/*
 * Answers entity calls on scenarios, validation findings, simulation status and simulation
 * settings, mostly by passing them to the model object behind the entity. Calls on a sequence
 * start at its scenario record, walk the steps and go on to the steps' events, where loads and
 * constraints are switched on and off. Settings are offered as one table of property rows, each
 * with a read, an accepts and a write callback that works out which settings class it faces. A
 * row's write answers whether it changed something, so rows compare old and new values or leave
 * that to the settings object.
 */
#include "host/scenarios/scenarioentities.h"

#include "framework/bindings/settedfloatvalue.h"
#include "host/api/keys/constraints.h"
#include "host/api/keys/loads.h"
#include "host/api/keys/scenarios.h"
#include "host/api/messages/refusal.h"
#include "host/scenarios/stepsettings.h"

#include <array>

#include "host/scenarios/scenariolinks.h"

namespace host {
namespace {

namespace modeling = drovek::vorla::plugin::modeling;
using namespace scenariolinks;

}  // namespace

IEntities LinearStaticScenarioEntity::getSimulationStatusEntities() {
    IEntities out;
    // The list has a single id, NoObject when there is no record. A missing store gives a null
    // status, and an entity is added only when shownBy returns one.
    for (const ObjectId id : {record() == nullptr ? NoObject : record()->scenarioState().status}) {
        ModelObject* status = store() == nullptr ? nullptr : store()->find(id);
        if (ModelObject* entity = shownBy(status)) {
            out.push_back(entityPointer(entity));
        }
    }
    return out;
}

// Null when the model object is not a dynamic scenario; the option getters and setters below rely
// on that test before they touch the sequence.
DynamicScenarioObject* SeqDynamicScenarioEntity::sequence() const {
    return dynamic_cast<DynamicScenarioObject*>(modelObject());
}

Zyn::ZynSmartPointer<modeling::ILinearStaticScenarioEntityInterface>
SeqDynamicScenarioEntity::getLinearStaticStep() {
    // The first static step in step order is taken; a sequence without one gives an empty pointer.
    for (ModelObject* step : stepEntities()) {
        if (step->typeKey() == entitytype::StaticScenario) {
            return pointerTo<modeling::ILinearStaticScenarioEntityInterface>(step);
        }
    }
    return {};
}

IEntities SeqDynamicScenarioEntity::getSimulationStatusEntities() {
    IEntities out;
    ScenarioRecord* scenario = record();
    if (scenario == nullptr || store() == nullptr) {
        return out;
    }
    // Entities come out in step order. A step whose status has no entity is left out, so the
    // position in the result need not equal the step's position.
    for (ScenarioRecord* step : scenario->records(scenario->scenarioState().steps)) {
        if (ModelObject* entity = shownBy(store()->find(step->scenarioState().status))) {
            out.push_back(entityPointer(entity));
        }
    }
    return out;
}

TwoFlagRecord SeqDynamicScenarioEntity::getInertiaRelief() {
    DynamicScenarioObject* scenario = sequence();
    // The first flag is true even without a sequence; the option itself travels in the second one,
    // which is also the only one setInertiaRelief reads.
    return {true, scenario != nullptr && scenario->getOption(SequenceOption::InertiaRelief)};
}

TwoFlagRecord SeqDynamicScenarioEntity::getResidualVectors() {
    DynamicScenarioObject* scenario = sequence();
    // Same layout as getInertiaRelief: a constant true, then the option, which is false when there
    // is no sequence.
    return {true, scenario != nullptr && scenario->getOption(SequenceOption::ResidualVectors)};
}

// Finds the first event of the first step of the given type. Both load definition methods go
// through it, so they read and change the same event.
ScenarioRecord* SeqDynamicScenarioEntity::stepEvent(const icu::UnicodeString& stepTypeKey) const {
    ScenarioRecord* scenario = record();
    if (scenario == nullptr) {
        return nullptr;
    }
    for (ScenarioRecord* step : scenario->records(scenario->scenarioState().steps)) {
        // The key is compared with the entity type that belongs to the step's model class, not
        // with the model class key itself, so callers have to pass an entity type.
        if (EntityKinds::entityTypeOf(step->scenarioObject().typeKey()) == stepTypeKey) {
            const auto events = step->records(step->scenarioState().events);
            // The search ends at the first step of the type. If that step has no events the answer
            // is null, and later steps of the same type are not looked at.
            return events.empty() ? nullptr : events.front();
        }
    }
    return nullptr;
}

// Goes from the step type to its event, from the load event's id to the load the event holds for
// it, and from that load to the entity that shows it. A gap before the load is found gives an
// empty pointer.
EntityPointer SeqDynamicScenarioEntity::getStepLoadDefinition(const icu::UnicodeString& stepTypeKey,
                                                              const EntityPointer& loadEvent) {
    ScenarioRecord* event = stepEvent(stepTypeKey);
    ModelObject* loadEventObject = liveModelObjectOf(loadEvent);
    // The three null tests stand in front of the lookup because the call needs the event, the load
    // event and the store at once.
    ModelObject* load = event == nullptr || loadEventObject == nullptr || store() == nullptr
                            ? nullptr
                            : store()->find(event->loadFor(loadEventObject->id()));
    return load == nullptr ? EntityPointer() : entityPointer(shownBy(load));
}

// Chooses which load a load event uses in one step's event. A null definition switches the load
// event off there; otherwise the definition has to be a live load that belongs to this load event.
Zyn::ZynResult_22_3 SeqDynamicScenarioEntity::setStepLoadDefinition(const icu::UnicodeString& stepTypeKey,
                                                                    const EntityPointer& loadEvent,
                                                                    const EntityPointer& definition) {
    ScenarioRecord* event = stepEvent(stepTypeKey);
    ModelObject* loadEventObject = liveModelObjectOf(loadEvent);
    if (event == nullptr || loadEventObject == nullptr || !isLoadEventClass(loadEventObject->typeKey())) {
        return Zyn::ZynResult_22_3::failure();
    }
    ModelObject* load = liveModelObjectOf(definition);
    // The pointer itself is tested rather than load, since load is also null for a definition that
    // has no live object behind it. Such a definition falls through to the failure below instead
    // of deactivating the load event.
    if (definition.isNull()) {
        return answer(event->deactivate(loadEventObject->id()));
    }
    // Ownership is checked before activate runs, so a load of another load event is refused
    // without changing the step's event.
    return answer(load != nullptr && loadBelongsTo(*loadEventObject, load->id()) &&
                  event->activate(loadEventObject->id(), load->id()));
}

// Switches one constraint for the whole sequence: unlike the load definitions, which touch a
// single event, it goes through each event of each step. The arguments are checked before the
// loop, so a refused call changes nothing.
Zyn::ZynResult_22_3 SeqDynamicScenarioEntity::setConstraintActive(const EntityPointer& constraintEvent,
                                                                  bool active) {
    ScenarioRecord* scenario = record();
    ModelObject* constraint = liveModelObjectOf(constraintEvent);
    if (scenario == nullptr || constraint == nullptr ||
        constraint->typeKey() != objectclass::ModelConstraintEvent) {
        return Zyn::ZynResult_22_3::failure();
    }
    for (ScenarioRecord* step : scenario->records(scenario->scenarioState().steps)) {
        // What addBoundary and removeBoundary return is dropped, so the final result does not tell
        // which events changed. A sequence without steps or events gets the same answer as one
        // that was changed.
        for (ScenarioRecord* event : step->records(step->scenarioState().events)) {
            (void)(active ? event->addBoundary(constraint->id()) : event->removeBoundary(constraint->id()));
        }
    }
    return {};
}

// Finds the settings entity of a step by part number. The number is an index into StepTypes: 0 is
// the static step, 1 the modes step and 2 the dynamic step.
EntityPointer SeqDynamicScenarioEntity::getSimSettingsPart(std::int32_t part) {
    static constexpr std::array StepTypes{entitytype::StaticScenario, entitytype::ModesScenario,
                                          entitytype::DynamicScenario};
    // The array has three entries, so 3 and above are out of range, as are negative numbers; they
    // give an empty pointer before the array is indexed.
    if (part < 0 || static_cast<std::size_t>(part) >= StepTypes.size()) {
        return {};
    }
    for (ModelObject* step : stepEntities()) {
        if (step->typeKey() != StepTypes[static_cast<std::size_t>(part)]) {
            continue;
        }
        // Only the first step of the type counts. If it does not offer the scenario interface,
        // null is narrowed and the loop still ends here, without trying later steps.
        const auto entity = pointerTo<modeling::IScenarioExEntityInterface>(step);
        EntityPointer settings;
        settings.narrowFrom(entity ? entity->getSimulationSettingsEntity().target() : nullptr, false);
        return settings;
    }
    return {};
}

EntityPointer SeqDynamicScenarioEntity::getDynamicSimSettings() {
    // The enumerator's value is used as an index into StepTypes, so its numbering and the order of
    // that array have to stay in agreement.
    return getSimSettingsPart(static_cast<std::int32_t>(SettingsPart::FrequencyResponse));
}

bool SeqDynamicScenarioEntity::getLoadingApproach() const {
    DynamicScenarioObject* scenario = sequence();
    return scenario != nullptr && scenario->getOption(SequenceOption::LoadingApproach);
}

void SeqDynamicScenarioEntity::setLoadingApproach(bool on) {
    // Without a dynamic scenario behind the entity the call does nothing, and the getter goes on
    // answering false.
    if (DynamicScenarioObject* scenario = sequence()) {
        scenario->setOption(SequenceOption::LoadingApproach, on);
    }
}

void SeqDynamicScenarioEntity::setInertiaRelief(const TwoFlagRecord& record) {
    if (DynamicScenarioObject* scenario = sequence()) {
        // The first flag of the record is ignored. Writing {false, true} therefore switches the
        // option on, and reading it back gives {true, true}.
        scenario->setOption(SequenceOption::InertiaRelief, record.second);
    }
}

void SeqDynamicScenarioEntity::setResidualVectors(const TwoFlagRecord& record) {
    if (DynamicScenarioObject* scenario = sequence()) {
        scenario->setOption(SequenceOption::ResidualVectors, record.second);
    }
}

const EntityProperties& SeqDynamicScenarioEntity::properties() const {
    using Self = SeqDynamicScenarioEntity;
    // Built on the first call and shared by all entities of this class, so the returned reference
    // stays valid and rows must not hold anything that belongs to one entity.
    static const EntityProperties Table{{
        readWrite<Self>(definitionkey::LoadingApproach, &Self::getLoadingApproach, &Self::setLoadingApproach),
        readWrite<Self>(propertykey::InertiaRelief, &Self::getInertiaRelief, &Self::setInertiaRelief),
        readWrite<Self>(propertykey::ResidualVectors, &Self::getResidualVectors, &Self::setResidualVectors),
    }};
    return Table;
}

void ValidationContainerEntity::setMarked(bool marked) {
    // Compared first because edit opens the journaled cell; marking a container that is already
    // marked leaves the journal alone.
    if (state_.state().marked != marked) {
        state_.edit().marked = marked;
    }
}

Zyn::ZynSequence<icu::UnicodeString> ValidationContainerEntity::getFindings() {
    // Fills a sequence of its own, so changing the returned sequence does not change the stored
    // list. The findings keep the order in which they were added.
    Zyn::ZynSequence<icu::UnicodeString> out;
    for (const auto& finding : state_.state().findings) {
        out.push_back(finding);
    }
    return out;
}

void ValidationContainerEntity::addFinding(const icu::UnicodeString& finding) {
    // Appended without looking for an equal one, so adding the same text twice keeps it twice.
    state_.edit().findings.push_back(finding);
}

void ValidationContainerEntity::clearFindings() {
    // Clearing an empty list opens no edit.
    if (!state_.state().findings.empty()) {
        state_.edit().findings.clear();
    }
}

void SimulationStatusEntity::setSimulationStatus(std::int32_t status) {
    // The status lives in the model object, not in this entity. When that object does not offer
    // the status interface the value is dropped.
    if (auto object = pointerTo<Zyn::EOM::IEOMSimulationStatusInterface>(modelObject())) {
        object->setStatus(status);
    }
}

std::int32_t SimulationStatusEntity::getSimulationStatus() {
    auto object = pointerTo<Zyn::EOM::IEOMSimulationStatusInterface>(modelObject());
    // 0 is also the answer when the model object has no status interface, so 0 alone does not show
    // that a status is held.
    return object ? object->getStatus() : 0;
}

void SimulationStatusEntity::setShown(bool shown) {
    // This flag is held in the entity's own cell, unlike the status, and is edited only when it
    // really changes.
    if (shown_.state() != shown) {
        shown_.edit() = shown;
    }
}

void SimSettingsEntity::setResultOutput(bool write) {
    // Works for each settings object that offers the general settings interface; for others the
    // call has no effect.
    if (auto settings = pointerTo<Zyn::EOM::IEOMSimulationSettingsInterface>(modelObject())) {
        settings->setWriteOutput(write);
    }
}

void SimSettingsEntity::resetFrequencyRange() {
    // Only modes settings have a range to clear here; linear static, buckling and
    // frequency-response settings that lack the modes interface are left alone.
    if (auto modes = pointerTo<Zyn::EOM::IEOMModesSimulationSettingsInterface>(modelObject())) {
        modes->clearFrequencyRange();
    }
}

void SimSettingsEntity::resetNormalization() {
    if (auto modes = pointerTo<Zyn::EOM::IEOMModesSimulationSettingsInterface>(modelObject())) {
        // Resetting means going back to normalisation by mass; settings without the modes
        // interface are left alone.
        modes->normalizeByMass();
    }
}

// Asks the modes interface first, then the buckling one. The answer -1 means the settings have no
// mode count, and the NumModes row uses the sign to decide whether it applies.
std::int32_t SimSettingsEntity::numModes() const {
    if (auto modes = pointerTo<Zyn::EOM::IEOMModesSimulationSettingsInterface>(modelObject())) {
        return modes->getNumModes();
    }
    auto buckling = pointerTo<Zyn::EOM::IEOMBucklingSimulationSettingsInterface>(modelObject());
    return buckling ? buckling->getNumModes() : -1;
}

// True means that the count was handed to modes or buckling settings, not that it differs from the
// old one. Callers that need to know about a change have to compare with numModes beforehand.
bool SimSettingsEntity::setNumModes(std::int32_t count) {
    if (auto modes = pointerTo<Zyn::EOM::IEOMModesSimulationSettingsInterface>(modelObject())) {
        modes->setNumModes(count);
        return true;
    }
    auto buckling = pointerTo<Zyn::EOM::IEOMBucklingSimulationSettingsInterface>(modelObject());
    if (buckling) {
        buckling->setNumModes(count);
    }
    return static_cast<bool>(buckling);
}

// The values the frequency-response panel reads and writes on the entities of a sequential
// scenario's step settings. Each row answers only for the settings kind it belongs to; for any
// other settings it has no value and takes none.
namespace {

using FR = FrequencyResponseSettingsObject;

// The two switches share the code for on but have different codes for off: 1 for part reduction
// and 2 for the mass check. On writing, only 0 means on and any other number means off.
constexpr std::int32_t SwitchOn = 0;
constexpr std::int32_t PartReductionOff = 1;
constexpr std::int32_t MassCheckOff = 2;

template <class Settings>
Settings* settingsOf(ModelObject& entity) {
    // The static cast is valid only for a SimSettingsEntity, so rows built on this function belong
    // in that class's table alone. The dynamic cast then picks the settings class and gives null
    // for another kind, which is how a row finds out that it does not apply.
    return dynamic_cast<Settings*>(static_cast<SimSettingsEntity&>(entity).modelObject());
}

// A value of one kind of settings, read by `read` and written by `write`, which answers whether
// the settings changed.
template <class Settings, class Value>
Property<ModelObject> partValue(const char* key, Value (*read)(Settings&),
                                bool (*write)(Settings&, const Value&)) {
    // The callbacks hold read and write as copied function pointers, so the row can outlive this
    // call. They receive the entity each time and keep nothing of it.
    return {
        .key = key,
        .read =
            [read](ModelObject& entity, Zyn::ZynAny_22_3& value) {
                Settings* settings = settingsOf<Settings>(entity);
                // For another kind of settings the any is left untouched and the answer is false.
                if (settings != nullptr) {
                    value <<= read(*settings);
                }
                return settings != nullptr;
            },
        .accepts =
            [](ModelObject& entity, const Zyn::ZynAny_22_3& value) {
                Value converted{};
                // Extracts into a throwaway variable to test the type only. Limits on the value
                // itself are left to the write callback.
                return settingsOf<Settings>(entity) != nullptr && static_cast<bool>(value >>= converted);
            },
        .write =
            [write](ModelObject& entity, const Zyn::ZynAny_22_3& value) {
                Value converted{};
                Settings* settings = settingsOf<Settings>(entity);
                // The order matters: settings of the right kind, then a successful extraction,
                // then the write. False covers a value that does not fit as well as one that
                // changed nothing.
                return settings != nullptr && (value >>= converted) && write(*settings, converted);
            },
    };
}

// A field of the frequency-response settings' own values.
template <auto Field>
Property<ModelObject> responseField(const char* key) {
    using Value = std::remove_cvref_t<decltype(std::declval<FrequencyResponseState>().*Field)>;
    // The state is handled as a whole: a write copies it, replaces the one field and hands the
    // copy back, so the other fields keep their values. setResponseState supplies the answer about
    // a change.
    return partValue<FrequencyResponseSettingsObject, Value>(
        key, [](FrequencyResponseSettingsObject& s) { return s.responseState().*Field; },
        [](FrequencyResponseSettingsObject& s, const Value& value) {
            FrequencyResponseState next = s.responseState();
            next.*Field = value;
            return s.setResponseState(next);
        });
}

// A code of the frequency-response settings; anys carry it as an unsigned number, at most 255.
template <auto Field>
Property<ModelObject> responseCode(const char* key) {
    return partValue<FR, unsigned int>(
        key, [](FR& s) { return static_cast<unsigned int>(s.responseState().*Field); },
        [](FR& s, const unsigned int& code) {
            // Tested before the cast below, which keeps only the low eight bits: without it 256
            // would be stored as 0. A code of 300 passes accepts, being an unsigned number, and is
            // turned down here.
            if (code > std::numeric_limits<std::uint8_t>::max()) {
                return false;
            }
            FrequencyResponseState next = s.responseState();
            next.*Field = static_cast<std::uint8_t>(code);
            return s.setResponseState(next);
        });
}

// The counterpart of responseField for the modes settings: one member of ModesPanelState is
// replaced in a copy and the whole state is handed back. The value type follows from the member,
// so a bool field expects a bool in the any.
template <auto Field>
Property<ModelObject> modesField(const char* key) {
    using Value = std::remove_cvref_t<decltype(std::declval<ModesPanelState>().*Field)>;
    return partValue<ModesSettingsObject, Value>(
        key, [](ModesSettingsObject& s) { return s.panelState().*Field; },
        [](ModesSettingsObject& s, const Value& value) {
            ModesPanelState next = s.panelState();
            next.*Field = value;
            return s.setPanelState(next);
        });
}

// A response bound of the panel, as a frequency value that may be unset.
template <Zyn::ZynResult_22_3 (FrequencyResponseSettingsObject::*Set)(const FlagDoubleValue&),
          FlagDoubleValue (FrequencyResponseSettingsObject::*Get)()>
Property<ModelObject> responseBound(const char* key) {
    using Wraper = drovek::vorla::plugin::modeling::SettedFloatValueWraper;
    return partValue<FrequencyResponseSettingsObject, Wraper>(
        key,
        [](FrequencyResponseSettingsObject& s) {
            const FlagDoubleValue bound = (s.*Get)();
            // The set flag travels with the number, so an unset bound can still be read as a value
            // instead of making the row answer false.
            return Wraper(bound.set, bound.value, UnitCode::Frequency);
        },
        [](FrequencyResponseSettingsObject& s, const Wraper& value) {
            const FlagDoubleValue next{value.isSet, value.value.value};
            // An equal bound stops before the setter is called and counts as no change. Otherwise
            // takenOrShown turns the setter's result into the row's answer.
            return next != (s.*Get)() && takenOrShown((s.*Set)(next));
        });
}

template <Zyn::ZynResult_22_3 (FrequencyResponseSettingsObject::*Set)(const FlagIntValue&),
          FlagIntValue (FrequencyResponseSettingsObject::*Get)()>
Property<ModelObject> modeBound(const char* key) {
    // These bounds are whole mode numbers or counts without a unit, so the any carries
    // FlagIntValue directly and needs no wrapper as responseBound does.
    return partValue<FrequencyResponseSettingsObject, FlagIntValue>(
        key, [](FrequencyResponseSettingsObject& s) { return (s.*Get)(); },
        [](FrequencyResponseSettingsObject& s, const FlagIntValue& value) {
            return value != (s.*Get)() && takenOrShown((s.*Set)(value));
        });
}

// The modes' frequency range bound, in the frequency quantity.
template <double (ModesSettingsObject::*Get)(), bool Lower>
Property<ModelObject> modesBound(const char* key) {
    using drovek::vorla::plugin::modeling::SettedFloatValue;
    return partValue<ModesSettingsObject, SettedFloatValue>(
        key, [](ModesSettingsObject& s) { return SettedFloatValue((s.*Get)(), UnitCode::Frequency); },
        [](ModesSettingsObject& s, const SettedFloatValue& value) {
            // The comparison is exact, without a tolerance, so even a very small difference counts
            // as a change.
            if (value.value == (s.*Get)()) {
                return false;
            }
            // The settings take both ends at once, so the end that is not being written is read
            // back and passed along. With a range of 10 to 200, writing 20 through the Lower row
            // sets 20 to 200, and writing 300 through the Upper row sets 10 to 300.
            s.setFrequencyRange(Lower ? value.value : s.getLowerFrequency(),
                                Lower ? s.getUpperFrequency() : value.value);
            return true;
        });
}

// Both the linear-statics and the modes settings have a part-reduction switch, as a code.
Property<ModelObject> partReductionRow() {
    // Written out by hand because partValue serves a single settings class, while this key has to
    // answer for two. Each callback tries the linear statics first and the modes second.
    return {
        .key = settingskey::PartReduction,
        .read =
            [](ModelObject& entity, Zyn::ZynAny_22_3& value) {
                if (auto* statics = settingsOf<LinearStaticsSettingsObject>(entity)) {
                    value <<= statics->getPartReduction() ? SwitchOn : PartReductionOff;
                    return true;
                }
                auto* modes = settingsOf<ModesSettingsObject>(entity);
                if (modes != nullptr) {
                    // Modes settings keep the switch as a bool in their panel state, so both
                    // classes give the same codes, 0 for on and 1 for off.
                    value <<= modes->panelState().partReduction ? SwitchOn : PartReductionOff;
                }
                return modes != nullptr;
            },
        .accepts =
            [](ModelObject& entity, const Zyn::ZynAny_22_3& value) {
                std::int32_t code = 0;
                const bool ours = settingsOf<LinearStaticsSettingsObject>(entity) != nullptr ||
                                  settingsOf<ModesSettingsObject>(entity) != nullptr;
                // Applies to either of the two classes, and only when the any holds a number that
                // can be extracted as a code.
                return ours && static_cast<bool>(value >>= code);
            },
        .write =
            [](ModelObject& entity, const Zyn::ZynAny_22_3& value) {
                // Expects a value and an entity that accepts has let through: the outcome of the
                // extraction is not looked at, and the modes branch below counts on finding modes
                // settings.
                std::int32_t code = 0;
                (void)(value >>= code);
                const bool reduce = code == SwitchOn;
                if (auto* statics = settingsOf<LinearStaticsSettingsObject>(entity)) {
                    // Read before the setter runs, because the setter's result is dropped and the
                    // old value could not be compared afterwards.
                    const bool changed = statics->getPartReduction() != reduce;
                    (void)statics->setPartReduction(reduce);
                    return changed;
                }
                auto* modes = settingsOf<ModesSettingsObject>(entity);
                ModesPanelState next = modes->panelState();
                next.partReduction = reduce;
                // Here no comparison is needed beforehand, since setPanelState itself answers
                // whether the state changed.
                return modes->setPanelState(next);
            },
    };
}

Property<ModelObject> massCheckRow() {
    return partValue<LinearStaticsSettingsObject, std::int32_t>(
        settingskey::MassCheck,
        [](LinearStaticsSettingsObject& s) { return s.getMassCheck() ? SwitchOn : MassCheckOff; },
        [](LinearStaticsSettingsObject& s, const std::int32_t& code) {
            // Only 0 switches the check on. Writing 1 gives the same as writing 2, and the next
            // read answers 2.
            const bool check = code == SwitchOn;
            if (check == s.getMassCheck()) {
                // Setting an equal value is skipped, so the row answers false when nothing
                // changed.
                return false;
            }
            s.setMassCheck(check);
            return true;
        });
}

Property<ModelObject> maxModeRow() {
    // Covers modes settings only, whereas the NumModes row of the table below also serves buckling
    // settings.
    return partValue<ModesSettingsObject, std::int32_t>(
        settingskey::MaxModeNumber, [](ModesSettingsObject& s) { return s.getNumModes(); },
        [](ModesSettingsObject& s, const std::int32_t& count) {
            // Returning here keeps an equal count from reaching the setter and from being reported
            // as a change.
            if (count == s.getNumModes()) {
                return false;
            }
            s.setNumModes(count);
            return true;
        });
}

}  // namespace

// One table serves the entities of all settings kinds. It lists rows for linear statics, modes and
// frequency response side by side, and a row that does not belong to the settings at hand answers
// false from its callbacks. A new row has to keep to that, since nothing else filters the table by
// kind here.
const EntityProperties& SimSettingsEntity::properties() const {
    static const EntityProperties Table{{
        {
            .key = propertykey::NumModes,
            .read =
                [](ModelObject& entity, Zyn::ZynAny_22_3& value) {
                    // The any is filled even when the count is -1, so the returned bool decides
                    // whether the value means anything.
                    const std::int32_t count = static_cast<SimSettingsEntity&>(entity).numModes();
                    value <<= count;
                    return count >= 0;
                },
            .accepts =
                [](ModelObject& entity, const Zyn::ZynAny_22_3& value) {
                    std::int32_t count = 0;
                    // The current count is used only to see that the settings have one. The new
                    // count is not checked for its range, so a negative number passes this test.
                    return (value >>= count) && static_cast<SimSettingsEntity&>(entity).numModes() >= 0;
                },
            .write =
                [](ModelObject& entity, const Zyn::ZynAny_22_3& value) {
                    std::int32_t count = 0;
                    auto& settings = static_cast<SimSettingsEntity&>(entity);
                    // The comparison comes before the setter because setNumModes answers true
                    // whenever it finds settings to write to. With 10 stored, writing 10 answers
                    // false without a call, and writing 12 calls the setter and answers true.
                    return (value >>= count) && count != settings.numModes() && settings.setNumModes(count);
                },
        },
        partReductionRow(),
        massCheckRow(),
        modesField<&ModesPanelState::lowerUseDefault>(settingskey::LowerUseDefault),
        modesBound<&ModesSettingsObject::getLowerFrequency, true>(settingskey::Lower),
        modesField<&ModesPanelState::upperUseDefault>(settingskey::UpperUseDefault),
        modesBound<&ModesSettingsObject::getUpperFrequency, false>(settingskey::Upper),
        modesField<&ModesPanelState::stopCalculation>(settingskey::StopCalculation),
        maxModeRow(),
        responseBound<&FR::setLowerFrequency, &FR::getLowerFrequency>(settingskey::ResponseLower),
        responseBound<&FR::setUpperFrequency, &FR::getUpperFrequency>(settingskey::ResponseUpper),
        modeBound<&FR::setLowestModeCount, &FR::getLowestModeCount>(settingskey::LowestModeCount),
        modeBound<&FR::setLowestMode, &FR::getLowestMode>(settingskey::LowestMode),
        modeBound<&FR::setHighestMode, &FR::getHighestMode>(settingskey::HighestMode),
        responseCode<&FrequencyResponseState::modalInclusion>(settingskey::ModalInclusion),
        responseCode<&FrequencyResponseState::massFractionCriterion>(settingskey::MassFractionCriterion),
        responseField<&FrequencyResponseState::useAllTranslations>(settingskey::UseAllTranslations),
        responseField<&FrequencyResponseState::useAllRotations>(settingskey::UseAllRotations),
        responseField<&FrequencyResponseState::massFractionTX>(settingskey::MassFractionTX),
        responseField<&FrequencyResponseState::massFractionTY>(settingskey::MassFractionTY),
        responseField<&FrequencyResponseState::massFractionTZ>(settingskey::MassFractionTZ),
        responseField<&FrequencyResponseState::massFractionRX>(settingskey::MassFractionRX),
        responseField<&FrequencyResponseState::massFractionRY>(settingskey::MassFractionRY),
        responseField<&FrequencyResponseState::massFractionRZ>(settingskey::MassFractionRZ),
        responseField<&FrequencyResponseState::useMassFractionTX>(settingskey::UseMassFractionTX),
        responseField<&FrequencyResponseState::useMassFractionTY>(settingskey::UseMassFractionTY),
        responseField<&FrequencyResponseState::useMassFractionTZ>(settingskey::UseMassFractionTZ),
        responseField<&FrequencyResponseState::useMassFractionRX>(settingskey::UseMassFractionRX),
        responseField<&FrequencyResponseState::useMassFractionRY>(settingskey::UseMassFractionRY),
        responseField<&FrequencyResponseState::useMassFractionRZ>(settingskey::UseMassFractionRZ),
    }};
    return Table;
}

}  // namespace host
