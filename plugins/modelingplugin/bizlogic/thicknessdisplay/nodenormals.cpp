// Element normals at a node.

#include "plugins/modelingplugin/bizlogic/thicknessdisplay/nodenormals.h"

#include <algorithm>
#include <cstddef>

#include "plugins/modelingplugin/bizlogic/toolkit/unitvector.h"

namespace drovek::vorla::plugin::modeling {

namespace {

constexpr std::size_t LinearTriangle = 3;
constexpr std::size_t QuadraticTriangle = 6;
constexpr std::size_t LinearQuadrilateral = 4;
constexpr std::size_t QuadraticQuadrilateral = 8;

// The sides run from p0 to p1 and from p1 to p2, so the order of the corners sets the direction:
// reversing it gives the opposite normal.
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
    if (count == LinearTriangle || count == QuadraticTriangle) {
        return cornerNormal(positions[0], positions[1], positions[2]);
    }
    if (count != LinearQuadrilateral && count != QuadraticQuadrilateral) {
        return std::nullopt;
    }
    const auto corners = nodeIds.begin() + static_cast<std::ptrdiff_t>(LinearQuadrilateral);
    // The search stops after four ids, so a later node of an eight-node element finds nothing, and
    // normalOfElementAt then leaves that element out of the node's average.
    const auto found = std::find(nodeIds.begin(), corners, nodeId);
    if (found == corners) {
        return std::nullopt;
    }
    const auto k = static_cast<std::size_t>(found - nodeIds.begin());
    // The corner is taken with its next and previous ones: k = 0 uses corners 0, 1, 3 and k = 3
    // uses 3, 0, 2. Adding four before subtracting one keeps k = 0 from going below zero. On a
    // unit square the result is about 0.707 long at each corner.
    return cornerNormal(positions[k], positions[(k + 1) % LinearQuadrilateral],
                        positions[(k + LinearQuadrilateral - 1) % LinearQuadrilateral]);
}

NodePositions::NodePositions(const std::map<std::uint64_t, Zyn::ZynDouble3DPoint>& nodes) {
    if (nodes.empty()) {
        return;
    }
    // Up to one empty place for every node stands in the array; sparser ids are hashed.
    constexpr std::uint64_t PlacesPerNode = 2;
    first_ = nodes.begin()->first;
    const std::uint64_t span = nodes.rbegin()->first - first_;
    // The map is ordered, so its first and last ids bound the range. Ids 10, 11, 14 have span 4,
    // below 2 * 3, and get an array of five places; ids 1, 2, 100 have span 99 and are hashed.
    // dense_ then stays empty, which sends at() to the hash.
    if (span >= PlacesPerNode * nodes.size()) {
        sparse_.insert(nodes.begin(), nodes.end());
        return;
    }
    dense_.resize(span + 1);
    present_.resize(span + 1, false);
    for (const auto& [id, position] : nodes) {
        dense_[id - first_] = position;
        present_[id - first_] = true;
    }
}

Zyn::ZynDouble3DPoint NodePositions::at(std::uint64_t id) const {
    if (!dense_.empty()) {
        const std::uint64_t place = id - first_;
        // An id below first_ has wrapped to a huge place, so present_ is read only after both
        // range tests have passed.
        return id >= first_ && place < dense_.size() && present_[place] ? dense_[place]
                                                                        : Zyn::ZynDouble3DPoint{};
    }
    const auto found = sparse_.find(id);
    return found == sparse_.end() ? Zyn::ZynDouble3DPoint{} : found->second;
}

}  // namespace drovek::vorla::plugin::modeling
