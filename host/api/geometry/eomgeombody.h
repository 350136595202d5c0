#pragma once
// The model object of a body (`objectclass::GeomBody`): the shape of a part as the model holds it, with
// its state of association. A body that an object made for itself (the swept body of a beam span)
// is attached to it (state 1) until it is detached to stand alone (state 0). The geometry itself
// is read and measured through `host::BodyGeometry`.

#include <cstdint>

#include "framework/kernel/zynresult.h"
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
    // Releases the body from the object that made it, so that it stays as an ordinary body, and
    // restores that association again; a body no object made stays alone.
    virtual void detachBody() = 0;
    virtual void reattachBody() = 0;
    // An attached body is made again from the object that made it, as that object now stands (a
    // beam span's body swept anew with its shape's section along its edge). The new shape is
    // journaled, so undo gives the body back its old one. A body standing alone, or one its maker
    // cannot make now, keeps its shape and answers failure; a sweep that would cross itself answers
    // the span's self-intersection status.
    virtual Zyn::ZynResult_22_3 refreshBody() = 0;
    // The body's shape; never null for a body in the model.
    virtual host::BodyGeometryPtr getGeometry() = 0;
    // The mesh bodies made of this body, in creation order.
    virtual IEOMObjectSequence getMeshBodies() = 0;

    ~IEOMGeomBodyInterface() override = default;
};

}  // namespace Zyn::EOM
