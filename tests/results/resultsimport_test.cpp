// Results read from a results file and attached to a scenario through the loaded library, as the
// host's "ImportFerliskResultsCmd" attaches them: a sequential scenario's steps each take their
// step of the file, the readiness panel hears of the scenario once per step, a scenario by itself
// is finished by its runner, and undo takes the results away. Refused files, references and
// scenarios change nothing.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "framework/bindings/dynamicarray.h"
#include "host/api/base/servicehelper.h"
#include "host/api/entity/entityfactory.h"
#include "host/api/keys/resultimport.h"
#include "host/api/keys/scenarios.h"
#include "host/api/messages/messagehandler.h"
#include "host/api/model/propertykeys.h"
#include "host/api/observers/entityobservermanager.h"
#include "host/api/readiness/arpanelcontroller.h"
#include "host/api/results/resultaccess.h"
#include "host/api/scenarios/scenario.h"
#include "host/registry/registryaccess.h"
#include "host/workbench/workbench.h"
#include "plugins/modelingplugin/api/iscenariobizlogic.h"
#include "plugins/modelingplugin/api/zynifreqrespsimsettingbizlogicinterface.h"
#include "plugins/modelingplugin/api/zynihdfimportbizlogicinterface.h"
#include "tests/support/resultsfiles.h"
#include "tests/support/resultsscenarios.h"
#include "tests/support/scratchfolder.h"
#include "tests/support/texts.h"

namespace {

namespace modeling = drovek::vorla::plugin::modeling;
using EntityPointer = Zyn::ZynSmartPointer<drovek::vorla::appfw::IEntityInterface>;
using ScenarioPointer = Zyn::ZynSmartPointer<Zyn::EOM::IEOMScenarioInterface>;
using testsupport::as;
using testsupport::ResultsStep;
using testsupport::utf8;

// What status() gives for an import that was turned down, whether because of the file, the
// reference or the lack of a holder. The tests compare with it first and then look at the
// messages, since the status alone does not tell these cases apart.
constexpr std::int32_t Refused = Zyn::ZynStatusFailure;
// The simulation status expected of a scenario that its runner has finished, read either from
// getSimulationStatus() or from the EntityStatus property. The steps of a sequence still read 0
// after an import.
constexpr std::int32_t StatusDone = 4;

// Multiples of 5 are exact in a double, so the sum reaches 50.0 itself and the closed upper bound
// lets it in: ten values, from 5 and 10 up to 50. The tests compare them by plain equality; a step
// such as 0.1 would gather rounding error and could lose the last value.
std::vector<double> responseFrequencies() {
    std::vector<double> values;
    for (double hz = 5.0; hz <= 50.0; hz += 5.0) {
        values.push_back(hz);
    }
    return values;
}

// The journey's file: modes [10, 20, 40], then a frequency response from 5 to 50 Hz by 5.
const std::vector<ResultsStep> ModesThenResponse{{"modes", {10.0, 20.0, 40.0}, {}, {}},
                                                 {"frequency_response", responseFrequencies(), {}, {}}};

// A study, the scenarios of each test under it, and their results files.
struct ResultsModel {
    // The bench has to be declared before the scenarios, because their initialiser takes it and
    // members are built in the order of declaration. They are destroyed in reverse, so the bench
    // also outlives the object made from it.
    host::Workbench bench;
    testsupport::ResultsScenarios scenarios{bench};
    std::filesystem::path folder = testsupport::scratchFolder("results");

    EntityPointer sequence() { return scenarios.sequence(); }
    EntityPointer modesScenario() { return scenarios.modesScenario(); }
    Zyn::ZynResult_22_3 importResults(const EntityPointer& scenario, const std::string& path) {
        return scenarios.importResults(scenario, path);
    }

    // Returns the full path, which is what an import takes, while the messages name the file
    // without its folder. A second call with the same name puts other contents at the same path;
    // the displacements test depends on that to change a file after it was attached.
    std::string file(const std::string& name, const std::optional<std::string>& unitSystem,
                     const std::vector<ResultsStep>& steps) const {
        const auto path = (folder / name).string();
        testsupport::writeResultsFile(path, unitSystem, steps);
        return path;
    }

