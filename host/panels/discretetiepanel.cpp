// The host's ties panel: its records, the events the tool sent it, and the user's named events
// handed to the tool filed under the tool's gesture command.

#include <algorithm>

#include "host/api/keys/ties.h"
#include "host/api/panels/dataservicewrapper.h"
#include "host/api/panels/discretetiedataservice.h"
#include "host/registry/registryaccess.h"
#include "plugins/modelingplugin/api/zynidiscretetiebizlogicinterface.h"

namespace host {
namespace {

using Service = ModelingServiceModule::IDiscreteTieDataService;

std::shared_ptr<DiscreteTiePanel>& livePanel() {
    static std::shared_ptr<DiscreteTiePanel> panel = std::make_shared<DiscreteTiePanel>();
    return panel;
}

bool& panelOpen() {
    static bool open = false;
    return open;
}

DataServiceWrapper<Service>* serviceHold() {
    return RegistryAccess::feature<DataServiceWrapper<Service>>(discretetie::GestureCommand);
}

}  // namespace

DiscreteTiePanel& DiscreteTiePanel::instance() {
    return *livePanel();
}

void DiscreteTiePanel::startFresh() {
    // A tool that still holds the panel of the host before finds it gone.
    livePanel() = std::make_shared<DiscreteTiePanel>();
    panelOpen() = false;
}

bool DiscreteTiePanel::open() {
    auto* hold = serviceHold();
    if (hold == nullptr) {
        return false;
    }
    hold->attachDataService(livePanel());
    panelOpen() = true;
    return true;
}

void DiscreteTiePanel::close() {
    if (auto* hold = serviceHold()) {
        hold->detachDataService();
    }
    panelOpen() = false;
}

bool DiscreteTiePanel::isOpen() {
    return panelOpen();
}

bool DiscreteTiePanel::fire(const std::string& name) {
    Zyn::ZynSmartPointer<drovek::vorla::plugin::modeling::ZynIDiscreteTieBizLogicInterface> tool;
    tool.narrowFrom(RegistryAccess::featureService(discretetie::GestureCommand).target(), false);
    if (!tool) {
        return false;
    }
    tool->firePanelEvent(name);
    return true;
}

bool DiscreteTiePanel::wasSent(const std::string& name) const {
    return std::find(events_.begin(), events_.end(), name) != events_.end();
}

}  // namespace host
