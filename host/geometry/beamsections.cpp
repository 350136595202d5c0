// The standard beam forms: each form's outline and walls from its dimensions, and the section
// values they give.

#include "host/geometry/beamsections.h"

#include <Eigen/Sparse>

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <stdexcept>

namespace host {

namespace {

constexpr double Half = 0.5;
// The terms fall with the fifth power of an odd number; the last one, n = 99, is about 1e-10.
constexpr int SeriesTerms = 50;
constexpr int CoarseCells = 96;
// A grid point this close to an edge, in cells, lies on the outline.
constexpr double OnOutline = 1e-9;

// Indexed by a form's number, so the order must match Names in sectionFormNamed. The drawing
// functions read their dimensions by index without a check and rely on these counts.
constexpr std::array<std::size_t, SectionFormCount> DimensionCounts{1, 2, 2, 4, 6, 4, 4, 4, 2, 4, 4,
                                                                    4, 4, 4, 4, 4, 4, 6, 3, 4, 5, 10};

// How a form twists.
enum class Twist { Polar, Rectangle, StressFunction, Walls };

// A form drawn: its outline and holes, its walls' centre lines with any cells they close.
struct Drawn {
    // The outer outline comes first and any holes follow; the stress function is solved on the
    // first loop alone.
    std::vector<ProfileLoop> loops;
    // Each wall is a start point, an end point and a thickness. Walls meet only at their end
    // points, so a flange that crosses a web is entered as two walls.
    std::vector<Wall> walls;
    // A cell lists wall indices, each with whether the wall is walked from its start to its end
    // when going round counter-clockwise. The entries need not stand in walking order.
    std::vector<Cell> cells;
    Twist twist = Twist::Walls;
};

// With x0 < x1 and y0 < y1 the corners run counter-clockwise, for an outline and for a hole alike.
ProfileLoop rectangle(double x0, double y0, double x1, double y1) {
    return ProfileLoop::polygon({{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}});
}

// The torsion constant of a solid rectangle, by its series.
double rectangleTorsion(double width, double height) {
    // The series needs the longer side as a, so the caller may give the sides in either order.
    const double a = std::max(width, height);
    const double b = std::min(width, height);
    double sum = 0.0;
    for (int k = 0; k < SeriesTerms; ++k) {
        const double n = 2.0 * k + 1.0;
        sum += std::tanh(n * std::numbers::pi * a / (2 * b)) / std::pow(n, 5);
    }
    // For a square of side 1 the sum is about 0.9217 and the result about 0.1406. For a thin strip
    // b / a goes to 0 and a * b^3 / 3 remains.
    return a * b * b * b / 3.0 * (1.0 - 192.0 / std::pow(std::numbers::pi, 5) * (b / a) * sum);
}

// Draws the circular forms. They get no walls, because their torsion constant follows from the
// area moments alone.
Drawn round(const std::vector<double>& d, SectionForm form) {
    const double outer = d[0];
    Drawn drawn{{ProfileLoop::circle({0, 0}, outer)}, {}, {}, Twist::Polar};
    if (form != SectionForm::Rod) {
        // Tube gives the inner circle itself, while Tube2 gives the wall thickness: outer 10 with
        // a second dimension of 2 leaves an inner circle of 2 for Tube and of 8 for Tube2.
        const double inner = form == SectionForm::Tube ? d[1] : outer - d[1];
        // A Tube2 wall as thick as the outer radius fails the first test, and a Tube whose inner
        // circle reaches the outer one fails the second. standardSectionValues turns the exception
        // into an empty result.
        if (!(inner > 0.0) || !(inner < outer)) {
            throw std::invalid_argument("a tube's wall must lie inside its outer circle");
        }
        drawn.loops.push_back(ProfileLoop::circle({0, 0}, inner));
    }
    return drawn;
}

// The outer corner is the origin; t1 is the thickness of the leg along x, t2 that of the upright
// one.
Drawn angle(const std::vector<double>& d) {
    const double b = d[0], h = d[1], t1 = d[2], t2 = d[3];
    Drawn drawn;
    drawn.loops = {ProfileLoop::polygon({{0, 0}, {b, 0}, {b, t1}, {t2, t1}, {t2, h}, {0, h}})};
    // Both walls start where the centre lines cross and run to the free tips: with t1 = 8 and t2 =
    // 6 the corner is (3, 4).
    const Point2 corner{t2 * Half, t1 * Half};
    drawn.walls = {{corner, {t2 * Half, h}, t2}, {corner, {b, t1 * Half}, t1}};
    return drawn;
}

// b1 and t1 belong to the bottom flange, b2 and t2 to the top one. The section stands on y = 0
// with its web centred on x = 0.
Drawn iBeam(const std::vector<double>& d) {
    const double h = d[0], b1 = d[1], b2 = d[2], tw = d[3], t1 = d[4], t2 = d[5];
    Drawn drawn;
    drawn.loops = {ProfileLoop::polygon({{-b1 * Half, 0},
                                         {b1 * Half, 0},
                                         {b1 * Half, t1},
                                         {tw * Half, t1},
                                         {tw * Half, h - t2},
                                         {b2 * Half, h - t2},
                                         {b2 * Half, h},
                                         {-b2 * Half, h},
                                         {-b2 * Half, h - t2},
                                         {-tw * Half, h - t2},
                                         {-tw * Half, t1},
                                         {-b1 * Half, t1}})};
    const double yb = t1 * Half;
    const double yt = h - t2 * Half;
    // Each flange is split at x = 0 so that the web ends on an end point of both halves. The web
    // runs between the flanges' centre lines, not between their faces.
    drawn.walls = {{{-b1 * Half, yb}, {0, yb}, t1},
                   {{0, yb}, {b1 * Half, yb}, t1},
                   {{-b2 * Half, yt}, {0, yt}, t2},
                   {{0, yt}, {b2 * Half, yt}, t2},
                   {{0, yb}, {0, yt}, tw}};
    return drawn;
}

// A channel of web thickness `tw` from x = 0 and flanges of thickness `tf` reaching to `b`.
Drawn channel(double b, double h, double tw, double tf) {
    Drawn drawn;
    drawn.loops = {
        ProfileLoop::polygon({{0, 0}, {b, 0}, {b, tf}, {tw, tf}, {tw, h - tf}, {b, h - tf}, {b, h}, {0, h}})};
    const double x = tw * Half;
    const double yb = tf * Half;
    const double yt = h - tf * Half;
    // The flanges start on the web's centre line, not at its face, so that all three walls join at
    // the two corners.
    drawn.walls = {{{x, yb}, {x, yt}, tw}, {{x, yb}, {b, yb}, tf}, {{x, yt}, {b, yt}, tf}};
    return drawn;
}

// A tee with its flange at the top, or at the bottom.
Drawn tee(const std::vector<double>& d, bool flangeOnTop) {
    const double b = d[0], h = d[1], tf = d[2], tw = d[3];
    const double bh = b * Half;
    const double wh = tw * Half;
    Drawn drawn;
    if (flangeOnTop) {
        drawn.loops = {ProfileLoop::polygon({{-wh, 0},
                                             {wh, 0},
                                             {wh, h - tf},
                                             {bh, h - tf},
                                             {bh, h},
                                             {-bh, h},
                                             {-bh, h - tf},
                                             {-wh, h - tf}})};
    } else {
        drawn.loops = {ProfileLoop::polygon(
            {{-bh, 0}, {bh, 0}, {bh, tf}, {wh, tf}, {wh, h}, {-wh, h}, {-wh, tf}, {-bh, tf}})};
    }
    // The web wall runs from the flange's centre line to its own free end. With h = 100 and tf =
    // 10 that is from y = 95 down to 0 when the flange is on top, and from 5 up to 100 when it is
    // at the bottom.
    const double yf = flangeOnTop ? h - tf * Half : tf * Half;
    const double webEnd = flangeOnTop ? 0.0 : h;
    drawn.walls = {{{-bh, yf}, {0, yf}, tf}, {{0, yf}, {bh, yf}, tf}, {{0, yf}, {0, webEnd}, tw}};
    return drawn;
}

// A box of outer width and height with the given top, bottom, left and right thicknesses: one cell.
Drawn box(double w, double h, double top, double bottom, double left, double right) {
    Drawn drawn;
    drawn.loops = {rectangle(0, 0, w, h), rectangle(left, bottom, w - right, h - top)};
    // The corners of the centre-line ring lie half a wall in from the outer faces: a width of 100
    // with a right wall of 8 puts b at x = 96.
    const Point2 a{left * Half, bottom * Half};
    const Point2 b{w - right * Half, bottom * Half};
    const Point2 c{w - right * Half, h - top * Half};
    const Point2 e{left * Half, h - top * Half};
    // The ring runs counter-clockwise from the bottom left corner, so the thicknesses stand as
    // bottom, right, top, left and not in the order of the parameters.
    drawn.walls = {{a, b, bottom}, {b, c, right}, {c, e, top}, {e, a, left}};
    return drawn;
}

Drawn cross(const std::vector<double>& d) {
    const double arms = d[0], tv = d[1], h = d[2], th = d[3];
    // The first dimension is the length of both arms together, without the upright between them:
    // arms of 80 and an upright of 10 give a half width of 45.
    const double half = (arms + tv) * Half;
    Drawn drawn;
    drawn.loops = {ProfileLoop::polygon({{-tv * Half, -h * Half},
                                         {tv * Half, -h * Half},
                                         {tv * Half, -th * Half},
                                         {half, -th * Half},
                                         {half, th * Half},
                                         {tv * Half, th * Half},
                                         {tv * Half, h * Half},
                                         {-tv * Half, h * Half},
                                         {-tv * Half, th * Half},
                                         {-half, th * Half},
                                         {-half, -th * Half},
                                         {-tv * Half, -th * Half}})};
    drawn.walls = {{{0, 0}, {0, h * Half}, tv},
                   {{0, 0}, {0, -h * Half}, tv},
                   {{0, 0}, {half, 0}, th},
                   {{0, 0}, {-half, 0}, th}};
    return drawn;
}

Drawn hSection(const std::vector<double>& d) {
    const double web = d[0], flanges = d[1], h = d[2], tw = d[3];
    // The second dimension is the thickness of both flanges together and the first is the clear
    // width between them. A web of 80 with flanges of 20 gives tf = 10, inner = 40 and outer = 50.
    const double tf = flanges * Half;
    const double inner = web * Half;
    const double outer = inner + tf;
    Drawn drawn;
    drawn.loops = {ProfileLoop::polygon({{-outer, -h * Half},
                                         {-inner, -h * Half},
                                         {-inner, -tw * Half},
                                         {inner, -tw * Half},
                                         {inner, -h * Half},
                                         {outer, -h * Half},
                                         {outer, h * Half},
                                         {inner, h * Half},
                                         {inner, tw * Half},
                                         {-inner, tw * Half},
                                         {-inner, h * Half},
                                         {-outer, h * Half}})};
    const double x = inner + tf * Half;
    drawn.walls = {{{-x, 0}, {-x, h * Half}, tf},
                   {{-x, 0}, {-x, -h * Half}, tf},
                   {{x, 0}, {x, h * Half}, tf},
                   {{x, 0}, {x, -h * Half}, tf},
                   {{-x, 0}, {x, 0}, tw}};
    return drawn;
}

// The flange stands upright from x = 0 to tf, and the web reaches a further `web` beyond it, so
// the whole width is tf + web. The section is centred on y = 0.
Drawn uprightTee(const std::vector<double>& d) {
    const double h = d[0], web = d[1], tf = d[2], tw = d[3];
    Drawn drawn;
    drawn.loops = {ProfileLoop::polygon({{0, -h * Half},
                                         {tf, -h * Half},
                                         {tf, -tw * Half},
                                         {tf + web, -tw * Half},
                                         {tf + web, tw * Half},
                                         {tf, tw * Half},
                                         {tf, h * Half},
                                         {0, h * Half}})};
    const double x = tf * Half;
    drawn.walls = {{{x, 0}, {x, h * Half}, tf}, {{x, 0}, {x, -h * Half}, tf}, {{x, 0}, {tf + web, 0}, tw}};
    return drawn;
}

// The forms whose flanges stand out of a web of clear height `clear` and full height `h`: an I
// (overhangs to both sides), a channel (to one side) or a zed (top to one side, bottom to the other).
enum class Overhang { Both, Right, Opposite };

Drawn flanged(const std::vector<double>& d, Overhang overhang) {
    const double out = d[0], tw = d[1], clear = d[2], h = d[3];
    // The flange thickness isn't given but follows from the two heights: h = 100 and clear = 80
    // give 10. Equal heights would leave no flange and are refused too.
    const double tf = (h - clear) * Half;
    if (!(tf > 0.0)) {
        throw std::invalid_argument("the web is taller than the section");
    }
    const double w = tw * Half;
    const double share = overhang == Overhang::Both ? out * Half : out;
    // An end without an overhang stops at the web's face, w or -w. The top right overhang is there
    // in all three cases.
    const double topLeft = overhang == Overhang::Both ? -w - share : -w;
    const double topRight = w + share;
    const double bottomLeft = overhang == Overhang::Right ? -w : -w - share;
    const double bottomRight = overhang == Overhang::Opposite ? w : w + share;
    const double y = h * Half;
    const double yi = clear * Half;
    Drawn drawn;
    // Where a flange doesn't stand out, its inner corner falls on the web's corner, so the loop
    // holds that point twice in a row.
    drawn.loops = {ProfileLoop::polygon({{bottomLeft, -y},
                                         {bottomRight, -y},
                                         {bottomRight, -yi},
                                         {w, -yi},
                                         {w, yi},
                                         {topRight, yi},
                                         {topRight, y},
                                         {topLeft, y},
                                         {topLeft, yi},
                                         {-w, yi},
                                         {-w, -yi},
                                         {bottomLeft, -yi}})};
    const double yc = y - tf * Half;
    drawn.walls = {{{0, -yc}, {0, yc}, tw}};
    const auto flange = [&](double level, double end) {
        if (std::abs(end) > w) {
            drawn.walls.push_back({{0, level}, {end, level}, tf});
        }
    };
    flange(yc, topRight);
    flange(yc, topLeft);
    flange(-yc, bottomRight);
    flange(-yc, bottomLeft);
    return drawn;
}

// The channel opens upwards: the base of thickness tb lies on y = 0, and two legs of thickness tl
// reach up to h, the full height.
Drawn uprightChannel(const std::vector<double>& d) {
    const double tl = d[0], tb = d[1], h = d[2], w = d[3];
    const double x = w * Half;
    Drawn drawn;
    drawn.loops = {ProfileLoop::polygon(
        {{-x, 0}, {x, 0}, {x, h}, {x - tl, h}, {x - tl, tb}, {-x + tl, tb}, {-x + tl, h}, {-x, h}})};
    // The legs' centre lines lie half a leg in from the outer faces: w = 60 and tl = 4 give xc =
    // 28.
    const double xc = x - tl * Half;
    const double yc = tb * Half;
    drawn.walls = {{{-xc, yc}, {xc, yc}, tb}, {{-xc, yc}, {-xc, h}, tl}, {{xc, yc}, {xc, h}, tl}};
    return drawn;
}

Drawn hexagon(const std::vector<double>& d) {
    // c is the horizontal run of a slanted edge, from the point at the left or right to the flat
    // top or bottom. The flat edges are w - 2 * c long.
    const double c = d[0], w = d[1], h = d[2];
    const double x = w * Half;
    const double y = h * Half;
    // A solid section has no walls to follow, so its torsion constant comes from solving the
    // stress function on the outline.
    Drawn drawn{{ProfileLoop::polygon({{-x, 0}, {-x + c, -y}, {x - c, -y}, {x, 0}, {x - c, y}, {-x + c, y}})},
                {},
                {},
                Twist::StressFunction};
    return drawn;
}

Drawn hat(const std::vector<double>& d) {
    const double h = d[0], t = d[1], crown = d[2], brim = d[3];
    // The crown width is measured over the outer faces, while the brim is what stands out on each
    // side: crown 50, t 2 and brim 15 give o = 25, i = 23 and a full width of 80.
    const double o = crown * Half;
    const double i = o - t;
    Drawn drawn;
    drawn.loops = {ProfileLoop::polygon({{i, 0},
                                         {o + brim, 0},
                                         {o + brim, t},
                                         {o, t},
                                         {o, h},
                                         {-o, h},
                                         {-o, t},
                                         {-o - brim, t},
                                         {-o - brim, 0},
                                         {-i, 0},
                                         {-i, h - t},
                                         {i, h - t}})};
    const double xc = o - t * Half;
    const double yb = t * Half;
    const double yt = h - t * Half;
    // The hat is open below, so its walls form one chain, from brim to leg to crown and down
    // again, and close no cell.
    drawn.walls = {{{-xc, yt}, {xc, yt}, t},
                   {{-xc, yt}, {-xc, yb}, t},
                   {{xc, yt}, {xc, yb}, t},
                   {{-xc, yb}, {-o - brim, yb}, t},
                   {{xc, yb}, {o + brim, yb}, t}};
    return drawn;
}

// A hat on a plate: the cell the hat closes on the plate, and the brims bonded to the plate beside it.
Drawn hatOnPlate(const std::vector<double>& d) {
    const double w = d[0], h = d[1], crown = d[2], t = d[3], plate = d[4];
    const double x = w * Half;
    const double o = crown * Half;
    const double i = o - t;
    // The brims lie on the plate, so beside the hat the section is solid up to this height. h
    // counts from the underside of the plate, not from its top.
    const double top = plate + t;
    Drawn drawn;
    drawn.loops = {
        ProfileLoop::polygon({{-x, 0}, {x, 0}, {x, top}, {o, top}, {o, h}, {-o, h}, {-o, top}, {-x, top}}),
        rectangle(-i, plate, i, h - t)};
    const double xc = o - t * Half;
    const double yb = plate * Half;
    const double yt = h - t * Half;
    // The first four walls are the closed ring, whose legs run down to the plate's centre line.
    // The last two stand for brim and plate acting as one, hence the summed thickness, and start
    // at the ring's bottom corners so that they join it.
    drawn.walls = {{{-xc, yb}, {xc, yb}, plate},   {{xc, yb}, {xc, yt}, t},
                   {{xc, yt}, {-xc, yt}, t},       {{-xc, yt}, {-xc, yb}, t},
                   {{xc, yb}, {x, yb}, plate + t}, {{-xc, yb}, {-x, yb}, plate + t}};
    return drawn;
}

// Two cells side by side sharing the middle wall; where the two cells' top or bottom walls lie at
// different heights, the middle wall runs between all of those heights.
Drawn doubleBox(const std::vector<double>& d) {
    const double w = d[0], h = d[1], split = d[2], tl = d[3], tm = d[4], tr = d[5];
    const double leftTop = d[6], leftBottom = d[7], rightTop = d[8], rightBottom = d[9];
    Drawn drawn;
    // `split` is the middle wall's centre line, so each hole stops half of tm short of it.
    drawn.loops = {rectangle(0, 0, w, h), rectangle(tl, leftBottom, split - tm * Half, h - leftTop),
                   rectangle(split + tm * Half, rightBottom, w - tr, h - rightTop)};
    const double xl = tl * Half;
    const double xr = w - tr * Half;
    const double lb = leftBottom * Half, lt = h - leftTop * Half;
    const double rb = rightBottom * Half, rt = h - rightTop * Half;
    std::vector<double> levels{lb, lt, rb, rt};
    std::sort(levels.begin(), levels.end());
    // Equal heights must be merged, or the loop below would make a middle wall of no length. With
    // equal wall thicknesses on both sides just two levels remain, and the middle wall is one
    // piece.
    levels.erase(std::unique(levels.begin(), levels.end()), levels.end());
    // The outer walls: left (0), left bottom (1), left top (2), right (3), right bottom (4), right top (5).
    drawn.walls = {
        {{xl, lb}, {xl, lt}, tl}, {{xl, lb}, {split, lb}, leftBottom},  {{split, lt}, {xl, lt}, leftTop},
        {{xr, rb}, {xr, rt}, tr}, {{split, rb}, {xr, rb}, rightBottom}, {{xr, rt}, {split, rt}, rightTop}};
    // Wall 0 was drawn upwards, but the left cell goes down it, hence false; the other outer walls
    // were drawn in the direction of their cell.
    Cell left{{1, true}, {2, true}, {0, false}};
    Cell right{{3, true}, {5, true}, {4, true}};
    // With lb = 5, rb = 10 and lt = rt = 95 the levels are 5, 10 and 95. The piece from 5 to 10
    // belongs to the left cell alone, the one from 10 to 95 to both.
    for (std::size_t k = 0; k + 1 < levels.size(); ++k) {
        // Taken before the push, so that it is the index the new wall gets.
        const std::size_t wall = drawn.walls.size();
        drawn.walls.push_back({{split, levels[k]}, {split, levels[k + 1]}, tm});
        // Up the middle wall is counter-clockwise for the left cell, down it for the right one.
        if (levels[k] >= lb && levels[k + 1] <= lt) {
            left.push_back({wall, true});
        }
        if (levels[k] >= rb && levels[k + 1] <= rt) {
            right.push_back({wall, false});
        }
    }
    drawn.cells = {left, right};
    return drawn;
}

// The number of dimensions must have been checked before, as standardSectionValues does. A form
// left at the default twist is worked out from its walls.
Drawn draw(SectionForm form, const std::vector<double>& d) {
    switch (form) {
        case SectionForm::Rod:
        case SectionForm::Tube:
        case SectionForm::Tube2:
            return round(d, form);
        case SectionForm::L:
            return angle(d);
        case SectionForm::I:
            return iBeam(d);
        case SectionForm::Chan:
            return channel(d[0], d[1], d[2], d[3]);
        case SectionForm::T:
            return tee(d, true);
        case SectionForm::T2:
            return tee(d, false);
        case SectionForm::Box:
            // One thickness serves top and bottom, the other both sides; Box1 gives all four in
            // the order box takes them.
            return box(d[0], d[1], d[2], d[2], d[3], d[3]);
        case SectionForm::Box1:
            return box(d[0], d[1], d[2], d[3], d[4], d[5]);
        case SectionForm::Bar:
            return {{rectangle(0, 0, d[0], d[1])}, {}, {}, Twist::Rectangle};
        case SectionForm::Cross:
            return cross(d);
        case SectionForm::H:
            return hSection(d);
        case SectionForm::T1:
            return uprightTee(d);
        case SectionForm::I1:
            return flanged(d, Overhang::Both);
        case SectionForm::Chan1:
            return flanged(d, Overhang::Right);
        case SectionForm::Z:
            return flanged(d, Overhang::Opposite);
        case SectionForm::Chan2:
            return uprightChannel(d);
        case SectionForm::Hexa:
            return hexagon(d);
        case SectionForm::Hat:
            return hat(d);
        case SectionForm::Hat1:
            return hatOnPlate(d);
        case SectionForm::DBox:
            return doubleBox(d);
    }
    throw std::invalid_argument("no such form");
}

// Strictly inside: a point on an edge is on the outline, where the stress function is 0.
bool inside(const std::vector<Point2>& polygon, Point2 p, double tolerance) {
    // The first pass turns away points on the outline, since the crossing count below may put them
    // on either side. An edge of no length gives a NaN here, fails the comparisons and is passed
    // over.
    for (std::size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++) {
        const Point2 a = polygon[j];
        const Point2 b = polygon[i];
        const double length = std::hypot(b.x - a.x, b.y - a.y);
        // Where the point's foot falls on the edge, from 0 at a to 1 at b; outside that range the
        // distance to the endless line says nothing about the edge.
        const double along = ((p.x - a.x) * (b.x - a.x) + (p.y - a.y) * (b.y - a.y)) / (length * length);
        const double off = std::abs((b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x)) / length;
        if (along >= 0.0 && along <= 1.0 && off <= tolerance) {
            return false;
        }
    }
    // Counts the edges a ray towards larger x crosses; an odd count means inside.
    bool in = false;
    for (std::size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++) {
        const Point2 a = polygon[i];
        const Point2 b = polygon[j];
        // One end is tested as above and the other as not above, so a ray through a corner where
        // the outline passes from below to above counts once. The test also keeps level edges away
        // from the division by b.y - a.y.
        if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) {
            in = !in;
        }
    }
    return in;
}

}  // namespace

