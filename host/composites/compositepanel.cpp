/*
 * Opens and closes the composite panel through LentPanel under the InitComposite command and
 * carries named events to the tool filed under it. Each event looks the tool up afresh, so no
 * pointer to it is kept here. Change names coming back are recorded, and the add-ply one is sent
 * straight on as an event.
 */
#include "host/composites/compositepanel.h"

#include <algorithm>

#include "host/api/keys/composites.h"
#include "host/panels/lentpanel.h"
#include "host/registry/registryaccess.h"
#include "plugins/modelingplugin/api/zynicompositebizlogicinterface.h"

namespace host {
namespace {

using Lending = LentPanel<CompositePanel, ModelingServiceModule::ICompositeDataService>;

}  // namespace

CompositePanel& CompositePanel::instance() {
    return Lending::instance();
}

void CompositePanel::startFresh() {
    Lending::startFresh();
}

bool CompositePanel::open() {
    return Lending::open(commandname::InitComposite);
}

void CompositePanel::close() {
    Lending::close(commandname::InitComposite);
}

bool CompositePanel::isOpen() {
    return Lending::isOpen();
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
    // Recorded before firing, so names the tool sends while handling the event follow this one. A
    // null name is kept as an empty string.
    changes_.push_back(change);
    if (change == compositeevent::AddPlyCommand) {
        (void)fire(change);
    }
}

bool CompositePanel::wasSent(const std::string& name) const {
    return std::find(changes_.begin(), changes_.end(), name) != changes_.end();
}

}  // namespace host
