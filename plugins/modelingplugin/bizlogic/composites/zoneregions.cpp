/*
 * Turns the faces that ply regions hold into the zones of a panel, and repairs those regions first
 * where they cannot serve. The functions share a PanelTopology, a snapshot of the body and its
 * sorted faces taken when it is constructed. buildPlyRegion belongs before rebuildPanelZones,
 * because zones are computed from whatever faces the ply regions hold at that moment. ZoneGrouping
 * produces the wanted keys, collectZoneStacks reads the same kind of key from the present zones,
 * and a key found on one side only leads to a zone being retired or made. collectPanelFaceIds
 * stands apart and resolves picked references to faces of one body.
 */
#include "plugins/modelingplugin/bizlogic/composites/zoneregions.h"

#include <algorithm>
#include <utility>

#include "host/api/base/servicehelper.h"
#include "host/api/entity/entityfactory.h"
#include "host/api/entity/trashbin.h"
#include "host/api/keys/composites.h"
#include "host/api/keys/loads.h"
#include "host/api/loads/regions.h"
#include "host/api/messages/localstr.h"
#include "host/api/model/childcreator.h"
#include "host/api/model/eommodel.h"
#include "host/api/selection/selectfilter.h"
#include "host/api/tools/entconvert.h"
#include "plugins/modelingplugin/bizlogic/toolkit/interfacecast.h"

