#include "host/composites/compositepanel.h"

#include <algorithm>

#include "host/api/keys/composites.h"
#include "host/api/panels/dataservicewrapper.h"
#include "host/registry/registryaccess.h"
#include "plugins/modelingplugin/api/zynicompositebizlogicinterface.h"

namespace host {
namespace {

using Service = ModelingServiceModule::ICompositeDataService;

std::shared_ptr<CompositePanel>& livePanel() {
    static std::shared_ptr<CompositePanel> panel = std::make_shared<CompositePanel>();
    return panel;
}

bool& panelOpen() {
    static bool open = false;
    return open;
}

DataServiceWrapper<Service>* serviceHold() {
    return RegistryAccess::feature<DataServiceWrapper<Service>>(commandname::InitComposite);
}

}  // namespace

CompositePanel& CompositePanel::instance() {
    return *livePanel();
}

void CompositePanel::startFresh() {
    // A tool that still holds the panel of the host before finds it gone.
    livePanel() = std::make_shared<CompositePanel>();
    panelOpen() = false;
}

bool CompositePanel::open() {
    auto* hold = serviceHold();
    if (hold == nullptr) {
        return false;
    }
    hold->attachDataService(livePanel());
    panelOpen() = true;
    return true;
}

void CompositePanel::close() {
    if (auto* hold = serviceHold()) {
        hold->detachDataService();
    }
    panelOpen() = false;
}

bool CompositePanel::isOpen() {
    return panelOpen();
}

bool CompositePanel::fire(const std::string& name) {
    Zyn::ZynSmartPointer<drovek::vorla::plugin::modeling::ZynICompositeBizLogicInterface> tool;
    tool.narrowFrom(RegistryAccess::featureService(commandname::InitComposite).target(), false);
    if (!tool) {
        return false;
    }
    tool->onPanelEvent(name);
    return true;
}

void CompositePanel::notifyChanged(const char* name) {
    const std::string change = name == nullptr ? "" : name;
    changes_.push_back(change);
    if (change == compositeevent::AddPlyCommand) {
        (void)fire(change);
    }
}

bool CompositePanel::wasSent(const std::string& name) const {
    return std::find(changes_.begin(), changes_.end(), name) != changes_.end();
}

}  // namespace host
