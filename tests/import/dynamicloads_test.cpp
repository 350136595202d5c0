// The frequency-dependent loads a deck's RLOAD, TABLED1 and DAREA cards make, and the histories
// over time the import gives the enforced motions among them: the cards read by themselves, and
// decks through the loaded library.

#include <complex>
#include <numbers>

#include "host/api/keys/enforcedmotion.h"
#include "host/api/numerics/ffthelper.h"
#include "host/import/deckreader.h"
#include "host/import/dynamicloads.h"
#include "tests/import/importfixture.h"

namespace importtest {

namespace {

using host::deck::CardKind;
using host::deck::DeckReader;
using Motion = Zyn::ZynSmartPointer<Zyn::EOM::IEOMEnforcedMotionLoadInterface>;
using Dependence = Zyn::ZynSmartPointer<Zyn::EOM::IEOMDynamicLoadFrequencyDependenceInterface>;

constexpr double Tolerance = 1e-12;

// The plate as a frequency response: grids 3 and 6 are moved by an RLOAD1 over DAREA 2 (grid 6 in
// X and Y at twice the tables, grid 3 in Z at half), grid 5 is pushed in X by an RLOAD2 over DAREA
// 3; both are in the set the case's dynamic load selection names.
const std::string Response =
    "SOL 111\nCEND\nSUBCASE 1\n  SPC = 1\n  DLOAD = 1\n  FREQUENCY = 1\n  METHOD = 1\nBEGIN BULK\n"
    "GRID,1,,0.,0.,0.\nGRID,2,,50.,0.,0.\nGRID,3,,100.,0.,0.\n"
    "GRID,4,,0.,50.,0.\nGRID,5,,50.,50.,0.\nGRID,6,,100.,50.,0.\n"
    "CQUAD4,1,1,1,2,5,4\nCQUAD4,2,1,2,3,6,5\nPSHELL,1,1,2.\nMAT1,1,2.1+5,,.3,7.85-9\n"
    "SPC1,1,123456,1,4\nEIGRL,1,,,10\nFREQ,1,10.,20.,30.\n"
    "TABLED1,5\n,0.,1.,50.,2.,100.,3.,ENDT\n"
    "TABLED1,6\n,0.,0.,100.,1.,ENDT\n"
    "DAREA,2,6,12,2.,3,3,.5\n"
    "RLOAD1,1,2,.001,30.,5,6,DISP\n"
    "DAREA,3,5,1,4.\n"
    "RLOAD2,1,3,,,5,,LOAD\n"
    "ENDDATA\n";

// RLOAD1 with TC 5, TD 6 at frequency f, for a scale of 1, with a delay (in seconds) and a phase
// (in degrees): by default the card's own, 1 ms and 30 degrees.
std::complex<double> firstLoadAt(double f, double delay = 0.001, double phaseDegrees = 30.0) {
    const double c = f <= 50.0 ? 1.0 + f / 50.0 : 2.0 + (f - 50.0) / 50.0;
    const double d = f / 100.0;
    const double turn = phaseDegrees * std::numbers::pi / 180.0 - 2.0 * std::numbers::pi * f * delay;
    return std::complex<double>(c, d) * std::polar(1.0, turn);
}

std::vector<double> numbers(const Zyn::DynamicArray::ArrayPtr1<double>& array) {
    return {array.data(), array.data() + array.size()};
}

std::size_t signalLength(const Zyn::ZynSmartPointer<Zyn::EOM::IEOMDynamicLoadTimeHistoryInterface>& history) {
    return history->getTimes().size();
}

// A motion's dependences with the codes of their components.
struct Dependences {
    std::vector<std::int32_t> codes;
    std::vector<Dependence> dependences;
};
template <class Load>
Dependences dependencesOf(const Load& load) {
    Zyn::ZynSequence<std::int32_t> codes;
    Zyn::ZynSequence<Dependence> dependences;
    load->getFrequencyDependences(codes, dependences);
    return {{codes.begin(), codes.end()}, {dependences.begin(), dependences.end()}};
}

}  // namespace

// A table reads along straight lines, in logarithms where its axes say so and along its end
// segments beyond its points; RLOAD1 and RLOAD2 turn their tables into the load at a frequency.
TEST(DynamicLoadCards, GiveTheLoadOfEachFormAtAFrequency) {
    const auto data = DeckReader::readText(
        "TABLED1,5\n,0.,1.,50.,2.,100.,3.,ENDT\nTABLED1,6\n,0.,0.,100.,1.,ENDT\n"
        "TABLED1,7\n,0.,90.,100.,90.,ENDT\nTABLED1,8,LOG,LOG\n,1.,1.,100.,100.,ENDT\n"
        "GRID,1,,0.,0.,0.\nDAREA,2,1,1,1.\nRLOAD1,1,2,.001,30.,5,6\nRLOAD2,1,2,,,8,7,A\n",
        "loads.bdf");
    ASSERT_FALSE(data.isMalformed()) << data.faults.front().text;
    std::map<std::int64_t, host::deck::FrequencyTable> tables;
    std::string fault;
    for (const auto* card : data.cardsOf(CardKind::TableD1)) {
        const auto table = host::deck::readFrequencyTable(*card, fault);
        ASSERT_TRUE(table) << fault;
        tables.emplace(table->id, *table);
    }
    const std::vector<std::pair<double, double>> alongTable5 = {
        {0.0, 1.0}, {25.0, 1.5}, {75.0, 2.5}, {150.0, 4.0}, {-50.0, 0.0}};
    for (const auto& [f, value] : alongTable5) {
        EXPECT_NEAR(tables.at(5).at(f), value, Tolerance) << f;
    }
    EXPECT_NEAR(tables.at(8).at(10.0), 10.0, 1e-9) << "along the logarithms of both axes";

    const auto first = host::deck::readDynamicLoad(*data.cardsOf(CardKind::RLoad1)[0], fault);
    const auto second = host::deck::readDynamicLoad(*data.cardsOf(CardKind::RLoad2)[0], fault);
    ASSERT_TRUE(first && second) << fault;
    EXPECT_EQ(first->excitation, host::deck::Excitation::Load) << "a blank type is a load";
    EXPECT_EQ(second->excitation, host::deck::Excitation::Acceleration);
    for (const double f : {0.0, 20.0, 80.0}) {
        EXPECT_NEAR(std::abs(first->at(f, &tables.at(5), &tables.at(6)) - firstLoadAt(f)), 0.0, Tolerance)
            << f;
        // A phase table of 90 degrees turns the amplitude onto the imaginary axis.
        const auto q = second->at(f == 0.0 ? 1.0 : f, &tables.at(8), &tables.at(7));
        EXPECT_NEAR(q.real(), 0.0, 1e-9) << f;
        EXPECT_NEAR(q.imag(), f == 0.0 ? 1.0 : f, 1e-9) << f;
    }
}

TEST(DeckReader, RefusesMalformedDynamicLoadCardsByFileAndLine) {
    const std::string start = "GRID,1,,0.,0.,0.\nDAREA,2,1,1,1.\nTABLED1,5\n,0.,1.,100.,1.,ENDT\n";
    const std::vector<std::pair<std::string, std::string>> cases = {
        {start + "RLOAD1,1,2,,,9\n", "plate.bdf, line 5: RLOAD1 1 names table 9, which no TABLED1 defines"},
        {start + "RLOAD1,1,8,,,5\n",
         "plate.bdf, line 5: RLOAD1 1 names excitation set 8, which no DAREA or SPCD defines"},
        {start + "RLOAD1,1,2,4,,5\n", "plate.bdf, line 5: RLOAD1 1 names DELAY 4, which no DELAY defines"},
        {start + "DPHASE,4,1,1,10.\nRLOAD2,1,2,,8,5\n",
         "plate.bdf, line 6: RLOAD2 1 names DPHASE 8, which no DPHASE defines"},
        {start + "DELAY,4,1,7,.1\n", "plate.bdf, line 5: DELAY 4: grid 1 has component 7, not one of 1 to 6"},
        {start + "DELAY,4,1,1,.1,1,2\n", "plate.bdf, line 5: DELAY 4: grid 1 has no delay"},
        {start + "DPHASE,4,1,1,10.,,2,5.\n",
         "plate.bdf, line 5: DPHASE 4 gives a component or a value without its grid"},
        {start + "DELAY,4,1,1,.1\nDELAY,4,1,1,.2\n",
         "plate.bdf, line 6: DELAY 4 gives grid 1 component 1 a second value"},
        {start + "DPHASE,4,9,1,10.\n", "plate.bdf, line 5: DPHASE 4 names node 9, which no GRID defines"},
        {start + "DELAY,4,1,1,1.0.0\n", "plate.bdf, line 5: DELAY 4: field 5 \"1.0.0\" is not a number"},
        {start + "RLOAD1,1,2,,,5,,SPIN\n",
         "plate.bdf, line 5: RLOAD1 1: type \"SPIN\" is not LOAD, DISP, VELO or ACCE"},
        {start + "RLOAD1,1,2,1.0.0,,5\n",
         "plate.bdf, line 5: RLOAD1 1: its delay or phase is neither a number nor a card's id"},
        {start + "RLOAD1,1,2\n", "plate.bdf, line 5: RLOAD1 1 names no table"},
        {start + "RLOAD2,1,2,,,,5\n", "plate.bdf, line 5: RLOAD2 1 names no table"},
        {start + "DAREA,3,1,17,1.\n",
         "plate.bdf, line 5: DAREA 3: grid 1 has components 17, not digits 1 to 6 each once"},
        {start + "DAREA,3,9,1,1.\n", "plate.bdf, line 5: DAREA 3 names node 9, which no GRID defines"},
        {start + "TABLED1,6\n,0.,1.,100.\n", "plate.bdf, line 5: TABLED1 6 has an x without its y"},
        {start + "TABLED1,6\n,5.,1.,1.,1.,ENDT\n",
         "plate.bdf, line 5: TABLED1 6: x 1.000000 comes after a larger one"},
        {start + "TABLED1,6,LOG\n,0.,1.,1.,1.,ENDT\n",
         "plate.bdf, line 5: TABLED1 6 has a point its logarithmic axis cannot take"},
        {start + "TABLED1,6,CUBIC\n,0.,1.,1.,1.,ENDT\n",
         "plate.bdf, line 5: TABLED1 6 has an axis that is neither LINEAR nor LOG"},
        {start + "TABLED1,5\n,0.,1.,1.,1.,ENDT\n", "plate.bdf, line 5: TABLED1 5 is defined twice"},
        {start + "TABDMP1,1\n,0.,.01,ENDT\nTABDMP1,1\n,0.,.02,ENDT\n",
         "plate.bdf, line 7: TABDMP1 1 is defined twice"},
        // A thousand seconds over 100 Hz turn the phase 100,000 times.
        {start + "RLOAD1,1,2,1000.,,5\n",
         "plate.bdf, line 5: RLOAD1 1: its delay of 1000.000000 turns its phase too often over its tables' "
         "frequencies for the 65536 points a load holds"},
        {start + "DELAY,4,1,1,.001,1,2,-1000.\nRLOAD2,1,2,4,,5\n",
         "plate.bdf, line 6: RLOAD2 1: its delay of 1000.000000 turns its phase too often over its tables' "
         "frequencies for the 65536 points a load holds"},
    };
    for (const auto& [deck, message] : cases) {
        const auto data = DeckReader::readText(deck, "plate.bdf");
        ASSERT_TRUE(data.isMalformed()) << message;
        EXPECT_EQ(data.faults.front().text, message);
        EXPECT_TRUE(std::any_of(data.counts.begin(), data.counts.end(),
                                [](const host::deck::CardCount& count) { return count.faulty; }))
            << message;
    }
}

namespace {

// The enforced motions the import made, by their events' names.
std::map<std::string, Motion> motionsByName(
    const std::vector<Zyn::ZynSmartPointer<Zyn::EOM::IEOMModelLoadEventInterface>>& events) {
    std::map<std::string, Motion> motions;
    for (const auto& event : events) {
        Motion motion;
        motion.narrowFrom(event->getLoadDefinitionSet()->getDefinitions()[0].target(), false);
        if (motion) {
            motions.emplace(utf8(event->getName()), motion);
        }
    }
    return motions;
}

std::vector<std::int32_t> excitedOf(const Motion& motion) {
    const auto codes = motion->getExcitedComponents();
    return {codes.data(), codes.data() + codes.size()};
}

// The names of the load events the frequency response of the model switches on in its event.
std::vector<std::string> switchedOnInTheResponse() {
    std::vector<std::string> names;
    for (auto* step : host::ModelStore::requireLive().ofType(
             icu::UnicodeString(host::objectclass::FrequencyResponseScenario))) {
        const auto scenario = host::pointerTo<Zyn::EOM::IEOMScenarioInterface>(step);
        if (scenario->getLevel() != static_cast<std::int32_t>(host::ScenarioLevel::Event)) {
            continue;
        }
        Zyn::EOM::IEOMObjectSequence loadEvents;
        Zyn::EOM::IEOMObjectSequence loads;
        scenario->getLoadActivations(loadEvents, loads);
        for (const auto& event : loadEvents) {
            names.push_back(utf8(event->getName()));
        }
    }
    return names;
}

}  // namespace

// A frequency response's RLOAD1 over DAREA entries moves their grids: each group of grids with the
// same components and scales gets an enforced displacement whose dependences hold the load at the
// tables' frequencies, and a history over time of each. The RLOAD2 of type LOAD pushes its grid as
// a dynamic force. The response switches all three on; one undo step takes them away, redo brings
// them back, and a later import gives the motions no further histories.
TEST_F(Import, AFrequencyResponseDeckMakesItsDynamicLoadsWithTheirTimeHistories) {
    makeStudy();
    const auto path = write("plate.bdf", Response);
    const auto before = bench_.fingerprint();
    ASSERT_EQ(import(path).status(), 0);

    const auto motions = motionsByName(
        entitiesOf<Zyn::EOM::IEOMModelLoadEventInterface>(host::entitytype::ModelLoadEventEnforcedMotion));
    ASSERT_EQ(motions.size(), 2U);
    const auto& moved = motions.at("plate enforced motion 1 grid 6");
    const auto& lifted = motions.at("plate enforced motion 1 grid 3");
    const auto factory = host::ServiceHelper::getEntityFactory();
    Zyn::ZynAny_22_3 motionKind;
    ASSERT_TRUE(
        factory->getEntityForObject(moved)->getProperty(host::definitionkey::Motion, motionKind).isOk());
    std::string kind;
    ASSERT_TRUE(motionKind >>= kind);
    EXPECT_EQ(kind, "displacement");

    const auto dependences = dependencesOf(moved);
    EXPECT_EQ(dependences.codes, (std::vector<std::int32_t>{1, 2}));
    EXPECT_EQ(excitedOf(moved), (std::vector<std::int32_t>{1, 2}));
    EXPECT_EQ(excitedOf(lifted), (std::vector<std::int32_t>{3}));
    const auto sources = moved->getDependenceSources();
    EXPECT_EQ(std::vector<std::int32_t>(sources.begin(), sources.end()), (std::vector<std::int32_t>{1, 1}));
    for (const auto& dependence : dependences.dependences) {
        const auto frequencies = numbers(dependence->getFrequencies());
        // The millisecond's delay turns the load by 18 degrees over 50 Hz: one point more between
        // each two of the tables'.
        ASSERT_EQ(frequencies, (std::vector<double>{0.0, 25.0, 50.0, 75.0, 100.0}));
        const auto real = numbers(dependence->getRealValues());
        const auto imaginary = numbers(dependence->getImaginaryValues());
        for (std::size_t i = 0; i < frequencies.size(); ++i) {
            const auto expected = 2.0 * firstLoadAt(frequencies[i]);
            EXPECT_NEAR(real[i], expected.real(), Tolerance) << frequencies[i];
            EXPECT_NEAR(imaginary[i], expected.imag(), Tolerance) << frequencies[i];
        }
    }

    // Each dependence's history is its inverse transform, in the dependences' order.
    const auto histories = moved->getTimeHistories();
    ASSERT_EQ(histories.size(), 2U);
    EXPECT_EQ(lifted->getTimeHistories().size(), 1U);
    for (std::size_t i = 0; i < histories.size(); ++i) {
        const auto& dependence = dependences.dependences[i];
        const auto signal = host::FFTHelper::inverse(numbers(dependence->getFrequencies()),
                                                     numbers(dependence->getRealValues()),
                                                     numbers(dependence->getImaginaryValues()));
        ASSERT_TRUE(signal);
        EXPECT_EQ(numbers(histories[i]->getTimes()), signal->times);
        EXPECT_EQ(numbers(histories[i]->getValues()), signal->values);
        EXPECT_EQ(histories[i]->getTimeQuantity().code, host::TimeHistoryQuantity::Time);
        EXPECT_EQ(histories[i]->getValueQuantity().code, host::TimeHistoryQuantity::Value);
    }
    EXPECT_EQ(signalLength(histories[0]), 8U) << "five frequencies make eight samples";

    const auto forces =
        entitiesOf<Zyn::EOM::IEOMModelLoadEventInterface>(host::entitytype::ModelLoadEventForceMoment);
    ASSERT_EQ(forces.size(), 1U);
    EXPECT_EQ(utf8(forces[0]->getName()), "plate dynamic load 1");
    Zyn::ZynSmartPointer<Zyn::EOM::IEOMDynamicForceMomentLoadInterface> push;
    push.narrowFrom(forces[0]->getLoadDefinitionSet()->getDefinitions()[0].target(), false);
    ASSERT_TRUE(push);
    ASSERT_TRUE(push->hasFrequencyDependence(host::LoadComponent::ForceX));
    EXPECT_FALSE(push->hasFrequencyDependence(host::LoadComponent::ForceY));
    EXPECT_EQ(numbers(push->getFrequencyDependence(host::LoadComponent::ForceX)->getRealValues()),
              (std::vector<double>{4.0, 8.0, 12.0}));

    EXPECT_EQ(switchedOnInTheResponse(),
              (std::vector<std::string>{"plate enforced motion 1 grid 6", "plate enforced motion 1 grid 3",
                                        "plate dynamic load 1"}));

    const auto after = bench_.fingerprint();
    ASSERT_TRUE(bench_.undo());
    EXPECT_EQ(bench_.fingerprint(), before);
    ASSERT_TRUE(bench_.redo());
    EXPECT_EQ(bench_.fingerprint(), after);

    const auto again = motionsByName(
        entitiesOf<Zyn::EOM::IEOMModelLoadEventInterface>(host::entitytype::ModelLoadEventEnforcedMotion));
    const auto held = again.at("plate enforced motion 1 grid 6")->getTimeHistories();
    ASSERT_EQ(import(write("bracket.bdf", Bracket)).status(), 0);
    const auto later = again.at("plate enforced motion 1 grid 6")->getTimeHistories();
    ASSERT_EQ(later.size(), held.size()) << "a motion with histories gets no more";
    EXPECT_EQ(later[0].target(), held[0].target());
}

// An RLOAD1 that names DELAY and DPHASE cards excites each component of a grid with the delay and
// phase those cards give it, and with none where they leave it out. Grids 6 and 3 share their
// components and scales but not their delays and phases, so each gets a motion of its own; undo
// and redo take them away and bring them back.
TEST_F(Import, AnRloadNamingDelayAndPhaseCardsTurnsEachComponentByItsOwn) {
    auto deck = Response;
    const std::string moved = "DAREA,2,6,12,2.,3,3,.5\nRLOAD1,1,2,.001,30.,5,6,DISP\n";
    deck.replace(deck.find(moved), moved.size(),
                 "DAREA,2,6,12,2.,3,12,2.\nRLOAD1,1,2,7,8,5,6,DISP\nDELAY,7,6,1,.002\n"
                 "DPHASE,8,6,1,45.,3,2,10.\n");
    const auto before = bench_.fingerprint();
    ASSERT_EQ(import(write("plate.bdf", deck)).status(), 0);

    const auto motions = motionsByName(
        entitiesOf<Zyn::EOM::IEOMModelLoadEventInterface>(host::entitytype::ModelLoadEventEnforcedMotion));
    ASSERT_EQ(motions.size(), 2U);
    // Delay and phase of X and Y of each grid.
    const std::map<std::string, std::vector<std::pair<double, double>>> terms = {
        {"plate enforced motion 1 grid 6", {{0.002, 45.0}, {0.0, 0.0}}},
        {"plate enforced motion 1 grid 3", {{0.0, 0.0}, {0.0, 10.0}}},
    };
    for (const auto& [name, expected] : terms) {
        ASSERT_TRUE(motions.contains(name)) << name;
        const auto dependences = dependencesOf(motions.at(name));
        ASSERT_EQ(dependences.codes, (std::vector<std::int32_t>{1, 2})) << name;
        for (std::size_t c = 0; c < expected.size(); ++c) {
            const auto& dependence = dependences.dependences[c];
            const auto frequencies = numbers(dependence->getFrequencies());
            const auto real = numbers(dependence->getRealValues());
            const auto imaginary = numbers(dependence->getImaginaryValues());
            // The tables' three points, and three more in each span where 2 ms turn the load.
            ASSERT_EQ(frequencies.size(), expected[c].first == 0.0 ? 3U : 9U) << name << " " << c;
            for (std::size_t i = 0; i < frequencies.size(); ++i) {
                const auto value = 2.0 * firstLoadAt(frequencies[i], expected[c].first, expected[c].second);
                EXPECT_NEAR(real[i], value.real(), Tolerance) << name << " " << c << " " << frequencies[i];
                EXPECT_NEAR(imaginary[i], value.imag(), Tolerance)
                    << name << " " << c << " " << frequencies[i];
            }
        }
    }

    const auto after = bench_.fingerprint();
    ASSERT_TRUE(bench_.undo());
    EXPECT_EQ(bench_.fingerprint(), before);
    ASSERT_TRUE(bench_.redo());
    EXPECT_EQ(bench_.fingerprint(), after);
}

// A motion takes histories only while it has one deck card for each dependence, and one history
// for each excited component it names; naming more components than it has dependences leaves it
// as it is rather than reading past them.
TEST_F(Import, AMotionTakesTimeHistoriesOnlyWhenItsListsAgreeWithItsDependences) {
    ASSERT_EQ(import(write("plate.bdf", Response)).status(), 0);
    const auto motion = motionsByName(entitiesOf<Zyn::EOM::IEOMModelLoadEventInterface>(
                                          host::entitytype::ModelLoadEventEnforcedMotion))
                            .at("plate enforced motion 1 grid 6");
    struct Case {
        std::vector<std::int32_t> excited;
        std::vector<std::int32_t> sources;
        std::size_t histories;
    };
    const std::vector<Case> cases = {
        {{1, 2, 3}, {1, 1}, 0},
        {{1, 2}, {1}, 0},
        {{1}, {1, 1}, 1},
        {{1, 2}, {1, 1}, 2},
    };
    const auto bracket = write("bracket.bdf", Bracket);
    for (const auto& [excited, sources, histories] : cases) {
        bench_.act([&] {
            motion->setExcitedComponents(Zyn::EOM::IEOMEnforcedMotionLoadInterface::ComponentCodes::copyOf(
                excited.data(), excited.size()));
            Zyn::ZynSequence<std::int32_t> kept;
            for (const auto source : sources) {
                kept.push_back(source);
            }
            motion->setDependenceSources(kept);
            motion->setTimeHistories({});
        });
        const auto before = bench_.fingerprint();
        ASSERT_EQ(import(bracket).status(), 0);
        EXPECT_EQ(motion->getTimeHistories().size(), histories) << excited.size() << " " << sources.size();
        EXPECT_EQ(excitedOf(motion), excited);
        ASSERT_TRUE(bench_.undo());
        EXPECT_EQ(bench_.fingerprint(), before);
    }
}

// A malformed dynamic load card fails the file through the loaded library: the card's count is
// flagged, the summary's file record names the file and line, and nothing is made.
TEST_F(Import, AMalformedDynamicLoadCardRefusesItsFileByLine) {
    auto deck = Response;
    deck.replace(deck.find("RLOAD1,1,2,.001,30.,5,6,DISP"),
                 std::string("RLOAD1,1,2,.001,30.,5,6,DISP").size(), "RLOAD1,1,2,.001,30.,5,9,DISP");
    const auto message = refusedMessage("plate.bdf", deck);
    EXPECT_NE(message.find("plate.bdf, line 27: RLOAD1 1 names table 9, which no TABLED1 defines"),
              std::string::npos)
        << message;
}

namespace {

// The dependence's value at `f`, read along the straight lines between its points as the host
// reads it.
std::complex<double> readAlong(const Dependence& dependence, double f) {
    const auto frequencies = numbers(dependence->getFrequencies());
    const auto real = numbers(dependence->getRealValues());
    const auto imaginary = numbers(dependence->getImaginaryValues());
    const auto after = std::upper_bound(frequencies.begin() + 1, frequencies.end() - 1, f);
    const auto i = static_cast<std::size_t>(after - frequencies.begin()) - 1;
    const double share = (f - frequencies[i]) / (frequencies[i + 1] - frequencies[i]);
    return {real[i] + share * (real[i + 1] - real[i]),
            imaginary[i] + share * (imaginary[i + 1] - imaginary[i])};
}

}  // namespace

// A load whose phase turns many times over its table's span, by a delay of 10 ms over 1000 Hz
// (ten turns) or by a phase table rising through ten turns, is read right between its table's two
// points: the import gives it points close enough that the straight lines between them stay
// within half a percent of the load, where the table's two points alone would read 1 for -i at
// 25 Hz.
TEST_F(Import, ALoadWhosePhaseTurnsBetweenItsTablesPointsKeepsItsTurnBetweenThem) {
    constexpr double Turns = 10.0;
    constexpr double Top = 1000.0;
    struct Case {
        std::string cards;
        double delay;
        double phasePerHertz;  // in radians
    };
    const std::vector<Case> cases{
        {"RLOAD1,1,2,.01,,5,,DISP\n", 0.01, 0.0},
        {"TABLED1,6\n,0.,0.,1000.,3600.,ENDT\nRLOAD2,1,2,,,5,6,DISP\n", 0.0,
         2.0 * std::numbers::pi * Turns / Top},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cards);
        bench_.closeModel();
        bench_.openModel();
        auto deck = Response;
        const auto from = deck.find("TABLED1,5");
        deck.replace(from, deck.find("ENDDATA") - from,
                     "TABLED1,5\n,0.,1.,1000.,1.,ENDT\nDAREA,2,6,1,1.\n" + c.cards);
        ASSERT_EQ(import(write("plate.bdf", deck)).status(), 0);
        const auto motions = motionsByName(entitiesOf<Zyn::EOM::IEOMModelLoadEventInterface>(
            host::entitytype::ModelLoadEventEnforcedMotion));
        ASSERT_EQ(motions.size(), 1U);
        const auto dependence = dependencesOf(motions.begin()->second).dependences.at(0);
        const auto frequencies = numbers(dependence->getFrequencies());
        EXPECT_EQ(frequencies.front(), 0.0);
        EXPECT_EQ(frequencies.back(), Top);
        // Sixteen spans a half turn: 32 a turn, 320 in all.
        EXPECT_EQ(frequencies.size(), 321U);
        double worst = 0.0;
        for (double f = 0.0; f <= Top; f += 0.25) {
            const auto load = std::polar(1.0, f * c.phasePerHertz - 2.0 * std::numbers::pi * f * c.delay);
            worst = std::max(worst, std::abs(readAlong(dependence, f) - load));
        }
        EXPECT_LT(worst, 1.0 - std::cos(std::numbers::pi / 32.0) + Tolerance);
        EXPECT_NEAR(
            std::abs(readAlong(dependence, 25.0) - std::complex<double>(0.0, c.delay > 0.0 ? -1.0 : 1.0)),
            0.0, 5e-3);
    }
}

}  // namespace importtest