namespace drovek::vorla::plugin::modeling {
namespace {

using ObjectPointer = Zyn::ZynSmartPointer<Zyn::EOM::IEOMObjectInterface>;
using RegionPointer = Zyn::ZynSmartPointer<Zyn::EOM::IEOMApplicationRegionInterface>;

constexpr const char16_t* PlyRegionName = u"region for ply";
constexpr const char16_t* ZoneRegionName = u"region for zone";
constexpr const char16_t* NewZoneName = u"zone";

RegionPointer asRegion(const ObjectPointer& object) {
    RegionPointer region;
    region.narrowFrom(object.target(), false);
    return region;
}

// A new application region, the child of `owner`, over `faces`.
RegionPointer newRegion(const Zyn::ZynIService& owner, const char16_t* name,
                        const std::vector<host::GeomTopo>& faces) {
    Zyn::ZynSmartPointer<Zyn::EOM::IEOMChildCreatorInterface> creator;
    creator.narrowFrom(owner.target(), false);
    // An owner that does not offer the child creator interface yields an empty region, so callers
    // can receive an empty pointer from here.
    if (!creator) {
        return {};
    }
    RegionPointer region = asRegion(creator->createChild(host::objectclass::ApplicationRegion, name));
    if (region) {
        region->setEntities(faceReferences(faces));
    }
    return region;
}

void trash(const Zyn::EOM::IEOMObjectSequence& objects) {
    (void)host::EOMTrashbin::instance().softDelete(objects);
}

double areaOf(const std::vector<host::GeomTopo>& faces) {
    double area = 0.0;
    for (const auto& face : faces) {
        // A face for which no area is given counts as zero instead of spoiling the sum of its
        // patch.
        area += face.getArea().value_or(0.0);
    }
    return area;
}

// The largest of the continuous patches of `faces`; the first of equal largest ones.
std::vector<host::GeomTopo> largestPatch(const std::vector<std::vector<host::GeomTopo>>& groups) {
    // Needs at least one group, since the last line indexes without a check; repairPlyRegion calls
    // it only with two or more.
    std::size_t kept = 0;
    double keptArea = -1.0;
    for (std::size_t index = 0; index < groups.size(); ++index) {
        const double area = areaOf(groups[index]);
        // The strict comparison keeps the earlier patch on a tie: areas 3, 5 and 5 select index 1,
        // not 2.
        if (area > keptArea) {
            kept = index;
            keptArea = area;
        }
    }
    return groups[kept];
}

bool liesOnPanel(const ObjectPointer& regionBody, const PanelTopology& panel) {
    // The panel's body is used unchecked; buildPlyRegion returns early when there is none. A
    // region without a body counts as lying elsewhere.
    return regionBody && panel.body->isSame(regionBody);
}

// One ply's region, repaired; true when it changed.
bool repairPlyRegion(const PanelTopology& panel, const PlyPointer& ply) {
    const RegionPointer region = asRegion(ply->getRegion());
    if (!region) {
        ply->setRegion(ObjectPointer(newRegion(Zyn::ZynIService(ply), PlyRegionName, panel.faces)));
        return true;
    }
    // A region that is empty or sits on another body is refilled in place with all the panel's
    // faces, so the ply keeps the same region object. Only a missing or a split region leads to a
    // new one.
    if (region->getEntities().empty() || !liesOnPanel(region->getBody(), panel)) {
        region->setEntities(faceReferences(panel.faces));
        return true;
    }
    const auto groups = host::GeomTopo::getContinuousFaces(regionFaces(ObjectPointer(region)));
    // One patch is what a ply should have, so nothing changes. Stopping at zero groups as well
    // keeps largestPatch from indexing an empty list.
    if (groups.size() <= 1) {
        return false;
    }
    // The ply is pointed at the new region before the old one goes to the trash bin, so it does
    // not refer to a deleted region in between.
    ply->setRegion(ObjectPointer(newRegion(Zyn::ZynIService(ply), PlyRegionName, largestPatch(groups))));
    trash({ObjectPointer(region)});
    return true;
}

// The faces of the panel with the plies on each, grouped by shared edges into keys. Faces and edges
// are found by the numbers the body gives them, and each zone's faces come out in the panel's
// order, so that the grouping costs what the faces and plies hold and nothing grows faster.
class ZoneGrouping {
  public:
    // Keeps a reference to the panel's faces, so the topology must outlive the grouping. Plies are
    // walked in the order given, which makes that order the order of ids in each face's stack;
    // stacks can then be compared element by element.
    ZoneGrouping(const PanelTopology& panel, const Zyn::EOM::IEOMPlySequence& plies)
        : faces_(panel.faces), plyIds_(faces_.size()), neighbours_(faces_.size()) {
        // The body numbers its faces from 1; a face's number leads to its place among the panel's.
        std::vector<std::size_t> placeOfFace;
        for (std::size_t place = 0; place < faces_.size(); ++place) {
            setAt(placeOfFace, faces_[place].key().id.index, place);
        }
        const std::int64_t body = faces_.empty() ? 0 : faces_.front().key().body;
        for (const auto& ply : plies) {
            for (const auto& face : regionFaces(ply->getRegion())) {
                const std::uint32_t number = face.key().id.index;
                // Face numbers are unique only within a body, so the body is compared too;
                // otherwise face 3 of another body would pass for face 3 of this one. The range
                // test must come before the lookup, and an Unassigned slot means that no panel
                // face has that number.
                if (face.key().body == body && number < placeOfFace.size() &&
                    placeOfFace[number] != Unassigned) {
                    plyIds_[placeOfFace[number]].push_back(ply->getPlyId());
                }
            }
        }
        joinByEdges();
    }

    std::vector<ZoneKey> keys() const {
        std::vector<ZoneKey> keys;
        std::vector<std::size_t> zoneOf(faces_.size(), Unassigned);
        // Each face not yet reached opens a new zone and fill claims the rest of its patch, so
        // every face ends up in exactly one zone. Faces without plies are no exception: they form
        // zones with an empty stack.
        for (std::size_t start = 0; start < faces_.size(); ++start) {
            if (zoneOf[start] == Unassigned) {
                keys.push_back({plyIds_[start], {}, {}});
                fill(start, keys.size() - 1, zoneOf);
            }
        }
        // Faces are handed out in a second pass over the sorted list, not in the order fill
        // reaches them. ZoneKey compares face lists element by element, so the same faces in
        // another order would look like a different zone.
        for (std::size_t index = 0; index < faces_.size(); ++index) {
            keys[zoneOf[index]].faces.push_back(faces_[index]);
        }
        // rebuildPanelZones compares these keys with a set algorithm that requires sorted input.
        std::sort(keys.begin(), keys.end());
        return keys;
    }

  private:
    static constexpr std::size_t Unassigned = static_cast<std::size_t>(-1);

