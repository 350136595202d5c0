#pragma once
// The section values of the standard beam forms: what each form's dimensions mean, the loops of
// its cross-section and the centre lines of its walls, and from them the area, centroid, second
// moments and principal axes (exact, by the kernel), the torsion constant and the shear centre. The
// forms are numbered as the shape catalogue numbers them.
//
// Where the values come from: area, centroid, moments and principal angle integrate the exact
// outline; round forms twist by their polar moment about the centroid, which is their shear
// centre; a bar twists by the series of the rectangle; the hexagon by a finite-difference solve of
// the stress function (extrapolated from two grids); every walled form by the thin-walled theory
// over the centre lines of its walls (open walls by their thickness cubed, closed cells by their
// shear flows), which also gives its shear centre.

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "host/geometry/profile.h"

namespace host {

enum class SectionForm : std::int32_t {
    Rod = 0,    // radius
    Tube = 1,   // outer radius, inner radius
    Tube2 = 2,  // outer radius, wall thickness
    L = 3,      // width, height, thickness of the horizontal leg, of the vertical leg
    I = 4,      // height, bottom and top flange widths, web thickness, bottom and top flange thicknesses
    Chan = 5,   // flange width, height, web thickness, flange thickness
    T = 6,      // flange width, height, flange thickness, web thickness (flange on top)
    Box = 7,    // width, height, top and bottom thickness, side thickness
    Bar = 8,    // width, height
    Cross = 9,  // both horizontal arms together, vertical bar's thickness, its height, arms' thickness
    H = 10,  // web length between the flanges, both flanges' thickness together, flange height, web thickness
    T1 = 11,     // flange height, web length, flange thickness, web thickness (flange standing upright)
    I1 = 12,     // both flange overhangs together, web thickness, clear web height, height
    Chan1 = 13,  // flange overhang, web thickness, clear web height, height
    Z = 14,      // flange overhang, web thickness, clear web height, height (flanges to either side)
    Chan2 = 15,  // leg thickness, base thickness, height, width (legs upward)
    T2 = 16,     // flange width, height, flange thickness, web thickness (flange at the bottom)
    Box1 = 17,   // width, height, top, bottom, left and right thicknesses
    Hexa = 18,   // length of the slanted corners along the width, width, height
    Hat = 19,    // height, thickness, crown width, brim width
    Hat1 = 20,   // plate width, height, crown width, hat thickness, plate thickness (a hat on a plate)
    DBox = 21,   // width, height, left cell to the middle wall's centre, left, middle and right wall
                 // thicknesses, top and bottom thickness of the left cell, of the right cell
};

inline constexpr std::int32_t SectionFormCount = 22;

// The dimensions each form takes.
std::size_t dimensionCount(SectionForm form);
// The form a bulk-data deck's section card names by its type ("ROD", "I", "HAT1"); none for a
// name that is no form's.
std::optional<SectionForm> sectionFormNamed(std::string_view name);

struct SectionValues {
    AreaProperties area;  // about the centroid, in the form's frame
    double torsion = 0.0;
    Point2 shearCentre;
};

// The values of a form with its dimensions; none when the count is wrong, a value is not finite or
// not positive, or the dimensions make no face of positive area (walls that do not meet, an inner
// radius past the outer one).
std::optional<SectionValues> standardSectionValues(SectionForm form, const std::vector<double>& dimensions);

// The torsion constant of a solid polygon from the stress function on a grid of `cellsAcross`
// cells along its longer side (first-order in the cell size at slanted edges). A polygon of fewer
// than three corners or of no extent, or a grid of no cells, throws std::invalid_argument.
double polygonTorsion(const std::vector<Point2>& polygon, int cellsAcross);

}  // namespace host
