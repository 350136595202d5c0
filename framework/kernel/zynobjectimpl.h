#pragma once
// The reference-counted implementation of one or more framework interfaces, from which the host's
// objects and the simple services derive: an atomic count (the object deletes itself with its last
// reference), the interface query answering each listed interface and its parents up to the root,
// a process-unique instance id and a name.
//
//     class Plate : public Zyn::Framework::ZynObjectImpl<IPlateInterface, IShapeInterface> { ... };
//     auto plate = Zyn::Framework::makeObject<Plate>(args...);   // ZynSmartPointer<Plate>

#include <atomic>
#include <cstdint>
#include <string>
#include <type_traits>
#include <utility>

#include "framework/bindings/zynsmartpointer.h"
#include "framework/kernel/zyniserviceinterface.h"

namespace Zyn::Framework {

// A new instance id, unique within the process.
std::uint64_t nextInstanceID() noexcept;

namespace detail {

template <class First, class...>
struct FirstOf {
    using type = First;
};

}  // namespace detail

template <class... Interfaces>
class ZynObjectImpl : public Interfaces... {
    static_assert(sizeof...(Interfaces) > 0, "an object implements at least one interface");

  public:
    using ZynPrimaryInterface = typename detail::FirstOf<Interfaces...>::type;
    static constexpr ZynInterfaceIdentity identity = ZynPrimaryInterface::identity;

    ZynObjectImpl() noexcept : instanceID_(nextInstanceID()) {}
    ZynObjectImpl(const ZynObjectImpl&) = delete;
    ZynObjectImpl& operator=(const ZynObjectImpl&) = delete;

    void addReference() override { references_.fetch_add(1, std::memory_order_relaxed); }

    ZynResult_22_3 releaseReference() override {
        if (references_.fetch_sub(1, std::memory_order_acq_rel) <= 1) {
            delete this;
        }
        return ZynResult_22_3();
    }

    std::int32_t getInterface(const ZynUUID& id, void** out) override {
        if (out == nullptr) {
            return ZynInterfaceNotImplemented;
        }
        const bool found = (answerInterfaceChain<Interfaces>(this, id, out) || ...);
        return found ? ZynInterfaceFound : ZynInterfaceNotImplemented;
    }

    std::string getName() override { return ZynPrimaryInterface::identity.name; }
    std::uint64_t getInstanceID() override { return instanceID_; }

    std::int32_t referenceCount() const noexcept { return references_.load(std::memory_order_relaxed); }

  protected:
    ~ZynObjectImpl() override = default;

  private:
    std::atomic<std::int32_t> references_{0};
    const std::uint64_t instanceID_;
};

// Makes a C on the heap and answers a pointer holding its first reference.
template <class C, class... Args>
ZynSmartPointer<C> makeObject(Args&&... args) {
    return ZynSmartPointer<C>(new C(std::forward<Args>(args)...));
}

}  // namespace Zyn::Framework
