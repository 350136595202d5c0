// The browser tree of a sequential scenario through the loaded library: a build gives the scenario
// its six containers and its steps, announcing each step; a restore makes only what is missing,
// marked as new, and hands back what it touched.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/api/keys/scenarios.h"
#include "host/api/model/eommodel.h"
#include "host/api/observers/plugineventmanager.h"
#include "host/api/scenarios/scenario.h"
#include "host/api/session/persistence.h"
#include "host/api/solver/simulation.h"
#include "plugins/modelingplugin/api/isequentialscenariosbizlogic.h"
#include "tests/scenarios/scenariotestsupport.h"

namespace {

namespace modeling = drovek::vorla::plugin::modeling;
using modeling::EntityPointer;
using scenariotest::as;
using scenariotest::childNames;
using scenariotest::Refused;
using scenariotest::ScenarioBench;
using scenariotest::utf8;
using ScenarioObject = Zyn::ZynSmartPointer<Zyn::EOM::IEOMScenarioInterface>;

// Each entry is the child's type name, a colon and its name, as childNames writes them; three
// containers have an empty name, so nothing follows the colon. The order is that of the tree and
// is compared as such.
const std::vector<std::string> SixContainers{
    "Simulation.Modeling.ScenarioModelReps:Model Representations",
    "Simulation.Modeling.SeqScenarioSysAttributes:System Attributes",
    "Simulation.Modeling.SeqScenarioLoadsConstraints:Loads and Constraints",
    "Simulation.Modeling.SeqScenarioSimSettings:",
    "Simulation.Modeling.SeqScenarioSimStatus:",
    "Simulation.Modeling.ExportScenarioSettings:",
};

// Keeps the scenario as a bare object, so each test decides when entities come into being. Build
// and restore are the two calls under test, each wrapped in act because they change the model.
struct TreeBench {
    ScenarioBench model;
    modeling::ISequentialScenariosBizLogic* logic =
        host::RegistryAccess::feature<modeling::ISequentialScenariosBizLogic>("CreateSequentialScenarios");
    ScenarioObject scenario;

