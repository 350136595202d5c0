#pragma once
// Bodies built in code: the parts that tests, examples and the workbench model with. Plates and
// blocks are boxes from a corner, cylinders and cones stand on their base centre along +Z, sheets are
// rectangles in the XY plane, a point body is one vertex. Every size must be positive; a bad size throws
// std::invalid_argument.

#include <array>
#include <cstdint>
#include <vector>

#include "framework/bindings/zynpoint3d.h"
#include "host/api/geometry/bodygeometry.h"

namespace host {

struct PlateSize {
    double length = 0.0;     // along X
    double width = 0.0;      // along Y
    double thickness = 0.0;  // along Z
};

struct BlockSize {
    double x = 0.0;
    double y = 0.0;
    double z = 0.0;
};

struct CylinderSize {
    double radius = 0.0;
    double height = 0.0;
};

// A frustum: the radius of its base and of its top, which differ (the top may be 0, an apex).
struct ConeSize {
    double baseRadius = 0.0;
    double topRadius = 0.0;
    double height = 0.0;
};

struct SheetSize {
    double length = 0.0;
    double width = 0.0;
};

class ShapeBuilder {
  public:
    static BodyGeometryPtr plate(const PlateSize& size, const Zyn::ZynDouble3DPoint& corner = {});
    static BodyGeometryPtr block(const BlockSize& size, const Zyn::ZynDouble3DPoint& corner = {});
    static BodyGeometryPtr cylinder(const CylinderSize& size, const Zyn::ZynDouble3DPoint& baseCentre = {});
    static BodyGeometryPtr cone(const ConeSize& size, const Zyn::ZynDouble3DPoint& baseCentre = {});
    static BodyGeometryPtr sheet(const SheetSize& size, const Zyn::ZynDouble3DPoint& corner = {});
    // A sheet of `faces` equal rectangles side by side along X, sewn where they meet: `size` is
    // the whole strip's. No faces, or a size that is not positive, throws std::invalid_argument.
    static BodyGeometryPtr strip(const SheetSize& size, std::uint32_t faces,
                                 const Zyn::ZynDouble3DPoint& corner = {});
    // A straight wire between two points (a beam's path).
    static BodyGeometryPtr line(const Zyn::ZynDouble3DPoint& from, const Zyn::ZynDouble3DPoint& to);
    // A point body: one vertex at `at` (finite coordinates, else std::invalid_argument).
    static BodyGeometryPtr point(const Zyn::ZynDouble3DPoint& at);
    // A sheet through a grid of points (rows of equal length, at least 2 x 2), the surface
    // approximating them within `tolerance`; a grid it cannot fit throws std::invalid_argument.
    static BodyGeometryPtr surfaceThrough(const std::vector<std::vector<Zyn::ZynDouble3DPoint>>& rows,
                                          double tolerance = 1e-3);
    // A facet body: one flat face per triangle (indexes into `points`), joined where triangles share
    // two corners, a solid when they close. A triangle without area or an index out of range throws
    // std::invalid_argument.
    static BodyGeometryPtr facets(const std::vector<Zyn::ZynDouble3DPoint>& points,
                                  const std::vector<std::array<std::uint32_t, 3>>& triangles);
};

}  // namespace host