    // Looks the import logic up under its command's name on each call, so the fixture holds no
    // pointer to it. Tests ask it about a reference, or hand it results built in memory.
    Zyn::ZynSmartPointer<modeling::ZynIHDFImportBizLogicInterface> service() const {
        return as<modeling::ZynIHDFImportBizLogicInterface>(
            host::RegistryAccess::featureService(host::commandname::ImportFerliskResultsCmd));
    }
    // Calling back() on an empty sequence is undefined, hence the check. With no message shown the
    // key is an empty string, so a comparison with an expected key fails as an ordinary
    // expectation.
    std::string lastMessageKey() const { return bench.messages().empty() ? "" : bench.messages().back().key; }
};

// Keeps the order of the scenario's own list, so an index here is the place of the step in the
// scenario. For the sequence, index 0 is the modes step and index 1 the frequency response.
std::vector<ScenarioPointer> stepsOf(const EntityPointer& scenario) {
    std::vector<ScenarioPointer> steps;
    for (const auto& step : as<Zyn::EOM::IEOMScenarioInterface>(scenario)->getSteps()) {
        steps.push_back(step);
    }
    return steps;
}

// Reads through the results access instead of asking the holder. A missing data set and an empty
// one both come out as an empty vector; a test that must tell them apart calls getResultDataSet
// itself and checks the pointer.
std::vector<double> resultValues(const ScenarioPointer& holder, std::int32_t kind) {
    const auto access = as<Zyn::Nalv::ZynIResultAccessInterface>(host::ServiceHelper::getNalvResultsAccess());
    const auto data = access->getResultDataSet(holder, kind);
    std::vector<double> values;
    if (data) {
        // The values are kept in a local so that begin() and end() belong to one and the same
        // sequence.
        const auto read = data->getValues();
        values.assign(read.begin(), read.end());
    }
    return values;
}

// The natural frequencies the settings panel of the sequence reads back from its modes step.
std::vector<double> naturalFrequencies() {
    const auto service = as<modeling::ZynIFreqRespSimSettingBizLogicInterface>(
        host::RegistryAccess::featureService("EditFreqRespSimSetting"));
    const auto containers =
        host::ServiceHelper::getEntityFactory()->getEntitiesOfType(host::entitytype::SeqScenarioSimSettings);
    Zyn::DynamicArray::ArrayPtr1<double> read;
    std::vector<double> values;
    // The order of the two conditions matters: containers[0] may be touched only once the list is
    // known to hold something. Only the first settings container is asked, which is enough for a
    // model with one sequence. No container and a refused call both leave the result empty, which
    // is what the test expects after an undo.
    if (!containers.empty() &&
        service
            ->getNaturalFrequencies(
                static_cast<std::uint32_t>(containers[0]->getEntityReference().objectId()), read)
            .isOk()) {
        values.assign(read.data(), read.data() + read.size());
    }
    return values;
}

TEST(ResultsImport, ASequencesStepsEachTakeTheirStepOfTheFileAndUndoTakesThemAway) {
    ResultsModel model;
    const auto scenario = model.sequence();
    const auto path = model.file("results.h5", "mm-t-s", ModesThenResponse);
    const auto steps = stepsOf(scenario);
    // The later checks index steps[0] and steps[1], so a wrong count has to end the test here.
    ASSERT_EQ(steps.size(), 2U);
    const auto service = model.service();
    const auto reference = scenario->getEntityReference();
    EXPECT_FALSE(service->hasInteroptData(reference));
    // The state to which the undo must return, taken after the file was written and just before
    // the import, so that nothing but the import lies between the two fingerprints.
    const std::string before = model.bench.fingerprint();

    ASSERT_TRUE(model.importResults(scenario, path).isOk());
    EXPECT_EQ(resultValues(steps[0], Zyn::Nalv::EigenvalueResults), (std::vector<double>{10.0, 20.0, 40.0}));
    EXPECT_EQ(resultValues(steps[1], Zyn::Nalv::ResponseFrequencyResults), responseFrequencies());
    // The same three values are read by a second route, the settings logic, which shows that the
    // import reached the modes step as the panel sees it and not just the results access.
    EXPECT_EQ(naturalFrequencies(), (std::vector<double>{10.0, 20.0, 40.0}));
    // The panel heard of the scenario the user chose once per step that took results.
    EXPECT_EQ(host::ARPanelController::runResultsTold(), 2U);
    EXPECT_EQ(host::ARPanelController::scenariosWithRunResult(),
              std::vector<host::EntityReference>{reference});
    // A sequence has no runner to finish it: its steps keep their status.
    for (const auto& step : steps) {
        EXPECT_EQ(step->getSimulationStatus()->getStatus(), 0);
    }
    ASSERT_FALSE(model.bench.messages().empty());
    EXPECT_EQ(model.lastMessageKey(), host::msg::hdfimport::ImportSucceeded);
    EXPECT_EQ(model.bench.messages().back().severity, host::Severity::Info);
    EXPECT_TRUE(service->hasInteroptData(reference));
    EXPECT_EQ(utf8(service->getSelectedUnitSysName(reference)), "mm-t-s");
    const std::string after = model.bench.fingerprint();
    // Without this check the comparison after the undo would also pass for an import that had
    // changed nothing.
    EXPECT_NE(after, before);

    ASSERT_TRUE(model.bench.undo());
    EXPECT_EQ(model.bench.fingerprint(), before);
    EXPECT_TRUE(naturalFrequencies().empty());
    EXPECT_FALSE(service->hasInteroptData(reference));
    // After the undo the unit system name is empty again, not the "mm-t-s" of the file, so the
    // name goes with the attached results.
    EXPECT_EQ(utf8(service->getSelectedUnitSysName(reference)), "");
    ASSERT_TRUE(model.bench.redo());
    EXPECT_EQ(model.bench.fingerprint(), after);
    EXPECT_EQ(naturalFrequencies(), (std::vector<double>{10.0, 20.0, 40.0}));
}

// A step the user chooses by itself takes a results file of its one step, wherever it stands in
// its scenario: the frequency response after the modes, the buckling after its pre-load.
TEST(ResultsImport, AStepChosenByItselfTakesTheFileOfItsOneStep) {
    // The scenario is given as a pointer to a member function because each case builds its own
    // model; the function can be called only once that model exists. The step is an index into the
    // scenario, not into the file.
    struct Case {
        const char* what;
        EntityPointer (testsupport::ResultsScenarios::*make)();
        std::size_t step;
        ResultsStep results;
        std::int32_t kind;
    };
    const std::vector<Case> cases{
        {"modes step",
         &testsupport::ResultsScenarios::sequence,
         0,
         {"modes", {10.0, 20.0}, {}, {}},
         Zyn::Nalv::EigenvalueResults},
        {"frequency-response step",
         &testsupport::ResultsScenarios::sequence,
         1,
         {"frequency_response", {5.0, 10.0}, {}, {}},
         Zyn::Nalv::ResponseFrequencyResults},
        {"buckling step after its pre-load",
         &testsupport::ResultsScenarios::bucklingScenario,
         1,
         {"buckling", {1.5, 3.0}, {}, {}},
         Zyn::Nalv::LoadFactorResults},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        ResultsModel model;
        // The parentheses around the member access are needed, since a call binds more tightly
        // than the .* operator.
        const auto steps = stepsOf((model.scenarios.*each.make)());
        ASSERT_GT(steps.size(), each.step);
        // An import takes an entity, while the scenario hands out its steps under the scenario
        // interface, so the factory is asked for the entity that belongs to the step.
        const auto chosen = host::ServiceHelper::getEntityFactory()->getEntityForObject(steps[each.step]);
        ASSERT_TRUE(chosen);
        // The file holds one step whatever the scenario's length. For the buckling case the chosen
        // step has index 1 in the scenario, yet its results stand at steps/0 in the file.
        const auto path = model.file("step.h5", "SI", {each.results});
        const std::string before = model.bench.fingerprint();

        ASSERT_TRUE(model.importResults(chosen, path).isOk());
        EXPECT_EQ(model.lastMessageKey(), host::msg::hdfimport::ImportSucceeded);
        EXPECT_EQ(resultValues(steps[each.step], each.kind), each.results.values);
        // The neighbours of the chosen step must stay without data: with step 1 chosen, step 0 is
        // checked here, and the other way round.
        for (std::size_t other = 0; other < steps.size(); ++other) {
            if (other != each.step) {
                EXPECT_FALSE(as<Zyn::EOM::IEOMScenarioInterface>(steps[other])->hasInteroptData()) << other;
            }
        }
        ASSERT_TRUE(model.bench.undo());
        EXPECT_EQ(model.bench.fingerprint(), before);
    }
}

// The counterpart of the sequence test. There the steps keep status 0 after the import; here the
// scenario itself holds the results and reaches StatusDone, and hasResults turns from false to
// true.
TEST(ResultsImport, AScenarioByItselfIsFinishedByItsRunnerAndThenHasResults) {
    ResultsModel model;
    const auto scenario = model.modesScenario();
    const auto service = model.service();
    EXPECT_FALSE(service->hasResults(scenario->getEntityReference()));
    const auto path = model.file("modes.h5", "mm-kg-s", {{"modes", {12.5, 30.0}, {}, {}}});
    ASSERT_TRUE(model.importResults(scenario, path).isOk());
    const auto holder = as<Zyn::EOM::IEOMScenarioInterface>(scenario);
    EXPECT_EQ(resultValues(holder, Zyn::Nalv::EigenvalueResults), (std::vector<double>{12.5, 30.0}));
    EXPECT_EQ(holder->getSimulationStatus()->getStatus(), StatusDone);
    EXPECT_TRUE(service->hasResults(scenario->getEntityReference()));
    EXPECT_EQ(utf8(service->getSelectedUnitSysName(scenario->getEntityReference())), "mm-kg-s");
    EXPECT_EQ(model.lastMessageKey(), host::msg::hdfimport::ImportSucceeded);
}

// A second results file, say one the user corrected, takes the place of the first: the scenario
// keeps its values and one results entity of the run it reports, and the undo brings the first back.
TEST(ResultsImport, ASecondFileTakesThePlaceOfTheFirst) {
    ResultsModel model;
    // The linear-static files carry no values, so for them the value check compares empty with
    // empty and the count of results entities is what tells. The modes files differ in length and
    // content, 10 against 11 and 22, so leftovers of the first would show.
    const std::vector<std::pair<EntityPointer, std::vector<ResultsStep>>> cases{
        {model.scenarios.staticScenario(), {{"linear_static", {}, {}, {}}, {"linear_static", {}, {}, {}}}},
        {model.modesScenario(), {{"modes", {10.0}, {}, {}}, {"modes", {11.0, 22.0}, {}, {}}}}};
    const auto resultsEntities = [] {
        return host::ServiceHelper::getEntityFactory()
            ->getEntitiesOfType(host::entitytype::ScenarioResults)
            .size();
    };
    for (const auto& [scenario, files] : cases) {
        SCOPED_TRACE(utf8(scenario->getName()));
        ASSERT_TRUE(model.importResults(scenario, model.file("first.h5", "SI", {files[0]})).isOk());
        // Both cases share one model, and the first file of the earlier case is still attached
        // when the later one begins. The count is therefore compared with the one just after this
        // scenario's first import, not with a fixed number.
        const std::size_t entities = resultsEntities();
        const std::string afterFirst = model.bench.fingerprint();

        ASSERT_TRUE(model.importResults(scenario, model.file("second.h5", "SI", {files[1]})).isOk());
        EXPECT_EQ(resultsEntities(), entities);
        EXPECT_EQ(resultValues(as<Zyn::EOM::IEOMScenarioInterface>(scenario), Zyn::Nalv::EigenvalueResults),
                  files[1].values);
        // A single undo must be enough to go from the second file back to the first, so replacing
        // results is one step for the user.
        ASSERT_TRUE(model.bench.undo());
        EXPECT_EQ(model.bench.fingerprint(), afterFirst);
    }
}

// A run of the scenario after an import leaves the file's results behind: its values, its
// displacements and its unit system are no longer the scenario's, and the undo of the run brings
// them back.
TEST(ResultsImport, ARunAfterTheImportLeavesTheFilesResultsBehind) {
    ResultsModel model;
    const auto scenario = model.modesScenario();
    const auto reference = scenario->getEntityReference();
    const auto holder = as<Zyn::EOM::IEOMScenarioInterface>(scenario);
    // Two nodes with twelve numbers make six for each node. The element type of the vector is
    // deduced as double from 0.5.
    const auto path =
        model.file("modes.h5", "mm-t-s", {{"modes", {12.5, 30.0}, {101, 102}, std::vector(12, 0.5)}});
    ASSERT_TRUE(model.importResults(scenario, path).isOk());
    const std::string imported = model.bench.fingerprint();

    // The feature is a plain pointer that the lambda below dereferences, so a null one has to stop
    // the test first.
    auto* logic = host::RegistryAccess::feature<modeling::IScenarioBizlogic>("CreateModesScenario");
    ASSERT_NE(logic, nullptr);
    Zyn::Nalv::SimulationResult outcome;
    model.bench.act([&] { EXPECT_TRUE(logic->runScenario(reference, outcome).isOk()); });
    // Work left waiting by the run is carried out before the results are looked at; checks made
    // earlier could still see a state halfway through the run.
    model.bench.drainWorkItems();
    const auto access = as<Zyn::Nalv::ZynIResultAccessInterface>(host::ServiceHelper::getNalvResultsAccess());
    EXPECT_TRUE(resultValues(holder, Zyn::Nalv::EigenvalueResults).empty());
    // Asked of the access directly, because the data set itself must be gone, and resultValues
    // would give an empty vector for an empty set too.
    EXPECT_FALSE(access->getResultDataSet(holder, Zyn::Nalv::DisplacementResults));
    EXPECT_FALSE(model.service()->hasInteroptData(reference));
    EXPECT_EQ(utf8(model.service()->getSelectedUnitSysName(reference)), "");

    // One undo covers the run together with its removal of the imported results, so the
    // fingerprint is again the one taken before the run.
    ASSERT_TRUE(model.bench.undo());
    EXPECT_EQ(model.bench.fingerprint(), imported);
    EXPECT_EQ(resultValues(holder, Zyn::Nalv::EigenvalueResults), (std::vector<double>{12.5, 30.0}));
}

TEST(ResultsImport, ARefusedFileOrAMisfitNamesTheFileAndItemAndAttachesNothing) {
    struct Case {
        const char* name;
        std::vector<ResultsStep> steps;
        std::string text;
    };
    // The first file has the right number of steps, but its step 0 is of another kind, and the
    // message counts steps from zero. The second begins with a fitting step and fails on the count
    // alone, 1 against 2, so even the part that fits must not be attached.
    const std::vector<Case> cases{
        {"no natural frequencies",
         {{"linear_static", {}, {}, {}}, {"frequency_response", {5.0}, {}, {}}},
         "bad.h5: steps/0/kind is \"linear_static\", the scenario's step 0 is \"modes\"; no results were "
         "attached."},
        {"one step short",
         {{"modes", {10.0}, {}, {}}},
         "bad.h5: steps has 1 steps, the scenario takes 2; no results were attached."},
    };
    for (const Case& each : cases) {
        ResultsModel model;
        const auto scenario = model.sequence();
        const std::string before = model.bench.fingerprint();
        const auto path = model.file("bad.h5", "SI", each.steps);
        EXPECT_EQ(model.importResults(scenario, path).status(), Refused) << each.name;
        EXPECT_EQ(model.lastMessageKey(), host::msg::hdfimport::ItemRefused) << each.name;
        // The whole text is compared, including the file name, the item and the closing words that
        // nothing was attached.
        EXPECT_EQ(model.bench.messages().back().utf8(), each.text) << each.name;
        EXPECT_EQ(model.bench.messages().back().severity, host::Severity::Error) << each.name;
        // The refusal must leave the model as it was: the sequence has two steps, and neither may
        // have kept anything from the file.
        EXPECT_EQ(model.bench.fingerprint(), before) << each.name;
        EXPECT_EQ(host::ARPanelController::runResultsTold(), 0U) << each.name;
    }
}

TEST(ResultsImport, AFileWithoutTheNaturalFrequenciesIsRefusedByName) {
    ResultsModel model;
    const auto scenario = model.sequence();
    const auto path = (model.folder / "results.h5").string();
    {
        // The writer lives in a block of its own, so it is destroyed before the import opens the
        // same path.
        testsupport::ResultsFileWriter writer(path);
        writer.text("/", "unit_system", "mm-t-s");
        writer.group("steps");
        writer.group("steps/0");
        // Step 0 gets its kind but no natural_frequencies. The kinds match the sequence in number
        // and order, so the missing item is the one thing left to refuse, and the message gives
        // its path within the file.
        writer.text("steps/0", "kind", "modes");
        writer.group("steps/1");
        writer.text("steps/1", "kind", "frequency_response");
        writer.float64("steps/1/frequencies", {2}, {5.0, 10.0});
    }
    const std::string before = model.bench.fingerprint();
    EXPECT_EQ(model.importResults(scenario, path).status(), Refused);
    EXPECT_EQ(model.bench.messages().back().utf8(),
              "results.h5: steps/0/natural_frequencies is missing; no results were attached.");
    EXPECT_EQ(model.bench.fingerprint(), before);
    EXPECT_FALSE(model.service()->hasInteroptData(scenario->getEntityReference()));
}

TEST(ResultsImport, APartsReferenceFailsWithoutAMessage) {
    ResultsModel model;
    const auto plate = model.bench.addPlate("Plate", {100, 50, 2});
    const auto part = as<drovek::vorla::appfw::IEntityInterface>(
        host::ServiceHelper::getRootManager()->findObject(plate.partEntityId));
    const auto path = model.file("results.h5", "mm-t-s", ModesThenResponse);
    // The number of messages is noted after the plate was added and compared later, so a message
    // shown while the model was being built would not disturb the check.
    const std::size_t shown = model.bench.messages().size();
    const std::string before = model.bench.fingerprint();
    EXPECT_EQ(model.importResults(part, path).status(), Refused);
    EXPECT_EQ(model.bench.messages().size(), shown);
    EXPECT_EQ(model.bench.fingerprint(), before);
    const auto reference = part->getEntityReference();
    // Questions about an entity that is not a scenario are answered with false or an empty name,
    // even though an import for the same reference was just attempted.
    EXPECT_FALSE(model.service()->hasInteroptData(reference));
    EXPECT_EQ(utf8(model.service()->getSelectedUnitSysName(reference)), "");
    EXPECT_FALSE(model.service()->hasResults(reference));
}

// Success needs a result holder that took the results: a sequence without steps has none, and the
// import then fails with its message rather than reporting a run that never finished.
TEST(ResultsImport, AScenarioWhoseResultsNoHolderTookFails) {
    ResultsModel model;
    // Declared outside the lambda because the import further down needs it after the act has
    // ended.
    EntityPointer empty;
    model.bench.act([&] {
        empty = host::ServiceHelper::getEntityFactory()->createEntity(host::entitytype::SeqDynamicScenario,
                                                                      u"Empty", {}, false);
        as<Zyn::EOM::IEOMScenarioInterface>(empty)->setLevel(
            static_cast<std::int32_t>(host::ScenarioLevel::Scenario));
    });
    // The results are built in memory and given straight to the service, so no file is read and
    // the failure can come only from the scenario, which has no step to take them.
    Zyn::Nalv::ImportedStepResults modes;
    modes.kind = Zyn::Nalv::ResultStepKind::Modes;
    modes.values = {1.0};
    const Zyn::Nalv::ImportedResults results("results.h5", "SI", {modes});
    Zyn::ZynResult_22_3 result;
    model.bench.act(
        [&] { result = model.service()->importFerliskResults(empty->getEntityReference(), results); });
    EXPECT_EQ(result.status(), Refused);
    EXPECT_EQ(model.lastMessageKey(), host::msg::hdfimport::ImportFailed);
    EXPECT_EQ(model.bench.messages().back().severity, host::Severity::Error);
    EXPECT_EQ(host::ARPanelController::runResultsTold(), 0U);
}

// The unit system comes from the first holder that recorded one, whatever the holders before it hold.
TEST(ResultsImport, TheUnitSystemIsTheFirstOneAHolderRecorded) {
    ResultsModel model;
    const auto scenario = model.sequence();
    const auto steps = stepsOf(scenario);
    model.bench.act([&] {
        // The first holder has results but an empty unit system, the second has "in-lbf-s". A
        // search that stopped at the first holder with results would give the empty name, so this
        // pair shows that empty names are passed over.
        steps[0]->attachImportedResults(Zyn::Nalv::ImportedResults("a.h5", "", {}));
        steps[1]->attachImportedResults(Zyn::Nalv::ImportedResults("b.h5", "in-lbf-s", {}));
    });
    const auto reference = scenario->getEntityReference();
    EXPECT_TRUE(model.service()->hasInteroptData(reference));
    EXPECT_EQ(utf8(model.service()->getSelectedUnitSysName(reference)), "in-lbf-s");
    // Without the step its place asks for, a holder keeps only the unit system.
    EXPECT_TRUE(resultValues(steps[0], Zyn::Nalv::EigenvalueResults).empty());
}

TEST(ResultsImport, DisplacementsAreReadFromTheFileWhenAskedFor) {
    ResultsModel model;
    const auto scenario = model.modesScenario();
    std::vector<double> rows;
    // Twelve different numbers, 0 to 5.5 by halves, six for each of the two nodes.
    for (int value = 0; value < 12; ++value) {
        rows.push_back(value * 0.5);
    }
    const auto path = model.file("modes.h5", "SI", {{"modes", {7.0}, {101, 102}, rows}});
    ASSERT_TRUE(model.importResults(scenario, path).isOk());
    const auto access = as<Zyn::Nalv::ZynIResultAccessInterface>(host::ServiceHelper::getNalvResultsAccess());
    const auto holder = as<Zyn::EOM::IEOMScenarioInterface>(scenario);
    const auto read = access->getResultDataSet(holder, Zyn::Nalv::DisplacementResults);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->getValueCount(), rows.size());
    // The identifiers are copied into a vector of a known type so that they can be compared with a
    // plain list; their order has to be that of the file.
    const auto ids = read->getNodeIds();
    EXPECT_EQ(std::vector<std::int64_t>(ids.begin(), ids.end()), (std::vector<std::int64_t>{101, 102}));
    // A file that no longer holds what was attached gives nothing rather than other nodes' rows.
    model.file("modes.h5", "SI",
               {{"modes", {7.0}, {101}, std::vector<double>(rows.begin(), rows.begin() + 6)}});
    // The file at the attached path now holds node 101 alone with six numbers, where two nodes
    // with twelve were attached. The answer changes without a new import, so the displacements
    // depend on the file at the time of asking.
    EXPECT_FALSE(access->getResultDataSet(holder, Zyn::Nalv::DisplacementResults));
}

