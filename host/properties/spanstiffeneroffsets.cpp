#include "host/api/properties/spanstiffeneroffsets.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <optional>

#include "host/api/geometry/geomtopo.h"
#include "host/api/keys/spans.h"
#include "host/api/messages/localstr.h"
#include "host/geometry/bodyqueries.h"
#include "host/model/entityimpl.h"
#include "host/model/frameworkobject.h"
#include "host/properties/beamobjects.h"

namespace host {

namespace {

// The middle of two values.
constexpr double Half = 0.5;

// The corners of the section's outline box, about its centroid; none for a shape without an
// outline (a numeric shape, or dimensions that draw no face).
std::optional<std::array<Point2, 4>> outlineCorners(const SpanStiffenerOffsets::ShapePointer& shape) {
    const ModelObject* object = modelObjectOf(shape);
    if (const auto* link = dynamic_cast<const EntityLink*>(object)) {
        object = link->modelObject();
    }
    const auto* beamShape = dynamic_cast<const BeamShapeObject*>(object);
    if (beamShape == nullptr || !beamShape->sectionValues()) {
        return std::nullopt;
    }
    const AreaProperties& area = beamShape->sectionValues()->area;
    const double x0 = area.extent.min.x - area.centroid.x;
    const double x1 = area.extent.max.x - area.centroid.x;
    const double y0 = area.extent.min.y - area.centroid.y;
    const double y1 = area.extent.max.y - area.centroid.y;
    return std::array<Point2, 4>{Point2{x0, y0}, Point2{x1, y0}, Point2{x1, y1}, Point2{x0, y1}};
}

// The lowest and highest of the corners along a direction.
std::pair<double, double> reachAlong(const std::array<Point2, 4>& corners, Point2 along) {
    double low = std::numeric_limits<double>::infinity();
    double high = -low;
    for (const Point2& corner : corners) {
        const double at = corner.x * along.x + corner.y * along.y;
        low = std::min(low, at);
        high = std::max(high, at);
    }
    return {low, high};
}

// One end's offsets in the section's axes: the lift off the face and the centring across it.
struct EndOffsets {
    double lift = 0.0;
    double centring = 0.0;
};

bool edgeLiesOnFace(const GeometryPointer& edge, const GeometryPointer& face) {
    const GeomTopo onEdge(edge->topoKey());
    const GeomTopo onFace(face->topoKey());
    if (!onEdge.isEdge() || !onFace.isFace() || onEdge.key().body != onFace.key().body) {
        return false;
    }
    const auto body = onEdge.geometry();
    return body != nullptr && queries::isEdgeOnFace(*body, onEdge.key().id.index, onFace.key().id.index);
}

}  // namespace

bool SpanStiffenerOffsets::read(const Pair& pair, double& atA, double& atB) {
    if (pair.size() != 2) {
        return false;
    }
    atA = pair[0];
    atB = pair[1];
    return true;
}

void SpanStiffenerOffsets::clear() {
    shapeX_ = {};
    shapeY_ = {};
    adjustableX_ = {};
    adjustableY_ = {};
    message_.remove();
}

void SpanStiffenerOffsets::update(const GeometryPointer& edge, const GeometryPointer& face, bool flipNormal) {
    clear();
    // Until the stiffener has its edge, its face and its shapes there is nothing to place.
    if (edge.isNull() || face.isNull() || shapeA.isNull() || shapeB.isNull()) {
        return;
    }
    if (!edgeLiesOnFace(edge, face)) {
        message_ = LocalStr(spantext::StiffenerOffPlate).getUStr();
        return;
    }
    const auto cornersA = outlineCorners(shapeA);
    const auto cornersB = outlineCorners(shapeB);
    if (!cornersA || !cornersB) {
        message_ = LocalStr(spantext::StiffenerWithoutOutline).getUStr();
        return;
    }
    // The section's y axis is the face's normal; in the turned section's own axes the normal and
    // the direction across the face are these.
    const Point2 normal{std::sin(angle_), std::cos(angle_)};
    const Point2 across{std::cos(angle_), -std::sin(angle_)};
    const bool above = plateSide != flipNormal;
    const bool liftAlongY = std::abs(normal.y) >= std::abs(normal.x);
    const double liftComponent = liftAlongY ? normal.y : normal.x;
    const double centringComponent = liftAlongY ? across.x : across.y;
    const auto offsetsOf = [&](const std::array<Point2, 4>& corners, double distance) {
        const auto [low, high] = reachAlong(corners, normal);
        const auto [first, last] = reachAlong(corners, across);
        EndOffsets end;
        end.lift = (above ? distance - low : -distance - high) / liftComponent;
        end.centring = -(first + last) * Half / centringComponent;
        return end;
    };
    const EndOffsets endA = offsetsOf(*cornersA, boundaryDistanceA);
    const EndOffsets endB = offsetsOf(*cornersB, boundaryDistanceB);
    Pair& lift = liftAlongY ? shapeY_ : shapeX_;
    Pair& centring = liftAlongY ? adjustableX_ : adjustableY_;
    lift = {endA.lift, endB.lift};
    centring = {endA.centring, endB.centring};
}

}  // namespace host
