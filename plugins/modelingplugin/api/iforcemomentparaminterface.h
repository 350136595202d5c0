#pragma once
// The parameters of the force/moment tool that its panel shows and edits.
// Its other operations are declared with the feature that implements it.

#include "framework/bindings/zynsmartpointer.h"
#include "framework/kernel/zyniserviceinterface.h"
#include "host/api/model/baseentity.h"
#include "plugins/modelingplugin/api/iorientationanglesetters.h"

namespace drovek::vorla::plugin::modeling {

class IForceMomentParamInterface : public Zyn::ZynIServiceInterface, public IOrientationAngleSetters {
  public:
    static constexpr Zyn::ZynInterfaceIdentity identity{"drovek.vorla.plugin.modeling.IForceMomentParam",
                                                        {0xef4ca580321e398a, 0xb98d5143b21229ee}};

    // The reference constraint chosen in the panel; empty when none.
    virtual Zyn::ZynSmartPointer<IBaseEntityInterface> getReferenceConstraint() = 0;
};

}  // namespace drovek::vorla::plugin::modeling
