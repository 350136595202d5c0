/*
 * Turns picks into regions or a remote point, and moves the resulting objects out of the model and
 * back. Picks are first grouped by the instance they lie on, and each group becomes regions owned
 * by the part or by that instance. A remote point reuses the region of a picked node where it can
 * and otherwise gets a new point. Every builder returns a record whose objects sequence lists what
 * must leave and return together. The trash key is the record's state: empty while the objects are
 * in the model, filled while they are out.
 */
#include "plugins/modelingplugin/bizlogic/loadevents/regionrecords.h"

#include <map>
#include <utility>

#include "host/api/base/pluginhelper.h"
#include "host/api/base/servicehelper.h"
#include "host/api/connections/conndatawrapper.h"
#include "host/api/entity/entityfactory.h"
#include "host/api/entity/trashbin.h"
#include "host/api/geometry/geomentities.h"
#include "host/api/keys/parts.h"
#include "host/api/mesh/meshhelper.h"
#include "host/api/mesh/meshpart.h"
#include "host/api/messages/localstr.h"
#include "host/api/model/eommodel.h"
#include "host/api/selection/selectfilter.h"
#include "host/api/session/persistence.h"
#include "plugins/modelingplugin/bizlogic/loadevents/loadeventcasts.h"
#include "plugins/modelingplugin/bizlogic/toolkit/pickinstance.h"

