// The panel's numbers made by the units service, and the plug-in's commands run for the panel.

#include "plugins/modelingplugin/bizlogic/beams/panelvalues.h"

#include "host/api/base/servicehelper.h"
#include "host/api/commands/cmdinvoker.h"
#include "host/api/units/unitcodes.h"
#include "host/api/units/zyniunitsinterface.h"
#include "plugins/modelingplugin/bizlogic/toolkit/interfacecast.h"

namespace drovek::vorla::plugin::modeling::panelvalues {
namespace {

constexpr const char* ModelingPlugin = "Drovek.ModelingPlugin";
// The caller flag a panel number is made with.
constexpr bool PanelFlag = false;

}  // namespace

SettedFloatValue modelValue(double value, std::uint16_t unit) {
    SettedFloatValue made = host::makeUnitFloatValue(value, host::PanelPrecision, unit, 0);
    if (const auto units = softCast<host::ZynIUnitsInterface>(host::ServiceHelper::getUtilUnitsService())) {
        (void)units->getFloatValue(value, unit, unit, host::PanelPrecision, PanelFlag, made);
    }
    return made;
}

SettedFloat2DPointValue modelPoint(const SectionPoint& point) {
    return {modelValue(point.x, host::UnitCode::Length), modelValue(point.y, host::UnitCode::Length)};
}

void invoke(const char* command, const DataBunch& parameters) {
    host::CmdInvoker invoker(command, ModelingPlugin);
    (void)invoker.invoke(parameters);
}

}  // namespace drovek::vorla::plugin::modeling::panelvalues