    // A sequential scenario object "Seq" with a linear-statics, a modes and a frequency-response
    // step, each with one event, and no entity yet.
    TreeBench() {
        model.bench.act([&] {
            // Goes through the object factory, not the entity factory, which is what leaves the
            // tree without entities until the first build.
            scenario =
                as<Zyn::EOM::IEOMScenarioInterface>(host::ServiceHelper::getEOMObjectFactory()->createObject(
                    host::objectclass::DynamicScenario, u"Seq", host::ServiceHelper::getCurrentModel()));
            for (const auto* cls :
                 {host::objectclass::LinearStaticsScenario, host::objectclass::ModesScenario,
                  host::objectclass::FrequencyResponseScenario}) {
                (void)scenario->addStep(cls, u"Step")->addEvent(u"StepEvent");
            }
        });
    }
    // The entity is filled by the logic and is null after a refusal, even when the caller passes
    // in one from an earlier call.
    Zyn::ZynResult_22_3 build(const ScenarioObject& object, EntityPointer& entity) {
        Zyn::ZynResult_22_3 result;
        model.bench.act([&] { result = logic->buildSequentialScenarioEntities(object, entity); });
        return result;
    }
    // touched receives the scenario first, then the containers made, then the steps. It is
    // replaced on each call, not appended to.
    Zyn::ZynResult_22_3 restore(const ScenarioObject& object, EntityPointer& entity,
                                drovek::vorla::appfw::IEntities& touched) {
        Zyn::ZynResult_22_3 result;
        model.bench.act([&] { result = logic->restoreSequentialScenarioEntities(object, entity, touched); });
        return result;
    }
    // Looked up on each call, because the entity may be made by a build that runs after the bench
    // is set up. It is null as long as the step has none.
    EntityPointer stepEntity(std::size_t index) {
        return host::ServiceHelper::getEntityFactory()->getEntityForObject(
            as<Zyn::EOM::IEOMObjectInterface>(scenario->getSteps()[index]));
    }
};

std::vector<std::string> childTypes(const EntityPointer& entity) {
    std::vector<std::string> types;
    for (const auto& child : entity->getChildren()->getEntities()) {
        types.push_back(utf8(child->getTypeName()));
    }
    return types;
}

TEST(SequenceTree, ABuildGivesTheScenarioItsContainersAndAnnouncesEveryStepInOrder) {
    TreeBench tree;
    ASSERT_NE(tree.logic, nullptr);
    // The published list is shared through the manager's instance and may hold earlier events, so
    // the test reads from this offset on.
    const std::size_t announcedBefore = host::PluginEventManager::instance().published().size();
    EntityPointer entity;
    ASSERT_TRUE(tree.build(tree.scenario, entity).isOk());
    ASSERT_TRUE(entity);
    EXPECT_EQ(utf8(entity->getName()), "Seq");

    auto names = childNames(entity);
    // Six containers and three steps. The size is asserted because the next line cuts off the
    // first six.
    ASSERT_EQ(names.size(), 9U);
    EXPECT_EQ(std::vector<std::string>(names.begin(), names.begin() + 6), SixContainers);
    const auto folder = as<modeling::IGroupEntityInterface>(entity->getChildren()->getEntities()[0]);
    EXPECT_TRUE(folder->isFolder());
    // A first build does not mark its containers as new; that mark is kept for what a restore
    // adds. The folder is empty because this scenario has no model representation.
    EXPECT_FALSE(folder->isNewChild());
    EXPECT_TRUE(as<drovek::vorla::appfw::IEntityInterface>(folder)->getChildren()->getEntities().empty());

    const auto& published = host::PluginEventManager::instance().published();
    // Exactly one event per step, so the loop can pair published[announcedBefore + step] with the
    // step of the same index.
    ASSERT_EQ(published.size(), announcedBefore + 3);
    for (std::size_t step = 0; step < 3; ++step) {
        const auto stepEntity = tree.stepEntity(step);
        ASSERT_TRUE(stepEntity);
        EXPECT_EQ(stepEntity->getParent().target(), entity.target());
        EntityPointer announced;
        // The payload is an any value; extraction fails when it holds something other than an
        // entity pointer, and announced would then stay null.
        ASSERT_TRUE(published[announcedBefore + step].payload >>= announced);
        EXPECT_EQ(published[announcedBefore + step].id, host::PluginEvent::ScenarioAdded);
        EXPECT_EQ(announced.target(), stepEntity.target());
        // Without results of its own a step shows only its validation container.
        EXPECT_EQ(childTypes(stepEntity),
                  std::vector<std::string>{"Simulation.Modeling.ValidationContainer"});
        const auto events = as<Zyn::EOM::IEOMScenarioInterface>(stepEntity)->getEvents();
        // The build reaches down to the events: each step's event object has an entity too,
        // although it is not among the step's children.
        EXPECT_TRUE(host::ServiceHelper::getEntityFactory()->getEntityForObject(
            as<Zyn::EOM::IEOMObjectInterface>(events[0])));
    }
}

TEST(SequenceTree, TheModelRepresentationFolderReferencesTheScenariosRepresentation) {
    TreeBench tree;
    const auto bracket = tree.model.bench.addPlate("Bracket", {100.0, 50.0, 2.0});
    const auto part =
        host::ServiceHelper::getRootManager()->getEntity(host::EntityReference(0, bracket.partEntityId));
    tree.model.bench.act([&] {
        // The representation is set through the entity's interface, so the scenario needs its
        // entity before the build. The build then has to work with an entity that exists already.
        const auto entity = host::ServiceHelper::getEntityFactory()->createEntityForObject(
            as<Zyn::EOM::IEOMObjectInterface>(tree.scenario), {});
        (void)as<modeling::IScenarioEntityInterface>(entity)->setModelRep(part);
    });
    EntityPointer entity;
    ASSERT_TRUE(tree.build(tree.scenario, entity).isOk());
    const auto folder = entity->getChildren()->getEntities()[0];
    const auto inFolder = folder->getChildren()->getEntities();
    ASSERT_EQ(inFolder.size(), 1U);
    // The folder holds a reference entity that points to the part, not the part itself, so the
    // part keeps its own place in the tree.
    EXPECT_EQ(as<modeling::IRefEntityInterface>(inFolder[0])->getReferencedEntity().target(), part.target());
}

TEST(SequenceTree, AStepWithResultsOfAnEarlierRunGetsAResultsEntity) {
    TreeBench tree;
    EntityPointer entity;
    ASSERT_TRUE(tree.build(tree.scenario, entity).isOk());
    Zyn::Nalv::SimulationResult outcome;
    // Both results are ignored: the run is there only to leave results with the steps, and what
    // its checks find does not matter here.
    tree.model.bench.act(
        [&] { (void)tree.logic->runSequentialScenario(entity->getEntityReference(), outcome); });
    // Counts children of the results type alone, so the step's validation container does not
    // disturb the comparison.
    const auto withResults = [&](const EntityPointer& step) {
        const auto types = childTypes(step);
        return std::count(types.begin(), types.end(), "Simulation.Modeling.ScenarioResults");
    };
    const auto before = withResults(tree.stepEntity(0));
    // The run has to have left results with the step, or the second build would have nothing to
    // show.
    ASSERT_TRUE(as<modeling::IScenarioEntityInterface>(tree.stepEntity(0))->getResultsEntity());
    ASSERT_TRUE(tree.build(tree.scenario, entity).isOk());
    // The count is taken after the run and grows by one with the build alone, so it is the build
    // that puts the results entity under the step.
    EXPECT_EQ(withResults(tree.stepEntity(0)), before + 1);
}

TEST(SequenceTree, ARestoreMakesOnlyTheMissingContainersMarkedAsNew) {
    TreeBench tree;
    EntityPointer entity;
    ASSERT_TRUE(tree.build(tree.scenario, entity).isOk());
    const std::size_t announced = host::PluginEventManager::instance().published().size();

    // A whole tree: nothing is made; the scenario and its steps are handed back.
    drovek::vorla::appfw::IEntities touched;
    EntityPointer restored;
    ASSERT_TRUE(tree.restore(tree.scenario, restored, touched).isOk());
    EXPECT_EQ(restored.target(), entity.target());
    // The scenario and its three steps. None of the six containers is listed, because none had to
    // be made.
    ASSERT_EQ(touched.size(), 4U);
    EXPECT_EQ(touched[0].target(), entity.target());
    for (std::size_t step = 0; step < 3; ++step) {
        EXPECT_EQ(touched[step + 1].target(), tree.stepEntity(step).target());
    }

    // Without its system attributes and status, only those two come back, marked as new.
    tree.model.bench.act([&] {
        for (const auto& child : entity->getChildren()->getEntities()) {
            const auto type = child->getTypeName();
            if (type == host::entitytype::SeqScenarioSysAttributes ||
                type == host::entitytype::SeqScenarioSimStatus) {
                (void)host::ServiceHelper::getEntityFactory()->removeEntity(child);
            }
        }
    });
    // The list still holds the four entries of the first restore; the six expected below show that
    // it is started afresh.
    ASSERT_TRUE(tree.restore(tree.scenario, restored, touched).isOk());
    std::vector<std::string> touchedTypes;
    for (const auto& one : touched) {
        touchedTypes.push_back(utf8(one->getTypeName()));
    }
    // The two new containers stand between the scenario and its steps, in the order of the tree.
    // The last entry is the frequency-response step, whose entity type is DynamicScenario.
    EXPECT_EQ(touchedTypes,
              (std::vector<std::string>{
                  "Simulation.Modeling.SeqDynamicScenario", "Simulation.Modeling.SeqScenarioSysAttributes",
                  "Simulation.Modeling.SeqScenarioSimStatus", "Simulation.Modeling.StaticScenario",
                  "Simulation.Modeling.ModesScenario", "Simulation.Modeling.DynamicScenario"}));
    EXPECT_TRUE(as<modeling::IScenarioContainerEntityInterface>(touched[1])->isNewChild());
    EXPECT_EQ(utf8(touched[1]->getName()), "System Attributes");
    // A restore is silent: steps are announced when a build makes the tree, not when a restore
    // hands them back.
    EXPECT_EQ(host::PluginEventManager::instance().published().size(), announced);
    // Seven children were left after the removal and two came back, so nothing was doubled.
    EXPECT_EQ(childNames(entity).size(), 9U);
}

TEST(SequenceTree, AStepGetsItsEntityAloneAndWhatHasNoEntityIsRefused) {
    TreeBench tree;
    const auto step = tree.scenario->getSteps()[1];
    EntityPointer entity;
    // Given a step instead of a scenario, the build makes the bare entity and stops: no containers
    // and no children.
    ASSERT_TRUE(tree.build(step, entity).isOk());
    ASSERT_TRUE(entity);
    EXPECT_TRUE(entity->getChildren()->getEntities().empty());

    drovek::vorla::appfw::IEntities touched;
    EntityPointer restored;
    ASSERT_TRUE(tree.restore(step, restored, touched).isOk());
    ASSERT_EQ(touched.size(), 1U);
    EXPECT_EQ(touched[0].target(), entity.target());

    // A scenario object without an entity cannot be restored; none at all cannot be built.
    const std::string before = tree.model.bench.fingerprint();
    // One of its steps has an entity by now, but the scenario has none, and that decides. restored
    // and touched still hold the step from the call before, so the checks below show that a
    // refusal clears them.
    EXPECT_EQ(tree.restore(tree.scenario, restored, touched).status(), Refused);
    EXPECT_FALSE(restored);
    EXPECT_TRUE(touched.empty());
    EXPECT_EQ(tree.build({}, entity).status(), Refused);
    EXPECT_FALSE(entity);
    EXPECT_EQ(tree.model.bench.fingerprint(), before);
}

}  // namespace
