/*
 * Passes changes of entities on to observers registered for a type, for one entity or for
 * constraints. The three tables hold plain pointers and own no observer, so an observer has to be
 * removed before it is destroyed. Every way of reporting a change ends in `deliver`, which copies
 * the list of those to tell before it calls the first. Each call that adds or removes a
 * registration advances one counter, by which the cached type lookup and a running delivery notice
 * that the tables may have changed.
 */
#include "host/api/observers/entityobservermanager.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <memory>

#include "host/api/base/databunch.h"
#include "host/api/keys/assignment.h"
#include "host/api/keys/constraints.h"
#include "host/model/frameworkobject.h"

namespace host {
namespace {

using drovek::vorla::plugin::modeling::DataBunch;

// Kept where they stand, as the constraint prefixes are: every change of every entity asks.
const icu::UnicodeString& shapeType() {
    // ICU's read-only alias: the string points at the constant's own characters, which must stay
    // in place and end in a zero, as -1 has the length measured from there.
    static const icu::UnicodeString Type(true, icu::ConstChar16Ptr(entitytype::BeamShapeStandard), -1);
    return Type;
}

// The observers of standard beam shapes, which hear of a beam span's changes too; null for the
// change of anything else.
template <class ByType>
const typename ByType::mapped_type* shapeObserversOfSpan(const ByType& byType,
                                                         const icu::UnicodeString& typeKey) {
    static const icu::UnicodeString SpanType(true, icu::ConstChar16Ptr(entitytype::BeamSpan), -1);
    if (typeKey != SpanType) {
        return nullptr;
    }
    // Looked up afresh on each span change; the comparison above spares other types this search.
    const auto found = byType.find(shapeType());
    return found == byType.end() ? nullptr : &found->second;
}

// Holds the one manager, made on first use. The owner itself is returned by reference so that
// `startFresh` can put another in its place.
std::unique_ptr<EntityObserverManager>& liveManager() {
    static std::unique_ptr<EntityObserverManager> manager = std::make_unique<EntityObserverManager>();
    return manager;
}

// Null and repeated observers are ignored, so one removal undoes any number of equal
// registrations. New ones go to the end, which makes registration order the order of delivery
// within a list.
void addOnce(std::vector<EntityObserver*>& observers, EntityObserver* observer) {
    if (observer != nullptr && std::find(observers.begin(), observers.end(), observer) == observers.end()) {
        observers.push_back(observer);
    }
}

bool contains(const std::vector<EntityObserver*>& observers, const EntityObserver* observer) {
    return std::find(observers.begin(), observers.end(), observer) != observers.end();
}

// NoObject stands for an entity without a model object. Adding an observer for such an entity
// registers nothing, so removing one finds nothing.
std::int64_t entityIdOf(const EntityObserverManager::EntityPointer& entity) {
    ModelObject* object = modelObjectOf(entity);
    return object == nullptr ? NoObject : object->id();
}

// Compared with the start of a type key, so a longer key beginning with one of these counts as a
// constraint too.
const char16_t* const ConstraintPrefixes[] = {host::entitytype::DisplacementConstraint,
                                              host::entitytype::FixedConstraint,
                                              host::entitytype::ModelConstraintEvent};

}  // namespace

// `deliver` calls this form. By default it drops the data and calls the shorter form, so an
// observer may override either; one that overrides this form gets the shorter call only if it
// makes it itself.
bool EntityObserver::entityChanged(std::int32_t kind,
                                   const Zyn::ZynSmartPointer<drovek::vorla::appfw::IEntityInterface>& entity,
                                   const DataBunch& data) {
    (void)data;
    return entityChanged(kind, entity);
}

// False means the change was not answered; `deliver` returns true if at least one observer says
// otherwise.
bool EntityObserver::entityChanged(
    std::int32_t kind, const Zyn::ZynSmartPointer<drovek::vorla::appfw::IEntityInterface>& entity) {
    (void)kind;
    (void)entity;
    return false;
}

EntityObserverManager& EntityObserverManager::instance() {
    return *liveManager();
}

// Drops the old manager with its registrations, so a reference taken from `instance` earlier must
// not be used afterwards.
void EntityObserverManager::startFresh() {
    liveManager() = std::make_unique<EntityObserverManager>();
}

void EntityObserverManager::addObserver(EntityObserver* observer, const icu::UnicodeString& typeKey) {
    // Needed even where the type had no observers before, as the cached lookup may hold a null for
    // that type.
    ++registrationChanges_;
    addOnce(byType_[typeKey], observer);
}

void EntityObserverManager::removeObserver(EntityObserver* observer, const icu::UnicodeString& typeKey) {
    ++registrationChanges_;
    const auto found = byType_.find(typeKey);
    if (found != byType_.end()) {
        std::erase(found->second, observer);
        if (found->second.empty()) {
            // The cached lookup may still point at the list erased here; the counter advanced
            // above keeps that pointer from being used again.
            byType_.erase(found);
        }
    }
}

// The key is the entity's id, not the pointer, so another pointer to the same entity finds the
// same registration.
void EntityObserverManager::addObserver(EntityObserver* observer, const EntityPointer& entity) {
    ++registrationChanges_;
    const std::int64_t id = entityIdOf(entity);
    if (id != NoObject) {
        addOnce(byEntity_[id], observer);
    }
}

void EntityObserverManager::removeObserver(EntityObserver* observer, const EntityPointer& entity) {
    ++registrationChanges_;
    const auto found = byEntity_.find(entityIdOf(entity));
    if (found != byEntity_.end()) {
        std::erase(found->second, observer);
        if (found->second.empty()) {
            byEntity_.erase(found);
        }
    }
}

void EntityObserverManager::addConstraintObserver(EntityObserver* observer) {
    ++registrationChanges_;
    addOnce(constraintObservers_, observer);
}

void EntityObserverManager::removeConstraintObserver(EntityObserver* observer) {
    ++registrationChanges_;
    std::erase(constraintObservers_, observer);
}

void EntityObserverManager::entityAdded(const EntityPointer& entity) {
    entityChanged(entity, ChangeKind::Created);
}

// The kind is read from the bunch under "changeType"; a bunch without it reports an update.
bool EntityObserverManager::entityChanged(const EntityPointer& entity, const DataBunch& data) {
    return deliver(entity, data.getValueOr<int>("changeType", ChangeKind::Updated), data);
}

bool EntityObserverManager::entityChanged(const EntityPointer& entity, std::int32_t kind,
                                          const DataBunch& data) {
    return deliver(entity, kind, data);
}

bool EntityObserverManager::entityChanged(const EntityPointer& entity, std::int32_t kind) {
    const DataBunch empty;
    return deliver(entity, kind, empty);
}

bool EntityObserverManager::isConstraintType(const icu::UnicodeString& typeKey) {
    // Every change of every entity asks this, so the prefixes are measured once, and read where they
    // stand rather than copied.
    static const std::array<icu::UnicodeString, std::size(ConstraintPrefixes)> Prefixes = [] {
        std::array<icu::UnicodeString, std::size(ConstraintPrefixes)> aliases;
        for (std::size_t i = 0; i < aliases.size(); ++i) {
            aliases[i].setTo(true, icu::ConstChar16Ptr(ConstraintPrefixes[i]), -1);
        }
        return aliases;
    }();
    // Changes come in runs of one type (an undo of many objects of a kind), so the last answer is kept;
    // the empty key it starts with is no constraint type either.
    thread_local icu::UnicodeString lastKey;
    // One pair per thread, so threads asking about different types do not disturb each other's
    // answer.
    thread_local bool lastAnswer = false;
    if (typeKey == lastKey) {
        return lastAnswer;
    }
    lastAnswer = std::any_of(Prefixes.begin(), Prefixes.end(),
                             [&](const icu::UnicodeString& prefix) { return typeKey.startsWith(prefix); });
    lastKey = typeKey;
    return lastAnswer;
}

// Changes come in runs of one type (a removal or an undo of many objects of a kind), so the list
// found last is kept with its key until a registration is added or removed.
const EntityObserverManager::Observers* EntityObserverManager::observersOfType(
    const icu::UnicodeString& typeKey) {
    // The returned pointer leads into the table and is good only until the next registration
    // change, which the counter reveals.
    if (typeLookup_.valid && typeLookup_.changes == registrationChanges_ && typeLookup_.key == typeKey) {
        return typeLookup_.observers;
    }
    const auto found = byType_.find(typeKey);
    // A type nobody observes is stored as null, so a run of such changes skips the search as well.
    typeLookup_ = {typeKey, found == byType_.end() ? nullptr : &found->second, registrationChanges_, true};
    return typeLookup_.observers;
}

// Looks in the table the turn was taken from. An observer removed for its type but still
// registered for the entity thus loses only the turn it had through the type.
bool EntityObserverManager::stillRegistered(const EntityObserver* observer, const icu::UnicodeString& typeKey,
                                            std::int64_t entityId, bool constraint) const {
    if (constraint) {
        return contains(constraintObservers_, observer);
    }
    if (entityId != NoObject) {
        const auto found = byEntity_.find(entityId);
        return found != byEntity_.end() && contains(found->second, observer);
    }
    const auto found = byType_.find(typeKey);
    return found != byType_.end() && contains(found->second, observer);
}

// An observer registered in several ways is told once for each: one registered both for a type and
// for an entity of that type hears a single change twice. The turns are local to the call, so an
// observer may report a further change from within its own turn.
bool EntityObserverManager::deliver(const EntityPointer& entity, std::int32_t kind, const DataBunch& data) {
    if (entity.isNull()) {
        return false;
    }
    const icu::UnicodeString typeKey = entity->getTypeName();
    const std::int64_t entityId = entityIdOf(entity);
    // Who is told is fixed when the change is sent; each is asked again just before its turn, so
    // that an observer removed meanwhile is left out.
    struct Turn {
        EntityObserver* observer;
        std::int64_t entityId;
        bool constraint;
        // The type the observer registered for, when it is not the entity's own.
        const icu::UnicodeString* relayedFrom = nullptr;
    };
    // These four pointers lead into the tables and are used only until the turns are copied,
    // before an observer can run and change a table.
    const Observers* ofType = observersOfType(typeKey);
    const Observers* ofShapes = shapeObserversOfSpan(byType_, typeKey);
    const Observers* ofConstraints = isConstraintType(typeKey) ? &constraintObservers_ : nullptr;
    const Observers* ofEntity = nullptr;
    if (const auto found = byEntity_.find(entityId); entityId != NoObject && found != byEntity_.end()) {
        ofEntity = &found->second;
    }
    const auto count = [](const Observers* observers) {
        return observers == nullptr ? 0 : observers->size();
    };
    std::vector<Turn> turns;
    turns.reserve(count(ofType) + count(ofShapes) + count(ofConstraints) + count(ofEntity));
    const auto take = [&turns](const Observers* observers, std::int64_t id, bool constraint,
                               const icu::UnicodeString* relayedFrom = nullptr) {
        if (observers != nullptr) {
            for (EntityObserver* observer : *observers) {
                turns.push_back({observer, id, constraint, relayedFrom});
            }
        }
    };
    // Order of delivery: observers of the type, of beam shapes, of constraints, then of this
    // entity. The first three pass NoObject as the id, which sends `stillRegistered` to the type
    // or constraint table.
    take(ofType, NoObject, false);
    take(ofShapes, NoObject, false, &shapeType());
    take(ofConstraints, NoObject, true);
    take(ofEntity, entityId, false);
    bool answered = false;
    // While the counter keeps this value the search per turn is skipped; after a change each
    // remaining turn is looked up.
    const std::uint64_t changesWhenFixed = registrationChanges_;
    for (const Turn& turn : turns) {
        const bool registrationsChanged = registrationChanges_ != changesWhenFixed;
        // Registration is checked before `isSuspended`, because an observer removed meanwhile may
        // be gone already and must not be touched.
        if ((registrationsChanged &&
             !stillRegistered(turn.observer, turn.relayedFrom == nullptr ? typeKey : *turn.relayedFrom,
                              turn.entityId, turn.constraint)) ||
            turn.observer->isSuspended()) {
            continue;
        }
        ++deliveries_;
        // The call stands left of `||` so that later observers are still told after one has
        // answered.
        answered = turn.observer->entityChanged(kind, entity, data) || answered;
    }
    return answered;
}

// Counts registrations rather than observers: one observer registered for two types counts twice.
std::size_t EntityObserverManager::registrationCount() const {
    std::size_t count = constraintObservers_.size();
    for (const auto& [key, observers] : byType_) {
        count += observers.size();
    }
    for (const auto& [id, observers] : byEntity_) {
        count += observers.size();
    }
    return count;
}

std::size_t EntityObserverManager::registrationCount(const icu::UnicodeString& typeKey) const {
    const auto found = byType_.find(typeKey);
    return found == byType_.end() ? 0 : found->second.size();
}

// Looks at registrations by type alone; those for an entity or for constraints do not count.
bool EntityObserverManager::isRegistered(const EntityObserver* observer,
                                         const icu::UnicodeString& typeKey) const {
    const auto found = byType_.find(typeKey);
    return found != byType_.end() && contains(found->second, observer);
}

}  // namespace host
