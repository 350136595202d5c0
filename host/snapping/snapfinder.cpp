/*
 * Turns the entities found under the pointer into a snap report for one registered handler.
 * `startSnapping` switches reporting on, `snapBox` stores the pointer position, and `reportSnap`
 * filters the entities by the selection types, marks the first one accepted and sends the record.
 * The position has to be set before the report, because the snapped point is worked out from it.
 * The finder is one shared object that keeps its handler and types from one snap to the next.
 */
#include "host/api/snapping/snapfinder.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

#include "framework/bindings/variantmarshalling.h"
#include "framework/kernel/zynevent.h"
#include "framework/kernel/zynobjectimpl.h"
#include "host/api/display/zynidisplayviewportadapterinterface.h"
#include "host/api/geometry/geomtopo.h"
#include "host/api/mesh/meshhelper.h"
#include "host/api/selection/selectfilter.h"
#include "host/api/snapping/snappickrecord.h"
#include "host/api/tools/entconvert.h"
#include "host/camera/virtualcamera.h"
#include "host/snapping/pickselectcontainer.h"

namespace host {

namespace {

// The point of the snapped entity under the pointer: where the ray through the pointer meets a
// piece of a body (or passes nearest to it), or a node's location.
std::optional<Zyn::ZynDouble3DPoint> snappedPoint(const EntityReference& entity, float x, float y) {
    Zyn::ZynDouble3DPoint point;
    // Geometry is tried first and the node lookup second. If neither has a point, `reportSnap`
    // still sends its record, with point, pixels and depths left as they were constructed.
    if (GeomTopo(entity).getNearestPoint(x, y, point)) {
        return point;
    }
    return MeshHelper::getNodeLocation(entity);
}

SnapFinder& liveFinder() {
    static SnapFinder finder;
    return finder;
}

}  // namespace

SnapFinder* SnapFinder::instance() {
    return &liveFinder();
}

void SnapFinder::startFresh() {
    // Assigns into the same object, so pointers from `instance()` stay valid while their state
    // goes back to the defaults.
    liveFinder() = SnapFinder();
}

void SnapFinder::setSnapHandler(const GesEventInvoker& handler) {
    handler_ = handler;
}

void SnapFinder::startSnapping(std::int32_t mode, std::int32_t flags) {
    snapping_ = true;
    mode_ = mode;
    flags_ = flags;
}

void SnapFinder::stopSnapping() {
    // The handler and the selection types stay, so a later `startSnapping` carries on with them;
    // `release` clears those too.
    snapping_ = false;
    mark_.reset();
}

Zyn::ZynResult_22_3 SnapFinder::initialize() {
    initialized_ = true;
    return {};
}

void SnapFinder::release() {
    snapping_ = false;
    initialized_ = false;
    handler_ = {};
    selectionTypes_.clear();
    mark_.reset();
}

void SnapFinder::addSelectionType(std::uint32_t typeId, SnapDisplay display) {
    // The first display given for a type stays: adding the same type id again with another display
    // changes nothing until the types are cleared.
    if (std::ranges::find(selectionTypes_, typeId, &SnapSelectionType::typeId) == selectionTypes_.end()) {
        selectionTypes_.push_back({typeId, display});
    }
}

void SnapFinder::clearSelectionType() {
    selectionTypes_.clear();
}

Zyn::ZynSmartPointer<ZynIPickSelectContainerInterface> SnapFinder::reportSnap(
    const EntityReferenceSequence& snapped) {
    // A null result means snapping is off. With snapping on, a report that accepts no entity still
    // goes out and returns an empty container.
    if (!snapping_) {
        return {};
    }
    EntityReferenceSequence found;
    // The old mark goes even if nothing is accepted this time, so it cannot outlast the snap it
    // belonged to.
    mark_.reset();
    for (const auto& reference : snapped) {
        const auto type =
            std::ranges::find(selectionTypes_, filterTypeId(reference), &SnapSelectionType::typeId);
        // With no types set, everything is accepted. With type 4 set and references of types 7, 4,
        // 4, the first is skipped, the other two are kept and the mark goes to the second
        // reference.
        if (!selectionTypes_.empty() && type == selectionTypes_.end()) {
            continue;
        }
        if (found.empty()) {
            mark_ =
                SnapMark{reference, type == selectionTypes_.end() ? SnapDisplay::PointMarker : type->display};
        }
        found.push_back(reference);
    }
    SnapPickRecord record;
    record.snapMode = mode_;
    record.viewport = DisplayViewport::service();
    // The cast cuts off the fraction, whereas the snapped pixel further down is rounded: 10.7
    // becomes 10 here but 11 there.
    record.pointerX = static_cast<std::int32_t>(boxX_);
    record.pointerY = static_cast<std::int32_t>(boxY_);
    record.pickContainer = Zyn::Framework::makeObject<PickSelectContainer>(found);
    record.entities = EntConvert::toEntRefList(found);
    if (!found.empty()) {
        // The point comes from the first accepted entity, the one that also carries the mark, so
        // `pixels` and `depths` get one entry however many entities were found.
        if (const auto point = snappedPoint(std::as_const(found)[0], boxX_, boxY_)) {
            const auto screen = VirtualCamera::toScreen(point->array());
            const auto depth = static_cast<float>(VirtualCamera::depthOf(point->array()));
            record.point = {static_cast<float>(point->x), static_cast<float>(point->y),
                            static_cast<float>(point->z)};
            record.pixels.push_back({static_cast<std::int32_t>(std::lround(screen[0])),
                                     static_cast<std::int32_t>(std::lround(screen[1]))});
            record.depths.push_back({depth, depth});
        }
    }

    Zyn::ZynEvent event;
    event.id = SnapReportEventId;
    event.payload <<= record;
    // Counted before the handler is called, and also when no handler is set.
    ++reportsSent_;
    // The handler may hand the service another handler while it runs.
    const GesEventInvoker handler = handler_;
    (void)handler(event);
    return record.pickContainer;
}

bool SnapFinder::snapBox(float x, float y) {
    // The position is stored even while snapping is off; the answer tells the caller whether a
    // report would go out now.
    boxX_ = x;
    boxY_ = y;
    return snapping_;
}

std::string SnapFinder::describe() const {
    std::string out = snapping_
                          ? "snapping mode " + std::to_string(mode_) + " flags " + std::to_string(flags_)
                          : std::string("snapping off");
    out += " | " + std::to_string(selectionTypes_.size()) + " types";
    out += handler_.hasHandler() ? " | handler" : " | no handler";
    return out;
}

}  // namespace host
