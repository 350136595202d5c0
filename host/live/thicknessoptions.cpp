// The options each method of the thickness tool keeps while the other is in use: they are the
// values of the tool's panel, kept in the view's tool state, so they are answered here, where the
// panels and the view meet. So is whether the display menu's show-thickness button is checked.

#include "host/api/display/autothicknesshelper.h"
#include "host/api/keys/display.h"
#include "host/api/keys/thickness.h"
#include "host/api/panels/pmaccessmanager.h"
#include "host/api/panels/uielement.h"
#include "host/display/displaystate.h"

namespace host {

namespace {

std::map<std::int32_t, Zyn::CmdParameters>& methodOptions() {
    return DisplayState::instance().contour().toolState().methodOptions;
}

}  // namespace

void AutoThicknessHelper::saveLastOpts(std::int32_t method) {
    const PresentationModel* panel =
        IPMAccessManager::instance().findPresentationModel(commandname::thickness::Gesture);
    Zyn::CmdParameters kept;
    if (panel != nullptr) {
        for (const char* key : panelkey::thickness::MethodOptions) {
            if (panel->hasValue(key)) {
                kept.push_back({key, panel->getValue(key)});
            }
        }
    }
    methodOptions()[method] = kept;
}

void AutoThicknessHelper::restoreLastOpts(std::int32_t method) {
    const auto found = methodOptions().find(method);
    if (found == methodOptions().end()) {
        return;
    }
    // The panel echoes each value to the tool, which may save again meanwhile: work on a copy.
    const Zyn::CmdParameters kept = found->second;
    PresentationModel* panel =
        IPMAccessManager::instance().getPresentationModel(commandname::thickness::Gesture);
    for (const auto& entry : kept) {
        panel->setValue(entry.name, entry.value, true);
    }
}

bool AutoThicknessHelper::isShowThicknessButtonOn() {
    const PresentationModel* menu = IPMAccessManager::instance().findPresentationModel(panelkey::DisplayMenu);
    bool checked = false;
    return menu != nullptr &&
           (menu->elementProperty(PresentationModel::childPath(panelkey::thickness::ShowThicknessItem,
                                                               panelkey::thickness::ShowThicknessButton),
                                  elementproperty::ActionButtonIsChecked) >>= checked) &&
           checked;
}

}  // namespace host
