/*
 * Edits and examines the two ends of a connector: the setters fill an end's place and its region,
 * and the queries tell whether those picks can carry a connector. An end's kind decides what
 * counts as its place, a picked entity or typed coordinates, so the location setters rewrite kind,
 * entities, coordinates and the centred flag together. The list helpers compare references by
 * their three ids, or by the distance between their locations. The matrix built from two points
 * gives the frame of the axis between the ends, against which the connector's entity measures its
 * stored orientation.
 */
#include "host/api/connections/conndatawrapper.h"

#include <algorithm>
#include <cmath>
#include <unordered_set>

#include "host/api/base/pluginhelper.h"
#include "host/api/geometry/geomtopo.h"
#include "host/api/loads/regions.h"

namespace host {

namespace {

// An axis this close to the model's Z axis takes its Y axis as the up direction.
constexpr double NearlyVertical = 0.99;
// Ends closer than this count as one point: normalizing so short an axis would give no dependable
// direction.
constexpr double NoLength = 1e-12;

}  // namespace

// The frame's x runs along the axis, y is up cross x, and z is x cross y, so the three are
// right-handed and perpendicular. From (0,0,0) to (2,0,0) that gives x (1,0,0), y (0,1,0) and z
// (0,0,1). Swapping the arguments reverses x.
ZynDoubleMatrix33 ConnDataWrapper::mat3x3(const Zyn::ZynDouble3DPoint& to,
                                          const Zyn::ZynDouble3DPoint& from) {
    const Zyn::ZynDouble3DPoint axis = to - from;
    if (axis.length() < NoLength) {
        return Matrix33({1, 0, 0}, {0, 1, 0}, {0, 0, 1}).matrix();
    }
    const Zyn::ZynDouble3DPoint x = axis.normalized();
    // With up parallel to x the cross product below would vanish and y would have no direction.
    // For an axis of (0,0,5), up becomes (0,1,0), which gives y (1,0,0) and z (0,1,0).
    const Zyn::ZynDouble3DPoint up =
        std::abs(x.z) > NearlyVertical ? Zyn::ZynDouble3DPoint{0, 1, 0} : Zyn::ZynDouble3DPoint{0, 0, 1};
    const Zyn::ZynDouble3DPoint y = up.cross(x).normalized();
    return Matrix33(x, y, x.cross(y)).matrix();
}

}  // namespace host

