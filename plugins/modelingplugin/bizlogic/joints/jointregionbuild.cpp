/*
 * Decides where a joint's two side points go and which sides still need regions, then builds both.
 * The work runs over one shared state object that refers to the caller's inputs and output and
 * carries a build flag for each side. Points come first, from the most specific source to the most
 * general: a side lying on the axis, then the axis reference, then the plain axis location. Each
 * later source is tried only while a point is still missing. Side regions come last, because the
 * point step may clear a side's flag.
 */
#include "plugins/modelingplugin/bizlogic/joints/jointregionbuild.h"

#include "plugins/modelingplugin/bizlogic/joints/jointhelper.h"

#include <cmath>
#include <optional>

#include "host/api/base/pluginhelper.h"
#include "host/api/base/servicehelper.h"
#include "host/api/loads/locationhelper.h"
#include "host/api/session/persistence.h"
#include "plugins/modelingplugin/bizlogic/joints/jointregions.h"
#include "plugins/modelingplugin/bizlogic/toolkit/failurelog.h"
#include "plugins/modelingplugin/bizlogic/toolkit/interfacecast.h"

namespace drovek::vorla::plugin::modeling {
namespace {

using Point = Zyn::ZynDouble3DPoint;
using RegionPointer = Zyn::ZynSmartPointer<Zyn::EOM::IEOMRegionInterface>;
using ApplicationRegion = Zyn::ZynSmartPointer<Zyn::EOM::IEOMApplicationRegionInterface>;

// Two places closer than this along every axis are one place.
constexpr double SamePlace = 1e-4;

// The comparison is made per axis and is strict, so the tolerance is a box and not a sphere:
// points 0.00009 apart on all three axes count as one place, while 0.0002 on a single axis
// separates them.
bool samePlace(const Point& p, const Point& q) {
    return std::abs(p.x - q.x) < SamePlace && std::abs(p.y - q.y) < SamePlace &&
           std::abs(p.z - q.z) < SamePlace;
}

// Which side, if any, stands on the axis with its own point.
enum class OnAxis { Neither, Side1, Side2, Both, AxisReferenceOnASide };

// Holds references to the caller's arguments, so it must not outlive the call that made it. The
// flags start true and are cleared only when a side stands for its own point.
struct SideBuild {
    const Zyn::ZynSmartPointer<Zyn::EOM::IEOMObjectInterface>& owner;
    const host::EntityReferenceSequence& side1;
    const host::EntityReferenceSequence& side2;
    const JointAxisPlace& axis;
    JointSideObjects& built;
    bool build1 = true;
    bool build2 = true;

