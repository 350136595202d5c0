#pragma once
// What the beam-section panel's edits carry into the model: a panel number as the units service
// makes it for the model (value and unit, with the panel's precision), a section point of two
// lengths, and the modeling plug-in's named commands that take them.

#include <cstdint>

#include "framework/bindings/settedfloatvalue.h"
#include "host/api/base/databunch.h"
#include "plugins/modelingplugin/api/beamrecords.h"

namespace drovek::vorla::plugin::modeling::panelvalues {

SettedFloatValue modelValue(double value, std::uint16_t unit);
// A point of the section's plane, each coordinate a length.
SettedFloat2DPointValue modelPoint(const SectionPoint& point);
// Runs the modeling plug-in's named command with the parameters; its answer is not read.
void invoke(const char* command, const DataBunch& parameters);

}  // namespace drovek::vorla::plugin::modeling::panelvalues
