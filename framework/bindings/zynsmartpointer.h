#pragma once
// Handles on framework objects. `ZynIService` is the untyped handle: it owns one reference to the
// object's root interface. `ZynSmartPointer<T>` is the typed one: constructing it from any other
// handle is the interface cast, which asks the object for T by T's 128-bit id and raises a
// ZynSystemException_22 ("Cast from interface Zyn.ZynIService to ...", code 2010000000 plus the
// status) when the object refuses. Copies between pointers of one T share the object without a
// query; two pointers are equal when both are empty or their objects' instance ids agree.

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>

#include "framework/kernel/zyniserviceinterface.h"

namespace Zyn {

// A name and an id that stand in for T's own in a cast and its messages.
struct InterfaceTypeRecord {
    std::string name;
    ZynUUID id;
};

// The text and code of a failed cast to the interface called `interfaceName` with status `status`.
std::string castFailureText(std::int32_t status, const std::string& interfaceName);
std::int32_t castFailureCode(std::int32_t status) noexcept;
// Builds the cast failure on the stack and raises it through its throwit.
void raiseCastFailure(std::int32_t status, const std::string& interfaceName);

class ZynIService {
  public:
    ZynIService() noexcept = default;
    ZynIService(const ZynIService& source) noexcept : target_(source.target_) {
        if (target_ != nullptr) {
            target_->addReference();
        }
    }
    ZynIService(ZynIService&& source) noexcept : target_(exchangeTarget(source, nullptr)) {}
    // Holds `object` and adds a reference to it.
    explicit ZynIService(ZynIServiceInterface* object) noexcept { ZynIService::attach(object, false); }
    virtual ~ZynIService() { release(); }

    // When both hold the same target nothing happens; otherwise this handle releases its own and
    // attaches the source's through its virtual slot, which for a typed pointer is the cast.
    ZynIService& operator=(const ZynIService& source) {
        if (this != &source && target_ != source.target_) {
            release();
            attach(source.target_, true);
        }
        return *this;
    }
    ZynIService& operator=(ZynIService&& source) noexcept {
        ZynIServiceInterface* mine = target_;
        target_ = exchangeTarget(source, mine);
        return *this;
    }

    // Holds `source` with one added reference (empty for an empty source). The previous target is
    // not released: callers empty the handle first.
    virtual void attach(ZynIServiceInterface* source, bool throwOnFailure) {
        (void)throwOnFailure;
        target_ = source;
        if (target_ != nullptr) {
            target_->addReference();
        }
    }

    void release() noexcept {
        if (target_ != nullptr) {
            ZynIServiceInterface* held = std::exchange(target_, nullptr);
            (void)held->releaseReference();
        }
    }

    ZynIServiceInterface* operator->() const noexcept { return target_; }
    ZynIServiceInterface* target() const noexcept { return target_; }
    bool isNull() const noexcept { return target_ == nullptr; }
    explicit operator bool() const noexcept { return target_ != nullptr; }

    // Equal when both are empty, or when both objects report the same instance id.
    friend bool operator==(const ZynIService& a, const ZynIService& b) {
        if (a.target_ == nullptr || b.target_ == nullptr) {
            return a.target_ == b.target_;
        }
        return a.target_->getInstanceID() == b.target_->getInstanceID();
    }

  protected:
    static ZynIServiceInterface* exchangeTarget(ZynIService& handle, ZynIServiceInterface* value) noexcept {
        return std::atomic_ref<ZynIServiceInterface*>(handle.target_).exchange(value);
    }
    // Takes over a reference that the caller already owns.
    void adoptTarget(ZynIServiceInterface* object) noexcept { target_ = object; }

    ZynIServiceInterface* target_ = nullptr;
};

namespace detail {

template <class T>
using PrimaryInterfaceMember = typename T::ZynPrimaryInterface;

// The path from T to the root: T itself for an interface, its primary interface for an object class.
template <class T>
using PrimaryInterface = typename ZynMemberTypeOr<T, PrimaryInterfaceMember, T>::type;

template <class T>
ZynIServiceInterface* toRoot(T* object) noexcept {
    return static_cast<ZynIServiceInterface*>(static_cast<PrimaryInterface<T>*>(object));
}

template <class T>
T* fromRoot(ZynIServiceInterface* root) noexcept {
    return static_cast<T*>(static_cast<PrimaryInterface<T>*>(root));
}

// The object class behind an interface pointer, when T is one; the object's interface answer alone
// cannot prove that, so the class is checked.
template <class T>
T* checkedFromInterface(void* out) noexcept {
    auto* primary = static_cast<PrimaryInterface<T>*>(out);
    if constexpr (std::is_same_v<PrimaryInterface<T>, T>) {
        return primary;
    } else {
        return dynamic_cast<T*>(primary);
    }
}

}  // namespace detail

template <class T>
class ZynSmartPointer : public ZynIService {
  public:
    ZynSmartPointer() noexcept = default;
    // The interface cast, raising on failure.
    ZynSmartPointer(const ZynIService& source) : ZynIService() {  // NOLINT(google-explicit-constructor)
        narrowFrom(source.target(), true);
    }
    ZynSmartPointer(const ZynSmartPointer& source) noexcept : ZynIService(source) {}
    ZynSmartPointer(ZynSmartPointer&& source) noexcept : ZynIService(std::move(source)) {}
    template <class U>
    ZynSmartPointer(const ZynSmartPointer<U>& source)
        : ZynIService() {  // NOLINT(google-explicit-constructor)
        narrowFrom(source.target(), true);
    }
    // Holds `object` with one added reference; no query is made.
    explicit ZynSmartPointer(T* object) noexcept {
        if (object != nullptr) {
            adoptTarget(detail::toRoot(object));
            target_->addReference();
        }
    }
    ~ZynSmartPointer() override = default;

