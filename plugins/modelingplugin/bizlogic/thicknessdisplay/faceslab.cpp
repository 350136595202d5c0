// The slab of an unmeshed face.

#include "plugins/modelingplugin/bizlogic/thicknessdisplay/faceslab.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace drovek::vorla::plugin::modeling {

namespace {

constexpr std::size_t Corners = 3;
constexpr unsigned WordBits = 32;

// The first three entries index the positions and the last three the normals. The two lists may
// differ in length, so each is checked against its own.
bool withinTessellation(const FaceTessellation& face, const TessTriangle& triangle) {
    const auto inside = [](std::int32_t index, std::size_t size) {
        return index >= 0 && static_cast<std::size_t>(index) < size;
    };
    for (std::size_t c = 0; c < Corners; ++c) {
        if (!inside(triangle[c], face.positions.size()) ||
            !inside(triangle[Corners + c], face.normals.size())) {
            return false;
        }
    }
    return true;
}

Zyn::ZynFloat3DPoint along(const Zyn::ZynFloat3DPoint& point, const Zyn::ZynFloat3DPoint& normal,
                           float distance) {
    return {point.x + (normal.x * distance), point.y + (normal.y * distance),
            point.z + (normal.z * distance)};
}

}  // namespace

// Ordering the pair gives an edge one key in both directions: (5, 2) and (2, 5) both become 2 in
// the high word and 5 in the low. The cast to 32 unsigned bits keeps a negative index from
// spilling into the other half.
std::uint64_t EdgeUses::key(std::int32_t a, std::int32_t b) {
    const auto low = static_cast<std::uint32_t>(std::min(a, b));
    const auto high = static_cast<std::uint32_t>(std::max(a, b));
    return (static_cast<std::uint64_t>(low) << WordBits) | high;
}

// Adds to the edges of earlier calls, then files them all anew. Counting the same triangles twice
// doubles their uses, and a free edge would no longer count as 1.
void EdgeUses::countTriangles(const std::vector<TessTriangle>& triangles) {
    edges_.reserve(edges_.size() + (triangles.size() * Corners));
    for (const TessTriangle& triangle : triangles) {
        for (std::size_t c = 0; c < Corners; ++c) {
            const std::int32_t a = triangle[c];
            const std::int32_t b = triangle[(c + 1) % Corners];
            edges_.push_back({std::min(a, b), std::max(a, b)});
        }
    }
    fileDense();
}

// A counting sort by smaller index. One triangle 0, 1, 2 gives the edges (0, 1), (1, 2), (0, 2);
// firstUse_ becomes 0, 2, 3 and larger_ becomes 1, 2, 2, so vertex 0 owns the first two places and
// vertex 1 the third.
void EdgeUses::fileDense() {
    // No tessellation numbers more vertices than its triangles have corners.
    const auto range = static_cast<std::int64_t>(edges_.size());
    // The bound also limits the array: a stray huge index goes to the hash and does not size
    // firstUse_.
    const auto dense = [range](std::int32_t smaller) { return smaller >= 0 && smaller < range; };
    std::int32_t highest = -1;
    for (const auto& [smaller, larger] : edges_) {
        if (dense(smaller)) {
            highest = std::max(highest, smaller);
        }
    }
    // One place for each vertex up to the highest, and one for the end of the last. With no dense
    // edge a single zero remains, so back() below still has an element to read.
    firstUse_.assign(static_cast<std::size_t>(highest) + 2, 0);
    // Every edge is counted again below, so counts kept from an earlier call would be added twice.
    sparse_.clear();
    for (const auto& [smaller, larger] : edges_) {
        if (dense(smaller)) {
            // Counted one place up, so that the running sum leaves each vertex's start in its own
            // place.
            ++firstUse_[static_cast<std::size_t>(smaller) + 1];
        } else {
            ++sparse_[key(smaller, larger)];
        }
    }
    for (std::size_t v = 1; v < firstUse_.size(); ++v) {
        firstUse_[v] += firstUse_[v - 1];
    }
    larger_.assign(firstUse_.back(), 0);
    // A moving write position per vertex; firstUse_ itself must keep the starts for uses().
    std::vector<std::uint32_t> next(firstUse_.begin(), firstUse_.end() - 1);
    for (const auto& [smaller, larger] : edges_) {
        if (dense(smaller)) {
            larger_[next[static_cast<std::size_t>(smaller)]++] = larger;
        }
    }
}

