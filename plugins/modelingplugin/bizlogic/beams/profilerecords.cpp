// The 1-D profile records the panel lists and draws: the profile's name, its segments by ascending
// id, the kernel's keys of their curves, and the outline as the kernel samples it, with the indices
// of each polyline's points, its end points and the distinct vertices among them. A profile the
// kernel holds no curve of still gives its name and segments.

#include <map>
#include <set>
#include <utility>
#include <vector>

#include "framework/bindings/sorting.h"
#include "host/api/base/pluginhelper.h"
#include "host/api/base/servicehelper.h"
#include "host/api/entity/entityfactory.h"
#include "host/api/geometry/profilekernel.h"
#include "host/api/model/eommodel.h"
#include "host/api/properties/beamkeys.h"
#include "host/api/properties/profiles.h"
#include "host/api/session/persistence.h"
#include "plugins/modelingplugin/bizlogic/beams/beambizlogic.h"
#include "plugins/modelingplugin/bizlogic/toolkit/interfacecast.h"
#include "plugins/modelingplugin/bizlogic/toolkit/widetext.h"

namespace drovek::vorla::plugin::modeling {
namespace {

// Fewest points that make a line; shorter outlines are dropped.
constexpr std::size_t PolylinePoints = 2;
// Coordinates are stored flat as x, y, x, y, so a point index is half the position of its x.
constexpr std::size_t CoordinatesPerPoint = 2;

// Appends to the record without clearing it; fillProfile1DRecord empties the lists beforehand.
void fillSegments(Zyn::EOM::IEOMProfile1DInterface& profile, Profile1DRecord& record) {
    if (!profile.hasSegments()) {
        return;
    }
    Zyn::ZynSequence<icu::UnicodeString> names;
    std::vector<std::uint32_t> ids;
    profile.getSegments(names, ids);
    // Names and ids are matched by position, so lists of different length can't be paired and no
    // segment is recorded.
    if (ids.empty() || ids.size() != names.size()) {
        return;
    }
    std::map<std::uint32_t, icu::UnicodeString> named;
    const auto& constNames = std::as_const(names);
    for (std::size_t i = 0; i < ids.size(); ++i) {
        // The map sorts by id and keeps one name for each: ids 7, 3 with names a, b come out as 3
        // b, 7 a. If an id is repeated, the last name wins.
        named[ids[i]] = constNames[i];
    }
    for (const auto& [id, name] : named) {
        record.segmentIds.push_back(static_cast<std::int32_t>(id));
        record.segmentNames.push_back(wideText(name));
    }
}

// Also appends to lists the caller has cleared. Without a kernel profile the keys stay empty and
// the rest of the record is still filled.
void fillKernelKeys(const Zyn::ZynSmartPointer<host::ZynITevk1DProfileInterface>& kernel,
                    Profile1DRecord& record) {
    if (kernel.isNull()) {
        return;
    }
    Zyn::ZynSequence<host::TevkSegmentPair> pairs;
    (void)kernel->getSegmentPairs(pairs);
    // The map orders and deduplicates by the first number of the pair, which is what the record
    // receives: pairs starting with 5, 2, 5 give the keys 2, 5.
    std::map<std::int32_t, std::int32_t> keys;
    for (const host::TevkSegmentPair& pair : std::as_const(pairs)) {
        keys[pair.first] = pair.second;
    }
    for (const auto& entry : keys) {
        record.kernelSegmentKeys.push_back(entry.first);
    }
}

// The kernel's profile of the 1-D profiling shape with the id; empty for no such shape, a shape
// without a profile or a profile the kernel holds no curve of.
Zyn::ZynSmartPointer<host::ZynITevk1DProfileInterface> kernelProfileOfShape(std::uint32_t shapeId) {
    const auto factory = host::ServiceHelper::getEntityFactory();
    const auto shape = softCast<Zyn::EOM::IEOMBeamShapeProfile1DInterface>(
        factory->getEntity(icu::UnicodeString(host::beamtype::ShapeProfiling), shapeId));
    if (shape.isNull()) {
        return {};
    }
    return BeamBizlogic::getTevk1DProfile(shape->getProfile());
}

}  // namespace

// The ids are those of beam shapes, not of profiles, and 0 stands for no shape. The comparison
// itself is left to the kernel, which gets the tags of the two profiles.
bool BeamBizlogic::compareProfiles(std::uint32_t shapeIdA, std::uint32_t shapeIdB) {
    if (shapeIdA == 0 || shapeIdB == 0) {
        return false;
    }
    const auto profileA = kernelProfileOfShape(shapeIdA);
    const auto profileB = kernelProfileOfShape(shapeIdB);
    const auto query = softCast<host::TevkIQueryToolInterface>(host::ServiceHelper::getTevkQueryTool());
    // A shape whose profile the kernel does not hold matches nothing.
    if (profileA.isNull() || profileB.isNull() || query.isNull()) {
        return false;
    }
    return query->compare1DProfiles(profileA->getTag(), profileB->getTag());
}

// Asks the entity factory for the entity of each profile in the current model and drops the
// answers, so any effect comes from the lookup itself. A model without a profile container is left
// alone.
void BeamBizlogic::reloadProfiles() {
    const auto model = softCast<Zyn::EOM::IEOMModelInterface>(
        host::PluginHelper::pfwObject2EOMObject(host::ServiceHelper::getCurrentModel()));
    if (model.isNull() || !model->hasProfile1DContainer()) {
        return;
    }
    const auto container = model->getProfile1DContainer();
    if (container.isNull()) {
        return;
    }
    const auto factory = host::ServiceHelper::getEntityFactory();
    const Zyn::EOM::IEOMObjectSequence profiles = container->getProfiles();
    for (const auto& profile : profiles) {
        (void)factory->getEntityForObject(profile);
    }
}

// Goes from the profile's stored key to the kernel entity and from there to its 1-D profile. Any
// missing link gives an empty pointer instead of an error, so callers must test the result.
Zyn::ZynSmartPointer<host::ZynITevk1DProfileInterface> BeamBizlogic::getTevk1DProfile(
    const ProfilePointer& profile) {
    Zyn::ZynSmartPointer<host::ZynITevk1DProfileInterface> kernelProfile;
    if (profile.isNull() || !profile->hasKernelGeometry()) {
        return kernelProfile;
    }
    const std::string key = profile->getKernelKey();
    const auto common =
        softCast<host::ZynIGeomCommonServiceInterface>(host::ServiceHelper::getGeomCommonService());
    const auto session =
        softCast<host::ZynITevkSessionInterface>(host::ServiceHelper::getTevkActiveSession());
    const auto query = softCast<host::TevkIQueryToolInterface>(host::ServiceHelper::getTevkQueryTool());
    if (key.empty() || common.isNull() || session.isNull()) {
        return kernelProfile;
    }
    Zyn::ZynSmartPointer<host::ZynIGeomSessionInterface> geometrySession;
    // The geometry session is not used further; it only has to exist before the kernel is asked.
    if (!common->getActiveSession(geometrySession).isOk() || geometrySession.isNull() || query.isNull()) {
        return kernelProfile;
    }
    Zyn::ZynSmartPointer<host::ZynITevkEntityInterface> entity;
    (void)session->getEntityByKey(key, entity);
    // The result of the key lookup is not read, so the pointer left null is what tells that the
    // key was not found.
    if (!entity.isNull()) {
        (void)query->get1DProfile(entity, kernelProfile);
    }
    return kernelProfile;
}

// A null profile leaves the record as it was, while a profile without kernel geometry leaves the
// four geometry lists empty. Take the outlines (0,0) (1,0) (2,0) and (2,0) (2,1): the polylines
// are 0 1 2 and 3 4, the end points 0 2 3 4 and the vertices 0 2 4, because point 3 coincides with
// point 2.
void BeamBizlogic::fillProfile1DGeometry(const ProfilePointer& profile, Profile1DRecord& record) {
    if (profile.isNull()) {
        return;
    }
    record.coordinates.clear();
    record.polylines.clear();
    record.vertexIndices.clear();
    record.endpointIndices.clear();
    const auto kernel = getTevk1DProfile(profile);
    if (kernel.isNull()) {
        return;
    }
    Zyn::ZynSequence<host::TevkPolyline> outline;
    (void)kernel->getOutline(outline);
    // End points closer than the pair tolerance on each coordinate are one vertex.
    std::set<std::pair<double, double>, PairToleranceLess> vertices;
    for (const host::TevkPolyline& polyline : std::as_const(outline)) {
        // Skipped before any coordinate is stored, so no points are left that no polyline refers
        // to.
        if (polyline.size() < PolylinePoints) {
            continue;
        }
        std::vector<std::int32_t> indices;
        indices.reserve(polyline.size());
        for (std::size_t j = 0; j < polyline.size(); ++j) {
            const Zyn::ZynDouble2DPoint& point = polyline[j];
            record.coordinates.push_back(point.x);
            record.coordinates.push_back(point.y);
            // Must follow both pushes: after the third point there are 6 coordinates, and 6 / 2 -
            // 1 gives index 2.
            const auto index = static_cast<std::int32_t>(record.coordinates.size() / CoordinatesPerPoint) - 1;
            indices.push_back(index);
            // Inner points are done here; just the first and last point of a polyline count as end
            // points.
            if (j != 0 && j + 1 != polyline.size()) {
                continue;
            }
            record.endpointIndices.push_back(index);
            // The first end point met at a place stands for the vertex. A closed polyline
            // therefore adds two end points but one vertex at most.
            if (vertices.insert({point.x, point.y}).second) {
                record.vertexIndices.push_back(index);
            }
        }
        record.polylines.push_back(std::move(indices));
    }
}

// Gives false for an entity that is not a 1-D profile, before the record is touched. A reused
// record is fine, since the lists are emptied first; the coordinates are cleared by the geometry
// step.
bool BeamBizlogic::fillProfile1DRecord(const EntityPointer& entity, Profile1DRecord& record) {
    const auto profile = softCast<Zyn::EOM::IEOMProfile1DInterface>(entity);
    if (profile.isNull()) {
        return false;
    }
    record.name.clear();
    record.segmentIds.clear();
    record.kernelSegmentKeys.clear();
    record.segmentNames.clear();
    record.polylines.clear();
    record.vertexIndices.clear();
    record.endpointIndices.clear();
    record.name = wideText(profile->getProfileName());
    fillSegments(*profile, record);
    fillKernelKeys(getTevk1DProfile(profile), record);
    fillProfile1DGeometry(profile, record);
    return true;
}

bool BeamBizlogic::collectAddedProfile1D(const EntityPointer& entity, const DataBunch& parameters) {
    (void)parameters;
    // Filled as a local first, so an entity that is not a profile adds nothing to the list.
    Profile1DRecord record;
    if (!fillProfile1DRecord(entity, record)) {
        return false;
    }
    addedProfiles_.push_back(std::move(record));
    return true;
}

bool BeamBizlogic::collectChangedProfile1D(const EntityPointer& entity, const DataBunch& parameters) {
    (void)parameters;
    Profile1DRecord record;
    if (!fillProfile1DRecord(entity, record)) {
        return false;
    }
    // Appended without a search for an earlier record, so a profile reported twice is listed
    // twice, the later state last.
    changedProfiles_.push_back(std::move(record));
    return true;
}

}  // namespace drovek::vorla::plugin::modeling