    // Only the first region is used, which suits the callers: they pass a side that came down to
    // one node, or the axis reference alone. An empty pointer means that no region was found.
    ApplicationRegion firstRegionOf(const host::EntityReferenceSequence& picks) const {
        const auto regions = host::PluginHelper::getEomRegionByRefs(picks, owner);
        return regions.empty() ? ApplicationRegion() : regions[0];
    }
    // A new point at the region's place, which the region defines.
    static RegionPointer pointTiedTo(const ApplicationRegion& region) {
        const Point at = host::RegionHelper::getPointLocation(region).value_or(Point{});
        const auto point = host::RegionHelper::buildPointRegion(at.x, at.y, at.z, false,
                                                                host::ServiceHelper::getCurrentModel());
        if (point) {
            point->setRegion(region);
        }
        return RegionPointer(point);
    }
    static RegionPointer newPointAt(const Point& at) {
        return RegionPointer(host::RegionHelper::buildPointRegion(at.x, at.y, at.z, false,
                                                                  host::ServiceHelper::getCurrentModel()));
    }
    // Both points are stored even when one is empty, so a failure can leave one of them set.
    // Callers must go by the returned value.
    bool setPoints(RegionPointer first, RegionPointer second) {
        built.side1Point = std::move(first);
        built.side2Point = std::move(second);
        return built.side1Point && built.side2Point;
    }
    bool pointsSet() const { return built.side1Point && built.side2Point; }
};

// Both node lists must be non-empty, since their first entries are read at once. For two
// single-node sides at (0,0,0) and (0,0,5) with the axis at (0,0,5), the second test matches and
// the answer is Side2. Two single nodes at one place give Both or Neither, never one side alone.
// The axis reference is looked for on the sides only when each side has several nodes.
OnAxis whichOnAxis(const SideBuild& b, const host::EntityReferenceSequence& nodes1,
                   const host::EntityReferenceSequence& nodes2, const Point& axisPlace) {
    const Point p1 = host::LocationHelper::getLocation(nodes1[0]).value_or(Point{});
    const Point p2 = host::LocationHelper::getLocation(nodes2[0]).value_or(Point{});
    const bool one1 = nodes1.size() == 1;
    const bool one2 = nodes2.size() == 1;
    if (one1 && one2) {
        if (samePlace(p1, p2)) {
            return samePlace(p1, axisPlace) ? OnAxis::Both : OnAxis::Neither;
        }
        return samePlace(p1, axisPlace)   ? OnAxis::Side1
               : samePlace(p2, axisPlace) ? OnAxis::Side2
                                          : OnAxis::Neither;
    }
    if (one1) {
        return samePlace(p1, axisPlace) ? OnAxis::Side1 : OnAxis::Neither;
    }
    if (one2) {
        return samePlace(p2, axisPlace) ? OnAxis::Side2 : OnAxis::Neither;
    }
    const bool referenceOnASide =
        b.axis.useAxisReference &&
        (isAxisRefOnSide(b.axis.axisReference, b.side1) || isAxisRefOnSide(b.axis.axisReference, b.side2));
    return referenceOnASide ? OnAxis::AxisReferenceOnASide : OnAxis::Neither;
}

// Gives the side points of a side on the axis; false when a point that was to be made is not.
bool pointsOnAxis(SideBuild& b, OnAxis onAxis) {
    // A region that is not found still answers true and leaves the points unset, so the caller
    // goes on to its next source. False is kept for a point that could not be made.
    switch (onAxis) {
        case OnAxis::Side1: {
            b.build1 = false;
            const auto region = b.firstRegionOf(b.side1);
            return !region || b.setPoints(RegionPointer(region), SideBuild::pointTiedTo(region));
        }
        case OnAxis::Side2: {
            b.build2 = false;
            const auto region = b.firstRegionOf(b.side2);
            return !region || b.setPoints(SideBuild::pointTiedTo(region), RegionPointer(region));
        }
        case OnAxis::Both: {
            b.build1 = false;
            b.build2 = false;
            const auto first = b.firstRegionOf(b.side1);
            const auto second = b.firstRegionOf(b.side2);
            return !first || !second || b.setPoints(RegionPointer(first), RegionPointer(second));
        }
        case OnAxis::AxisReferenceOnASide: {
            const auto region = b.firstRegionOf(host::EntityReferenceSequence{b.axis.axisReference});
            // Makes two separate points tied to the same region, so the sides coincide in place
            // but remain distinct objects.
            return !region || b.setPoints(SideBuild::pointTiedTo(region), SideBuild::pointTiedTo(region));
        }
        case OnAxis::Neither:
            return true;
    }
    return true;
}

Zyn::ZynResult_22_3 build(SideBuild& b) {
    const auto nodes1 = JointHelper::getRegionNodes(b.side1);
    const auto nodes2 = JointHelper::getRegionNodes(b.side2);
    const Point axisPlace = b.axis.useAxisReference
                                ? host::LocationHelper::getLocation(b.axis.axisReference).value_or(Point{})
                                : b.axis.location;
    // A side can come down to no nodes, for example when only bodies are picked. The axis test is
    // then skipped, because it needs a first node from each side.
    if (!nodes1.empty() && !nodes2.empty() && !pointsOnAxis(b, whichOnAxis(b, nodes1, nodes2, axisPlace))) {
        return Zyn::ZynResult_22_3::failure();
    }
    // Here the reference's own region serves as the first point, and a new point tied to it as the
    // second. Unlike the axis test above, a missing region is a failure, because a joint asked to
    // follow a reference must not fall back to the location.
    if (b.axis.useAxisReference && !b.pointsSet()) {
        const auto region = b.firstRegionOf(host::EntityReferenceSequence{b.axis.axisReference});
        if (!region || !b.setPoints(RegionPointer(region), SideBuild::pointTiedTo(region))) {
            return Zyn::ZynResult_22_3::failure();
        }
    }
    // Reached with points unset only when no axis reference is used, since the step above either
    // sets both or returns. The two new points share coordinates but are tied to no region.
    if (!b.pointsSet() &&
        !b.setPoints(SideBuild::newPointAt(b.axis.location), SideBuild::newPointAt(b.axis.location))) {
        return Zyn::ZynResult_22_3::failure();
    }
    // A failure on the second side leaves the points and the first side's regions in the output,
    // as nothing is rolled back here.
    if (b.build1 && !buildSideRegions(b.side1, b.owner, b.built.side1Regions).isOk()) {
        return Zyn::ZynResult_22_3::failure();
    }
    if (b.build2 && !buildSideRegions(b.side2, b.owner, b.built.side2Regions).isOk()) {
        return Zyn::ZynResult_22_3::failure();
    }
    return {};
}

}  // namespace

Zyn::ZynResult_22_3 JointHelper::buildJointRegions(
    const Zyn::ZynSmartPointer<Zyn::EOM::IEOMObjectInterface>& owner,
    const host::EntityReferenceSequence& side1, const host::EntityReferenceSequence& side2,
    const JointAxisPlace& axis, JointSideObjects& built) {
    SideBuild b{owner, side1, side2, axis, built};
    return guardOperation("drovek::vorla::plugin::modeling::JointHelper::buildJointRegions",
                          Zyn::ZynResult_22_3::failure(), [&] { return build(b); });
}

}  // namespace drovek::vorla::plugin::modeling
