// Studies with their manager, the reference entities of scenario trees with theirs, and the
// scenario questions several services ask.

#include <unicode/unistr.h>

#include <vector>

#include "framework/kernel/zynobjectimpl.h"
#include "host/api/base/servicehelper.h"
#include "host/api/entity/entityfactory.h"
#include "host/api/keys/scenarios.h"
#include "host/api/scenarios/scenario.h"
#include "host/entity/entitykinds.h"
#include "host/model/entityimpl.h"
#include "host/model/frameworkobject.h"
#include "host/scenarios/scenarioentities.h"

namespace host {
namespace {

namespace modeling = drovek::vorla::plugin::modeling;
using modeling::EntityPointer;

// The part of a study held in the journaled value. The equality decides whether
// StudyEntity::change writes anything at all; the != used there is derived from this operator== by
// C++20.
struct StudyState {
    icu::UnicodeString description;
    bool current = false;
    bool operator==(const StudyState& other) const { return sameState(*this, other); }
};

// A study's name goes to the base class through rename, while its description and current mark go
// through change() into the journaled state.
class StudyEntity final : public EntityImpl<modeling::IStudyEntityInterface> {
  public:
    explicit StudyEntity(icu::UnicodeString typeKey) : EntityImpl(std::move(typeKey)) {}
    void setStudyName(const icu::UnicodeString& name) override { rename(name); }
    void setDescription(const icu::UnicodeString& description) override {
        change([&](StudyState& s) { s.description = description; });
    }
    icu::UnicodeString getDescription() override { return state_.state().description; }
    bool isCurrent() const { return state_.state().current; }
    void setCurrent(bool current) {
        change([&](StudyState& s) { s.current = current; });
    }

