#pragma once
// The feature object behind the host's modes-scenario commands ("CreateModesScenario",
// "SetModelRep", "SetLoad", "SetConstraint"): modes scenarios under a study or made for a part or
// an assembly, their model representation and what they take, and the runs of scenarios with the
// one-shot handler of their end.

#include <unicode/unistr.h>

#include <cstdint>

#include "framework/bindings/zynsmartpointer.h"
#include "framework/kernel/zynresult.h"
#include "host/api/base/entityreference.h"
#include "host/api/model/entity.h"
#include "host/api/solver/simulation.h"

namespace drovek::vorla::plugin::modeling {

class IScenarioBizlogic {
  public:
    using EntityPointer = Zyn::ZynSmartPointer<appfw::IEntityInterface>;
    virtual ~IScenarioBizlogic() = default;

    // A new modes scenario under the study; `created` is left as it was when the study is unknown.
    virtual Zyn::ZynResult_22_3 createModesScenario(const host::EntityReference& study,
                                                    const icu::UnicodeString& name,
                                                    const icu::UnicodeString& description,
                                                    EntityPointer& created) = 0;
    // Runs a modes scenario, or a clearance check of a transient scenario.
    virtual Zyn::ZynResult_22_3 runScenario(const host::EntityReference& scenario,
                                            Zyn::Nalv::SimulationResult& outcome) = 0;
    virtual void setCmdCommand(const Zyn::ZynSmartPointer<appfw::ICmdCommandInterface>& command) = 0;
    // Told once when the next run ends; null forgets the one set.
    virtual void setRunDoneHandler(host::ISolutionDoneHandler* handler) = 0;
    virtual Zyn::ZynResult_22_3 setModelRep(const host::EntityReference& scenario,
                                            const host::EntityReference& representation) = 0;
    // Hands entities (loads, constraints) to the scenario; `refused` and `value` are the host's.
    virtual Zyn::ZynResult_22_3 assignEntitiesWithResultList(
        const host::EntityReference& scenario, const host::EntityReferenceSequence& entities) = 0;
    virtual Zyn::ZynResult_22_3 assignEntitiesWithResultListAndValue(
        const host::EntityReference& scenario, const host::EntityReferenceSequence& entities,
        const host::EntityReference& unused, std::int64_t value) = 0;
    virtual Zyn::ZynResult_22_3 assignEntities(const host::EntityReference& scenario,
                                               const host::EntityReferenceSequence& entities) = 0;
    // A modes scenario for a part instance, an assembly instance or an assembly representation in
    // the current study.
    virtual Zyn::ZynResult_22_3 autoCreateModesScenario(const host::EntityReference& target,
                                                        const host::EntityReference& unused,
                                                        EntityPointer& created) = 0;
};

}  // namespace drovek::vorla::plugin::modeling
