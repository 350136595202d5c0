// The model's side of the damping service, which the damping commands call: new, copied and
// removed damping objects with their undo commands, the preset table, and the model's choice of
// table and global structural damping.

#include <set>

#include "host/api/base/pluginhelper.h"
#include "host/api/base/servicehelper.h"
#include "host/api/browser/modelbrowserhelper.h"
#include "host/api/commands/editentityhelper.h"
#include "host/api/damping/dampingkeys.h"
#include "host/api/entity/entityfactory.h"
#include "host/api/keys/damping.h"
#include "host/api/keys/scenarios.h"
#include "host/api/messages/localstr.h"
#include "host/api/utilities/modelcompare.h"
#include "host/api/utilities/modelmarshalling.h"
#include "plugins/modelingplugin/bizlogic/dynamics/dampinglookup.h"
#include "plugins/modelingplugin/bizlogic/dynamics/dampingur.h"
#include "plugins/modelingplugin/bizlogic/dynamics/sysdampingbizlogicss.h"
#include "plugins/modelingplugin/bizlogic/toolkit/interfacecast.h"

namespace drovek::vorla::plugin::modeling {
namespace {

using Result = SysDampingBizLogicSS::Result;
using Command = SysDampingBizLogicSS::Command;
using EOMTable = Zyn::ZynSmartPointer<Zyn::EOM::IEOMDampingTableInterface>;
using EOMGlobalDamping = Zyn::ZynSmartPointer<Zyn::EOM::IEOMGlobalStructuralDampingInterface>;

// The preset table every model without tables gets: one damping value over all frequencies.
constexpr double PresetDamping = 0.06;
constexpr double PresetTopFrequency = 1e20;

// The browser tab the damping objects are shown on.
constexpr int DampingBrowserTab = 1;

// Labels for the undo commands made below. Plain table creation is the exception and takes its
// label from the localized strings.
const char16_t* CloneTableLabel = u"Clone Damping Table";
const char16_t* DeleteTableLabel = u"Delete Damping Table";
const char16_t* CreateGlobalLabel = u"Create Global Structural Damping";
const char16_t* CloneGlobalLabel = u"Clone Global Structural Damping";
const char16_t* DeleteGlobalLabel = u"Delete Global Structural Damping";

// Takes over a command just made with `new`. The smart pointer is built first, so the object
// already has an owner when the entity is added. The template keeps the concrete type, through
// which `add` is called. An empty entity gives a command that covers nothing.
template <class UR>
Command handOver(UR* made, const SysDampingBizLogicSS::EntityPointer& entity) {
    Zyn::ZynSmartPointer<appfw::IURCommandInterface> command(made);
    if (entity) {
        made->add(softCast<IBaseEntityInterface>(entity));
    }
    return command;
}

// The entity of a new model object of the damping kinds.
SysDampingBizLogicSS::EntityPointer entityOf(
    const Zyn::ZynSmartPointer<Zyn::EOM::IEOMObjectInterface>& object, const char16_t* typeKey) {
    // A missing object and a missing factory both end in an empty entity, so callers have one
    // thing to test.
    const auto factory = host::ServiceHelper::getEntityFactory();
    return object && factory ? factory->createEntityForObject(object, typeKey)
                             : SysDampingBizLogicSS::EntityPointer();
}

// Into the trash; the removal command when anything went in.
template <class Entity>
Result removeWithUR(const Entity& entity, const char16_t* label, Command& command) {
    // On both failure paths the caller's command is left as it was.
    if (!entity) {
        return Result::failure();
    }
    appfw::IEntities doomed;
    doomed.push_back(softCast<appfw::IEntityInterface>(entity));
    // The entity goes into the trash here, not on the command's first run. The key is the handle
    // for getting it back; an empty key means that the trash took nothing, so there is nothing to
    // undo.
    const icu::UnicodeString key = host::ServiceHelper::getEntityFactory()->recycleEntities(doomed);
    if (key.isEmpty()) {
        return Result::failure();
    }
    // The raw pointer is kept beside the owning one because the trash key and the entity are set
    // through the concrete type. The key must be set: without it the command's undo returns at
    // once and restores nothing.
    auto* removal = new URDampingRemove(label);
    command = Command(removal);
    removal->setTrashKey(key);
    // Kept for the undo that finds the entity brought back by the host's journal.
    removal->add(softCast<IBaseEntityInterface>(entity));
    return {};
}

// Changes only the mark on the browser node; the table's own property is left alone. That makes it
// fit for a table that has merely lost its place to another.
void showActive(const SysDampingBizLogicSS::EntityPointer& table, bool active) {
    Zyn::ZynAny_22_3 value;
    value <<= active;
    host::ModelBrowserHelper(DampingBrowserTab)
        .updateAttribute(table, host::propertykey::Active, value, false);
}

// Sets the property on the table first and then brings its browser node into line, so the two do
// not disagree.
void writeActive(const SysDampingBizLogicSS::Table& table, bool active) {
    Zyn::ZynAny_22_3 value;
    value <<= active;
    // Receives the command slot of the property change and is not passed on, so callers get no
    // undo step for the switch.
    Command dropped;
    (void)table->setProperty(host::propertykey::Active, value, dropped);
    showActive(softCast<appfw::IEntityInterface>(table), active);
}

// The objects of a class that use `object`: those that refer to it, and its owner when it is of
// the class (a step owns its settings, a sequential scenario its steps).
Zyn::EOM::IEOMObjectSequence usersOf(const Zyn::ZynSmartPointer<Zyn::EOM::IEOMObjectInterface>& object,
                                     const char16_t* className) {
    // An owner that also refers to the object would be listed twice. The caller collects into a
    // set, which folds such repeats.
    Zyn::EOM::IEOMObjectSequence users = object->getReferencingObjects(className);
    const auto owner = object->getOwner();
    if (owner && owner->getTypeName() == className) {
        users.push_back(owner);
    }
    return users;
}

}  // namespace

SysDampingBizLogicSS::EntityPointer SysDampingBizLogicSS::createDampingTableEntity(const Text& name,
                                                                                   std::uint32_t tableType,
                                                                                   Command& command) {
    const auto attributes = damping::systemAttributes();
    // Without system attributes there is nowhere to create the table, and the empty pointer joins
    // the same early return as a failed creation.
    const EOMTable table = attributes ? attributes->createDampingTable(name) : EOMTable();
    if (!table) {
        return {};
    }
    // Set on the model object before its entity is made, so the entity is built on a table that
    // already has its type.
    table->setTableType(tableType);
    EntityPointer entity =
        entityOf(softCast<Zyn::EOM::IEOMObjectInterface>(table), host::entitytype::DampingTable);
    // The command is assigned only together with an entity; when the result is empty, the caller's
    // command is unchanged.
    if (entity) {
        command =
            handOver(new URDampingCreation(host::LocalStr("CMD_SYSTEM_DAMPING_CREATE").getUStr()), entity);
    }
    return entity;
}

// Makes no undo command, unlike the table version: the create and clone methods each wrap the
// entity in one with their own label.
SysDampingBizLogicSS::EntityPointer SysDampingBizLogicSS::createGlobalStructuralDampingEntity(
    const Text& name) {
    const auto attributes = damping::systemAttributes();
    const EOMGlobalDamping made =
        attributes ? attributes->createGlobalStructuralDamping(name) : EOMGlobalDamping();
    return entityOf(softCast<Zyn::EOM::IEOMObjectInterface>(made), host::entitytype::GlobalStructuralDamping);
}

void SysDampingBizLogicSS::createPresetDampingTable(appfw::IEntities& tables) {
    // Takes the creation command and lets it go at the end of the method, so the preset table does
    // not appear as an undo step.
    Command local;
    const EntityPointer entity = createDampingTableEntity(host::LocalStr("PresetDampingName").getUStr(),
                                                          host::DefaultDampingTableType, local);
    if (!entity) {
        return;
    }
    DataBunch values;
    // Two points describe the whole curve: 0.06 at frequency 0 and 0.06 at 1e20. Both sequences
    // must keep the same length, since each value belongs to the frequency at its position.
    values.setValue(host::propertykey::Frequencies, Zyn::ZynSequence<double>{0.0, PresetTopFrequency});
    values.setValue(host::propertykey::DampingValues, Zyn::ZynSequence<double>{PresetDamping, PresetDamping});
    (void)host::EditEntityHelper(entity).setPropertiesEx(values);
    // Activated after its values are written, so the model never takes up the preset while it is
    // still blank. The table is passed by reference and looked up again on the other side.
    setActiveDampingTableInModel(entity->getEntityReference());
    tables.push_back(entity);
}

Result SysDampingBizLogicSS::createDampingTableWithUR(const Text& name, std::uint32_t tableType,
                                                      Command& command) {
    const EntityPointer entity = createDampingTableEntity(name, tableType, command);
    // An empty entity fails this cast as well, so one test covers both a failed creation and an
    // entity that is not a damping table.
    return softCast<Zyn::EOM::IEOMDampingTableInterface>(entity) ? Result() : Result::failure();
}

Result SysDampingBizLogicSS::cloneDampingTableWithUR(const host::EntityReference& table, Command& command) {
    const auto source = damping::tableByReference(table);
    if (!source) {
        return Result::failure();
    }
    const auto sourceTable = strictCast<Zyn::EOM::IEOMDampingTableInterface>(source);
    // Creating the table also makes a command with the plain creation label. It is dropped here,
    // and the clone gets one with its own label once the values are copied.
    Command discarded;
    const EntityPointer entity =
        createDampingTableEntity(source->getName(), sourceTable->getTableType(), discarded);
    // The strict cast below has no test of its own and relies on this check.
    if (!softCast<IDampingTableEntityInterface>(entity)) {
        return Result::failure();
    }
    // A source without values leaves the clone without them too, instead of copying empty
    // sequences into it.
    if (sourceTable->hasValues()) {
        (void)strictCast<Zyn::EOM::IEOMDampingTableInterface>(entity)->setValues(
            sourceTable->getFrequencies(), sourceTable->getDampingValues());
    }
    command = handOver(new URDampingCreation(CloneTableLabel), entity);
    return {};
}

Result SysDampingBizLogicSS::deleteDampingTableWithUR(const host::EntityReference& table, Command& command) {
    const auto entity = damping::tableByReference(table);
    // The outcome is kept aside so that the users can be regenerated after the removal while the
    // caller still gets the removal's own answer.
    Result result = removeWithUR(entity, DeleteTableLabel, command);
    if (entity) {
        regenerateUsers(softCast<Zyn::EOM::IEOMDampingTableInterface>(entity));
    }
    return result;
}

// Walks upwards from the table: the settings that refer to it, the steps that use those settings,
// and the dynamic scenarios that use those steps. Steps and scenarios are regenerated; the
// settings serve only as the way to them.
void SysDampingBizLogicSS::regenerateUsers(
    const Zyn::ZynSmartPointer<Zyn::EOM::IEOMDampingTableInterface>& table) {
    if (!table) {
        return;
    }
    // The set keeps each object once, however many paths lead to it. Two settings used by two
    // steps of one scenario give three objects, not four.
    std::set<Zyn::ZynSmartPointer<Zyn::EOM::IEOMObjectInterface>, EOMCompare> users;
    for (const auto& settings :
         table->getReferencingObjects(host::objectclass::FrequencyResponseSimulationSettings)) {
        for (const auto& step : usersOf(settings, host::objectclass::FrequencyResponseScenario)) {
            users.insert(step);
            for (const auto& scenario : usersOf(step, host::objectclass::DynamicScenario)) {
                users.insert(scenario);
            }
        }
    }
    Zyn::EOM::IEOMObjectSequence objects(users.begin(), users.end());
    DataBunch change;
    // The key's own text serves as the value, so the entry tells that a table was deleted but not
    // which one. All users share this one change in a single bulk call.
    change.setValue(host::dampingkey::DeletedTable, icu::UnicodeString(host::dampingkey::DeletedTable));
    (void)host::PluginHelper::bulkGenerateObjects(objects, host::PluginHelper::GenerateOnce, change);
}

Result SysDampingBizLogicSS::createGlobalStructuralDampingWithUR(const Text& name, Command& command) {
    const EntityPointer entity = createGlobalStructuralDampingEntity(name);
    if (!entity) {
        return Result::failure();
    }
    // The entity is live when the command is handed over, so the command's first execution finds
    // no trash key and changes nothing.
    command = handOver(new URDampingCreation(CreateGlobalLabel), entity);
    return {};
}

Result SysDampingBizLogicSS::cloneGlobalStructuralDampingWithUR(const host::EntityReference& damping,
                                                                Command& command) {
    const auto source = damping::globalDampingByReference(damping);
    if (!source) {
        return Result::failure();
    }
    const EntityPointer entity = createGlobalStructuralDampingEntity(source->getName());
    // Covers an empty entity as well as one of another kind, before the strict cast further down.
    if (!softCast<IGlobalStructuralDampingEntityInterface>(entity)) {
        return Result::failure();
    }
    const auto sourceDamping = strictCast<Zyn::EOM::IEOMGlobalStructuralDampingInterface>(source);
    // A source whose coefficient is unset gives a clone whose coefficient is unset; reading it
    // without this test would give the clone a value the source does not have.
    if (sourceDamping->hasCoefficient()) {
        (void)strictCast<Zyn::EOM::IEOMGlobalStructuralDampingInterface>(entity)->setCoefficient(
            sourceDamping->getCoefficient());
    }
    command = handOver(new URDampingCreation(CloneGlobalLabel), entity);
    return {};
}

Result SysDampingBizLogicSS::deleteGlobalStructuralDampingWithUR(const host::EntityReference& damping,
                                                                 Command& command) {
    // A reference that finds nothing arrives as an empty entity, which the helper answers with
    // failure. No users are regenerated on this path, in contrast to the deletion of a table.
    return removeWithUR(damping::globalDampingByReference(damping), DeleteGlobalLabel, command);
}

void SysDampingBizLogicSS::setActiveDampingTableInModel(const host::EntityReference& table) {
    const auto entity = damping::tableByReference(table);
    if (!entity) {
        return;
    }
    // The table active before is active no more; its node says so too.
    const auto attributes = damping::systemAttributes();
    // Must be read before the new table is made active, because afterwards the attributes may
    // already name the new one and the old node would keep its mark. It is empty when the model
    // had no table.
    const auto before =
        attributes && attributes->hasDampingTable()
            ? softCast<appfw::IEntityInterface>(host::ServiceHelper::getEntityFactory()->getEntityForObject(
                  softCast<Zyn::EOM::IEOMObjectInterface>(attributes->getDampingTable())))
            : EntityPointer();
    writeActive(entity, true);
    // Both sides are brought to the same interface so that the pointers can be compared. Choosing
    // the table that is active already must not end with its mark taken away.
    if (before && before.target() != softCast<appfw::IEntityInterface>(entity).target()) {
        showActive(before, false);
    }
}

void SysDampingBizLogicSS::clearActiveDampingTableInModel() {
    const auto attributes = damping::systemAttributes();
    if (!attributes || !attributes->hasDampingTable()) {
        return;
    }
    // The attributes are the only way to the active table here, so its entity is fetched and
    // marked inactive before the choice is cleared.
    const auto entity =
        softCast<IDampingTableEntityInterface>(host::ServiceHelper::getEntityFactory()->getEntityForObject(
            softCast<Zyn::EOM::IEOMObjectInterface>(attributes->getDampingTable())));
    if (entity) {
        writeActive(entity, false);
    }
    // Runs even when no entity was found, so the model's choice is dropped in either case.
    attributes->clearDampingTable();
}

void SysDampingBizLogicSS::setActiveGlobalStructuralDampingInModel(const host::EntityReference& damping) {
    const auto entity = damping::globalDampingByReference(damping);
    const auto attributes = damping::systemAttributes();
    // Global damping is set directly on the attributes, with no active property and no browser
    // mark as for tables. If either side is missing, the present choice stays.
    if (entity && attributes) {
        (void)attributes->setGlobalStructuralDamping(
            strictCast<Zyn::EOM::IEOMGlobalStructuralDampingInterface>(entity));
    }
}

void SysDampingBizLogicSS::clearActiveGlobalStructuralDampingInModel() {
    const auto attributes = damping::systemAttributes();
    // Clears only a choice that exists; with none set, or no attributes, the call changes nothing.
    if (attributes && attributes->hasGlobalStructuralDamping()) {
        attributes->clearGlobalStructuralDamping();
    }
}

}  // namespace drovek::vorla::plugin::modeling
