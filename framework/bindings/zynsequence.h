#pragma once
// The framework's list type: a handle on a shared data block {first, last, end of storage, 32-bit
// reference count}. Copies share the block; the first modifying access through a handle whose
// block is shared gives that handle a private copy (copy before write), so no other holder sees
// the change. Every access through a non-constant handle counts as modifying, reads included: code
// that only reads works through constant references. The block memory comes from the kernel.

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <limits>
#include <memory>
#include <new>
#include <stdexcept>
#include <type_traits>
#include <utility>

#include "framework/kernel/zynblocks.h"

namespace Zyn {

namespace detail {

inline constexpr const char* SubscriptError = "invalid vector<T> subscript";
inline constexpr const char* LengthError = "vector<T> too long";
// A block with this many holders or more is shared, and a write first copies it.
inline constexpr std::int32_t SharedHolders = 2;
// Storage grows by this factor, so that appending one element at a time stays linear.
inline constexpr std::size_t GrowthFactor = 2;

[[noreturn]] inline void throwSubscript() {
    throw std::out_of_range(SubscriptError);
}
[[noreturn]] inline void throwLength() {
    throw std::length_error(LengthError);
}

// Runs a constructor's filling of its new block; when that throws, `giveBack` returns the block
// to the kernel before the exception leaves the constructor.
template <class Fill, class GiveBack>
void fillOrGiveBack(Fill&& fill, GiveBack&& giveBack) {
    try {
        fill();
    } catch (...) {
        giveBack();
        throw;
    }
}

// The data block of a sequence of T, laid out as the framework exchanges it.
template <class T>
struct SequenceBlock {
    T* first;
    T* last;
    T* endOfStorage;
    std::atomic<std::int32_t> references;
};

// Byte offsets of the block fields as the framework exchanges them.
inline constexpr std::size_t kFirstOffset = 0;
inline constexpr std::size_t kLastOffset = 8;
inline constexpr std::size_t kEndOfStorageOffset = 16;
inline constexpr std::size_t kCountOffset = 24;
inline constexpr std::size_t kBoolBitsOffset = 24;
inline constexpr std::size_t kBoolCountOffset = 32;

template <class T>
struct SequenceBlockLayout {
    static_assert(std::is_standard_layout_v<SequenceBlock<T>>);
    static_assert(offsetof(SequenceBlock<T>, first) == kFirstOffset);
    static_assert(offsetof(SequenceBlock<T>, last) == kLastOffset);
    static_assert(offsetof(SequenceBlock<T>, endOfStorage) == kEndOfStorageOffset);
    static_assert(offsetof(SequenceBlock<T>, references) == kCountOffset);
    static_assert(sizeof(std::atomic<std::int32_t>) == 4);
    static_assert(sizeof(SequenceBlock<T>) <= Sequence::SeqDataSize);
    static constexpr bool checked = true;
};

}  // namespace detail

template <class T>
class ZynSequence {
    using Block = detail::SequenceBlock<T>;
    static_assert(detail::SequenceBlockLayout<T>::checked);

  public:
    using value_type = T;
    using size_type = std::size_t;
    using iterator = T*;
    using const_iterator = const T*;
    using reference = T&;
    using const_reference = const T&;

    ZynSequence() : block_(newBlock()) {}
    template <class InputIt, class = std::enable_if_t<!std::is_integral_v<InputIt>>>
    ZynSequence(InputIt first, InputIt last) : block_(newBlock()) {
        detail::fillOrGiveBack([&] { appendRange(first, last, true); }, [this] { destroyBlock(block_); });
    }
    ZynSequence(size_type count, const T& value) : block_(newBlock()) {
        detail::fillOrGiveBack(
            [&] {
                reserveExactly(count);
                block_->last = std::uninitialized_fill_n(block_->first, count, value);
            },
            [this] { destroyBlock(block_); });
    }
    ZynSequence(std::initializer_list<T> values) : ZynSequence(values.begin(), values.end()) {}
    // Shares the block. There is no move: a moved handle is copied and keeps its reference.
    ZynSequence(const ZynSequence& other) noexcept : block_(other.block_) { addReference(block_); }
    ZynSequence& operator=(const ZynSequence& other) noexcept {
        if (this != &other && block_ != other.block_) {
            addReference(other.block_);
            Block* old = std::exchange(block_, other.block_);
            releaseData(old);
        }
        return *this;
    }
    ~ZynSequence() { releaseData(block_); }

