/*
 * Gives scenarios, steps, events and their constraint events the entities that stand for them, and
 * registers the makers of those entities while static objects are initialised. A scenario entity
 * stores little itself, such as the ids of its model representation, results and validation
 * container; questions about steps, events and loads go to the scenario record or model object
 * behind it at each call. Model objects found there are turned back into entities before they are
 * handed out. Edits run the other way, from entity to live model object to the scenario, while
 * changes to the entity's own ids pass through changeEntity.
 */
#include "host/scenarios/scenarioentities.h"

#include <algorithm>
#include <array>
#include <set>

#include "host/api/base/servicehelper.h"
#include "host/api/entity/entityfactory.h"
#include "host/api/keys/constraints.h"
#include "host/api/keys/scenarios.h"
#include "host/api/model/propertykeys.h"
#include "host/entity/entitykinds.h"
#include "host/model/frameworkobject.h"
#include "host/scenarios/eventlistings.h"
#include "host/scenarios/scenariolinks.h"

namespace host {
namespace {

namespace modeling = drovek::vorla::plugin::modeling;
using namespace scenariolinks;

// The entity type of each scenario class: the entity factory makes the object with a new entity
// of the type, and the entity of an object of the class is of the type.
struct ScenarioType {
    const char16_t* entityType;
    const char16_t* objectClass;
};

// The pairs do not follow the names: DynamicScenario goes with the frequency-response class, and
// SeqDynamicScenario with the class called DynamicScenario. Each entity type listed here also has
// its maker added in the initialiser of Registered, and a new row needs one there too.
constexpr std::array ScenarioTypes{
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

// The constant's value carries no information; it exists so that its initialiser runs once and
// fills the tables of EntityKinds. A new entity kind of this group is added inside this lambda.
const bool Registered = [] {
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
    for (const auto& row : ScenarioTypes) {
        EntityKinds::addModelObjectClass(row.entityType, row.objectClass);
    }
    // These three classes share one entity type with the general settings class. The table above
    // already pairs SimSettings with SimulationSettings, so here only the direction from class to
    // entity type is added, and the pairing for new entities stays as it is.
    for (const char16_t* settings :
         {objectclass::BucklingSimulationSettings, objectclass::ModesSimulationSettings,
          objectclass::FrequencyResponseSimulationSettings}) {
        EntityKinds::addEntityTypeOfClass(settings, entitytype::SimSettings);
    }
    return true;
}();

}  // namespace

// Reuses the entity already tied to the object while it is live, and otherwise asks the factory
// for a new one, so calling this from a getter can add an entity to the model. The result is null
// when there is no factory or it makes nothing, so callers must allow for that.
ModelObject* entityFor(ModelObject& object) {
    if (ModelObject* entity = entityOf(object); entity != nullptr && entity->live()) {
        return entity;
    }
    const auto factory = ServiceHelper::getEntityFactory();
    return factory ? modelObjectOf(factory->createEntityForObject(
                         pointerTo<Zyn::EOM::IEOMObjectInterface>(&object), {}))
                   : nullptr;
}

// Callers copy the current state, alter the copy and pass it here. An equal state is dropped
// without an edit, so setting the same representation or results again changes nothing.
template <class Kind>
void ScenarioEntity<Kind>::changeEntity(const ScenarioEntityState& next) {
    if (next != state_.state()) {
        state_.edit() = next;
    }
}

// Steps that no entity shows are left out and none is created for them, so positions in the result
// need not match positions in the scenario's step list.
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

// The member pointer chooses which id is read, status or settings, so both getters share one path.
// The id is taken from the record that statusRecord() names, which need not be this entity's own.
// Each missing link on the way, whether record, store or object, yields an empty service. An
// object found without a live entity gets one through entityFor.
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

// Returns the representation that was set before, which is why it is read ahead of the change. A
// null or no longer live representation is stored as NoObject, so passing an empty pointer clears
// the setting.
template <class Kind>
EntityPointer ScenarioEntity<Kind>::setModelRep(const EntityPointer& representation) {
    EntityPointer before = getModelRep();
    ScenarioEntityState next = state_.state();
    ModelObject* object = modelObjectOf(representation);
    next.modelRep = object == nullptr || !object->live() ? NoObject : object->id();
    changeEntity(next);
    return before;
}

// Makes sure the representation in use has a reference entity under the scenario's container of
// model representations. Only the first such container is considered, because both outcomes return
// from inside the loop. Without a representation or without a container nothing is made.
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
        // A reference that already stands for this representation ends the work, which keeps
        // repeated refreshes from piling up duplicates.
        for (ModelObject* reference : store->children(child->id())) {
            if (reference->typeKey() == entitytype::RefEntity &&
                reference->represented() == representation->id()) {
                return;
            }
        }
        const auto factory = ServiceHelper::getEntityFactory();
        auto made =
            factory->createEntity(entitytype::RefEntity, representation->name(), entityPointer(child), false);
        // The link to the representation is set separately, as creation takes only a type, a name
        // and a parent. The search above recognises references by this link, not by name; without
        // it the next refresh would add another one.
        if (ModelObject* reference = modelObjectOf(made)) {
            reference->setRepresented(representation->id());
        }
        return;
    }
}

