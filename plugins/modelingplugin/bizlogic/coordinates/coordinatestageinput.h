#pragma once
// What the coordinate-system tool keeps of each of its point stages (origin, axis point, plane
// point), and the computations on picks it places the system with.

#include <cstdint>
#include <optional>
#include <vector>

#include "framework/bindings/zynpoint3d.h"
#include "host/api/base/entityreference.h"

namespace drovek::vorla::plugin::modeling {

struct CoordinateStageInput {
    // The stage is defined by `point` (typed, moved by the manipulator, or a pick that gave no
    // vertex or node) rather than by its picks.
    bool pointInput = false;
    Zyn::ZynDouble3DPoint point;
    // The picked vertices and nodes of the stage.
    host::EntityReferenceSequence picks;

    bool isPopulated() const { return pointInput || !picks.empty(); }
    void clear() { *this = CoordinateStageInput(); }
};

// The type ids of the entity kinds the tool tells apart, each made once from its key.
struct CoordinatePickTypes {
    std::vector<std::uint64_t> geometry;
    std::vector<std::uint64_t> axisGlyph;
    std::vector<std::uint64_t> systems;
    std::vector<std::uint64_t> points;
    std::uint64_t systemGroup = 0;

    static const CoordinatePickTypes& instance();
};

// Whether the reference is one of the markers the view shows on edges and axes.
bool isPointMarker(const host::EntityReference& reference);

// The references whose type id is among `types`, in input order.
host::EntityReferenceSequence filterByTypes(const host::EntityReferenceSequence& references,
                                            const std::vector<std::uint64_t>& types);
// Whether both hold the same references, whatever their order and repetitions.
bool sameEntitySet(const host::EntityReferenceSequence& a, const host::EntityReferenceSequence& b);
// The point of the first reference that gives one: a face or an edge its point under the screen
// position, a node, vertex or marker its location.
std::optional<Zyn::ZynDouble3DPoint> stagePointFromPicks(std::int32_t x, std::int32_t y,
                                                         const host::EntityReferenceSequence& references);

// How a system is turned: by its three Euler angles, or by an axis point and a plane point.
inline constexpr std::int32_t OrientationByAngles = 0;
inline constexpr std::int32_t OrientationByPoints = 1;

// An angle closer to zero than this is not given.
inline constexpr double AngleZeroThreshold = 5e-9;
// A manipulator move of less than this in every coordinate leaves the origin on its picked point.
inline constexpr double OriginMoveThreshold = 5e-5;

}  // namespace drovek::vorla::plugin::modeling
