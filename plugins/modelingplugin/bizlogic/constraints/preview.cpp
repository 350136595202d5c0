// The tool's preview: the glyph of the constraint's kind, its triad and held components, and the
// spider to the picked regions, placed by stage at the mouse, at the regions or at the remote
// point, and following what lies under the mouse while the user picks.

#include <algorithm>
#include <cmath>
#include <optional>

#include "host/api/camera/pluginmath.h"
#include "host/api/connections/connections.h"
#include "host/api/connections/degreefreedom.h"
#include "host/api/coordinates/coordinatesystems.h"
#include "host/api/geometry/geomtopo.h"
#include "host/api/gesture/gestureeventtype.h"
#include "host/api/loads/nodetie.h"
#include "host/api/loads/regions.h"
#include "host/api/selection/selectfilter.h"
#include "host/api/tools/entconvert.h"
#include "plugins/modelingplugin/api/objectorientationqueries.h"
#include "plugins/modelingplugin/bizlogic/constraints/componentcode.h"
#include "plugins/modelingplugin/bizlogic/constraints/constraintorientation.h"
#include "plugins/modelingplugin/bizlogic/constraints/displacementconstraintbizlogicss.h"
#include "plugins/modelingplugin/bizlogic/toolkit/interfacecast.h"

namespace drovek::vorla::plugin::modeling {

namespace {

using Stage = ConstraintStage;
using Points = Zyn::ZynDouble3DPointSequence;

// A provisional place is drawn white, a placed anchor magenta.
constexpr std::uint32_t ProvisionalColour = 0xFFFFFF;
constexpr std::uint32_t AnchoredColour = 0xFF00FF;
constexpr const char* OrientationClient = orientationclient::Constraint;

// The glyph of each kind; the general glyph for a general, cylindrical or unknown kind.
std::uint32_t glyphOfKind(const std::string& kind) {
    if (kind == constraintkind::Axial) {
        return ConstraintMgr::Axial;
    }
    if (kind == constraintkind::Symmetry) {
        return ConstraintMgr::Symmetry;
    }
    if (kind == constraintkind::Pinned) {
        return ConstraintMgr::Pinned;
    }
    if (kind == constraintkind::Clamped) {
        return ConstraintMgr::Clamped;
    }
    return ConstraintMgr::General;
}

Points onePoint(const Zyn::ZynDouble3DPoint& point) {
    Points points;
    points.push_back(point);
    return points;
}

Zyn::ZynDouble3DPoint widened(const Zyn::ZynFloat3DPoint& point) {
    return {static_cast<double>(point.x), static_cast<double>(point.y), static_cast<double>(point.z)};
}

}  // namespace

host::UTMPosition DisplacementConstraintBizLogicSS::panelFrame() const {
    if (!dataService) {
        return {};
    }
    return host::UTMPosition(dataService->getAlpha().value.value, dataService->getBeta().value.value,
                             dataService->getGamma().value.value);
}

void DisplacementConstraintBizLogicSS::axesFrom(const host::UTMPosition& frame) {
    preview.setAxes(frame.getAxialX(), frame.getAxialY(), frame.getAxialZ());
}

bool DisplacementConstraintBizLogicSS::placePreviewFrame(const Zyn::ZynDouble3DPoint& location) {
    if (!orientation::isIntegCoordSysOff(OrientationClient)) {
        return false;
    }
    const auto system = softCast<Zyn::EOM::IEOMCoordSystemInterface>(orientation::getObservedEntity());
    host::UTMPosition frame;
    if (!system || !host::CoordinateHelper::updateUTMPosForPtInCoord(system, location, frame).isOk()) {
        return false;
    }
    axesFrom(frame);
    return true;
}

void DisplacementConstraintBizLogicSS::anchorAt(const Zyn::ZynDouble3DPoint& location,
                                                const std::optional<host::UTMPosition>& frame) {
    preview.setPrimaryPoints(onePoint(location));
    if (!placePreviewFrame(location)) {
        axesFrom(frame.value_or(panelFrame()));
    }
}

void DisplacementConstraintBizLogicSS::showKindGlyph() {
    if (!dataService) {
        return;
    }
    preview.constraintGlyphMarkerName(glyphOfKind(dataService->getConstraintType()));
    // Every component starts held and takes the panel's switch, TransX first.
    host::DegreeFreedom held(host::DegreeFreedom::AllHeld);
    for (std::uint32_t index = 0; index < host::DegreeFreedom::Components; ++index) {
        held.setHeld(host::DegreeFreedom::TransX + index, dataService->getDegreeOfFreedom(index));
    }
    preview.setComponents(held.toInt());
}

void DisplacementConstraintBizLogicSS::updateGlyph() {
    showKindGlyph();
    const bool remote = dataService && dataService->isRemoteApproach();
    const Points regionPoints = host::RegionHelper::getRegionPoints(picks_.regions);
    const auto nearest = nearestRegionPoint(picks_.regions);
    switch (currentStage()) {
        case Stage::PickRegions:
            preview.clearPoints();
            anchorAt(lastMousePoint);
            preview.updateParts(true, !remote);
            return;
        case Stage::RegionsPicked:
            preview.setSecondaryPoints(regionPoints);
            if (remote && !hasRemotePick()) {
                preview.setColor(ProvisionalColour);
                preview.setPrimaryPoints({});
                axesFrom(panelFrame());
                preview.updateParts(true, false);
                preview.updateSpider(true, false);
                preview.updateMaker(true, false);
                return;
            }
            preview.setColor(AnchoredColour);
            anchorAt(remote ? picks_.remotePoint : nearest.value_or(lastMousePoint));
            preview.updateParts(true, true);
            preview.updateSpider(true, remote);
            preview.updateMaker(true, false);
            return;
        case Stage::PickRemote:
        case Stage::OrientRegions:
        case Stage::PlaceRemote: {
            const bool picking = currentStage() == Stage::PickRemote;
            const bool orienting = currentStage() == Stage::OrientRegions;
            preview.setColor(picking ? ProvisionalColour : AnchoredColour);
            preview.setSecondaryPoints(regionPoints);
            anchorAt(picking     ? lastMousePoint
                     : orienting ? nearest.value_or(lastMousePoint)
                                 : picks_.remotePoint);
            preview.updateParts(true, true);
            preview.updateSpider(true, !orienting);
            preview.updateMaker(true, orienting);
            return;
        }
        default:
            return;
    }
}

Zyn::ZynResult_22_3 DisplacementConstraintBizLogicSS::onMouseFollow(const host::GestureEventParameter& event,
                                                                    const EntityList& picks) {
    lastMousePoint = widened(host::PluginMath::mousePoint(event.x, event.y));
    const bool direct = !dataService || !dataService->isRemoteApproach();
    // A move with no button held and nothing under the mouse leaves the glyph at the mouse; a move
    // with a button held over an edge or a face puts the remote point's glyph on it.
    const bool freeMove = event.isKind(host::GestureKind::NoButton) && preselection.empty();
    if (currentStage() == Stage::PickRegions && direct && freeMove) {
        anchorAt(lastMousePoint);
        preview.updateParts(false, true);
        return {};
    }
    if (currentStage() != Stage::PickRemote) {
        return {};
    }
    std::optional<Zyn::ZynDouble3DPoint> place;
    if (freeMove) {
        place = lastMousePoint;
    } else if (!event.isKind(host::GestureKind::NoButton)) {
        place = pointOnHoveredGeometry(event, picks);
    }
    if (place) {
        preview.setColor(ProvisionalColour);
        anchorAt(*place);
        preview.updateSpider(false, true);
        preview.updateParts(false, true);
    }
    return {};
}

// The point of the edge or face first under the mouse nearest to it, or the mouse point when there
// is none; nothing when the first entity is no edge or face.
std::optional<Zyn::ZynDouble3DPoint> DisplacementConstraintBizLogicSS::pointOnHoveredGeometry(
    const host::GestureEventParameter& event, const EntityList& picks) const {
    const host::EntityReferenceSequence hovered = host::EntConvert::toEntRefSeq(picks);
    if (hovered.empty() ||
        !(host::SelectFilter::isEdge(hovered[0]) || host::SelectFilter::isFace(hovered[0]))) {
        return std::nullopt;
    }
    Zyn::ZynDouble3DPoint point;
    if (host::GeomTopo(hovered[0])
            .getNearestPoint(static_cast<float>(event.x), static_cast<float>(event.y), point)) {
        return point;
    }
    return lastMousePoint;
}

Zyn::ZynResult_22_3 DisplacementConstraintBizLogicSS::onMouseMove(const host::GestureEventParameter& event,
                                                                  const EntityList& picks) {
    lastMousePoint = widened(host::PluginMath::mousePoint(event.x, event.y));
    const bool direct = !dataService || !dataService->isRemoteApproach();
    if (currentStage() == Stage::PickRegions && direct) {
        anchorAt(lastMousePoint);
        preview.updateParts(false, true);
    } else if (showsManipulator()) {
        (void)onManipulatorDrag(event, picks);
    }
    return {};
}

// What lies under the mouse shows where the constraint would go.
Zyn::ZynResult_22_3 DisplacementConstraintBizLogicSS::onPreselection(
    const host::GestureEventParameter& /*event*/, const EntityList& picks) {
    preselection = host::TieAssistantTool::filterPreTie(host::EntConvert::toEntRefSeq(picks));
    const Stage now = currentStage();
    if (now == Stage::PickRemote) {
        showRemotePreselection();
        return {};
    }
    if (now != Stage::PickRegions && now != Stage::RegionsPicked) {
        return {};
    }
    if (preselection.empty()) {
        updateGlyph();
        return {};
    }
    const host::EntityReference& first = preselection[0];
    using Filter = host::SelectFilter;
    const bool direct = !dataService || !dataService->isRemoteApproach();
    if (direct && Filter::isTieReferencePoint(first)) {
        // A node tie's reference point is a region of its own: the glyph sits on it alone.
        if (const auto location = host::LocationHelper::getLocation(first)) {
            anchorAt(*location);
        }
        preview.setSecondaryPoints({});
        preview.updateMaker(false, true);
        preview.updateParts(false, true);
        return {};
    }
    if (!Filter::isNode(first) && !Filter::isVertex(first) && !Filter::isEdge(first) &&
        !Filter::isFace(first)) {
        return {};
    }
    host::EntityReferenceSequence candidates = picks_.regions;
    if (std::none_of(candidates.begin(), candidates.end(),
                     [&](const host::EntityReference& region) { return region == first; })) {
        candidates.push_back(first);
    }
    preview.setSecondaryPoints(host::RegionHelper::getRegionPoints(candidates));
    preview.setColor(ProvisionalColour);
    if (direct) {
        if (const auto nearest = nearestRegionPoint(candidates)) {
            // Before any region is picked, a snapped kind shows the frame it would snap to.
            anchorAt(*nearest, picks_.regions.empty() ? panelSnapFrame(candidates) : std::nullopt);
        } else {
            preview.setPrimaryPoints({});
        }
    } else {
        preview.updateSpider(false, true);
    }
    preview.updateMaker(false, true);
    preview.updateParts(false, true);
    return {};
}

// While the remote point is awaited, a node or a vertex under the mouse shows the glyph on it, white,
// unless the remote point was already picked there; over nothing the glyph stands, placed, at a
// remote point already known, and otherwise stays where the mouse took it.
void DisplacementConstraintBizLogicSS::showRemotePreselection() {
    if (preselection.empty()) {
        if (!picks_.hasRemotePoint) {
            return;
        }
        preview.setColor(AnchoredColour);
        anchorAt(picks_.remotePoint);
    } else {
        const host::EntityReference& first = preselection[0];
        if (!host::SelectFilter::isNode(first) && !host::SelectFilter::isVertex(first)) {
            return;
        }
        preview.setColor(ProvisionalColour);
        if (!picks_.remoteRegions.empty() && picks_.remoteRegions[0] == first) {
            preview.setPrimaryPoints({});
        } else if (const auto location = host::LocationHelper::getLocation(first)) {
            anchorAt(*location);
        }
    }
    preview.updateSpider(false, true);
    preview.updateParts(false, true);
}

// The pointer left the preview while the regions are awaited: its parts are drawn again.
Zyn::ZynResult_22_3 DisplacementConstraintBizLogicSS::onPickSecondary(
    const host::GestureEventParameter& /*event*/, const EntityList& /*picks*/) {
    if (currentStage() == Stage::PickRegions) {
        preview.updateParts(true, false);
    }
    return {};
}

// While the manipulator moves, the remote point and the panel's angles follow it; the glyph shows
// the place as not yet settled.
void DisplacementConstraintBizLogicSS::onTransformPreview(const host::UTMPosition& position) {
    if (!showsManipulator()) {
        return;
    }
    const Stage now = currentStage();
    writePanelAngles(position.getEulerAngle());
    axesFrom(position);
    if (now == Stage::PlaceRemote) {
        picks_.remotePoint = position.getLocation();
        picks_.hasRemotePoint = true;
        preview.setColor(ProvisionalColour);
        preview.setPrimaryPoints(onePoint(picks_.remotePoint));
        preview.updateSpider(false, true);
    }
    preview.updateParts(false, true);
}

// A finished move places the remote point, which leaves the entities it was picked on when it is
// no longer on them; on the regions the manipulator only turns, so it goes back to its anchor.
void DisplacementConstraintBizLogicSS::onTransformDone(host::UTMPosition& position) {
    if (!showsManipulator()) {
        return;
    }
    const Stage now = currentStage();
    writePanelAngles(position.getEulerAngle());
    if (now == Stage::PlaceRemote) {
        picks_.remotePoint = position.getLocation();
        picks_.hasRemotePoint = true;
        if (!picks_.remoteRegions.empty() && movedOffRemotePicks()) {
            picks_.remoteRegions.clear();
        }
        position.setLocation(picks_.remotePoint);
        axesFrom(position);
        preview.setColor(AnchoredColour);
        preview.setPrimaryPoints(onePoint(picks_.remotePoint));
        preview.updateSpider(false, true);
        preview.updateParts(false, true);
        return;
    }
    if (const auto anchor = nearestRegionPoint(picks_.regions)) {
        position.setLocation(*anchor);
    }
    axesFrom(position);
    preview.updateParts(false, true);
}

bool DisplacementConstraintBizLogicSS::movedOffRemotePicks() const {
    constexpr double RemotePickTolerance = 5e-05;
    const auto picked = host::LocationHelper::getLocation(picks_.remoteRegions[0]);
    if (!picked) {
        return false;
    }
    return std::abs(picked->x - picks_.remotePoint.x) >= RemotePickTolerance ||
           std::abs(picked->y - picks_.remotePoint.y) >= RemotePickTolerance ||
           std::abs(picked->z - picks_.remotePoint.z) >= RemotePickTolerance;
}

}  // namespace drovek::vorla::plugin::modeling
