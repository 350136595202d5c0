// The frequency-response settings service through the loaded library: the frequency methods of a
// sequential scenario made, changed, switched and removed through the modeling plug-in's commands
// and read back, the checks of their ranges, the frequencies modal methods give over the modes a
// run found, and the settings a panel holds.

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "framework/bindings/dynamicarray.h"
#include "host/api/keys/enforcedmotion.h"
#include "host/api/keys/forcemoment.h"
#include "host/api/keys/loads.h"
#include "host/api/keys/scenarios.h"
#include "host/api/loads/loadevents.h"
#include "host/api/messages/messagehandler.h"
#include "host/api/model/propertykeys.h"
#include "host/api/results/resultaccess.h"
#include "host/api/scenarios/frequencyresponse.h"
#include "host/api/units/unitcodes.h"
#include "host/model/frameworkobject.h"
#include "host/scenarios/scenarioresults.h"
#include "plugins/modelingplugin/api/isequentialscenariosbizlogic.h"
#include "plugins/modelingplugin/api/iw2propertychangeholderinterface.h"
#include "plugins/modelingplugin/api/setteddynamicvalue.h"
#include "plugins/modelingplugin/api/zynibizlogicinterface.h"
#include "plugins/modelingplugin/api/zynifreqrespsimsettingbizlogicinterface.h"
#include "tests/scenarios/scenariotestsupport.h"
#include "tests/support/frequencymethods.h"
#include "tests/support/refusals.h"

namespace {

namespace modeling = drovek::vorla::plugin::modeling;
using modeling::EntityPointer;
using scenariotest::as;
using scenariotest::Refused;
using scenariotest::utf8;
using Service = Zyn::ZynSmartPointer<modeling::ZynIFreqRespSimSettingBizLogicInterface>;
using Sequence = modeling::ISequentialScenariosBizLogic::SequenceEntity;
using Frequencies = std::vector<double>;

// An object id that the tests count on being nobody's. Handed to the service in place of a real
// settings id, it drives the paths where the settings cannot be found: the commands answer
// Refused, a reading gives empty lists, and a selection stays as it was.
constexpr std::uint32_t NoSettings = 999999;

// Frequencies travel to the service with their unit code beside the number, so the tests build
// both sent and expected values here. A reading that came back with the right number under another
// unit can then be told from the value sent.
modeling::SettedFloatValue hz(double value) {
    return {value, host::UnitCode::Frequency};
}

using Methods = testsupport::FrequencyMethods;

// A study with a sequential scenario of the three steps (or of modes and frequency response
// alone), and the service filed for the settings panel.
struct FrequencyModel {
    // The workbench has to stay the first member. Members are initialised in the order they are
    // declared, and the initialisers of the two below ask the registry for features, which needs
    // the workbench standing. It is also destroyed last, after the service and the scenario are
    // let go.
    host::Workbench bench;
    modeling::ISequentialScenariosBizLogic* logic =
        host::RegistryAccess::feature<modeling::ISequentialScenariosBizLogic>("CreateSequentialScenarios");
    Service service = as<modeling::ZynIFreqRespSimSettingBizLogicInterface>(
        host::RegistryAccess::featureService("EditFreqRespSimSetting"));
    // Filled by the constructor through the last argument of createSequentialScenario. The step
    // helpers below read their steps from it, so they hold once construction is over.
    Sequence scenario;
    // Object id of the scenario's settings container, which is what the service's methods take to
    // say whose settings they mean. It is 0 until the constructor has looked the container up.
    std::uint32_t settingsId = 0;

    // Builds from the outside in: the study first, because the scenario is created under the
    // study's reference, then the scenario, and last the id of the settings container that came
    // with it. Passing false leaves the static step out, which gives two steps in place of three.
    explicit FrequencyModel(bool withStatics = true) {
        modeling::DataBunch bundle;
        bundle.setValue(host::propertykey::Name, icu::UnicodeString(u"Study 1"));
        bundle.setValue(host::propertykey::Description, icu::UnicodeString(u""));
        // A fatal gtest assertion returns from the function it stands in, which a constructor does
        // not allow. Inside this void lambda it compiles, but it ends the lambda and not the
        // construction.
        bench.act([&] {
            ASSERT_TRUE(host::CmdInvoker("CreateStudy", host::plugins::ModelingPlugin).invoke(bundle).isOk());
        });
        const auto study =
            host::ServiceHelper::getEntityFactory()->getEntitiesOfType(host::entitytype::Study)[0];
        Zyn::ZynResult_22_3 result;
        bench.act([&] {
            logic->createSequentialScenario(result, study->getEntityReference(),
                                            {u"Seq A", u"", withStatics, true, true}, scenario);
        });
        // EXPECT and not ASSERT, because this line stands directly in the constructor, where the
        // fatal form does not compile.
        EXPECT_TRUE(result.isOk());
        // A fresh workbench holds the one scenario made above, so the first container of this type
        // is taken as its settings.
        const auto containers = host::ServiceHelper::getEntityFactory()->getEntitiesOfType(
            host::entitytype::SeqScenarioSimSettings);
        settingsId = containers[0]->getEntityReference().objectId();
    }

