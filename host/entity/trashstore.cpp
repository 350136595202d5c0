#include "host/entity/trashstore.h"

#include <memory>
#include <set>
#include <string>

#include "host/api/entity/trashbin.h"
#include "host/api/model/typekeys.h"
#include "host/journal/journal.h"
#include "host/model/entityimpl.h"
#include "host/model/frameworkobject.h"

namespace host {
namespace {

// The objects a key took, in the order they went in. A key takes many objects at once and keeps
// them unchanged, so the states of its entry share one list: the journal's images of the state
// hold the list, not copies of it.
struct TrashedObjects {
    std::vector<ObjectId> ids;
    // The count and then every id, as the list itself would feed them.
    std::uint64_t contentHash() const {
        Fingerprint print;
        print.add(static_cast<std::uint64_t>(ids.size()));
        for (const ObjectId id : ids) {
            print.add(id);
        }
        return print.word();
    }
};

struct TrashState {
    std::shared_ptr<const TrashedObjects> objects;
    bool operator==(const TrashState& other) const { return sameState(*this, other); }
};

// One key of the trash: the objects it took, in the order they went in.
class TrashEntry final : public CountedModelObject {
  public:
    TrashEntry() : CountedModelObject(icu::UnicodeString(host::hostkind::TrashEntry)) {}

    const std::vector<ObjectId>& objects() const {
        static const std::vector<ObjectId> None;
        const auto& taken = state_.state().objects;
        return taken == nullptr ? None : taken->ids;
    }
    // Takes the objects in the order given, after any it holds; the list given becomes the
    // entry's own when it holds none, so that a key of many objects copies none of them.
    void add(std::vector<ObjectId>&& taken) {
        auto objects = std::make_shared<TrashedObjects>();
        const std::vector<ObjectId>& held = this->objects();
        if (held.empty()) {
            objects->ids = std::move(taken);
        } else {
            objects->ids.reserve(held.size() + taken.size());
            objects->ids.assign(held.begin(), held.end());
            objects->ids.insert(objects->ids.end(), taken.begin(), taken.end());
        }
        state_.edit().objects = std::move(objects);
    }

