#pragma once
// Takes mesh elements that are about to get a new thickness out of every field over elements
// ("Regions::DiscreteRegion") that holds a value for them, so that no element keeps a stale one. A
// field that loses all elements of a mesh body drops the mesh body from its list as well.

#include "host/api/utilities/modelcompare.h"

namespace drovek::vorla::plugin::modeling::thickness {

void pruneDiscreteRegions(const MeshBodyIdMap& elements);

}  // namespace drovek::vorla::plugin::modeling::thickness