    // Drops one reference to `block`; the last one destroys the elements, first to last, frees
    // their storage and gives the block back to the kernel.
    static void releaseData(Block* block) noexcept {
        if (block == nullptr) {
            return;
        }
        if (block->references.fetch_sub(1, std::memory_order_acq_rel) - 1 >= 1) {
            return;
        }
        destroyBlock(block);
    }

    // Copy before write: a handle of a shared block takes a private copy of the elements.
    void detach() {
        if (block_ == nullptr || block_->references.load(std::memory_order_acquire) < detail::SharedHolders) {
            return;
        }
        Block* copy = newBlock();
        try {
            const auto count = static_cast<size_type>(block_->last - block_->first);
            std::swap(copy, block_);
            try {
                reserveExactly(count);
                block_->last = std::uninitialized_copy(copy->first, copy->last, block_->first);
            } catch (...) {
                std::swap(copy, block_);
                throw;
            }
        } catch (...) {
            destroyBlock(copy);
            throw;
        }
        // `copy` now names the shared block, which keeps its other holders.
        copy->references.fetch_sub(1, std::memory_order_acq_rel);
    }

    size_type size() const noexcept {
        return block_ != nullptr ? static_cast<size_type>(block_->last - block_->first) : 0;
    }
    bool empty() const noexcept { return size() == 0; }
    size_type capacity() const noexcept {
        return block_ != nullptr ? static_cast<size_type>(block_->endOfStorage - block_->first) : 0;
    }
    static constexpr size_type max_size() noexcept {
        return std::numeric_limits<std::ptrdiff_t>::max() / sizeof(T);
    }

    const T& operator[](size_type index) const {
        if (index >= size()) {
            detail::throwSubscript();
        }
        return block_->first[index];
    }
    T& operator[](size_type index) {
        detach();
        if (index >= size()) {
            detail::throwSubscript();
        }
        return block_->first[index];
    }

    const T* begin() const noexcept { return block_ != nullptr ? block_->first : nullptr; }
    const T* end() const noexcept { return block_ != nullptr ? block_->last : nullptr; }
    const T* cbegin() const noexcept { return begin(); }
    const T* cend() const noexcept { return end(); }
    T* begin() {
        detach();
        return block_ != nullptr ? block_->first : nullptr;
    }
    T* end() {
        detach();
        return block_ != nullptr ? block_->last : nullptr;
    }

    void push_back(const T& value) {
        detach();
        if (block_->last == block_->endOfStorage) {
            // The value may live in this very storage, so copy it before the storage moves.
            T copy(value);
            grow(size() + 1);
            ::new (static_cast<void*>(block_->last)) T(std::move(copy));
        } else {
            ::new (static_cast<void*>(block_->last)) T(value);
        }
        ++block_->last;
    }

    // Inserts copies of [first, last) before `position`, a position taken from this handle.
    template <class InputIt>
    T* insert(T* position, InputIt first, InputIt last) {
        detach();
        const auto offset = static_cast<size_type>(position - block_->first);
        if (offset > size()) {
            detail::throwSubscript();
        }
        ZynSequence tail(block_->first + offset, block_->last);
        // Rebuild from the kept head, the range and the tail: the range may point into this storage.
        ZynSequence built(block_->first, block_->first + offset);
        built.appendRange(first, last, false);
        built.appendRange(tail.block_->first, tail.block_->last, false);
        swapBlocks(built);
        return block_->first + offset;
    }
    T* insert(T* position, const T& value) {
        const T copy(value);
        return insert(position, &copy, &copy + 1);
    }

    // The number of elements becomes `count`: the tail is destroyed, new elements are value-initialised.
    void resize(size_type count) {
        detach();
        const size_type current = size();
        if (count < current) {
            std::destroy(block_->first + count, block_->last);
            block_->last = block_->first + count;
            return;
        }
        if (count > capacity()) {
            grow(count);
        }
        T* position = block_->last;
        try {
            for (; position != block_->first + count; ++position) {
                ::new (static_cast<void*>(position)) T();
            }
        } catch (...) {
            std::destroy(block_->last, position);
            throw;
        }
        block_->last = position;
    }

    // The contents become copies of the range. A shared block is left to its other holders
    // without being copied; an own block's storage is reused when the range fits.
    template <class InputIt>
    void assign(InputIt first, InputIt last) {
        constexpr bool forward = std::is_base_of_v<std::forward_iterator_tag,
                                                   typename std::iterator_traits<InputIt>::iterator_category>;
        if constexpr (forward) {
            const auto count = static_cast<size_type>(std::distance(first, last));
            if (!isShared() && count <= capacity() && !pointsIntoStorage(first)) {
                std::destroy(block_->first, block_->last);
                block_->last = block_->first;
                block_->last = std::uninitialized_copy(first, last, block_->first);
                return;
            }
        }
        ZynSequence fresh(first, last);
        swapBlocks(fresh);
    }

