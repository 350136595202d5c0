// The change entries the host's commands and the tools' change lists record, as the open readiness
// panel collects them: each command that succeeds asks for the checks its change reaches, a
// command that fails asks for nothing, and undo and redo of the step ask for them again.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <utility>

#include "framework/bindings/settedfloatvalue.h"
#include "host/api/commands/cmdinvoker.h"
#include "host/api/entity/entityfactory.h"
#include "host/api/keys/assignment.h"
#include "host/api/keys/constraints.h"
#include "host/api/keys/damping.h"
#include "host/api/keys/forcemoment.h"
#include "host/api/keys/glue.h"
#include "host/api/keys/loads.h"
#include "host/api/keys/scenarios.h"
#include "host/api/loads/loadevents.h"
#include "host/api/loads/regions.h"
#include "host/api/properties/association.h"
#include "host/api/tools/entconvert.h"
#include "host/api/units/unitcodes.h"
#include "host/api/utilities/modelmarshalling.h"
#include "host/model/entityimpl.h"
#include "host/picking/viewpicking.h"
#include "host/readiness/livechecks.h"
#include "host/readiness/readinesspanel.h"
#include "host/registry/registryaccess.h"
#include "plugins/modelingplugin/api/isequentialscenariosbizlogic.h"
#include "plugins/modelingplugin/api/iw2stagebuttoninterface.h"
#include "plugins/modelingplugin/api/zynifreqrespsimsettingbizlogicinterface.h"
#include "plugins/modelingplugin/api/zynisysdampingbizlogicinterface.h"
#include "tests/glue/gluebench.h"
#include "tests/readiness/readinessbench.h"
#include "tests/support/texts.h"

namespace {

using namespace readinesstest;

// The code sets in this group are compared for equality in most tests, so an extra code fails a
// test just as a missing one does. Codes select checks, and one check may be selected by two of
// them.
const Codes DampingCodes{17, 48};
// Nine codes, which the runs in LoadChecks below add up to: seven checks with one run each and
// LoadDefinitionCheck with two. A code added here needs its run added there as well.
const Codes LoadCodes{24, 25, 26, 28, 30, 32, 33, 34, 36};
// Shares 24, 32, 33, 34 and 36 with LoadCodes; 27, 29, 31 and 35 stand where a load has 25, 26, 28
// and 30.
const Codes ConstraintCodes{24, 27, 29, 31, 32, 33, 34, 35, 36};
const Codes MaterialCodes{5, 6, 7};
const Codes FrequencySelectionCodes{45};
// The material codes 5, 6 and 7 together with LoadCodes, less 36.
const Codes ScenarioLoadCodes{5, 6, 7, 24, 25, 26, 28, 30, 32, 33, 34};
const Codes GravityCodes{5, 6, 7, 25, 26};
const Codes ScenarioCodes{24, 25};
// What the context is asked for beside a part's LoadCodes when a load is made with the
// force/moment tool. An edit of that load leaves the context out, so this set is not expected
// then.
const Codes DefinitionCodes{25, 30, 34};
// The checks of a load's codes, each with its runs on the load's part: the one check of two codes
// runs twice.
const std::map<std::string, std::size_t> LoadChecks{{"MissingConstraintsCheck", 1},
                                                    {"MissingLoadsCheck", 1},
                                                    {"LoadAppliedToUnmeshedGeometryCheck", 1},
                                                    {"UnattachedRemoteLoadCheck", 1},
                                                    {"InvalidLoadDistributionCheck", 1},
                                                    {"SuspectConstraintReferenceCheck", 1},
                                                    {"LoadDefinitionCheck", 2},
                                                    {"ConflictingEnvironmentalConditionsCheck", 1}};
// The load events a new scenario is made with.
constexpr std::uint32_t EventsOfAScenario = 2;
constexpr double StandardGravity = -9.81;
constexpr double ForceOnThePlates = 100.0;
// The force/moment tool's stage of its remote point.
constexpr std::int32_t RemotePointStage = 1;

// The readiness bench with the panel already listening. The panel is one shared instance held by
// reference, so its counters and last order are not the fixture's own.
struct OpenPanel : ReadinessBench {
    host::ReadinessPanel& panel = host::ReadinessPanel::instance();
    // The base class is built first, so the context exists by the time the panel opens on it. What
    // a test does afterwards is what the panel collects.
    OpenPanel() { panel.open(context(), 0); }

