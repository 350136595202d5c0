#pragma once
// The stage buttons of a connector tool panel's second end: its selection and its location.

#include "plugins/modelingplugin/api/iw2endstagebuttons.h"

namespace drovek::vorla::plugin::modeling {

class IW2TwoStageButtonInterface : public IW2EndStageButtons {
  public:
    static constexpr Zyn::ZynInterfaceIdentity identity{"drovek.vorla.plugin.modeling.IW2TwoStageButton",
                                                        {0x8d7396a3ca22366b, 0xa312fde8480102b0}};
};

}  // namespace drovek::vorla::plugin::modeling
