#pragma once
// The framework's service-object layer under the undo/redo commands and a few other objects with a
// fixed set of framework interfaces: the atomic reference count, the instance id that the
// framework's service manager gives (1 without one), the service name of the template's name
// argument, and an optional owner, a factory access that tracks the object and is told when it
// goes.
//
//     inline constexpr char URTName[] = "...";
//     class URBase : public ZynServiceObjectImpl3<ZynSmartPointer<IURCommandInterface>,
//                                                 ZynSmartPointer<IURRemoveCallbackInterface>,
//                                                 ZynSmartPointer<IModelingURInterface>, URTName> { ... };
//
// The first interface is the primary one, at the start of the object; `getInterface` answers the
// root interface and the first with the object itself and each further interface with its own
// part. An object is made with `new`, its count at 0; the first smart pointer that wraps it takes
// the first reference and the last release destroys it.

#include <atomic>
#include <cstdint>
#include <string>

#include "framework/bindings/zynsmartpointer.h"
#include "framework/kernel/zyniserviceinterface.h"
#include "framework/kernel/zynresult.h"
#include "framework/kernel/zynserviceinterfaces.h"

namespace Zyn::Framework {

// The fields and the service operations that every form of the layer shares.
class ZynServiceObjectCore {
  public:
    ZynServiceObjectCore(const ZynServiceObjectCore&) = delete;
    ZynServiceObjectCore& operator=(const ZynServiceObjectCore&) = delete;

    std::uint32_t referenceCount() const noexcept { return references_.load(std::memory_order_acquire); }
    std::int64_t instanceID() const noexcept { return instanceID_; }
    std::uint64_t ownerCookie() const noexcept { return ownerCookie_; }
    const std::string& serviceName() const noexcept { return serviceName_; }
    ZynIFactoryAccess* owner() const noexcept { return owner_; }

  protected:
    // Takes the instance id from the service manager and, with an owner, registers with it.
    ZynServiceObjectCore(const char* name, ZynIFactoryAccess* owner);
    // Tells an owner that is still linked that the object goes, by its cookie.
    ~ZynServiceObjectCore();

    void addOneReference() noexcept { references_.fetch_add(1, std::memory_order_relaxed); }
    // Drops one reference; the last one destroys `self`. With an owner, the owner is told after
    // the object is gone; a failure result says that it did not know the object.
    ZynResult_22_3 releaseOneReference(ZynIServiceInterface* self) noexcept;

  private:
    std::atomic<std::uint32_t> references_{0};
    std::int64_t instanceID_ = 1;
    std::uint64_t ownerCookie_ = 0;
    std::string serviceName_;
    ZynIFactoryAccess* owner_ = nullptr;
};

template <class I1, class I2, class I3, const char* Name>
class ZynServiceObjectImpl3;

template <class I1, class I2, class I3, const char* Name>
class ZynServiceObjectImpl3<ZynSmartPointer<I1>, ZynSmartPointer<I2>, ZynSmartPointer<I3>, Name>
    : public I1, public I2, public I3, public ZynServiceObjectCore {
  public:
    using ZynPrimaryInterface = I1;
    static constexpr ZynInterfaceIdentity identity = I1::identity;

    // One overrider serves the five operations of all three interfaces.
    void addReference() override { addOneReference(); }
    ZynResult_22_3 releaseReference() override { return releaseOneReference(static_cast<I1*>(this)); }
    std::int32_t getInterface(const ZynUUID& id, void** out) override {
        if (out == nullptr) {
            return ZynInterfaceNotImplemented;
        }
        if (id == ZynIServiceInterface::identity.id || id == I1::identity.id) {
            *out = static_cast<I1*>(this);
        } else if (id == I2::identity.id) {
            *out = static_cast<I2*>(this);
        } else if (id == I3::identity.id) {
            *out = static_cast<I3*>(this);
        } else {
            *out = nullptr;
            return ZynInterfaceNotImplemented;
        }
        return ZynInterfaceFound;
    }
    std::string getName() override { return serviceName(); }
    std::uint64_t getInstanceID() override { return static_cast<std::uint64_t>(instanceID()); }

  protected:
    explicit ZynServiceObjectImpl3(ZynIFactoryAccess* owner = nullptr) : ZynServiceObjectCore(Name, owner) {}
    ~ZynServiceObjectImpl3() override = default;
};

template <class I, const char* Name>
class ZynServiceObjectImpl1;

template <class I, const char* Name>
class ZynServiceObjectImpl1<ZynSmartPointer<I>, Name> : public I, public ZynServiceObjectCore {
  public:
    using ZynPrimaryInterface = I;
    static constexpr ZynInterfaceIdentity identity = I::identity;

    void addReference() override { addOneReference(); }
    ZynResult_22_3 releaseReference() override { return releaseOneReference(static_cast<I*>(this)); }
    std::int32_t getInterface(const ZynUUID& id, void** out) override {
        if (out == nullptr) {
            return ZynInterfaceNotImplemented;
        }
        if (id == ZynIServiceInterface::identity.id || id == I::identity.id) {
            *out = static_cast<I*>(this);
            return ZynInterfaceFound;
        }
        *out = nullptr;
        return ZynInterfaceNotImplemented;
    }
    std::string getName() override { return serviceName(); }
    std::uint64_t getInstanceID() override { return static_cast<std::uint64_t>(instanceID()); }

  protected:
    explicit ZynServiceObjectImpl1(ZynIFactoryAccess* owner = nullptr) : ZynServiceObjectCore(Name, owner) {}
    ~ZynServiceObjectImpl1() override = default;
};

}  // namespace Zyn::Framework
