#pragma once
// The feature object behind sequential scenarios ("RunSeqScenario", "CreateSequentialScenarios"):
// it makes sequential scenarios (for a model representation's loads, or as a caller describes
// them), builds their browser trees, runs the scenario through the host's runner under
// the command it was given, and tells a one-shot handler when the run ends.

#include "framework/bindings/zynsmartpointer.h"
#include "framework/kernel/zynresult.h"
#include "host/api/base/entityreference.h"
#include "host/api/commands/icmdcommandinterface.h"
#include "host/api/scenarios/scenario.h"
#include "host/api/solver/simulation.h"

namespace drovek::vorla::plugin::modeling {

// What a caller asks of a new sequential scenario: its name and description and which of the
// three steps it has.
struct SequentialScenarioDescription {
    icu::UnicodeString name;
    icu::UnicodeString description;
    bool withLinearStatics = false;
    bool withModes = false;
    bool withFrequencyResponse = false;
};

class ISequentialScenariosBizLogic {
  public:
    using ScenarioObject = Zyn::ZynSmartPointer<Zyn::EOM::IEOMScenarioInterface>;
    using SequenceEntity = Zyn::ZynSmartPointer<ISeqDynamicScenarioEntityInterface>;

    virtual ~ISequentialScenariosBizLogic() = default;
    // A scenario in the current study for the loads and constraints of a model representation: a
    // linear-statics step when there are static loads, then a modes and a frequency-response step,
    // each with its event, settings and the loads that suit it. `result` fails, and `scenario`
    // stays empty, without a study, a representation or a step.
    virtual void autoCreate(Zyn::ZynResult_22_3& result, const host::EntityReference& modelRep,
                            SequenceEntity& scenario) = 0;
    // A scenario with the steps the description asks for, each with its event and default
    // settings, shown under `parent`; fails for a parent that names nothing.
    virtual void createSequentialScenario(Zyn::ZynResult_22_3& result, const host::EntityReference& parent,
                                          const SequentialScenarioDescription& description,
                                          SequenceEntity& scenario) = 0;
    // The whole tree of a scenario object: its containers, and each step with its results and
    // validation container, every step announced. A step or event object gets its entity alone.
    virtual Zyn::ZynResult_22_3 buildSequentialScenarioEntities(const ScenarioObject& scenario,
                                                                EntityPointer& scenarioEntity) = 0;
    // Completes the tree of a scenario object that has its entity: makes only the containers it
    // lacks, marked as new, and links its steps' entities; `touched` lists every entity it handled.
    virtual Zyn::ZynResult_22_3 restoreSequentialScenarioEntities(const ScenarioObject& scenario,
                                                                  EntityPointer& scenarioEntity,
                                                                  appfw::IEntities& touched) = 0;
    // Refused for a reference that names no sequential scenario; else the runner's answer.
    virtual Zyn::ZynResult_22_3 runSequentialScenario(const host::EntityReference& scenario,
                                                      Zyn::Nalv::SimulationResult& outcome) = 0;
    virtual void setCmdCommand(const Zyn::ZynSmartPointer<appfw::ICmdCommandInterface>& command) = 0;
    // Told once when the next run ends; null forgets the one set.
    virtual void setRunDoneHandler(host::ISolutionDoneHandler* handler) = 0;
};

}  // namespace drovek::vorla::plugin::modeling
