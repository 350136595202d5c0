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
//
// A joint belongs to an interaction (`IEOMInteractionInterface`, "Interactions::Interaction"), a
// model object of the part it lies in: the interaction lists the part instances the joint connects
// and is filed under one instance, the joint's. The joint representation is the interaction's own.

#include <unicode/unistr.h>

#include <array>
#include <cstdint>
#include <string>

#include "framework/bindings/zynpoint3d.h"
#include "host/api/assembly/part.h"
#include "host/api/base/entityreference.h"
#include "host/api/coordinates/coordinatesystems.h"
#include "host/api/loads/regions.h"
#include "host/api/model/baseentity.h"

namespace Zyn::EOM {

using IEOMInstanceSequence = ZynSequence<ZynSmartPointer<IEOMInstanceInterface>>;

// One of the two sides a joint connects.
enum class JointSide { First, Second };

class IEOMJointRepInterface;

class IEOMInteractionInterface : public IEOMObjectInterface {
  public:
    using ZynParent = IEOMObjectInterface;
    static constexpr ZynInterfaceIdentity identity{"Zyn.EOM.IEOMInteraction",
                                                   {0x6b1f3e8d2a47c905, 0xd94c07a1b3e56f28}};
    using InstancePointer = ZynSmartPointer<IEOMInstanceInterface>;
    // The instances the interaction connects, in the order they joined; adding one twice, or
    // removing one it lacks, changes nothing.
    virtual IEOMObjectSequence getMembers() = 0;
    virtual void addMember(const ZynSmartPointer<IEOMObjectInterface>& member) = 0;
    virtual void removeMember(const ZynSmartPointer<IEOMObjectInterface>& member) = 0;
    // The instance the interaction is filed under; empty when that is gone.
    virtual InstancePointer getInstance() = 0;
    // Files the interaction under `to` when it is filed under `from`; what changed is appended.
    virtual void rehome(IEOMObjectSequence& changed, const InstancePointer& from,
                        const InstancePointer& to) = 0;
    // A new joint representation of the interaction, named; empty without a store.
    virtual ZynSmartPointer<IEOMJointRepInterface> createJointRep(const icu::UnicodeString& name) = 0;
    ~IEOMInteractionInterface() override = default;
};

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
    // The interaction the joint belongs to; empty when it has none.
    virtual ZynSmartPointer<IEOMInteractionInterface> getInteraction() = 0;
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
    // The instance the joint is filed under: its interaction's.
    virtual Zyn::ZynSmartPointer<Zyn::EOM::IEOMInstanceInterface> getInstance() = 0;
    // Where the axis is (the first side's point) and what gave it: the pieces the first side's
    // point stands for, or the pieces of the region it is tied to; none when the axis was found.
    virtual void getAxis(Zyn::ZynDouble3DPoint& point, host::EntityReferenceSequence& references) = 0;
    // The entity brought in line with its representation: whether both sides are complete (its
    // status), that it changed (its type's observers hear of it), its icon by kind, and the
    // instance of the group it now lies in, which its interaction is filed under.
    virtual void updateCompletion() = 0;
    virtual void updateChange() = 0;
    virtual void updatePresentation() = 0;
    virtual void updateParent() = 0;
    ~IJointEntityInterface() override = default;
};

// The joint's status: both sides have their point and the joint can be solved, or not.
namespace jointstatus {
inline constexpr std::int32_t Complete = 0;
inline constexpr std::int32_t Incomplete = 1;
}  // namespace jointstatus

}  // namespace drovek::vorla::plugin::modeling

namespace host {

class InteractionHelper {
  public:
    // A new interaction of the part, named, filed under the part's first instance; empty for an
    // empty part or one out of the model.
    static Zyn::ZynSmartPointer<Zyn::EOM::IEOMInteractionInterface> getPartInteraction(
        const Zyn::ZynSmartPointer<Zyn::EOM::IEOMPartInterface>& part, const icu::UnicodeString& name);
    // A new interaction, named, of the assembly that `instance` places (the model's own assembly
    // being its own instance), filed under that instance: what joins parts of one assembly. Empty
    // for an instance of a part or one out of the model.
    static Zyn::ZynSmartPointer<Zyn::EOM::IEOMInteractionInterface> getAssemblyInteraction(
        const Zyn::ZynSmartPointer<Zyn::EOM::IEOMInstanceInterface>& instance,
        const icu::UnicodeString& name);
    // The icon the browser shows a joint of the kind with.
    static std::string jointIconOf(std::int32_t kind);
};

}  // namespace host
