#include "host/api/base/zynserviceobjectimpl.h"

namespace Zyn::Framework {

ZynServiceObjectCore::ZynServiceObjectCore(const char* name, ZynIFactoryAccess* owner)
    : serviceName_(name != nullptr ? name : "") {
    const ZynSmartPointer<ZynIServiceManagerInterface> manager = getServiceManagerInterface_22_3();
    if (manager) {
        std::uint64_t id = 0;
        (void)manager->newInstanceID(id);
        instanceID_ = static_cast<std::int64_t>(id);
    }
    if (owner != nullptr) {
        owner_ = owner;
        (void)owner_->registerObject(nullptr, ownerCookie_);
    }
}

ZynServiceObjectCore::~ZynServiceObjectCore() {
    // Still linked: the object goes other than through its last release.
    if (owner_ != nullptr) {
        (void)owner_->objectGone(ownerCookie_);
    }
}

ZynResult_22_3 ZynServiceObjectCore::releaseOneReference(ZynIServiceInterface* self) noexcept {
    if (references_.fetch_sub(1, std::memory_order_acq_rel) != 1) {
        return ZynResult_22_3();
    }
    if (owner_ == nullptr) {
        delete self;
        return ZynResult_22_3();
    }
    // The owner keys its registrations by the cookie it handed out, so it is told the cookie: the
    // instance id would leave the registration behind for good.
    const std::uint64_t cookie = ownerCookie_;
    ZynIFactoryAccess* owner = owner_;
    // Cleared first, so that the destructor does not tell the owner a second time.
    owner_ = nullptr;
    delete self;
    return owner->objectGone(cookie) ? ZynResult_22_3() : ZynResult_22_3::failure();
}

}  // namespace Zyn::Framework
