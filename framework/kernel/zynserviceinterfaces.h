#pragma once
// The framework's service interfaces: how a service reaches other services (service access and
// service providers), how services are published and made (publisher, factory, factory access),
// weak references to services, the kernel's service manager, and the two interfaces that every
// component service answers for the framework (service information and the type provider).

#include <cstdint>
#include <string>
#include <vector>

#include "framework/bindings/zynsequence.h"
#include "framework/bindings/zynsmartpointer.h"
#include "framework/kernel/zyniserviceinterface.h"
#include "framework/kernel/zynresult.h"
#include "framework/kernel/zyntypecode.h"

namespace Zyn::Framework {

class ZynIServiceFactoryInterface;
class ZynIServicePublisherInterface;
class ZynIServiceProviderInterface;

// Looks services up by name; the parameters are the framework's comma list ("a=1,serviceTable=T").
class ZynIServiceProviderInterface : public ZynIServiceInterface {
  public:
    static constexpr ZynInterfaceIdentity identity{"Zyn.Framework.ZynIServiceProvider",
                                                   {0x6b1d2f40a9e83c57, 0x8d40c6f1e27b5a93}};
    // Stores the service in `out` (empty when there is none) and answers how the lookup went.
    virtual ZynResult_22_3 getService(const std::string& name, const std::string& parameters,
                                      ZynIService& out) = 0;
};

// What a factory gives the services it makes: its own handle, its publisher, a provider for
// lookups, and the tracking of objects that report to it when they go.
class ZynIFactoryAccess {
  public:
    virtual ZynSmartPointer<ZynIServiceFactoryInterface> getFactory() = 0;
    virtual ZynSmartPointer<ZynIServicePublisherInterface> getPublisher() = 0;
    virtual ZynSmartPointer<ZynIServiceProviderInterface> getServiceProvider() = 0;
    // Registers `object` (which may be null) and fills `cookie`, the key of its registration.
    virtual ZynResult_22_3 registerObject(ZynIServiceInterface* object, std::uint64_t& cookie) = 0;
    // Withdraws a registration; false when the cookie is not registered.
    virtual bool objectGone(std::uint64_t cookie) = 0;
    virtual std::size_t trackedObjects() const = 0;

