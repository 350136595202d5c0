// The frequencies a deck's FREQ cards give its frequency response, and the modes its EIGRL card
// gives its modes and buckling steps: the cards read by themselves, and decks through the loaded
// library, the frequencies read back as the frequency-response settings panel reads them.

#include <sstream>

#include "host/api/damping/damping.h"
#include "host/api/model/eommodel.h"
#include "host/import/deckreader.h"
#include "host/registry/registryaccess.h"
#include "plugins/modelingplugin/api/zynifreqrespsimsettingbizlogicinterface.h"
#include "tests/import/importfixture.h"
#include "tests/support/frequencymethods.h"

namespace importtest {

namespace {

using host::deck::DeckReader;
using Methods = testsupport::FrequencyMethods;

// A frequency response of the plate, its case selecting frequency set `set` ("FREQUENCY = 1" or
// cut to "FREQ = 2"), with `cards` as its frequency cards.
std::string responseDeck(const std::string& selection, const std::string& cards) {
    // The case always carries METHOD = 1, so EIGRL 1 asks for 10 modes whatever the selection is.
    // The cards go in just before ENDDATA, so their text must end with a newline or ENDDATA would
    // run into the last card.
    return "SOL 111\nCEND\nSUBCASE 1\n  SPC = 1\n  " + selection + "\n  METHOD = 1\nBEGIN BULK\n" +
           "GRID,1,,0.,0.,0.\nGRID,2,,50.,0.,0.\nGRID,3,,100.,0.,0.\n"
           "GRID,4,,0.,50.,0.\nGRID,5,,50.,50.,0.\nGRID,6,,100.,50.,0.\n"
           "CQUAD4,1,1,1,2,5,4\nCQUAD4,2,1,2,3,6,5\nPSHELL,1,1,2.\nMAT1,1,2.1+5,,.3,7.85-9\n"
           "SPC1,1,123456,1,4\nEIGRL,1,,,10\n" +
           cards + "ENDDATA\n";
}

// Drops the units once each value is seen to be in the frequency unit. EXPECT rather than ASSERT,
// because gtest's fatal checks can only stand in functions that return void.
std::vector<double> valuesOf(const Zyn::ZynSequence<modeling::SettedFloatValue>& frequencies) {
    std::vector<double> values;
    for (const auto& frequency : frequencies) {
        EXPECT_EQ(frequency.unitCode, host::UnitCode::Frequency);
        values.push_back(frequency.value);
    }
    return values;
}

// Fractions are plain numbers without a unit; this overload gives them the same vector type, so
// that linesOf prints both kinds alike.
std::vector<double> valuesOf(const Zyn::ZynSequence<double>& values) {
    return {values.begin(), values.end()};
}

// The methods, one line each, as the panel lists them kind by kind: name, whether it is on, then
// its values.
std::vector<std::string> linesOf(const Methods& methods) {
    // The kinds follow one another in a fixed order, so the lines are grouped by kind and not by
    // the order of the cards in the deck. A kind without methods adds no line, and no methods at
    // all give an empty list.
    std::vector<std::string> lines;
    const auto header = [](const modeling::FrequencyMethodHeader& method) {
        return utf8(method.name) + (method.active ? " on:" : " off:");
    };
    // Each value gets a leading space and the stream's default format of six significant digits,
    // so 10.0 prints as "10", 2.5 as "2.5" and an upper bound of 1e20 as "1e+20". The expected
    // texts rely on this.
    const auto list = [](const std::vector<double>& values) {
        std::ostringstream text;
        for (const double value : values) {
            text << " " << value;
        }
        return text.str();
    };
    for (const auto& method : methods.discrete) {
        lines.push_back(header(method) + " discrete" + list(valuesOf(method.frequencies)));
    }
    for (const auto& method : methods.increment) {
        lines.push_back(header(method) + " increment" + list({method.start.value, method.step.value}) + " x" +
                        std::to_string(method.count));
    }
    for (const auto& method : methods.modalIncrement) {
        // A modal increment carries two counts. The one after "x" is count, the one after "below"
        // is secondCount; FREQ3 with 5 in its count field is expected to give 4 for both.
        lines.push_back(header(method) + " modal increment" +
                        list({method.lower.value, method.upper.value, method.factor}) + " x" +
                        std::to_string(method.count) + " below " + std::to_string(method.secondCount));
    }
    for (const auto& method : methods.modalSpread) {
        lines.push_back(header(method) + " modal spread" +
                        list({method.lower.value, method.upper.value, method.spread}) + " x" +
                        std::to_string(method.count));
    }
    for (const auto& method : methods.modalFraction) {
        lines.push_back(header(method) + " modal fraction" + list({method.lower.value, method.upper.value}) +
                        " of" + list(valuesOf(method.fractions)));
    }
    return lines;
}

using ResponseSettings = Zyn::ZynSmartPointer<Zyn::EOM::IEOMFrequencyResponseSimulationSettingsInterface>;

// The settings of the model's frequency-response steps.
std::vector<ResponseSettings> responseSettings() {
    // Goes by object class and not through the scenario tree, so it finds the settings wherever
    // the step hangs.
    std::vector<ResponseSettings> found;
    for (auto* object : host::ModelStore::requireLive().ofType(
             icu::UnicodeString(host::objectclass::FrequencyResponseScenario))) {
        const auto step = host::pointerTo<Zyn::EOM::IEOMScenarioInterface>(object);
        // The empty ResponseSettings gives both branches of the conditional one type. An object
        // that is no scenario, or whose settings are of another kind, ends as a null pointer and
        // is left out.
        if (const auto settings = step ? as<Zyn::EOM::IEOMFrequencyResponseSimulationSettingsInterface>(
                                             step->getSimulationSettings())
                                       : ResponseSettings()) {
            found.push_back(settings);
        }
    }
    return found;
}

}  // namespace

TEST(DeckReader, RefusesMalformedFrequencyCardsByFileAndLine) {
    // Each pair is a deck and the fault expected for it, without the file and line. Several faults
    // show how blanks are filled before the check: FREQ4 with only -2 reports an upper bound of
    // 1e+20, and EIGRL with only -5 a lower bound of 0. Fields are counted from the card's name,
    // so the x in "FREQ1,1,1.,x" is field 4.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"FREQ,1\n", "FREQ 1 gives no frequency"},
        {"FREQ,1,10.,-5.\n", "FREQ 1: frequency -5 is not 0 or more"},
        {"FREQ1,1,-1.,2.\n", "FREQ1 1: frequency -1 is not 0 or more"},
        {"FREQ1,1,0.,0.\n", "FREQ1 1: the increment 0 is not above 0"},
        {"FREQ1,1,0.,1.,0\n", "FREQ1 1: count 0 is not between 1 and 100000"},
        {"FREQ2,1,10.,5.\n", "FREQ2 1: its frequencies 10 and 5 do not rise from above 0"},
        {"FREQ2,1,0.,5.\n", "FREQ2 1: its frequencies 0 and 5 do not rise from above 0"},
        {"FREQ2,1,1.,5.,1000000\n", "FREQ2 1: count 1000000 is not between 1 and 100000"},
        {"FREQ3,1,10.,5.\n", "FREQ3 1: its bounds 10 and 5 do not rise from 0 or more"},
        {"FREQ3,1,1.,5.,CUBIC\n", "FREQ3 1: spacing \"CUBIC\" is not LINEAR or LOG"},
        {"FREQ3,1,1.,5.,,1\n", "FREQ3 1: count 1 is not between 2 and 100000"},
        {"FREQ3,1,1.,5.,LOG,5,0.\n", "FREQ3 1: cluster 0 is not above 0"},
        {"FREQ4,1,,,1.5\n", "FREQ4 1: spread 1.5 is not between 0 and 1"},
        {"FREQ4,1,-2.\n", "FREQ4 1: its bounds -2 and 1e+20 do not rise from 0 or more"},
        {"FREQ5,1\n", "FREQ5 1 gives no fraction"},
        {"FREQ5,1,,,.5,-.5\n", "FREQ5 1: fraction -0.5 is not above 0"},
        {"FREQ1,1,1.,x\n", "FREQ1 1: field 4 \"x\" is not a number"},
        {"EIGRL,1,10.,5.\n", "EIGRL 1: its range 10 to 5 does not rise"},
        {"EIGRL,1,,-5.\n", "EIGRL 1: its range 0 to -5 does not rise"},
        {"EIGRL,1,,,0\n", "EIGRL 1: count 0 is not between 1 and 100000"},
        {"TABDMP1,1,DAMP\n,0.,.01,ENDT\n", "TABDMP1 1 has a TYPE that is none of G, CRIT and Q"},
        {"TABDMP1,1\n,10.,.01,5.,.02,ENDT\n", "TABDMP1 1: its frequencies do not rise"},
        {"TABDMP1,1\n,10.,.01,10.,.02,ENDT\n", "TABDMP1 1: its frequencies do not rise"},
        {"TABDMP1,1\n,-1.,.01,10.,.02,ENDT\n", "TABDMP1 1 has a frequency below 0"},
        {"TABDMP1,1\n,10.,,ENDT\n", "TABDMP1 1 has a blank point"},
        {"TABDMP1,1\n,10.,.01,20.,ENDT\n", "TABDMP1 1 has an x without its y"},
        {"TABDMP1,1,CRIT\n", "TABDMP1 1 has no points"},
    };
    for (const auto& [deck, fault] : cases) {
        const auto data = DeckReader::readText(deck, "plate.bdf");
        // Stops here if there is no fault, because front() on an empty list below would be
        // undefined.
        ASSERT_TRUE(data.isMalformed()) << fault;
        EXPECT_EQ(data.faults.front().text, "plate.bdf, line 1: " + fault);
        // The refused card is still counted, as the deck's one kind of card, and its count is
        // marked faulty.
        ASSERT_EQ(data.counts.size(), 1U) << fault;
        EXPECT_TRUE(data.counts.front().faulty) << fault;
    }
}

