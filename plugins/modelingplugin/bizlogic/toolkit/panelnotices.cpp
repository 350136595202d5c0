#include "plugins/modelingplugin/bizlogic/toolkit/panelnotices.h"

#include "host/api/base/servicehelper.h"
#include "host/api/keys/tools.h"
#include "plugins/modelingplugin/api/zynibizlogicinterface.h"
#include "plugins/modelingplugin/bizlogic/toolkit/changesource.h"
#include "plugins/modelingplugin/bizlogic/toolkit/interfacecast.h"

namespace drovek::vorla::plugin::modeling {

Zyn::ZynIService PanelNotices::attachFiled(const std::string& command,
                                           PropertyChangeSubscription& subscription,
                                           IW2PropertyChangeHandlerInterface* listener) {
    detach();
    Zyn::ZynIService service;
    if (const auto registry = softCast<ZynIBizLogicInterface>(host::ServiceHelper::getBizLogicService())) {
        service = registry->getFeatureDataService(command);
        attach(softCast<IW2PropertyChangeHolderInterface>(service));
    }
    if (holder_) {
        subscription.subscribe(holder_, listener);
    }
    return service;
}

void PanelNotices::notify(const char* key) const {
    if (holder_) {
        (void)holder_->notifyPropertyChanged(ToolChangeSource, key);
    }
}

void PanelNotices::notifyStageButtons() const {
    for (const char* key : host::panelkey::stagebutton::ButtonStates) {
        notify(key);
    }
}

void PanelNotices::notifyApplyEnable() const {
    notify(host::panelkey::stagebutton::IsApplyEnable);
}

}  // namespace drovek::vorla::plugin::modeling