  private:
    // Applies the edit to a copy and calls edit() only when the copy differs, so setting a value
    // that is already there writes nothing. When the mark moves from the first of three studies to
    // the third, two studies are written and the middle one is left alone.
    template <class Change>
    void change(Change&& apply) {
        StudyState next = state_.state();
        apply(next);
        if (next != state_.state()) {
            state_.edit() = next;
        }
    }
    // Bound to its owning entity on construction. Reads go through state(); the one write is the
    // edit() call in change().
    Journaled<StudyState> state_{this};
};

// Collects the studies in the order in which the store lists them, which getCurrentStudyId relies
// on. An object filed under the study type that is not a StudyEntity is passed over. The pointers
// are borrowed from the store, so use them at once and don't keep them.
std::vector<StudyEntity*> liveStudies() {
    std::vector<StudyEntity*> studies;
    for (ModelObject* object : ModelStore::requireLive().ofType(entitytype::Study)) {
        if (auto* study = dynamic_cast<StudyEntity*>(object)) {
            studies.push_back(study);
        }
    }
    return studies;
}

class StudyManager final : public Zyn::Framework::ZynObjectImpl<drovek::vorla::appfw::IEntityManagerInterface,
                                                                modeling::IStudyEntityManagerInterface> {
  public:
    icu::UnicodeString getTypeName() override { return entitytype::Study; }
    drovek::vorla::appfw::IEntities getEntities() override {
        return ServiceHelper::getEntityFactory()->getEntitiesOfType(entitytype::Study);
    }
    // Counts StudyEntity objects in the store and does not go through getEntities(), so both could
    // differ if another class were filed under the study type.
    std::uint64_t getCount() override { return liveStudies().size(); }
    EntityPointer createEntity(const icu::UnicodeString& name, const EntityPointer& parent) override {
        return ServiceHelper::getEntityFactory()->createEntity(entitytype::Study, name, parent, false);
    }
    // The study marked current; without one, the last study made.
    std::int32_t getCurrentStudyId() override {
        const auto studies = liveStudies();
        // The first marked study in store order wins. With studies 4, 7 and 9 and the mark on 7
        // the answer is 7; with no mark it is 9, the last in the list.
        for (StudyEntity* study : studies) {
            if (study->isCurrent()) {
                return static_cast<std::int32_t>(study->id());
            }
        }
        // Zero stands for "no study"; the test also keeps back() from being called on an empty
        // vector.
        return studies.empty() ? 0 : static_cast<std::int32_t>(studies.back()->id());
    }
    void setCurrentStudy(std::int32_t id) override {
        const auto studies = liveStudies();
        // An id that belongs to no study must be turned away before the loop, which would
        // otherwise take the mark from the current study and give it to none.
        const bool known = std::any_of(studies.begin(), studies.end(),
                                       [&](StudyEntity* study) { return study->id() == id; });
        if (!known) {
            return;
        }
        // Walks over all the studies, not just the wanted one, so that the earlier mark is cleared
        // in the same pass.
        for (StudyEntity* study : studies) {
            study->setCurrent(study->id() == id);
        }
    }
    // The factory takes unsigned ids, so a negative id wraps before the lookup: -1 is asked for as
    // 4294967295.
    EntityPointer getStudy(std::int32_t id) override {
        return ServiceHelper::getEntityFactory()->getEntity(entitytype::Study,
                                                            static_cast<std::uint32_t>(id));
    }
};

// Stands for another model object, which it knows only by the id that
// RefEntityManager::makeReference records in it.
class RefEntity final : public EntityImpl<modeling::IRefEntityInterface> {
  public:
    explicit RefEntity(icu::UnicodeString typeKey) : EntityImpl(std::move(typeKey)) {}
    modeling::EntityPointer getReferencedEntity() override {
        // The object is looked up by its id on each call, so no pointer to it is kept here. An
        // entity that is in no store answers with an empty pointer.
        return store() == nullptr
                   ? modeling::EntityPointer()
                   : pointerTo<drovek::vorla::appfw::IEntityInterface>(store()->find(represented()));
    }
};

class RefEntityManager final
    : public Zyn::Framework::ZynObjectImpl<drovek::vorla::appfw::IEntityManagerInterface,
                                           modeling::IRefEntityManagerInterface> {
  public:
    icu::UnicodeString getTypeName() override { return entitytype::RefEntity; }
    drovek::vorla::appfw::IEntities getEntities() override {
        return ServiceHelper::getEntityFactory()->getEntitiesOfType(entitytype::RefEntity);
    }
    std::uint64_t getCount() override { return getEntities().size(); }
    EntityPointer createEntity(const icu::UnicodeString& name, const EntityPointer& parent) override {
        return ServiceHelper::getEntityFactory()->createEntity(entitytype::RefEntity, name, parent, false);
    }
    // Makes a parentless reference entity that carries the name the referenced entity has at this
    // moment; nothing here passes on a later renaming. The result is empty when the entity has no
    // model object, when that object is no longer live, or when the factory makes none.
    Zyn::ZynSmartPointer<modeling::IRefEntityInterface> makeReference(std::int32_t code,
                                                                      const EntityPointer& entity) override {
        (void)code;
        ModelObject* referenced = modelObjectOf(entity);
        if (referenced == nullptr || !referenced->live()) {
            return {};
        }
        ModelObject* reference = modelObjectOf(createEntity(referenced->name(), {}));
        if (reference == nullptr) {
            return {};
        }
        // Without this id getReferencedEntity() would have nothing to look up; createEntity takes
        // only a name and a parent, so it is set afterwards.
        reference->setRepresented(referenced->id());
        return pointerTo<modeling::IRefEntityInterface>(reference);
    }
};

// The manager class is fixed by the template argument, so the maker ignores the type key it is
// given. Each call makes a new manager, which works because the managers in this file have no
// fields of their own.
template <class Manager>
EntityKinds::ManagerMaker managerMaker() {
    return [](const icu::UnicodeString&) {
        return Zyn::ZynSmartPointer<drovek::vorla::appfw::IEntityManagerInterface>(
            Zyn::Framework::makeObject<Manager>());
    };
}

// The constant exists so that the lambda runs during static initialisation, normally before main.
// Each kind needs both entries, a maker for its entities and one for its manager.
const bool Registered = [] {
    EntityKinds::add(entitytype::Study, EntityKinds::makerOf<StudyEntity>());
    EntityKinds::addManager(entitytype::Study, managerMaker<StudyManager>());
    EntityKinds::add(entitytype::RefEntity, EntityKinds::makerOf<RefEntity>());
    EntityKinds::addManager(entitytype::RefEntity, managerMaker<RefEntityManager>());
    return true;
}();

}  // namespace
}  // namespace host

