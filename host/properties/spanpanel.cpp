#include "host/properties/spanpanel.h"

#include <algorithm>
#include <memory>

#include "host/api/keys/spans.h"
#include "host/api/panels/dataservicewrapper.h"
#include "host/registry/registryaccess.h"
#include "plugins/modelingplugin/api/zynispanbizlogicinterface.h"

namespace host {
namespace {

using Service = ModelingServiceModule::ISpanDataService;

std::shared_ptr<SpanPanel>& livePanel() {
    static std::shared_ptr<SpanPanel> panel = std::make_shared<SpanPanel>();
    return panel;
}

bool& panelOpen() {
    static bool open = false;
    return open;
}

DataServiceWrapper<Service>* serviceHold() {
    return RegistryAccess::feature<DataServiceWrapper<Service>>(commandname::span::Init);
}

Zyn::ZynSmartPointer<drovek::vorla::plugin::modeling::ZynISpanBizLogicInterface> spanTool() {
    Zyn::ZynSmartPointer<drovek::vorla::plugin::modeling::ZynISpanBizLogicInterface> tool;
    tool.narrowFrom(RegistryAccess::featureService(commandname::span::Init).target(), false);
    return tool;
}

}  // namespace

SpanPanel& SpanPanel::instance() {
    return *livePanel();
}

void SpanPanel::startFresh() {
    // A tool that still holds the panel of the host before finds it gone.
    livePanel() = std::make_shared<SpanPanel>();
    panelOpen() = false;
}

bool SpanPanel::open(const SpanPointer& edited) {
    auto* hold = serviceHold();
    if (hold == nullptr) {
        return false;
    }
    livePanel()->edited_ = edited;
    hold->attachDataService(livePanel());
    panelOpen() = true;
    return true;
}

void SpanPanel::close() {
    if (auto* hold = serviceHold()) {
        hold->detachDataService();
    }
    livePanel()->edited_.release();
    panelOpen() = false;
}

bool SpanPanel::isOpen() {
    return panelOpen();
}

bool SpanPanel::change(const std::string& name, const std::function<void(Data&)>& edit) {
    const auto tool = spanTool();
    if (!tool) {
        return false;
    }
    edit(livePanel()->data_);
    tool->onPanelPropertyChanged(name);
    return true;
}

void SpanPanel::raiseAction(const char* name) {
    const std::string raised = name == nullptr ? std::string() : std::string(name);
    raised_.push_back(raised);
    // The tool asks for Apply by raising it; the panel presses its Apply for it.
    if (raised == panelkey::span::ApplyCommand) {
        if (const auto tool = spanTool()) {
            tool->onPanelPropertyChanged(raised);
        }
    }
}

bool SpanPanel::wasRaised(const std::string& name) const {
    return std::find(raised_.begin(), raised_.end(), name) != raised_.end();
}

}  // namespace host
