#pragma once
// The faces of a panel and the zones they fall into. A ply covers the faces of its region; a zone
// is an edge-connected patch of the panel's faces on which exactly the same plies lie. After every
// ply change the zones are recomputed from the plies, never edited: the stacks computed from the
// plies and those the panel's zones hold are compared as sorted keys, zones whose key no longer
// occurs are retired to the trash bin, keys without a zone get a new one, and the rest stay.

#include <cstdint>
#include <set>
#include <vector>

#include "framework/bindings/zynsmartpointer.h"
#include "host/api/composites/layeredpanel.h"
#include "host/api/entity/entityreferencelist.h"
#include "host/api/geometry/eomgeombody.h"
#include "host/api/geometry/geomtopo.h"

namespace drovek::vorla::plugin::modeling {

using PanelPointer = Zyn::ZynSmartPointer<Zyn::EOM::IEOMLayeredPanelInterface>;
using ZonePointer = Zyn::ZynSmartPointer<Zyn::EOM::IEOMCompositeZoneInterface>;
using PlyPointer = Zyn::ZynSmartPointer<Zyn::EOM::IEOMPlyInterface>;

// One panel with its body and the body's faces, sorted.
struct PanelTopology {
    explicit PanelTopology(const PanelPointer& panel);

    PanelPointer panel;
    Zyn::ZynSmartPointer<Zyn::EOM::IEOMGeomBodyInterface> body;
    std::vector<host::GeomTopo> faces;
};

// The identity of a zone: its plies' ids in the panel's order and its sorted faces. The zone is
// set for a key read from an existing zone and takes no part in the order.
struct ZoneKey {
    std::vector<std::uint32_t> plyIds;
    std::vector<host::GeomTopo> faces;
    ZonePointer zone;

    friend bool operator<(const ZoneKey& a, const ZoneKey& b) {
        return a.plyIds != b.plyIds ? a.plyIds < b.plyIds : a.faces < b.faces;
    }
    friend bool operator==(const ZoneKey& a, const ZoneKey& b) {
        return a.plyIds == b.plyIds && a.faces == b.faces;
    }
};

// The sorted faces a region (`IEOMApplicationRegionInterface`) holds; none without a region.
std::vector<host::GeomTopo> regionFaces(const Zyn::ZynSmartPointer<Zyn::EOM::IEOMObjectInterface>& region);

// The zone stacks the panel's plies make, and those its zones hold; each sorted.
void computeZoneStacks(const PanelTopology& panel, const Zyn::EOM::IEOMPlySequence& plies,
                       std::vector<ZoneKey>& keys);
void collectZoneStacks(const Zyn::EOM::IEOMCompositeZoneSequence& zones, std::vector<ZoneKey>& keys);

// Gives every ply of the panel a region of one continuous patch of the panel's faces, all of them
// for a ply without a usable region; appends the plies it changed.
void buildPlyRegion(const PanelTopology& panel, Zyn::EOM::IEOMPlySequence& changedPlies);
// Brings the panel's zones in line with its plies; appends the zones made and those retired.
void rebuildPanelZones(const PanelTopology& panel, Zyn::EOM::IEOMCompositeZoneSequence& createdZones,
                       Zyn::EOM::IEOMCompositeZoneSequence& removedZones);
// The faces of the panel's body that the targets cover: the body itself, its faces, its zones.
std::set<host::GeomTopo> collectPanelFaceIds(
    const Zyn::ZynSmartPointer<Zyn::EOM::IEOMGeomBodyInterface>& panelBody,
    const Zyn::ZynSmartPointer<host::IEntityReferenceConstListInterface>& targets);

// The model object a reference names (through its entity when it has one), or empty.
Zyn::ZynIService objectOf(const host::EntityReference& reference);

// The references of faces, for a region.
host::EntityReferenceSequence faceReferences(const std::vector<host::GeomTopo>& faces);

}  // namespace drovek::vorla::plugin::modeling