// Each kind of frequency card becomes a selection method of the frequency response, switched on
// and named after the file and its set, with its blank fields at their defaults; the settings
// panel reads it back as the method of its kind. Only the set the case selects is taken, and one
// undo step takes the methods away with the rest of the import.
TEST_F(Import, EachFrequencyCardGivesTheResponseASelectionMethod) {
    // The selection is a line of case control, the cards are bulk data, and the methods are the
    // lines linesOf should give for them.
    struct Case {
        std::string selection;
        std::string cards;
        std::vector<std::string> methods;
    };
    // FREQ1 with 4 steps of 2.5 from 5 has 5 frequencies, 5 to 15; a blank count means one step,
    // so 2. FREQ2 from 1 to 100 in 2 logarithmic steps is stored as the discrete 1, 10 and 100.
    // FREQ3 with only 10 takes 10 as its upper bound too. Two cards sharing set 1 give two
    // methods, the second with "(2)" in its name. The last case repeats METHOD and selects no
    // frequency set, so it expects no method.
    const std::vector<Case> cases = {
        {"FREQUENCY = 1", "FREQ,1,10.,20.,,30.\n", {"plate frequencies 1 on: discrete 10 20 30"}},
        {"FREQUENCY = 1", "FREQ1,1,5.,2.5,4\n", {"plate frequencies 1 on: increment 5 2.5 x5"}},
        {"FREQUENCY = 1", "FREQ1,1,5.,2.5\n", {"plate frequencies 1 on: increment 5 2.5 x2"}},
        {"FREQUENCY = 1", "FREQ2,1,1.,100.,2\n", {"plate frequencies 1 on: discrete 1 10 100"}},
        {"FREQUENCY = 1",
         "FREQ3,1,10.,200.,,5,2.\n",
         {"plate frequencies 1 on: modal increment 10 200 2 x4 below 4"}},
        {"FREQUENCY = 1", "FREQ3,1,10.\n", {"plate frequencies 1 on: modal increment 10 10 1 x9 below 9"}},
        {"FREQUENCY = 1", "FREQ4,1,,,.2,7\n", {"plate frequencies 1 on: modal spread 0 1e+20 0.2 x7"}},
        {"FREQUENCY = 1", "FREQ4,1,5.,50.\n", {"plate frequencies 1 on: modal spread 5 50 0.1 x3"}},
        {"FREQUENCY = 1",
         "FREQ5,1,5.,500.,.5,1.,2.\n",
         {"plate frequencies 1 on: modal fraction 5 500 of 0.5 1 2"}},
        {"FREQUENCY = 1",
         "FREQ,1,10.\nFREQ,2,99.\nFREQ1,1,100.,10.\n",
         {"plate frequencies 1 on: discrete 10", "plate frequencies 1 (2) on: increment 100 10 x2"}},
        {"FREQ = 2", "FREQ,1,10.\nFREQ,2,99.\n", {"plate frequencies 2 on: discrete 99"}},
        {"METHOD = 1", "FREQ,1,10.\n", {}},
    };
    const auto service = as<modeling::ZynIFreqRespSimSettingBizLogicInterface>(
        host::RegistryAccess::featureService(host::commandname::EditFreqRespSimSetting));
    ASSERT_TRUE(service);
    // Made once, before the first fingerprint, so the study stays in the model while each round
    // takes back only its own import.
    makeStudy();
    for (const auto& [selection, cards, expected] : cases) {
        const auto before = bench_.fingerprint();
        ASSERT_EQ(import(write("plate.bdf", responseDeck(selection, cards))).status(), 0) << cards;
        const auto settings = host::ServiceHelper::getEntityFactory()->getEntitiesOfType(
            host::entitytype::SeqScenarioSimSettings);
        // Exactly one, as the round before undid its import; settings[0] below depends on it.
        ASSERT_EQ(settings.size(), 1U) << cards;
        // Fresh for each case, so that no method of an earlier deck can show up in this one's
        // lines.
        Methods methods;
        ASSERT_TRUE(service
                        ->getFrequencyMethods(settings[0]->getEntityReference().objectId(), methods.discrete,
                                              methods.increment, methods.modalIncrement, methods.modalSpread,
                                              methods.modalFraction, methods.loadPeak)
                        .isOk());
        EXPECT_EQ(linesOf(methods), expected) << cards;

        // Taken after the import so that the redo can be compared with it; the undo is compared
        // with the state before.
        const auto after = bench_.fingerprint();
        ASSERT_TRUE(bench_.undo());
        EXPECT_EQ(bench_.fingerprint(), before) << cards;
        ASSERT_TRUE(bench_.redo());
        EXPECT_EQ(bench_.fingerprint(), after) << cards;
        // The redo put the import back, so it is undone once more. Otherwise the next deck would
        // meet the same grid and element ids, and there would be two settings instead of one.
        ASSERT_TRUE(bench_.undo());
    }
}

