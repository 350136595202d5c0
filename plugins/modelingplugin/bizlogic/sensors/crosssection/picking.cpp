// What a pick and the pointer mean in each stage of the cross-section sensor tool: the targets in
// their stage, a plane snapped to a picked edge, face or vertex in the plane stages, the hover
// arrow where the plane would snap, and the host's selection kept equal to the targets.

#include <array>

#include "host/api/base/servicehelper.h"
#include "host/api/geometry/entitysnapping.h"
#include "host/api/selection/selectfilter.h"
#include "host/api/selection/selectionmanager.h"
#include "host/api/tools/entconvert.h"
#include "plugins/modelingplugin/bizlogic/gesture/entityconversion.h"
#include "plugins/modelingplugin/bizlogic/sensors/crosssection/xsensorbizlogicss.h"
#include "plugins/modelingplugin/bizlogic/toolkit/interfacecast.h"

namespace drovek::vorla::plugin::modeling {

namespace {

using Filter = host::SelectFilterType;

constexpr std::array TargetTypes{Filter::Mesh, Filter::Mesh2D, Filter::Mesh3D, Filter::Body};
constexpr std::array PlaneTypes{Filter::Edge, Filter::Face, Filter::Vertex, Filter::AveragePoint};
// The event type of an area pick, which the host sends once more as a stage is entered.
constexpr std::int32_t AreaPickType = 26;
// The selection the tool's targets are shown in, and its replacing mode.
constexpr std::int32_t SelectionSource = 8888;
constexpr std::int32_t SelectionReplace = 4;

template <std::size_t Count>
host::EntityReferenceSequence passing(const host::EntityReferenceSequence& references,
                                      const std::array<Filter, Count>& types) {
    host::EntityReferenceSequence out;
    for (const auto& reference : references) {
        for (const Filter type : types) {
            if (host::SelectFilter::isSelectFilter(type, static_cast<std::uint32_t>(reference.typeId()))) {
                out.push_back(reference);
                break;
            }
        }
    }
    return out;
}

}  // namespace

XSensorBizLogicSS::References XSensorBizLogicSS::filterPlaneReferences(const References& references) {
    return passing(references, PlaneTypes);
}

XSensorBizLogicSS::Result XSensorBizLogicSS::onPick(const Event& event, const EntityList& picks) {
    cursorX = event.x;
    cursorY = event.y;
    if (static_cast<std::int32_t>(event.type()) == AreaPickType && skipNextPick) {
        skipNextPick = false;
        return {};
    }
    skipNextPick = false;
    const References picked = entRefListToSeq(picks);
    switch (currentStage) {
        case XSensorStage::SelectTargets:
            pickTargets(picked);
            return {};
        case XSensorStage::DefinePlane:
            pickPlaneReference(picked, false);
            return {};
        case XSensorStage::PlacePlane:
            if (!planeManipulator) {
                return Result::failure();
            }
            if (planeManipulator->isActive() || filterPlaneReferences(picked).empty()) {
                return forwardToManipulator(event, picks);
            }
            pickPlaneReference(picked, true);
            return {};
        default:
            return {};
    }
}

void XSensorBizLogicSS::pickTargets(const References& picked) {
    crossedEntities = passing(picked, TargetTypes);
    const bool automatic = isAutoApplied();
    if (!automatic) {
        notifyStageProperties();
        notifyApplyEnable();
    } else if (!crossedEntities.empty() && currentStage != XSensorStage::DefinePlane) {
        setStage(XSensorStage::DefinePlane);
    }
}

// A plane snapped where the pointer is on the first plane reference picked. A piece that gives no
// plane there changes nothing: no position of its own reaches the panel or a sensor.
void XSensorBizLogicSS::pickPlaneReference(const References& picked, bool placed) {
    const References references = filterPlaneReferences(picked);
    if (references.empty()) {
        if (!placed) {
            planeReferences = references;
        }
        return;
    }
    host::UTMPosition position;
    if (!host::EntitySnapping::getPlanePosition(references[0], cursorX, cursorY, position)) {
        return;
    }
    planeReferences = references;
    const bool automatic = isAutoApplied();
    if (placed) {
        clearStageFourHighlight();
        highlightPlaneReferences();
    }
    writePosition(position);
    placePlaneFromPanel();
    if (placed) {
        updatePlanePreview(true);
        initPlaneFeatureFilter();
    } else if (!automatic) {
        setStage(XSensorStage::PlacePlane);
    }
    if (automatic) {
        (void)apply();
    }
}

XSensorBizLogicSS::Result XSensorBizLogicSS::onHover(const Event& event, const EntityList& /*picks*/) {
    cursorX = event.x;
    cursorY = event.y;
    if (isPlaneStage()) {
        updateHoverPreview();
    }
    return {};
}

XSensorBizLogicSS::Result XSensorBizLogicSS::onPreselection(const Event& /*event*/,
                                                            const References& hovered) {
    hoveredEntities = hovered;
    if (isPlaneStage() || hoveredEntities.empty()) {
        updateHoverPreview();
    }
    return {};
}

// The arrow shows where, and along which normal, a pick would snap the plane.
void XSensorBizLogicSS::updateHoverPreview() {
    constexpr std::uint32_t ArrowParts = XSectionPreview::PlanePart | XSectionPreview::ArrowPart;
    if (hoveredEntities.empty()) {
        preview.updateAxes(ArrowParts, false);
        preview.updateArrow();
        return;
    }
    host::UTMPosition position;
    if (!host::EntitySnapping::getPlanePosition(hoveredEntities[0], cursorX, cursorY, position)) {
        return;
    }
    preview.updateAxes(ArrowParts, true);
    if (!orientHoverArrow(position.getLocation())) {
        preview.setMarkerPoint(position.getLocation());
        preview.setMarkerDirection(position.getAxialZ());
    }
    preview.updateArrow();
}

// With a coordinate system turning the plane, the arrow at `location` points along its Z axis;
// false, and the arrow unchanged, when none does.
bool XSensorBizLogicSS::orientHoverArrow(const Zyn::ZynDouble3DPoint& location) {
    host::UTMPosition oriented;
    if (!applyCoordSysOrientation(oriented)) {
        return false;
    }
    preview.setMarkerPoint(location);
    preview.setMarkerDirection(oriented.getAxialZ());
    return true;
}

void XSensorBizLogicSS::setHostSelection(const References& references) {
    const auto selection =
        softCast<host::ISelectionManagerInterface>(host::ServiceHelper::getSelectionManager());
    if (!selection) {
        return;
    }
    selection->setSelection(
        SelectionSource, SelectionReplace,
        strictCast<host::IEntityReferenceConstListInterface>(host::EntConvert::toEntRefList(references)),
        false);
}

}  // namespace drovek::vorla::plugin::modeling