// Collects the children of all containers of the type, where refreshModelRep stops at the first,
// and does not filter them by what they represent.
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

// Stores the id without looking it up. getResultsEntity resolves it at each call and gives an
// empty service when the store finds no object for it.
template <class Kind>
void ScenarioEntity<Kind>::setResults(ObjectId results) {
    ScenarioEntityState next = state_.state();
    next.results = results;
    changeEntity(next);
}

// Copies the status of the scenario's status object onto this entity. A missing scenario or a
// missing status object both count as status 0.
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
void ScenarioEntity<Kind>::visitConstraintEvents(
    const std::function<void(std::size_t count)>& expect,
    const std::function<void(const EntityPointer& event, bool inUse)>& visit) {
    visitShownEvents(this->modelObject(), EventSide::Constraints, expect, visit);
}

// Finds the load that a load event is switched to in this scenario. It answers with the entity
// showing that load, or with an empty pointer when no event has one.
template <class Kind>
EntityPointer ScenarioEntity<Kind>::getLoadDefinition(const EntityPointer& loadEvent) {
    ScenarioRecord* scenario = record();
    ModelObject* event = liveModelObjectOf(loadEvent);
    if (scenario == nullptr || event == nullptr || this->store() == nullptr) {
        return {};
    }
    // An event is searched on its own, while a scenario or step is searched through its events,
    // and the first one with a load decides. If the first of two events has no load for the given
    // load event and the second has, the second one's load is returned; were both set differently,
    // only the first would be seen.
    auto events = scenario->level() == ScenarioLevel::Event ? std::vector<ScenarioRecord*>{scenario}
                                                            : scenario->eventRecords();
    for (ScenarioRecord* one : events) {
        if (ModelObject* load = this->store()->find(one->loadFor(event->id()))) {
            return entityPointer(shownBy(load));
        }
    }
    return {};
}

// Passes on the level number as the record stores it; 0 is the answer when no record stands behind
// the entity.
template <class Kind>
std::int32_t ScenarioEntity<Kind>::getLevel() {
    ScenarioRecord* scenario = record();
    return scenario == nullptr ? 0 : scenario->scenarioState().level;
}

// A parent linked in the entity tree takes precedence. Without one the owner in the scenario
// records is used, so an event that linkBesideSiblings left unlinked can still name the step or
// scenario it belongs to, provided an entity shows that owner.
template <class Kind>
EntityPointer ScenarioEntity<Kind>::getParent() {
    if (auto linked = entityops::parentOf(*this)) {
        return linked;
    }
    ScenarioRecord* scenario = record();
    ScenarioRecord* owner = scenario == nullptr ? nullptr : scenario->owner();
    ModelObject* entity = owner == nullptr ? nullptr : shownBy(&owner->scenarioObject());
    return entity == nullptr ? EntityPointer() : entityPointer(entity);
}

template <class Kind>
IEntities ScenarioEntity<Kind>::getSteps() {
    ScenarioRecord* scenario = record();
    return scenario == nullptr ? IEntities()
                               : shownRecords(scenario->records(scenario->scenarioState().steps));
}

