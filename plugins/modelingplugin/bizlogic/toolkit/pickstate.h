#pragma once
// What the staged tools that apply through a remote point share of their picks: forgetting the
// remote point, and keeping the picks of the entity types a stage accepts.

#include <cstdint>

#include "framework/bindings/zynpoint3d.h"
#include "framework/bindings/zynsequence.h"
#include "host/api/entity/entityreference.h"

namespace drovek::vorla::plugin::modeling {

// Forgets the remote point: the entities picked for it, whether it was given, and its place.
void resetPickState(host::EntityReferenceSequence& remoteRegions, bool& hasRemotePoint,
                    Zyn::ZynDouble3DPoint& remotePoint);

// Fills `kept` (emptied first) with the references of `source` whose type id is among `typeIds`, in
// source order, a reference once for every id of the list it equals; answers whether any was kept.
bool filterReferencesByTypeIDs(const host::EntityReferenceSequence& source,
                               const Zyn::ZynSequence<std::uint64_t>& typeIds,
                               host::EntityReferenceSequence& kept);

}  // namespace drovek::vorla::plugin::modeling
