#pragma once
// The business logic of the panel a sequential scenario shows on its loads-and-constraints and
// status nodes. It attaches to the scenario whose node the user selected, answers the step names,
// the scenario's settings and each step's status table, lists the loads and constraint events the
// scenario may use, and changes which definition a step applies and which constraint events are
// active through the host's scenario commands. The panel hears of the scenario's changes through
// its property-change handlers.

#include <cstdint>
#include <string>

#include "host/api/observers/entityobserver.h"
#include "host/api/scenarios/scenario.h"
#include "host/api/session/sessionmanager.h"
#include "plugins/modelingplugin/api/ibizlogic.h"
#include "plugins/modelingplugin/bizlogic/generated/loadconstraintsequencebizlogicssbase.h"
#include "plugins/modelingplugin/bizlogic/toolkit/attachments.h"
#include "plugins/modelingplugin/bizlogic/toolkit/propertychangehandlers.h"

namespace drovek::vorla::plugin::modeling {

class LoadConstraintSequenceBizLogicSS final
    : public PropertyChangeHolderOf<generated::LoadConstraintSequenceBizLogicSSBase>,
      public IBizlogic,
      public host::ISessionObserver,
      public host::EntityObserver {
  public:
    explicit LoadConstraintSequenceBizLogicSS(Zyn::Framework::ZynIFactoryAccess* access);
    ~LoadConstraintSequenceBizLogicSS() override;
    LoadConstraintSequenceBizLogicSS(const LoadConstraintSequenceBizLogicSS&) = delete;
    LoadConstraintSequenceBizLogicSS& operator=(const LoadConstraintSequenceBizLogicSS&) = delete;

    bool hasScenario() override { return static_cast<bool>(scenario_); }
    bool attachScenario(std::uint64_t entityTypeId, std::uint32_t entityId) override;
    icu::UnicodeString getScenarioName() override;
    icu::UnicodeString getStaticStepName() override;
    icu::UnicodeString getModesStepName() override;
    icu::UnicodeString getDynamicStepName() override;

    void getLoads(Names& names, Ids& ids) override;
    void getConstraints(Names& names, Ids& ids, Ids& kindCodes, Flags& active) override;
    bool getLoadConstraint(std::uint32_t loadId, icu::UnicodeString& name, std::uint32_t& constraintId,
                           std::uint32_t& kindCode, bool& active) override;
    void getLoadDefinitions(std::uint32_t loadId, Names& names, Ids& ids, Names& approaches) override;
    bool setStaticStepLoadDefinition(std::uint32_t loadId, std::uint32_t definitionId) override;
    bool setDynamicStepLoadDefinition(std::uint32_t loadId, std::uint32_t definitionId) override;
    std::uint32_t getStaticStepLoadDefinition(std::uint32_t loadId) override;
    std::uint32_t getDynamicStepLoadDefinition(std::uint32_t loadId) override;
    void setConstraintActive(std::uint32_t constraintId, bool activate) override;
    bool isConstraintActive(std::uint32_t constraintId) override;
    bool isEnforcedMotionLoad(std::uint32_t loadId) override;

    bool getInertiaRelief() override;
    void setInertiaRelief(bool on) override;
    bool isInertiaReliefAvailable() override;
    bool getResidualVectors() override;
    void setResidualVectors(bool on) override;
    bool getScenarioLoadingApproach() override;
    void setScenarioLoadingApproach(bool on) override;
    void getStepSimulationStatus(std::int32_t stepIndex, Names& first, Names& second, Names& third,
                                 Names& fourth) override;

    // A new model session lets the attached scenario go; the handlers stay.
    void sessionChanged(std::int32_t change) override;
    // A change of the attached scenario asks the panel to read its settings again.
    bool entityChanged(std::int32_t kind, const EntityPointer& entity) override;
    using host::EntityObserver::entityChanged;

  private:
    using ScenarioPointer = Zyn::ZynSmartPointer<IBaseEntityInterface>;
    using SequencePointer = Zyn::ZynSmartPointer<ISeqDynamicScenarioEntityInterface>;

    SequencePointer sequence() const;
    // The scenario whose event lists the panel reads: the attached one when it is a scenario of
    // its own, else its dynamic step; empty when there is neither.
    Zyn::ZynSmartPointer<IScenarioEntityInterface> getEomScenario() const;
    // The first child of the attached scenario with the type key, or empty.
    EntityPointer stepChild(const char16_t* typeKey) const;
    icu::UnicodeString stepName(const char16_t* typeKey) const;
    void writeSetting(const char* key, const Zyn::ZynAny_22_3& value) const;
    // A switch of a sequential scenario, written as applying with the chosen value.
    void writeSwitch(const char* key, bool on) const;
    void notifyChange(const char* item);
    void releaseScenario();

    bool setStepLoadDefinition(std::uint32_t loadId, std::uint32_t definitionId, const char16_t* stepType);
    std::uint32_t stepLoadDefinition(std::uint32_t loadId, const char16_t* stepType);
    bool isForceMomentLoad(std::uint32_t loadId);

    ScenarioPointer scenario_;
    // The scenario whose changes this service observes, so that exactly that one is withdrawn.
    EntityPointer observed_;
    SessionAttachment session_{this};
};

}  // namespace drovek::vorla::plugin::modeling
