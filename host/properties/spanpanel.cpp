#include "host/properties/spanpanel.h"

#include <algorithm>

#include "host/api/keys/spans.h"
#include "host/panels/lentpanel.h"
#include "host/registry/registryaccess.h"
#include "plugins/modelingplugin/api/zynispanbizlogicinterface.h"

namespace host {
namespace {

using Lending = LentPanel<SpanPanel, ModelingServiceModule::ISpanDataService>;

Zyn::ZynSmartPointer<drovek::vorla::plugin::modeling::ZynISpanBizLogicInterface> spanTool() {
    Zyn::ZynSmartPointer<drovek::vorla::plugin::modeling::ZynISpanBizLogicInterface> tool;
    tool.narrowFrom(RegistryAccess::featureService(commandname::span::Init).target(), false);
    return tool;
}

}  // namespace

SpanPanel& SpanPanel::instance() {
    return Lending::instance();
}

void SpanPanel::startFresh() {
    Lending::startFresh();
}

bool SpanPanel::open(const SpanPointer& edited) {
    instance().edited_ = edited;
    return Lending::open(commandname::span::Init);
}

void SpanPanel::close() {
    Lending::close(commandname::span::Init);
    instance().edited_.release();
}

bool SpanPanel::isOpen() {
    return Lending::isOpen();
}

bool SpanPanel::change(const std::string& name, const std::function<void(Data&)>& edit) {
    const auto tool = spanTool();
    if (!tool) {
        return false;
    }
    edit(instance().data_);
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
