#pragma once
// The frame a tool snaps an oriented object to at a point of a picked piece of a body: on a face
// its z axis is the face's outward normal at that point, on an edge the edge's direction from its
// first vertex to its last; the x axis lies across it, level with the model's x-y plane where it
// can. The frame sits at the point and is turned further by three Euler angles about its own axes.
// A tool that places a plane or an axis under the pointer asks for the plane a picked piece gives
// there instead.

#include <string>

#include "framework/bindings/zynpoint3d.h"
#include "host/api/base/entityreference.h"
#include "host/api/base/utmposition.h"

namespace host {

class EntitySnapping {
  public:
    // The name of the snap that places a symmetry plane; any other name places an axis or a point.
    static constexpr const char* SymmetrySnap = "symmetry";

    // The 4x4 frame at `point` of the face or edge `reference` names, turned by the Euler angles.
    // A symmetry snap on an edge, and any other piece, keeps the model's axes at the point.
    static Matrix4 getSnapMatrix(const std::string& snapName, const EntityReference& reference,
                                 const Zyn::ZynDouble3DPoint& point, double alpha, double beta, double gamma);

    // The plane the face, edge or vertex `reference` names under the screen position (x, y), as a
    // frame whose z axis is the plane's normal, x and y lying across it as above:
    // - a face: its tangent plane where the view's ray enters it (where the ray passes the face by,
    //   at the face's point nearest to the ray), the normal outward; the frame sits where the ray
    //   meets that plane;
    // - an edge: the plane square to the edge at its point nearest to the ray, the normal along the
    //   edge's tangent there; the frame sits at that point of the edge;
    // - a vertex: the plane through it level with the model's x-y plane, on the model's axes.
    // False, with `position` untouched, for any other reference, a piece no longer in the model, or
    // a ray that runs along the face's plane.
    static bool getPlanePosition(const EntityReference& reference, int x, int y, UTMPosition& position);
};

}  // namespace host
