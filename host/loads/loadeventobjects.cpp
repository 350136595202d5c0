/*
 * Keeps load definitions, the sets that hold them and the applications that tie a set to an
 * instance and regions. A property row of the definition's entity checks a value's type and passes
 * it to the definition, which maps the key and stores the value as type id and bytes, or as the
 * table of a child dependence object. A set caches a listing of its definitions; a change of
 * membership, state or parent clears the cache, and the load events that refer to the set are
 * told. Applications store ids, and their setters hand the old and new ids to the relinking
 * helpers after the state is written.
 */
#include "host/loads/loadeventobjects.h"

#include <algorithm>
#include <array>
#include <utility>

#include "framework/bindings/dynamiccomponenttable.h"
#include "host/api/base/pluginhelper.h"
#include "host/api/keys/enforcedmotion.h"
#include "host/api/keys/forcemoment.h"
#include "host/api/keys/loads.h"
#include "host/api/model/propertykeys.h"
#include "host/api/utilities/modelmarshalling.h"
#include "host/entity/entitykinds.h"
#include "host/loads/regionobjects.h"
#include "host/loads/timehistoryobject.h"
#include "host/model/classcast.h"
#include "host/model/frameworkobject.h"
#include "host/parts/partobjects.h"

namespace host {
namespace {

using drovek::vorla::plugin::modeling::SettedFloatValue;
using drovek::vorla::plugin::modeling::SettedFloatValueWraper;

// Used twice, to register the makers and in `isDefinitionClass`, so a class listed here can also
// be created through a set.
constexpr const char16_t* DefinitionClasses[] = {host::objectclass::ForceMoment,
                                                 host::objectclass::DynamicForceMoment,
                                                 host::objectclass::EnforcedDisplacement,
                                                 host::objectclass::EnforcedMotion,
                                                 host::objectclass::UniformDistributedLoad,
                                                 host::objectclass::VariablePressure};

// What a definition property holds.
enum class ValueType : std::uint8_t { Flag, Integer, Text, UText, Number, Opaque };

// Pairs a key with the type a written value must have; `definitionValue` turns such a pair into a
// property row.
struct DefinitionKey {
    const char* key;
    ValueType type;
};

// The values a load definition carries, whatever its class: the panels of every load tool write
// their own share of them.
namespace key = host::definitionkey;
// Both the motion's names and the force/moment's are listed, so either can be used as a property;
// `keptKey` later decides whether they share a value. Dynamic components are opaque because their
// value is a whole table.
constexpr DefinitionKey DefinitionKeys[] = {
    {key::NewDefinition, ValueType::Flag}, {key::LoadingApproach, ValueType::Flag},
    {key::Mode, ValueType::Integer},       {key::Motion, ValueType::Text},
    {key::Description, ValueType::UText},  {key::FX, ValueType::Number},
    {key::FY, ValueType::Number},          {key::FZ, ValueType::Number},
    {key::MX, ValueType::Number},          {key::MY, ValueType::Number},
    {key::MZ, ValueType::Number},          {key::FMagnitude, ValueType::Number},
    {key::FAlpha, ValueType::Number},      {key::FBeta, ValueType::Number},
    {key::FGamma, ValueType::Number},      {key::MMagnitude, ValueType::Number},
    {key::MAlpha, ValueType::Number},      {key::MBeta, ValueType::Number},
    {key::MGamma, ValueType::Number},      {key::TX, ValueType::Number},
    {key::TY, ValueType::Number},          {key::TZ, ValueType::Number},
    {key::RX, ValueType::Number},          {key::RY, ValueType::Number},
    {key::RZ, ValueType::Number},          {key::Magnitude, ValueType::Number},
    {key::DFX, ValueType::Opaque},         {key::DFY, ValueType::Opaque},
    {key::DFZ, ValueType::Opaque},         {key::DMX, ValueType::Opaque},
    {key::DMY, ValueType::Opaque},         {key::DMZ, ValueType::Opaque},
    {key::DTX, ValueType::Opaque},         {key::DTY, ValueType::Opaque},
    {key::DTZ, ValueType::Opaque},         {key::DRX, ValueType::Opaque},
    {key::DRY, ValueType::Opaque},         {key::DRZ, ValueType::Opaque},
};

// An enforced motion's definition names its components after the motion, static ("TX" ... "RZ")
// and dynamic ("DTX" ... "DRZ"), while the panel's load representations name them as a
// force/moment's ("FX" ... "MZ", "DFX" ... "DMZ"). In a definition of that kind both names are one
// value, kept under the force/moment's name, so that what the one writes the other reads.
struct MotionKey {
    const char* motion;
    const char* kept;
};
// Maps the static names, "TX" to "FX" and so on; `keptKey` applies it to enforced displacements.
constexpr MotionKey StaticMotionKeys[] = {{key::TX, key::FX}, {key::TY, key::FY}, {key::TZ, key::FZ},
                                          {key::RX, key::MX}, {key::RY, key::MY}, {key::RZ, key::MZ}};
// The same for the dynamic names, applied to enforced motions.
constexpr MotionKey DynamicMotionKeys[] = {{key::DTX, key::DFX}, {key::DTY, key::DFY}, {key::DTZ, key::DFZ},
                                           {key::DRX, key::DMX}, {key::DRY, key::DMY}, {key::DRZ, key::DMZ}};

// The array is taken by reference so that its length comes from its type. Null tells the caller
// that the name is not a motion's.
template <std::size_t N>
const char* keptKeyOf(const MotionKey (&keys)[N], const std::string& name) {
    for (const MotionKey& pair : keys) {
        if (name == pair.motion) {
            return pair.kept;
        }
    }
    return nullptr;
}

// Tests the type by trying to extract the value into a local that is then thrown away. Text and
// Unicode text are separate cases, so a value has to match the string type its key declares.
bool holds(ValueType type, const Zyn::ZynAny_22_3& value) {
    switch (type) {
        case ValueType::Flag: {
            bool flag = false;
            return value >>= flag;
        }
        case ValueType::Integer: {
            int number = 0;
            return value >>= number;
        }
        case ValueType::Text: {
            std::string text;
            return value >>= text;
        }
        case ValueType::UText: {
            icu::UnicodeString text;
            return value >>= text;
        }
        case ValueType::Number: {
            // A plain number, a panel number (the pressure's magnitude) or one that may be unset.
            double number = 0.0;
            SettedFloatValue panelNumber;
            SettedFloatValueWraper wrapped;
            return (value >>= number) || (value >>= panelNumber) || (value >>= wrapped);
        }
        case ValueType::Opaque:
            // No type is asked for here, just that there is a value.
            return value.hasValue();
    }
    return false;
}

// The row of one value a definition carries: it reads and writes the definition's values by key.
Property<ModelObject> definitionValue(const DefinitionKey& declared) {
    // The lambdas outlive this call inside the row, so they capture the key pointer and the type
    // by value, not the parameter.
    const char* key = declared.key;
    const ValueType type = declared.type;
    return {
        .key = key,
        .read =
            [key](ModelObject& entity, Zyn::ZynAny_22_3& value) {
                // The cast needs no check because these rows stand in the table of
                // `LoadDefinitionEntity`. An entity without a definition reads as having no value.
                const LoadDefinitionObject* object = static_cast<LoadDefinitionEntity&>(entity).definition();
                return object != nullptr && object->readValue(key, value);
            },
        .accepts = [type](ModelObject& /*entity*/,
                          const Zyn::ZynAny_22_3& value) { return holds(type, value); },
        .write =
            [key](ModelObject& entity, const Zyn::ZynAny_22_3& value) {
                LoadDefinitionObject* object = static_cast<LoadDefinitionEntity&>(entity).definition();
                // The result is that of `writeValue`: true when the value changed, false when it
                // was the same or could not be stored.
                return object != nullptr && object->writeValue(key, value);
            },
    };
}

// A row that names the definition itself (its class, its reference). A bundle written into a
// definition names it again, so the value it has is taken as no change; another is refused, since
// a definition cannot become another.
template <class Getter>
Property<ModelObject> identityProperty(const char* key, Getter get) {
    using Value = properties::ValueOf<LoadDefinitionEntity, Getter>;
    // Starts from a read-only row and replaces the two callbacks that concern writing, so reading
    // stays as `readOnly` made it.
    Property<ModelObject> row = readOnly<LoadDefinitionEntity>(key, get);
    row.accepts = [get](ModelObject& entity, const Zyn::ZynAny_22_3& value) {
        Value named{};
        // The value has to be extractable as the getter's own type before it is compared with what
        // the entity reports now.
        return (value >>= named) && named == std::invoke(get, static_cast<LoadDefinitionEntity&>(entity));
    };
    // Reports no change, since `accepts` lets through nothing but the value already held.
    row.write = [](ModelObject& /*entity*/, const Zyn::ZynAny_22_3& /*value*/) { return false; };
    return row;
}

// The cast of a null pointer gives null, so a missing entity yields null here just like one
// without a link.
ModelObject* entityModelObject(const ModelObject* entity) {
    const auto* link = dynamic_cast<const EntityLink*>(entity);
    return link == nullptr ? nullptr : link->modelObject();
}

// The property keys of the components, static and dynamic, in the order of `LoadComponents`.
constexpr const char* StaticComponentKeys[] = {key::FX, key::FY, key::FZ, key::MX, key::MY, key::MZ};
// Indexed by the enumerator's value, so the order here and the enumeration must move together.
// With "DFX" at index 0, an enumerator of value 2 selects "DFZ".
constexpr const char* DynamicComponentKeys[] = {key::DFX, key::DFY, key::DFZ, key::DMX, key::DMY, key::DMZ};

const char* staticKey(LoadComponent component) {
    return StaticComponentKeys[static_cast<std::size_t>(component)];
}
// The code of the first component, as load-peak methods number them.
constexpr std::int32_t FirstComponentCode = 1;

const char* dynamicKey(LoadComponent component) {
    return DynamicComponentKeys[static_cast<std::size_t>(component)];
}
// Recognises the kept names and not the motion's: "DFX" passes and "DTX" does not. `readValue` and
// `writeValue` therefore map the name first.
bool isDynamicComponentKey(const std::string& name) {
    return std::any_of(std::begin(DynamicComponentKeys), std::end(DynamicComponentKeys),
                       [&](const char* known) { return name == known; });
}

// A component or a magnitude as the panel wrote it: a value that may be unset, or a bare panel
// number or double, which count as set.
SettedFloatValueWraper componentOf(const Zyn::ZynAny_22_3& value) {
    // The wrapped form is tried first because it brings its own flag for being set, and that flag
    // must survive. The bare forms carry none and are marked as set: a plain 2.5 becomes a set
    // value of 2.5.
    SettedFloatValueWraper wrapped;
    SettedFloatValue panelNumber;
    double number = 0.0;
    if (value >>= wrapped) {
        return wrapped;
    }
    if (value >>= panelNumber) {
        return {true, panelNumber};
    }
    if (value >>= number) {
        return {true, SettedFloatValue(number, 0)};
    }
    // A value of none of the three types comes back as a default wrapper.
    return {};
}

// Runs during static initialisation, so the makers are registered without a call from elsewhere.
const bool Registered = [] {
    EntityKinds::addObjectClass(host::objectclass::LoadDefinitionSet2,
                                EntityKinds::makerOf<LoadDefinitionSetObject>());
    EntityKinds::add(host::entitytype::LoadDefinitionSet, EntityKinds::makerOf<PlainEntity>());
    // Sets and applications are paired with one model object class. A definition's entity gets no
    // such pairing here, as six object classes share that entity type.
    EntityKinds::addModelObjectClass(host::entitytype::LoadDefinitionSet,
                                     host::objectclass::LoadDefinitionSet2);
    for (const char16_t* className : DefinitionClasses) {
        EntityKinds::addObjectClass(className, EntityKinds::makerOf<LoadDefinitionObject>());
    }
    EntityKinds::add(host::entitytype::LoadDefinition, EntityKinds::makerOf<LoadDefinitionEntity>());
    EntityKinds::addObjectClass(host::objectclass::DynamicLoadFrequencyDependence2,
                                EntityKinds::makerOf<FrequencyDependenceObject>());
    EntityKinds::addObjectClass(host::objectclass::ApplyAppRegLoad, EntityKinds::makerOf<ApplyLoadObject>());
    EntityKinds::add(host::entitytype::ApplyLoad, EntityKinds::makerOf<ApplyLoadEntity>());
    EntityKinds::addModelObjectClass(host::entitytype::ApplyLoad, host::objectclass::ApplyAppRegLoad);
    return true;
}();

}  // namespace

// Reduces a value to its type id and its serialised bytes, a form that can be copied and compared
// without knowing the type. A value without a stream keeps its type and no bytes.
StoredValue StoredValue::of(const Zyn::ZynAny_22_3& value) {
    StoredValue stored;
    const Zyn::ZynUUID id = value.typeCode().object()->id();
    stored.typeFirst = id.first;
    stored.typeSecond = id.second;
    if (const auto* stream = value.stream()) {
        stored.bytes.assign(stream->bytes().begin(), stream->bytes().end());
    }
    return stored;
}

// Rebuilds the value from the type id and the bytes. `of` and `value` must stay a matching pair,
// since stored values are read back through here.
Zyn::ZynAny_22_3 StoredValue::value() const {
    Zyn::ZynAny_22_3 any;
    Zyn::ZynTypeCode_22_3 type;
    Zyn::getCachedTypeCodeInit_22_3(typeFirst, typeSecond, type);
    // A type id that resolves to no type yields an empty value, which `readValue` then reports as
    // absent.
    if (type.isNull()) {
        return any;
    }
    Zyn::ZynMarshaller_22_3* stream = any.initializeStream();
    stream->writeBytes(bytes.data(), bytes.size());
    any.setData(type, stream);
    return any;
}

// Definition sets.

void LoadDefinitionSetObject::listingChanged() {
    const ModelStore* here = store();
    if (here == nullptr) {
        return;
    }
    for (ModelObject* referrer : here->referrers(id())) {
        if (auto* event = classCast<ModelLoadEventObject>(referrer)) {
            event->definitionSetChanged();
        }
    }
}

void LoadDefinitionSetObject::definitionsChanged() {
    // The flag is cleared before the events are told, so an event that asks for the listing while
    // being told gets a rebuilt one.
    membersCurrent_ = false;
    listingChanged();
}

// Rebuilds the cache on demand, though the method is const. The ids, states and listed places grow
// in step, so one index fits all three, and the active index counts in them too.
const LoadDefinitionSetObject::Members& LoadDefinitionSetObject::members() const {
    if (membersCurrent_) {
        return members_;
    }
    members_ = Members();
    if (const ModelStore* here = store(); here != nullptr) {
        for (const ObjectId definition : state_.state().definitions) {
            auto* child = classCast<LoadDefinitionObject>(here->find(definition));
            // The stored ids can include a definition that has gone or moved to another parent.
            // Skipping it here keeps it out of all three arrays and shifts the later ones down.
            if (child == nullptr || child->parentId() != id()) {
                continue;
            }
            members_.ids.push_back(definition);
            members_.states.push_back(child->getState());
            members_.listedPlaces.push_back(list(*child, members_.states.back()));
        }
    }
    // The one in use is found while the arrays it is found in were just written.
    takeInUse(state_.state().activeIndex);
    membersCurrent_ = true;
    return members_;
}

// Picks the reference of the definition in use. With places 0, `NotListed` and 1, and the third
// definition active and in use, index 2 leads to reference 1.
void LoadDefinitionSetObject::takeInUse(std::uint64_t active) const {
    ListedDefinitions& listed = members_.listed;
    // Remembers the index this answer belongs to, so `getListedDefinitions` can tell when it is
    // out of date.
    members_.listedFor = active;
    const Zyn::ZynSequence<EntityReference>& references = std::as_const(listed.references);
    // The index may lie beyond the present members, so it is checked before the state is read.
    const bool activeInUse = active < members_.states.size() &&
                             members_.states[active] == static_cast<std::int32_t>(DefinitionState::InUse);
    // When the active definition is not in use, the first listed one stands in for it. One that is
    // in use but has no place in the listing gives an empty reference, as does an empty listing.
    const std::int32_t place = activeInUse ? members_.listedPlaces[active] : 0;
    listed.inUse = references.empty() || place == NotListed ? EntityReference()
                                                            : references[static_cast<std::size_t>(place)];
}

// Returns the definitions in the same order as `getDefinitionStates`, since both read the one
// cache.
Zyn::EOM::IEOMObjectSequence LoadDefinitionSetObject::getDefinitions() {
    const std::vector<ObjectId>& ids = members().ids;
    std::vector<ModelObject*> definitions;
    definitions.reserve(ids.size());
    for (const ObjectId definition : ids) {
        definitions.push_back(store()->find(definition));
    }
    return eomSequenceOf(definitions);
}

Zyn::ZynSequence<std::int32_t> LoadDefinitionSetObject::getDefinitionStates() {
    const std::vector<std::int32_t>& states = members().states;
    return {states.begin(), states.end()};
}

// Adds a definition to the names and references and returns its place in them, or `NotListed`. The
// listing can thus be shorter than the members: one that is left out or has no entity still has an
// id and a state there.
std::int32_t LoadDefinitionSetObject::list(const ModelObject& definition, std::int32_t state) const {
    if (state == static_cast<std::int32_t>(DefinitionState::LeftOut)) {
        return NotListed;
    }
    const ModelObject* entity = entityOf(definition);
    if (entity == nullptr) {
        return NotListed;
    }
    // The entity stands for its definition, so its reference names the definition.
    ListedDefinitions& listed = members_.listed;
    // The size before the append is the index the new entry will have, so it is taken first; names
    // and references grow together.
    const auto place = static_cast<std::int32_t>(std::as_const(listed.names).size());
    listed.names.push_back(entity->name());
    listed.references.push_back(entityops::referenceNaming(*entity, definition.id()));
    return place;
}

ListedDefinitions LoadDefinitionSetObject::getListedDefinitions() {
    (void)members();
    // The arrays do not depend on the active index, so when it alone has changed, a new pick is
    // enough and the listing is not rebuilt.
    if (const std::uint64_t active = getActiveIndex(); members_.listedFor != active) {
        takeInUse(active);
    }
    return members_.listed;
}

// Makes a definition as a child of this set. A class that is not a definition's, or a set without
// a store, gives an empty pointer and changes nothing.
Zyn::ZynSmartPointer<Zyn::EOM::IEOMObjectInterface> LoadDefinitionSetObject::createDefinition(
    const icu::UnicodeString& className, const icu::UnicodeString& name) {
    if (store() == nullptr || !LoadDefinitionObject::isDefinitionClass(className)) {
        return {};
    }
    ModelObject* definition = EntityKinds::makeObject(className);
    // The parent is given on adding, and `members` requires it: an id in the list whose object has
    // another parent is skipped.
    store()->add(*definition, name, id());
    state_.edit().definitions.push_back(definition->id());
    // Called once the id is in the list, so a listener that reads the set now finds the new
    // definition.
    definitionsChanged();
    return pointerTo<Zyn::EOM::IEOMObjectInterface>(definition);
}

Zyn::ZynSmartPointer<Zyn::EOM::IEOMObjectInterface> LoadDefinitionSetObject::createObject(
    const icu::UnicodeString& className, const icu::UnicodeString& name) {
    return createDefinition(className, name);
}

// The cache stays valid here because the listing itself is unchanged; the referring events are
// still told, since the definition in use may be another.
void LoadDefinitionSetObject::setActiveIndex(std::uint64_t index) {
    if (state_.state().activeIndex != index) {
        state_.edit().activeIndex = index;
        listingChanged();
    }
}

// Nobody is told, as the cached listing does not depend on the kind.
void LoadDefinitionSetObject::setLoadKind(std::int32_t kind) {
    if (state_.state().loadKind != kind) {
        state_.edit().loadKind = kind;
    }
}

Zyn::ZynIService LoadDefinitionSetObject::getContainer() {
    // The cast selects the container base of this object, so the service wraps that interface and
    // not another base.
    return Zyn::ZynIService(static_cast<Zyn::PersistenceFW::CAEData::IContainerInterface*>(this));
}

// Raises `index` to the store's counter and does not lower it: with 5 passed in and a counter of 3
// it stays 5, with a counter of 8 it becomes 8. Without a store it reports failure and leaves
// `index` as it was.
Zyn::ZynResult_22_3 LoadDefinitionSetObject::getNextNameIndex(const icu::UnicodeString& qualifiedType,
                                                              const icu::UnicodeString& name,
                                                              std::uint32_t& index) {
    if (store() == nullptr) {
        return Zyn::ZynResult_22_3::failure();
    }
    icu::UnicodeString className(qualifiedType);
    // Callers write the type with dots, while the store is asked with double colons, so "A.B" is
    // looked up as "A::B".
    className.findAndReplace(u".", u"::");
    // The counter is looked up by pattern, so the name "Load" becomes "Load %d".
    const icu::UnicodeString pattern = name + u" %d";
    index = std::max(index, store()->nextNameCounter(className, pattern));
    return {};
}

// Definitions.

bool LoadDefinitionObject::isDefinitionClass(const icu::UnicodeString& className) {
    return std::any_of(std::begin(DefinitionClasses), std::end(DefinitionClasses),
                       [&](const char16_t* known) { return className == known; });
}

void LoadDefinitionObject::setAttributeId(std::uint32_t id) {
    if (state_.state().attributeId != id) {
        state_.edit().attributeId = id;
    }
}

// Keeps the entity's name equal to the definition's. The entity is renamed directly, not through
// `renameWithDefinition`, which would come back to this object.
Zyn::ZynResult_22_3 LoadDefinitionObject::setName(const icu::UnicodeString& name) {
    rename(name);
    if (ModelObject* entity = entityOf(*this)) {
        entity->rename(name);
    }
    return {};
}

// Decided by class alone; the dynamic force/moment and the enforced motion are dynamic, the other
// classes static.
std::int32_t LoadDefinitionObject::getKind() {
    const bool dynamic =
        typeKey() == host::objectclass::DynamicForceMoment || typeKey() == host::objectclass::EnforcedMotion;
    return static_cast<std::int32_t>(dynamic ? DefinitionKind::Dynamic : DefinitionKind::Static);
}

Zyn::ZynSmartPointer<Zyn::EOM::IEOMLoadDefinitionSetInterface> LoadDefinitionObject::getDefinitionSet() {
    return liveAs<Zyn::EOM::IEOMLoadDefinitionSetInterface>(*this, parentId());
}

// `LoadDefinitionSetObject` keeps this state in its cache, where it decides both the listing and
// the one in use, so a change has to reach it.
void LoadDefinitionObject::setState(std::int32_t state) {
    if (state_.state().state != state) {
        state_.edit().state = state;
        tellOwnSet();
    }
}

// A move affects two listings, and the object knows its new parent alone; the id of the old one
// comes in as `before`.
void LoadDefinitionObject::parentChanged(ObjectId before) {
    tellSet(before);
    tellOwnSet();
}

void LoadDefinitionObject::tellSet(ObjectId set) const {
    if (const ModelStore* here = store(); here != nullptr) {
        if (auto* parent = classCast<LoadDefinitionSetObject>(here->findAny(set))) {
            parent->definitionsChanged();
        }
    }
}

// The class decides which table of names applies. In an enforced motion "DRZ" is kept as "DMZ"
// while "RZ" stays "RZ"; in an enforced displacement it is "RZ" that changes, to "MZ".
std::string LoadDefinitionObject::keptKey(const std::string& name) const {
    if (const char* kept = keptKeyOf(StaticMotionKeys, name);
        kept != nullptr && typeKey() == host::objectclass::EnforcedDisplacement) {
        return kept;
    }
    if (const char* kept = keptKeyOf(DynamicMotionKeys, name);
        kept != nullptr && typeKey() == host::objectclass::EnforcedMotion) {
        return kept;
    }
    return name;
}

// The result is true for a value that is not empty. A dependence without a table therefore reads
// as no value, although the dependence itself exists.
bool LoadDefinitionObject::readValue(const std::string& name, Zyn::ZynAny_22_3& value) const {
    const std::string key = keptKey(name);
    if (isDynamicComponentKey(key)) {
        FrequencyDependenceObject* dependence = dependenceOf(key);
        value = dependence == nullptr ? Zyn::ZynAny_22_3() : dependence->getTable();
        return !value.isEmpty();
    }
    const auto found = state_.state().values.find(key);
    if (found == state_.state().values.end()) {
        return false;
    }
    value = found->second.value();
    return !value.isEmpty();
}

// Dynamic components go to their dependence object and the rest into the map. The comparison is
// made on the stored form, so a value that serialises to the same type and bytes is no change.
bool LoadDefinitionObject::writeValue(const std::string& name, const Zyn::ZynAny_22_3& value) {
    const std::string key = keptKey(name);
    if (isDynamicComponentKey(key)) {
        return writeComponentTable(key, value);
    }
    const StoredValue stored = StoredValue::of(value);
    const auto found = state_.state().values.find(key);
    if (found != state_.state().values.end() && sameState(found->second, stored)) {
        return false;
    }
    state_.edit().values[key] = stored;
    return true;
}

// Nothing is written for an empty or an equal table, and false tells `writeComponentTable` so.
bool FrequencyDependenceObject::setTable(const Zyn::ZynAny_22_3& table) {
    if (table.isEmpty()) {
        return false;
    }
    const StoredValue stored = StoredValue::of(table);
    if (sameState(state_.state().table, stored)) {
        return false;
    }
    state_.edit().table = stored;
    return true;
}

namespace {

// One column of a frequency dependence's table: its frequencies, real or imaginary parts.
using Numbers = Zyn::EOM::IEOMDynamicLoadFrequencyDependenceInterface::Numbers;
Numbers columnOf(const Zyn::ZynAny_22_3& stored, double Zyn::ZynDouble3DPoint::*column) {
    drovek::vorla::plugin::modeling::DynamicComponentTable table;
    // Extraction fails on an empty value as well as on one of another type, and the caller then
    // gets a sequence of length zero.
    if (!(stored >>= table)) {
        return Numbers::copyOf(nullptr, 0);
    }
    std::vector<double> numbers;
    numbers.reserve(table.points.size());
    for (const auto& point : table.points) {
        numbers.push_back(point.*column);
    }
    return Numbers::copyOf(numbers.data(), numbers.size());
}

}  // namespace

Numbers FrequencyDependenceObject::getFrequencies() {
    return columnOf(getTable(), &Zyn::ZynDouble3DPoint::x);
}

Numbers FrequencyDependenceObject::getRealValues() {
    return columnOf(getTable(), &Zyn::ZynDouble3DPoint::y);
}

Numbers FrequencyDependenceObject::getImaginaryValues() {
    return columnOf(getTable(), &Zyn::ZynDouble3DPoint::z);
}

// One class stands for several kinds of load, so what it implements says nothing about what it is;
// the type key does. A variable pressure is refused the five interfaces tested here, and an id
// outside them is left to the base class.
bool LoadDefinitionObject::answersInterface(const Zyn::ZynUUID& id) const {
    if (id == Zyn::EOM::IEOMForceMomentLoadInterface::identity.id) {
        return typeKey() == host::objectclass::ForceMoment;
    }
    if (id == Zyn::EOM::IEOMDynamicForceMomentLoadInterface::identity.id) {
        return typeKey() == host::objectclass::DynamicForceMoment;
    }
    if (id == Zyn::EOM::IEOMEnforcedDisplacementLoadInterface::identity.id) {
        return typeKey() == host::objectclass::EnforcedDisplacement;
    }
    if (id == Zyn::EOM::IEOMEnforcedMotionLoadInterface::identity.id) {
        return typeKey() == host::objectclass::EnforcedMotion;
    }
    if (id == Zyn::EOM::IEOMUniformDistributedLoadInterface::identity.id) {
        return typeKey() == host::objectclass::UniformDistributedLoad;
    }
    return true;
}

std::int32_t LoadDefinitionObject::getInterface(const Zyn::ZynUUID& id, void** out) {
    return answersInterface(id) ? EOMObjectImpl::getInterface(id, out) : Zyn::ZynInterfaceNotImplemented;
}

std::int32_t LoadDefinitionObject::answerOwnInterface(const Zyn::ZynUUID& id, void** out) {
    return answersInterface(id) ? EOMObjectImpl::answerOwnInterface(id, out)
                                : Zyn::ZynInterfaceNotImplemented;
}

bool LoadDefinitionObject::hasDescription() {
    Zyn::ZynAny_22_3 value;
    return readValue(key::Description, value);
}

icu::UnicodeString LoadDefinitionObject::getDescription() {
    Zyn::ZynAny_22_3 value;
    icu::UnicodeString description;
    if (readValue(key::Description, value)) {
        (void)(value >>= description);
    }
    return description;
}

void LoadDefinitionObject::setDescription(const icu::UnicodeString& description) {
    Zyn::ZynAny_22_3 value;
    value <<= description;
    (void)writeValue(key::Description, value);
}

bool LoadDefinitionObject::hasComponent(LoadComponent component) {
    Zyn::ZynAny_22_3 value;
    return readValue(staticKey(component), value);
}

// A value written as a bare number is accepted as well as a wrapped one, since `componentOf` sorts
// them out. Without a value the result is a default wrapper.
SettedFloatValueWraper LoadDefinitionObject::getComponent(LoadComponent component) {
    Zyn::ZynAny_22_3 value;
    return readValue(staticKey(component), value) ? componentOf(value) : SettedFloatValueWraper();
}

void LoadDefinitionObject::setComponent(LoadComponent component, const SettedFloatValueWraper& value) {
    Zyn::ZynAny_22_3 any;
    // Stored in wrapped form, so a component that was given as unset reads back as unset.
    any <<= value;
    (void)writeValue(staticKey(component), any);
}

bool LoadDefinitionObject::hasMagnitude() {
    Zyn::ZynAny_22_3 value;
    return readValue(key::Magnitude, value);
}

SettedFloatValue LoadDefinitionObject::getMagnitude() {
    Zyn::ZynAny_22_3 value;
    return readValue(key::Magnitude, value) ? componentOf(value).value : SettedFloatValue();
}

void LoadDefinitionObject::setMagnitude(const SettedFloatValue& magnitude) {
    Zyn::ZynAny_22_3 value;
    // Stored as a bare panel number without a flag, which `componentOf` reads as set;
    // `getMagnitude` then takes the number out again.
    value <<= magnitude;
    (void)writeValue(key::Magnitude, value);
}

bool LoadDefinitionObject::hasFrequencyDependence(LoadComponent component) {
    return dependenceOf(dynamicKey(component)) != nullptr;
}

LoadDefinitionObject::Dependence LoadDefinitionObject::getFrequencyDependence(LoadComponent component) {
    return pointerTo<Zyn::EOM::IEOMDynamicLoadFrequencyDependenceInterface>(
        dependenceOf(dynamicKey(component)));
}

// Passes through `adopt`, so the given dependence becomes this definition's child and the one it
// replaces is removed from the model.
void LoadDefinitionObject::setFrequencyDependence(LoadComponent component, const Dependence& dependence) {
    adopt(dynamicKey(component), dynamic_cast<FrequencyDependenceObject*>(modelObjectOf(dependence)));
}

// Walks the components in their fixed order, so codes and dependences match by position. The
// caller's sequences are appended to, not replaced.
void LoadDefinitionObject::getFrequencyDependences(Zyn::ZynSequence<std::int32_t>& codes,
                                                   Zyn::ZynSequence<Dependence>& dependences) {
    std::int32_t code = FirstComponentCode;
    for (const LoadComponent component : LoadComponents) {
        if (FrequencyDependenceObject* dependence = dependenceOf(dynamicKey(component))) {
            codes.push_back(code);
            dependences.push_back(
                pointerTo<Zyn::EOM::IEOMDynamicLoadFrequencyDependenceInterface>(dependence));
        }
        // Advances outside the test, because a code stands for the component's position and not
        // for a count of dependences found.
        ++code;
    }
}

LoadDefinitionObject::ComponentCodes LoadDefinitionObject::getExcitedComponents() {
    const auto& codes = state_.state().excitedComponents;
    return ComponentCodes::copyOf(codes.data(), codes.size());
}

void LoadDefinitionObject::setExcitedComponents(const ComponentCodes& codes) {
    std::vector<std::int32_t> kept(codes.data(), codes.data() + codes.size());
    // An unchanged list is not written, so `edit()` is reached just for a real difference.
    if (kept != state_.state().excitedComponents) {
        state_.edit().excitedComponents = std::move(kept);
    }
}

Zyn::ZynSequence<std::int32_t> LoadDefinitionObject::getDependenceSources() {
    Zyn::ZynSequence<std::int32_t> sources;
    for (const std::int32_t source : state_.state().dependenceSources) {
        sources.push_back(source);
    }
    return sources;
}

void LoadDefinitionObject::setDependenceSources(const Zyn::ZynSequence<std::int32_t>& sources) {
    std::vector<std::int32_t> kept(sources.begin(), sources.end());
    if (kept != state_.state().dependenceSources) {
        state_.edit().dependenceSources = std::move(kept);
    }
}

LoadDefinitionObject::TimeHistories LoadDefinitionObject::getTimeHistories() {
    TimeHistories histories;
    for (const ObjectId id : state_.state().timeHistories) {
        if (auto history = liveAs<Zyn::EOM::IEOMDynamicLoadTimeHistoryInterface>(*this, id)) {
            histories.push_back(history);
        }
    }
    return histories;
}

// The given list becomes the full list of histories. Given 3 and 5 while 5 and 8 are held, the
// result is 3, 5: 3 is brought under this definition and 8 leaves the store.
void LoadDefinitionObject::setTimeHistories(const TimeHistories& histories) {
    if (store() == nullptr) {
        return;
    }
    std::vector<ObjectId> kept;
    for (const auto& history : histories) {
        auto* object = dynamic_cast<TimeHistoryObject*>(modelObjectOf(history));
        // Null pointers, objects of another type, dead objects and repeats are skipped, so the
        // kept list holds distinct live ids in the given order.
        if (object == nullptr || !object->live() ||
            std::find(kept.begin(), kept.end(), object->id()) != kept.end()) {
            continue;
        }
        if (object->parentId() != id()) {
            store()->setParent(*object, id());
        }
        kept.push_back(object->id());
    }
    // Order counts here. The same histories in another order pass this test, remove nothing below
    // and are stored in the new order.
    if (kept == state_.state().timeHistories) {
        return;
    }
    for (const ObjectId held : state_.state().timeHistories) {
        ModelObject* object = store()->find(held);
        if (object != nullptr && object->live() && std::find(kept.begin(), kept.end(), held) == kept.end()) {
            store()->remove(*object);
        }
    }
    // Comes last because the loop above still reads the old list from the cell.
    state_.edit().timeHistories = std::move(kept);
}

// Creates the dependence on the first write that has a table. Writing "DTX" in an enforced motion
// arrives here as "DFX", so a later write to either name finds the same object.
bool LoadDefinitionObject::writeComponentTable(const std::string& name, const Zyn::ZynAny_22_3& table) {
    if (FrequencyDependenceObject* held = dependenceOf(name)) {
        return held->setTable(table);
    }
    if (store() == nullptr || table.isEmpty()) {
        return false;
    }
    auto* made = dynamic_cast<FrequencyDependenceObject*>(
        EntityKinds::makeObject(host::objectclass::DynamicLoadFrequencyDependence2));
    if (made == nullptr) {
        return false;
    }
    store()->add(*made, icu::UnicodeString::fromUTF8(name), id());
    (void)made->setTable(table);
    // The entry replaces one whose object is gone, since `dependenceOf` gave null for that too.
    state_.edit().dependences[name] = made->id();
    return true;
}

// Resolves the id through the store on each call instead of keeping a pointer, so a removed
// dependence shows up as null and not as a dangling address.
FrequencyDependenceObject* LoadDefinitionObject::dependenceOf(const std::string& name) const {
    const auto found = state_.state().dependences.find(name);
    if (found == state_.state().dependences.end() || store() == nullptr) {
        return nullptr;
    }
    ModelObject* object = store()->find(found->second);
    return object != nullptr && object->live() ? dynamic_cast<FrequencyDependenceObject*>(object) : nullptr;
}

// The dependence joins the definition, which owns it from now on; the one it replaces leaves the
// model, since nothing else may hold it.
void LoadDefinitionObject::adopt(const std::string& name, FrequencyDependenceObject* dependence) {
    FrequencyDependenceObject* held = dependenceOf(name);
    // Without this test, handing back the dependence already held would remove it from the store
    // and then enter it again.
    if (held == dependence || store() == nullptr) {
        return;
    }
    if (held != nullptr) {
        store()->remove(*held);
    }
    if (dependence == nullptr) {
        // Without a new dependence the key itself goes too, so the map does not keep the id of the
        // removed object.
        state_.edit().dependences.erase(name);
        return;
    }
    if (dependence->parentId() != id()) {
        store()->setParent(*dependence, id());
    }
    state_.edit().dependences[name] = dependence->id();
}

LoadDefinitionObject* LoadDefinitionEntity::definition() const {
    return dynamic_cast<LoadDefinitionObject*>(modelObject());
}

// Serves the name property, so a rename through the entity also reaches the definition. With no
// definition the entity is renamed alone.
void LoadDefinitionEntity::renameWithDefinition(const icu::UnicodeString& name) {
    if (LoadDefinitionObject* object = definition()) {
        object->rename(name);
    }
    rename(name);
}

icu::UnicodeString LoadDefinitionEntity::definitionClass() const {
    const LoadDefinitionObject* object = definition();
    return object == nullptr ? icu::UnicodeString() : object->typeKey();
}

const EntityProperties& LoadDefinitionEntity::properties() const {
    // Built by the lambda on the first call and shared by the definition entities afterwards. The
    // rows for the name and identity are written out; the rest come from `DefinitionKeys`, so a
    // new value needs an entry there and no code here.
    static const EntityProperties Table{[] {
        std::vector<Property<ModelObject>> rows{
            readWrite<LoadDefinitionEntity>(host::propertykey::Name, &LoadDefinitionEntity::name,
                                            &LoadDefinitionEntity::renameWithDefinition, u"Rename"),
            identityProperty(host::propertykey::TypeName, &LoadDefinitionEntity::definitionClass),
            identityProperty(host::definitionkey::EditEntity, &LoadDefinitionEntity::getEntityReference),
        };
        for (const DefinitionKey& value : DefinitionKeys) {
            rows.push_back(definitionValue(value));
        }
        return rows;
    }()};
    return Table;
}

// Applications.

template <class Change>
void ApplyLoadObject::change(Change&& apply) {
    State next = state_.state();
    apply(next);
    if (next != state_.state()) {
        state_.edit() = std::move(next);
    }
}

// Sets both ends in a single change, so the state never holds a new instance with an old
// definition set.
void ApplyLoadObject::link(ObjectId instance, ObjectId definitionSet) {
    // A copy, because the old ids are needed for relinking after `change` has replaced the state.
    const State before = state_.state();
    change([&](State& s) {
        s.instance = instance;
        s.definitionSet = definitionSet;
    });
    relink(*this, before.instance, instance);
    relink(*this, before.definitionSet, definitionSet);
}

Zyn::EOM::IEOMRegionSequence ApplyLoadObject::getRegions() {
    Zyn::EOM::IEOMRegionSequence regions;
    for (const ObjectId id : state_.state().regions) {
        if (auto region = liveAs<Zyn::EOM::IEOMRegionInterface>(*this, id)) {
            regions.push_back(region);
        }
    }
    return regions;
}

// The old ids are copied before the change, since `relinkAll` needs both lists to tell which
// references to move.
void ApplyLoadObject::setRegions(const Zyn::EOM::IEOMRegionSequence& regions) {
    const std::vector<ObjectId> before = state_.state().regions;
    const std::vector<ObjectId> after = idsOf(regions);
    change([&](State& s) { s.regions = after; });
    relinkAll(*this, before, after);
}

void ApplyLoadObject::setDistributionType(bool distributed) {
    change([&](State& s) { s.distributed = distributed; });
}

Zyn::ZynSmartPointer<Zyn::EOM::IEOMRegionInterface> ApplyLoadObject::getRemoteRegion() {
    return liveAs<Zyn::EOM::IEOMRegionInterface>(*this, state_.state().remoteRegion);
}

void ApplyLoadObject::setRemoteRegion(const Zyn::ZynSmartPointer<Zyn::EOM::IEOMRegionInterface>& region) {
    const ObjectId before = state_.state().remoteRegion;
    // Read before the state is changed and handed to `relink` with the old id, so references and
    // stored id move together.
    const ObjectId after = idOf(region.target());
    change([&](State& s) { s.remoteRegion = after; });
    relink(*this, before, after);
}

Zyn::ZynSmartPointer<Zyn::EOM::IEOMLoadDefinitionSetInterface> ApplyLoadObject::getLoadDefinitionSet() {
    return liveAs<Zyn::EOM::IEOMLoadDefinitionSetInterface>(*this, state_.state().definitionSet);
}

Zyn::ZynSmartPointer<Zyn::EOM::IEOMInstanceInterface> ApplyLoadObject::getInstance() {
    return liveAs<Zyn::EOM::IEOMInstanceInterface>(*this, state_.state().instance);
}

// Goes from the application to its definition set and then to the set's entity. A missing
// application, store, set or entity gives an empty pointer.
Zyn::ZynSmartPointer<drovek::vorla::plugin::modeling::IBaseEntityInterface> ApplyLoadEntity::getLoadEntity() {
    auto* application = dynamic_cast<ApplyLoadObject*>(modelObject());
    if (application == nullptr || store() == nullptr) {
        return {};
    }
    ModelObject* set = store()->find(application->definitionSetId());
    ModelObject* entity = set == nullptr ? nullptr : entityOf(*set);
    return pointerTo<drovek::vorla::plugin::modeling::IBaseEntityInterface>(entity);
}

// Expects the instance's entity as `from` and the definition set's as `to`, and links their model
// objects. If one of them is missing nothing is linked, and earlier links stay as they were.
void ApplyLoadEntity::linkEnds(ModelObject* from, ModelObject* to) {
    auto* application = dynamic_cast<ApplyLoadObject*>(modelObject());
    ModelObject* instance = entityModelObject(from);
    ModelObject* set = entityModelObject(to);
    if (application != nullptr && instance != nullptr && set != nullptr) {
        application->link(instance->id(), set->id());
    }
}

}  // namespace host
