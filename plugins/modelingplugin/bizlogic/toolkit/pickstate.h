#pragma once
// What the staged tools that apply through a remote point share of their picks: forgetting the
// remote point and taking an edited one again, keeping the picks of the entity types a stage accepts,
// where the first pick that locates one puts the remote point, and what a region makes of node-tie
// reference points.

#include <cstdint>
#include <optional>
#include <span>

#include "framework/bindings/zynpoint3d.h"
#include "framework/bindings/zynsequence.h"
#include "framework/bindings/zynsmartpointer.h"
#include "host/api/base/entityreference.h"
#include "host/api/loads/regions.h"

namespace drovek::vorla::plugin::modeling {

// Forgets the remote point: the entities picked for it, whether it was given, and its place.
void resetPickState(host::EntityReferenceSequence& remoteRegions, bool& hasRemotePoint,
                    Zyn::ZynDouble3DPoint& remotePoint);

// What a click on `piece` leaves of `picks` when it takes a piece out that is picked already: the
// picks without it, and whether it was among them.
struct PicksWithout {
    host::EntityReferenceSequence picks;
    bool wasPicked = false;
};
PicksWithout picksWithout(const host::EntityReferenceSequence& picks, const host::EntityReference& piece);

// What a tool that applies through a remote point has picked: the application regions, and the
// remote point with the entities it stands on.
struct RemotePointPicks {
    host::EntityReferenceSequence regions;
    host::EntityReferenceSequence remoteRegions;
    bool hasRemotePoint = false;
    Zyn::ZynDouble3DPoint remotePoint{0.0, 0.0, 0.0};

    // Forgets the remote point and its entities.
    void resetRemotePoint() { resetPickState(remoteRegions, hasRemotePoint, remotePoint); }
    // The regions a pick of `piece` would leave, which a preview shows before the pick: without the
    // piece when it is among them, else with it added.
    host::EntityReferenceSequence regionsPicking(const host::EntityReference& piece) const;
};

// Takes the remote point of an edited load or constraint again from the region it stands on: a
// point region gives its place and the picks of the region it was picked on, as they were picked;
// an application region that stands for a point gives that point, with its picks as the instances
// show them. The picks and the flag are cleared first; the place stays as it was when there is none.
void loadRemotePick(const Zyn::ZynSmartPointer<Zyn::EOM::IEOMRegionInterface>& remote,
                    host::EntityReferenceSequence& remoteRegions, bool& hasRemotePoint,
                    Zyn::ZynDouble3DPoint& remotePoint);

// Fills `kept` (emptied first) with the references of `source` whose type id is among `typeIds`, in
// source order, a reference once for every id of the list it equals; answers whether any was kept.
bool filterReferencesByTypeIDs(const host::EntityReferenceSequence& source,
                               const Zyn::ZynSequence<std::uint64_t>& typeIds,
                               host::EntityReferenceSequence& kept);

// The type ids the pick filters keep for entity type keys, in the order of the keys.
Zyn::ZynSequence<std::uint32_t> pickTypeIds(std::span<const char16_t* const> typeKeys);

// The point of the first pick that has one: a face or an edge where the screen position's ray
// meets it, a node or a vertex where it lies. Leaves `point` alone and answers false when none has.
bool firstPickLocation(float x, float y, const host::EntityReferenceSequence& picks,
                       Zyn::ZynDouble3DPoint& point);

// A region holds one node-tie reference point, alone: of several picked alone the first is kept, and
// picked with other entities they are dropped. The user is told either way; the message on several
// names the tool by the text key `toolText`.
host::EntityReferenceSequence withOneTieReferencePoint(const host::EntityReferenceSequence& picks,
                                                       const char* toolText);

// The pick that stands again for the node-tie reference point `point` an edited load or constraint
// acts on: nothing when no live node tie holds the point, an empty reference while the tie's
// reference point has no pick of its own.
std::optional<host::EntityReference> tieReferencePick(
    const Zyn::ZynSmartPointer<Zyn::EOM::IEOMRegionInterface>& point);

}  // namespace drovek::vorla::plugin::modeling
