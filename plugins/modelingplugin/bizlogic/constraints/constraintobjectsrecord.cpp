#include "plugins/modelingplugin/bizlogic/constraints/constraintobjectsrecord.h"
#include "plugins/modelingplugin/bizlogic/toolkit/interfacecast.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <limits>
#include <span>
#include <unordered_set>

#include "host/api/base/pluginhelper.h"
#include "host/api/base/servicehelper.h"
#include "host/api/browser/displaynodemanager.h"
#include "host/api/browser/modelbrowserhelper.h"
#include "host/api/entity/entityfactory.h"
#include "host/api/entity/trashbin.h"
#include "host/api/loads/constraints.h"
#include "host/api/mesh/distributionpoints.h"

namespace drovek::vorla::plugin::modeling {

namespace {

template <class Pointer>
ConstraintObjectsRecord::ObjectPointer objectOf(const Pointer& pointer) {
    return softCast<Zyn::EOM::IEOMObjectInterface>(pointer);
}

using EntityPointer = Zyn::ZynSmartPointer<appfw::IEntityInterface>;
using Entry = RecordedObjects::Entry;
// Entries of one set that lie together, in instance order.
using EntryRun = std::span<const Entry>;
// The record's four sets, each as a run.
using SetRuns = std::array<EntryRun, 4>;

// A removal takes its constraints through every step a batch of events at a time, so that the
// objects of a batch are still in the processor's caches when the next step meets them again.
constexpr std::size_t RemovalBatch = 128;
constexpr std::uint64_t NoBound = std::numeric_limits<std::uint64_t>::max();
// An event with its fixed constraint, application and region.
constexpr std::size_t ObjectsPerEvent = 4;

// Cuts off the front of `rest` the entries below `bound`.
EntryRun takeBelow(EntryRun& rest, std::uint64_t bound) {
    const auto end =
        std::lower_bound(rest.begin(), rest.end(), bound,
                         [](const Entry& entry, std::uint64_t id) { return entry.instance < id; });
    const EntryRun run(rest.begin(), end);
    rest = EntryRun(end, rest.end());
    return run;
}

// Cuts off the front of each run the entries below `bound`.
SetRuns cutBelow(SetRuns& rest, std::uint64_t bound) {
    SetRuns runs;
    for (std::size_t set = 0; set < runs.size(); ++set) {
        runs[set] = takeBelow(rest[set], bound);
    }
    return runs;
}

std::size_t sizeOf(const SetRuns& runs) {
    std::size_t size = 0;
    for (const EntryRun& run : runs) {
        size += run.size();
    }
    return size;
}

// Hands the objects of the runs to `take` in instance order: each run is in that order already,
// so they are merged.
template <class Take>
void inInstanceOrder(SetRuns runs, Take&& take) {
    for (;;) {
        EntryRun* first = nullptr;
        for (EntryRun& run : runs) {
            if (!run.empty() && (first == nullptr || run.front().instance < first->front().instance)) {
                first = &run;
            }
        }
        if (first == nullptr) {
            return;
        }
        take(first->front().object);
        *first = first->subspan(1);
    }
}

// Puts the entries in instance order, each once.
void inOrderOnce(std::vector<Entry>& entries) {
    std::stable_sort(entries.begin(), entries.end(),
                     [](const Entry& a, const Entry& b) { return a.instance < b.instance; });
    const auto repeat = std::unique(entries.begin(), entries.end(),
                                    [](const Entry& a, const Entry& b) { return a.instance == b.instance; });
    entries.erase(repeat, entries.end());
}

// Keeps the first of each entity.
void dropRepeats(appfw::IEntities& entities) {
    if (entities.size() < 2) {
        return;
    }
    std::unordered_set<const void*> seen;
    appfw::IEntities once;
    once.reserve(entities.size());
    for (const auto& entity : entities) {
        if (seen.insert(entity.target()).second) {
            once.push_back(entity);
        }
    }
    entities = std::move(once);
}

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
    inOrderOnce(entries_);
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

// The events beyond the record that use the applications, after those found before; the same
// whenever the removal is done or undone, since each finds the model as the other left it.
void ConstraintObjectsRecord::findUsingEvents(EntryRun applications) {
    const auto factory = host::ServiceHelper::getEntityFactory();
    for (const auto& [instance, object] : applications) {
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

// The record's event entities that have a node in the browser; the group goes whole when they
// are all it holds.
appfw::IEntities ConstraintObjectsRecord::shownEvents(const EntityPointer& group) {
    const appfw::IEntities& entities = eventEntities();
    appfw::IEntities shown;
    shown.reserve(entities.size());
    for (const auto& entity : entities) {
        if (hasBrowserNode(entity)) {
            shown.push_back(entity);
        }
    }
    groupTakenWhole_ = group && group->getChildCount() == shown.size();
    return shown;
}

// Each batch of events goes through every step (what the events own collected, out of the
// browser, the events that use the batch's applications found, into the trash) before the next
// batch starts; the steps find each object as they would if each went through them all at once,
// since no step of one batch touches another batch's objects.
void ConstraintObjectsRecord::removeConstraintObjects(bool trash) {
    auto& groups = host::DisplayNodeManager::instance();
    const EntityPointer group = groups.getConstraintGroup(false, false);
    const appfw::IEntities shown = shownEvents(group);
    const bool collecting = !closed_;
    const auto& events = events_.entries();
    // A closed record's batches are cut from its sets; one still collecting takes the handed
    // applications with its first batch.
    SetRuns rest{};
    std::vector<Entry> handed;
    if (collecting) {
        handed = applications_.entries();
        reserveOwned(events.size());
    } else {
        rest = {events, applications_.entries(), constraints_.entries(), regions_.entries()};
    }
    host::EOMTrashbin::Recycling recycling;
    if (trash) {
        recycling.reserve(collecting ? ObjectsPerEvent * events.size() + handed.size() : sizeOf(rest));
    }
    usingEvents_ = {};
    OwnedObjects owned;
    const std::size_t batches = std::max<std::size_t>(1, (events.size() + RemovalBatch - 1) / RemovalBatch);
    for (std::size_t batch = 0; batch < batches; ++batch) {
        const std::size_t first = std::min(batch * RemovalBatch, events.size());
        const std::size_t end = std::min(first + RemovalBatch, events.size());
        // Of a closed record, the objects made before the next batch's first event go with this one.
        const SetRuns runs = collecting
                                 ? collectOwned(EntryRun(events).subspan(first, end - first),
                                                batch == 0 ? EntryRun(handed) : EntryRun(), owned)
                                 : cutBelow(rest, end < events.size() ? events[end].instance : NoBound);
        // The shown events in the same places as the batch's events: the same ones whenever every
        // event is shown, and each once in any case.
        const std::size_t shownEnd = batch + 1 == batches ? shown.size() : std::min(end, shown.size());
        takeOutOfBrowser(shown, std::min(first, shownEnd), shownEnd);
        findUsingEvents(runs[1]);
        if (trash) {
            inInstanceOrder(runs, [&](const ObjectPointer& object) { recycling.add(object); });
        }
    }
    closed_ = true;
    if (groupTakenWhole_) {
        host::ModelBrowserHelper(0).removeNode(group);
        groups.removeGroup(group);
    }
    dropRepeats(usingEvents_);
    updateUsingEvents();
    if (trash) {
        trashKey_ = recycling.file();
    }
}

// The nodes of the shown events from `first` to `end`; with the group taken whole the events'
// entities go as well, as the group's removal would take them with it.
void ConstraintObjectsRecord::takeOutOfBrowser(const appfw::IEntities& shown, std::size_t first,
                                               std::size_t end) const {
    host::ModelBrowserHelper browser(0);
    const auto factory = host::ServiceHelper::getEntityFactory();
    for (std::size_t place = first; place < end; ++place) {
        browser.removeNode(shown[place]);
        if (groupTakenWhole_) {
            (void)factory->removeEntity(shown[place]);
        }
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
// model and in memory, so the trash and the journal meet them one constraint after another.
Zyn::EOM::IEOMObjectSequence ConstraintObjectsRecord::allObjects() const {
    const SetRuns sets{events_.entries(), applications_.entries(), constraints_.entries(),
                       regions_.entries()};
    std::size_t total = 0;
    for (const EntryRun& set : sets) {
        total += set.size();
    }
    Zyn::EOM::IEOMObjectSequence objects;
    objects.reserve(total);
    inInstanceOrder(sets, [&](const ObjectPointer& object) { objects.push_back(object); });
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

void ConstraintObjectsRecord::reserveOwned(std::size_t events) {
    // An event owns a fixed constraint and mostly one application with one region.
    constraints_.reserve(events);
    applications_.reserve(events);
    regions_.reserve(events);
}

// What the events own (fixed constraint, applications, remote region, the applications' regions),
// with the regions of the applications handed apart, joins the record and, each in instance order
// and once, `owned`; answers the events with what they own, as the batch's runs.
SetRuns ConstraintObjectsRecord::collectOwned(EntryRun events, EntryRun handed, OwnedObjects& owned) {
    owned.applications.clear();
    owned.constraints.clear();
    owned.regions.clear();
    const auto add = [](std::vector<Entry>& into, const ObjectPointer& object) {
        if (object) {
            into.push_back({object->getInstanceID(), object});
        }
    };
    for (const auto& [instance, object] : events) {
        const auto event = softCast<Zyn::EOM::IEOMModelConstraintEventInterface>(object);
        if (!event) {
            continue;
        }
        add(owned.constraints, objectOf(event->getFixedConstraint()));
        for (const auto& entry : event->getAppliedConstraints()) {
            add(owned.applications, objectOf(entry));
        }
        const auto remote = event->getRegion();
        add(owned.regions, objectOf(remote));
        if (const auto point = softCast<Zyn::EOM::IEOMPointInterface>(remote)) {
            add(owned.regions, objectOf(point->getRegion()));
        }
    }
    owned.applications.insert(owned.applications.end(), handed.begin(), handed.end());
    for (const auto& [instance, object] : owned.applications) {
        if (const auto applied = softCast<Zyn::EOM::IEOMApplyAppRegConstraintInterface>(object)) {
            for (const auto& region : applied->getApplicationRegions()) {
                add(owned.regions, objectOf(region));
            }
        }
    }
    const std::array<std::pair<std::vector<Entry>*, ObjectSet*>, 3> sets{
        {{&owned.applications, &applications_},
         {&owned.constraints, &constraints_},
         {&owned.regions, &regions_}}};
    for (const auto& [objects, set] : sets) {
        inOrderOnce(*objects);
        for (const Entry& entry : *objects) {
            set->insert(entry.object);
        }
    }
    return {events, owned.applications, owned.constraints, owned.regions};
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
