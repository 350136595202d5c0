#pragma once
// The service behind the loads-and-constraints and status panel of a sequential scenario: it
// attaches to the scenario whose node the user selected, names its steps, reads and writes its
// settings, lists the loads and constraint events the scenario may use, and chooses per step the
// definition each load applies and whether each constraint event is active. Loads, definitions
// and constraint events are named by their entity ids; 0 stands for none.

#include <unicode/unistr.h>

#include <cstdint>

#include "framework/bindings/zynsequence.h"
#include "framework/kernel/zyniserviceinterface.h"

namespace drovek::vorla::plugin::modeling {

class ZynILoadConstraintSequenceBizLogicInterface : public Zyn::ZynIServiceInterface {
  public:
    static constexpr Zyn::ZynInterfaceIdentity identity{
        "drovek.vorla.plugin.modeling.ZynILoadConstraintSequenceBizLogic",
        {0x3bf8275a1d25344d, 0xbf682247c9be2ac8}};
    using Names = Zyn::ZynSequence<icu::UnicodeString>;
    using Ids = Zyn::ZynSequence<std::uint32_t>;
    using Flags = Zyn::ZynSequence<bool>;

    virtual bool hasScenario() = 0;
    // Attaches the sequential scenario that owns the node of the given type and id; answers
    // whether one is attached afterwards.
    virtual bool attachScenario(std::uint64_t entityTypeId, std::uint32_t entityId) = 0;
    virtual icu::UnicodeString getScenarioName() = 0;
    virtual icu::UnicodeString getStaticStepName() = 0;
    virtual icu::UnicodeString getModesStepName() = 0;
    virtual icu::UnicodeString getDynamicStepName() = 0;
    // The lists below are appended to; with nothing to answer they stay as they were.
    virtual void getLoads(Names& names, Ids& ids) = 0;
    virtual void getConstraints(Names& names, Ids& ids, Ids& kindCodes, Flags& active) = 0;
    virtual bool getLoadConstraint(std::uint32_t loadId, icu::UnicodeString& name,
                                   std::uint32_t& constraintId, std::uint32_t& kindCode, bool& active) = 0;
    virtual void getLoadDefinitions(std::uint32_t loadId, Names& names, Ids& ids, Names& approaches) = 0;
    virtual bool setStaticStepLoadDefinition(std::uint32_t loadId, std::uint32_t definitionId) = 0;
    virtual bool setDynamicStepLoadDefinition(std::uint32_t loadId, std::uint32_t definitionId) = 0;
    virtual std::uint32_t getStaticStepLoadDefinition(std::uint32_t loadId) = 0;
    virtual std::uint32_t getDynamicStepLoadDefinition(std::uint32_t loadId) = 0;
    virtual void setConstraintActive(std::uint32_t constraintId, bool activate) = 0;
    virtual bool isConstraintActive(std::uint32_t constraintId) = 0;
    virtual bool isEnforcedMotionLoad(std::uint32_t loadId) = 0;
    virtual bool getInertiaRelief() = 0;
    virtual void setInertiaRelief(bool on) = 0;
    virtual bool isInertiaReliefAvailable() = 0;
    virtual bool getResidualVectors() = 0;
    virtual void setResidualVectors(bool on) = 0;
    virtual bool getScenarioLoadingApproach() = 0;
    virtual void setScenarioLoadingApproach(bool on) = 0;
    // The rows of a step's status table (0 static, 1 modes, 2 dynamic), one entry per row in each.
    virtual void getStepSimulationStatus(std::int32_t stepIndex, Names& first, Names& second, Names& third,
                                         Names& fourth) = 0;
    ~ZynILoadConstraintSequenceBizLogicInterface() override = default;
};

}  // namespace drovek::vorla::plugin::modeling
