// What a frequency-response step is set up with in the host: the model's damping (tables, global
// structural dampings and which of each the model uses), the frequency selection methods, the
// settings of linear-statics and frequency-response steps with the faces their entities are set up
// through, and the dependency graph that orders a step between its settings and its status. Every
// change is checked against undo.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "host/api/base/servicehelper.h"
#include "host/api/entity/entityfactory.h"
#include "host/api/keys/scenarios.h"
#include "host/api/model/eommodel.h"
#include "host/api/model/eomobjectadapter.h"
#include "host/api/scenarios/frequencyresponse.h"
#include "host/api/scenarios/scenario.h"
#include "host/model/frameworkobject.h"
#include "host/workbench/workbench.h"
#include "tests/scenarios/scenariotestsupport.h"
#include "tests/support/sequencemodel.h"

namespace {

namespace modeling = drovek::vorla::plugin::modeling;
using Zyn::EOM::IEOMDampingTableInterface;
using Zyn::EOM::IEOMFrequencyResponseSimulationSettingsInterface;
using Zyn::EOM::IEOMGlobalStructuralDampingInterface;
using Zyn::EOM::IEOMObjectInterface;
using Zyn::EOM::IEOMScenarioInterface;
using Zyn::EOM::IEOMSolutionFrequenciesInterface;
using Zyn::EOM::IEOMSystemAttributesInterface;
using ScenarioPointer = Zyn::ZynSmartPointer<IEOMScenarioInterface>;

using scenariotest::as;
using scenariotest::utf8;

// A NaN compares false with everything, so a check written only as "lower greater than upper" or
// "value below zero" lets it through. Passing it to a setter shows that finiteness is tested
// separately.
constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
// This is a bound that is set, at 0 Hz, not an absent bound. Together with the 1e20 Hz below it
// gives a range whose ends are in order, and swapping the two gives the crossed case.
constexpr host::FloatValue NoFrequency{host::TaggedUnitCode::Hertz, 0.0};
constexpr host::FloatValue HighestFrequency{host::TaggedUnitCode::Hertz, 1e20};

// The model is looked up afresh on each call and nothing is cached, so a workbench has to exist
// first. The tests build theirs on their first line for that reason.
Zyn::ZynSmartPointer<IEOMSystemAttributesInterface> systemAttributes() {
    return as<Zyn::EOM::IEOMModelInterface>(host::ServiceHelper::getCurrentModel())->getSystemAttributes();
}

// Values are kept in the order given, neither sorted nor checked, so that falling, repeated and
// NaN entries reach the setter under test unchanged.
Zyn::ZynSequence<double> numbers(std::initializer_list<double> values) {
    Zyn::ZynSequence<double> out;
    for (const double value : values) {
        out.push_back(value);
    }
    return out;
}

// The object is created in the current model, so callers run this inside an act to make the
// creation part of an undo step.
Zyn::ZynSmartPointer<IEOMObjectInterface> newObject(const char16_t* className,
                                                    const icu::UnicodeString& name) {
    return host::ServiceHelper::getEOMObjectFactory()->createObject(className, name,
                                                                    host::ServiceHelper::getCurrentModel());
}

modeling::EntityPointer entityOf(const Zyn::ZynSmartPointer<IEOMObjectInterface>& object) {
    return host::ServiceHelper::getEntityFactory()->createEntityForObject(object, {});
}

// The object must still resolve to a model object, because the result of the lookup is
// dereferenced. Each call is one act of its own, so one undo brings back exactly one removed
// object; the undo counts in the tests rely on this.
void removeFromModel(host::Workbench& bench, const Zyn::ZynSmartPointer<IEOMObjectInterface>& object) {
    bench.act([&] { bench.model().remove(*host::modelObjectOf(object)); });
}

// The sequential scenario, its three steps by their kind.
struct SequenceModel : testsupport::SequenceModel {
    // These initialisers run after the base part is built and in the order written, so the
    // sequence and its workbench already exist when the steps are looked up.
    ScenarioPointer statics = step(host::objectclass::LinearStaticsScenario);
    ScenarioPointer modes = step(host::objectclass::ModesScenario);
    ScenarioPointer response = step(host::objectclass::FrequencyResponseScenario);

