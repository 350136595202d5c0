#pragma once
// The results of runs: what a run of a scenario is asked to write (its result requests), and the
// data a run wrote, by kind. Both are kept with the scenario in the model, so undo and redo take
// them along and removing the scenario takes them away. Reached through
// `ServiceHelper::getNalvResultsAccess`.

#include <cstdint>

#include "framework/bindings/zynsequence.h"
#include "framework/bindings/zynsmartpointer.h"
#include "framework/kernel/zyniserviceinterface.h"
#include "framework/kernel/zynresult.h"
#include "host/api/import/importedresults.h"
#include "host/api/scenarios/scenario.h"

namespace Zyn::Nalv {

// The scope that covers the whole model (the kinds of result are in importedresults.h).
inline constexpr std::int32_t WholeModelScope = 10000;

// One result a run is asked to write: its kind, its scope, the entity ids and the step ids it is
// kept to (none: all), and whether it is written at all.
struct ModalResultRequest {
    std::int32_t kind = 0;
    std::int32_t scope = 0;
    ZynSequence<std::int64_t> entities;
    ZynSequence<std::int64_t> steps;
    bool active = false;
};
using ResultRequestSequence = ZynSequence<ModalResultRequest>;

// What a run wrote for one kind of result, as it stood when it was read.
class ZynIResultDataSetInterface : public ZynIServiceInterface {
  public:
    static constexpr ZynInterfaceIdentity identity{"Zyn.Nalv.ZynIResultDataSet",
                                                   {0x8fc6a44d90c2be9c, 0x27f81a4ee1fb9343}};
    virtual std::int32_t getKind() = 0;
    virtual std::uint64_t getValueCount() = 0;
    // For eigenvalue results: the frequency of each mode (Hz), lowest first.
    virtual ZynSequence<double> getValues() = 0;
    // For per-node results: the id of each node, in the order of the values; empty when the
    // results name no nodes.
    virtual ZynSequence<std::int64_t> getNodeIds() = 0;
    ~ZynIResultDataSetInterface() override = default;
};

class ZynIResultRequestsInterface : public ZynIServiceInterface {
  public:
    static constexpr ZynInterfaceIdentity identity{"Zyn.Nalv.ZynIResultRequests",
                                                   {0x465f1cb36c4b569a, 0x228a4a1d74f8eea7}};
    // Replaces what the scenario's runs are asked to write; refused for an empty scenario or one
    // out of the model, and for a request without a kind.
    virtual ZynResult_22_3 setRequests(const ZynSmartPointer<EOM::IEOMScenarioInterface>& scenario,
                                       const ResultRequestSequence& requests) = 0;
    virtual ResultRequestSequence getRequests(
        const ZynSmartPointer<EOM::IEOMScenarioInterface>& scenario) = 0;
    ~ZynIResultRequestsInterface() override = default;
};

class ZynIResultAccessInterface : public ZynIServiceInterface {
  public:
    static constexpr ZynInterfaceIdentity identity{"Zyn.Nalv.ZynIResultAccess",
                                                   {0xf6800849f1b6485a, 0x2971d5204b645b59}};
    virtual ZynSmartPointer<ZynIResultRequestsInterface> getResultRequests() = 0;
    // What the latest run of the scenario wrote for the kind, or empty. Displacements imported
    // from a file are read from it now: empty when the file no longer holds them as it did.
    virtual ZynSmartPointer<ZynIResultDataSetInterface> getResultDataSet(
        const ZynSmartPointer<EOM::IEOMScenarioInterface>& scenario, std::int32_t kind) = 0;
    ~ZynIResultAccessInterface() override = default;
};

}  // namespace Zyn::Nalv
