// The section values of the standard beam forms against values worked out by hand: areas and
// moments of the outlines, torsion constants of the thin-walled centre lines (thickness cubed over
// three for open walls, the cells' shear flows for closed ones), shear centres where the walls meet
// or where the channel's formula e = 3b^2 / (6b + h) puts them, and the stress-function solve of the
// hexagon against a refined grid.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>
#include <stdexcept>
#include <utility>
#include <vector>

#include "host/geometry/beamsections.h"
#include "tests/geometry/required.h"

namespace host {
namespace {

constexpr double Pi = std::numbers::pi;
constexpr double Unknown = std::numeric_limits<double>::quiet_NaN();
constexpr double Relative = 1e-6;

struct Expected {
    const char* name;
    SectionForm form;
    std::vector<double> dimensions;
    double area, cx, cy, ixx, iyy, ixy, torsion, scx, scy;
};

void expectNear(double actual, double expected, const std::string& what) {
    if (std::isnan(expected)) {
        return;
    }
    EXPECT_NEAR(actual, expected, Relative * std::max(1.0, std::abs(expected))) << what;
}

// A channel of flanges 5, height 10 and walls 0.1: flanges of 4.95 from the web's centre line, a
// web of 9.9 between the flanges' centre lines, so e = 3 * 4.95^2 / (6 * 4.95 + 9.9) = 1.85625.
constexpr double ChannelOffset = 1.85625;
// The upright channel's base (7 between the legs) and legs (5.5 above the base's centre line).
constexpr double UprightOffset = 3 * 5.5 * 5.5 / (6 * 5.5 + 7);

// The round forms and the open walled ones.
std::vector<Expected> openForms() {
    return {
        {"ROD", SectionForm::Rod, {2}, 4 * Pi, 0, 0, 4 * Pi, 4 * Pi, 0, 8 * Pi, 0, 0},
        {"TUBE", SectionForm::Tube, {5, 4}, 9 * Pi, 0, 0, 369 * Pi / 4, 369 * Pi / 4, 0, 369 * Pi / 2, 0, 0},
        {"TUBE2",
         SectionForm::Tube2,
         {5, 1},
         9 * Pi,
         0,
         0,
         369 * Pi / 4,
         369 * Pi / 4,
         0,
         369 * Pi / 2,
         0,
         0},
        {"L", SectionForm::L, {4, 6, 1, 1}, 9, 7.0 / 6, 13.0 / 6, 30.75, 10.75, -10, 3, 0.5, 0.5},
        {"I", SectionForm::I, {10, 5, 5, 1, 1, 1}, 18, 0, 5, 246, 21.5, 0, 19.0 / 3, 0, 5},
        {"CHAN",
         SectionForm::Chan,
         {5, 10, 0.1, 0.1},
         1.98,
         1.2873737,
         5,
         32.3466,
         5.0550843,
         0,
         (4.95 * 2 + 9.9) * 0.001 / 3,
         0.05 - ChannelOffset,
         5},
        {"T", SectionForm::T, {6, 8, 1, 1}, 13, 0, 69.5 / 13, 80.775641, 18.583333, 0, 4.5, 0, 7.5},
        {"BOX", SectionForm::Box, {10, 6, 1, 1}, 28, 5, 3, 137.33333, 329.33333, 0, 4 * 45.0 * 45 / 28, 5, 3},
        {"BAR", SectionForm::Bar, {1, 1}, 1, 0.5, 0.5, 1.0 / 12, 1.0 / 12, 0, 0.140577, 0.5, 0.5},
        {"CROSS", SectionForm::Cross, {8, 1, 6, 1}, 14, 0, 0, 18.666667, 61.166667, 0, 5, 0, 0},
        {"H", SectionForm::H, {8, 2, 6, 1}, 20, 0, 0, 36.666667, 286.66667, 0, 7, 0, 0},
        {"T1", SectionForm::T1, {8, 5, 1, 1}, 13, 21.5 / 13, 0, 43.083333, 38.775641, 0, 4.5, 0.5, 0},
        // A flange 8 high and 2 thick, a web 5 long and 1 thick: the web's thickness is the one the
        // dimension check holds against the flange's height.
        {"T1 of a thick flange",
         SectionForm::T1,
         {8, 5, 2, 1},
         21,
         38.5 / 21,
         0,
         85.75,
         62.416667,
         0,
         70.0 / 3,
         1,
         0},
        // Flanges of 5 with a web of 1 and 8 clear: the I above, centred.
        {"I1", SectionForm::I1, {4, 1, 8, 10}, 18, 0, 0, 246, 21.5, 0, 19.0 / 3, 0, 0},
        // The channel above, its web's centre line on x = 0.
        {"CHAN1",
         SectionForm::Chan1,
         {4.9, 0.1, 9.8, 10},
         1.98,
         1.2373737,
         0,
         32.3466,
         5.0550843,
         0,
         (4.95 * 2 + 9.9) * 0.001 / 3,
         -ChannelOffset,
         0},
        {"Z", SectionForm::Z, {4, 1, 8, 10}, 18, 0, 0, 246, 61.5, 90, 6, 0, 0},
    };
}

// Forms that are open too, and those that close cells.
std::vector<Expected> moreForms() {
    return {
        {"CHAN2", SectionForm::Chan2, {1, 1, 6, 8}, 18, 0, 13.0 / 6, 61.5, 166, 0, 6, 0, 0.5 - UprightOffset},
        {"T2", SectionForm::T2, {6, 8, 1, 1}, 13, 0, 34.5 / 13, 80.775641, 18.583333, 0, 4.5, 0, 0.5},
        // The box again, and one whose top is twice as thick: a cell of 9 x 4.5 round 9/2 + 9 + 2 * 4.5.
        {"BOX1",
         SectionForm::Box1,
         {10, 6, 1, 1, 1, 1},
         28,
         5,
         3,
         137.33333,
         329.33333,
         0,
         4 * 45.0 * 45 / 28,
         5,
         3},
        {"BOX1 thick top",
         SectionForm::Box1,
         {10, 6, 2, 1, 1, 1},
         36,
         5,
         10.0 / 3,
         152,
         372,
         0,
         4 * 40.5 * 40.5 / 22.5,
         5,
         Unknown},
        {"HAT", SectionForm::Hat, {6, 1, 6, 2}, 20, 0, 3, 86.666667, 146.66667, 0, 20.0 / 3, 0, Unknown},
        // A cell of 5 x 5 round 20, and brims of 3.5 bonded to the plate, 2 thick.
        {"HAT1",
         SectionForm::Hat1,
         {12, 6, 6, 1, 1},
         32,
         0,
         2.25,
         120.66667,
         338.66667,
         0,
         4 * 25.0 * 25 / 20 + 2 * 3.5 * 8 / 3,
         0,
         Unknown},
        // Two equal cells twist as their outer box: 4 * (19 * 5)^2 / (2 * (19 + 5)).
        {"DBOX",
         SectionForm::DBox,
         {20, 6, 10, 1, 1, 1, 1, 1, 1, 1},
         52,
         10,
         3,
         269.33333,
         2056.3333,
         0,
         4 * 95.0 * 95 / 48,
         10,
         3},
    };
}

const std::vector<Expected>& expectations() {
    static const std::vector<Expected> Table = [] {
        std::vector<Expected> all = openForms();
        const std::vector<Expected> more = moreForms();
        all.insert(all.end(), more.begin(), more.end());
        return all;
    }();
    return Table;
}

TEST(BeamSections, EveryFormHasTheValuesWorkedOutByHand) {
    for (const Expected& e : expectations()) {
        const SectionValues values = required(standardSectionValues(e.form, e.dimensions));
        expectNear(values.area.area, e.area, std::string(e.name) + " area");
        expectNear(values.area.centroid.x, e.cx, std::string(e.name) + " centroid x");
        expectNear(values.area.centroid.y, e.cy, std::string(e.name) + " centroid y");
        expectNear(values.area.ixx, e.ixx, std::string(e.name) + " ixx");
        expectNear(values.area.iyy, e.iyy, std::string(e.name) + " iyy");
        expectNear(values.area.ixy, e.ixy, std::string(e.name) + " ixy");
        expectNear(values.torsion, e.torsion, std::string(e.name) + " torsion");
        expectNear(values.shearCentre.x, e.scx, std::string(e.name) + " shear centre x");
        expectNear(values.shearCentre.y, e.scy, std::string(e.name) + " shear centre y");
    }
}

TEST(BeamSections, EveryFormIsMeasured) {
    std::vector<bool> seen(SectionFormCount, false);
    // The hexagon is measured against the refined stress function below.
    seen[static_cast<std::size_t>(SectionForm::Hexa)] = true;
    for (const Expected& e : expectations()) {
        seen[static_cast<std::size_t>(e.form)] = true;
    }
    for (std::int32_t form = 0; form < SectionFormCount; ++form) {
        EXPECT_TRUE(seen[static_cast<std::size_t>(form)]) << form;
    }
}

// The principal axes follow the product: the zed's are turned, the I's are not.
TEST(BeamSections, PrincipalMomentsFollowTheProduct) {
    const SectionValues zed = required(standardSectionValues(SectionForm::Z, {4, 1, 8, 10}));
    const double mean = (246 + 61.5) / 2;
    const double radius = std::hypot((246 - 61.5) / 2, 90.0);
    EXPECT_NEAR(zed.area.i1, mean + radius, 1e-6);
    EXPECT_NEAR(zed.area.i2, mean - radius, 1e-6);
    EXPECT_NE(zed.area.principalAngle, 0.0);
    EXPECT_NEAR(required(standardSectionValues(SectionForm::I, {10, 5, 5, 1, 1, 1})).area.principalAngle, 0.0,
                1e-12);
}

// The stress function on a grid: exact to the grid's second order on a square, whose series gives
// 0.140577; the hexagon's extrapolated value against grids four times finer, extrapolated too.
TEST(BeamSections, TheHexagonTwistsAsTheRefinedStressFunctionSays) {
    const std::vector<Point2> square{{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    EXPECT_NEAR(polygonTorsion(square, 200), 0.140577, 2e-4);

    const SectionValues hexa = required(standardSectionValues(SectionForm::Hexa, {1, 4, 2}));
    EXPECT_NEAR(hexa.area.area, 6.0, 1e-9);
    EXPECT_NEAR(hexa.shearCentre.x, 0.0, 1e-9);
    const std::vector<Point2> outline{{-2, 0}, {-1, -1}, {1, -1}, {2, 0}, {1, 1}, {-1, 1}};
    const double reference = 2 * polygonTorsion(outline, 768) - polygonTorsion(outline, 384);
    EXPECT_NEAR(hexa.torsion, reference, 5e-3 * reference);
    // Between the inscribed rectangle and the enclosing one.
    EXPECT_GT(hexa.torsion, required(standardSectionValues(SectionForm::Bar, {2, 2})).torsion);
    EXPECT_LT(hexa.torsion, required(standardSectionValues(SectionForm::Bar, {4, 2})).torsion);
}

TEST(BeamSections, DimensionsWithoutAFaceOfPositiveAreaHaveNoValues) {
    EXPECT_FALSE(standardSectionValues(SectionForm::Tube, {5, 5}).has_value());
    EXPECT_FALSE(standardSectionValues(SectionForm::Tube, {4, 5}).has_value());
    EXPECT_FALSE(standardSectionValues(SectionForm::Rod, {0}).has_value());
    EXPECT_FALSE(standardSectionValues(SectionForm::Bar, {1, -1}).has_value());
    EXPECT_FALSE(standardSectionValues(SectionForm::I, {10, 5, 5, 1, 1}).has_value());
    EXPECT_FALSE(standardSectionValues(SectionForm::Rod, {std::nan("")}).has_value());
    EXPECT_FALSE(standardSectionValues(SectionForm::I1, {4, 1, 10, 10}).has_value());
    EXPECT_FALSE(standardSectionValues(static_cast<SectionForm>(SectionFormCount), {1}).has_value());
    // Dimensions far below the kernel's tolerance, and far above any length, make no face either.
    EXPECT_FALSE(standardSectionValues(SectionForm::Rod, {1e-300}).has_value());
    EXPECT_FALSE(standardSectionValues(SectionForm::Bar, {1e-300, 1e-300}).has_value());
    EXPECT_FALSE(standardSectionValues(SectionForm::Hexa, {1e-300, 1e-300, 1e-300}).has_value());
    EXPECT_FALSE(standardSectionValues(SectionForm::Hexa, {5e-324, 5e-324, 5e-324}).has_value());
    EXPECT_FALSE(standardSectionValues(SectionForm::Hexa, {1, 1e308, 1e308}).has_value());
    EXPECT_FALSE(standardSectionValues(SectionForm::I, std::vector<double>(6, 1e-300)).has_value());
}

// The stress function has no grid on a polygon of no extent or of one past the largest number.
TEST(BeamSections, APolygonWithoutExtentHasNoStressFunction) {
    const double huge = std::numeric_limits<double>::max();
    const std::vector<std::pair<const char*, std::vector<Point2>>> degenerate{
        {"three corners at one point", {{1, 1}, {1, 1}, {1, 1}}},
        {"corners at the origin", {{0, 0}, {0, 0}, {0, 0}, {0, 0}}},
        {"two corners", {{0, 0}, {1, 0}}},
        {"corners at either end of the numbers", {{-huge, 0}, {huge, 0}, {0, 1}}},
    };
    for (const auto& [what, polygon] : degenerate) {
        EXPECT_THROW(polygonTorsion(polygon, 96), std::invalid_argument) << what;
    }
    EXPECT_THROW(polygonTorsion({{0, 0}, {1, 0}, {1, 1}}, 0), std::invalid_argument);
}

}  // namespace
}  // namespace host