    // Empties the sequence: a shared block stays with its other holders and this handle takes a new
    // empty one; an own block loses its elements and their storage.
    void clear() {
        if (block_ == nullptr) {
            block_ = newBlock();
            return;
        }
        if (isShared()) {
            Block* fresh = newBlock();
            releaseData(std::exchange(block_, fresh));
            return;
        }
        freeStorage(block_);
    }

    // The address of element `index` in this handle's own storage, or null when the block has no
    // storage at all. The index is tested as by operator[].
    T* getBuffer(size_type index) {
        if (block_ == nullptr || block_->first == block_->endOfStorage) {
            return nullptr;
        }
        detach();
        if (index >= size()) {
            detail::throwSubscript();
        }
        return block_->first + index;
    }

    // The number of handles that share the block (0 without one).
    std::int32_t referenceCount() const noexcept {
        return block_ != nullptr ? block_->references.load(std::memory_order_relaxed) : 0;
    }
    bool isShared() const noexcept { return referenceCount() >= detail::SharedHolders; }
    bool sharesBlockWith(const ZynSequence& other) const noexcept { return block_ == other.block_; }
    // The block itself, as it passes through an interface.
    const void* block() const noexcept { return block_; }

    friend bool operator==(const ZynSequence& a, const ZynSequence& b) {
        return a.block_ == b.block_ || std::equal(a.begin(), a.end(), b.begin(), b.end());
    }

  private:
    static Block* newBlock() {
        void* memory = Sequence::allocSeqData_22_3();
        auto* block = static_cast<Block*>(memory);
        block->first = nullptr;
        block->last = nullptr;
        block->endOfStorage = nullptr;
        ::new (static_cast<void*>(&block->references)) std::atomic<std::int32_t>(1);
        return block;
    }

    static void freeStorage(Block* block) noexcept {
        std::destroy(block->first, block->last);
        if (block->first != nullptr) {
            std::allocator<T>().deallocate(block->first,
                                           static_cast<size_type>(block->endOfStorage - block->first));
        }
        block->first = block->last = block->endOfStorage = nullptr;
    }

    static void destroyBlock(Block* block) noexcept {
        freeStorage(block);
        block->references.~atomic();
        Sequence::freeSeqData_22_3(block);
    }

    static void addReference(Block* block) noexcept {
        if (block != nullptr) {
            block->references.fetch_add(1, std::memory_order_relaxed);
        }
    }

    void swapBlocks(ZynSequence& other) noexcept { std::swap(block_, other.block_); }

    // Whether a range starts inside this handle's own storage, which an in-place assign would destroy.
    template <class It>
    bool pointsIntoStorage(const It& position) const noexcept {
        if constexpr (std::is_pointer_v<It>) {
            const auto at = reinterpret_cast<std::uintptr_t>(position);
            return at >= reinterpret_cast<std::uintptr_t>(block_->first) &&
                   at < reinterpret_cast<std::uintptr_t>(block_->endOfStorage);
        } else {
            return false;
        }
    }

    // Gives an empty own block storage for exactly `count` elements.
    void reserveExactly(size_type count) {
        if (count > max_size()) {
            detail::throwLength();
        }
        if (count == 0) {
            return;
        }
        block_->first = std::allocator<T>().allocate(count);
        block_->last = block_->first;
        block_->endOfStorage = block_->first + count;
    }

    // Moves the elements into storage for at least `needed` elements.
    void grow(size_type needed) {
        if (needed > max_size()) {
            detail::throwLength();
        }
        const size_type current = capacity();
        size_type wanted = current > max_size() / detail::GrowthFactor
                               ? max_size()
                               : std::max<size_type>(current * detail::GrowthFactor, 1);
        wanted = std::max(wanted, needed);
        T* storage = std::allocator<T>().allocate(wanted);
        T* last = storage;
        try {
            if constexpr (std::is_nothrow_move_constructible_v<T>) {
                last = std::uninitialized_move(block_->first, block_->last, storage);
            } else {
                last = std::uninitialized_copy(block_->first, block_->last, storage);
            }
        } catch (...) {
            std::allocator<T>().deallocate(storage, wanted);
            throw;
        }
        freeStorage(block_);
        block_->first = storage;
        block_->last = last;
        block_->endOfStorage = storage + wanted;
    }

