/*
 * Builds application regions and point regions from picks, keeps them as store objects and answers
 * geometric questions about them. Each object holds its values in one journaled cell, and its
 * setters compare first, calling edit() only when something differs.
 * PluginHelper::getEomRegionByRefs finds the part the picks lie on, drops picks that cannot carry
 * a load and files one region there; RegionHelper::buildRegion runs it once for the whole list or
 * once per pick. The creating helpers need a live LiveParts store and return an empty result
 * without one. Lookups over picks go through findPick, which stops at the first match.
 */
#include "host/loads/regionobjects.h"

#include <algorithm>
#include <set>
#include <unordered_map>
#include <vector>

#include "framework/kernel/zynobjectimpl.h"
#include "host/api/base/pluginhelper.h"
#include "host/api/geometry/geomtopo.h"
#include "host/api/keys/loads.h"
#include "host/api/loads/locationhelper.h"
#include "host/api/mesh/eommeshbody.h"
#include "host/api/mesh/meshhelper.h"
#include "host/api/mesh/meshpart.h"
#include "host/api/selection/selectfilter.h"
#include "host/base/liveparts.h"
#include "host/entity/entitykinds.h"
#include "host/geometry/bodymeasures.h"
#include "host/mesh/meshbodyobject.h"
#include "host/mesh/meshentities.h"
#include "host/model/entityimpl.h"
#include "host/model/modelstore.h"
#include "host/parts/partobjects.h"

