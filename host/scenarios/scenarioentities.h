#pragma once
// The entities of scenarios: the entity of every scenario, step and event over its scenario
// object, the entities of settings and status, the containers of a scenario tree, validation
// containers and the entity of a model constraint event. What an entity keeps beyond its object
// (its model representation, results and validation container) is journaled too.

#include <unicode/unistr.h>

#include <cstdint>
#include <string>

#include "host/api/loads/constraints.h"
#include "host/api/scenarios/scenario.h"
#include "host/model/entityimpl.h"
#include "host/model/propertytable.h"
#include "host/scenarios/scenarioobjects.h"

namespace host {

struct ScenarioEntityState {
    ObjectId modelRep = NoObject;
    ObjectId results = NoObject;
    ObjectId validationContainer = NoObject;
    bool operator==(const ScenarioEntityState& other) const { return sameState(*this, other); }
};

// A scenario entity as a run sees it: where the results of its latest run are.
class ScenarioResultsHolder {
  public:
    virtual ~ScenarioResultsHolder() = default;
    // The results entity a run left (NoObject: none).
    virtual ObjectId results() const = 0;
    virtual void setResults(ObjectId results) = 0;
};

// The entity of a model object, made (of the type that stands for its class) when it has none.
ModelObject* entityFor(ModelObject& object);

template <class Kind>
class ScenarioEntity
    : public EntityImpl<Kind, drovek::vorla::plugin::modeling::IValidationContainerAccessInterface,
                        drovek::vorla::plugin::modeling::ISimulationObjectInterface>,
      public ScenarioResultsHolder {
  public:
    using EntityPointer = drovek::vorla::plugin::modeling::EntityPointer;
    using IEntities = drovek::vorla::appfw::IEntities;

    explicit ScenarioEntity(icu::UnicodeString typeKey)
        : EntityImpl<Kind, drovek::vorla::plugin::modeling::IValidationContainerAccessInterface,
                     drovek::vorla::plugin::modeling::ISimulationObjectInterface>(std::move(typeKey)) {}

    Zyn::ZynIService getSimulationStatusEntity() override;
    Zyn::ZynIService getSimulationSettingsEntity() override;
    EntityPointer getModelRep() override;
    EntityPointer setModelRep(const EntityPointer& representation) override;
    void refreshModelRep() override;
    IEntities getModelRepEntities() override;
    Zyn::ZynIService getResultsEntity() override;
    bool hasResults() override { return !getResultsEntity().isNull(); }
    void update() override;
    void getLoadEvents(IEntities& events, Zyn::ZynSequence<std::int64_t>& ids,
                       Zyn::ZynSequence<bool>& inUse) override;
    void getConstraintEvents(IEntities& events, Zyn::ZynSequence<bool>& inUse) override;
    void visitConstraintEvents(
        const std::function<void(std::size_t count)>& expect,
        const std::function<void(const EntityPointer& event, bool inUse)>& visit) override;
    EntityPointer getLoadDefinition(const EntityPointer& loadEvent) override;
    Zyn::ZynResult_22_3 assignEntities(const IEntities& entities) override;
    Zyn::ZynResult_22_3 assignEntitiesWithResultList(const IEntities& entities, IEntities& refused) override;
    Zyn::ZynResult_22_3 assignEntitiesWithResultListAndValue(const IEntities& entities, IEntities& refused,
                                                             std::int64_t definition) override;

    // The entity it is linked under; else the entity of the scenario its object belongs to, so that
    // a step or an event the browser shows elsewhere, or not at all, still answers its owner.
    EntityPointer getParent() override;
    std::int32_t getLevel() override;
    IEntities getSteps() override;
    IEntities getEvents() override;
    Zyn::ZynResult_22_3 addEvent(const icu::UnicodeString& name, EntityPointer& event) override;
    Zyn::ZynResult_22_3 removeEvent(const EntityPointer& event) override;
    Zyn::ZynResult_22_3 removeStep(const EntityPointer& step) override;
    void getLoadActivations(IEntities& loadEvents, IEntities& loads) override;
    IEntities getConstraints() override;
    Zyn::ZynResult_22_3 addConstraint(const EntityPointer& constraintEvent) override;
    Zyn::ZynResult_22_3 activateLoad(const EntityPointer& loadEvent, const EntityPointer& load) override;
    Zyn::ZynResult_22_3 deactivateLoad(const EntityPointer& loadEvent) override;
    Zyn::ZynResult_22_3 activateConstraint(const EntityPointer& constraintEvent) override;
    Zyn::ZynResult_22_3 deactivateConstraint(const EntityPointer& constraintEvent) override;
    void prepare() override;
    std::int32_t getResultKind() override;

    Zyn::ZynResult_22_3 prepareValidationContainer() override;
    Zyn::ZynSmartPointer<drovek::vorla::plugin::modeling::IValidationContainerEntityInterface>
    getValidationContainer() override;

    // Host side: the scenario object, and the results entity a run leaves (NoObject: none).
    ScenarioRecord* record() const { return scenarioRecordOf(this->modelObject()); }
    ObjectId results() const override { return state_.state().results; }
    void setResults(ObjectId results) override;

  protected:
    void changeEntity(const ScenarioEntityState& next);
    const ScenarioEntityState& entityState() const { return state_.state(); }
    // The entity of the status or settings of the step that stands for this one, made when it has
    // none: what the tree's build asks for.
    Zyn::ZynIService ownerEntity(ObjectId ScenarioState::*part);
    // The step entities of the scenario's steps, in their order.
    std::vector<ModelObject*> stepEntities() const;

  private:
    void linkBesideSiblings(const EntityPointer& event);

    Journaled<ScenarioEntityState> state_{this};
};

class ModesScenarioEntity final
    : public ScenarioEntity<drovek::vorla::plugin::modeling::IModesScenarioEntityInterface> {
  public:
    using ScenarioEntity::ScenarioEntity;
    void getItems(IEntities& constraintEvents, IEntities& loadEvents) override;
};

class LinearStaticScenarioEntity final
    : public ScenarioEntity<drovek::vorla::plugin::modeling::ILinearStaticScenarioEntityInterface> {
  public:
    using ScenarioEntity::ScenarioEntity;
    IEntities getSimulationStatusEntities() override;
};

// The sequential scenario's entity; it also answers the panels' "loadingApproach", "IRelief"
// and "CRVectors" from the scenario's switches.
class SeqDynamicScenarioEntity final
    : public ScenarioEntity<drovek::vorla::plugin::modeling::ISeqDynamicScenarioEntityInterface> {
  public:
    using ScenarioEntity::ScenarioEntity;
    Zyn::ZynSmartPointer<drovek::vorla::plugin::modeling::ILinearStaticScenarioEntityInterface>
    getLinearStaticStep() override;
    IEntities getSimulationStatusEntities() override;
    Zyn::ZynResult_22_3 getLoadItems(IEntities& loadEvents, IEntities& inUse, IEntities& dynamic) override;
    Zyn::ZynResult_22_3 getConstraintItems(IEntities& constraintEvents, IEntities& inUse) override;
    TwoFlagRecord getInertiaRelief() override;
    TwoFlagRecord getResidualVectors() override;
    EntityPointer getStepLoadDefinition(const icu::UnicodeString& stepTypeKey,
                                        const EntityPointer& loadEvent) override;
    Zyn::ZynResult_22_3 setStepLoadDefinition(const icu::UnicodeString& stepTypeKey,
                                              const EntityPointer& loadEvent,
                                              const EntityPointer& definition) override;
    Zyn::ZynResult_22_3 setConstraintActive(const EntityPointer& constraintEvent, bool active) override;
    EntityPointer getSimSettingsPart(std::int32_t part) override;
    EntityPointer getDynamicSimSettings() override;

    bool getLoadingApproach() const;
    void setLoadingApproach(bool on);
    void setInertiaRelief(const TwoFlagRecord& record);
    void setResidualVectors(const TwoFlagRecord& record);

  protected:
    const EntityProperties& properties() const override;

  private:
    DynamicScenarioObject* sequence() const;
    // The first event of the step whose entity type is the key, or null.
    ScenarioRecord* stepEvent(const icu::UnicodeString& stepTypeKey) const;
};

struct ContainerState {
    bool folder = false;
    bool newChild = false;
    bool operator==(const ContainerState& other) const { return sameState(*this, other); }
};

template <class Kind>
class ContainerEntity final : public EntityImpl<Kind> {
  public:
    explicit ContainerEntity(icu::UnicodeString typeKey) : EntityImpl<Kind>(std::move(typeKey)) {}
    void setFolder(bool folder) override {
        change([&](ContainerState& s) { s.folder = folder; });
    }
    bool isFolder() override { return state_.state().folder; }
    void setNewChild(bool fresh) override {
        change([&](ContainerState& s) { s.newChild = fresh; });
    }
    bool isNewChild() override { return state_.state().newChild; }

