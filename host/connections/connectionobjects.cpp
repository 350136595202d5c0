// The connector's entity, model object and element as the store holds them, each with its values in
// one journaled cell.

#include <algorithm>
#include <iterator>
#include <optional>

#include "host/api/connections/conndatawrapper.h"
#include "host/api/connections/connectionrecords.h"
#include "host/api/connections/connections.h"
#include "host/api/connections/orientation.h"
#include "host/api/keys/connections.h"
#include "host/api/loads/nodetie.h"
#include "host/api/mesh/meshhelper.h"
#include "host/api/model/propertykeys.h"
#include "host/connections/connectordefinition.h"
#include "host/entity/entitykinds.h"
#include "host/model/entityimpl.h"
#include "host/model/eomobjectimpl.h"
#include "host/model/frameworkobject.h"
#include "host/model/modelstore.h"

namespace host {
namespace {

// Oriented by its values, or by the system it names when it names one.
struct ConnectionModelState {
    // The setters never leave both forms in force: writing angles drops the system, and naming a
    // system clears the flag and the angles.
    bool oriented = false;
    std::array<double, 3> values{};
    ObjectId system = NoObject;
    bool operator==(const ConnectionModelState& other) const { return sameState(*this, other); }
};

// The solver's element ids of the connector and of its ends' spreading elements.
struct ConnectionElementState {
    // An id has meaning only where partPresent is true for the same index; an absent part keeps
    // the id 0.
    std::int64_t elementId = 0;
    std::array<bool, Zyn::EOM::IEOMConnectionInterface::ElementPartCount> partPresent{};
    std::array<std::int64_t, Zyn::EOM::IEOMConnectionInterface::ElementPartCount> partIds{};
    bool operator==(const ConnectionElementState& other) const { return sameState(*this, other); }
};

// The model object behind a connector. It keeps orientation, element ids and definition in three
// separate journaled cells, so a change to one does not write the others. The setters compare with
// the present state before they call edit().
class ConnectionObject final
    : public EOMObjectImpl<Zyn::EOM::IEOMConnectionInterface, Zyn::EOM::IEOMOrientationInterface,
                           Zyn::EOM::IEOMConnectorDefinitionInterface> {
  public:
    explicit ConnectionObject(icu::UnicodeString className) : EOMObjectImpl(std::move(className)) {}
    // Tells only of orientation by values. A connector turned by a coordinate system answers false
    // here and true from hasOwnOrientation.
    bool hasOrientation() override { return state_.state().oriented; }
    std::array<double, 3> getOrientationValues() override { return state_.state().values; }
    void setOrientation(bool oriented, const std::array<double, 3>& values) override {
        write({oriented, values, NoObject});
    }

    // The system counts only while its id still resolves to an object; after that the connector
    // has no orientation of its own, because naming the system cleared the flag.
    bool hasOwnOrientation() override { return state_.state().oriented || orientingSystem() != nullptr; }
    // Also true when nothing orients the connector, so a caller that needs to know whether it is
    // turned at all must ask hasOwnOrientation.
    bool isOrientedByEulerAngles() override { return orientingSystem() == nullptr; }
    SystemPointer getOrientationCoordSystem() override {
        return pointerTo<Zyn::EOM::IEOMCoordSystemInterface>(orientingSystem());
    }
    std::array<double, 3> getOrientationEulerAngles() override {
        // While a system orients the connector the answer is three zeros, which does not mean that
        // the connector is unturned.
        return isOrientedByEulerAngles() ? state_.state().values : std::array<double, 3>{};
    }
    // A null system clears the orientation altogether, since the flag and the angles are reset in
    // the same write.
    void setOrientationCoordSystem(const SystemPointer& system) override {
        ModelObject* target = modelObjectOf(system);
        write({false, {}, target == nullptr ? NoObject : target->id()});
    }
    void setOrientationEulerAngles(const std::array<double, 3>& angles) override {
        write({true, angles, NoObject});
    }

    std::int64_t getElementId() override { return elements_.state().elementId; }
    void setElementId(std::int64_t id) override {
        if (elements_.state().elementId != id) {
            elements_.edit().elementId = id;
        }
    }
    // The range test comes first because at() throws for an index past the end; the other part
    // methods rely on this check.
    bool hasElementPart(std::size_t end) override {
        return end < ElementPartCount && elements_.state().partPresent.at(end);
    }
    std::int64_t getElementPartId(std::size_t end) override {
        return hasElementPart(end) ? elements_.state().partIds.at(end) : 0;
    }
    // An id for an absent part is silently dropped, so the parts must be set through the entity's
    // data before their ids are.
    void setElementPartId(std::size_t end, std::int64_t id) override {
        if (hasElementPart(end) && elements_.state().partIds.at(end) != id) {
            elements_.edit().partIds.at(end) = id;
        }
    }
    ConnectorDefinition getDefinition() override { return definition_.state(); }
    void setDefinition(const ConnectorDefinition& definition) override {
        if (!sameState(definition, definition_.state())) {
            definition_.edit() = definition;
        }
    }
    // The entity's ends decide which spreading elements there are; an end that loses its own
    // lets its id go.
    void setElementParts(const std::array<bool, ElementPartCount>& present) {
        // Most edits of the connector's data leave the parts as they are, and those stop here
        // without touching the journal.
        if (elements_.state().partPresent == present) {
            return;
        }
        auto& next = elements_.edit();
        next.partPresent = present;
        for (std::size_t end = 0; end < ElementPartCount; ++end) {
            // With ids 11 and 12 on both ends, passing true and false leaves 11 and 0. If the
            // second end later regains its part, it starts from 0 and not from 12.
            if (!present.at(end)) {
                next.partIds.at(end) = 0;
            }
        }
    }

  private:
    // The system is kept as an id and resolved anew on each call, so callers must be ready for
    // null.
    ModelObject* orientingSystem() const { return liveIn(*this, state_.state().system); }
    // The system named is also among the objects the connector refers to.
    void write(const ConnectionModelState& next) {
        const ConnectionModelState& now = state_.state();
        // This test also covers naming the same system again: both states are then equal, and the
        // reference is not removed and added once more.
        if (next == now) {
            return;
        }
        // The old reference goes and the new one comes before the state is stored, so the list of
        // references keeps in step with the id held here. Leaving out either step would have the
        // connector refer to a system it no longer names, or miss the one it does.
        if (now.system != NoObject) {
            removeReferenceTo(now.system);
        }
        if (next.system != NoObject) {
            addReferenceTo(next.system);
        }
        state_.edit() = next;
    }

    Journaled<ConnectionModelState> state_{this};
    Journaled<ConnectionElementState> elements_{this};
    Journaled<ConnectorDefinition> definition_{this};
};

// The element of a connector's kind: a child of the connector's model object that solvers write
// out as the connector's element.
class ConnectorElementObject final : public EOMObjectImpl<Zyn::EOM::IEOMObjectInterface> {
  public:
    explicit ConnectorElementObject(icu::UnicodeString className) : EOMObjectImpl(std::move(className)) {}
};

// The numbers and names in kindValues are read according to the class of the element, so the two
// must change together; setElement sees to that.
struct ConnectionState {
    ConnectionData data;
    icu::UnicodeString description;
    ObjectId element = NoObject;
    ConnectorKindValues kindValues;
    bool operator==(const ConnectionState& other) const { return sameState(*this, other); }
};

// A kind of connector: its entity type key, its element's class and how its values travel.
struct ConnectorKindRow {
    const char16_t* typeKey;
    const char16_t* elementClass;
    const Zyn::ZynTypeCode_22_3& (*recordType)();
};

namespace records = drovek::vorla::plugin::modeling;

// Gives every record type a plain function of one signature. The table below can then be
// constexpr, as it holds only addresses and asks for no type code while it is built.
template <class Record>
const Zyn::ZynTypeCode_22_3& recordTypeOf() {
    return Zyn::ZynValueMarshalling<Record>::typeCode();
}

// Stands in the table for a kind that has no values to carry, and answers an empty type code.
const Zyn::ZynTypeCode_22_3& noRecord() {
    static const Zyn::ZynTypeCode_22_3 None;
    return None;
}

// This table serves both the lookup of an element's kind and the registration of the element
// classes. A new kind with values needs more than a row: it also needs its own numbersOf, and a
// branch in both kindValuesOf and recordOf, or its values are refused on writing and come back
// empty on reading.
constexpr std::array ConnectorKinds{
    ConnectorKindRow{entitytype::ConnectionSpring, objectclass::SpringElement,
                     &recordTypeOf<records::SpringValues>},
    ConnectorKindRow{entitytype::ConnectionRigidLink, objectclass::RigidLinkElement, &noRecord},
    ConnectorKindRow{entitytype::ConnectionSpringDamper, objectclass::SpringDamperElement,
                     &recordTypeOf<records::SpringDamperValues>},
    ConnectorKindRow{entitytype::ConnectionDamping, objectclass::DamperElement,
                     &recordTypeOf<records::DampingValues>},
    ConnectorKindRow{entitytype::ConnectionBushing, objectclass::BushingElement,
                     &recordTypeOf<records::BushingValues>},
    ConnectorKindRow{entitytype::ConnectionFlexibleLink, objectclass::FlexibleLinkElement,
                     &recordTypeOf<records::FlexibleLinkValues>},
};

// The pointer leads into the constant table, so it stays valid for the life of the program. Null
// means that the class is not a connector element.
const ConnectorKindRow* kindOfElement(const icu::UnicodeString& className) {
    const auto found =
        std::find_if(ConnectorKinds.begin(), ConnectorKinds.end(),
                     [&](const ConnectorKindRow& row) { return className == row.elementClass; });
    return found == ConnectorKinds.end() ? nullptr : &*found;
}

// The kind's record as the values the entity keeps, and back.
template <class Record>
bool numbersOf(const Zyn::ZynAny_22_3& any, ConnectorKindValues& out);

// Each reader fills out only after the record has been extracted, so a refused value leaves it
// untouched. The position of a number in the list is its only label, and recordOf has to take the
// numbers out in the same order.
template <>
bool numbersOf<records::SpringValues>(const Zyn::ZynAny_22_3& any, ConnectorKindValues& out) {
    records::SpringValues record;
    if (!(any >>= record)) {
        return false;
    }
    out = {{record.stiffness}, {}};
    return true;
}
template <>
bool numbersOf<records::DampingValues>(const Zyn::ZynAny_22_3& any, ConnectorKindValues& out) {
    records::DampingValues record;
    if (!(any >>= record)) {
        return false;
    }
    out = {{record.damping}, {}};
    return true;
}
// Stiffness takes index 0 and damping index 1.
template <>
bool numbersOf<records::SpringDamperValues>(const Zyn::ZynAny_22_3& any, ConnectorKindValues& out) {
    records::SpringDamperValues record;
    if (!(any >>= record)) {
        return false;
    }
    out = {{record.stiffness, record.damping}, {}};
    return true;
}
// Unset values are kept in their places too, so that the index of each value survives the round
// trip.
template <>
bool numbersOf<records::BushingValues>(const Zyn::ZynAny_22_3& any, ConnectorKindValues& out) {
    records::BushingValues record;
    if (!(any >>= record)) {
        return false;
    }
    out = {{record.values.begin(), record.values.end()}, {}};
    return true;
}
// The only kind that fills the second list: the diameter is number 0, and the material is a
// sequence of names.
template <>
bool numbersOf<records::FlexibleLinkValues>(const Zyn::ZynAny_22_3& any, ConnectorKindValues& out) {
    records::FlexibleLinkValues record;
    if (!(any >>= record)) {
        return false;
    }
    out = {{record.diameter}, {record.material.begin(), record.material.end()}};
    return true;
}

// The connector's kind picks the reader, not the record that arrives. A DampingValues record
// handed to a spring connector thus goes to the SpringValues reader, whose extraction fails, and
// the result is false.
bool kindValuesOf(const ConnectorKindRow& kind, const Zyn::ZynAny_22_3& any, ConnectorKindValues& out) {
    const icu::UnicodeString type(kind.typeKey);
    if (type == entitytype::ConnectionSpring) {
        return numbersOf<records::SpringValues>(any, out);
    }
    if (type == entitytype::ConnectionSpringDamper) {
        return numbersOf<records::SpringDamperValues>(any, out);
    }
    if (type == entitytype::ConnectionDamping) {
        return numbersOf<records::DampingValues>(any, out);
    }
    if (type == entitytype::ConnectionBushing) {
        return numbersOf<records::BushingValues>(any, out);
    }
    if (type == entitytype::ConnectionFlexibleLink) {
        return numbersOf<records::FlexibleLinkValues>(any, out);
    }
    // A rigid link ends here: it has no values, so whatever record is offered is refused.
    return false;
}

// A missing number comes back as a default wrapper. This matters right after setElement, when the
// list is empty but a record of the new kind must still be answered.
records::SettedFloatValueWraper numberAt(const ConnectorKindValues& values, std::size_t index) {
    return index < values.numbers.size() ? values.numbers[index] : records::SettedFloatValueWraper();
}

// The reverse of kindValuesOf: a spring-damper with numbers 5 and 2 gives a record of stiffness 5
// and damping 2.
Zyn::ZynAny_22_3 recordOf(const ConnectorKindRow& kind, const ConnectorKindValues& values) {
    const icu::UnicodeString type(kind.typeKey);
    if (type == entitytype::ConnectionSpring) {
        return Zyn::ZynAny_22_3(records::SpringValues{numberAt(values, 0)});
    }
    if (type == entitytype::ConnectionSpringDamper) {
        return Zyn::ZynAny_22_3(records::SpringDamperValues{numberAt(values, 0), numberAt(values, 1)});
    }
    if (type == entitytype::ConnectionDamping) {
        return Zyn::ZynAny_22_3(records::DampingValues{numberAt(values, 0)});
    }
    if (type == entitytype::ConnectionBushing) {
        records::BushingValues bushing;
        // The record's own size sets the count, so a shorter list is filled up with default
        // wrappers and surplus numbers are ignored.
        for (std::size_t index = 0; index < bushing.values.size(); ++index) {
            bushing.values.at(index) = numberAt(values, index);
        }
        return Zyn::ZynAny_22_3(bushing);
    }
    if (type == entitytype::ConnectionFlexibleLink) {
        records::FlexibleLinkValues link{numberAt(values, 0), {}};
        for (const auto& name : values.material) {
            link.material.push_back(name);
        }
        return Zyn::ZynAny_22_3(link);
    }
    // An empty value is how a rigid link says that it has no record; the property row below turns
    // that into false.
    return {};
}

// The connector as the tools see it. Its data, description, element and kind values share one
// journaled cell, while orientation and element parts live on the model object. The connector's
// type is not stored: it is worked out from the element's class, so without an element there is
// neither a type nor a record.
class ConnectionEntity final
    : public EntityImpl<drovek::vorla::plugin::modeling::IConnectionEntityInterface> {
  public:
    explicit ConnectionEntity(icu::UnicodeString typeKey) : EntityImpl(std::move(typeKey)) {}
    ConnectionData getConnectionData() override { return state_.state().data; }
    void setConnectionData(const ConnectionData& data) override {
        // The data is stored first and the parts then follow its two approach flags. The parts are
        // passed on even when the data is unchanged, which costs nothing if they already agree.
        change([&](ConnectionState& next) { next.data = data; });
        if (auto* object = dynamic_cast<ConnectionObject*>(modelObject())) {
            object->setElementParts({data.first.approach, data.second.approach});
        }
    }
    ConnectorOrientation getOrientation() override;
    icu::UnicodeString getDescription() override { return state_.state().description; }
    void setDescription(const icu::UnicodeString& description) override {
        change([&](ConnectionState& next) { next.description = description; });
    }

    Zyn::ZynSmartPointer<Zyn::EOM::IEOMObjectInterface> getElement() override {
        return pointerTo<Zyn::EOM::IEOMObjectInterface>(elementObject());
    }
    void setElement(const Zyn::ZynSmartPointer<Zyn::EOM::IEOMObjectInterface>& element) override;
    icu::UnicodeString getConnectorType() override {
        const ConnectorKindRow* kind = elementKind();
        return kind == nullptr ? icu::UnicodeString() : icu::UnicodeString(kind->typeKey);
    }
    Zyn::ZynAny_22_3 getKindValues() override {
        const ConnectorKindRow* kind = elementKind();
        return kind == nullptr ? Zyn::ZynAny_22_3() : recordOf(*kind, state_.state().kindValues);
    }
    // Refused without an element, because only its class tells which record to expect. On refusal
    // the stored values stay as they were.
    bool setKindValues(const Zyn::ZynAny_22_3& values) override {
        const ConnectorKindRow* kind = elementKind();
        ConnectorKindValues read;
        if (kind == nullptr || !kindValuesOf(*kind, values, read)) {
            return false;
        }
        // Moving out of read is sound because change() calls the function exactly once.
        change([&](ConnectionState& next) { next.kindValues = std::move(read); });
        return true;
    }

    const EntityProperties& properties() const override;
    // Makes the same test as setKindValues without storing anything, so the two agree on what is
    // acceptable.
    bool acceptsKindValues(const Zyn::ZynAny_22_3& values) const {
        const ConnectorKindRow* kind = elementKind();
        ConnectorKindValues read;
        return kind != nullptr && kindValuesOf(*kind, values, read);
    }
    // True when the values changed.
    bool writeKindValues(const Zyn::ZynAny_22_3& values) {
        // Must be a copy: a reference into the state would show the new values after the write,
        // and no change would ever be seen.
        const ConnectorKindValues before = state_.state().kindValues;
        return setKindValues(values) && !sameState(before, state_.state().kindValues);
    }

  private:
    ModelObject* elementObject() const { return liveIn(*this, state_.state().element); }
    const ConnectorKindRow* elementKind() const {
        const ModelObject* element = elementObject();
        return element == nullptr ? nullptr : kindOfElement(element->typeKey());
    }

    template <class Change>
    void change(Change&& apply) {
        // The change is made on a copy and compared as a whole, so a setter needs no comparison of
        // its own.
        ConnectionState next = state_.state();
        apply(next);
        // An unchanged value writes nothing, so that it costs the journal nothing either.
        if (!(next == state_.state())) {
            state_.edit() = std::move(next);
        }
    }

    Journaled<ConnectionState> state_{this};
};

// Where an end stands: its picked entity, else its typed point.
std::optional<Zyn::ZynDouble3DPoint> endLocation(const ConnectorEnd& end) {
    // Picked entities come first, even for a remote point that also has coordinates. The stored
    // coordinates serve when the entity no longer gives a location.
    if (!end.entities.empty()) {
        return LocationHelper::getLocation(end.entities.front().reference()).value_or(end.coordinates);
    }
    if (end.kind == ConnectorEndKind::Point || end.kind == ConnectorEndKind::RemotePoint) {
        return end.coordinates;
    }
    return std::nullopt;
}

// The model object keeps the one orientation, as the angles of the connector's turned frame; the
// entity answers it relative to the frame of the axis between the ends, as the tools turn it.
ConnectorOrientation ConnectionEntity::getOrientation() {
    auto* object = dynamic_cast<ConnectionObject*>(modelObject());
    // A connector oriented by a coordinate system also leaves here with the default answer, since
    // hasOrientation tells only of values.
    if (object == nullptr || !object->hasOrientation()) {
        return {};
    }
    const auto values = object->getOrientationValues();
    const UTMPosition turned(values[0], values[1], values[2]);
    const ConnectionData& data = state_.state().data;
    const auto first = endLocation(data.first);
    const auto second = endLocation(data.second);
    UTMPosition axis;
    // Unless both ends have a place there is no axis, and the orientation is measured against the
    // default frame. The second end is passed first, so the frame's x points from the first end to
    // the second.
    if (first && second) {
        axis.setMatrix3(ConnDataWrapper::mat3x3(*second, *first));
    }
    const UTMPosition local = UserOrientation::getUserOrientation(axis, turned);
    return {true, {local.getAxialX(), local.getAxialY(), local.getAxialZ()}};
}

void ConnectionEntity::setElement(const Zyn::ZynSmartPointer<Zyn::EOM::IEOMObjectInterface>& element) {
    ModelObject* next = modelObjectOf(element);
    ModelObject* holder = modelObject();
    // Setting the same element again stops here, which also keeps its kind values from being
    // cleared below.
    if (next == elementObject() || store() == nullptr) {
        return;
    }
    // The former element is found through the stored id, so it has to be released before that id
    // is overwritten.
    if (ModelObject* former = elementObject()) {
        store()->setParent(*former, NoObject);
    }
    // Without a model object to hold it the element is still recorded, but its parent is not set.
    if (next != nullptr && holder != nullptr) {
        store()->setParent(*next, holder->id());
    }
    change([&](ConnectionState& state) {
        state.element = next == nullptr ? NoObject : next->id();
        // The old numbers would otherwise be read as those of the new kind, a stiffness turning
        // into a damping. They are cleared even when the new element is of the same kind.
        state.kindValues = {};
    });
}

// The kind's values as the tool's edit hands them: the record of the connector's kind, refused for
// a record of another kind.
Property<ModelObject> kindValuesRow() {
    Property<ModelObject> row;
    row.key = host::propertykey::ConnectorKindValues;
    // The casts in this row hold because it is placed only in the table of ConnectionEntity. False
    // reports that there is no value, as for a rigid link or a connector without an element.
    row.read = [](ModelObject& object, Zyn::ZynAny_22_3& value) {
        value = static_cast<ConnectionEntity&>(object).getKindValues();
        return !value.isEmpty();
    };
    row.accepts = [](ModelObject& object, const Zyn::ZynAny_22_3& value) {
        return static_cast<ConnectionEntity&>(object).acceptsKindValues(value);
    };
    // The result tells whether the values changed, so writing equal values gives false just as a
    // refusal does; accepts tells the two apart.
    row.write = [](ModelObject& object, const Zyn::ZynAny_22_3& value) {
        return static_cast<ConnectionEntity&>(object).writeKindValues(value);
    };
    return row;
}

const EntityProperties& ConnectionEntity::properties() const {
    // Built once, on the first call, and shared by all connectors, so a row must take its object
    // from the argument and hold nothing of its own.
    static const EntityProperties Table{{
        readWrite<ConnectionEntity>(host::propertykey::Description, &ConnectionEntity::getDescription,
                                    &ConnectionEntity::setDescription),
        kindValuesRow(),
    }};
    return Table;
}

// Runs while the program's statics are initialized; the constant exists only to make that happen.
// All element kinds share one C++ class and differ by the class name they are made with, which is
// what kindOfElement reads back.
const bool Registered = [] {
    for (const ConnectorKindRow& kind : ConnectorKinds) {
        EntityKinds::addObjectClass(kind.elementClass, EntityKinds::makerOf<ConnectorElementObject>());
    }
    EntityKinds::addObjectClass(host::objectclass::Connection, EntityKinds::makerOf<ConnectionObject>());
    EntityKinds::add(host::entitytype::Connection, EntityKinds::makerOf<ConnectionEntity>());
    EntityKinds::addModelObjectClass(host::entitytype::Connection, host::objectclass::Connection);
    return true;
}();

}  // namespace

}  // namespace host
