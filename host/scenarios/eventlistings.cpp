/*
 * Turns a scenario's stored events, loads and records into the entities that show them, leaving
 * out objects that no entity shows. Available events come from a walk over the scenario record and
 * are either handed one by one to a callback or appended to lists, while boundary events and
 * activations start from ids resolved in the model store. The item getters at the end take the
 * entity's own event listings and sort them by use and by dynamic load.
 */
#include "host/scenarios/eventlistings.h"

#include "host/scenarios/scenarioentities.h"
#include "host/scenarios/scenariolinks.h"

namespace host {
namespace {

using namespace scenariolinks;

IEntities entitiesOf(const std::vector<ModelObject*>& objects) {
    IEntities out;
    for (ModelObject* object : objects) {
        if (ModelObject* entity = shownBy(object)) {
            out.push_back(entityPointer(entity));
        }
    }
    return out;
}

// An id whose object is no longer in the store is skipped, so the result can be shorter than the
// ids but keeps their order.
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
    // An object without the load event interface and an event without a definition set both end
    // here as not dynamic.
    if (!set) {
        return false;
    }
    for (const auto& definition : set->getDefinitions()) {
        Zyn::ZynSmartPointer<Zyn::EOM::IEOMLoadDefinitionInterface> typed;
        // A definition that does not narrow to this interface leaves the pointer empty and is
        // passed over; the first dynamic one settles the answer.
        typed.narrowFrom(definition.target(), false);
        if (typed && typed->getKind() == static_cast<std::int32_t>(DefinitionKind::Dynamic)) {
            return true;
        }
    }
    return false;
}

}  // namespace

void visitShownEvents(ModelObject* scenarioObject, EventSide side,
                      const std::function<void(std::size_t)>& expect,
                      const std::function<void(const EntityPointer&, bool)>& visit) {
    ScenarioRecord* scenario = scenarioRecordOf(scenarioObject);
    if (scenario == nullptr) {
        // Even without a scenario record expect is called once, so a caller can rely on hearing a
        // count.
        expect(0);
        return;
    }
    // The count includes events that no entity shows: with five available and two of them unshown,
    // expect hears 5 and visit runs three times.
    expect(scenario->availableEventCount(side));
    scenario->forEachAvailableEvent(side, [&](ModelObject& event, bool used) {
        if (ModelObject* entity = shownBy(&event)) {
            visit(entityPointer(entity), used);
        }
    });
}

void appendShownEvents(ModelObject* scenarioObject, EventSide side, IEntities& events,
                       Zyn::ZynSequence<bool>& inUse, Zyn::ZynSequence<std::int64_t>* ids) {
    ScenarioRecord* scenario = scenarioRecordOf(scenarioObject);
    if (scenario == nullptr) {
        return;
    }
    // Room for every event at once, so that a long listing moves no handle it has written.
    const std::size_t available = scenario->availableEventCount(side);
    events.reserve(events.size() + available);
    if (ids != nullptr) {
        ids->reserve(ids->size() + available);
    }
    scenario->forEachAvailableEvent(side, [&](ModelObject& event, bool used) {
        ModelObject* entity = shownBy(&event);
        // Leaving before the first push keeps the lists in step, so that one index means the same
        // event in events, inUse and ids.
        if (entity == nullptr) {
            return;
        }
        events.push_back(entityPointer(entity));
        inUse.push_back(used);
        if (ids != nullptr) {
            ids->push_back(entity->id());
        }
    });
}

IEntities shownRecords(const std::vector<ScenarioRecord*>& records) {
    IEntities out;
    for (ScenarioRecord* record : records) {
        if (ModelObject* entity = shownBy(&record->scenarioObject())) {
            out.push_back(entityPointer(entity));
        }
    }
    return out;
}

IEntities shownBoundaryEvents(const ScenarioRecord& scenario, const ModelStore& store) {
    return entitiesOf(liveObjects(store, scenario.scenarioState().boundaryEvents));
}

void appendShownActivations(const ScenarioRecord& scenario, const ModelStore& store, IEntities& loadEvents,
                            IEntities& loads) {
    const auto& state = scenario.scenarioState();
    for (std::size_t i = 0; i < state.loadEvents.size(); ++i) {
        ModelObject* eventEntity = shownBy(store.find(state.loadEvents[i]));
        ModelObject* loadEntity = shownBy(store.find(state.loads[i]));
        // The two id lists are parallel, so a pair is kept or dropped whole. If the second of
        // three activations has a load without an entity, both lists grow by two, from the first
        // and third, and still match by index.
        if (eventEntity != nullptr && loadEntity != nullptr) {
            loadEvents.push_back(entityPointer(eventEntity));
            loads.push_back(entityPointer(loadEntity));
        }
    }
}

Zyn::ZynResult_22_3 SeqDynamicScenarioEntity::getLoadItems(IEntities& loadEvents, IEntities& inUse,
                                                           IEntities& dynamic) {
    IEntities events;
    Zyn::ZynSequence<std::int64_t> ids;
    Zyn::ZynSequence<bool> used;
    getLoadEvents(events, ids, used);
    // The flags are matched to the events by index. An event that is in use and also holds a
    // dynamic definition lands in all three output lists, which are appended to without being
    // cleared.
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

void ModesScenarioEntity::getItems(IEntities& constraintEvents, IEntities& loadEvents) {
    // The use flags and ids are gathered only because the listings demand somewhere to put them;
    // they are dropped on return.
    Zyn::ZynSequence<bool> inUse;
    getConstraintEvents(constraintEvents, inUse);
    Zyn::ZynSequence<std::int64_t> ids;
    Zyn::ZynSequence<bool> loadsInUse;
    getLoadEvents(loadEvents, ids, loadsInUse);
}

}  // namespace host
