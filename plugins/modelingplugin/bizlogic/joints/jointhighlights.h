#pragma once
// How the joint tool lights its picks: sorted by the display entity that shows them (a part or body
// whole; the pieces of a body; the nodes and elements of a mesh; the faces of a mesh's elements) and
// handed to the display data manager one group kind at a time, under a registered highlight index.

#include <cstdint>

#include "host/api/base/entityreference.h"
#include "host/api/display/pickgroups.h"

namespace drovek::vorla::plugin::modeling {

struct DisplayGroups {
    host::EntityReferenceSequence wholeEntities;
    host::PickGroups subEntities;
    host::PickGroups elementFaces;
};

// Bodies, parts and assemblies are lit whole; a face, edge or vertex in the group of its body; a
// node or an element in the group of its mesh; an element face in its mesh's group of element
// faces. Picks of one display entity and type share a group, their ids in pick order; picks of any
// other kind are left out.
DisplayGroups groupPicksForDisplay(const host::EntityReferenceSequence& picks);

// Lights the picks under `index` in the given mode (as `HighlightMode`); nothing for no picks or
// without the display data manager.
void highlightPicks(std::uint32_t index, std::int32_t mode, const host::EntityReferenceSequence& picks);

}  // namespace drovek::vorla::plugin::modeling
