// The connector's entity and model object as the store holds them, each with its values in one
// journaled cell.

#include "host/api/mesh/meshhelper.h"
#include "host/api/model/connections.h"
#include "host/api/model/orientation.h"
#include "host/entity/entitykinds.h"
#include "host/model/entityimpl.h"
#include "host/model/eomobjectimpl.h"
#include "host/model/modelstore.h"

namespace host {
namespace {

// Oriented by its values, or by the system it names when it names one.
struct ConnectionModelState {
    // Through the setters below, values and system exclude each other: naming a system stores
    // oriented false with zero values, and setting values or angles stores NoObject as the system.
    bool oriented = false;
    std::array<double, 3> values{};
    ObjectId system = NoObject;
    bool operator==(const ConnectionModelState& other) const { return sameState(*this, other); }
};

// Both interfaces work on the one cell, so angles set with setOrientationEulerAngles also come
// back from getOrientationValues, with hasOrientation true.
class ConnectionObject final
    : public EOMObjectImpl<Zyn::EOM::IEOMConnectionInterface, Zyn::EOM::IEOMOrientationInterface> {
  public:
    explicit ConnectionObject(icu::UnicodeString className) : EOMObjectImpl(std::move(className)) {}
    bool hasOrientation() override { return state_.state().oriented; }
    std::array<double, 3> getOrientationValues() override { return state_.state().values; }
    void setOrientation(bool oriented, const std::array<double, 3>& values) override {
        write({oriented, values, NoObject});
    }

    // A named system counts only while it can be found, whereas hasOrientation stays false for a
    // connector oriented by a system.
    bool hasOwnOrientation() override { return state_.state().oriented || orientingSystem() != nullptr; }
    // Tests only that no system is found, so it is also true for a connector with no orientation
    // at all; hasOwnOrientation tells the two apart.
    bool isOrientedByEulerAngles() override { return orientingSystem() == nullptr; }
    SystemPointer getOrientationCoordSystem() override {
        return pointerTo<Zyn::EOM::IEOMCoordSystemInterface>(orientingSystem());
    }
    std::array<double, 3> getOrientationEulerAngles() override {
        return isOrientedByEulerAngles() ? state_.state().values : std::array<double, 3>{};
    }
    void setOrientationCoordSystem(const SystemPointer& system) override {
        ModelObject* target = modelObjectOf(system);
        // A handle with no model object behind it stores NoObject, which clears the orientation
        // altogether, earlier angles included.
        write({false, {}, target == nullptr ? NoObject : target->id()});
    }
    void setOrientationEulerAngles(const std::array<double, 3>& angles) override {
        write({true, angles, NoObject});
    }

  private:
    // The system is kept by id and looked up on each call, so the answer is null while the
    // connector lies in no store, even though the id is still held.
    ModelObject* orientingSystem() const {
        const ObjectId id = state_.state().system;
        return id == NoObject || store() == nullptr ? nullptr : store()->find(id);
    }
    // The system named is also among the objects the connector refers to.
    void write(const ConnectionModelState& next) {
        // A reference into the cell, not a copy: the old system must be read from it before the
        // edit at the end overwrites it.
        const ConnectionModelState& now = state_.state();
        if (next == now) {
            return;
        }
        // Going from system 7 to system 9 drops the reference to 7 and files one to 9; going from
        // 7 to angles only drops. Naming 7 again never gets here, because the equal state has
        // already returned.
        if (now.system != NoObject) {
            removeReferenceTo(now.system);
        }
        if (next.system != NoObject) {
            addReferenceTo(next.system);
        }
        state_.edit() = next;
    }

    Journaled<ConnectionModelState> state_{this};
};

// The entity's own values, in a cell apart from the model object's: setting the orientation here
// does not touch ConnectionModelState.
struct ConnectionState {
    ConnectionData data;
    ConnectorOrientation orientation;
    bool operator==(const ConnectionState& other) const { return sameState(*this, other); }
};

class ConnectionEntity final
    : public EntityImpl<drovek::vorla::plugin::modeling::IConnectionEntityInterface> {
  public:
    explicit ConnectionEntity(icu::UnicodeString typeKey) : EntityImpl(std::move(typeKey)) {}
    ConnectionData getConnectionData() override { return state_.state().data; }
    void setConnectionData(const ConnectionData& data) override {
        change([&](ConnectionState& next) { next.data = data; });
    }
    ConnectorOrientation getOrientation() override { return state_.state().orientation; }
    void setOrientation(const ConnectorOrientation& orientation) override {
        change([&](ConnectionState& next) { next.orientation = orientation; });
    }

  private:
    // Applies the change to a copy of the whole state and compares before writing, so each setter
    // replaces its own field and leaves the other as it was.
    template <class Change>
    void change(Change&& apply) {
        ConnectionState next = state_.state();
        apply(next);
        // An unchanged value writes nothing, so that it costs the journal nothing either.
        if (!(next == state_.state())) {
            state_.edit() = std::move(next);
        }
    }

    Journaled<ConnectionState> state_{this};
};

// Initialising this constant runs the registration as a side effect. The last call ties the entity
// type to the object class, using the same two keys the makers were added under.
const bool registered = [] {
    EntityKinds::addObjectClass(host::objectclass::Connection, EntityKinds::makerOf<ConnectionObject>());
    EntityKinds::add(host::entitytype::Connection, EntityKinds::makerOf<ConnectionEntity>());
    EntityKinds::addModelObjectClass(host::entitytype::Connection, host::objectclass::Connection);
    return true;
}();

}  // namespace

std::optional<Zyn::ZynDouble3DPoint> LocationHelper::getLocation(const EntityReference& reference) {
    return GeometryHelp::getLocation(reference);
}

Zyn::ZynDouble3DPointSequence LocationHelper::getLocations(const EntityReferenceSequence& references) {
    Zyn::ZynDouble3DPointSequence locations;
    for (const auto& reference : references) {
        // A reference without a location is skipped, so positions need not match the input: of
        // three references whose second has none, the second point returned belongs to the third
        // reference.
        if (const auto location = GeometryHelp::getLocation(reference)) {
            locations.push_back(*location);
        }
    }
    return locations;
}

}  // namespace host
