#pragma once
// Loads on the whole model: the gravity load and the application that puts a load into the model.
// A gravity load is an entity (`entitytype::GravityLoad`) over its model object
// (`objectclass::Gravity`); the entity keeps what the gravity panel shows (description, constant, unit
// mode, colour, and the acceleration as magnitude, direction and direction index) and the group it
// is listed in, the model object keeps the attribute id that solvers know the load by. The entity
// factory makes both together. All of it is journaled: undo puts every value back.

#include <unicode/unistr.h>

#include <cstdint>

#include "framework/bindings/settedfloatvalue.h"
#include "framework/bindings/zynpoint3d.h"
#include "framework/bindings/zynsmartpointer.h"
#include "host/api/model/baseentity.h"
#include "host/api/model/eomobject.h"

namespace Zyn::EOM {

// A load of the model.
class IEOMLoadInterface : public IEOMObjectInterface {
  public:
    using ZynParent = IEOMObjectInterface;
    static constexpr ZynInterfaceIdentity identity{"Zyn.EOM.IEOMLoad",
                                                   {0xefc8e47c64724b19, 0xa4c4cd8c3fdaddcc}};
    // The id solvers know the load by; 0 until one is given.
    virtual std::uint32_t getAttributeId() = 0;
    virtual void setAttributeId(std::uint32_t id) = 0;
    ~IEOMLoadInterface() override = default;
};

// The application of a load to the whole model.
class IEOMApplyModelLoadInterface : public IEOMObjectInterface {
  public:
    using ZynParent = IEOMObjectInterface;
    static constexpr ZynInterfaceIdentity identity{"Zyn.EOM.IEOMApplyModelLoad",
                                                   {0x4f1fa97f5c4e444d, 0x8e436972f8e05654}};
    // The model object of the applied load, or empty.
    virtual ZynSmartPointer<IEOMLoadInterface> getLoad() = 0;
    ~IEOMApplyModelLoadInterface() override = default;
};

}  // namespace Zyn::EOM

namespace drovek::vorla::plugin::modeling {

class IGravityEntityInterface : public IBaseEntityInterface {
  public:
    using ZynParent = IBaseEntityInterface;
    static constexpr Zyn::ZynInterfaceIdentity identity{"drovek.vorla.plugin.modeling.IGravityEntity",
                                                        {0x13ee4de03b5f4846, 0xaa43c71a95013864}};

    virtual icu::UnicodeString getDescription() = 0;
    virtual void setDescription(const icu::UnicodeString& description) = 0;
    // The display group the load is listed in (empty when none).
    virtual Zyn::ZynSmartPointer<appfw::IEntityInterface> getGroup() = 0;
    virtual void setGroup(const Zyn::ZynSmartPointer<appfw::IEntityInterface>& group) = 0;
    // The gravitational constant with its unit.
    virtual SettedFloatValue getConstant() = 0;
    virtual void setConstant(const SettedFloatValue& constant) = 0;
    // How the magnitude is given (`host::gravity::UnitMode`).
    virtual std::int32_t getUnitMode() = 0;
    virtual void setUnitMode(std::int32_t mode) = 0;
    // The glyph colour, 0xAARRGGBB.
    virtual std::uint32_t getColor() = 0;
    virtual void setColor(std::uint32_t argb) = 0;
    // The acceleration: its magnitude with its unit, its direction and the direction index
    // (`host::gravity::Direction`).
    virtual void setAcceleration(const SettedFloatValue& magnitude, const Zyn::ZynDouble3DPoint& direction,
                                 std::int32_t directionIndex) = 0;
    virtual SettedFloatValue getMagnitude() = 0;
    virtual Zyn::ZynDouble3DPoint getDirection() = 0;
    virtual std::int32_t getDirectionIndex() = 0;

    ~IGravityEntityInterface() override = default;
};

// The entity of a load's application to the whole model.
class IApplyModelLoadEntityInterface : public IBaseEntityInterface {
  public:
    using ZynParent = IBaseEntityInterface;
    static constexpr Zyn::ZynInterfaceIdentity identity{"drovek.vorla.plugin.modeling.IApplyModelLoadEntity",
                                                        {0xaf7ab3af0d7344a4, 0x94ed7e7afba7ba38}};
    // The load entity it applies (empty when none).
    virtual Zyn::ZynSmartPointer<appfw::IEntityInterface> getLoad() = 0;
    virtual void setLoad(const Zyn::ZynSmartPointer<appfw::IEntityInterface>& load) = 0;
    ~IApplyModelLoadEntityInterface() override = default;
};

}  // namespace drovek::vorla::plugin::modeling
