#pragma once
// The handler of the apply code (104) that the staged load, motion and constraint tools share: the
// code runs the tool's own Apply, exactly as the panel's Apply button does. A tool derives from
// `ApplyCodeHandler<Tool>` and binds `onApplyCode` to `GestureSlot::CommandWithSelection`; its
// `queueApply` answers the result.

#include "framework/bindings/zynsmartpointer.h"
#include "framework/kernel/zynresult.h"
#include "host/api/entity/entityreferencelist.h"
#include "host/api/gesture/gestureeventparameter.h"

namespace drovek::vorla::plugin::modeling {

template <class Tool>
class ApplyCodeHandler {
  public:
    using PickedList = Zyn::ZynSmartPointer<host::IEntityReferenceConstListInterface>;

    Zyn::ZynResult_22_3 onApplyCode(const host::GestureEventParameter& /*event*/,
                                    const PickedList& /*picks*/) {
        return static_cast<Tool*>(this)->queueApply();
    }

  protected:
    ApplyCodeHandler() = default;
};

}  // namespace drovek::vorla::plugin::modeling
