/*
 * Builds or edits a load definition set through one of three constructors, each of which does its
 * work at once and leaves records behind. Entities it brought in go to `added_`, those it retired
 * to `removed_`, and rewritten ones to `changed_` with their former values at the same index of
 * `saved_`. `undoRedo` then works from these records alone: it moves the two entity groups in or
 * out of the trash bin by their keys and may exchange the saved values. Undo commands the host
 * returns for property writes are dropped, so a change missing from the records cannot be taken
 * back here.
 */
#include "plugins/modelingplugin/bizlogic/loadevents/loaddefinitionurbuilder.h"

#include <map>
#include <set>

#include "framework/bindings/settedfloatvalue.h"
#include "host/api/base/pluginhelper.h"
#include "host/api/base/servicehelper.h"
#include "host/api/entity/entityfactory.h"
#include "host/api/entity/trashbin.h"
#include "host/api/keys/enforcedmotion.h"
#include "host/api/keys/forcemoment.h"
#include "host/api/keys/loads.h"
#include "host/api/session/persistence.h"
#include "host/api/utilities/modelcompare.h"
#include "plugins/modelingplugin/bizlogic/loadevents/loadeventcasts.h"

namespace drovek::vorla::plugin::modeling {

namespace {

using loadevents::entitiesOf;
using loadevents::textOf;
using EntityPointer = Zyn::ZynSmartPointer<appfw::IEntityInterface>;
using BaseEntityPointer = Zyn::ZynSmartPointer<IBaseEntityInterface>;
using LoadPointer = Zyn::ZynSmartPointer<Zyn::EOM::IEOMLoadInterface>;

constexpr const char* SetNameKey = "DEFAULT_NAME_LOAD_DEFINITION_SET";
constexpr const char* StaticForceMomentName = "DEFAULT_NAME_STATIC_LOADDEFINITION";
constexpr const char* DynamicForceMomentName = "DEFAULT_NAME_DYNAMIC_LOADDEFINITION";
constexpr const char* StaticEnforcedMotionName = "DEFAULT_NAME_ENFORCED_MOTION_DEFINTION_STATIC";
constexpr const char* DynamicEnforcedMotionName = "DEFAULT_NAME_ENFORCED_MOTION_DEFINTION_DYNAMIC";
constexpr const char* ForceMomentTool = "force.moment";
constexpr const char* EnforcedMotionTool = "enforced.motion";
constexpr const char* DynamicApproach = "dynamic";
constexpr const char* NewDefinitionKey = host::definitionkey::NewDefinition;
constexpr std::int32_t NoFlags = 0;

// Quantity codes of the default components.
constexpr std::uint16_t LengthCode = 1;
constexpr std::uint16_t AngleCode = 5;
constexpr std::uint16_t ForceCode = 4;
constexpr std::uint16_t MomentCode = 16;

// One property of a default definition; the code goes into the wrapped value together with the
// number.
struct DefaultComponent {
    const char* key;
    std::uint16_t code;
    double value;
};

// A unit load along X and about X, nothing else.
constexpr DefaultComponent EnforcedDisplacementDefaults[] = {
    {host::definitionkey::TX, LengthCode, 1.0}, {host::definitionkey::TY, LengthCode, 0.0},
    {host::definitionkey::TZ, LengthCode, 0.0}, {host::definitionkey::RX, AngleCode, 1.0},
    {host::definitionkey::RY, AngleCode, 0.0},  {host::definitionkey::RZ, AngleCode, 0.0}};
// Same pattern as the table above: FX and MX are 1.0 and the other four are written out as 0.0.
constexpr DefaultComponent ForceMomentDefaults[] = {
    {host::definitionkey::FX, ForceCode, 1.0},  {host::definitionkey::FY, ForceCode, 0.0},
    {host::definitionkey::FZ, ForceCode, 0.0},  {host::definitionkey::MX, MomentCode, 1.0},
    {host::definitionkey::MY, MomentCode, 0.0}, {host::definitionkey::MZ, MomentCode, 0.0}};

template <std::size_t N>
DataBunch defaultsOf(const DefaultComponent (&components)[N]) {
    DataBunch values;
    for (const auto& component : components) {
        values.setValue(component.key, SettedFloatValueWraper(true, component.value, component.code));
    }
    return values;
}

// Static and dynamic classes of a tool share one kind. An unlisted class gives `None`, on which
// the caller leaves the set's kind as it is.
host::LoadKind kindOfClass(const icu::UnicodeString& className) {
    if (className == host::objectclass::UniformDistributedLoad) {
        return host::LoadKind::Pressure;
    }
    if (className == host::objectclass::VariablePressure) {
        return host::LoadKind::VariablePressure;
    }
    if (className == host::objectclass::ForceMoment || className == host::objectclass::DynamicForceMoment) {
        return host::LoadKind::ForceMoment;
    }
    if (className == host::objectclass::EnforcedDisplacement ||
        className == host::objectclass::EnforcedMotion) {
        return host::LoadKind::EnforcedMotion;
    }
    return host::LoadKind::None;
}

// Reads every key of `values` from the definition, writes the bundle's value, and keeps the value
// read in its place: afterwards the bundle holds what the definition no longer has.
void swapValues(const EntityPointer& definition, DataBunch& values) {
    // Collected aside and assigned after the loop, because the loop walks the entries of `values`.
    // With FX at 1 in the definition and 5 in the bundle, one call leaves 5 in the definition and
    // 1 in the bundle; a second call with the same bundle puts both back.
    DataBunch previous;
    for (const auto& [key, value] : values.entries()) {
        Zyn::ZynAny_22_3 current;
        (void)definition->getProperty(key, current);
        Zyn::ZynSmartPointer<appfw::IURCommandInterface> dropped;
        (void)definition->setProperty(key, value, dropped);
        previous.setAny(key, current);
    }
    values = previous;
}

// Clears the flag that `isNewDefinition` reads, so a later modification counts the definition
// among the set's committed members.
void markCommitted(const EntityPointer& definition) {
    Zyn::ZynSmartPointer<appfw::IURCommandInterface> dropped;
    (void)definition->setProperty(NewDefinitionKey, Zyn::ZynAny_22_3(false), dropped);
}

}  // namespace

BaseEntityPointer newDefinitionSet() {
    return host::ServiceHelper::getEntityFactory()->createEntity(
        textOf(SetNameKey), host::entitytype::LoadDefinitionSet, NoFlags, EntityPointer());
}

void writeDefinitionValues(const BaseEntityPointer& definition, const DataBunch& values) {
    Zyn::ZynSmartPointer<appfw::IURCommandInterface> dropped;
    (void)definition->applyParameters(values.toCmdParams(), dropped);
}

// A null definition, a failed read or a value that is not a boolean all give false, so `reconcile`
// treats such a member as committed.
bool isNewDefinition(const EntityPointer& definition) {
    Zyn::ZynAny_22_3 value;
    bool flag = false;
    return definition && definition->getProperty(NewDefinitionKey, value).isOk() && (value >>= flag) && flag;
}

void softDeleteEntities(const IBaseEntitySequence& entities) {
    if (!entities.empty()) {
        (void)host::ServiceHelper::getEntityFactory()->deleteEntities(entities);
    }
}

// The key is the group's state: empty means the entities are in the model, filled means they are
// out. The first call on an empty key recycles them and stores the key received; the next restores
// by that key and empties it. Each group needs its own key, kept between calls.
void toggleEntities(const IBaseEntitySequence& entities, icu::UnicodeString& key) {
    const auto factory = host::ServiceHelper::getEntityFactory();
    if (key.isEmpty()) {
        key = factory->recycleEntities(entitiesOf(entities));
        return;
    }
    (void)factory->restoreEntities(key);
    key.remove();
}

LoadDefinitionURBuilder::LoadDefinitionURBuilder(const std::string& tool,
                                                 const std::string& loadingApproach) {
    const BaseEntityPointer entity = newDefinitionSet();
    set_ = softCast<Zyn::EOM::IEOMLoadDefinitionSetInterface>(entity);
    if (!set_) {
        return;
    }
    // The set is recorded as added too, so undoing a creation recycles it along with its
    // definition.
    added_.push_back(entity);
    makeDefaultDefinition(tool, loadingApproach);
}

// Expects `set_` to be non-null. The set's load kind is set before the definition is created. A
// dynamic definition gets no component values, since the tables apply to the static classes.
void LoadDefinitionURBuilder::makeDefaultDefinition(const std::string& tool,
                                                    const std::string& loadingApproach) {
    const bool dynamic = loadingApproach == DynamicApproach;
    const char16_t* className = nullptr;
    const char* nameKey = nullptr;
    DataBunch values;
    if (tool == EnforcedMotionTool) {
        set_->setLoadKind(static_cast<std::int32_t>(host::LoadKind::EnforcedMotion));
        className = dynamic ? host::objectclass::EnforcedMotion : host::objectclass::EnforcedDisplacement;
        nameKey = dynamic ? DynamicEnforcedMotionName : StaticEnforcedMotionName;
        values = dynamic ? DataBunch() : defaultsOf(EnforcedDisplacementDefaults);
    } else if (tool == ForceMomentTool) {
        set_->setLoadKind(static_cast<std::int32_t>(host::LoadKind::ForceMoment));
        className = dynamic ? host::objectclass::DynamicForceMoment : host::objectclass::ForceMoment;
        nameKey = dynamic ? DynamicForceMomentName : StaticForceMomentName;
        values = dynamic ? DataBunch() : defaultsOf(ForceMomentDefaults);
    } else {
        // Another tool name leaves a set without a definition and without a load kind set here.
        return;
    }
    const auto object = set_->createDefinition(className, textOf(nameKey));
    if (!object) {
        return;
    }
    const BaseEntityPointer definition =
        softCast<IBaseEntityInterface>(host::ServiceHelper::getEntityFactory()->createEntityForObject(
            object, host::entitytype::LoadDefinition));
    if (!definition) {
        return;
    }
    if (!values.empty()) {
        writeDefinitionValues(definition, values);
    }
    added_.push_back(definition);
}

LoadDefinitionURBuilder::LoadDefinitionURBuilder(const IBaseEntitySequence& definitions,
                                                 const std::vector<DataBunch>& values) {
    if (definitions.empty()) {
        return;
    }
    const LoadPointer first = strictCast<Zyn::EOM::IEOMLoadInterface>(definitions[0]);
    // The first definition decides both the set and its load kind; the others are not checked
    // against it.
    set_ = softCast<Zyn::EOM::IEOMLoadDefinitionSetInterface>(first->getParent());
    if (!set_) {
        return;
    }
    const host::LoadKind kind = kindOfClass(first->getTypeName());
    if (kind != host::LoadKind::None) {
        set_->setLoadKind(static_cast<std::int32_t>(kind));
    }
    // Bundles belong to definitions by index, so with differing counts nothing is written or
    // marked committed, though the definitions are still recorded below.
    if (values.size() == definitions.size()) {
        for (std::size_t i = 0; i < definitions.size(); ++i) {
            if (!definitions[i]) {
                continue;
            }
            writeDefinitionValues(definitions[i], values[i]);
            markCommitted(EntityPointer(definitions[i]));
        }
    }
    added_ = IBaseEntitySequence(definitions.begin(), definitions.end());
    added_.push_back(strictCast<IBaseEntityInterface>(set_));
}

LoadDefinitionURBuilder::LoadDefinitionURBuilder(const SetPointer& set,
                                                 const IBaseEntitySequence& definitions,
                                                 const std::vector<DataBunch>& values)
    : modifyMode_(true), set_(set) {
    // With no set or with differing counts the record lists stay empty, and nothing is written or
    // deleted.
    if (set_ && values.size() == definitions.size()) {
        reconcile(definitions, values);
    }
    // A filled key marks the removed group as already out of the model, so the first `undoRedo`
    // takes the restore branch for it while the added group, whose key is still empty, is
    // recycled.
    removedKey_ = DefinitionsDeletedMarker;
    softDeleteEntities(removed_);
}

// Sorts definitions into the three records by comparing the list with the set's members. If the
// set holds committed A and B and new C, and A and C are listed, then A is changed, C is added and
// B is removed. A new member that is not listed enters no record and stays untouched.
void LoadDefinitionURBuilder::reconcile(const IBaseEntitySequence& definitions,
                                        const std::vector<DataBunch>& values) {
    // Keyed by load, so a definition listed twice is written once, with its last bundle. Entries
    // that are not loads are skipped.
    std::map<LoadPointer, DataBunch, EOMCompare> listed;
    for (std::size_t i = 0; i < definitions.size(); ++i) {
        if (const auto load = softCast<Zyn::EOM::IEOMLoadInterface>(definitions[i])) {
            listed[load] = values[i];
        }
    }
    // Must be gathered before the listed definitions are written: `markCommitted` clears the new
    // flag, after which C in the example would pass for a changed definition instead of an added
    // one.
    std::set<LoadPointer, EOMCompare> committed;
    for (const auto& member : set_->getDefinitions()) {
        const auto entity = host::ServiceHelper::getEntityFactory()->getEntityForObject(member);
        if (!isNewDefinition(entity)) {
            committed.insert(softCast<Zyn::EOM::IEOMLoadInterface>(member));
        }
    }
    for (auto& [load, bundle] : listed) {
        const auto entity = strictCast<appfw::IEntityInterface>(load);
        // `bundle` is a reference into the map and holds the definition's former values after this
        // call; those are what `saved_` receives below. For an added definition they are not kept,
        // as undo recycles the whole entity.
        swapValues(entity, bundle);
        markCommitted(entity);
        if (committed.contains(load)) {
            changed_.push_back(strictCast<IBaseEntityInterface>(load));
            saved_.push_back(bundle);
        } else {
            added_.push_back(strictCast<IBaseEntityInterface>(load));
        }
    }
    for (const auto& load : committed) {
        if (!listed.contains(load)) {
            removed_.push_back(strictCast<IBaseEntityInterface>(load));
        }
    }
}

// Direction is not passed in; it follows from the keys and from what `saved_` holds, so calls have
// to alternate strictly between undo and redo.
void LoadDefinitionURBuilder::undoRedo() {
    toggleEntities(added_, addedKey_);
    toggleEntities(removed_, removedKey_);
    if (!set_) {
        return;
    }
    // The event type decides whether saved values take part: they are exchanged when the first
    // event referencing the set is of the enforced motion type. Without a set or a referencing
    // event, the call ends after the two toggles.
    const auto events = set_->getReferencingObjects(host::objectclass::ModelLoadEvent);
    if (events.empty()) {
        return;
    }
    const auto event = softCast<IModelLoadEventEntityInterface>(events[0]);
    if (event && event->getTypeName() == host::entitytype::ModelLoadEventEnforcedMotion) {
        swapSavedValues();
    }
}

// Each `saved_` bundle is exchanged in place, so the same loop serves undo and redo. It relies on
// `changed_` and `saved_` having equal length and order, which `reconcile` ensures by pushing to
// both together.
void LoadDefinitionURBuilder::swapSavedValues() {
    for (std::size_t i = 0; i < changed_.size(); ++i) {
        swapValues(EntityPointer(changed_[i]), saved_[i]);
    }
}

}  // namespace drovek::vorla::plugin::modeling