// A FREQ3 card's spacing, LINEAR (or blank) or LOG, stays with the modal increment it makes, and
// an edit of the method through the settings panel, whose record has no field for it, keeps it;
// undo takes the edit back and then the import. A method of another kind has no spacing.
TEST_F(Import, AFreq3CardsSpacingStaysWithItsMethodThroughAnEdit) {
    using Spacing = host::FrequencySpacing;
    const std::vector<std::pair<std::string, Spacing>> cases = {
        {"FREQ3,1,10.,200.,LOG,5\n", Spacing::Logarithmic},
        {"FREQ3,1,10.,200.,LINEAR,5\n", Spacing::Linear},
        {"FREQ3,1,10.,200.,,5\n", Spacing::Linear},
    };
    const auto service = as<modeling::ZynIFreqRespSimSettingBizLogicInterface>(
        host::RegistryAccess::featureService(host::commandname::EditFreqRespSimSetting));
    ASSERT_TRUE(service);
    makeStudy();
    // Returns the single selection method of the single response. Its checks cannot be fatal in a
    // lambda that returns a value; at(0) throws if there is no response.
    const auto onlyMethod = [] {
        Zyn::EOM::IEOMObjectSequence methods;
        Zyn::ZynSequence<bool> active;
        const auto responses = responseSettings();
        EXPECT_EQ(responses.size(), 1U);
        responses.at(0)->getFrequencySelectionMethods(methods, active);
        EXPECT_EQ(methods.size(), 1U);
        return as<Zyn::EOM::IEOMSolutionFrequenciesInterface>(methods[0]);
    };
    // The call's result tells whether the method has a spacing at all, and the spacing itself
    // comes back through the argument.
    const auto spacingOf =
        [](const Zyn::ZynSmartPointer<Zyn::EOM::IEOMSolutionFrequenciesInterface>& method) {
            Spacing spacing = Spacing::Linear;
            EXPECT_TRUE(method->getModalIncrementSpacing(spacing));
            return spacing;
        };
    for (const auto& [cards, spacing] : cases) {
        const auto before = bench_.fingerprint();
        ASSERT_EQ(import(write("plate.bdf", responseDeck("FREQUENCY = 1", cards))).status(), 0) << cards;
        // This pointer is kept through the edit and its undo, so the checks below also show that
        // the edit changes the same method in place rather than making a new one.
        const auto method = onlyMethod();
        EXPECT_EQ(spacingOf(method), spacing) << cards;

        const auto settings = host::ServiceHelper::getEntityFactory()->getEntitiesOfType(
            host::entitytype::SeqScenarioSimSettings);
        ASSERT_EQ(settings.size(), 1U) << cards;
        const auto settingsId = settings[0]->getEntityReference().objectId();
        Methods methods;
        ASSERT_TRUE(service
                        ->getFrequencyMethods(settingsId, methods.discrete, methods.increment,
                                              methods.modalIncrement, methods.modalSpread,
                                              methods.modalFraction, methods.loadPeak)
                        .isOk());
        ASSERT_EQ(methods.modalIncrement.size(), 1U);
        // The record is a copy of what the panel reads, with only the count changed, so whatever
        // else differs after the edit was changed by the edit itself.
        auto record = methods.modalIncrement[0];
        record.count = 7;
        icu::UnicodeString fullName;
        icu::UnicodeString name;
        // The edit becomes an undo step of its own, apart from the import's. A failing ASSERT in
        // here leaves only the lambda; the count check after it would then fail as well.
        bench_.act([&] {
            ASSERT_TRUE(service->editModalIncrementMethod(settingsId, record, fullName, name).isOk())
                << cards;
        });
        host::FloatValue lower;
        host::FloatValue upper;
        // The two counts are neighbouring integers in the call below, so swapping them would
        // compile; the number of modes' frequencies checked here is the second one.
        std::int32_t belowFirst = 0;
        std::int32_t count = 0;
        double factor = 0.0;
        ASSERT_TRUE(method->getModalIncrement(lower, upper, belowFirst, count, factor));
        EXPECT_EQ(count, 7) << cards;
        EXPECT_EQ(spacingOf(method), spacing) << cards;

        // Takes back only the edit. The count returns to 4, which is what the card's 5 gave at
        // import, and the method is still in the model to be asked.
        ASSERT_TRUE(bench_.undo());
        ASSERT_TRUE(method->getModalIncrement(lower, upper, belowFirst, count, factor));
        EXPECT_EQ(count, 4) << cards;
        EXPECT_EQ(spacingOf(method), spacing) << cards;
        // The second undo takes away the import, so the method must not be asked after this.
        ASSERT_TRUE(bench_.undo());
        EXPECT_EQ(bench_.fingerprint(), before) << cards;
    }
    ASSERT_EQ(import(write("plate.bdf", responseDeck("FREQUENCY = 1", "FREQ,1,10.\n"))).status(), 0);
    const auto discrete = onlyMethod();
    // Starts as Logarithmic, the value spacingOf does not start from, so a refused read that still
    // wrote Linear into the argument would be noticed.
    Spacing untouched = Spacing::Logarithmic;
    EXPECT_FALSE(discrete->getModalIncrementSpacing(untouched));
    EXPECT_EQ(untouched, Spacing::Logarithmic);
    // Setting a spacing is refused on a discrete method, just as reading one is.
    EXPECT_FALSE(discrete->setModalIncrementSpacing(Spacing::Linear).isOk());
}

