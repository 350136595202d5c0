#pragma once
// Load definition sets, load definitions, applications and model load events as the store holds
// them, each with its values in journaled cells.

#include <unicode/unistr.h>

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "framework/kernel/zynany.h"
#include "host/api/loads/loaddefinitions.h"
#include "host/api/loads/loadevents.h"
#include "host/api/properties/association.h"
#include "host/entity/entitykinds.h"
#include "host/model/entityimpl.h"
#include "host/model/eomobjectimpl.h"

namespace host {

// What a scenario lists of a load event that has no entity or no set: nothing. One for the
// process, so that answering it or starting from it makes no blocks.
const ListedLoadEvent& noListing();

// A property value as a definition keeps it: the type it was written as and the bytes of its
// stream form, from which the value is made again when it is read.
struct StoredValue {
    std::uint64_t typeFirst = 0;
    std::uint64_t typeSecond = 0;
    std::vector<std::uint8_t> bytes;

    static StoredValue of(const Zyn::ZynAny_22_3& value);
    // The value again; empty when its type is no longer known.
    Zyn::ZynAny_22_3 value() const;
};

// A journaled cell that tells its owner, through `Notify`, that one of its `Watched` fields may
// hold another value: after each write of a single field, and after undo or redo put back a state
// in which one of them differs from the one it replaced. The owner's own writes tell it
// themselves, where they know that such a field changed.
template <class Owner, class State, auto Notify, auto... Watched>
class NotifyingCell final : public Journaled<State> {
  public:
    explicit NotifyingCell(Owner* owner) : Journaled<State>(owner), owner_(owner) {}
    void writeDifferentField(std::size_t index) override {
        Journaled<State>::writeDifferentField(index);
        (owner_->*Notify)();
    }

