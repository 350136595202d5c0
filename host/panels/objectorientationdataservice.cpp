/*
 * Keeps one live orientation panel and lends it to the tool filed under ObjectOrientationCmd.
 * Attaching and detaching go through the tool's data-service wrapper, while invoke() passes a
 * method name to its business logic. The tool is looked up again on each of these calls, so it may
 * be filed or removed in between.
 */
#include "host/api/panels/objectorientationdataservice.h"

#include "host/api/keys/coordinates.h"
#include "host/api/panels/dataservicewrapper.h"
#include "host/registry/registryaccess.h"
#include "plugins/modelingplugin/api/zyniobjectorientationbizlogicinterface.h"

namespace host {
namespace {

std::shared_ptr<OrientationPanel>& livePanel() {
    static std::shared_ptr<OrientationPanel> panel = std::make_shared<OrientationPanel>();
    return panel;
}

DataServiceWrapper<IObjectOrientationDataService>* serviceHold() {
    return RegistryAccess::feature<DataServiceWrapper<IObjectOrientationDataService>>(
        commandname::ObjectOrientationCmd);
}

}  // namespace

// The reference owns nothing and may dangle once startFresh() replaces the panel; a pointer from
// shared() keeps its panel alive.
OrientationPanel& OrientationPanel::instance() {
    return *livePanel();
}

std::shared_ptr<OrientationPanel> OrientationPanel::shared() {
    return livePanel();
}

void OrientationPanel::startFresh() {
    // A service that still holds the panel of the host before finds it gone.
    livePanel() = std::make_shared<OrientationPanel>();
}

bool OrientationPanel::attachToService() {
    auto* hold = serviceHold();
    if (hold == nullptr) {
        return false;
    }
    hold->attachDataService(shared());
    return true;
}

void OrientationPanel::detachFromService() {
    if (auto* hold = serviceHold()) {
        hold->detachDataService();
    }
}

bool OrientationPanel::invoke(const std::string& method) {
    Zyn::ZynSmartPointer<drovek::vorla::plugin::modeling::ZynIObjectOrientationBizLogicInterface> service;
    service.narrowFrom(RegistryAccess::featureService(commandname::ObjectOrientationCmd).target(), false);
    if (!service) {
        return false;
    }
    service->invokeDataServiceMethod(method);
    // True means the name was passed on, not that the tool knew the method.
    return true;
}

}  // namespace host