    template <class InputIt>
    void appendRange(InputIt first, InputIt last, bool exact) {
        if constexpr (std::is_base_of_v<std::forward_iterator_tag,
                                        typename std::iterator_traits<InputIt>::iterator_category>) {
            const auto count = static_cast<size_type>(std::distance(first, last));
            if (exact && block_->first == nullptr) {
                reserveExactly(count);
            } else if (size() + count > capacity()) {
                grow(size() + count);
            }
            block_->last = std::uninitialized_copy(first, last, block_->last);
        } else {
            for (; first != last; ++first) {
                push_back(*first);
            }
        }
    }

    Block* block_;
};

namespace detail {

// The data block of a sequence of booleans: packed 32-bit words, the number of bits, the count.
struct BoolSequenceBlock {
    std::uint32_t* first;
    std::uint32_t* last;
    std::uint32_t* endOfStorage;
    std::uint64_t bits;
    std::atomic<std::int32_t> references;
};
static_assert(std::is_standard_layout_v<BoolSequenceBlock>);
static_assert(offsetof(BoolSequenceBlock, first) == kFirstOffset);
static_assert(offsetof(BoolSequenceBlock, bits) == kBoolBitsOffset);
static_assert(offsetof(BoolSequenceBlock, references) == kBoolCountOffset);
static_assert(sizeof(BoolSequenceBlock) <= Sequence::SeqDataSize);

}  // namespace detail

// Booleans are packed, 32 to a word; the sharing and copy-before-write rules are those of every
// sequence, and the copy takes the words and the bit count.
template <>
class ZynSequence<bool> {
    using Block = detail::BoolSequenceBlock;
    using Word = std::uint32_t;
    static constexpr std::size_t kWordBits = 32;

  public:
    using value_type = bool;
    using size_type = std::size_t;

    // A writable element of a non-constant sequence.
    class reference {
      public:
        reference(Word* word, Word mask) noexcept : word_(word), mask_(mask) {}
        operator bool() const noexcept {
            return (*word_ & mask_) != 0;
        }  // NOLINT(google-explicit-constructor)
        reference& operator=(bool value) noexcept {
            *word_ = value ? (*word_ | mask_) : (*word_ & ~mask_);
            return *this;
        }
        reference& operator=(const reference& other) noexcept {
            if (this != &other) {
                *this = static_cast<bool>(other);
            }
            return *this;
        }
        reference(const reference&) noexcept = default;

      private:
        Word* word_;
        Word mask_;
    };

    ZynSequence() : block_(newBlock()) {}
    ZynSequence(size_type count, bool value) : block_(newBlock()) {
        detail::fillOrGiveBack([&] { resize(count, value); }, [this] { destroyBlock(block_); });
    }
    template <class InputIt, class = std::enable_if_t<!std::is_integral_v<InputIt>>>
    ZynSequence(InputIt first, InputIt last) : block_(newBlock()) {
        detail::fillOrGiveBack(
            [&] {
                for (; first != last; ++first) {
                    push_back(static_cast<bool>(*first));
                }
            },
            [this] { destroyBlock(block_); });
    }
    ZynSequence(std::initializer_list<bool> values) : ZynSequence(values.begin(), values.end()) {}
    ZynSequence(const ZynSequence& other) noexcept : block_(other.block_) { addReference(block_); }
    ZynSequence& operator=(const ZynSequence& other) noexcept {
        if (this != &other && block_ != other.block_) {
            addReference(other.block_);
            releaseData(std::exchange(block_, other.block_));
        }
        return *this;
    }
    ~ZynSequence() { releaseData(block_); }

    static void releaseData(Block* block) noexcept {
        if (block == nullptr || block->references.fetch_sub(1, std::memory_order_acq_rel) - 1 >= 1) {
            return;
        }
        destroyBlock(block);
    }

    void detach() {
        if (block_ == nullptr || block_->references.load(std::memory_order_acquire) < detail::SharedHolders) {
            return;
        }
        Block* copy = newBlock();
        const auto words = static_cast<size_type>(block_->last - block_->first);
        try {
            if (words > 0) {
                copy->first = std::allocator<Word>().allocate(words);
                copy->last = copy->endOfStorage = copy->first + words;
                std::copy(block_->first, block_->last, copy->first);
            }
        } catch (...) {
            destroyBlock(copy);
            throw;
        }
        copy->bits = block_->bits;
        block_->references.fetch_sub(1, std::memory_order_acq_rel);
        block_ = copy;
    }

