#pragma once
// The mesh plug-in's component access (`ServiceHelper::getFEMCompAccess`): its FE-mesh wrapper
// answers what the tools ask of the model's meshes as a whole: the number a new mesh takes, the
// mesh nodes on a piece of geometry, and the continuous mesh made of a body.

#include <cstdint>

#include "framework/bindings/zynsmartpointer.h"
#include "framework/kernel/zyniserviceinterface.h"
#include "framework/kernel/zynresult.h"
#include "host/api/base/entityreference.h"
#include "host/api/mesh/continuousmesh.h"

namespace host {

// Which meshes made of a body `getContinuousMeshOfEntity` looks at.
namespace meshlookup {
inline constexpr std::int32_t HeldOnly = 1;  // the continuous meshes its mesh bodies hold
inline constexpr std::int32_t Any = 2;       // those, else the mesh bodies themselves
}  // namespace meshlookup

class ZynIFEMeshWrapperInterface : public Zyn::ZynIServiceInterface {
  public:
    static constexpr Zyn::ZynInterfaceIdentity identity{"Zyn.FEM.ZynIFEMeshWrapper",
                                                        {0x41d7e0a95c3b26f8, 0x9b02c6e4f1a8753d}};
    // The number for a new mesh: one past the highest FE or continuous mesh number in the model,
    // 1 in a model without numbered meshes.
    virtual std::int32_t getNextMeshNumber() = 0;
    // The references of the mesh nodes on a geometric edge or face, each node once, mesh by mesh in
    // the order the meshes were made and by id within one; none for another kind of entity or an
    // entity without mesh. Failure only when the entity is not in the model.
    virtual Zyn::ZynResult_22_3 getMeshNodesOfEntity(const EntityReference& entity,
                                                     EntityReferenceSequence& nodes) = 0;
    // The continuous mesh made of the body with this topology id, taking the mesh bodies made of it
    // in the order they were made: the first continuous mesh such a body holds, or, with mode
    // `meshlookup::Any`, else the first such body standing as its own piece. Empty when the body
    // has no such mesh, the mode is another or the id names no body.
    virtual ContinuousMeshPointer getContinuousMeshOfEntity(std::int32_t entityId, std::int32_t mode) = 0;
    ~ZynIFEMeshWrapperInterface() override = default;
};

class ZynICompAccessInterface : public Zyn::ZynIServiceInterface {
  public:
    static constexpr Zyn::ZynInterfaceIdentity identity{"Zyn.FEM.ZynICompAccess",
                                                        {0xc8a1f35e207d94b6, 0x5e3d91a7b4c0f28e}};
    virtual Zyn::ZynSmartPointer<ZynIFEMeshWrapperInterface> getFEMeshWrapper() = 0;
    ~ZynICompAccessInterface() override = default;
};

}  // namespace host