int EdgeUses::uses(std::int32_t a, std::int32_t b) const {
    const std::int32_t smaller = std::min(a, b);
    const std::int32_t larger = std::max(a, b);
    // Edges whose smaller index is beyond the array, or negative, are looked up in the hash.
    // Before anything is counted both are empty and the answer is 0.
    if (smaller >= 0 && static_cast<std::size_t>(smaller) + 1 < firstUse_.size()) {
        const auto first = larger_.begin() + firstUse_[static_cast<std::size_t>(smaller)];
        const auto last = larger_.begin() + firstUse_[static_cast<std::size_t>(smaller) + 1];
        return static_cast<int>(std::count(first, last, larger));
    }
    const auto found = sparse_.find(key(smaller, larger));
    return found == sparse_.end() ? 0 : found->second;
}

std::size_t appendFaceSlab(const FaceTessellation& face, const EdgeUses& edges, double thickness,
                           double offset, int base, SlabGeometry& slab) {
    return appendFaceSlab(
        face, [&edges](std::int32_t a, std::int32_t b) { return edges.uses(a, b); }, thickness, offset, base,
        slab);
}

std::size_t appendFaceSlab(const FaceTessellation& face, const EdgeUseCount& uses, double thickness,
                           double offset, int base, SlabGeometry& slab) {
    // Only the thickness decides here, unlike in appendElementSlab: a face with an offset but no
    // thickness draws nothing.
    if (std::fabs(thickness) < NoThickness) {
        return 0;
    }
    const auto upper = static_cast<float>(upperDistance(thickness, offset));
    const auto lower = static_cast<float>(lowerDistance(thickness, offset));
    // Chosen before the points are sized, so that a triangle left out leaves no gap in them. The
    // pointers refer into face.triangles.
    std::vector<const TessTriangle*> drawn;
    drawn.reserve(face.triangles.size());
    for (const TessTriangle& triangle : face.triangles) {
        if (withinTessellation(face, triangle)) {
            drawn.push_back(&triangle);
        }
    }
    const std::size_t first = slab.points.size();
    const std::size_t cornerCount = drawn.size() * Corners;
    // Each triangle gets its own corners, not shared with its neighbours: all top points first,
    // then all bottom points in the same order.
    slab.points.resize(first + (2 * cornerCount));
    for (std::size_t j = 0; j < drawn.size(); ++j) {
        for (std::size_t c = 0; c < Corners; ++c) {
            const TessTriangle& triangle = *drawn[j];
            const Zyn::ZynFloat3DPoint& point = face.positions[static_cast<std::size_t>(triangle[c])];
            const Zyn::ZynFloat3DPoint& normal =
                face.normals[static_cast<std::size_t>(triangle[Corners + c])];
            slab.points[first + (Corners * j) + c] = along(point, normal, upper);
            slab.points[first + cornerCount + (Corners * j) + c] = along(point, normal, -lower);
        }
    }
    // Indices count from base, while the points above are placed from first. With base 100 and two
    // triangles the bottom starts at 106, and the second triangle has tb = 103 and bb = 109.
    const int bottom = base + static_cast<int>(cornerCount);
    slab.triangles.reserve(slab.triangles.size() + (2 * cornerCount));
    for (std::size_t j = 0; j < drawn.size(); ++j) {
        const int tb = base + static_cast<int>(Corners * j);
        const int bb = bottom + static_cast<int>(Corners * j);
        slab.triangles.insert(slab.triangles.end(), {tb, tb + 1, tb + 2, bb, bb + 1, bb + 2});
        for (int e = 0; e < static_cast<int>(Corners); ++e) {
            const int next = (e + 1) % static_cast<int>(Corners);
            // Asks by the tessellation's vertex indices, since the slab's own points are never
            // shared. An edge with two uses lies inside the face and gets no wall.
            if (uses((*drawn[j])[static_cast<std::size_t>(e)], (*drawn[j])[static_cast<std::size_t>(next)]) ==
                1) {
                slab.quadrilaterals.insert(slab.quadrilaterals.end(), {tb + e, tb + next, bb + next, bb + e});
            }
        }
    }
    // Triangles, not points: each one added six points to the slab.
    return drawn.size();
}

}  // namespace drovek::vorla::plugin::modeling