  private:
    template <class Change>
    void change(Change&& apply) {
        ContainerState next = state_.state();
        apply(next);
        if (next != state_.state()) {
            state_.edit() = next;
        }
    }
    Journaled<ContainerState> state_{this};
};

struct ValidationState {
    bool marked = false;
    std::vector<icu::UnicodeString> findings;
    bool operator==(const ValidationState& other) const { return sameState(*this, other); }
};

class ValidationContainerEntity final
    : public EntityImpl<drovek::vorla::plugin::modeling::IValidationContainerEntityInterface> {
  public:
    explicit ValidationContainerEntity(icu::UnicodeString typeKey) : EntityImpl(std::move(typeKey)) {}
    void setMarked(bool marked) override;
    bool isMarked() override { return state_.state().marked; }
    Zyn::ZynSequence<icu::UnicodeString> getFindings() override;
    void addFinding(const icu::UnicodeString& finding) override;
    void clearFindings() override;

  private:
    Journaled<ValidationState> state_{this};
};

class SimulationStatusEntity final
    : public EntityImpl<drovek::vorla::plugin::modeling::ISimulationStatusEntityInterface> {
  public:
    explicit SimulationStatusEntity(icu::UnicodeString typeKey) : EntityImpl(std::move(typeKey)) {}
    void setSimulationStatus(std::int32_t status) override;
    std::int32_t getSimulationStatus() override;
    void setShown(bool shown) override;
    bool isShown() override { return shown_.state(); }

  private:
    Journaled<bool> shown_{this, true};
};

// The entity of a step's settings: the "numModes" of settings that seek modes is their number of
// modes; other settings have no such property.
class SimSettingsEntity final
    : public EntityImpl<drovek::vorla::plugin::modeling::ISimSettingsEntityInterface> {
  public:
    explicit SimSettingsEntity(icu::UnicodeString typeKey) : EntityImpl(std::move(typeKey)) {}
    void setResultOutput(bool write) override;
    void setModeCount(std::int32_t count) override { (void)setNumModes(count); }
    void resetFrequencyRange() override;
    void resetNormalization() override;
    // The settings' number of modes, or -1 when they seek none.
    std::int32_t numModes() const;
    // False when the settings seek no modes.
    bool setNumModes(std::int32_t count);

  protected:
    const EntityProperties& properties() const override;
};

// The entity of a model constraint event: besides its kind, it answers the components its fixed
// constraint holds (`propertykey::Components`), read from the constraint each time, so that they
// follow every change of the constraint, its undo included. The entity and its event carry one
// name: renaming the entity renames the event.
class ModelConstraintEventEntity final
    : public EntityImpl<drovek::vorla::plugin::modeling::IModelConstraintEventEntityInterface> {
  public:
    explicit ModelConstraintEventEntity(icu::UnicodeString typeKey) : EntityImpl(std::move(typeKey)) {}
    // The kind of the event's constraint as a user reads it ("pinned", ...).
    icu::UnicodeString getSecondaryText() override;
    void renameWithEvent(const icu::UnicodeString& name);

  protected:
    const EntityProperties& properties() const override;

  private:
    Zyn::ZynSmartPointer<Zyn::EOM::IEOMFixedConstraintInterface> fixedConstraint() const;
};

}  // namespace host
