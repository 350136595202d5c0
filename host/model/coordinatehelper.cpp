#include <algorithm>
#include <vector>

#include "host/api/model/coordinatesystems.h"
#include "host/model/entityimpl.h"
#include "host/model/frameworkobject.h"
#include "host/model/modelingkinds.h"
#include "host/model/modelstore.h"

namespace host {
namespace {

ModelObject* modelObjectBehind(ModelObject* object) {
    if (auto* link = dynamic_cast<EntityLink*>(object); link != nullptr && link->modelObject() != nullptr) {
        return link->modelObject();
    }
    return object;
}

// The object and everything it owns, depth first.
void collectOwned(const ModelStore& store, ModelObject* object, std::vector<ModelObject*>& out) {
    out.push_back(object);
    for (ModelObject* child : store.children(object->id())) {
        collectOwned(store, child, out);
    }
}

}  // namespace

Zyn::EOM::IEOMObjectSequence CoordinateHelper::collectRelatedCoordinateSystemObjects(
    const drovek::vorla::appfw::IEntities& entities) {
    Zyn::EOM::IEOMObjectSequence related;
    std::vector<ObjectId> seen;
    for (const auto& entity : entities) {
        ModelObject* object = modelObjectBehind(modelObjectOf(entity));
        if (object == nullptr || object->store() == nullptr) {
            continue;
        }
        const ModelStore& store = *object->store();
        std::vector<ModelObject*> owned;
        collectOwned(store, object, owned);
        for (ModelObject* user : owned) {
            for (const ObjectId id : user->core().references) {
                auto* system = dynamic_cast<CoordSystemObject*>(store.find(id));
                if (system == nullptr || std::find(seen.begin(), seen.end(), id) != seen.end()) {
                    continue;
                }
                seen.push_back(id);
                related.push_back(pointerTo<Zyn::EOM::IEOMObjectInterface>(system));
            }
        }
    }
    return related;
}

}  // namespace host
