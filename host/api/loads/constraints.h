#pragma once
// Displacement constraints of the model. A fixed constraint (`entitytype::FixedConstraint`) says
// which degrees of freedom are held, as a kind and a component code whose decimal digits name them
// (1 to 6 for TransX, TransY, TransZ, RotatX, RotatY, RotatZ). A model constraint event
// (`objectclass::ModelConstraintEvent`, entity `entitytype::ModelConstraintEvent`) names the fixed
// constraint, its description and orientation, an optional remote region and its applications; an
// application (`entitytype::FCApply`) holds the fixed constraint on the regions of one instance.
// Everything here is journaled.

#include <unicode/unistr.h>

#include <array>
#include <cstdint>

#include "framework/bindings/zynsequence.h"
#include "framework/bindings/zynsmartpointer.h"
#include "host/api/assembly/part.h"
#include "host/api/base/utmposition.h"
#include "host/api/coordinates/coordinatesystems.h"
#include "host/api/loads/regions.h"
#include "host/api/model/baseentity.h"
#include "host/api/model/eomobject.h"

namespace host {

// The kinds of a fixed constraint, as its kind code numbers them.
enum class ConstraintKind : std::int32_t {
    General = 0,
    Axial = 1,
    Cylindrical = 2,
    Symmetry = 3,
    Pinned = 4,
    Clamped = 5,
};

// What an application of a constraint is while its event uses it, and once dropped from it.
enum class ConstraintApplicationState : std::int32_t { Active = 0, Dropped = 2 };

}  // namespace host