    // Scenario steps are entities of the plug-in; the cast gives the model's own view of the same
    // step, from which its simulation settings can be read without going through the service.
    Zyn::ZynSmartPointer<Zyn::EOM::IEOMScenarioInterface> step(std::size_t index) const {
        return as<Zyn::EOM::IEOMScenarioInterface>(scenario->getSteps()[index]);
    }
    // Counted from the end so that it works with and without the static step: index 1 of three
    // steps, index 0 of two. The scenario must have at least two steps, since the unsigned
    // subtraction would wrap around below that.
    Zyn::ZynSmartPointer<Zyn::EOM::IEOMScenarioInterface> modesStep() const {
        return step(scenario->getSteps().size() - 2);
    }
    // Frequency response closes the sequence in both layouts, so the last index is right: 2 of
    // three steps, 1 of two.
    Zyn::ZynSmartPointer<Zyn::EOM::IEOMScenarioInterface> frequencyStep() const {
        return step(scenario->getSteps().size() - 1);
    }
    // What a run of a step left for a kind of result.
    void leaveResults(const Zyn::ZynSmartPointer<Zyn::EOM::IEOMScenarioInterface>& on, std::int32_t kind,
                      const Frequencies& values) {
        // Writes the values straight into the result data of the step's model object, so no solver
        // has to run. A later call with the same kind replaces the earlier values;
        // ModalComputationsFollowTheirRules depends on that when it goes from two modes to one and
        // then to three.
        bench.act([&] { host::ScenarioResultData::of(*host::modelObjectOf(on)).setData({{kind, values}}); });
    }
    // Reads the six lists in one call, in the order the service takes them. The status is checked
    // with EXPECT because the function returns a value, which rules out the fatal assertions.
    Methods methods() const {
        Methods out;
        EXPECT_TRUE(service
                        ->getFrequencyMethods(settingsId, out.discrete, out.increment, out.modalIncrement,
                                              out.modalSpread, out.modalFraction, out.loadPeak)
                        .isOk());
        return out;
    }
    std::size_t messageCount() const { return bench.messages().size(); }
    // What `type` sends is refused: the model and the undo stack stay as they were, and the one
    // message it shows is handed to `check`.
    void expectRefused(const std::function<void()>& type,
                       const std::function<void(const host::ShownMessage&)>& check) {
        // The three readings have to be taken before the action. The fingerprint shows a change to
        // the model, the undo count shows a command that was recorded even if it changed nothing,
        // and the message count lets the new message be told from older ones.
        const std::string before = bench.fingerprint();
        const std::size_t steps = bench.undoStack().undoCount();
        const std::size_t shown = messageCount();
        bench.act(type);
        EXPECT_EQ(bench.fingerprint(), before);
        EXPECT_EQ(bench.undoStack().undoCount(), steps);
        // Fatal on purpose: if nothing was shown, back() would hand an older message to the check,
        // or read from an empty list.
        ASSERT_EQ(messageCount(), shown + 1);
        check(bench.messages().back());
    }
};

// The same handler is added twice, and the rest of the test counts on that making two
// registrations: the first removal leaves one, the second takes that away, and the third is
// refused because nothing is left.
TEST(FrequencySettings, TheServiceIsFiledForThePanelAndHoldsItsHandlers) {
    FrequencyModel model;
    ASSERT_TRUE(model.service);
    EXPECT_EQ(model.service->getName(), "drovek.vorla.plugin.modeling.BizLogic:FreqRespSimSettingBizLogicSS");
    // The service starts with no settings held; selectSimSettings is what gives it parts.
    EXPECT_EQ(model.service->getSettingsCount(), 0U);

    const auto holder = as<modeling::IW2PropertyChangeHolderInterface>(model.service);
    // The recorder is kept under its own type so that what it heard can be read, while the handler
    // made from it is what the service is given.
    const auto made = Zyn::Framework::makeObject<scenariotest::RecordingHandler>();
    const modeling::IW2PropertyChangeHolderInterface::Handler handler(made);
    // An empty handler is refused at the door, so a notification has no null entry to call.
    EXPECT_EQ(holder->addPropertyChangeHandler({}).status(), Refused);
    ASSERT_TRUE(holder->addPropertyChangeHandler(handler).isOk());
    ASSERT_TRUE(holder->addPropertyChangeHandler(handler).isOk());
    // A notification without a source is answered as a success but reaches nobody, although two
    // registrations are in place at this moment.
    EXPECT_TRUE(holder->notifyPropertyChanged("", "FRLower").isOk());
    EXPECT_TRUE(made->heard.empty());
    ASSERT_TRUE(holder->removePropertyChangeHandler(handler).isOk());
    // One registration is left after the removal, so the notice must be heard exactly once.
    // Hearing it twice would mean the removal took nothing away, and silence that it took both.
    EXPECT_TRUE(holder->notifyPropertyChanged("panel", "FRLower").isOk());
    EXPECT_EQ(made->heard, std::vector<std::string>{"panel:FRLower"});
    ASSERT_TRUE(holder->removePropertyChangeHandler(handler).isOk());
    EXPECT_EQ(holder->removePropertyChangeHandler(handler).status(), Refused);
}

// Follows four methods of different kinds through their whole life. The refused calls in between
// must leave no undo step, because the end of the test counts the steps exactly.
TEST(FrequencySettings, MethodsOfEveryKindAreMadeReadSwitchedAndRemovedWithUndo) {
    FrequencyModel model;
    const std::string before = model.bench.fingerprint();
    icu::UnicodeString fullName;
    icu::UnicodeString name;

    // The name is left empty, which asks the service to make one from the kind and a number. The
    // same record with a name keeps it, as the increment method below does.
    modeling::DiscreteMethodData discrete;
    discrete.active = true;
    discrete.frequencies = {hz(12.5), hz(40.0)};
    model.bench.act([&] {
        ASSERT_TRUE(model.service->createDiscreteMethod(model.settingsId, discrete, fullName, name).isOk());
    });
    EXPECT_EQ(utf8(name), "Discrete 1");
    // The full name is the name of the settings that hold the method, a slash, and the method's
    // own name. The expected text is built from the settings' actual name so that the test does
    // not depend on how settings are named.
    EXPECT_EQ(utf8(fullName),
              utf8(model.frequencyStep()->getSimulationSettings()->getName()) + "/Discrete 1");

    // Active is not set here, and the method is expected to read back inactive. The later switch
    // to active therefore shows a real change.
    modeling::IncrementMethodData increment;
    increment.name = u"Sweep";
    increment.start = hz(0.0);
    increment.step = hz(2.0);
    increment.count = 50;
    modeling::ModalSpreadMethodData spread;
    spread.active = true;
    spread.lower = hz(0.0);
    spread.upper = hz(500.0);
    spread.count = 3;
    spread.spread = 0.05;
    modeling::ModalFractionMethodData fraction;
    fraction.lower = hz(1.0);
    fraction.upper = hz(100.0);
    fraction.fractions = {0.5, 1.0};
    // Three commands sent within one act are still three steps of the undo list; act does not
    // gather them into one. The count of seven further down includes them singly.
    model.bench.act([&] {
        ASSERT_TRUE(model.service->createIncrementMethod(model.settingsId, increment, fullName, name).isOk());
        EXPECT_EQ(utf8(name), "Sweep");
        ASSERT_TRUE(model.service->createModalSpreadMethod(model.settingsId, spread, fullName, name).isOk());
        ASSERT_TRUE(
            model.service->createModalFractionMethod(model.settingsId, fraction, fullName, name).isOk());
    });

    // Each kind reads back in its own list, so the two kinds that were not made must come back
    // empty.
    Methods read = model.methods();
    ASSERT_EQ(read.discrete.size(), 1U);
    EXPECT_TRUE(read.discrete[0].active);
    EXPECT_EQ(read.discrete[0].kind, 1);
    EXPECT_EQ(read.discrete[0].frequencies[1], hz(40.0));
    ASSERT_EQ(read.increment.size(), 1U);
    EXPECT_FALSE(read.increment[0].active);
    EXPECT_EQ(read.increment[0].step, hz(2.0));
    EXPECT_EQ(read.increment[0].count, 50U);
    ASSERT_EQ(read.modalSpread.size(), 1U);
    // Numbers are counted within a kind: this was the third method made, yet it is the first modal
    // spread without a name and gets 1.
    EXPECT_EQ(utf8(read.modalSpread[0].name), "Modal Spread 1");
    EXPECT_EQ(read.modalSpread[0].count, 3U);
    EXPECT_EQ(read.modalSpread[0].spread, 0.05);
    ASSERT_EQ(read.modalFraction.size(), 1U);
    EXPECT_EQ(
        std::vector<double>(read.modalFraction[0].fractions.begin(), read.modalFraction[0].fractions.end()),
        (std::vector<double>{0.5, 1.0}));
    EXPECT_TRUE(read.modalIncrement.empty());
    EXPECT_TRUE(read.loadPeak.empty());

    // Switching a method and changing its values; the name of another kind's method is refused.
    spread.name = u"Modal Spread 1";
    spread.count = 4;
    // An edit finds its method by the name in the record, so the generated name had to be written
    // into it first. The record is sent whole, with the values that did not change as well as the
    // new count.
    model.bench.act([&] {
        ASSERT_TRUE(model.service->setFrequencyMethodActive(model.settingsId, u"Sweep", true).isOk());
        ASSERT_TRUE(model.service->editModalSpreadMethod(model.settingsId, spread, fullName, name).isOk());
    });
    // Sweep exists, but as an increment method. The edit looks for a modal fraction method of that
    // name, so a match on the name alone is not enough.
    fraction.name = u"Sweep";
    // One string serves as both output names, so a write to either of them by the refused edit
    // would show.
    icu::UnicodeString kept = u"as given";
    EXPECT_EQ(model.service->editModalFractionMethod(model.settingsId, fraction, kept, kept).status(),
              Refused);
    EXPECT_EQ(utf8(kept), "as given");
    read = model.methods();
    EXPECT_TRUE(read.increment[0].active);
    EXPECT_EQ(read.modalSpread[0].count, 4U);

    model.bench.act(
        [&] { ASSERT_TRUE(model.service->deleteFrequencyMethod(model.settingsId, u"Discrete 1").isOk()); });
    EXPECT_TRUE(model.methods().discrete.empty());
    // The name is free after the first deletion, so a second one finds nothing and is refused
    // where it might have passed as already done.
    EXPECT_EQ(model.service->deleteFrequencyMethod(model.settingsId, u"Discrete 1").status(), Refused);

    // Each command is one step of the undo list under its own label.
    const auto labels = model.bench.undoStack().undoLabels();
    // The list runs from the newest step to the oldest. Seven commands have been recorded by now,
    // so the first four entries are the deletion, the edit, the activation and the last of the
    // four creations.
    ASSERT_GE(labels.size(), 4U);
    EXPECT_EQ(std::vector<std::string>({utf8(labels[0]), utf8(labels[1]), utf8(labels[2]), utf8(labels[3])}),
              (std::vector<std::string>{"Delete Frequency Method", "Edit Frequency Method",
                                        "Activate Frequency Method", "Create Frequency Method"}));
    // Switching off carries a label of its own. It is undone straight away so that the seven steps
    // counted below stay the top of the undo list.
    model.bench.act([&] {
        ASSERT_TRUE(model.service->setFrequencyMethodActive(model.settingsId, u"Sweep", false).isOk());
    });
    EXPECT_EQ(utf8(model.bench.undoStack().undoLabel()), "Deactivate Frequency Method");
    ASSERT_TRUE(model.bench.undo());

    // Four methods made, one switched, one changed, one removed.
    constexpr int Steps = 7;
    const std::string made = model.bench.fingerprint();
    // The refused edit and the refused second deletion recorded nothing, and the deactivation is
    // already undone, so exactly seven undos lead back to the fingerprint taken at the start. The
    // same number of redos has to rebuild the same model, names and switches included.
    for (int i = 0; i < Steps; ++i) {
        ASSERT_TRUE(model.bench.undo());
    }
    EXPECT_EQ(model.bench.fingerprint(), before);
    EXPECT_TRUE(model.methods().modalSpread.empty());
    for (int i = 0; i < Steps; ++i) {
        ASSERT_TRUE(model.bench.redo());
    }
    EXPECT_EQ(model.bench.fingerprint(), made);
}

// Sends good and bad ranges through the create calls. A good one must add one undo step; a bad one
// must add none, show one error and leave the caller's names alone.
TEST(FrequencySettings, RangesThatCannotHoldAreRefusedWithTheirMessageAndSendNothing) {
    constexpr const char* NotFinite = "MSG_VALUE_NOT_FINITE";
    // The two numbers mean different things by table: start and step for an increment method,
    // lower and upper bound for a modal spread. The message is the key of the error expected.
    struct Case {
        double low;
        double high;
        const char* message;  // null: passes
    };
    // The second number is a step and is checked against zero, not against the start: 10 with a
    // step of 2 passes, 10 with 0 or -5 does not. NaN needs a check of its own, since comparisons
    // such as NaN < 0 are false and would let it through, and infinity would pass as a step above
    // zero.
    const std::vector<Case> increments{
        {0.0, 1.0, nullptr},
        {-1.0, 1.0, "Error_FrequencyRangeLowShouldBePositive"},
        {10.0, 0.0, "Error_FrequencyRangeHighShouldGreaterThanLow"},
        {10.0, -5.0, "Error_FrequencyRangeHighShouldGreaterThanLow"},
        {10.0, 2.0, nullptr},
        {std::numeric_limits<double>::quiet_NaN(), 1.0, NotFinite},
        {1.0, std::numeric_limits<double>::infinity(), NotFinite},
    };
    // Here the two numbers are compared with each other, and equal bounds pass. The first row
    // breaks both rules, -1 being negative and -2 lying below it, and expects the message for the
    // low bound, which fixes the order of the checks.
    const std::vector<Case> bounds{
        {-1.0, -2.0, "Error_FrequencyRangeLowShouldBePositive"},
        {5.0, 5.0, nullptr},
        {6.0, 5.0, "Error_FrequencyRangeHighShouldGreaterThanLow"},
        {std::numeric_limits<double>::quiet_NaN(), 5.0, NotFinite},
    };
    FrequencyModel model;
    // Runs one row through whichever create call it is given. The call receives the two output
    // names, so the same checks serve all four kinds sent below.
    const auto check = [&](const Case& one, const auto& send) {
        SCOPED_TRACE(std::to_string(one.low) + " " + std::to_string(one.high));
        const std::size_t steps = model.bench.undoStack().undoCount();
        const std::size_t shown = model.messageCount();
        // Marker text: a refused range must leave it in place. This differs from a create call for
        // settings that cannot be found, which empties both names.
        icu::UnicodeString fullName = u"before";
        icu::UnicodeString name = u"before";
        Zyn::ZynResult_22_3 result;
        model.bench.act([&] { result = send(fullName, name); });
        if (one.message == nullptr) {
            EXPECT_TRUE(result.isOk());
            // The loop keeps adding methods to the same model, so the count is compared with the
            // one taken just before this row and not with a fixed number.
            EXPECT_EQ(model.bench.undoStack().undoCount(), steps + 1);
            return;
        }
        EXPECT_EQ(result.status(), Refused);
        EXPECT_EQ(utf8(name), "before");
        EXPECT_EQ(model.bench.undoStack().undoCount(), steps);
        ASSERT_EQ(model.messageCount(), shown + 1);
        EXPECT_EQ(model.bench.messages().back().key, one.message);
        EXPECT_EQ(model.bench.messages().back().severity, host::Severity::Error);
    };
    for (const auto& one : increments) {
        modeling::IncrementMethodData data;
        data.start = hz(one.low);
        data.step = hz(one.high);
        // A valid count, so that the range alone decides whether the row passes.
        data.count = 1;
        check(one, [&](auto& fullName, auto& name) {
            return model.service->createIncrementMethod(model.settingsId, data, fullName, name);
        });
    }
    for (const auto& one : bounds) {
        modeling::ModalSpreadMethodData data;
        data.lower = hz(one.low);
        data.upper = hz(one.high);
        // Count and spread are valid for the same reason: the bounds are the one thing that
        // differs between rows.
        data.count = 2;
        data.spread = 0.1;
        check(one, [&](auto& fullName, auto& name) {
            return model.service->createModalSpreadMethod(model.settingsId, data, fullName, name);
        });
    }
    // A list of the panel's numbers is refused for the one that is not finite.
    const Case listed{1.0, std::numeric_limits<double>::quiet_NaN(), NotFinite};
    modeling::DiscreteMethodData discrete;
    discrete.frequencies = {hz(listed.low), hz(listed.high)};
    check(listed, [&](auto& fullName, auto& name) {
        return model.service->createDiscreteMethod(model.settingsId, discrete, fullName, name);
    });
    modeling::ModalFractionMethodData fraction;
    // The range from 0 to 50 is sound, so the refusal can come from nothing but the NaN among the
    // fractions.
    fraction.lower = hz(0.0);
    fraction.upper = hz(50.0);
    fraction.fractions = {listed.low, listed.high};
    check(listed, [&](auto& fullName, auto& name) {
        return model.service->createModalFractionMethod(model.settingsId, fraction, fullName, name);
    });
}

// A count beyond the bound would make a list of that many frequencies: each kind with a count
// refuses it at create and edit with a message that names the bound, and the computations place
// nothing for it; the bound itself passes.
TEST(FrequencySettings, CountsBeyondTheBoundAreRefusedWithAMessageThatNamesIt) {
    // Repeats the service's limit as a number of the test's own. It has to change together with
    // the limit, because it is both searched for in the message and sent as the largest count that
    // passes.
    constexpr std::uint64_t Bound = 10'000;
    // 2 to the power of 40, whose lower 32 bits are all zero. Cut down to 32 bits on its way it
    // would become 0 and slip under the bound, so this value also shows that the count is checked
    // at full width.
    constexpr std::uint64_t Huge = std::uint64_t{1} << 40U;
    FrequencyModel model;
    // Modes are left in place so that the computations further down have something to work on.
    // Without them they would be refused for lack of modes, and the bound would go untested.
    model.leaveResults(model.modesStep(), Zyn::Nalv::EigenvalueResults, {10.0, 20.0, 40.0});
    modeling::IncrementMethodData increment;
    increment.start = hz(0.0);
    increment.step = hz(1.0);
    modeling::ModalIncrementMethodData modalIncrement;
    modalIncrement.lower = hz(0.0);
    modalIncrement.upper = hz(50.0);
    modeling::ModalSpreadMethodData modalSpread;
    modalSpread.lower = hz(0.0);
    modalSpread.upper = hz(50.0);
    modalSpread.spread = 0.1;
    using Send = std::function<Zyn::ZynResult_22_3(icu::UnicodeString&, icu::UnicodeString&)>;
    // Pairs the count field of a record with a call that sends that same record. The lambdas hold
    // the records by reference, so a write through the pointer changes what the call sends, and
    // one loop can serve all three record types.
    const std::vector<std::pair<std::uint64_t*, Send>> sends{
        {&increment.count,
         [&](auto& fullName, auto& name) {
             return model.service->createIncrementMethod(model.settingsId, increment, fullName, name);
         }},
        {&increment.count,
         [&](auto& fullName, auto& name) {
             // The record has no name and no increment method exists yet, but the expected error
             // is still the one about the count. The bound is thus checked before the method is
             // looked up.
             return model.service->editIncrementMethod(model.settingsId, increment, fullName, name);
         }},
        {&modalIncrement.count,
         [&](auto& fullName, auto& name) {
             return model.service->createModalIncrementMethod(model.settingsId, modalIncrement, fullName,
                                                              name);
         }},
        {&modalIncrement.count,
         [&](auto& fullName, auto& name) {
             return model.service->editModalIncrementMethod(model.settingsId, modalIncrement, fullName, name);
         }},
        {&modalSpread.count,
         [&](auto& fullName, auto& name) {
             return model.service->createModalSpreadMethod(model.settingsId, modalSpread, fullName, name);
         }},
        {&modalSpread.count,
         [&](auto& fullName, auto& name) {
             return model.service->editModalSpreadMethod(model.settingsId, modalSpread, fullName, name);
         }},
    };
    for (std::size_t i = 0; i < sends.size(); ++i) {
        SCOPED_TRACE(i);
        // The pair is bound as const, but its first half is a pointer, so the count it points to
        // can still be written.
        const auto& [count, send] = sends[i];
        *count = Huge;
        const std::size_t steps = model.bench.undoStack().undoCount();
        const std::size_t shown = model.messageCount();
        icu::UnicodeString fullName = u"before";
        icu::UnicodeString name = u"before";
        Zyn::ZynResult_22_3 result;
        model.bench.act([&] { result = send(fullName, name); });
        EXPECT_EQ(result.status(), Refused);
        EXPECT_EQ(utf8(name), "before");
        EXPECT_EQ(model.bench.undoStack().undoCount(), steps);
        ASSERT_EQ(model.messageCount(), shown + 1);
        const auto& message = model.bench.messages().back();
        EXPECT_EQ(message.key, "Error_FrequencyCountAboveBound");
        EXPECT_EQ(message.severity, host::Severity::Error);
        // The digits are searched for as std::to_string writes them, 10000 without a separator. A
        // text that showed 10,000 would fail here.
        EXPECT_NE(utf8(message.text).find(std::to_string(Bound)), std::string::npos) << utf8(message.text);
        *count = Bound;
    }
    // At the bound a method is made.
    icu::UnicodeString fullName;
    icu::UnicodeString name;
    // The first entry creates an increment method. Its record was last set to the bound when the
    // loop finished with the edit that shares it, so this sends exactly 10,000.
    model.bench.act([&] { EXPECT_TRUE(sends[0].second(fullName, name).isOk()); });
    EXPECT_EQ(model.methods().increment.size(), 1U);

    // Starts with a value in it, so that the empty list after the refusal proves that the
    // computation cleared it.
    Zyn::ZynSequence<double> out{1.0};
    modalIncrement.count = Huge;
    EXPECT_EQ(model.service->computeModalIncrementFrequencies(model.settingsId, modalIncrement, out).status(),
              Refused);
    EXPECT_TRUE(out.empty());
    modalSpread.count = Huge;
    EXPECT_EQ(model.service->computeModalSpreadFrequencies(model.settingsId, modalSpread, out).status(),
              Refused);
    modalSpread.count = Bound;
    ASSERT_TRUE(model.service->computeModalSpreadFrequencies(model.settingsId, modalSpread, out).isOk());
    // Modes at 10, 20 and 40 Hz lie inside the range of 0 to 50, and each gets 10,000 frequencies,
    // 30,000 in all. With a spread of a tenth the groups around them stay apart, so no two
    // frequencies fall together and the product is exact.
    EXPECT_EQ(out.size(), 3 * Bound);
}

// The calls that switch a load on or set a property take entities, while the event hands out model
// objects, so the definition is looked up again as an entity. The event must have at least one
// definition, because the first is taken without a check.
EntityPointer definitionOf(const EntityPointer& event) {
    const auto definitions = as<Zyn::EOM::IEOMModelLoadEventInterface>(event)->getLoadDefinitionSet();
    return host::ServiceHelper::getEntityFactory()->getEntityForObject(definitions->getDefinitions()[0]);
}

// Switches the load event on in the frequency-response step of the model's scenario, with its only
// definition.
void switchOn(FrequencyModel& model, const EntityPointer& event) {
    model.bench.act([&] {
        // The step is addressed by its type and not by its index, so this works with and without
        // the static step. Passing an empty definition in the same place switches the load off
        // again, as the load-peak test does later.
        EXPECT_TRUE(as<modeling::ISeqDynamicScenarioEntityInterface>(model.scenario)
                        ->setStepLoadDefinition(host::entitytype::DynamicScenario, event, definitionOf(event))
                        .isOk());
    });
}

// A load event whose only definition has one dynamic component with the curve given, switched on
// in the frequency-response step of the model's scenario unless told otherwise.
EntityPointer dynamicLoad(FrequencyModel& model, const icu::UnicodeString& name, const char16_t* className,
                          const char* component, const std::vector<Zyn::ZynDouble3DPoint>& curve,
                          bool switchedOn = true) {
    const auto event = model.bench.addLoadEvent(name, {{className, name + u" definition", 1, true}});
    // The curve is sent as points with the frequency first and the value second; the third
    // coordinate is 0 in all the curves here and plays no part when they are read back.
    modeling::DynamicComponentTable table;
    table.flag = true;
    table.points = {curve.begin(), curve.end()};
    Zyn::ZynAny_22_3 value;
    value <<= table;
    model.bench.act([&] {
        // The call takes a place for a command, which the helper lets go unread; what matters here
        // is the status.
        Zyn::ZynSmartPointer<drovek::vorla::appfw::IURCommandInterface> dropped;
        EXPECT_TRUE(as<modeling::IBaseEntityInterface>(definitionOf(event))
                        ->setProperty(component, value, dropped)
                        .isOk());
    });
    // With false the event is complete but idle, so a test can switch several on in an order of
    // its own.
    if (switchedOn) {
        switchOn(model, event);
    }
    return event;
}

using Curve = std::vector<std::pair<double, double>>;
// Reduces the points to plain pairs, so that a whole curve can be compared with a literal in one
// line. The order of the points is kept and is part of the comparison.
Curve curveOf(const modeling::LoadPeakComponentData& component) {
    Curve out;
    for (const auto& point : component.points) {
        out.emplace_back(point.frequency, point.value);
    }
    return out;
}

// The dynamic loads the frequency-response step switches on are the candidates, each with the
// components that depend on frequency; a load-peak method made on one reads back with it, and its
// undo takes it away.
TEST(FrequencySettings, LoadPeakMethodsChooseAmongTheDynamicLoadsOfTheStep) {
    FrequencyModel model;
    // Begins with a blank record, so that the empty result shows the call replaces the list and
    // does not append to it.
    Zyn::ZynSequence<modeling::LoadPeakEventData> candidates{modeling::LoadPeakEventData{}};
    model.service->getLoadPeakCandidates(model.settingsId, candidates);
    EXPECT_TRUE(candidates.empty());

    // This event is kept because the end of the test switches it off again; the next one is needed
    // only through its entry among the candidates.
    const auto shakeEvent = dynamicLoad(model, u"Shake", host::objectclass::DynamicForceMoment,
                                        host::definitionkey::DFZ, {{0.0, 1.0, 0.0}, {100.0, 0.0, 0.0}});
    (void)dynamicLoad(model, u"Base", host::objectclass::EnforcedMotion, host::definitionkey::DTY,
                      {{5.0, 2.0, 0.0}});
    // A load event the step does not switch on is no candidate.
    (void)model.bench.addLoadEvent(u"Idle", {{host::objectclass::DynamicForceMoment, u"Idle 1", 1, true}});
    model.service->getLoadPeakCandidates(model.settingsId, candidates);
    ASSERT_EQ(candidates.size(), 2U);
    // A reference into the candidate list, like the one for the second load. Both hold as long as
    // the list is not filled again; the method's record below takes copies.
    const auto& shake = candidates[0];
    EXPECT_EQ(utf8(shake.name), "Shake");
    ASSERT_EQ(shake.componentCodes.size(), 1U);
    // The components come as numbers: 3 for the force set through DFZ here, 2 for the enforced
    // motion set through DTY below. Each code stands at the same index as its curve.
    EXPECT_EQ(shake.componentCodes[0], 3U);
    ASSERT_EQ(shake.components.size(), 1U);
    EXPECT_TRUE(shake.components[0].flag);
    EXPECT_EQ(shake.components[0].factor, 1.0);
    EXPECT_EQ(curveOf(shake.components[0]), (Curve{{0.0, 1.0}, {100.0, 0.0}}));
    const auto& base = candidates[1];
    EXPECT_EQ(utf8(base.name), "Base");
    ASSERT_EQ(base.componentCodes.size(), 1U);
    EXPECT_EQ(base.componentCodes[0], 2U);
    EXPECT_EQ(curveOf(base.components[0]), (Curve{{5.0, 2.0}}));

    modeling::LoadPeakMethodData data;
    data.events = {shake, base};
    data.values = {hz(1.0)};
    // Taken after the loads are in place, so that the undos at the end have only the work on the
    // method and the one switch-off to take back.
    const std::string before = model.bench.fingerprint();
    icu::UnicodeString fullName;
    icu::UnicodeString name;
    model.bench.act([&] {
        ASSERT_TRUE(model.service->createLoadPeakMethod(model.settingsId, data, fullName, name).isOk());
    });
    EXPECT_EQ(utf8(name), "Load Peak 1");
    const auto read = model.methods();
    ASSERT_EQ(read.loadPeak.size(), 1U);
    const auto& method = read.loadPeak[0];
    EXPECT_EQ(method.kind, 7);
    ASSERT_EQ(method.values.size(), 1U);
    EXPECT_EQ(method.values[0], hz(1.0));
    // Every load the method chose reads back, an enforced motion with the curve of the component
    // it chose too, so that the record the panel reads and sends back again keeps them all.
    ASSERT_EQ(method.events.size(), 2U);
    EXPECT_EQ(utf8(method.events[0].name), "Shake");
    ASSERT_EQ(method.events[0].components.size(), 1U);
    EXPECT_EQ(curveOf(method.events[0].components[0]), (Curve{{0.0, 1.0}, {100.0, 0.0}}));
    EXPECT_EQ(utf8(method.events[1].name), "Base");
    EXPECT_EQ(method.events[1].componentCodes, (Zyn::ZynSequence<std::uint64_t>{2}));
    ASSERT_EQ(method.events[1].components.size(), 1U);
    EXPECT_EQ(curveOf(method.events[1].components[0]), (Curve{{5.0, 2.0}}));
    // The record as it was read is sent back with just the value changed, the way a panel would do
    // it. Loads, codes and curves have to survive that round trip, which is why the next checks
    // expect two events again.
    modeling::LoadPeakMethodData edited = method;
    edited.values = {hz(2.0)};
    model.bench.act([&] {
        ASSERT_TRUE(model.service->editLoadPeakMethod(model.settingsId, edited, fullName, name).isOk());
    });
    // Looks past the service at the method the settings hold, so that an edit that reached only
    // the service's own records would be noticed.
    const auto settings = as<Zyn::EOM::IEOMFrequencyResponseSimulationSettingsInterface>(
        model.frequencyStep()->getSimulationSettings());
    Zyn::EOM::IEOMObjectSequence held;
    Zyn::ZynSequence<bool> on;
    settings->getFrequencySelectionMethods(held, on);
    ASSERT_EQ(held.size(), 1U);
    Zyn::EOM::IEOMObjectSequence chosenEvents;
    Zyn::ZynSequence<Zyn::ZynSequence<std::uint64_t>> chosenCodes;
    Zyn::ZynSequence<host::FloatValue> peakValues;
    ASSERT_TRUE(as<Zyn::EOM::IEOMSolutionFrequenciesInterface>(held[0])->getLoadPeak(
        chosenEvents, chosenCodes, peakValues));
    EXPECT_EQ(chosenEvents.size(), 2U);
    ASSERT_EQ(peakValues.size(), 1U);
    EXPECT_EQ(peakValues[0].value, 2.0);

    // An edit that names a load event the step does not use is refused.
    modeling::LoadPeakMethodData stray = data;
    // The string still holds the name the earlier calls gave out, so the edit finds its method and
    // the load is the reason for the refusal. Idle does exist in the model; it is merely not
    // switched on in this step.
    stray.name = name;
    stray.events = {modeling::LoadPeakEventData{u"Idle", u"", {3}, {}}};
    model.bench.act([&] {
        EXPECT_EQ(model.service->editLoadPeakMethod(model.settingsId, stray, fullName, name).status(),
                  Refused);
    });
    EXPECT_EQ(model.methods().loadPeak[0].events.size(), 2U);

    // A load the step no longer switches on is read back no more.
    model.bench.act([&] {
        EXPECT_TRUE(as<modeling::ISeqDynamicScenarioEntityInterface>(model.scenario)
                        ->setStepLoadDefinition(host::entitytype::DynamicScenario, shakeEvent, {})
                        .isOk());
    });
    ASSERT_EQ(model.methods().loadPeak[0].events.size(), 1U);
    EXPECT_EQ(utf8(model.methods().loadPeak[0].events[0].name), "Base");

    // Three steps are on the list since the fingerprint: the creation, the edit and the switching
    // off. The refused edit added none. They come off in reverse, so the load is back before the
    // method changes.
    for (int step = 0; step < 3; ++step) {
        ASSERT_TRUE(model.bench.undo());
    }
    EXPECT_EQ(model.bench.fingerprint(), before);
    EXPECT_TRUE(model.methods().loadPeak.empty());
}

// Loads the step switched on in another order than they were made are listed in the order they
// were made, and a method reads back each load it chose, in its own order, with that load's curve.
TEST(FrequencySettings, LoadPeakCandidatesFollowTheModelsOrderWhateverTheOrderOfSwitchingOn) {
    FrequencyModel model;
    // Each load has a curve value of its own, so a curve attached to the wrong load shows up as a
    // wrong number.
    const std::vector<std::pair<const char16_t*, double>> made{
        {u"First", 1.0}, {u"Second", 2.0}, {u"Third", 3.0}};
    std::vector<EntityPointer> events;
    events.reserve(made.size());
    for (const auto& [name, value] : made) {
        events.push_back(dynamicLoad(model, name, host::objectclass::DynamicForceMoment,
                                     host::definitionkey::DFZ, {{0.0, value, 0.0}}, false));
    }
    // Switches on the third load, then the first, then the second. A list in order of switching on
    // would begin with Third, while the expected one begins with First.
    for (const std::size_t index : {2U, 0U, 1U}) {
        switchOn(model, events[index]);
    }
    Zyn::ZynSequence<modeling::LoadPeakEventData> candidates;
    model.service->getLoadPeakCandidates(model.settingsId, candidates);
    ASSERT_EQ(candidates.size(), made.size());
    for (std::size_t i = 0; i < made.size(); ++i) {
        EXPECT_EQ(utf8(candidates[i].name), utf8(made[i].first));
        ASSERT_EQ(candidates[i].components.size(), 1U);
        EXPECT_EQ(curveOf(candidates[i].components[0]), (Curve{{0.0, made[i].second}}));
    }

    modeling::LoadPeakMethodData data;
    // Chosen in reverse, and with the second load left out. If a reading matched curves by
    // position among the candidates, Third would come back with 1.0 in place of 3.0; if it sorted
    // by model order, First would come first.
    data.events = {candidates[2], candidates[0]};
    data.values = {hz(1.0)};
    icu::UnicodeString fullName;
    icu::UnicodeString name;
    model.bench.act([&] {
        ASSERT_TRUE(model.service->createLoadPeakMethod(model.settingsId, data, fullName, name).isOk());
    });
    const auto read = model.methods();
    ASSERT_EQ(read.loadPeak.size(), 1U);
    const auto& chosen = read.loadPeak[0].events;
    ASSERT_EQ(chosen.size(), 2U);
    EXPECT_EQ(utf8(chosen[0].name), "Third");
    EXPECT_EQ(curveOf(chosen[0].components[0]), (Curve{{0.0, 3.0}}));
    EXPECT_EQ(utf8(chosen[1].name), "First");
    EXPECT_EQ(curveOf(chosen[1].components[0]), (Curve{{0.0, 1.0}}));
}

// Shows what the calls do with an id that leads nowhere: the commands are refused and the model
// stays as it was, while the reading at the end succeeds with nothing in it.
TEST(FrequencySettings, SettingsThatNameNothingSendNoCommand) {
    FrequencyModel model;
    const std::string before = model.bench.fingerprint();
    icu::UnicodeString fullName = u"before";
    icu::UnicodeString name = u"before";
    modeling::DiscreteMethodData discrete;
    discrete.frequencies = {hz(1.0)};
    EXPECT_EQ(model.service->createDiscreteMethod(NoSettings, discrete, fullName, name).status(), Refused);
    // A failed creation for unknown settings empties both names, so the caller cannot take an old
    // name for that of a new method. The edit below behaves differently and leaves the text it was
    // given.
    EXPECT_TRUE(fullName.isEmpty());
    EXPECT_TRUE(name.isEmpty());
    fullName = u"before";
    EXPECT_EQ(model.service->editDiscreteMethod(NoSettings, discrete, fullName, name).status(), Refused);
    EXPECT_EQ(utf8(fullName), "before");
    EXPECT_EQ(model.service->setFrequencyMethodActive(NoSettings, u"x", true).status(), Refused);
    EXPECT_EQ(model.service->deleteFrequencyMethod(NoSettings, u"x").status(), Refused);
    // A method the host refuses (no frequency given) fails as the command answered it.
    discrete.frequencies = {};
    EXPECT_EQ(model.service->createDiscreteMethod(model.settingsId, discrete, fullName, name).status(),
              Refused);
    EXPECT_EQ(model.bench.fingerprint(), before);

    // One record is put in beforehand to show that the lists are cleared. Reading from unknown
    // settings is a success with empty lists, not a refusal, so a caller has to look at the
    // contents and not just at the status.
    Methods stale;
    stale.discrete.push_back({});
    EXPECT_TRUE(model.service
                    ->getFrequencyMethods(NoSettings, stale.discrete, stale.increment, stale.modalIncrement,
                                          stale.modalSpread, stale.modalFraction, stale.loadPeak)
                    .isOk());
    EXPECT_TRUE(stale.discrete.empty());
}

// Records whose range passes but that the settings' methods cannot hold, or that take a name in
// use, are refused by the host with a message that says why; the model keeps what it held.
TEST(FrequencySettings, MethodsTheHostRefusesAreToldWithTheirReason) {
    FrequencyModel model;
    icu::UnicodeString fullName;
    icu::UnicodeString name;
    // This method stays in the model for the whole test. It is the target of the refused edit, the
    // owner of the name in use, and the value checked at the end.
    modeling::DiscreteMethodData held;
    held.name = u"Picked";
    held.frequencies = {hz(12.5)};
    model.bench.act([&] {
        ASSERT_TRUE(model.service->createDiscreteMethod(model.settingsId, held, fullName, name).isOk());
    });
    modeling::DiscreteMethodData negative;
    negative.frequencies = {hz(5.0), hz(-2.0)};
    // Takes the list with -2 in it and the name of the existing method, so the edit finds its
    // target and fails on the frequency alone.
    modeling::DiscreteMethodData editedNegative = negative;
    editedNegative.name = u"Picked";
    modeling::DiscreteMethodData empty;
    // Range and count are sound; only the spread is negative. There is no message of its own for
    // that case, so the general one is expected, as it is for a list without frequencies.
    modeling::ModalSpreadMethodData negativeSpread;
    negativeSpread.lower = hz(0.0);
    negativeSpread.upper = hz(100.0);
    negativeSpread.count = 2;
    negativeSpread.spread = -0.1;
    // Each row names the error key it expects. Creating and editing with a negative frequency must
    // give the same key, so both ways into the settings are held to one rule.
    const struct {
        const char* what;
        const char* key;
        std::function<Zyn::ZynResult_22_3()> send;
    } refused[] = {
        {"a negative frequency", "Error_DiscreteFrequencyNegative",
         [&] { return model.service->createDiscreteMethod(model.settingsId, negative, fullName, name); }},
        {"an edit to a negative frequency", "Error_DiscreteFrequencyNegative",
         [&] { return model.service->editDiscreteMethod(model.settingsId, editedNegative, fullName, name); }},
        {"a name in use", "Error_FrequencyMethodNameTaken",
         [&] { return model.service->createDiscreteMethod(model.settingsId, held, fullName, name); }},
        {"no frequency", "Error_FrequencyMethodRefused",
         [&] { return model.service->createDiscreteMethod(model.settingsId, empty, fullName, name); }},
        {"a negative spread", "Error_FrequencyMethodRefused",
         [&] {
             return model.service->createModalSpreadMethod(model.settingsId, negativeSpread, fullName, name);
         }},
    };
    for (const auto& row : refused) {
        SCOPED_TRACE(row.what);
        Zyn::ZynResult_22_3 result;
        // The status is carried out of the lambda because expectRefused looks at the model, the
        // undo list and the message, but not at what the call answered.
        model.expectRefused([&] { result = row.send(); },
                            [&](const host::ShownMessage& message) {
                                EXPECT_EQ(message.key, row.key);
                                EXPECT_EQ(message.severity, host::Severity::Error);
                            });
        EXPECT_EQ(result.status(), Refused);
    }
    const Methods read = model.methods();
    ASSERT_EQ(read.discrete.size(), 1U);
    // Still 12.5 after the refused edit, which would have left 5 here had its first value been
    // taken before the second was found negative.
    EXPECT_EQ(read.discrete[0].frequencies[0], hz(12.5));
    EXPECT_TRUE(read.modalSpread.empty());
}

// Natural frequencies and modal placements come from the results of the modes step, response
// frequencies from those of the frequency step. Before results are there, both readings are
// refused.
TEST(FrequencySettings, ModalMethodsPlaceTheirFrequenciesOverTheModesARunFound) {
    FrequencyModel model;
    Zyn::DynamicArray::ArrayPtr1<double> natural;
    EXPECT_EQ(model.service->getNaturalFrequencies(model.settingsId, natural).status(), Refused);
    EXPECT_EQ(natural.size(), 0U);

    model.leaveResults(model.modesStep(), Zyn::Nalv::EigenvalueResults, {10.0, 20.0, 40.0});
    ASSERT_TRUE(model.service->getNaturalFrequencies(model.settingsId, natural).isOk());
    ASSERT_EQ(natural.size(), 3U);
    EXPECT_EQ(natural[2], 40.0);

    modeling::ModalIncrementMethodData increment;
    increment.lower = hz(0.0);
    increment.upper = hz(50.0);
    increment.count = 2;
    increment.factor = 1.0;
    Zyn::ZynSequence<double> out;
    ASSERT_TRUE(model.service->computeModalIncrementFrequencies(model.settingsId, increment, out).isOk());
    // Count 2 cuts each stretch into two equal parts and lists where each part starts. From the
    // lower bound 0 to the mode at 10 that gives 0 and 5, from 10 to 20 it gives 10 and 15, and
    // from 20 to 40 it gives 20 and 30. The last mode closes the final stretch and is not listed
    // itself.
    EXPECT_EQ(Frequencies(out.begin(), out.end()), (Frequencies{0, 5, 10, 15, 20, 30}));
    // Now the lower bound lies above the upper one at 50. The refusal must also clear the six
    // values of the previous call, so that old frequencies are not taken for an answer.
    increment.lower = hz(60.0);
    EXPECT_EQ(model.service->computeModalIncrementFrequencies(model.settingsId, increment, out).status(),
              Refused);
    EXPECT_TRUE(out.empty());

    // A reading fills each modal record's frequencies.
    increment.lower = hz(10.0);
    icu::UnicodeString fullName;
    icu::UnicodeString name;
    model.bench.act([&] {
        ASSERT_TRUE(
            model.service->createModalIncrementMethod(model.settingsId, increment, fullName, name).isOk());
    });
    // The record was sent without computed frequencies; they are worked out from the modes during
    // the reading. With the lower bound at 10 the stretch from 0 to 10 falls away, which leaves
    // 10, 15, 20 and 30.
    const auto read = model.methods();
    ASSERT_EQ(read.modalIncrement.size(), 1U);
    EXPECT_EQ(read.modalIncrement[0].lower, hz(10.0));
    EXPECT_EQ(Frequencies(read.modalIncrement[0].computed.begin(), read.modalIncrement[0].computed.end()),
              (Frequencies{10, 15, 20, 30}));

    Zyn::ZynSequence<double> response;
    // The modes step has results by now, but the response frequencies need those of the frequency
    // step, so this is still refused.
    EXPECT_EQ(model.service->getResponseFrequencies(model.settingsId, response).status(), Refused);
    model.leaveResults(model.frequencyStep(), Zyn::Nalv::ResponseFrequencyResults, {5.0, 7.5});
    ASSERT_TRUE(model.service->getResponseFrequencies(model.settingsId, response).isOk());
    EXPECT_EQ(Frequencies(response.begin(), response.end()), (Frequencies{5.0, 7.5}));
}

// The three computations over modes at 10, 20 and 40 Hz, or at 100 Hz alone.
TEST(FrequencySettings, ModalComputationsFollowTheirRules) {
    FrequencyModel model;
    model.leaveResults(model.modesStep(), Zyn::Nalv::EigenvalueResults, {10.0, 20.0});
    Zyn::ZynSequence<double> out;
    modeling::ModalFractionMethodData fraction;
    // Each mode is multiplied by each fraction: 10 gives 10 and 5, 20 gives 20 and 10. The 10 that
    // occurs twice is listed once, and the result is in rising order although the fractions were
    // given falling.
    fraction.fractions = {1.0, 0.5};
    ASSERT_TRUE(model.service->computeModalFractionFrequencies(model.settingsId, fraction, out).isOk());
    EXPECT_EQ(Frequencies(out.begin(), out.end()), (Frequencies{5, 10, 20}));

    model.leaveResults(model.modesStep(), Zyn::Nalv::EigenvalueResults, {100.0});
    modeling::ModalSpreadMethodData spread;
    spread.count = 2;
    spread.spread = 0.1;
    ASSERT_TRUE(model.service->computeModalSpreadFrequencies(model.settingsId, spread, out).isOk());
    // The first frequency lies a tenth below the mode, 100 - 10 = 90, and the second falls on the
    // mode itself. There is no entry at 110, the same distance above.
    EXPECT_EQ(Frequencies(out.begin(), out.end()), (Frequencies{90, 100}));
    // A count of 0 is no error here: the call succeeds and the list is empty. That sets it apart
    // from a refusal, which also leaves the list empty.
    spread.count = 0;
    ASSERT_TRUE(model.service->computeModalSpreadFrequencies(model.settingsId, spread, out).isOk());
    EXPECT_TRUE(out.empty());

    model.leaveResults(model.modesStep(), Zyn::Nalv::EigenvalueResults, {10.0, 20.0, 40.0});
    struct Case {
        double lower;
        double upper;
        Frequencies expected;  // empty: refused
    };
    // The last three rows fail for two reasons: no mode lies between 60 and 80 or between 0 and 5,
    // the lowest being at 10, and the bounds 30 and 20 are crossed.
    const std::vector<Case> cases{
        {0, 50, {0, 5, 10, 15, 20, 30}}, {10, 50, {10, 15, 20, 30}}, {60, 80, {}}, {0, 5, {}}, {30, 20, {}},
    };
    modeling::ModalIncrementMethodData increment;
    increment.count = 2;
    for (const auto& one : cases) {
        increment.lower = hz(one.lower);
        increment.upper = hz(one.upper);
        const auto result = model.service->computeModalIncrementFrequencies(model.settingsId, increment, out);
        EXPECT_EQ(result.isOk(), !one.expected.empty()) << one.lower << " " << one.upper;
        // Checked for refused rows too, where the list must be empty; the same list is used for
        // all rows, so values left over from an earlier one would show.
        EXPECT_EQ(Frequencies(out.begin(), out.end()), one.expected) << one.lower << " " << one.upper;
    }
    // Results that hold no mode count the same as no results: the range is sound again, and the
    // computation is still refused.
    model.leaveResults(model.modesStep(), Zyn::Nalv::EigenvalueResults, {});
    increment.lower = hz(0.0);
    increment.upper = hz(50.0);
    EXPECT_EQ(model.service->computeModalIncrementFrequencies(model.settingsId, increment, out).status(),
              Refused);
}

// The service holds one part per step of the scenario, three with the static step and two without.
// An id that names nothing leaves the earlier selection as it is and does not clear it.
TEST(FrequencySettings, TheSelectionHoldsTheScenariosSettingsParts) {
    FrequencyModel withStatics;
    withStatics.service->selectSimSettings(withStatics.settingsId);
    EXPECT_EQ(withStatics.service->getSettingsCount(), 3U);
    withStatics.service->selectSimSettings(NoSettings);
    EXPECT_EQ(withStatics.service->getSettingsCount(), 3U);

    FrequencyModel withoutStatics(false);
    withoutStatics.service->selectSimSettings(withoutStatics.settingsId);
    EXPECT_EQ(withoutStatics.service->getSettingsCount(), 2U);
}

// Goes through the three states of the service: nothing held, where getters give defaults and
// setters do nothing; settings held, where both work on the entities; and the writes undone, where
// the getters must show the first values again.
TEST(FrequencySettings, TheHeldPartsValuesAreReadAndWrittenOnTheirEntities) {
    FrequencyModel model;
    const auto& service = model.service;
    const std::string before = model.bench.fingerprint();
    // Nothing held: the defaults, and writes change nothing.
    EXPECT_EQ(service->getMaxModeNumber(), 10);
    EXPECT_TRUE(service->getStaticPartReduction());
    EXPECT_TRUE(service->getStopCalculation());
    EXPECT_FALSE(service->getUseMassFractionTX());
    EXPECT_TRUE(service->getUseAllRotations());
    EXPECT_EQ(service->getModalInclusion(), 0);
    EXPECT_FALSE(service->getMassFractionRX().set);
    const auto unheld = service->getResponseLowerFrequency();
    EXPECT_FALSE(unheld.isSet);
    // An unset frequency still carries its unit code, so a reader can show the field with its unit
    // before there is a number.
    EXPECT_EQ(unheld.value.unitCode, host::UnitCode::Frequency);
    model.bench.act([&] {
        service->setMaxModeNumber(3);
        service->setUseAllRotations("panel", false);
    });
    EXPECT_EQ(model.bench.fingerprint(), before);

    // From here on the getters answer from the scenario's entities. Part reduction shows the
    // change: it was true as a default a moment ago and reads false from the static step.
    service->selectSimSettings(model.settingsId);
    // A described scenario's static step starts without part reduction.
    EXPECT_FALSE(service->getStaticPartReduction());
    EXPECT_TRUE(service->getStaticMassCheck());
    // Counted before the writes, so that the loop at the end can undo back to this point without
    // knowing how many steps the ten setters made.
    const std::size_t steps = model.bench.undoStack().undoCount();
    model.bench.act([&] {
        service->setStaticPartReduction(true);
        service->setStaticMassCheck(false);
        service->setModesLowerFrequency("panel", {true, 5.0, host::UnitCode::Frequency});
        service->setMaxModeNumber(25);
        service->setResponseLowerFrequency("panel", {true, 3.0, host::UnitCode::Frequency});
        service->setLowestModeCount("panel", {true, 4});
        service->setModalInclusion("panel", 2);
        service->setMassFractionTX("panel", {true, 0.9});
        service->setUseMassFractionRZ("panel", true);
        service->setUseAllRotations("panel", false);
    });
    const auto staticEntity = as<drovek::vorla::appfw::IEntityInterface>(
        as<modeling::IScenarioEntityInterface>(model.scenario->getSteps()[0])->getSimulationSettingsEntity());
    // The static switches are stored as whole numbers, not as booleans: part reduction switched on
    // is 0, and mass check switched off is 2. The starting value of -1 makes sure that a failed
    // extraction is not read as the 0 expected first.
    Zyn::ZynAny_22_3 code;
    std::int32_t stored = -1;
    ASSERT_TRUE(staticEntity->getProperty(host::settingskey::PartReduction, code).isOk());
    EXPECT_TRUE((code >>= stored) && stored == 0);
    ASSERT_TRUE(staticEntity->getProperty(host::settingskey::MassCheck, code).isOk());
    EXPECT_TRUE((code >>= stored) && stored == 2);
    // The typed getter on the entity has to read that stored 0 as true, in agreement with the
    // service.
    EXPECT_TRUE(as<modeling::ILStaticSimSettingsEntityInterface>(staticEntity)->getPartReduction());
    EXPECT_TRUE(service->getStaticPartReduction());
    EXPECT_FALSE(service->getStaticMassCheck());
    EXPECT_TRUE(service->getModesPartReduction());

    const auto lower = service->getModesLowerFrequency();
    EXPECT_TRUE(lower.isSet);
    EXPECT_EQ(lower.value.value, 5.0);
    // Asks the model object of the step and not the service, to show that the written number
    // reached the settings themselves.
    EXPECT_EQ(as<Zyn::EOM::IEOMModesSimulationSettingsInterface>(model.modesStep()->getSimulationSettings())
                  ->getNumModes(),
              25);
    EXPECT_EQ(service->getMaxModeNumber(), 25);
    const auto settings = as<Zyn::EOM::IEOMFrequencyResponseSimulationSettingsInterface>(
        model.frequencyStep()->getSimulationSettings());
    EXPECT_EQ(as<modeling::IDynamicSimSettingsEntityInterface>(settings)->getLowerFrequency(),
              (host::FlagDoubleValue{true, 3.0}));
    EXPECT_EQ(service->getResponseLowerFrequency().value.value, 3.0);
    EXPECT_EQ(service->getLowestModeCount(), (host::FlagIntValue{true, 4}));
    EXPECT_EQ(service->getModalInclusion(), 2);
    EXPECT_EQ(service->getMassFractionTX(), (host::FlagDoubleValue{true, 0.9}));
    EXPECT_TRUE(service->getUseMassFractionRZ());
    EXPECT_FALSE(service->getUseAllRotations());

    // A bound that would cross the other is not taken.
    const std::string written = model.bench.fingerprint();
    // The lower bound was set to 3 above, so an upper bound of 1 would cross it. The model must
    // stay as it was, and the upper bound must remain unset and not end up set to some corrected
    // value.
    model.bench.act([&] {
        service->setResponseUpperFrequency("panel", {true, 1.0, host::UnitCode::Frequency});
    });
    EXPECT_EQ(model.bench.fingerprint(), written);
    EXPECT_FALSE(service->getResponseUpperFrequency().isSet);

    // Undoes until the count from before the writes is reached. The fingerprint compared next was
    // taken before the selection, so this also shows that selecting settings leaves the model
    // unchanged.
    while (model.bench.undoStack().undoCount() > steps) {
        ASSERT_TRUE(model.bench.undo());
    }
    EXPECT_EQ(model.bench.fingerprint(), before);
    EXPECT_FALSE(service->getStaticPartReduction());
    EXPECT_EQ(service->getMaxModeNumber(), 10);
}

}  // namespace