    static void setAt(std::vector<std::size_t>& slots, std::uint32_t number, std::size_t value) {
        // Grows on demand and marks the gap as unused: storing number 5 in an empty list makes six
        // slots, with 0 to 4 Unassigned. The number is widened before 1 is added, so that the sum
        // is not formed in 32 bits.
        if (number >= slots.size()) {
            slots.resize(static_cast<std::size_t>(number) + 1, Unassigned);
        }
        slots[number] = value;
    }

    // Faces that share an edge are neighbours. The edges, numbered by the body from 1, are put in
    // order of their numbers by counting, so that the faces of one edge stand together.
    void joinByEdges() {
        std::vector<std::pair<std::uint32_t, std::size_t>> edgeOfFace;
        std::vector<std::size_t> count;
        for (std::size_t place = 0; place < faces_.size(); ++place) {
            for (const auto& edge : faces_[place].getChildEdges()) {
                const std::uint32_t number = edge.key().id.index;
                if (number >= count.size()) {
                    count.resize(static_cast<std::size_t>(number) + 1, 0);
                }
                ++count[number];
                edgeOfFace.emplace_back(number, place);
            }
        }
        // Running totals give each edge its slice of `sharing`, from start[number] up to but not
        // including start[number + 1]. Counts of 0, 2, 1 for numbers 0 to 2 give starts 0, 0, 2,
        // 3: edge 1 owns places 0 and 1, edge 2 owns place 2. The extra last entry lets the
        // highest number be read the same way.
        std::vector<std::size_t> start(count.size() + 1, 0);
        for (std::size_t number = 0; number < count.size(); ++number) {
            start[number + 1] = start[number] + count[number];
        }
        std::vector<std::size_t> sharing(edgeOfFace.size());
        // A separate write position per edge, because `start` must stay intact for the pairing
        // loop below.
        std::vector<std::size_t> next(start.begin(), start.end() - 1);
        for (const auto& [number, place] : edgeOfFace) {
            sharing[next[number]++] = place;
        }
        for (std::size_t number = 0; number < count.size(); ++number) {
            // Every pair on an edge is joined in both directions, so an edge with three faces
            // gives three pairs and a border edge none. Two faces that share two edges are listed
            // twice as neighbours, which fill tolerates.
            for (std::size_t a = start[number]; a < start[number + 1]; ++a) {
                for (std::size_t b = a + 1; b < start[number + 1]; ++b) {
                    neighbours_[sharing[a]].push_back(sharing[b]);
                    neighbours_[sharing[b]].push_back(sharing[a]);
                }
            }
        }
    }

    // Gives `zone` to the faces reached from `start` over faces of the same stack.
    void fill(std::size_t start, std::size_t zone, std::vector<std::size_t>& zoneOf) const {
        const auto& stackOfZone = plyIds_[start];
        zoneOf[start] = zone;
        // An explicit stack instead of recursion keeps the call depth constant however large the
        // patch is.
        std::vector<std::size_t> stack(neighbours_[start]);
        while (!stack.empty()) {
            const std::size_t next = stack.back();
            stack.pop_back();
            // A face can be pushed several times before it is taken, so the check is repeated
            // here. A face with another stack is left Unassigned and later starts or joins its own
            // zone; two patches with equal stacks that touch only through such a face therefore
            // stay separate zones.
            if (zoneOf[next] != Unassigned || plyIds_[next] != stackOfZone) {
                continue;
            }
            zoneOf[next] = zone;
            for (const std::size_t neighbour : neighbours_[next]) {
                if (zoneOf[neighbour] == Unassigned) {
                    stack.push_back(neighbour);
                }
            }
        }
    }

