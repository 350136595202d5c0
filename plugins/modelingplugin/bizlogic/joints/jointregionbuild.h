#pragma once
// The model objects a joint's two sides become: the regions of each side, and the two side points
// the joint's element joins. Where a side is a single node or vertex on the joint's axis, the side
// stands for its own point and its regions are not built; where the axis is given by a node or
// vertex of the sides, both points sit at it.

#include "framework/bindings/zynpoint3d.h"
#include "framework/kernel/zynresult.h"
#include "host/api/base/entityreference.h"
#include "host/api/loads/regions.h"

namespace drovek::vorla::plugin::modeling {

// Where the joint's axis is: at the axis reference when it is used, else at the location.
struct JointAxisPlace {
    bool useAxisReference = false;
    host::EntityReference axisReference;
    Zyn::ZynDouble3DPoint location;
};

// What the build gives; a side whose regions are not built keeps the list it had.
struct JointSideObjects {
    Zyn::EOM::IEOMApplicationRegionSequence side1Regions;
    Zyn::EOM::IEOMApplicationRegionSequence side2Regions;
    Zyn::ZynSmartPointer<Zyn::EOM::IEOMRegionInterface> side1Point;
    Zyn::ZynSmartPointer<Zyn::EOM::IEOMRegionInterface> side2Point;
};

}  // namespace drovek::vorla::plugin::modeling
