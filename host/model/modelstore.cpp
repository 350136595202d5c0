#include "host/model/modelstore.h"

#include <algorithm>
#include <iterator>
#include <optional>
#include <stdexcept>
#include <string_view>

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

ModelStore::ModelStore() {
    liveStore = this;
}

ModelStore::~ModelStore() {
    if (liveStore == this) {
        liveStore = nullptr;
    }
    std::vector<ModelObject*> all;
    all.swap(all_);
    inLive_.clear();
    liveCount_ = 0;
    for (auto it = all.rbegin(); it != all.rend(); ++it) {
        (*it)->store_ = nullptr;
        (*it)->releaseObject();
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
        object.retainObject();
        all_.push_back(&object);
        object.id_ = static_cast<ObjectId>(all_.size());
        object.store_ = this;
    }
    if (object.core().present) {
        return object.id_;
    }
    const std::uint64_t order = ++nextChildOrder_;
    object.core_.change([&](ObjectCore& c) {
        c.name = name;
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
        const auto found = children_.find(out[next]->id());
        if (found == children_.end()) {
            continue;
        }
        for (const auto& [order, id] : found->second) {
            out.push_back(liveAt(id));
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
    if (object.store_ != this || !object.live()) {
        return changed;
    }
    collectOwned(object, changed);
    for (auto it = changed.rbegin(); it != changed.rend(); ++it) {
        (*it)->core_.change([](ObjectCore& c) { c.trashed = true; });
    }
    return changed;
}

void ModelStore::untrash(ModelObject& object) {
    if (object.store_ != this || !object.core().trashed) {
        return;
    }
    object.core_.change([](ObjectCore& c) { c.trashed = false; });
}

ModelObject* ModelStore::find(ObjectId id) const {
    const auto place = static_cast<std::size_t>(id - 1);
    return id >= 1 && place < inLive_.size() && inLive_[place] ? all_[place] : nullptr;
}

ModelObject* ModelStore::findAny(ObjectId id) const {
    if (id < 1 || id > static_cast<ObjectId>(all_.size())) {
        return nullptr;
    }
    return all_[static_cast<std::size_t>(id - 1)];
}

std::vector<ModelObject*> ModelStore::resolve(const IdSet& ids) const {
    std::vector<ModelObject*> out;
    out.reserve(ids.size());
    // The index sets hold live objects only; every object stands at its id in creation order, so
    // the walk reads them in order rather than through the hash of live objects.
    for (const ObjectId id : ids) {
        out.push_back(findAny(id));
    }
    return out;
}

std::vector<ModelObject*> ModelStore::ofType(const icu::UnicodeString& typeKey) const {
    std::vector<ModelObject*> out;
    const auto found = byType_.find(typeKey);
    if (found == byType_.end()) {
        return out;
    }
    found->second.settle();
    out.reserve(found->second.live);
    for (const ObjectId id : found->second.ids) {
        if (const auto place = static_cast<std::size_t>(id - 1); inLive_[place]) {
            out.push_back(all_[place]);
        }
    }
    return out;
}

std::size_t ModelStore::countOfType(const icu::UnicodeString& typeKey) const {
    const auto found = byType_.find(typeKey);
    return found == byType_.end() ? 0 : found->second.live;
}

std::vector<ModelObject*> ModelStore::trashedOfType(const icu::UnicodeString& typeKey) const {
    std::vector<ModelObject*> out;
    const auto found = trashedByType_.find(typeKey);
    if (found == trashedByType_.end()) {
        return out;
    }
    out.reserve(found->second.size());
    for (const ObjectId id : found->second) {
        out.push_back(findAny(id));
    }
    return out;
}

std::vector<ModelObject*> ModelStore::named(const icu::UnicodeString& name) const {
    const auto found = byName_.find(name);
    return found == byName_.end() ? std::vector<ModelObject*>{} : resolve(found->second);
}

std::vector<ModelObject*> ModelStore::children(ObjectId parent) const {
    std::vector<ModelObject*> out;
    const auto found = children_.find(parent);
    if (found == children_.end()) {
        return out;
    }
    out.reserve(found->second.size());
    for (const auto& [order, id] : found->second) {
        out.push_back(liveAt(id));
    }
    return out;
}

std::size_t ModelStore::childCount(ObjectId parent) const {
    const auto found = children_.find(parent);
    return found == children_.end() ? 0 : found->second.size();
}

std::vector<ModelObject*> ModelStore::referrers(ObjectId target) const {
    const auto found = referrers_.find(target);
    return found == referrers_.end() ? std::vector<ModelObject*>{} : resolve(found->second);
}

std::vector<ModelObject*> ModelStore::standIns(ObjectId target) const {
    std::vector<ModelObject*> out;
    const StandIns* found = standInsOf(target);
    if (found == nullptr) {
        return out;
    }
    out.reserve(found->count);
    for (std::size_t index = 0; index < found->count; ++index) {
        out.push_back(findAny(found->at(index)));
    }
    return out;
}

ModelStore::StandIns* ModelStore::standInsOf(ObjectId target) {
    const auto place = static_cast<std::size_t>(target - 1);
    return target >= 1 && place < standIns_.size() ? &standIns_[place] : nullptr;
}

const ModelStore::StandIns* ModelStore::standInsOf(ObjectId target) const {
    return const_cast<ModelStore*>(this)->standInsOf(target);
}

void ModelStore::StandIns::insert(ObjectId id) {
    std::size_t place = 0;
    while (place < count && at(place) < id) {
        ++place;
    }
    if (place < count && at(place) == id) {
        return;
    }
    if (count >= kInPlace) {
        more.push_back(NoObject);
    }
    ++count;
    for (std::size_t index = count - 1; index > place; --index) {
        slot(index) = at(index - 1);
    }
    slot(place) = id;
}

void ModelStore::StandIns::erase(ObjectId id) {
    std::size_t place = 0;
    while (place < count && at(place) != id) {
        ++place;
    }
    if (place == count) {
        return;
    }
    for (std::size_t index = place; index + 1 < count; ++index) {
        slot(index) = at(index + 1);
    }
    --count;
    if (count >= kInPlace) {
        more.pop_back();
    }
}

std::vector<ModelObject*> ModelStore::referrers(ObjectId target, const icu::UnicodeString& typeKey) const {
    std::vector<ModelObject*> out;
    const auto found = referrers_.find(target);
    if (found == referrers_.end()) {
        return out;
    }
    for (const ObjectId id : found->second) {
        ModelObject* object = liveAt(id);
        if (object->typeKey() == typeKey) {
            out.push_back(object);
        }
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
    auto& patterns = nameNumbers_[typeKey];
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
    const auto found = nameNumbers_.find(object.typeKey());
    if (found == nameNumbers_.end()) {
        return;
    }
    for (NameNumbers& counted : found->second) {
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
    for (std::size_t place = 0; place < inLive_.size(); ++place) {
        if (inLive_[place]) {
            visit(*all_[place]);
        }
    }
}

void ModelStore::fingerprint(Fingerprint& print) const {
    print.add(static_cast<std::uint64_t>(liveCount_));
    forEach([&](ModelObject& object) { object.fingerprint(print); });
}

void ModelStore::enter(ModelObject& object, const ObjectCore& core) {
    const ObjectId id = object.id();
    if (inLive_.size() < all_.size()) {
        inLive_.resize(all_.size(), false);
    }
    // Counted on the change alone: a restore may enter an object whose write the store never saw.
    if (auto place = inLive_[static_cast<std::size_t>(id - 1)]; !place) {
        place = true;
        ++liveCount_;
    }
    TypeIds& ofType = byType_[object.typeKey()];
    // Ids are given in creation order, so a new object goes last; one that comes back waits.
    if (ofType.ids.empty() || ofType.ids.back() < id) {
        ofType.ids.push_back(id);
    } else {
        ofType.returned.push_back(id);
    }
    ++ofType.live;
    byName_[core.name].insert(id);
    countName(object, core.name, true);
    if (core.parent != NoObject) {
        children_[core.parent].emplace(core.childOrder, id);
    }
    for (const ObjectId target : core.references) {
        referrers_[target].insert(id);
    }
    if (core.represents != NoObject) {
        const auto place = static_cast<std::size_t>(core.represents - 1);
        if (standIns_.size() <= place) {
            standIns_.resize(std::max(all_.size(), place + 1));
        }
        standIns_[place].insert(id);
    }
}

void ModelStore::leave(ModelObject& object, const ObjectCore& core) {
    const ObjectId id = object.id();
    const auto drop = [](auto& index, const auto& key, const auto& entry) {
        const auto found = index.find(key);
        if (found != index.end()) {
            found->second.erase(entry);
            if (found->second.empty()) {
                index.erase(found);
            }
        }
    };
    if (auto place = inLive_[static_cast<std::size_t>(id - 1)]; place) {
        place = false;
        --liveCount_;
    }
    if (const auto ofType = byType_.find(object.typeKey()); ofType != byType_.end()) {
        forget(ofType);
    }
    drop(byName_, core.name, id);
    countName(object, core.name, false);
    if (core.parent != NoObject) {
        drop(children_, core.parent, std::make_pair(core.childOrder, id));
    }
    for (const ObjectId target : core.references) {
        drop(referrers_, target, id);
    }
    if (core.represents != NoObject) {
        if (StandIns* standIns = standInsOf(core.represents)) {
            standIns->erase(id);
        }
    }
}

void ModelStore::TypeIds::settle() {
    if (returned.empty()) {
        return;
    }
    std::sort(returned.begin(), returned.end());
    std::vector<ObjectId> merged;
    merged.reserve(ids.size() + returned.size());
    std::merge(ids.begin(), ids.end(), returned.begin(), returned.end(), std::back_inserter(merged));
    merged.erase(std::unique(merged.begin(), merged.end()), merged.end());
    ids.swap(merged);
    returned.clear();
}

void ModelStore::forget(TypeIndex::iterator ofType) {
    TypeIds& ids = ofType->second;
    if (--ids.live == 0) {
        byType_.erase(ofType);
        return;
    }
    // Ids of objects that are gone are dropped once they outnumber the live ones, so that a walk
    // costs what the live objects cost; one that comes back is put in its place again.
    if (ids.ids.size() + ids.returned.size() > 2 * ids.live) {
        ids.settle();
        std::erase_if(ids.ids, [this](ObjectId one) { return !inLive_[static_cast<std::size_t>(one - 1)]; });
    }
}

void ModelStore::followTrash(ModelObject& object, bool trashed) {
    if (trashed) {
        trashedByType_[object.typeKey()].insert(object.id());
        return;
    }
    const auto found = trashedByType_.find(object.typeKey());
    if (found != trashedByType_.end()) {
        found->second.erase(object.id());
        if (found->second.empty()) {
            trashedByType_.erase(found);
        }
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
    if (wasLive != isLiveNow || before.name != after.name || before.parent != after.parent ||
        before.childOrder != after.childOrder || before.references != after.references ||
        before.represents != after.represents) {
        if (wasLive) {
            leave(object, before);
        }
        if (isLiveNow) {
            enter(object, after);
        }
    }
    if (wasLive && !isLiveNow) {
        object.leftModel();
    } else if (!wasLive && isLiveNow) {
        object.enteredModel();
    }
}

}  // namespace host
