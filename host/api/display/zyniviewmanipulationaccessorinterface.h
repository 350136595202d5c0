#pragma once
// What the 3-D view lets a tool do with its camera as a whole, reached through the display data
// manager (`ZynIDisplay3DDataManagerInterface::getViewManipulationAccessor`). Moving the camera
// changes only the view: no undo step, no notice of the model.

#include "framework/kernel/zyniserviceinterface.h"
#include "framework/kernel/zynresult.h"

namespace host {

class ZynIViewManipulationAccessorInterface : public Zyn::ZynIServiceInterface {
  public:
    static constexpr Zyn::ZynInterfaceIdentity identity{"Zyn.Display.ZynIViewManipulationAccessor",
                                                        {0x3f81c2d94a6b4e07, 0x9d5a0e6b71c3f284}};
    // Frames everything the model holds, as the view's "FitView" command does; an empty model
    // brings back the home view. Fails, leaving the view alone, without a live host.
    virtual Zyn::ZynResult_22_3 fitView() = 0;
    ~ZynIViewManipulationAccessorInterface() override = default;
};

}  // namespace host
