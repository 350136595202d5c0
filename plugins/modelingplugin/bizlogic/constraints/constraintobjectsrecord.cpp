#include "plugins/modelingplugin/bizlogic/constraints/constraintobjectsrecord.h"
#include "plugins/modelingplugin/bizlogic/toolkit/interfacecast.h"

#include <algorithm>
#include <array>
#include <iterator>

#include "host/api/browser/displaynodemanager.h"
#include "host/api/browser/modelbrowserhelper.h"
#include "host/api/entity/trashbin.h"
#include "host/api/loads/constraints.h"
#include "host/api/mesh/distributionpoints.h"
#include "host/api/model/typekeys.h"
#include "host/api/session/pluginhelper.h"
#include "host/api/session/servicehelper.h"

namespace drovek::vorla::plugin::modeling {

namespace {

template <class Pointer>
ConstraintObjectsRecord::ObjectPointer objectOf(const Pointer& pointer) {
    return softCast<Zyn::EOM::IEOMObjectInterface>(pointer);
}

using EntityPointer = Zyn::ZynSmartPointer<appfw::IEntityInterface>;

bool hasBrowserNode(const EntityPointer& entity) {
    const auto base = softCast<IBaseEntityInterface>(entity);
    return base && base->getBrowserIndex() != NoBrowserNode;
}

}  // namespace

void RecordedObjects::insert(const ObjectPointer& object) {
    if (!object) {
        return;
    }
    const std::uint64_t instance = object->getInstanceID();
    if (!entries_.empty() && entries_.back().instance >= instance) {
        sorted_ = false;
    }
    entries_.push_back({instance, object});
}

void RecordedObjects::erase(const ObjectPointer& object) {
    if (!object) {
        return;
    }
    if (Entry* found = find(object->getInstanceID())) {
        found->object.release();
        holes_ = true;
    }
}

bool RecordedObjects::contains(const ObjectPointer& object) const {
    return object && contains(object->getInstanceID());
}

bool RecordedObjects::contains(std::uint64_t instance) const {
    return find(instance) != nullptr;
}

void RecordedObjects::clear() {
    entries_.clear();
    sorted_ = true;
    holes_ = false;
}

const std::vector<RecordedObjects::Entry>& RecordedObjects::entries() const {
    sort();
    if (holes_) {
        std::erase_if(entries_, [](const Entry& entry) { return entry.object.isNull(); });
        holes_ = false;
    }
    return entries_;
}

// Puts the entries in instance order, keeping the first of repeats; what was erased goes first, so
// that an object erased and recorded again is held.
void RecordedObjects::sort() const {
    if (sorted_) {
        return;
    }
    std::erase_if(entries_, [](const Entry& entry) { return entry.object.isNull(); });
    holes_ = false;
    std::stable_sort(entries_.begin(), entries_.end(),
                     [](const Entry& a, const Entry& b) { return a.instance < b.instance; });
    const auto repeat = std::unique(entries_.begin(), entries_.end(),
                                    [](const Entry& a, const Entry& b) { return a.instance == b.instance; });
    entries_.erase(repeat, entries_.end());
    sorted_ = true;
}

// The held entry of the instance; erased entries are holes until the next read of the entries.
RecordedObjects::Entry* RecordedObjects::find(std::uint64_t instance) const {
    sort();
    const auto found =
        std::lower_bound(entries_.begin(), entries_.end(), instance,
                         [](const Entry& entry, std::uint64_t id) { return entry.instance < id; });
    return found == entries_.end() || found->instance != instance || found->object.isNull() ? nullptr
                                                                                            : &*found;
}

void ConstraintObjectsRecord::addEvent(const ObjectPointer& event, const EntityPointer& entity) {
    if (!event) {
        return;
    }
    events_.insert(event);
    eventEntitiesFound_ = false;
    if (entity) {
        givenEntities_.emplace_back(event->getInstanceID(), entity);
    } else {
        everyEntityGiven_ = false;
    }
}

void ConstraintObjectsRecord::reserveEvents(std::size_t count) {
    events_.reserve(count);
    givenEntities_.reserve(givenEntities_.size() + count);
}

// Found once, when the record first takes its constraints out of the browser: undo and redo find
// the model as the removal found it or left it, so the events' entities are the same each time.
const appfw::IEntities& ConstraintObjectsRecord::eventEntities() {
    if (!eventEntitiesFound_) {
        eventEntities_ = {};
        eventEntities_.reserve(events_.size());
        if (!takeGivenEntities()) {
            const auto factory = host::ServiceHelper::getEntityFactory();
            for (const auto& [instance, event] : events_.entries()) {
                if (const auto entity = factory->getEntityForObject(event)) {
                    eventEntities_.push_back(entity);
                }
            }
        }
        givenEntities_ = {};
        eventEntitiesFound_ = true;
    }
    return eventEntities_;
}

// The entities the events came with, in the events' order; false unless every event came with
// its entity, so that the entities are looked up.
bool ConstraintObjectsRecord::takeGivenEntities() {
    if (!everyEntityGiven_) {
        return false;
    }
    std::stable_sort(givenEntities_.begin(), givenEntities_.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    const auto repeat = std::unique(givenEntities_.begin(), givenEntities_.end(),
                                    [](const auto& a, const auto& b) { return a.first == b.first; });
    givenEntities_.erase(repeat, givenEntities_.end());
    if (givenEntities_.size() != events_.size()) {
        return false;
    }
    for (const auto& [instance, entity] : givenEntities_) {
        eventEntities_.push_back(entity);
    }
    return true;
}

// The events beyond the record that use the recorded applications; the same whenever the
// removal is done or undone, since each finds the model as the other left it.
void ConstraintObjectsRecord::findUsingEvents() {
    const auto factory = host::ServiceHelper::getEntityFactory();
    usingEvents_ = {};
    for (const auto& [instance, object] : applications_.entries()) {
        if (const auto applied = softCast<Zyn::EOM::IEOMApplyAppRegConstraintInterface>(object)) {
            for (const auto& event : applied->getEvents()) {
                // The recorded events' nodes come and go whole, showing what they hold.
                if (events_.contains(objectOf(event))) {
                    continue;
                }
                if (const auto entity = factory->getEntityForObject(event)) {
                    usingEvents_.push_back(entity);
                }
            }
        }
    }
}

// The events that use the recorded applications show them in their nodes.
void ConstraintObjectsRecord::updateUsingEvents() const {
    if (!usingEvents_.empty()) {
        host::ModelBrowserHelper(0).updateNodes(usingEvents_);
    }
}

void ConstraintObjectsRecord::removeConstraintObjects(bool trash) {
    appfw::IEntities shown;
    shown.reserve(eventEntities().size());
    for (const auto& entity : eventEntities()) {
        if (hasBrowserNode(entity)) {
            shown.push_back(entity);
        }
    }
    host::ModelBrowserHelper browser(0);
    auto& groups = host::DisplayNodeManager::instance();
    const EntityPointer group = groups.getConstraintGroup(false, false);
    groupTakenWhole_ = group && group->getChildCount() == shown.size();
    if (groupTakenWhole_) {
        browser.removeNode(group);
        groups.removeGroup(group);
    } else if (!shown.empty()) {
        browser.removeNodes(shown);
    }
    findUsingEvents();
    updateUsingEvents();
    if (trash) {
        moveToTrash(false);
    }
}

void ConstraintObjectsRecord::restoreConstraintObjects() {
    // The regions made again over the same faces share their distribution points for the whole
    // pass; the points are dropped when it ends, however it ends.
    host::PureGeomDistributionPointsCache::instance()->active();
    const struct ClearDistributionPoints {
        ClearDistributionPoints() = default;
        ClearDistributionPoints(const ClearDistributionPoints&) = delete;
        ClearDistributionPoints& operator=(const ClearDistributionPoints&) = delete;
        ~ClearDistributionPoints() { host::PureGeomDistributionPointsCache::instance()->clear(); }
    } clearDistributionPoints;
    restore();
    const EntityPointer group = host::DisplayNodeManager::instance().getConstraintGroup(false, false);
    if (!group) {
        return;
    }
    const appfw::IEntities& events = eventEntities();
    // The group the removal took whole came back shown, holding its events and their nodes: undo
    // brings back all that the removal took away before this runs, so nothing is left to add.
    if (groupTakenWhole_ && hasBrowserNode(group) && group->getChildCount() == events.size()) {
        updateUsingEvents();
        return;
    }
    for (const auto& entity : events) {
        (void)group->addChild(entity);
        (void)entity->setParent(group);
    }
    host::ModelBrowserHelper browser(0);
    if (!hasBrowserNode(group)) {
        if (groupShown_) {
            host::PluginHelper::setShellVisibleCell({group->getEntityReference()}, groupVisibility_);
        }
        browser.addNode(group);
    }
    browser.addNodes(events);
    updateUsingEvents();
}

ConstraintObjectsRecord::ConstraintObjectsRecord(ConstraintObjectsRecord&& other) noexcept
    : closed_(other.closed_),
      creation_(other.creation_),
      events_(std::move(other.events_)),
      applications_(std::move(other.applications_)),
      constraints_(std::move(other.constraints_)),
      regions_(std::move(other.regions_)),
      usingEvents_(std::move(other.usingEvents_)),
      eventEntities_(std::move(other.eventEntities_)),
      eventEntitiesFound_(other.eventEntitiesFound_),
      givenEntities_(std::move(other.givenEntities_)),
      everyEntityGiven_(other.everyEntityGiven_),
      groupShown_(other.groupShown_),
      groupTakenWhole_(other.groupTakenWhole_),
      groupVisibility_(other.groupVisibility_),
      trashKey_(std::move(other.trashKey_)) {
    other.forget();
    other.trashKey_.remove();
}

ConstraintObjectsRecord::~ConstraintObjectsRecord() {
    if (!closed_ && creation_) {
        close();
        moveToTrash(true);
    }
}

void ConstraintObjectsRecord::addRegions(const Zyn::EOM::IEOMObjectSequence& regions) {
    for (const auto& region : regions) {
        regions_.insert(region);
    }
}

void ConstraintObjectsRecord::close() {
    for (const auto& [instance, application] : applications_.entries()) {
        const auto applied = softCast<Zyn::EOM::IEOMApplyAppRegConstraintInterface>(application);
        if (!applied) {
            continue;
        }
        for (const auto& object : applied->getEvents()) {
            const auto event = softCast<Zyn::EOM::IEOMModelConstraintEventInterface>(object);
            if (!event) {
                continue;
            }
            const auto used = event->getAppliedConstraints();
            const bool allRecorded = std::all_of(used.begin(), used.end(), [this](const auto& entry) {
                return applications_.contains(objectOf(entry));
            });
            if (allRecorded) {
                events_.insert(objectOf(event));
                eventEntitiesFound_ = false;
            }
        }
    }
    for (const auto& [instance, object] : events_.entries()) {
        const auto event = softCast<Zyn::EOM::IEOMModelConstraintEventInterface>(object);
        if (!event) {
            continue;
        }
        constraints_.erase(objectOf(event->getFixedConstraint()));
        for (const auto& entry : event->getAppliedConstraints()) {
            applications_.erase(objectOf(entry));
            if (const auto applied = softCast<Zyn::EOM::IEOMApplyAppRegConstraintInterface>(entry)) {
                for (const auto& region : applied->getApplicationRegions()) {
                    regions_.erase(objectOf(region));
                }
            }
        }
        const auto remote = event->getRegion();
        regions_.erase(objectOf(remote));
        if (const auto point = softCast<Zyn::EOM::IEOMPointInterface>(remote)) {
            regions_.erase(objectOf(point->getRegion()));
        }
    }
    closed_ = true;
}

// In creation order across the sets: the objects one constraint was made of lie together, in the
// model and in memory, so the trash and the journal meet them one constraint after another. Each
// set is in that order already; they are merged.
Zyn::EOM::IEOMObjectSequence ConstraintObjectsRecord::allObjects() const {
    const std::vector<RecordedObjects::Entry>* sets[] = {&events_.entries(), &applications_.entries(),
                                                         &constraints_.entries(), &regions_.entries()};
    std::size_t total = 0;
    for (const auto* set : sets) {
        total += set->size();
    }
    Zyn::EOM::IEOMObjectSequence objects;
    objects.reserve(total);
    std::array<std::size_t, std::size(sets)> next{};
    while (objects.size() < total) {
        std::size_t first = std::size(sets);
        for (std::size_t set = 0; set < std::size(sets); ++set) {
            if (next[set] < sets[set]->size() &&
                (first == std::size(sets) ||
                 (*sets[set])[next[set]].instance < (*sets[first])[next[first]].instance)) {
                first = set;
            }
        }
        objects.push_back((*sets[first])[next[first]++].object);
    }
    return objects;
}

void ConstraintObjectsRecord::moveToTrash(bool finalDelete) {
    const auto objects = allObjects();
    if (objects.empty()) {
        return;
    }
    // Each object goes with its entity, under one key.
    auto& trash = host::EOMTrashbin::instance();
    trashKey_ = host::ServiceHelper::getEntityFactory()->recycleObjects(objects);
    if (finalDelete) {
        trash.removeTrash(trashKey_);
        trashKey_.remove();
    }
}

void ConstraintObjectsRecord::restore() {
    if (!trashKey_.isEmpty()) {
        (void)host::EOMTrashbin::instance().restore(trashKey_);
        trashKey_.remove();
    }
}

void ConstraintObjectsRecord::collectOwnedObjects() {
    // An event owns a fixed constraint and mostly one application with one region.
    const std::size_t events = events_.size();
    constraints_.reserve(events);
    applications_.reserve(events);
    regions_.reserve(events);
    for (const auto& [instance, object] : events_.entries()) {
        const auto event = softCast<Zyn::EOM::IEOMModelConstraintEventInterface>(object);
        if (!event) {
            continue;
        }
        constraints_.insert(objectOf(event->getFixedConstraint()));
        for (const auto& entry : event->getAppliedConstraints()) {
            applications_.insert(objectOf(entry));
        }
        const auto remote = event->getRegion();
        regions_.insert(objectOf(remote));
        if (const auto point = softCast<Zyn::EOM::IEOMPointInterface>(remote)) {
            regions_.insert(objectOf(point->getRegion()));
        }
    }
    for (const auto& [instance, object] : applications_.entries()) {
        if (const auto applied = softCast<Zyn::EOM::IEOMApplyAppRegConstraintInterface>(object)) {
            for (const auto& region : applied->getApplicationRegions()) {
                regions_.insert(objectOf(region));
            }
        }
    }
    closed_ = true;
}

void ConstraintObjectsRecord::forget() {
    events_.clear();
    applications_.clear();
    constraints_.clear();
    regions_.clear();
    usingEvents_ = {};
    eventEntities_ = {};
    eventEntitiesFound_ = false;
    givenEntities_ = {};
    everyEntityGiven_ = true;
    groupShown_ = false;
    groupTakenWhole_ = false;
    groupVisibility_ = false;
}

Zyn::ZynResult_22_3 URConstraintCreate::execute() {
    record_.restore();
    return {};
}

Zyn::ZynResult_22_3 URConstraintCreate::undo() {
    record_.moveToTrash(false);
    return {};
}

Zyn::ZynResult_22_3 URConstraintRemove::execute() {
    record_.removeConstraintObjects(true);
    return {};
}

Zyn::ZynResult_22_3 URConstraintRemove::undo() {
    record_.restoreConstraintObjects();
    return {};
}

}  // namespace drovek::vorla::plugin::modeling
