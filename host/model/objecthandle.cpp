#include "host/model/objecthandle.h"

#include "host/model/modelstore.h"

namespace host {
namespace {

Zyn::ZynIServiceInterface* liveService(ObjectId id) {
    ModelStore* store = ModelStore::live();
    ModelObject* object = store == nullptr ? nullptr : store->find(id);
    return object == nullptr ? nullptr : object->service();
}

}  // namespace

Zyn::ZynIService ObjectHandle::make(ObjectId object) {
    return object == NoObject ? Zyn::ZynIService() : Zyn::ZynIService(new ObjectHandle(object));
}

std::int32_t ObjectHandle::getInterface(const Zyn::ZynUUID& id, void** out) {
    Zyn::ZynIServiceInterface* target = liveService(object_);
    if (target != nullptr && id != Zyn::ZynIServiceInterface::identity.id) {
        return target->getInterface(id, out);
    }
    return ZynObjectImpl::getInterface(id, out);
}

std::uint64_t ObjectHandle::getInstanceID() {
    Zyn::ZynIServiceInterface* target = liveService(object_);
    return target == nullptr ? ZynObjectImpl::getInstanceID() : target->getInstanceID();
}

}  // namespace host
