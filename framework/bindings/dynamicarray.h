#pragma once
// A counted handle on an array of numbers that lives in someone else's storage: the record says
// where the numbers are, how many there are, their element type and, for an array that owns its
// numbers, the function that disposes of them when the last handle goes. The arrays this
// component makes point into a sequence's storage and own nothing, so the sequence must outlive
// them. The record memory comes from the kernel; its layout is fixed.

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <type_traits>
#include <utility>

#include "framework/bindings/zynsequence.h"
#include "framework/kernel/zynblocks.h"
#include "framework/kernel/zyntypecode.h"

namespace Zyn::DynamicArray {

// Disposes of an array's numbers: data, element type code (the callee owns the passed reference)
// and the number of elements.
using DestroyFunction = void (*)(void* data, ZynTypeCode_22_3 elementType, std::uint64_t count);

struct ArrayRecord {
    void* data;
    std::atomic<std::int32_t> references;
    std::uint32_t unused;
    std::uint64_t firstExtent;
    std::uint64_t secondExtent;
    DestroyFunction destroyFunction;
    const ZynTypeCodeObject* elementType;
};
// Byte offsets of the record fields as the host's routines read them.
inline constexpr std::size_t DataOffset = 0;
inline constexpr std::size_t ReferencesOffset = 8;
inline constexpr std::size_t FirstExtentOffset = 16;
inline constexpr std::size_t SecondExtentOffset = 24;
inline constexpr std::size_t DestroyOffset = 32;
inline constexpr std::size_t ElementTypeOffset = 40;
static_assert(std::is_standard_layout_v<ArrayRecord>);
static_assert(offsetof(ArrayRecord, data) == DataOffset);
static_assert(offsetof(ArrayRecord, references) == ReferencesOffset);
static_assert(offsetof(ArrayRecord, firstExtent) == FirstExtentOffset);
static_assert(offsetof(ArrayRecord, secondExtent) == SecondExtentOffset);
static_assert(offsetof(ArrayRecord, destroyFunction) == DestroyOffset);
static_assert(offsetof(ArrayRecord, elementType) == ElementTypeOffset);
static_assert(sizeof(ArrayRecord) == ArrayDataSize);

// The framework's basic type code of an element type.
template <class T>
ZynTypeCode_22_3 basicTypeCodeOf() {
    if constexpr (std::is_same_v<T, double>) {
        return getTC_Zyn_ZynReal64_22_3();
    } else if constexpr (std::is_same_v<T, float>) {
        return getTC_Zyn_ZynReal32_22_3();
    } else if constexpr (std::is_same_v<T, std::int32_t>) {
        return getTC_Zyn_ZynInt32_22_3();
    } else if constexpr (std::is_same_v<T, std::uint64_t>) {
        return getTC_Zyn_ZynUInt64_22_3();
    } else {
        static_assert(std::is_same_v<T, std::int64_t>, "arrays hold numbers");
        return getTC_Zyn_ZynInt64_22_3();
    }
}

template <class T>
class ArrayPtr1 {
  public:
    ArrayPtr1() noexcept = default;
    // An array of `count` elements at `data`. Without a destroy function the numbers stay with
    // their owner. The handle's record keeps one reference on `elementType`.
    ArrayPtr1(T* data, std::uint64_t count, DestroyFunction destroy, ZynTypeCode_22_3 elementType)
        : ArrayPtr1(data, count, 0, destroy, elementType) {}
    // A two-dimensional array of first times second extent elements, as the host's routines make them.
    ArrayPtr1(T* data, std::uint64_t firstExtent, std::uint64_t secondExtent, DestroyFunction destroy,
              const ZynTypeCode_22_3& elementType) {
        auto* record = static_cast<ArrayRecord*>(allocArrayData_22_3());
        record->data = data;
        ::new (static_cast<void*>(&record->references)) std::atomic<std::int32_t>(1);
        record->firstExtent = firstExtent;
        record->secondExtent = secondExtent;
        record->destroyFunction = destroy;
        record->elementType = elementType.object();
        if (record->elementType != nullptr) {
            record->elementType->addReference();
        }
        record_ = record;
    }
    // An array over the storage of a sequence of numbers, owning nothing.
    static ArrayPtr1 overSequence(ZynSequence<T>& values) {
        return ArrayPtr1(values.empty() ? nullptr : values.getBuffer(0), values.size(), nullptr,
                         basicTypeCodeOf<T>());
    }
    // An array that owns a copy of `count` numbers from `first` on and frees them with its last handle.
    static ArrayPtr1 copyOf(const T* first, std::uint64_t count) {
        auto* numbers = new T[count];
        std::copy(first, first + count, numbers);
        return ArrayPtr1(numbers, count, &deleteNumbers, basicTypeCodeOf<T>());
    }