template <class Kind>
IEntities ScenarioEntity<Kind>::getEvents() {
    ScenarioRecord* scenario = record();
    return scenario == nullptr ? IEntities() : shownRecords(scenario->eventRecords());
}

// Adds the event to the model first, then obtains its entity, and links that entity last, since
// linking needs it to exist. The output is emptied at the start so that a failed call cannot leave
// the caller holding an earlier event.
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
    if (event) {
        linkBesideSiblings(event);
    }
    return answer(!event.isNull());
}

// A new event stands where the step's other events stand: under the scenario of a linear-static
// step, under the step of a buckling scenario. A step without linked events leaves it unlinked.
template <class Kind>
void ScenarioEntity<Kind>::linkBesideSiblings(const EntityPointer& event) {
    // The new event is already in the model at this point and so may be among its own siblings; it
    // is skipped. Siblings without a parent link are passed over, and the first linked one settles
    // the place.
    for (const auto& sibling : getEvents()) {
        const ModelObject* linked = sibling == event ? nullptr : modelObjectOf(sibling);
        const EntityPointer parent = linked == nullptr ? EntityPointer() : entityops::parentOf(*linked);
        if (parent) {
            (void)parent->addChild(event);
            (void)event->setParent(parent);
            return;
        }
    }
}

// Accepts only a live record of level Event that is found among this scenario's own events, so an
// event of another scenario is refused and stays where it is.
template <class Kind>
Zyn::ZynResult_22_3 ScenarioEntity<Kind>::removeEvent(const EntityPointer& event) {
    ScenarioRecord* scenario = record();
    ScenarioRecord* removed = scenarioRecordOf(liveModelObjectOf(event));
    if (scenario == nullptr || removed == nullptr || removed->level() != ScenarioLevel::Event) {
        return Zyn::ZynResult_22_3::failure();
    }
    // An event has no events below it here, so calling this on an event entity compares against an
    // empty list and fails.
    const auto events =
        scenario->level() == ScenarioLevel::Event ? std::vector<ScenarioRecord*>{} : scenario->eventRecords();
    if (std::find(events.begin(), events.end(), removed) == events.end()) {
        return Zyn::ZynResult_22_3::failure();
    }
    // The removal is asked of the event's direct owner and not of this scenario, because the event
    // may hang under one of the steps. The membership test above has to come first, as the owner
    // alone would not show that the event belongs here.
    return answer(removed->owner()->removeChild(removed->scenarioObject().id()));
}

// Checks only that the entity stands for a live step. Whether the step is a child of this scenario
// is left to removeChild, whose answer becomes the result.
template <class Kind>
Zyn::ZynResult_22_3 ScenarioEntity<Kind>::removeStep(const EntityPointer& step) {
    ScenarioRecord* scenario = record();
    ScenarioRecord* removed = scenarioRecordOf(liveModelObjectOf(step));
    if (scenario == nullptr || removed == nullptr || removed->level() != ScenarioLevel::Step) {
        return Zyn::ZynResult_22_3::failure();
    }
    return answer(scenario->removeChild(removed->scenarioObject().id()));
}

// Without a record or a store both lists stay exactly as the caller passed them.
template <class Kind>
void ScenarioEntity<Kind>::getLoadActivations(IEntities& loadEvents, IEntities& loads) {
    ScenarioRecord* scenario = record();
    if (scenario != nullptr && this->store() != nullptr) {
        appendShownActivations(*scenario, *this->store(), loadEvents, loads);
    }
}

template <class Kind>
IEntities ScenarioEntity<Kind>::getConstraints() {
    ScenarioRecord* scenario = record();
    return scenario == nullptr || this->store() == nullptr ? IEntities()
                                                           : shownBoundaryEvents(*scenario, *this->store());
}

// The shortest form of the assignment: no load is chosen, and the list of refused entities is
// discarded, so a caller who needs to know what was not taken should use the form with the result
// list.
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