std::size_t dimensionCount(SectionForm form) {
    // The signed number lets one range test catch negative values as well. The 0 for an unknown
    // form is what standardSectionValues takes as a refusal.
    const auto index = static_cast<std::int32_t>(form);
    return index >= 0 && index < SectionFormCount ? DimensionCounts[static_cast<std::size_t>(index)] : 0;
}

std::optional<SectionForm> sectionFormNamed(std::string_view name) {
    // In the order of the forms' numbers.
    static constexpr std::array<std::string_view, SectionFormCount> Names{
        "ROD", "TUBE", "TUBE2", "L", "I",     "CHAN", "T",    "BOX",  "BAR", "CROSS", "H",
        "T1",  "I1",   "CHAN1", "Z", "CHAN2", "T2",   "BOX1", "HEXA", "HAT", "HAT1",  "DBOX"};
    // The match is exact, so lower case or padded names give no form.
    const auto* found = std::find(Names.begin(), Names.end(), name);
    if (found == Names.end()) {
        return std::nullopt;
    }
    // The position in Names becomes the form's number, so a name put in out of order would shift
    // all the forms after it.
    return static_cast<SectionForm>(found - Names.begin());
}

// Solves for a stress function whose Laplacian is -2 inside and which is 0 on the outline; the
// torsion constant is twice its integral. A square of side 2 with 2 cells across has one inner
// point, where 4 * phi = 2, so phi = 0.5 and the result is 1; more cells bring it nearer to the
// true 2.25.
double polygonTorsion(const std::vector<Point2>& polygon, int cellsAcross) {
    if (polygon.size() < 3 || cellsAcross < 1) {
        throw std::invalid_argument("the stress function needs a polygon and a grid");
    }
    double x0 = polygon.front().x, x1 = x0, y0 = polygon.front().y, y1 = y0;
    for (const Point2& p : polygon) {
        x0 = std::min(x0, p.x);
        x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y);
        y1 = std::max(y1, p.y);
    }
    // A polygon of no extent, or of one past the largest number, has no grid to solve on.
    const double step = std::max(x1 - x0, y1 - y0) / cellsAcross;
    if (!std::isfinite(step) || !(step > 0.0)) {
        throw std::invalid_argument("the polygon has no extent to twist");
    }
    // One more point than cells, rounded up so that the shorter side is covered too: 100 by 60
    // with 96 cells across gives 97 by 59 points.
    const int nx = static_cast<int>(std::ceil((x1 - x0) / step)) + 1;
    const int ny = static_cast<int>(std::ceil((y1 - y0) / step)) + 1;
    // Unknowns at the grid points inside; the stress function is 0 on and outside the outline.
    const auto at = [nx](int i, int j) {
        return static_cast<std::size_t>(j) * static_cast<std::size_t>(nx) + static_cast<std::size_t>(i);
    };
    // Row ny starts just past the last point, so at(0, ny) is the size of the grid. A -1 marks a
    // point where the function is known to be 0.
    std::vector<int> unknown(at(0, ny), -1);
    int count = 0;
    for (int j = 0; j < ny; ++j) {
        for (int i = 0; i < nx; ++i) {
            // The tolerance scales with the cell, so the same shape in other units picks the same
            // points, apart from rounding.
            if (inside(polygon, {x0 + i * step, y0 + j * step}, step * OnOutline)) {
                unknown[at(i, j)] = count++;
            }
        }
    }
    std::vector<Eigen::Triplet<double>> entries;
    const std::array<std::array<int, 2>, 4> neighbours{{{1, 0}, {-1, 0}, {0, 1}, {0, -1}}};
    for (int j = 0; j < ny; ++j) {
        for (int i = 0; i < nx; ++i) {
            const int row = unknown[at(i, j)];
            if (row < 0) {
                continue;
            }
            // The five-point form of the negative Laplacian, multiplied by step * step; the load
            // carries the same factor.
            entries.emplace_back(row, row, 4.0);
            for (const auto& [di, dj] : neighbours) {
                const int ni = i + di, nj = j + dj;
                if (ni >= 0 && ni < nx && nj >= 0 && nj < ny) {
                    // A neighbour on or outside the outline has the value 0 and adds nothing to
                    // the equation, so it needs no entry.
                    if (const int col = unknown[at(ni, nj)]; col >= 0) {
                        entries.emplace_back(row, col, -1.0);
                    }
                }
            }
        }
    }
    Eigen::SparseMatrix<double> laplacian(count, count);
    laplacian.setFromTriplets(entries.begin(), entries.end());
    const Eigen::VectorXd load = Eigen::VectorXd::Constant(count, 2.0 * step * step);
    // The matrix is symmetric and positive definite, because neighbours refer to each other with
    // the same -1, which is what this factorisation relies on.
    const Eigen::SimplicialLDLT<Eigen::SparseMatrix<double>> solver(laplacian);
    const Eigen::VectorXd phi = solver.solve(load);
    return 2.0 * phi.sum() * step * step;
}

