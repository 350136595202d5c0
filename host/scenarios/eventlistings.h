#pragma once
// The listings of a scenario entity: the available events a scenario offers with their use
// flags, its load activations and boundary events, and the entities of its steps and events,
// each as the entities that show them.

#include <cstdint>
#include <functional>
#include <vector>

#include "host/model/entityimpl.h"
#include "host/model/modelstore.h"
#include "host/scenarios/scenarioobjects.h"

namespace host {

// The scenario's available events of one side that an entity shows, with their use flags; `ids`,
// when given, takes each entity's id.
void appendShownEvents(ModelObject* scenarioObject, EventSide side, drovek::vorla::appfw::IEntities& events,
                       Zyn::ZynSequence<bool>& inUse, Zyn::ZynSequence<std::int64_t>* ids);

// The same events, each handed to `visit` with its flag as the walk meets it, after `expect` heard
// how many the scenario offers (the most it may hand).
void visitShownEvents(
    ModelObject* scenarioObject, EventSide side, const std::function<void(std::size_t)>& expect,
    const std::function<void(const drovek::vorla::plugin::modeling::EntityPointer&, bool)>& visit);

// The entities that show the records' scenario objects, in the records' order.
drovek::vorla::appfw::IEntities shownRecords(const std::vector<ScenarioRecord*>& records);

// The entities of the scenario's live boundary events, in its order.
drovek::vorla::appfw::IEntities shownBoundaryEvents(const ScenarioRecord& scenario, const ModelStore& store);

// The scenario's activations whose event and load are both shown, as pairs of entities.
void appendShownActivations(const ScenarioRecord& scenario, const ModelStore& store,
                            drovek::vorla::appfw::IEntities& loadEvents,
                            drovek::vorla::appfw::IEntities& loads);

}  // namespace host