    size_type size() const noexcept { return block_ != nullptr ? static_cast<size_type>(block_->bits) : 0; }
    bool empty() const noexcept { return size() == 0; }
    size_type capacity() const noexcept {
        return block_ != nullptr ? static_cast<size_type>(block_->endOfStorage - block_->first) * kWordBits
                                 : 0;
    }
    static constexpr size_type max_size() noexcept {
        return std::numeric_limits<std::ptrdiff_t>::max() / sizeof(Word) * kWordBits;
    }

    bool operator[](size_type index) const {
        if (index >= size()) {
            detail::throwSubscript();
        }
        return (block_->first[index / kWordBits] & maskOf(index)) != 0;
    }
    reference operator[](size_type index) {
        detach();
        if (index >= size()) {
            detail::throwSubscript();
        }
        return reference(block_->first + index / kWordBits, maskOf(index));
    }

    void push_back(bool value) {
        detach();
        const size_type index = size();
        ensureBits(index + 1);
        block_->bits = index + 1;
        reference(block_->first + index / kWordBits, maskOf(index)) = value;
    }

    void resize(size_type count, bool value = false) {
        detach();
        const size_type current = size();
        ensureBits(count);
        block_->bits = count;
        for (size_type index = current; index < count; ++index) {
            reference(block_->first + index / kWordBits, maskOf(index)) = value;
        }
        block_->last = block_->first + wordsFor(count);
    }

    template <class InputIt>
    void assign(InputIt first, InputIt last) {
        ZynSequence fresh(first, last);
        std::swap(block_, fresh.block_);
    }

    void clear() {
        if (block_ != nullptr &&
            block_->references.load(std::memory_order_acquire) >= detail::SharedHolders) {
            releaseData(std::exchange(block_, newBlock()));
            return;
        }
        freeStorage(block_);
    }

    std::int32_t referenceCount() const noexcept {
        return block_ != nullptr ? block_->references.load(std::memory_order_relaxed) : 0;
    }
    bool isShared() const noexcept { return referenceCount() >= detail::SharedHolders; }
    bool sharesBlockWith(const ZynSequence& other) const noexcept { return block_ == other.block_; }
    const void* block() const noexcept { return block_; }

    friend bool operator==(const ZynSequence& a, const ZynSequence& b) {
        if (a.block_ == b.block_) {
            return true;
        }
        if (a.size() != b.size()) {
            return false;
        }
        for (size_type i = 0; i < a.size(); ++i) {
            if (a[i] != b[i]) {
                return false;
            }
        }
        return true;
    }

  private:
    static constexpr Word maskOf(size_type index) noexcept { return Word{1} << (index % kWordBits); }
    static constexpr size_type wordsFor(size_type bits) noexcept {
        return (bits + kWordBits - 1) / kWordBits;
    }

    static Block* newBlock() {
        auto* block = static_cast<Block*>(Sequence::allocSeqData_22_3());
        block->first = block->last = block->endOfStorage = nullptr;
        block->bits = 0;
        ::new (static_cast<void*>(&block->references)) std::atomic<std::int32_t>(1);
        return block;
    }
    static void freeStorage(Block* block) noexcept {
        if (block->first != nullptr) {
            std::allocator<Word>().deallocate(block->first,
                                              static_cast<size_type>(block->endOfStorage - block->first));
        }
        block->first = block->last = block->endOfStorage = nullptr;
        block->bits = 0;
    }
    static void destroyBlock(Block* block) noexcept {
        freeStorage(block);
        block->references.~atomic();
        Sequence::freeSeqData_22_3(block);
    }
    static void addReference(Block* block) noexcept {
        if (block != nullptr) {
            block->references.fetch_add(1, std::memory_order_relaxed);
        }
    }

    // Storage for at least `bits` bits, new words zeroed; the bit count is the caller's to set.
    void ensureBits(size_type bits) {
        if (bits > max_size()) {
            detail::throwLength();
        }
        const size_type needed = wordsFor(bits);
        const auto have = static_cast<size_type>(block_->endOfStorage - block_->first);
        if (needed > have) {
            const size_type wanted = std::max(needed, have * detail::GrowthFactor);
            Word* storage = std::allocator<Word>().allocate(wanted);
            const auto used = static_cast<size_type>(block_->last - block_->first);
            std::fill(std::copy(block_->first, block_->last, storage), storage + wanted, Word{0});
            const std::uint64_t keptBits = block_->bits;
            freeStorage(block_);
            block_->first = storage;
            block_->last = storage + used;
            block_->endOfStorage = storage + wanted;
            block_->bits = keptBits;
        }
        if (needed > static_cast<size_type>(block_->last - block_->first)) {
            std::fill(block_->last, block_->first + needed, Word{0});
            block_->last = block_->first + needed;
        }
    }

    Block* block_;
};

}  // namespace Zyn
