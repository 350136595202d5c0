#pragma once
// The framework's list type: a handle on a shared data block {first, last, end of storage, 32-bit
// reference count}. Copies share the block; the first modifying access through a handle whose
// block is shared gives that handle a private copy (copy before write), so no other holder sees
// the change. Every access through a non-constant handle counts as modifying, reads included: code
// that only reads works through constant references. The block memory comes from the kernel. The
// counting and the copy before write are one piece of code for every layout, the packed one of
// booleans included.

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

// The data block of a sequence of T, laid out as the framework exchanges it.
template <class T>
struct SequenceBlock {
    T* first;
    T* last;
    T* endOfStorage;
    std::atomic<std::int32_t> references;
};

// Byte offsets of the block fields as the framework exchanges them.
inline constexpr std::size_t FirstOffset = 0;
inline constexpr std::size_t LastOffset = 8;
inline constexpr std::size_t EndOfStorageOffset = 16;
inline constexpr std::size_t CountOffset = 24;
inline constexpr std::size_t BoolBitsOffset = 24;
inline constexpr std::size_t BoolCountOffset = 32;

template <class T>
struct SequenceBlockLayout {
    static_assert(std::is_standard_layout_v<SequenceBlock<T>>);
    static_assert(offsetof(SequenceBlock<T>, first) == FirstOffset);
    static_assert(offsetof(SequenceBlock<T>, last) == LastOffset);
    static_assert(offsetof(SequenceBlock<T>, endOfStorage) == EndOfStorageOffset);
    static_assert(offsetof(SequenceBlock<T>, references) == CountOffset);
    static_assert(sizeof(std::atomic<std::int32_t>) == 4);
    static_assert(sizeof(SequenceBlock<T>) <= Sequence::SeqDataSize);
    static constexpr bool Checked = true;
};

// Reference counting and copy before write of a data block, written once for every block layout.
// `Layout` names the block (`Block`, with an atomic `references` field) and says how its fields
// start out (`initFields`), how a new block takes copies of another's elements with room for
// exactly that many (`copyElements`, which leaves the new block without storage when it throws),
// and how the elements and their storage go (`freeStorage`).
template <class Layout>
class SharedBlockHandle {
  public:
    using Block = typename Layout::Block;

    SharedBlockHandle() : block_(newBlock()) {}
    // Shares the block. There is no move: a moved handle is copied and keeps its reference.
    SharedBlockHandle(const SharedBlockHandle& other) noexcept : block_(other.block_) {
        addReference(block_);
    }
    SharedBlockHandle& operator=(const SharedBlockHandle& other) noexcept {
        if (this != &other && block_ != other.block_) {
            addReference(other.block_);
            releaseData(std::exchange(block_, other.block_));
        }
        return *this;
    }
    ~SharedBlockHandle() { releaseData(block_); }

    // Drops one reference to `block`; the last one destroys the elements, first to last, frees
    // their storage and gives the block back to the kernel.
    static void releaseData(Block* block) noexcept {
        if (block == nullptr || block->references.fetch_sub(1, std::memory_order_acq_rel) - 1 >= 1) {
            return;
        }
        destroyBlock(block);
    }

    // Copy before write: a handle of a shared block takes a private copy of the elements. It then
    // lets the shared block go as any holder does, so that when the other holders have let go
    // meanwhile on another thread, this release is the last one and frees the block.
    void detach() {
        if (block_ == nullptr || block_->references.load(std::memory_order_acquire) < SharedHolders) {
            return;
        }
        Block* copy = newBlock();
        try {
            Layout::copyElements(*block_, *copy);
        } catch (...) {
            destroyBlock(copy);
            throw;
        }
        releaseData(std::exchange(block_, copy));
    }

    // Empties the sequence: a shared block stays with its other holders and this handle takes a new
    // empty one; an own block loses its elements and their storage.
    void clear() {
        if (block_ == nullptr) {
            block_ = newBlock();
            return;
        }
        if (isShared()) {
            releaseData(std::exchange(block_, newBlock()));
            return;
        }
        Layout::freeStorage(block_);
    }

