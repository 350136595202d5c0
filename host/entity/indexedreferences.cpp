#include "host/api/entity/indexedreferences.h"

#include <algorithm>
#include <bit>
#include <stdexcept>
#include <utility>

namespace host {

namespace {

// The fewest slots a table of places starts with, and how full it may get: at most half the slots
// are taken, so that a probe ends soon.
constexpr std::size_t FewestSlots = 16;
constexpr std::size_t SlotsPerMember = 2;

}  // namespace

std::uint32_t IndexedReferences::Places::hashOf(const Reference& reference) {
    const std::uint64_t hash = EntityReferenceHash{}(reference);
    constexpr unsigned HalfBits = 32U;
    return static_cast<std::uint32_t>(hash ^ (hash >> HalfBits));
}

std::size_t IndexedReferences::Places::find(const Sequence& list, const Reference& reference) const {
    if (slots_.empty()) {
        return None;
    }
    const std::uint32_t hash = hashOf(reference);
    const std::size_t mask = slots_.size() - 1;
    for (std::size_t slot = hash & mask; slots_[slot].place != 0; slot = (slot + 1) & mask) {
        const Slot& filed = slots_[slot];
        if (filed.place != Left && filed.hash == hash && list[filed.place - 1] == reference) {
            return slot;
        }
    }
    return None;
}

void IndexedReferences::Places::add(const Reference& reference, std::size_t place) {
    if (place >= Left - 1) {
        throw std::length_error("too many references in one list");
    }
    const std::uint32_t hash = hashOf(reference);
    const std::size_t mask = slots_.size() - 1;
    std::size_t slot = hash & mask;
    while (slots_[slot].place != 0) {
        slot = (slot + 1) & mask;
    }
    slots_[slot] = {static_cast<std::uint32_t>(place + 1), hash};
    ++members_;
    ++taken_;
}

void IndexedReferences::Places::remove(std::size_t slot) {
    slots_[slot].place = Left;
    --members_;
}

void IndexedReferences::Places::reserve(std::size_t more) {
    if (SlotsPerMember * (taken_ + more) < slots_.size()) {
        return;
    }
    rehash(std::bit_ceil(std::max(FewestSlots, SlotsPerMember * (members_ + more) + 1)));
}

void IndexedReferences::Places::rehash(std::size_t slots) {
    std::vector<Slot> filed = std::exchange(slots_, std::vector<Slot>(slots));
    const std::size_t mask = slots - 1;
    for (const Slot& entry : filed) {
        if (entry.place == 0 || entry.place == Left) {
            continue;
        }
        std::size_t slot = entry.hash & mask;
        while (slots_[slot].place != 0) {
            slot = (slot + 1) & mask;
        }
        slots_[slot] = entry;
    }
    taken_ = members_;
}

void IndexedReferences::Places::clear() {
    slots_ = std::vector<Slot>();
    members_ = 0;
    taken_ = 0;
}

void IndexedReferences::index() const {
    if (indexed_) {
        return;
    }
    const Sequence& list = references_;
    places_.clear();
    places_.reserve(list.size());
    for (std::size_t place = 0; place < list.size(); ++place) {
        if (places_.find(list, list[place]) == Places::None) {
            places_.add(list[place], place);
        }
    }
    indexed_ = true;
}

bool IndexedReferences::contains(const Reference& reference) const {
    if (references_.empty()) {
        return false;
    }
    index();
    return places_.find(references_, reference) != Places::None;
}

void IndexedReferences::reset() {
    references_ = Sequence();
    places_.clear();
    indexed_ = true;
}

void IndexedReferences::append(const Reference& reference) {
    references_.push_back(reference);
    if (indexed_) {
        const Sequence& list = references_;
        if (places_.find(list, reference) == Places::None) {
            places_.reserve(1);
            places_.add(reference, list.size() - 1);
        }
    }
}

void IndexedReferences::assign(const Sequence& references) {
    references_ = references;
    places_.clear();
    indexed_ = false;
}

IndexedReferences::Sequence IndexedReferences::add(const Sequence& references) {
    index();
    // The handle keeps the given references where they are while the sequence's own storage changes.
    const Sequence given = references;
    places_.reserve(given.size());
    // While every reference given so far was new, a sequence that was empty holds just those and
    // the answer is just those: both share the given storage at the end, and nothing is copied.
    const bool wasEmpty = references_.empty();
    bool everyNew = true;
    const Sequence* filedIn = wasEmpty ? &given : &references_;
    Sequence added;
    std::size_t next = references_.size();
    for (std::size_t i = 0; i < given.size(); ++i) {
        const Reference& reference = given[i];
        if (places_.find(*filedIn, reference) != Places::None) {
            if (everyNew) {
                everyNew = false;
                added.assign(given.begin(), given.begin() + static_cast<std::ptrdiff_t>(i));
                if (wasEmpty) {
                    references_.assign(given.begin(), given.begin() + static_cast<std::ptrdiff_t>(i));
                    filedIn = &references_;
                }
            }
            continue;
        }
        if (!everyNew) {
            added.push_back(reference);
        }
        if (!wasEmpty || !everyNew) {
            if (references_.capacity() == references_.size()) {
                references_.reserve(references_.size() + given.size() - i);
            }
            references_.push_back(reference);
        }
        places_.add(reference, next++);
    }
    if (everyNew) {
        added = given;
        if (wasEmpty) {
            references_ = given;
        }
    }
    return added;
}

IndexedReferences::Sequence IndexedReferences::remove(const Sequence& references) {
    if (references_.empty()) {
        return {};
    }
    index();
    // Nothing changes the sequence until the given references were all looked at, even when they
    // are the sequence itself.
    const Sequence& given = references;
    const Sequence& list = references_;
    // While every reference given so far was a member, the answer is just those: it shares the
    // given storage at the end.
    bool everyMember = true;
    Sequence removed;
    std::size_t taken = 0;
    for (std::size_t i = 0; i < given.size(); ++i) {
        const Reference& reference = given[i];
        const std::size_t slot = places_.find(list, reference);
        if (slot == Places::None) {
            if (everyMember) {
                everyMember = false;
                removed.assign(given.begin(), given.begin() + static_cast<std::ptrdiff_t>(i));
            }
            continue;
        }
        places_.remove(slot);
        ++taken;
        if (!everyMember) {
            removed.push_back(reference);
        }
    }
    if (taken == 0) {
        return {};
    }
    if (everyMember) {
        removed = given;
    }
    if (places_.members() == 0) {
        reset();
        return removed;
    }
    // Every copy of a reference that left goes; the others keep their order and are filed again
    // at their new places.
    Sequence kept;
    kept.reserve(list.size() - taken);
    for (const Reference& reference : list) {
        if (places_.find(list, reference) != Places::None) {
            kept.push_back(reference);
        }
    }
    references_ = kept;
    indexed_ = false;
    index();
    return removed;
}

}  // namespace host
