#pragma once
// How a body's model object hands out what is assigned to it: its attribution, which the property
// area makes (`host/api/properties/attributions.h` declares the attributions themselves).

#include <cstdint>

#include "framework/bindings/zynsmartpointer.h"
#include "framework/kernel/zyniserviceinterface.h"

namespace Zyn::EOM {

class IEOMGeometryAttributionInterface;
class IEOMMeshAttributionInterface;

// The attribution of a body, reached from its model object (`IEOMGeomBodyInterface` or
// `IEOMMeshBodyInterface`); the mode is 0 for what the model assigns.
class IEOMAttributedBodyInterface : public ZynIServiceInterface {
  public:
    static constexpr ZynInterfaceIdentity identity{"Zyn.EOM.IEOMAttributedBody",
                                                   {0x6e1b3d9a5c2f4087, 0xa58c2e1d7b4f3069}};
    // Empty for a body of the other sort.
    virtual ZynSmartPointer<IEOMGeometryAttributionInterface> getGeometryAttribution() = 0;
    virtual ZynSmartPointer<IEOMMeshAttributionInterface> getMeshAttribution(std::int32_t mode) = 0;
    ~IEOMAttributedBodyInterface() override = default;
};

}  // namespace Zyn::EOM