    // The number of handles that share the block (0 without one).
    std::int32_t referenceCount() const noexcept {
        return block_ != nullptr ? block_->references.load(std::memory_order_relaxed) : 0;
    }
    bool isShared() const noexcept { return referenceCount() >= SharedHolders; }
    bool sharesBlockWith(const SharedBlockHandle& other) const noexcept { return block_ == other.block_; }
    // The block itself, as it passes through an interface.
    const void* block() const noexcept { return block_; }

  protected:
    static Block* newBlock() {
        auto* block = static_cast<Block*>(Sequence::allocSeqData_22_3());
        Layout::initFields(block);
        ::new (static_cast<void*>(&block->references)) std::atomic<std::int32_t>(1);
        return block;
    }
    static void destroyBlock(Block* block) noexcept {
        Layout::freeStorage(block);
        block->references.~atomic();
        Sequence::freeSeqData_22_3(block);
    }
    static void addReference(Block* block) noexcept {
        if (block != nullptr) {
            block->references.fetch_add(1, std::memory_order_relaxed);
        }
    }
    void swapBlocks(SharedBlockHandle& other) noexcept { std::swap(block_, other.block_); }

    Block* block_;
};

// Elements of type T, constructed in storage of their own between `first` and `last`.
template <class T>
struct ElementLayout {
    using Block = SequenceBlock<T>;
    static_assert(SequenceBlockLayout<T>::Checked);

    static void initFields(Block* block) noexcept {
        block->first = block->last = block->endOfStorage = nullptr;
    }
    static void copyElements(const Block& from, Block& to) {
        const auto count = static_cast<std::size_t>(from.last - from.first);
        if (count == 0) {
            return;
        }
        T* storage = std::allocator<T>().allocate(count);
        T* last = storage;
        try {
            last = std::uninitialized_copy(from.first, from.last, storage);
        } catch (...) {
            std::allocator<T>().deallocate(storage, count);
            throw;
        }
        to.first = storage;
        to.last = last;
        to.endOfStorage = storage + count;
    }
    static void freeStorage(Block* block) noexcept {
        std::destroy(block->first, block->last);
        if (block->first != nullptr) {
            std::allocator<T>().deallocate(block->first,
                                           static_cast<std::size_t>(block->endOfStorage - block->first));
        }
        block->first = block->last = block->endOfStorage = nullptr;
    }
};

}  // namespace detail

template <class T>
class ZynSequence : public detail::SharedBlockHandle<detail::ElementLayout<T>> {
    using Handle = detail::SharedBlockHandle<detail::ElementLayout<T>>;
    using Block = typename Handle::Block;
    using Handle::block_;
    using Handle::swapBlocks;

  public:
    using value_type = T;
    using size_type = std::size_t;
    using iterator = T*;
    using const_iterator = const T*;
    using reference = T&;
    using const_reference = const T&;
    using Handle::detach;
    using Handle::isShared;

    ZynSequence() = default;
    // A constructor that throws leaves its new block to the handle's destructor, which gives it back.
    template <class InputIt, class = std::enable_if_t<!std::is_integral_v<InputIt>>>
    ZynSequence(InputIt first, InputIt last) {
        appendRange(first, last, true);
    }
    ZynSequence(size_type count, const T& value) {
        reserveExactly(count);
        block_->last = std::uninitialized_fill_n(block_->first, count, value);
    }
    ZynSequence(std::initializer_list<T> values) : ZynSequence(values.begin(), values.end()) {}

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

