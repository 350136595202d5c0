#pragma once
// The model store of the live host: it owns every model object and answers each query from an
// index (by id, type key, name, parent, referrer, stand-in, name counter), never by scanning the
// model. Orders are those of creation (ids) or of attachment (children), never of addresses, so
// that runs repeat.
//
// Adding, removing, re-parenting and trashing are writes of the objects' journaled cores, so undo
// and redo restore them like any other state and the indexes follow.

#include <unicode/unistr.h>

#include <algorithm>
#include <array>
#include <compare>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <set>
#include <tuple>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>
#include <utility>
#include <vector>

#include "host/journal/fingerprint.h"
#include "host/model/filedentries.h"
#include "host/model/modelobject.h"

namespace host {

struct UnicodeStringHash {
    std::size_t operator()(const icu::UnicodeString& text) const {
        return static_cast<std::size_t>(text.hashCode());
    }
};

// An index that a kind keeps in the store beside the store's own, made on first use and dropped
// with the store. The kind keeps it in step from `ModelObject::enteredModel` and `leftModel`, and
// from the writes and restores of its own state, so it follows undo and redo like the store's.
class StoreIndex {
  public:
    virtual ~StoreIndex() = default;
};

// An array that grows a page at a time and never moves what it holds: growing it past what it
// holds allocates one more page and copies nothing, where a vector twice its size would copy every
// element from memory the cache no longer holds. Elements start value-initialised.
template <class T, std::size_t kPageBits = 10>
class PagedArray {
  public:
    T& operator[](std::size_t place) { return pages_[place >> kPageBits][place & Mask]; }
    const T& operator[](std::size_t place) const { return pages_[place >> kPageBits][place & Mask]; }
    std::size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    void push_back(const T& value) {
        growTo(size_ + 1);
        (*this)[size_ - 1] = value;
    }
    // Holds `count` elements from then on, none fewer than it did.
    void growTo(std::size_t count) {
        while (pages_.size() << kPageBits < count) {
            pages_.push_back(std::make_unique<T[]>(Page));
        }
        size_ = std::max(size_, count);
    }
    void clear() {
        pages_.clear();
        size_ = 0;
    }

  private:
    static constexpr std::size_t Page = std::size_t{1} << kPageBits;
    static constexpr std::size_t Mask = Page - 1;
    std::vector<std::unique_ptr<T[]>> pages_;
    std::size_t size_ = 0;
};

class ModelStore {
  public:
    // The new store becomes the live one.
    ModelStore();
    ModelStore(const ModelStore&) = delete;
    ModelStore& operator=(const ModelStore&) = delete;
    // Releases every object the store holds.
    ~ModelStore();

    // The store of the live host, or null.
    static ModelStore* live();
    // The store of the live host; std::logic_error when no host is live.
    static ModelStore& requireLive();

    // Adds the object under `parent` (none when NoObject) and gives it its id. The store holds a
    // reference to it from then on. Adding an object twice changes nothing.
    ObjectId add(ModelObject& object, const icu::UnicodeString& name = {}, ObjectId parent = NoObject);
    // Takes the object and everything it owns (its children, recursively) out of the store.
    // Removing what is not there changes nothing.
    void remove(ModelObject& object);
    // Places the child last under its new parent (NoObject: none). Its own parent again: nothing.
    void setParent(ModelObject& child, ObjectId parent);
    // Puts the object and what it owns into the trash or takes them out again; answers the objects
    // whose state changed, so that the trash bin restores exactly those. The second form appends
    // them to `changed`, so that trashing many objects makes one list for all.
    std::vector<ModelObject*> trash(ModelObject& object);
    void trash(ModelObject& object, std::vector<ModelObject*>& changed);
    void untrash(ModelObject& object);

