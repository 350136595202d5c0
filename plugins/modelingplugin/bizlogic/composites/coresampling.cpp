// What the core-sample probe measures: whether a pick lies on a layered panel, the zone under it
// with the frame the probe stands at, the ply rows of that zone in the probe's panel, the zone
// under the pointer while the probe tracks, and the panel's rows kept in step with the model.

#include <algorithm>
#include <limits>
#include <optional>

#include "host/api/base/servicehelper.h"
#include "host/api/camera/pluginmath.h"
#include "host/api/geometry/entitysnapping.h"
#include "host/api/geometry/geomtopo.h"
#include "host/api/keys/composites.h"
#include "host/api/loads/regions.h"
#include "host/api/mesh/facemeshchecks.h"
#include "host/api/mesh/meshhelper.h"
#include "host/api/model/eommodel.h"
#include "host/api/observers/entityobservermanager.h"
#include "host/api/selection/selectfilter.h"
#include "host/api/utilities/entitycompare.h"
#include "plugins/modelingplugin/bizlogic/composites/compositerecords.h"
#include "plugins/modelingplugin/bizlogic/composites/compositestages.h"
#include "plugins/modelingplugin/bizlogic/composites/coresamplebizlogicss.h"
#include "plugins/modelingplugin/bizlogic/composites/meshowners.h"
#include "plugins/modelingplugin/bizlogic/composites/zoneregions.h"
#include "plugins/modelingplugin/bizlogic/toolkit/interfacecast.h"

