#pragma once
// The model objects one displacement-constraint creation made or one removal takes away, so that
// undo and redo move exactly those through the trash bin. A creation's record that is dropped
// before it was closed deletes what it names, so a creation that fails half way leaves nothing.

#include <unicode/unistr.h>

#include <array>
#include <cstdint>
#include <span>
#include <utility>
#include <vector>

#include "framework/bindings/zynsmartpointer.h"
#include "host/api/base/urbase.h"
#include "host/api/model/entity.h"
#include "host/api/model/eomobject.h"

namespace drovek::vorla::plugin::modeling {

// Model objects in creation order, each once, keyed by the instance id read when it joined: a
// record of thousands of constraints is sorted and searched without reading the objects it names
// again, which on a large model lie far apart in memory.
class RecordedObjects {
  public:
    using ObjectPointer = Zyn::ZynSmartPointer<Zyn::EOM::IEOMObjectInterface>;
    struct Entry {
        std::uint64_t instance = 0;
        ObjectPointer object;
    };

    // An empty pointer joins nothing; an object already held stays where it is.
    void insert(const ObjectPointer& object);
    void erase(const ObjectPointer& object);
    bool contains(const ObjectPointer& object) const;
    bool contains(std::uint64_t instance) const;
    // Room for `count` more objects, so that a set built of many grows once.
    void reserve(std::size_t count) { entries_.reserve(entries_.size() + count); }
    bool empty() const { return entries().empty(); }
    std::size_t size() const { return entries().size(); }
    void clear();
    // The objects in creation order.
    const std::vector<Entry>& entries() const;

  private:
    void sort() const;
    Entry* find(std::uint64_t instance) const;

    // Objects join at the end and leave as holes; the entries are put in order when next read.
    mutable std::vector<Entry> entries_;
    mutable bool sorted_ = true;
    mutable bool holes_ = false;
};

class ConstraintObjectsRecord {
  public:
    using ObjectPointer = RecordedObjects::ObjectPointer;
    using ObjectSet = RecordedObjects;
    using EntityPointer = Zyn::ZynSmartPointer<appfw::IEntityInterface>;

    explicit ConstraintObjectsRecord(bool creation) : creation_(creation) {}
    // The undo command takes the record over; the record left behind names nothing.
    ConstraintObjectsRecord(ConstraintObjectsRecord&& other) noexcept;
    ConstraintObjectsRecord(const ConstraintObjectsRecord&) = delete;
    ConstraintObjectsRecord& operator=(const ConstraintObjectsRecord&) = delete;
    ConstraintObjectsRecord& operator=(ConstraintObjectsRecord&&) = delete;
    ~ConstraintObjectsRecord();

    void addEvent(const ObjectPointer& event) {
        events_.insert(event);
        eventEntitiesFound_ = false;
        everyEntityGiven_ = false;
    }
    // An event with the entity that stands for it, as a removal is handed both: the record need not
    // look the entity up again.
    void addEvent(const ObjectPointer& event, const EntityPointer& entity);
    // Room for `count` more events and their entities, for a removal handed many.
    void reserveEvents(std::size_t count);
    void addApplication(const ObjectPointer& application) { applications_.insert(application); }
    void addConstraint(const ObjectPointer& constraint) { constraints_.insert(constraint); }
    void addRegions(const Zyn::EOM::IEOMObjectSequence& regions);

    // Events whose every application is recorded join the events; then whatever a recorded event
    // owns (its constraint, applications and their regions, its remote region) leaves the other
    // sets, since it goes with its event.
    void close();
    bool isClosed() const { return closed_; }
    // Moves the recorded objects to the trash bin, for good or so that `restore` brings them back.
    void moveToTrash(bool finalDelete);
    void restore();
    // The command left the undo stack: the record forgets its objects.
    void forget();

    void setGroupShown(bool shown, bool visibility) {
        groupShown_ = shown;
        groupVisibility_ = visibility;
    }
    // A removal that empties the constraint group keeps the group's visibility for its undo.
    void saveGroupVisibility(bool visible) { setGroupShown(true, visible); }

    // Takes the recorded constraints out of the browser (with the constraint group when they are
    // all it holds) and, with `trash`, the objects into the trash bin; `restoreConstraintObjects`
    // brings the objects back under the constraint group and shows them again. A removal's record
    // not yet closed first takes in, as it goes, whatever its events and applications own (fixed
    // constraints, applications, their regions, remote regions), and is closed then.
    void removeConstraintObjects(bool trash);
    void restoreConstraintObjects();
    const ObjectSet& events() const { return events_; }
    const ObjectSet& applications() const { return applications_; }
    const ObjectSet& constraints() const { return constraints_; }
    const ObjectSet& regions() const { return regions_; }

  private:
    using EntryRun = std::span<const RecordedObjects::Entry>;
    // What one batch of a removal's events owns, each set in instance order.
    struct OwnedObjects {
        std::vector<RecordedObjects::Entry> applications;
        std::vector<RecordedObjects::Entry> constraints;
        std::vector<RecordedObjects::Entry> regions;
    };

    void reserveOwned(std::size_t events);
    appfw::IEntities shownEvents(const EntityPointer& group);
    std::array<EntryRun, 4> collectOwned(EntryRun events, EntryRun handed, OwnedObjects& owned);
    void takeOutOfBrowser(const appfw::IEntities& shown, std::size_t first, std::size_t end) const;
    const appfw::IEntities& eventEntities();
    bool takeGivenEntities();
    void findUsingEvents(EntryRun applications);
    void updateUsingEvents() const;
    Zyn::EOM::IEOMObjectSequence allObjects() const;

    bool closed_ = false;
    bool creation_ = false;
    ObjectSet events_;
    ObjectSet applications_;
    ObjectSet constraints_;
    ObjectSet regions_;
    appfw::IEntities usingEvents_;
    appfw::IEntities eventEntities_;
    bool eventEntitiesFound_ = false;
    // The entities handed with the events, by the event's instance, while every event came with one.
    std::vector<std::pair<std::uint64_t, EntityPointer>> givenEntities_;
    bool everyEntityGiven_ = true;
    bool groupShown_ = false;
    // The removal took the constraint group out with its node, since the constraints were all it held.
    bool groupTakenWhole_ = false;
    bool groupVisibility_ = false;
    icu::UnicodeString trashKey_;
};

// The undo command of a creation: undo takes the recorded objects to the trash bin, redo brings
// them back. `URConstraintRemove` does the opposite for a removal.
class URConstraintCreate : public URBase {
  public:
    URConstraintCreate(const icu::UnicodeString& description, ConstraintObjectsRecord&& record)
        : URBase(description), record_(std::move(record)) {}
    Zyn::ZynResult_22_3 execute() override;
    Zyn::ZynResult_22_3 undo() override;
    void onRemove() override { record_.forget(); }
    const ConstraintObjectsRecord& record() const { return record_; }

  private:
    ConstraintObjectsRecord record_;
};

class URConstraintRemove : public URBase {
  public:
    URConstraintRemove(const icu::UnicodeString& description, ConstraintObjectsRecord&& record)
        : URBase(description), record_(std::move(record)) {}
    Zyn::ZynResult_22_3 execute() override;
    Zyn::ZynResult_22_3 undo() override;
    void onRemove() override { record_.forget(); }

  private:
    ConstraintObjectsRecord record_;
};

}  // namespace drovek::vorla::plugin::modeling
