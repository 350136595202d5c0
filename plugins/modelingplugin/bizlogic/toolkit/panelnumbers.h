#pragma once
// A panel's number before the user gives it: not set, of its quantity, with the value the units
// service makes of zero, so that the panel shows it in the model's units; and a number given a value.

#include <cstdint>

#include "framework/bindings/settedfloatvalue.h"

namespace drovek::vorla::plugin::modeling {

SettedFloatValueWraper unsetPanelNumber(std::uint16_t quantity);

// The number set to the value, keeping its quantity and its units.
SettedFloatValueWraper withPanelValue(SettedFloatValueWraper number, double value);

}  // namespace drovek::vorla::plugin::modeling
