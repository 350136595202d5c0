#pragma once
// The model store of the live host: it owns every model object and answers each query from an
// index (by id, type key, name, parent, referrer, stand-in, name counter), never by scanning the
// model. Orders are those of creation (ids) or of attachment (children), never of addresses, so
// that runs repeat.
//
// Adding, removing, re-parenting and trashing are writes of the objects' journaled cores, so undo
// and redo restore them like any other state and the indexes follow.

#include <unicode/unistr.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>
#include <utility>
#include <vector>

#include "host/api/journal/fingerprint.h"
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
    // whose state changed, so that the trash bin restores exactly those.
    std::vector<ModelObject*> trash(ModelObject& object);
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
    // The id the next added object gets.
    ObjectId nextFreeId() const { return static_cast<ObjectId>(all_.size()) + 1; }
    // Number of live objects.
    std::size_t size() const { return liveCount_; }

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

    // Brings the indexes in step with the object's core after a write or a restore.
    void reindex(ModelObject& object, const ObjectCore& before);
    void enter(ModelObject& object, const ObjectCore& core);
    void followTrash(ModelObject& object, bool trashed);
    void leave(ModelObject& object, const ObjectCore& core);
    std::vector<ModelObject*> resolve(const std::set<ObjectId>& ids) const;
    void collectOwned(ModelObject& object, std::vector<ModelObject*>& out) const;

    // The numbers that live objects of one type carry in names of one pattern.
    struct NameNumbers {
        icu::UnicodeString prefix;
        icu::UnicodeString suffix;
        std::multiset<std::uint32_t> numbers;
    };
    void countName(const ModelObject& object, const icu::UnicodeString& name, bool entering);

    using IdSet = std::set<ObjectId>;
    using ChildSet = std::set<std::pair<std::uint64_t, ObjectId>>;

    // The ids of one type key in creation order: every id that has been live under the key (an
    // object's key never changes), with how many of them are live now. Listing reads them in one
    // contiguous walk and asks `inLive_` which are live, instead of walking a tree whose nodes lie
    // wherever they were allocated.
    struct TypeIds {
        std::vector<ObjectId> ids;
        // Ids that came back below the last one (an undo brings objects back in any order). They
        // join `ids` in order when the type is next read, so that a return shifts nothing.
        std::vector<ObjectId> returned;
        std::size_t live = 0;

        // Puts the returned ids in their places, each once.
        void settle();
    };
    // The live stand-ins of one object, in creation order; one or two as a rule, kept in place.
    struct StandIns {
        static constexpr std::size_t kInPlace = 2;
        std::array<ObjectId, kInPlace> first{};
        std::size_t count = 0;
        std::vector<ObjectId> more;

        void insert(ObjectId id);
        void erase(ObjectId id);
        ObjectId at(std::size_t index) const {
            return index < kInPlace ? first[index] : more[index - kInPlace];
        }
        ObjectId& slot(std::size_t index) { return index < kInPlace ? first[index] : more[index - kInPlace]; }
    };
    using TypeIndex = std::unordered_map<icu::UnicodeString, TypeIds, UnicodeStringHash>;
    void forget(TypeIndex::iterator ofType);
    StandIns* standInsOf(ObjectId target);
    const StandIns* standInsOf(ObjectId target) const;

    // The object of an id that the indexes hold, which is live.
    ModelObject* liveAt(ObjectId id) const { return all_[static_cast<std::size_t>(id - 1)]; }

    std::vector<ModelObject*> all_;
    // Whether the object at an id's place in `all_` is live; walks in creation order read it.
    std::vector<bool> inLive_;
    std::size_t liveCount_ = 0;
    // Reading a type settles the ids that came back since, so a const query may write it.
    mutable TypeIndex byType_;
    std::unordered_map<icu::UnicodeString, IdSet, UnicodeStringHash> byName_;
    std::unordered_map<icu::UnicodeString, IdSet, UnicodeStringHash> trashedByType_;
    std::unordered_map<ObjectId, ChildSet> children_;
    std::unordered_map<ObjectId, IdSet> referrers_;
    // By the target's place in `all_`, as `inLive_`.
    std::vector<StandIns> standIns_;
    // By type key: the patterns asked for so far, each with its numbers.
    std::unordered_map<icu::UnicodeString, std::vector<NameNumbers>, UnicodeStringHash> nameNumbers_;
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

template <class Index>
const Index* ModelStore::findIndex() const {
    const auto found = kindIndexes_.find(std::type_index(typeid(Index)));
    return found == kindIndexes_.end() ? nullptr : static_cast<const Index*>(found->second.get());
}

}  // namespace host
