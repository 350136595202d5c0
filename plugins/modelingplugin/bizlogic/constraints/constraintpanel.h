#pragma once
// How the displacement-constraint tool's panel reaches its data: the sender names of a write and
// the panel fields a user types into, each handed to the data service's setter.

#include <string>

#include "framework/kernel/zynany.h"
#include "plugins/modelingplugin/api/idisplacementconstraintdatainterface.h"

namespace drovek::vorla::plugin::modeling::constraintpanel {

// What the user types into the panel.
inline constexpr const char* PanelSender = "panel";

// Hands a typed value to the setter of its field; answers false for a field the data has no
// setter for or a value of another kind, which changes nothing.
bool typeIntoData(IDisplacementConstraintDataInterface& data, const std::string& key,
                  const Zyn::ZynAny_22_3& value);

}  // namespace drovek::vorla::plugin::modeling::constraintpanel
