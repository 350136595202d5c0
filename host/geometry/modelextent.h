#pragma once
// The extent of the model, and of what a list of references names, from the boxes the bodies and
// meshes keep: no shape is measured twice and no other object is visited.

#include <vector>

#include "host/api/base/entityreference.h"
#include "host/api/geometry/box3.h"

namespace host {

class ModelExtent {
  public:
    // Every body and mesh of the live model; empty without any.
    static Box3 ofModel();
    // Pieces of bodies, whole bodies and meshes (or their entities), nodes and elements; references
    // to anything else, or to what is gone, add nothing.
    static Box3 of(const std::vector<EntityReference>& references);
    // The view takes its bounds from the live model's extent.
    static void startFresh();
};

}  // namespace host
