/*
 * Works out where a joint between two sets of picked pieces sits and which way it runs, and turns
 * a direction into a frame. Each piece is reduced to a feature: an axis, a plane, or just a place.
 * A walk over each side merges its features into one, with a flag for whether they agree, and a
 * centroid. The two merged features are then compared for a shared direction; failing that, the
 * line between the centroids is used, and last of all the x axis. Nothing is kept between calls,
 * and pieces that yield no feature are skipped.
 */
#include "plugins/modelingplugin/bizlogic/joints/jointaxis.h"

#include <cmath>
#include <numbers>
#include <vector>

#include "host/api/base/servicehelper.h"
#include "host/api/geometry/geometrykernel.h"
#include "host/api/geometry/geomtopo.h"
#include "host/api/keys/mesh.h"
#include "host/api/loads/locationhelper.h"
#include "host/api/mesh/meshhelper.h"
#include "host/api/selection/selectfilter.h"
#include "plugins/modelingplugin/bizlogic/toolkit/directionangles.h"
#include "plugins/modelingplugin/bizlogic/toolkit/interfacecast.h"
#include "plugins/modelingplugin/bizlogic/toolkit/unitvector.h"

namespace drovek::vorla::plugin::modeling {
namespace {

using Point = Zyn::ZynDouble3DPoint;
using QueryTool = Zyn::ZynSmartPointer<host::TevkIQueryToolInterface>;

// A vector shorter than this has no direction.
constexpr double ZeroLength = 5e-5;
// Directions closer than a degree are parallel; the slack keeps a degree exactly from counting.
constexpr double ParallelAngle = std::numbers::pi / 180.0;
constexpr double ComparisonSlack = 5e-9;
// Axes whose lines pass within this share of the pieces' mean size of each other are one axis.
constexpr double CoaxialShare = 0.05;
// A direction shorter than this, once made a unit, gives a joint the model's axes.
constexpr double FrameZeroLength = 5e-16;
// Where neither side offers a direction, the joint runs along x.
const Point FallbackDirection{1.0, 0.0, 0.0};

bool hasDirection(const Point& v) {
    return v.length() >= ZeroLength;
}

// The piece's half extent across `direction`: half its box's diagonal, seen square to the direction.
double featureSize(const QueryTool& tool, const host::EntityReference& reference, const Point& direction) {
    // The sine removes the part of the diagonal that runs along the direction. A box of 6 by 6 by
    // 8 seen along its side of 8 has a diagonal of about 11.66, of which about 8.49 lies across,
    // so the size is about 4.24.
    Point lower;
    Point upper;
    if (!hasDirection(direction) ||
        !tool->getBoundingBox(host::EntityReferenceSequence{reference}, lower, upper).isOk()) {
        // A size of zero lowers the mean that the coaxial tolerance is taken from. If both sizes
        // are zero the tolerance is zero too, and only axes whose points nearly coincide still
        // pass areCoaxial.
        return 0.0;
    }
    const Point diagonal = upper - lower;
    return std::abs(std::sin(radian(diagonal, direction)) * diagonal.length() * 0.5);
}

std::optional<AxisFeature> axisOfPiece(const QueryTool& tool, const host::EntityReference& reference) {
    Point point;
    Point direction;
    double radius = 0.0;
    const bool found =
        host::SelectFilter::isFace(reference)
            ? tool->getFaceAxis(reference, point, direction, radius).isOk()
            : host::SelectFilter::isEdge(reference) && tool->getEdgeAxis(reference, point, direction).isOk();
    if (!found) {
        return std::nullopt;
    }
    return AxisFeature{point, direction, featureSize(tool, reference, direction), AxisFeatureKind::Axis};
}

// Whatever is returned here has the kind Point, so sideAxisFeature uses its place for the centroid
// only; an element's normal never decides the joint's direction.
std::optional<AxisFeature> placeOfMeshItem(const host::EntityReference& reference) {
    using host::SelectFilter;
    // A node, vertex or element the model no longer holds has no place and adds nothing to its side.
    if (SelectFilter::isNode(reference) || SelectFilter::isVertex(reference)) {
        const auto location = host::LocationHelper::getLocation(reference);
        return location ? std::optional(AxisFeature{*location, {}, 0.0, AxisFeatureKind::Point})
                        : std::nullopt;
    }
    AxisFeature feature{{}, {}, 0.0, AxisFeatureKind::Point};
    if (SelectFilter::is1DElement(reference) || SelectFilter::is2DElement(reference)) {
        return host::MeshHelper::getElemLocNormal(reference, feature.point, feature.direction)
                   ? std::optional(feature)
                   : std::nullopt;
    }
    static const std::uint64_t ElementFace = host::EntityTypeID(host::entitytype::FEMElementFace).typeID();
    if (reference.typeId() == ElementFace) {
        return host::MeshHelper::getElemFaceLocNormal(reference, feature.point, feature.direction)
                   ? std::optional(feature)
                   : std::nullopt;
    }
    return std::nullopt;
}

// A flat face's middle and normal; the middle of the box of any other face or edge.
std::optional<AxisFeature> shapeOfPiece(const QueryTool& tool, const host::EntityReference& reference) {
    if (!host::SelectFilter::isFace(reference) && !host::SelectFilter::isEdge(reference)) {
        return std::nullopt;
    }
    const auto entity = tool->getEntity(host::topologyIdOf(reference));
    Zyn::ZynSmartPointer<host::ZynITevkFaceInterface> face;
    // Only a planar face with both a middle and a normal becomes a Plane. Without a normal it
    // keeps its middle as a Box, and without a middle it falls through to the bounding box below.
    if (!entity.isNull() && entity->getFace(face).isOk() && !face.isNull() && face->isPlanar()) {
        const host::GeomTopo piece(reference);
        if (const auto middle = piece.getMidPoint()) {
            const auto normal = piece.getNormal(*middle);
            return normal ? AxisFeature{*middle, *normal, 0.0, AxisFeatureKind::Plane}
                          : AxisFeature{*middle, {}, 0.0, AxisFeatureKind::Box};
        }
    }
    Point lower;
    Point upper;
    AxisFeature box;
    if (tool->getBoundingBox(host::EntityReferenceSequence{reference}, lower, upper).isOk()) {
        box.point = (lower + upper) * 0.5;
    }
    return box;
}

Point pointCentroid(const std::vector<Point>& points) {
    Point sum;
    for (const Point& p : points) {
        sum += p;
    }
    // An empty list returns the untouched start value instead of dividing by zero.
    return points.empty() ? sum : sum / static_cast<double>(points.size());
}

// Adds one piece's feature to what the side holds so far; false when the side can no longer agree.
struct SideWalk {
    SideFeature side;
    bool held = false;
    // The strongest kind met so far: it rises from Box to Plane to Axis and never falls back, so
    // once an axis is held no plane can replace it.
    AxisFeatureKind aggregate = AxisFeatureKind::Box;
    double sizeSum = 0.0;
    int axisCount = 0;
    std::vector<Point> points;

