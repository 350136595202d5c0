#pragma once
// The ids a model object refers to. An object refers to a few as a rule, and keeps that many within
// itself: filing it among its targets' referrers, and taking it out again, reads no block of its
// own, and an image of its links copies no list. More than that go to the heap, all of them.
//
// The form is one for each sequence (a few in place with the rest of the place zero, more on the
// heap alone), so that two lists hold the same ids in the same order exactly when they are equal
// member by member.

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <vector>

namespace host {

using ObjectId = std::int64_t;

class ObjectIds {
  public:
    using value_type = ObjectId;
    using const_iterator = const ObjectId*;
    static constexpr std::size_t InPlace = 3;

    ObjectIds() = default;
    ObjectIds(std::initializer_list<ObjectId> ids) {
        for (const ObjectId id : ids) {
            push_back(id);
        }
    }

    const ObjectId* begin() const { return spilled() ? heap_.data() : inPlace_.data(); }
    const ObjectId* end() const { return begin() + size_; }
    std::size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    ObjectId front() const { return *begin(); }
    ObjectId operator[](std::size_t index) const { return begin()[index]; }

    void push_back(ObjectId id) {
        if (size_ < InPlace) {
            inPlace_[size_] = id;
        } else {
            if (size_ == InPlace) {
                heap_.assign(inPlace_.begin(), inPlace_.end());
                inPlace_.fill(0);
            }
            heap_.push_back(id);
        }
        ++size_;
    }

    // Takes out every entry of `id`; the rest keep their order.
    void erase(ObjectId id) {
        if (!spilled()) {
            const auto last = std::remove(inPlace_.begin(), inPlace_.begin() + size_, id);
            std::fill(last, inPlace_.end(), 0);
            size_ = static_cast<std::uint32_t>(last - inPlace_.begin());
            return;
        }
        heap_.erase(std::remove(heap_.begin(), heap_.end(), id), heap_.end());
        size_ = static_cast<std::uint32_t>(heap_.size());
        if (size_ <= InPlace) {
            std::copy(heap_.begin(), heap_.end(), inPlace_.begin());
            std::vector<ObjectId>().swap(heap_);
        }
    }

    friend bool operator==(const ObjectIds& a, const ObjectIds& b) = default;

    // True while the ids lie in place: a copy takes no block of the heap, nor needs to give one back.
    bool keepsNothingApart() const { return heap_.capacity() == 0; }

  private:
    bool spilled() const { return size_ > InPlace; }

    std::uint32_t size_ = 0;
    std::array<ObjectId, InPlace> inPlace_{};
    std::vector<ObjectId> heap_;
};

}  // namespace host