// Offers each entity to all activation targets of the scenario. The call fails only when there is
// no scenario record; entities that no target took are appended to the refused list while the
// result is still a success, so callers have to look at that list.
template <class Kind>
Zyn::ZynResult_22_3 ScenarioEntity<Kind>::assignEntitiesWithResultListAndValue(const IEntities& entities,
                                                                               IEntities& refused,
                                                                               std::int64_t definition) {
    ScenarioRecord* scenario = record();
    if (scenario == nullptr) {
        return Zyn::ZynResult_22_3::failure();
    }
    // The definition is the id of the load to switch load events to. When it does not lead to a
    // live load, as the other two forms intend with 0, load events are added without a chosen
    // load.
    const auto load = liveAs<Zyn::EOM::IEOMLoadInterface>(*this, static_cast<ObjectId>(definition));
    for (const auto& entity : entities) {
        ModelObject* object = liveModelObjectOf(entity);
        const auto boundary = pointerTo<Zyn::EOM::IEOMBoundaryEventInterface>(object);
        const auto loadEvent = pointerTo<Zyn::EOM::IEOMLoadEventInterface>(object);
        bool taken = false;
        // One accepting target is enough. If the first of two targets takes the event and the
        // second refuses it, taken stays true and the entity is not reported as refused.
        for (ScenarioRecord* target : scenario->activationTargets()) {
            const auto event = pointerTo<Zyn::EOM::IEOMScenarioInterface>(&target->scenarioObject());
            if (boundary) {
                // The call stands to the left of taken on purpose: with the operands swapped, the
                // short circuit would skip every target after the first that accepted.
                taken = event->addBoundaryEvent(boundary).isOk() || taken;
            } else if (loadEvent) {
                // With a load given, activation is tried first and plain adding is the fallback
                // for this target when activation fails. A successful activation skips
                // addLoadEvent, and an earlier success is kept through taken.
                const bool chosen = load && event->activateLoadEvent(loadEvent, load).isOk();
                taken = chosen || event->addLoadEvent(loadEvent).isOk() || taken;
            }
        }
        // This also catches entities that are null, no longer live, or neither a boundary event
        // nor a load event, since no branch above could take them.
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

// The scenario, the load event and the load must all resolve to the expected interfaces before
// anything is switched; if one does not, the call fails without touching the scenario.
template <class Kind>
Zyn::ZynResult_22_3 ScenarioEntity<Kind>::activateLoad(const EntityPointer& loadEvent,
                                                       const EntityPointer& load) {
    auto event = pointerTo<Zyn::EOM::IEOMScenarioInterface>(this->modelObject());
    auto typedEvent = pointerTo<Zyn::EOM::IEOMLoadEventInterface>(liveModelObjectOf(loadEvent));
    auto typedLoad = pointerTo<Zyn::EOM::IEOMLoadInterface>(liveModelObjectOf(load));
    return event && typedEvent && typedLoad ? event->activateLoadEvent(typedEvent, typedLoad)
                                            : Zyn::ZynResult_22_3::failure();
}

// Works on the record by the event's id and not through the scenario interface that activateLoad
// uses. The event must be live, so the switch of one that has left the model cannot be turned off
// here.
template <class Kind>
Zyn::ZynResult_22_3 ScenarioEntity<Kind>::deactivateLoad(const EntityPointer& loadEvent) {
    ScenarioRecord* scenario = record();
    ModelObject* event = liveModelObjectOf(loadEvent);
    return answer(scenario != nullptr && event != nullptr && scenario->deactivate(event->id()));
}

// Also serves addConstraint, so adding a constraint event and activating it are one and the same
// operation.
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

// The available events are read from the model as they are asked for, so nothing waits to be
// brought up to date. The switches of events that left the model stay as they are, for the panel
// that merely lists them to change nothing: no reader takes an event that is not live, and the
// undo that brings an event back finds its switches in place.
template <class Kind>
void ScenarioEntity<Kind>::prepare() {}

// Only an event of a linear-static scenario has a result kind, 1 for displacements. Its step, its
// scenario, events of other scenario classes and an entity without a record all answer 0.
template <class Kind>
std::int32_t ScenarioEntity<Kind>::getResultKind() {
    constexpr std::int32_t Displacements = 1;
    ScenarioRecord* scenario = record();
    const bool staticEvent = scenario != nullptr && scenario->level() == ScenarioLevel::Event &&
                             scenario->scenarioObject().typeKey() == objectclass::LinearStaticsScenario;
    return staticEvent ? Displacements : 0;
}

// Must run before getValidationContainer can return anything, as that getter only looks up the
// stored id and creates nothing. An existing container is reused, so repeated calls do not add
// more of them.
template <class Kind>
Zyn::ZynResult_22_3 ScenarioEntity<Kind>::prepareValidationContainer() {
    ModelStore* store = this->store();
    if (store == nullptr) {
        return Zyn::ZynResult_22_3::failure();
    }
    // The cast yields null for an id that finds nothing as well as for an object of another kind,
    // and both lead to a new container whose id replaces the stored one.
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
    // Both a new and a reused container leave here unmarked, so a mark set earlier does not carry
    // over into the next validation.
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

// The member definitions are visible only in this source file, so each interface a scenario entity
// is built on needs its line here. The classes derived from ScenarioEntity rely on these as well.
template class ScenarioEntity<modeling::ILinearStaticScenarioEntityInterface>;
template class ScenarioEntity<modeling::IBucklingScenarioEntityInterface>;
template class ScenarioEntity<modeling::IModesScenarioEntityInterface>;
template class ScenarioEntity<modeling::IDynamicScenarioEntityInterface>;
template class ScenarioEntity<modeling::ISeqDynamicScenarioEntityInterface>;
template class ScenarioEntity<modeling::IScenarioExEntityInterface>;

// Gives an empty pointer when no constraint event stands behind the entity. Both users, the
// secondary text and the components property, test the result before reading from it.
Zyn::ZynSmartPointer<Zyn::EOM::IEOMFixedConstraintInterface> ModelConstraintEventEntity::fixedConstraint()
    const {
    auto event = pointerTo<Zyn::EOM::IEOMModelConstraintEventInterface>(modelObject());
    Zyn::ZynSmartPointer<Zyn::EOM::IEOMFixedConstraintInterface> fixed;
    if (event) {
        fixed.narrowFrom(event->getConstraint().target(), false);
    }
    return fixed;
}

// The position in the array is the constraint's type number, so the order of the names must not
// change: type 1 reads "axial" and type 5 "clamped". An absent constraint becomes -1 and fails the
// range test, as type 6 would, and both give an empty text.
icu::UnicodeString ModelConstraintEventEntity::getSecondaryText() {
    static constexpr std::array<const char16_t*, 6> Kinds{u"general",  u"axial",  u"cylindrical",
                                                          u"symmetry", u"pinned", u"clamped"};
    const auto fixed = fixedConstraint();
    const std::int32_t kind = fixed ? fixed->getType() : -1;
    return kind >= 0 && kind < static_cast<std::int32_t>(Kinds.size())
               ? icu::UnicodeString(Kinds[static_cast<std::size_t>(kind)])
               : icu::UnicodeString();
}

// Keeps the names of the entity and its constraint event the same. The entity is renamed even when
// there is no event behind it.
void ModelConstraintEventEntity::renameWithEvent(const icu::UnicodeString& name) {
    if (ModelObject* event = modelObject()) {
        event->rename(name);
    }
    rename(name);
}

const EntityProperties& ModelConstraintEventEntity::properties() const {
    // Built once, on first use, and shared by all entities of the class, so its functions receive
    // the entity as an argument and must not capture one. Writing the name goes through
    // renameWithEvent, because a plain rename would leave the event with its old name.
    static const EntityProperties Table{{
        readWrite<ModelConstraintEventEntity>(propertykey::Name, &ModelConstraintEventEntity::name,
                                              &ModelConstraintEventEntity::renameWithEvent, u"Rename"),
        {
            .key = propertykey::Components,
            .read =
                [](ModelObject& entity, Zyn::ZynAny_22_3& value) {
                    // The cast is unchecked and relies on this table being used only with entities
                    // of this class.
                    const auto fixed = static_cast<ModelConstraintEventEntity&>(entity).fixedConstraint();
                    // Without a fixed constraint there are no components to report; false says so,
                    // and the caller's value is left unchanged.
                    if (!fixed) {
                        return false;
                    }
                    value <<= fixed->getDofCode();
                    return true;
                },
            .accepts = &properties::converts<std::int32_t, ModelObject>,
            .write = {},
        },
    }};
    return Table;
}

}  // namespace host
