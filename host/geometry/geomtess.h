#pragma once
// Triangles of the faces of bodies in the model, for what a tool draws on them or measures of their
// surface. Faces are added by reference (a face, or a body's faces); the triangles follow each
// face's outward normal.

#include <vector>

#include "framework/bindings/zynpoint3d.h"
#include "host/api/base/entityreference.h"
#include "host/api/geometry/geomtopo.h"

namespace host {

class GeomTess {
  public:
    static constexpr double DefaultDeflection = 0.1;

    explicit GeomTess(double deflection = DefaultDeflection) : deflection_(deflection) {}

    // Adds the faces the references name, each once; references to anything else add nothing.
    void addGeometries(const std::vector<EntityReference>& references);
    const std::vector<GeomTopo>& faces() const { return faces_; }

    // The corners of every triangle, three per triangle, face by face in the order added.
    const Zyn::ZynFloat3DPointSequence& getTriVertices() const { return vertices_; }
    // The outward normal at each corner of `getTriVertices`.
    const Zyn::ZynFloat3DPointSequence& getTriNormals() const { return normals_; }

  private:
    double deflection_;
    std::vector<GeomTopo> faces_;
    Zyn::ZynFloat3DPointSequence vertices_;
    Zyn::ZynFloat3DPointSequence normals_;
};

}  // namespace host
