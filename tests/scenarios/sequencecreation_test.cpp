// Sequential scenarios made through the loaded library: for the loads and constraints of a model
// representation (static loads to a linear-statics step, dynamic ones to the modes and
// frequency-response steps), and as a caller describes them; both then run.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/api/browser/modelbrowserhelper.h"
#include "host/api/commands/cmdinvoker.h"
#include "host/api/damping/damping.h"
#include "host/api/keys/forcemoment.h"
#include "host/api/keys/loads.h"
#include "host/api/keys/scenarios.h"
#include "host/api/model/eommodel.h"
#include "host/api/model/eomobjectadapter.h"
#include "host/api/model/propertykeys.h"
#include "host/api/observers/plugineventmanager.h"
#include "host/api/scenarios/frequencyresponse.h"
#include "host/api/solver/simulation.h"
#include "host/api/utilities/modelmarshalling.h"
#include "plugins/modelingplugin/api/isequentialscenariosbizlogic.h"
#include "tests/scenarios/scenariotestsupport.h"

namespace {

namespace modeling = drovek::vorla::plugin::modeling;
using drovek::vorla::appfw::IEntities;
using modeling::EntityPointer;
using scenariotest::as;
using scenariotest::Refused;
using scenariotest::RunDone;
using scenariotest::utf8;
using Sequence = modeling::ISequentialScenariosBizLogic::SequenceEntity;

// A model with a study and the part "Frame", and the sequential-scenario logic; load and constraint
// events are added by each test.
struct FrameStudy {
    // Members are initialised in declaration order, so the workbench is up before the next member
    // looks the logic up in the registry, and it is destroyed after the other members.
    host::Workbench bench;
    modeling::ISequentialScenariosBizLogic* logic =
        host::RegistryAccess::feature<modeling::ISequentialScenariosBizLogic>("CreateSequentialScenarios");
    EntityPointer study;
    EntityPointer frame;

    // With withStudy false the constructor stops once the plate is in, leaving study null; the
    // refusal test needs such a model. The part is made in both cases, so frame can be used either
    // way.
    explicit FrameStudy(bool withStudy = true) {
        const auto part = bench.addPlate("Frame", {100.0, 50.0, 2.0});
        // addPlate answers with ids, not an entity, so the part's entity is resolved through the
        // root manager. Its reference is what autoCreate later takes as the model representation.
        frame = host::ServiceHelper::getRootManager()->getEntity(host::EntityReference(0, part.partEntityId));
        if (!withStudy) {
            return;
        }
        modeling::DataBunch bundle;
        bundle.setValue(host::propertykey::Name, icu::UnicodeString(u"Study 1"));
        bundle.setValue(host::propertykey::Description, icu::UnicodeString(u""));
        bench.act([&] {
            ASSERT_TRUE(host::CmdInvoker("CreateStudy", host::plugins::ModelingPlugin).invoke(bundle).isOk());
        });
        // The command's result is only checked for success, so the study is fetched by its type.
        // Index 0 is the study just made as long as the workbench starts without one.
        study = host::ServiceHelper::getEntityFactory()->getEntitiesOfType(host::entitytype::Study)[0];
    }

