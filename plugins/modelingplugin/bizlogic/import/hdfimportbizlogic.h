#pragma once
// The service behind "ImportFerliskResultsCmd": the host reads a solver results file and hands what
// it read to this service, which gives it to the scenario's result holders, tells the readiness
// panel and the scenario's runner that the run has finished, and reports the outcome. Its queries
// answer whether a scenario carries interoperability data, whether an entity has results, and the
// unit system the results were computed in. It keeps no state and makes no undo command: the
// host's command step takes back what the holders were given.

#include <unicode/unistr.h>

#include <vector>

#include "framework/bindings/zynsmartpointer.h"
#include "host/api/base/entityreference.h"
#include "host/api/scenarios/scenario.h"
#include "plugins/modelingplugin/api/ibizlogic.h"
#include "plugins/modelingplugin/bizlogic/generated/hdfimportbizlogicbase.h"

namespace drovek::vorla::plugin::modeling {

class HDFImportBizLogic final : public generated::HDFImportBizLogicBase, public IBizlogic {
  public:
    using ScenarioPointer = Zyn::ZynSmartPointer<Zyn::EOM::IEOMScenarioInterface>;

    explicit HDFImportBizLogic(Zyn::Framework::ZynIFactoryAccess* access);

    Result importFerliskResults(const host::EntityReference& scenario,
                                const Zyn::Nalv::ImportedResults& results) override;
    bool hasInteroptData(const host::EntityReference& scenario) override;
    bool hasResults(const host::EntityReference& entity) override;
    icu::UnicodeString getSelectedUnitSysName(const host::EntityReference& scenario) override;

    // The result holders of a scenario: its own when it is used by itself, else those of its
    // members in the host's order; empty members and holders are left out.
    static std::vector<ScenarioPointer> targetsOf(const ScenarioPointer& scenario);
    // The scenario the reference names, or empty (no root manager, no entity, not a scenario).
    static ScenarioPointer scenarioOf(const host::EntityReference& reference);

  private:
    // Tells the readiness service that a run of the scenario is finishing; nothing without one.
    static void tellReadiness(const host::EntityReference& scenario);
    // Gives the results to each target and tells the readiness panel; answers how many took them.
    static std::size_t attach(const std::vector<ScenarioPointer>& targets,
                              const host::EntityReference& scenario,
                              const Zyn::Nalv::ImportedResults& results);
    // Tells the scenario's runner, chosen by its class, that its run finished with the result.
    static void finishRun(const ScenarioPointer& scenario, const Result& result);
};

}  // namespace drovek::vorla::plugin::modeling
