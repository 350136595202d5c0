#pragma once
// The logic behind modes scenarios: it makes them under a study or for a part or an assembly in
// the current study, sets their model representation and what they take, announces each one added
// (80001) and removed (80002), runs modes scenarios through the host's runner and clearance checks
// through one made for the run, and answers the runner's question whether to go on as the
// scenario's settings say. It is the runner's user query as the service object "scenarioBizlogic".
// The registry files one instance under "CreateModesScenario", "SetModelRep", "SetLoad" and
// "SetConstraint".

#include <memory>

#include "host/api/base/zynserviceobjectimpl.h"
#include "host/api/observers/entityobserver.h"
#include "host/api/scenarios/scenario.h"
#include "host/api/solver/simulation.h"
#include "host/api/solver/zyninalvuserqueryinterface.h"
#include "plugins/modelingplugin/api/ibizlogic.h"
#include "plugins/modelingplugin/api/iscenariobizlogic.h"
#include "plugins/modelingplugin/bizlogic/toolkit/attachments.h"

namespace drovek::vorla::plugin::modeling {

inline constexpr char ScenarioBizlogicName[] = "scenarioBizlogic";

class ScenarioBizLogic final
    : public Zyn::Framework::ZynServiceObjectImpl1<
          Zyn::ZynSmartPointer<Zyn::Nalv::ZynINalvUserQueryInterface>, ScenarioBizlogicName>,
      public IBizlogic,
      public IScenarioBizlogic,
      public host::ISolutionDoneHandler,
      public host::EntityObserver {
  public:
    using ScenarioEntity = Zyn::ZynSmartPointer<IScenarioEntityInterface>;

    ScenarioBizLogic();
    ~ScenarioBizLogic() override;
    ScenarioBizLogic(const ScenarioBizLogic&) = delete;
    ScenarioBizLogic& operator=(const ScenarioBizLogic&) = delete;

    void query(const std::string& question, const Zyn::ZynAny_22_3& parameters,
               Zyn::ZynAny_22_3& answer) override;
    // Publishes the event of the id with the entity the reference names.
    virtual Zyn::ZynResult_22_3 publishEntityEvent(const host::EntityReference& entity, int eventId);

    Zyn::ZynResult_22_3 createModesScenario(const host::EntityReference& study,
                                            const icu::UnicodeString& name,
                                            const icu::UnicodeString& description,
                                            EntityPointer& created) override;
    Zyn::ZynResult_22_3 runScenario(const host::EntityReference& scenario,
                                    Zyn::Nalv::SimulationResult& outcome) override;
    void setCmdCommand(const Zyn::ZynSmartPointer<appfw::ICmdCommandInterface>& command) override;
    void setRunDoneHandler(host::ISolutionDoneHandler* handler) override { runDoneHandler_ = handler; }
    Zyn::ZynResult_22_3 setModelRep(const host::EntityReference& scenario,
                                    const host::EntityReference& representation) override;
    Zyn::ZynResult_22_3 assignEntitiesWithResultList(const host::EntityReference& scenario,
                                                     const host::EntityReferenceSequence& entities) override;
    Zyn::ZynResult_22_3 assignEntitiesWithResultListAndValue(const host::EntityReference& scenario,
                                                             const host::EntityReferenceSequence& entities,
                                                             const host::EntityReference& unused,
                                                             std::int64_t value) override;
    Zyn::ZynResult_22_3 assignEntities(const host::EntityReference& scenario,
                                       const host::EntityReferenceSequence& entities) override;
    Zyn::ZynResult_22_3 autoCreateModesScenario(const host::EntityReference& target,
                                                const host::EntityReference& unused,
                                                EntityPointer& created) override;

    void solutionDone(const Zyn::Nalv::SimulationResult& outcome) override;
    void solutionDoneWithoutResult() override;
    // A modes scenario added (1) or removed (3) is announced.
    bool entityChanged(std::int32_t kind, const EntityPointer& entity) override;

    // The run-done handler the clearance check told: forgotten when it is still the one held.
    void forgetToldHandler(host::ISolutionDoneHandler* told);

  private:
    Zyn::ZynSmartPointer<appfw::ICmdCommandInterface> command_;
    ScenarioEntity currentScenario_;
    host::ScenarioRunImp runner_;
    host::ISolutionDoneHandler* runDoneHandler_ = nullptr;
    TypeObservation observation_;

    EntityPointer buildModesScenario(const icu::UnicodeString& name, const icu::UnicodeString& description,
                                     const EntityPointer& parent);
    Zyn::ZynResult_22_3 runClearanceScenario(const host::EntityReference& scenario,
                                             Zyn::Nalv::SimulationResult& outcome);
    // Looks the scenario up and hands it the entities through one of its assignment operations.
    template <class Assign>
    Zyn::ZynResult_22_3 assignWith(const host::EntityReference& scenario,
                                   const host::EntityReferenceSequence& entities, Assign&& assign);
};

}  // namespace drovek::vorla::plugin::modeling