namespace host {

namespace {

// Two references are the same only when all three ids agree, so two pieces of one object are
// different keys.
struct ReferenceKey {
    std::uint64_t type;
    std::int64_t object;
    std::int64_t sub;
    bool operator==(const ReferenceKey&) const = default;
};

// Each id is mixed into the seed left by the one before, so the object and sub ids swapped do not
// simply cancel out. Equal keys give equal hashes, as the set requires.
struct ReferenceKeyHash {
    std::size_t operator()(const ReferenceKey& key) const noexcept {
        std::size_t seed = std::hash<std::uint64_t>{}(key.type);
        seed ^= std::hash<std::int64_t>{}(key.object) + 0x9e3779b97f4a7c15ULL + (seed << 6U) + (seed >> 2U);
        seed ^= std::hash<std::int64_t>{}(key.sub) + 0x9e3779b97f4a7c15ULL + (seed << 6U) + (seed >> 2U);
        return seed;
    }
};

using ReferenceSet = std::unordered_set<ReferenceKey, ReferenceKeyHash>;

ReferenceKey keyOf(const EntityReference& reference) {
    return {reference.typeId(), reference.objectId(), reference.subId()};
}

ReferenceSet setOf(const EntityReferenceSequence& list) {
    ReferenceSet keys;
    keys.reserve(list.size());
    for (const auto& reference : list) {
        keys.insert(keyOf(reference));
    }
    return keys;
}

// A reference counts only when it is not null and a location can be found for it.
bool names(const EntityReference& reference) {
    return !reference.isNull() && LocationHelper::getLocation(reference).has_value();
}

// A pick on a point body stands for the body's node, so a point body without one cannot carry the
// connector.
bool joinable(const EntityReference& reference) {
    EntityReference node;
    return !ConnDataWrapper::isAcornBody(reference) || ConnDataWrapper::getAcornBodyNode(reference, node);
}

// An empty list passes, so an end without a region is not refused for it.
bool joinable(const std::vector<ConnectorPick>& picks) {
    return std::all_of(picks.begin(), picks.end(), [](const ConnectorPick& pick) {
        return names(pick.reference()) && joinable(pick.reference());
    });
}

void appendPicks(const std::vector<ConnectorPick>& picks, EntityReferenceSequence& out) {
    for (const auto& pick : picks) {
        out.push_back(pick.reference());
    }
}

// How many picks the container's lookup takes at a time.
constexpr std::size_t PicksPerLookup = 256;

// The batch lies on one instance, the one that `common` holds when it holds one already (else it
// takes the batch's); the batch is emptied for the picks that follow.
bool liesIn(EntityReferenceSequence& batch, ConnDataWrapper::InstancePointer& common) {
    // The batch is emptied before the verdict, so it is empty on failure too. Instances are
    // compared by the object they point to.
    const ConnDataWrapper::InstancePointer found = PluginHelper::getCommonInstance(batch);
    batch.resize(0);
    if (!found || (common && found.target() != common.target())) {
        return false;
    }
    common = found;
    return true;
}

}  // namespace

// The record's isSet goes to approach and its value to rigidDistribution. The entity later reads
// approach to decide whether this end has an element part.
void ConnDataWrapper::setCompliant1(const drovek::vorla::plugin::modeling::SettedBoolValue& compliance) {
    data_.first.approach = compliance.isSet;
    data_.first.rigidDistribution = compliance.value;
}

void ConnDataWrapper::setCompliant2(const drovek::vorla::plugin::modeling::SettedBoolValue& compliance) {
    data_.second.approach = compliance.isSet;
    data_.second.rigidDistribution = compliance.value;
}

// All or nothing: the picks are gathered aside, and one reference that is null or has no location
// leaves the end's old region as it was. An empty list is accepted and clears the region.
bool ConnDataWrapper::setRegion(ConnectorEnd& end, const EntityReferenceSequence& region) {
    std::vector<ConnectorPick> picks;
    picks.reserve(region.size());
    for (const auto& reference : region) {
        if (!names(reference)) {
            return false;
        }
        picks.push_back(ConnectorPick::of(reference));
    }
    end.region = std::move(picks);
    return true;
}

// The location is copied at the time of the pick; an entity without one gets a default point. The
// region is left alone.
void ConnDataWrapper::setEntity(ConnectorEnd& end, const EntityReference& entity) {
    end.kind = ConnectorEndKind::Entity;
    end.entities = {ConnectorPick::of(entity)};
    end.coordinates = LocationHelper::getLocation(entity).value_or(Zyn::ZynDouble3DPoint{});
    end.centred = false;
}

void ConnDataWrapper::setPoint(ConnectorEnd& end, const Zyn::ZynDouble3DPoint& point, bool centred) {
    end.kind = ConnectorEndKind::Point;
    end.entities.clear();
    end.coordinates = point;
    end.centred = centred;
}

// Unlike a plain entity pick, the coordinates come from the caller and are not looked up from the
// node.
void ConnDataWrapper::setEndPoint(ConnectorEnd& end, const Zyn::ZynDouble3DPoint& point,
                                  const EntityReference& node) {
    end.kind = ConnectorEndKind::EntitySet;
    end.entities = {ConnectorPick::of(node)};
    end.coordinates = point;
    end.centred = false;
}

void ConnDataWrapper::clearLocation(ConnectorEnd& end) {
    end.kind = ConnectorEndKind::None;
    end.entities.clear();
    end.coordinates = {};
    end.centred = false;
}

EntityReference ConnDataWrapper::locationEntity(const ConnectorEnd& end) {
    return end.entities.empty() ? EntityReference() : end.entities.front().reference();
}

// Typed points are valid whatever their coordinates, while picked ends need a first entity that
// still has a location. Later entities and the region are not looked at here.
bool ConnDataWrapper::isValidLocation(const ConnectorEnd& end) {
    switch (end.kind) {
        case ConnectorEndKind::Point:
        case ConnectorEndKind::RemotePoint:
            return true;
        case ConnectorEndKind::Entity:
        case ConnectorEndKind::EntitySet:
            return !end.entities.empty() && names(end.entities.front().reference());
        default:
            return false;
    }
}

EntityReferenceSequence ConnDataWrapper::referencesOf(const std::vector<ConnectorPick>& picks) {
    EntityReferenceSequence references;
    appendPicks(picks, references);
    return references;
}

// The picks are looked up a batch at a time rather than copied out all together first: a batch's
// references are still in the cache when the lookup reads them, where a copy of two large regions
// would have left it before its first reference is read.
ConnDataWrapper::InstancePointer ConnDataWrapper::getContainer() const {
    // Stays null until the first batch has been looked up, so a connector without picks yields a
    // null instance.
    InstancePointer common;
    EntityReferenceSequence batch;
    batch.reserve(PicksPerLookup);
    for (const std::vector<ConnectorPick>* picks :
         {&data_.first.region, &data_.first.entities, &data_.second.region, &data_.second.entities}) {
        for (const auto& pick : *picks) {
            batch.push_back(pick.reference());
            // Batches run on across the four lists. With 600 picks, two full batches of 256 are
            // looked up here and the remaining 88 after the loops.
            if (batch.size() == PicksPerLookup && !liesIn(batch, common)) {
                return {};
            }
        }
    }
    // When the picks are an exact multiple of the batch size nothing is left over, and the
    // instance already found is the answer.
    return batch.empty() || liesIn(batch, common) ? common : InstancePointer();
}

// Only answers and changes nothing: both ends need a valid location, and every pick in their
// regions and entities must be joinable.
bool ConnDataWrapper::processAcornBody() const {
    for (const ConnectorEnd* end : {&data_.first, &data_.second}) {
        if (!isValidLocation(*end) || !joinable(end->region) || !joinable(end->entities)) {
            return false;
        }
    }
    return true;
}

bool ConnDataWrapper::isAcornBody(const EntityReference& reference) {
    return GeomTopo(reference).isAcornBody();
}

// The caller's node is written only on success.
bool ConnDataWrapper::getAcornBodyNode(const EntityReference& reference, EntityReference& node) {
    const EntityReference found = GeomTopo(reference).getAcornBodyNode();
    if (found.isNull()) {
        return false;
    }
    node = found;
    return true;
}

void ConnDataWrapper::getSelectionData(RemotePoint& first, RemotePoint& second,
                                       EntityReferenceSequence& firstRegion,
                                       EntityReferenceSequence& secondRegion) const {
    // The output is reset first, so nothing from an earlier call remains. Coordinates are handed
    // out only for typed points; for picked entities the references stand alone.
    const auto fill = [](const ConnectorEnd& end, RemotePoint& out) {
        out = RemotePoint();
        appendPicks(end.entities, out.references);
        if (end.kind == ConnectorEndKind::Point || end.kind == ConnectorEndKind::RemotePoint) {
            out.points.push_back(end.coordinates);
        }
    };
    fill(data_.first, first);
    fill(data_.second, second);
    firstRegion = getRegion1();
    secondRegion = getRegion2();
}

bool ConnDataWrapper::isDuplicateRegion(const EntityReferenceSequence& region,
                                        const EntityReferenceSequence& list) {
    if (region.empty() || list.empty()) {
        return false;
    }
    // The region repeats the list when every entity of it is listed and it holds as many different
    // ones. A region that differs mostly shows it at its first entity: a walk down the list finds
    // that out before any set is made.
    const ReferenceKey first = keyOf(region[0]);
    if (std::none_of(list.begin(), list.end(),
                     [&](const EntityReference& each) { return keyOf(each) == first; })) {
        return false;
    }
    const ReferenceSet listed = setOf(list);
    const bool allListed = std::all_of(region.begin(), region.end(), [&](const EntityReference& each) {
        return listed.contains(keyOf(each));
    });
    // Comparing the counts of different keys makes order and repeats irrelevant: A, B, A repeats
    // the list B, A, since both hold 2 keys. A alone does not repeat A, B, as 1 differs from 2.
    return allListed && setOf(region).size() == listed.size();
}

bool ConnDataWrapper::isEntityInRegion(const EntityReference& entity, const EntityReferenceSequence& list) {
    if (entity.isNull()) {
        return false;
    }
    const ReferenceKey key = keyOf(entity);
    return std::any_of(list.begin(), list.end(),
                       [&](const EntityReference& each) { return keyOf(each) == key; });
}

// Compares places and not ids, so different entities within 5e-9 of each other count as
// duplicates. An entity without a location duplicates nothing.
bool ConnDataWrapper::isDuplicatePoints(const EntityReference& entity, const EntityReferenceSequence& list) {
    const auto place = entity.isNull() ? std::nullopt : LocationHelper::getLocation(entity);
    if (!place) {
        return false;
    }
    constexpr double SamePlace = 5e-9;
    return std::any_of(list.begin(), list.end(), [&](const EntityReference& each) {
        const auto other = LocationHelper::getLocation(each);
        return other && (*other - *place).length() < SamePlace;
    });
}

bool ConnDataWrapper::getBoundingBoxCenter(const EntityReferenceSequence& list,
                                           Zyn::ZynDouble3DPoint& centre) {
    const auto places = LocationHelper::getLocations(list);
    // Without a single location there is no box, and the caller's centre keeps its value.
    if (places.empty()) {
        return false;
    }
    centre = RegionHelper::getBoundingBoxCenter(places);
    return true;
}

}  // namespace host