    // The logic reports through its first argument instead of a return value. The wrapper turns
    // that into a returned result, and the made scenario comes back through the caller's
    // reference. Running inside act makes the whole creation one step for undo.
    Zyn::ZynResult_22_3 autoCreate(Sequence& scenario) {
        Zyn::ZynResult_22_3 result;
        bench.act([&] { logic->autoCreate(result, frame->getEntityReference(), scenario); });
        return result;
    }
    // A null parent is turned into a default-constructed reference, which names no entity. That
    // lets a test pass {} to reach the refusal without dereferencing a null pointer here.
    Zyn::ZynResult_22_3 describe(const modeling::SequentialScenarioDescription& description,
                                 Sequence& scenario, const EntityPointer& parent) {
        Zyn::ZynResult_22_3 result;
        bench.act([&] {
            logic->createSequentialScenario(result,
                                            parent ? parent->getEntityReference() : host::EntityReference(),
                                            description, scenario);
        });
        return result;
    }
    // Runs the scenario through the host's command and answers what the run-done handler heard.
    std::vector<std::int32_t> run(const Sequence& scenario) {
        // The handler is a local whose address is handed to the logic, so it has to be set before
        // the command runs and must stay alive until the command is over.
        RunDone done;
        logic->setRunDoneHandler(&done);
        modeling::DataBunch bundle;
        bundle.setValue(host::scenariokey::SequentialScenario, scenario->getEntityReference());
        bench.act([&] {
            EXPECT_TRUE(
                host::CmdInvoker("RunSeqScenario", host::plugins::ModelingPlugin).invoke(bundle).isOk());
        });
        // Takes the pointer away before done goes out of scope. If the run stopped before telling
        // the handler, the logic would otherwise keep the address of a dead local.
        logic->setRunDoneHandler(nullptr);
        return done.heard;
    }
    // A model damping table the frequency responses of the model use.
    Zyn::ZynSmartPointer<Zyn::EOM::IEOMDampingTableInterface> useDampingTable() {
        // Filled inside the lambda and returned, so that a test can compare it by identity with
        // the table a step's settings refer to.
        Zyn::ZynSmartPointer<Zyn::EOM::IEOMDampingTableInterface> table;
        bench.act([&] {
            const auto attributes = as<Zyn::EOM::IEOMModelInterface>(host::ServiceHelper::getCurrentModel())
                                        ->getSystemAttributes();
            table = attributes->createDampingTable(u"Damping 1");
            // A response reads the table's values, which a run finds missing otherwise.
            ASSERT_TRUE(table->setValues({1.0, 100.0}, {0.02, 0.05}).isOk());
            // Creating a table and choosing it as the model's table are separate calls; this
            // second one makes it the table that the scenario's settings are expected to pick up.
            ASSERT_TRUE(attributes->setDampingTable(table).isOk());
        });
        return table;
    }
};

// Keeps the order of the entities, so comparing the result with a list of names checks the order
// of the steps or loads as well as which ones are there.
std::vector<std::string> names(const IEntities& entities) {
    std::vector<std::string> out;
    for (const auto& entity : entities) {
        out.push_back(utf8(entity->getName()));
    }
    return out;
}

// The entity and the scenario object are two interfaces of the same thing; options and the
// description are read through this one.
Zyn::ZynSmartPointer<Zyn::EOM::IEOMDynamicScenarioInterface> objectOf(const Sequence& scenario) {
    return as<Zyn::EOM::IEOMDynamicScenarioInterface>(scenario);
}

// The names of the load events and constraint events switched on in a step's first event.
struct Activations {
    std::vector<std::string> loadEvents;
    std::vector<std::string> loads;
    std::vector<std::string> constraints;
};

// Reads event 0 alone, so the step must have at least one event. The load events and the single
// loads are filled by one call as two lists, because a test may ask which event is on or which of
// its loads.
Activations activationsOf(const EntityPointer& step) {
    const auto event = as<modeling::IScenarioExEntityInterface>(step)->getEvents()[0];
    IEntities loadEvents;
    IEntities loads;
    const auto typed = as<modeling::IScenarioExEntityInterface>(event);
    typed->getLoadActivations(loadEvents, loads);
    return {names(loadEvents), names(loads), names(typed->getConstraints())};
}

// Takes the last step, since the frequency response comes after statics and modes when it is asked
// for. The scenario must have a step, because size() - 1 is no valid index for an empty list.
Zyn::ZynSmartPointer<Zyn::EOM::IEOMFrequencyResponseSimulationSettingsInterface> frequencySettingsOf(
    const Sequence& scenario) {
    return as<Zyn::EOM::IEOMFrequencyResponseSimulationSettingsInterface>(
        as<Zyn::EOM::IEOMScenarioInterface>(scenario->getSteps()[scenario->getSteps().size() - 1])
            ->getSimulationSettings());
}

TEST(SequenceCreation, AScenarioForAFramesLoadsSortsThemIntoItsThreeStepsAndRuns) {
    FrameStudy model;
    (void)model.bench.addLoadEvent(u"Pressure 1", {{host::objectclass::UniformDistributedLoad, u"P1", 1}});
    (void)model.bench.addLoadEvent(u"Harmonic 1", {{host::objectclass::DynamicForceMoment, u"H1", 1, false}});
    (void)model.bench.addConstraintEvent(u"Fix 1", 5);
    // Made before the scenario, so that the frequency-response settings can take it up during
    // creation; the identity check further down depends on this order.
    const auto table = model.useDampingTable();
    // The event manager is shared through instance(), so the test compares with a count taken
    // beforehand and not with an absolute number.
    const std::size_t announced =
        host::PluginEventManager::instance().count(host::PluginEvent::ScenarioAdded);
    // Taken after the loads, the constraint and the damping table are in. Two undos therefore have
    // to lead back to this prepared model, not to an empty one.
    const std::string before = model.bench.fingerprint();

    Sequence scenario;
    ASSERT_TRUE(model.autoCreate(scenario).isOk());
    ASSERT_TRUE(scenario);
    // The name is put together from "Dynamic" and the name of the part, here "Frame".
    EXPECT_EQ(utf8(scenario->getName()), "Dynamic Frame");
    EXPECT_EQ(host::browserParentOf(as<drovek::vorla::appfw::IEntityInterface>(scenario)).target(),
              model.study.target());
    const auto steps = scenario->getSteps();
    EXPECT_EQ(names(steps), (std::vector<std::string>{"Linear Statics", "Modes after Statics",
                                                      "Frequency Response after Modes"}));
    // One announcement for each of the three steps; the scenario itself adds none, or the count
    // would have grown by four.
    EXPECT_EQ(host::PluginEventManager::instance().count(host::PluginEvent::ScenarioAdded), announced + 3);
    for (const auto& step : steps) {
        // The event's name is the step's name with "Event" appended and no space between, so
        // "Linear Statics" owns "Linear StaticsEvent".
        EXPECT_EQ(names(as<modeling::IScenarioExEntityInterface>(step)->getEvents()),
                  std::vector<std::string>{utf8(step->getName()) + "Event"});
    }

    // The pressure is the one static load, so its event is on here and "Harmonic 1" must not show
    // up. The constraint event is expected in all three steps, whatever loads they take.
    const auto statics = activationsOf(steps[0]);
    EXPECT_EQ(statics.loadEvents, std::vector<std::string>{"Pressure 1"});
    EXPECT_EQ(statics.constraints, std::vector<std::string>{"Fix 1"});
    // The harmonic load is switched on in both dynamic steps; here the single load's name is
    // compared, not its event's.
    const auto modes = activationsOf(steps[1]);
    EXPECT_EQ(modes.loads, std::vector<std::string>{"H1"});
    EXPECT_EQ(modes.constraints, std::vector<std::string>{"Fix 1"});
    const auto frequency = activationsOf(steps[2]);
    EXPECT_EQ(frequency.loads, std::vector<std::string>{"H1"});
    EXPECT_EQ(frequency.constraints, std::vector<std::string>{"Fix 1"});

    // The static settings solve without part reduction and mass check; the status tables show the
    // last step alone.
    const auto staticSettings = as<modeling::ILStaticSimSettingsEntityInterface>(
        as<modeling::IScenarioEntityInterface>(steps[0])->getSimulationSettingsEntity());
    EXPECT_FALSE(staticSettings->getPartReduction());
    EXPECT_FALSE(staticSettings->getMassCheck());
    std::vector<bool> shown;
    for (const auto& step : steps) {
        shown.push_back(as<modeling::ISimulationStatusEntityInterface>(
                            as<modeling::IScenarioEntityInterface>(step)->getSimulationStatusEntity())
                            ->isShown());
    }
    EXPECT_EQ(shown, (std::vector<bool>{false, false, true}));

    const auto sequence = objectOf(scenario);
    EXPECT_TRUE(sequence->getOption(host::SequenceOption::Chained));
    EXPECT_TRUE(sequence->getOption(host::SequenceOption::ResidualVectors));
    // Inertia relief stays off because "Fix 1" holds the model. The loading approach stays off
    // because H1 was added with its flag false, so it is taken as it stands.
    EXPECT_FALSE(sequence->getOption(host::SequenceOption::InertiaRelief));
    EXPECT_FALSE(sequence->getOption(host::SequenceOption::LoadingApproach));
    const auto settings = frequencySettingsOf(scenario);
    EXPECT_EQ(settings->getDampingTable().target(), table.target());
    EXPECT_EQ(settings->getNumModes(), 10);
    EXPECT_TRUE(settings->getOption(host::FrequencyResponseOption::Displacements));
    EXPECT_FALSE(settings->getOption(host::FrequencyResponseOption::ModalSolution));
    // With the frequency-response service there, the settings get a modal spread and a modal
    // increment, both on.
    Zyn::EOM::IEOMObjectSequence methods;
    Zyn::ZynSequence<bool> active;
    // Fills two parallel lists: active[i] tells whether methods[i] is on. The size is asserted
    // before indexing either of them.
    settings->getFrequencySelectionMethods(methods, active);
    ASSERT_EQ(methods.size(), 2U);
    EXPECT_TRUE(active[0] && active[1]);
    const auto spread = as<Zyn::EOM::IEOMSolutionFrequenciesInterface>(methods[0]);
    host::FloatValue lower;
    host::FloatValue upper;
    double fraction = 0.0;
    std::int32_t count = 0;
    ASSERT_TRUE(spread->getModalSpread(lower, upper, fraction, count));
    // The lower bound is compared with its unit, while for the upper bound the number alone is
    // checked.
    EXPECT_EQ(lower, (host::FloatValue{host::TaggedUnitCode::Hertz, 0.0}));
    EXPECT_EQ(upper.value, 1e20);
    EXPECT_EQ(fraction, 0.1);
    EXPECT_EQ(count, 5);
    EXPECT_EQ(utf8(spread->getName()), "Modal Spread");
    const auto increment = as<Zyn::EOM::IEOMSolutionFrequenciesInterface>(methods[1]);
    // Starts at -1 so that the expected 0 can only have come from the call. In the same way count
    // still holds 5 from the spread and must change to 3, and factor starts at 0.0 and must become
    // 1.0.
    std::int32_t belowFirst = -1;
    double factor = 0.0;
    ASSERT_TRUE(increment->getModalIncrement(lower, upper, belowFirst, count, factor));
    EXPECT_EQ(belowFirst, 0);
    EXPECT_EQ(count, 3);
    EXPECT_EQ(factor, 1.0);
    // Each step comes after its settings and before its status.
    const auto step = as<Zyn::EOM::IEOMScenarioInterface>(steps[1]);
    // The graph is checked from the neighbours' side: the settings have one node downstream and
    // the status has one node upstream. A second step wired to the same settings would raise the
    // first number.
    EXPECT_EQ(host::EOMObjectAdapter(as<Zyn::EOM::IEOMObjectInterface>(step->getSimulationSettings()))
                  .getDownstreamNodes()
                  .size(),
              1U);
    EXPECT_EQ(host::EOMObjectAdapter(as<Zyn::EOM::IEOMObjectInterface>(step->getSimulationStatus()))
                  .getUpstreamNodes()
                  .size(),
              1U);

    // A 0 means the checks found nothing: the static step has its pressure, and the frequency
    // response has a damping table with values.
    EXPECT_EQ(model.run(scenario), std::vector<std::int32_t>{0});

    // The creation and the run are a step each.
    ASSERT_TRUE(model.bench.undo());
    // The first undo took back the run and this one the creation. Work done outside these two act
    // calls would leave the fingerprint different.
    ASSERT_TRUE(model.bench.undo());
    EXPECT_EQ(model.bench.fingerprint(), before);
}

// Which dynamic loads the modes and frequency-response steps take, by their "loadingApproach".
TEST(SequenceCreation, DynamicLoadsAreTakenAsTheyStandBeforeThoseAppliedAsTransferFunctions) {
    // approaches[i] is the flag of the load named H(i + 1); taken lists the loads both steps
    // should switch on, and loadingApproach is the option the sequence should end up with.
    struct Case {
        std::vector<bool> approaches;
        std::vector<std::string> taken;
        bool loadingApproach;
    };
    // With {false, true}, H1 stands as it is, so it alone is taken and H2 is left out. With {true,
    // true} no load stands as it is, so both are taken and the sequence's option goes on.
    const std::vector<Case> cases{
        {{false, true}, {"H1"}, false},
        {{true, true}, {"H1", "H2"}, true},
    };
    for (const auto& one : cases) {
        // A fresh model for each case keeps the loads of the case before out of the automatic
        // selection.
        FrameStudy model;
        for (std::size_t index = 0; index < one.approaches.size(); ++index) {
            // Index 0 gives the load "H1" in the event "Harmonic H1". Each load gets an event of
            // its own, so the choice between loads is not hidden inside one event.
            const auto name = icu::UnicodeString::fromUTF8("H" + std::to_string(index + 1));
            (void)model.bench.addLoadEvent(u"Harmonic " + name, {{host::objectclass::DynamicForceMoment, name,
                                                                  1, one.approaches[index]}});
        }
        Sequence scenario;
        ASSERT_TRUE(model.autoCreate(scenario).isOk());
        const auto steps = scenario->getSteps();
        // Only dynamic loads: no linear-statics step, and the names say so.
        EXPECT_EQ(names(steps), (std::vector<std::string>{"Modes", "Frequency Response"}));
        EXPECT_EQ(activationsOf(steps[0]).loads, one.taken);
        EXPECT_EQ(activationsOf(steps[1]).loads, one.taken);
        EXPECT_EQ(objectOf(scenario)->getOption(host::SequenceOption::LoadingApproach), one.loadingApproach);
        // Without a linear-statics step there is no inertia relief, constraints or not.
        EXPECT_FALSE(objectOf(scenario)->getOption(host::SequenceOption::InertiaRelief));
    }
}

// The sorting works on single loads, not on whole events: the statics step and the modes step
// switch on different loads of the same event.
TEST(SequenceCreation, AnEventOfBothKindsFeedsBothSides) {
    FrameStudy model;
    (void)model.bench.addLoadEvent(u"Mixed", {{host::objectclass::ForceMoment, u"Static part", 1},
                                              {host::objectclass::DynamicForceMoment, u"Dynamic part", 1}});
    Sequence scenario;
    ASSERT_TRUE(model.autoCreate(scenario).isOk());
    const auto steps = scenario->getSteps();
    // Asserted, not just expected, because the lines below index the steps.
    ASSERT_EQ(steps.size(), 3U);
    EXPECT_EQ(activationsOf(steps[0]).loads, std::vector<std::string>{"Static part"});
    EXPECT_EQ(activationsOf(steps[1]).loads, std::vector<std::string>{"Dynamic part"});
    // A static load and no constraints: the model is balanced by its inertia.
    EXPECT_TRUE(objectOf(scenario)->getOption(host::SequenceOption::InertiaRelief));
}

TEST(SequenceCreation, WithoutAStudyOrARepresentationNothingIsMade) {
    FrameStudy model(false);
    // A refusal must leave no half-made scenario behind, so the model is compared as a whole
    // besides the null result.
    const std::string before = model.bench.fingerprint();
    Sequence scenario;
    EXPECT_EQ(model.autoCreate(scenario).status(), Refused);
    EXPECT_FALSE(scenario);
    EXPECT_EQ(model.bench.fingerprint(), before);

    FrameStudy withStudy;
    const std::string start = withStudy.bench.fingerprint();
    Zyn::ZynResult_22_3 result;
    // Calls the logic directly because the autoCreate helper passes the frame's reference. This
    // model has its study, so the empty reference is the one reason left to refuse.
    withStudy.bench.act([&] { withStudy.logic->autoCreate(result, host::EntityReference(), scenario); });
    EXPECT_EQ(result.status(), Refused);
    EXPECT_FALSE(scenario);
    EXPECT_EQ(withStudy.bench.fingerprint(), start);
}

TEST(SequenceCreation, ADescribedScenarioHasTheStepsAskedForWithTheirDefaults) {
    FrameStudy model;
    const auto table = model.useDampingTable();
    Sequence scenario;
    // The description holds the name, the text and then three flags for statics, modes and
    // frequency response, in that order.
    ASSERT_TRUE(model.describe({u"Seq A", u"Three steps", true, true, true}, scenario, model.study).isOk());
    ASSERT_TRUE(scenario);
    EXPECT_EQ(utf8(scenario->getName()), "Seq A");
    EXPECT_EQ(host::browserParentOf(as<drovek::vorla::appfw::IEntityInterface>(scenario)).target(),
              model.study.target());
    EXPECT_EQ(utf8(objectOf(scenario)->getDescription()), "Three steps");
    const auto steps = scenario->getSteps();
    EXPECT_EQ(names(steps), (std::vector<std::string>{"Linear Statics", "Modes after Statics",
                                                      "Frequency Response after Modes"}));
    for (const auto& step : steps) {
        EXPECT_EQ(names(as<modeling::IScenarioExEntityInterface>(step)->getEvents()),
                  std::vector<std::string>{utf8(step->getName()) + "Event"});
        // Checked for every step, since each has settings of its own.
        EXPECT_FALSE(as<Zyn::EOM::IEOMScenarioInterface>(step)->getSimulationSettings()->getWriteOutput());
    }
    const auto modes = as<Zyn::EOM::IEOMModesSimulationSettingsInterface>(
        as<Zyn::EOM::IEOMScenarioInterface>(steps[1])->getSimulationSettings());
    EXPECT_EQ(modes->getNumModes(), 10);
    Zyn::ZynAny_22_3 maxDisplay;
    ASSERT_TRUE(modes->getProperty("SimSettingsMaxDisplay", maxDisplay));
    std::int32_t shown = 0;
    // The extraction answers false when the property holds another type, and shown would then keep
    // its 0. Checking both tells a wrong type from a wrong value.
    EXPECT_TRUE(maxDisplay >>= shown);
    EXPECT_EQ(shown, 10);
    EXPECT_TRUE(modes->isNormalizedByMass());
    const auto settings = frequencySettingsOf(scenario);
    // The modal solution is on here, while a scenario made by autoCreate has it off. The two ways
    // of creation have different defaults, and a change to one should not be carried over to the
    // other unnoticed.
    EXPECT_TRUE(settings->getOption(host::FrequencyResponseOption::ModalSolution));
    EXPECT_TRUE(settings->getOption(host::FrequencyResponseOption::ReactionForces));
    EXPECT_EQ(settings->getDampingTable().target(), table.target());
    // Also unlike autoCreate, which adds a modal spread and a modal increment: a described
    // scenario starts without selection methods.
    EXPECT_FALSE(settings->hasFrequencySelectionMethods());
    EXPECT_TRUE(objectOf(scenario)->getOption(host::SequenceOption::ResidualVectors));
    // Off although the model has no constraints and there is a statics step. The check for missing
    // constraints that turns it on in autoCreate does not apply to a described scenario.
    EXPECT_FALSE(objectOf(scenario)->getOption(host::SequenceOption::InertiaRelief));

    // Nothing is switched on, so the run finds the linear-statics step without loads.
    EXPECT_EQ(model.run(scenario), std::vector<std::int32_t>{Zyn::Nalv::FindingsCode});
    const auto container =
        as<modeling::IValidationContainerAccessInterface>(steps[0])->getValidationContainer();
    ASSERT_TRUE(container);
    // The container hangs on the statics step but is named after the scenario: "Seq A" gives "Seq
    // A Validation". The run marks it because it has findings to show.
    EXPECT_TRUE(container->isMarked());
    EXPECT_EQ(utf8(container->getName()), "Seq A Validation");
}

TEST(SequenceCreation, TheStepFlagsChooseTheStepsAndTheirNames) {
    struct Case {
        bool statics;
        bool modes;
        bool frequency;
        std::vector<std::string> steps;
    };
    // The suffixes follow the statics flag. In the second case there is no modes step, yet the
    // name is "Frequency Response after Modes"; in the first there is one, but without statics the
    // name stays plain.
    const std::vector<Case> cases{
        {false, true, true, {"Modes", "Frequency Response"}},
        {true, false, true, {"Linear Statics", "Frequency Response after Modes"}},
        {false, false, false, {}},
    };
    for (const auto& one : cases) {
        FrameStudy model;
        Sequence scenario;
        ASSERT_TRUE(
            model.describe({u"Seq", u"", one.statics, one.modes, one.frequency}, scenario, model.study)
                .isOk());
        ASSERT_TRUE(scenario);
        EXPECT_EQ(names(scenario->getSteps()), one.steps);
        // The tree is there with or without steps.
        EXPECT_EQ(scenario->getChildren()->getEntities().size(), 6U + one.steps.size());
        EXPECT_NE(model.bench.describeBrowser().find("Seq"), std::string::npos);
    }
}

TEST(SequenceCreation, AParentThatNamesNothingIsRefused) {
    FrameStudy model;
    const std::string before = model.bench.fingerprint();
    Sequence scenario;
    // The flags and the name are valid, so the null parent is what gets this refused.
    EXPECT_EQ(model.describe({u"Seq", u"", true, true, true}, scenario, {}).status(), Refused);
    EXPECT_FALSE(scenario);
    EXPECT_EQ(model.bench.fingerprint(), before);
}

}  // namespace
