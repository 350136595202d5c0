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

// References travel in framework values, which name their service without holding it; one handle
// per object id, kept for the process, stays valid wherever a reference was copied to. A handle
// names an id of whichever host is live, so it serves every host.
Zyn::ZynIService ObjectHandle::make(ObjectId object) {
    if (object <= NoObject) {
        return {};
    }
    // Ids are dense, so the handles stand at their ids and a lookup reads one place. They lie in
    // pages that never move: a model that grows past the handles made so far adds a page rather
    // than copying every handle into a list twice the size.
    static PagedArray<Zyn::ZynIService, 10> handles;
    const auto place = static_cast<std::size_t>(object - 1);
    handles.growTo(place + 1);
    auto& handle = handles[place];
    if (handle.isNull()) {
        handle = Zyn::ZynIService(new ObjectHandle(object));
    }
    return handle;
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
