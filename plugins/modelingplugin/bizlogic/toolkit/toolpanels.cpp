#include "plugins/modelingplugin/bizlogic/toolkit/toolpanels.h"

#include <cstdint>

#include "host/api/base/databunch.h"
#include "host/api/gesture/guiexecutive.h"
#include "host/api/keys/tools.h"

namespace drovek::vorla::plugin::modeling::toolpanels {

namespace {

std::string address(const std::string& panel, const char* operation) {
    return panel + "." + operation;
}

}  // namespace

void tellCoordInputPanel(const std::string& panel, const char* operation) {
    if (const auto gui = host::GuiExecutive::service()) {
        (void)gui->notify(host::ShowHideCoordInputPanel, Zyn::ZynAny_22_3(address(panel, operation)));
    }
}

bool isCoordInputPanelVisible(const std::string& panel, VisibilityAnswer answer) {
    const auto gui = host::GuiExecutive::service();
    if (!gui) {
        return false;
    }
    const Zyn::ZynAny_22_3 shown =
        gui->notify(host::ShowHideCoordInputPanel,
                    Zyn::ZynAny_22_3(address(panel, host::panelkey::coordinput::Visibility)));
    if (answer == VisibilityAnswer::Number) {
        std::uint32_t number = 0;
        return (shown >>= number) && number != 0;
    }
    bool flag = false;
    return (shown >>= flag) && flag;
}

void showDimensionBox(const std::string& command, const std::string& name, const std::string& id,
                      double value) {
    DataBunch request;
    request.setValue("showHide", true);
    request.setValue("dimensionValue", value);
    request.setValue("dimensionId", id);
    request.setValue("dimensionName", name);
    request.setValue("cmdName", command);
    if (const auto gui = host::GuiExecutive::service()) {
        (void)gui->notify(host::ShowHideDimensionBox, request.toZynAny());
    }
}

}  // namespace drovek::vorla::plugin::modeling::toolpanels
