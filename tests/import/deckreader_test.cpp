// The deck reader on its own: fields of the three formats, continuation, sections, includes and
// the faults it reports by file and line.

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <charconv>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "host/import/deckfields.h"
#include "host/import/deckreader.h"
#include "tests/support/scratchfolder.h"

namespace {

using namespace host::deck;

// A line of small fields: each text padded to eight columns.
std::string small(const std::vector<std::string>& fields) {
    // The caller gives the card's name as the first text and may add a continuation mark as the
    // tenth, which then lands in columns 73 to 80.
    std::string line;
    for (const auto& field : fields) {
        // A text of two fields' width (numbers that touch) fills both.
        line += field;
        // The remainder tells how much padding is due: "GRID" leaves 4 and gets 4 blanks, while a
        // text of 8 or 16 characters leaves 0 and gets none. An empty text also leaves 0 but must
        // still fill its column, so it is tested apart and gets a whole field of blanks; without
        // that, every later field would shift one place left.
        const auto rest = field.size() % SmallFieldWidth;
        line.append(field.empty() || rest != 0 ? SmallFieldWidth - rest : 0, ' ');
    }
    return line + "\n";
}

// The name and then fields of sixteen columns.
std::string large(const std::string& first, const std::vector<std::string>& fields) {
    // The name takes a small field even on a line of large ones. It must not be longer than that
    // field, since the unsigned subtraction would wrap round and ask for an enormous string.
    std::string line = first + std::string(SmallFieldWidth - first.size(), ' ');
    for (const auto& field : fields) {
        // Unlike in small(), a text wider than the field has no provision here: the subtraction
        // would wrap. An empty text gives a whole blank field, as the coordinate system of a grid
        // needs.
        line += field + std::string(LargeFieldWidth - field.size(), ' ');
    }
    return line + "\n";
}

// One quadrilateral on four grids, written in each of the three formats.
std::string freeQuad() {
    // The blank third field is the grid's coordinate system. The element has id 7 and property 1,
    // and the tests that use this deck rely on both, on its four grids and on grid 3 lying at (1,
    // 1, 0).
    return "$ a plate\nGRID,1,,0.0,0.0,0.0\nGRID,2,,1.0,0.0,0.0\nGRID,3,,1.0,1.0,0.0\nGRID,4,,0.0,1.0,0.0\n"
           "CQUAD4,7,1,1,2,3,4\n";
}

// The same plate in fixed columns. Grid 3 gives its x and y as one text of sixteen characters, so
// its list is one text shorter than the others and the two numbers touch with no blank between
// them; only a split by columns can tell them apart.
std::string smallQuad() {
    return small({"GRID", "1", "", "0.0", "0.0", "0.0"}) + small({"GRID", "2", "", "1.0", "0.0", "0.0"}) +
           small({"GRID", "3", "", "1.00E+001.00E+00", "0.0"}) +
           small({"GRID", "4", "", "0.0", "1.0", "0.0"}) + small({"CQUAD4", "7", "1", "1", "2", "3", "4"});
}

// The same plate with its grids in large fields. Four of these fit on a line, so id, coordinate
// system, x and y fill the first and z goes to a continuation marked "*". The element stays in
// small fields, which makes the deck mix two formats.
std::string largeQuad() {
    std::string deck;
    const std::vector<std::vector<std::string>> grids = {
        {"1", "", "0", "0"}, {"2", "", "1", "0"}, {"3", "", "1", "1"}, {"4", "", "0", "1"}};
    for (const auto& grid : grids) {
        deck += large("GRID*", grid) + large("*", {"0"});
    }
    return deck + small({"CQUAD4", "7", "1", "1", "2", "3", "4"});
}

TEST(DeckFields, ReadRealsInEveryForm) {
    // Besides the usual forms, an exponent may be marked with D or have no letter at all, its sign
    // alone setting it off: "1.5-3" is 0.0015 and "-2.+2" is -200. A bare integer reads as a real,
    // and blanks around the number are passed over.
    const std::vector<std::pair<std::string, double>> reals = {
        {"1.5", 1.5}, {"1.5E3", 1500.0}, {"1.5D3", 1500.0}, {"1.5-3", 1.5e-3}, {"-2.+2", -200.0},
        {".5", 0.5},  {"7", 7.0},        {" 3.0 ", 3.0},    {"0.00E+00", 0.0}, {"+4.e-1", 0.4}};
    for (const auto& [text, value] : reals) {
        const auto read = readReal(text);
        ASSERT_TRUE(read.has_value()) << text;
        EXPECT_DOUBLE_EQ(*read, value) << text;
    }
    // Refusal gives no value at all, so a caller can tell a bad field from a zero. A number too
    // large for a double, such as 1e99999, is refused too and does not become infinity.
    for (const std::string text : {"1.0.0", "", "E5", "1.5E", "1.5x", "--1", "1e99999", "THRU"}) {
        EXPECT_FALSE(readReal(text).has_value()) << text;
    }
    EXPECT_EQ(readInteger("+12"), 12);
    EXPECT_EQ(readInteger("-3"), -3);
    // A real is not taken for an integer even when its value is whole. The last text has twenty
    // digits, more than 64 bits can hold, and must be refused, not wrapped.
    for (const std::string text : {"1.0", "", "12a", "99999999999999999999"}) {
        EXPECT_FALSE(readInteger(text).has_value()) << text;
    }
}

// The reader finds most reals by a quick path; each must be the double the general parser finds,
// to the last bit, whatever the count of digits or the power of ten.
TEST(DeckFields, ReadRealsToTheDoubleTheGeneralParserFinds) {
    // std::from_chars gives the nearest double and serves as the reference. It accepts no leading
    // plus sign and leaves the value at 0.0 when it fails, so the texts below have to be in a form
    // it reads.
    const auto parsed = [](const std::string& text) {
        double value = 0.0;
        std::from_chars(text.data(), text.data() + text.size(), value);
        return value;
    };
    // Values at the edges of exact arithmetic: 9007199254740993 is 2^53 + 1, halfway between two
    // doubles, and rounds to the even one, ...992. 1e22 is the last power of ten a double holds
    // exactly and 1e23 the first it does not. The others include the smallest subnormal, the
    // smallest normal and the largest double, a negative zero, and more digits than a 64-bit
    // integer holds.
    std::vector<std::string> texts = {"0.1",
                                      "9007199254740993",
                                      "9007199254740992.5",
                                      "1e22",
                                      "1e23",
                                      "4.9e-324",
                                      "1.7976931348623157e308",
                                      "-0.0",
                                      "0.30000000000000004",
                                      "123456789012345678901234",
                                      "8.589973e-14",
                                      "2.2250738585072014e-308"};
    // The fixed seed gives the same texts on every run, so a failure can be repeated.
    std::mt19937_64 random(45);
    for (int n = 0; n < 100'000; ++n) {
        // Shifting by 0 to 63 bits spreads the numbers over all magnitudes, from one digit to
        // twenty; unshifted values would nearly all have nineteen or twenty.
        const auto digits = std::to_string(random() >> (random() % 64));
        // The point may fall before the first digit or after the last: 123 can become ".123",
        // "1.23", "12.3" or "123.". The exponent then runs from -32 to 31, on both sides of the
        // powers of ten that are exact.
        const auto point = random() % (digits.size() + 1);
        const auto exponent = static_cast<int>(random() % 64) - 32;
        texts.push_back(digits.substr(0, point) + "." + digits.substr(point) + "e" +
                        std::to_string(exponent));
    }
    for (const auto& text : texts) {
        const auto read = readReal(text);
        ASSERT_TRUE(read.has_value()) << text;
        // Comparing the bits catches an error in the last place and also tells -0.0 from 0.0,
        // which compare equal as doubles.
        EXPECT_EQ(std::bit_cast<std::uint64_t>(*read), std::bit_cast<std::uint64_t>(parsed(text))) << text;
    }
}

TEST(DeckFields, SmallFieldsSplitByColumnsEvenWhenNumbersTouch) {
    LineFields fields;
    // The name is kept apart from the data, so data[0] is the id, data[1] the coordinate system
    // and data[2] to data[4] the three coordinates, each eight columns wide.
    splitLine("GRID    3       0       100.0000100.00000.00E+00", fields);
    EXPECT_EQ(fields.first, "GRID");
    ASSERT_GE(fields.data.size(), 5U);
    EXPECT_EQ(fields.data[2], "100.0000");
    EXPECT_EQ(fields.data[3], "100.0000");
    EXPECT_EQ(fields.data[4], "0.00E+00");
}

TEST(DeckReader, FindsGridsAndElementsByIdsCloseTogetherOrFarApart) {
    // A step of 1 gives grids 1 to 4, and a step of ten million gives 10000000 to 40000000, so the
    // lookup by id is tried on a dense range and on a sparse one.
    for (const std::int64_t step : {1, 10'000'000}) {
        std::string deck;
        for (std::int64_t g = 1; g <= 4; ++g) {
            deck += "GRID," + std::to_string(g * step) + ",," + std::to_string(g) + ".,0.,0.\n";
        }
        // The element takes the id of the second grid on purpose: grids and elements are numbered
        // apart, and sharing an id is no fault.
        deck += "CQUAD4," + std::to_string(2 * step) + ",1," + std::to_string(step) + "," +
                std::to_string(2 * step) + "," + std::to_string(3 * step) + "," + std::to_string(4 * step) +
                "\n";
        const auto data = DeckReader::readText(deck, "plate.bdf");
        // The message is built only when the assertion fails, which is when there is a first fault
        // to show; on a good deck the list of faults may be empty and front() must not be called.
        ASSERT_FALSE(data.isMalformed()) << data.faults.front().text;
        for (std::int64_t g = 1; g <= 4; ++g) {
            ASSERT_TRUE(data.grid(g * step)) << step;
            // The lookup gives an index into the grids, not the grid itself. Each grid's x is its
            // place in the deck, 1 to 4, so a wrong index shows as a wrong coordinate whatever the
            // step.
            EXPECT_DOUBLE_EQ(data.grids.location(*data.grid(g * step))[0], static_cast<double>(g));
        }
        // An id past the last one and the id 0 are looked up without a fault and found absent. So
        // is the element with the id of the first grid, which must not be mistaken for an
        // element's.
        EXPECT_FALSE(data.grid(5 * step)) << step;
        EXPECT_FALSE(data.grid(0)) << step;
        ASSERT_NE(data.element(2 * step), nullptr) << step;
        EXPECT_EQ(data.element(step), nullptr) << step;
    }
}

TEST(DeckReader, ReadsTheSameQuadInAllThreeFormats) {
    for (const auto& deck : {freeQuad(), smallQuad(), largeQuad()}) {
        const auto data = DeckReader::readText(deck, "plate.bdf");
        ASSERT_FALSE(data.isMalformed()) << data.faults.front().text;
        ASSERT_EQ(data.grids.size(), 4U);
        ASSERT_TRUE(data.grid(3));
        // Grid 3 is the one whose x and y touch in the small-field deck, so both coordinates are
        // checked here.
        EXPECT_DOUBLE_EQ(data.grids.location(*data.grid(3))[0], 1.0);
        EXPECT_DOUBLE_EQ(data.grids.location(*data.grid(3))[1], 1.0);
        ASSERT_EQ(data.elements.size(), 1U);
        const auto& quad = data.elements.front();
        EXPECT_EQ(quad.kind, CardKind::CQuad4);
        EXPECT_EQ(quad.property, 1);
        ASSERT_EQ(quad.nodeCount, 4);
        // The nodes of all elements lie in one list, and an element holds its first index and its
        // count; its fourth node is therefore at firstNode + 3.
        EXPECT_EQ(data.elementNodes[quad.firstNode + 3], 4);
    }
}

TEST(DeckReader, ContinuesACardOverMarkedAndBlankFirstFields) {
    // Three ways to go on: the small SPC1 ends with "+A" in its tenth field and the next line
    // begins with the same mark; the free RBE2 breaks off after a comma and goes on with a blank
    // first field; the last SPC1 is a single line with a range.
    const auto deck = small({"GRID", "1", "", "0.", "0.", "0."}) +
                      small({"GRID", "2", "", "1.", "0.", "0."}) +
                      small({"GRID", "3", "", "2.", "0.", "0."}) +
                      small({"SPC1", "5", "123456", "1", "", "", "", "", "", "+A"}) +
                      small({"+A", "2", "3"}) + "RBE2,9,1,123,2,\n,3\nSPC1,6,1,1,THRU,2,3\n";
    const auto data = DeckReader::readText(deck, "spc.bdf");
    ASSERT_FALSE(data.isMalformed()) << data.faults.front().text;
    const auto spc = data.cardsOf(CardKind::Spc1);
    ASSERT_EQ(spc.size(), 2U);
    // A THRU range is spelled out, and the list goes on after it.
    EXPECT_EQ(spc.back()->fields.size(), 5U);
    // The card SPC1,6,1,1,THRU,2,3 becomes the fields 6, 1, 1, 2, 3: the word THRU is gone, and
    // the 3 after the range follows directly. Field indexes count from 0 after the name.
    EXPECT_EQ(spc.back()->integer(3), 2);
    EXPECT_EQ(spc.back()->integer(4), 3);
    // The first line's blank fields keep their places: the continuation starts with the ninth data field.
    EXPECT_EQ(spc.front()->integer(2), 1);
    EXPECT_EQ(spc.front()->integer(8), 2);
    EXPECT_EQ(spc.front()->integer(9), 3);
    const auto rbe = data.cardsOf(CardKind::Rbe2);
    ASSERT_EQ(rbe.size(), 1U);
    // The first RBE2 line has just five data fields, yet the continuation's grid is at index 8: a
    // short line is filled up to eight fields before the next one is joined to it.
    EXPECT_EQ(rbe.front()->integer(8), 3);
}

TEST(DeckReader, SplitsSectionsAndNamesTheSolution) {
    const std::string deck =
        "SOL 103\nTIME 10\nCEND\nTITLE = plate\nSUBCASE 1\n  METHOD = 1\nBEGIN "
        "BULK\nPARAM,POST,-1\nPARAM,G,0.02\n"
        "EIGRL,1,,,10\n" +
        freeQuad() + "ENDDATA\nGRID,99,,0.,0.,0.\n";
    // CEND and BEGIN BULK divide the deck and are kept in neither list of lines. The grid after
    // ENDDATA is there to show that reading stops.
    const auto data = DeckReader::readText(deck, "modes.bdf");
    ASSERT_FALSE(data.isMalformed()) << data.faults.front().text;
    EXPECT_EQ(data.solution, Solution::Modes);
    EXPECT_EQ(data.executiveControl, (std::vector<std::string>{"SOL 103", "TIME 10"}));
    // Case control lines are kept as written, with the indent before METHOD.
    EXPECT_EQ(data.caseControl, (std::vector<std::string>{"TITLE = plate", "SUBCASE 1", "  METHOD = 1"}));
    // The two PARAM cards are treated differently: the POST line is kept as text among the bulk
    // parameters and the G line is not, while one PARAM is held as a card.
    EXPECT_EQ(data.bulkParameters, (std::vector<std::string>{"PARAM,POST,-1"}));
    EXPECT_EQ(data.cardsOf(CardKind::Param).size(), 1U);
    EXPECT_EQ(data.grids.size(), 4U) << "nothing after ENDDATA is read";
}

TEST(DeckReader, CountsUnknownCardsAndStillReadsTheRest) {
    const auto deck = freeQuad() + "CQUAD9,1,2\nCQUAD9,2,2\nCQUAD9,3,2\n";
    const auto data = DeckReader::readText(deck, "plate.bdf");
    // A card kind the reader does not know is no fault: it is counted under its own name, marked
    // as neither known nor faulty, and the plate's element is still read.
    EXPECT_FALSE(data.isMalformed());
    EXPECT_EQ(data.elements.size(), 1U);
    const auto unknown = std::find_if(data.counts.begin(), data.counts.end(),
                                      [](const CardCount& count) { return count.name == "CQUAD9"; });
    ASSERT_NE(unknown, data.counts.end());
    EXPECT_EQ(unknown->count, 3);
    EXPECT_FALSE(unknown->known);
    EXPECT_FALSE(unknown->faulty);
}

TEST(DeckReader, RefusesMalformedCardsByFileAndLine) {
    const std::string grids = "GRID,1,,0.,0.,0.\nGRID,2,,1.,0.,0.\nGRID,3,,1.,1.,0.\n";
    const std::vector<std::pair<std::string, std::string>> cases = {
        {grids + "CQUAD4,7,1,1,2,3\n", "plate.bdf, line 4: CQUAD4 7 has 3 nodes, needs 4"},
        {grids + "GRID,4,,1.0.0,0.,0.\n", "plate.bdf, line 4: GRID 4: field 4 \"1.0.0\" is not a number"},
        {grids + "CQUAD4,7,1,1,2,3,99\n", "plate.bdf, line 4: CQUAD4 7 names node 99, which no GRID defines"},
        {grids + small({"CQUAD4", "7", "1", "1", "2", "3", "", "", "", "+C"}),
         "plate.bdf, line 4: the file ends inside CQUAD4, whose continuation is missing"},
        {grids + "GRID,2,,5.,0.,0.\n", "plate.bdf, line 4: GRID 2 is defined twice"},
        // Ids far apart are found as ids close together are, and so are their repeats and gaps.
        {grids + "GRID,90000000,,0.,0.,0.\nGRID,50000000,,0.,0.,0.\nGRID,90000000,,1.,0.,0.\n",
         "plate.bdf, line 6: GRID 90000000 is defined twice"},
        {grids + "GRID,90000000,,0.,0.,0.\nCQUAD4,7,1,1,2,3,80000000\n",
         "plate.bdf, line 5: CQUAD4 7 names node 80000000, which no GRID defines"},
        {grids + "CQUAD4,7,1,1,2,3,3000000000\n",
         "plate.bdf, line 4: CQUAD4 7 names node 3000000000, which no GRID defines"},
        // A bar is an element of the mesh as a quadrilateral is, and an element needs a positive id.
        {grids + "CQUAD4,7,1,1,2,3,1\nCBAR,7,2,1,2,0.,1.,0.\n",
         "plate.bdf, line 5: element 7 is defined twice"},
        {grids + "CBAR,0,2,1,2,0.,1.,0.\n", "plate.bdf, line 4: id 0 is not positive"},
        {grids + "CTETRA,1,1,1,2,3,3,1\n", "plate.bdf, line 4: CTETRA 1 has 5 nodes, needs 4 or 10"},
        {grids + "SPC1,1,123,3,THRU,1\n", "plate.bdf, line 4: SPC1 1 has a THRU range that cannot be read"},
        // Connector cards: their components, an RBE3's groups and grids, the property cards they
        // name, a PBUSH's values, and their ids among the elements'.
        {grids + "RBE2,10,1,1237,2,3\n", "plate.bdf, line 4: RBE2 10: components 1237 are not among 1 to 6"},
        {grids + "RBE2,10,1,123\n", "plate.bdf, line 4: RBE2 10 has no dependent grid"},
        {grids + "RBE3,11,,1,123,1.0,123,2,x\n", "plate.bdf, line 4: RBE3 11: field 9 \"x\" is not a number"},
        {grids + "RBE3,11,,1,123,1.0,123\n",
         "plate.bdf, line 4: RBE3 11 has a weight without its components and grids"},
        {grids + "RBE3,11,,1,123,1.0,123,2,99\n",
         "plate.bdf, line 4: RBE3 11 names node 99, which no GRID defines"},
        {grids + "CELAS1,12,9,1,1,2,1\n",
         "plate.bdf, line 4: CELAS1 12 names property 9, which no PELAS defines"},
        {grids + "CELAS2,13,5.,1,7,2,1\n",
         "plate.bdf, line 4: CELAS2 13: components 7 are not one of 0 to 6"},
        {grids + "CBUSH,14,,1,2\n", "plate.bdf, line 4: CBUSH 14 names property 14, which no PBUSH defines"},
        {grids + "PBUSH,6,K,1.,2.,3.,4.,5.,6.\n,,B,x\n",
         "plate.bdf, line 4: PBUSH 6: field 12 \"x\" is not a number"},
        {grids + "CQUAD4,7,1,1,2,3,1\nCELAS2,7,5.,1,1,2,1\n",
         "plate.bdf, line 5: element 7 is defined twice"},
        {std::string("GRID,1,,0.,0.,0.\n\x7f"
                     "ELF\x02\x01\x01") +
             std::string(1, '\0') + "\n",
         "plate.bdf, line 2: this is not a text deck"},
    };
    for (const auto& [deck, message] : cases) {
        const auto data = DeckReader::readText(deck, "plate.bdf");
        ASSERT_TRUE(data.isMalformed()) << message;
        // Only the first fault is compared; the cases leave open whether others follow it.
        EXPECT_EQ(data.faults.front().text, message);
    }
    // The first case, the quadrilateral with three nodes, is read again to see what a refused card
    // leaves behind: its kind is counted and flagged, but no element is stored.
    const auto data = DeckReader::readText(cases.front().first, "plate.bdf");
    const auto quads = std::find_if(data.counts.begin(), data.counts.end(),
                                    [](const CardCount& count) { return count.name == "CQUAD4"; });
    ASSERT_NE(quads, data.counts.end());
    EXPECT_TRUE(quads->faulty);
    EXPECT_TRUE(data.elements.empty()) << "a malformed card is not kept";
}

// An element id that is not positive, or that a second card gives again, flags the card that gives
// it, so that the refusal names no card kind the deck does not hold.
TEST(DeckReader, AnElementsBadIdFlagsTheCardThatGivesIt) {
    // In the cases with a repeated id the first card is sound and only the second is to blame, so
    // CQUAD4 must stay unflagged though it has the same id 7.
    const std::string grids = "GRID,1,,0.,0.,0.\nGRID,2,,1.,0.,0.\nGRID,3,,1.,1.,0.\n";
    const std::vector<std::pair<std::string, std::string>> cases = {
        {grids + "CQUAD4,7,1,1,2,3,1\nCBAR,7,2,1,2,0.,1.,0.\n", "CBAR"},
        {grids + "CBAR,0,2,1,2,0.,1.,0.\n", "CBAR"},
        {grids + "CQUAD4,7,1,1,2,3,1\nCELAS2,7,5.,1,1,2,1\n", "CELAS2"},
    };
    for (const auto& [deck, flagged] : cases) {
        const auto data = DeckReader::readText(deck, "plate.bdf");
        ASSERT_TRUE(data.isMalformed()) << deck;
        for (const CardCount& count : data.counts) {
            EXPECT_TRUE(count.known) << count.name;
            // This checks both ways at once: the kind at fault is flagged, and every other kind in
            // the counts, GRID included, is not.
            EXPECT_EQ(count.faulty, count.name == flagged) << count.name;
        }
    }
}

// Real files in a scratch folder of the test's own. The decks go in "dir", so that a file beside
// it lies outside the deck's folder and "sub" lies inside.
class IncludeFolder : public ::testing::Test {
  protected:
    void SetUp() override {
        root_ = testsupport::scratchFolder("deck-includes");
        std::filesystem::create_directories(root_ / "dir" / "sub");
    }
    // This runs after a failed assertion as well, so the folder does not stay behind.
    void TearDown() override { std::filesystem::remove_all(root_); }
    void write(const std::filesystem::path& path, const std::string& text) {
        // The path is taken from the scratch folder, and its folder must exist, since the stream
        // creates none. The stream is a temporary that closes at the end of the statement, so the
        // text is on disk before a deck is read.
        std::ofstream(root_ / path) << text;
    }

