#pragma once
// The panel data of the enforced-motion tool.
// Its other operations are declared with the feature that implements it.

#include "framework/bindings/zynsmartpointer.h"
#include "framework/kernel/zyniserviceinterface.h"
#include "host/api/model/baseentity.h"
#include "plugins/modelingplugin/api/iorientationanglesetters.h"

namespace drovek::vorla::plugin::modeling {

class IEnforcedMotionDataInterface : public Zyn::ZynIServiceInterface, public IOrientationAngleSetters {
  public:
    static constexpr Zyn::ZynInterfaceIdentity identity{"drovek.vorla.plugin.modeling.IEnforcedMotionData",
                                                        {0xb198c3d5e55432d4, 0xa5479e86ff4b74ce}};

    // The reference constraint chosen in the panel; empty when none.
    virtual Zyn::ZynSmartPointer<IBaseEntityInterface> getReferenceConstraint() = 0;
};

}  // namespace drovek::vorla::plugin::modeling