// Each TABDMP1 card becomes a damping table of the model, named after the file and its id, with
// its type and its points; the table the case's SDAMPING selects is the one the frequency response
// damps with, and a table no SDAMPING selects stays in the model unchosen; none of them becomes the
// model's active table. One undo step takes the tables away with the rest of the import.
TEST_F(Import, TheTableTheCaseSelectsDampsTheFrequencyResponse) {
    // An empty used means that the response is expected to have no damping table.
    struct Case {
        std::string selection;
        std::string cards;
        std::vector<std::string> tables;
        std::string used;
    };
    // The continuation lines start with a comma because their first field is blank. Table 1 names
    // its type, CRIT; table 2 leaves it blank.
    const std::string two = "TABDMP1,1,CRIT\n,0.,.02,100.,.05,ENDT\nTABDMP1,2\n,10.,.01,500.,.03,ENDT\n";
    // CRIT is expected as type 2, a blank type as 1 and, in the cases below, Q as 3. The points
    // follow as frequency and damping in turn.
    const std::vector<std::string> twoTables = {"plate damping table 1 type 2: 0 0.02 100 0.05",
                                                "plate damping table 2 type 1: 10 0.01 500 0.03"};
    // Both tables come in whichever one is selected. SDAMPING = 9 names a table the deck lacks:
    // the import still succeeds and the response stays without a table, as it does when the case
    // has no SDAMPING.
    const std::vector<Case> cases = {
        {"SDAMPING = 2", two, twoTables, "plate damping table 2"},
        {"SDAMP = 1", two, twoTables, "plate damping table 1"},
        {"SDAMPING = 3",
         "TABDMP1,3,Q\n,1.,20.,ENDT\n",
         {"plate damping table 3 type 3: 1 20"},
         "plate damping table 3"},
        {"SDAMPING = 9", two, twoTables, ""},
        {"FREQUENCY = 1", two, twoTables, ""},
    };
    // Asks for the current model at each call, so every check sees the attributes as they are
    // after the latest import, undo or redo.
    const auto attributes = [] {
        return as<Zyn::EOM::IEOMModelInterface>(host::ServiceHelper::getCurrentModel())
            ->getSystemAttributes();
    };
    // The tables named after the deck's file (a new frequency response brings the model's preset too).
    const auto fromDeck = [](const std::string& name) { return name.starts_with("plate "); };
    // Gives one line for each table from the deck, in the model's order, to compare with the
    // expected lines as a whole.
    const auto tableLines = [&] {
        std::vector<std::string> lines;
        for (const auto& object : attributes()->getDampingTables()) {
            const auto table = as<Zyn::EOM::IEOMDampingTableInterface>(object);
            if (!fromDeck(utf8(table->getName()))) {
                continue;
            }
            std::ostringstream line;
            line << utf8(table->getName()) << " type " << table->getTableType() << ":";
            const auto frequencies = table->getFrequencies();
            const auto values = table->getDampingValues();
            // Stops at the shorter of the two lists, so lists of unequal length are not read past
            // their end; the missing point then shows as a line that differs.
            for (std::size_t at = 0; at < frequencies.size() && at < values.size(); ++at) {
                line << " " << frequencies[at] << " " << values[at];
            }
            lines.push_back(line.str());
        }
        return lines;
    };
    makeStudy();
    // The check after the undo expects no tables at all, which only means something if there were
    // none to begin with.
    ASSERT_TRUE(attributes()->getDampingTables().empty());
    for (const auto& [selection, cards, tables, used] : cases) {
        const auto before = bench_.fingerprint();
        ASSERT_EQ(import(write("plate.bdf", responseDeck(selection, cards))).status(), 0) << selection;
        EXPECT_EQ(tableLines(), tables) << selection;
        // The model may have an active table, such as the preset, but not one from the deck. The
        // && asks for its name only when there is one.
        EXPECT_FALSE(attributes()->hasDampingTable() &&
                     fromDeck(utf8(attributes()->getDampingTable()->getName())))
            << selection;
        const auto responses = responseSettings();
        for (const auto& settings : responses) {
            const auto table = settings->getDampingTable();
            // A response without a table counts as having the empty name, which matches the cases
            // whose used is empty.
            EXPECT_EQ(table ? utf8(table->getName()) : std::string(), used) << selection;
        }
        // Without this check, a deck that made no response would pass the loop above unseen.
        EXPECT_FALSE(responses.empty()) << selection;

        const auto after = bench_.fingerprint();
        ASSERT_TRUE(bench_.undo());
        EXPECT_EQ(bench_.fingerprint(), before) << selection;
        // Looks at every table, not just the deck's, so the preset that came with the response
        // must be gone too.
        EXPECT_TRUE(attributes()->getDampingTables().empty()) << selection;
        ASSERT_TRUE(bench_.redo());
        EXPECT_EQ(bench_.fingerprint(), after) << selection;
        EXPECT_EQ(tableLines(), tables) << selection;
        ASSERT_TRUE(bench_.undo());
    }
}