    std::filesystem::path root_;
};

TEST_F(IncludeFolder, ReadsIncludedFilesWhereTheyStand) {
    write("dir/plate.bdf", "GRID,1,,0.,0.,0.\nINCLUDE 'sub/more.bdf'\nCQUAD4,7,1,1,2,3,4\n");
    // The inner include is written without "sub" and still finds sub/last.bdf: a path is taken
    // from the folder of the file that holds the INCLUDE, not from that of the deck.
    write("dir/sub/more.bdf", "GRID,2,,1.,0.,0.\nINCLUDE 'last.bdf'\n");
    write("dir/sub/last.bdf", "GRID,3,,1.,1.,0.\nGRID,4,,0.,1.,0.\n");
    const auto data = DeckReader::readFile(root_ / "dir" / "plate.bdf");
    ASSERT_FALSE(data.isMalformed()) << data.faults.front().text;
    EXPECT_EQ(data.files.size(), 3U);
    EXPECT_EQ(data.grids.size(), 4U);
    ASSERT_TRUE(data.grid(4));
    // Files are numbered from 0 as they are opened: plate.bdf, more.bdf, last.bdf. Grid 4
    // therefore has file 2, and its line is counted within that file.
    EXPECT_EQ(data.grids.places[*data.grid(4)].file, 2U);
    EXPECT_EQ(data.grids.places[*data.grid(4)].line, 2U);
}

TEST_F(IncludeFolder, RefusesACycleAPathOutsideTheFolderAMissingFileAndAFolder) {
    write("dir/a.bdf", "GRID,1,,0.,0.,0.\nINCLUDE 'b.bdf'\n");
    write("dir/b.bdf", "INCLUDE 'a.bdf'\n");
    // This file exists and could be opened, so the refusal can only come from where it lies; grid
    // 9 appears nowhere else, and its absence below shows that the file was not read.
    write("secret.bdf", "GRID,9,,0.,0.,0.\n");
    write("dir/out.bdf", "INCLUDE '../secret.bdf'\n");
    write("dir/gone.bdf", "INCLUDE 'none.bdf'\n");
    write("dir/folder.bdf", "GRID,1,,0.,0.,0.\nINCLUDE 'sub'\n");
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"a.bdf", "b.bdf, line 1: INCLUDE 'a.bdf' would read a file that is being read"},
        {"out.bdf", "out.bdf, line 1: INCLUDE '../secret.bdf' lies outside the folder of the deck"},
        {"gone.bdf", "gone.bdf, line 1: INCLUDE 'none.bdf' cannot be read"},
        {"folder.bdf", "folder.bdf, line 2: INCLUDE 'sub' cannot be read"},
        // A fault of the whole file names the file and no line.
        {"sub", "sub: the file cannot be read"},
        {"nosuch.bdf", "nosuch.bdf: the file cannot be read"},
    };
    for (const auto& [file, message] : cases) {
        const auto data = DeckReader::readFile(root_ / "dir" / file);
        ASSERT_TRUE(data.isMalformed()) << file;
        EXPECT_EQ(data.faults.front().text, message);
        EXPECT_FALSE(data.grid(9));
    }
}

