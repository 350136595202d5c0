/*
 * Fixes the contract between panels and a scenario service: pure virtual calls plus two plain
 * records that carry lists back, with no state of its own. Creating, building and restoring come
 * in pairs, one for buckling and one for linear static, and hand the entity back through a
 * reference parameter beside the status. Queries narrow step by step, from a scenario id to its
 * steps, then to a step's events, then to the loads and constraints of one event. The ids and
 * references gained on the way are the arguments of the calls that edit, switch or remove.
 */
#pragma once
// The service behind the linear-static and buckling scenario panels: it creates the scenarios with
// their steps and events, builds their browser trees, edits their events, answers the panels'
// questions about them and switches loads and constraints per event. Entities are named across
// the interface by the entity id of their reference, or by the reference itself.

#include <unicode/unistr.h>

#include <cstdint>

#include "framework/bindings/zynsequence.h"
#include "framework/bindings/zynsmartpointer.h"
#include "framework/kernel/zyniserviceinterface.h"
#include "framework/kernel/zynresult.h"
#include "host/api/base/entityreference.h"
#include "host/api/scenarios/scenario.h"
#include "host/api/solver/simulation.h"

namespace drovek::vorla::plugin::modeling {

// One load event a scenario may use, with the definitions that can be chosen and the one in use.
struct ScenarioLoadEventInfo {
    icu::UnicodeString name;
    host::EntityReference entityRef;
    // Runs parallel to definitionRefs: the name at index 2 labels the reference at index 2.
    // Nothing in the struct ties the two lengths together, so whoever fills one must fill the
    // other in the same order.
    Zyn::ZynSequence<icu::UnicodeString> definitionNames;
    Zyn::ZynSequence<host::EntityReference> definitionRefs;
    // A single reference, so a load event has at most one definition in use at a time.
    host::EntityReference activeDefinitionRef;
};

// One constraint event a scenario may use.
struct ScenarioConstraintEventInfo {
    icu::UnicodeString name;
    icu::UnicodeString secondaryText;
    host::EntityReference entityRef;
};

// Every method is pure virtual, so an added one must be implemented by each concrete service, and
// adding or reordering methods means rebuilding callers and implementers together.
class ZynIBucklingScenarioBizLogicInterface : public Zyn::ZynIServiceInterface {
  public:
    static constexpr Zyn::ZynInterfaceIdentity identity{
        "drovek.vorla.plugin.modeling.ZynIBucklingScenarioBizLogic",
        {0xa79eed76871230a9, 0x97697c1bd44e808f}};
    using Names = Zyn::ZynSequence<icu::UnicodeString>;
    using Ids = Zyn::ZynSequence<int>;
    using BucklingEntity = Zyn::ZynSmartPointer<IBucklingScenarioEntityInterface>;
    using StaticEntity = Zyn::ZynSmartPointer<ILinearStaticScenarioEntityInterface>;

