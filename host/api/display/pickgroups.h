#pragma once
// Picks sorted by the display entity that shows them, as a tool hands them to the display data
// manager to light: one group per display entity and entity type, with the two integers of each
// picked reference in pick order.

#include <cstdint>
#include <utility>
#include <vector>

#include "host/api/base/entityreference.h"

namespace host {

struct PickGroup {
    // The entity the view shows the pieces by: a body, or a mesh.
    EntityReference display;
    // The entity type of the pieces.
    std::uint64_t typeId = 0;
    std::vector<std::pair<std::int64_t, std::int64_t>> ids;
};
using PickGroups = std::vector<PickGroup>;

}  // namespace host
