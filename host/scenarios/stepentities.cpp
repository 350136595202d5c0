#include "host/scenarios/scenarioentities.h"

#include <array>

#include "host/api/model/typekeys.h"
#include "host/scenarios/scenariolinks.h"

namespace host {
namespace {

namespace modeling = drovek::vorla::plugin::modeling;
using namespace scenariolinks;

}  // namespace

IEntities LinearStaticScenarioEntity::getSimulationStatusEntities() {
    IEntities out;
    for (const ObjectId id : {record() == nullptr ? NoObject : record()->scenarioState().status}) {
        ModelObject* status = store() == nullptr ? nullptr : store()->find(id);
        if (ModelObject* entity = shownBy(status)) {
            out.push_back(entityPointer(entity));
        }
    }
    return out;
}

DynamicScenarioObject* SeqDynamicScenarioEntity::sequence() const {
    return dynamic_cast<DynamicScenarioObject*>(modelObject());
}

Zyn::ZynSmartPointer<modeling::ILinearStaticScenarioEntityInterface>
SeqDynamicScenarioEntity::getLinearStaticStep() {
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
    for (ScenarioRecord* step : scenario->records(scenario->scenarioState().steps)) {
        if (ModelObject* entity = shownBy(store()->find(step->scenarioState().status))) {
            out.push_back(entityPointer(entity));
        }
    }
    return out;
}

TwoFlagRecord SeqDynamicScenarioEntity::getInertiaRelief() {
    DynamicScenarioObject* scenario = sequence();
    return {true, scenario != nullptr && scenario->getOption(SequenceOption::InertiaRelief)};
}

TwoFlagRecord SeqDynamicScenarioEntity::getResidualVectors() {
    DynamicScenarioObject* scenario = sequence();
    return {true, scenario != nullptr && scenario->getOption(SequenceOption::ResidualVectors)};
}

ScenarioRecord* SeqDynamicScenarioEntity::stepEvent(const icu::UnicodeString& stepTypeKey) const {
    ScenarioRecord* scenario = record();
    if (scenario == nullptr) {
        return nullptr;
    }
    for (ScenarioRecord* step : scenario->records(scenario->scenarioState().steps)) {
        if (EntityKinds::entityTypeOf(step->scenarioObject().typeKey()) == stepTypeKey) {
            const auto events = step->records(step->scenarioState().events);
            return events.empty() ? nullptr : events.front();
        }
    }
    return nullptr;
}

EntityPointer SeqDynamicScenarioEntity::getStepLoadDefinition(const icu::UnicodeString& stepTypeKey,
                                                              const EntityPointer& loadEvent) {
    ScenarioRecord* event = stepEvent(stepTypeKey);
    ModelObject* loadEventObject = liveModelObjectOf(loadEvent);
    ModelObject* load = event == nullptr || loadEventObject == nullptr || store() == nullptr
                            ? nullptr
                            : store()->find(event->loadFor(loadEventObject->id()));
    return load == nullptr ? EntityPointer() : entityPointer(shownBy(load));
}

Zyn::ZynResult_22_3 SeqDynamicScenarioEntity::setStepLoadDefinition(const icu::UnicodeString& stepTypeKey,
                                                                    const EntityPointer& loadEvent,
                                                                    const EntityPointer& definition) {
    ScenarioRecord* event = stepEvent(stepTypeKey);
    ModelObject* loadEventObject = liveModelObjectOf(loadEvent);
    if (event == nullptr || loadEventObject == nullptr || !isLoadEventClass(loadEventObject->typeKey())) {
        return Zyn::ZynResult_22_3::failure();
    }
    ModelObject* load = liveModelObjectOf(definition);
    if (definition.isNull()) {
        return answer(event->deactivate(loadEventObject->id()));
    }
    return answer(load != nullptr && loadBelongsTo(*loadEventObject, load->id()) &&
                  event->activate(loadEventObject->id(), load->id()));
}

Zyn::ZynResult_22_3 SeqDynamicScenarioEntity::setConstraintActive(const EntityPointer& constraintEvent,
                                                                  bool active) {
    ScenarioRecord* scenario = record();
    ModelObject* constraint = liveModelObjectOf(constraintEvent);
    if (scenario == nullptr || constraint == nullptr ||
        constraint->typeKey() != objectclass::ModelConstraintEvent) {
        return Zyn::ZynResult_22_3::failure();
    }
    for (ScenarioRecord* step : scenario->records(scenario->scenarioState().steps)) {
        for (ScenarioRecord* event : step->records(step->scenarioState().events)) {
            (void)(active ? event->addBoundary(constraint->id()) : event->removeBoundary(constraint->id()));
        }
    }
    return {};
}

EntityPointer SeqDynamicScenarioEntity::getSimSettingsPart(std::int32_t part) {
    static constexpr std::array stepTypes{entitytype::StaticScenario, entitytype::ModesScenario,
                                          entitytype::DynamicScenario};
    if (part < 0 || static_cast<std::size_t>(part) >= stepTypes.size()) {
        return {};
    }
    for (ModelObject* step : stepEntities()) {
        if (step->typeKey() != stepTypes[static_cast<std::size_t>(part)]) {
            continue;
        }
        const auto entity = pointerTo<modeling::IScenarioExEntityInterface>(step);
        EntityPointer settings;
        settings.narrowFrom(entity ? entity->getSimulationSettingsEntity().target() : nullptr, false);
        return settings;
    }
    return {};
}

EntityPointer SeqDynamicScenarioEntity::getDynamicSimSettings() {
    return getSimSettingsPart(static_cast<std::int32_t>(SettingsPart::FrequencyResponse));
}

bool SeqDynamicScenarioEntity::getLoadingApproach() const {
    DynamicScenarioObject* scenario = sequence();
    return scenario != nullptr && scenario->getOption(SequenceOption::LoadingApproach);
}

void SeqDynamicScenarioEntity::setLoadingApproach(bool on) {
    if (DynamicScenarioObject* scenario = sequence()) {
        scenario->setOption(SequenceOption::LoadingApproach, on);
    }
}

void SeqDynamicScenarioEntity::setInertiaRelief(const TwoFlagRecord& record) {
    if (DynamicScenarioObject* scenario = sequence()) {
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
    static const EntityProperties table{{
        readWrite<Self>(definitionkey::LoadingApproach, &Self::getLoadingApproach, &Self::setLoadingApproach),
        readWrite<Self>(propertykey::InertiaRelief, &Self::getInertiaRelief, &Self::setInertiaRelief),
        readWrite<Self>(propertykey::ResidualVectors, &Self::getResidualVectors, &Self::setResidualVectors),
    }};
    return table;
}

void ValidationContainerEntity::setMarked(bool marked) {
    if (state_.state().marked != marked) {
        state_.edit().marked = marked;
    }
}

Zyn::ZynSequence<icu::UnicodeString> ValidationContainerEntity::getFindings() {
    Zyn::ZynSequence<icu::UnicodeString> out;
    for (const auto& finding : state_.state().findings) {
        out.push_back(finding);
    }
    return out;
}

void ValidationContainerEntity::addFinding(const icu::UnicodeString& finding) {
    state_.edit().findings.push_back(finding);
}

void ValidationContainerEntity::clearFindings() {
    if (!state_.state().findings.empty()) {
        state_.edit().findings.clear();
    }
}

void SimulationStatusEntity::setSimulationStatus(std::int32_t status) {
    if (auto object = pointerTo<Zyn::EOM::IEOMSimulationStatusInterface>(modelObject())) {
        object->setStatus(status);
    }
}

std::int32_t SimulationStatusEntity::getSimulationStatus() {
    auto object = pointerTo<Zyn::EOM::IEOMSimulationStatusInterface>(modelObject());
    return object ? object->getStatus() : 0;
}

void SimulationStatusEntity::setShown(bool shown) {
    if (shown_.state() != shown) {
        shown_.edit() = shown;
    }
}

void SimSettingsEntity::setResultOutput(bool write) {
    if (auto settings = pointerTo<Zyn::EOM::IEOMSimulationSettingsInterface>(modelObject())) {
        settings->setWriteOutput(write);
    }
}

void SimSettingsEntity::resetFrequencyRange() {
    if (auto modes = pointerTo<Zyn::EOM::IEOMModesSimulationSettingsInterface>(modelObject())) {
        modes->clearFrequencyRange();
    }
}

void SimSettingsEntity::resetNormalization() {
    if (auto modes = pointerTo<Zyn::EOM::IEOMModesSimulationSettingsInterface>(modelObject())) {
        modes->normalizeByMass();
    }
}

std::int32_t SimSettingsEntity::numModes() const {
    if (auto modes = pointerTo<Zyn::EOM::IEOMModesSimulationSettingsInterface>(modelObject())) {
        return modes->getNumModes();
    }
    auto buckling = pointerTo<Zyn::EOM::IEOMBucklingSimulationSettingsInterface>(modelObject());
    return buckling ? buckling->getNumModes() : -1;
}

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

const EntityProperties& SimSettingsEntity::properties() const {
    static const EntityProperties table{{
        {
            .key = propertykey::NumModes,
            .read =
                [](ModelObject& entity, Zyn::ZynAny_22_3& value) {
                    const std::int32_t count = static_cast<SimSettingsEntity&>(entity).numModes();
                    value <<= count;
                    return count >= 0;
                },
            .accepts =
                [](ModelObject& entity, const Zyn::ZynAny_22_3& value) {
                    std::int32_t count = 0;
                    return (value >>= count) && static_cast<SimSettingsEntity&>(entity).numModes() >= 0;
                },
            .write =
                [](ModelObject& entity, const Zyn::ZynAny_22_3& value) {
                    std::int32_t count = 0;
                    auto& settings = static_cast<SimSettingsEntity&>(entity);
                    return (value >>= count) && count != settings.numModes() && settings.setNumModes(count);
                },
        },
    }};
    return table;
}

}  // namespace host