    // The preload flag exists only on the buckling side; the linear-static counterpart has no such
    // parameter.
    virtual Zyn::ZynResult_22_3 createBucklingScenario(const host::EntityReference& parentReference,
                                                       const icu::UnicodeString& scenarioName,
                                                       const icu::UnicodeString& description,
                                                       bool withStaticPreload, std::uint32_t eventCount,
                                                       BucklingEntity& scenarioEntity) = 0;
    // Takes no event count because the sequence of names carries its own length.
    virtual Zyn::ZynResult_22_3 createBucklingScenarioWithEventName(
        const host::EntityReference& parentReference, const icu::UnicodeString& scenarioName,
        const icu::UnicodeString& description, bool withStaticPreload, const Names& eventNames,
        BucklingEntity& scenarioEntity) = 0;
    virtual Zyn::ZynResult_22_3 buildBucklingScenarioStructure(
        const Zyn::ZynSmartPointer<Zyn::EOM::IEOMBucklingScenarioInterface>& scenario,
        BucklingEntity& scenarioEntity) = 0;
    // Unlike the build call, this also fills a collection that the caller must own and pass in;
    // being a reference, it cannot be left out.
    virtual Zyn::ZynResult_22_3 restoreBucklingScenarioStructure(
        const Zyn::ZynSmartPointer<Zyn::EOM::IEOMBucklingScenarioInterface>& scenario,
        BucklingEntity& scenarioEntity, appfw::IEntities& touchedEntities) = 0;
    virtual Zyn::ZynResult_22_3 createLinearStaticScenario(const host::EntityReference& parentReference,
                                                           const icu::UnicodeString& scenarioName,
                                                           const icu::UnicodeString& description,
                                                           std::uint32_t eventCount,
                                                           StaticEntity& scenarioEntity) = 0;
    virtual Zyn::ZynResult_22_3 createLinearStaticScenarioWithEventName(
        const host::EntityReference& parentReference, const icu::UnicodeString& scenarioName,
        const icu::UnicodeString& description, const Names& eventNames, StaticEntity& scenarioEntity) = 0;
    // Accepts the general scenario interface, where the buckling counterpart demands the buckling
    // one, so the parameter type alone does not prove that a scenario is linear static.
    virtual Zyn::ZynResult_22_3 buildLinearStaticScenarioStructure(
        const Zyn::ZynSmartPointer<Zyn::EOM::IEOMScenarioInterface>& scenario,
        StaticEntity& scenarioEntity) = 0;
    virtual Zyn::ZynResult_22_3 restoreLinearStaticScenarioStructure(
        const Zyn::ZynSmartPointer<Zyn::EOM::IEOMScenarioInterface>& scenario, StaticEntity& scenarioEntity,
        appfw::IEntities& touchedEntities) = 0;
    // Returns the entity itself and no status, so the returned pointer is all a caller has to
    // check. The step arrives as a generic service handle, which the compiler cannot check for
    // being a step.
    virtual EntityPointer createEvent(const Zyn::ZynIService& step) = 0;
    virtual EntityPointer createEventWithName(const icu::UnicodeString& name,
                                              const Zyn::ZynIService& step) = 0;
    // Works on ids and answers only a status; duplicateEvent is the variant that hands the new
    // entity back.
    virtual Zyn::ZynResult_22_3 copyEventForScenario(std::int32_t scenarioId, std::int32_t eventId) = 0;
    virtual EntityPointer duplicateEvent(const Zyn::ZynIService& scenario, const Zyn::ZynIService& event) = 0;
    virtual Zyn::ZynResult_22_3 removeStep(const host::EntityReference& step) = 0;
    virtual Zyn::ZynResult_22_3 removeEvent(const host::EntityReference& scenario,
                                            const host::EntityReference& event) = 0;
    virtual icu::UnicodeString getScenarioName(std::int32_t scenarioId) = 0;
    virtual Zyn::ZynResult_22_3 getScenarioSteps(std::int32_t scenarioId, Ids& ids, Names& names,
                                                 Names& typeKeys) = 0;
    // Needs both ids: the step id is one of those getScenarioSteps lists for the same scenario.
    virtual Zyn::ZynResult_22_3 getStepEvents(std::int32_t scenarioId, std::int32_t stepId, Ids& ids,
                                              Names& names) = 0;
    virtual void getAvailableLoadsAndConstraints(
        std::int32_t scenarioId, Zyn::ZynSequence<ScenarioLoadEventInfo>& loads,
        Zyn::ZynSequence<ScenarioConstraintEventInfo>& constraints) = 0;
    // The first two lists mirror the pair of ids that activateEventLoad takes, while constraints
    // need just one id each.
    virtual void getEventLoadsAndConstraints(std::int32_t scenarioId, std::int32_t eventId, Ids& loadEventIds,
                                             Ids& loadIds, Ids& constraintIds) = 0;
    // Names the definition as well as the load event, because one load event can offer several
    // definitions. There is no status; a caller that must know the outcome can read it back with
    // getEventLoadsAndConstraints.
    virtual void activateEventLoad(std::int32_t scenarioId, std::int32_t eventId, std::int32_t loadEventId,
                                   std::int32_t loadId) = 0;
    virtual void activateEventConstraint(std::int32_t scenarioId, std::int32_t eventId,
                                         std::int32_t constraintEventId) = 0;
    // The load event id is enough here, since only one of its definitions can be in use.
    virtual void deactivateEventLoad(std::int32_t scenarioId, std::int32_t eventId,
                                     std::int32_t loadEventId) = 0;
    virtual void deactivateEventConstraint(std::int32_t scenarioId, std::int32_t eventId,
                                           std::int32_t constraintEventId) = 0;
    // Keyed by the id of a setting, not of a scenario, unlike the neighbouring calls.
    virtual Zyn::ZynResult_22_3 getNumModes(std::int32_t settingId, std::int32_t& count) = 0;
    virtual Zyn::ZynResult_22_3 setNumModes(std::int32_t settingId, std::int32_t count) = 0;
    virtual void getSimulationStatusTable(std::int32_t scenarioId, Names& first, Names& second, Names& third,
                                          Names& fourth) = 0;
    // Takes no name, description or event count, so the service has to supply these itself.
    virtual Zyn::ZynResult_22_3 autoCreateBuckling(const host::EntityReference& modelRepReference,
                                                   BucklingEntity& scenarioEntity) = 0;
    virtual Zyn::ZynResult_22_3 autoCreateLinearStatic(const host::EntityReference& modelRepReference,
                                                       StaticEntity& scenarioEntity) = 0;
    // Runs the scenario through the host's runner and answers the runner's answer; a reference that
    // names no scenario entity is refused.
    virtual Zyn::ZynResult_22_3 runScenario(const host::EntityReference& scenario,
                                            Zyn::Nalv::SimulationResult& outcome) = 0;
    // No other method here takes or returns a command, so this is the one place where a caller
    // supplies it.
    virtual void setCmdCommand(const Zyn::ZynSmartPointer<appfw::ICmdCommandInterface>& command) = 0;
    // Leads from one static scenario to possibly several buckling ones. Without a status, the
    // return cannot tell an unknown id from a scenario that has no relations.
    virtual void getRelatedBucklingScenarioIds(std::int32_t staticScenarioId, Ids& ids) = 0;
};

}  // namespace drovek::vorla::plugin::modeling