namespace drovek::vorla::plugin::modeling {
namespace {

using ObjectPointer = Zyn::ZynSmartPointer<Zyn::EOM::IEOMObjectInterface>;
using BodyPointer = Zyn::ZynSmartPointer<Zyn::EOM::IEOMGeomBodyInterface>;

constexpr const char* PlyMaterialChange = "PlyMaterial";
// How far from a face a point may lie and still be on it, in model units.
constexpr double OnFaceTolerance = 1e-6;

bool isZoneReference(const host::EntityReference& reference) {
    return host::filterTypeId(reference) ==
           host::filterTypeId(icu::UnicodeString(host::entitytype::CompositeZone));
}

float depthOf(const Zyn::ZynDouble3DPoint& point) {
    float depth = std::numeric_limits<float>::max();
    (void)host::PluginMath::modelPointDepth(
        {static_cast<float>(point.x), static_cast<float>(point.y), static_cast<float>(point.z)}, depth);
    return depth;
}

// Whether the plane position of a face lies on it: the host answers one for a face the ray passes
// by as well, at the tangent plane of the face's point nearest to the ray.
bool liesOnFace(const host::EntityReference& face, const Zyn::ZynDouble3DPoint& point) {
    Zyn::ZynDouble3DPoint nearest;
    Zyn::ZynDouble3DPoint normal;
    if (!host::GeomTopo::getNearestPointAndNormal(point, {host::GeomTopo(face)}, nearest, normal)) {
        return false;
    }
    const double dx = nearest.x - point.x;
    const double dy = nearest.y - point.y;
    const double dz = nearest.z - point.z;
    return dx * dx + dy * dy + dz * dz <= OnFaceTolerance * OnFaceTolerance;
}

// The candidate face the pointer's ray enters nearest to the viewer, the first of equally near
// ones, with the frame there; none when the ray enters none.
std::optional<std::size_t> nearestHit(const host::EntityReferenceSequence& candidates, int x, int y,
                                      host::UTMPosition& frame) {
    std::optional<std::size_t> chosen;
    float chosenDepth = 0.0F;
    for (std::size_t index = 0; index < candidates.size(); ++index) {
        host::UTMPosition position;
        if (!host::EntitySnapping::getPlanePosition(candidates[index], x, y, position) ||
            !liesOnFace(candidates[index], position.getLocation())) {
            continue;
        }
        const float depth = depthOf(position.getLocation());
        if (!chosen || chosenDepth > depth) {
            chosen = index;
            chosenDepth = depth;
            frame = position;
        }
    }
    return chosen;
}

// The zone of the body's panels whose region holds the face: the section the face carries.
ZonePointer zoneOfFace(const BodyPointer& body, const host::GeomTopo& face) {
    for (const auto& object : body->getReferencingObjects(host::objectclass::LayeredPanel)) {
        const auto panel = softCast<Zyn::EOM::IEOMLayeredPanelInterface>(object);
        for (const auto& zone : panel ? panel->getZones() : Zyn::EOM::IEOMCompositeZoneSequence()) {
            const auto faces = regionFaces(zone->getRegion());
            if (std::binary_search(faces.begin(), faces.end(), face)) {
                return zone;
            }
        }
    }
    return {};
}

// The zone of the face a picked shell element lies on, in the panels of the body its mesh was made
// of; the probe then stands at the element's centre. An element of a mesh made without geometry,
// or one whose mesh is gone, lies in no zone.
ZonePointer zoneOfElement(const host::EntityReference& element, host::UTMPosition& frame, bool skipFrame) {
    MeshOwnerCache owners;
    const auto body = softCast<Zyn::EOM::IEOMGeomBodyInterface>(owners.findOwner(element));
    const host::GeomTopo face(host::getFaceByElement(element));
    if (!body || !face.isFace()) {
        return {};
    }
    ZonePointer zone = zoneOfFace(body, face);
    Zyn::ZynDouble3DPoint location;
    Zyn::ZynDouble3DPoint normal;
    if (zone && !skipFrame && host::MeshHelper::getElemLocNormal(element, location, normal)) {
        frame.setLocation(location);
    }
    return zone;
}

}  // namespace

bool CoreSampleBizLogicSS::isCompositePick(const host::EntityReference& reference) const {
    BodyPointer owner;
    if (host::SelectFilter::is2DElement(reference)) {
        MeshOwnerCache owners;
        return owners.isLayeredPanelMesh(reference);
    }
    if (host::SelectFilter::isSheetBody(reference)) {
        owner = softCast<Zyn::EOM::IEOMGeomBodyInterface>(objectOf(reference));
    } else if (host::SelectFilter::isFace(reference)) {
        owner = host::GeomTopo(reference).getIGeomBody();
    } else {
        return isZoneReference(reference);
    }
    return owner && !owner->getReferencingObjects(host::objectclass::LayeredPanel).empty();
}

ZonePointer CoreSampleBizLogicSS::findZoneAtPick(const host::EntityReference& reference,
                                                 host::UTMPosition& frame, bool skipElementFrame) const {
    if (host::SelectFilter::is2DElement(reference)) {
        return zoneOfElement(reference, frame, skipElementFrame);
    }
    if (host::SelectFilter::isSheetBody(reference)) {
        const auto body = softCast<Zyn::EOM::IEOMGeomBodyInterface>(objectOf(reference));
        if (!body) {
            return {};
        }
        const auto faces = host::GeomTopo(body).getChildFaces();
        const auto hit = nearestHit(faceReferences(faces), cursorX_, cursorY_, frame);
        return hit ? zoneOfFace(body, faces.at(*hit)) : ZonePointer();
    }
    if (!isZoneReference(reference)) {
        return {};
    }
    auto zone = softCast<Zyn::EOM::IEOMCompositeZoneInterface>(objectOf(reference));
    const auto region = zone ? softCast<Zyn::EOM::IEOMApplicationRegionInterface>(zone->getRegion())
                             : Zyn::ZynSmartPointer<Zyn::EOM::IEOMApplicationRegionInterface>();
    if (region) {
        (void)nearestHit(region->getEntities(), cursorX_, cursorY_, frame);
    }
    return zone;
}

void CoreSampleBizLogicSS::fillPlyRows(const ZonePointer& zone) {
    const auto service = lockDataService();
    if (!service) {
        return;
    }
    Record& record = service->getData();
    clearCompositeRecord(record);
    for (const auto& ply : zone ? zone->getPlies() : Zyn::EOM::IEOMPlySequence()) {
        record.plyRows.push_back(makePlyRow(ply));
    }
    notifyPanelState({});
}

void CoreSampleBizLogicSS::updatePreselection() {
    if (preselected_.empty()) {
        fillPlyRows({});
        currentZone_.release();
        return;
    }
    const host::EntityReference reference = preselected_[0];
    if (!isCompositePick(reference)) {
        clearSample();
        return;
    }
    host::UTMPosition scratch;
    const auto zone = findZoneAtPick(reference, scratch, true);
    if (!zone || (currentZone_ && currentZone_->isSame(ObjectPointer(zone)))) {
        return;
    }
    currentZone_ = zone;
    fillPlyRows(currentZone_);
}

bool CoreSampleBizLogicSS::entityChanged(std::int32_t kind, const EntityPointer& entity) {
    const auto service = lockDataService();
    if (!currentZone_ || !service) {
        return false;
    }
    // A ply change rebuilds the zones, and a retired zone goes to the trash without a removal of
    // its own: the sample goes with it.
    if (currentZone_->isDeleted()) {
        resetSample();
        return false;
    }
    const auto zonePanel = softCast<Zyn::EOM::IEOMLayeredPanelInterface>(currentZone_->getParent());
    const auto related = [&](const Zyn::ZynSmartPointer<Zyn::EOM::IEOMObjectInterface>& parent) {
        return !zonePanel || zonePanel->isSame(parent);
    };
    if (const auto panel = softCast<Zyn::EOM::IEOMLayeredPanelInterface>(entity)) {
        if (zonePanel && host::EOMCompare::equals(ObjectPointer(zonePanel), ObjectPointer(panel))) {
            onZoneOwnerChanged(kind);
        }
    } else if (const auto material = softCast<Zyn::EOM::IEOMMaterialInterface>(entity)) {
        onMaterialChanged(kind, material);
    } else if (const auto ply = softCast<Zyn::EOM::IEOMPlyInterface>(entity)) {
        if (related(ply->getParent())) {
            fillPlyRows(currentZone_);
        }
    } else if (const auto zone = softCast<Zyn::EOM::IEOMCompositeZoneInterface>(entity)) {
        if (related(zone->getParent()) || currentZone_->isSame(ObjectPointer(zone))) {
            onZoneOwnerChanged(kind);
        }
    }
    return false;
}

// The current zone's panel or the zone itself changed: gone, the sample goes; changed, the rows
// are read again.
void CoreSampleBizLogicSS::onZoneOwnerChanged(std::int32_t kind) {
    if (kind == host::ChangeKind::Removed) {
        resetSample();
    } else if (kind == host::ChangeKind::Updated || kind == composite::change::ChangedToo ||
               kind == composite::change::ChangedAlso) {
        fillPlyRows(currentZone_);
    }
}

void CoreSampleBizLogicSS::onMaterialChanged(
    std::int32_t kind, const Zyn::ZynSmartPointer<Zyn::EOM::IEOMMaterialInterface>& material) {
    if (kind != host::ChangeKind::Removed && kind != host::ChangeKind::Added) {
        return;
    }
    const auto service = lockDataService();
    Record& record = service->getData();
    clearCompositeRecord(record);
    for (const auto& ply : currentZone_->getPlies()) {
        const auto stock = ply->getSheetStock();
        const bool listed = kind == host::ChangeKind::Removed
                                ? static_cast<bool>(stock)
                                : stock && host::EOMCompare::equals(ObjectPointer(stock->getMaterial()),
                                                                    ObjectPointer(material));
        if (listed) {
            record.plyRows.push_back(makePlyRow(ply));
        }
    }
    notifyPanelState(PlyMaterialChange);
}

// Taking the probe away first, so that no probe, emphasis or ply colour stays of a zone the
// probe no longer holds.
void CoreSampleBizLogicSS::resetSample() {
    showPlyColors(false);
    hideSampleDisplay();
    if (probe_) {
        probe_->hide();
        probe_->setZone({});
        probe_->ply.release();
    }
    currentZone_.release();
    fillPlyRows({});
    setStage(coresample::stage::Tracking);
}

}  // namespace drovek::vorla::plugin::modeling
