// The model's extent, and the view's bounds taken from it.

#include "host/geometry/modelextent.h"

#include "host/api/camera/pluginmath.h"
#include "host/api/geometry/geomentities.h"
#include "host/api/keys/parts.h"
#include "host/base/liveparts.h"
#include "host/geometry/bodymeasures.h"
#include "host/mesh/meshbodyobject.h"
#include "host/mesh/meshentities.h"
#include "host/model/entityimpl.h"
#include "host/model/modelstore.h"

namespace host {

namespace {

// Grows the box by one node's position or by the positions of an element's nodes. A mesh body,
// node or element that is not found adds nothing, so the box stays as it was.
void addMeshItem(Box3& box, const MeshItem& item) {
    const MeshBodyObject* object = MeshBodyObject::find(item.meshBody);
    if (object == nullptr) {
        return;
    }
    const Mesh& mesh = *object->mesh();
    if (item.kind == MeshItemKind::Node) {
        if (const auto at = mesh.nodeLocationById(item.id)) {
            box.add(*at);
        }
    } else if (const auto element = mesh.elementIndex(item.id)) {
        // The element's id has been turned into an index, and its nodes come as indices too, hence
        // nodeLocation here and nodeLocationById for a node named by its id.
        for (const std::uint32_t n : mesh.elementNodes(*element)) {
            box.add(mesh.nodeLocation(n));
        }
    }
}

// A body or a mesh, named by itself or by its entity.
void addObject(Box3& box, ObjectId named) {
    // With no live parts there is no store to search, and the given id is then tried as the body's
    // own.
    ModelObject* object = LiveParts::isLive() ? LiveParts::store().find(named) : nullptr;
    const ObjectId id = object == nullptr ? named : underlyingObject(object)->id();
    if (const GeomBodyObject* body = GeomBodyObject::find(id)) {
        box.add(measures::boundingBox(*body->geometry()));
    } else if (const MeshBodyObject* mesh = MeshBodyObject::find(id)) {
        box.add(mesh->mesh()->bounds());
    }
}

}  // namespace

void ModelExtent::startFresh() {
    // The bounds are worked out anew at each call of the provider, so they follow the model. For
    // an empty model it returns false and leaves both corners unwritten.
    PluginMath::setBoundsProvider([](Zyn::ZynDouble3DPoint& lower, Zyn::ZynDouble3DPoint& upper) {
        const Box3 box = ModelExtent::ofModel();
        if (box.isEmpty()) {
            return false;
        }
        lower = box.min;
        upper = box.max;
        return true;
    });
}

Box3 ModelExtent::ofModel() {
    Box3 box;
    if (!LiveParts::isLive()) {
        return box;
    }
    const ModelStore& store = LiveParts::store();
    for (ModelObject* object : store.ofType(host::objectclass::GeomBody)) {
        addObject(box, object->id());
    }
    for (ModelObject* object : store.ofType(host::objectclass::MeshBody)) {
        addObject(box, object->id());
    }
    return box;
}

Box3 ModelExtent::of(const std::vector<EntityReference>& references) {
    Box3 box;
    for (const EntityReference& ref : references) {
        // The order of the tests matters: a reference to a face or another part of a body is
        // measured by that part alone, and only what is neither topology nor a mesh item counts as
        // a whole object. A topology key whose body or part is gone adds nothing and does not fall
        // back to the whole body.
        if (const auto key = topoKeyOf(ref)) {
            const GeomBodyObject* body = GeomBodyObject::find(key->body);
            if (body != nullptr && body->geometry()->contains(key->id)) {
                box.add(measures::boundingBox(*body->geometry(), key->id));
            }
        } else if (const auto item = meshItemOf(ref)) {
            addMeshItem(box, *item);
        } else {
            addObject(box, ref.objectId());
        }
    }
    return box;
}

}  // namespace host
