#include "host/model/modelstore.h"

#include <algorithm>
#include <iterator>
#include <optional>
#include <stdexcept>
#include <string_view>
#include <type_traits>

namespace host {
namespace {

ModelStore* liveStore = nullptr;

bool isLive(const ObjectCore& core) {
    return core.present && !core.trashed;
}

// The placeholder of the number in a default name's pattern.
constexpr std::u16string_view kNumberPlaceholder = u"%d";
// Numbers of more digits than this are no counter's.
constexpr std::uint32_t kLargestCounter = 100000000;
// A list of this many entries or fewer is short.
constexpr std::size_t kKeptEntries = 8;

// The number `name` carries between `prefix` and `suffix`, when all between them is decimal digits.
std::optional<std::uint32_t> numberIn(const icu::UnicodeString& name, const icu::UnicodeString& prefix,
                                      const icu::UnicodeString& suffix) {
    if (!name.startsWith(prefix) || !name.endsWith(suffix) ||
        name.length() <= prefix.length() + suffix.length()) {
        return std::nullopt;
    }
    constexpr std::uint32_t kDecimal = 10;
    std::uint32_t number = 0;
    for (std::int32_t i = prefix.length(); i < name.length() - suffix.length(); ++i) {
        const char16_t c = name.charAt(i);
        if (c < u'0' || c > u'9' || number >= kLargestCounter) {
            return std::nullopt;
        }
        number = number * kDecimal + static_cast<std::uint32_t>(c - u'0');
    }
    return number;
}

}  // namespace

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
    std::vector<Entry> merged;
    merged.reserve(entries.size() + returned.size());
    std::merge(entries.begin(), entries.end(), returned.begin(), returned.end(), std::back_inserter(merged));
    merged.erase(std::unique(merged.begin(), merged.end()), merged.end());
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
    std::erase_if(entries, gone);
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
    if (!entries.empty() && live <= kKeptEntries && !keeps(entries.back())) {
        sweep(keeps);
    }
    add(entry);
    if (live > std::max(sweepAt, kKeptEntries)) {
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
        std::erase_if(entries, gone);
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

ModelStore::ModelStore() {
    liveStore = this;
}

ModelStore::~ModelStore() {
    if (liveStore == this) {
        liveStore = nullptr;
    }
    PagedArray<ModelObject*> all = std::move(all_);
    all_.clear();
    slots_.clear();
    inLive_.clear();
    inTrash_.clear();
    liveCount_ = 0;
    for (std::size_t place = all.size(); place-- > 0;) {
        all[place]->store_ = nullptr;
        all[place]->releaseObject();
    }
}

ModelStore* ModelStore::live() {
    return liveStore;
}

ModelStore& ModelStore::requireLive() {
    if (liveStore == nullptr) {
        throw std::logic_error("the model needs a live host");
    }
    return *liveStore;
}

ObjectId ModelStore::add(ModelObject& object, const icu::UnicodeString& name, ObjectId parent) {
    if (object.store_ == nullptr) {
        if (all_.size() >= kMostIds) {
            throw std::length_error("the model store holds as many objects as it can number");
        }
        object.retainObject();
        all_.push_back(&object);
        // `kMostIds` keeps every id within what an object keeps of it.
        object.id_ = static_cast<ModelObject::SmallId>(all_.size());
        object.store_ = this;
    }
    if (object.core().present) {
        return object.id_;
    }
    const std::uint64_t order = ++nextChildOrder_;
    // The name first, while the object is not yet filed, so that the store files it once.
    object.rename(name);
    object.core_.change([&](ObjectCore& c) {
        c.parent = parent;
        c.childOrder = order;
        c.present = true;
        c.trashed = false;
    });
    return object.id_;
}

void ModelStore::collectOwned(ModelObject& object, std::vector<ModelObject*>& out) const {
    out.push_back(&object);
    for (std::size_t next = out.size() - 1; next < out.size(); ++next) {
        const ObjectId parent = out[next]->id();
        ChildList* list = filedAt(childLists_, &Slot::children, parent);
        if (list == nullptr) {
            continue;
        }
        for (ModelObject* child : holding(*list, holdsChild())) {
            out.push_back(child);
        }
    }
}

void ModelStore::remove(ModelObject& object) {
    if (object.store_ != this || !object.core().present) {
        return;
    }
    std::vector<ModelObject*> owned;
    if (object.live()) {
        collectOwned(object, owned);
    } else {
        owned.push_back(&object);
    }
    // Children first, so that no index ever lists a child of an object that is gone.
    for (auto it = owned.rbegin(); it != owned.rend(); ++it) {
        (*it)->core_.change([](ObjectCore& c) { c.present = false; });
    }
}

void ModelStore::setParent(ModelObject& child, ObjectId parent) {
    if (child.store_ != this || child.core().parent == parent || parent == child.id()) {
        return;
    }
    const std::uint64_t order = ++nextChildOrder_;
    child.core_.change([&](ObjectCore& c) {
        c.parent = parent;
        c.childOrder = order;
    });
}

std::vector<ModelObject*> ModelStore::trash(ModelObject& object) {
    std::vector<ModelObject*> changed;
    trash(object, changed);
    return changed;
}

void ModelStore::trash(ModelObject& object, std::vector<ModelObject*>& changed) {
    if (object.store_ != this || !object.live()) {
        return;
    }
    const std::size_t first = changed.size();
    collectOwned(object, changed);
    // Children first, as for a removal.
    for (std::size_t place = changed.size(); place-- > first;) {
        changed[place]->core_.change([](ObjectCore& c) { c.trashed = true; });
    }
}

void ModelStore::untrash(ModelObject& object) {
    if (object.store_ != this || !object.core().trashed) {
        return;
    }
    object.core_.change([](ObjectCore& c) { c.trashed = false; });
}

ModelObject* ModelStore::find(ObjectId id) const {
    return hasSlot(id) && liveId(id) ? liveAt(id) : nullptr;
}

ModelObject* ModelStore::findAny(ObjectId id) const {
    if (id < 1 || id > static_cast<ObjectId>(all_.size())) {
        return nullptr;
    }
    return all_[static_cast<std::size_t>(id - 1)];
}

std::vector<ModelObject*> ModelStore::ofType(const icu::UnicodeString& typeKey) const {
    IdList* list = typeListAt(byType_, ModelObject::typeSlotOf(typeKey));
    return list == nullptr ? std::vector<ModelObject*>{} : holding(*list, holdsType());
}

std::size_t ModelStore::countOfType(const icu::UnicodeString& typeKey) const {
    const IdList* list = typeListAt(byType_, ModelObject::typeSlotOf(typeKey));
    return list == nullptr ? 0 : list->live;
}

std::vector<ModelObject*> ModelStore::trashedOfType(const icu::UnicodeString& typeKey) const {
    IdList* list = typeListAt(trashedByType_, ModelObject::typeSlotOf(typeKey));
    return list == nullptr ? std::vector<ModelObject*>{}
                           : holding(*list, [this](ObjectId id) { return trashedId(id); });
}

std::vector<ModelObject*> ModelStore::named(const icu::UnicodeString& name) const {
    if (!renamed_.empty()) {
        const_cast<ModelStore*>(this)->fileRenamed();
    }
    const auto found = byName_.find(name);
    return found == byName_.end() ? std::vector<ModelObject*>{}
                                  : holding(nameLists_[found->second - 1], holdsName());
}

std::vector<ModelObject*> ModelStore::children(ObjectId parent) const {
    ChildList* list = filedAt(childLists_, &Slot::children, parent);
    return list == nullptr ? std::vector<ModelObject*>{} : holding(*list, holdsChild());
}

std::size_t ModelStore::childCount(ObjectId parent) const {
    const ChildList* list = filedAt(childLists_, &Slot::children, parent);
    return list == nullptr ? 0 : list->live;
}

std::vector<ModelObject*> ModelStore::referrers(ObjectId target) const {
    ReferrerList* list = filedAt(referrerLists_, &Slot::referrers, target);
    if (list == nullptr) {
        return {};
    }
    std::vector<ModelObject*> out = holding(*list, holdsReferrer());
    if (2 * out.size() < list->entries.size()) {
        list->sweep(keepsReferrer());
    }
    return out;
}

std::vector<ModelObject*> ModelStore::standIns(ObjectId target) const {
    std::vector<ModelObject*> out;
    (void)findStandIn(target, [&](ModelObject& standIn) {
        out.push_back(&standIn);
        return false;
    });
    return out;
}

ModelStore::StandIns* ModelStore::standInsOf(ObjectId target) {
    return hasSlot(target) ? &slotOf(target).standIns : nullptr;
}

const ModelStore::StandIns* ModelStore::standInsOf(ObjectId target) const {
    return const_cast<ModelStore*>(this)->standInsOf(target);
}

void ModelStore::fileStandIn(ObjectId target, ObjectId id) {
    makeRoomFor(target);
    auto& [first, second] = slotOf(target).standIns.first;
    // Every id the store gives fits a stand-in's place (`kMostIds`).
    const auto placed = [](ObjectId listed) { return static_cast<StandIns::Id>(listed); };
    const auto fileIn = [id](std::vector<ObjectId>& listed) {
        const auto at = std::lower_bound(listed.begin(), listed.end(), id);
        if (at == listed.end() || *at != id) {
            listed.insert(at, id);
        }
    };
    if (second == StandIns::kMore) {
        std::vector<ObjectId>& listed = moreStandIns_.at(target);
        fileIn(listed);
        first = placed(listed.front());
    } else if (id == first || id == second) {
        return;
    } else if (first == NoObject) {
        first = placed(id);
    } else if (second == NoObject) {
        second = placed(std::max<ObjectId>(first, id));
        first = placed(std::min<ObjectId>(first, id));
    } else {
        std::vector<ObjectId> listed{first, second};
        fileIn(listed);
        first = placed(listed.front());
        second = StandIns::kMore;
        moreStandIns_[target] = std::move(listed);
    }
}

void ModelStore::dropStandIn(ObjectId target, ObjectId id) {
    StandIns* standIns = standInsOf(target);
    if (standIns == nullptr) {
        return;
    }
    if (!standIns->more()) {
        if (standIns->first[0] == id) {
            standIns->first = {standIns->first[1], NoObject};
        } else if (standIns->first[1] == id) {
            standIns->first[1] = NoObject;
        }
        return;
    }
    const auto found = moreStandIns_.find(target);
    std::erase(found->second, id);
    if (found->second.size() <= standIns->first.size()) {
        standIns->first = {static_cast<StandIns::Id>(found->second[0]),
                           static_cast<StandIns::Id>(found->second[1])};
        moreStandIns_.erase(found);
    } else {
        standIns->first[0] = static_cast<StandIns::Id>(found->second.front());
    }
}

std::vector<ModelObject*> ModelStore::referrers(ObjectId target, const icu::UnicodeString& typeKey) const {
    ReferrerList* list = filedAt(referrerLists_, &Slot::referrers, target);
    if (list == nullptr) {
        return {};
    }
    const std::uint32_t slot = ModelObject::typeSlotOf(typeKey);
    std::size_t ofType = 0;
    std::vector<ModelObject*> out = holding(*list, [&, holds = holdsReferrer()](const Referral& entry) {
        if (entry.typeSlot != slot) {
            return false;
        }
        ++ofType;
        return holds(entry);
    });
    // Only the entries of the type were read: a sweep when those that no longer hold outnumber the others.
    if (2 * out.size() < ofType) {
        list->sweep(keepsReferrer());
    }
    return out;
}

std::uint32_t ModelStore::nextNameCounter(const icu::UnicodeString& typeKey,
                                          const icu::UnicodeString& pattern) {
    const icu::UnicodeString placeholder(kNumberPlaceholder.data(),
                                         static_cast<std::int32_t>(kNumberPlaceholder.size()));
    const std::int32_t slot = pattern.indexOf(placeholder);
    if (slot < 0) {
        return 1;
    }
    const icu::UnicodeString prefix(pattern, 0, slot);
    const icu::UnicodeString suffix(pattern, slot + placeholder.length());
    // The numbers count the names of the objects filed by name.
    fileRenamed();
    const std::uint32_t typeSlot = ModelObject::typeSlotOf(typeKey);
    if (nameNumbers_.size() <= typeSlot) {
        nameNumbers_.resize(typeSlot + 1);
    }
    auto& patterns = nameNumbers_[typeSlot];
    auto known = std::find_if(patterns.begin(), patterns.end(),
                              [&](const NameNumbers& n) { return n.prefix == prefix && n.suffix == suffix; });
    if (known == patterns.end()) {
        NameNumbers counted{prefix, suffix, {}};
        for (const ModelObject* object : ofType(typeKey)) {
            if (const auto number = numberIn(object->name(), prefix, suffix)) {
                counted.numbers.insert(*number);
            }
        }
        patterns.push_back(std::move(counted));
        known = std::prev(patterns.end());
    }
    return known->numbers.empty() ? 1 : *known->numbers.rbegin() + 1;
}

void ModelStore::countName(const ModelObject& object, const icu::UnicodeString& name, bool entering) {
    if (object.typeSlot() >= nameNumbers_.size()) {
        return;
    }
    for (NameNumbers& counted : nameNumbers_[object.typeSlot()]) {
        const auto number = numberIn(name, counted.prefix, counted.suffix);
        if (!number) {
            continue;
        }
        if (entering) {
            counted.numbers.insert(*number);
        } else if (const auto at = counted.numbers.find(*number); at != counted.numbers.end()) {
            counted.numbers.erase(at);
        }
    }
}

void ModelStore::forEach(const std::function<void(ModelObject&)>& visit) const {
    for (std::size_t place = 0; place < all_.size() && place < slots_.size(); ++place) {
        if (inLive_[place]) {
            visit(*all_[place]);
        }
    }
}

void ModelStore::fingerprint(Fingerprint& print) const {
    print.add(static_cast<std::uint64_t>(liveCount_));
    forEach([&](ModelObject& object) { object.fingerprint(print); });
}

void ModelStore::enter(ModelObject& object, const ObjectCore& core, const ObjectLinks& links) {
    const ObjectId id = object.id();
    makeRoom();
    // Counted on the change alone: a restore may enter an object whose write the store never saw.
    if (auto place = inLive_[static_cast<std::size_t>(id - 1)]; !place) {
        place = true;
        ++liveCount_;
    }
    Slot& slot = slotOf(id);
    const Stamp nameStamp = ++slot.nameStamp;
    const Stamp childStamp = ++slot.childStamp;
    // One that comes back with the references it left with holds again by the entries it left.
    const bool fileReferrers = !filedAmongReferrers(slot.referrerStamp);
    if (fileReferrers) {
        slot.referrerStamp = nextReferrerFiling(slot.referrerStamp);
    }
    const Stamp referrerStamp = slot.referrerStamp;
    fileByType(byType_, object, holdsType());
    nameListOf(object, links.name).add({id, nameStamp}, holdsName());
    countName(object, links.name, true);
    // Links are ids the store gave; one that names no object (NoObject) is no one's child or referrer.
    if (core.parent >= 1) {
        listAt(childLists_, &Slot::children, core.parent)
            .add({core.childOrder, id, childStamp}, holdsChild());
    }
    if (fileReferrers) {
        fileAmongReferrers(object, links.references, referrerStamp);
    }
    if (const ObjectId represents = object.represented(); represents != NoObject) {
        fileStandIn(represents, id);
    }
}

void ModelStore::leave(ModelObject& object, const ObjectCore& core, const ObjectLinks& links) {
    const ObjectId id = object.id();
    if (auto place = inLive_[static_cast<std::size_t>(id - 1)]; place) {
        place = false;
        --liveCount_;
    }
    // The entries stay until their lists drop them: an entry of an object that is not live holds
    // no longer, and one that enters again is filed anew with a new stamp (among its targets'
    // referrers only when its filing there did not stay whole).
    if (IdList* list = typeListAt(byType_, object.typeSlot()); list != nullptr && !list->drop()) {
        list->vacate();
    }
    // One renamed since it was last filed by name is in no name list and counted under no name.
    if (slotOf(id).nameList != 0) {
        dropName(object, links.name);
    }
    if (core.parent >= 1) {
        dropFrom(childLists_, &Slot::children, core.parent);
    }
    // Its entries among its targets' referrers hold no longer, since it is not live.
    if (const ObjectId represents = object.represented(); represents != NoObject) {
        dropStandIn(represents, id);
    }
}

void ModelStore::fileAmongReferrers(const ModelObject& object, const ObjectIds& references, Stamp stamp) {
    const Referral entry{object.id(), stamp, object.typeSlot()};
    for (const ObjectId target : references) {
        if (target >= 1) {
            listAt(referrerLists_, &Slot::referrers, target).file(entry, keepsReferrer());
        }
    }
}

void ModelStore::dropName(const ModelObject& object, const icu::UnicodeString& name) {
    if (StampedList& named = nameListOf(object, name); !named.drop()) {
        named.vacate();
    }
    countName(object, name, false);
}

void ModelStore::refileChild(ModelObject& object, const ObjectCore& before) {
    const ObjectId id = object.id();
    const ObjectCore& after = object.core();
    // The new stamp first, so that the entry under the old parent holds no longer while its list
    // counts it out.
    const Stamp stamp = ++slotOf(id).childStamp;
    if (before.parent >= 1) {
        dropFrom(childLists_, &Slot::children, before.parent);
    }
    if (after.parent >= 1) {
        listAt(childLists_, &Slot::children, after.parent).add({after.childOrder, id, stamp}, holdsChild());
    }
}

void ModelStore::refileName(ModelObject& object, const icu::UnicodeString& before) {
    const ObjectId id = object.id();
    if (waitsForName(id)) {
        return;
    }
    ++slotOf(id).nameStamp;
    dropName(object, before);
    forgetNameList(object);
    renamed_.push_back(id);
    // Ids of objects that left or were filed since stay in the list until the next question by
    // name; a list far longer than the model is worked off at once.
    if (renamed_.size() > kKeptEntries && renamed_.size() > 2 * liveCount_) {
        fileRenamed();
    }
}

void ModelStore::fileRenamed() {
    for (const ObjectId id : renamed_) {
        if (!waitsForName(id)) {
            continue;
        }
        const ModelObject& object = *liveAt(id);
        nameListOf(object, object.name()).add({id, slotOf(id).nameStamp}, holdsName());
        countName(object, object.name(), true);
    }
    renamed_.clear();
}

void ModelStore::refileLinks(ModelObject& object, const ObjectLinks& before) {
    const ObjectId id = object.id();
    const ObjectLinks& after = object.links();
    if (before.references != after.references) {
        // The new stamp is all the entries under the old targets need to hold no longer.
        Stamp& stamp = slotOf(id).referrerStamp;
        stamp = nextReferrerFiling(stamp);
        fileAmongReferrers(object, after.references, stamp);
    }
    if (before.represents != after.represents) {
        if (before.represents != NoObject) {
            dropStandIn(before.represents, id);
        }
        if (after.represents != NoObject) {
            fileStandIn(after.represents, id);
        }
    }
}

void ModelStore::followTrash(ModelObject& object, bool trashed) {
    makeRoom();
    inTrash_[static_cast<std::size_t>(object.id() - 1)] = trashed;
    if (trashed) {
        fileByType(trashedByType_, object, [this](ObjectId id) { return trashedId(id); });
    } else if (IdList* list = typeListAt(trashedByType_, object.typeSlot());
               list != nullptr && !list->drop()) {
        list->vacate();
    }
}

template <class Holds>
void ModelStore::fileByType(TypeIndex& index, const ModelObject& object, const Holds& holds) {
    if (index.size() <= object.typeSlot()) {
        index.resize(object.typeSlot() + 1);
    }
    index[object.typeSlot()].add(object.id(), holds);
}

void ModelStore::giveRoom(std::size_t count) {
    slots_.growTo(count);
    inLive_.resize(count, false);
    inTrash_.resize(count, false);
}

void ModelStore::makeRoom() {
    if (slots_.size() < all_.size()) {
        giveRoom(all_.size());
    }
}

void ModelStore::makeRoomFor(ObjectId id) {
    makeRoom();
    if (const auto place = static_cast<std::size_t>(id - 1); slots_.size() <= place) {
        giveRoom(std::max(place + 1, slots_.size() * 2));
    }
}

ModelStore::StampedList& ModelStore::nameListOf(const ModelObject& object, const icu::UnicodeString& name) {
    std::uint32_t& listed = slotOf(object.id()).nameList;
    if (listed == 0) {
        const auto [found, added] =
            byName_.try_emplace(name, static_cast<std::uint32_t>(nameLists_.size() + 1));
        if (added) {
            nameLists_.emplace_back();
        }
        listed = found->second;
    }
    return nameLists_[listed - 1];
}

void ModelStore::forgetNameList(const ModelObject& object) {
    if (hasSlot(object.id())) {
        slotOf(object.id()).nameList = 0;
    }
}

void ModelStore::reindex(ModelObject& object, const ObjectCore& before) {
    const ObjectCore& after = object.core();
    const bool wasTrashed = before.present && before.trashed;
    if (const bool isTrashed = after.present && after.trashed; wasTrashed != isTrashed) {
        followTrash(object, isTrashed);
    }
    const bool wasLive = isLive(before);
    const bool isLiveNow = isLive(after);
    if (!wasLive && !isLiveNow) {
        return;
    }
    if (wasLive != isLiveNow) {
        if (wasLive) {
            leave(object, before, object.links());
        } else {
            enter(object, after, object.links());
        }
    } else if (before.parent != after.parent || before.childOrder != after.childOrder) {
        refileChild(object, before);
    }
    if (wasLive && !isLiveNow) {
        ++departures_;
        object.leftModel();
    } else if (!wasLive && isLiveNow) {
        object.enteredModel();
    }
    if (wasLive != isLiveNow) {
        tellStandInsChanged(object.represented());
    }
}

void ModelStore::reindex(ModelObject& object, const ObjectLinks& before) {
    const bool renamed = before.name != object.links().name;
    // Only a live object is filed by its links.
    if (!isLive(object.core())) {
        if (renamed) {
            forgetNameList(object);
        }
        if (before.references != object.links().references && hasSlot(object.id())) {
            // What it was filed by among referrers is not what it refers to when it comes back.
            Stamp& stamp = slotOf(object.id()).referrerStamp;
            stamp = unfiledReferrer(stamp);
        }
        return;
    }
    if (before == object.links()) {
        return;
    }
    if (renamed) {
        refileName(object, before.name);
    }
    refileLinks(object, before);
    if (before.represents != object.represented()) {
        tellStandInsChanged(before.represents);
        tellStandInsChanged(object.represented());
    } else if (renamed) {
        // What a stand-in shows of the object it stands for is its name.
        tellStandInsChanged(object.represented());
    }
}

void ModelStore::tellStandInsChanged(ObjectId target) const {
    if (ModelObject* object = target == NoObject ? nullptr : findAny(target)) {
        object->standInsChanged();
    }
}

}  // namespace host