    bool addAxis(const AxisFeature& f) {
        // The new axis is counted before it is compared, so the tolerance comes from the mean that
        // includes it. With a held axis of size 10 and a new one of 20, the mean is 15 and the
        // lines may lie just under 0.75 apart.
        sizeSum += f.size;
        ++axisCount;
        if (aggregate == AxisFeatureKind::Axis) {
            if (areCoaxial(side.feature, f, sizeSum / axisCount * CoaxialShare)) {
                return true;
            }
            side.consistent = false;
            return false;
        }
        // The first axis takes the place of any plane held, and hold marks the side consistent
        // again even if its planes disagreed.
        aggregate = AxisFeatureKind::Axis;
        hold(f);
        return true;
    }
    bool addPlane(const AxisFeature& f) {
        if (aggregate != AxisFeatureKind::Axis) {
            aggregate = AxisFeatureKind::Plane;
        }
        if (!held) {
            hold(f);
            return true;
        }
        // The direction of a plane is its normal, so this asks whether the plane is square to a
        // held axis, or parallel to a held plane.
        if (areParallel(side.feature.direction, f.direction)) {
            return true;
        }
        side.consistent = false;
        // A plane that is not square to the axis held ends the side; planes that disagree do not.
        return aggregate != AxisFeatureKind::Axis;
    }
    void hold(const AxisFeature& f) {
        // The size is left at zero here; sideAxisFeature fills in the mean once the walk is over.
        side.feature = AxisFeature{f.point, f.direction, 0.0, f.kind};
        side.consistent = true;
        held = true;
    }
};

// Used when neither side agrees within itself: the first pair of axes, one from each side, that
// lie on one line decides. Features are worked out again for each comparison, so the cost grows
// with the product of the two pick counts.
std::optional<AxisFeature> findCoaxialPair(const host::EntityReferenceSequence& side1,
                                           const host::EntityReferenceSequence& side2) {
    for (const host::EntityReference& a : side1) {
        const auto first = axisFeatureOf(a);
        if (!first || first->kind != AxisFeatureKind::Axis) {
            continue;
        }
        for (const host::EntityReference& b : side2) {
            const auto second = axisFeatureOf(b);
            if (second && second->kind == AxisFeatureKind::Axis &&
                areCoaxial(*first, *second, (first->size + second->size) * 0.5 * CoaxialShare)) {
                return first;
            }
        }
    }
    return std::nullopt;
}

// The direction the two sides' features agree on; none where they agree on none.
std::optional<Point> featureDirection(const SideFeature& s1, const SideFeature& s2,
                                      const host::EntityReferenceSequence& side1,
                                      const host::EntityReferenceSequence& side2) {
    const AxisFeatureKind k1 = s1.feature.kind;
    const AxisFeatureKind k2 = s2.feature.kind;
    const Point& d1 = s1.feature.direction;
    const Point& d2 = s2.feature.direction;
    if (k1 == AxisFeatureKind::Axis && k2 == AxisFeatureKind::Axis) {
        if (s1.consistent && s2.consistent) {
            const double tolerance = (s1.feature.size + s2.feature.size) * 0.5 * CoaxialShare;
            // Two sound axes that are not on one line give no direction at all, rather than
            // favouring a side. When they do match, side 1 supplies the direction, so the order of
            // the sides settles which way it points.
            return areCoaxial(s1.feature, s2.feature, tolerance) ? std::optional(d1) : std::nullopt;
        }
        if (s1.consistent || s2.consistent) {
            return s1.consistent ? d1 : d2;
        }
        const auto pair = findCoaxialPair(side1, side2);
        return pair ? std::optional(pair->direction) : std::nullopt;
    }
    // A consistent axis outranks a plane or a mere place on the other side. An inconsistent axis
    // facing a plane falls through every case and yields none.
    if (k1 == AxisFeatureKind::Axis && s1.consistent) {
        return d1;
    }
    if (k2 == AxisFeatureKind::Axis && s2.consistent) {
        return d2;
    }
    if (k1 == AxisFeatureKind::Plane && k2 == AxisFeatureKind::Plane) {
        if (s1.consistent && s2.consistent) {
            return areParallel(d1, d2) ? std::optional(d1) : std::nullopt;
        }
        if (s1.consistent || s2.consistent) {
            return s1.consistent ? d1 : d2;
        }
    }
    return std::nullopt;
}

}  // namespace

std::optional<AxisFeature> axisFeatureOf(const host::EntityReference& reference) {
    const auto tool = softCast<host::TevkIQueryToolInterface>(host::ServiceHelper::getTevkQueryTool());
    if (tool.isNull()) {
        return std::nullopt;
    }
    // The order matters: an axis is the most telling feature, and shapeOfPiece answers for every
    // face or edge, so it must come last or it would hide their axes.
    if (auto axis = axisOfPiece(tool, reference)) {
        return axis;
    }
    if (auto place = placeOfMeshItem(reference)) {
        return place;
    }
    return shapeOfPiece(tool, reference);
}

bool areParallel(const Point& u, const Point& v) {
    // A missing direction contradicts nothing, so it counts as parallel to everything; callers
    // that need a real direction must check for one themselves.
    if (!hasDirection(u) || !hasDirection(v)) {
        return true;
    }
    // Opposite directions count as parallel too, hence the second test against pi. Angles of 0.5
    // and 179.5 degrees both pass; exactly 1 degree leaves no margin and fails.
    const double angle = radian(u, v);
    return ParallelAngle - std::abs(angle) >= ComparisonSlack ||
           ParallelAngle - std::abs(angle - std::numbers::pi) >= ComparisonSlack;
}

bool areCoaxial(const AxisFeature& a, const AxisFeature& b, double tolerance) {
    if (!areParallel(a.direction, b.direction)) {
        return false;
    }
    // The length of the vector between the two points times the sine of its angle to the axis is
    // the distance between the lines. Points 5 apart at 3 degrees to the axis give about 0.26.
    // Nearly coincident points return early, as they define no angle.
    const Point apart = b.point - a.point;
    if (!hasDirection(apart)) {
        return true;
    }
    return tolerance - std::abs(apart.length() * std::sin(radian(a.direction, apart))) >= ComparisonSlack;
}

SideFeature sideAxisFeature(const host::EntityReferenceSequence& side) {
    SideWalk walk;
    for (const host::EntityReference& reference : side) {
        const auto f = axisFeatureOf(reference);
        if (!f) {
            continue;
        }
        walk.points.push_back(f->point);
        const bool goOn = f->kind == AxisFeatureKind::Axis    ? walk.addAxis(*f)
                          : f->kind == AxisFeatureKind::Plane ? walk.addPlane(*f)
                                                              : true;
        // Stopping here also leaves the remaining pieces out of the centroid, though the piece
        // that ended the walk is already in it.
        if (!goOn) {
            break;
        }
    }
    walk.side.centroid = pointCentroid(walk.points);
    if (walk.axisCount > 0) {
        walk.side.feature.size = walk.sizeSum / walk.axisCount;
    }
    return walk.side;
}

host::Matrix3 axisFrameFromDirection(const Point& direction) {
    const host::Matrix3 identity{1, 0, 0, 0, 1, 0, 0, 0, 1};
    if (normalizeVector(direction).length() < FrameZeroLength) {
        return identity;
    }
    // A model axis parallel to the direction gives a cross product of no length, so the next one
    // is tried. A direction along x fails with x and succeeds with y, giving z as the second axis.
    for (const Point across : {Point{1, 0, 0}, Point{0, 1, 0}, Point{0, 0, 1}}) {
        const Point second = direction.cross(across);
        if (second.length() >= ShortestDoubleVector) {
            const Point unit = second / second.length();
            return host::Matrix33(direction, unit, direction.cross(unit)).matrix();
        }
    }
    return identity;
}

JointAxis computeJointAxis(const host::EntityReferenceSequence& side1,
                           const host::EntityReferenceSequence& side2) {
    const SideFeature s1 = sideAxisFeature(side1);
    const SideFeature s2 = sideAxisFeature(side2);
    // Each side weighs half, however many pieces it has. Centroids at (0, 0, 0) and (0, 0, 10) put
    // the joint at (0, 0, 5) and, if no feature decides, point it along z from side 1 to side 2.
    JointAxis axis{pointCentroid({s1.centroid, s2.centroid}), {}};
    const auto agreed = featureDirection(s1, s2, side1, side2);
    if (agreed && hasDirection(*agreed)) {
        axis.direction = *agreed;
    } else {
        const Point between = s2.centroid - s1.centroid;
        // Coinciding centroids would mean dividing by a length near zero, so the direction stays
        // empty and the fallback below takes over.
        axis.direction = hasDirection(between) ? between / between.length() : Point{};
    }
    if (!hasDirection(axis.direction)) {
        axis.direction = FallbackDirection;
    }
    return axis;
}

}  // namespace drovek::vorla::plugin::modeling
