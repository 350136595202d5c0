// What the connection tool shows and keeps while the user points and picks: the pre-selection and
// the hover over a location, the selection kept for the stage buttons or handed to the stage at
// once, the redraw of the preview from the kept picks, the highlights of a stage, and the moves and
// turns the transform manipulator reports.

#include <algorithm>

#include "host/api/base/servicehelper.h"
#include "host/api/base/utmposition.h"
#include "host/api/camera/pluginmath.h"
#include "host/api/connections/selectionparser.h"
#include "host/api/display/zynidisplay3ddatamanagerinterface.h"
#include "host/api/geometry/geomtopo.h"
#include "host/api/keys/tools.h"
#include "host/api/loads/nodetie.h"
#include "host/api/mesh/meshhelper.h"
#include "host/api/messages/localstr.h"
#include "host/api/messages/messagehandler.h"
#include "host/api/panels/atmouseinstruction.h"
#include "host/api/selection/connhighlight.h"
#include "host/api/selection/selectfilter.h"
#include "host/api/selection/selectionmanager.h"
#include "host/api/tools/entconvert.h"
#include "plugins/modelingplugin/bizlogic/connections/connectionbizlogicss.h"
#include "plugins/modelingplugin/bizlogic/toolkit/interfacecast.h"

namespace drovek::vorla::plugin::modeling {

namespace {

constexpr std::uint32_t Magenta = 0xFF00FF;
constexpr std::int32_t HighlightMode = 4;
constexpr std::int32_t PreviousSelectionMode = 1;
constexpr std::int32_t ReplaceSelection = 4;
constexpr std::uint32_t SelectionHighlight = 0;
constexpr const char* TieRefPointRemoved = "MSG_NODETIE_REFPOINT_REMOVE";

std::uint32_t typeOf(const host::EntityReference& reference) {
    return static_cast<std::uint32_t>(reference.typeId());
}

// Looks at the type id alone, so it can be asked of a reference without resolving the entity's
// location or shape.
bool isTiePoint(const host::EntityReference& reference) {
    return host::SelectFilter::isTieReferencePoint(typeOf(reference));
}

bool isFaceOrEdge(const host::EntityReference& reference) {
    return host::SelectFilter::isFace(typeOf(reference)) || host::SelectFilter::isEdge(typeOf(reference));
}

Zyn::ZynDouble3DPointSequence onePoint(const Zyn::ZynDouble3DPoint& point) {
    Zyn::ZynDouble3DPointSequence points;
    points.push_back(point);
    return points;
}

// Gives a default-constructed point when the entity has no location, so callers get a point in
// every case and no failure to handle.
Zyn::ZynDouble3DPoint locationOf(const host::EntityReference& reference) {
    return host::LocationHelper::getLocation(reference).value_or(Zyn::ZynDouble3DPoint{});
}

// A single pick keeps its picks other than tie reference points, telling the user when it drops
// some, or the first tie reference point when it has nothing else.
host::EntityReferenceSequence withoutTiePoints(const host::EntityReferenceSequence& picks) {
    host::EntityReferenceSequence ties;
    // The filter returns the picks to keep and puts the tie reference points into the second
    // argument, so both lists are known before deciding which of them to use.
    host::EntityReferenceSequence kept = host::TieAssistantTool::filterOutTies(picks, ties);
    if (!kept.empty()) {
        if (!ties.empty()) {
            host::MessageHandler::showMessage(host::LocalStr(TieRefPointRemoved, ""),
                                              host::Severity::Warning);
        }
        return kept;
    }
    // Reached when nothing was kept. Reading ties[0] relies on the input having had at least one
    // pick, which onEventType24 ensures by returning on an empty list before it calls this.
    host::EntityReferenceSequence first;
    first.push_back(ties[0]);
    return first;
}

// The point of a face or edge under a screen position, else the model point there.
Zyn::ZynDouble3DPoint pointUnder(const host::EntityReference* piece, std::int32_t x, std::int32_t y) {
    // The model point comes as floats and is widened to doubles. It stands as the answer when
    // there is no piece, or when the nearest-point search fails; the search writes to its own
    // variable, so a failure cannot disturb it.
    const Zyn::ZynFloat3DPoint model = host::PluginMath::mousePoint(x, y);
    Zyn::ZynDouble3DPoint point{model.x, model.y, model.z};
    if (piece != nullptr) {
        Zyn::ZynDouble3DPoint nearest;
        if (host::GeomTopo(*piece).getNearestPoint(static_cast<float>(x), static_cast<float>(y), nearest)) {
            point = nearest;
        }
    }
    return point;
}

// The result can be null, so each caller tests it before drawing or clearing highlights.
Zyn::ZynSmartPointer<host::ZynIDisplay3DDataManagerInterface> displayData() {
    return softCast<host::ZynIDisplay3DDataManagerInterface>(host::ServiceHelper::getDisplayDataManager());
}

}  // namespace

// True for exactly one vertex, node or tie reference point. Two nodes are not a point pick: in the
// single stages they count as a region whose bounding box centre becomes the end point.
bool ConnectionBizLogicSS::isPointPick(const Entities& list) {
    if (list.size() != 1) {
        return false;
    }
    const std::uint32_t type = typeOf(list[0]);
    return host::SelectFilter::isVertex(type) || host::SelectFilter::isNode(type) ||
           host::SelectFilter::isTieReferencePoint(type);
}

void ConnectionBizLogicSS::pickFirstLocation(const Entities& list) {
    // Set before the base class runs, so the message id is already in place for anything the base
    // does with the pick.
    crossPartMessageId_ = connmsg::OffConnectorPart;
    ConnBizlogic::pickFirstLocation(list);
}

void ConnectionBizLogicSS::pickSecondLocation(const Entities& list) {
    crossPartMessageId_ = connmsg::OffConnectorPart;
    ConnBizlogic::pickSecondLocation(list);
}

// Takes an end as bare coordinates and moves the tool on to the second end. The last argument is
// the single-pick flag that onEndStageButton fills from the end's mode; a point placed on a
// surface passes false.
void ConnectionBizLogicSS::setFirstLocation(double x, double y, double z) {
    connData_.setEntPoint1(x, y, z, false);
    setStage(connstage::SecondEntry);
}

void ConnectionBizLogicSS::setSecondLocation(double x, double y, double z) {
    connData_.setEntPoint2(x, y, z, false);
    setStage(connstage::BothEnds);
}

// Draws what the connection would look like if the hovered entity were added, without storing it
// in the kept picks. It stays out of the way while the manipulator is active, because the end
// point then belongs to the manipulator.
Zyn::ZynResult_22_3 ConnectionBizLogicSS::onPrePick(const Event& /*event*/, const Entities& list) {
    if (transfer_.isActive()) {
        return {};
    }
    hoverEntities_ = list;
    if (list.empty() || hoverEntities_.empty()) {
        // The cursor has left the entities: rebuilding from the kept picks throws away the points
        // that the last hover put into the preview.
        refreshPreview(0);
        return {};
    }
    const host::EntityReference& hovered = hoverEntities_[0];
    // Works on a copy, so hovering never changes the pending picks. With A and B pending, hovering
    // C shows A, B, C, while hovering B shows just A, B, since an entity already in the list is
    // not added twice.
    Entities shown = prePickEntities_;
    if (std::none_of(shown.begin(), shown.end(), [&](const auto& each) { return each == hovered; })) {
        shown.push_back(hovered);
    }
    preview_.setColor(White);
    // Relies on the order of the stage values: the first end's stages must come no later than
    // FirstLocation, and the second end's after it. storePickForPreview makes the same assumption.
    const bool first = stage_ <= connstage::FirstLocation;
    switch (stage_) {
        case connstage::FirstSingle:
        case connstage::SecondSingle: {
            Zyn::ZynDouble3DPoint centre;
            Points region;
            // A point pick gives its own location and leaves the region empty. Anything else gives
            // the bounding box centre as the end point and the entities' locations as the region.
            // Without a centre there is nothing to place, so the preview points stay as they are.
            if (isPointPick(shown)) {
                centre = locationOf(shown[0]);
            } else if (host::ConnDataWrapper::getBoundingBoxCenter(shown, centre)) {
                region = host::LocationHelper::getLocations(shown);
            } else {
                return {};
            }
            first ? preview_.setFirstEndPoints(onePoint(centre))
                  : preview_.setSecondEndPoints(onePoint(centre));
            // For a point pick the region is empty here, and passing it on is what removes the
            // region points of an earlier hover or pick.
            first ? preview_.setPrimaryPoints(region) : preview_.setSecondEndCenter(region);
            updateAxisPreview(false);
            break;
        }
        case connstage::FirstRegion:
            preview_.setPrimaryPoints(host::LocationHelper::getLocations(shown));
            break;
        case connstage::SecondRegion:
            preview_.setSecondEndCenter(host::LocationHelper::getLocations(shown));
            break;
        case connstage::FirstLocation:
            preview_.setFirstEndPoints(onePoint(locationOf(shown[0])));
            updateAxisPreview(false);
            break;
        case connstage::SecondLocation:
            preview_.setSecondEndPoints(onePoint(locationOf(shown[0])));
            updateAxisPreview(false);
            break;
        default:
            return {};
    }
    preview_.updateSpider1(true, false);
    preview_.updateSpider2(true, false);
    return {};
}

// Lets the end point follow the cursor in the two location stages. It depends on onPrePick having
// filled hoverEntities_ with what lies under the cursor.
Zyn::ZynResult_22_3 ConnectionBizLogicSS::onLocationHover(const Event& event, const Entities& /*list*/) {
    const bool locationStage = stage_ == connstage::FirstLocation || stage_ == connstage::SecondLocation;
    if (event.kind != 0 || !locationStage || transfer_.isActive()) {
        return {};
    }
    const host::EntityReference* piece = nullptr;
    if (!hoverEntities_.empty()) {
        // A hovered entity that is neither face nor edge has a location of its own, which
        // onPrePick already shows; following the cursor here would pull the end point off it.
        if (!isFaceOrEdge(hoverEntities_[0])) {
            return {};
        }
        piece = &hoverEntities_[0];
    }
    // With nothing hovered the piece is null and the plain model point under the cursor is used,
    // so a location can also be placed in empty space.
    const Zyn::ZynDouble3DPoint point = pointUnder(piece, event.x, event.y);
    preview_.setColor(White);
    if (stage_ == connstage::FirstLocation) {
        preview_.setFirstEndPoints(onePoint(point));
        preview_.updateSpider1(true, false);
    } else {
        preview_.setSecondEndPoints(onePoint(point));
        preview_.updateSpider2(true, false);
    }
    // The axis is redrawn for either end, since moving one end point changes it too.
    preview_.updateAxis(true, false);
    return {};
}

// Turns a selection into the kept picks of the current stage. The list is parsed, stripped of
// connectors and, in the single stages, of tie points; then it is stored for the preview. In
// auto-apply mode it is also handed to the stage at once, otherwise it waits for a stage button.
// Only an ongoing manipulation blocks it, so a new pick is still accepted while the manipulator
// merely stands there.
Zyn::ZynResult_22_3 ConnectionBizLogicSS::onEventType24(const Event& event, const Entities& list) {
    if (transfer_.isManipulating()) {
        return {};
    }
    // Taking a large selection apart may take a while.
    const host::ScopeWait wait;
    Entities picks;
    if (!host::SelectionParser::parse(list, picks, false)) {
        return {};
    }
    // Removing connectors can empty a list that parsed well, so emptiness is tested after it. Both
    // withoutTiePoints and picks[0] below need at least one entry.
    picks = withoutConnectors(picks);
    if (picks.empty()) {
        return {};
    }
    if (stage_ == connstage::FirstSingle || stage_ == connstage::SecondSingle) {
        picks = withoutTiePoints(picks);
        host::SelectionParser::updateSelection(picks);
    }
    // These pending picks are what onPrePick combines with the hovered entity.
    prePickEntities_ = picks;
    const bool locationStage = stage_ == connstage::FirstLocation || stage_ == connstage::SecondLocation;
    if (locationStage) {
        (void)showHideCoordInputPanel(host::panelkey::coordinput::Hide);
        // A location is shown by the preview and the manipulator instead of staying selected. The
        // pick is read from the local copy, so emptying the selection does not affect it.
        syncSelection({});
        const host::EntityReference& pick = picks[0];
        // A face or edge gives only a point on it, not an entity to attach to. That path stores
        // the point, refreshes the buttons and advances the stage by itself, so the rest of this
        // method must not run for it.
        if (isFaceOrEdge(pick)) {
            pickLocationOnSurface(event, pick);
            return {};
        }
        // Stored before the manipulator starts, so the preview already shows the end where the
        // manipulator appears. In auto-apply mode there is no manipulator, because dispatchPick
        // below takes the pick straight away.
        storePickForPreview(picks);
        if (!lightingBolt_) {
            transfer_.startTranslateAtEntity(pick);
        }
    } else {
        storePickForPreview(picks);
    }
    // Both rows are refreshed because a pick for one end can open a button of the other: the
    // second end's selection button depends on the first end having a location.
    refreshStageButtons(1);
    refreshStageButtons(2);
    if (lightingBolt_) {
        dispatchPick(picks);
    }
    return {};
}

void ConnectionBizLogicSS::pickLocationOnSurface(const Event& event, const host::EntityReference& pick) {
    const bool first = stage_ == connstage::FirstLocation;
    Points at;
    // While the manipulator is active onLocationHover does nothing, so the preview's end point is
    // not under the cursor and is computed from the event. Otherwise the hover has already placed
    // it, and reading it back stores exactly the point the user saw.
    if (transfer_.isActive()) {
        at = onePoint(pointUnder(&pick, event.x, event.y));
        first ? preview_.setFirstEndPoints(at) : preview_.setSecondEndPoints(at);
        first ? preview_.updateSpider1(true, false) : preview_.updateSpider2(true, false);
        preview_.updateAxis(true, false);
    } else {
        at = preview_.getEndPoints(first ? ConnectionMgr::FirstEnd : ConnectionMgr::SecondEnd);
    }
    // The face or edge must not linger as a pending pick, or the next hover would start from it.
    prePickEntities_.clear();
    refreshStageButtons(1);
    refreshStageButtons(2);
    // The preview may hold no end point, and then nothing is stored. Otherwise the references are
    // cleared along with setting the point, because a reference wins over coordinates wherever
    // both are read.
    if (!at.empty()) {
        (first ? firstLocationRefs_ : secondLocationRefs_).clear();
        (first ? firstLocationPoints_ : secondLocationPoints_) = at;
        const auto& q = at[0];
        // For a point (10, 0, 5), the manual mode puts the manipulator there for fine adjustment,
        // and auto-apply writes (10, 0, 5) into the connection data and moves to the next stage.
        if (!lightingBolt_) {
            transfer_.startTranslate(q);
        } else {
            first ? setFirstLocation(q.x, q.y, q.z) : setSecondLocation(q.x, q.y, q.z);
        }
    }
}

// Restarts the manipulator at the middle of the axis, turned by the panel's angles. One call
// yields two frames: the returned one is kept in editOrientation_ for the preview, and the one
// written to turned orients the manipulator.
void ConnectionBizLogicSS::applyOrientation(bool /*usesCoordinateSystem*/) {
    if (lightingBolt_ || !dataService_) {
        return;
    }
    const Zyn::ZynDouble3DPoint origin = preview_.getAxisMidpoint();
    host::UTMPosition axis;
    axis.setMatrix3(preview_.getAxisMatrix());
    host::UTMPosition turned;
    const auto local = host::UserOrientation::getUserOrientation(
        axis, dataService_->getAlpha().value.value, dataService_->getBeta().value.value,
        dataService_->getGamma().value.value, turned);
    editOrientation_ = local.getMatrix3();
    transfer_.resume(turned.getMatrix3(), origin);
}

// Receives the manipulator's position and axes. Translating uses only the origin and rotating uses
// only the three axes; in any other state the report is ignored.
void ConnectionBizLogicSS::onTransfer(const Zyn::ZynDouble3DPoint& origin, const Zyn::ZynDouble3DPoint& axis1,
                                      const Zyn::ZynDouble3DPoint& axis2,
                                      const Zyn::ZynDouble3DPoint& axis3) {
    if (transfer_.state() == TransferState::Translate) {
        if (stage_ == connstage::FirstLocation) {
            // Once moved, the end is no longer at the picked entity. Without dropping the
            // reference, rebuildPreviewPoints would go on using the entity's location and the end
            // would jump back.
            firstLocationRefs_.clear();
            firstLocationPoints_ = onePoint(origin);
            preview_.setState(previewstate::FirstTyped);
        } else if (stage_ == connstage::SecondLocation) {
            secondLocationRefs_.clear();
            secondLocationPoints_ = onePoint(origin);
            preview_.setState(previewstate::SecondTyped);
        }
        refreshPreview(0);
        return;
    }
    if (transfer_.state() != TransferState::Rotate) {
        return;
    }
    const host::Matrix33 turned(axis1, axis2, axis3);
    storeOrientationAngles(turned.matrix());
    // From now on updateAxisPreview applies editOrientation_ instead of resetting the axis frame.
    orientationSet_ = true;
    // The manipulator reports absolute axes, but the preview wants them relative to its own axis.
    // Both matrices go into getUserOrientation, and the result has the same form as the one
    // computed from typed angles.
    host::UTMPosition axis;
    axis.setMatrix3(preview_.getAxisMatrix());
    host::UTMPosition moved;
    moved.setMatrix3(turned.matrix());
    editOrientation_ = host::UserOrientation::getUserOrientation(axis, moved).getMatrix3();
    const host::Matrix33 local(editOrientation_);
    preview_.setAxisFrame(local.x(), local.y(), local.z());
    preview_.updateAxis(true, true);
}

// Copies kept picks into the preview: 0 is the first region, 1 the second region, 2 the first
// location, 3 the second location and 4 all of them. An empty list is copied as well, which is how
// a cleared pick disappears from the preview.
void ConnectionBizLogicSS::rebuildPreviewPoints(int which) {
    constexpr int All = 4;
    // A reference beats stored coordinates, and just the first entry of either counts. With a node
    // and the point (1, 2, 3) both kept, the node's location is used; with neither, the result is
    // empty and the end has no point.
    const auto centreOf = [](const Entities& refs, const Points& points) {
        if (!refs.empty()) {
            return onePoint(locationOf(refs[0]));
        }
        return points.empty() ? Points() : onePoint(points[0]);
    };
    if (which == 0 || which == All) {
        preview_.setPrimaryPoints(host::LocationHelper::getLocations(firstRegionRefs_));
    }
    if (which == 1 || which == All) {
        preview_.setSecondEndCenter(host::LocationHelper::getLocations(secondRegionRefs_));
    }
    if (which == 2 || which == All) {
        preview_.setFirstEndPoints(centreOf(firstLocationRefs_, firstLocationPoints_));
    }
    if (which == 3 || which == All) {
        preview_.setSecondEndPoints(centreOf(secondLocationRefs_, secondLocationPoints_));
    }
}

// Discards hover points by rebuilding from the kept picks, then redraws by stage. The second flag
// is false for the parts the current stage works on and true for the others; with both ends done
// it is true throughout. Stages outside the switch get new points but no redraw.
void ConnectionBizLogicSS::refreshPreview(int /*ignored*/) {
    constexpr int AllLists = 4;
    rebuildPreviewPoints(AllLists);
    preview_.setColor(endsComplete() ? Magenta : White);
    switch (stage_) {
        case connstage::FirstSingle:
        case connstage::FirstLocation:
            preview_.updateSpider1(true, false);
            preview_.updateAxis(true, false);
            preview_.updateSpider2(true, true);
            break;
        case connstage::FirstRegion:
            preview_.updateSpider1(true, false);
            preview_.updateAxis(true, true);
            preview_.updateSpider2(true, true);
            break;
        case connstage::SecondSingle:
        case connstage::SecondLocation:
            preview_.updateSpider1(true, true);
            preview_.updateAxis(true, false);
            preview_.updateSpider2(true, false);
            break;
        case connstage::SecondRegion:
            preview_.updateSpider1(true, true);
            preview_.updateAxis(true, true);
            preview_.updateSpider2(true, false);
            break;
        case connstage::BothEnds:
            preview_.updateSpider1(true, true);
            preview_.updateAxis(true, true);
            preview_.updateSpider2(true, true);
            break;
        default:
            break;
    }
}

// Replaces the current end's kept picks and redraws. The single stages keep either a location
// reference or a region with its centre, never both, so later code can tell the cases apart by
// which list is filled.
void ConnectionBizLogicSS::storePickForPreview(const Entities& list) {
    const bool first = stage_ <= connstage::FirstLocation;
    Entities& regions = first ? firstRegionRefs_ : secondRegionRefs_;
    Entities& locations = first ? firstLocationRefs_ : secondLocationRefs_;
    Points& points = first ? firstLocationPoints_ : secondLocationPoints_;
    switch (stage_) {
        case connstage::FirstSingle:
        case connstage::SecondSingle:
            if (isPointPick(list)) {
                locations = list;
                points.clear();
                regions.clear();
            } else {
                Zyn::ZynDouble3DPoint centre;
                // For two nodes at (0, 0, 0) and (4, 0, 0) the centre is (2, 0, 0): both nodes
                // become the region and the centre the end point. If no centre is found, the
                // return comes before any change, so the previous picks stay.
                if (!host::ConnDataWrapper::getBoundingBoxCenter(list, centre)) {
                    return;
                }
                regions = list;
                locations.clear();
                points = onePoint(centre);
            }
            break;
        case connstage::FirstRegion:
        case connstage::SecondRegion:
            // Only the region changes; a location already chosen for this end is kept.
            regions = list;
            break;
        case connstage::FirstLocation:
        case connstage::SecondLocation:
            locations = list;
            points.clear();
            // A connected node keeps its coordinates beside the reference. The reference still
            // takes precedence when the preview is rebuilt.
            if (!list.empty() && host::MeshHelper::isConnectedNode(list[0])) {
                points = onePoint(locationOf(list[0]));
            }
            break;
        default:
            break;
    }
    refreshPreview(0);
}

// Makes the host's selection equal to the list, touching it only when the contents differ.
void ConnectionBizLogicSS::syncSelection(const Entities& list) {
    const auto selection =
        softCast<host::ISelectionManagerInterface>(host::ServiceHelper::getSelectionManager());
    if (!selection) {
        return;
    }
    const Entities current = host::EntConvert::toEntRefSeq(selection->getSelection());
    // Sorted copies make the comparison ignore order, so B, A equals A, B. The unsorted originals
    // are the ones passed on below.
    Entities a = current;
    Entities b = list;
    std::sort(a.begin(), a.end());
    std::sort(b.begin(), b.end());
    const auto display = displayData();
    if (a == b) {
        // Even with nothing selected on either side a selection highlight may remain on screen, so
        // it is cleared explicitly.
        if (a.empty() && display) {
            Zyn::ZynSequence<std::uint32_t> kinds;
            kinds.push_back(SelectionHighlight);
            display->clearHighlights(kinds, 0);
        }
        return;
    }
    selection->selectEntities(ReplaceSelection, host::EntConvert::toEntRefList(list));
    if (display) {
        // The entities in current were copied before the selection was replaced; afterwards the
        // manager could no longer tell which ones need the previous-selection mode.
        display->highlightEntitySequence(SelectionHighlight, PreviousSelectionMode, current);
        display->highlightEntitySequence(SelectionHighlight, 0, list);
    }
}

// Reselects the picks of the stage being entered so that they can be edited, and highlights the
// other kept picks in the colours of their end. Entering FirstRegion with face F and location node
// N selects F and highlights N.
void ConnectionBizLogicSS::onStageEntered(std::uint32_t stage) {
    clearHighlights();
    // These are copies. Emptying one below only keeps it from being highlighted as well as
    // selected; the kept picks themselves are not changed.
    Entities r1 = firstRegionRefs_;
    Entities l1 = firstLocationRefs_;
    Entities r2 = secondRegionRefs_;
    Entities l2 = secondLocationRefs_;
    Entities selected;
    const auto take = [&selected](Entities& list) {
        selected = list;
        list.clear();
    };
    switch (stage) {
        case connstage::FirstSingle:
            // A single pick sits in the region list or the location list, so the region is taken
            // if there is one and the location otherwise.
            take(r1.empty() ? l1 : r1);
            break;
        case connstage::FirstRegion:
            take(r1);
            break;
        case connstage::FirstLocation:
            take(l1);
            break;
        case connstage::SecondSingle:
            take(r2.empty() ? l2 : r2);
            break;
        case connstage::SecondRegion:
            take(r2);
            break;
        case connstage::SecondLocation:
            take(l2);
            break;
        default:
            // Other stages leave here with all highlights already cleared and nothing selected.
            return;
    }
    auto* kinds = host::ConnHighlight::inst();
    if (const auto display = displayData()) {
        const auto light = [&](const Entities& list, std::uint32_t kind) {
            if (!list.empty()) {
                display->highlightEntitySequence(kind, HighlightMode, list);
            }
        };
        light(r1, kinds->Region1Type());
        light(l1, !l1.empty() && isTiePoint(l1[0]) ? kinds->Tie1Type() : kinds->Loc1Type());
        light(r2, kinds->Region2Type());
        light(l2, !l2.empty() && isTiePoint(l2[0]) ? kinds->Tie2Type() : kinds->Loc2Type());
    }
    if (!selected.empty()) {
        selectEntities(selected);
    }
}

// Uses the user's orientation once one has been set, otherwise the default axis frame. The flag is
// passed through to the redraw: hovering gives false, typed angles give true.
void ConnectionBizLogicSS::updateAxisPreview(bool plain) {
    if (orientationSet_) {
        const host::Matrix33 local(editOrientation_);
        preview_.setAxisFrame(local.x(), local.y(), local.z());
    } else {
        preview_.resetAxisFrame();
    }
    preview_.updateAxis(true, plain);
}

}  // namespace drovek::vorla::plugin::modeling
