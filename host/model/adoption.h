#pragma once
// Making a model object another's own: it moves under the owner in the store, so that it is
// removed, and comes back, with the owner.

#include <vector>

#include "host/model/frameworkobject.h"
#include "host/model/modelstore.h"

namespace host {

// Files the object of the handle under `owner` and answers its id; NoObject, and nothing moved,
// when the handle is no model object or the owner lies in no store.
inline ObjectId adoptInto(ModelObject& owner, Zyn::ZynIServiceInterface* handle) {
    ModelObject* object = modelObjectOf(handle);
    if (object == nullptr || owner.store() == nullptr) {
        return NoObject;
    }
    owner.store()->setParent(*object, owner.id());
    return object->id();
}

// Files the object of every handle of `handles` under `owner` and answers their ids in that order;
// a handle that is no model object is left out.
template <class Handles>
std::vector<ObjectId> adoptAllInto(ModelObject& owner, const Handles& handles) {
    std::vector<ObjectId> adopted;
    for (const auto& handle : handles) {
        if (const ObjectId id = adoptInto(owner, handle.target()); id != NoObject) {
            adopted.push_back(id);
        }
    }
    return adopted;
}

}  // namespace host