// A deck of several megabytes is read a block at a time, so that lines and cards run over the
// blocks' ends: each card is read whole, whether it is one line or more, in free, large or small
// fields with tabs, and each keeps its file's line.
TEST(DeckReader, ReadsEveryCardOfADeckLongerThanTheBlocksItIsReadIn) {
    constexpr int Grids = 90'000;
    // One PARAM card after every 997th grid, 90 in all, falls among grids of all the formats and
    // shifts the lines after it.
    constexpr int ParameterEvery = 997;
    constexpr int Cycle = 10'000;
    std::string deck;
    // The line on which each grid's card starts, with grid g at index g - 1.
    std::vector<std::uint32_t> lines;
    std::vector<std::string> parameters;
    std::uint32_t line = 0;
    for (int g = 1; g <= Grids; ++g) {
        // Each value takes less than a small field, which a tab would otherwise run past.
        const auto id = std::to_string(g);
        const auto x = std::to_string(g % Cycle) + ".25";
        const auto y = "-" + std::to_string(g % Cycle) + ".";
        lines.push_back(++line);
        // The separator is left out only while nothing has been joined, so blank texts after the
        // first keep their places: "GRID", "1", "" gives "GRID,1,". The first text itself must not
        // be empty.
        const auto join = [](const std::vector<std::string>& texts, const std::string& between) {
            std::string joined;
            for (const auto& text : texts) {
                joined.append(joined.empty() ? "" : between).append(text);
            }
            return joined.append("\n");
        };
        switch (g % 4) {
            case 0:
                deck += join({"GRID", id, "", x, y, "0.5"}, ",");
                break;
            case 1:
                deck += large("GRID*", {id, "", x, y});
                deck += large("*", {"0.5"});
                ++line;
                break;
            default:
                deck += join({"GRID", id, "", x, y, "0.5"}, "\t");
                break;
        }
        if (g % ParameterEvery == 0) {
            parameters.push_back(join({"PARAM", "P" + id, id}, ","));
            deck += parameters.back();
            // The deck needs the line's end but the reader's list holds lines without one, so it
            // is dropped only after the text has gone into the deck.
            parameters.back().pop_back();
            ++line;
        }
    }
    deck += "CQUAD4,7,1,1,2,3,4\n";
    // Should the cards above be made fewer or shorter, this stops the test from passing on a deck
    // too small to run over the blocks.
    ASSERT_GT(deck.size(), std::size_t{3} << 20);
    const std::filesystem::path path = "/held-in-memory/plate.bdf";
    const auto data = DeckReader::readFile(
        path, [&](const std::filesystem::path&) { return std::make_unique<std::istringstream>(deck); });
    ASSERT_FALSE(data.isMalformed()) << data.faults.front().text;
    ASSERT_EQ(data.grids.size(), static_cast<std::size_t>(Grids));
    for (int g = 1; g <= Grids; ++g) {
        const auto index = data.grid(g);
        ASSERT_TRUE(index) << g;
        const auto* location = data.grids.location(*index);
        // Exact comparison is right here: whole numbers of this size, quarters and halves are all
        // exact in a double. Where g is a multiple of 10000, y is written "-0." and compares equal
        // to the 0 expected.
        ASSERT_EQ(location[0], g % Cycle + 0.25) << g;
        ASSERT_EQ(location[1], -(g % Cycle)) << g;
        ASSERT_EQ(location[2], 0.5) << g;
        ASSERT_EQ(data.grids.places[*index].line, lines[static_cast<std::size_t>(g - 1)]) << g;
    }
    // The parameters must come back complete and in deck order, though grids stand between them.
    EXPECT_EQ(data.bulkParameters, parameters);
    ASSERT_EQ(data.elements.size(), 1U);
    // The one element is the deck's last line and names the first grids, so both ends of the deck
    // are joined by it.
    EXPECT_EQ(data.elementNodes[data.elements.front().firstNode + 3], 4U);
}

