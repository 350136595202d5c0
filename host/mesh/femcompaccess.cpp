// The mesh plug-in's component access and its FE-mesh wrapper, over the live model's meshes. The
// plug-in's service hands it out while the plug-in is loaded (host/display/femservice.cpp).

#include "host/api/mesh/femcompaccess.h"

#include "framework/kernel/zynobjectimpl.h"
#include "host/api/geometry/geometrykernel.h"
#include "host/api/geometry/geomtopo.h"
#include "host/mesh/childmeshes.h"
#include "host/mesh/meshbodyobject.h"

namespace host {

namespace {

class FEMeshWrapper final : public Zyn::Framework::ZynObjectImpl<ZynIFEMeshWrapperInterface> {
  public:
    std::int32_t getNextMeshNumber() override {
        const ModelStore* store = ModelStore::live();
        return store == nullptr ? 1 : nextMeshNumber(*store);
    }

    Zyn::ZynResult_22_3 getMeshNodesOfEntity(const EntityReference& entity,
                                             EntityReferenceSequence& nodes) override {
        nodes.clear();
        const GeomTopo piece(entity);
        if (!piece.isValid()) {
            return Zyn::ZynResult_22_3::failure();
        }
        nodes = piece.getNodeReferences();
        return {};
    }

    ContinuousMeshPointer getContinuousMeshOfEntity(std::int32_t entityId, std::int32_t mode) override {
        const auto key = topoKeyOfTopologyId(entityId);
        const GeomBodyObject* body = key ? GeomBodyObject::find(key->body) : nullptr;
        if (body == nullptr || !key->id.isBody() ||
            (mode != meshlookup::HeldOnly && mode != meshlookup::Any)) {
            return {};
        }
        // A continuous mesh any of its mesh bodies holds; with `meshlookup::Any`, else the first
        // mesh body as its own piece.
        const auto meshes = MeshBodyObject::madeOf(*body);
        for (const MeshBodyObject* mesh : meshes) {
            if (const auto held = continuousMeshesOf(*mesh); !held.empty()) {
                return pointerTo<IContinuousMeshInterface>(held.front());
            }
        }
        return meshes.empty() || mode != meshlookup::Any ? ContinuousMeshPointer()
                                                         : continuousPieceOf(*meshes.front());
    }
};

class FEMCompAccess final : public Zyn::Framework::ZynObjectImpl<ZynICompAccessInterface> {
  public:
    Zyn::ZynSmartPointer<ZynIFEMeshWrapperInterface> getFEMeshWrapper() override {
        return Zyn::Framework::makeObject<FEMeshWrapper>();
    }
};

}  // namespace

Zyn::ZynIService makeFEMCompAccess() {
    return Zyn::Framework::makeObject<FEMCompAccess>();
}

}  // namespace host
