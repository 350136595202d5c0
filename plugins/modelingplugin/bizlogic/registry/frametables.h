#pragma once
// What the registry builds besides its command names: gesture-handler factories by gesture name,
// delete handlers and entity observers by entity type, and the makers of the coordinate-system
// regrouping object and the entity-usage visibility object. Each list holds what the library
// contains; a feature brings its rows.

#include <memory>
#include <span>
#include <string_view>

#include <unicode/unistr.h>

#include "plugins/modelingplugin/api/ibizlogicfactory.h"
#include "plugins/modelingplugin/api/ideleteentitybizlogic.h"
#include "plugins/modelingplugin/bizlogic/registry/commandtable.h"

namespace drovek::vorla::plugin::modeling {

// Makes new objects of T, each owned by the caller.
template <class T>
class IFactory {
  public:
    virtual ~IFactory() = default;
    virtual T* create() = 0;
};

// The factory of U objects made with no arguments, handed out as T.
template <class T, class U>
class FactoryImpl final : public IFactory<T> {
  public:
    T* create() override { return new U(); }
};

struct GestureFactoryRow {
    std::string_view gesture;
    std::unique_ptr<IFactory<host::GestureEventHandler>> (*make)();
};

struct DeleteHandlerRow {
    const char16_t* entityType;
    std::unique_ptr<IDeleteEntityBizlogic> (*make)(const icu::UnicodeString& entityType);
};

// One observer, or one per type when `onePerType` is set (it is then made with its type), filed
// under each of the entity types of the row.
struct ObserverRow {
    std::shared_ptr<host::EntityObserver> (*make)(const icu::UnicodeString& entityType);
    std::span<const char16_t* const> entityTypes;
    bool onePerType;
};

// The makers that rows name.
template <class Handler>
std::unique_ptr<IFactory<host::GestureEventHandler>> gestureFactory() {
    return std::make_unique<FactoryImpl<host::GestureEventHandler, Handler>>();
}
template <class Handler>
std::unique_ptr<IDeleteEntityBizlogic> deleteHandler(const icu::UnicodeString& entityType) {
    return std::make_unique<Handler>(entityType);
}
// An observer made with no arguments.
template <class Observer>
std::shared_ptr<host::EntityObserver> observer(const icu::UnicodeString& /*entityType*/) {
    return std::make_shared<Observer>();
}
// An observer made with the entity type it observes.
template <class Observer>
std::shared_ptr<host::EntityObserver> observerOfType(const icu::UnicodeString& entityType) {
    return std::make_shared<Observer>(entityType);
}

std::span<const GestureFactoryRow> gestureFactoryTable();
std::span<const DeleteHandlerRow> deleteHandlerTable();
std::span<const ObserverRow> observerTable();

// The rows a registry is filed from.
struct RegistryTables {
    std::span<const CommandRow> commands;
    std::span<const GestureFactoryRow> gestureFactories;
    std::span<const ObserverRow> observers;
    std::span<const DeleteHandlerRow> deleteHandlers;
};

// The library's own rows.
RegistryTables componentTables();

// A new regrouping object owned by the caller.
CoordiSysReparentingBizlogic* newCoordiSysReparentingBizlogic();
// The process-wide entity-usage visibility object, or null while the visibility tools are not part of
// the library.
IODMBizlogicForEntityUsage* entityUsageVisibility();

}  // namespace drovek::vorla::plugin::modeling
