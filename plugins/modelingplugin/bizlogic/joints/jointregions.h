#pragma once
// What a joint's sides touch in the model: the nodes and vertices of a side (its own nodes and
// vertices, the mesh nodes on its faces and edges, else their corners, and the nodes of its
// elements), the instances that a joint's side regions lie on, and the part instances its picks
// belong to, which the joint's interaction joins.

#include "framework/bindings/zynsequence.h"
#include "framework/bindings/zynsmartpointer.h"
#include "host/api/base/entityreference.h"
#include "host/api/loads/regions.h"
#include "host/api/model/part.h"

namespace drovek::vorla::plugin::modeling {

using InstanceSequence = Zyn::ZynSequence<Zyn::ZynSmartPointer<Zyn::EOM::IEOMInstanceInterface>>;

// The nodes and vertices the side's picks touch, pick by pick in order: a node or vertex itself; the
// mesh nodes on a face or edge, else its vertices; the nodes of an element. Other picks add none.
host::EntityReferenceSequence getRegionNodes(const host::EntityReferenceSequence& references);

// The instance each region lies on, in order, repeats kept; regions on none are left out.
InstanceSequence getRegionInstances(const Zyn::EOM::IEOMApplicationRegionSequence& regions);

// Appends the part instances the references name: a part instance itself, every instance of a
// part; references to other objects add none. Nothing is removed or reduced.
void addPartInstances(const host::EntityReferenceSequence& references, InstanceSequence& instances);

}  // namespace drovek::vorla::plugin::modeling