    // Takes over a reference the caller owns (a new object's first one).
    static ZynSmartPointer adopt(T* object) noexcept {
        ZynSmartPointer pointer;
        if (object != nullptr) {
            pointer.adoptTarget(detail::toRoot(object));
        }
        return pointer;
    }

    ZynSmartPointer& operator=(const ZynSmartPointer& source) noexcept {
        if (this != &source && target_ != source.target_) {
            release();
            ZynIService::attach(source.target_, false);
        }
        return *this;
    }
    ZynSmartPointer& operator=(ZynSmartPointer&& source) noexcept {
        ZynIService::operator=(std::move(source));
        return *this;
    }
    // Assignment from any other handle is the throwing cast.
    ZynSmartPointer& operator=(const ZynIService& source) {
        ZynIService::operator=(source);
        return *this;
    }

    void attach(ZynIServiceInterface* source, bool throwOnFailure) override {
        narrowFrom(source, throwOnFailure);
    }

    // The cast: asks `source` for T. Without `throwOnFailure` a refusal leaves the pointer empty
    // and says nothing. A pointer that still holds an object lets go of it once the cast is over,
    // whatever came of it, so that a cast into a held pointer cannot keep the old object alive.
    void narrowFrom(ZynIServiceInterface* source, bool throwOnFailure) {
        const HeldReference previous{std::exchange(target_, nullptr)};
        castFrom(source, throwOnFailure);
    }

    std::string interfaceName() const {
        return typeRecord_ != nullptr ? typeRecord_->name : std::string(T::identity.name);
    }
    // A name and id that stand in for T's in the cast; copies never carry it.
    void setTypeRecord(std::string name, ZynUUID id) {
        typeRecord_ = std::make_unique<InterfaceTypeRecord>(InterfaceTypeRecord{std::move(name), id});
    }
    const InterfaceTypeRecord* typeRecord() const noexcept { return typeRecord_.get(); }

    T* operator->() const noexcept { return get(); }
    T& operator*() const noexcept { return *get(); }
    T* get() const noexcept { return target_ != nullptr ? detail::fromRoot<T>(target_) : nullptr; }

  private:
    // Releases the reference it was given when it goes.
    struct HeldReference {
        explicit HeldReference(ZynIServiceInterface* held) noexcept : object(held) {}
        HeldReference(const HeldReference&) = delete;
        HeldReference& operator=(const HeldReference&) = delete;
        ~HeldReference() {
            if (object != nullptr) {
                (void)object->releaseReference();
            }
        }
        ZynIServiceInterface* object;
    };

    // The cast into an empty pointer.
    void castFrom(ZynIServiceInterface* source, bool throwOnFailure) {
        if (source == nullptr) {
            target_ = nullptr;
            return;
        }
        const ZynUUID& id = typeRecord_ != nullptr ? typeRecord_->id : T::identity.id;
        void* out = nullptr;
        std::int32_t status = source->getInterface(id, &out);
        T* typed = nullptr;
        if (status == ZynInterfaceFound) {
            typed = detail::checkedFromInterface<T>(out);
            if (typed == nullptr) {
                status = ZynInterfaceNotImplemented;
            }
        }
        if (status == ZynInterfaceFound) {
            adoptTarget(detail::toRoot(typed));
            target_->addReference();
            return;
        }
        if (!throwOnFailure) {
            target_ = nullptr;
            return;
        }
        raiseCastFailure(status, interfaceName());
        // Only reached should the exception's throwit not raise: keep what the query left.
        typed = out != nullptr ? detail::checkedFromInterface<T>(out) : nullptr;
        target_ = typed != nullptr ? detail::toRoot(typed) : nullptr;
        if (target_ != nullptr) {
            target_->addReference();
        }
    }

    std::unique_ptr<InterfaceTypeRecord> typeRecord_;
};

}  // namespace Zyn
