/*
 * Holds the editable records of a load's definitions and turns them into command parameters. A
 * LoadRepresentation keeps the user's values in own_ and, for a stored definition, the values read
 * from it in defaults_; getParams compares the two to decide which load values to send. Components
 * on one side and magnitude with angles on the other describe the same vector, so setting one side
 * recomputes the other. LoadRepresentationList creates, copies and removes the records and shares
 * one UniqueNameRegistry among them, which must exist before the first record. Removed records are
 * kept apart so that their removal can still be sent.
 */
#include "plugins/modelingplugin/bizlogic/loadevents/loadrepresentation.h"

#include <array>
#include <iterator>
#include <utility>

#include "host/api/keys/enforcedmotion.h"
#include "host/api/keys/forcemoment.h"
#include "host/api/keys/loads.h"
#include "host/api/loads/magnitudecomponent.h"
#include "host/api/model/propertykeys.h"
#include "host/api/units/unitcodes.h"
#include "host/api/utilities/modelmarshalling.h"
#include "plugins/modelingplugin/bizlogic/loadevents/loadeventcasts.h"
#include "plugins/modelingplugin/bizlogic/toolkit/realcheck.h"

namespace drovek::vorla::plugin::modeling {

namespace {

using loadevents::strictCast;
using loadevents::textOf;

namespace key = host::definitionkey;
constexpr const char* NameKey = host::propertykey::Name;
constexpr const char* TypeNameKey = host::propertykey::TypeName;
constexpr const char* DescriptionKey = key::Description;
// Not among LoadRepresentationKeys, so a copy of a removed record does not start out as removed.
constexpr const char* RemovedKey = "isRemoved";
constexpr const char* ModeKey = key::Mode;
constexpr const char* LoadingApproachKey = key::LoadingApproach;
constexpr const char* MotionKey = key::Motion;
constexpr const char* EditEntityKey = key::EditEntity;
// The value getMotion starts from, so a record without a motion is matched against the
// displacement rows of QuantityRows.
constexpr const char* DefaultMotion = "displacement";
// Components each finite may still make a magnitude too large to hold; a refusal names it so.
constexpr const char* ForceMagnitudeField = "The magnitude of the components";
constexpr const char* MomentMagnitudeField = "The magnitude of the moment components";

// What is read from a stored definition and carried into a copy; a key missing here is lost in
// both. The name is left out because it has to go through the registry.
constexpr const char* LoadRepresentationKeys[] = {TypeNameKey,     key::Description, key::LoadingApproach,
                                                  key::FX,         key::FY,          key::FZ,
                                                  key::MX,         key::MY,          key::MZ,
                                                  key::FMagnitude, key::FAlpha,      key::FBeta,
                                                  key::FGamma,     key::MMagnitude,  key::MAlpha,
                                                  key::MBeta,      key::MGamma,      key::DFX,
                                                  key::DFY,        key::DFZ,         key::DMX,
                                                  key::DMY,        key::DMZ,         key::Motion};
// Serves twice: getParams strips these keys from a dynamic definition, and dropUnchanged compares
// them for a static one.
constexpr const char* StaticRepresentationKeys[] = {
    key::FX,     key::FY,    key::FZ,     key::MX,         key::MY,     key::MZ,    key::FMagnitude,
    key::FAlpha, key::FBeta, key::FGamma, key::MMagnitude, key::MAlpha, key::MBeta, key::MGamma};
// Stripped from a static definition. The loading approach and the motion are not in
// DynamicValueKeys, so for a dynamic definition they are sent without being compared with the
// stored ones.
constexpr const char* DynamicRepresentationKeys[] = {
    key::LoadingApproach, key::DFX, key::DFY, key::DFZ, key::DMX, key::DMY, key::DMZ, key::Motion};
// The order matters: releaseHeldTables adds the index to TransX to find the degree of freedom, so
// index 1 is DFY and index 3 is DMX.
constexpr const char* DynamicValueKeys[] = {key::DFX, key::DFY, key::DFZ, key::DMX, key::DMY, key::DMZ};

// The quantity codes of computed components and magnitudes.
constexpr std::uint16_t ComputedCode = 1;
// The answer for a type and motion that no row of QuantityRows matches.
constexpr std::uint16_t NoCode = 0;

struct QuantityRow {
    const char16_t* typeName;
    const char* motion;  // null: any motion
    std::uint16_t force;
    std::uint16_t moment;
};

// Searched from the top, first match wins. EnforcedMotion with "velocity" gives 221 for the force
// side and 306 for the moment side, while EnforcedDisplacement gives 1 and 61 whatever the motion
// is.
constexpr QuantityRow QuantityRows[] = {
    {host::objectclass::ForceMoment, nullptr, 41, 201},
    {host::objectclass::DynamicForceMoment, nullptr, 41, 201},
    {host::objectclass::EnforcedDisplacement, nullptr, 1, 61},
    {host::objectclass::EnforcedMotion, "displacement", 1, 61},
    {host::objectclass::EnforcedMotion, "velocity", 221, 306},
    {host::objectclass::EnforcedMotion, "acceleration", 236, 316},
};

// The localised texts of both message keys become default names of the type, each with its own
// counter.
struct NameRow {
    const char16_t* typeName;
    const char* firstName;
    const char* secondName;
};

constexpr NameRow NameRows[] = {
    {host::objectclass::ForceMoment, "DEFAULT_NAME_STATIC_FORCE_MOMENT_REPRESENTATION",
     "DEFAULT_NAME_STATIC_LOADDEFINITION"},
    {host::objectclass::DynamicForceMoment, "DEFAULT_NAME_DYNAMIC_FORCE_MOMENT_REPRESENTATION",
     "DEFAULT_NAME_DYNAMIC_LOADDEFINITION"},
    {host::objectclass::EnforcedDisplacement, "DEFAULT_NAME_ENFORCED_MOTION_REPRESENTATION_STATIC",
     "DEFAULT_NAME_ENFORCED_MOTION_DEFINTION_STATIC"},
    {host::objectclass::EnforcedMotion, "DEFAULT_NAME_ENFORCED_MOTION_REPRESENTATION_DYNAMIC",
     "DEFAULT_NAME_ENFORCED_MOTION_DEFINTION_DYNAMIC"},
};

// The keys of one direction of a load: components, magnitude, angles.
struct PolarKeys {
    const char* x;
    const char* y;
    const char* z;
    const char* magnitude;
    const char* alpha;
    const char* beta;
    const char* gamma;
};

constexpr PolarKeys ForceKeys{key::FX,     key::FY,    key::FZ,    key::FMagnitude,
                              key::FAlpha, key::FBeta, key::FGamma};
constexpr PolarKeys MomentKeys{key::MX,     key::MY,    key::MZ,    key::MMagnitude,
                               key::MAlpha, key::MBeta, key::MGamma};

SettedFloatValueWraper unset(std::uint16_t code) {
    return SettedFloatValueWraper(false, 0.0, code);
}

double valueOf(const SettedFloatValueWraper& value) {
    // The number of an unset value is ignored, which matters because a held component keeps its
    // number when its flag is cleared.
    return value.isSet ? value.value.value : 0.0;
}

bool isStaticType(const icu::UnicodeString& type) {
    return type == host::objectclass::ForceMoment || type == host::objectclass::EnforcedDisplacement;
}

bool isDynamicType(const icu::UnicodeString& type) {
    // A type that is neither static nor dynamic passes through getParams without any key being
    // released, stripped or compared.
    return type == host::objectclass::DynamicForceMoment || type == host::objectclass::EnforcedMotion;
}

bool readProperty(const LoadRepresentation::EntityPointer& entity, const char* key, Zyn::ZynAny_22_3& value) {
    // An empty entity reads as "no property", so the copy constructor can call this for a source
    // that was never stored.
    return entity && entity->getProperty(key, value).isOk();
}

// The counters start at 1, which stands when there is no definition set to count in.
std::vector<DefaultNameEntry> defaultNameRows() {
    std::vector<DefaultNameEntry> entries;
    for (const auto& row : NameRows) {
        entries.push_back(
            DefaultNameEntry{row.typeName, 0, {{textOf(row.firstName), 1}, {textOf(row.secondName), 1}}});
    }
    return entries;
}

// The next free numbers of the default names among the set's definitions.
void countTakenNames(std::vector<DefaultNameEntry>& entries, const LoadRepresentationList::SetPointer& set) {
    // The set must not be empty; the list's constructor tests it before the call.
    const auto container = strictCast<Zyn::PersistenceFW::CAEData::IContainerInterface>(set->getContainer());
    for (auto& entry : entries) {
        icu::UnicodeString qualified = entry.typeName;
        // The container is asked with dots in the type name, so A::B is looked up as A.B. The
        // entry itself keeps the form with colons.
        qualified.findAndReplace(u"::", u".");
        for (auto& counter : entry.counters) {
            // Starts again at 1 for each name, so one counter's number is not carried into the
            // next.
            std::uint32_t index = 1;
            (void)container->getNextNameIndex(qualified, counter.defaultName, index);
            counter.nextIndex = index;
        }
    }
}

}  // namespace

LoadRepresentation::LoadRepresentation(const icu::UnicodeString& typeName, const Registry& registry)
    : registry_(registry) {
    // Name and type go into own_, so a new record has something to send even before the user
    // enters a value.
    own_.setValue(NameKey, registry_->generateName(typeName, icu::UnicodeString()));
    own_.setValue(TypeNameKey, typeName);
}

// The stored values go into defaults_ and own_ stays empty. That is how getParams can tell a
// definition nobody touched from an edited one.
LoadRepresentation::LoadRepresentation(const EntityPointer& editEntity, const Registry& registry)
    : editEntity_(editEntity), registry_(registry) {
    const icu::UnicodeString name = editEntity_->getName();
    (void)registry_->makeUnique(name, false);
    defaults_.setValue(NameKey, name);
    for (const char* key : LoadRepresentationKeys) {
        Zyn::ZynAny_22_3 value;
        // A property that cannot be read gets no default, and dropUnchanged then decides by
        // whether the value is switched on.
        if (readProperty(editEntity_, key, value)) {
            defaults_.setAny(key, value);
        }
    }
}

// The copy does not take over editEntity_, so it counts as a new definition. Values the source has
// from its stored entity are therefore written to own_ and not to defaults_; as defaults they
// would look unchanged and would not be sent.
LoadRepresentation::LoadRepresentation(const LoadRepresentation& source) : registry_(source.registry_) {
    own_.setValue(NameKey, registry_->makeUnique(source.getName(), true));
    own_.setValue(TypeNameKey, source.getTypeName());
    for (const char* key : LoadRepresentationKeys) {
        Zyn::ZynAny_22_3 value;
        // The source's own value goes first, since it is the user's edit and the stored property
        // may be older.
        if (const auto* held = source.own_.find(key)) {
            own_.setAny(key, *held);
        } else if (readProperty(source.editEntity_, key, value)) {
            own_.setAny(key, value);
        }
    }
}

// Gives the name back to the registry. The record shares ownership of the registry, so this also
// works when the record outlives its list.
LoadRepresentation::~LoadRepresentation() {
    (void)registry_->releaseName(getName());
}

icu::UnicodeString LoadRepresentation::getName() const {
    icu::UnicodeString name;
    (void)lookUp(NameKey, name);
    return name;
}

icu::UnicodeString LoadRepresentation::getTypeName() const {
    icu::UnicodeString type;
    (void)lookUp(TypeNameKey, type);
    return type;
}

icu::UnicodeString LoadRepresentation::getDescription() const {
    icu::UnicodeString description;
    (void)lookUp(DescriptionKey, description);
    return description;
}

bool LoadRepresentation::isRemoved() const {
    return own_.getValueOr(RemovedKey, false);
}

bool LoadRepresentation::getLoadingApproach() const {
    bool approach = false;
    (void)lookUp(LoadingApproachKey, approach);
    return approach;
}

std::string LoadRepresentation::getMotion() const {
    std::string motion = DefaultMotion;
    (void)lookUp(MotionKey, motion);
    return motion;
}

SettedFloatValueWraper LoadRepresentation::component(const char* key, std::uint16_t code) const {
    // The start value is what comes back when the lookup writes nothing: unset, but with the unit
    // code the caller asked for.
    SettedFloatValueWraper value = unset(code);
    (void)lookUp(key, value);
    return value;
}

SettedFloatValueWraper LoadRepresentation::angle(const char* key) const {
    return component(key, host::UnitCode::Angle);
}

SettedDynamicValueWraper LoadRepresentation::dynamic(const char* key) const {
    SettedDynamicValueWraper value(false, true);
    (void)lookUp(key, value.first);
    return value;
}

void LoadRepresentation::setName(const icu::UnicodeString& name) {
    // The registry gets the old name along with the new one, and what it returns is stored rather
    // than the argument.
    own_.setValue(NameKey, registry_->rename(getName(), name));
}

void LoadRepresentation::setTypeName(const icu::UnicodeString& typeName) {
    // Read before the type is overwritten, because replaceTypeToken needs the old type as well as
    // the new one.
    const icu::UnicodeString before = getTypeName();
    if (typeName == before) {
        return;
    }
    // Values entered for the former type stay in own_; getParams strips those that do not fit the
    // type at that time.
    own_.setValue(TypeNameKey, typeName);
    own_.setValue(NameKey, registry_->replaceTypeToken(getName(), before, typeName));
}

void LoadRepresentation::setDescription(const icu::UnicodeString& description) {
    own_.setValue(DescriptionKey, description);
}

void LoadRepresentation::setMode(std::int32_t mode) {
    own_.setValue(ModeKey, mode);
}

void LoadRepresentation::setLoadingApproach(bool approach) {
    own_.setValue(LoadingApproachKey, approach);
}

void LoadRepresentation::setMotion(const std::string& motion) {
    own_.setValue(MotionKey, motion);
}

void LoadRepresentation::setForceComponent(const char* key, const SettedFloatValueWraper& value) {
    // The whole bunch is saved because the update below rewrites the angles and the magnitude too;
    // restoring the one component would leave those behind.
    const DataBunch before = own_;
    own_.setValue(key, value);
    updateForceMagnitudeAndAngles();
    // Three components of 1.5e308 are each finite, but their vector is about 2.6e308 long, beyond
    // the 1.8e308 a double can hold. When the magnitude is refused, the record returns to its
    // state before the call.
    if (!realcheck::isTaken(ForceMagnitudeField, getFMagnitude())) {
        own_ = before;
    }
}

// Works as setForceComponent does, with the same rollback, on the moment keys; the force side is
// not recomputed.
void LoadRepresentation::setMomentComponent(const char* key, const SettedFloatValueWraper& value) {
    const DataBunch before = own_;
    own_.setValue(key, value);
    updateMomentMagnitudeAndAngles();
    if (!realcheck::isTaken(MomentMagnitudeField, getMMagnitude())) {
        own_ = before;
    }
}

void LoadRepresentation::setForcePolar(const char* key, const SettedFloatValueWraper& value) {
    // A magnitude entered before any angle is stored but leaves the components as they are. The
    // first angle set later converts it, with the missing angles taken as 0.0.
    own_.setValue(key, value);
    updateForceComponents();
}

void LoadRepresentation::setMomentPolar(const char* key, const SettedFloatValueWraper& value) {
    own_.setValue(key, value);
    updateMomentComponents();
}

std::uint16_t LoadRepresentation::forceQuantityCode() const {
    const icu::UnicodeString type = getTypeName();
    const std::string motion = getMotion();
    for (const auto& row : QuantityRows) {
        // A null motion in the row is tested first, so it matches any motion and is never compared
        // as text.
        if (type == row.typeName && (row.motion == nullptr || motion == row.motion)) {
            return row.force;
        }
    }
    return NoCode;
}

std::uint16_t LoadRepresentation::momentQuantityCode() const {
    const icu::UnicodeString type = getTypeName();
    const std::string motion = getMotion();
    for (const auto& row : QuantityRows) {
        if (type == row.typeName && (row.motion == nullptr || motion == row.motion)) {
            return row.moment;
        }
    }
    return NoCode;
}

namespace {

using Triple = std::array<SettedFloatValueWraper, 3>;

// Components from magnitude and angles; nothing while no angle is set.
void applyPolar(DataBunch& own, const PolarKeys& keys, const Triple& angles,
                const SettedFloatValueWraper& magnitude) {
    // Without an angle the magnitude has no direction, and converting it would overwrite
    // components the user may have entered directly.
    if (!angles[0].isSet && !angles[1].isSet && !angles[2].isSet) {
        return;
    }
    host::MagnitudeComponent conversion;
    conversion.setEulerAngle(valueOf(angles[0]), valueOf(angles[1]), valueOf(angles[2]));
    conversion.setMagnitude(valueOf(magnitude));
    double x = 0.0;
    double y = 0.0;
    double z = 0.0;
    conversion.getComponent(x, y, z);
    // All three components become set, even one that comes out as 0.0.
    own.setValue(keys.x, SettedFloatValueWraper(true, x, ComputedCode));
    own.setValue(keys.y, SettedFloatValueWraper(true, y, ComputedCode));
    own.setValue(keys.z, SettedFloatValueWraper(true, z, ComputedCode));
}

// Magnitude and angles from the components; unset values while no component is set.
void applyComponents(DataBunch& own, const PolarKeys& keys, const Triple& components) {
    // These unset values are written below when no component is set, so clearing the last
    // component also clears the old magnitude and angles.
    Triple angles = {unset(host::UnitCode::Angle), unset(host::UnitCode::Angle),
                     unset(host::UnitCode::Angle)};
    SettedFloatValueWraper magnitude = unset(ComputedCode);
    if (components[0].isSet || components[1].isSet || components[2].isSet) {
        host::MagnitudeComponent conversion;
        // Unset components count as 0.0 as long as at least one is set.
        conversion.setComponent(valueOf(components[0]), valueOf(components[1]), valueOf(components[2]));
        double alpha = 0.0;
        double beta = 0.0;
        double gamma = 0.0;
        conversion.getEulerAngle(alpha, beta, gamma);
        angles = {SettedFloatValueWraper(true, alpha, host::UnitCode::Angle),
                  SettedFloatValueWraper(true, beta, host::UnitCode::Angle),
                  SettedFloatValueWraper(true, gamma, host::UnitCode::Angle)};
        magnitude = SettedFloatValueWraper(true, conversion.getMagnitude(), ComputedCode);
    }
    own.setValue(keys.alpha, angles[0]);
    own.setValue(keys.beta, angles[1]);
    own.setValue(keys.gamma, angles[2]);
    own.setValue(keys.magnitude, magnitude);
}

}  // namespace

void LoadRepresentation::updateForceComponents() {
    // The angles are copied into the triple before applyPolar writes to own_, so the conversion
    // works on one consistent set of values.
    applyPolar(own_, ForceKeys, {getFAlpha(), getFBeta(), getFGamma()}, getFMagnitude());
}

void LoadRepresentation::updateMomentComponents() {
    applyPolar(own_, MomentKeys, {getMAlpha(), getMBeta(), getMGamma()}, getMMagnitude());
}

void LoadRepresentation::updateForceMagnitudeAndAngles() {
    applyComponents(own_, ForceKeys, {getFX(), getFY(), getFZ()});
}

void LoadRepresentation::updateMomentMagnitudeAndAngles() {
    applyComponents(own_, MomentKeys, {getMX(), getMY(), getMZ()});
}

// Builds what is sent for this record without changing it: copy own_, release held components,
// strip the keys of the other kind, drop unchanged values, then add the reference. An empty result
// means there is nothing to send.
DataBunch LoadRepresentation::getParams(const host::DegreeFreedom& held) const {
    // A definition that was added and removed again was never stored, so there is nothing to
    // delete.
    if (isRemoved() && !editEntity_) {
        return {};
    }
    // A stored definition left as it was still changes when it gives a component now held.
    DataBunch params = own_;
    const icu::UnicodeString type = getTypeName();
    // Has to run before the empty test, because releasing a held component can add entries to a
    // bunch that was empty. Removed definitions skip it, as their values no longer matter.
    if (isStaticType(type) && !isRemoved()) {
        releaseHeldComponents(params, held);
    } else if (isDynamicType(type) && !isRemoved()) {
        releaseHeldTables(params, held);
    }
    if (params.empty()) {
        return {};
    }
    if (isStaticType(type)) {
        // Left over when the user entered dynamic values and then switched the record to a static
        // type.
        for (const char* key : DynamicRepresentationKeys) {
            (void)params.remove(key);
        }
        dropUnchanged(params, false);
    } else if (isDynamicType(type)) {
        for (const char* key : StaticRepresentationKeys) {
            (void)params.remove(key);
        }
        dropUnchanged(params, true);
    }
    // Added last, since a reference set earlier would make an untouched definition look non-empty.
    // It tells a change of a stored definition from a new one.
    if (editEntity_) {
        params.setValue(EditEntityKey, editEntity_->getEntityReference());
    }
    return params;
}

// A held component keeps its value but not its "set" flag, as the panel shows it; the side it
// belongs to is measured again from what is still given. A side without a given held component is
// left as the user made it.
void LoadRepresentation::releaseHeldComponents(DataBunch& params, const host::DegreeFreedom& held) const {
    // Each side is paired with its first degree of freedom and the axis is added to it: for the
    // force side, TransX + 1 is tested for FY. The degrees of a side must therefore be numbered in
    // a row.
    for (const auto& [keys, first] : {std::pair{&ForceKeys, host::DegreeFreedom::TransX},
                                      std::pair{&MomentKeys, host::DegreeFreedom::RotatX}}) {
        const std::array<const char*, 3> componentKeys = {keys->x, keys->y, keys->z};
        const std::uint16_t code = keys == &ForceKeys ? forceQuantityCode() : momentQuantityCode();
        Triple components;
        bool released = false;
        for (std::size_t axis = 0; axis < componentKeys.size(); ++axis) {
            // Read from the record and not from params, so stored values the user never edited are
            // covered too.
            components[axis] = component(componentKeys[axis], code);
            if (held.isHeld(first + static_cast<std::uint32_t>(axis)) && components[axis].isSet) {
                components[axis].isSet = false;
                params.setValue(componentKeys[axis], components[axis]);
                released = true;
            }
        }
        if (released) {
            // With FX 3 and FY 4 the magnitude is 5. When Y is held, FY goes out as 4 but unset,
            // and the magnitude becomes 3. If every given component is held, magnitude and angles
            // go out unset.
            applyComponents(params, *keys, components);
        }
    }
}

// A held dynamic component goes out with its table switched off.
void LoadRepresentation::releaseHeldTables(DataBunch& params, const host::DegreeFreedom& held) const {
    for (std::size_t index = 0; index < std::size(DynamicValueKeys); ++index) {
        DynamicComponentTable table = dynamic(DynamicValueKeys[index]).first;
        // Tables already off are left out, so they add no entry to params.
        if (held.isHeld(host::DegreeFreedom::TransX + static_cast<std::uint32_t>(index)) && table.flag) {
            table.flag = false;
            params.setValue(DynamicValueKeys[index], table);
        }
    }
}

// Keeps a value only where it differs from the stored definition's, or, for a new definition,
// where it is switched on.
void LoadRepresentation::dropUnchanged(DataBunch& params, bool dynamicType) const {
    // Names, types, descriptions and other keys outside the two value lists are not compared here
    // and stay in params.
    if (!dynamicType) {
        for (const char* key : StaticRepresentationKeys) {
            SettedFloatValueWraper value;
            if (!params.getValue(key, value)) {
                continue;
            }
            SettedFloatValueWraper stored;
            // With a stored value, a difference is kept even if the new value is unset, which is
            // how clearing a component reaches the stored definition. Without one, an unset value
            // says nothing and is dropped.
            const bool keep = defaults_.getValue(key, stored) ? !(stored == value) : value.isSet;
            if (!keep) {
                (void)params.remove(key);
            }
        }
        return;
    }
    for (const char* key : DynamicValueKeys) {
        DynamicComponentTable value;
        if (!params.getValue(key, value)) {
            continue;
        }
        DynamicComponentTable stored;
        // The same rule for tables, with the table's flag in place of isSet.
        const bool keep = defaults_.getValue(key, stored) ? !(stored == value) : value.flag;
        if (!keep) {
            (void)params.remove(key);
        }
    }
}

// The order is fixed: the counters must be final before they are moved into the registry, and the
// registry must exist before a record is built on it. Without a set the list starts empty, with
// its counters at 1.
LoadRepresentationList::LoadRepresentationList(const SetPointer& set) {
    auto entries = defaultNameRows();
    if (set) {
        countTakenNames(entries, set);
    }
    registry_ = std::make_shared<UniqueNameRegistry>(std::move(entries));
    if (!set) {
        return;
    }
    for (const auto& definition : set->getDefinitions()) {
        active_.push_back(
            std::make_shared<LoadRepresentation>(strictCast<IBaseEntityInterface>(definition), registry_));
    }
}

LoadRepresentationList::Record LoadRepresentationList::addRepresentation(const icu::UnicodeString& typeName) {
    // The caller gets the same shared record the list holds, so later edits through it are part of
    // what the list sends.
    active_.push_back(std::make_shared<LoadRepresentation>(typeName, registry_));
    return active_.back();
}

LoadRepresentationList::Record LoadRepresentationList::copyRepresentation(const Record& source) {
    active_.push_back(std::make_shared<LoadRepresentation>(*source));
    return active_.back();
}

LoadRepresentationList::Record LoadRepresentationList::at(std::uint64_t index) const {
    // An index past the end gives an empty pointer, which the caller has to test for.
    return index < active_.size() ? active_[index] : Record();
}

void LoadRepresentationList::removeRepresentation(std::uint64_t index) {
    if (index >= active_.size()) {
        return;
    }
    // A copy of the pointer, not a reference: the erase below would otherwise leave it pointing at
    // a different element.
    const Record record = active_[index];
    (void)registry_->releaseName(record->getName());
    record->markRemoved();
    removed_.push_back(record);
    // Later records move down by one; after removing index 1 of three, the former index 2 is found
    // at 1.
    active_.erase(active_.begin() + static_cast<std::ptrdiff_t>(index));
}

Zyn::CmdParametersSequence LoadRepresentationList::getRepresentationParams(
    const host::DegreeFreedom& held) const {
    Zyn::CmdParametersSequence params;
    // Active records come first, then removed ones. Records with nothing to send are skipped, so a
    // position in the result need not match the index used with at().
    for (const auto* records : {&active_, &removed_}) {
        for (const auto& record : *records) {
            const DataBunch entry = record->getParams(held);
            if (!entry.empty()) {
                params.push_back(entry.toCmdParams());
            }
        }
    }
    return params;
}

Zyn::CmdParametersSequence LoadRepresentationList::getNameIndexParams() const {
    Zyn::CmdParametersSequence params;
    if (!registry_) {
        return params;
    }
    for (const auto& entry : registry_->entries()) {
        // Parallel sequences: indices[i] is the next free number of names[i], so both must be
        // filled in the same pass.
        Zyn::ZynSequence<icu::UnicodeString> names;
        Zyn::ZynSequence<std::uint32_t> indices;
        for (const auto& counter : entry.counters) {
            names.push_back(counter.defaultName);
            indices.push_back(counter.nextIndex);
        }
        DataBunch bundle;
        bundle.setValue(TypeNameKey, entry.typeName);
        bundle.setValue("defaultIndex", entry.defaultIndex);
        bundle.setValue("names", names);
        bundle.setValue("indices", indices);
        params.push_back(bundle.toCmdParams());
    }
    return params;
}

}  // namespace drovek::vorla::plugin::modeling