  private:
    Journaled<TrashState> state_{this};
};

TrashEntry* newestEntry(const ModelStore& store, const icu::UnicodeString& key) {
    const auto named = store.named(key);
    for (auto it = named.rbegin(); it != named.rend(); ++it) {
        if (auto* entry = dynamic_cast<TrashEntry*>(*it)) {
            return entry;
        }
    }
    return nullptr;
}

}  // namespace

void TrashStore::put(ModelStore& store, const icu::UnicodeString& key,
                     const std::vector<ModelObject*>& objects) {
    Filling filling(store);
    filling.reserve(objects.size());
    for (ModelObject* object : objects) {
        filling.add(*object);
    }
    filling.file(key);
}

void TrashStore::Filling::add(ModelObject& object) {
    changed_.clear();
    store_.trash(object, changed_);
    for (const ModelObject* changed : changed_) {
        taken_.push_back(changed->id());
    }
}

bool TrashStore::Filling::took(const ModelObject& object) {
    for (; takenCounted_ < taken_.size(); ++takenCounted_) {
        takenSet_.insert(taken_[takenCounted_]);
    }
    return takenSet_.contains(object.id());
}

void TrashStore::Filling::file(const icu::UnicodeString& key) {
    if (taken_.empty()) {
        return;
    }
    auto* entry = new TrashEntry();
    store_.add(*entry, key);
    entry->add(std::move(taken_));
    taken_.clear();
    takenSet_.clear();
    takenCounted_ = 0;
}

bool TrashStore::restore(ModelStore& store, const icu::UnicodeString& key) {
    TrashEntry* entry = newestEntry(store, key);
    if (entry == nullptr) {
        return false;
    }
    for (const ObjectId id : entry->objects()) {
        if (ModelObject* object = store.findAny(id)) {
            store.untrash(*object);
        }
    }
    store.remove(*entry);
    return true;
}

void TrashStore::drop(ModelStore& store, const icu::UnicodeString& key) {
    while (TrashEntry* entry = newestEntry(store, key)) {
        store.remove(*entry);
    }
}

std::vector<ModelObject*> TrashStore::contents(const ModelStore& store, const icu::UnicodeString& key) {
    std::vector<ModelObject*> out;
    for (ModelObject* object : store.named(key)) {
        if (auto* entry = dynamic_cast<TrashEntry*>(object)) {
            for (const ObjectId id : entry->objects()) {
                if (ModelObject* taken = store.findAny(id)) {
                    out.push_back(taken);
                }
            }
        }
    }
    return out;
}

std::vector<icu::UnicodeString> TrashStore::keys(const ModelStore& store) {
    std::vector<icu::UnicodeString> out;
    std::set<icu::UnicodeString> seen;
    for (ModelObject* entry : store.ofType(icu::UnicodeString(host::hostkind::TrashEntry))) {
        if (seen.insert(entry->name()).second) {
            out.push_back(entry->name());
        }
    }
    return out;
}

icu::UnicodeString TrashStore::newKey() {
    static std::uint64_t counter = 0;
    return icu::UnicodeString::fromUTF8("Trash(" + std::to_string(++counter) + ")");
}

namespace {

std::vector<ModelObject*> objectsOf(const Zyn::EOM::IEOMObjectSequence& objects) {
    std::vector<ModelObject*> out;
    for (const auto& object : objects) {
        if (ModelObject* found = modelObjectOf(object)) {
            out.push_back(found);
        }
    }
    return out;
}

}  // namespace

EOMTrashbin& EOMTrashbin::instance() {
    static EOMTrashbin bin;
    return bin;
}

icu::UnicodeString EOMTrashbin::recycle(const Zyn::EOM::IEOMObjectSequence& objects) {
    icu::UnicodeString key = TrashStore::newKey();
    TrashStore::put(ModelStore::requireLive(), key, objectsOf(objects));
    return key;
}

icu::UnicodeString EOMTrashbin::softDelete(const Zyn::EOM::IEOMObjectSequence& objects) {
    icu::UnicodeString key(SoftDeleteKey);
    TrashStore::put(ModelStore::requireLive(), key, objectsOf(objects));
    return key;
}

bool EOMTrashbin::restore(const icu::UnicodeString& key) {
    return TrashStore::restore(ModelStore::requireLive(), key);
}

void EOMTrashbin::removeTrash(const icu::UnicodeString& key) {
    TrashStore::drop(ModelStore::requireLive(), key);
}

bool EOMTrashbin::hasKey(const icu::UnicodeString& key) const {
    for (ModelObject* object : ModelStore::requireLive().named(key)) {
        if (object->typeKey() == icu::UnicodeString(host::hostkind::TrashEntry)) {
            return true;
        }
    }
    return false;
}

Zyn::EOM::IEOMObjectSequence EOMTrashbin::contents(const icu::UnicodeString& key) const {
    Zyn::EOM::IEOMObjectSequence out;
    for (ModelObject* object : TrashStore::contents(ModelStore::requireLive(), key)) {
        auto pointer = pointerTo<Zyn::EOM::IEOMObjectInterface>(object);
        if (!pointer.isNull()) {
            out.push_back(pointer);
        }
    }
    return out;
}

std::vector<icu::UnicodeString> EOMTrashbin::keys() const {
    return TrashStore::keys(ModelStore::requireLive());
}

struct EOMTrashbin::Recycling::Filling {
    TrashStore::Filling objects{ModelStore::requireLive()};
};

namespace {

// A caller that recycles many objects takes a batch of them through all its steps at a time; the
// pending changes of the journal are settled every so many cells, while the cells the last ones
// wrote are still in the cache, rather than all at once when the step closes.
constexpr std::size_t SettleEveryCells = 1024;

void settleJournal() {
    if (Journal* journal = Journal::live();
        journal != nullptr && journal->unsettledCells() >= SettleEveryCells) {
        journal->settle();
    }
}

}  // namespace

EOMTrashbin::Recycling::Recycling() : filling_(std::make_unique<Filling>()) {}

EOMTrashbin::Recycling::~Recycling() = default;

void EOMTrashbin::Recycling::reserve(std::size_t count) {
    // Each object with its entity.
    filling_->objects.reserve(2 * count);
}

void EOMTrashbin::Recycling::add(const Zyn::ZynSmartPointer<Zyn::EOM::IEOMObjectInterface>& object) {
    ModelObject* found = modelObjectOf(object);
    TrashStore::Filling& filling = filling_->objects;
    if (found == nullptr || !(found->live() || (found->trashed() && filling.took(*found)))) {
        return;
    }
    any_ = true;
    filling.add(*found);
    if (ModelObject* entity = entityOf(*found)) {
        filling.add(*entity);
    }
    settleJournal();
}

icu::UnicodeString EOMTrashbin::Recycling::file() {
    if (!any_) {
        return {};
    }
    icu::UnicodeString key = TrashStore::newKey();
    filling_->objects.file(key);
    return key;
}

}  // namespace host