    // The live object with this id, or null.
    ModelObject* find(ObjectId id) const;
    // The object with this id whether live, removed or trashed; null for an id never given.
    ModelObject* findAny(ObjectId id) const;
    // Live objects of a type key, in creation order.
    std::vector<ModelObject*> ofType(const icu::UnicodeString& typeKey) const;
    std::size_t countOfType(const icu::UnicodeString& typeKey) const;
    // Objects of a type key that are in the trash bin, in creation order.
    std::vector<ModelObject*> trashedOfType(const icu::UnicodeString& typeKey) const;
    // Live objects of this name, in creation order.
    std::vector<ModelObject*> named(const icu::UnicodeString& name) const;
    // Live children in the order they were attached.
    std::vector<ModelObject*> children(ObjectId parent) const;
    std::size_t childCount(ObjectId parent) const;
    // Live objects that refer to the target, in creation order; optionally only of one type key.
    std::vector<ModelObject*> referrers(ObjectId target) const;
    std::vector<ModelObject*> referrers(ObjectId target, const icu::UnicodeString& typeKey) const;
    // One more than the highest number that a live object of `typeKey` carries in a name made with
    // `pattern`, whose "%d" stands for the number ("Gravity(%d)"); 1 when there is none. The first
    // question for a type and pattern walks the objects of that type once; from then on the store
    // keeps their numbers in step with every name, so each later question costs the same on a large
    // model as on a small one.
    std::uint32_t nextNameCounter(const icu::UnicodeString& typeKey, const icu::UnicodeString& pattern);
    // Live objects that stand for the target (its entity, its browser node), in creation order.
    std::vector<ModelObject*> standIns(ObjectId target) const;
    // The first stand-in of the target, in that order, that `accepts` takes, or null: what an
    // object's entity or an entity's node is found by, with no list made for the answer.
    template <class Accepts>
    ModelObject* findStandIn(ObjectId target, const Accepts& accepts) const;
    // The id the next added object gets.
    ObjectId nextFreeId() const { return static_cast<ObjectId>(all_.size()) + 1; }
    // Number of live objects.
    std::size_t size() const { return liveCount_; }
    // How many times an object stopped being live (removed, trashed, taken back by undo): while
    // it stays the same, every object that was live is live still.
    std::uint64_t departures() const { return departures_; }

    // The store's index of type Index, made on first use; `findIndex` answers null before.
    template <class Index>
    Index& index();
    template <class Index>
    const Index* findIndex() const;

    // Calls `visit` for every live object in creation order.
    void forEach(const std::function<void(ModelObject&)>& visit) const;
    // Feeds every live object, in creation order.
    void fingerprint(Fingerprint& print) const;

  private:
    friend class ModelObject;

    // Brings the indexes in step with the object's core or links after a write or a restore.
    void reindex(ModelObject& object, const ObjectCore& before);
    void reindex(ModelObject& object, const ObjectLinks& before);
    void enter(ModelObject& object, const ObjectCore& core, const ObjectLinks& links);
    void followTrash(ModelObject& object, bool trashed);
    // Gives every id given a record; `makeRoomFor` also one an object names before it is given.
    void makeRoom();
    void makeRoomFor(ObjectId id);
    void leave(ModelObject& object, const ObjectCore& core, const ObjectLinks& links);
    // A live object moved to another parent or place among its children: it is filed anew among
    // its parent's children alone, and stays where it is by type, name and links.
    void refileChild(ModelObject& object, const ObjectCore& before);
    // A live object was renamed: it leaves the list of its former name, and is filed by its new
    // one when a question by name comes (`fileRenamed`), unless it leaves first. An object that
    // passes through a name, as undo's first pass takes objects made by the step through the
    // blank name before they go, is never filed under it.
    void refileName(ModelObject& object, const icu::UnicodeString& before);
    void fileRenamed();
    // Whether the object is live and not yet filed under its name since it was renamed.
    bool waitsForName(ObjectId id) const { return liveId(id) && !filedByName(slotOf(id)); }
    // A live object's references or the object it stands for changed: it is filed anew among its
    // targets' referrers and as a stand-in, and stays where it is by type, name and parent.
    void refileLinks(ModelObject& object, const ObjectLinks& before);
    // Tells the object an object that stood for it, or stands for it now, came or went.
    void tellStandInsChanged(ObjectId target) const;
    void collectOwned(ModelObject& object, std::vector<ModelObject*>& out) const;

