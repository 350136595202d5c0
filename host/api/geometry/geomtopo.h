#pragma once
// One piece of a body in the model (the body itself, a face, an edge or a vertex), as the tools
// handle it: what kind it is, what bounds it and what it bounds, where it is, and the meshes made
// of it. A GeomTopo is a name, cheap to copy; every question is answered from the live model, and
// a piece whose body has left the model answers as not valid.

#include <cstdint>
#include <optional>
#include <vector>

#include "framework/bindings/zynsmartpointer.h"
#include "host/api/base/entityreference.h"
#include "host/api/geometry/eomgeombody.h"
#include "host/api/geometry/geometrykernel.h"
#include "host/api/model/topokey.h"

// The meshes made of a piece lie in the area above the geometry, which also defines the answers
// about them (`host/mesh/geomtopo.cpp`); they are named here only (`host/api/mesh/femesh.h`,
// `host/api/mesh/mesh.h`).
namespace Zyn::PersistenceFW::CAEData {
class IMeshBodyInterface;
}  // namespace Zyn::PersistenceFW::CAEData

namespace host {

class IContinuousMeshInterface;

using NodeId = std::int32_t;
using ElementId = std::int32_t;

class GeomTopo {
  public:
    GeomTopo() = default;
    explicit GeomTopo(const TopoKey& key) : key_(key) {}
    // The piece a reference names; not valid for any other reference.
    explicit GeomTopo(const EntityReference& reference);
    // The body a body object of the model is; not valid for anything else.
    explicit GeomTopo(const Zyn::ZynSmartPointer<Zyn::EOM::IEOMGeomBodyInterface>& body);

    const TopoKey& key() const { return key_; }
    EntityReference reference() const;
    // The body's shape, or null when the body is not in the model.
    BodyGeometryPtr geometry() const;
    bool isValid() const;

    bool isBody() const { return isValid() && key_.id.isBody(); }
    bool isFace() const { return isValid() && key_.id.isFace(); }
    bool isEdge() const { return isValid() && key_.id.isEdge(); }
    bool isVertex() const { return isValid() && key_.id.isVertex(); }
    // A sheet body (its faces bound no volume), and a solid one.
    bool is2DBody() const;
    bool is3DBody() const;
    // A point body, picked whole or by its one vertex.
    bool isAcornBody() const;
    // The dimension of the piece's body: 3 solid, 2 sheet, 1 wire, 0 point; -1 when the piece is
    // not valid.
    static constexpr int NoBodyDimension = -1;
    int tryGetBodyDimension() const;

    std::vector<GeomTopo> getChildFaces() const;
    std::vector<GeomTopo> getChildEdges() const;
    std::vector<GeomTopo> getChildVertices() const;
    GeomTopo getParentBody() const { return GeomTopo(TopoKey{key_.body, TopoId::body()}); }
    Zyn::ZynSmartPointer<Zyn::EOM::IEOMGeomBodyInterface> getIGeomBody() const;
    // The piece as a geometry object of its own (a body, a face or an edge); empty for vertices.
    GeometryPointer getIGeometry() const;
    // The first mesh (in creation order) made of the piece's body that has elements on the piece:
    // of shell elements only unless `anyDimension`; empty when there is none.
    Zyn::ZynSmartPointer<Zyn::PersistenceFW::CAEData::IMeshBodyInterface> getIMeshBody(
        bool anyDimension) const;

    // Location: a vertex's point, an edge's or face's middle, a body's centre.
    std::optional<Zyn::ZynDouble3DPoint> getMidPoint() const;
    // A face's outward normal at its middle, or at the point of the face nearest to `near`.
    std::optional<Zyn::ZynDouble3DPoint> getNormal() const;
    std::optional<Zyn::ZynDouble3DPoint> getNormal(const Zyn::ZynDouble3DPoint& near) const;
    std::optional<double> getArea() const;
    // The point of the piece under a screen position: where the view's ray enters a face, else the
    // point of the piece nearest to that ray.
    bool getNearestPoint(float x, float y, Zyn::ZynDouble3DPoint& point) const;

    // Meshes made of the piece's body; elements and nodes of its meshes that lie on this face (all
    // of them for the body), as ids.
    bool isMeshed() const;
    bool has2DMesh() const;
    bool has3DMesh() const;
    // The continuous mesh of shell (2-D) or solid (3-D) elements made of the piece's body: the first
    // such mesh's first continuous mesh, else that mesh as one piece; empty when there is none.
    Zyn::ZynSmartPointer<IContinuousMeshInterface> get2DConMesh() const;
    Zyn::ZynSmartPointer<IContinuousMeshInterface> get3DConMesh() const;
    std::vector<ElementId> getElementIds() const;
    std::vector<NodeId> getNodes() const;
    // The nodes of the piece's meshes that lie on this face or edge, as references, mesh by mesh in
    // creation order and by id within a mesh; none for other pieces or an unmeshed piece.
    EntityReferenceSequence getNodeReferences() const;
    // The node a point body is meshed with (of its first mesh that has one); a null reference for
    // any other piece and for a point body without a node.
    EntityReference getAcornBodyNode() const;

    // The faces named by references: a face itself, a body's faces; other references name none.
    // Each face once, in the order first named.
    static std::vector<GeomTopo> toGTFaces(const std::vector<EntityReference>& references);
    // The point of the given faces nearest to `from`, with the outward normal there; false, and
    // the outputs untouched, when no face is valid.
    static bool getNearestPointAndNormal(const Zyn::ZynDouble3DPoint& from,
                                         const std::vector<GeomTopo>& faces, Zyn::ZynDouble3DPoint& point,
                                         Zyn::ZynDouble3DPoint& normal);
    // Groups of the given faces joined by shared edges; faces of different bodies never join.
    static std::vector<std::vector<GeomTopo>> getContinuousFaces(const std::vector<GeomTopo>& faces);

    friend bool operator==(const GeomTopo&, const GeomTopo&) = default;
    friend auto operator<=>(const GeomTopo& a, const GeomTopo& b) { return a.key_ <=> b.key_; }

  private:
    std::vector<GeomTopo> childrenOf(TopoKind kind) const;

    TopoKey key_;
};

}  // namespace host
