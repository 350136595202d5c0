#pragma once
// A panel the host lends to the tool filed under a command name: one live panel per host, which
// the tool holds weakly while the panel is open. Opened, the tool gets the panel's data service;
// closed, or after a fresh start, a tool that still holds the panel of before finds it gone.

#include <memory>
#include <string_view>

#include "host/api/panels/dataservicewrapper.h"
#include "host/registry/registryaccess.h"

namespace host {

template <class Panel, class Service>
class LentPanel {
  public:
    static Panel& instance() { return *live(); }
    static void startFresh() {
        live() = std::make_shared<Panel>();
        opened() = false;
    }
    // False when no tool is filed under the command.
    static bool open(std::string_view command) {
        auto* hold = RegistryAccess::feature<DataServiceWrapper<Service>>(command);
        if (hold == nullptr) {
            return false;
        }
        hold->attachDataService(std::shared_ptr<Service>(live()));
        opened() = true;
        return true;
    }
    static void close(std::string_view command) {
        if (auto* hold = RegistryAccess::feature<DataServiceWrapper<Service>>(command)) {
            hold->detachDataService();
        }
        opened() = false;
    }
    static bool isOpen() { return opened(); }

  private:
    static std::shared_ptr<Panel>& live() {
        static std::shared_ptr<Panel> panel = std::make_shared<Panel>();
        return panel;
    }
    static bool& opened() {
        static bool open = false;
        return open;
    }
};

}  // namespace host
