/*
 * Carries every change of an object's core or links into the store's indexes. The setters skip a
 * write that would change nothing; the others go through `links_.change`, which hands the state
 * before the write to `stateChanged`, where an undo's or redo's restore arrives too.
 * `stateChanged` refreshes what the object keeps beside its cells, then has the store reindex it.
 */
#include "host/model/modelobject.h"

#include <algorithm>
#include <memory>
#include <mutex>
#include <unordered_map>
#include <utility>

#include "host/api/base/entityreference.h"
#include "host/model/modelstore.h"

namespace host {

// Only ever moves towards live: a trashed object whose target is not trashed leaves the bin, while
// a live one whose target is trashed stays live here.
void ObjectCore::bringBack(const ObjectCore& target) {
    present = present || target.present;
    trashed = trashed && target.trashed;
}

ModelObject::ModelObject(const icu::UnicodeString& typeKey)
    : typeKey_(&internedTypeKey(typeKey)), core_(this), links_(this) {}

const ModelObject::TypeKey& ModelObject::internedTypeKey(const icu::UnicodeString& key) {
    // Objects may be made on any thread. The table is never freed, so that an object released
    // while the process ends still finds its key.
    static std::mutex guard;
    static auto* keys =
        new std::unordered_map<icu::UnicodeString, std::unique_ptr<TypeKey>, UnicodeStringHash>();
    const std::lock_guard<std::mutex> lock(guard);
    auto& slot = (*keys)[key];
    if (slot == nullptr) {
        // `operator[]` has already added the empty entry, so the size counts this key: the first
        // gets slot 0, the second slot 1.
        slot = std::make_unique<TypeKey>(
            TypeKey{key, EntityTypeID(key).typeID(), static_cast<std::uint32_t>(keys->size() - 1)});
    }
    return *slot;
}

void ModelObject::stateChanged(const ObjectCore& before) {
    // Kept before the store follows, so that whoever hears the object leave can ask its owner.
    if (before.present && !before.trashed && !live()) {
        leftParent_ = fitsSmallId(before.parent) ? static_cast<SmallId>(before.parent) : NoObject;
    }
    if (store_ != nullptr) {
        store_->reindex(*this, before);
    }
    if (core().parent != before.parent) {
        parentChanged(before.parent);
    }
}

void ModelObject::stateChanged(const ObjectLinks& before) {
    const ObjectId represents = links().represents;
    // Set before the reindex, which reads it through `represented()` and would otherwise miss the
    // new target.
    standsFor_ = fitsSmallId(represents) ? static_cast<SmallId>(represents) : StandsForFar;
    if (store_ != nullptr) {
        store_->reindex(*this, before);
    }
}

void ModelObject::rename(const icu::UnicodeString& name) {
    if (links().name == name) {
        return;
    }
    links_.change([&](ObjectLinks& l) { l.name = name; });
}

void ModelObject::setReferences(ObjectIds references) {
    if (links().references == references) {
        return;
    }
    links_.change([&](ObjectLinks& l) { l.references = std::move(references); });
}

void ModelObject::addReferenceTo(ObjectId target) {
    const auto& refs = links().references;
    if (target == NoObject || std::find(refs.begin(), refs.end(), target) != refs.end()) {
        return;
    }
    links_.change([&](ObjectLinks& l) { l.references.push_back(target); });
}

void ModelObject::removeReferenceTo(ObjectId target) {
    const auto& refs = links().references;
    if (std::find(refs.begin(), refs.end(), target) == refs.end()) {
        return;
    }
    links_.change([&](ObjectLinks& l) { l.references.erase(target); });
}

void ModelObject::setRepresented(ObjectId target) {
    if (links().represents == target) {
        return;
    }
    links_.change([&](ObjectLinks& l) { l.represents = target; });
}

void ModelObject::fingerprint(Fingerprint& print) const {
    const icu::UnicodeString& key = typeKey();
    // The length goes along because ICU's `getBuffer()` need not end in a null.
    print.add(id()).addUtf16(key.getBuffer(), static_cast<std::size_t>(key.length()));
    forEachJournalCell([&](const JournalCell& cell) { cell.feedFields(print); });
}

// All removals come before the additions, so an id in both lists survives: from {3, 5} to {5, 7},
// 5 is dropped and then added again. The other way round it would be lost.
void relinkAll(ModelObject& owner, const std::vector<ObjectId>& before, const std::vector<ObjectId>& after) {
    for (const ObjectId id : before) {
        owner.removeReferenceTo(id);
    }
    for (const ObjectId id : after) {
        owner.addReferenceTo(id);
    }
}

void relink(ModelObject& owner, ObjectId before, ObjectId after) {
    if (before != NoObject) {
        owner.removeReferenceTo(before);
    }
    if (after != NoObject) {
        owner.addReferenceTo(after);
    }
}

}  // namespace host
