/*
 * Looks up or creates the result object that sits under a scenario, and replaces its requests or
 * its data. Each setter copies the whole state, swaps one half and opens the journaled cell only
 * when the copy differs, so storing equal content leaves the cell unopened. Reading through find
 * creates nothing, whereas the first call of of adds the object to the live store.
 */
#include "host/results/scenarioresults.h"

#include "host/api/model/typekeys.h"
#include "host/model/modelstore.h"

namespace host {

ScenarioResultData::ScenarioResultData() : CountedModelObject(hostkind::ScenarioResultData) {}

ScenarioResultData* ScenarioResultData::find(const ModelObject& scenario) {
    const ModelStore* store = scenario.store();
    if (store == nullptr) {
        return nullptr;
    }
    for (ModelObject* child : store->children(scenario.id())) {
        if (child->typeKey() == hostkind::ScenarioResultData) {
            // The type key compared above stands in for a dynamic type check.
            return static_cast<ScenarioResultData*>(child);
        }
    }
    return nullptr;
}

ScenarioResultData& ScenarioResultData::of(ModelObject& scenario) {
    if (ScenarioResultData* found = find(scenario)) {
        return *found;
    }
    auto* data = new ScenarioResultData;
    ModelStore::requireLive().add(*data, {}, scenario.id());
    return *data;
}

void ScenarioResultData::setRequests(std::vector<ResultRequestRecord> requests) {
    ScenarioResultState next = state_.state();
    next.requests = std::move(requests);
    if (next != state_.state()) {
        state_.edit() = std::move(next);
    }
}

void ScenarioResultData::setData(std::map<std::int32_t, std::vector<double>> data) {
    ScenarioResultState next = state_.state();
    next.data = std::move(data);
    if (next != state_.state()) {
        state_.edit() = std::move(next);
    }
}

}  // namespace host
