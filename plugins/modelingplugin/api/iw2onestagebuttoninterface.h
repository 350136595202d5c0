#pragma once
// The stage buttons of a connector tool panel's first end: its selection and its location.

#include "plugins/modelingplugin/api/iw2endstagebuttons.h"

namespace drovek::vorla::plugin::modeling {

class IW2OneStageButtonInterface : public IW2EndStageButtons {
  public:
    static constexpr Zyn::ZynInterfaceIdentity identity{"drovek.vorla.plugin.modeling.IW2OneStageButton",
                                                        {0x39e7f4cff257385a, 0xafafe8c344ef2d0f}};
};

}  // namespace drovek::vorla::plugin::modeling