// A linear-static or buckling scenario that a results file finished shows the status of its run
// at once, within the import's step, as the panel reads it: the undo of the import takes it back,
// the redo brings it again, and a later notice of a change of the scenario makes no step of its own.
TEST(ResultsImport, AScenarioTheImportFinishedShowsItsStatusInTheImportsOwnStep) {
    // Both scenarios live in one model. Each pass ends with a redo, so the second starts with the
    // first import in place, and its fingerprints and step counts are taken afresh.
    ResultsModel model;
    const std::vector<std::pair<EntityPointer, ResultsStep>> cases{
        {model.scenarios.staticScenario(), {"linear_static", {}, {}, {}}},
        {model.scenarios.bucklingScenario(), {"buckling", {1.5, 3.0}, {}, {}}}};
    for (const auto& [scenario, step] : cases) {
        SCOPED_TRACE(utf8(scenario->getName()));
        const auto path = model.file(step.kind + ".h5", "SI", {step});
        const auto shownStatus = [&scenario] {
            Zyn::ZynAny_22_3 value;
            // Starts at -1, which is neither of the expected values, so a failed read cannot pass
            // for status 0 or for StatusDone.
            std::int32_t status = -1;
            EXPECT_TRUE(scenario->getProperty(host::propertykey::EntityStatus, value).isOk());
            EXPECT_TRUE(value >>= status);
            return status;
        };
        ASSERT_EQ(shownStatus(), 0);
        const std::string before = model.bench.fingerprint();
        ASSERT_TRUE(model.importResults(scenario, path).isOk());
        EXPECT_EQ(shownStatus(), StatusDone);
        const std::string after = model.bench.fingerprint();
        // The number of undo steps with the import included. The notice below is sent inside an
        // act, and an unchanged count shows that nothing was left for it to record.
        const std::size_t steps = model.bench.undoStack().undoCount();

        model.bench.act([&] {
            host::EntityObserverManager::instance().entityChanged(scenario, host::ChangeKind::Updated);
        });
        EXPECT_EQ(model.bench.undoStack().undoCount(), steps);
        EXPECT_EQ(model.bench.fingerprint(), after);

        // If the status had been written in a step of its own, this one undo would take back only
        // part of the import and the fingerprint would differ from the one before it.
        ASSERT_TRUE(model.bench.undo());
        EXPECT_EQ(shownStatus(), 0);
        EXPECT_EQ(model.bench.fingerprint(), before);
        ASSERT_TRUE(model.bench.redo());
        EXPECT_EQ(shownStatus(), StatusDone);
        EXPECT_EQ(model.bench.fingerprint(), after);
    }
}

}  // namespace
