#pragma once
// How the store's lists keep their entries, for the store's own sources: each list files its
// entries in order, keeps those that come back below its last one aside until it is next read,
// and sweeps out the entries that no longer hold once they outnumber the others.

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <type_traits>
#include <vector>

#include "host/model/modelstore.h"

namespace host {

namespace storelists {
// A list of this many entries or fewer is short.
inline constexpr std::size_t KeptEntries = 8;
}  // namespace storelists

template <class Entry>
inline void ModelStore::Filed<Entry>::add(const Entry& entry) {
    if (entries.empty() || entries.back() < entry) {
        entries.push_back(entry);
    } else {
        keepReturned(entry);
    }
    ++live;
}

template <class Entry>
void ModelStore::Filed<Entry>::keepReturned(const Entry& entry) {
    if (returned.size() == returned.capacity()) {
        // Objects that left together come back together as a rule, in as many entries as the list
        // held before, which its storage still counts; an undo that puts back one kind of object
        // of many before another brings many of them back below the last entry. Room for as many
        // at once, where a list grown by doubling would copy what it holds from memory the cache
        // no longer holds.
        returned.reserve(std::max(2 * returned.size(), entries.capacity() - entries.size()));
    }
    returned.push_back(entry);
}

template <class Entry>
void ModelStore::Filed<Entry>::settle() {
    if (returned.empty()) {
        return;
    }
    // Objects that come back together come back in creation order as a rule.
    if (!std::is_sorted(returned.begin(), returned.end())) {
        std::sort(returned.begin(), returned.end());
    }
    FiledEntries<Entry> merged;
    merged.reserve(entries.size() + returned.size());
    std::merge(entries.begin(), entries.end(), returned.begin(), returned.end(), std::back_inserter(merged));
    merged.eraseFrom(std::unique(merged.begin(), merged.end()));
    entries.swap(merged);
    returned.clear();
}

template <class Entry>
template <class Holds>
inline void ModelStore::Filed<Entry>::add(const Entry& entry, const Holds& holds) {
    if (sparse()) {
        sweep(holds);
    }
    add(entry);
}

template <class Entry>
template <class Holds>
void ModelStore::Filed<Entry>::sweep(const Holds& holds) {
    // What holds no longer goes first, so that only the entries that stay are sorted and merged.
    const auto gone = [&](const Entry& entry) { return !holds(entry); };
    entries.eraseIf(gone);
    std::erase_if(returned, gone);
    settle();
}

template <class Entry>
bool ModelStore::Filed<Entry>::drop() {
    return live != 0 && --live != 0;
}

template <class Entry>
void ModelStore::Filed<Entry>::vacate() {
    entries.clear();
    returned.clear();
    live = 0;
}

template <class Keeps>
void ModelStore::ReferrerList::file(const Referral& entry, const Keeps& keeps) {
    if (!entries.empty() && entries.back().id == entry.id) {
        entries.back() = entry;
        return;
    }
    // The referrers of a target tend to leave together and come back together: a short list
    // whose last entry holds no longer is swept before the first of them is filed again, so that
    // it is filed in the storage they left.
    if (!entries.empty() && live <= storelists::KeptEntries && !keeps(entries.back())) {
        sweep(keeps);
    }
    add(entry);
    if (live > std::max(sweepAt, storelists::KeptEntries)) {
        sweep(keeps);
    }
}

template <class Keeps>
void ModelStore::ReferrerList::sweep(const Keeps& keeps) {
    const auto gone = [&](const Referral& entry) { return !keeps(entry); };
    if (std::all_of(entries.begin(), entries.end(), gone) &&
        std::all_of(returned.begin(), returned.end(), gone)) {
        vacate();
    } else {
        entries.eraseIf(gone);
        std::erase_if(returned, gone);
        settle();
    }
    live = entries.size();
    sweepAt = 2 * live;
}

template <class List>
void ModelStore::dropFrom(std::vector<List>& lists, std::uint32_t Slot::*place, ObjectId key) {
    if (auto* list = filedAt(lists, place, key); list != nullptr && !list->drop()) {
        list->vacate();
    }
}

template <class List>
List& ModelStore::listAt(std::vector<List>& lists, std::uint32_t Slot::*place, ObjectId id) {
    makeRoomFor(id);
    std::uint32_t& listed = slotOf(id).*place;
    if (listed == 0) {
        lists.emplace_back();
        listed = static_cast<std::uint32_t>(lists.size());
    }
    return lists[listed - 1];
}

template <class List>
List* ModelStore::filedAt(std::vector<List>& lists, std::uint32_t Slot::*place, ObjectId id) const {
    if (!hasSlot(id)) {
        return nullptr;
    }
    const std::uint32_t listed = slotOf(id).*place;
    return listed != 0 && lists[listed - 1].live > 0 ? &lists[listed - 1] : nullptr;
}

template <class Entry, class Holds>
std::vector<ModelObject*> ModelStore::holding(Filed<Entry>& list, const Holds& holds) const {
    // A referrer list counts none out (it sweeps on its own), and `holds` may pick some of its entries.
    if constexpr (!std::is_same_v<Entry, Referral>) {
        if (list.sparse()) {
            list.sweep(holds);
        }
    }
    list.settle();
    std::vector<ModelObject*> out;
    out.reserve(list.live);
    for (const Entry& entry : list.entries) {
        if (!holds(entry)) {
            continue;
        }
        if constexpr (std::is_same_v<Entry, ObjectId>) {
            out.push_back(liveAt(entry));
        } else if constexpr (std::is_same_v<Entry, std::pair<ObjectId, Stamp>>) {
            out.push_back(liveAt(entry.first));
        } else if constexpr (std::is_same_v<Entry, Referral>) {
            out.push_back(liveAt(entry.id));
        } else {
            out.push_back(liveAt(std::get<1>(entry)));
        }
    }
    return out;
}

}  // namespace host
