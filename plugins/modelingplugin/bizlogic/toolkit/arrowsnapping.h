#pragma once
// What a force arrow's drag may snap to, for the tools that show the force/moment manipulator: the
// vertices and nodes under the pointer, each marked by a point, and the arrow's own tail, lit.

#include "host/api/snapping/snapfinder.h"

namespace drovek::vorla::plugin::modeling {

// Replaces the snap finder's selection types with those of an arrow drag.
void snapForArrowDrag(host::SnapFinder& finder);

}  // namespace drovek::vorla::plugin::modeling
