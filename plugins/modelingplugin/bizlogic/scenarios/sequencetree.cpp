// The browser tree of a sequential scenario: the scenario's entity with its six containers (model
// representations, system attributes, loads and constraints, settings, status, export settings)
// and the entities of its steps. A build makes the whole tree and announces each step; a restore
// makes only the containers the entity lacks, marks them as new and lists what it touched.

#include "host/api/base/servicehelper.h"
#include "host/api/entity/entityfactory.h"
#include "host/api/keys/scenarios.h"
#include "plugins/modelingplugin/bizlogic/scenarios/dynamicsceanriobizlogic.h"
#include "plugins/modelingplugin/bizlogic/scenarios/scenariotree.h"
#include "plugins/modelingplugin/bizlogic/toolkit/interfacecast.h"

namespace drovek::vorla::plugin::modeling {
namespace {

using ScenarioPointer = Zyn::ZynSmartPointer<Zyn::EOM::IEOMScenarioInterface>;
constexpr int ModelRepsFolderText = 10449;

// What a build and a restore do differently: a restore looks for each container among the
// children the entity had before it began, marks what it makes and lists every entity it handles.
struct SequenceTreeWork {
    // This pointer also selects the mode: null means a build, anything else a restore. The list
    // belongs to the caller and must outlive this object.
    appfw::IEntities* touched = nullptr;
    // Filled only by a restore, before any container is added, so containers made during the run
    // do not count as ones the entity already had.
    appfw::IEntities children;