    // Makes room for at least `count` elements, so that filling a sequence of known length moves
    // none of them again.
    void reserve(size_type count) {
        detach();
        if (count > capacity()) {
            grow(count);
        }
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

    // Makes the new last element in its place from `args`, so that a record is written once.
    template <class... Args>
    void emplace_back(Args&&... args) {
        detach();
        if (block_->last == block_->endOfStorage) {
            // The arguments may live in this very storage, so make the element before it moves.
            T made(std::forward<Args>(args)...);
            grow(size() + 1);
            ::new (static_cast<void*>(block_->last)) T(std::move(made));
        } else {
            ::new (static_cast<void*>(block_->last)) T(std::forward<Args>(args)...);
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
        constexpr bool Forward = std::is_base_of_v<std::forward_iterator_tag,
                                                   typename std::iterator_traits<InputIt>::iterator_category>;
        if constexpr (Forward) {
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

    friend bool operator==(const ZynSequence& a, const ZynSequence& b) {
        return a.block_ == b.block_ || std::equal(a.begin(), a.end(), b.begin(), b.end());
    }

  private:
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
        detail::ElementLayout<T>::freeStorage(block_);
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
static_assert(offsetof(BoolSequenceBlock, first) == FirstOffset);
static_assert(offsetof(BoolSequenceBlock, bits) == BoolBitsOffset);
static_assert(offsetof(BoolSequenceBlock, references) == BoolCountOffset);
static_assert(sizeof(BoolSequenceBlock) <= Sequence::SeqDataSize);

// Booleans packed into words; a copy takes the words in use and the bit count.
struct BoolLayout {
    using Block = BoolSequenceBlock;
    using Word = std::uint32_t;

    static void initFields(Block* block) noexcept {
        block->first = block->last = block->endOfStorage = nullptr;
        block->bits = 0;
    }
    static void copyElements(const Block& from, Block& to) {
        const auto words = static_cast<std::size_t>(from.last - from.first);
        if (words > 0) {
            Word* storage = std::allocator<Word>().allocate(words);
            std::copy(from.first, from.last, storage);
            to.first = storage;
            to.last = to.endOfStorage = storage + words;
        }
        to.bits = from.bits;
    }
    static void freeStorage(Block* block) noexcept {
        if (block->first != nullptr) {
            std::allocator<Word>().deallocate(block->first,
                                              static_cast<std::size_t>(block->endOfStorage - block->first));
        }
        initFields(block);
    }
};

}  // namespace detail

// Booleans are packed, 32 to a word; the sharing and copy-before-write rules are those of every
// sequence.
template <>
class ZynSequence<bool> : public detail::SharedBlockHandle<detail::BoolLayout> {
    using Handle = detail::SharedBlockHandle<detail::BoolLayout>;
    using Word = detail::BoolLayout::Word;
    static constexpr std::size_t WordBits = 32;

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

    ZynSequence() = default;
    ZynSequence(size_type count, bool value) { resize(count, value); }
    template <class InputIt, class = std::enable_if_t<!std::is_integral_v<InputIt>>>
    ZynSequence(InputIt first, InputIt last) {
        for (; first != last; ++first) {
            push_back(static_cast<bool>(*first));
        }
    }
    ZynSequence(std::initializer_list<bool> values) : ZynSequence(values.begin(), values.end()) {}

    size_type size() const noexcept { return block_ != nullptr ? static_cast<size_type>(block_->bits) : 0; }
    bool empty() const noexcept { return size() == 0; }
    size_type capacity() const noexcept {
        return block_ != nullptr ? static_cast<size_type>(block_->endOfStorage - block_->first) * WordBits
                                 : 0;
    }
    static constexpr size_type max_size() noexcept {
        return std::numeric_limits<std::ptrdiff_t>::max() / sizeof(Word) * WordBits;
    }

    bool operator[](size_type index) const {
        if (index >= size()) {
            detail::throwSubscript();
        }
        return (block_->first[index / WordBits] & maskOf(index)) != 0;
    }
    reference operator[](size_type index) {
        detach();
        if (index >= size()) {
            detail::throwSubscript();
        }
        return reference(block_->first + index / WordBits, maskOf(index));
    }

    void push_back(bool value) {
        detach();
        const size_type index = size();
        ensureBits(index + 1);
        block_->bits = index + 1;
        reference(block_->first + index / WordBits, maskOf(index)) = value;
    }

    void resize(size_type count, bool value = false) {
        detach();
        const size_type current = size();
        ensureBits(count);
        block_->bits = count;
        for (size_type index = current; index < count; ++index) {
            reference(block_->first + index / WordBits, maskOf(index)) = value;
        }
        block_->last = block_->first + wordsFor(count);
    }

    template <class InputIt>
    void assign(InputIt first, InputIt last) {
        ZynSequence fresh(first, last);
        swapBlocks(fresh);
    }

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
    static constexpr Word maskOf(size_type index) noexcept { return Word{1} << (index % WordBits); }
    static constexpr size_type wordsFor(size_type bits) noexcept { return (bits + WordBits - 1) / WordBits; }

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
            detail::BoolLayout::freeStorage(block_);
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
};

}  // namespace Zyn
