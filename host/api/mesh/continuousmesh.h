#pragma once
// A mesh as one continuous piece of the model: the ids of its nodes, its kind, the object that
// owns it and the FE meshes it gathers. Two meshes of one owner that share a node id lie on each
// other (a shell skin over a solid mesh, or a mesh imported twice). The continuous meshes a mesh
// body holds answer it (with `IMeshInterface`, host/api/mesh/femesh.h), and so does every mesh body
// of the model, standing as one piece of all its arrays, beside `Zyn::EOM::IEOMMeshBodyInterface`
// (host/api/mesh/eommeshbody.h).

#include <cstdint>

#include "framework/bindings/zynsequence.h"
#include "framework/bindings/zynsmartpointer.h"
#include "framework/kernel/zyniserviceinterface.h"
#include "framework/kernel/zynresult.h"
#include "host/api/mesh/femesh.h"
#include "host/api/model/eomobject.h"

namespace host {

// The kinds of a mesh: the dimension of its elements.
namespace meshkind {
inline constexpr std::uint8_t Empty = 0;
inline constexpr std::uint8_t Beams = 1;
inline constexpr std::uint8_t Shells = 2;
inline constexpr std::uint8_t Solids = 3;
}  // namespace meshkind

class IContinuousMeshInterface : public Zyn::ZynIServiceInterface {
  public:
    static constexpr Zyn::ZynInterfaceIdentity identity{"Drovek.Modeling.IContinuousMesh",
                                                        {0xbe14a85342834d9e, 0x8fa0b9ba596e44c7}};
    // The ids of the mesh's nodes, in the mesh's order; none for a mesh without nodes.
    virtual Zyn::ZynSequence<std::uint64_t> getIdentifiers() = 0;
    // One of `meshkind`.
    virtual std::uint8_t getKind() = 0;
    // The object that owns the mesh in the model (its part), as the persistence layer names it;
    // empty for a mesh out of the model.
    virtual Zyn::ZynSmartPointer<Zyn::EOM::IPersistentObjectInterface> getOwnerObject() = 0;
    // The FE meshes it gathers, in the order they joined; a mesh body standing as its own piece
    // gathers the FE meshes it holds.
    virtual FEMeshSequence getFEMeshes() = 0;
    // Takes in an FE mesh of the same mesh body, out of the continuous mesh that held it before; one
    // it holds already changes nothing. Failure, changing nothing, for an FE mesh of another body or
    // out of the model, and for a mesh body standing as its own piece, which takes in nothing.
    virtual Zyn::ZynResult_22_3 addMesh(const FEMeshPointer& mesh) = 0;
    ~IContinuousMeshInterface() override = default;
};

using ContinuousMeshPointer = Zyn::ZynSmartPointer<IContinuousMeshInterface>;

}  // namespace host
