#pragma once
// Writing a joint into the model from its parameter bundle: the sides checked, the instance that
// owns the joint settled, the representation made (a new joint) or its interaction's members
// replaced (an existing one), the side regions and points built, and the joint's name, kind,
// distribution modes, axis orientation and element ids written. What the update replaces goes to
// the trash bin. Creation and editing call it before they make their undo/redo command.

#include "framework/bindings/cmdparameters.h"
#include "framework/kernel/zynresult.h"
#include "host/api/base/entityreference.h"
#include "host/api/connections/joints.h"
#include "plugins/modelingplugin/bizlogic/joints/jointregionbuild.h"

namespace drovek::vorla::plugin::modeling {

class JointHelper {
  public:
    using RepPointer = Zyn::ZynSmartPointer<Zyn::EOM::IEOMJointRepInterface>;
    using InstancePointer = Zyn::ZynSmartPointer<Zyn::EOM::IEOMInstanceInterface>;

    // Builds (`rep` empty) or rebuilds the joint from `parameters`; `instance` answers the instance
    // the joint belongs to. Failure, with the text of the refusal as its one parameter, for sides
    // that overlap; failure without parameters for a missing side or axis, no common instance
    // (which the user is told of), or an owner that can take no joint; a distribution mode or kind
    // out of range is refused before anything changes.
    static Zyn::ZynResult_22_3 updateJoint(const Zyn::CmdParameters& parameters, RepPointer& rep,
                                           InstancePointer& instance);

    // The one instance the parts of the references share; empty for no references or none shared.
    static InstancePointer getCommonPartInstance(const host::EntityReferenceSequence& references);
    // The instance the two sides, and the axis reference when there is one, share.
    static InstancePointer getJointInstance(const host::EntityReferenceSequence& side1,
                                            const host::EntityReferenceSequence& side2,
                                            const host::EntityReference& axisReference);
    // The instance two instances share: the same one, or the instance of the assembly above both.
    static InstancePointer commonInstance(const InstancePointer& first, const InstancePointer& second);

    // Builds the side points and regions, the regions owned by `owner` (the joint's representation).
    // Failure when a point is not made, when the axis reference is to be used and gives no region,
    // or when a side's regions cannot be built (`buildSideRegions`); `built` may then hold part of
    // the work.
    static Zyn::ZynResult_22_3 buildJointRegions(
        const Zyn::ZynSmartPointer<Zyn::EOM::IEOMObjectInterface>& owner,
        const host::EntityReferenceSequence& side1, const host::EntityReferenceSequence& side2,
        const JointAxisPlace& axis, JointSideObjects& built);
    // The nodes and vertices the side's picks touch, pick by pick in order: a node or vertex itself;
    // the mesh nodes on a face or edge, else its vertices; the nodes of an element. Other picks add
    // none.
    static host::EntityReferenceSequence getRegionNodes(const host::EntityReferenceSequence& references);
};

// The highest joint kind and distribution mode the bundle may carry.
namespace jointvalue {
inline constexpr std::uint32_t HighestKind = 8;
inline constexpr std::uint32_t HighestDistribution = 2;
inline constexpr std::int32_t NoDistribution = -1;
}  // namespace jointvalue

}  // namespace drovek::vorla::plugin::modeling
