#pragma once
// The finite-element view of a mesh in the model, as the display and measuring tools read it: its
// element and node records in flat sequences, its elements one by one, the attribution key its
// sections are looked up by, and the relation from a node to the elements that use it. A mesh
// body of the model answers these interfaces itself, so the view always shows the arrays the model
// holds now; every answer comes from the mesh's own indexes.
//
// A mesh body also holds meshes of its own in the model: numbered FE meshes, each a share of the
// body's elements and nodes, and continuous meshes that gather FE meshes into one piece. Both answer
// `IMeshInterface`; the body lists them, makes them and answers its own two lists.

#include <unicode/unistr.h>

#include <cstdint>
#include <string>

#include "framework/bindings/zynpoint3d.h"
#include "framework/bindings/zynsequence.h"
#include "framework/bindings/zynsmartpointer.h"
#include "framework/kernel/zyniserviceinterface.h"
#include "framework/kernel/zynresult.h"
#include "host/api/model/eomobject.h"

namespace host {
// host/api/mesh/continuousmesh.h
class IContinuousMeshInterface;
}  // namespace host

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

// What every mesh a mesh body holds answers, FE mesh or continuous mesh: which of the two it is,
// its number and its named flags.
class IMeshInterface : public ZynIServiceInterface {
  public:
    static constexpr ZynInterfaceIdentity identity{"Zyn.PersistenceFW.CAEData.IMesh",
                                                   {0x3c5e21b7a94f0d68, 0xe17b3a4c2d9f8605}};
    // True for a continuous mesh, false for an FE mesh; failure for a mesh out of the model.
    virtual ZynResult_22_3 isContinuous(bool& continuous) = 0;
    // The number users and solvers know the mesh by; 0 for one made without a number (and for a
    // mesh body, which is no numbered mesh).
    virtual std::int32_t getMeshNumber() = 0;
    // Named flags, kept with the model and undone with it. `flags` is unused. Reading a flag never
    // set fails and leaves `value` as it was.
    virtual ZynResult_22_3 setBoolProperty(const std::string& key, bool value, std::int32_t flags) = 0;
    virtual ZynResult_22_3 getBoolProperty(const std::string& key, bool& value) = 0;
    ~IMeshInterface() override = default;
};

class IFEMeshInterface;

// A mesh body as the persistence layer names it.
class IMeshBodyInterface : public ZynIServiceInterface {
  public:
    static constexpr ZynInterfaceIdentity identity{"Zyn.PersistenceFW.CAEData.IMeshBody",
                                                   {0x6241f31996e68bdf, 0x81d26a2ceb788ee2}};
    // The FE meshes and continuous meshes the body holds, in the order they were made. A body made
    // from arrays with elements holds one FE mesh of all of them from the start.
    virtual ZynSequence<ZynSmartPointer<IMeshInterface>> getMeshes() = 0;
    // The meshes it holds whose entity type id (`EntityTypeID`'s low half, as the selection filters
    // keep it) is `typeId`, in the same order; none of another type. Failure once the body is out
    // of the model.
    virtual ZynResult_22_3 getChildrenOfType(
        std::uint32_t typeId, ZynSequence<ZynSmartPointer<EOM::IPersistentObjectInterface>>& children) = 0;
    // Its first and second lists: the ids of all its elements and of all its nodes, in the arrays'
    // order. `flags` is unused.
    virtual ZynResult_22_3 getElementList(ZynSequence<std::uint64_t>& ids, std::int32_t flags) = 0;
    virtual ZynResult_22_3 getNodeList(ZynSequence<std::uint64_t>& ids, std::int32_t flags) = 0;
    // A new FE mesh of none of its elements and nodes, with that number (0: none) and name.
    // Failure, and nothing made, once the body is out of the model.
    virtual ZynResult_22_3 createFEMesh(std::int32_t number, const icu::UnicodeString& name,
                                        ZynSmartPointer<IFEMeshInterface>& made) = 0;
    // A new continuous mesh that gathers the given FE meshes (none is allowed: meshes are added
    // later), each taken out of the continuous mesh that held it before. Failure, and nothing made,
    // when a mesh of the list is not one of this body's FE meshes or the body is out of the model.
    virtual ZynResult_22_3 createContinuousMesh(const ZynSequence<ZynSmartPointer<IFEMeshInterface>>& meshes,
                                                std::int32_t number, const icu::UnicodeString& name,
                                                ZynSmartPointer<host::IContinuousMeshInterface>& made) = 0;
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

class IFEMeshInterface : public IMeshInterface {
  public:
    static constexpr ZynInterfaceIdentity identity{"Zyn.PersistenceFW.CAEData.IFEMesh",
                                                   {0x8801c00f6d385d72, 0x2a48e4a4053512a9}};
    using ZynParent = IMeshInterface;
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
    // The mesh body (as a persistent object) the mesh is, or belongs to.
    virtual ZynResult_22_3 getMeshBody(ZynSmartPointer<EOM::IPersistentObjectInterface>& body) = 0;
    // Its own second list: the ids of the nodes it holds, in its order. `flags` is unused.
    virtual ZynResult_22_3 getNodeIds(ZynSequence<std::uint64_t>& ids, std::int32_t flags) = 0;
    // Gives an FE mesh without elements the nodes it holds; each id must be a node of its body.
    // Failure, changing nothing, for an id the body lacks, for a mesh that holds elements (its
    // nodes are theirs) and for a mesh out of the model. `flags` is unused.
    virtual ZynResult_22_3 setNodeIds(const ZynSequence<std::uint64_t>& ids, std::int32_t flags) = 0;
    // The continuous mesh that holds it, or empty.
    virtual ZynSmartPointer<host::IContinuousMeshInterface> getContinuousMesh() = 0;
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
