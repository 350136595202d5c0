/*
 * Tests four corners in stages: all on one line, then opposite edges crossing, then the signs of
 * the turns. A stage that finds a fault ends the check, so the turn test runs only when no
 * crossing was reported.
 */
#include "plugins/modelingplugin/bizlogic/beams/quadrilateral.h"

#include <algorithm>
#include <array>

namespace drovek::vorla::plugin::modeling {
namespace {

constexpr std::size_t Corners = 4;
constexpr std::int32_t NotFour = 0;
constexpr std::int32_t Defective = 1;
constexpr std::int32_t Proper = 2;
constexpr int Crossing = 1;

void mark(std::vector<std::int32_t>& edges, std::size_t edge) {
    const auto number = static_cast<std::int32_t>(edge);
    if (std::find(edges.begin(), edges.end(), number) == edges.end()) {
        edges.push_back(number);
    }
}

// Both products use the line through P1 and P2, so these must differ: if they coincide, both are
// zero wherever P0 and P3 lie. checkStressRecoveryPoints returns on coinciding points before it
// gets here.
bool allOnOneLine(const std::vector<Zyn::ZynDouble2DPoint>& p) {
    return (p[0].x - p[1].x) * (p[2].y - p[1].y) - (p[0].y - p[1].y) * (p[2].x - p[1].x) == 0.0 &&
           (p[3].y - p[2].y) * (p[1].x - p[2].x) - (p[3].x - p[2].x) * (p[1].y - p[2].y) == 0.0;
}

// The turn at each corner: the cross product of the edge coming in and the edge going out.
std::array<double, Corners> turns(const std::vector<Zyn::ZynDouble2DPoint>& p) {
    std::array<double, Corners> turn{};
    for (std::size_t k = 0; k < Corners; ++k) {
        const auto& before = p[(k + Corners - 1) % Corners];
        const auto& at = p[k];
        const auto& after = p[(k + 1) % Corners];
        turn[k] = (at.x - before.x) * (after.y - at.y) - (at.y - before.y) * (after.x - at.x);
    }
    return turn;
}

}  // namespace

std::int32_t findQuadrilateralDefects(const std::vector<Zyn::ZynDouble2DPoint>& points,
                                      std::vector<std::int32_t>& edges) {
    if (points.size() != Corners) {
        return NotFour;
    }
    if (allOnOneLine(points)) {
        for (std::size_t edge = 0; edge < Corners; ++edge) {
            mark(edges, edge);
        }
        return Defective;
    }
    if (host::getVector2DLocationRelation(points[0], points[1], points[2], points[3]) == Crossing) {
        mark(edges, 0);
        mark(edges, 2);
    }
    if (host::getVector2DLocationRelation(points[0], points[3], points[1], points[2]) == Crossing) {
        mark(edges, 1);
        mark(edges, 3);
    }
    // Entries present on entry count too, so `edges` must be passed in empty.
    if (!edges.empty()) {
        return Defective;
    }
    const auto turn = turns(points);
    // Four turns of one sign multiply to a positive value, one odd turn to a negative one. A
    // straight corner gives 0 and passes.
    if (turn[0] * turn[1] * turn[2] * turn[3] >= 0.0) {
        return Proper;
    }
    for (std::size_t k = 0; k < Corners; ++k) {
        const double previous = turn[(k + Corners - 1) % Corners];
        const double next = turn[(k + 1) % Corners];
        // The odd corner differs in sign from both neighbours. For (0,0), (4,0), (1,1), (0,4) the
        // turns are 16, 4, -8, 4, so k = 2 marks edges 1 and 2.
        if (previous * turn[k] < 0.0 && turn[k] * next < 0.0) {
            mark(edges, (k + Corners - 1) % Corners);
            mark(edges, k);
            break;
        }
    }
    return Defective;
}

}  // namespace drovek::vorla::plugin::modeling
