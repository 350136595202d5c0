#pragma once
// A ply of a composite panel and the sheet stock it is cut from. A ply (`objectclass::Ply`) is one
// layer of its panel's stack: it covers the faces of its application region, lies at an angle, and
// takes its material and thickness from its sheet stock (`objectclass::SheetStock`). The panel
// that owns the ply is its parent; its place in the stack is its place among the panel's plies.

#include <cstdint>

#include "framework/bindings/zynsmartpointer.h"
#include "host/api/model/eomobject.h"
#include "host/api/properties/properties.h"

namespace Zyn::EOM {

class IEOMSheetStockInterface : public IEOMObjectInterface {
  public:
    using ZynParent = IEOMObjectInterface;
    static constexpr ZynInterfaceIdentity identity{"Zyn.EOM.IEOMSheetStock",
                                                   {0x5d0c7e13a94b4f26, 0x8b31f0a6c2d9e547}};
    // The stock's material (`IEOMMaterialInterface`), or empty.
    virtual ZynSmartPointer<IEOMMaterialInterface> getMaterial() = 0;
    virtual void setMaterial(const ZynSmartPointer<IEOMMaterialInterface>& material) = 0;
    virtual void unsetMaterial() = 0;
    virtual bool hasThickness() = 0;
    virtual SectionValue getThickness() = 0;
    virtual void setThickness(SectionValue thickness) = 0;
    virtual void unsetThickness() = 0;
    ~IEOMSheetStockInterface() override = default;
};

class IEOMPlyInterface : public IEOMObjectInterface {
  public:
    using ZynParent = IEOMObjectInterface;
    static constexpr ZynInterfaceIdentity identity{"Zyn.EOM.IEOMPly",
                                                   {0x3e84b1d7c0f2469a, 0xa57d2c9e1b6f0384}};
    // Unique among the plies of its panel, and never given twice by it.
    virtual std::uint32_t getPlyId() = 0;
    // The ply's application region (`IEOMApplicationRegionInterface`), or empty.
    virtual ZynSmartPointer<IEOMObjectInterface> getRegion() = 0;
    virtual void setRegion(const ZynSmartPointer<IEOMObjectInterface>& region) = 0;
    virtual ZynSmartPointer<IEOMSheetStockInterface> getSheetStock() = 0;
    virtual void setSheetStock(const ZynSmartPointer<IEOMSheetStockInterface>& stock) = 0;
    virtual bool hasAngle() = 0;
    virtual SectionValue getAngle() = 0;
    virtual void setAngle(SectionValue angle) = 0;
    virtual void unsetAngle() = 0;
    ~IEOMPlyInterface() override = default;
};

using IEOMPlySequence = ZynSequence<ZynSmartPointer<IEOMPlyInterface>>;

}  // namespace Zyn::EOM
