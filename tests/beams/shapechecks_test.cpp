// The panel's dimension check of standard shapes through the loaded library, a case per rule that
// matters (strict inequalities, sums, halves and doubles, positions marked once and in order, a
// value that is not a number, a count or a form that does not fit), and the catalogue of forms.

#include <gtest/gtest.h>

#include <array>
#include <limits>
#include <utility>

#include "plugins/modelingplugin/bizlogic/beams/shapecatalogue.h"
#include "tests/beams/beampanelbench.h"

namespace {

using beamtests::BeamPanelBench;
namespace modeling = drovek::vorla::plugin::modeling;

// `form` is the shape's number in the catalogue. `marked` holds the expected positions counted
// from 1, so 1 stands for the first dimension, in rising order.
struct DimensionCase {
    const char* what;
    std::int32_t form;
    std::vector<double> dimensions;
    std::vector<std::int32_t> marked;
};

// NaN compares false with every number, so a rule that asked only whether a dimension is too small
// would let it through.
constexpr double NotANumber = std::numeric_limits<double>::quiet_NaN();

TEST(BeamShapeChecks, EachFormMarksTheDimensionsItsRulesName) {
    // Dimensions that are equal where a rule wants one to be larger count as an error, and every
    // dimension the broken rule names is marked. For I, the flanges 4 + 6 equal the height 10, so
    // 1, 5 and 6 are marked; with flanges of 1 + 1 nothing is. For CHAN, twice 5 is not below 10,
    // which marks 2 and 4. For HEXA, 3 exceeds twice 1 and passes, while 4 only equals twice 2. A
    // wrong number of values, or a form outside 0 to 21, marks nothing.
    const std::vector<DimensionCase> cases{
        {"TUBE without wall", 1, {5, 5}, {1, 2}},
        {"TUBE without inner radius", 1, {5, 0}, {2}},
        {"TUBE, the outer radius free of a sign rule", 1, {5, 4}, {}},
        {"I whose flanges fill its height", 4, {10, 5, 5, 1, 4, 6}, {1, 5, 6}},
        {"I-100", 4, {10, 5, 5, 1, 1, 1}, {}},
        {"CHAN with a web twice as thick as its height allows", 5, {5, 10, 1, 5}, {2, 4}},
        {"DBOX of ones", 21, std::vector<double>(10, 1.0), {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
        {"HEXA wider than twice its side", 18, {1, 3, 2}, {}},
        {"HEXA not wider than twice its side", 18, {2, 4, 1}, {1, 2}},
        {"HAT1 brims", 20, {10, 10, 3, 1, 1}, {}},
        {"HAT1 whose top is no wider than its walls", 20, {10, 10, 2, 1, 1}, {3, 4}},
        {"a value that is not a number", 0, {NotANumber}, {1}},
        {"BAR with three values", 8, {1, 1, 1}, {}},
        {"a form past the catalogue", 22, {1}, {}},
        {"a form before it", -1, {1}, {}},
    };
    BeamPanelBench beams;
    for (const DimensionCase& each : cases) {
        auto record = beamtests::standardRecord(each.form, L"S", each.dimensions);
        // The list starts with a -7 that no rule can produce, which shows that the check appends
        // to what the caller passes. If it emptied the list first, the erase below would remove a
        // real mark and TUBE {5, 5} would give {2} instead of {1, 2}.
        std::vector<std::int32_t> marked{-7};
        beams.service().checkShapeDimensions(record, marked);
        marked.erase(marked.begin());
        EXPECT_EQ(marked, each.marked) << each.what;
    }
    // Broken rules are reported through the marks alone; none of these cases puts a message before
    // the user.
    EXPECT_TRUE(beams.bench.messages().empty());
}

// The answer is 0 for fewer than four locations, 1 for four that make no proper quadrilateral and
// 2 for four that do. Both lists count from 0, unlike the dimension marks: edge i runs from point
// i to the next one, and edge 3 closes the outline back to point 0.
struct LocationCase {
    const char* what;
    std::vector<modeling::SectionPoint> points;
    std::int32_t answer;
    std::vector<std::int32_t> coincident;
    std::vector<std::int32_t> edges;
};

modeling::BeamShapeRecord withLocations(const std::vector<modeling::SectionPoint>& points) {
    modeling::BeamShapeRecord record;
    // Each pair ties a location's flag to its value through member pointers, so that the loop
    // below can set both by index.
    const std::array<std::pair<std::uint8_t modeling::BeamShapeRecord::*,
                               modeling::SectionPoint modeling::BeamShapeRecord::*>,
                     4>
        fields{{{&modeling::BeamShapeRecord::stressRecoveryLocation1Set,
                 &modeling::BeamShapeRecord::stressRecoveryLocation1},
                {&modeling::BeamShapeRecord::stressRecoveryLocation2Set,
                 &modeling::BeamShapeRecord::stressRecoveryLocation2},
                {&modeling::BeamShapeRecord::stressRecoveryLocation3Set,
                 &modeling::BeamShapeRecord::stressRecoveryLocation3},
                {&modeling::BeamShapeRecord::stressRecoveryLocation4Set,
                 &modeling::BeamShapeRecord::stressRecoveryLocation4}}};
    // Locations past the given points keep their default state, which is how the case with three
    // points leaves the fourth unset.
    for (std::size_t i = 0; i < points.size() && i < fields.size(); ++i) {
        record.*fields[i].first = 1;
        record.*fields[i].second = points[i];
    }
    return record;
}

TEST(BeamShapeChecks, StressRecoveryLocationsMustMakeAProperQuadrilateral) {
    // Coincident points are reported alone, with no edges beside them. In the bow-tie, edge 0 from
    // (0, 0) to (1, 1) crosses edge 2 from (1, 0) to (0, 1) at (0.5, 0.5), so those two are named.
    // In the dart the outline turns inwards at point 2, which names edges 1 and 2 that meet there.
    // A straight corner is allowed as long as the four points do not all lie on one line.
    const std::vector<LocationCase> cases{
        {"three locations", {{0, 0}, {1, 0}, {1, 1}}, 0, {}, {}},
        {"a square", {{0, 0}, {1, 0}, {1, 1}, {0, 1}}, 2, {}, {}},
        {"a square the other way round", {{0, 0}, {0, 1}, {1, 1}, {1, 0}}, 2, {}, {}},
        {"the first and third at one point", {{0, 0}, {1, 0}, {0, 0}, {0, 1}}, 1, {0, 2}, {}},
        {"three at one point", {{2, 2}, {2, 2}, {2, 2}, {0, 1}}, 1, {0, 1, 2}, {}},
        {"four on one line", {{0, 0}, {1, 0}, {2, 0}, {3, 0}}, 1, {}, {0, 1, 2, 3}},
        {"a bow-tie", {{0, 0}, {1, 1}, {1, 0}, {0, 1}}, 1, {}, {0, 2}},
        {"a dart pointing in at the third", {{0, 0}, {2, 0}, {1, 0.5}, {1, 2}}, 1, {}, {1, 2}},
        {"three on one line, the fourth off it", {{0, 0}, {1, 0}, {2, 0}, {1, 1}}, 2, {}, {}},
    };
    BeamPanelBench beams;
    for (const LocationCase& each : cases) {
        // Both lists are new for each case, so nothing found in one case can show up in the next.
        std::vector<std::int32_t> coincident;
        std::vector<std::int32_t> edges;
        EXPECT_EQ(beams.service().checkStressRecoveryPoints(withLocations(each.points), coincident, edges),
                  each.answer)
            << each.what;
        EXPECT_EQ(coincident, each.coincident) << each.what;
        EXPECT_EQ(edges, each.edges) << each.what;
    }
}

TEST(BeamShapeChecks, TheCatalogueNumbersEachFormOnce) {
    EXPECT_EQ(modeling::beamShapeFormName(0), u"ROD");
    EXPECT_EQ(modeling::beamShapeFormName(21), u"DBOX");
    EXPECT_FALSE(modeling::beamShapeFormName(22));
    EXPECT_FALSE(modeling::beamShapeFormName(-1));
    // Many of these names begin with another form's name, so the lookup has to compare whole
    // names: a prefix match could take CHAN1 or CHAN2 for CHAN.
    for (const auto& [name, type] :
         std::vector<std::pair<std::u16string_view, std::int32_t>>{{u"CHAN", 5},
                                                                   {u"CHAN1", 13},
                                                                   {u"CHAN2", 15},
                                                                   {u"T", 6},
                                                                   {u"T1", 11},
                                                                   {u"T2", 16},
                                                                   {u"BOX", 7},
                                                                   {u"BOX1", 17},
                                                                   {u"I", 4},
                                                                   {u"I1", 12},
                                                                   {u"HAT", 19},
                                                                   {u"HAT1", 20},
                                                                   {u"TUBE", 1},
                                                                   {u"TUBE2", 2}}) {
        EXPECT_EQ(modeling::beamShapeFormType(name), type);
    }
    // The lookup is case-sensitive: ROD is a form, rod is not.
    EXPECT_FALSE(modeling::beamShapeFormType(u"rod"));
    // An entry's index is its type, so entries cannot be reordered or inserted in the middle
    // without changing the number of a form. Looking each name up again also proves the names
    // unique, since a name held twice would answer one index for two entries.
    for (std::size_t i = 0; i < modeling::BeamShapeCatalogue.size(); ++i) {
        EXPECT_EQ(modeling::BeamShapeCatalogue[i].type, static_cast<std::int32_t>(i));
        EXPECT_EQ(modeling::beamShapeFormType(modeling::BeamShapeCatalogue[i].name),
                  static_cast<std::int32_t>(i));
    }
}

}  // namespace