// The EIGRL card the case's METHOD selects gives the modes step its count of modes and its range
// of natural frequencies, where the card gives them, and a buckling step its count; a modes
// scenario shows as many modes as it seeks. A card no METHOD selects changes nothing.
TEST_F(Import, TheSelectedEigrlCardGivesTheModesStepsTheirModes) {
    // Stands for the default number of modes, which is read from an import below instead of being
    // written here. It is negative so that it cannot be mistaken for a card's count, which is at
    // least 1.
    constexpr std::int32_t Unchanged = -1;
    // The class picks the scenarios whose settings are checked. The range is the lower and upper
    // frequency, 0 where the card gives none; buckling settings are checked for their count only.
    struct Case {
        std::string solution;
        std::string selection;
        std::string cards;
        const char16_t* scenarioClass;
        std::int32_t modes;
        std::pair<double, double> range;
    };
    // The first deck has cards 1 and 2 and selects 2, so 7 modes and not 4. A card with only an
    // upper bound of 800 leaves the count at its default and the lower bound at 0. In the last
    // deck the selection just repeats SPC, so its card is selected by nothing.
    const std::vector<Case> cases = {
        {"103", "METHOD = 2", "EIGRL,1,,,4\nEIGRL,2,,,7\n", host::objectclass::ModesScenario, 7, {0.0, 0.0}},
        {"111", "METH = 2", "EIGRL,2,5.,500.,12\n", host::objectclass::ModesScenario, 12, {5.0, 500.0}},
        {"111", "METHOD = 2", "EIGRL,2,,800.\n", host::objectclass::ModesScenario, Unchanged, {0.0, 800.0}},
        {"105", "METHOD = 2", "EIGRL,2,,,3\n", host::objectclass::BucklingScenario, 3, {0.0, 0.0}},
        {"103", "SPC = 1", "EIGRL,2,,,7\n", host::objectclass::ModesScenario, Unchanged, {0.0, 0.0}},
    };
    const auto plate = responseDeck("", "");
    // Everything from the first GRID on, with ENDDATA at its end. It brings along its own EIGRL 1
    // of 10 modes, which is why the cases select set 2.
    const auto bulk = plate.substr(plate.find("GRID"));
    // Writes its own case control instead of taking responseDeck's, whose fixed METHOD = 1 would
    // select a card in every case.
    const auto deckOf = [&](const Case& c) {
        return "SOL " + c.solution + "\nCEND\nSUBCASE 1\n  SPC = 1\n  " + c.selection + "\nBEGIN BULK\n" +
               c.cards + bulk;
    };
    // The settings the steps of a class answer (a scenario of one step answers its step's).
    const auto settingsOf = [](const char16_t* scenarioClass) {
        std::vector<Zyn::ZynSmartPointer<Zyn::EOM::IEOMSimulationSettingsInterface>> settings;
        for (auto* object : host::ModelStore::requireLive().ofType(icu::UnicodeString(scenarioClass))) {
            const auto step = host::pointerTo<Zyn::EOM::IEOMScenarioInterface>(object);
            // Events are passed over, while scenarios and steps both count, so the same settings
            // may be listed and checked twice.
            if (step && step->getLevel() != static_cast<std::int32_t>(host::ScenarioLevel::Event)) {
                settings.push_back(step->getSimulationSettings());
            }
        }
        return settings;
    };
    makeStudy();
    // What a deck without the card leaves.
    ASSERT_EQ(import(write("plate.bdf", deckOf({"103", "SPC = 1", "", nullptr, 0, {}}))).status(), 0);
    // Read from a SOL 103 deck whose case has no METHOD, and used for the SOL 111 case with a
    // blank count as well.
    const auto defaultModes =
        as<Zyn::EOM::IEOMModesSimulationSettingsInterface>(settingsOf(host::objectclass::ModesScenario).at(0))
            ->getNumModes();
    // Leaves only the study, the state from which each case starts.
    ASSERT_TRUE(bench_.undo());
    for (const auto& c : cases) {
        const auto text = deckOf(c);
        const auto before = bench_.fingerprint();
        ASSERT_EQ(import(write("plate.bdf", text)).status(), 0) << text;
        const auto settings = settingsOf(c.scenarioClass);
        // An empty list would let the loop below pass without checking anything.
        ASSERT_FALSE(settings.empty()) << text;
        const auto modes = c.modes == Unchanged ? defaultModes : c.modes;
        for (const auto& object : settings) {
            // Buckling settings are tried first and have only a count to compare; the range and
            // the display count below are for modes settings.
            if (const auto buckling = as<Zyn::EOM::IEOMBucklingSimulationSettingsInterface>(object)) {
                EXPECT_EQ(buckling->getNumModes(), modes) << text;
                continue;
            }
            const auto found = as<Zyn::EOM::IEOMModesSimulationSettingsInterface>(object);
            ASSERT_TRUE(found) << text;
            EXPECT_EQ(found->getNumModes(), modes) << text;
            // The bounds can be compared exactly, since 5, 500 and 800 are whole numbers that a
            // double holds without rounding.
            EXPECT_EQ(std::make_pair(found->getLowerFrequency(), found->getUpperFrequency()), c.range)
                << text;
            Zyn::ZynAny_22_3 shown;
            // The display count is compared only for SOL 103, where the modes are the solution
            // itself and not a step before a response, and only when the expected number is above
            // 0.
            if (c.solution == "103" && modes > 0) {
                ASSERT_TRUE(found->getProperty("SimSettingsMaxDisplay", shown)) << text;
                std::int32_t count = 0;
                // The extraction tells whether the property held an integer; without the check, a
                // value of another type would leave count at 0.
                ASSERT_TRUE(shown >>= count);
                EXPECT_EQ(count, modes) << text;
            }
        }
        ASSERT_TRUE(bench_.undo());
        EXPECT_EQ(bench_.fingerprint(), before) << text;
    }
}

}  // namespace importtest
