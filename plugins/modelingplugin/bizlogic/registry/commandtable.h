#pragma once
// The command names under which the registry files the component's feature objects and services. The
// table is one list of rows (command name, the table it goes to, how its object is made); the registry
// files them in order when it is built. Rows that name the same maker share one object, made once at
// its first row. A feature brings its rows with it and touches nothing else.

#include <cstdint>
#include <memory>
#include <span>
#include <string_view>
#include <variant>

#include "framework/bindings/zynsmartpointer.h"
#include "plugins/modelingplugin/api/ibizlogic.h"
#include "plugins/modelingplugin/api/zynibizlogicserviceaccess.h"

namespace drovek::vorla::plugin::modeling {

// The registry table a command name is filed in.
enum class CommandKind : std::uint8_t {
    FeatureObject,     // plain feature objects, answered by getBizlogic
    FeatureService,    // feature services, answered by getFeatureService and getBizlogic
    PanelDataService,  // panel data services, answered by getFeatureDataService
};

// A plain feature object made with no arguments, in shared ownership.
using NewFeatureObject = std::shared_ptr<IBizlogic> (*)();
// A service object made with no arguments that is its own framework identity, held by a handle.
using DirectService = Zyn::ZynIService (*)();
// A feature service made by its generated creator, called on the registry.
using ServiceCreator = Zyn::ZynIService (ZynIBizLogicServiceAccess::*)();

using CommandMaker = std::variant<NewFeatureObject, DirectService, ServiceCreator>;

struct CommandRow {
    std::string_view name;
    CommandKind kind;
    CommandMaker maker;
};

template <class Object>
std::shared_ptr<IBizlogic> newFeatureObject() {
    return std::make_shared<Object>();
}

template <class Service>
Zyn::ZynIService directService() {
    return Zyn::ZynIService(Zyn::detail::toRoot(new Service()));
}

// The row constructors: each table accepts only the makers that fit it.
constexpr CommandRow featureObject(std::string_view name, NewFeatureObject make) {
    return {name, CommandKind::FeatureObject, make};
}
constexpr CommandRow featureService(std::string_view name, ServiceCreator creator) {
    return {name, CommandKind::FeatureService, creator};
}
constexpr CommandRow featureService(std::string_view name, DirectService make) {
    return {name, CommandKind::FeatureService, make};
}
constexpr CommandRow panelDataService(std::string_view name, ServiceCreator creator) {
    return {name, CommandKind::PanelDataService, creator};
}
constexpr CommandRow panelDataService(std::string_view name, DirectService make) {
    return {name, CommandKind::PanelDataService, make};
}

// The component's rows, in the order of registration.
std::span<const CommandRow> commandTable();

}  // namespace drovek::vorla::plugin::modeling
