#include "framework/kernel/zynserviceaccess.h"

#include "framework/kernel/zynobjectimpl.h"

namespace Zyn::Framework {

namespace {

class WeakReference : public ZynObjectImpl<ZynIWeakReferenceInterface> {
  public:
    explicit WeakReference(std::shared_ptr<ZynServiceAccess_22_3::WeakLink> link) : link_(std::move(link)) {}

    ZynIService resolve() override {
        std::lock_guard lock(link_->mutex);
        ZynServiceAccess_22_3* object = link_->object;
        if (object == nullptr || !object->addReferenceIfAlive()) {
            return {};
        }
        ZynIService handle(static_cast<ZynIServiceAccess*>(object));
        (void)object->releaseReference();  // the handle holds its own now
        return handle;
    }

    bool isAlive() override {
        std::lock_guard lock(link_->mutex);
        return link_->object != nullptr && link_->object->referenceCount() > 0;
    }

  private:
    std::shared_ptr<ZynServiceAccess_22_3::WeakLink> link_;
};

// Looks up through a fixed list of providers, then through a publisher.
class ChainedProvider : public ZynObjectImpl<ZynIServiceProviderInterface> {
  public:
    ChainedProvider(std::vector<ZynSmartPointer<ZynIServiceProviderInterface>> providers,
                    ZynSmartPointer<ZynIServicePublisherInterface> publisher)
        : providers_(std::move(providers)), publisher_(std::move(publisher)) {}

    ZynResult_22_3 getService(const std::string& name, const std::string& parameters,
                              ZynIService& out) override {
        for (auto provider = providers_.rbegin(); provider != providers_.rend(); ++provider) {
            ZynIService found;
            ZynResult_22_3 result = (*provider)->getService(name, parameters, found);
            if (!found.isNull()) {
                out = std::move(found);
                return result;
            }
        }
        if (publisher_.isNull()) {
            out.release();
            return ZynResult_22_3(ZynStatusFailure, "No publisher to look up " + name);
        }
        ZynResult_22_3 result;
        out = publisher_->getService(name, parameters, result);
        return result;
    }

  private:
    std::vector<ZynSmartPointer<ZynIServiceProviderInterface>> providers_;
    ZynSmartPointer<ZynIServicePublisherInterface> publisher_;
};

}  // namespace

ZynServiceAccess_22_3::ZynServiceAccess_22_3(ZynIFactoryAccess* factoryAccess, bool tracked)
    : instanceID_(nextInstanceID()),
      factoryAccess_(factoryAccess),
      factory_(factoryAccess != nullptr ? factoryAccess->getFactory()
                                        : ZynSmartPointer<ZynIServiceFactoryInterface>()),
      constructedTracked_(tracked),
      weakLink_(std::make_shared<WeakLink>()) {
    weakLink_->object = this;
    if (tracked) {
        (void)trackObject();
    }
}

ZynServiceAccess_22_3::~ZynServiceAccess_22_3() {
    {
        std::lock_guard lock(weakLink_->mutex);
        weakLink_->object = nullptr;
    }
    if (tracking_ && factoryAccess_ != nullptr) {
        (void)factoryAccess_->objectGone(trackingCookie_);
    }
}

void ZynServiceAccess_22_3::addReference() {
    references_.fetch_add(1, std::memory_order_relaxed);
}

bool ZynServiceAccess_22_3::addReferenceIfAlive() noexcept {
    std::int32_t count = references_.load(std::memory_order_relaxed);
    while (count > 0) {
        if (references_.compare_exchange_weak(count, count + 1, std::memory_order_acq_rel)) {
            return true;
        }
    }
    return false;
}

ZynResult_22_3 ZynServiceAccess_22_3::releaseReference() {
    if (references_.fetch_sub(1, std::memory_order_acq_rel) <= 1) {
        {
            // A weak reference that holds the lock finishes before the object goes.
            std::lock_guard lock(weakLink_->mutex);
            weakLink_->object = nullptr;
        }
        delete this;
    }
    return ZynResult_22_3();
}

std::int32_t ZynServiceAccess_22_3::getInterface(const ZynUUID& id, void** out) {
    if (out == nullptr) {
        return ZynInterfaceNotImplemented;
    }
    if (id == ZynIServiceAccess::identity.id || id == ZynIServiceInterface::identity.id) {
        *out = static_cast<ZynIServiceAccess*>(this);
        return ZynInterfaceFound;
    }
    if (id == ZynIWeakReferenceSupportInterface::identity.id) {
        *out = static_cast<ZynIWeakReferenceSupportInterface*>(this);
        return ZynInterfaceFound;
    }
    return ZynInterfaceNotImplemented;
}

std::string ZynServiceAccess_22_3::getName() {
    return ZynIServiceAccess::identity.name;
}

std::uint64_t ZynServiceAccess_22_3::getInstanceID() {
    return instanceID_;
}

ZynIService ZynServiceAccess_22_3::getService(const std::string& name, ZynResult_22_3& result) {
    return getService(name, std::string(), result);
}

ZynIService ZynServiceAccess_22_3::getService(const std::string& name, const std::string& parameters,
                                              ZynResult_22_3& result) {
    ZynIService found;
    result = getZynIServiceProvider()->getService(name, parameters, found);
    return found;
}

ZynIService ZynServiceAccess_22_3::getService(const std::string& name, const std::string& parameters) {
    ZynResult_22_3 ignored;
    return getService(name, parameters, ignored);
}

ZynIService ZynServiceAccess_22_3::getZynIService() {
    return ZynIService(static_cast<ZynIServiceAccess*>(this));
}

ZynSmartPointer<ZynIServiceProviderInterface> ZynServiceAccess_22_3::getZynIServiceProvider() {
    return makeObject<ChainedProvider>(providers_, getZynIServicePublisher());
}

ZynSmartPointer<ZynIServicePublisherInterface> ZynServiceAccess_22_3::getZynIServicePublisher() {
    return factoryAccess_ != nullptr ? factoryAccess_->getPublisher()
                                     : ZynSmartPointer<ZynIServicePublisherInterface>();
}

ZynSmartPointer<ZynIServiceFactoryInterface> ZynServiceAccess_22_3::getZynIServiceFactory() {
    return factoryAccess_ != nullptr ? factoryAccess_->getFactory()
                                     : ZynSmartPointer<ZynIServiceFactoryInterface>();
}

ZynIFactoryAccess* ZynServiceAccess_22_3::getFactoryAccess() {
    return factoryAccess_;
}

ZynIServiceAccess* ZynServiceAccess_22_3::getSelf() {
    return this;
}

void ZynServiceAccess_22_3::addNewProvider(const ZynSmartPointer<ZynIServiceProviderInterface>& provider) {
    if (!provider.isNull()) {
        providers_.push_back(provider);
    }
}

int ZynServiceAccess_22_3::compareReferenceCount(int count) {
    const std::int32_t references = referenceCount();
    return references < count ? -1 : (references > count ? 1 : 0);
}

ZynResult_22_3 ZynServiceAccess_22_3::trackObject() {
    if (factoryAccess_ == nullptr) {
        return ZynResult_22_3(ZynStatusFailure, "No factory access to track the object");
    }
    if (tracking_) {
        return ZynResult_22_3();
    }
    ZynResult_22_3 result =
        factoryAccess_->registerObject(static_cast<ZynIServiceAccess*>(this), trackingCookie_);
    tracking_ = result.isOk();
    return result;
}

ZynSmartPointer<ZynIWeakReferenceInterface> ZynServiceAccess_22_3::getWeakReference() {
    return makeObject<WeakReference>(weakLink_);
}

}  // namespace Zyn::Framework
