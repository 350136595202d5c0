#pragma once
// The entries of one of the store's lists, in one contiguous array. Most keys of an index file one
// object or two (a name, a parent's few children, a target's few referrers): that many lie within
// the list's own record, where the store reads the list anyway, and only a longer list takes a
// block of the heap. Emptying the list keeps what storage it has, so that the objects that left it
// together are filed again in place.
//
// Entries are plain values (ids, stamps, places): copying one costs a copy of its bytes, and none
// needs a destructor.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <new>
#include <type_traits>

namespace host {

template <class Entry>
class FiledEntries {
    static_assert(std::is_trivially_copy_constructible_v<Entry> && std::is_trivially_destructible_v<Entry>,
                  "entries are plain values");

  public:
    using value_type = Entry;
    using iterator = Entry*;
    using const_iterator = const Entry*;
    // As many entries as the width of two pointers holds, and one at least.
    static constexpr std::size_t InPlace = std::max<std::size_t>(1, 2 * sizeof(void*) / sizeof(Entry));

    FiledEntries() = default;
    FiledEntries(const FiledEntries& other) { append(other.begin(), other.end()); }
    FiledEntries(FiledEntries&& other) noexcept { take(other); }
    FiledEntries& operator=(const FiledEntries& other) {
        if (this != &other) {
            clear();
            append(other.begin(), other.end());
        }
        return *this;
    }
    FiledEntries& operator=(FiledEntries&& other) noexcept {
        if (this != &other) {
            release();
            take(other);
        }
        return *this;
    }
    ~FiledEntries() { release(); }

    Entry* begin() { return apart() ? heap_ : inPlace(); }
    Entry* end() { return begin() + size_; }
    const Entry* begin() const { return apart() ? heap_ : inPlace(); }
    const Entry* end() const { return begin() + size_; }
    std::size_t size() const { return size_; }
    std::size_t capacity() const { return capacity_; }
    bool empty() const { return size_ == 0; }
    Entry& back() { return end()[-1]; }
    const Entry& back() const { return end()[-1]; }

    void push_back(const Entry& entry) {
        if (size_ == capacity_) {
            // The entry may lie in this list: copied before the storage moves.
            const Entry copy = entry;
            moveTo(2 * capacity_);
            std::construct_at(end(), copy);
        } else {
            std::construct_at(end(), entry);
        }
        ++size_;
    }
    void reserve(std::size_t count) {
        if (count > capacity_) {
            moveTo(count);
        }
    }
    // Empties the list and keeps its storage.
    void clear() { size_ = 0; }
    // Keeps the entries of [begin(), last), as after a `std::remove_if` or `std::unique`.
    void eraseFrom(const Entry* last) { size_ = static_cast<std::uint32_t>(last - begin()); }
    template <class Gone>
    void eraseIf(const Gone& gone) {
        eraseFrom(std::remove_if(begin(), end(), gone));
    }
    void swap(FiledEntries& other) noexcept {
        FiledEntries held(std::move(other));
        other = std::move(*this);
        *this = std::move(held);
    }

  private:
    bool apart() const { return capacity_ > InPlace; }
    Entry* inPlace() { return std::launder(reinterpret_cast<Entry*>(place_)); }
    const Entry* inPlace() const { return std::launder(reinterpret_cast<const Entry*>(place_)); }

    void append(const Entry* first, const Entry* last) {
        reserve(size_ + static_cast<std::size_t>(last - first));
        std::uninitialized_copy(first, last, end());
        size_ += static_cast<std::uint32_t>(last - first);
    }
    // Moves the entries to a block of the heap for `count` of them.
    void moveTo(std::size_t count) {
        Entry* block = std::allocator<Entry>().allocate(count);
        std::uninitialized_copy(begin(), end(), block);
        release();
        heap_ = block;
        capacity_ = static_cast<std::uint32_t>(count);
    }
    void release() {
        if (apart()) {
            std::allocator<Entry>().deallocate(heap_, capacity_);
            capacity_ = InPlace;
        }
    }
    // Takes the other's entries and storage, leaving it empty in place.
    void take(FiledEntries& other) {
        size_ = other.size_;
        capacity_ = other.capacity_;
        if (other.apart()) {
            heap_ = other.heap_;
        } else {
            std::uninitialized_copy(other.begin(), other.end(), inPlace());
        }
        other.size_ = 0;
        other.capacity_ = InPlace;
    }

    union {
        Entry* heap_;
        alignas(Entry) std::byte place_[InPlace * sizeof(Entry)];
    };
    std::uint32_t size_ = 0;
    std::uint32_t capacity_ = InPlace;
};

}  // namespace host