  private:
    void restored(const State& before) override {
        if (((before.*Watched != this->state().*Watched) || ...)) {
            (owner_->*Notify)();
        }
    }
    Owner* owner_;
};

class LoadDefinitionSetObject final : public EOMObjectImpl<Zyn::EOM::IEOMLoadDefinitionSetInterface,
                                                           Zyn::PersistenceFW::CAEData::IContainerInterface> {
  public:
    explicit LoadDefinitionSetObject(icu::UnicodeString className) : EOMObjectImpl(std::move(className)) {}

    Zyn::EOM::IEOMObjectSequence getDefinitions() override;
    Zyn::ZynSequence<std::int32_t> getDefinitionStates() override;
    ListedDefinitions getListedDefinitions() override;
    Zyn::ZynSmartPointer<Zyn::EOM::IEOMObjectInterface> createDefinition(
        const icu::UnicodeString& className, const icu::UnicodeString& name) override;
    std::uint64_t getActiveIndex() override { return state_.state().activeIndex; }
    void setActiveIndex(std::uint64_t index) override;
    std::int32_t getLoadKind() override { return state_.state().loadKind; }
    void setLoadKind(std::int32_t kind) override;
    Zyn::ZynIService getContainer() override;

    Zyn::ZynResult_22_3 getNextNameIndex(const icu::UnicodeString& qualifiedType,
                                         const icu::UnicodeString& name, std::uint32_t& index) override;
    Zyn::ZynSmartPointer<Zyn::EOM::IEOMObjectInterface> createObject(const icu::UnicodeString& className,
                                                                     const icu::UnicodeString& name) override;

    // What the set keeps of its definitions no longer holds: one of them changed its state, came
    // or went, moved to another parent, or got, lost or renamed its entity. The next reading takes
    // it again from the definitions.
    void definitionsChanged();
    // Whatever the set lists may have changed when it comes into the model or leaves it.
    void enteredModel() override { listingChanged(); }
    void leftModel() override { listingChanged(); }
    // The ids and the states of `getDefinitions`, in its order, for the host's own readers.
    const std::vector<ObjectId>& definitionIds() const { return members().ids; }
    const std::vector<std::int32_t>& definitionStates() const { return members().states; }
    std::uint64_t activeIndex() const { return state_.state().activeIndex; }

  private:
    struct State {
        std::uint64_t activeIndex = 0;
        std::int32_t loadKind = 0;
        // The definitions made in the set, in the order they were made: listing them reads this
        // array instead of walking the store's ordered index of the set's children.
        std::vector<ObjectId> definitions;
        bool operator==(const State& other) const { return sameState(*this, other); }
    };
    // The live definitions that are still the set's children, in the order they were made, and
    // their states, each in an array of its own, so that reading the states reads them alone.
    // Beside them what a scenario lists of them, taken in the same pass: the names and references
    // of the entities of those not left out, in sequences that each listing shares rather than
    // copies, and for each definition its place among them (`NotListed` for none). The one in use
    // is found with them for the active index of the time; the listing keeps the index it found it
    // for, and a listing at the same index reads nothing else.
    static constexpr std::int32_t NotListed = -1;
    struct Members {
        ListedDefinitions listed;
        std::optional<std::uint64_t> listedFor;
        std::vector<ObjectId> ids;
        std::vector<std::int32_t> states;
        std::vector<std::int32_t> listedPlaces;
    };
    // The set's live definitions in the order they were made, with their states: taken from the
    // definitions when they last changed, so that a reading between changes reaches none of them.
    // It is no model state (the journal keeps the definitions' own), so undo and redo only tell
    // the set that it no longer holds.
    const Members& members() const;
    // What the set lists may differ from what the load events naming it keep of it (its
    // definitions, its active index, whether it is live): each live one is told. An event that is
    // not live is not told, and takes the listing again when it comes back.
    void listingChanged();
    // Adds a definition of the given state to what a scenario lists, when it is listed; answers
    // its place there, or `NotListed`.
    std::int32_t list(const ModelObject& definition, std::int32_t state) const;
    // Finds the one in use among those listed for the active index given.
    void takeInUse(std::uint64_t active) const;
    // What undo or redo puts back may list other definitions, or another one in use.
    NotifyingCell<LoadDefinitionSetObject, State, &LoadDefinitionSetObject::definitionsChanged,
                  &State::definitions, &State::activeIndex>
        state_{this};
    mutable bool membersCurrent_ = false;
    mutable Members members_;
};

// The frequency dependence of one dynamic component: the table it was given, kept as the type and
// bytes it came in.
class FrequencyDependenceObject final
    : public EOMObjectImpl<Zyn::EOM::IEOMDynamicLoadFrequencyDependenceInterface> {
  public:
    explicit FrequencyDependenceObject(icu::UnicodeString className) : EOMObjectImpl(std::move(className)) {}
    Zyn::ZynAny_22_3 getTable() override { return state_.state().table.value(); }
    bool setTable(const Zyn::ZynAny_22_3& table) override;
    Numbers getFrequencies() override;
    Numbers getRealValues() override;
    Numbers getImaginaryValues() override;

  private:
    struct State {
        StoredValue table;
        bool operator==(const State& other) const { return sameState(*this, other); }
    };
    Journaled<State> state_{this};
};

// Every class of load definition; a definition answers the typed face of its own class only (a
// static or a dynamic force/moment, a static or a dynamic enforced motion, a uniform load). Its
// dynamic components are frequency dependences it owns.
class LoadDefinitionObject final
    : public EOMObjectImpl<
          Zyn::EOM::IEOMForceMomentLoadInterface, Zyn::EOM::IEOMDynamicForceMomentLoadInterface,
          Zyn::EOM::IEOMEnforcedDisplacementLoadInterface, Zyn::EOM::IEOMEnforcedMotionLoadInterface,
          Zyn::EOM::IEOMUniformDistributedLoadInterface> {
  public:
    explicit LoadDefinitionObject(icu::UnicodeString className) : EOMObjectImpl(std::move(className)) {}
    // True for the classes of load definitions.
    static bool isDefinitionClass(const icu::UnicodeString& className);

    std::int32_t getInterface(const Zyn::ZynUUID& id, void** out) override;
    std::int32_t answerOwnInterface(const Zyn::ZynUUID& id, void** out) override;

    std::uint32_t getAttributeId() override { return state_.state().attributeId; }
    void setAttributeId(std::uint32_t id) override;
    std::int32_t getKind() override;
    Zyn::ZynSmartPointer<Zyn::EOM::IEOMLoadDefinitionSetInterface> getDefinitionSet() override;
    std::int32_t getState() override { return state_.state().state; }
    void setState(std::int32_t state) override;
    // The set keeps its definitions' states and knows which are live and its own.
    void enteredModel() override { tellOwnSet(); }
    void leftModel() override { tellOwnSet(); }
    void parentChanged(ObjectId before) override;
    void standInsChanged() override { tellSet(parentId()); }
    bool hearsOfStandIns() const override { return true; }
    // A definition and its entity carry one name.
    Zyn::ZynResult_22_3 setName(const icu::UnicodeString& name) override;

    bool hasDescription() override;
    icu::UnicodeString getDescription() override;
    void setDescription(const icu::UnicodeString& description) override;
    bool hasComponent(LoadComponent component) override;
    drovek::vorla::plugin::modeling::SettedFloatValueWraper getComponent(LoadComponent component) override;
    void setComponent(LoadComponent component,
                      const drovek::vorla::plugin::modeling::SettedFloatValueWraper& value) override;
    bool hasFrequencyDependence(LoadComponent component) override;
    Dependence getFrequencyDependence(LoadComponent component) override;
    void setFrequencyDependence(LoadComponent component, const Dependence& dependence) override;
    void getFrequencyDependences(Zyn::ZynSequence<std::int32_t>& codes,
                                 Zyn::ZynSequence<Dependence>& dependences) override;
    ComponentCodes getExcitedComponents() override;
    void setExcitedComponents(const ComponentCodes& codes) override;
    Zyn::ZynSequence<std::int32_t> getDependenceSources() override;
    void setDependenceSources(const Zyn::ZynSequence<std::int32_t>& sources) override;
    TimeHistories getTimeHistories() override;
    void setTimeHistories(const TimeHistories& histories) override;
    bool hasMagnitude() override;
    drovek::vorla::plugin::modeling::SettedFloatValue getMagnitude() override;
    void setMagnitude(const drovek::vorla::plugin::modeling::SettedFloatValue& magnitude) override;

    // The definition's values by property key, as its entity's property table declares them; a
    // write answers whether the value changed. A dynamic component is read from and written into
    // its frequency dependence, made when it is first written. An enforced motion's components
    // answer under their motion's names and their force/moment's names alike.
    bool readValue(const std::string& name, Zyn::ZynAny_22_3& value) const;
    bool writeValue(const std::string& name, const Zyn::ZynAny_22_3& value);

  private:
    struct State {
        std::uint32_t attributeId = 0;
        std::int32_t state = 0;
        std::map<std::string, StoredValue> values;
        // The frequency dependence of each dynamic component, by its key.
        std::map<std::string, ObjectId> dependences;
        // What an imported motion keeps of its deck, and its histories over time, in their order.
        std::vector<std::int32_t> excitedComponents;
        std::vector<std::int32_t> dependenceSources;
        std::vector<ObjectId> timeHistories;
        bool operator==(const State& other) const { return sameState(*this, other); }
    };
    bool answersInterface(const Zyn::ZynUUID& id) const;
    // The key under which the value of a property name is kept.
    std::string keptKey(const std::string& name) const;
    FrequencyDependenceObject* dependenceOf(const std::string& key) const;
    void adopt(const std::string& key, FrequencyDependenceObject* dependence);
    bool writeComponentTable(const std::string& key, const Zyn::ZynAny_22_3& table);
    // Tells the set at `set`, if it is one, that what it keeps of its definitions no longer holds.
    void tellSet(ObjectId set) const;
    void tellOwnSet() const { tellSet(parentId()); }
    // A state that undo or redo puts back is told to the set.
    NotifyingCell<LoadDefinitionObject, State, &LoadDefinitionObject::tellOwnSet, &State::state> state_{this};
};

// The entity of a load definition: its properties are the definition's values, its name is the
// definition's too, and `propertykey::TypeName` answers the definition's class.
class LoadDefinitionEntity final : public EntityImpl<drovek::vorla::plugin::modeling::IBaseEntityInterface> {
  public:
    explicit LoadDefinitionEntity(icu::UnicodeString typeKey) : EntityImpl(std::move(typeKey)) {}
    LoadDefinitionObject* definition() const;
    void renameWithDefinition(const icu::UnicodeString& name);
    icu::UnicodeString definitionClass() const;

