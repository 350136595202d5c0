#include "host/model/modelstore.h"
#include "host/model/presencewatch.h"

#include <algorithm>
#include <stdexcept>

#include "host/model/storelists.h"

namespace host {
namespace {

ModelStore* liveStore = nullptr;

bool isLive(const ObjectCore& core) {
    return core.present && !core.trashed;
}

}  // namespace

ModelStore::ModelStore() {
    liveStore = this;
}

ModelStore::~ModelStore() {
    if (liveStore == this) {
        liveStore = nullptr;
    }
    PagedArray<ModelObject*> all = std::move(all_);
    all_.clear();
    hearsOfStandIns_.clear();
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
        if (all_.size() >= MostIds) {
            throw std::length_error("the model store holds as many objects as it can number");
        }
        object.retainObject();
        all_.push_back(&object);
        hearsOfStandIns_.push_back(object.hearsOfStandIns());
        // `MostIds` keeps every id within what an object keeps of it.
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

void ModelStore::fileStandIn(ObjectId target, ObjectId id) {
    makeRoomFor(target);
    auto& [first, second] = slotOf(target).standIns.first;
    // Every id the store gives fits a stand-in's place (`MostIds`).
    const auto placed = [](ObjectId listed) { return static_cast<StandIns::Id>(listed); };
    const auto fileIn = [id](std::vector<ObjectId>& listed) {
        const auto at = std::lower_bound(listed.begin(), listed.end(), id);
        if (at == listed.end() || *at != id) {
            listed.insert(at, id);
        }
    };
    if (second == StandIns::More) {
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
        second = StandIns::More;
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
    if (filedByName(slotOf(id))) {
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

namespace {

PresenceWatcher& presenceWatcher() {
    static PresenceWatcher watcher = nullptr;
    return watcher;
}

}  // namespace

void watchPresence(PresenceWatcher watcher) {
    presenceWatcher() = watcher;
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
    if (PresenceWatcher watcher = presenceWatcher(); watcher != nullptr && wasLive != isLiveNow) {
        watcher(object, isLiveNow);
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
            leaveNameList(object);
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
    const auto place = static_cast<std::size_t>(target - 1);
    if (target != NoObject && place < hearsOfStandIns_.size() && hearsOfStandIns_[place]) {
        all_[place]->standInsChanged();
    }
}

}  // namespace host
