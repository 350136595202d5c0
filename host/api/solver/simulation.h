#pragma once
// Running scenarios. There is no solver: a runner does everything but solve. It logs what it is
// given, refuses a scenario of another kind or without steps, checks each step into the step's
// validation container (the settings report on the simulation channel, each static event switches
// a load on, a modes step seeks at least one mode), asks its user query whether to go on (no: the
// run ends without result), fills the outcome (0, or 3103 when the checks found something; the
// completion flag; the result, a failure of code 3103 with findings), writes the steps' statuses
// and a results entity on each event (on the step when it has none), and reports the end to its
// handler once: from a work item, or before it returns for a clearance run.

#include <cstdint>

#include "framework/bindings/zynsmartpointer.h"
#include "framework/kernel/zynresult.h"
#include "host/api/commands/icmdcommandinterface.h"
#include "host/api/scenarios/scenario.h"
#include "host/api/solver/zyninalvuserqueryinterface.h"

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

// What every runner is given: the scenario, the command it runs under, whom it asks and tells.
class ScenarioRunner {
  public:
    using ScenarioPointer = Zyn::ZynSmartPointer<Zyn::EOM::IEOMScenarioInterface>;
    using CommandPointer = Zyn::ZynSmartPointer<drovek::vorla::appfw::ICmdCommandInterface>;
    using QueryPointer = Zyn::ZynSmartPointer<Zyn::Nalv::ZynINalvUserQueryInterface>;

    void setScenario(const ScenarioPointer& scenario) { scenario_ = scenario; }
    void setCmdCommand(const CommandPointer& command) { command_ = command; }
    void setNalvUserQuery(const QueryPointer& query) { query_ = query; }
    void setSolutionDoneHandler(ISolutionDoneHandler* handler) { handler_ = handler; }

  protected:
    // How the end of a run reaches the handler.
    enum class Report { Later, AtOnce };
    // What sets one kind of run apart.
    struct RunKind {
        // The class of scenario it runs; null for any.
        const char16_t* scenarioClass = nullptr;
        // A scenario without steps is one analysis of its own.
        bool scenarioIsItsOwnStep = false;
        // The runner writes the steps' statuses (else its handler does).
        bool writesStatus = true;
        // Results go on each step (else on each event of a step, on a step without events).
        bool resultsOnSteps = false;
        Report report = Report::Later;
        // The scenario's eigenvalue requests are solved for and their results written.
        bool solvesModes = false;
    };

    // Refused (0x7FFFFFFF, nothing written) for no scenario, one of another class than the kind's,
    // or one without steps to run.
    Zyn::ZynResult_22_3 runAs(const RunKind& kind, Zyn::Nalv::SimulationResult& outcome);
    // The end of a run whose results came from elsewhere (a results file): writes what the end of
    // a run of the kind writes (the steps' statuses, done or done with findings as the outcome's
    // code says, and their results entities) and tells the handler at once. Nothing for a
    // scenario the kind does not run.
    void finishAs(const RunKind& kind, const Zyn::Nalv::SimulationResult& outcome);

  private:
    ScenarioPointer scenario_;
    CommandPointer command_;
    QueryPointer query_;
    ISolutionDoneHandler* handler_ = nullptr;

    // The user query's answer, true without a query.
    bool userGoesOn();
    void tell(Report report, const Zyn::Nalv::SimulationResult* outcome);
};

// The runner of buckling and linear-static scenarios.
class BucklingScenarioRunImp : public ScenarioRunner {
  public:
    Zyn::ZynResult_22_3 runWithQuery(Zyn::Nalv::SimulationResult& outcome);
    // The scenario's run finished elsewhere with the outcome (see `finishAs`).
    void finished(const Zyn::Nalv::SimulationResult& outcome);
};

// The runner of modes scenarios: a scenario without steps is one analysis of its own. A scenario
// whose result requests ask for eigenvalues gets the frequencies of the meshes it covers
// (`ZynIResultAccessInterface`); one that covers no mesh, or more than the solver takes, is a
// finding.
class ScenarioRunImp : public ScenarioRunner {
  public:
    ScenarioRunImp() = default;
    explicit ScenarioRunImp(const ScenarioPointer& scenario) { setScenario(scenario); }
    Zyn::ZynResult_22_3 run(Zyn::Nalv::SimulationResult& outcome);
    // The scenario's run finished elsewhere with the outcome (see `finishAs`).
    void finished(const Zyn::Nalv::SimulationResult& outcome);
};

// The runner of a clearance check, which tells its handler before `runWithQuery` returns.
class ClearanceScenarioRunImp : public ScenarioRunner {
  public:
    explicit ClearanceScenarioRunImp(
        const Zyn::ZynSmartPointer<Zyn::EOM::IEOMClearanceScenarioInterface>& scenario);
    Zyn::ZynResult_22_3 runWithQuery(Zyn::Nalv::SimulationResult& outcome);
};

// The runner of sequential scenarios: its steps run one after the other.
class DynamicScenarioRunImp : public ScenarioRunner {
  public:
    explicit DynamicScenarioRunImp(
        const Zyn::ZynSmartPointer<Zyn::EOM::IEOMDynamicScenarioInterface>& scenario);
    Zyn::ZynResult_22_3 runWithQuery(Zyn::Nalv::SimulationResult& outcome);
};

}  // namespace host
