#pragma once
// The pieces of an upright cylinder (a pin) that tests pick: its lateral face, its top cap and the
// rim round that cap.

#include <stdexcept>

#include "host/geometry/bodymeasures.h"
#include "host/geometry/bodyqueries.h"

namespace host {

struct PinPieces {
    TopoId lateral;
    TopoId cap;
    TopoId topRim;
};

inline PinPieces pinPieces(const BodyGeometry& body) {
    PinPieces pieces;
    const double middle = measures::boundingBox(body).center().z;
    for (std::uint32_t f = 1; f <= body.count(TopoKind::Face); ++f) {
        if (measures::surfaceKind(body, f) == SurfaceKind::Cylinder) {
            pieces.lateral = TopoId::face(f);
        } else if (measures::midPoint(body, TopoId::face(f)).z > middle) {
            pieces.cap = TopoId::face(f);
        }
    }
    for (std::uint32_t e = 1; e <= body.count(TopoKind::Edge); ++e) {
        if (measures::curveKind(body, e) == CurveKind::Circle &&
            measures::midPoint(body, TopoId::edge(e)).z > middle) {
            pieces.topRim = TopoId::edge(e);
        }
    }
    if (!pieces.lateral.isFace() || !pieces.cap.isFace() || !pieces.topRim.isEdge()) {
        throw std::logic_error("the body is no upright pin");
    }
    return pieces;
}

}  // namespace host
