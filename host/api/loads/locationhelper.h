#pragma once
// Where picked pieces are, as the tools that place things on picks ask it.

#include <optional>

#include "framework/bindings/zynpoint3d.h"
#include "host/api/base/entityreference.h"

namespace host {

// Where picked pieces are: a vertex's point, a node's location, the middle of anything else; none
// for a reference that names nothing with a place, and a list leaves those out.
class LocationHelper {
  public:
    static std::optional<Zyn::ZynDouble3DPoint> getLocation(const EntityReference& reference);
    static Zyn::ZynDouble3DPointSequence getLocations(const EntityReferenceSequence& references);
};

}  // namespace host