    // The numbers that live objects of one type carry in names of one pattern.
    struct NameNumbers {
        icu::UnicodeString prefix;
        icu::UnicodeString suffix;
        std::multiset<std::uint32_t> numbers;
    };
    void countName(const ModelObject& object, const icu::UnicodeString& name, bool entering);

    // The objects filed under one key of an index (a type, a name, a parent, a target), in order,
    // in one contiguous array. An object that enters is appended, or waits in `returned` when it
    // comes back below the last entry (an undo brings objects back in any order) until the list is
    // next read. One that leaves is only counted out: whether an entry still holds is told by the
    // store's flags and entry stamps by id, and the entries that no longer hold are dropped once
    // they outnumber the live ones, when the list is next read or filed in. So a removal shifts
    // nothing, frees nothing and reads no entry, not even of the objects that left before it (a
    // list that all its objects leave is emptied without a look), and a walk costs what the list
    // holds.
    // A list is swept only when it holds more entries than this beyond twice the live ones.
    static constexpr std::size_t SweptFrom = 8;
    template <class Entry>
    struct Filed {
        FiledEntries<Entry> entries;
        std::vector<Entry> returned;
        std::size_t live = 0;

        void add(const Entry& entry);
        // Keeps an entry that comes below the last one until the list is next read.
        void keepReturned(const Entry& entry);
        // Files an entry that holds, after dropping those that do not when they outnumber the others.
        template <class Holds>
        void add(const Entry& entry, const Holds& holds);
        // Whether the entries that no longer hold outnumber those that do, and the list is long.
        bool sparse() const { return entries.size() + returned.size() > 2 * live + SweptFrom; }
        // Drops the entries that do not hold and settles the list.
        template <class Holds>
        void sweep(const Holds& holds);
        // Puts the returned entries in their places, each once.
        void settle();
        // Counts one out; false when none is left and the key can go.
        bool drop();
        // Empties a list whose last entry went, keeping its storage: the objects that left it
        // together come back together as a rule (an undo), and are then filed in place, where
        // giving it back and taking it again would cost a heap block and every growth to the
        // size it had. The store holds the objects that left, which take far more than their entries.
        void vacate();
    };
    using IdList = Filed<ObjectId>;
    // An entry under a key an object's state can change (its name, parent, references) carries the
    // stamp of the filing that made it: it holds while the object is live and has not been filed
    // under that kind of key since. Every entering files the object anew under all its keys, and
    // a change of one key files it anew under that key alone, so each kind keeps a stamp of its own.
    using Stamp = std::uint32_t;
    using StampedList = Filed<std::pair<ObjectId, Stamp>>;
    // The objects filed under one name, and the name, by which an object that left the list is
    // told whether it comes back to it (see `Slot`).
    struct NameList : StampedList {
        icu::UnicodeString name;
    };
    // A child is filed by its place among the parent's children, then its id.
    using ChildList = Filed<std::tuple<std::uint64_t, ObjectId, Stamp>>;
    // A referrer is filed with its stamp and the slot of its type key, which fits where the pair
    // of the two would leave room, so that a question for the referrers of one type reads no other.
    struct Referral {
        ObjectId id = NoObject;
        Stamp stamp = 0;
        std::uint32_t typeSlot = 0;

        auto operator<=>(const Referral& other) const = default;
    };
    // The referrers of one target. Nothing is counted out of it when a referrer leaves or points
    // elsewhere: whether an entry holds is told by the referrer's own stamp, so that taking an
    // object out or re-pointing it reads none of its targets. Its count is that of the entries
    // filed, and those that no longer hold are swept when a read meets more of them than of the
    // others, or when the list has doubled since it was last swept. A referrer that comes back
    // with the references it left with holds again by the entries it left (see `Slot`), so that
    // bringing an object back reads none of its targets either.
    struct ReferrerList : Filed<Referral> {
        std::size_t sweepAt = 0;

