// The panel's side of the damping service: the listings, the commands it runs by name, the edits
// it writes as entity properties and the questions it answers; and how it finds its objects.

#include "plugins/modelingplugin/bizlogic/dynamics/sysdampingbizlogicss.h"

#include "host/api/base/servicehelper.h"
#include "host/api/commands/cmdinvoker.h"
#include "host/api/commands/editentityhelper.h"
#include "host/api/damping/dampingkeys.h"
#include "host/api/entity/entityfactory.h"
#include "host/api/keys/damping.h"
#include "host/api/messages/localstr.h"
#include "host/api/model/eommodel.h"
#include "host/api/model/propertykeys.h"
#include "host/api/session/persistence.h"
#include "host/api/utilities/modelmarshalling.h"
#include "plugins/modelingplugin/bizlogic/dynamics/dampinglookup.h"
#include "plugins/modelingplugin/bizlogic/toolkit/interfacecast.h"

namespace drovek::vorla::plugin::modeling {

namespace damping {

// The type key and the interface are chosen separately here, so each caller must pass a matching
// pair. Without an entity factory the result is an empty pointer, which callers have to test
// before use.
template <class Entity>
Zyn::ZynSmartPointer<Entity> byId(const char16_t* typeKey, std::uint32_t id) {
    const auto factory = host::ServiceHelper::getEntityFactory();
    return factory ? softCast<Entity>(factory->getEntity(typeKey, id)) : Zyn::ZynSmartPointer<Entity>();
}

// A reference is resolved by the root manager, not by the entity factory that byId uses, so the
// two kinds of lookup depend on different host objects.
template <class Entity>
Zyn::ZynSmartPointer<Entity> byReference(const host::EntityReference& reference) {
    const auto root = host::ServiceHelper::getRootManager();
    return root ? softCast<Entity>(root->getEntity(reference)) : Zyn::ZynSmartPointer<Entity>();
}

// Binds the type key to its interface in one place, so that no caller can pair the key of one kind
// with the interface of the other.
Table tableById(std::uint32_t id) {
    return byId<IDampingTableEntityInterface>(host::entitytype::DampingTable, id);
}
GlobalDamping globalDampingById(std::uint32_t id) {
    return byId<IGlobalStructuralDampingEntityInterface>(host::entitytype::GlobalStructuralDamping, id);
}
// No type key goes into a lookup by reference; the interface named here is the only statement of
// which kind is wanted.
Table tableByReference(const host::EntityReference& reference) {
    return byReference<IDampingTableEntityInterface>(reference);
}
GlobalDamping globalDampingByReference(const host::EntityReference& reference) {
    return byReference<IGlobalStructuralDampingEntityInterface>(reference);
}

// Fetched from the current model on every call, so the answer follows a change of model. It is
// empty without a current model, and callers must test it.
Zyn::ZynSmartPointer<Zyn::EOM::IEOMSystemAttributesInterface> systemAttributes() {
    const auto model = softCast<Zyn::EOM::IEOMModelInterface>(host::ServiceHelper::getCurrentModel());
    return model ? model->getSystemAttributes()
                 : Zyn::ZynSmartPointer<Zyn::EOM::IEOMSystemAttributesInterface>();
}

}  // namespace damping

namespace {

using Result = SysDampingBizLogicSS::Result;

// Runs the damping command by name and answers its own result (failure when it gave none).
Result runCommand(const char* name, const DataBunch& bundle) {
    host::CmdInvoker invoker(name, host::plugins::ModelingPlugin);
    (void)invoker.invoke(bundle);
    // Starts as failure because the extraction below may find nothing to store. A default Result
    // means success, as writeProperties shows, so starting from that would report a silent command
    // as done.
    Result result = Result::failure();
    (void)(invoker.getReturnValue() >>= result);
    return result;
}

// A command on one object: failure, and nothing run, without the object.
template <class Entity>
Result runOn(const char* name, const Entity& entity) {
    // The test must come before the bundle is filled, since the reference is read through the
    // entity.
    if (!entity) {
        return Result::failure();
    }
    DataBunch bundle;
    // The panel's id ends here: the command gets an entity reference, the form in which model-side
    // methods such as cloneDampingTableWithUR take their object.
    bundle.setValue(host::dampingkey::Object, entity->getEntityReference());
    return runCommand(name, bundle);
}

// Writes one bundle of properties; failure without the entity, or when it refused a value.
template <class Entity>
Result writeProperties(const Entity& entity, const DataBunch& properties) {
    if (!entity) {
        return Result::failure();
    }
    // The bundle goes out in one call, so a single status covers all its properties, and the
    // caller learns that something was refused but not which value.
    return host::EditEntityHelper(softCast<appfw::IEntityInterface>(entity)).setProperties(properties).isOk()
               ? Result()
               : Result::failure();
}

// A name is written as given once it holds more than white space.
template <class Entity>
Result rename(const Entity& entity, const icu::UnicodeString& name) {
    // ICU's trim() changes the string it is called on, so the test works on a copy. A name of
    // three spaces is refused, while " A " passes and is stored with its spaces.
    icu::UnicodeString trimmed = name;
    if (trimmed.trim().isEmpty()) {
        return Result::failure();
    }
    DataBunch properties;
    properties.setValue(host::propertykey::Name, name);
    return writeProperties(entity, properties);
}

// Appends to the list without clearing it. Without a factory the list stays as it came.
void listAll(const char16_t* typeKey, appfw::IEntities& entities) {
    const auto factory = host::ServiceHelper::getEntityFactory();
    if (!factory) {
        return;
    }
    for (const auto& entity : factory->getEntitiesOfType(typeKey)) {
        entities.push_back(entity);
    }
}

}  // namespace

// The session attachment is made by session_'s own initializer in the header, after the bases are
// built, and is undone before they are destroyed.
SysDampingBizLogicSS::SysDampingBizLogicSS(Zyn::Framework::ZynIFactoryAccess* access)
    : generated::SysDampingBizLogicSSBase(access) {}

// This query can change the model, since it may make the preset table. Entries already in the
// caller's list count as tables found and stop that, so pass an empty list to get the preset.
void SysDampingBizLogicSS::getDampingTables(appfw::IEntities& tables) {
    listAll(host::entitytype::DampingTable, tables);
    if (!tables.empty()) {
        return;
    }
    const auto attributes = damping::systemAttributes();
    // Both views must be empty before a preset is made: the factory's listing above and the
    // model's own tables here. If the model holds a table that the factory did not list, nothing
    // is added.
    if (attributes && attributes->getDampingTables().empty()) {
        createPresetDampingTable(tables);
    }
}

// There is no preset for this kind, so an empty listing stays empty.
void SysDampingBizLogicSS::getGlobalStructuralDampings(appfw::IEntities& dampings) {
    listAll(host::entitytype::GlobalStructuralDamping, dampings);
}

// Name and type are sent together because the model side, createDampingTableWithUR, takes both
// when it makes the table.
Result SysDampingBizLogicSS::createDampingTable() {
    DataBunch bundle;
    bundle.setValue(host::dampingkey::Name, host::LocalStr("DampingTable_Default_Name").getUStr());
    bundle.setValue(host::dampingkey::TableType, host::DefaultDampingTableType);
    return runCommand(host::commandname::CreateDampingTable, bundle);
}

Result SysDampingBizLogicSS::cloneDampingTable(std::uint32_t id) {
    return runOn(host::commandname::CloneDampingTable, damping::tableById(id));
}

// An id that finds no table gives failure from runOn, and the delete command is never started.
Result SysDampingBizLogicSS::deleteDampingTable(std::uint32_t id) {
    return runOn(host::commandname::DeleteDampingTable, damping::tableById(id));
}

Result SysDampingBizLogicSS::createGlobalStructuralDamping() {
    DataBunch bundle;
    bundle.setValue(host::dampingkey::Name, host::LocalStr("GlobalStructuralDamping_Default_Name").getUStr());
    return runCommand(host::commandname::CreateGlobalStructuralDamping, bundle);
}

Result SysDampingBizLogicSS::cloneGlobalStructuralDamping(std::uint32_t id) {
    return runOn(host::commandname::CloneGlobalStructuralDamping, damping::globalDampingById(id));
}

Result SysDampingBizLogicSS::deleteGlobalStructuralDamping(std::uint32_t id) {
    return runOn(host::commandname::DeleteGlobalStructuralDamping, damping::globalDampingById(id));
}

Result SysDampingBizLogicSS::setGlobalStructuralDampingName(std::uint32_t id, const Text& name) {
    return rename(damping::globalDampingById(id), name);
}

// The flagged value is passed on whole and unchecked; a value the entity refuses comes back as
// failure.
Result SysDampingBizLogicSS::setGlobalStructuralDampingCoefficient(std::uint32_t id,
                                                                   const host::FlagDoubleValue& value) {
    DataBunch properties;
    properties.setValue(host::propertykey::Coefficient, value);
    return writeProperties(damping::globalDampingById(id), properties);
}

Result SysDampingBizLogicSS::setDampingTableName(std::uint32_t id, const Text& name) {
    return rename(damping::tableById(id), name);
}

// Sends the type alone. New frequencies and damping values need a separate call to
// setDampingTableValues.
Result SysDampingBizLogicSS::setDampingTableType(std::uint32_t id, std::uint32_t tableType) {
    DataBunch properties;
    properties.setValue(host::propertykey::TableType, tableType);
    return writeProperties(damping::tableById(id), properties);
}

Result SysDampingBizLogicSS::setDampingTableValues(std::uint32_t id,
                                                   const Zyn::ZynSequence<double>& frequencies,
                                                   const Zyn::ZynSequence<double>& dampingValues) {
    // The table takes its two lists one after the other: lists it cannot hold are refused before
    // either is written, so that the table never keeps one list of a refused pair. The host tells
    // the user why.
    if (host::dampingTableRefuses(frequencies, dampingValues)) {
        return Result::failure();
    }
    DataBunch properties;
    properties.setValue(host::propertykey::Frequencies, frequencies);
    properties.setValue(host::propertykey::DampingValues, dampingValues);
    // The id is looked up only after the lists have passed, so a refused pair gives failure
    // whether or not the table exists.
    return writeProperties(damping::tableById(id), properties);
}

// The result is dropped, so an unknown id does nothing and says nothing. A caller that needs to
// know can ask isDampingTableActive afterwards.
void SysDampingBizLogicSS::setActiveDampingTable(std::uint32_t id) {
    (void)runOn(host::commandname::SetActiveDampingTable, damping::tableById(id));
}

// No object is looked up, so the command runs with an empty bundle even when no table is active.
void SysDampingBizLogicSS::clearActiveDampingTable() {
    (void)runCommand(host::commandname::ClearActiveDampingTable, DataBunch());
}

// False covers two cases, a table that is not active and an id that finds none.
bool SysDampingBizLogicSS::isDampingTableActive(std::uint32_t id) {
    const auto table = damping::tableById(id);
    return table && table->isActive();
}

void SysDampingBizLogicSS::setActiveGlobalStructuralDamping(std::uint32_t id) {
    (void)runOn(host::commandname::SetActiveGlobalStructuralDamping, damping::globalDampingById(id));
}

void SysDampingBizLogicSS::clearActiveGlobalStructuralDamping() {
    (void)runCommand(host::commandname::ClearActiveGlobalStructuralDamping, DataBunch());
}

bool SysDampingBizLogicSS::isGlobalStructuralDampingActive(std::uint32_t id) {
    // The variable has the same name as the namespace. C++ ignores variables when it looks up a
    // name before `::`, so the call still reaches the lookup function.
    const auto damping = damping::globalDampingById(id);
    return damping && damping->isActive();
}

}  // namespace drovek::vorla::plugin::modeling
