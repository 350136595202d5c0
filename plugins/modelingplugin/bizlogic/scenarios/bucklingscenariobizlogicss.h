#pragma once
// The service behind buckling and linear-static scenarios: it creates them with their steps and
// events and builds their browser trees, edits their events, answers the scenario panels and
// switches loads and constraints per event through the host's commands. Its property-change
// holder tells the panels to refresh their event lists; as an observer of the two scenario types it
// keeps a changed scenario's entity up to date. The registry files one instance under
// "CreateBucklingScenario" and "CreateLinearStaticScenario".

#include <string>

#include "host/api/observers/entityobserver.h"
#include "host/api/scenarios/scenario.h"
#include "plugins/modelingplugin/api/ibizlogic.h"
#include "plugins/modelingplugin/bizlogic/generated/bucklingscenariobizlogicssbase.h"
#include "plugins/modelingplugin/bizlogic/toolkit/propertychangehandlers.h"

namespace drovek::vorla::plugin::modeling {

class BucklingScenarioBizLogicSS final
    : public PropertyChangeHolderOf<generated::BucklingScenarioBizLogicSSBase>,
      public IBizlogic,
      public host::EntityObserver,
      public host::ISolutionDoneHandler {
  public:
    using ScenarioEntity = Zyn::ZynSmartPointer<IScenarioExEntityInterface>;

    explicit BucklingScenarioBizLogicSS(Zyn::Framework::ZynIFactoryAccess* access);
    ~BucklingScenarioBizLogicSS() override;
    BucklingScenarioBizLogicSS(const BucklingScenarioBizLogicSS&) = delete;
    BucklingScenarioBizLogicSS& operator=(const BucklingScenarioBizLogicSS&) = delete;

    Zyn::ZynResult_22_3 createBucklingScenario(const host::EntityReference& parentReference,
                                               const icu::UnicodeString& scenarioName,
                                               const icu::UnicodeString& description, bool withStaticPreload,
                                               std::uint32_t eventCount,
                                               BucklingEntity& scenarioEntity) override;
    Zyn::ZynResult_22_3 createBucklingScenarioWithEventName(const host::EntityReference& parentReference,
                                                            const icu::UnicodeString& scenarioName,
                                                            const icu::UnicodeString& description,
                                                            bool withStaticPreload, const Names& eventNames,
                                                            BucklingEntity& scenarioEntity) override;
    Zyn::ZynResult_22_3 buildBucklingScenarioStructure(
        const Zyn::ZynSmartPointer<Zyn::EOM::IEOMBucklingScenarioInterface>& scenario,
        BucklingEntity& scenarioEntity) override;
    Zyn::ZynResult_22_3 restoreBucklingScenarioStructure(
        const Zyn::ZynSmartPointer<Zyn::EOM::IEOMBucklingScenarioInterface>& scenario,
        BucklingEntity& scenarioEntity, appfw::IEntities& touchedEntities) override;
    Zyn::ZynResult_22_3 createLinearStaticScenario(const host::EntityReference& parentReference,
                                                   const icu::UnicodeString& scenarioName,
                                                   const icu::UnicodeString& description,
                                                   std::uint32_t eventCount,
                                                   StaticEntity& scenarioEntity) override;
    Zyn::ZynResult_22_3 createLinearStaticScenarioWithEventName(const host::EntityReference& parentReference,
                                                                const icu::UnicodeString& scenarioName,
                                                                const icu::UnicodeString& description,
                                                                const Names& eventNames,
                                                                StaticEntity& scenarioEntity) override;
    Zyn::ZynResult_22_3 buildLinearStaticScenarioStructure(
        const Zyn::ZynSmartPointer<Zyn::EOM::IEOMScenarioInterface>& scenario,
        StaticEntity& scenarioEntity) override;
    Zyn::ZynResult_22_3 restoreLinearStaticScenarioStructure(
        const Zyn::ZynSmartPointer<Zyn::EOM::IEOMScenarioInterface>& scenario, StaticEntity& scenarioEntity,
        appfw::IEntities& touchedEntities) override;
    EntityPointer createEvent(const Zyn::ZynIService& step) override;
    EntityPointer createEventWithName(const icu::UnicodeString& name, const Zyn::ZynIService& step) override;
    Zyn::ZynResult_22_3 copyEventForScenario(std::int32_t scenarioId, std::int32_t eventId) override;
    EntityPointer duplicateEvent(const Zyn::ZynIService& scenario, const Zyn::ZynIService& event) override;
    Zyn::ZynResult_22_3 removeStep(const host::EntityReference& step) override;
    Zyn::ZynResult_22_3 removeEvent(const host::EntityReference& scenario,
                                    const host::EntityReference& event) override;
    icu::UnicodeString getScenarioName(std::int32_t scenarioId) override;
    Zyn::ZynResult_22_3 getScenarioSteps(std::int32_t scenarioId, Ids& ids, Names& names,
                                         Names& typeKeys) override;
    Zyn::ZynResult_22_3 getStepEvents(std::int32_t scenarioId, std::int32_t stepId, Ids& ids,
                                      Names& names) override;
    void getAvailableLoadsAndConstraints(std::int32_t scenarioId,
                                         Zyn::ZynSequence<ScenarioLoadEventInfo>& loads,
                                         Zyn::ZynSequence<ScenarioConstraintEventInfo>& constraints) override;
    void getEventLoadsAndConstraints(std::int32_t scenarioId, std::int32_t eventId, Ids& loadEventIds,
                                     Ids& loadIds, Ids& constraintIds) override;
    void activateEventLoad(std::int32_t scenarioId, std::int32_t eventId, std::int32_t loadEventId,
                           std::int32_t loadId) override;
    void activateEventConstraint(std::int32_t scenarioId, std::int32_t eventId,
                                 std::int32_t constraintEventId) override;
    void deactivateEventLoad(std::int32_t scenarioId, std::int32_t eventId,
                             std::int32_t loadEventId) override;
    void deactivateEventConstraint(std::int32_t scenarioId, std::int32_t eventId,
                                   std::int32_t constraintEventId) override;
    Zyn::ZynResult_22_3 getNumModes(std::int32_t settingId, std::int32_t& count) override;
    Zyn::ZynResult_22_3 setNumModes(std::int32_t settingId, std::int32_t count) override;
    void getSimulationStatusTable(std::int32_t scenarioId, Names& first, Names& second, Names& third,
                                  Names& fourth) override;
    Zyn::ZynResult_22_3 autoCreateBuckling(const host::EntityReference& modelRepReference,
                                           BucklingEntity& scenarioEntity) override;
    Zyn::ZynResult_22_3 autoCreateLinearStatic(const host::EntityReference& modelRepReference,
                                               StaticEntity& scenarioEntity) override;
    Zyn::ZynResult_22_3 runScenario(const host::EntityReference& scenario,
                                    Zyn::Nalv::SimulationResult& outcome) override;
    void setCmdCommand(const Zyn::ZynSmartPointer<appfw::ICmdCommandInterface>& command) override;
    void getRelatedBucklingScenarioIds(std::int32_t staticScenarioId, Ids& ids) override;

    // The end of a run this service started: a completed buckling run shows its steps' validation
    // containers.
    void solutionDone(const Zyn::Nalv::SimulationResult& outcome) override;
    void solutionDoneWithoutResult() override;
    // Names each step's validation container after the scenario, marks it and shows it under the
    // step.
    void attachStepValidationContainers(const ScenarioEntity& scenario);

    // A scenario change of kind 2, 5 or 6 brings the scenario's entity up to date.
    bool entityChanged(std::int32_t kind, const EntityPointer& entity) override;

    // The buckling or linear-static scenario entity of an id (a buckling one first), or empty.
    ScenarioEntity findScenarioById(std::int32_t id);

  private:
    Zyn::ZynSmartPointer<appfw::ICmdCommandInterface> command_;
    ScenarioEntity currentScenario_;
    host::BucklingScenarioRunImp runner_;

    // The panel of the scenario's type hears that its event list changed.
    void notifyEventList(const icu::UnicodeString& scenarioTypeKey);
    // The event (level 3) of the scenario with the entity id, or empty.
    static ScenarioEntity eventOf(const ScenarioEntity& scenario, std::int32_t eventId);
    // The event with the entity id of the scenario (level 1) with the id, or empty.
    ScenarioEntity scenarioEvent(std::int32_t scenarioId, std::int32_t eventId);
    void sendLoadSwitch(const ScenarioEntity& event, const EntityPointer& loadEvent,
                        const host::EntityReference& definition, bool activate);
    void sendConstraintSwitch(std::int32_t scenarioId, std::int32_t eventId, std::int32_t constraintEventId,
                              bool activate);
};

}  // namespace drovek::vorla::plugin::modeling
