// What the store answers of its objects: by id, type, name, parent and reference, and the
// fingerprint of all that live.

#include "host/model/modelstore.h"
#include "host/model/storelists.h"

namespace host {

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

}  // namespace host