// A deck may come with an opener of its files in place of the file system: the deck and what it
// includes are opened through it, each by its path in the deck's folder written plainly (a path
// with "." or doubled separators is asked for in its normal form), and an include outside the
// folder is refused before anything is asked of it.
TEST(DeckReader, ReadsADeckAndItsIncludesThroughTheOpenerItIsGiven) {
    const std::filesystem::path folder = "/held-in-memory";
    // The keys are plain paths, so './/last.bdf' inside sub/more.bdf is found only if the reader
    // asks for sub/last.bdf. The file outside the folder has no entry.
    const std::map<std::filesystem::path, std::string> files = {
        {folder / "plate.bdf", "GRID,1,,0.,0.,0.\nINCLUDE 'sub/more.bdf'\nINCLUDE '../out.bdf'\n"},
        {folder / "sub" / "more.bdf", "GRID,2,,1.,0.,0.\nINCLUDE './/last.bdf'\n"},
        {folder / "sub" / "last.bdf", "GRID,3,,2.,0.,0.\n"},
    };
    std::vector<std::filesystem::path> asked;
    const auto data = DeckReader::readFile(folder / "plate.bdf", [&](const std::filesystem::path& path) {
        // The path is noted before it is looked up, so a request for a file that is not there
        // would show in the list too.
        asked.push_back(path);
        const auto found = files.find(path);
        // A null stream is the opener's way of saying that it has no such file.
        return found == files.end() ? nullptr : std::make_unique<std::istringstream>(found->second);
    });
    // The order shows that an include is read to its end, with its own includes, before its parent
    // goes on. '../out.bdf' is missing from the list because it was refused without being asked
    // for.
    EXPECT_EQ(asked, (std::vector<std::filesystem::path>{folder / "plate.bdf", folder / "sub" / "more.bdf",
                                                         folder / "sub" / "last.bdf"}));
    // The deck is faulty because of its last line, yet the grids read before that line are still
    // in the data.
    ASSERT_TRUE(data.grid(2));
    EXPECT_EQ(data.grids.places[*data.grid(2)].file, 1U);
    ASSERT_TRUE(data.grid(3));
    EXPECT_EQ(data.grids.places[*data.grid(3)].file, 2U);
    ASSERT_EQ(data.faults.size(), 1U);
    EXPECT_EQ(data.faults.front().text,
              "plate.bdf, line 3: INCLUDE '../out.bdf' lies outside the folder of the deck");
}

}  // namespace
