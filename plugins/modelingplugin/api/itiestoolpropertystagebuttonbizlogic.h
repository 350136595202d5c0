#pragma once
// How the host's ties tool drives the two stage buttons of its panel: a bundle of stage properties
// ("index" with "IsActive", "IsPopulated" or "IsEnabled", or "mode", or "reset"), the texts of the
// creation or edit mode in manual or auto-applied form, and a reset to the first stage.

#include "framework/kernel/zynany.h"

namespace drovek::vorla::plugin::modeling {

class ITiesToolPropertyStageButtonBizLogic {
  public:
    virtual ~ITiesToolPropertyStageButtonBizLogic() = default;
    // `properties` holds a `CmdParameters`; anything else is ignored.
    virtual void applyProperties(const Zyn::ZynAny_22_3& properties) = 0;
    virtual void setModeTexts(bool autoApplied) = 0;
    virtual void reset() = 0;
};

}  // namespace drovek::vorla::plugin::modeling
