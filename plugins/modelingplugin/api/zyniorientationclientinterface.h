#pragma once
// A tool that takes its orientation from the shared orientation panel: the panel tells it whether
// a coordinate system of the model orients its object, and shows or hides its transform
// manipulator, which only the integrated system uses.

#include "framework/kernel/zyniserviceinterface.h"

namespace drovek::vorla::plugin::modeling {

class ZynIOrientationClientInterface : public Zyn::ZynIServiceInterface {
  public:
    static constexpr Zyn::ZynInterfaceIdentity identity{"drovek.vorla.plugin.modeling.ZynIOrientationClient",
                                                        {0x4c20f59ed8093b5e, 0x92468fdad8d7e0f8}};

    // True while a coordinate system of the model is used, false for the integrated system.
    virtual void applyOrientation(bool usesCoordinateSystem) = 0;
    virtual void showManipulator() = 0;
    virtual void hideManipulator() = 0;
};

}  // namespace drovek::vorla::plugin::modeling
