#pragma once
// Running scenarios. There is no solver: a runner does everything but solve. It logs what it is
// given, refuses a scenario of another kind or without steps, checks each step into the step's
// validation container (the settings report on the simulation channel, each static event switches
// a load on), fills the outcome (0, or 3103 when the checks found something; the completion flag;
// the result), writes the steps' statuses and a results entity on each event, and reports the end
// to its handler once, from a work item.

#include <cstdint>

#include "framework/bindings/zynsmartpointer.h"
#include "framework/kernel/zynresult.h"
#include "host/api/commands/icmdcommandinterface.h"
#include "host/api/model/scenario.h"

namespace Zyn::Nalv {

// What a run answers at once: its code, whether it ran to its end, and its result.
struct SimulationResult {
    std::int32_t code = 0;
    bool completed = false;
    ZynResult_22_3 result;
};

// The code of a run whose checks found problems.
inline constexpr std::int32_t FindingsCode = 3103;

}  // namespace Zyn::Nalv

namespace host {

// Told once when a run ends.
class ISolutionDoneHandler {
  public:
    virtual ~ISolutionDoneHandler() = default;
    virtual void solutionDone(const Zyn::Nalv::SimulationResult& outcome) = 0;
    virtual void solutionDoneWithoutResult() = 0;
};

class Simulation {
  public:
    // The channel the host's solver reports on.
    static std::int64_t simulationChannel();
};

// The runner of buckling and linear-static scenarios.
class BucklingScenarioRunImp {
  public:
    void setScenario(const Zyn::ZynSmartPointer<Zyn::EOM::IEOMScenarioInterface>& scenario) {
        scenario_ = scenario;
    }
    void setCmdCommand(const Zyn::ZynSmartPointer<drovek::vorla::appfw::ICmdCommandInterface>& command) {
        command_ = command;
    }
    void setSolutionDoneHandler(ISolutionDoneHandler* handler) { handler_ = handler; }
    // Refused (0x7FFFFFFF, nothing written) for no scenario or one without steps.
    Zyn::ZynResult_22_3 runWithQuery(Zyn::Nalv::SimulationResult& outcome);

  private:
    Zyn::ZynSmartPointer<Zyn::EOM::IEOMScenarioInterface> scenario_;
    Zyn::ZynSmartPointer<drovek::vorla::appfw::ICmdCommandInterface> command_;
    ISolutionDoneHandler* handler_ = nullptr;
};

}  // namespace host