    // Reads the latest order only, so it has to be called before another action replaces that
    // order. A context that the order does not mention gives an empty set.
    Codes contextCodes() const { return codesFor(panel.lastOrder(), context()); }
    // Invokes a plugin command inside one bench action, so that the panel has dealt with its
    // changes by the time the result is returned. The result comes out through the captured
    // reference and is left for the caller to check, because some tests expect a refusal.
    Zyn::ZynResult_22_3 run(const char* command, const modeling::DataBunch& bundle) {
        Zyn::ZynResult_22_3 result;
        bench.act([&] { result = host::CmdInvoker(command, host::plugins::ModelingPlugin).invoke(bundle); });
        return result;
    }
};

// The readiness model with a sequential scenario of a frequency-response step in its study, the
// settings of that step and the damping and frequency-response services the panels call.
struct DynamicModel : OpenPanel {
    // Looked up by the name of one feature, yet the interface found there serves the other damping
    // calls of these tests too: deleting, activating, clearing and the global damping.
    Zyn::ZynSmartPointer<modeling::ZynISysDampingBizLogicInterface> damping =
        as<modeling::ZynISysDampingBizLogicInterface>(
            host::RegistryAccess::featureService("CreateDampingTable"));
    Zyn::ZynSmartPointer<modeling::ZynIFreqRespSimSettingBizLogicInterface> frequencies =
        as<modeling::ZynIFreqRespSimSettingBizLogicInterface>(
            host::RegistryAccess::featureService("EditFreqRespSimSetting"));
    // Filled by the constructor through an output argument. It follows the base class, so the
    // panel is already open when the sequence is made.
    modeling::ISequentialScenariosBizLogic::SequenceEntity sequence;
    std::uint32_t settingsId = 0;

