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

// The first continuous mesh the body holds; with `meshlookup::Any`, else the body itself.
ContinuousMeshPointer continuousMeshOf(const MeshBodyObject& body, std::int32_t mode) {
    for (ModelObject* child : body.store()->children(body.id())) {
        if (auto* piece = dynamic_cast<ContinuousMeshObject*>(child)) {
            return pointerTo<IContinuousMeshInterface>(piece);
        }
    }
    return mode == meshlookup::Any ? pointerTo<IContinuousMeshInterface>(const_cast<MeshBodyObject*>(&body))
                                   : ContinuousMeshPointer();
}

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
        const auto meshes = MeshBodyObject::madeOf(*body);
        for (const MeshBodyObject* mesh : meshes) {
            if (auto found = continuousMeshOf(*mesh, meshlookup::HeldOnly)) {
                return found;
            }
        }
        return meshes.empty() || mode != meshlookup::Any ? ContinuousMeshPointer()
                                                         : continuousMeshOf(*meshes.front(), meshlookup::Any);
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
