#pragma once
// How the enforced-motion panel reaches its data: the fields a user types into, each handed to the
// data service's setter with the panel as the writer. A field the data has no setter for, or a value
// of another kind, is not taken.

#include <string>

#include "framework/kernel/zynany.h"
#include "plugins/modelingplugin/api/ienforcedmotiondatainterface.h"

namespace drovek::vorla::plugin::modeling::motionpanel {

// What the user types into the panel.
inline constexpr const char* PanelSender = "panel";

bool typeIntoData(IEnforcedMotionDataInterface& data, const std::string& field,
                  const Zyn::ZynAny_22_3& value);

}  // namespace drovek::vorla::plugin::modeling::motionpanel
