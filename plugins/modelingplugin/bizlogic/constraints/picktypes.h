#pragma once
// The entity types the displacement-constraint tool lets the user pick, in groups chosen by the
// bits of a mask.

#include <cstdint>

#include "framework/bindings/zynpoint3d.h"
#include "framework/bindings/zynsequence.h"
#include "host/api/base/entityreference.h"

namespace drovek::vorla::plugin::modeling::constraintpicks {

// The groups of pickable types, by the mask bit that asks for each.
enum PickGroup : std::uint32_t {
    Geometry = 1U << 0,   // nodes, vertices, edges and faces
    AxisGlyph = 1U << 1,  // the preview's coordinate axes
    Points = 1U << 2,     // nodes and vertices
    EdgesAndFaces = 1U << 3,
    Constraints = 1U << 4,      // the six constraint kinds
    ConstraintGlyph = 1U << 5,  // the preview's fixed-component pieces
    TieReferencePoints = 1U << 6,
};

// What the region stages let the view offer: the direct approach also takes node-tie reference
// points.
inline constexpr std::uint32_t DirectRegionMask = Geometry | Constraints | TieReferencePoints;
inline constexpr std::uint32_t RemoteRegionMask = Geometry | Constraints;
// What of that becomes a region.
inline constexpr std::uint32_t DirectRegionPickMask = Geometry | TieReferencePoints;
inline constexpr std::uint32_t RemoteRegionPickMask = Geometry;
// What locates a remote point.
inline constexpr std::uint32_t RemotePointMask = Points | EdgesAndFaces;

// The type ids of every group whose bit is set, group after group in rising bit order; a type in
// two chosen groups appears twice. Bits above the last group are ignored.
Zyn::ZynSequence<std::uint32_t> getPickableTypeIDs(std::uint32_t mask);

// The picks whose type is of a group whose bit `mask` sets, in their order.
host::EntityReferenceSequence keepPickable(const host::EntityReferenceSequence& picks, std::uint32_t mask);

}  // namespace drovek::vorla::plugin::modeling::constraintpicks
