#pragma once
// How an object of the model that a tool places with an orientation (a connector, and in time the
// loads, constraints, joints, point masses and sensors) is oriented: not at all, by three Euler
// angles of its own, or by a coordinate system of the model. The orientation panel reads it back
// when the object is edited. An object oriented by a system refers to it, so that the browser
// files the system among the referenced ones.

#include <array>

#include "framework/bindings/zynsmartpointer.h"
#include "framework/kernel/zyniserviceinterface.h"
#include "host/api/coordinates/coordinatesystems.h"

namespace Zyn::EOM {

class IEOMOrientationInterface : public ZynIServiceInterface {
  public:
    static constexpr ZynInterfaceIdentity identity{"Zyn.EOM.IEOMOrientation",
                                                   {0x2a6f1d9c4b83e057, 0xd14e7a02c9b65f38}};
    using SystemPointer = ZynSmartPointer<IEOMCoordSystemInterface>;

    virtual bool hasOwnOrientation() = 0;
    // True for an orientation by Euler angles, false for one by a coordinate system.
    virtual bool isOrientedByEulerAngles() = 0;
    // The orienting system; empty unless the object is oriented by one.
    virtual SystemPointer getOrientationCoordSystem() = 0;
    // Alpha, beta and gamma in radians; zeros unless the object is oriented by angles.
    virtual std::array<double, 3> getOrientationEulerAngles() = 0;

    // Orients the object by the system; an empty pointer leaves it without an orientation.
    virtual void setOrientationCoordSystem(const SystemPointer& system) = 0;
    // Orients the object by the angles.
    virtual void setOrientationEulerAngles(const std::array<double, 3>& angles) = 0;

    ~IEOMOrientationInterface() override = default;
};

}  // namespace Zyn::EOM
