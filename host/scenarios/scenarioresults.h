#pragma once
// What a scenario's runs are asked to write and what the latest run wrote, kept in one object of
// the host's own under the scenario, in one journaled cell, so that undo and redo take both along
// and the scenario takes them when it goes. Results imported from a solver's file are kept the
// same way, with their interoperability data and where their displacements lie in the file.

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "host/api/import/importedresults.h"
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

// What the import of a results file left: the interoperability data, and the file step the holder
// took with what its per-node rows are.
struct ImportedRunRecord {
    bool present = false;
    // UTF-8; empty when the file recorded no unit system.
    std::string unitSystem;
    std::string file;
    std::uint64_t step = 0;
    bool tookStep = false;
    std::uint64_t nodeCount = 0;
    bool hasDisplacements = false;
};

struct ScenarioResultState {
    std::vector<ResultRequestRecord> requests;
    // Per kind of result, the values the latest run wrote.
    std::map<std::int32_t, std::vector<double>> data;
    ImportedRunRecord imported;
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
    // Replaces what earlier runs wrote; a run of the solver leaves no imported record.
    void setData(std::map<std::int32_t, std::vector<double>> data);
    // Keeps the file's step at `stepIndex` as the latest run's results, with the file's unit
    // system; without such a step the results stay as they were and only the unit system is kept.
    void attachImported(const Zyn::Nalv::ImportedResults& results, std::size_t stepIndex);

  private:
    ScenarioResultData();
    Journaled<ScenarioResultState> state_{this};
};

}  // namespace host
