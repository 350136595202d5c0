#pragma once
// The model object of a body (`objectclass::GeomBody`): the shape of a part as the model holds it, with
// its state of association. A body that an object made for itself (the swept body of a beam span)
// is attached to it (state 1) until it is detached to stand alone (state 0). The geometry itself
// is read and measured through `host::BodyGeometry`.

#include <cstdint>

#include "host/api/geometry/bodygeometry.h"
#include "host/api/model/eomobject.h"

namespace Zyn::EOM {

class IEOMGeomBodyInterface : public IEOMObjectInterface {
  public:
    static constexpr ZynInterfaceIdentity identity{"Zyn.EOM.IEOMGeomBody",
                                                   {0x224c4b73dde5e5d1, 0x64fe5455a115653a}};
    using ZynParent = IEOMObjectInterface;

    static constexpr std::int32_t StandsAlone = 0;
    static constexpr std::int32_t Attached = 1;

    virtual std::int32_t getBodyState() = 0;
    // Attaches the body to the object that made it, or detaches it; a body no object made stays alone.
    virtual void switchOn() = 0;
    virtual void switchOff() = 0;
    // The body's shape; never null for a body in the model.
    virtual host::BodyGeometryPtr getGeometry() = 0;
    // The mesh bodies made of this body, in creation order.
    virtual IEOMObjectSequence getMeshBodies() = 0;

    ~IEOMGeomBodyInterface() override = default;
};

}  // namespace Zyn::EOM
