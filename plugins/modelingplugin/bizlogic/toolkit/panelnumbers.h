#pragma once
// A panel's number before the user gives it: not set, of its quantity, with the value the units
// service makes of zero, so that the panel shows it in the model's units; a number given a value;
// and the writing of three Euler angles into a panel data's angles, set, as the tool's own change.

#include <cstdint>

#include "framework/bindings/settedfloatvalue.h"
#include "host/api/base/utmposition.h"
#include "plugins/modelingplugin/bizlogic/toolkit/changesource.h"

namespace drovek::vorla::plugin::modeling {

SettedFloatValueWraper makeUnsetPanelNumber(std::uint16_t quantity);

// The number set to the value, keeping its quantity and its units.
SettedFloatValueWraper withPanelValue(SettedFloatValueWraper number, double value);

// Each angle keeps its quantity and units from the data and takes the value, set.
template <class Data>
void writeSetAngles(Data& data, const host::EulerAngles& angles) {
    (void)data.setAlpha(ToolChangeSource, withPanelValue(data.getAlpha(), angles.alpha));
    (void)data.setBeta(ToolChangeSource, withPanelValue(data.getBeta(), angles.beta));
    (void)data.setGamma(ToolChangeSource, withPanelValue(data.getGamma(), angles.gamma));
}

}  // namespace drovek::vorla::plugin::modeling