        // Files the entry. An entry of the same referrer last in the list is an earlier filing of
        // it, which no longer holds: the new one takes its place. `keeps` is as for `sweep`.
        template <class Keeps>
        void file(const Referral& entry, const Keeps& keeps);
        // Drops the entries that `keeps` lets go, which are those that no longer hold.
        template <class Keeps>
        void sweep(const Keeps& keeps);
    };

    // The live stand-ins of one object, in creation order: one or two as a rule, kept in place (an
    // empty place holds NoObject), so that they lie in the object's own record. An object with more
    // keeps them all in `moreStandIns_`, and its second place says so.
    struct StandIns {
        using Id = std::int32_t;
        static constexpr Id More = -1;
        std::array<Id, 2> first{};

        bool more() const { return first[1] == More; }
    };
    // What the store keeps by id besides whether the object is live or in the trash: the stamps of
    // its last filings and the name list it was filed under, and for the object as a parent, a
    // target or the object stood for, its lists of children and referrers and its stand-ins. All
    // that filing an object and taking it out read of one id lies in one record of half a cache
    // line, where arrays apart would cost a line each; lists that few ids have lie apart, each
    // record naming its own by place.
    struct alignas(32) Slot {
        // One more than the place in `nameLists_` of the list the object was last filed under, so
        // that an object leaving or entering again reads and hashes no name; 0: never filed. With
        // `NameLeft` the object was renamed since and is no longer filed there, and the list is
        // where its name is looked for first: an object that is filed again under that name, as a
        // redo brings back under their names the objects its undo took through the blank name,
        // finds the list by comparing the list's own name, without hashing it or reading the
        // table of names, whose entries lie all over the heap.
        std::uint32_t nameList = 0;
        // The stamps of the object's last filing by its name, among its parent's children and
        // among its targets' referrers. A filing among referrers has an odd stamp, which stays
        // while the object is away as long as every entry of that filing is in its list and the
        // references are those it was filed by: it is then not filed anew when it enters again.
        // Otherwise (never filed, an entry swept while the object was away, its references
        // written meanwhile) the stamp is even.
        Stamp nameStamp = 0;
        Stamp childStamp = 0;
        Stamp referrerStamp = 0;
        // One more than the place of the id's list in `childLists_` and `referrerLists_`; 0: none.
        std::uint32_t children = 0;
        std::uint32_t referrers = 0;
        StandIns standIns;
    };
    static_assert(sizeof(Slot) == 32, "two records share a cache line");
    // Set in a record's `nameList` when its object is no longer filed under that list.
    static constexpr std::uint32_t NameLeft = std::uint32_t{1} << 31;
    static bool filedByName(const Slot& slot) {
        return slot.nameList != 0 && (slot.nameList & NameLeft) == 0;
    }
    // The highest id the store gives, so that a stand-in's id fits its record and an object's id
    // the object.
    static constexpr std::size_t MostIds = std::numeric_limits<StandIns::Id>::max();

