/*
 * Keeps the registration tables that decide which class is built for a type key or class name,
 * which model object goes with an entity, and which setup or manager applies. Other source files
 * fill the tables through the `add` functions, and the factories read them when they create
 * something. A key without an entry falls back to a plain object, an empty name or an empty
 * function, so lookups do not fail.
 */
#include "host/entity/entitykinds.h"

#include <algorithm>
#include <unordered_map>
#include <utility>

#include "host/model/entityimpl.h"
#include "host/model/eomobjectimpl.h"
#include "host/model/modelstore.h"

namespace host {
namespace {

using Table = std::unordered_map<icu::UnicodeString, EntityKinds::Maker, UnicodeStringHash>;

// The table is built on the first call. Registrations run while static variables of other source
// files are initialised, in an order the language leaves open across files, so a plain global
// table might not exist yet. The other tables follow the same pattern.
Table& entityTable() {
    static Table table;
    return table;
}

Table& objectTable() {
    static Table table;
    return table;
}

using ClassTable = std::unordered_map<icu::UnicodeString, icu::UnicodeString, UnicodeStringHash>;

ClassTable& modelObjectClasses() {
    static ClassTable table;
    return table;
}

std::vector<icu::UnicodeString> keysOf(const Table& table) {
    std::vector<icu::UnicodeString> keys;
    keys.reserve(table.size());
    for (const auto& [key, maker] : table) {
        keys.push_back(key);
    }
    // An unordered map has no dependable order, so the keys are sorted to give callers a stable
    // list.
    std::sort(keys.begin(), keys.end());
    return keys;
}

using SetupTable = std::unordered_map<icu::UnicodeString, EntityKinds::Setup, UnicodeStringHash>;

SetupTable& setupTable() {
    static SetupTable table;
    return table;
}

ClassTable& entityTypesOfClasses() {
    static ClassTable table;
    return table;
}

using ManagerTable = std::unordered_map<icu::UnicodeString, EntityKinds::ManagerMaker, UnicodeStringHash>;

ManagerTable& managerTable() {
    static ManagerTable table;
    return table;
}

}  // namespace

bool EntityKinds::add(const icu::UnicodeString& typeKey, Maker maker) {
    // Adding a key again replaces the earlier maker. The returned true only gives a static
    // variable something to be initialised with.
    entityTable()[typeKey] = std::move(maker);
    return true;
}

ModelObject* EntityKinds::makeEntity(const icu::UnicodeString& typeKey) {
    const auto found = entityTable().find(typeKey);
    // The new object is not in any store yet; the caller has to add it.
    return found == entityTable().end() ? new PlainEntity(typeKey) : found->second(typeKey);
}

bool EntityKinds::addObjectClass(const icu::UnicodeString& className, Maker maker) {
    objectTable()[className] = std::move(maker);
    return true;
}

ModelObject* EntityKinds::makeObject(const icu::UnicodeString& className) {
    const auto found = objectTable().find(className);
    return found == objectTable().end() ? new PlainEOMObject(className) : found->second(className);
}

bool EntityKinds::addModelObjectClass(const icu::UnicodeString& typeKey,
                                      const icu::UnicodeString& className) {
    modelObjectClasses()[typeKey] = className;
    // The first type to name a class keeps it. If types A and B both register class C, new
    // entities of either come with a C, but `entityTypeOf` answers A for C.
    entityTypesOfClasses().try_emplace(className, typeKey);
    return true;
}

icu::UnicodeString EntityKinds::modelObjectClassOf(const icu::UnicodeString& typeKey) {
    const auto found = modelObjectClasses().find(typeKey);
    return found == modelObjectClasses().end() ? icu::UnicodeString() : found->second;
}

bool EntityKinds::addObjectSetup(const icu::UnicodeString& className, Setup setup) {
    setupTable()[className] = setup;
    return true;
}

void EntityKinds::setUp(ModelObject& object) {
    // For a model object the type key is its class name, which is the key of this table. Classes
    // without a setup are left alone.
    const auto found = setupTable().find(object.typeKey());
    if (found != setupTable().end()) {
        found->second(object);
    }
}

bool EntityKinds::addEntityTypeOfClass(const icu::UnicodeString& className,
                                       const icu::UnicodeString& typeKey) {
    // Plain assignment, so this overrides a type that `addModelObjectClass` entered earlier.
    entityTypesOfClasses()[className] = typeKey;
    return true;
}

icu::UnicodeString EntityKinds::entityTypeOf(const icu::UnicodeString& className) {
    const auto found = entityTypesOfClasses().find(className);
    return found == entityTypesOfClasses().end() ? icu::UnicodeString() : found->second;
}

std::vector<icu::UnicodeString> EntityKinds::entityKeys() {
    return keysOf(entityTable());
}

std::vector<icu::UnicodeString> EntityKinds::objectClasses() {
    return keysOf(objectTable());
}

bool EntityKinds::addManager(const icu::UnicodeString& typeKey, ManagerMaker maker) {
    managerTable()[typeKey] = std::move(maker);
    return true;
}

EntityKinds::ManagerMaker EntityKinds::managerOf(const icu::UnicodeString& typeKey) {
    const auto found = managerTable().find(typeKey);
    // An empty function tests as false, which tells the entity factory to make its common manager.
    return found == managerTable().end() ? ManagerMaker() : found->second;
}

}  // namespace host
