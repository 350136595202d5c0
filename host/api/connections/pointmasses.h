#pragma once
// The point mass as the host keeps it in the model browser ("Simulation.Modeling.PointMass"): its
// common values (name, description, whether it is attached to regions, its mass and inertia), the
// option it was created with (1 attached to regions, 0 at its location alone), its orientation as
// intrinsic z-x-z Euler angles, and whether it stands on a point of its own. The common values
// travel as a `PointMassCommonData` under the property "ObjEdit.PointMass.XCommonData", the option
// as an integer under "ObjEdit.PointMass.CreateOption".

#include <array>
#include <cstdint>

#include "host/api/base/utmposition.h"
#include "host/api/connections/pointmassrecords.h"
#include "host/api/model/baseentity.h"

namespace drovek::vorla::plugin::modeling {

// The creation option of a point mass.
namespace pointmassoption {
inline constexpr std::int32_t Alone = 0;
inline constexpr std::int32_t Attached = 1;
}  // namespace pointmassoption

class IPointMassEntityInterface : public IBaseEntityInterface {
  public:
    using ZynParent = IBaseEntityInterface;
    static constexpr Zyn::ZynInterfaceIdentity identity{"drovek.vorla.plugin.modeling.IPointMassEntity",
                                                        {0x5f0c2e9a7b3d4186, 0xa4d17c3e90b25f6e}};
    virtual PointMassCommonData getCommonData() = 0;
    virtual void setCommonData(const PointMassCommonData& data) = 0;
    virtual std::int32_t getCreateOption() = 0;
    virtual void setCreateOption(std::int32_t option) = 0;
    virtual std::array<double, 3> getEulerAngles() = 0;
    virtual void setEulerAngles(const std::array<double, 3>& angles) = 0;
    // The rotation of the Euler angles; its columns are the point mass's axes.
    virtual host::Matrix3 getOrientation() = 0;
    // True when the point mass stands on a point of its own, on its own or among its regions.
    virtual bool isPointLocated() = 0;
    virtual void setPointLocated(bool located) = 0;
    ~IPointMassEntityInterface() override = default;
};

}  // namespace drovek::vorla::plugin::modeling
