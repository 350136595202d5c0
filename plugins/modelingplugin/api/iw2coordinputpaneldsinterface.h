#pragma once
// The data behind the coordinate-input panel that several tools share: the point the user types.
// A point with a NaN coordinate is ignored; a stored one is announced as "CoordValue".

#include <string>

#include "framework/bindings/zynpoint3d.h"
#include "framework/kernel/zyniserviceinterface.h"

namespace drovek::vorla::plugin::modeling {

class IW2CoordInputPanelDSInterface : public Zyn::ZynIServiceInterface {
  public:
    static constexpr Zyn::ZynInterfaceIdentity identity{"drovek.vorla.plugin.modeling.IW2CoordInputPanelDS",
                                                        {0xe013dfd7df1f36df, 0x85f2464cfad0154c}};
    virtual Zyn::ZynDouble3DPoint getCoordValue() = 0;
    // A point with a NaN coordinate is not taken.
    virtual void setCoordValue(const std::string& sender, double x, double y, double z) = 0;
};

}  // namespace drovek::vorla::plugin::modeling
