/*
 * Registers the panel as listener of the beam section data service and takes it off again.
 * attach() detaches first, so at most one service holds the panel.
 */
#include "host/panels/beamsectionpanel.h"

#include "host/registry/registryaccess.h"
#include "plugins/modelingplugin/api/zynibeambizlogicinterface.h"

namespace host {

BeamSectionPanel::~BeamSectionPanel() {
    detach();
}

bool BeamSectionPanel::attach() {
    detach();
    auto* beams =
        dynamic_cast<drovek::vorla::plugin::modeling::ZynIBeamBizLogicInterface*>(RegistryAccess::factory());
    service_ = beams == nullptr ? nullptr : beams->getBeamSectionDataService();
    if (service_ != nullptr) {
        (void)service_->setPanelListener(this);
    }
    return service_ != nullptr;
}

void BeamSectionPanel::detach() {
    // Without a factory the service is not called, only forgotten.
    if (service_ != nullptr && RegistryAccess::factory() != nullptr) {
        (void)service_->setPanelListener(nullptr);
    }
    service_ = nullptr;
}

}  // namespace host