  protected:
    const EntityProperties& properties() const override;
};

class ApplyLoadObject final : public EOMObjectImpl<Zyn::EOM::IEOMApplyAppRegLoadInterface> {
  public:
    explicit ApplyLoadObject(icu::UnicodeString className) : EOMObjectImpl(std::move(className)) {}
    // Joins the application to its instance and definition set, as the link entity names them.
    void link(ObjectId instance, ObjectId definitionSet);

    Zyn::EOM::IEOMRegionSequence getRegions() override;
    void setRegions(const Zyn::EOM::IEOMRegionSequence& regions) override;
    bool getDistributionType() override { return state_.state().distributed; }
    void setDistributionType(bool distributed) override;
    Zyn::ZynSmartPointer<Zyn::EOM::IEOMRegionInterface> getRemoteRegion() override;
    void setRemoteRegion(const Zyn::ZynSmartPointer<Zyn::EOM::IEOMRegionInterface>& region) override;
    Zyn::ZynSmartPointer<Zyn::EOM::IEOMLoadDefinitionSetInterface> getLoadDefinitionSet() override;
    Zyn::ZynSmartPointer<Zyn::EOM::IEOMInstanceInterface> getInstance() override;
    ObjectId definitionSetId() const { return state_.state().definitionSet; }

  private:
    struct State {
        std::vector<ObjectId> regions;
        bool distributed = false;
        ObjectId remoteRegion = NoObject;
        ObjectId definitionSet = NoObject;
        ObjectId instance = NoObject;
        bool operator==(const State& other) const { return sameState(*this, other); }
    };
    template <class Change>
    void change(Change&& apply);
    Journaled<State> state_{this};
};

// Made as a link entity from an instance's entity to the definition set's entity; the application
// keeps their model objects.
class ApplyLoadEntity final : public EntityImpl<drovek::vorla::plugin::modeling::IApplyLoadEntityInterface>,
                              public EntityEnds {
  public:
    explicit ApplyLoadEntity(icu::UnicodeString typeKey) : EntityImpl(std::move(typeKey)) {}
    // An application stands under no group of the tree: it belongs to the model load event that
    // names it, which it answers as its parent (none while no live event names it).
    entityops::EntityPointer getParent() override;
    Zyn::ZynSmartPointer<drovek::vorla::plugin::modeling::IBaseEntityInterface> getLoadEntity() override;
    void linkEnds(ModelObject* from, ModelObject* to) override;
};

struct ModelLoadEventState {
    icu::UnicodeString description;
    bool distributed = false;
    ObjectId definitionSet = NoObject;
    ObjectId referenceConstraint = NoObject;
    std::vector<ObjectId> applications;
    ObjectId remoteRegion = NoObject;
    std::vector<ObjectId> nodeTieRegions;
    std::vector<ObjectId> nodeTieInstances;
    ObjectId coordinateSystem = NoObject;
    bool orientationSet = false;
    OrientationValue orientation;
    std::int32_t kindCode = 0;
    std::int64_t elementId = 0;
    bool operator==(const ModelLoadEventState& other) const { return sameState(*this, other); }
};

// An event also keeps the change notices published for it, in order: what tools tell the host's
// views about it. They are notices, not model state, and stay outside the journal.
class ModelLoadEventObject final
    : public EOMObjectImpl<Zyn::EOM::IEOMModelLoadEventInterface, Zyn::EOM::IEOMChangeListInterface> {
  public:
    explicit ModelLoadEventObject(icu::UnicodeString className) : EOMObjectImpl(std::move(className)) {}

    icu::UnicodeString getDescription() override { return state_.state().description; }
    void setDescription(const icu::UnicodeString& description) override;
    bool getDistributionType() override { return state_.state().distributed; }
    void setDistributionType(bool distributed) override;
    SetPointer getLoadDefinitionSet() override;
    void setLoadDefinitionSet(const SetPointer& set) override;
    ListedLoadEvent getListing() override { return listing(); }
    // The live set the event names, or null, read from the event itself for the host's own readers.
    LoadDefinitionSetObject* definitionSet() const;
    // What `getListing` answers, as the event keeps it.
    const ListedLoadEvent& listing();
    // The entity the event keeps for its listing came, went or was renamed.
    void standInsChanged() override { shown_.current = false; }
    bool hearsOfStandIns() const override { return true; }
    // The event names another set, by a write or by undo or redo, or what its set lists changed.
    void definitionSetChanged() { shown_.definitionsCurrent = false; }
    // Its set may have changed while the event was out of the model or in the trash bin, when the
    // set tells no one.
    void enteredModel() override { definitionSetChanged(); }
    ConstraintPointer getReferenceConstraint() override;
    void setReferenceConstraint(const ConstraintPointer& constraint) override;
    Zyn::EOM::IEOMLoadEventSequence getApplications() override;
    void setApplications(const Zyn::EOM::IEOMLoadEventSequence& applications) override;
    void clearApplications() override;
    bool hasApplications() override;
    RegionPointer getRemoteRegion() override;
    void setRemoteRegion(const RegionPointer& region) override;
    void clearRemoteRegion() override;
    void setNodeTieRegions(const Zyn::EOM::IEOMRegionSequence& regions,
                           const Zyn::EOM::IEOMObjectSequence& instances) override;
    void clearNodeTieRegions() override;
    Zyn::EOM::IEOMRegionSequence getNodeTieRegions() override;
    // Names the region `to` wherever the event acts on a node tie through the region `from`; false,
    // and nothing written, when it names no such region.
    bool repointNodeTieRegion(ObjectId from, ObjectId to);
    Zyn::ZynSmartPointer<Zyn::EOM::IEOMCoordSystemInterface> getCoordinateSystem() override;
    void setCoordinateSystem(const Zyn::ZynSmartPointer<Zyn::EOM::IEOMCoordSystemInterface>& system) override;
    void setOrientation(double alpha, double beta, double gamma) override;
    void clearOrientation() override;
    bool isOrientationSet() override { return state_.state().orientationSet; }
    OrientationValue getOrientationValue() override { return state_.state().orientation; }
    void setOrientationValue(const OrientationValue& value) override;
    std::int32_t getKindCode() override;
    void setKindCode(std::int32_t code) override;
    std::int64_t getElementId() override { return state_.state().elementId; }
    void setElementId(std::int64_t id) override;
    void prepareModification1() override;
    void prepareModification2() override;
    void prepareModification3() override;
    void addChange(Zyn::EOM::ChangeRecord record) override { notices_.push_back(std::move(record)); }
    const std::vector<Zyn::EOM::ChangeRecord>& changes() override { return notices_; }
    // The applications the event names, live or not, for the host's own readers.
    const std::vector<ObjectId>& applicationIds() const { return state_.state().applications; }

  private:
    template <class Change>
    void change(Change&& apply);
    // What a listing shows of the event, kept together behind what says whether it holds: the name and
    // reference of its entity, taken when first asked after the entity came, went or was renamed,
    // and what its set lists, taken when first asked after the event named another set or the set
    // told it that what it lists changed, so that listing the event again looks up neither its
    // entity nor its set. No model state: undo and redo tell the event through its stand-ins, its
    // cell and its set.
    struct Shown {
        bool current = false;
        bool entity = false;
        bool definitionsCurrent = false;
        bool set = false;
        // Shares the sequences of the empty listing until first taken, so that an event that is
        // never listed holds no blocks of its own.
        ListedLoadEvent listing = noListing();
    };
    Shown shown_;
    NotifyingCell<ModelLoadEventObject, ModelLoadEventState, &ModelLoadEventObject::definitionSetChanged,
                  &ModelLoadEventState::definitionSet>
        state_{this};
    std::vector<Zyn::EOM::ChangeRecord> notices_;
};

// An event holds its live applications: they count among its children, after those of the tree,
// and answer it as their parent; the tree, and so the browser, shows none of them under it.
class ModelLoadEventEntity final
    : public EntityImpl<drovek::vorla::plugin::modeling::IModelLoadEventEntityInterface> {
  public:
    explicit ModelLoadEventEntity(icu::UnicodeString typeKey) : EntityImpl(std::move(typeKey)) {}
    Zyn::ZynSmartPointer<drovek::vorla::appfw::IEntityListInterface> getChildren() override;
    std::uint64_t getChildCount() override;
    Zyn::ZynSmartPointer<Zyn::EOM::IEOMModelLoadEventInterface> getModelLoadEvent() override;
    Zyn::ZynSmartPointer<drovek::vorla::plugin::modeling::IBaseEntityInterface> getLoadDefinitionEntity()
        override;
    Zyn::ZynResult_22_3 getItem(const std::string& key, EntityReference& item) override;
    Zyn::ZynResult_22_3 fillAllItems(IEntityReferenceListInterface& list) override;
    // The event's description; empty, and not written, without an event.
    icu::UnicodeString description();
    void setDescription(const icu::UnicodeString& description);

  protected:
    const EntityProperties& properties() const override;

  private:
    // The entities of the live applications, in the order the event names them.
    std::vector<ModelObject*> heldApplications() const;
};

// The entity type of a new model load event: it follows the set's load kind, or the class of its
// first definition when the set has no kind.
icu::UnicodeString modelLoadEventTypeFor(
    const Zyn::ZynSmartPointer<Zyn::EOM::IEOMLoadDefinitionSetInterface>& set);

}  // namespace host
