#pragma once
// How the host's commands reach the tools: through the registry of the loaded modeling library,
// which the library publishes as the service "drovek.vorla.plugin.modeling.BizLogic". The host
// knows the tools only by the interfaces that host and plug-in share.
//
// Some command names that the tools invoke are not filed in the registry; they reach the tool
// filed under another name (`filedName`).

#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "framework/bindings/zynsmartpointer.h"
#include "plugins/modelingplugin/api/ibizlogic.h"
#include "plugins/modelingplugin/api/ibizlogicfactory.h"

namespace host::RegistryAccess {

// The registry's lookup interface, or null when no modeling library is loaded.
drovek::vorla::plugin::modeling::IBizlogicFactory* factory();

// The name under which the registry files the tool of a command name; the name itself when it is
// filed as it stands.
std::string_view filedName(std::string_view commandName);
// Every command name that is filed under another name, with that name.
std::span<const std::pair<std::string_view, std::string_view>> unfiledNames();

// The feature object or service of a command name (mapped by filedName), or null.
drovek::vorla::plugin::modeling::IBizlogic* bizlogic(std::string_view commandName);

// The feature object of a command name as the interface I that its command needs, or null when
// none is filed or the object does not offer I.
template <class I>
I* feature(std::string_view commandName) {
    return dynamic_cast<I*>(bizlogic(commandName));
}

// The feature service of a command name (mapped by filedName), or an empty handle.
Zyn::ZynIService featureService(std::string_view commandName);
// The panel data service of a command name (mapped by filedName), or an empty handle.
Zyn::ZynIService featureDataService(std::string_view commandName);

}  // namespace host::RegistryAccess