    Zyn::ZynSmartPointer<IEOMFrequencyResponseSimulationSettingsInterface> responseSettings() const {
        return as<IEOMFrequencyResponseSimulationSettingsInterface>(response->getSimulationSettings());
    }
    // The parameter hides the step() lookup that the fields above use. The entity is made inside
    // an act, so tests that compare fingerprints call this before they take the first one.
    modeling::EntityPointer settingsEntity(const ScenarioPointer& step) {
        modeling::EntityPointer entity;
        bench.act([&] { entity = entityOf(as<IEOMObjectInterface>(step->getSimulationSettings())); });
        return entity;
    }
};

// The fingerprint is taken before the first request for the attributes, so an object created
// lazily by that request would show up as a difference.
TEST(Damping, AskingForTheSystemAttributesMakesNothingAndTheModelStartsWithoutDamping) {
    host::Workbench bench;
    const std::string before = bench.fingerprint();
    const auto attributes = systemAttributes();
    ASSERT_TRUE(attributes);
    EXPECT_FALSE(attributes->hasDampingTable());
    EXPECT_FALSE(attributes->getDampingTable());
    EXPECT_FALSE(attributes->hasGlobalStructuralDamping());
    EXPECT_TRUE(attributes->getDampingTables().empty());
    EXPECT_EQ(bench.fingerprint(), before);
    // With no act run, undo has nothing to take back and reports false. A getter that recorded a
    // change would make it return true.
    EXPECT_FALSE(bench.undo());
}

TEST(Damping, TheModelUsesOneTableAtATimeAndUndoPutsBackTheOneBefore) {
    host::Workbench bench;
    Zyn::ZynSmartPointer<IEOMDampingTableInterface> first;
    Zyn::ZynSmartPointer<IEOMDampingTableInterface> second;
    // Both creations and the first choice share one act and thus one undo step. The undo further
    // down therefore takes back only the switch to the second table, not the tables themselves. An
    // ASSERT that fails in here leaves the lambda, not the whole test.
    bench.act([&] {
        first = systemAttributes()->createDampingTable(u"Table 1");
        second = systemAttributes()->createDampingTable(u"Table 2");
        ASSERT_EQ(systemAttributes()->setDampingTable(first).status(), 0);
    });
    EXPECT_EQ(first->getTableType(), 1U);
    // Two tables exist while one is in use: creating a table adds it to the list, and
    // setDampingTable alone decides which of them the model uses.
    EXPECT_EQ(systemAttributes()->getDampingTables().size(), 2U);
    const std::string firstInUse = bench.fingerprint();

    bench.act([&] { ASSERT_EQ(systemAttributes()->setDampingTable(second).status(), 0); });
    EXPECT_EQ(utf8(systemAttributes()->getDampingTable()->getName()), "Table 2");
    ASSERT_TRUE(bench.undo());
    EXPECT_EQ(bench.fingerprint(), firstInUse);
    EXPECT_EQ(utf8(systemAttributes()->getDampingTable()->getName()), "Table 1");

    // A table that has left the model is used no more, and cannot be chosen again.
    removeFromModel(bench, first);
    // Only the table in use was removed. The second one is still in the model, yet it does not
    // step in: the model is left with no table until one is chosen.
    EXPECT_FALSE(systemAttributes()->hasDampingTable());
    EXPECT_EQ(systemAttributes()->setDampingTable(first).status(), Zyn::ZynStatusFailure);
    // An empty pointer is not a way to deselect; it is refused like the removed table. Deselecting
    // goes through clearDampingTable, which is called here with no table in use and so must cope
    // with that.
    EXPECT_EQ(systemAttributes()->setDampingTable({}).status(), Zyn::ZynStatusFailure);
    bench.act([&] { systemAttributes()->clearDampingTable(); });
}

TEST(Damping, ATableKeepsRisingFrequenciesAndInterpolatesBetweenThem) {
    host::Workbench bench;
    Zyn::ZynSmartPointer<IEOMDampingTableInterface> table;
    bench.act([&] {
        table = systemAttributes()->createDampingTable(u"Table");
        ASSERT_EQ(table->setValues(numbers({10.0, 20.0, 40.0}), numbers({0.02, 0.04, 0.01})).status(), 0);
    });
    const std::string kept = bench.fingerprint();
    struct Case {
        double frequency;
        double damping;
    };
    // Between two points the damping is linear: 15 lies halfway from 10 to 20, so 0.02 and 0.04
    // give 0.03; 30 lies halfway from 20 to 40, so 0.04 and 0.01 give 0.025. Outside the table the
    // end values hold, 0.02 at 0 and 0.01 at 100, with no extrapolation.
    for (const Case& c : {Case{0.0, 0.02}, Case{10.0, 0.02}, Case{15.0, 0.03}, Case{30.0, 0.025},
                          Case{40.0, 0.01}, Case{100.0, 0.01}}) {
        EXPECT_DOUBLE_EQ(table->dampingAt(c.frequency), c.damping) << c.frequency;
    }

    struct Refused {
        const char* why;
        Zyn::ZynSequence<double> frequencies;
        Zyn::ZynSequence<double> values;
    };
    // Frequencies must rise strictly, so an equal pair is refused as well as a falling one. Each
    // case breaks a single rule, so a failure message names the check that is missing.
    for (const Refused& r : {Refused{"lengths differ", numbers({1.0, 2.0}), numbers({0.1})},
                             Refused{"not rising", numbers({2.0, 1.0}), numbers({0.1, 0.2})},
                             Refused{"a frequency twice", numbers({2.0, 2.0}), numbers({0.1, 0.2})},
                             Refused{"not finite", numbers({1.0, NaN}), numbers({0.1, 0.2})},
                             Refused{"damping not finite", numbers({1.0}), numbers({INFINITY})}}) {
        bench.act([&] {
            EXPECT_EQ(table->setValues(r.frequencies, r.values).status(), Zyn::ZynStatusFailure) << r.why;
        });
        // A refused call has to leave the earlier table whole. Comparing after every case catches
        // a setter that stores the frequencies before it has checked the damping values.
        EXPECT_EQ(bench.fingerprint(), kept) << r.why;
    }
    EXPECT_EQ(table->getFrequencies().size(), 3U);
    // Two empty lists are of equal length and are accepted: this is how a table is emptied. An
    // empty table then answers 0 at every frequency asked here, where the filled one gave 0.03 at
    // 15.
    bench.act([&] { ASSERT_EQ(table->setValues({}, {}).status(), 0); });
    EXPECT_FALSE(table->hasValues());
    EXPECT_DOUBLE_EQ(table->dampingAt(15.0), 0.0);
}

TEST(Damping, AGlobalStructuralDampingHasACoefficientOrNone) {
    host::Workbench bench;
    Zyn::ZynSmartPointer<IEOMGlobalStructuralDampingInterface> damping;
    bench.act([&] {
        damping = systemAttributes()->createGlobalStructuralDamping(u"Global");
        ASSERT_EQ(damping->setCoefficient(0.06).status(), 0);
        ASSERT_EQ(systemAttributes()->setGlobalStructuralDamping(damping).status(), 0);
    });
    EXPECT_TRUE(damping->hasCoefficient());
    EXPECT_DOUBLE_EQ(damping->getCoefficient(), 0.06);
    EXPECT_TRUE(systemAttributes()->getGlobalStructuralDamping()->isSame(as<IEOMObjectInterface>(damping)));
    const std::string set = bench.fingerprint();
    // The refusal must keep the 0.06 already stored rather than clear it, which the fingerprint
    // shows.
    EXPECT_EQ(damping->setCoefficient(NaN).status(), Zyn::ZynStatusFailure);
    EXPECT_EQ(bench.fingerprint(), set);
    bench.act([&] { damping->clearCoefficient(); });
    EXPECT_FALSE(damping->hasCoefficient());
    // The clearing was an act of its own, so this undo restores the coefficient and leaves the
    // damping object and its use by the model in place.
    ASSERT_TRUE(bench.undo());
    EXPECT_EQ(bench.fingerprint(), set);
    bench.act([&] { systemAttributes()->clearGlobalStructuralDamping(); });
    EXPECT_FALSE(systemAttributes()->hasGlobalStructuralDamping());
}

TEST(SolutionFrequencies, AMethodIsSetUpAsModalSpreadOrModalIncrement) {
    host::Workbench bench;
    Zyn::ZynSmartPointer<IEOMSolutionFrequenciesInterface> method;
    bench.act([&] {
        method = as<IEOMSolutionFrequenciesInterface>(
            newObject(host::objectclass::SolutionFrequencies, u"Spread"));
        ASSERT_TRUE(method);
        // The arguments are the two bounds, the spread and the count per mode, and the getter
        // below hands them back in the same order.
        ASSERT_EQ(method->setModalSpread(NoFrequency, HighestFrequency, 0.1, 5).status(), 0);
    });
    EXPECT_EQ(method->getKind(), static_cast<std::int32_t>(host::FrequencyMethodKind::ModalSpread));
    host::FloatValue lower;
    host::FloatValue upper;
    double spread = 0.0;
    std::int32_t count = 0;
    ASSERT_TRUE(method->getModalSpread(lower, upper, spread, count));
    EXPECT_EQ(lower, NoFrequency);
    EXPECT_EQ(upper, HighestFrequency);
    EXPECT_DOUBLE_EQ(spread, 0.1);
    EXPECT_EQ(count, 5);
    // The value -1 is one the setter refuses, so it cannot be mistaken for a stored result. It
    // must survive the call below, because a getter asked for the kind that is not set returns
    // false and leaves this output alone.
    std::int32_t belowFirst = -1;
    double factor = 0.0;
    EXPECT_FALSE(method->getModalIncrement(lower, upper, belowFirst, count, factor));
    EXPECT_EQ(belowFirst, -1);

    // Setting the other kind replaces the first, so a method is one or the other and never both.
    // Zero modes below the first is valid here, while the next test shows -1 refused.
    bench.act(
        [&] { ASSERT_EQ(method->setModalIncrement(NoFrequency, HighestFrequency, 0, 3, 1.0).status(), 0); });
    ASSERT_TRUE(method->getModalIncrement(lower, upper, belowFirst, count, factor));
    EXPECT_EQ(belowFirst, 0);
    EXPECT_EQ(count, 3);
    EXPECT_DOUBLE_EQ(factor, 1.0);
    EXPECT_FALSE(method->getModalSpread(lower, upper, spread, count));
    // One undo brings back the former kind, so the switch of kind and its new values form a single
    // step.
    ASSERT_TRUE(bench.undo());
    EXPECT_EQ(method->getKind(), static_cast<std::int32_t>(host::FrequencyMethodKind::ModalSpread));
}

TEST(SolutionFrequencies, ValuesOutsideTheirRangeAreRefusedAndChangeNothing) {
    host::Workbench bench;
    Zyn::ZynSmartPointer<IEOMSolutionFrequenciesInterface> method;
    bench.act([&] {
        method =
            as<IEOMSolutionFrequenciesInterface>(newObject(host::objectclass::SolutionFrequencies, u"M"));
    });
    const std::string before = bench.fingerprint();
    // With 0 Hz below and 1.0 above, the plain numbers are in order. Only the differing quantities
    // can cause the refusal in the case that uses this bound.
    const host::FloatValue force{host::UnitCode::Force, 1.0};
    struct Case {
        const char* why;
        host::FloatValue lower;
        host::FloatValue upper;
        double number;
        std::int32_t count;
    };
    for (const Case& c :
         {Case{"bounds crossed", HighestFrequency, NoFrequency, 0.1, 5},
          Case{"bound not finite", {host::TaggedUnitCode::Hertz, NaN}, HighestFrequency, 0.1, 5},
          Case{"bounds of two quantities", NoFrequency, force, 0.1, 5},
          Case{"no frequency per mode", NoFrequency, HighestFrequency, 0.1, 0},
          Case{"negative or not finite number", NoFrequency, HighestFrequency, -0.1, 5},
          Case{"number not finite", NoFrequency, HighestFrequency, NaN, 5}}) {
        // One table of cases serves both setters: number is the spread here and the factor in the
        // call below, and count is the frequencies per mode in both. Every case must therefore be
        // invalid for either kind.
        EXPECT_EQ(method->setModalSpread(c.lower, c.upper, c.number, c.count).status(), Zyn::ZynStatusFailure)
            << c.why;
        EXPECT_EQ(method->setModalIncrement(c.lower, c.upper, 0, c.count, c.number).status(),
                  Zyn::ZynStatusFailure)
            << c.why;
    }
    EXPECT_EQ(method->setModalIncrement(NoFrequency, HighestFrequency, -1, 3, 1.0).status(),
              Zyn::ZynStatusFailure);
    // A factor of exactly 0 is refused for the increment, so it has to be above zero. It stands
    // outside the table because the shared cases do not cover zero for the spread.
    EXPECT_EQ(method->setModalIncrement(NoFrequency, HighestFrequency, 0, 3, 0.0).status(),
              Zyn::ZynStatusFailure);
    EXPECT_EQ(bench.fingerprint(), before);
    // A new method has no kind until a setter succeeds, and the refused calls must not leave it
    // half set up as one.
    EXPECT_EQ(method->getKind(), static_cast<std::int32_t>(host::FrequencyMethodKind::None));
}

TEST(StepSettings, OnlyTheSettingsOfTheirStepKindAnswerTheStaticAndDynamicFaces) {
    SequenceModel model;
    const auto staticsEntity = model.settingsEntity(model.statics);
    const auto modesEntity = model.settingsEntity(model.modes);
    const auto responseEntity = model.settingsEntity(model.response);
    EXPECT_TRUE(as<modeling::ILStaticSimSettingsEntityInterface>(staticsEntity));
    EXPECT_FALSE(as<modeling::IDynamicSimSettingsEntityInterface>(staticsEntity));
    // A modes step has settings too, but they answer only the common settings face and neither of
    // the two specific ones. Code that picks its path by these faces depends on the empty answers.
    EXPECT_FALSE(as<modeling::ILStaticSimSettingsEntityInterface>(modesEntity));
    EXPECT_FALSE(as<modeling::IDynamicSimSettingsEntityInterface>(modesEntity));
    EXPECT_TRUE(as<modeling::ISimSettingsEntityInterface>(modesEntity));
    const auto dynamic = as<modeling::IDynamicSimSettingsEntityInterface>(responseEntity);
    ASSERT_TRUE(dynamic);
    // The face is the settings object itself.
    EXPECT_TRUE(as<IEOMFrequencyResponseSimulationSettingsInterface>(dynamic));
    EXPECT_TRUE(as<modeling::ISimSettingsEntityInterface>(dynamic));

    const auto statics = as<modeling::ILStaticSimSettingsEntityInterface>(staticsEntity);
    EXPECT_TRUE(statics->getPartReduction());
    EXPECT_TRUE(statics->getMassCheck());
    // Taken after the entities are made and both flags are read as true, so the comparison after
    // undo covers the two flags alone.
    const std::string before = model.bench.fingerprint();
    model.bench.act([&] {
        EXPECT_EQ(statics->setPartReduction(false).status(), 0);
        statics->setMassCheck(false);
    });
    EXPECT_FALSE(statics->getPartReduction());
    EXPECT_FALSE(statics->getMassCheck());
    ASSERT_TRUE(model.bench.undo());
    EXPECT_EQ(model.bench.fingerprint(), before);
}

TEST(StepSettings, TheResponseRangeTakesBoundsThatAreSetOrNot) {
    SequenceModel model;
    const auto dynamic =
        as<modeling::IDynamicSimSettingsEntityInterface>(model.settingsEntity(model.response));
    ASSERT_TRUE(dynamic);
    const std::string before = model.bench.fingerprint();
    model.bench.act([&] {
        // Each bound is a pair of a flag and a value. {true, 0.0} is a bound set at zero, whereas
        // {} is no bound, so zero must not be read as "not set".
        EXPECT_EQ(dynamic->setLowerFrequency({true, 0.0}).status(), 0);
        EXPECT_EQ(dynamic->setUpperFrequency({}).status(), 0);
        EXPECT_EQ(dynamic->setLowestModeCount({}).status(), 0);
        EXPECT_EQ(dynamic->setLowestMode({true, 1}).status(), 0);
        EXPECT_EQ(dynamic->setHighestMode({}).status(), 0);
    });
    EXPECT_EQ(dynamic->getLowerFrequency(), (host::FlagDoubleValue{true, 0.0}));
    EXPECT_FALSE(dynamic->getUpperFrequency().set);
    EXPECT_EQ(dynamic->getLowestMode(), (host::FlagIntValue{true, 1}));
    const std::string set = model.bench.fingerprint();
    EXPECT_NE(set, before);

    struct Case {
        const char* why;
        std::function<Zyn::ZynResult_22_3()> write;
    };
    // These writes are only stored here and run in the loop below. By then the range is 0 to 20
    // and the modes are 1 to 3, which is what makes a lower bound of 50 and a lowest mode of 5
    // contradict the other end.
    const std::vector<Case> refused{
        {"negative frequency",
         [&] {
             return dynamic->setUpperFrequency({true, -1.0});
         }},
        {"frequency not finite",
         [&] {
             return dynamic->setUpperFrequency({true, NaN});
         }},
        {"upper below lower",
         [&] {
             return dynamic->setLowerFrequency({true, 50.0});
         }},
        {"no mode 0",
         [&] {
             return dynamic->setHighestMode({true, 0});
         }},
        {"highest below lowest",
         [&] {
             return dynamic->setLowestMode({true, 5});
         }},
        {"no count of 0",
         [&] {
             return dynamic->setLowestModeCount({true, 0});
         }},
    };
    // The upper ends are set before the refused writes run. Without them the two cases that cross
    // a bound would have nothing to cross.
    model.bench.act([&] {
        ASSERT_EQ(dynamic->setUpperFrequency({true, 20.0}).status(), 0);
        ASSERT_EQ(dynamic->setHighestMode({true, 3}).status(), 0);
    });
    const std::string bounded = model.bench.fingerprint();
    for (const Case& c : refused) {
        model.bench.act([&] { EXPECT_EQ(c.write().status(), Zyn::ZynStatusFailure) << c.why; });
        EXPECT_EQ(model.bench.fingerprint(), bounded) << c.why;
    }
    model.bench.act([&] {
        model.responseSettings()->resetResponseRange();
        model.responseSettings()->resetModeRange();
    });
    EXPECT_FALSE(dynamic->getLowerFrequency().set);
    EXPECT_FALSE(dynamic->getHighestMode().set);
    // The first undo takes back the two resets, the second the bounds 20 and 3. Arriving at the
    // earlier state after just two also shows that the refused acts in between left no undo steps
    // of their own.
    ASSERT_TRUE(model.bench.undo());
    ASSERT_TRUE(model.bench.undo());
    EXPECT_EQ(model.bench.fingerprint(), set);
}

TEST(StepSettings, TheResponseUsesTheDampingAndMethodsItIsGivenWhileTheyAreInTheModel) {
    SequenceModel model;
    const auto settings = model.responseSettings();
    ASSERT_TRUE(settings);
    Zyn::ZynSmartPointer<IEOMDampingTableInterface> table;
    Zyn::ZynSmartPointer<IEOMGlobalStructuralDampingInterface> global;
    Zyn::ZynSmartPointer<IEOMSolutionFrequenciesInterface> spread;
    Zyn::ZynSmartPointer<IEOMSolutionFrequenciesInterface> increment;
    // The objects are created in an act before the fingerprint, so undoing the settings later
    // leaves them in the model.
    model.bench.act([&] {
        table = systemAttributes()->createDampingTable(u"Table");
        global = systemAttributes()->createGlobalStructuralDamping(u"Global");
        spread = as<IEOMSolutionFrequenciesInterface>(
            newObject(host::objectclass::SolutionFrequencies, u"Spread"));
        increment =
            as<IEOMSolutionFrequenciesInterface>(newObject(host::objectclass::SolutionFrequencies, u"Inc"));
    });
    const std::string before = model.bench.fingerprint();
    model.bench.act([&] {
        settings->setWriteOutput(false);
        settings->setNumModes(10);
        // The loop starts at 1 and leaves option 0 untouched. The check that ModalSolution is
        // still false while ReactionForces is true depends on that.
        for (std::int32_t option = 1; option < host::FrequencyResponseOptionCount; ++option) {
            settings->setOption(static_cast<host::FrequencyResponseOption>(option), true);
        }
        settings->setDampingTable(table);
        settings->setGlobalStructuralDamping(global);
        EXPECT_EQ(settings->addFrequencySelectionMethod(spread, true).status(), 0);
        EXPECT_EQ(settings->addFrequencySelectionMethod(increment, false).status(), 0);
    });
    EXPECT_EQ(settings->getNumModes(), 10);
    EXPECT_FALSE(settings->getOption(host::FrequencyResponseOption::ModalSolution));
    EXPECT_TRUE(settings->getOption(host::FrequencyResponseOption::ReactionForces));
    EXPECT_TRUE(settings->getDampingTable()->isSame(as<IEOMObjectInterface>(table)));
    EXPECT_TRUE(settings->getGlobalStructuralDamping()->isSame(as<IEOMObjectInterface>(global)));
    Zyn::EOM::IEOMObjectSequence methods;
    Zyn::ZynSequence<bool> active;
    // The two sequences run in parallel: entry i of the flags belongs to method i, in the order
    // the methods were added.
    settings->getFrequencySelectionMethods(methods, active);
    ASSERT_EQ(methods.size(), 2U);
    EXPECT_EQ(utf8(methods[1]->getName()), "Inc");
    ASSERT_EQ(active.size(), 2U);
    EXPECT_TRUE(active[0]);
    EXPECT_FALSE(active[1]);
    // The store answers who uses a table or a method.
    const auto users = table->getReferencingObjects(host::objectclass::FrequencyResponseSimulationSettings);
    ASSERT_EQ(users.size(), 1U);
    EXPECT_TRUE(users[0]->isSame(as<IEOMObjectInterface>(settings)));

    // A method given twice, or none, is refused.
    EXPECT_EQ(settings->addFrequencySelectionMethod(spread, false).status(), Zyn::ZynStatusFailure);
    EXPECT_EQ(settings->addFrequencySelectionMethod({}, true).status(), Zyn::ZynStatusFailure);

    removeFromModel(model.bench, as<IEOMObjectInterface>(spread));
    removeFromModel(model.bench, as<IEOMObjectInterface>(table));
    EXPECT_FALSE(settings->getDampingTable());
    settings->getFrequencySelectionMethods(methods, active);
    // The flag of the removed method goes with it. The one left is false, that of "Inc"; had only
    // the method been dropped, the flags would have shifted and "Inc" would read as active.
    ASSERT_EQ(methods.size(), 1U);
    EXPECT_EQ(active.size(), 1U);
    EXPECT_FALSE(active[0]);
    // Undo runs backwards: first the table returns, then the spread method, and the third undo
    // takes back the settings act. That the table is in use again shows that removal and loss of
    // use are one step.
    ASSERT_TRUE(model.bench.undo());
    ASSERT_TRUE(model.bench.undo());
    EXPECT_TRUE(settings->getDampingTable());
    ASSERT_TRUE(model.bench.undo());
    EXPECT_EQ(model.bench.fingerprint(), before);
    EXPECT_FALSE(settings->hasFrequencySelectionMethods());
}

TEST(DependencyGraph, AStepComesAfterItsSettingsAndBeforeItsStatus) {
    SequenceModel model;
    const auto step = as<IEOMObjectInterface>(model.response);
    const auto settings = as<IEOMObjectInterface>(model.response->getSimulationSettings());
    const auto status = as<IEOMObjectInterface>(model.response->getSimulationStatus());
    const std::string before = model.bench.fingerprint();
    model.bench.act([&] {
        // A link can be made from either end. This one starts at the later node, the next at the
        // earlier one, and both must give the same kind of link as seen from the step.
        EXPECT_EQ(host::EOMObjectAdapter(status).addUpstreamNode(step).status(), 0);
        EXPECT_EQ(host::EOMObjectAdapter(settings).addDownstreamNode(step).status(), 0);
        // The same link again changes nothing.
        EXPECT_EQ(host::EOMObjectAdapter(step).addUpstreamNode(settings).status(), 0);
    });
    const auto upstream = host::EOMObjectAdapter(step).getUpstreamNodes();
    const auto downstream = host::EOMObjectAdapter(step).getDownstreamNodes();
    // The settings were linked twice, once from each side, yet count once.
    ASSERT_EQ(upstream.size(), 1U);
    EXPECT_TRUE(upstream[0]->isSame(settings));
    ASSERT_EQ(downstream.size(), 1U);
    EXPECT_TRUE(downstream[0]->isSame(status));
    // Links are read from both ends but keep their direction: the settings come before the step,
    // so nothing comes before them.
    EXPECT_TRUE(host::EOMObjectAdapter(settings).getUpstreamNodes().empty());
    const std::string linked = model.bench.fingerprint();

    // A link back, to itself or to nothing is refused.
    for (const auto& refused : {host::EOMObjectAdapter(step).addUpstreamNode(status),
                                host::EOMObjectAdapter(step).addDownstreamNode(step),
                                host::EOMObjectAdapter(step).addDownstreamNode({}),
                                host::EOMObjectAdapter({}).addDownstreamNode(step)}) {
        // The status already follows the step, so placing it before the step would close a loop
        // and leave no valid order. The empty cases cover both a missing target and an adapter
        // that wraps no object.
        EXPECT_EQ(refused.status(), Zyn::ZynStatusFailure);
    }
    EXPECT_EQ(model.bench.fingerprint(), linked);

    // An object that leaves the model is linked no more.
    removeFromModel(model.bench, status);
    EXPECT_TRUE(host::EOMObjectAdapter(step).getDownstreamNodes().empty());
    ASSERT_TRUE(model.bench.undo());
    // Undoing the removal restores the link together with the object, so nobody has to link them
    // again. The next undo then takes back the act that made both links.
    EXPECT_EQ(host::EOMObjectAdapter(step).getDownstreamNodes().size(), 1U);
    ASSERT_TRUE(model.bench.undo());
    EXPECT_EQ(model.bench.fingerprint(), before);
    EXPECT_TRUE(host::EOMObjectAdapter(step).getUpstreamNodes().empty());
}

}  // namespace
