// The browser trees of buckling and linear-static scenarios: the scenario's entity with its
// containers, its steps and events. A build makes the tree and announces the scenario and its
// steps; a restore completes a tree whose entities may partly exist and hands back every entity it
// touched.

#include "host/api/base/servicehelper.h"
#include "host/api/entity/entityfactory.h"
#include "host/api/keys/scenarios.h"
#include "plugins/modelingplugin/bizlogic/scenarios/bucklingscenariobizlogicss.h"
#include "plugins/modelingplugin/bizlogic/scenarios/scenariotree.h"
#include "plugins/modelingplugin/bizlogic/toolkit/failurelog.h"
#include "plugins/modelingplugin/bizlogic/toolkit/interfacecast.h"

namespace drovek::vorla::plugin::modeling {
namespace {

using ScenarioPointer = Zyn::ZynSmartPointer<Zyn::EOM::IEOMScenarioInterface>;
constexpr int ModelRepsFolderText = 10449;
constexpr std::int32_t DisplacementResults = 1;
constexpr std::int32_t StressResults = 2;

// What a build or a restore does differently: a restore reuses the containers there are, marks
// what it makes, and lists what it touched; a build announces and attaches validation containers.
struct TreeWork {
    // This one pointer is both the mode and the list: TreeWork{} means a build,
    // TreeWork{&touchedEntities} a restore. The list belongs to the caller and must outlive the
    // work.
    appfw::IEntities* touched = nullptr;
    bool restoring() const { return touched != nullptr; }
    // Does nothing in a build and skips an empty entity, so the tree functions call it in both
    // modes and pass lookup results unchecked.
    void touch(const EntityPointer& entity) const {
        if (touched != nullptr && entity) {
            touched->push_back(entity);
        }
    }
};

// The container of the type under the parent: found when restoring, else made, named and linked.
EntityPointer container(const TreeWork& work, const EntityPointer& parent, const icu::UnicodeString& typeKey,
                        const icu::UnicodeString& name = {}) {
    // A container that is found goes back as it is: not renamed, marked or linked again, and not
    // put on the touched list. That list gets only the containers made below.
    if (work.restoring()) {
        if (auto found = scenariotree::childOfType(parent, typeKey)) {
            return found;
        }
    }
    auto made = scenariotree::newContainer(typeKey);
    if (!made) {
        return {};
    }
    // Callers that pass no name, as for ExportScenarioSettings, leave the container with the name
    // it was made with.
    if (!name.isEmpty()) {
        scenariotree::rename(made, name);
    }
    // Only a container that a restore had to make carries the new-child mark; in a build every
    // container is new, so none is marked.
    if (const auto marks = softCast<IScenarioContainerEntityInterface>(made); marks && work.restoring()) {
        marks->setNewChild(true);
    }
    // Linked last, so the container already has its name and mark when it enters the tree.
    scenariotree::linkUnder(parent, made);
    work.touch(made);
    return made;
}

void addModelRepsFolder(const TreeWork& work, const ScenarioPointer& scenario, const EntityPointer& entity) {
    // Asked before container() runs, because afterwards a folder that was found can't be told from
    // one just made.
    const bool existed =
        work.restoring() && scenariotree::childOfType(entity, host::entitytype::ScenarioModelReps);
    const auto folder = softCast<IGroupEntityInterface>(container(
        work, entity, host::entitytype::ScenarioModelReps, scenariotree::text(ModelRepsFolderText)));
    // A folder that was there before the restore keeps its contents; filling it again would hang a
    // further reference under it.
    if (!folder || existed) {
        return;
    }
    folder->setFolder(true);
    appfw::IEntities found;
    // The call answers the representation and also fills the list of found entities, which matters
    // only to a restore.
    const auto representation = ScenarioHelper::getSimRepEntity(scenario, found);
    const auto manager = softCast<IRefEntityManagerInterface>(
        host::ServiceHelper::getEntityFactory()->getEntityManager(host::entitytype::RefEntity));
    // The folder gets a reference to the representation, not the representation itself. Without a
    // representation or a manager the reference is empty and the folder stays without a child.
    const auto reference = representation && manager ? manager->makeReference(0, representation)
                                                     : Zyn::ZynSmartPointer<IRefEntityInterface>();
    if (reference) {
        scenariotree::linkUnder(softCast<appfw::IEntityInterface>(folder),
                                softCast<appfw::IEntityInterface>(reference));
        work.touch(softCast<appfw::IEntityInterface>(reference));
        for (const auto& one : found) {
            work.touch(one);
        }
    }
}

// The head every build and restore shares: the scenario's entity and, for a scenario, its folder
// and its loads and constraints. Answers the entity, or empty.
EntityPointer treeHead(const TreeWork& work, const ScenarioPointer& scenario, bool& isScenario) {
    // Cleared first so that every early return leaves a definite answer. Callers see three cases:
    // no entity, an entity below or beside scenario level with the flag false, or a scenario's
    // entity with the flag true and its head containers in place.
    isScenario = false;
    if (!scenario) {
        return {};
    }
    auto entity = scenariotree::entityOfObject(scenario);
    if (!entity) {
        return {};
    }
    work.touch(entity);
    // An object of another level, such as a step, gets neither folder nor loads container; its
    // entity alone is the answer.
    if (scenario->getLevel() != static_cast<std::int32_t>(host::ScenarioLevel::Scenario)) {
        return entity;
    }
    isScenario = true;
    addModelRepsFolder(work, scenario, entity);
    (void)container(work, entity, host::entitytype::SeqScenarioLoadsConstraints,
                    scenariotree::text("SEQSCENARIO_LOADS_CONSTRAINTS_NAME"));
    return entity;
}

// Links the entity that stands for a settings or status object. An absent object is caught before
// the lookup, and an object without an entity adds nothing to the tree.
void linkObjectEntity(const TreeWork& work, const EntityPointer& parent, const Zyn::ZynIService& object) {
    const auto entity = object ? scenariotree::entityOfObject(object) : EntityPointer();
    if (entity) {
        scenariotree::linkUnder(parent, entity);
        work.touch(entity);
    }
}

// The answer type is deduced from the query, so guardOperation gets a default-built value of that
// same type. For getSteps and getEvents this is an empty sequence, which the callers' loops simply
// pass over.
template <class Guarded>
auto guarded(const char* what, Guarded&& query) {
    using Answer = decltype(query());
    return guardOperation(what, Answer(), std::forward<Guarded>(query));
}

// Hangs the first step's events directly under the scenario's entity, so the static tree has no
// node for the step between them. The buckling tree differs: there the events sit under their
// step.
void staticEvents(const TreeWork& work, const ScenarioPointer& step, const EntityPointer& scenario) {
    const auto events = guarded("BucklingScenarioBizLogicSS::buildLinearStaticScenarioStructure",
                                [&] { return step->getEvents(); });
    for (const auto& event : events) {
        const auto entity =
            strictCast<ILinearStaticScenarioEntityInterface>(scenariotree::entityOfObject(event));
        // An event whose entity is not a linear-static one is left out of the tree, containers
        // included.
        if (!entity) {
            continue;
        }
        const auto asEntity = softCast<appfw::IEntityInterface>(entity);
        (void)container(work, asEntity, host::entitytype::SeqScenarioLoadsConstraints,
                        scenariotree::text("SEQSCENARIO_LOADS_CONSTRAINTS_NAME"));
        const std::int32_t kind = entity->getResultKind();
        // Results containers are made in a build only, and only for kinds 1 and 2: an event of
        // kind 3 gets its loads container but no results container. A restore does not add one
        // that is absent.
        if (!work.restoring() && (kind == DisplacementResults || kind == StressResults)) {
            (void)container(work, asEntity, host::entitytype::ScenarioResults);
        }
        scenariotree::linkUnder(scenario, asEntity);
        work.touch(asEntity);
    }
}

// Fails when there is no entity or it is not a linear-static one. Everything after that check
// answers success, even when the tree ends at its head.
Zyn::ZynResult_22_3 staticTree(const TreeWork& work, const ScenarioPointer& scenario,
                               BucklingScenarioBizLogicSS::StaticEntity& out) {
    bool isScenario = false;
    const auto entity = treeHead(work, scenario, isScenario);
    out = strictCast<ILinearStaticScenarioEntityInterface>(entity);
    if (!out) {
        return scenariotree::failed();
    }
    const auto steps = isScenario ? guarded("BucklingScenarioBizLogicSS::buildLinearStaticScenarioStructure",
                                            [&] { return scenario->getSteps(); })
                                  : Zyn::EOM::IEOMScenarioSequence();
    // The answers are dropped here; the rest of the tree is built from the first step alone.
    for (const auto& step : steps) {
        (void)scenariotree::entityOfObject(step);
    }
    // Reached with no steps for an object below scenario level too. It guards steps[0], and a
    // build that stops here announces nothing.
    if (steps.empty()) {
        return {};
    }
    const auto& step = steps[0];
    linkObjectEntity(work, entity, step->getSimulationSettings());
    linkObjectEntity(work, entity, step->getSimulationStatus());
    (void)container(work, entity, host::entitytype::ExportScenarioSettings);
    // Announced once settings, status and export container hang under the entity, but before the
    // events are added.
    if (!work.restoring()) {
        scenariotree::announceAdded(entity);
    }
    staticEvents(work, step, entity);
    return {};
}

// The later step of the class among the scenario's steps.
ScenarioPointer stepOfClass(const Zyn::EOM::IEOMScenarioSequence& steps, const char16_t* className) {
    ScenarioPointer found;
    for (const auto& step : steps) {
        // The loop runs on after a match, so for the steps static, buckling, static the static
        // class answers the third. Empty steps are skipped, and no match gives an empty pointer.
        if (step && step->getTypeName() == className) {
            found = step;
        }
    }
    return found;
}

void bucklingStepTree(const TreeWork& work, const ScenarioPointer& step, const EntityPointer& scenario) {
    const auto entity = softCast<appfw::IEntityInterface>(
        strictCast<IBucklingScenarioEntityInterface>(scenariotree::entityOfObject(step)));
    // A step whose entity is not a buckling one adds nothing, its events included.
    if (!entity) {
        return;
    }
    scenariotree::linkUnder(scenario, entity);
    work.touch(entity);
    if (!work.restoring()) {
        scenariotree::announceAdded(entity);
    }
    const auto events = guarded("BucklingScenarioBizLogicSS::buildBucklingScenarioStructure",
                                [&] { return step->getEvents(); });
    for (const auto& event : events) {
        const auto eventEntity = scenariotree::entityOfObject(event);
        scenariotree::linkUnder(entity, eventEntity);
        work.touch(eventEntity);
        (void)container(work, eventEntity, host::entitytype::SeqScenarioLoadsConstraints,
                        scenariotree::text("SEQSCENARIO_LOADS_CONSTRAINTS_NAME"));
    }
    // Attached after the events, and only in a build.
    if (!work.restoring()) {
        scenariotree::attachValidationContainer(entity);
    }
}

// Only the step itself is linked into the tree. Its status and events are merely reported to the
// restore's list, so in a build those lookups add no links.
void preloadStepTree(const TreeWork& work, const ScenarioPointer& step, const EntityPointer& scenario) {
    const auto entity = softCast<appfw::IEntityInterface>(
        strictCast<ILinearStaticScenarioEntityInterface>(scenariotree::entityOfObject(step)));
    if (!entity) {
        return;
    }
    scenariotree::linkUnder(scenario, entity);
    work.touch(entity);
    work.touch(scenariotree::entityOfObject(step->getSimulationStatus()));
    const auto events = guarded("BucklingScenarioBizLogicSS::buildBucklingScenarioStructure",
                                [&] { return step->getEvents(); });
    for (const auto& event : events) {
        work.touch(scenariotree::entityOfObject(event));
    }
    if (!work.restoring()) {
        scenariotree::announceAdded(entity);
        scenariotree::attachValidationContainer(entity);
    }
}

Zyn::ZynResult_22_3 bucklingTree(const TreeWork& work, const ScenarioPointer& scenario,
                                 BucklingScenarioBizLogicSS::BucklingEntity& out) {
    bool isScenario = false;
    const auto entity = treeHead(work, scenario, isScenario);
    out = strictCast<IBucklingScenarioEntityInterface>(entity);
    // An entity of the right type that is not at scenario level is a success with no steps
    // handled; only a missing or wrongly typed entity fails.
    if (!out || !isScenario) {
        return out ? Zyn::ZynResult_22_3() : scenariotree::failed();
    }
    const auto steps = guarded("BucklingScenarioBizLogicSS::buildBucklingScenarioStructure",
                               [&] { return scenario->getSteps(); });
    // Steps are picked by class, not by position, and either may be absent.
    const auto preload = stepOfClass(steps, host::objectclass::LinearStaticsScenario);
    const auto buckling = stepOfClass(steps, host::objectclass::BucklingScenario);
    // These belong to the scenario's entity, not the step's. The status entity is only listed for
    // a restore, while the settings entity is linked as well.
    if (buckling) {
        linkObjectEntity(work, entity, buckling->getSimulationSettings());
        work.touch(scenariotree::entityOfObject(buckling->getSimulationStatus()));
        (void)container(work, entity, host::entitytype::SeqScenarioSimStatus);
        (void)container(work, entity, host::entitytype::ExportScenarioSettings);
    }
    // The preload step goes first, so its node is linked ahead of the buckling step's whatever
    // their order in the scenario.
    if (preload) {
        preloadStepTree(work, preload, entity);
    }
    if (buckling) {
        bucklingStepTree(work, buckling, entity);
    }
    return {};
}

}  // namespace

Zyn::ZynResult_22_3 BucklingScenarioBizLogicSS::buildBucklingScenarioStructure(
    const Zyn::ZynSmartPointer<Zyn::EOM::IEOMBucklingScenarioInterface>& scenario,
    BucklingEntity& scenarioEntity) {
    // Cleared before any work, so a caller's earlier entity can't be mistaken for this build's
    // result. An empty scenario ends in the failed answer.
    scenarioEntity = BucklingEntity();
    return bucklingTree(TreeWork{}, softCast<Zyn::EOM::IEOMScenarioInterface>(scenario), scenarioEntity);
}

Zyn::ZynResult_22_3 BucklingScenarioBizLogicSS::restoreBucklingScenarioStructure(
    const Zyn::ZynSmartPointer<Zyn::EOM::IEOMBucklingScenarioInterface>& scenario,
    BucklingEntity& scenarioEntity, appfw::IEntities& touchedEntities) {
    scenarioEntity = BucklingEntity();
    touchedEntities = appfw::IEntities();
    // Passing the list's address is what switches the shared code to restoring. After a failure
    // the list may still hold entries, since treeHead lists the entity before its type is checked.
    return bucklingTree(TreeWork{&touchedEntities}, softCast<Zyn::EOM::IEOMScenarioInterface>(scenario),
                        scenarioEntity);
}

Zyn::ZynResult_22_3 BucklingScenarioBizLogicSS::buildLinearStaticScenarioStructure(
    const Zyn::ZynSmartPointer<Zyn::EOM::IEOMScenarioInterface>& scenario, StaticEntity& scenarioEntity) {
    scenarioEntity = StaticEntity();
    // Shares staticTree with the restore; without a list it makes every container anew and
    // announces the scenario.
    return staticTree(TreeWork{}, scenario, scenarioEntity);
}

Zyn::ZynResult_22_3 BucklingScenarioBizLogicSS::restoreLinearStaticScenarioStructure(
    const Zyn::ZynSmartPointer<Zyn::EOM::IEOMScenarioInterface>& scenario, StaticEntity& scenarioEntity,
    appfw::IEntities& touchedEntities) {
    scenarioEntity = StaticEntity();
    touchedEntities = appfw::IEntities();
    // The list was emptied above, so it holds this restore's entities only.
    return staticTree(TreeWork{&touchedEntities}, scenario, scenarioEntity);
}

}  // namespace drovek::vorla::plugin::modeling
