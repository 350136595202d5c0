#pragma once
// What the span tool hands its previews and its stiffener offsets of the picks: the pieces of a
// span's path split into geometry objects and meshes, and the geometry objects of picked edges and
// faces.

#include "host/api/base/entityreference.h"
#include "host/api/display/spanpreviews.h"
#include "host/api/geometry/geometrykernel.h"

namespace drovek::vorla::plugin::modeling {

// The references' geometry objects (pieces of bodies) and mesh objects (meshes named whole or by
// their elements), each in the references' order; a reference to anything else adds nothing.
void collectPathObjects(const host::EntityReferenceSequence& references,
                        host::GeometryObjectSequence& geometries, host::MeshObjectSequence& meshes);
// The geometry objects of the references that name edges or faces, in their order.
host::GeometryObjectSequence collectGeometries(const host::EntityReferenceSequence& references);

}  // namespace drovek::vorla::plugin::modeling
