#include "host/scenarios/scenarioentities.h"

#include <algorithm>
#include <array>
#include <set>

#include "host/api/entity/entityfactory.h"
#include "host/api/model/typekeys.h"
#include "host/api/session/servicehelper.h"
#include "host/entity/entitykinds.h"
#include "host/model/frameworkobject.h"

namespace host {
namespace {

namespace modeling = drovek::vorla::plugin::modeling;
using drovek::vorla::appfw::IEntities;
using modeling::EntityPointer;

// The entity type of each scenario class: the entity factory makes the object with a new entity
// of the type, and the entity of an object of the class is of the type.
struct ScenarioType {
    const char16_t* entityType;
    const char16_t* objectClass;
};

constexpr std::array scenarioTypes{
    ScenarioType{entitytype::StaticScenario, objectclass::LinearStaticsScenario},
    ScenarioType{entitytype::BucklingScenarios, objectclass::BucklingScenario},
    ScenarioType{entitytype::ModesScenario, objectclass::ModesScenario},
    ScenarioType{entitytype::DynamicScenario, objectclass::FrequencyResponseScenario},
    ScenarioType{entitytype::SeqDynamicScenario, objectclass::DynamicScenario},
    ScenarioType{entitytype::TransientDynamicScenario, objectclass::ClearanceScenario},
    ScenarioType{entitytype::SimSettings, objectclass::SimulationSettings},
    ScenarioType{entitytype::SimulationStatus, objectclass::SimulationStatus},
    ScenarioType{entitytype::ModelConstraintEvent, objectclass::ModelConstraintEvent},
};

template <class Kind>
void addContainer(const char16_t* typeKey) {
    EntityKinds::add(typeKey, EntityKinds::makerOf<ContainerEntity<Kind>>());
}

const bool registered = [] {
    EntityKinds::add(entitytype::StaticScenario, EntityKinds::makerOf<LinearStaticScenarioEntity>());
    EntityKinds::add(entitytype::BucklingScenarios,
                     EntityKinds::makerOf<ScenarioEntity<modeling::IBucklingScenarioEntityInterface>>());
    EntityKinds::add(entitytype::ModesScenario, EntityKinds::makerOf<ModesScenarioEntity>());
    EntityKinds::add(entitytype::DynamicScenario,
                     EntityKinds::makerOf<ScenarioEntity<modeling::IDynamicScenarioEntityInterface>>());
    EntityKinds::add(entitytype::SeqDynamicScenario, EntityKinds::makerOf<SeqDynamicScenarioEntity>());
    EntityKinds::add(entitytype::TransientDynamicScenario,
                     EntityKinds::makerOf<ScenarioEntity<modeling::IScenarioExEntityInterface>>());
    EntityKinds::add(entitytype::SimSettings, EntityKinds::makerOf<SimSettingsEntity>());
    EntityKinds::add(entitytype::SimulationStatus, EntityKinds::makerOf<SimulationStatusEntity>());
    EntityKinds::add(entitytype::ValidationContainer, EntityKinds::makerOf<ValidationContainerEntity>());
    EntityKinds::add(entitytype::ModelConstraintEvent, EntityKinds::makerOf<ModelConstraintEventEntity>());
    addContainer<modeling::IGroupEntityInterface>(entitytype::ScenarioModelReps);
    addContainer<modeling::ISeqScenarioLoadsConstraintsEntityInterface>(
        entitytype::SeqScenarioLoadsConstraints);
    addContainer<modeling::ISeqScenarioSimStatusEntityInterface>(entitytype::SeqScenarioSimStatus);
    addContainer<modeling::ISeqScenarioSimSettingsEntityInterface>(entitytype::SeqScenarioSimSettings);
    addContainer<modeling::ISeqScenarioSysAttrEntityInterface>(entitytype::SeqScenarioSysAttributes);
    addContainer<modeling::IExportScenarioSettingsEntityInterface>(entitytype::ExportScenarioSettings);
    addContainer<modeling::IScenarioResultsEntityInterface>(entitytype::ScenarioResults);
    for (const auto& row : scenarioTypes) {
        EntityKinds::addModelObjectClass(row.entityType, row.objectClass);
    }
    for (const char16_t* settings :
         {objectclass::BucklingSimulationSettings, objectclass::ModesSimulationSettings,
          objectclass::FrequencyResponseSimulationSettings}) {
        EntityKinds::addEntityTypeOfClass(settings, entitytype::SimSettings);
    }
    return true;
}();

EntityPointer entityPointer(ModelObject* object) {
    return pointerTo<drovek::vorla::appfw::IEntityInterface>(object);
}

// The store object of an entity handle and its model object, when both are live.
ModelObject* liveModelObjectOf(const EntityPointer& entity) {
    auto* link = dynamic_cast<EntityLink*>(modelObjectOf(entity));
    ModelObject* object = link == nullptr ? nullptr : link->modelObject();
    return object != nullptr && object->live() ? object : nullptr;
}

// The entity that stands for the object, or null; queries answer what exists and make nothing.
ModelObject* shownBy(ModelObject* object) {
    ModelObject* entity = object == nullptr ? nullptr : entityOf(*object);
    return entity != nullptr && entity->live() ? entity : nullptr;
}

enum class EventSide { Constraints, Loads };

// The scenario's available events of one side that an entity shows, with their use flags; `ids`,
// when given, takes each entity's id.
void appendShownEvents(ModelObject* scenarioObject, EventSide side, IEntities& events,
                       Zyn::ZynSequence<bool>& inUse, Zyn::ZynSequence<std::int64_t>* ids) {
    auto scenario = pointerTo<Zyn::EOM::IEOMScenarioInterface>(scenarioObject);
    if (!scenario) {
        return;
    }
    Zyn::EOM::ScenarioEventRecords constraints;
    Zyn::EOM::ScenarioEventRecords loads;
    scenario->getAvailableEvents(constraints, loads);
    for (const auto& record : side == EventSide::Loads ? loads : constraints) {
        ModelObject* entity = shownBy(modelObjectOf(record.event));
        if (entity == nullptr) {
            continue;
        }
        events.push_back(entityPointer(entity));
        inUse.push_back(record.inUse);
        if (ids != nullptr) {
            ids->push_back(entity->id());
        }
    }
}

IEntities entitiesOf(const std::vector<ModelObject*>& objects) {
    IEntities out;
    for (ModelObject* object : objects) {
        if (ModelObject* entity = shownBy(object)) {
            out.push_back(entityPointer(entity));
        }
    }
    return out;
}

std::vector<ModelObject*> objectsOf(const std::vector<ScenarioRecord*>& records) {
    std::vector<ModelObject*> out;
    out.reserve(records.size());
    for (ScenarioRecord* record : records) {
        out.push_back(&record->scenarioObject());
    }
    return out;
}

std::vector<ModelObject*> liveObjects(const ModelStore& store, const std::vector<ObjectId>& ids) {
    std::vector<ModelObject*> out;
    for (const ObjectId id : ids) {
        if (ModelObject* object = store.find(id)) {
            out.push_back(object);
        }
    }
    return out;
}

// Whether a load event holds a definition that acts over time.
bool hasDynamicDefinition(ModelObject& loadEvent) {
    auto event = pointerTo<Zyn::EOM::IEOMModelLoadEventInterface>(&loadEvent);
    const auto set =
        event ? event->getLoadDefinitionSet() : Zyn::EOM::IEOMModelLoadEventInterface::SetPointer();
    if (!set) {
        return false;
    }
    for (const auto& definition : set->getDefinitions()) {
        Zyn::ZynSmartPointer<Zyn::EOM::IEOMLoadDefinitionInterface> typed;
        typed.narrowFrom(definition.target(), false);
        if (typed && typed->getKind() == static_cast<std::int32_t>(DefinitionKind::Dynamic)) {
            return true;
        }
    }
    return false;
}

Zyn::ZynResult_22_3 answer(bool ok) {
    return ok ? Zyn::ZynResult_22_3() : Zyn::ZynResult_22_3::failure();
}

}  // namespace

ModelObject* entityFor(ModelObject& object) {
    if (ModelObject* entity = entityOf(object); entity != nullptr && entity->live()) {
        return entity;
    }
    const auto factory = ServiceHelper::getEntityFactory();
    return factory ? modelObjectOf(factory->createEntityForObject(
                         pointerTo<Zyn::EOM::IEOMObjectInterface>(&object), {}))
                   : nullptr;
}

template <class Kind>
void ScenarioEntity<Kind>::changeEntity(const ScenarioEntityState& next) {
    if (next != state_.state()) {
        state_.edit() = next;
    }
}

template <class Kind>
std::vector<ModelObject*> ScenarioEntity<Kind>::stepEntities() const {
    ScenarioRecord* scenario = record();
    std::vector<ModelObject*> out;
    if (scenario == nullptr) {
        return out;
    }
    for (ScenarioRecord* step : scenario->records(scenario->scenarioState().steps)) {
        if (ModelObject* entity = shownBy(&step->scenarioObject())) {
            out.push_back(entity);
        }
    }
    return out;
}

template <class Kind>
Zyn::ZynIService ScenarioEntity<Kind>::ownerEntity(ObjectId ScenarioState::*part) {
    ScenarioRecord* scenario = record();
    ScenarioRecord* owner = scenario == nullptr ? nullptr : scenario->statusRecord();
    ModelObject* object = owner == nullptr || this->store() == nullptr
                              ? nullptr
                              : this->store()->find(owner->scenarioState().*part);
    ModelObject* entity = object == nullptr ? nullptr : entityFor(*object);
    return entity == nullptr ? Zyn::ZynIService() : Zyn::ZynIService(entity->service());
}

template <class Kind>
Zyn::ZynIService ScenarioEntity<Kind>::getSimulationStatusEntity() {
    return ownerEntity(&ScenarioState::status);
}

template <class Kind>
Zyn::ZynIService ScenarioEntity<Kind>::getSimulationSettingsEntity() {
    return ownerEntity(&ScenarioState::settings);
}

template <class Kind>
EntityPointer ScenarioEntity<Kind>::getModelRep() {
    return this->store() == nullptr ? EntityPointer()
                                    : entityPointer(this->store()->find(state_.state().modelRep));
}

template <class Kind>
EntityPointer ScenarioEntity<Kind>::setModelRep(const EntityPointer& representation) {
    EntityPointer before = getModelRep();
    ScenarioEntityState next = state_.state();
    ModelObject* object = modelObjectOf(representation);
    next.modelRep = object == nullptr || !object->live() ? NoObject : object->id();
    changeEntity(next);
    return before;
}

template <class Kind>
void ScenarioEntity<Kind>::refreshModelRep() {
    ModelStore* store = this->store();
    ModelObject* representation = store == nullptr ? nullptr : store->find(state_.state().modelRep);
    if (representation == nullptr) {
        return;
    }
    for (ModelObject* child : store->children(this->id())) {
        if (child->typeKey() != entitytype::ScenarioModelReps) {
            continue;
        }
        for (ModelObject* reference : store->children(child->id())) {
            if (reference->typeKey() == entitytype::RefEntity &&
                reference->represented() == representation->id()) {
                return;
            }
        }
        const auto factory = ServiceHelper::getEntityFactory();
        auto made =
            factory->createEntity(entitytype::RefEntity, representation->name(), entityPointer(child), false);
        if (ModelObject* reference = modelObjectOf(made)) {
            reference->setRepresented(representation->id());
        }
        return;
    }
}

template <class Kind>
IEntities ScenarioEntity<Kind>::getModelRepEntities() {
    IEntities out;
    ModelStore* store = this->store();
    if (store == nullptr) {
        return out;
    }
    for (ModelObject* child : store->children(this->id())) {
        if (child->typeKey() == entitytype::ScenarioModelReps) {
            for (ModelObject* reference : store->children(child->id())) {
                out.push_back(entityPointer(reference));
            }
        }
    }
    return out;
}

template <class Kind>
Zyn::ZynIService ScenarioEntity<Kind>::getResultsEntity() {
    ModelObject* results = this->store() == nullptr ? nullptr : this->store()->find(state_.state().results);
    return results == nullptr ? Zyn::ZynIService() : Zyn::ZynIService(results->service());
}

template <class Kind>
void ScenarioEntity<Kind>::setResults(ObjectId results) {
    ScenarioEntityState next = state_.state();
    next.results = results;
    changeEntity(next);
}

template <class Kind>
void ScenarioEntity<Kind>::update() {
    auto status = pointerTo<Zyn::EOM::IEOMScenarioInterface>(this->modelObject());
    const auto object = status ? status->getSimulationStatus()
                               : Zyn::ZynSmartPointer<Zyn::EOM::IEOMSimulationStatusInterface>();
    this->setStatus(object ? object->getStatus() : 0);
}

template <class Kind>
void ScenarioEntity<Kind>::getLoadEvents(IEntities& events, Zyn::ZynSequence<std::int64_t>& ids,
                                         Zyn::ZynSequence<bool>& inUse) {
    appendShownEvents(this->modelObject(), EventSide::Loads, events, inUse, &ids);
}

template <class Kind>
void ScenarioEntity<Kind>::getConstraintEvents(IEntities& events, Zyn::ZynSequence<bool>& inUse) {
    appendShownEvents(this->modelObject(), EventSide::Constraints, events, inUse, nullptr);
}

template <class Kind>
EntityPointer ScenarioEntity<Kind>::getLoadDefinition(const EntityPointer& loadEvent) {
    ScenarioRecord* scenario = record();
    ModelObject* event = liveModelObjectOf(loadEvent);
    if (scenario == nullptr || event == nullptr || this->store() == nullptr) {
        return {};
    }
    auto events = scenario->level() == ScenarioLevel::Event ? std::vector<ScenarioRecord*>{scenario}
                                                            : scenario->eventRecords();
    for (ScenarioRecord* one : events) {
        if (ModelObject* load = this->store()->find(one->loadFor(event->id()))) {
            return entityPointer(shownBy(load));
        }
    }
    return {};
}

template <class Kind>
std::int32_t ScenarioEntity<Kind>::getLevel() {
    ScenarioRecord* scenario = record();
    return scenario == nullptr ? 0 : scenario->scenarioState().level;
}

template <class Kind>
IEntities ScenarioEntity<Kind>::getSteps() {
    ScenarioRecord* scenario = record();
    return scenario == nullptr ? IEntities()
                               : entitiesOf(objectsOf(scenario->records(scenario->scenarioState().steps)));
}

template <class Kind>
IEntities ScenarioEntity<Kind>::getEvents() {
    ScenarioRecord* scenario = record();
    return scenario == nullptr ? IEntities() : entitiesOf(objectsOf(scenario->eventRecords()));
}

template <class Kind>
Zyn::ZynResult_22_3 ScenarioEntity<Kind>::addEvent(const icu::UnicodeString& name, EntityPointer& event) {
    event = EntityPointer();
    auto step = pointerTo<Zyn::EOM::IEOMScenarioInterface>(this->modelObject());
    auto made = step ? step->addEvent(name) : Zyn::ZynSmartPointer<Zyn::EOM::IEOMScenarioInterface>();
    ModelObject* object = modelObjectOf(made);
    if (object == nullptr) {
        return Zyn::ZynResult_22_3::failure();
    }
    event = entityPointer(entityFor(*object));
    return answer(!event.isNull());
}

template <class Kind>
Zyn::ZynResult_22_3 ScenarioEntity<Kind>::removeEvent(const EntityPointer& event) {
    ScenarioRecord* scenario = record();
    ScenarioRecord* removed = scenarioRecordOf(liveModelObjectOf(event));
    if (scenario == nullptr || removed == nullptr || removed->level() != ScenarioLevel::Event) {
        return Zyn::ZynResult_22_3::failure();
    }
    const auto events =
        scenario->level() == ScenarioLevel::Event ? std::vector<ScenarioRecord*>{} : scenario->eventRecords();
    if (std::find(events.begin(), events.end(), removed) == events.end()) {
        return Zyn::ZynResult_22_3::failure();
    }
    return answer(removed->owner()->removeChild(removed->scenarioObject().id()));
}

template <class Kind>
Zyn::ZynResult_22_3 ScenarioEntity<Kind>::removeStep(const EntityPointer& step) {
    ScenarioRecord* scenario = record();
    ScenarioRecord* removed = scenarioRecordOf(liveModelObjectOf(step));
    if (scenario == nullptr || removed == nullptr || removed->level() != ScenarioLevel::Step) {
        return Zyn::ZynResult_22_3::failure();
    }
    return answer(scenario->removeChild(removed->scenarioObject().id()));
}

template <class Kind>
void ScenarioEntity<Kind>::getLoadActivations(IEntities& loadEvents, IEntities& loads) {
    ScenarioRecord* scenario = record();
    ModelStore* store = this->store();
    if (scenario == nullptr || store == nullptr) {
        return;
    }
    const auto& state = scenario->scenarioState();
    for (std::size_t i = 0; i < state.loadEvents.size(); ++i) {
        ModelObject* event = store->find(state.loadEvents[i]);
        ModelObject* load = store->find(state.loads[i]);
        ModelObject* eventEntity = shownBy(event);
        ModelObject* loadEntity = shownBy(load);
        if (eventEntity != nullptr && loadEntity != nullptr) {
            loadEvents.push_back(entityPointer(eventEntity));
            loads.push_back(entityPointer(loadEntity));
        }
    }
}

template <class Kind>
IEntities ScenarioEntity<Kind>::getConstraints() {
    ScenarioRecord* scenario = record();
    return scenario == nullptr || this->store() == nullptr
               ? IEntities()
               : entitiesOf(liveObjects(*this->store(), scenario->scenarioState().boundaryEvents));
}

template <class Kind>
Zyn::ZynResult_22_3 ScenarioEntity<Kind>::assignEntities(const IEntities& entities) {
    IEntities refused;
    return assignEntitiesWithResultListAndValue(entities, refused, 0);
}

template <class Kind>
Zyn::ZynResult_22_3 ScenarioEntity<Kind>::assignEntitiesWithResultList(const IEntities& entities,
                                                                       IEntities& refused) {
    return assignEntitiesWithResultListAndValue(entities, refused, 0);
}

template <class Kind>
Zyn::ZynResult_22_3 ScenarioEntity<Kind>::assignEntitiesWithResultListAndValue(const IEntities& entities,
                                                                               IEntities& refused,
                                                                               std::int64_t definition) {
    ScenarioRecord* scenario = record();
    if (scenario == nullptr) {
        return Zyn::ZynResult_22_3::failure();
    }
    const auto load = liveAs<Zyn::EOM::IEOMLoadInterface>(*this, static_cast<ObjectId>(definition));
    for (const auto& entity : entities) {
        ModelObject* object = liveModelObjectOf(entity);
        const auto boundary = pointerTo<Zyn::EOM::IEOMBoundaryEventInterface>(object);
        const auto loadEvent = pointerTo<Zyn::EOM::IEOMLoadEventInterface>(object);
        bool taken = false;
        for (ScenarioRecord* target : scenario->activationTargets()) {
            const auto event = pointerTo<Zyn::EOM::IEOMScenarioInterface>(&target->scenarioObject());
            if (boundary) {
                taken = event->addBoundaryEvent(boundary).isOk() || taken;
            } else if (loadEvent) {
                const bool chosen = load && event->activateLoadEvent(loadEvent, load).isOk();
                taken = chosen || event->addLoadEvent(loadEvent).isOk() || taken;
            }
        }
        if (!taken) {
            refused.push_back(entity);
        }
    }
    return {};
}

template <class Kind>
Zyn::ZynResult_22_3 ScenarioEntity<Kind>::addConstraint(const EntityPointer& constraintEvent) {
    return activateConstraint(constraintEvent);
}

template <class Kind>
Zyn::ZynResult_22_3 ScenarioEntity<Kind>::activateLoad(const EntityPointer& loadEvent,
                                                       const EntityPointer& load) {
    auto event = pointerTo<Zyn::EOM::IEOMScenarioInterface>(this->modelObject());
    auto typedEvent = pointerTo<Zyn::EOM::IEOMLoadEventInterface>(liveModelObjectOf(loadEvent));
    auto typedLoad = pointerTo<Zyn::EOM::IEOMLoadInterface>(liveModelObjectOf(load));
    return event && typedEvent && typedLoad ? event->activateLoadEvent(typedEvent, typedLoad)
                                            : Zyn::ZynResult_22_3::failure();
}

template <class Kind>
Zyn::ZynResult_22_3 ScenarioEntity<Kind>::deactivateLoad(const EntityPointer& loadEvent) {
    ScenarioRecord* scenario = record();
    ModelObject* event = liveModelObjectOf(loadEvent);
    return answer(scenario != nullptr && event != nullptr && scenario->deactivate(event->id()));
}

template <class Kind>
Zyn::ZynResult_22_3 ScenarioEntity<Kind>::activateConstraint(const EntityPointer& constraintEvent) {
    auto event = pointerTo<Zyn::EOM::IEOMScenarioInterface>(this->modelObject());
    auto boundary = pointerTo<Zyn::EOM::IEOMBoundaryEventInterface>(liveModelObjectOf(constraintEvent));
    return event && boundary ? event->addBoundaryEvent(boundary) : Zyn::ZynResult_22_3::failure();
}

template <class Kind>
Zyn::ZynResult_22_3 ScenarioEntity<Kind>::deactivateConstraint(const EntityPointer& constraintEvent) {
    ScenarioRecord* scenario = record();
    ModelObject* event = liveModelObjectOf(constraintEvent);
    return answer(scenario != nullptr && event != nullptr && scenario->removeBoundary(event->id()));
}

template <class Kind>
void ScenarioEntity<Kind>::prepare() {
    ScenarioRecord* scenario = record();
    if (scenario == nullptr) {
        return;
    }
    scenario->pruneActivations();
    for (ScenarioRecord* event : scenario->eventRecords()) {
        event->pruneActivations();
    }
}

template <class Kind>
std::int32_t ScenarioEntity<Kind>::getResultKind() {
    constexpr std::int32_t Displacements = 1;
    ScenarioRecord* scenario = record();
    const bool staticEvent = scenario != nullptr && scenario->level() == ScenarioLevel::Event &&
                             scenario->scenarioObject().typeKey() == objectclass::LinearStaticsScenario;
    return staticEvent ? Displacements : 0;
}

template <class Kind>
Zyn::ZynResult_22_3 ScenarioEntity<Kind>::prepareValidationContainer() {
    ModelStore* store = this->store();
    if (store == nullptr) {
        return Zyn::ZynResult_22_3::failure();
    }
    auto* container =
        dynamic_cast<ValidationContainerEntity*>(store->find(state_.state().validationContainer));
    if (container == nullptr) {
        const auto factory = ServiceHelper::getEntityFactory();
        container = dynamic_cast<ValidationContainerEntity*>(
            modelObjectOf(factory->createEntity(entitytype::ValidationContainer, this->name(), {}, false)));
        if (container == nullptr) {
            return Zyn::ZynResult_22_3::failure();
        }
        ScenarioEntityState next = state_.state();
        next.validationContainer = container->id();
        changeEntity(next);
    }
    container->setMarked(false);
    return {};
}

template <class Kind>
Zyn::ZynSmartPointer<modeling::IValidationContainerEntityInterface>
ScenarioEntity<Kind>::getValidationContainer() {
    return this->store() == nullptr ? Zyn::ZynSmartPointer<modeling::IValidationContainerEntityInterface>()
                                    : pointerTo<modeling::IValidationContainerEntityInterface>(
                                          this->store()->find(state_.state().validationContainer));
}

template class ScenarioEntity<modeling::ILinearStaticScenarioEntityInterface>;
template class ScenarioEntity<modeling::IBucklingScenarioEntityInterface>;
template class ScenarioEntity<modeling::IModesScenarioEntityInterface>;
template class ScenarioEntity<modeling::IDynamicScenarioEntityInterface>;
template class ScenarioEntity<modeling::ISeqDynamicScenarioEntityInterface>;
template class ScenarioEntity<modeling::IScenarioExEntityInterface>;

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

Zyn::ZynResult_22_3 SeqDynamicScenarioEntity::getLoadItems(IEntities& loadEvents, IEntities& inUse,
                                                           IEntities& dynamic) {
    IEntities events;
    Zyn::ZynSequence<std::int64_t> ids;
    Zyn::ZynSequence<bool> used;
    getLoadEvents(events, ids, used);
    for (std::size_t i = 0; i < events.size(); ++i) {
        loadEvents.push_back(events[i]);
        if (used[i]) {
            inUse.push_back(events[i]);
        }
        if (ModelObject* object = liveModelObjectOf(events[i]);
            object != nullptr && hasDynamicDefinition(*object)) {
            dynamic.push_back(events[i]);
        }
    }
    return {};
}

Zyn::ZynResult_22_3 SeqDynamicScenarioEntity::getConstraintItems(IEntities& constraintEvents,
                                                                 IEntities& inUse) {
    IEntities events;
    Zyn::ZynSequence<bool> used;
    getConstraintEvents(events, used);
    for (std::size_t i = 0; i < events.size(); ++i) {
        constraintEvents.push_back(events[i]);
        if (used[i]) {
            inUse.push_back(events[i]);
        }
    }
    return {};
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

void ModesScenarioEntity::getItems(IEntities& constraintEvents, IEntities& loadEvents) {
    Zyn::ZynSequence<bool> inUse;
    getConstraintEvents(constraintEvents, inUse);
    Zyn::ZynSequence<std::int64_t> ids;
    Zyn::ZynSequence<bool> loadsInUse;
    getLoadEvents(loadEvents, ids, loadsInUse);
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

icu::UnicodeString ModelConstraintEventEntity::getSecondaryText() {
    static constexpr std::array<const char16_t*, 6> kinds{u"general",  u"axial",  u"cylindrical",
                                                          u"symmetry", u"pinned", u"clamped"};
    auto event = pointerTo<Zyn::EOM::IEOMModelConstraintEventInterface>(modelObject());
    Zyn::ZynSmartPointer<Zyn::EOM::IEOMFixedConstraintInterface> fixed;
    if (event) {
        fixed.narrowFrom(event->getConstraint().target(), false);
    }
    const std::int32_t kind = fixed ? fixed->getKindCode() : -1;
    return kind >= 0 && kind < static_cast<std::int32_t>(kinds.size())
               ? icu::UnicodeString(kinds[static_cast<std::size_t>(kind)])
               : icu::UnicodeString();
}

}  // namespace host