namespace host {
namespace {

// The initialiser runs for its effect: it files a maker under each class name. The add methods
// below pass the same names to makeObject and static_cast the result, so a name must stay paired
// with its type here.
const bool Registered = [] {
    EntityKinds::addObjectClass(host::objectclass::ApplicationRegion,
                                EntityKinds::makerOf<ApplicationRegionObject>());
    EntityKinds::addObjectClass(host::objectclass::Point, EntityKinds::makerOf<PointRegionObject>());
    return true;
}();

// The live store object a framework handle stands for, or null.
ModelObject* liveObject(const Zyn::ZynSmartPointer<Zyn::EOM::IEOMObjectInterface>& object) {
    // A handle that maps to no object and one whose object is not live both give null, so a caller
    // needs a single test.
    ModelObject* found = modelObjectOf(object);
    return found != nullptr && found->live() ? found : nullptr;
}

// The model object a pick names: the body or mesh itself for one of their pieces.
ModelObject* pickedObject(const ModelStore& store, const EntityReference& pick) {
    // A mesh item is resolved through the mesh body id it decodes to, so this test comes before
    // the general lookup by object id.
    if (const auto item = meshItemOf(pick)) {
        return store.find(item->meshBody);
    }
    ModelObject* object = store.find(pick.objectId());
    // A link with an object behind it gives that object; a link with none falls through and is
    // returned itself.
    if (auto* link = dynamic_cast<EntityLink*>(object); link != nullptr && link->modelObject() != nullptr) {
        return link->modelObject();
    }
    return object;
}

// A point body carries a load through its node: without one there is nothing to apply it to.
bool carriesLoad(const EntityReference& pick) {
    // The node is looked up only for acorn bodies; a pick of anything else passes at once.
    const GeomTopo piece(pick);
    return !piece.isAcornBody() || !piece.getAcornBodyNode().isNull();
}

// The mesh behind one picked node, asked which elements use the node.
class MeshPartView final
    : public Zyn::Framework::ZynObjectImpl<Zyn::PersistenceFW::CAEData::IMeshPartInterface> {
  public:
    // The view holds the mesh and not the body, so it answers from the mesh the body had when the
    // view was made.
    explicit MeshPartView(MeshPtr mesh) : mesh_(std::move(mesh)) {}
    // Returns false only when the mesh does not know the node id. A known node with `elements`
    // false gives true and leaves `ids` alone; otherwise the ids are appended after whatever the
    // caller already has there.
    bool getRelatedIds(std::int64_t nodeId, bool elements, Zyn::ZynSequence<std::int64_t>& ids) override {
        const auto node = mesh_->nodeIndex(static_cast<NodeId>(nodeId));
        if (!node) {
            return false;
        }
        if (elements) {
            // elementsAtNode gives positions in the mesh, which elementIds turns into element ids.
            for (const std::uint32_t element : mesh_->elementsAtNode(*node)) {
                ids.push_back(mesh_->elementIds()[element]);
            }
        }
        return true;
    }

  private:
    MeshPtr mesh_;
};

}  // namespace

// An empty `picks` leaves the region with a null pick list, because RegionPicks::of returns null
// for it; the readers below test for that.
ApplicationRegionObject& ApplicationRegionObject::add(ModelStore& store, const EntityReferenceSequence& picks,
                                                      ObjectId owner) {
    auto* region =
        static_cast<ApplicationRegionObject*>(EntityKinds::makeObject(host::objectclass::ApplicationRegion));
    store.add(*region, icu::UnicodeString(u"Region"), owner);
    region->state_.edit().picks = RegionPicks::of(picks);
    return *region;
}

// Each call spells the stored runs out into a new list, so code that wants a single pick does
// better with findPick.
EntityReferenceSequence ApplicationRegionObject::getEntities() {
    return picks() == nullptr ? EntityReferenceSequence() : picks()->references();
}

// Order counts as content: the same picks in another order are stored as a change. The
// four-iterator std::equal also compares lengths, so a list that merely begins like the old one is
// not taken as equal.
void ApplicationRegionObject::setEntities(const EntityReferenceSequence& entities) {
    const EntityReferenceSequence before = getEntities();
    if (!std::equal(before.begin(), before.end(), entities.begin(), entities.end())) {
        state_.edit().picks = RegionPicks::of(entities);
    }
}

// Appends the picks the region does not hold yet, in the order given. A region of A, B given B, C,
// C becomes A, B, C: B is already in `held`, and the second C fails to insert. An empty list is a
// failure, while a list of picks already held succeeds and setEntities then finds nothing to
// change.
Zyn::ZynResult_22_3 ApplicationRegionObject::addEntities(const EntityReferenceSequence& picks) {
    if (picks.empty()) {
        return Zyn::ZynResult_22_3::failure();
    }
    EntityReferenceSequence entities = getEntities();
    std::set<EntityReference> held(entities.begin(), entities.end());
    for (const EntityReference& pick : picks) {
        if (held.insert(pick).second) {
            entities.push_back(pick);
        }
    }
    setEntities(entities);
    return {};
}

// The first pick that resolves to valid geometry decides the body, even when later picks lie on
// other bodies. With no such pick the result is null.
Zyn::ZynSmartPointer<Zyn::EOM::IEOMObjectInterface> ApplicationRegionObject::getBody() {
    const auto first = findPick([](const EntityReference& pick) { return GeomTopo(pick).isValid(); });
    if (!first) {
        return {};
    }
    return Zyn::ZynSmartPointer<Zyn::EOM::IEOMObjectInterface>(GeomTopo(*first).getIGeomBody());
}

// RegionPicks::find makes one reference at a time, so an early match in a large region costs
// little.
std::optional<EntityReference> ApplicationRegionObject::findPick(
    const std::function<bool(const EntityReference&)>& accepts) const {
    return picks() == nullptr ? std::nullopt : picks()->find(accepts);
}

void ApplicationRegionObject::setBooleanSetting(bool value) {
    if (state_.state().setting != value) {
        state_.edit().setting = value;
    }
}

// The point is filed without an owner, unlike a region. Its nodeId stays 0, which
// MeshHelper::setEOMPointId reads as not yet numbered.
PointRegionObject& PointRegionObject::add(ModelStore& store, const Zyn::ZynDouble3DPoint& location,
                                          bool picked) {
    auto* point = static_cast<PointRegionObject*>(EntityKinds::makeObject(host::objectclass::Point));
    store.add(*point, icu::UnicodeString(u"Point"), NoObject);
    auto& state = point->state_.edit();
    state.location = location;
    state.picked = picked;
    return *point;
}

void PointRegionObject::setLocation(const Zyn::ZynDouble3DPoint& location) {
    if (!(state_.state().location == location)) {
        state_.edit().location = location;
    }
}

void PointRegionObject::setNodeId(std::int64_t id) {
    if (state_.state().nodeId != id) {
        state_.edit().nodeId = id;
    }
}

// The cell keeps the region's id and not a pointer, so the object is looked up on each call. A
// point outside a store has nowhere to look and gives null.
Zyn::ZynSmartPointer<Zyn::EOM::IEOMApplicationRegionInterface> PointRegionObject::getRegion() {
    const ObjectId region = state_.state().region;
    return region == NoObject || store() == nullptr
               ? Zyn::ZynSmartPointer<Zyn::EOM::IEOMApplicationRegionInterface>()
               : pointerTo<Zyn::EOM::IEOMApplicationRegionInterface>(store()->find(region));
}

// A null region, or one that maps to no model object, clears the link by storing NoObject.
void PointRegionObject::setRegion(
    const Zyn::ZynSmartPointer<Zyn::EOM::IEOMApplicationRegionInterface>& region) {
    ModelObject* object = modelObjectOf(region);
    const ObjectId id = object == nullptr ? NoObject : object->id();
    // The old id has to be read before the edit overwrites it, since relink is told both ends of
    // the change. Setting the same region again returns before either step.
    const ObjectId before = state_.state().region;
    if (id == before) {
        return;
    }
    state_.edit().region = id;
    relink(*this, before, id);
}

// `model` is only tested for null; the point goes into the LiveParts store whichever model is
// given.
RegionHelper::PointPointer RegionHelper::buildPointRegion(double x, double y, double z, bool picked,
                                                          const ModelPointer& model) {
    if (model.isNull() || !LiveParts::isLive()) {
        return {};
    }
    auto& point = PointRegionObject::add(LiveParts::store(), Zyn::ZynDouble3DPoint{x, y, z}, picked);
    return pointerTo<Zyn::EOM::IEOMPointInterface>(&point);
}

// The region's owner decides the answer. An owning instance is returned as it is and `index` is
// ignored; for an owning part, `index` counts its instances from zero, so with three instances 2
// gives the last and 3 gives null.
Zyn::ZynSmartPointer<Zyn::EOM::IEOMInstanceInterface> RegionHelper::getInstance(
    const Zyn::ZynSmartPointer<Zyn::EOM::IEOMRegionInterface>& region, std::uint32_t index) {
    using InstancePointer = Zyn::ZynSmartPointer<Zyn::EOM::IEOMInstanceInterface>;
    ModelObject* object = modelObjectOf(region);
    if (object == nullptr || object->store() == nullptr) {
        return {};
    }
    ModelObject* owner = object->store()->find(object->parentId());
    if (auto* instance = dynamic_cast<InstanceObject*>(owner)) {
        return pointerTo<Zyn::EOM::IEOMInstanceInterface>(instance);
    }
    auto* part = dynamic_cast<PartObject*>(owner);
    if (part == nullptr) {
        return {};
    }
    const auto instances = part->getInstances();
    if (index >= instances.size()) {
        return {};
    }
    InstancePointer instance;
    instance.narrowFrom(instances[index].target(), false);
    return instance;
}

// Makes at most one region, on `owner` when that is live and otherwise on the first part found
// among the picks. A pick need only lie on some part to be kept, not on the one that gets the
// region.
Zyn::EOM::IEOMApplicationRegionSequence PluginHelper::getEomRegionByRefs(const EntityReferenceSequence& picks,
                                                                         const ObjectPointer& owner) {
    Zyn::EOM::IEOMApplicationRegionSequence regions;
    if (!LiveParts::isLive()) {
        return regions;
    }
    ModelStore& store = LiveParts::store();
    ModelObject* part = liveObject(owner);
    // Picks that name nothing in the model are left out; when none is, the region shares them.
    std::vector<bool> keptPick;
    keptPick.reserve(picks.size());
    // One lookup per object id. Objects without a part are remembered as null too, so their lookup
    // is not repeated either.
    std::unordered_map<std::int64_t, ModelObject*> partOfObject;
    ModelObject* lastPart = nullptr;
    std::int64_t lastObject = 0;
    for (const auto& pick : picks) {
        // Picks that follow one another on one object skip the map as well. For objects 7, 7, 9, 7
        // the first 7 and the 9 are resolved, the second 7 reuses lastPart and the last 7 is found
        // in the map. The empty() test covers the first pick, whose object id could equal the
        // starting value 0.
        if (pick.objectId() != lastObject || partOfObject.empty()) {
            auto known = partOfObject.find(pick.objectId());
            if (known == partOfObject.end()) {
                ModelObject* picked = pickedObject(store, pick);
                const auto pickedPart = picked == nullptr
                                            ? PartPointer()
                                            : getPart(pointerTo<Zyn::EOM::IEOMObjectInterface>(picked));
                known = partOfObject.emplace(pick.objectId(), modelObjectOf(pickedPart)).first;
            }
            lastPart = known->second;
            lastObject = pick.objectId();
        }
        // The part is common to all picks of an object, but carrying a load depends on the piece,
        // so it is asked for each pick that has a part.
        keptPick.push_back(lastPart != nullptr && carriesLoad(pick));
        // The first pick with a part settles the region's place, even if carriesLoad has just
        // turned that pick down.
        if (part == nullptr) {
            part = lastPart;
        }
    }
    if (part == nullptr || picks.empty()) {
        return regions;
    }
    EntityReferenceSequence kept = picks;
    if (std::find(keptPick.begin(), keptPick.end(), false) != keptPick.end()) {
        kept = EntityReferenceSequence();
        for (std::size_t i = 0; i < picks.size(); ++i) {
            if (keptPick[i]) {
                kept.push_back(picks[i]);
            }
        }
    }
    // A live owner does not guarantee a usable pick; stopping here keeps a region without picks
    // out of the store.
    if (kept.empty()) {
        return regions;
    }
    auto& region = ApplicationRegionObject::add(store, kept, part->id());
    regions.push_back(pointerTo<Zyn::EOM::IEOMApplicationRegionInterface>(&region));
    return regions;
}

// The node must exist in the mesh before a view is handed out. The view then covers the whole
// mesh, since getRelatedIds takes the node id as an argument.
Zyn::ZynSmartPointer<Zyn::PersistenceFW::CAEData::IMeshPartInterface> PluginHelper::getMeshPartByNode(
    const EntityReference& node) {
    const auto item = meshItemOf(node);
    if (!item || item->kind != MeshItemKind::Node || !LiveParts::isLive()) {
        return {};
    }
    auto* body = dynamic_cast<MeshBodyObject*>(LiveParts::store().find(item->meshBody));
    if (body == nullptr || !body->mesh() || !body->mesh()->nodeIndex(item->id)) {
        return {};
    }
    return Zyn::Framework::makeObject<MeshPartView>(body->mesh());
}

// A point region answers with its stored location. Any other region answers with its first pick
// that is a mesh node, a vertex or an acorn body; pick order decides, not the kind.
std::optional<Zyn::ZynDouble3DPoint> RegionHelper::getPointLocation(
    const Zyn::ZynSmartPointer<Zyn::EOM::IEOMRegionInterface>& region) {
    Zyn::ZynSmartPointer<Zyn::EOM::IEOMPointInterface> point;
    point.narrowFrom(region.target(), false);
    if (point) {
        return point->getLocation();
    }
    const auto pick = findPick(region, [](const EntityReference& each) {
        if (SelectFilter::isNode(each)) {
            return true;
        }
        const GeomTopo piece(each);
        return piece.isVertex() || piece.isAcornBody();
    });
    if (!pick) {
        return std::nullopt;
    }
    if (SelectFilter::isNode(*pick)) {
        return MeshHelper::getNodeLocation(*pick);
    }
    return GeomTopo(*pick).getMidPoint();
}

std::optional<EntityReference> RegionHelper::findPick(
    const Zyn::ZynSmartPointer<Zyn::EOM::IEOMRegionInterface>& region,
    const std::function<bool(const EntityReference&)>& accepts) {
    // A region of this program's own class is searched through its stored runs, without writing
    // out the full list.
    if (const auto* own =
            dynamic_cast<const ApplicationRegionObject*>(underlyingObject(modelObjectOf(region)))) {
        return own->findPick(accepts);
    }
    // A region of another making answers its picks as a list.
    Zyn::ZynSmartPointer<Zyn::EOM::IEOMApplicationRegionInterface> application;
    application.narrowFrom(region.target(), false);
    if (!application) {
        return std::nullopt;
    }
    for (const EntityReference& pick : application->getEntities()) {
        if (accepts(pick)) {
            return pick;
        }
    }
    return std::nullopt;
}

Zyn::ZynDouble3DPointSequence RegionHelper::getRegionPoints(const EntityReferenceSequence& references) {
    return LocationHelper::getLocations(references);
}

// Returns one of the given points, not the centroid itself. For x = 0, 1, 5 the centroid is 2 and
// the squared distances are 4, 1, 9, so the point at 1 is returned. On a tie the earlier point
// wins. The early return for an empty list also keeps the division by size() from meeting zero.
Zyn::ZynDouble3DPoint RegionHelper::getNearestPoint(const Zyn::ZynDouble3DPointSequence& points) {
    if (points.empty()) {
        return {};
    }
    Zyn::ZynDouble3DPoint centroid;
    for (const auto& point : points) {
        centroid += point;
    }
    centroid *= 1.0 / static_cast<double>(points.size());
    // Squared distances sort the points as true distances would, so no root is needed.
    const auto distance = [&centroid](const Zyn::ZynDouble3DPoint& point) {
        const Zyn::ZynDouble3DPoint d = point - centroid;
        return d.x * d.x + d.y * d.y + d.z * d.z;
    };
    return *std::min_element(points.begin(), points.end(),
                             [&](const auto& a, const auto& b) { return distance(a) < distance(b); });
}

// The middle of the extent and not the mean: x = 0, 1, 5 gives 2.5, where the centroid would be 2.
// No points give a default point.
Zyn::ZynDouble3DPoint RegionHelper::getBoundingBoxCenter(const Zyn::ZynDouble3DPointSequence& points) {
    Box3 box;
    for (const auto& point : points) {
        box.add(point);
    }
    return box.isEmpty() ? Zyn::ZynDouble3DPoint{} : box.center();
}

// Picks that yield neither a box nor a place are passed over. When nothing was added the result is
// false and `centre` keeps its old value.
bool RegionHelper::getBoundingBoxCenterByRefs(const EntityReferenceSequence& picks,
                                              Zyn::ZynDouble3DPoint& centre) {
    Box3 box;
    for (const EntityReference& pick : picks) {
        // Geometry with an extent adds its whole bounding box. Vertices are left to the other
        // branch, which adds a single location as it does for picks that are not geometry.
        if (const GeomTopo piece(pick); piece.isValid() && !piece.isVertex()) {
            box.add(measures::boundingBox(*piece.geometry(), piece.key().id));
        } else if (const auto place = LocationHelper::getLocation(pick)) {
            box.add(*place);
        }
    }
    if (box.isEmpty()) {
        return false;
    }
    centre = box.center();
    return true;
}

// With `perPick` each pick is judged alone, so three picks of which one cannot carry a load give
// two regions. Without a live owner each of these lies on its own pick's part, whereas the single
// region puts all picks on the first part found.
Zyn::EOM::IEOMApplicationRegionSequence RegionHelper::buildRegion(const EntityReferenceSequence& picks,
                                                                  const ObjectPointer& owner, bool perPick) {
    if (!perPick) {
        return PluginHelper::getEomRegionByRefs(picks, owner);
    }
    Zyn::EOM::IEOMApplicationRegionSequence regions;
    for (const EntityReference& pick : picks) {
        for (const auto& region : PluginHelper::getEomRegionByRefs(EntityReferenceSequence{pick}, owner)) {
            regions.push_back(region);
        }
    }
    return regions;
}

// Defined beside the point regions, whose node ids it hands out; the mesh area keeps the count.
void MeshHelper::setEOMPointId(const Zyn::ZynSmartPointer<Zyn::EOM::IEOMPointInterface>& point) {
    // A point that already has a number keeps it, so repeated calls take no further ids from the
    // count.
    if (point && point->getNodeId() == 0) {
        point->setNodeId(getNextAvailableNodeId());
    }
}

}  // namespace host