    // The sequence is made while the panel listens, so refreshes and check runs may have been
    // counted before a test body begins. Tests on this fixture therefore compare with counts taken
    // beforehand and not with fixed numbers.
    DynamicModel() {
        auto* logic = host::RegistryAccess::feature<modeling::ISequentialScenariosBizLogic>(
            "CreateSequentialScenarios");
        Zyn::ZynResult_22_3 made;
        // The outcome is written to the first argument and not returned, which is why it is
        // declared outside the action and checked after it.
        bench.act([&] {
            logic->createSequentialScenario(made, study->getEntityReference(),
                                            {u"Seq A", u"", false, true, true}, sequence);
        });
        EXPECT_TRUE(made.isOk());
        // Takes the first settings entity of the type, which presumes that the sequence made above
        // is the only one in the model. A fixture with a second sequence would have to pick its
        // settings some other way.
        settingsId = host::ServiceHelper::getEntityFactory()
                         ->getEntitiesOfType(host::entitytype::SeqScenarioSimSettings)[0]
                         ->getEntityReference()
                         .objectId();
    }
};

// Follows one deletion through undo and redo. Order, refresh count and check runs are compared
// separately, since an order could name the right codes without the checks having run.
TEST(ReadinessRecords, DampingCommandsAskForTheDampingChecksAgainOnUndoAndRedo) {
    DynamicModel model;
    // A failed ASSERT inside the lambda leaves only the lambda; the test body goes on after it.
    model.bench.act([&] { ASSERT_TRUE(model.damping->createDampingTable().isOk()); });
    drovek::vorla::appfw::IEntities tables;
    model.damping->getDampingTables(tables);
    // Guards the index below: with an empty list, size() - 1 would wrap round to a huge number.
    ASSERT_FALSE(tables.empty());
    const std::uint32_t table = tables[tables.size() - 1]->getEntityReference().objectId();

    auto& invalid = ReadinessBench::check("InvalidSystemDampingCheck");
    auto& missing = ReadinessBench::check("MissingSystemDampingCheck");
    // Making the table ran them once already.
    const std::size_t invalidRuns = invalid.runsOn(model.context());
    // The baseline is taken after the table is made and before it is deleted, so the differences
    // below count the deletion, its undo and its redo alone.
    const std::size_t missingRuns = missing.runsOn(model.context());
    const std::size_t before = model.panel.refreshes();
    model.bench.act([&] { ASSERT_TRUE(model.damping->deleteDampingTable(table).isOk()); });
    // One action, one refresh: the deletion must not reach the panel as several separate changes
    // that each refresh.
    EXPECT_EQ(model.panel.refreshes(), before + 1);
    EXPECT_EQ(model.contextCodes(), DampingCodes);
    EXPECT_EQ(invalid.runsOn(model.context()), invalidRuns + 1);
    EXPECT_EQ(missing.runsOn(model.context()), missingRuns + 1);

    // The table comes back and goes again: both times the damping checks are due.
    ASSERT_TRUE(model.bench.undo());
    EXPECT_EQ(model.panel.refreshes(), before + 2);
    EXPECT_EQ(model.contextCodes(), DampingCodes);
    ASSERT_TRUE(model.bench.redo());
    EXPECT_EQ(model.contextCodes(), DampingCodes);
    // Three runs since the baseline: the deletion, the undo and the redo. If making the table had
    // left the count at 1, it would read 2, 3 and 4 after them.
    EXPECT_EQ(invalid.runsOn(model.context()), invalidRuns + 3);
    EXPECT_EQ(model.panel.pendingChanges(), 0U);
}

// The id the panels show of the newest entity of the type.
std::uint32_t newestId(const char16_t* type) {
    // Takes the last entity listed as the newest, so it relies on the factory listing entities in
    // the order they were made. When there is none it returns 0 and does not index an empty list.
    const auto all = host::ServiceHelper::getEntityFactory()->getEntitiesOfType(icu::UnicodeString(type));
    return all.empty() ? 0 : all[all.size() - 1]->getEntityReference().objectId();
}

TEST(ReadinessRecords, DampingMadeOrItsChoiceClearedAsksForTheDampingChecks) {
    DynamicModel model;
    modeling::ZynISysDampingBizLogicInterface& damping = *model.damping;
    // The order matters, because each step works on what an earlier one left: a table must exist
    // to be made active, and be active for clearing it to change something. The ids are looked up
    // inside the lambdas, when the step runs; looked up while this array is built, they would miss
    // entities that the steps themselves make.
    const std::pair<const char*, std::function<void()>> steps[] = {
        {"a table made", [&] { EXPECT_TRUE(damping.createDampingTable().isOk()); }},
        {"the table made active",
         [&] { damping.setActiveDampingTable(newestId(host::entitytype::DampingTable)); }},
        {"the active table cleared", [&] { damping.clearActiveDampingTable(); }},
        {"a global damping made", [&] { EXPECT_TRUE(damping.createGlobalStructuralDamping().isOk()); }},
        {"the global damping made active",
         [&] {
             damping.setActiveGlobalStructuralDamping(newestId(host::entitytype::GlobalStructuralDamping));
         }},
        {"the active global damping cleared", [&] { damping.clearActiveGlobalStructuralDamping(); }},
    };
    auto& missing = ReadinessBench::check("MissingSystemDampingCheck");
    // Carried through the loop and raised by one per step, so after the six steps it stands six
    // above the starting count. A step whose run goes missing makes the later comparisons fail
    // too, while the refresh count is taken afresh for each step.
    std::size_t runs = missing.runsOn(model.context());
    for (const auto& [what, step] : steps) {
        const std::size_t before = model.panel.refreshes();
        model.bench.act(step);
        EXPECT_EQ(model.panel.refreshes(), before + 1) << what;
        EXPECT_EQ(model.contextCodes(), DampingCodes) << what;
        EXPECT_EQ(missing.runsOn(model.context()), ++runs) << what;
    }

    // With nothing active, clearing changes nothing and asks for nothing.
    const std::size_t before = model.panel.refreshes();
    // Steps three and six have just cleared both choices, so these calls find nothing to clear.
    // They share one action, and a change recorded by either would show up as a refresh.
    model.bench.act([&] {
        damping.clearActiveDampingTable();
        damping.clearActiveGlobalStructuralDamping();
    });
    EXPECT_EQ(model.panel.refreshes(), before);
    EXPECT_EQ(model.panel.pendingChanges(), 0U);
}

// Uses the settings of the fixture's frequency-response step, since a method is made inside such
// settings and not on its own.
TEST(ReadinessRecords, AFrequencyMethodMadeAsksForTheFrequencySelectionCheck) {
    DynamicModel model;
    modeling::IncrementMethodData increment;
    increment.name = u"Sweep";
    increment.start = modeling::SettedFloatValue(0.0, host::UnitCode::Frequency);
    increment.step = modeling::SettedFloatValue(2.0, host::UnitCode::Frequency);
    increment.count = 10;
    icu::UnicodeString fullName;
    icu::UnicodeString name;
    model.bench.act([&] {
        ASSERT_TRUE(
            model.frequencies->createIncrementMethod(model.settingsId, increment, fullName, name).isOk());
    });
    EXPECT_EQ(model.contextCodes(), FrequencySelectionCodes);

    // A method of a name the settings hold already is refused, and asks for nothing.
    const std::size_t before = model.panel.refreshes();
    // The increment is passed again unchanged, so the name it shares with the first method is the
    // only thing that can cause the refusal.
    model.bench.act([&] {
        EXPECT_FALSE(
            model.frequencies->createIncrementMethod(model.settingsId, increment, fullName, name).isOk());
    });
    EXPECT_EQ(model.panel.refreshes(), before);
    // The unchanged refresh count alone would not show a change still waiting. Left pending, it
    // would be added to the order of the next action that succeeds.
    EXPECT_EQ(model.panel.pendingChanges(), 0U);
}

TEST(ReadinessRecords, ALoadSwitchedOnInAScenarioEventAsksForTheScenarioLoadChecks) {
    OpenPanel model;
    // Declared outside the action because the bundle below needs its reference. The step and event
    // are made in an action of their own, so the order checked later belongs to the switch alone.
    EntityPointer event;
    model.bench.act([&] {
        const auto step = as<Zyn::EOM::IEOMScenarioInterface>(model.scenario)
                              ->addStep(host::objectclass::LinearStaticsScenario, u"Step 1");
        event = host::ServiceHelper::getEntityFactory()->createEntityForObject(
            as<Zyn::EOM::IEOMObjectInterface>(step->addEvent(u"Event")), {});
    });
    // The row to switch is named by event, load and load definition together; the first definition
    // of the force's set serves here.
    const auto definitions = as<Zyn::EOM::IEOMModelLoadEventInterface>(model.force)->getLoadDefinitionSet();
    modeling::DataBunch bundle;
    bundle.setValue(host::scenariokey::Event, event->getEntityReference());
    bundle.setValue(host::scenariokey::Load, model.force->getEntityReference());
    bundle.setValue(host::scenariokey::Definition, host::ServiceHelper::getEntityFactory()
                                                       ->getEntityForObject(definitions->getDefinitions()[0])
                                                       ->getEntityReference());
    bundle.setValue(host::scenariokey::Activate, true);
    ASSERT_TRUE(model.run("SetModelLoadToScenario", bundle).isOk());
    EXPECT_EQ(model.contextCodes(), ScenarioLoadCodes);

    // A switch the row refuses (a load event where the event should be) records nothing.
    const std::size_t before = model.panel.refreshes();
    // Only the event is replaced in a bundle that has just succeeded, so the refusal comes from
    // that value and from nothing else.
    bundle.setValue(host::scenariokey::Event, model.force->getEntityReference());
    EXPECT_FALSE(model.run("SetModelLoadToScenario", bundle).isOk());
    EXPECT_EQ(model.panel.refreshes(), before);
}

// Puts the load on Plate and the constraint on Bracket, so codes that landed on the wrong part, or
// on both, would be noticed.
TEST(ReadinessRecords, ALoadAndAConstraintMadeWithTheirToolsAskForTheirChecksOnTheirPart) {
    OpenPanel model;
    auto pressure = model.bench.startTool(host::panelkey::pressure::Panel);
    ASSERT_TRUE(pressure
                    .set(host::panelkey::pressure::Magnitude,
                         Zyn::ZynAny_22_3(modeling::SettedFloatValue(2.5, host::UnitCode::Pressure)))
                    .isOk());
    ASSERT_TRUE(pressure.pick(model.plate.topFace()).isOk());
    ASSERT_TRUE(pressure.terminate().isOk());
    EXPECT_EQ(codesFor(model.panel.lastOrder(), model.platePart()), LoadCodes);
    EXPECT_TRUE(codesFor(model.panel.lastOrder(), model.bracketPart()).empty());
    // The one check registered under two of the codes runs twice on the plate, and nowhere else.
    auto& definitions = ReadinessBench::check("LoadDefinitionCheck");
    EXPECT_EQ(definitions.runsOn(model.platePart()), 2U);
    EXPECT_EQ(definitions.runsOn(model.bracketPart()), 0U);

    auto pin = model.bench.startTool("DisplacementConstraintGestureCmd");
    // Switched off before the pick, so the constraint is brought about by the two confirming
    // clicks that follow and the order is read only after both.
    ASSERT_TRUE(pin.set(host::panelkey::constraint::AutoApplied, false).isOk());
    ASSERT_TRUE(pin.set(host::panelkey::constraint::Kind, "pinned").isOk());
    ASSERT_TRUE(pin.set(host::panelkey::constraint::Name, "Pin").isOk());
    ASSERT_TRUE(pin.pick(model.bracket.topFace()).isOk());
    ASSERT_TRUE(pin.confirm().isOk());
    ASSERT_TRUE(pin.confirm().isOk());
    // Bracket had no codes in the pressure's order, so what is found here was asked for by the
    // constraint.
    EXPECT_EQ(codesFor(model.panel.lastOrder(), model.bracketPart()), ConstraintCodes);
}

// The runs each live check has made on an object so far.
std::vector<std::size_t> runsOfEveryCheckOn(const Object& object) {
    // The counts stand in the order of LiveChecks::all(), without names. checksRunOnSince pairs
    // them by position, so the list of checks must not change between the two calls.
    std::vector<std::size_t> runs;
    for (const host::ReadinessCheck* check : host::LiveChecks::all()) {
        runs.push_back(check->runsOn(object));
    }
    return runs;
}

// The checks that ran on an object since `before`, each with its runs.
std::map<std::string, std::size_t> checksRunOnSince(const Object& object,
                                                    const std::vector<std::size_t>& before) {
    // Leaves out checks that did not run, so comparing the map with an expected one also catches a
    // check that ran unasked.
    std::map<std::string, std::size_t> ran;
    const auto& checks = host::LiveChecks::all();
    for (std::size_t i = 0; i < checks.size(); ++i) {
        // The snapshot must be of the same object: the subtraction is unsigned, and a count from
        // another object could be the larger one and wrap round.
        if (const std::size_t runs = checks[i]->runsOn(object) - before[i]; runs != 0) {
            ran[checks[i]->name()] = runs;
        }
    }
    return ran;
}

// Where each of a load's applications lies, and what its regions were picked on.
std::map<std::int64_t, host::EntityReferenceSequence> picksByInstance() {
    // Gathers the applications of every load in the model, not of one load. Two applications on
    // the same instance have their picks joined in one list, so a load applied twice shows as a
    // repeated face. An application without regions adds no entry.
    std::map<std::int64_t, host::EntityReferenceSequence> picks;
    for (const auto& entity : testsupport::entitiesOf(host::entitytype::ApplyLoad)) {
        const auto application = as<Zyn::EOM::IEOMApplyAppRegLoadInterface>(entity);
        const std::int64_t instance = host::modelObjectOf(application->getInstance())->id();
        for (const auto& region : application->getRegions()) {
            const auto entities = as<Zyn::EOM::IEOMApplicationRegionInterface>(region)->getEntities();
            picks[instance].insert(picks[instance].end(), entities.begin(), entities.end());
        }
    }
    return picks;
}

// A force on the top faces of both instances of Plate, the second placed beside the first and its
// face picked where the view shows it: the load lies on each instance, and the readiness checks
// of loads run on Plate alone, once for both, whether the load is made or changed.
TEST(ReadinessRecords, AForceOnTwoInstancesOfPlateAsksForTheLoadChecksOfPlateAlone) {
    namespace key = host::panelkey::forcemoment;
    OpenPanel model;
    // An offset of 200 along y alone, which the view places below must reproduce.
    const Zyn::ZynDouble3DPoint beside{0.0, 200.0, 0.0};
    const host::BenchPart second = model.bench.addInstanceOf(model.plate, beside);
    const auto first = host::ViewPicking::placeOf(model.plate.topFace());
    const auto placed = host::ViewPicking::placeOf(second.topFace());
    ASSERT_TRUE(first && placed);
    EXPECT_NEAR(placed->point.y - first->point.y, beside.y, 1e-9);
    // The pick is made through the view: the face found at the second plate's pixel is the one
    // given to the tool later, not a reference put together by the test.
    const auto under = host::ViewPicking::facesAt(placed->pixel);
    ASSERT_FALSE(under.empty());
    EXPECT_EQ(under.front().entity, second.topFace());
    // Both instances show the same part, yet their faces must have different references; otherwise
    // the tool would receive one face twice.
    EXPECT_NE(second.topFace(), model.plate.topFace());

    auto tool = model.bench.startTool(key::Panel);
    ASSERT_TRUE(tool.set(key::Name, "Both").isOk());
    ASSERT_TRUE(tool.set(key::FX, Zyn::ZynAny_22_3(modeling::SettedFloatValueWraper(true, ForceOnThePlates,
                                                                                    host::UnitCode::Force)))
                    .isOk());
    // Faces take the force through a remote point, typed between the two plates.
    ASSERT_TRUE(tool.set(key::Approach, true).isOk());
    ASSERT_TRUE(tool.pick({model.plate.topFace(), under.front().entity}).isOk());
    const auto stages =
        as<modeling::IW2StageButtonInterface>(host::RegistryAccess::featureService(key::Panel));
    // Moves the tool on to its remote point before coordinates are typed, as the user would with
    // the stage button.
    model.bench.act([&] { stages->stageButtonPressed(RemotePointStage); });
    Zyn::ZynSequence<double> between;
    // Halfway between the two faces along y: with the second plate 200 further on, the point lies
    // 100 beyond the first, at the first face's x and z.
    for (const double coordinate : {first->point.x, (first->point.y + placed->point.y) / 2, first->point.z}) {
        between.push_back(coordinate);
    }
    ASSERT_TRUE(tool.set(key::CoordValue, Zyn::ZynAny_22_3(between)).isOk());
    // A load made gives the tool a fresh definition for the next one, which the context hears of.
    const auto applyAndCheck = [&](const Codes& contextCodes) {
        // Check runs add up over the whole test, so a fresh snapshot is taken just before each
        // apply.
        const auto plateBefore = runsOfEveryCheckOn(model.platePart());
        const auto bracketBefore = runsOfEveryCheckOn(model.bracketPart());
        ASSERT_TRUE(tool.apply().isOk());
        // The load lies on each instance, each application with the face picked on it.
        const std::map<std::int64_t, host::EntityReferenceSequence> onEach{
            {model.plate.instanceId, {model.plate.topFace()}}, {second.instanceId, {second.topFace()}}};
        EXPECT_EQ(picksByInstance(), onEach);
        // Plate once for both instances.
        const modeling::AffectedCodeMap& order = model.panel.lastOrder();
        // One entry for Plate, and one more for the context when codes are expected of it. This
        // also rules out a separate entry for the second instance, or one for Bracket.
        EXPECT_EQ(order.size(), contextCodes.empty() ? 1U : 2U);
        EXPECT_EQ(codesFor(order, model.platePart()), LoadCodes);
        EXPECT_EQ(model.contextCodes(), contextCodes);
        // Were the part checked once per instance, the counts would double: LoadDefinitionCheck
        // would show 4 runs and not 2.
        EXPECT_EQ(checksRunOnSince(model.platePart(), plateBefore), LoadChecks);
        EXPECT_TRUE(checksRunOnSince(model.bracketPart(), bracketBefore).empty());
    };
    applyAndCheck(DefinitionCodes);
    const std::string withLoad = model.bench.fingerprint();
    ASSERT_TRUE(model.bench.undo());
    // One undo must remove both applications; if the load had been recorded as a step per
    // instance, one would remain here.
    EXPECT_TRUE(picksByInstance().empty());
    ASSERT_TRUE(model.bench.redo());
    EXPECT_EQ(model.bench.fingerprint(), withLoad);

    const auto loads = testsupport::entitiesOf(host::entitytype::ModelLoadEventForceMoment);
    // Searched by name, because the list holds whatever force/moment loads the model has and their
    // order is not relied on.
    const auto made = std::find_if(loads.begin(), loads.end(), [](const auto& load) {
        return load->getName() == icu::UnicodeString(u"Both");
    });
    ASSERT_NE(made, loads.end());
    (void)tool.editFromBrowser((*made)->getEntityReference());
    // Doubled from 100 to 200 so that applying has a real change to record.
    ASSERT_TRUE(tool.set(key::FX, Zyn::ZynAny_22_3(modeling::SettedFloatValueWraper(
                                      true, 2 * ForceOnThePlates, host::UnitCode::Force)))
                    .isOk());
    // No context codes this time, as an edit brings no fresh definition. The picks are compared
    // again inside, so an edit that added applications beside the old ones would fail.
    applyAndCheck({});
}

TEST(ReadinessRecords, GravityFromItsPanelAsksForTheMaterialAndLoadChecksOfEveryPart) {
    namespace key = host::panelkey::gravity;
    OpenPanel model;
    auto tool = model.bench.startTool(key::Panel);
    ASSERT_TRUE(tool.set(key::Name, "g").isOk());
    ASSERT_TRUE(tool.set(key::Acceleration, Zyn::ZynAny_22_3(modeling::SettedFloatValue(
                                                StandardGravity, host::UnitCode::Acceleration)))
                    .isOk());
    const std::size_t before = model.panel.refreshes();
    ASSERT_TRUE(tool.apply().isOk());
    ASSERT_TRUE(tool.terminate().isOk());
    // Only a lower bound, because applying and ending the tool may each refresh. The order read
    // below is the last one, whichever of them caused it.
    EXPECT_GT(model.panel.refreshes(), before);
    // Nothing was picked, yet both parts must be asked for: gravity acts on the whole model and
    // not on a chosen face.
    for (const Object& part : {model.bracketPart(), model.platePart()}) {
        EXPECT_EQ(codesFor(model.panel.lastOrder(), part), GravityCodes);
        EXPECT_EQ(ReadinessBench::check("MissingLoadsCheck").runsOn(part), 1U);
    }
}

TEST(ReadinessRecords, ASecondLinearStaticScenarioAsksForTheContextsConstraintAndLoadChecks) {
    OpenPanel model;
    auto& constraints = ReadinessBench::check("MissingConstraintsCheck");
    auto& loads = ReadinessBench::check("MissingLoadsCheck");
    Zyn::ZynSmartPointer<modeling::ILinearStaticScenarioEntityInterface> second;
    model.bench.act([&] {
        EXPECT_TRUE(model.service
                        ->createLinearStaticScenario(model.study->getEntityReference(), u"Static B", u"",
                                                     EventsOfAScenario, second)
                        .isOk());
    });
    ASSERT_TRUE(second);
    // The scenario and its two events are made in one action, so they count as a single refresh
    // since the panel opened.
    EXPECT_EQ(model.panel.refreshes(), 1U);
    EXPECT_EQ(model.contextCodes(), ScenarioCodes);
    // The context is the only object in the order; a new scenario by itself asks nothing of the
    // parts.
    EXPECT_EQ(model.panel.lastOrder().size(), 1U);
    EXPECT_EQ(constraints.runsOn(model.context()), 1U);
    EXPECT_EQ(loads.runsOn(model.context()), 1U);
}

TEST(ReadinessRecords, SteelAssignedToBracketClearsItsMissingMaterial) {
    OpenPanel model;
    modeling::AffectedCodeMap full;
    // Code 57 on the context itself asks for a full check, whose report is the starting point for
    // this test.
    full[model.context()].insert(57);
    // Called on the readiness service directly, with no change to the model behind it, so that the
    // missing material is on record before the steel is assigned.
    model.readiness()->refreshReadiness(model.contextId(), 0, full);
    ASSERT_TRUE(ReadinessBench::reports().back().full);
    EXPECT_EQ(ReadinessBench::foundCodes(ReadinessBench::reports().back(), model.bracketPart()).count(5), 1U);

    EntityPointer steel;
    // Made in its own action, apart from the assignment, so that the order checked later is the
    // assignment's.
    model.bench.act([&] {
        steel = host::ServiceHelper::getEntityFactory()->createEntity(
            icu::UnicodeString(host::entitytype::LineIsoMaterial), u"Steel", {}, true);
    });
    modeling::DataBunch bundle;
    bundle.setValue(host::parameterkey::AssignedProperty, steel->getEntityReference());
    // The command takes its targets as a list of references, even for a single part.
    const Zyn::ZynSmartPointer<host::IEntityReferenceConstListInterface> part(
        host::EntConvert::toEntRefList({model.bracketEntity()->getEntityReference()}));
    bundle.setValue(host::parameterkey::AssignTargets, part);
    ASSERT_TRUE(model.run(host::commandname::AssignProperty, bundle).isOk());

    const Codes codes = codesFor(model.panel.lastOrder(), model.bracketPart());
    // Inclusion and not equality, since the assignment may ask for more than the material checks.
    // std::includes needs both ranges sorted, which holds as long as Codes is an ordered set.
    EXPECT_TRUE(std::includes(codes.begin(), codes.end(), MaterialCodes.begin(), MaterialCodes.end()));
    ASSERT_FALSE(ReadinessBench::reports().back().full);
    // The absence of finding 5 means something only because the lines above show that its check
    // was asked for again; a check that had not run would leave no finding either.
    EXPECT_EQ(ReadinessBench::foundCodes(ReadinessBench::reports().back(), model.bracketPart()).count(5), 0U);
}

TEST(ReadinessRecords, GlueMadeWithItsToolAsksForTheGlueCheckOfTheContextAndOfTheGlue) {
    // A bench of its own and not OpenPanel, so this test opens and closes the panel itself.
    gluetest::GlueBench model;
    const auto representation = model.bench.addAssemblyRep(u"Model", {model.a, model.b});
    // The panel is opened on the object underlying the assembly representation, which is not the
    // same as the model object that the bench returns.
    const Object context = host::pointerTo<Zyn::EOM::IEOMObjectInterface>(
        host::underlyingObject(host::modelObjectOf(representation)));
    host::ReadinessPanel& panel = host::ReadinessPanel::instance();
    panel.open(context, 0);
    auto tool = model.start();
    ASSERT_TRUE(tool.pick(gluetest::instanceRef(model.a)).isOk());
    ASSERT_TRUE(tool.pick(gluetest::instanceRef(model.b)).isOk());
    // No apply is called: the order read here is the one left by the second pick, which completes
    // the pair of instances.
    EXPECT_EQ(codesFor(panel.lastOrder(), context), Codes{40});
    // The new patch records its glue as added: the glue check of the glue that holds it is due.
    const auto patches = model.bench.model().ofType(icu::UnicodeString(host::objectclass::GlueRep));
    ASSERT_EQ(patches.size(), 1U);
    // The owner of the patch is the glue. Its code must stand in the same order as the context's,
    // so one refresh covers both objects.
    EXPECT_EQ(codesFor(panel.lastOrder(), objectOf(patches.front())->getOwner()), Codes{40});
    // The panel is shared and outlives this bench; left open, it would keep listening on a context
    // whose model is gone.
    panel.close();
}

}  // namespace
