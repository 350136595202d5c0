#include "plugins/modelingplugin/bizlogic/beams/quadrilateral.h"

#include <algorithm>
#include <array>

namespace drovek::vorla::plugin::modeling {
namespace {

constexpr std::size_t corners = 4;
constexpr std::int32_t notFour = 0;
constexpr std::int32_t defective = 1;
constexpr std::int32_t proper = 2;
constexpr int crossing = 1;

void mark(std::vector<std::int32_t>& edges, std::size_t edge) {
    const auto number = static_cast<std::int32_t>(edge);
    if (std::find(edges.begin(), edges.end(), number) == edges.end()) {
        edges.push_back(number);
    }
}

bool allOnOneLine(const std::vector<Zyn::ZynDouble2DPoint>& p) {
    return (p[0].x - p[1].x) * (p[2].y - p[1].y) - (p[0].y - p[1].y) * (p[2].x - p[1].x) == 0.0 &&
           (p[3].y - p[2].y) * (p[1].x - p[2].x) - (p[3].x - p[2].x) * (p[1].y - p[2].y) == 0.0;
}

// The turn at each corner: the cross product of the edge coming in and the edge going out.
std::array<double, corners> turns(const std::vector<Zyn::ZynDouble2DPoint>& p) {
    std::array<double, corners> turn{};
    for (std::size_t k = 0; k < corners; ++k) {
        const auto& before = p[(k + corners - 1) % corners];
        const auto& at = p[k];
        const auto& after = p[(k + 1) % corners];
        turn[k] = (at.x - before.x) * (after.y - at.y) - (at.y - before.y) * (after.x - at.x);
    }
    return turn;
}

}  // namespace

std::int32_t findQuadrilateralDefects(const std::vector<Zyn::ZynDouble2DPoint>& points,
                                      std::vector<std::int32_t>& edges) {
    if (points.size() != corners) {
        return notFour;
    }
    if (allOnOneLine(points)) {
        for (std::size_t edge = 0; edge < corners; ++edge) {
            mark(edges, edge);
        }
        return defective;
    }
    if (host::getVector2DLocationRelation(points[0], points[1], points[2], points[3]) == crossing) {
        mark(edges, 0);
        mark(edges, 2);
    }
    if (host::getVector2DLocationRelation(points[0], points[3], points[1], points[2]) == crossing) {
        mark(edges, 1);
        mark(edges, 3);
    }
    if (!edges.empty()) {
        return defective;
    }
    const auto turn = turns(points);
    if (turn[0] * turn[1] * turn[2] * turn[3] >= 0.0) {
        return proper;
    }
    for (std::size_t k = 0; k < corners; ++k) {
        const double previous = turn[(k + corners - 1) % corners];
        const double next = turn[(k + 1) % corners];
        if (previous * turn[k] < 0.0 && turn[k] * next < 0.0) {
            mark(edges, (k + corners - 1) % corners);
            mark(edges, k);
            break;
        }
    }
    return defective;
}

}  // namespace drovek::vorla::plugin::modeling