namespace drovek::vorla::plugin::modeling {

// Returns the model representation of a scenario and appends it, followed by the entities it
// refers to, to the caller's list. The list is not emptied first. Without a representation the
// result is empty and the list stays as it was.
EntityPointer ScenarioHelper::getSimRepEntity(
    const Zyn::ZynSmartPointer<Zyn::EOM::IEOMScenarioInterface>& scenario, appfw::IEntities& entities) {
    Zyn::ZynSmartPointer<IScenarioEntityInterface> entity;
    entity.narrowFrom(scenario.target(), false);
    EntityPointer representation = entity ? entity->getModelRep() : EntityPointer();
    if (!representation) {
        return {};
    }
    entities.push_back(representation);
    // The entity can be used unchecked here, because a representation can only have come from one.
    for (const auto& reference : entity->getModelRepEntities()) {
        entities.push_back(reference);
    }
    return representation;
}

// True when the scenario itself or one of its direct events has a results entity. Events of events
// are not visited: results on a step of the given scenario count, results one level below that
// step do not.
bool ScenarioHelper::hasResultData(const Zyn::ZynSmartPointer<Zyn::EOM::IEOMScenarioInterface>& scenario) {
    auto hasResults = [](const Zyn::ZynIService& object) {
        Zyn::ZynSmartPointer<IScenarioEntityInterface> entity;
        entity.narrowFrom(object.target(), false);
        return entity && !entity->getResultsEntity().isNull();
    };
    if (!scenario) {
        return false;
    }
    if (hasResults(scenario)) {
        return true;
    }
    const auto events = scenario->getEvents();
    return std::any_of(events.begin(), events.end(), hasResults);
}

// The empty result has two meanings: the scenario has no result data, or it has some but is no
// usage scenario.
Zyn::ZynSmartPointer<Zyn::EOM::IEOMUsageScenarioInterface> ScenarioHelper::getUsageScenario(
    const Zyn::ZynSmartPointer<Zyn::EOM::IEOMScenarioInterface>& scenario) {
    Zyn::ZynSmartPointer<Zyn::EOM::IEOMUsageScenarioInterface> usage;
    if (hasResultData(scenario)) {
        usage.narrowFrom(scenario.target(), false);
    }
    return usage;
}

// Takes the first event of the step. A null step is treated like one without events, and both give
// an empty pointer.
Zyn::ZynSmartPointer<Zyn::EOM::IEOMScenarioInterface> ScenarioHelper::getEventScenario(
    const Zyn::ZynSmartPointer<Zyn::EOM::IEOMScenarioInterface>& step) {
    const auto events = step ? step->getEvents() : Zyn::EOM::IEOMScenarioSequence();
    return events.empty() ? Zyn::ZynSmartPointer<Zyn::EOM::IEOMScenarioInterface>() : events[0];
}

// The scenarios read the model's events as they are asked for and pass over those that are not
// live, so nothing waits to be let go of: the switches of an event that left the model stay as they
// are, and the undo or restore that brings the event back finds them in place. A panel that calls
// these before it lists a scenario's events thus changes nothing in the model.
void ScenarioHelper::refreshLoadRegions() {}

void ScenarioHelper::refreshConstraintRegions() {}

// Asks the scenario once, on construction, and does not follow later changes. The constraint list
// goes first and the load list second; a null scenario leaves both as they were initialised.
AvailableEventsCache::AvailableEventsCache(
    const Zyn::ZynSmartPointer<Zyn::EOM::IEOMScenarioInterface>& scenario) {
    if (scenario) {
        scenario->getAvailableEvents(constraintEvents_, loadEvents_);
    }
}

}  // namespace drovek::vorla::plugin::modeling
