#pragma once
// Cross-section profiles in their own plane (x, y): closed loops, the first the outline and the
// rest holes. The kernel gives their area properties, and sweeps them along an edge into a body.

#include <vector>

#include "framework/bindings/zynpoint3d.h"
#include "host/api/geometry/bodygeometry.h"
#include "host/api/geometry/box3.h"

namespace host {

struct Point2 {
    double x = 0.0;
    double y = 0.0;
    friend bool operator==(const Point2&, const Point2&) = default;
    friend Point2 operator*(Point2 p, double s) { return {p.x * s, p.y * s}; }
};

// A polygon (the last point joins the first) or a circle.
struct ProfileLoop {
    std::vector<Point2> points;
    Point2 centre;
    double radius = 0.0;  // > 0: a circle

    static ProfileLoop polygon(std::vector<Point2> corners) { return {std::move(corners), {}, 0.0}; }
    static ProfileLoop circle(Point2 centre, double radius) { return {{}, centre, radius}; }
    bool isCircle() const { return radius > 0.0; }
};

// Area properties about the centroid: ixx = integral of y^2, iyy = integral of x^2, ixy = integral
// of x*y; the principal moments i1 >= i2, and the angle from the x axis to the axis of i1.
struct AreaProperties {
    double area = 0.0;
    Point2 centroid;
    double ixx = 0.0;
    double iyy = 0.0;
    double ixy = 0.0;
    double i1 = 0.0;
    double i2 = 0.0;
    double principalAngle = 0.0;  // radians
    Box3 extent;                  // z is 0
};

// The loops must be closed and simple, holes inside the outline; a bad profile throws
// std::invalid_argument.
AreaProperties areaProperties(const std::vector<ProfileLoop>& loops);

// Where a profile sits along a path: its x axis, its scale at the end (a taper) and its offset
// in its own plane.
struct SweepPlacement {
    Zyn::ZynDouble3DPoint profileX{1, 0, 0};  // projected into the plane normal to the path's start
    double endScale = 1.0;
    Point2 offset;
};

struct SweepResult {
    BodyGeometryPtr body;
    bool selfIntersecting = false;
};

// The solid swept by the profile along one edge of a path body, the profile standing
// normal to the edge at its start; a taper grows the profile (and its offset) linearly to the end
// scale. A profile or path that cannot be swept throws std::invalid_argument.
SweepResult sweepProfile(const std::vector<ProfileLoop>& loops, const BodyGeometry& path, std::uint32_t edge,
                         const SweepPlacement& placement = {});

// A wall of a thin-walled section: a straight strip of constant thickness from one point to another.
struct Wall {
    Point2 from;
    Point2 to;
    double thickness = 0.0;
};

// Properties of a thin-walled section from the centre lines of its walls (terms of the order of
// the thickness squared neglected): area, centroid and second moments as for `AreaProperties`, the
// torsion constant and the shear centre.
struct ThinWalledProperties {
    double area = 0.0;
    Point2 centroid;
    double ixx = 0.0;
    double iyy = 0.0;
    double ixy = 0.0;
    double torsion = 0.0;
    Point2 shearCentre;
};

// Walls meet where their ends coincide and must make one connected section, open (no loop) or with
// one closed cell; a section of several cells, walls that do not connect, or a wall without length
// or thickness throw std::invalid_argument.
ThinWalledProperties thinWalledProperties(const std::vector<Wall>& walls);

// A closed cell of a section with several cells: its walls in order round it, each with whether it
// runs from `from` to `to` (true) or the other way as the cell is walked counter-clockwise.
struct CellWall {
    std::size_t wall = 0;
    bool forward = true;
};
using Cell = std::vector<CellWall>;

// The same for a section whose closed cells the caller names (two cells sharing a wall, as a
// double box): the cells' shear flows are those that twist every cell alike. A cell that names a
// wall that is not there, or walls that do not close, throws std::invalid_argument, as do the
// walls' own faults above.
ThinWalledProperties thinWalledProperties(const std::vector<Wall>& walls, const std::vector<Cell>& cells);

// The drawn polylines of a 1-D profile as the kernel keeps them: each polyline a curve through its
// points (closed when its last point is its first), sampled back into points along its curve by
// deflection, so that a straight piece gives its two ends. A polyline whose points all coincide
// gives its one point, and an empty one no point.
std::vector<std::vector<Point2>> profileOutline(const std::vector<std::vector<Point2>>& polylines);

// 1 when segment a-b crosses segment c-d at a point inside both; 2 when they touch or overlap
// (an end on the other, or collinear with a common part); 0 when they are apart.
int segmentRelation(Point2 a, Point2 b, Point2 c, Point2 d);

}  // namespace host
