#pragma once
// The process-wide type-code slot of one value type. It is empty until the first operation that
// needs the type, which fills it once from the type's 128-bit id; every later use only copies the
// handle. A slot that also describes its type (name and kind) registers that description with the
// framework when no type is known under its id yet, so that the component's own record types exist
// as soon as they are used; a type known under the id already is taken as it is.

#include <cstdint>

#include "framework/kernel/zyntypecode.h"
#include "framework/kernel/zynuuid.h"

namespace Zyn {

class TypeCodeCacheSlot {
  public:
    // A slot that only looks its type up by id.
    explicit constexpr TypeCodeCacheSlot(ZynUUID id) noexcept : id_(id) {}
    // A slot of a type that this code defines.
    constexpr TypeCodeCacheSlot(const char* name, ZynUUID id, ZynTypeKind kind) noexcept
        : id_(id), name_(name), kind_(kind) {}
    TypeCodeCacheSlot(const TypeCodeCacheSlot&) = delete;
    TypeCodeCacheSlot& operator=(const TypeCodeCacheSlot&) = delete;

    // The type code, as a handle with a reference of its own; empty when the framework knows no
    // type under the id (the slot then stays empty and is asked again next time).
    ZynTypeCode_22_3 typeCode() { return code(); }
    // The slot itself, for callers that only compare with it or copy it once.
    const ZynTypeCode_22_3& code() {
        if (slot_.isNull()) {
            fill();
        }
        return slot_;
    }

    bool isFilled() const noexcept { return !slot_.isNull(); }
    ZynUUID id() const noexcept { return id_; }
    const char* name() const noexcept { return name_; }

  private:
    void fill() {
        getCachedTypeCodeInit_22_3(id_.first, id_.second, slot_);
        if (slot_.isNull() && name_ != nullptr) {
            (void)registerTypeCode(name_, id_, kind_);
            getCachedTypeCodeInit_22_3(id_.first, id_.second, slot_);
        }
    }

    ZynUUID id_;
    const char* name_ = nullptr;
    ZynTypeKind kind_ = ZynTypeKind::Record;
    ZynTypeCode_22_3 slot_;
};

}  // namespace Zyn
