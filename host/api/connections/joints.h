#pragma once
// The joint as the host keeps it. Its model object, the joint representation ("Interactions::
// JointRep"), holds what a solver reads of a joint: its name and description, its kind, and for
// each of its two sides the regions it takes hold of (each with the instance it lies on), the one
// point the side meets the joint at (with its instance), how the side's load is spread and the
// solver's element id of the side; for the joint itself its element id, whether its axis was placed
// by the user, the coordinate system of its axis, and the axis orientation and the relative
// orientation as intrinsic z-x-z Euler angles, each of which it either has or has not. The regions
// and points become the representation's own, so that they go and come back with it. Values not
// yet given are not defined: a kind of 0, a distribution mode or axis-location flag unset.
//
// Its entity in the model browser (`host::entitytype::Joint`) answers the representation's
// interfaces and reads from it the references a user picked on each side.

#include <unicode/unistr.h>

#include <array>
#include <cstdint>

#include "host/api/base/entityreference.h"
#include "host/api/coordinates/coordinatesystems.h"
#include "host/api/loads/regions.h"
#include "host/api/model/baseentity.h"
#include "host/api/model/part.h"

namespace Zyn::EOM {

using IEOMInstanceSequence = ZynSequence<ZynSmartPointer<IEOMInstanceInterface>>;

// One of the two sides a joint connects.
enum class JointSide { First, Second };

class IEOMJointRepInterface : public IEOMObjectInterface {
  public:
    using ZynParent = IEOMObjectInterface;
    static constexpr ZynInterfaceIdentity identity{"Zyn.EOM.IEOMJointRep",
                                                   {0x4c8e21b7a95d03f6, 0xe17a6b04c3d2598b}};
    using RegionPointer = ZynSmartPointer<IEOMRegionInterface>;
    using InstancePointer = ZynSmartPointer<IEOMInstanceInterface>;
    using SystemPointer = ZynSmartPointer<IEOMCoordSystemInterface>;
    using Angles = std::array<double, 3>;

    virtual icu::UnicodeString getDescription() = 0;
    virtual void setDescription(const icu::UnicodeString& description) = 0;
    virtual std::int32_t getKind() = 0;
    virtual void setKind(std::int32_t kind) = 0;

    virtual bool isDistributionModeDefined(JointSide side) = 0;
    virtual std::int32_t getDistributionMode(JointSide side) = 0;
    virtual void setDistributionMode(JointSide side, std::int32_t mode) = 0;
    // The side's regions with the instance of each, in one order; a region gone from the model is
    // left out with its instance. Setting pairs them by position (a missing instance is empty).
    virtual void getSideRegions(JointSide side, IEOMApplicationRegionSequence& regions,
                                IEOMInstanceSequence& instances) = 0;
    virtual void setSideRegions(JointSide side, const IEOMApplicationRegionSequence& regions,
                                const IEOMInstanceSequence& instances) = 0;
    virtual void clearSideRegions(JointSide side) = 0;
    virtual void getSidePoint(JointSide side, RegionPointer& point, InstancePointer& instance) = 0;
    virtual void setSidePoint(JointSide side, const RegionPointer& point,
                              const InstancePointer& instance) = 0;
    virtual std::uint64_t getSideElementId(JointSide side) = 0;
    virtual void setSideElementId(JointSide side, std::uint64_t id) = 0;
    virtual std::uint64_t getJointElementId() = 0;
    virtual void setJointElementId(std::uint64_t id) = 0;

    // Whether the user placed the axis (true) or it was found from the sides (false).
    virtual bool isAxisLocationGivenDefined() = 0;
    virtual bool getAxisLocationGiven() = 0;
    virtual void setAxisLocationGiven(bool given) = 0;
    // The system the axis stands in; empty for the model's axes.
    virtual SystemPointer getAxisCoordSystem() = 0;
    virtual void setAxisCoordSystem(const SystemPointer& system) = 0;
    // An orientation the joint has not is read as zero angles; a reset takes it away.
    virtual bool hasAxisOrientation() = 0;
    virtual Angles getAxisOrientation() = 0;
    virtual void setAxisOrientation(const Angles& angles) = 0;
    virtual void resetAxisOrientation() = 0;
    virtual bool hasRelativeOrientation() = 0;
    virtual Angles getRelativeOrientation() = 0;
    virtual void setRelativeOrientation(const Angles& angles) = 0;
    virtual void resetRelativeOrientation() = 0;
    ~IEOMJointRepInterface() override = default;
};

}  // namespace Zyn::EOM

namespace drovek::vorla::plugin::modeling {

class IJointEntityInterface : public IBaseEntityInterface {
  public:
    using ZynParent = IBaseEntityInterface;
    static constexpr Zyn::ZynInterfaceIdentity identity{"drovek.vorla.plugin.modeling.IJointEntity",
                                                        {0x92d4f1a06b3e7c58, 0x3a0c85e9d17b46f2}};
    // The picks of a side: those of its regions, in the regions' order.
    virtual host::EntityReferenceSequence getSideReferences(Zyn::EOM::JointSide side) = 0;
    // The joint's kind, as its representation holds it.
    virtual std::int32_t getKind() = 0;
    ~IJointEntityInterface() override = default;
};

}  // namespace drovek::vorla::plugin::modeling