    ArrayPtr1(const ArrayPtr1& other) noexcept : record_(other.record_) {
        if (record_ != nullptr) {
            record_->references.fetch_add(1, std::memory_order_relaxed);
        }
    }
    ArrayPtr1& operator=(const ArrayPtr1& other) noexcept {
        if (this != &other && record_ != other.record_) {
            ArrayPtr1 copy(other);
            std::swap(record_, copy.record_);
        }
        return *this;
    }
    ArrayPtr1(ArrayPtr1&& other) noexcept : record_(std::exchange(other.record_, nullptr)) {}
    ArrayPtr1& operator=(ArrayPtr1&& other) noexcept {
        std::swap(record_, other.record_);
        return *this;
    }
    ~ArrayPtr1() { releaseData(); }

    // Drops this handle's reference; the last one disposes of owned numbers and returns the record.
    void releaseData() noexcept {
        ArrayRecord* record = std::exchange(record_, nullptr);
        if (record == nullptr || record->references.fetch_sub(1, std::memory_order_acq_rel) - 1 >= 1) {
            return;
        }
        if (record->destroyFunction != nullptr && record->data != nullptr) {
            ZynTypeCode_22_3 type = record->elementType != nullptr && record->elementType->isDefined()
                                        ? ZynTypeCode_22_3(record->elementType)
                                        : basicTypeCodeOf<T>();
            record->destroyFunction(record->data, std::move(type), elementCount(*record));
        }
        if (record->elementType != nullptr) {
            record->elementType->releaseReference();
        }
        record->references.~atomic();
        freeArrayData_22_3(record);
    }

    bool isNull() const noexcept { return record_ == nullptr; }
    T* data() const noexcept { return record_ != nullptr ? static_cast<T*>(record_->data) : nullptr; }
    // The number of elements: first times second extent, or the first alone when the second is 0.
    std::uint64_t size() const noexcept { return record_ != nullptr ? elementCount(*record_) : 0; }
    T& operator[](std::uint64_t index) const {
        if (index >= size()) {
            detail::throwSubscript();
        }
        return data()[index];
    }
    ZynTypeCode_22_3 elementType() const {
        return ZynTypeCode_22_3(record_ != nullptr ? record_->elementType : nullptr);
    }
    std::int32_t referenceCount() const noexcept {
        return record_ != nullptr ? record_->references.load(std::memory_order_relaxed) : 0;
    }
    const ArrayRecord* record() const noexcept { return record_; }

  private:
    // The framework fixes this signature, the type code passed by value included.
    // NOLINTNEXTLINE(performance-unnecessary-value-param)
    static void deleteNumbers(void* data, ZynTypeCode_22_3 /*elementType*/, std::uint64_t /*count*/) {
        delete[] static_cast<T*>(data);
    }

    static std::uint64_t elementCount(const ArrayRecord& record) noexcept {
        return record.secondExtent != 0 ? record.firstExtent * record.secondExtent : record.firstExtent;
    }

    ArrayRecord* record_ = nullptr;
};

}  // namespace Zyn::DynamicArray