    bool restoring() const { return touched != nullptr; }
    // Does nothing in a build. Empty entities are left out, so callers can pass the result of a
    // cast unchecked, but an entity handed in twice is listed twice.
    void touch(const EntityPointer& entity) const {
        if (touched != nullptr && entity) {
            touched->push_back(entity);
        }
    }
    // Children are matched by type name alone, so a single child of the type is enough, whatever
    // it is called or contains.
    bool hadChild(const icu::UnicodeString& typeKey) const {
        for (const auto& child : children) {
            if (child && child->getTypeName() == typeKey) {
                return true;
            }
        }
        return false;
    }
};

// Acts only in a restore, and entities without the container interface stay unmarked.
void markNew(const SequenceTreeWork& work, const Zyn::ZynIService& entity) {
    if (!work.restoring()) {
        return;
    }
    if (const auto marks = softCast<IScenarioContainerEntityInterface>(entity)) {
        marks->setNewChild(true);
    }
}

// A container of the type, named when a name is given and linked under the scenario; a restore
// makes it only when the scenario had none. Empty when nothing was made.
template <class Typed>
Zyn::ZynSmartPointer<Typed> addContainer(const SequenceTreeWork& work, const EntityPointer& scenario,
                                         const icu::UnicodeString& typeKey,
                                         const icu::UnicodeString& name = {}) {
    // The empty return looks the same to the caller as a failed creation: in both cases there is
    // no new container to fill.
    if (work.restoring() && work.hadChild(typeKey)) {
        return {};
    }
    auto made = strictCast<Typed>(scenariotree::newContainer(typeKey));
    if (!made) {
        return {};
    }
    // The mark and the name are set before linking, so the container already carries both when it
    // joins the scenario.
    markNew(work, made);
    const auto entity = softCast<appfw::IEntityInterface>(made);
    if (!name.isEmpty()) {
        scenariotree::rename(entity, name);
    }
    scenariotree::linkUnder(scenario, entity);
    work.touch(entity);
    return made;
}

void addModelRepsFolder(const SequenceTreeWork& work, const ScenarioPointer& scenario,
                        const EntityPointer& entity) {
    const auto folder = addContainer<IGroupEntityInterface>(work, entity, host::entitytype::ScenarioModelReps,
                                                            scenariotree::text(ModelRepsFolderText));
    // A folder that was already there ends the work here, so a restore does not add a second
    // reference to it or look into its contents.
    if (!folder) {
        return;
    }
    folder->setFolder(true);
    appfw::IEntities found;
    // The call returns the representation to refer to and also takes a list, whose entities are
    // reported as touched further down.
    const auto representation = ScenarioHelper::getSimRepEntity(scenario, found);
    if (!representation) {
        return;
    }
    const auto manager = softCast<IRefEntityManagerInterface>(
        host::ServiceHelper::getEntityFactory()->getEntityManager(host::entitytype::RefEntity));
    const auto reference =
        manager ? manager->makeReference(0, representation) : Zyn::ZynSmartPointer<IRefEntityInterface>();
    // Without a representation, an entity manager or a reference, the folder stays in the tree but
    // empty.
    if (!reference) {
        return;
    }
    markNew(work, reference);
    scenariotree::linkUnder(softCast<appfw::IEntityInterface>(folder),
                            softCast<appfw::IEntityInterface>(reference));
    work.touch(softCast<appfw::IEntityInterface>(reference));
    // Reached only once the reference has been made and linked, so these entities are not listed
    // when an earlier step gave up.
    for (const auto& one : found) {
        work.touch(one);
    }
}

// The containers are linked under the scenario in the order of these calls. Each result is
// ignored, so one that cannot be made does not hold back the others.
void addContainers(const SequenceTreeWork& work, const ScenarioPointer& scenario,
                   const EntityPointer& entity) {
    addModelRepsFolder(work, scenario, entity);
    (void)addContainer<ISeqScenarioSysAttrEntityInterface>(work, entity,
                                                           host::entitytype::SeqScenarioSysAttributes,
                                                           scenariotree::text("SYSTEM_ATTRIBUTES_NAME"));
    (void)addContainer<ISeqScenarioLoadsConstraintsEntityInterface>(
        work, entity, host::entitytype::SeqScenarioLoadsConstraints,
        scenariotree::text("SEQSCENARIO_LOADS_CONSTRAINTS_NAME"));
    (void)addContainer<ISeqScenarioSimSettingsEntityInterface>(work, entity,
                                                               host::entitytype::SeqScenarioSimSettings);
    (void)addContainer<ISeqScenarioSimStatusEntityInterface>(work, entity,
                                                             host::entitytype::SeqScenarioSimStatus);
    (void)addContainer<IExportScenarioSettingsEntityInterface>(work, entity,
                                                               host::entitytype::ExportScenarioSettings);
}

// What a build makes under a step that has joined the scenario: the entities of its status,
// settings and events, a results entity when its results source holds results, and its
// validation container.
void buildStepContents(const ScenarioPointer& step, const EntityPointer& stepEntity) {
    (void)scenariotree::entityOfObject(step->getSimulationStatus());
    (void)scenariotree::entityOfObject(step->getSimulationSettings());
    for (const auto& event : step->getEvents()) {
        (void)scenariotree::entityOfObject(event);
    }
    // The results may come from a scenario other than the step itself, so the source is the one
    // asked whether it holds data. The results entity still goes under the step.
    const auto source = step->getResultsSourceScenario();
    if (source && ScenarioHelper::hasResultData(source)) {
        scenariotree::linkUnder(stepEntity, scenariotree::newContainer(host::entitytype::ScenarioResults));
    }
    const auto access = softCast<IValidationContainerAccessInterface>(stepEntity);
    if (!access) {
        return;
    }
    (void)access->prepareValidationContainer();
    // The container is fetched only after it has been prepared, and a step that still has none is
    // left without one.
    if (const auto container = access->getValidationContainer()) {
        scenariotree::linkUnder(stepEntity, softCast<appfw::IEntityInterface>(container));
    }
}

void addSteps(const SequenceTreeWork& work, const ScenarioPointer& scenario, const EntityPointer& entity) {
    const auto factory = host::ServiceHelper::getEntityFactory();
    for (const auto& step : scenario->getSteps()) {
        if (!step) {
            continue;
        }
        const auto object = softCast<Zyn::EOM::IEOMObjectInterface>(step);
        // A restore asks for the entity that belongs to the step's object, while a build has a new
        // one created. A step without an entity is skipped and the remaining steps are still
        // handled.
        const auto stepEntity = work.restoring() ? factory->getEntityForObject(object)
                                                 : factory->createEntityForObject(object, {});
        if (!stepEntity) {
            continue;
        }
        // Done in both modes, so a restore links the entity of every step it obtains, not just the
        // ones that were missing.
        scenariotree::linkUnder(entity, stepEntity);
        work.touch(stepEntity);
        // The step is announced once it is linked under the scenario, and its contents follow
        // after that. A restore does neither and leaves what lies below the step as it is.
        if (!work.restoring()) {
            scenariotree::announceAdded(stepEntity);
            buildStepContents(step, stepEntity);
        }
    }
}

// The common path of build and restore; the work object decides how they differ. Both failures
// return before the first entity is touched, so a failed restore leaves its list empty.
Zyn::ZynResult_22_3 sequenceTree(SequenceTreeWork& work, const ScenarioPointer& scenario,
                                 EntityPointer& scenarioEntity) {
    if (!scenario) {
        return scenariotree::failed();
    }
    const auto factory = host::ServiceHelper::getEntityFactory();
    const auto object = softCast<Zyn::EOM::IEOMObjectInterface>(scenario);
    scenarioEntity = strictCast<appfw::IEntityInterface>(
        work.restoring() ? factory->getEntityForObject(object) : factory->createEntityForObject(object, {}));
    if (!scenarioEntity) {
        return scenariotree::failed();
    }
    work.touch(scenarioEntity);
    // A scenario object at another level gets its own entity and nothing below it, and this counts
    // as success.
    if (scenario->getLevel() != static_cast<std::int32_t>(host::ScenarioLevel::Scenario)) {
        return {};
    }
    // The children must be read before the containers are added, because the test for an existing
    // container uses this list. Were it left empty, a restore would make all the containers again.
    if (work.restoring()) {
        if (const auto children = scenarioEntity->getChildren()) {
            work.children = children->getEntities();
        }
    }
    // Containers go in before the steps. For a restore where only the status container is missing
    // and there are two steps with entities, the touched list ends with four entries: the
    // scenario, the new status container and the two steps.
    addContainers(work, scenario, scenarioEntity);
    addSteps(work, scenario, scenarioEntity);
    return {};
}

}  // namespace

Zyn::ZynResult_22_3 DynamicSceanrioBizLogic::buildSequentialScenarioEntities(const ScenarioObject& scenario,
                                                                             EntityPointer& scenarioEntity) {
    scenarioEntity = EntityPointer();
    // The default work object has no list of touched entities, which makes this run a build.
    SequenceTreeWork work;
    return sequenceTree(work, scenario, scenarioEntity);
}

Zyn::ZynResult_22_3 DynamicSceanrioBizLogic::restoreSequentialScenarioEntities(const ScenarioObject& scenario,
                                                                               EntityPointer& scenarioEntity,
                                                                               appfw::IEntities& touched) {
    // The caller's list is emptied first, so that after the run it holds only what this restore
    // handled.
    touched = appfw::IEntities();
    scenarioEntity = EntityPointer();
    SequenceTreeWork work{&touched, {}};
    return sequenceTree(work, scenario, scenarioEntity);
}

}  // namespace drovek::vorla::plugin::modeling
