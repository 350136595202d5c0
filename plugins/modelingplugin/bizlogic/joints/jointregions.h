#pragma once
// What a joint's sides touch in the model: the nodes and vertices of a side (its own nodes and
// vertices, the mesh nodes on its faces and edges, else their corners, and the nodes of its
// elements), the instances that a joint's side regions lie on, and the part instances its picks
// belong to, which the joint's interaction joins.

#include "framework/bindings/zynsequence.h"
#include "framework/bindings/zynsmartpointer.h"
#include "framework/kernel/zynresult.h"
#include "host/api/assembly/part.h"
#include "host/api/base/entityreference.h"
#include "host/api/loads/regions.h"

namespace drovek::vorla::plugin::modeling {

using InstanceSequence = Zyn::ZynSequence<Zyn::ZynSmartPointer<Zyn::EOM::IEOMInstanceInterface>>;

// Whether the axis reference lies on the side: among its picks, or, for a node or vertex, among
// the nodes and vertices the side touches.
bool isAxisRefOnSide(const host::EntityReference& axisReference, const host::EntityReferenceSequence& side);

// The regions of one side, owned by `owner` (the joint's representation): failure for an empty
// side, and for a side of a point body without a node, which the user is told of (400012, at
// severity 3); a side whose picks give no region is a success with no regions.
Zyn::ZynResult_22_3 buildSideRegions(const host::EntityReferenceSequence& side,
                                     const Zyn::ZynSmartPointer<Zyn::EOM::IEOMObjectInterface>& owner,
                                     Zyn::EOM::IEOMApplicationRegionSequence& regions);

// The instance each region lies on, in order, repeats kept; regions on none are left out.
InstanceSequence getRegionInstances(const Zyn::EOM::IEOMApplicationRegionSequence& regions);

// Appends the part instances the references name: a part instance itself, every instance of a
// part; references to other objects add none. Nothing is removed or reduced.
void addPartInstances(const host::EntityReferenceSequence& references, InstanceSequence& instances);

}  // namespace drovek::vorla::plugin::modeling
