/*
 * Keeps a scenario's result requests and latest results in one child object of that scenario.
 * Callers reach the object through find, which only looks, or through of, which makes it when it
 * is missing. Each setter copies the current state, changes the copy and opens the journaled cell
 * for editing only when the copy differs, so repeating a call with equal values opens no edit.
 */
#include "host/scenarios/scenarioresults.h"

#include "host/api/import/importedresults.h"
#include "host/api/model/typekeys.h"
#include "host/model/modelstore.h"

namespace host {

ScenarioResultData::ScenarioResultData() : CountedModelObject(hostkind::ScenarioResultData) {}

ScenarioResultData* ScenarioResultData::find(const ModelObject& scenario) {
    const ModelStore* store = scenario.store();
    if (store == nullptr) {
        return nullptr;
    }
    // The first child with the matching type key wins, and that key is what makes the downcast
    // valid.
    for (ModelObject* child : store->children(scenario.id())) {
        if (child->typeKey() == hostkind::ScenarioResultData) {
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
    next.imported = {};
    if (next != state_.state()) {
        state_.edit() = std::move(next);
    }
}

namespace {

// The kind of result a step's values are kept as; 0 for a step that has none.
std::int32_t valuesKindOf(Zyn::Nalv::ResultStepKind kind) {
    switch (kind) {
        case Zyn::Nalv::ResultStepKind::Modes:
            return Zyn::Nalv::EigenvalueResults;
        case Zyn::Nalv::ResultStepKind::Buckling:
            return Zyn::Nalv::LoadFactorResults;
        case Zyn::Nalv::ResultStepKind::FrequencyResponse:
            return Zyn::Nalv::ResponseFrequencyResults;
        case Zyn::Nalv::ResultStepKind::LinearStatic:
            break;
    }
    return 0;
}

}  // namespace

void ScenarioResultData::attachImported(const Zyn::Nalv::ImportedResults& results, std::size_t stepIndex) {
    ScenarioResultState next = state_.state();
    // Set before the step is looked up, so an index without a step still records these two and
    // leaves data, file and step as they were.
    next.imported.present = true;
    next.imported.unitSystem = results.unitSystem();
    if (const Zyn::Nalv::ImportedStepResults* step = results.step(stepIndex)) {
        // Old values go before the kind is looked up, so a linear static step ends with an empty
        // map, while a Modes step with values {4, 9} ends with one entry under EigenvalueResults.
        next.data.clear();
        if (const std::int32_t kind = valuesKindOf(step->kind); kind != 0) {
            next.data[kind] = step->values;
        }
        next.imported.file = results.file();
        next.imported.step = stepIndex;
        next.imported.tookStep = true;
        next.imported.nodeCount = step->nodeCount;
        next.imported.hasDisplacements = step->hasDisplacements;
    }
    if (next != state_.state()) {
        state_.edit() = std::move(next);
    }
}

}  // namespace host
