/*
 * Resolves a picked mesh or mesh element to the model object behind it and remembers the answer
 * under the object id. findOwner tries the stored entries through entryOf and on a miss asks the
 * host for the mesh body and stores what it learns; find only reads, so it stays empty for a mesh
 * until findOwner has met it. An entry answers for an element only if its mesh contains that
 * element's id.
 */
#include "plugins/modelingplugin/bizlogic/composites/meshowners.h"

#include "host/api/base/pluginhelper.h"
#include "host/api/keys/composites.h"
#include "host/api/mesh/eommeshbody.h"
#include "host/api/selection/selectfilter.h"

namespace drovek::vorla::plugin::modeling {

namespace {

// A pick of an element names it by its sub id; a pick of the whole mesh names none.
bool liesIn(const host::EntityReference& element, const host::MeshPtr& mesh) {
    if (!host::SelectFilter::is2DElement(element) && !host::SelectFilter::is1DElement(element) &&
        !host::SelectFilter::is3DElement(element)) {
        return true;
    }
    // Without a mesh no element can be confirmed, so the answer is false.
    return mesh != nullptr && mesh->elementIndex(static_cast<host::ElementId>(element.subId())).has_value();
}

}  // namespace

const MeshOwnerCache::Owner* MeshOwnerCache::entryOf(const host::EntityReference& element) const {
    const auto found = owners_.find(element.objectId());
    if (found == owners_.end() || !liesIn(element, found->second.mesh)) {
        return nullptr;
    }
    return &found->second;
}

MeshOwnerCache::ObjectPointer MeshOwnerCache::find(const host::EntityReference& element) const {
    const Owner* owner = entryOf(element);
    return owner != nullptr ? owner->object : ObjectPointer();
}

MeshOwnerCache::ObjectPointer MeshOwnerCache::findOwner(const host::EntityReference& element) {
    if (const Owner* owner = entryOf(element)) {
        return owner->object;
    }
    const auto body = host::PluginHelper::getMeshBody(element);
    if (!body) {
        return {};
    }
    Owner owner;
    owner.mesh = body->getMesh();
    if (const auto geometry = body->getGeomBody()) {
        owner.object = ObjectPointer(geometry);
    } else {
        owner.object = ObjectPointer(body);
        owner.meshOnly = true;
    }
    // Assignment replaces an entry whose mesh did not contain the element. The entry is stored
    // even if the check below fails, so later picks in that mesh can use it.
    owners_[element.objectId()] = owner;
    return liesIn(element, owner.mesh) ? owner.object : ObjectPointer();
}

bool MeshOwnerCache::isLayeredPanelMesh(const host::EntityReference& element) {
    const ObjectPointer owner = findOwner(element);
    if (!owner) {
        return false;
    }
    // findOwner has filled the cache by now; the entry is fetched again for its meshOnly flag,
    // which the owner alone does not tell.
    const Owner* entry = entryOf(element);
    return entry != nullptr && !entry->meshOnly &&
           !owner->getReferencingObjects(host::objectclass::LayeredPanel).empty();
}

}  // namespace drovek::vorla::plugin::modeling
