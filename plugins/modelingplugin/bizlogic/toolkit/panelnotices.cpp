#include "plugins/modelingplugin/bizlogic/toolkit/panelnotices.h"

#include "host/api/keys/tools.h"
#include "plugins/modelingplugin/bizlogic/toolkit/changesource.h"

namespace drovek::vorla::plugin::modeling {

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
