// Element normals at a node.

#include "plugins/modelingplugin/bizlogic/thicknessdisplay/nodenormals.h"

#include <algorithm>
#include <cstddef>

#include "plugins/modelingplugin/bizlogic/toolkit/unitvector.h"

namespace drovek::vorla::plugin::modeling {

namespace {

constexpr std::size_t kLinearTriangle = 3;
constexpr std::size_t kQuadraticTriangle = 6;
constexpr std::size_t kLinearQuadrilateral = 4;
constexpr std::size_t kQuadraticQuadrilateral = 8;

Zyn::ZynDouble3DPoint cornerNormal(const Zyn::ZynDouble3DPoint& p0, const Zyn::ZynDouble3DPoint& p1,
                                   const Zyn::ZynDouble3DPoint& p2) {
    return crossProduct(normalizeVector(difference(p1, p0)), normalizeVector(difference(p2, p1)));
}

}  // namespace

std::optional<Zyn::ZynDouble3DPoint> elementNormalAtNode(const std::vector<std::uint64_t>& nodeIds,
                                                         const std::vector<Zyn::ZynDouble3DPoint>& positions,
                                                         std::uint64_t nodeId) {
    const std::size_t count = nodeIds.size();
    if (positions.size() != count) {
        return std::nullopt;
    }
    if (count == kLinearTriangle || count == kQuadraticTriangle) {
        return cornerNormal(positions[0], positions[1], positions[2]);
    }
    if (count != kLinearQuadrilateral && count != kQuadraticQuadrilateral) {
        return std::nullopt;
    }
    const auto corners = nodeIds.begin() + static_cast<std::ptrdiff_t>(kLinearQuadrilateral);
    const auto found = std::find(nodeIds.begin(), corners, nodeId);
    if (found == corners) {
        return std::nullopt;
    }
    const auto k = static_cast<std::size_t>(found - nodeIds.begin());
    return cornerNormal(positions[k], positions[(k + 1) % kLinearQuadrilateral],
                        positions[(k + kLinearQuadrilateral - 1) % kLinearQuadrilateral]);
}

}  // namespace drovek::vorla::plugin::modeling