    template <class List>
    void dropFrom(std::vector<List>& lists, std::uint32_t Slot::*place, ObjectId key);
    // The list of `nameLists_` the object is filed under by its name, found once while the name stays.
    StampedList& nameListOf(const ModelObject& object, const icu::UnicodeString& name);
    // Takes the object out of the name list it is filed under.
    void dropName(const ModelObject& object, const icu::UnicodeString& name);
    // The object's name changed: it is no longer filed under the list it was, which is where its
    // name is looked for first when it is filed again.
    void leaveNameList(const ModelObject& object);
    // Files the object among the referrers of each of its targets, with the stamp given.
    void fileAmongReferrers(const ModelObject& object, const ObjectIds& references, Stamp stamp);
    // The list an id has in one of the lists apart (children or referrers), named by `place` in
    // its record: `listAt` makes one when it has none, `filedAt` answers null when it has none or
    // the list holds nothing.
    template <class List>
    List& listAt(std::vector<List>& lists, std::uint32_t Slot::*place, ObjectId id);
    template <class List>
    List* filedAt(std::vector<List>& lists, std::uint32_t Slot::*place, ObjectId id) const;
    // The objects of the entries that hold, in the list's order; the list is settled first.
    template <class Entry, class Holds>
    std::vector<ModelObject*> holding(Filed<Entry>& list, const Holds& holds) const;
    // Whether an entry holds: an id of a type while the object is live, one of the trash while it
    // is in the trash, a stamped one while the object is live and its stamp of that kind of key is
    // the entry's.
    bool liveId(ObjectId id) const { return inLive_[static_cast<std::size_t>(id - 1)]; }
    bool trashedId(ObjectId id) const { return inTrash_[static_cast<std::size_t>(id - 1)]; }
    auto holdsType() const {
        return [this](ObjectId id) { return liveId(id); };
    }
    auto holdsName() const {
        return [this](const std::pair<ObjectId, Stamp>& entry) {
            return liveId(entry.first) && slotOf(entry.first).nameStamp == entry.second;
        };
    }
    auto holdsChild() const {
        return [this](const std::tuple<std::uint64_t, ObjectId, Stamp>& entry) {
            const ObjectId id = std::get<1>(entry);
            return liveId(id) && slotOf(id).childStamp == std::get<2>(entry);
        };
    }
    auto holdsReferrer() const {
        return [this](const Referral& entry) {
            return liveId(entry.id) && slotOf(entry.id).referrerStamp == entry.stamp;
        };
    }
    // Whether a sweep keeps a referrer's entry: while it holds. One of the last filing of a
    // referrer that is away goes as well, and the referrer is then filed anew when it enters again.
    auto keepsReferrer() const {
        return [this](const Referral& entry) {
            if (liveId(entry.id)) {
                return slotOf(entry.id).referrerStamp == entry.stamp;
            }
            if (Stamp& stamp = slots_[static_cast<std::size_t>(entry.id - 1)].referrerStamp;
                stamp == entry.stamp) {
                stamp = unfiledReferrer(stamp);
            }
            return false;
        };
    }
    // The stamps of a referrer's filings (odd), and of a referrer whose last filing no longer
    // stands whole (even).
    static Stamp nextReferrerFiling(Stamp stamp) { return (stamp + 1U) | 1U; }
    static Stamp unfiledReferrer(Stamp stamp) { return stamp + (stamp & 1U); }
    static bool filedAmongReferrers(Stamp stamp) { return (stamp & 1U) != 0; }

    // Files a stand-in of the target, or takes one out; the same stand-in is filed once.
    void fileStandIn(ObjectId target, ObjectId id);
    void dropStandIn(ObjectId target, ObjectId id);
    // By the type key's slot (`ModelObject::typeSlot`).
    using TypeIndex = std::vector<IdList>;
    static IdList* typeListAt(TypeIndex& index, std::uint32_t slot) {
        return slot < index.size() ? &index[slot] : nullptr;
    }
    template <class Holds>
    void fileByType(TypeIndex& index, const ModelObject& object, const Holds& holds);
    StandIns* standInsOf(ObjectId target);
    const StandIns* standInsOf(ObjectId target) const;
    // The record of an id the store gave (or made room for).
    Slot& slotOf(ObjectId id) { return slots_[static_cast<std::size_t>(id - 1)]; }
    const Slot& slotOf(ObjectId id) const { return slots_[static_cast<std::size_t>(id - 1)]; }
    bool hasSlot(ObjectId id) const { return id >= 1 && static_cast<std::size_t>(id - 1) < slots_.size(); }
    // Gives the first `count` ids their records and flags.
    void giveRoom(std::size_t count);

    // The object of an id that the indexes hold, which is live.
    ModelObject* liveAt(ObjectId id) const { return all_[static_cast<std::size_t>(id - 1)]; }