namespace {

// The settings panel hands its numbers straight to the service: a frequency or a mass fraction that
// is not finite, or a negative number of modes, is refused with an error that names it, and the
// settings keep what they held.
TEST(FrequencySettings, NumbersTheSettingsCannotHoldAreRefusedWithAnErrorThatNamesThem) {
    FrequencyModel model;
    const auto& service = model.service;
    service->selectSimSettings(model.settingsId);
    // Good values are put in first, so that the checks at the end can tell a kept value from one
    // that was never set.
    model.bench.act([&] {
        service->setModesLowerFrequency("panel", {true, 5.0, host::UnitCode::Frequency});
        service->setMaxModeNumber(12);
        service->setResponseUpperFrequency("panel", {true, 300.0, host::UnitCode::Frequency});
        service->setMassFractionRY("panel", {true, 0.9});
    });
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    // Each row gives the field the error must name and the number as the text should show it, sign
    // included: the row with minus infinity expects -inf.
    const struct {
        const char* field;
        std::string shown;
        std::function<void()> type;
    } refused[] = {
        {host::settingskey::Lower, "nan",
         [&] {
             service->setModesLowerFrequency("panel", {true, nan, host::UnitCode::Frequency});
         }},
        {host::settingskey::Upper, "inf",
         [&] {
             service->setModesUpperFrequency("panel", {true, inf, host::UnitCode::Frequency});
         }},
        {host::settingskey::ResponseLower, "-inf",
         [&] {
             service->setResponseLowerFrequency("panel", {true, -inf, host::UnitCode::Frequency});
         }},
        {host::settingskey::ResponseUpper, "nan",
         [&] {
             service->setResponseUpperFrequency("panel", {true, nan, host::UnitCode::Frequency});
         }},
        {host::settingskey::MassFractionTX, "nan",
         [&] {
             service->setMassFractionTX("panel", {true, nan});
         }},
        {host::settingskey::MassFractionRY, "inf",
         [&] {
             service->setMassFractionRY("panel", {true, inf});
         }},
        {"modes", "-3", [&] { service->setMaxModeNumber(-3); }},
    };
    for (const auto& row : refused) {
        SCOPED_TRACE(row.field);
        model.expectRefused(row.type, [&](const host::ShownMessage& message) {
            testsupport::expectErrorNaming(message, {row.field, row.shown});
        });
    }
    // Four fields were filled before the refusals, and each must still hold its first value. For
    // the mode count and the mass fraction the refused call went to the very same field.
    EXPECT_EQ(service->getModesLowerFrequency().value.value, 5.0);
    EXPECT_EQ(service->getMaxModeNumber(), 12);
    EXPECT_EQ(service->getResponseUpperFrequency().value.value, 300.0);
    EXPECT_EQ(service->getMassFractionRY().value, 0.9);
    // A number left unset holds nothing to refuse.
    model.bench.act([&] { service->setMassFractionTX("panel", {false, nan}); });
    EXPECT_FALSE(service->getMassFractionTX().set);
}

// The settings refuse a response range or a mode range that cannot hold: the user reads why, and
// the model keeps what it held.
TEST(FrequencySettings, RangesOfTheSettingsThatCannotHoldAreRefusedWithTheirMessage) {
    FrequencyModel model;
    const auto& service = model.service;
    service->selectSimSettings(model.settingsId);
    // The lower value of each pair is written first, and the pairs are in order, 10 and 300, 2 and
    // 8, so all four writes are taken and give the rows below something to cross.
    model.bench.act([&] {
        service->setResponseLowerFrequency("panel", {true, 10.0, host::UnitCode::Frequency});
        service->setResponseUpperFrequency("panel", {true, 300.0, host::UnitCode::Frequency});
        service->setLowestMode("panel", {true, 2});
        service->setHighestMode("panel", {true, 8});
    });
    // The bounds are tried from both sides: a lower one of 400 against the upper 300, and an upper
    // one of 5 against the lower 10, both with the same key. The highest mode of 1 falls below the
    // lowest of 2 and has a key of its own.
    const struct {
        const char* what;
        const char* key;
        std::function<void()> type;
    } refused[] = {
        {"lower above upper", "Error_FrequencyRangeHighShouldGreaterThanLow",
         [&] {
             service->setResponseLowerFrequency("panel", {true, 400.0, host::UnitCode::Frequency});
         }},
        {"upper below lower", "Error_FrequencyRangeHighShouldGreaterThanLow",
         [&] {
             service->setResponseUpperFrequency("panel", {true, 5.0, host::UnitCode::Frequency});
         }},
        {"negative lower", "Error_ResponseFrequencyNegative",
         [&] {
             service->setResponseLowerFrequency("panel", {true, -1.0, host::UnitCode::Frequency});
         }},
        {"mode count 0", "Error_ModeNumberBelowOne",
         [&] {
             // Counting modes starts at one, so 0 is refused even though the flag says the number
             // is set.
             service->setLowestModeCount("panel", {true, 0});
         }},
        {"highest below lowest", "Error_ModeRangeOutOfOrder",
         [&] {
             service->setHighestMode("panel", {true, 1});
         }},
    };
    for (const auto& row : refused) {
        SCOPED_TRACE(row.what);
        model.expectRefused(row.type, [&](const host::ShownMessage& message) {
            EXPECT_EQ(message.key, row.key);
            EXPECT_EQ(message.severity, host::Severity::Error);
        });
    }
    EXPECT_EQ(service->getResponseLowerFrequency().value.value, 10.0);
    EXPECT_EQ(service->getResponseUpperFrequency().value.value, 300.0);
    EXPECT_EQ(service->getHighestMode().value, 8);
    // Equal bounds hold, and an unchanged value is no refusal.
    const std::size_t shown = model.messageCount();
    model.bench.act([&] {
        // Raises the lower bound to exactly the upper one. Together with the refused 400 this pins
        // the rule down: above the upper bound is an error, equal to it is not.
        service->setResponseLowerFrequency("panel", {true, 300.0, host::UnitCode::Frequency});
        service->setHighestMode("panel", {true, 8});
    });
    EXPECT_EQ(service->getResponseLowerFrequency().value.value, 300.0);
    EXPECT_EQ(model.messageCount(), shown);
}

}  // namespace
