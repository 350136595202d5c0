#include "host/connections/jointpanel.h"

#include <algorithm>
#include <memory>

#include "host/api/keys/joints.h"
#include "host/api/panels/dataservicewrapper.h"
#include "host/registry/registryaccess.h"
#include "plugins/modelingplugin/api/zynijointbizlogicinterface.h"

namespace host {
namespace {

using Service = ModelingServiceModule::IJointDataService;

std::shared_ptr<JointPanel>& livePanel() {
    static std::shared_ptr<JointPanel> panel = std::make_shared<JointPanel>();
    return panel;
}

bool& panelOpen() {
    static bool open = false;
    return open;
}

DataServiceWrapper<Service>* serviceHold() {
    return RegistryAccess::feature<DataServiceWrapper<Service>>(commandname::joint::Create);
}

Zyn::ZynSmartPointer<drovek::vorla::plugin::modeling::ZynIJointBizLogicInterface> jointTool() {
    Zyn::ZynSmartPointer<drovek::vorla::plugin::modeling::ZynIJointBizLogicInterface> tool;
    tool.narrowFrom(RegistryAccess::featureService(commandname::joint::Create).target(), false);
    return tool;
}

}  // namespace

JointPanel& JointPanel::instance() {
    return *livePanel();
}

void JointPanel::startFresh() {
    // A tool that still holds the panel of the host before finds it gone.
    livePanel() = std::make_shared<JointPanel>();
    panelOpen() = false;
}

bool JointPanel::open(const JointPointer& edited) {
    auto* hold = serviceHold();
    if (hold == nullptr) {
        return false;
    }
    livePanel()->edited_ = edited;
    hold->attachDataService(livePanel());
    panelOpen() = true;
    return true;
}

void JointPanel::close() {
    if (auto* hold = serviceHold()) {
        hold->detachDataService();
    }
    livePanel()->edited_.release();
    panelOpen() = false;
}

bool JointPanel::isOpen() {
    return panelOpen();
}

bool JointPanel::change(const std::string& name, const std::function<void(Data&)>& edit) {
    const auto tool = jointTool();
    if (!tool) {
        return false;
    }
    edit(livePanel()->data_);
    tool->propertyChanged(name);
    return true;
}

void JointPanel::propertyChanged(const char* name) {
    const std::string announced = name == nullptr ? std::string() : std::string(name);
    announced_.push_back(announced);
    // The tool asks for Apply by announcing it; the panel presses its Apply for it.
    if (announced == panelkey::joint::ApplyCommand) {
        if (const auto tool = jointTool()) {
            tool->propertyChanged(announced);
        }
    }
}

bool JointPanel::wasAnnounced(const std::string& name) const {
    return std::find(announced_.begin(), announced_.end(), name) != announced_.end();
}

}  // namespace host