  protected:
    virtual ~ZynIFactoryAccess() = default;
};

// A weak reference to a service: it answers the service while someone else holds it.
class ZynIWeakReferenceInterface : public ZynIServiceInterface {
  public:
    static constexpr ZynInterfaceIdentity identity{"Zyn.Framework.ZynIWeakReference",
                                                   {0x2e7f90c4d15a3b68, 0xa6c31d8e04f7b259}};
    // A strong handle on the service, or an empty one when it is gone.
    virtual ZynIService resolve() = 0;
    virtual bool isAlive() = 0;
};

class ZynIWeakReferenceSupportInterface : public ZynIServiceInterface {
  public:
    static constexpr ZynInterfaceIdentity identity{"Zyn.Framework.ZynIWeakReferenceSupport",
                                                   {0x91c5e2a07d3f4b86, 0xb0e4f6a21c593d7e}};
    virtual ZynSmartPointer<ZynIWeakReferenceInterface> getWeakReference() = 0;
};

// The service-access operations of every service object.
class ZynIServiceAccess : public ZynIServiceInterface {
  public:
    static constexpr ZynInterfaceIdentity identity{"Zyn.Framework.ZynIServiceAccess",
                                                   {0x4a8d03f6b2e1c975, 0x9f7e25b1c06d3a48}};
    virtual ZynIService getService(const std::string& name, ZynResult_22_3& result) = 0;
    virtual ZynIService getService(const std::string& name, const std::string& parameters,
                                   ZynResult_22_3& result) = 0;
    virtual ZynIService getService(const std::string& name, const std::string& parameters) = 0;
    virtual ZynIService getZynIService() = 0;
    virtual ZynSmartPointer<ZynIServiceProviderInterface> getZynIServiceProvider() = 0;
    virtual ZynSmartPointer<ZynIServicePublisherInterface> getZynIServicePublisher() = 0;
    virtual ZynSmartPointer<ZynIServiceFactoryInterface> getZynIServiceFactory() = 0;
    virtual ZynIFactoryAccess* getFactoryAccess() = 0;
    virtual ZynIServiceAccess* getSelf() = 0;
    // Asks `provider` first in later lookups (the provider added last is asked first).
    virtual void addNewProvider(const ZynSmartPointer<ZynIServiceProviderInterface>& provider) = 0;
    // The sign of (reference count - count): -1, 0 or 1.
    virtual int compareReferenceCount(int count) = 0;
    // Registers the object with its factory access, which then counts it until it goes.
    virtual ZynResult_22_3 trackObject() = 0;
};

// Makes the instances of one published service.
class ZynIServiceFactoryInterface : public ZynIServiceInterface {
  public:
    static constexpr ZynInterfaceIdentity identity{"Zyn.Framework.ZynIServiceFactory",
                                                   {0xd2604b7e91a53f8c, 0x87b1e3c5f09d2a64}};
    // An instance of the service: the one shared instance of a shared service, else a new one.
    virtual ZynIService getServiceInstance(const std::string& parameters, ZynResult_22_3& result) = 0;
    // Tells the factory that its publisher lets it go: it drops the instance it keeps and the publisher.
    virtual void orphanFactory() = 0;
    // True when no instance the factory keeps is held by anyone else.
    virtual bool checkServiceUnpublish() = 0;
};

// Publishes service factories by name and answers lookups through them.
class ZynIServicePublisherInterface : public ZynIServiceInterface {
  public:
    static constexpr ZynInterfaceIdentity identity{"Zyn.Framework.ZynIServicePublisher",
                                                   {0x35f8a1c6e4d07b92, 0xbc29d07e6a13f485}};
    // Publishes `factory` under `name`; a name published already is refused with the failure status.
    virtual ZynResult_22_3 publish(const std::string& name,
                                   const ZynSmartPointer<ZynIServiceFactoryInterface>& factory) = 0;
    virtual ZynResult_22_3 unpublish(const std::string& name) = 0;
    virtual ZynSmartPointer<ZynIServiceFactoryInterface> getFactory(const std::string& name) = 0;
    // An instance of the service published under `name`, or an empty handle and a failure result.
    virtual ZynIService getService(const std::string& name, const std::string& parameters,
                                   ZynResult_22_3& result) = 0;
    virtual std::vector<std::string> publishedNames() = 0;
    // Lets every factory go, last published first.
    virtual void shutdown() = 0;
};

// The kernel's service manager: process-wide facilities of the framework.
class ZynIServiceManagerInterface : public ZynIServiceInterface {
  public:
    static constexpr ZynInterfaceIdentity identity{"Zyn.Framework.ZynIServiceManager",
                                                   {0x7c04e9b3a6f2158d, 0x9a5f3b8e1d74c026}};
    // Fills `out` with a new instance id, unique within the process.
    virtual ZynResult_22_3 newInstanceID(std::uint64_t& out) = 0;
};

// The kernel's service manager; it lives as long as the process.
ZynSmartPointer<ZynIServiceManagerInterface> getServiceManagerInterface_22_3();

// The component's build and version information, by key.
class ZynIServiceInfoInterface : public ZynIServiceInterface {
  public:
    static constexpr ZynInterfaceIdentity identity{"Zyn.Framework.ZynIServiceInfo",
                                                   {0xae89535be7c13f9e, 0x8bc4dba870482a04}};
    virtual ZynResult_22_3 getInfo(const std::string& key, std::string& value) = 0;
    virtual ZynResult_22_3 getMajorVersion(std::string& value) = 0;
    virtual ZynResult_22_3 getMinorVersion(std::string& value) = 0;
    virtual ZynResult_22_3 getBuildNumber(std::string& value) = 0;
    virtual ZynResult_22_3 getKernelMajorVersion(std::string& value) = 0;
    virtual ZynResult_22_3 getKernelMinorVersion(std::string& value) = 0;
    virtual ZynResult_22_3 getBuildDate(std::string& value) = 0;
    virtual ZynResult_22_3 getBuildTime(std::string& value) = 0;
    virtual ZynResult_22_3 getPlatform(std::string& value) = 0;
    virtual ZynResult_22_3 getComponentName(std::string& value) = 0;
};

}  // namespace Zyn::Framework

namespace Zyn::Framework::Scripting {

// The types that a component's interfaces use, for the framework's scripting layer.
class ZynITypeProviderInterface : public ZynIServiceInterface {
  public:
    static constexpr ZynInterfaceIdentity identity{"Zyn.Framework.Scripting.ZynITypeProvider",
                                                   {0x483bee7ad9913217, 0x9d654bdc4d7dfae8}};
    virtual void getTypeCodes(ZynSequence<ZynTypeCode_22_3>& types) = 0;
};

}  // namespace Zyn::Framework::Scripting
