#pragma once
// The framework's runtime type descriptions. A type code names one interface or data type; it is
// registered once under its dotted name and its 128-bit id and then found by either. A
// `ZynTypeCode_22_3` is a counted handle on the shared description; two handles denote the same
// type exactly when their ids agree.

#include <atomic>
#include <cstdint>
#include <string>

#include "framework/kernel/zynuuid.h"

namespace Zyn {

enum class ZynTypeKind : std::uint8_t {
    Basic,
    Sequence,
    Record,
    Interface,
    Exception,
};

// The shared, immutable description behind type-code handles.
class ZynTypeCodeObject {
  public:
    ZynTypeCodeObject(std::string name, ZynUUID id, ZynTypeKind kind, bool defined);
    ZynTypeCodeObject(const ZynTypeCodeObject&) = delete;
    ZynTypeCodeObject& operator=(const ZynTypeCodeObject&) = delete;

    // True when the description stands for a registered type (a placeholder answers false).
    bool isDefined() const noexcept { return defined_; }
    // True when both describe the same type.
    bool sameType(const ZynTypeCodeObject& other) const noexcept;
    void addReference() const noexcept;
    void releaseReference() const noexcept;
    std::int32_t references() const noexcept { return references_.load(std::memory_order_relaxed); }

    const std::string& name() const noexcept { return name_; }
    ZynUUID id() const noexcept { return id_; }
    ZynTypeKind kind() const noexcept { return kind_; }

  private:
    ~ZynTypeCodeObject() = default;

    std::string name_;
    ZynUUID id_;
    ZynTypeKind kind_;
    bool defined_;
    mutable std::atomic<std::int32_t> references_{0};
};

class ZynTypeCode_22_3 {
  public:
    ZynTypeCode_22_3() noexcept = default;
    // Takes a new reference on `object` (which may be null).
    explicit ZynTypeCode_22_3(const ZynTypeCodeObject* object) noexcept;
    ZynTypeCode_22_3(const ZynTypeCode_22_3& other) noexcept;
    ZynTypeCode_22_3(ZynTypeCode_22_3&& other) noexcept;
    ZynTypeCode_22_3& operator=(const ZynTypeCode_22_3& other) noexcept;
    ZynTypeCode_22_3& operator=(ZynTypeCode_22_3&& other) noexcept;
    ~ZynTypeCode_22_3();

    // A description that is not registered anywhere and answers false to isDefined(); it stands for
    // a type whose description is not known to this process.
    static ZynTypeCode_22_3 placeholder(const std::string& name);

    bool isNull() const noexcept { return object_ == nullptr; }
    explicit operator bool() const noexcept { return object_ != nullptr; }
    const ZynTypeCodeObject* object() const noexcept { return object_; }
    bool isDefined() const noexcept { return object_ != nullptr && object_->isDefined(); }
    // Name and id of the type; empty values for an empty handle.
    std::string name() const;
    ZynUUID id() const noexcept;
    ZynTypeKind kind() const noexcept;
    void reset() noexcept;

    // Same type, or both empty.
    friend bool operator==(const ZynTypeCode_22_3& a, const ZynTypeCode_22_3& b) noexcept;

  private:
    const ZynTypeCodeObject* object_ = nullptr;
};

// Registers a type under its dotted name and id and answers its code. Registering the same name
// and id again answers the code registered first; a name already registered with another id, or
// an id registered under another name, is refused with an empty code.
ZynTypeCode_22_3 registerTypeCode(const std::string& name, ZynUUID id, ZynTypeKind kind);
// The registered type of that name or id, or an empty code.
ZynTypeCode_22_3 findTypeCode(const std::string& name);
ZynTypeCode_22_3 findTypeCode(ZynUUID id);

// Fills a process-wide cache slot with the type of the given id when the slot is empty; the slot
// stays empty for an id that no type is registered under.
void getCachedTypeCodeInit_22_3(std::uint64_t first, std::uint64_t second, ZynTypeCode_22_3& slot);
// The type code of a registered name. An unknown name answers an empty code, or raises a
// ZynSystemException_22 when `mustExist` is set.
ZynTypeCode_22_3 getCachedTypeCode_22_3(const std::string& name, bool mustExist);

// The framework's basic types; each call answers a new handle.
ZynTypeCode_22_3 getTC_Zyn_ZynOctet_22_3();
ZynTypeCode_22_3 getTC_Zyn_ZynBool_22_3();
ZynTypeCode_22_3 getTC_Zyn_ZynUInt16_22_3();
ZynTypeCode_22_3 getTC_Zyn_ZynInt32_22_3();
ZynTypeCode_22_3 getTC_Zyn_ZynUInt32_22_3();
ZynTypeCode_22_3 getTC_Zyn_ZynInt64_22_3();
ZynTypeCode_22_3 getTC_Zyn_ZynUInt64_22_3();
ZynTypeCode_22_3 getTC_Zyn_ZynReal32_22_3();
ZynTypeCode_22_3 getTC_Zyn_ZynReal64_22_3();
ZynTypeCode_22_3 getTC_Zyn_ZynString_22_3();
ZynTypeCode_22_3 getTC_Zyn_ZynUString_22_3();
ZynTypeCode_22_3 getTC_Zyn_ZynAny_22_3();
ZynTypeCode_22_3 getTC_Zyn_ZynIService_22_3();
ZynTypeCode_22_3 getTC_Zyn_ZynBoolSequence_22_3();
ZynTypeCode_22_3 getTC_Zyn_ZynInt32Sequence_22_3();
ZynTypeCode_22_3 getTC_Zyn_ZynUInt32Sequence_22_3();
ZynTypeCode_22_3 getTC_Zyn_ZynInt64Sequence_22_3();
ZynTypeCode_22_3 getTC_Zyn_ZynUInt64Sequence_22_3();
ZynTypeCode_22_3 getTC_Zyn_ZynReal32Sequence_22_3();
ZynTypeCode_22_3 getTC_Zyn_ZynReal64Sequence_22_3();
ZynTypeCode_22_3 getTC_Zyn_ZynStringSequence_22_3();
ZynTypeCode_22_3 getTC_Zyn_ZynUStringSequence_22_3();
ZynTypeCode_22_3 getTC_Zyn_ZynAnySequence_22_3();
ZynTypeCode_22_3 getTC_Zyn_ZynEvent_22_3();

}  // namespace Zyn