std::optional<SectionValues> standardSectionValues(SectionForm form, const std::vector<double>& dimensions) {
    // Must come before draw, which indexes the dimensions without looking at their number.
    if (dimensionCount(form) == 0 || dimensions.size() != dimensionCount(form)) {
        return std::nullopt;
    }
    // A dimension of none or less draws no face (a wall without thickness, a leg without length).
    for (const double value : dimensions) {
        if (!std::isfinite(value) || !(value > 0.0)) {
            return std::nullopt;
        }
    }
    // Dimensions that are each valid can still contradict one another, such as a web taller than
    // its section. The functions called here report that with invalid_argument; other exceptions
    // pass through to the caller.
    try {
        const Drawn drawn = draw(form, dimensions);
        SectionValues values;
        values.area = areaProperties(drawn.loops);
        switch (drawn.twist) {
            case Twist::Polar:
                // The sum of the two area moments is the torsion constant for circles and rings
                // alone, so no other form may use this case.
                values.torsion = values.area.ixx + values.area.iyy;
                values.shearCentre = values.area.centroid;
                break;
            case Twist::Rectangle:
                // Reads the two sides from the dimensions, not from the outline. Like the other
                // solid forms, the bar is symmetric about two axes, so its shear centre is its
                // centroid.
                values.torsion = rectangleTorsion(dimensions[0], dimensions[1]);
                values.shearCentre = values.area.centroid;
                break;
            case Twist::StressFunction: {
                // The grid's error is first-order in its cell at slanted edges: two grids extrapolate it
                // away.
                const auto& outline = drawn.loops.front().points;
                // Halving the cell halves a first-order error: if the true value is 100 and the
                // coarse grid gives 104, the fine one gives 102, and 2 * 102 - 104 = 100. The fine
                // grid must therefore have exactly twice the cells.
                values.torsion =
                    2.0 * polygonTorsion(outline, 2 * CoarseCells) - polygonTorsion(outline, CoarseCells);
                values.shearCentre = values.area.centroid;
                break;
            }
            case Twist::Walls: {
                // Only doubleBox names its cells. The other walled forms pass just their walls,
                // and so do box and hatOnPlate, whose walls close a single ring. The area values
                // above still come from the full outline, not from these centre lines.
                const ThinWalledProperties walls = drawn.cells.empty()
                                                       ? thinWalledProperties(drawn.walls)
                                                       : thinWalledProperties(drawn.walls, drawn.cells);
                values.torsion = walls.torsion;
                values.shearCentre = walls.shearCentre;
                break;
            }
        }
        return values;
    } catch (const std::invalid_argument&) {
        return std::nullopt;
    }
}

}  // namespace host
