#pragma once
// The frame a tool snaps an oriented object to at a point of a picked piece of a body: on a face
// its z axis is the face's outward normal at that point, on an edge the edge's direction from its
// first vertex to its last; the x axis lies across it, level with the model's x-y plane where it
// can. The frame sits at the point and is turned further by three Euler angles about its own axes.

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
};

}  // namespace host
