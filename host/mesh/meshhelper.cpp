// Meshes and pieces of bodies, asked for by reference.

#include "host/api/mesh/meshhelper.h"

#include <algorithm>

#include "host/api/geometry/geomtopo.h"
#include "host/api/mesh/meshentities.h"
#include "host/mesh/meshbodyobject.h"
#include "host/session/livehost.h"

namespace host {

namespace {

struct FoundItem {
    const Mesh* mesh = nullptr;
    std::uint32_t index = 0;
};

std::optional<FoundItem> find(const EntityReference& reference, MeshItemKind kind) {
    const auto item = meshItemOf(reference);
    if (!item || item->kind != kind) {
        return std::nullopt;
    }
    const MeshBodyObject* body = MeshBodyObject::find(item->meshBody);
    if (body == nullptr) {
        return std::nullopt;
    }
    const Mesh& mesh = *body->mesh();
    const auto index = kind == MeshItemKind::Node ? mesh.nodeIndex(item->id) : mesh.elementIndex(item->id);
    if (!index) {
        return std::nullopt;
    }
    return FoundItem{&mesh, *index};
}

Zyn::ZynDouble3DPoint toFramework(const Point3& p) {
    return {p.x, p.y, p.z};
}

}  // namespace

bool MeshHelper::isConnectedNode(const EntityReference& node) {
    const auto found = find(node, MeshItemKind::Node);
    return found && found->mesh->isConnectedNode(found->index);
}

bool MeshHelper::isDeleted(const EntityReference& item) {
    const auto kind = meshItemOf(item);
    return !kind || !find(item, kind->kind);
}

std::optional<Point3> MeshHelper::getNodeLocation(const EntityReference& node) {
    const auto found = find(node, MeshItemKind::Node);
    if (!found) {
        return std::nullopt;
    }
    return found->mesh->nodeLocation(found->index);
}

bool MeshHelper::getElemLocNormal(const EntityReference& element, Point3& location, Vector3& normal) {
    const auto found = find(element, MeshItemKind::Element);
    if (!found) {
        return false;
    }
    location = found->mesh->centroid(found->index);
    normal = found->mesh->normal(found->index);
    return true;
}

std::vector<NodeId> MeshHelper::getNodes(const EntityReference& elementOrMesh) {
    if (const auto found = find(elementOrMesh, MeshItemKind::Element)) {
        return found->mesh->elementNodeIds(found->index);
    }
    if (const MeshBodyObject* body = MeshBodyObject::find(elementOrMesh.objectId());
        body != nullptr && !meshItemOf(elementOrMesh)) {
        const auto ids = body->mesh()->nodeIds();
        return {ids.begin(), ids.end()};
    }
    return {};
}

std::int64_t MeshHelper::getNextAvailableNodeId() {
    return reserveNodeId(LiveHost::store());
}

void MeshHelper::releaseNodeId(std::int64_t id) {
    if (id > 0 && id <= INT32_MAX) {
        host::releaseNodeId(LiveHost::store(), static_cast<NodeId>(id));
    }
}

std::int32_t MeshHelper::getNextAvailableElementId() {
    return nextFreeElementId(LiveHost::store());
}

Zyn::ZynDouble3DPoint GeometryHelp::getLocation(const EntityReference& reference) {
    if (const auto at = GeomTopo(reference).getMidPoint()) {
        return toFramework(*at);
    }
    if (const auto node = MeshHelper::getNodeLocation(reference)) {
        return toFramework(*node);
    }
    return {};
}

Zyn::ZynDouble3DPoint GeometryHelp::getFaceNormal(const EntityReference& face) {
    const auto normal = GeomTopo(face).getNormal();
    return normal ? toFramework(*normal) : Zyn::ZynDouble3DPoint{};
}

}  // namespace host