namespace Zyn::EOM {

// What a scenario event switches on besides loads, and what a constraint event lists as its
// applications.
class IEOMBoundaryEventInterface : public IEOMObjectInterface {
  public:
    using ZynParent = IEOMObjectInterface;
    static constexpr ZynInterfaceIdentity identity{"Zyn.EOM.IEOMBoundaryEvent",
                                                   {0x3b7e19c5d2a04f86, 0x9d41e6b0c8f27a35}};
    ~IEOMBoundaryEventInterface() override = default;
};
using IEOMBoundaryEventSequence = ZynSequence<ZynSmartPointer<IEOMBoundaryEventInterface>>;

// A constraint of the model.
class IEOMConstraintInterface : public IEOMObjectInterface {
  public:
    using ZynParent = IEOMObjectInterface;
    static constexpr ZynInterfaceIdentity identity{"Zyn.EOM.IEOMConstraint",
                                                   {0xc52a8e07f1d94b63, 0x86e3b1d4a09f5c72}};
    ~IEOMConstraintInterface() override = default;
};

// A displacement constraint that fixes degrees of freedom.
class IEOMFixedConstraintInterface : public IEOMConstraintInterface {
  public:
    using ZynParent = IEOMConstraintInterface;
    static constexpr ZynInterfaceIdentity identity{"Zyn.EOM.IEOMFixedConstraint",
                                                   {0x0f94d6b2e8a14c57, 0xa7c3e05f1b6d2948}};
    // The id solvers know the constraint by; 0 until one is given.
    virtual std::uint32_t getAttributeId() = 0;
    virtual void setAttributeId(std::uint32_t id) = 0;
    // The held degrees of freedom as decimal digits; writing a code clears the no-components mark.
    virtual std::int32_t getDofCode() = 0;
    virtual void setDofCode(std::int32_t code) = 0;
    // Holds no component at all: the code becomes 0.
    virtual void setNoComponents() = 0;
    // Takes the code away: 0, and no mark of holding nothing either.
    virtual void unsetDofCode() = 0;
    virtual bool hasNoComponents() = 0;
    // The kind setters; each makes the constraint of that kind (`host::ConstraintKind`).
    virtual void setAxial() = 0;
    virtual void setCylindrical() = 0;
    virtual void setSymmetry() = 0;
    virtual void setPinned() = 0;
    virtual void setClamped() = 0;
    virtual void setGeneral() = 0;
    // 0 general, 1 axial, 2 cylindrical, 3 symmetry, 4 pinned, 5 clamped (`host::ConstraintKind`).
    virtual std::int32_t getType() = 0;
    ~IEOMFixedConstraintInterface() override = default;
};

// An application of a fixed constraint to the regions of one instance.
class IEOMApplyAppRegConstraintInterface : public IEOMBoundaryEventInterface {
  public:
    using ZynParent = IEOMBoundaryEventInterface;
    static constexpr ZynInterfaceIdentity identity{"Zyn.EOM.IEOMApplyAppRegConstraint",
                                                   {0xc86e3b05a1d74f29, 0x8e2f5a90b7c4d163}};
    virtual ZynSmartPointer<IEOMFixedConstraintInterface> getConstraint() = 0;
    virtual void setConstraint(const ZynSmartPointer<IEOMFixedConstraintInterface>& constraint) = 0;
    virtual IEOMRegionSequence getApplicationRegions() = 0;
    virtual void setApplicationRegions(const IEOMRegionSequence& regions) = 0;
    virtual bool getRigidDistribution() = 0;
    virtual void setRigidDistribution(bool rigid) = 0;
    virtual void clearRigidDistribution() = 0;
    virtual ZynSmartPointer<IEOMRegionInterface> getRemoteRegion() = 0;
    virtual void setRemoteRegion(const ZynSmartPointer<IEOMRegionInterface>& region) = 0;
    virtual void clearRemoteRegion() = 0;
    virtual ZynSmartPointer<IEOMInstanceInterface> getInstance() = 0;
    // `host::ConstraintApplicationState`.
    virtual std::int32_t getState() = 0;
    virtual void setState(std::int32_t state) = 0;
    // The constraint events that list this application, from the store's referrer index.
    virtual IEOMObjectSequence getEvents() = 0;
    ~IEOMApplyAppRegConstraintInterface() override = default;
};

// A constraint event of the model, as a load event names it for its reference constraint, a
// scenario event switches it on and the constraint tools make and change it.
class IEOMModelConstraintEventInterface : public IEOMBoundaryEventInterface {
  public:
    using ZynParent = IEOMBoundaryEventInterface;
    static constexpr ZynInterfaceIdentity identity{"Zyn.EOM.IEOMModelConstraintEvent",
                                                   {0x71b0e5c3d8a24f96, 0x8c4f2a7e60d91b35}};
    // The constraint of the event, or empty.
    virtual ZynSmartPointer<IEOMConstraintInterface> getConstraint() = 0;
    virtual icu::UnicodeString getDescription() = 0;
    virtual void setDescription(const icu::UnicodeString& description) = 0;
    virtual ZynSmartPointer<IEOMFixedConstraintInterface> getFixedConstraint() = 0;
    virtual void addConstraint(const ZynSmartPointer<IEOMFixedConstraintInterface>& constraint) = 0;
    virtual ZynSmartPointer<IEOMCoordSystemInterface> getCoordinateSystem() = 0;
    virtual void setCoordinateSystem(const ZynSmartPointer<IEOMCoordSystemInterface>& system) = 0;
    virtual void unsetCoordinateSystem() = 0;
    // The frame the constraint is held in, and the snap frame: the frame of the region that an
    // axial, symmetry or pinned constraint was snapped to, which the first is then relative to.
    // Both are unset until written.
    virtual bool hasOrientation() = 0;
    virtual host::Matrix3 getOrientationMatrix() = 0;
    virtual void setOrientationMatrix(const host::Matrix3& frame) = 0;
    virtual void unsetOrientationMatrix() = 0;
    virtual bool hasSnapFrame() = 0;
    virtual host::Matrix3 getSnapFrameMatrix() = 0;
    virtual void setSnapFrameMatrix(const host::Matrix3& frame) = 0;
    // Drops the orientation when it is held relative to a snap frame; one held on its own stays.
    virtual void clearSnapOrientation() = 0;
    virtual void clearSnapFrame() = 0;
    // The remote region the constraint acts through, and whether its connection to the regions is
    // rigid; without a remote region there is no distribution to speak of.
    virtual ZynSmartPointer<IEOMRegionInterface> getRegion() = 0;
    virtual void setRegion(const ZynSmartPointer<IEOMRegionInterface>& region) = 0;
    virtual void unsetRegion() = 0;
    virtual bool getRigidDistribution() = 0;
    virtual void setRigidDistribution(bool rigid) = 0;
    virtual void unsetRigidDistribution() = 0;
    // Applied to regions through applications, or to a node tie through its reference point.
    virtual void switchToRegionApplication() = 0;
    virtual void switchToNodeTieApplication() = 0;
    virtual bool isNodeTieApplication() = 0;
    // The applications of the constraint, one per instance (`IEOMApplyAppRegConstraintInterface`).
    virtual IEOMBoundaryEventSequence getAppliedConstraints() = 0;
    virtual void setAppliedConstraints(const IEOMBoundaryEventSequence& applications) = 0;
    virtual void setNodeTiePoints(const IEOMRegionSequence& points, const IEOMObjectSequence& instances) = 0;
    virtual IEOMRegionSequence getNodeTiePoints() = 0;
    // A constraint held through a remote region has an element of its own in the solver deck,
    // which ties the remote point to the regions: `hasElement` says whether it has one now, and
    // the element mode is 1 while it does, else 0; `setElementMode` records the mode the deck
    // writes, and the element id is 0 until one is given.
    virtual bool hasElement() = 0;
    virtual std::int32_t getElementMode() = 0;
    virtual void setElementMode(std::int32_t mode) = 0;
    virtual std::int64_t getElementId() = 0;
    virtual void setElementId(std::int64_t id) = 0;
    ~IEOMModelConstraintEventInterface() override = default;
};

}  // namespace Zyn::EOM

namespace drovek::vorla::plugin::modeling {

// The entity of a model constraint event; its second text names the kind of its constraint.
class IModelConstraintEventEntityInterface : public IBaseEntityInterface {
  public:
    using ZynParent = IBaseEntityInterface;
    static constexpr Zyn::ZynInterfaceIdentity identity{
        "drovek.vorla.plugin.modeling.IModelConstraintEventEntity", {0x5e2c7a90b4d14f38, 0x91b6e3d0a7c25f84}};
    virtual icu::UnicodeString getSecondaryText() = 0;
    ~IModelConstraintEventEntityInterface() override = default;
};

// The manager of `entitytype::ModelConstraintEvent`: makes an event with its entity from a name and
// its fixed constraint.
class IModelConstraintEventEntityManagerInterface : public Zyn::ZynIServiceInterface {
  public:
    static constexpr Zyn::ZynInterfaceIdentity identity{
        "drovek.vorla.plugin.modeling.IModelConstraintEventEntityManager",
        {0x9e42d6b1a0f34c75, 0xb8d05c3e6a17f249}};
    virtual Zyn::ZynSmartPointer<appfw::IEntityInterface> createModelConstraintEvent(
        const icu::UnicodeString& name,
        const Zyn::ZynSmartPointer<Zyn::EOM::IEOMFixedConstraintInterface>& constraint) = 0;
    ~IModelConstraintEventEntityManagerInterface() override = default;
};

}  // namespace drovek::vorla::plugin::modeling
