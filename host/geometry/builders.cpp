// Bodies made from a body: the same shape with a piece turned, moved, or offset along its normals.

#include <BRepBuilderAPI_Transform.hxx>
#include <BRepOffsetAPI_MakeOffsetShape.hxx>
#include <BRep_Builder.hxx>
#include <Standard_Failure.hxx>
#include <TopoDS_Iterator.hxx>
#include <gp_Trsf.hxx>

#include <cmath>
#include <stdexcept>

#include "host/geometry/bodybuilders.h"
#include "host/geometry/bodygeometryimpl.h"

namespace host {

namespace {

// Each builder reads the kernel shape of the given body, derives another shape from it and wraps
// that with makeBody, leaving the argument unchanged. Turning a piece rebuilds the shape tree
// recursively, while moving and offsetting use kernel algorithms. Bad requests and failed offsets
// surface as std::invalid_argument.
constexpr double OffsetTolerance = 1e-7;

// A copy of a shape's structure in which one piece appears turned; every other piece stays the
// same kernel object, so the body keeps its numbering.
TopoDS_Shape rebuildWithReversed(const TopoDS_Shape& shape, const TopoDS_Shape& target) {
    // IsSame ignores orientation, so the piece is found whichever way it is used here.
    if (shape.IsSame(target)) {
        return shape.Reversed();
    }
    // Shape types count from compound down to vertex, so a shape of the target's kind or smaller
    // cannot contain it: seeking a face stops at faces.
    if (shape.ShapeType() >= target.ShapeType()) {
        return shape;
    }
    TopoDS_Shape copy = shape.EmptyCopied();
    BRep_Builder builder;
    // Both flags are false because the copy keeps its parent's orientation and location;
    // accumulated children would get them twice.
    for (TopoDS_Iterator it(shape, false, false); it.More(); it.Next()) {
        builder.Add(copy, rebuildWithReversed(it.Value(), target));
    }
    return copy;
}

}  // namespace

namespace builders {

BodyGeometryPtr reversed(const BodyGeometry& body, TopoId id) {
    if (id.isBody()) {
        return makeBody(body.impl().shape.Reversed());
    }
    if (id.isVertex()) {
        throw std::invalid_argument("a vertex has no direction");
    }
    // Contains comes first because FindFromKey throws for an edge missing from the map.
    if (id.isEdge() && body.impl().facesOfEdge.Contains(body.impl().piece(id)) &&
        !body.impl().facesOfEdge.FindFromKey(body.impl().piece(id)).IsEmpty()) {
        throw std::invalid_argument("an edge that bounds a face keeps the direction of its face");
    }
    return makeBody(rebuildWithReversed(body.impl().shape, body.impl().piece(id)));
}

BodyGeometryPtr translated(const BodyGeometry& body, const Zyn::ZynDouble3DPoint& offset) {
    gp_Trsf move;
    move.SetTranslation(toOccVec(offset));
    // True copies the geometry instead of sharing it under a new location.
    return makeBody(BRepBuilderAPI_Transform(body.impl().shape, move, true).Shape());
}

BodyGeometryPtr offset(const BodyGeometry& body, double distance) {
    if (!std::isfinite(distance) || body.dimension() < 2) {
        throw std::invalid_argument("only sheets and solids are offset, by a finite distance");
    }
    if (distance == 0.0) {
        return makeBody(body.impl().shape);
    }
    BRepOffsetAPI_MakeOffsetShape maker;
    try {
        // Joining also closes the gaps that open between neighbouring faces as they move apart.
        if (body.impl().kind == BodyKind::Solid) {
            maker.PerformByJoin(body.impl().shape, distance, OffsetTolerance);
        } else {
            maker.PerformBySimple(body.impl().shape, distance);
        }
    } catch (const Standard_Failure&) {
        throw std::invalid_argument("the shape cannot be offset by that distance");
    }
    // The algorithm can fail without throwing, and Shape would then raise a kernel exception
    // outside the try.
    if (!maker.IsDone()) {
        throw std::invalid_argument("the shape cannot be offset by that distance");
    }
    return makeBody(maker.Shape());
}

}  // namespace builders

}  // namespace host
