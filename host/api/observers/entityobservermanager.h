#pragma once
// Tells observers that entities changed. Observers register for an entity type key or for one
// entity; a change of an entity reaches the observers of its type, in the order they registered,
// then those of the entity itself. A beam span changes with the shapes it sweeps, so the observers
// of standard beam shapes hear of its changes too, after those of its own type. Delivery is synchronous and
// re-entrant: an observer may notify again, or add and remove observers, while it runs; an observer removed
// during a delivery is not called after its removal. The manager owns no observer.
//
// Change kinds are integers; the host sends `ChangeKind` values after its own operations, and the
// plug-in sends its own through `entityChanged` as well.

#include <unicode/unistr.h>

#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "framework/bindings/zynsmartpointer.h"
#include "host/api/model/entity.h"
#include "host/api/observers/entityobserver.h"

namespace host {

// The change kinds the host itself sends.
namespace ChangeKind {
// Sent when the factory makes a modes scenario, whether or not it was asked to announce it, and
// when the manager of model constraint events makes one.
inline constexpr std::int32_t Added = 1;
inline constexpr std::int32_t Updated = 2;
inline constexpr std::int32_t Removed = 3;
inline constexpr std::int32_t Created = 7;
inline constexpr std::int32_t ChildCountChanged = 11;
}  // namespace ChangeKind

class EntityObserverManager {
  public:
    using EntityPointer = Zyn::ZynSmartPointer<drovek::vorla::appfw::IEntityInterface>;

    // The manager of the live host.
    static EntityObserverManager& instance();
    // Callers write both `instance().addObserver` and `instance()->addObserver`.
    EntityObserverManager* operator->() { return this; }
    static void startFresh();

    // A registration made twice counts once; removing one that is not there changes nothing.
    void addObserver(EntityObserver* observer, const icu::UnicodeString& typeKey);
    void removeObserver(EntityObserver* observer, const icu::UnicodeString& typeKey);
    void addObserver(EntityObserver* observer, const EntityPointer& entity);
    void removeObserver(EntityObserver* observer, const EntityPointer& entity);
    // Observers of every constraint type ("Simulation.Modeling.DisplacementConstraint...",
    // `entitytype::FixedConstraint` and `entitytype::ModelConstraintEvent`).
    void addConstraintObserver(EntityObserver* observer);
    void removeConstraintObserver(EntityObserver* observer);

    // An entity was made: kind `ChangeKind::Created`.
    void entityAdded(const EntityPointer& entity);
    // The kind comes from the bunch's "changeType" entry; `ChangeKind::Updated` without one.
    bool entityChanged(const EntityPointer& entity, const drovek::vorla::plugin::modeling::DataBunch& data);
    bool entityChanged(const EntityPointer& entity, std::int32_t kind,
                       const drovek::vorla::plugin::modeling::DataBunch& data);
    bool entityChanged(const EntityPointer& entity, std::int32_t kind);

    // Host side, for tests: registrations in all, and those of one type key.
    std::size_t registrationCount() const;
    std::size_t registrationCount(const icu::UnicodeString& typeKey) const;
    bool isRegistered(const EntityObserver* observer, const icu::UnicodeString& typeKey) const;
    // Deliveries made since the host started.
    std::size_t deliveries() const { return deliveries_; }

  private:
    struct KeyHash {
        std::size_t operator()(const icu::UnicodeString& text) const {
            return static_cast<std::size_t>(text.hashCode());
        }
    };
    using Observers = std::vector<EntityObserver*>;

    bool deliver(const EntityPointer& entity, std::int32_t kind,
                 const drovek::vorla::plugin::modeling::DataBunch& data);
    bool stillRegistered(const EntityObserver* observer, const icu::UnicodeString& typeKey,
                         std::int64_t entityId, bool constraint) const;
    static bool isConstraintType(const icu::UnicodeString& typeKey);
    const Observers* observersOfType(const icu::UnicodeString& typeKey);

    std::unordered_map<icu::UnicodeString, Observers, KeyHash> byType_;
    std::unordered_map<std::int64_t, Observers> byEntity_;
    Observers constraintObservers_;
    // Counts the calls that add or remove a registration, so that a delivery asks again whether an
    // observer is still registered only when one was added or removed during it.
    std::uint64_t registrationChanges_ = 0;
    // The observers of the type key looked up last, as they were at that count of registration changes.
    struct TypeLookup {
        icu::UnicodeString key;
        const Observers* observers = nullptr;
        std::uint64_t changes = 0;
        bool valid = false;
    };
    TypeLookup typeLookup_;
    std::size_t deliveries_ = 0;
};

}  // namespace host
