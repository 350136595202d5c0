#pragma once
// The framework's implementation of service access, on which every component service stands: the
// reference count (the object deletes itself with its last reference), the instance id, weak
// references, and service lookups through the providers it was given and its factory's publisher.

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "framework/kernel/zynserviceinterfaces.h"

namespace Zyn::Framework {

class ZynServiceAccess_22_3 : public ZynIServiceAccess, public ZynIWeakReferenceSupportInterface {
  public:
    // `factoryAccess` may be null (a service made outside any factory). With `tracked` set the
    // object registers itself with its factory access at once and withdraws when it goes.
    ZynServiceAccess_22_3(ZynIFactoryAccess* factoryAccess, bool tracked);
    ZynServiceAccess_22_3(const ZynServiceAccess_22_3&) = delete;
    ZynServiceAccess_22_3& operator=(const ZynServiceAccess_22_3&) = delete;
    ~ZynServiceAccess_22_3() override;

    void addReference() override;
    ZynResult_22_3 releaseReference() override;
    // Answers the root, service access and weak-reference support; status 1 for anything else.
    std::int32_t getInterface(const ZynUUID& id, void** out) override;
    std::string getName() override;
    std::uint64_t getInstanceID() override;

    ZynIService getService(const std::string& name, ZynResult_22_3& result) override;
    ZynIService getService(const std::string& name, const std::string& parameters,
                           ZynResult_22_3& result) override;
    ZynIService getService(const std::string& name, const std::string& parameters) override;
    ZynIService getZynIService() override;
    ZynSmartPointer<ZynIServiceProviderInterface> getZynIServiceProvider() override;
    ZynSmartPointer<ZynIServicePublisherInterface> getZynIServicePublisher() override;
    ZynSmartPointer<ZynIServiceFactoryInterface> getZynIServiceFactory() override;
    ZynIFactoryAccess* getFactoryAccess() override;
    ZynIServiceAccess* getSelf() override;
    void addNewProvider(const ZynSmartPointer<ZynIServiceProviderInterface>& provider) override;
    int compareReferenceCount(int count) override;
    ZynResult_22_3 trackObject() override;

    ZynSmartPointer<ZynIWeakReferenceInterface> getWeakReference() override;

    bool constructedTracked() const noexcept { return constructedTracked_; }
    std::int32_t referenceCount() const noexcept { return references_.load(std::memory_order_relaxed); }

    // Shared between the object and its weak references; cleared when the object goes.
    struct WeakLink {
        std::mutex mutex;
        ZynServiceAccess_22_3* object = nullptr;
    };

    // Adds a reference unless the count already reached zero; for weak references.
    bool addReferenceIfAlive() noexcept;

  private:
    std::atomic<std::int32_t> references_{0};
    const std::uint64_t instanceID_;
    ZynIFactoryAccess* const factoryAccess_;
    // Keeps the factory, and so the factory access, alive as long as the object.
    ZynSmartPointer<ZynIServiceFactoryInterface> factory_;
    const bool constructedTracked_;
    std::uint64_t trackingCookie_ = 0;
    bool tracking_ = false;
    std::vector<ZynSmartPointer<ZynIServiceProviderInterface>> providers_;
    std::shared_ptr<WeakLink> weakLink_;
};

}  // namespace Zyn::Framework
