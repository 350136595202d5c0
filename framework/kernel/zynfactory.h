#pragma once
// The base of a component's service factory. Constructed with the framework's publisher, it
// publishes itself under its service name, so that from then on the publisher holds and manages
// it; the publisher asks it for instances, which it makes with `createService`. A shared service
// has one instance, made on the first request and kept until the publisher lets the factory go.

#include <cstdint>
#include <map>
#include <mutex>
#include <string>

#include "framework/kernel/zynobjectimpl.h"
#include "framework/kernel/zynserviceinterfaces.h"

namespace Zyn::Framework {

class ZynFactory_22_3 : public ZynObjectImpl<ZynIServiceFactoryInterface>, public ZynIFactoryAccess {
  public:
    // `descriptor` is the service's id as 32 hexadecimal digits, its encoded type record and ";".
    ZynFactory_22_3(const ZynSmartPointer<ZynIServicePublisherInterface>& publisher, const char* serviceName,
                    bool shared, std::string interfaceVersion, std::string implementationVersion,
                    const char* descriptor);

    // Makes a new instance with this factory's access; answers its primary service interface.
    virtual ZynIServiceAccess* createService(ZynIFactoryAccess* factoryAccess) = 0;
    virtual std::string getProperty(const std::string& name) = 0;

    ZynIService getServiceInstance(const std::string& parameters, ZynResult_22_3& result) override;
    void orphanFactory() override;
    bool checkServiceUnpublish() override;

    ZynSmartPointer<ZynIServiceFactoryInterface> getFactory() override;
    ZynSmartPointer<ZynIServicePublisherInterface> getPublisher() override;
    ZynSmartPointer<ZynIServiceProviderInterface> getServiceProvider() override;
    ZynResult_22_3 registerObject(ZynIServiceInterface* object, std::uint64_t& cookie) override;
    bool objectGone(std::uint64_t cookie) override;
    std::size_t trackedObjects() const override;

    const std::string& serviceName() const noexcept { return serviceName_; }
    bool isShared() const noexcept { return shared_; }
    bool isOrphaned() const noexcept { return orphaned_; }
    const std::string& descriptor() const noexcept { return descriptor_; }
    // The service id of the descriptor, or an empty id when the descriptor does not start with one.
    ZynUUID serviceID() const noexcept { return serviceID_; }
    const std::string& interfaceVersion() const noexcept { return interfaceVersion_; }
    const std::string& implementationVersion() const noexcept { return implementationVersion_; }
    // Whether the publisher took the factory at construction.
    const ZynResult_22_3& publication() const noexcept { return publication_; }

  protected:
    ~ZynFactory_22_3() override;

  private:
    std::string serviceName_;
    bool shared_;
    std::string interfaceVersion_;
    std::string implementationVersion_;
    std::string descriptor_;
    ZynUUID serviceID_;
    ZynSmartPointer<ZynIServicePublisherInterface> publisher_;
    ZynIService sharedInstance_;
    bool orphaned_ = false;
    ZynResult_22_3 publication_;
    mutable std::mutex trackingMutex_;
    std::map<std::uint64_t, ZynIServiceInterface*> tracked_;
    std::uint64_t nextCookie_ = 1;
};

// Parses the leading 32 hexadecimal digits of a descriptor into an id; false when there are none.
bool parseServiceID(const std::string& descriptor, ZynUUID& out);

}  // namespace Zyn::Framework
