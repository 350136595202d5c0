#pragma once
// What a body's pieces are and how large: locations and boxes, the kind of surface or curve, planes,
// normals, tangents and axes, areas, lengths and volume. Every measure reads the body and changes
// nothing; a piece the body does not have throws std::out_of_range.

#include <cstdint>
#include <optional>

#include "framework/bindings/zynpoint3d.h"
#include "host/api/geometry/bodygeometry.h"
#include "host/api/geometry/box3.h"

namespace host {

enum class SurfaceKind : std::uint8_t { Plane, Cylinder, Cone, Sphere, Torus, Other };
enum class CurveKind : std::uint8_t { Line, Circle, Other };

struct Plane {
    Zyn::ZynDouble3DPoint origin;
    Zyn::ZynDouble3DPoint normal;
};

// The axis of a cylindrical or conical face or of a circular edge. The origin lies where the face's
// extent along the axis starts (the circle's centre for an edge); radius is the face's there, or the
// circle's.
struct Axis {
    Zyn::ZynDouble3DPoint origin;
    Zyn::ZynDouble3DPoint direction;
    double radius = 0.0;
    double length = 0.0;  // extent of the face along the axis; 0 for an edge
};

struct ParameterRange {
    double uMin = 0.0;
    double uMax = 0.0;
    double vMin = 0.0;
    double vMax = 0.0;
};

namespace measures {

Zyn::ZynDouble3DPoint vertexLocation(const BodyGeometry& body, std::uint32_t vertex);
// Vertex: its location; edge: the point at the middle of its length; face and body: centre of area
// or of volume.
Zyn::ZynDouble3DPoint midPoint(const BodyGeometry& body, TopoId id);
Box3 boundingBox(const BodyGeometry& body, TopoId id = TopoId::body());

SurfaceKind surfaceKind(const BodyGeometry& body, std::uint32_t face);
CurveKind curveKind(const BodyGeometry& body, std::uint32_t edge);
inline bool isPlanar(const BodyGeometry& body, std::uint32_t face) {
    return surfaceKind(body, face) == SurfaceKind::Plane;
}
std::optional<Plane> plane(const BodyGeometry& body, std::uint32_t face);
// Outward normal at the face's middle, or at the point of the face nearest to `near`.
Zyn::ZynDouble3DPoint normal(const BodyGeometry& body, std::uint32_t face);
Zyn::ZynDouble3DPoint normalNear(const BodyGeometry& body, std::uint32_t face,
                                 const Zyn::ZynDouble3DPoint& near);
// Unit tangent of an edge at the point nearest to `near`, along the edge's orientation.
Zyn::ZynDouble3DPoint tangentNear(const BodyGeometry& body, std::uint32_t edge,
                                  const Zyn::ZynDouble3DPoint& near);
// A circular edge's axis, a cylindrical or conical face's, or a body's first such face's.
std::optional<Axis> axis(const BodyGeometry& body, TopoId id);
ParameterRange parameterRange(const BodyGeometry& body, std::uint32_t face);

double area(const BodyGeometry& body, std::uint32_t face);
double area(const BodyGeometry& body);  // all faces
double length(const BodyGeometry& body, std::uint32_t edge);
double volume(const BodyGeometry& body);  // 0 for a sheet or a wire

}  // namespace measures

}  // namespace host
