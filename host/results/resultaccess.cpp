/*
 * Hands out the results of a scenario and the result requests stored with it. One object answers
 * both interfaces and holds no data itself: a call goes from the scenario handle to its live model
 * object and from there to the scenario's result data. Imported displacements are read from their
 * file at each call, while other kinds are copied from the scenario's data. A scenario that is
 * gone or has no data reads as empty, but setting requests on one that is gone fails.
 */
#include "host/api/results/resultaccess.h"

#include <utility>

#include "framework/kernel/zynobjectimpl.h"
#include "host/api/base/servicehelper.h"
#include "host/model/frameworkobject.h"
#include "host/results/resultsfile.h"
#include "host/scenarios/scenarioresults.h"

namespace host {
namespace {

using ScenarioPointer = Zyn::ZynSmartPointer<Zyn::EOM::IEOMScenarioInterface>;

// An object that exists but is no longer live counts as none, so callers need only the one null
// test.
ModelObject* liveScenario(const ScenarioPointer& scenario) {
    ModelObject* object = modelObjectOf(scenario);
    return object != nullptr && object->live() ? object : nullptr;
}

// The braces fill the record by position, so their order must match its fields. `requestOf` is the
// inverse: a field added to one must be added to the other, or it is lost between setting and
// getting.
ResultRequestRecord recordOf(const Zyn::Nalv::ModalResultRequest& request) {
    return {request.kind, request.scope,
            std::vector<std::int64_t>(request.entities.begin(), request.entities.end()),
            std::vector<std::int64_t>(request.steps.begin(), request.steps.end()), request.active};
}

Zyn::Nalv::ModalResultRequest requestOf(const ResultRequestRecord& record) {
    Zyn::Nalv::ModalResultRequest request;
    request.kind = record.kind;
    request.scope = record.scope;
    for (const std::int64_t id : record.entities) {
        request.entities.push_back(id);
    }
    for (const std::int64_t id : record.steps) {
        request.steps.push_back(id);
    }
    request.active = record.active;
    return request;
}

class ResultDataSet final : public Zyn::Framework::ZynObjectImpl<Zyn::Nalv::ZynIResultDataSetInterface> {
  public:
    // Copies the values, so the data set stays as it was when the scenario's data change later.
    // Without node ids, as for the kinds taken from the scenario's data, `getNodeIds` gives an
    // empty sequence.
    ResultDataSet(std::int32_t kind, const std::vector<double>& values,
                  const std::vector<std::int64_t>& nodeIds = {})
        : kind_(kind), values_(values.begin(), values.end()), nodeIds_(nodeIds.begin(), nodeIds.end()) {}
    std::int32_t getKind() override { return kind_; }
    std::uint64_t getValueCount() override { return values_.size(); }
    Zyn::ZynSequence<double> getValues() override { return values_; }
    Zyn::ZynSequence<std::int64_t> getNodeIds() override { return nodeIds_; }

  private:
    std::int32_t kind_;
    Zyn::ZynSequence<double> values_;
    Zyn::ZynSequence<std::int64_t> nodeIds_;
};

// The displacements imported results left in their file, read now. The file must still hold the
// step as it was attached: the same number of nodes, checked as on import.
Zyn::ZynSmartPointer<Zyn::Nalv::ZynIResultDataSetInterface> importedDisplacements(
    const ImportedRunRecord& run) {
    if (!run.tookStep || !run.hasDisplacements) {
        return {};
    }
    Zyn::Nalv::ImportedStepResults step;
    // A set optional is a fault, so the first operand is true when the read failed. If 1200 nodes
    // were attached and the file now holds 1500, the caller gets an empty handle, not rows that
    // belong to another model.
    if (resultsfile::readDisplacements(run.file, static_cast<std::size_t>(run.step), step) ||
        step.nodeCount != run.nodeCount || !step.hasDisplacements) {
        return {};
    }
    return Zyn::ZynSmartPointer<Zyn::Nalv::ZynIResultDataSetInterface>(
        new ResultDataSet(Zyn::Nalv::DisplacementResults, step.displacements, step.nodeIds));
}

class ResultAccess final : public Zyn::Framework::ZynObjectImpl<Zyn::Nalv::ZynIResultAccessInterface,
                                                                Zyn::Nalv::ZynIResultRequestsInterface> {
  public:
    Zyn::ZynSmartPointer<Zyn::Nalv::ZynIResultRequestsInterface> getResultRequests() override {
        return Zyn::ZynSmartPointer<Zyn::Nalv::ZynIResultRequestsInterface>(this);
    }
    Zyn::ZynSmartPointer<Zyn::Nalv::ZynIResultDataSetInterface> getResultDataSet(
        const ScenarioPointer& scenario, std::int32_t kind) override {
        ModelObject* object = liveScenario(scenario);
        const ScenarioResultData* data = object == nullptr ? nullptr : ScenarioResultData::find(*object);
        if (data == nullptr) {
            return {};
        }
        // Displacements never come from the `data` map, so this test must stand before the lookup.
        if (kind == Zyn::Nalv::DisplacementResults) {
            return importedDisplacements(data->state().imported);
        }
        const auto found = data->state().data.find(kind);
        return found == data->state().data.end()
                   ? Zyn::ZynSmartPointer<Zyn::Nalv::ZynIResultDataSetInterface>()
                   : Zyn::ZynSmartPointer<Zyn::Nalv::ZynIResultDataSetInterface>(
                         new ResultDataSet(kind, found->second));
    }
    Zyn::ZynResult_22_3 setRequests(const ScenarioPointer& scenario,
                                    const Zyn::Nalv::ResultRequestSequence& requests) override {
        ModelObject* object = liveScenario(scenario);
        std::vector<ResultRequestRecord> records;
        // All requests are converted before any is stored: one with kind 0 refuses the whole
        // sequence and leaves the scenario's earlier requests as they were.
        for (const auto& request : requests) {
            if (request.kind == 0) {
                return Zyn::ZynResult_22_3::failure();
            }
            records.push_back(recordOf(request));
        }
        if (object == nullptr) {
            return Zyn::ZynResult_22_3::failure();
        }
        ScenarioResultData::of(*object).setRequests(std::move(records));
        return {};
    }
    Zyn::Nalv::ResultRequestSequence getRequests(const ScenarioPointer& scenario) override {
        Zyn::Nalv::ResultRequestSequence requests;
        ModelObject* object = liveScenario(scenario);
        const ScenarioResultData* data = object == nullptr ? nullptr : ScenarioResultData::find(*object);
        // No live scenario and no result data both give an empty sequence; the caller cannot tell
        // them from a scenario without requests.
        if (data != nullptr) {
            for (const auto& record : data->state().requests) {
                requests.push_back(requestOf(record));
            }
        }
        return requests;
    }
};

}  // namespace

Zyn::ZynIService ServiceHelper::getNalvResultsAccess() {
    return Zyn::Framework::makeObject<ResultAccess>();
}

}  // namespace host