    // Must stay declared before the two lists below, whose initializers read its size. All three
    // are indexed by a face's place in the panel's list.
    const std::vector<host::GeomTopo>& faces_;
    std::vector<std::vector<std::uint32_t>> plyIds_;
    std::vector<std::vector<std::size_t>> neighbours_;
};

// The panel's plies whose ids the key holds, in the panel's order.
Zyn::EOM::IEOMPlySequence pliesOfKey(const Zyn::EOM::IEOMPlySequence& plies, const ZoneKey& key) {
    Zyn::EOM::IEOMPlySequence matched;
    // One pass is enough because the key's ids follow the order of `plies`. With plies 4, 7, 9 and
    // a key of 4, 9, `next` moves on at 4, waits at 7 and moves on at 9.
    std::size_t next = 0;
    for (const auto& ply : plies) {
        if (next == key.plyIds.size()) {
            break;
        }
        if (ply->getPlyId() == key.plyIds[next]) {
            matched.push_back(ply);
            ++next;
        }
    }
    return matched;
}

// The panel's zones named by the default text and their place, from 1.
void renumberZones(const PanelPointer& panel) {
    const icu::UnicodeString base = host::LocalStr(host::compositetext::ZoneDefaultName).getUStr();
    std::int32_t number = 0;
    // Zones that were kept are renamed along with new ones, so a zone's number follows its current
    // place and a name it had before is overwritten.
    for (const auto& zone : panel->getZones()) {
        ++number;
        (void)zone->setName(base + u" " + icu::UnicodeString(std::to_string(number).c_str()));
    }
}

// The host answers faces in creation order, which is mostly their order already.
void sortFaces(std::vector<host::GeomTopo>& faces) {
    if (!std::is_sorted(faces.begin(), faces.end())) {
        std::sort(faces.begin(), faces.end());
    }
}

}  // namespace

PanelTopology::PanelTopology(const PanelPointer& panelIn) : panel(panelIn) {
    // Without a panel or a body the faces stay empty, and the functions that take a topology test
    // `body` to recognise this.
    if (!panel) {
        return;
    }
    body.narrowFrom(panel->getGeomBody().target(), false);
    if (body) {
        faces = host::GeomTopo(body).getChildFaces();
        sortFaces(faces);
    }
}

std::vector<host::GeomTopo> regionFaces(const Zyn::ZynSmartPointer<Zyn::EOM::IEOMObjectInterface>& object) {
    std::vector<host::GeomTopo> faces;
    if (const RegionPointer region = asRegion(object)) {
        for (const auto& reference : region->getEntities()) {
            const host::GeomTopo face(reference);
            // A region may refer to entities that are not faces; these are dropped.
            if (face.isFace()) {
                faces.push_back(face);
            }
        }
    }
    // Sorted because these lists become part of zone keys and are compared with faces taken from
    // the sorted panel list.
    sortFaces(faces);
    return faces;
}

Zyn::ZynIService objectOf(const host::EntityReference& reference) {
    const auto root = host::ServiceHelper::getRootManager();
    if (!root || reference.isNull()) {
        return {};
    }
    // The entity is tried first; the object id is the fallback for a reference that has no entity.
    if (const auto entity = root->getEntity(reference)) {
        return Zyn::ZynIService(entity);
    }
    return root->findObject(reference.objectId());
}

host::EntityReferenceSequence faceReferences(const std::vector<host::GeomTopo>& faces) {
    host::EntityReferenceSequence references;
    for (const auto& face : faces) {
        references.push_back(face.reference());
    }
    return references;
}

void computeZoneStacks(const PanelTopology& panel, const Zyn::EOM::IEOMPlySequence& plies,
                       std::vector<ZoneKey>& keys) {
    // Cleared before the body is tested, so a panel without a body gives no keys instead of
    // leaving the caller's old ones.
    keys.clear();
    if (!panel.body) {
        return;
    }
    keys = ZoneGrouping(panel, plies).keys();
}

void collectZoneStacks(const Zyn::EOM::IEOMCompositeZoneSequence& zones, std::vector<ZoneKey>& keys) {
    keys.clear();
    for (const auto& zone : zones) {
        ZoneKey key{{}, regionFaces(zone->getRegion()), zone};
        for (const auto& ply : zone->getPlies()) {
            // Ids are kept in the order the zone lists its plies. A zone with the same plies in
            // another order has a different key and is replaced.
            key.plyIds.push_back(ply->getPlyId());
        }
        keys.push_back(std::move(key));
    }
    std::sort(keys.begin(), keys.end());
}

void buildPlyRegion(const PanelTopology& panel, Zyn::EOM::IEOMPlySequence& changedPlies) {
    if (!panel.body) {
        return;
    }
    for (const auto& ply : panel.panel->getPlies()) {
        if (repairPlyRegion(panel, ply)) {
            changedPlies.push_back(ply);
        }
    }
}

void rebuildPanelZones(const PanelTopology& panel, Zyn::EOM::IEOMCompositeZoneSequence& createdZones,
                       Zyn::EOM::IEOMCompositeZoneSequence& removedZones) {
    // Read once, so that the computed keys and the later lookup in pliesOfKey see the same plies
    // in the same order. The panel itself must be set, as it is used without a check.
    const Zyn::EOM::IEOMPlySequence plies = panel.panel->getPlies();
    std::vector<ZoneKey> computed;
    std::vector<ZoneKey> existing;
    computeZoneStacks(panel, plies, computed);
    collectZoneStacks(panel.panel->getZones(), existing);
    std::vector<ZoneKey> changed;
    // Keeps the keys that occur on one side only. If zones hold stack 1 on face A and stacks 1, 2
    // on face B, and ply 2 is then removed from adjoining B, the computed key is stack 1 on A and
    // B: both zones differ from it and are retired, and one is made. Two existing zones with an
    // equal key match one computed key only once, so one of them is retired. Without a body
    // nothing is computed and all zones go.
    std::set_symmetric_difference(existing.begin(), existing.end(), computed.begin(), computed.end(),
                                  std::back_inserter(changed));
    Zyn::EOM::IEOMObjectSequence retired;
    for (const auto& key : changed) {
        // Only keys read from existing zones carry a zone, which tells the ones to retire from the
        // ones to create.
        if (key.zone) {
            removedZones.push_back(key.zone);
            retired.push_back(ObjectPointer(key.zone));
        }
    }
    trash(retired);
    for (const auto& key : changed) {
        if (key.zone) {
            continue;
        }
        const RegionPointer region = newRegion(Zyn::ZynIService(panel.panel), ZoneRegionName, key.faces);
        const ZonePointer zone = panel.panel->createZone(NewZoneName);
        zone->setPlies(pliesOfKey(plies, key));
        zone->setRegion(ObjectPointer(region));
        createdZones.push_back(zone);
    }
    // Names are renewed only after both loops, once the new zones exist; when nothing was made or
    // retired they are left alone.
    if (!createdZones.empty() || !removedZones.empty()) {
        renumberZones(panel.panel);
    }
}

std::set<host::GeomTopo> collectPanelFaceIds(
    const Zyn::ZynSmartPointer<Zyn::EOM::IEOMGeomBodyInterface>& panelBody,
    const Zyn::ZynSmartPointer<host::IEntityReferenceConstListInterface>& targets) {
    std::set<host::GeomTopo> faces;
    if (!panelBody) {
        return faces;
    }
    const host::GeomTopo body(panelBody);
    // Picks may come from anywhere in the model, so faces of other bodies are ignored without an
    // error. Being a set, the result holds a face once even when it is picked both directly and
    // through its zone.
    const auto onPanel = [&](const host::GeomTopo& face) {
        return face.isFace() && face.getParentBody() == body;
    };
    for (const auto& reference : host::EntConvert::toEntRefSeq(targets)) {
        if (host::SelectFilter::isSheetBody(reference)) {
            if (host::GeomTopo(reference).getParentBody() == body) {
                const auto all = body.getChildFaces();
                faces.insert(all.begin(), all.end());
                // The whole body is covered now, so later targets could add nothing.
                break;
            }
        } else if (host::SelectFilter::isFace(reference)) {
            if (onPanel(host::GeomTopo(reference))) {
                faces.insert(host::GeomTopo(reference));
            }
        } else if (host::filterTypeId(reference) ==
                   host::filterTypeId(icu::UnicodeString(host::entitytype::CompositeZone))) {
            // The reference may not resolve to a zone object, in which case the loop runs over an
            // empty list. The zone's faces are tested against this body as well, since the zone
            // may belong to another panel.
            ZonePointer zone;
            zone.narrowFrom(objectOf(reference).target(), false);
            for (const auto& face : zone ? regionFaces(zone->getRegion()) : std::vector<host::GeomTopo>{}) {
                if (onPanel(face)) {
                    faces.insert(face);
                }
            }
        }
    }
    return faces;
}

}  // namespace drovek::vorla::plugin::modeling
