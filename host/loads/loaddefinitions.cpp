// Load definitions of every class, the frequency dependences of their dynamic components and
// their histories over time.

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "framework/bindings/dynamiccomponenttable.h"
#include "host/api/keys/enforcedmotion.h"
#include "host/api/keys/forcemoment.h"
#include "host/api/keys/loads.h"
#include "host/entity/entitykinds.h"
#include "host/loads/definitionvalues.h"
#include "host/loads/loadeventobjects.h"
#include "host/loads/timehistoryobject.h"
#include "host/model/classcast.h"
#include "host/model/frameworkobject.h"

namespace host {
namespace {

using definitionvalues::componentOf;
using definitionvalues::dynamicKey;
using definitionvalues::DynamicMotionKeys;
using definitionvalues::FirstComponentCode;
using definitionvalues::isDynamicComponentKey;
using definitionvalues::keptKeyOf;
using definitionvalues::staticKey;
using definitionvalues::StaticMotionKeys;
using drovek::vorla::plugin::modeling::SettedFloatValue;
using drovek::vorla::plugin::modeling::SettedFloatValueWraper;
namespace key = host::definitionkey;

// These classes share one object type, `LoadDefinitionObject`, which tells them apart by its type
// key. A class added here is both registered and accepted by `isDefinitionClass`.
constexpr const char16_t* DefinitionClasses[] = {host::objectclass::ForceMoment,
                                                 host::objectclass::DynamicForceMoment,
                                                 host::objectclass::EnforcedDisplacement,
                                                 host::objectclass::EnforcedMotion,
                                                 host::objectclass::UniformDistributedLoad,
                                                 host::objectclass::VariablePressure};

// Runs during static initialisation. One entity type serves the six definition classes, and a
// frequency dependence gets an object class but no entity.
const bool Registered = [] {
    for (const char16_t* className : DefinitionClasses) {
        EntityKinds::addObjectClass(className, EntityKinds::makerOf<LoadDefinitionObject>());
    }
    EntityKinds::add(host::entitytype::LoadDefinition, EntityKinds::makerOf<LoadDefinitionEntity>());
    EntityKinds::addObjectClass(host::objectclass::DynamicLoadFrequencyDependence2,
                                EntityKinds::makerOf<FrequencyDependenceObject>());
    return true;
}();

// One column of a frequency dependence's table: its frequencies, real or imaginary parts.
using Numbers = Zyn::EOM::IEOMDynamicLoadFrequencyDependenceInterface::Numbers;
// Picks one coordinate out of the table's points by member pointer. Points (10, 1, 0) and (20, 2,
// 0.5) give 10, 20 for `x` and 0, 0.5 for `z`.
Numbers columnOf(const Zyn::ZynAny_22_3& stored, double Zyn::ZynDouble3DPoint::*column) {
    drovek::vorla::plugin::modeling::DynamicComponentTable table;
    // A table that is missing or of another type reads as an empty column rather than as an error.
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

bool LoadDefinitionObject::isDefinitionClass(const icu::UnicodeString& className) {
    return std::any_of(std::begin(DefinitionClasses), std::end(DefinitionClasses),
                       [&](const char16_t* known) { return className == known; });
}

void LoadDefinitionObject::setAttributeId(std::uint32_t id) {
    if (state_.state().attributeId != id) {
        state_.edit().attributeId = id;
    }
}

// The object and its entity carry the same name, so both are renamed; a definition without an
// entity just renames itself.
Zyn::ZynResult_22_3 LoadDefinitionObject::setName(const icu::UnicodeString& name) {
    rename(name);
    if (ModelObject* entity = entityOf(*this)) {
        entity->rename(name);
    }
    return {};
}

// The kind is derived from the class and not stored. Classes other than these two, variable
// pressure among them, count as static.
std::int32_t LoadDefinitionObject::getKind() {
    const bool dynamic =
        typeKey() == host::objectclass::DynamicForceMoment || typeKey() == host::objectclass::EnforcedMotion;
    return static_cast<std::int32_t>(dynamic ? DefinitionKind::Dynamic : DefinitionKind::Static);
}

Zyn::ZynSmartPointer<Zyn::EOM::IEOMLoadDefinitionSetInterface> LoadDefinitionObject::getDefinitionSet() {
    return liveAs<Zyn::EOM::IEOMLoadDefinitionSetInterface>(*this, parentId());
}

// The set caches its members' states, so a changed state has to be reported or its listing would
// stay old.
void LoadDefinitionObject::setState(std::int32_t state) {
    if (state_.state().state != state) {
        state_.edit().state = state;
        tellOwnSet();
    }
}

// Both sets are told: the old one must drop this definition from its cached listing, and the new
// one must rebuild its own.
void LoadDefinitionObject::parentChanged(ObjectId before) {
    tellSet(before);
    tellOwnSet();
}

void LoadDefinitionObject::tellSet(ObjectId set) const {
    if (const ModelStore* here = store(); here != nullptr) {
        // An id that names no object, or one that is not a definition set, is passed over
        // silently.
        if (auto* parent = classCast<LoadDefinitionSetObject>(here->findAny(set))) {
            parent->definitionsChanged();
        }
    }
}

// Maps a name by class: "TX" becomes "FX" in an enforced displacement and "DTX" becomes "DFX" in
// an enforced motion. In other classes the name stays as given, so "TX" in a force/moment is a
// value of its own.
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

// Returns whether there is a value. When a static value is missing, `value` keeps what the caller
// had in it; for a dynamic component it is overwritten, with an empty one if there is no table.
bool LoadDefinitionObject::readValue(const std::string& name, Zyn::ZynAny_22_3& value) const {
    const std::string key = keptKey(name);
    // Dynamic components are not in `values`: their tables belong to separate dependence objects.
    // The test knows the kept names alone, so `keptKey` has to run first.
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

// Returns true when something changed. Writing an equal value again returns false and leaves the
// journaled cell unedited.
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

// An empty table is refused, so a table once set can be replaced but not cleared here. The result
// tells whether the table changed.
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

// The table's points hold the frequency in `x`, the real part in `y` and the imaginary part in
// `z`; the three getters return columns of equal length.
Numbers FrequencyDependenceObject::getFrequencies() {
    return columnOf(getTable(), &Zyn::ZynDouble3DPoint::x);
}

Numbers FrequencyDependenceObject::getRealValues() {
    return columnOf(getTable(), &Zyn::ZynDouble3DPoint::y);
}

Numbers FrequencyDependenceObject::getImaginaryValues() {
    return columnOf(getTable(), &Zyn::ZynDouble3DPoint::z);
}

// The C++ class implements the interfaces of several load classes at once, so a plain lookup would
// grant a force/moment the enforced motion's interface. The interfaces listed here are granted to
// the matching class; other ids go on to the ordinary lookup.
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

// This and `answerOwnInterface` ask the same filter, so that neither grants an interface the other
// refuses.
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

// A missing description and one of another type both read as an empty string; `hasDescription`
// reports whether something is stored.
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

// True means that a value is stored. It may still be a wrapped value marked as unset, which
// `getComponent` shows.
bool LoadDefinitionObject::hasComponent(LoadComponent component) {
    Zyn::ZynAny_22_3 value;
    return readValue(staticKey(component), value);
}

SettedFloatValueWraper LoadDefinitionObject::getComponent(LoadComponent component) {
    Zyn::ZynAny_22_3 value;
    return readValue(staticKey(component), value) ? componentOf(value) : SettedFloatValueWraper();
}

void LoadDefinitionObject::setComponent(LoadComponent component, const SettedFloatValueWraper& value) {
    Zyn::ZynAny_22_3 any;
    any <<= value;
    (void)writeValue(staticKey(component), any);
}

bool LoadDefinitionObject::hasMagnitude() {
    Zyn::ZynAny_22_3 value;
    return readValue(key::Magnitude, value);
}

// The flag that says whether the number is set is dropped here, and a missing magnitude reads as a
// default value. Callers that need the difference ask `hasMagnitude`.
SettedFloatValue LoadDefinitionObject::getMagnitude() {
    Zyn::ZynAny_22_3 value;
    return readValue(key::Magnitude, value) ? componentOf(value).value : SettedFloatValue();
}

void LoadDefinitionObject::setMagnitude(const SettedFloatValue& magnitude) {
    Zyn::ZynAny_22_3 value;
    value <<= magnitude;
    (void)writeValue(key::Magnitude, value);
}

// Asks for the dependence object, whether or not it has a table, whereas `readValue` on the same
// key also needs a table that is not empty.
bool LoadDefinitionObject::hasFrequencyDependence(LoadComponent component) {
    return dependenceOf(dynamicKey(component)) != nullptr;
}

LoadDefinitionObject::Dependence LoadDefinitionObject::getFrequencyDependence(LoadComponent component) {
    return pointerTo<Zyn::EOM::IEOMDynamicLoadFrequencyDependenceInterface>(
        dependenceOf(dynamicKey(component)));
}

// An object of another type turns into null in the cast, and `adopt` takes null as a request to
// remove the present dependence.
void LoadDefinitionObject::setFrequencyDependence(LoadComponent component, const Dependence& dependence) {
    adopt(dynamicKey(component), dynamic_cast<FrequencyDependenceObject*>(modelObjectOf(dependence)));
}

// Appends to both sequences in step and does not clear them first. The code advances for
// components without a dependence too: if the first and third have one, the codes added are 1 and
// 3.
void LoadDefinitionObject::getFrequencyDependences(Zyn::ZynSequence<std::int32_t>& codes,
                                                   Zyn::ZynSequence<Dependence>& dependences) {
    std::int32_t code = FirstComponentCode;
    for (const LoadComponent component : LoadComponents) {
        if (FrequencyDependenceObject* dependence = dependenceOf(dynamicKey(component))) {
            codes.push_back(code);
            dependences.push_back(
                pointerTo<Zyn::EOM::IEOMDynamicLoadFrequencyDependenceInterface>(dependence));
        }
        ++code;
    }
}

LoadDefinitionObject::ComponentCodes LoadDefinitionObject::getExcitedComponents() {
    const auto& codes = state_.state().excitedComponents;
    return ComponentCodes::copyOf(codes.data(), codes.size());
}

void LoadDefinitionObject::setExcitedComponents(const ComponentCodes& codes) {
    std::vector<std::int32_t> kept(codes.data(), codes.data() + codes.size());
    // The order of the codes counts in this comparison, so the same codes in another order are
    // stored anew.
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

// Ids that no longer resolve to a live history are left out, so the result can be shorter than the
// stored list.
LoadDefinitionObject::TimeHistories LoadDefinitionObject::getTimeHistories() {
    TimeHistories histories;
    for (const ObjectId id : state_.state().timeHistories) {
        if (auto history = liveAs<Zyn::EOM::IEOMDynamicLoadTimeHistoryInterface>(*this, id)) {
            histories.push_back(history);
        }
    }
    return histories;
}

// Replaces the whole list. With 4 and 7 held and 7, 9, 7 given, the new list is 7, 9: the repeat
// is skipped, 9 moves under this definition and 4 is removed from the store.
void LoadDefinitionObject::setTimeHistories(const TimeHistories& histories) {
    if (store() == nullptr) {
        return;
    }
    std::vector<ObjectId> kept;
    for (const auto& history : histories) {
        auto* object = dynamic_cast<TimeHistoryObject*>(modelObjectOf(history));
        if (object == nullptr || !object->live() ||
            std::find(kept.begin(), kept.end(), object->id()) != kept.end()) {
            continue;
        }
        // Runs before the lists are compared, so a history held by id but parented elsewhere is
        // brought back even when the list is unchanged.
        if (object->parentId() != id()) {
            store()->setParent(*object, id());
        }
        kept.push_back(object->id());
    }
    if (kept == state_.state().timeHistories) {
        return;
    }
    // The histories dropped from the list are removed from the model. This loop walks the stored
    // list, so the new list is moved into the cell afterwards.
    for (const ObjectId held : state_.state().timeHistories) {
        ModelObject* object = store()->find(held);
        if (object != nullptr && object->live() && std::find(kept.begin(), kept.end(), held) == kept.end()) {
            store()->remove(*object);
        }
    }
    state_.edit().timeHistories = std::move(kept);
}

// Expects a name already mapped by `keptKey`. An existing dependence takes the table; otherwise
// one is made on demand, but not for an empty table.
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
    // The new object becomes a child of this definition and is named after its key, such as "DFX".
    store()->add(*made, icu::UnicodeString::fromUTF8(name), id());
    (void)made->setTable(table);
    state_.edit().dependences[name] = made->id();
    return true;
}

// An entry may outlive its object, so the id is looked up on each call and an object that is gone
// or not live counts as no dependence.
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
    // Also covers null for null, where there is nothing to clear. It must come before the removal
    // below, or setting the present dependence again would delete it.
    if (held == dependence || store() == nullptr) {
        return;
    }
    if (held != nullptr) {
        store()->remove(*held);
    }
    if (dependence == nullptr) {
        state_.edit().dependences.erase(name);
        return;
    }
    if (dependence->parentId() != id()) {
        store()->setParent(*dependence, id());
    }
    state_.edit().dependences[name] = dependence->id();
}

// Null when the entity has no model object or it is of another class; callers here check for that.
LoadDefinitionObject* LoadDefinitionEntity::definition() const {
    return dynamic_cast<LoadDefinitionObject*>(modelObject());
}

// Calls `rename` on the definition and not `setName`, since `setName` would rename this entity as
// well.
void LoadDefinitionEntity::renameWithDefinition(const icu::UnicodeString& name) {
    if (LoadDefinitionObject* object = definition()) {
        object->rename(name);
    }
    rename(name);
}

// An entity without a definition answers with an empty class name.
icu::UnicodeString LoadDefinitionEntity::definitionClass() const {
    const LoadDefinitionObject* object = definition();
    return object == nullptr ? icu::UnicodeString() : object->typeKey();
}

}  // namespace host
