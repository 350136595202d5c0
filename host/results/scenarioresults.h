#pragma once
// What a scenario's runs are asked to write and what the latest run wrote, kept in one object of
// the host's own under the scenario, in one journaled cell, so that undo and redo take both along
// and the scenario takes them when it goes.

#include <cstdint>
#include <map>
#include <vector>

#include "host/model/modelobject.h"

namespace host {

// One result request as the host keeps it (see `Zyn::Nalv::ModalResultRequest`).
struct ResultRequestRecord {
    std::int32_t kind = 0;
    std::int32_t scope = 0;
    std::vector<std::int64_t> entities;
    std::vector<std::int64_t> steps;
    bool active = false;
};

struct ScenarioResultState {
    std::vector<ResultRequestRecord> requests;
    // Per kind of result, the values the latest run wrote.
    std::map<std::int32_t, std::vector<double>> data;
    bool operator==(const ScenarioResultState& other) const { return sameState(*this, other); }
};

class ScenarioResultData final : public CountedModelObject {
  public:
    // The object of a scenario, or null while it has none.
    static ScenarioResultData* find(const ModelObject& scenario);
    // The object of a scenario, made under it on first use.
    static ScenarioResultData& of(ModelObject& scenario);

    const ScenarioResultState& state() const { return state_.state(); }
    void setRequests(std::vector<ResultRequestRecord> requests);
    // Replaces what earlier runs wrote.
    void setData(std::map<std::int32_t, std::vector<double>> data);

  private:
    ScenarioResultData();
    Journaled<ScenarioResultState> state_{this};
};

}  // namespace host
