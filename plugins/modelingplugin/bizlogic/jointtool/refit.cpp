// A joint refitted to a changed model: its axis found again from its sides, its points moved to the
// axis (or to the regions they are tied to), its members replaced, its regions cleared of what is
// gone, and the joint filed under its new instance. During undo and redo only the browser follows.

#include "host/api/base/pluginhelper.h"
#include "host/api/base/servicehelper.h"
#include "host/api/base/utmposition.h"
#include "host/api/entity/entityfactory.h"
#include "host/api/entity/trashbin.h"
#include "plugins/modelingplugin/bizlogic/joints/jointaxis.h"
#include "plugins/modelingplugin/bizlogic/joints/jointgroups.h"
#include "plugins/modelingplugin/bizlogic/joints/jointregions.h"
#include "plugins/modelingplugin/bizlogic/jointtool/jointbizlogicss.h"
#include "plugins/modelingplugin/bizlogic/toolkit/failurelog.h"
#include "plugins/modelingplugin/bizlogic/toolkit/interfacecast.h"

namespace drovek::vorla::plugin::modeling {

namespace {

using Zyn::EOM::IEOMJointRepInterface;
using Zyn::EOM::JointSide;
using InstancePointer = Zyn::ZynSmartPointer<Zyn::EOM::IEOMInstanceInterface>;

// The order in which the refit loops take the sides.
constexpr JointSide Sides[] = {JointSide::First, JointSide::Second};

// The instance that comes with the point is dropped here. The result is empty when the side has no
// point of this kind, so callers must test it.
Zyn::ZynSmartPointer<Zyn::EOM::IEOMPointInterface> sidePointOf(IEOMJointRepInterface& rep, JointSide side) {
    IEOMJointRepInterface::RegionPointer point;
    IEOMJointRepInterface::InstancePointer instance;
    rep.getSidePoint(side, point, instance);
    return softCast<Zyn::EOM::IEOMPointInterface>(point);
}

void placePoint(Zyn::EOM::IEOMPointInterface& point, const Zyn::ZynDouble3DPoint& at) {
    point.setLocation(at);
}

// A point tied to a region takes that region's place again.
void refreshPointFromRegion(Zyn::EOM::IEOMPointInterface& point) {
    const auto region = point.getRegion();
    // Without a region, or when the region yields no location, the point stays where it is.
    if (const auto at = region ? host::RegionHelper::getPointLocation(region) : std::nullopt) {
        placePoint(point, *at);
    }
}

// The flag decides for both sides at once. With a given axis location, each point goes back to its
// own region, so the two may lie apart; otherwise both are put on the computed axis location and
// coincide.
void refitPoints(IEOMJointRepInterface& rep, const JointAxis& axis) {
    const bool given = rep.getAxisLocationGiven();
    for (const JointSide side : Sides) {
        const auto point = sidePointOf(rep, side);
        // A side without a point is passed over, and the other is still refitted.
        if (!point) {
            continue;
        }
        if (given) {
            refreshPointFromRegion(*point);
        } else {
            placePoint(*point, axis.location);
        }
    }
}

// The regions still in the model: empty references and deleted regions dropped.
Zyn::EOM::IEOMApplicationRegionSequence removeUnusableRegions(
    const Zyn::EOM::IEOMApplicationRegionSequence& regions) {
    Zyn::EOM::IEOMApplicationRegionSequence usable;
    for (const auto& region : regions) {
        // The empty test must come first, as isDeleted is called through the reference. Of three
        // regions, one empty and one deleted, a single region is returned.
        if (region && !region->isDeleted()) {
            usable.push_back(region);
        }
    }
    return usable;
}

// The side's regions without those gone from the model.
void refitRegions(IEOMJointRepInterface& rep, JointSide side) {
    Zyn::EOM::IEOMApplicationRegionSequence regions;
    Zyn::EOM::IEOMInstanceSequence instances;
    rep.getSideRegions(side, regions, instances);
    const Zyn::EOM::IEOMApplicationRegionSequence usable = removeUnusableRegions(regions);
    // A side that has lost all its regions is cleared outright, so the stale references do not
    // stay in the joint.
    if (usable.empty()) {
        rep.clearSideRegions(side);
        return;
    }
    // The instances read above are not reused, since they may belong to dropped regions; the list
    // is made anew from the regions that remain.
    Zyn::EOM::IEOMInstanceSequence placed;
    for (const auto& instance : getRegionInstances(usable)) {
        placed.push_back(instance);
    }
    rep.setSideRegions(side, usable, placed);
}

}  // namespace

// Refits the joint, soft-deletes what is to be discarded and files the joint under the instance's
// entity. The early failure comes before anything is changed, but the one for a missing parent
// comes after the refit has been done.
Zyn::ZynResult_22_3 JointBizLogicSS::updateJoint(const Zyn::ZynIService& joint,
                                                 const Zyn::ZynIService& instance,
                                                 const Zyn::EOM::IEOMObjectSequence& members,
                                                 const Zyn::EOM::IEOMObjectSequence& discard) {
    return guardOperation("JointBizLogicSS::updateJoint", Result::failure(), [&]() -> Result {
        const auto rep = softCast<IEOMJointRepInterface>(joint);
        const auto jointEntity = softCast<IJointEntityInterface>(joint);
        if (!rep || !jointEntity || !host::ServiceHelper::getEntityFactory()) {
            return Result::failure();
        }
        const auto newInstance = softCast<Zyn::EOM::IEOMInstanceInterface>(instance);
        // In undo and redo the joint's contents and the discard list are left alone, and the call
        // goes straight to the filing below.
        if (!host::PluginHelper::isUndoRedoCommand()) {
            refitJoint(rep, jointEntity, newInstance, members);
            (void)host::EOMTrashbin::instance().softDelete(discard);
        }
        // The parent is needed in undo and redo as well. Once it is found the call succeeds,
        // because the result of the move is ignored.
        const EntityPointer parent = instanceEntity(newInstance);
        if (!parent) {
            return Result::failure();
        }
        (void)moveJointToJointGroup(jointEntity, parent);
        return {};
    });
}

// Works in a fixed order: the axis from the sides as they stand, then the orientation and points
// that depend on it, then members, regions and the points' instances.
void JointBizLogicSS::refitJoint(const RepPointer& rep,
                                 const Zyn::ZynSmartPointer<IJointEntityInterface>& joint,
                                 const InstancePointer& instance,
                                 const Zyn::EOM::IEOMObjectSequence& members) {
    const JointAxis axis = computeJointAxis(joint->getSideReferences(JointSide::First),
                                            joint->getSideReferences(JointSide::Second));
    // An orientation that is present and not relative is kept. A missing or relative one is
    // derived again from the new axis direction.
    if (!rep->hasAxisOrientation() || rep->hasRelativeOrientation()) {
        host::UTMPosition frame;
        frame.setMatrix3(axisFrameFromDirection(axis.direction));
        const host::EulerAngles angles = frame.getEulerAngle();
        rep->setAxisOrientation({angles.alpha, angles.beta, angles.gamma});
    }
    refitPoints(*rep, axis);
    // A joint without an interaction skips the members and the move between instances, but its
    // regions and points are still refitted below.
    if (const auto interaction = rep->getInteraction()) {
        for (const auto& member : interaction->getMembers()) {
            interaction->removeMember(member);
        }
        // Added after the old members have been taken off, so an object found in both lists is
        // removed and then put back.
        for (const auto& member : members) {
            interaction->addMember(member);
        }
        const auto current = softCast<Zyn::EOM::IEOMObjectInterface>(joint->getInstance());
        const auto target = softCast<Zyn::EOM::IEOMObjectInterface>(instance);
        // Moves the interaction only between two known, different instances. isSame compares the
        // objects, as two pointers may differ and still stand for one instance.
        if (current && target && !current->isSame(target)) {
            Zyn::EOM::IEOMObjectSequence changed;
            interaction->rehome(changed, joint->getInstance(), instance);
        }
    }
    for (const JointSide side : Sides) {
        refitRegions(*rep, side);
    }
    // The point itself is written back as it was read. Only its instance is looked up again, and
    // the old one in pointInstance is left unused.
    for (const JointSide side : Sides) {
        IEOMJointRepInterface::RegionPointer point;
        IEOMJointRepInterface::InstancePointer pointInstance;
        rep->getSidePoint(side, point, pointInstance);
        rep->setSidePoint(side, point, host::RegionHelper::getInstance(point, 0));
    }
}

}  // namespace drovek::vorla::plugin::modeling
