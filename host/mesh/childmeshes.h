#pragma once
// The meshes a mesh body holds in the model store, as its children: numbered FE meshes, each a share
// of the body's elements and nodes, and continuous meshes, each gathering FE meshes of the body into
// one piece. Their state is journaled like every model object's, so undo and redo take them with the
// command that made them. The model keeps their numbers in an index, so that the number for a new
// mesh is one look-up however many meshes the model holds.

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "host/api/mesh/continuousmesh.h"
#include "host/api/mesh/femesh.h"
#include "host/api/mesh/mesh.h"
#include "host/model/eomobjectimpl.h"
#include "host/model/modelstore.h"

namespace host {

class MeshBodyObject;

// Named flags of a mesh (`IMeshInterface::setBoolProperty`), by key.
using MeshFlags = std::map<std::string, bool>;

// The numbers the live FE and continuous meshes of a model carry. Each mesh enters its number when
// it becomes live and leaves when it stops being live, so undo and redo keep the index in step.
class MeshNumberIndex final : public StoreIndex {
  public:
    void enter(ObjectId mesh, std::int32_t number);
    void leave(ObjectId mesh);
    // The highest number in use; 0 when there is none.
    std::int32_t highest() const { return used_.empty() ? 0 : *used_.rbegin(); }

  private:
    std::unordered_map<ObjectId, std::int32_t> numbers_;
    std::multiset<std::int32_t> used_;
};

// One past the highest mesh number of the model.
std::int32_t nextMeshNumber(const ModelStore& store);

// The mesh plug-in's component access (`ZynICompAccessInterface`) over the live model.
Zyn::ZynIService makeFEMCompAccess();

struct FEMeshState {
    std::int32_t number = 0;
    // True for the FE mesh of all the body's elements and nodes, which follows the body's arrays.
    bool wholeBody = false;
    // The nodes an FE mesh without elements holds, in its order.
    std::vector<NodeId> nodes;
    ObjectId continuousMesh = NoObject;
    MeshFlags flags;
    bool operator==(const FEMeshState& other) const { return sameState(*this, other); }
};

struct ContinuousMeshState {
    std::int32_t number = 0;
    // The FE meshes it gathers, in the order they joined.
    std::vector<ObjectId> meshes;
    MeshFlags flags;
    bool operator==(const ContinuousMeshState& other) const { return sameState(*this, other); }
};

// What every numbered mesh of a body is, FE or continuous: a child of the body in the store whose
// number the model's index holds while it is live, with named flags kept and undone with the model.
// `State` is the mesh's journaled state, with its `number` and `flags`; `Continuous` is what the
// mesh answers to `isContinuous`.
template <class State, bool Continuous, class... Interfaces>
class NumberedMesh : public EOMObjectImpl<Zyn::EOM::IEOMObjectInterface, Interfaces...> {
  public:
    const State& state() const { return state_.state(); }
    // The body it belongs to while both are live, else null.
    MeshBodyObject* body() const;

    Zyn::ZynResult_22_3 isContinuous(bool& continuous) override;
    std::int32_t getMeshNumber() override { return state().number; }
    Zyn::ZynResult_22_3 setBoolProperty(const std::string& key, bool value, std::int32_t flags) override;
    Zyn::ZynResult_22_3 getBoolProperty(const std::string& key, bool& value) override;

    void enteredModel() override;
    void leftModel() override;

  protected:
    NumberedMesh(icu::UnicodeString className, State state);
    ~NumberedMesh() override = default;

    State& edit() { return state_.edit(); }

  private:
    Journaled<State> state_;
};

// The two kinds of numbered mesh; their answers are built once, beside the meshes.
extern template class NumberedMesh<FEMeshState, false, Zyn::PersistenceFW::CAEData::IFEMeshInterface>;
extern template class NumberedMesh<ContinuousMeshState, true, Zyn::PersistenceFW::CAEData::IMeshInterface,
                                   IContinuousMeshInterface>;

class FEMeshObject final
    : public NumberedMesh<FEMeshState, false, Zyn::PersistenceFW::CAEData::IFEMeshInterface> {
  public:
    // A new FE mesh under the body: of all its elements and nodes, or of none of them.
    static FEMeshObject& add(ModelStore& store, const MeshBodyObject& body, std::int32_t number,
                             const icu::UnicodeString& name, bool wholeBody);

    // The ids of the nodes it holds, in its order.
    std::vector<NodeId> nodeIds() const;
    // Records the continuous mesh that holds it (NoObject: none).
    void setContinuousMesh(ObjectId mesh) { edit().continuousMesh = mesh; }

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
    Zyn::ZynResult_22_3 setNodeIds(const Zyn::ZynSequence<std::uint64_t>& ids, std::int32_t flags) override;
    ContinuousMeshPointer getContinuousMesh() override;

  private:
    explicit FEMeshObject(FEMeshState state);
};

class ContinuousMeshObject final
    : public NumberedMesh<ContinuousMeshState, true, Zyn::PersistenceFW::CAEData::IMeshInterface,
                          IContinuousMeshInterface> {
  public:
    static ContinuousMeshObject& add(ModelStore& store, const MeshBodyObject& body, std::int32_t number,
                                     const icu::UnicodeString& name);

    // The live FE meshes it gathers, in order.
    std::vector<FEMeshObject*> meshes() const;
    // Takes the FE mesh in, out of the continuous mesh that held it; the caller has checked that it
    // belongs to the same body.
    void gather(FEMeshObject& mesh);

    Zyn::ZynSequence<std::uint64_t> getIdentifiers() override;
    std::uint8_t getKind() override;
    Zyn::ZynSmartPointer<Zyn::EOM::IPersistentObjectInterface> getOwnerObject() override;
    FEMeshSequence getFEMeshes() override;
    Zyn::ZynResult_22_3 addMesh(const FEMeshPointer& mesh) override;

  private:
    explicit ContinuousMeshObject(ContinuousMeshState state);
};

// The continuous meshes the body holds, in the order they were made; none once it is out of the
// model.
std::vector<ContinuousMeshObject*> continuousMeshesOf(const MeshBodyObject& body);
// The continuous mesh the body stands for: the first one it holds, else the body itself as its own
// piece (a body the tools mesh holds none); empty once it is out of the model.
ContinuousMeshPointer continuousPieceOf(const MeshBodyObject& body);

}  // namespace host
