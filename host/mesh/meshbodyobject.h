#pragma once
// The host's mesh objects in the model store, and the meshing of bodies in the model. The arrays
// are kept by pointer in a journaled cell: undo of a change elsewhere never copies a mesh, and a
// changed mesh is a new one.

#include <string>
#include <vector>

#include "host/api/mesh/continuousmesh.h"
#include "host/api/mesh/eommeshbody.h"
#include "host/api/mesh/femesh.h"
#include "host/api/mesh/pfwsupport.h"
#include "host/api/model/attributedbody.h"
#include "host/geometry/geombodyobject.h"
#include "host/mesh/structuredmesher.h"
#include "host/model/eomobjectimpl.h"

namespace host {

struct MeshBodyState {
    MeshPtr mesh;
    bool operator==(const MeshBodyState& other) const { return sameState(*this, other); }
};

// A mesh body is also the finite-element view of its arrays (`femesh.h`).
class MeshBodyObject final
    : public EOMObjectImpl<Zyn::EOM::IEOMMeshBodyInterface, Zyn::EOM::IEOMAttributedBodyInterface,
                           Zyn::PersistenceFW::CAEData::IFEMeshInterface,
                           Zyn::PersistenceFW::CAEData::IMeshBodyInterface, IContinuousMeshInterface,
                           IPFWSupportInterface> {
  public:
    // A new mesh object in the store, under the body's parent, referring to the body it was made of
    // (none for a mesh of its own).
    static MeshBodyObject& add(ModelStore& store, Mesh mesh, const icu::UnicodeString& name,
                               const GeomBodyObject* body = nullptr, ObjectId parent = NoObject);
    static MeshBodyObject* find(ObjectId id);
    // The live mesh objects made of a geometry body, in the order they were made.
    static std::vector<const MeshBodyObject*> madeOf(const GeomBodyObject& body);

    const MeshPtr& mesh() const { return state_.state().mesh; }
    void setMesh(Mesh mesh);
    ObjectId geomBodyId() const;

    MeshPtr getMesh() override { return mesh(); }
    Zyn::ZynSmartPointer<Zyn::EOM::IEOMGeomBodyInterface> getGeomBody() override;
    std::int32_t getMeshDimension() override { return mesh()->dimension(); }
    void setImported(bool imported) override;
    bool isImported() override { return imported_.state(); }
    Zyn::ZynSequence<std::uint64_t> getIdentifiers() override;
    std::uint8_t getKind() override { return static_cast<std::uint8_t>(mesh()->dimension()); }
    Zyn::ZynSmartPointer<Zyn::EOM::IPersistentObjectInterface> getOwnerObject() override;
    // None: a mesh body has no geometry attribution.
    Zyn::ZynSmartPointer<Zyn::EOM::IEOMGeometryAttributionInterface> getGeometryAttribution() override;
    // What the model assigns to the mesh, for any mode.
    Zyn::ZynSmartPointer<Zyn::EOM::IEOMMeshAttributionInterface> getMeshAttribution(
        std::int32_t mode) override;

    Zyn::ZynResult_22_3 queryData(Zyn::PersistenceFW::CAEData::MeshDataQuery& query,
                                  std::int32_t flags) override;
    Zyn::ZynResult_22_3 getElementIds(Zyn::ZynSequence<std::uint64_t>& ids, bool all) override;
    Zyn::ZynSmartPointer<Zyn::PersistenceFW::CAEData::IElementInterface> getElement(
        std::uint64_t id) override;
    Zyn::ZynResult_22_3 getElementNumbersAndShapes(const Zyn::ZynSequence<std::uint64_t>& ids,
                                                   std::size_t first, std::size_t count,
                                                   Zyn::ZynSequence<std::int64_t>& numbers,
                                                   Zyn::ZynSequence<std::uint32_t>& shapes) override;
    std::int32_t getAttributionKey() override { return 0; }
    Zyn::ZynResult_22_3 getNodeRecords(Zyn::ZynSequence<Zyn::PersistenceFW::CAEData::NodeRecord>& nodes,
                                       std::int32_t flags) override;
    Zyn::ZynResult_22_3 getMeshBody(
        Zyn::ZynSmartPointer<Zyn::EOM::IPersistentObjectInterface>& body) override;
    Zyn::ZynResult_22_3 getNodeIds(Zyn::ZynSequence<std::uint64_t>& ids, std::int32_t flags) override;
    // Its nodes are its arrays': a new list for them is refused.
    Zyn::ZynResult_22_3 setNodeIds(const Zyn::ZynSequence<std::uint64_t>& ids, std::int32_t flags) override;
    // The first continuous mesh it holds, or empty.
    ContinuousMeshPointer getContinuousMesh() override;

    // As a mesh: an FE view, numbered 0. Flags are its meshes': the body keeps none and refuses them.
    Zyn::ZynResult_22_3 isContinuous(bool& continuous) override;
    std::int32_t getMeshNumber() override { return 0; }
    Zyn::ZynResult_22_3 setBoolProperty(const std::string& key, bool value, std::int32_t flags) override;
    Zyn::ZynResult_22_3 getBoolProperty(const std::string& key, bool& value) override;

    // The meshes it holds (host/mesh/childmeshes.h).
    Zyn::ZynSequence<Zyn::ZynSmartPointer<Zyn::PersistenceFW::CAEData::IMeshInterface>> getMeshes() override;
    Zyn::ZynResult_22_3 getChildrenOfType(
        std::uint32_t typeId,
        Zyn::ZynSequence<Zyn::ZynSmartPointer<Zyn::EOM::IPersistentObjectInterface>>& children) override;
    Zyn::ZynResult_22_3 getElementList(Zyn::ZynSequence<std::uint64_t>& ids, std::int32_t flags) override;
    Zyn::ZynResult_22_3 getNodeList(Zyn::ZynSequence<std::uint64_t>& ids, std::int32_t flags) override;
    Zyn::ZynResult_22_3 createFEMesh(
        std::int32_t number, const icu::UnicodeString& name,
        Zyn::ZynSmartPointer<Zyn::PersistenceFW::CAEData::IFEMeshInterface>& made) override;
    Zyn::ZynResult_22_3 createContinuousMesh(const FEMeshSequence& meshes, std::int32_t number,
                                             const icu::UnicodeString& name,
                                             ContinuousMeshPointer& made) override;

    // As its own continuous piece: it gathers the FE meshes it holds and takes in no other.
    FEMeshSequence getFEMeshes() override;
    Zyn::ZynResult_22_3 addMesh(const FEMeshPointer& mesh) override;

    void enteredModel() override { indexArrays(); }
    void leftModel() override;

  private:
    explicit MeshBodyObject(Mesh mesh);

    // Enters the present arrays in the model's mesh id index while the object is live.
    void indexArrays();
    // Gives arrays with elements the FE mesh of all of them, unless the body holds it already.
    void holdWholeMesh();

    // The arrays' cell, which keeps the id index in step when undo or redo swaps the arrays.
    class StateCell final : public Journaled<MeshBodyState> {
      public:
        StateCell(MeshBodyObject* owner, MeshBodyState state)
            : Journaled<MeshBodyState>(owner, std::move(state)), object_(owner) {}

      private:
        void restored(const MeshBodyState& before) override;
        MeshBodyObject* object_;
    };

    StateCell state_;
    Journaled<bool> imported_{this};
};

// Next free node and element ids over every mesh of the model: one past the highest in use, and
// past the highest handed out to objects that are not in a mesh. Answered from the model's mesh id
// index, so they cost the same with a thousand meshes as with ten.
NodeId nextFreeNodeId(const ModelStore& store);
ElementId nextFreeElementId(const ModelStore& store);
// A node id for a point that belongs to no mesh; the model keeps the count in a journaled object,
// so undo takes it back. Releasing the last id handed out makes it free again; others stay taken.
NodeId reserveNodeId(ModelStore& store);
void releaseNodeId(ModelStore& store, NodeId id);
// An element id for an object that is no mesh's element (a connector, a joint, a load's element):
// the requested one while no mesh element and no earlier reservation has it, else the next free.
ElementId reserveElementId(ModelStore& store, ElementId requested = 0);
void releaseElementId(ModelStore& store, ElementId id);

// Meshes of bodies in the model, numbered on from the model's next free ids, placed beside the body.
enum class ShellElements : std::uint8_t { Quadrilaterals, Triangles };
MeshBodyObject& meshFace(ModelStore& store, const GeomBodyObject& body, std::uint32_t face, std::uint32_t nu,
                         std::uint32_t nv, ShellElements elements = ShellElements::Quadrilaterals);
MeshBodyObject& meshBlock(ModelStore& store, const GeomBodyObject& body, std::uint32_t nx, std::uint32_t ny,
                          std::uint32_t nz);
MeshBodyObject& meshCylinder(ModelStore& store, const GeomBodyObject& body, std::uint32_t nSide,
                             std::uint32_t nRadial, std::uint32_t nAxial);
// The single node of a point body.
MeshBodyObject& meshPoint(ModelStore& store, const GeomBodyObject& body);
MeshBodyObject& meshEdge(ModelStore& store, const GeomBodyObject& body, std::uint32_t edge,
                         std::uint32_t segments);

}  // namespace host
