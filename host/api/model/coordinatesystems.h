#pragma once
// Coordinate systems of the model ("CoordSys::CoordinateSystem") and their entities
// ("Simulation.CoordSystem.Cartesian", ".Cylindrical", ".Spherical"). Objects that use a
// coordinate system refer to it; the browser shows it in the group of referenced or of
// unreferenced systems.

#include "framework/bindings/zynsmartpointer.h"
#include "host/api/model/baseentity.h"
#include "host/api/model/entity.h"
#include "host/api/model/eomobject.h"

namespace Zyn::EOM {

class IEOMCoordSystemInterface : public IEOMObjectInterface {
  public:
    using ZynParent = IEOMObjectInterface;
    static constexpr ZynInterfaceIdentity identity{"Zyn.EOM.IEOMCoordSystem",
                                                   {0xc9ff5fc7c075db72, 0xd24776f9a735603f}};
    ~IEOMCoordSystemInterface() override = default;
};

}  // namespace Zyn::EOM

namespace drovek::vorla::appfw {

class IBaseCoordSysInterface : public plugin::modeling::IBaseEntityInterface {
  public:
    using ZynParent = plugin::modeling::IBaseEntityInterface;
    static constexpr Zyn::ZynInterfaceIdentity identity{"drovek.vorla.appfw.IBaseCoordSys",
                                                        {0x066578b8ba62066d, 0x5256fcf08a4aed9e}};
    // Marks the system to be shown while a tool edits it (view state).
    virtual void setFlagToNeedShowForEditing(bool show) = 0;
    virtual bool needsShowForEditing() = 0;
    ~IBaseCoordSysInterface() override = default;
};

}  // namespace drovek::vorla::appfw

namespace host {

class CoordinateHelper {
  public:
    // The coordinate systems that the model objects of the entities, or the objects they own,
    // refer to; each once, in the order found.
    static Zyn::EOM::IEOMObjectSequence collectRelatedCoordinateSystemObjects(
        const drovek::vorla::appfw::IEntities& entities);
};

}  // namespace host
