#pragma once
// The finite-element view of a mesh in the model, as the display and measuring tools read it: its
// element and node records in flat sequences, its elements one by one, the attribution key its
// sections are looked up by, and the relation from a node to the elements that use it. A mesh
// body of the model answers these interfaces itself, so the view always shows the arrays the model
// holds now; every answer comes from the mesh's own indexes.

#include <cstdint>

#include "framework/bindings/zynpoint3d.h"
#include "framework/bindings/zynsequence.h"
#include "framework/bindings/zynsmartpointer.h"
#include "framework/kernel/zyniserviceinterface.h"
#include "framework/kernel/zynresult.h"
#include "host/api/model/eomobject.h"

namespace Zyn::PersistenceFW::CAEData {

// Element shapes as the records report them; solids and bars report their own codes.
inline constexpr std::uint32_t TriangleElement = 1;
inline constexpr std::uint32_t QuadrilateralElement = 2;
inline constexpr std::uint32_t BarElement = 3;
inline constexpr std::uint32_t SolidElement = 4;

// One element: its id, shape, node count, and where its node ids start in the query's node-id list.
struct MeshElementRecord {
    std::uint64_t id = 0;
    std::uint32_t shape = 0;
    std::uint8_t nodeCount = 0;
    std::uint8_t spare[3] = {};
    std::uint32_t connectivity = 0;
    std::uint32_t spareWord = 0;
};

// One node: its id and place; the last value is unused by this host.
struct NodeRecord {
    std::uint64_t id = 0;
    double x = 0.0;
    double y = 0.0;
    double z = 0.0;
    double extra = 0.0;
};

// What a mesh's data query fills. Kind 3 asks for elements and their nodes: every element record,
// and for each element its node ids in order, with one node record per entry of `nodeIds`.
struct MeshDataQuery {
    static constexpr std::uint8_t ElementsAndNodes = 3;
    std::uint8_t kind = 0;
    ZynSequence<MeshElementRecord> elementRecords;
    ZynSequence<NodeRecord> nodeRecords;
    ZynSequence<std::uint64_t> nodeIds;
};

class IFEMeshInterface;
// The meshes of a mesh body are its finite-element views.
using IMeshInterface = IFEMeshInterface;

// A mesh body as the persistence layer names it.
class IMeshBodyInterface : public ZynIServiceInterface {
  public:
    static constexpr ZynInterfaceIdentity identity{"Zyn.PersistenceFW.CAEData.IMeshBody",
                                                   {0x6241f31996e68bdf, 0x81d26a2ceb788ee2}};
    // The meshes the body holds: its own arrays when they have elements, else none.
    virtual ZynSequence<ZynSmartPointer<IMeshInterface>> getMeshes() = 0;
    ~IMeshBodyInterface() override = default;
};

class IElementInterface : public ZynIServiceInterface {
  public:
    static constexpr ZynInterfaceIdentity identity{"Zyn.PersistenceFW.CAEData.IElement",
                                                   {0x90e4114b79027cec, 0x5df71a6d8bfec268}};
    // The number users and solvers know the element by: its id.
    virtual std::int64_t getElementNumber() = 0;
    virtual std::uint32_t getShape() = 0;
    // The element's own record (one), its node ids in order, and its node records in that order.
    virtual ZynResult_22_3 getElementRecords(ZynSequence<MeshElementRecord>& records) = 0;
    virtual ZynResult_22_3 getNodeIds(ZynSequence<std::uint64_t>& nodeIds) = 0;
    virtual ZynResult_22_3 getNodes(ZynSequence<NodeRecord>& nodes) = 0;
    ~IElementInterface() override = default;
};

class IFEMeshInterface : public ZynIServiceInterface {
  public:
    static constexpr ZynInterfaceIdentity identity{"Zyn.PersistenceFW.CAEData.IFEMesh",
                                                   {0x8801c00f6d385d72, 0x2a48e4a4053512a9}};
    // Fills `query` as its kind asks; another kind, or a mesh that left the model, is a failure that
    // leaves it empty. `flags` is unused.
    virtual ZynResult_22_3 queryData(MeshDataQuery& query, std::int32_t flags) = 0;
    // The element ids in element order (`all` false answers the same: this host has no hidden ones).
    virtual ZynResult_22_3 getElementIds(ZynSequence<std::uint64_t>& ids, bool all) = 0;
    // The element with this id, or empty.
    virtual ZynSmartPointer<IElementInterface> getElement(std::uint64_t id) = 0;
    // The number and shape of the `count` elements whose ids stand in `ids` from `first` on, one
    // entry each in that order, so that a pass over many elements reads them without an object per
    // element; an id the mesh lacks answers number 0 and shape 0. A range past the ids fills nothing
    // and fails.
    virtual ZynResult_22_3 getElementNumbersAndShapes(const ZynSequence<std::uint64_t>& ids,
                                                      std::size_t first, std::size_t count,
                                                      ZynSequence<std::int64_t>& numbers,
                                                      ZynSequence<std::uint32_t>& shapes) = 0;
    // The key the mesh's attribution finds its elements' section entries under; this host's meshes
    // set none (0).
    virtual std::int32_t getAttributionKey() = 0;
    // Every node record in node order; `flags` is unused.
    virtual ZynResult_22_3 getNodeRecords(ZynSequence<NodeRecord>& nodes, std::int32_t flags) = 0;
    // The mesh body (as a persistent object) the mesh is.
    virtual ZynResult_22_3 getMeshBody(ZynSmartPointer<EOM::IPersistentObjectInterface>& body) = 0;
    ~IFEMeshInterface() override = default;
};

}  // namespace Zyn::PersistenceFW::CAEData

namespace host {

using FEMeshPointer = Zyn::ZynSmartPointer<Zyn::PersistenceFW::CAEData::IFEMeshInterface>;
using FEMeshSequence = Zyn::ZynSequence<FEMeshPointer>;

// Which elements use a node, from the mesh's index of elements at a node.
class ZynIInverseRelationshipInterface : public Zyn::ZynIServiceInterface {
  public:
    static constexpr Zyn::ZynInterfaceIdentity identity{"Zyn.FEM.ZynIInverseRelationship",
                                                        {0x8786ac900d2896f0, 0x5aefacc0533a762e}};
    // The elements (`IElementInterface`) that use the node, in element order; a node no mesh of the
    // relation has gives none.
    virtual Zyn::ZynResult_22_3 getElementsOfNode(std::uint64_t nodeId,
                                                  Zyn::ZynSequence<Zyn::ZynIService>& elements) = 0;
};

class ZynIInverseRelationshipHelperInterface : public Zyn::ZynIServiceInterface {
  public:
    static constexpr Zyn::ZynInterfaceIdentity identity{"Zyn.FEM.ZynIInverseRelationshipHelper",
                                                        {0x6a2179df050b7977, 0x06cf651542a5e05b}};
    // The relation over the given meshes; no mesh, or one out of the model, gives failure and none.
    virtual Zyn::ZynResult_22_3 getRelationship(
        const FEMeshSequence& meshes,
        Zyn::ZynSmartPointer<ZynIInverseRelationshipInterface>& relationship) = 0;
};

}  // namespace host