    // By the id's place; paged, so that a model growing by thousands of objects copies none of them.
    PagedArray<ModelObject*> all_;
    // By the id's place in `all_`; at least as many as `all_` once an object entered, and more when
    // an object names an id not given yet as its parent, target or the object it stands for. A
    // query that sweeps a list of referrers notes there which of those away are to be filed anew.
    mutable PagedArray<Slot> slots_;
    // By the same place, as many: whether the object is live, and whether it is in the trash bin,
    // apart from the records, so that a walk that asks only that of many ids reads a bit of each.
    std::vector<bool> inLive_;
    std::vector<bool> inTrash_;
    // By the same place, as many as `all_`: whether the object's kind hears of its stand-ins
    // (`ModelObject::hearsOfStandIns`), so that telling the others reads none of them.
    std::vector<bool> hearsOfStandIns_;
    std::size_t liveCount_ = 0;
    std::uint64_t departures_ = 0;
    // Reading a list settles the entries that came back since, so a const query may write it.
    mutable TypeIndex byType_;
    // A name keeps its list once it had one, empty or not, so that the list an object was filed
    // under stays where it is: `byName_` names one more than its place in `nameLists_`.
    std::unordered_map<icu::UnicodeString, std::uint32_t, UnicodeStringHash> byName_;
    mutable std::vector<NameList> nameLists_;
    // The objects renamed while live since the last question by name, some of which wait to be
    // filed under their names. Paged: an undo takes every object its step made through the blank
    // name, and a list grown by doubling would copy the ids it holds and ask the heap for a larger
    // block each time, which makes the heap first gather every small block freed since (the index
    // entries the pass lets go); asked for at each doubling, those lie in memory the cache no
    // longer holds, where a page at a time finds them freed a moment before.
    PagedArray<ObjectId> renamed_;
    mutable TypeIndex trashedByType_;
    // The lists of the ids that ever had a child or a referrer, in the order they first had one; an
    // empty list holds nothing.
    mutable std::vector<ChildList> childLists_;
    mutable std::vector<ReferrerList> referrerLists_;
    // By the target: the stand-ins of an object that has more than two.
    std::unordered_map<ObjectId, std::vector<ObjectId>> moreStandIns_;
    // By the type key's slot: the patterns asked for so far, each with its numbers.
    std::vector<std::vector<NameNumbers>> nameNumbers_;
    std::map<std::type_index, std::unique_ptr<StoreIndex>> kindIndexes_;
    std::uint64_t nextChildOrder_ = 0;
};

template <class Index>
Index& ModelStore::index() {
    auto& slot = kindIndexes_[std::type_index(typeid(Index))];
    if (slot == nullptr) {
        slot = std::make_unique<Index>();
    }
    return static_cast<Index&>(*slot);
}

template <class Accepts>
ModelObject* ModelStore::findStandIn(ObjectId target, const Accepts& accepts) const {
    const StandIns* found = standInsOf(target);
    if (found == nullptr || found->first[0] == NoObject) {
        return nullptr;
    }
    const auto accepted = [&](ObjectId id) {
        ModelObject* standIn = findAny(id);
        return standIn != nullptr && accepts(*standIn) ? standIn : nullptr;
    };
    if (found->more()) {
        for (const ObjectId id : moreStandIns_.at(target)) {
            if (ModelObject* standIn = accepted(id)) {
                return standIn;
            }
        }
        return nullptr;
    }
    for (const ObjectId id : found->first) {
        if (id == NoObject) {
            break;
        }
        if (ModelObject* standIn = accepted(id)) {
            return standIn;
        }
    }
    return nullptr;
}

template <class Index>
const Index* ModelStore::findIndex() const {
    const auto found = kindIndexes_.find(std::type_index(typeid(Index)));
    return found == kindIndexes_.end() ? nullptr : static_cast<const Index*>(found->second.get());
}

}  // namespace host
