#pragma once
// The axis a joint turns or slides about, found from the shapes of its two sides: the axes of
// cylindrical and conical faces and of circular edges, the normals of flat faces, and where the
// sides lie. The joint tool places a joint on this axis when the user leaves the axis to it, and
// its preview and panel show it while the sides are being picked.

#include <cstdint>
#include <optional>

#include "framework/bindings/zynpoint3d.h"
#include "host/api/base/entityreference.h"
#include "host/api/base/utmposition.h"

namespace drovek::vorla::plugin::modeling {

struct JointAxis {
    Zyn::ZynDouble3DPoint location;
    Zyn::ZynDouble3DPoint direction;  // unit length
};

// The axis of the two sides: through the middle of the sides' centres, along an axis or normal the
// sides agree on, else along the line joining their centres, else along x.
JointAxis computeJointAxis(const host::EntityReferenceSequence& side1,
                           const host::EntityReferenceSequence& side2);

// The frame a joint on an axis along `direction` takes: its first axis the direction as given, its
// second square to it (across x, else y, else z), its third the product of the two. A direction too
// short to have one gives the model's axes.
host::Matrix3 axisFrameFromDirection(const Zyn::ZynDouble3DPoint& direction);

// What shape one picked piece, or one side, offers the axis.
enum class AxisFeatureKind : std::int32_t { Box = 0, Point = 1, Axis = 2, Plane = 3 };

struct AxisFeature {
    Zyn::ZynDouble3DPoint point;      // on the axis, on the plane, or where the piece is
    Zyn::ZynDouble3DPoint direction;  // the axis or the plane's normal; zero for a piece without
    double size = 0.0;                // an axis piece's half extent across its axis
    AxisFeatureKind kind = AxisFeatureKind::Box;
};

// The feature of one piece: a face's or edge's axis, a node's or vertex's place, an element's centre
// and normal, a flat face's middle and normal, else the middle of the piece's box. None for a
// reference to no such piece, or without the geometry kernel.
std::optional<AxisFeature> axisFeatureOf(const host::EntityReference& reference);

// Whether two directions lie within a degree of each other, either way round; a direction too
// short to have one is parallel to every direction.
bool areParallel(const Zyn::ZynDouble3DPoint& u, const Zyn::ZynDouble3DPoint& v);
// Whether b's point lies within `tolerance` of a's axis and the two run parallel.
bool areCoaxial(const AxisFeature& a, const AxisFeature& b, double tolerance);

// The feature a whole side agrees on, whether its pieces agree, and the centre of its pieces.
struct SideFeature {
    bool consistent = false;
    AxisFeature feature;
    Zyn::ZynDouble3DPoint centroid;
};
SideFeature sideAxisFeature(const host::EntityReferenceSequence& side);

}  // namespace drovek::vorla::plugin::modeling