namespace drovek::vorla::plugin::modeling {

namespace loadevents {

icu::UnicodeString textOf(const char* key) {
    return host::LocalStr(key, "").getUStr();
}

// Keeps the order and the count, one entity out for each one in.
appfw::IEntities entitiesOf(const IBaseEntitySequence& entities) {
    appfw::IEntities out;
    for (const auto& entity : entities) {
        out.push_back(Zyn::ZynSmartPointer<appfw::IEntityInterface>(entity));
    }
    return out;
}

}  // namespace loadevents

namespace {

using loadevents::strictCast;
using loadevents::textOf;
using ObjectPointer = Zyn::ZynSmartPointer<Zyn::EOM::IEOMObjectInterface>;

constexpr const char* FailedRegion = "MSG_MODEL_LOAD_FAILED_CREATE_REGION";
constexpr const char* NoNodeOnPointBody = "MSG_MODEL_LOAD_FAILED_NO_NODE_ACORN_VERTEX";
constexpr const char* FailedRemoteRegion = "MSG_MODEL_LOAD_FAILED_CREATE_REMOTE_REGION";
constexpr const char* OrphanNode = "MSG_REMOTE_ORPHAN_NODE_ORPHAN_PART";
// A picked object, and the further instance it is named on (0 for its part's first).
using PlacedObject = std::pair<std::int64_t, std::int64_t>;

void appendAll(Zyn::EOM::IEOMObjectSequence& objects,
               const Zyn::EOM::IEOMApplicationRegionSequence& regions) {
    for (const auto& region : regions) {
        objects.push_back(strictCast<Zyn::EOM::IEOMObjectInterface>(region));
    }
}

// The first region of the picks, or empty.
Zyn::ZynSmartPointer<Zyn::EOM::IEOMApplicationRegionInterface> firstRegionOf(
    const host::EntityReferenceSequence& picks) {
    // The empty owner leaves the region with the part rather than with a further instance.
    const auto regions = host::PluginHelper::getEomRegionByRefs(picks, ObjectPointer());
    return regions.empty() ? Zyn::ZynSmartPointer<Zyn::EOM::IEOMApplicationRegionInterface>() : regions[0];
}

// A remote point picked on an existing node: the node's own region when no element uses it there.
void useNodeRegion(RemoteRegionObjectsRecord& record, const host::EntityReferenceSequence& pointPicks,
                   const host::EntityReferenceSequence& regionPicks) {
    // The caller has checked that pointPicks is not empty. Every early return leaves
    // applicationRegion empty, which is what makes buildRemoteRegionObjects go on to build a new
    // point.
    const auto& node = pointPicks[0];
    const InstancePointer instance = instanceOfPick(node);
    if (!instance) {
        return;
    }
    const auto groups = groupReferencesByInstance(regionPicks);
    // The node must lie on an instance that the region picks also lie on. The message set here
    // stays in the record even if a new point is then built, so a message alone does not mean that
    // nothing was made.
    if (!groups.contains(instance)) {
        record.message = textOf(OrphanNode);
        return;
    }
    const auto mesh = host::PluginHelper::getMeshPartByNode(node);
    if (!mesh) {
        return;
    }
    Zyn::ZynSequence<std::int64_t> related;
    (void)mesh->getRelatedIds(node.subId(), true, related);
    // A node that elements already use is not taken over; the remote point then gets a node of its
    // own from buildNewPoint.
    if (!related.empty()) {
        return;
    }
    if (auto region = firstRegionOf(pointPicks)) {
        record.applicationRegion = region;
        record.objects.push_back(strictCast<Zyn::EOM::IEOMObjectInterface>(region));
    }
}

void buildNewPoint(RemoteRegionObjectsRecord& record, double x, double y, double z,
                   const host::EntityReferenceSequence& pointPicks) {
    record.point = host::RegionHelper::buildPointRegion(x, y, z, !pointPicks.empty(),
                                                        host::ServiceHelper::getCurrentModel());
    if (!record.point) {
        return;
    }
    // The point takes the next free node id, so it does not share the id of a node already in the
    // mesh.
    record.point->setNodeId(host::MeshHelper::getNextAvailableNodeId());
    record.objects.push_back(strictCast<Zyn::EOM::IEOMObjectInterface>(record.point));
    // The region under the point is listed after the point itself, so that both go to the trash
    // and come back with one key. Without a region the point stands alone.
    if (auto region = firstRegionOf(pointPicks)) {
        record.point->setRegion(region);
        record.objects.push_back(strictCast<Zyn::EOM::IEOMObjectInterface>(region));
    }
}

}  // namespace

// The functions that fill a record set either point or applicationRegion, not both, so the order
// of the tests only matters for a record filled in some other way.
Zyn::ZynSmartPointer<Zyn::EOM::IEOMRegionInterface> RemoteRegionObjectsRecord::getRegion() const {
    if (point) {
        return strictCast<Zyn::EOM::IEOMRegionInterface>(point);
    }
    if (applicationRegion) {
        return strictCast<Zyn::EOM::IEOMRegionInterface>(applicationRegion);
    }
    return {};
}

RegionObjectsRecord buildRegionObjects(const host::EntityReferenceSequence& picks) {
    RegionObjectsRecord record;
    // Picks without an instance are already dropped by the grouping. A group holds at least one
    // reference, and its references share one instance, so the first answers for the whole group.
    for (const auto& [instance, references] : groupReferencesByInstance(picks)) {
        // Regions on the part's first instance belong to the part; those picked on a further
        // instance belong to that instance, which their application then lies on.
        const bool further = host::instanceOfPiece(references[0]) != 0;
        const ObjectPointer owner =
            further ? strictCast<Zyn::EOM::IEOMObjectInterface>(instance) : ObjectPointer();
        appendAll(record.objects, host::PluginHelper::getEomRegionByRefs(references, owner));
    }
    // The message is set only when no pick gave a region; if one group succeeds, the record
    // carries objects and no message.
    if (record.objects.empty()) {
        record.message = textOf(FailedRegion);
        // A load on a point body goes to the body's node, so a body without one says so.
        host::EntityReference node;
        if (!picks.empty() && host::ConnDataWrapper::isAcornBody(picks[0]) &&
            !host::ConnDataWrapper::getAcornBodyNode(picks[0], node)) {
            record.message = textOf(NoNodeOnPointBody);
        }
    }
    return record;
}

RemoteRegionObjectsRecord buildRemoteRegionObjects(double x, double y, double z,
                                                   const host::EntityReferenceSequence& pointPicks,
                                                   const host::EntityReferenceSequence& regionPicks) {
    RemoteRegionObjectsRecord record;
    // The first point pick alone decides whether the node route is tried. It must run before the
    // new point is built, since a node region makes that point unnecessary.
    if (!pointPicks.empty() &&
        host::SelectFilter::isNode(static_cast<std::uint32_t>(pointPicks[0].typeId()))) {
        useNodeRegion(record, pointPicks, regionPicks);
    }
    if (!record.applicationRegion) {
        buildNewPoint(record, x, y, z, pointPicks);
    }
    // Replaces a message left by useNodeRegion, but only when the new point failed as well.
    if (!record.point && !record.applicationRegion) {
        record.message = textOf(FailedRemoteRegion);
    }
    return record;
}

RemoteRegionObjectsRecord collectRemoteRegionObjects(const Zyn::ZynIService& existing) {
    RemoteRegionObjectsRecord record;
    Zyn::ZynSmartPointer<Zyn::EOM::IEOMPointInterface> point;
    point.narrowFrom(existing.target(), false);
    // The point is tried first. The second branch narrows to a region and then tests the result
    // through the comma operator. A target that is neither gives an empty record without a
    // message.
    Zyn::ZynSmartPointer<Zyn::EOM::IEOMApplicationRegionInterface> region;
    if (point) {
        record.point = point;
        record.objects.push_back(strictCast<Zyn::EOM::IEOMObjectInterface>(point));
        // The point's own region belongs to the record too, in the same order as buildNewPoint
        // lists them.
        if (auto own = point->getRegion()) {
            record.objects.push_back(strictCast<Zyn::EOM::IEOMObjectInterface>(own));
        }
    } else if (region.narrowFrom(existing.target(), false), region) {
        record.applicationRegion = region;
        record.objects.push_back(strictCast<Zyn::EOM::IEOMObjectInterface>(region));
    }
    return record;
}

RemoteRegionObjectsRecord retireRemoteRegionObjects(const Zyn::ZynIService& existing) {
    RemoteRegionObjectsRecord record = collectRemoteRegionObjects(existing);
    // The filled key matches objects that are already out, so the first toggleRegionObjects on
    // this record restores them.
    record.trashKey = RegionsDeletedMarker;
    (void)host::EOMTrashbin::instance().softDelete(record.objects);
    return record;
}

ReferencesByInstance groupReferencesByInstance(const host::EntityReferenceSequence& picks) {
    // The pieces of one body or mesh named on one instance lie on it: it is looked up once per
    // picked object and instance.
    std::map<PlacedObject, InstancePointer> instanceOfObject;
    // Starts as the pair 0 and 0, which a real first pick could equal; the test for an empty map
    // below makes sure that pick is looked up all the same. Picks on object 12 with instances 0,
    // 0, 3, 0 need two lookups: the second equals the last one, and the fourth is already in the
    // map.
    PlacedObject last;
    for (const auto& pick : picks) {
        const PlacedObject placed{pick.objectId(), host::instanceOfPiece(pick)};
        if ((placed != last || instanceOfObject.empty()) && !instanceOfObject.contains(placed)) {
            instanceOfObject.emplace(placed, instanceOfPick(pick));
        }
        last = placed;
    }
    ReferencesByInstance groups;
    // Picks of one object, the common case, are one group that shares the picks' data.
    if (instanceOfObject.size() == 1) {
        const auto& instance = instanceOfObject.begin()->second;
        // A single object whose instance cannot be found gives no groups at all.
        if (instance) {
            groups.emplace(instance, picks);
        }
        return groups;
    }
    // The first pass entered every pair, so at() finds each one. Picks without an instance are
    // left out, picks of different objects on one instance join the same group, and the order of
    // the picks is kept within a group.
    for (const auto& pick : picks) {
        if (const auto& instance = instanceOfObject.at({pick.objectId(), host::instanceOfPiece(pick)})) {
            groups[instance].push_back(pick);
        }
    }
    return groups;
}

// Goes back from regions to instances by their owner, the reverse of the choice buildRegionObjects
// makes: a region owned by a part counts as lying on the part's first instance. An owner that is
// neither part nor instance puts the region under the empty instance instead of dropping it.
RegionsByInstance groupRegionsByInstance(const RegionObjectsRecord& record) {
    RegionsByInstance groups;
    for (const auto& object : record.objects) {
        const auto region = strictCast<Zyn::EOM::IEOMRegionInterface>(object);
        const auto owner = region->getOwner();
        InstancePointer instance;
        if (const auto part = softCast<Zyn::EOM::IEOMPartInterface>(owner)) {
            instance = firstInstanceOf(part);
        } else {
            instance = softCast<Zyn::EOM::IEOMInstanceInterface>(owner);
        }
        groups[instance].push_back(region);
    }
    return groups;
}

// Casts each object to a region in record order, so the record may hold nothing but regions.
Zyn::EOM::IEOMRegionSequence getRecordRegions(const RegionObjectsRecord& record) {
    Zyn::EOM::IEOMRegionSequence regions;
    for (const auto& object : record.objects) {
        regions.push_back(strictCast<Zyn::EOM::IEOMRegionInterface>(object));
    }
    return regions;
}

void toggleRegionObjects(RegionObjectsRecord& record) {
    // An empty key means the objects are in the model: they are recycled and the bin's key is
    // kept, since the next call needs it to restore them. Clearing the key after the restore makes
    // the call after that recycle again.
    if (record.trashKey.isEmpty()) {
        record.trashKey = host::EOMTrashbin::instance().recycle(record.objects);
        return;
    }
    (void)host::EOMTrashbin::instance().restore(record.trashKey);
    record.trashKey.remove();
}

void markRegionObjectsDeleted(RegionObjectsRecord& record) {
    // Does not touch the trash bin, so the objects themselves have to be moved by other means. The
    // key must still agree with where they are, because toggleRegionObjects chooses its direction
    // from it.
    if (record.trashKey.isEmpty()) {
        record.trashKey = RegionsDeletedMarker;
    } else {
        record.trashKey.remove();
    }
}

}  // namespace drovek::vorla::plugin::modeling
