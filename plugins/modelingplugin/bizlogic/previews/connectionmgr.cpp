/*
 * Draws the preview of a two-ended connector through four parts: two spiders, an axis and a triad.
 * Setters and loadFromConnector fill the point lists and frames, and these reach the parts only
 * when updateSpider1, updateSpider2 or updateAxis copies them over and refreshes. buildParts has
 * to run first, because the update methods skip empty slots. Two frames are shared state:
 * connectorFrame_ caches the frame worked out from the ends or read from the model, and
 * localFrame_ is a turn on top of it, applied only while axesMode_ is LocalFrame.
 */
#include "plugins/modelingplugin/bizlogic/previews/connectionmgr.h"

#include <array>
#include <cmath>

#include "host/api/connections/conndatawrapper.h"
#include "host/api/connections/connections.h"
#include "host/api/coordinates/coordinatesystems.h"
#include "plugins/modelingplugin/api/objectorientationqueries.h"
#include "plugins/modelingplugin/bizlogic/toolkit/unitvector.h"

namespace drovek::vorla::plugin::modeling {

namespace {

enum PartId : std::uint32_t { Spider1Id = 1, Spider2Id = 2, AxisId = 3, TriadId = 4 };

// Indexed by ConnectionMgr::Kind, so the order must match that enum: Damper is 3 and takes the
// fourth entry, the damping marker.
const std::array<const char*, 6> KindMarkers{
    "DisplayMarkerLightWeightSpring",      "DisplayMarkerLightWeightRigidLink1D",
    "DisplayMarkerConnector_SpringDamper", "DisplayMarkerConnector_Damping",
    "DisplayMarkerConnector_Bushing",      "DisplayMarkerConnector_FlexLink"};

// Compares component by component within a tolerance, so both vectors must already have unit
// length. Opposite directions do not match: (1,0,0) and (-1,0,0) differ by 2 in x.
bool sameDirection(const Zyn::ZynDouble3DPoint& a, const Zyn::ZynDouble3DPoint& b) {
    return std::abs(a.x - b.x) < ShortestDoubleVector && std::abs(a.y - b.y) < ShortestDoubleVector &&
           std::abs(a.z - b.z) < ShortestDoubleVector;
}

std::uint32_t drawModeOf(bool normal) {
    return normal ? drawmode::Normal : drawmode::Highlighted;
}

// The model keeps a connector as it is turned, and the local frame says how it was turned off the
// frame of its axis; that frame is the turned one with the local turn taken back. Cached as the
// connector's frame, it is turned once more by the local frame when drawn, which gives the
// connector as the model keeps it, also when the turn was about the axis alone and the cached
// frame is the one drawn.
Axes frameBeforeTurn(const Axes& turned, const Axes& local) {
    const auto turn = host::Matrix4::fromMatrix3x3(host::Matrix33(turned.x, turned.y, turned.z).matrix());
    // The transpose undoes the local turn only while the local axes are orthonormal. For a quarter
    // turn about x, with y = (0,0,1) and z = (0,-1,0), it gives y = (0,0,-1) and z = (0,1,0), the
    // quarter turn backwards.
    const host::Matrix33 back(host::transposeMat3x3(host::Matrix33(local.x, local.y, local.z).matrix()));
    return {host::Transform3::transformVector(turn, back.x()),
            host::Transform3::transformVector(turn, back.y()),
            host::Transform3::transformVector(turn, back.z())};
}

}  // namespace

// The state restarts before the layer and group are checked. When either is missing, the method
// returns before touching the slots and frames.
void ConnectionMgr::buildParts() {
    state_ = 0;
    PreviewManager::build();
    EntityPointer group;
    // The local variable hides the method of the same name, hence the explicit this.
    group.narrowFrom(this->group().target(), false);
    if (!layerEntity() || !group) {
        return;
    }
    spider1_.replace();
    addPart(Spider1Id, u"Spider1", spider1_);
    spider2_.replace();
    addPart(Spider2Id, u"Spider2", spider2_);
    axis_.replace();
    addPart(AxisId, u"Axis", axis_);
    triad_.replace();
    addPart(TriadId, u"XYZGraph", triad_);
    showLayer();
    // An identity local frame means no turn, so even in LocalFrame mode the triad shows the
    // connector's frame unchanged until setAxisFrame or a load supplies another.
    localFrame_ = IdentityAxes;
    connectorFrame_ = IdentityAxes;
}

// The base class goes first, while the parts still exist. Once the slots are released, the update
// methods return early and the triad getters answer with a default point.
void ConnectionMgr::tearDown() {
    PreviewManager::tearDown();
    spider1_.release();
    spider2_.release();
    axis_.release();
    triad_.release();
}

// Only stores the turn and switches the mode; the triad shows it after the next updateAxis. The
// vectors are read relative to the connector's frame, not to the model's axes.
void ConnectionMgr::setAxisFrame(const Zyn::ZynDouble3DPoint& x, const Zyn::ZynDouble3DPoint& y,
                                 const Zyn::ZynDouble3DPoint& z) {
    localFrame_ = {x, y, z};
    axesMode_ = LocalFrame;
}

void ConnectionMgr::resetAxisFrame() {
    axesMode_ = ConnectorFrame;
    localFrame_ = IdentityAxes;
}

void ConnectionMgr::setColor(std::uint32_t rgb) {
    // The casts give the list a single element type. A null slot stays null through the cast and
    // is skipped below.
    for (RepProperty* part :
         {static_cast<RepProperty*>(axis_.get()), static_cast<RepProperty*>(spider1_.get()),
          static_cast<RepProperty*>(spider2_.get())}) {
        if (part != nullptr) {
            part->setColor(rgb);
        }
    }
}

void ConnectionMgr::setConnectorKind(const std::uint32_t& kind) {
    // The bound matters because operator[] on the array does no checking: 5 is the last valid
    // kind, and 6 is ignored.
    if (axis_ && kind < KindMarkers.size()) {
        axis_->setMarkerName(KindMarkers[kind]);
    }
}

// Legs run to the points in primary_ and the centre is the first end, so a change to either list
// needs this call. The draw mode is set before the refresh so that the redraw uses it. A false
// normal draws the spider highlighted.
void ConnectionMgr::updateSpider1(bool visible, bool normal) {
    if (!spider1_) {
        return;
    }
    spider1_->setLegs(primary_);
    spider1_->setCentres(firstEnd_);
    spider1_->setDrawMode(drawModeOf(normal));
    refresh(*spider1_, spider1_.entity, true, visible);
}

// Same steps for the second end. The legs come from secondRegion_, the list setSecondEndCenter
// fills, and the centres from secondEnd_.
void ConnectionMgr::updateSpider2(bool visible, bool normal) {
    if (!spider2_) {
        return;
    }
    spider2_->setLegs(secondRegion_);
    spider2_->setCentres(secondEnd_);
    spider2_->setDrawMode(drawModeOf(normal));
    refresh(*spider2_, spider2_.entity, true, visible);
}

// Besides filling shown, this may replace the cached connectorFrame_. On false, neither has been
// changed, and updateAxis relies on that. Only the first point of each end counts.
bool ConnectionMgr::frameOfEnds(Axes& shown) {
    if (firstEnd_.empty() || secondEnd_.empty()) {
        return false;
    }
    const auto& a = firstEnd_.begin()[0];
    const auto& b = secondEnd_.begin()[0];
    const host::Matrix33 computed(host::ConnDataWrapper::mat3x3(b, a));
    shown = {computed.x(), computed.y(), computed.z()};
    host::Matrix3 frame = computed.matrix();
    // Two points fix the axis but not the roll about it. Moving an end along the axis therefore
    // keeps the cached frame and its roll for the local turn, while a new direction drops it for
    // the computed frame.
    if (sameDirection(normalizeVector(shown.x), normalizeVector(connectorFrame_.x))) {
        // The axis still points the same way: the frame the connector had stays, turned as it was.
        frame = host::Matrix33(connectorFrame_.x, connectorFrame_.y, connectorFrame_.z).matrix();
    } else {
        connectorFrame_ = shown;
    }
    // The local axes are given in the connector's frame, so turning them by that frame expresses
    // them in model coordinates. The result goes to shown alone; caching it would add the local
    // turn again on the next update.
    if (axesMode_ == LocalFrame) {
        const auto turn = host::Matrix4::fromMatrix3x3(frame);
        shown = {host::Transform3::transformVector(turn, localFrame_.x),
                 host::Transform3::transformVector(turn, localFrame_.y),
                 host::Transform3::transformVector(turn, localFrame_.z)};
    }
    // Runs last, so axes from a coordinate system replace the local turn as well. connectorFrame_
    // does not take them.
    orientBySystemInUse(a, shown);
    return true;
}

void ConnectionMgr::orientBySystemInUse(const Zyn::ZynDouble3DPoint& firstEnd, Axes& shown) {
    if (!orientation::isIntegCoordSysOff(orientationclient::Connector)) {
        return;
    }
    // The connector takes the frame the chosen system gives at its first end; a system that
    // gives none leaves the axes worked out from the ends.
    host::CoordinateHelper::SystemPointer system;
    system.narrowFrom(orientation::getObservedEntity().target(), true);
    host::UTMPosition position;
    // The position is evaluated at the first end because the axes of a system can depend on the
    // place, as in a cylindrical one, where the radial direction changes from point to point.
    if (host::CoordinateHelper::updateUTMPosForPtInCoord(system, firstEnd, position).isOk()) {
        shown = {position.getAxialX(), position.getAxialY(), position.getAxialZ()};
    }
}

// Seeds shown with the axes last drawn, or with the cached frame while a part is missing.
// frameOfEnds overwrites them only when both ends exist, so its result can be ignored.
void ConnectionMgr::updateAxis(bool visible, bool normal) {
    // Without both ends there is no axis to work out: the axes drawn before stay.
    Axes shown{axis_ ? axis_->vector() : connectorFrame_.x, triad_ ? triad_->axes().y : connectorFrame_.y,
               triad_ ? triad_->axes().z : connectorFrame_.z};
    (void)frameOfEnds(shown);
    drawAxis(shown, visible, normal);
}

// Hands the axis and the triad the same midpoints, which keeps the triad on the middle of the
// axis. Without an axis part the triad is not refreshed either.
void ConnectionMgr::drawAxis(const Axes& shown, bool visible, bool normal) {
    if (!axis_) {
        return;
    }
    axis_->setVector(shown.x);
    axis_->setFirstEnd(firstEnd_);
    axis_->setSecondEnd(secondEnd_);
    // Stays empty unless both ends have a point, which also clears an earlier midpoint from both
    // parts. Ends at (0,0,0) and (4,2,0) give (2,1,0).
    Zyn::ZynDouble3DPointSequence midpoints;
    if (!firstEnd_.empty() && !secondEnd_.empty()) {
        const auto& a = firstEnd_.begin()[0];
        const auto& b = secondEnd_.begin()[0];
        midpoints.push_back({(a.x + b.x) / 2, (a.y + b.y) / 2, (a.z + b.z) / 2});
    }
    axis_->setMidpoints(midpoints);
    axis_->setDrawMode(drawModeOf(normal));
    refresh(*axis_, axis_.entity, true, visible);
    if (triad_) {
        triad_->setAxes(shown);
        triad_->setPoints(midpoints);
        refresh(*triad_, triad_.entity, true, visible);
    }
}

// Lists are emptied before the updates, since those copy the lists into the parts. Clearing a
// region leaves its end point in place; FirstEnd and SecondEnd fall to the default and change
// nothing.
void ConnectionMgr::clearEnd(const std::uint32_t& which) {
    switch (which) {
        case FirstRegion:
            primary_.clear();
            updateSpider1(false, true);
            break;
        case SecondRegion:
            secondRegion_.clear();
            updateSpider2(false, true);
            break;
        case Everything:
            state_ = 0;
            primary_.clear();
            firstEnd_.clear();
            secondRegion_.clear();
            secondEnd_.clear();
            updateAxis(false, true);
            updateSpider1(false, true);
            updateSpider2(false, true);
            // Drops the local turn, so the next connector starts in ConnectorFrame mode. The
            // cached connectorFrame_ is kept until a new axis direction or a load replaces it.
            resetAxisFrame();
            break;
        default:
            break;
    }
}

namespace {

constexpr std::uint32_t LoadedColor = 0xff00ff;

// Appends where the end is; false when an end given by entities has none, or its first entity has
// no place.
bool appendEndPoint(const host::ConnectorEnd& end, Zyn::ZynDouble3DPointSequence& points) {
    switch (end.kind) {
        case host::ConnectorEndKind::Entity:
        case host::ConnectorEndKind::EntitySet:
            if (end.entities.empty()) {
                return false;
            }
            if (const auto location = host::LocationHelper::getLocation(end.entities.front().reference())) {
                points.push_back(*location);
                return true;
            }
            return false;
        case host::ConnectorEndKind::Point:
        case host::ConnectorEndKind::RemotePoint:
            points.push_back(end.coordinates);
            return true;
        default:
            return true;
    }
}

host::EntityReferenceSequence referencesOf(const std::vector<host::ConnectorPick>& picks) {
    host::EntityReferenceSequence references;
    for (const auto& pick : picks) {
        references.push_back(pick.reference());
    }
    return references;
}

}  // namespace

void ConnectionMgr::loadFromConnector(const Zyn::ZynIService& connector) {
    Zyn::ZynSmartPointer<IConnectionEntityInterface> entity;
    entity.narrowFrom(connector.target(), false);
    Zyn::ZynSmartPointer<Zyn::EOM::IEOMConnectionInterface> model;
    model.narrowFrom(entity.target(), false);
    // Checked before the lists are cleared, so an entity that is not a connection leaves the
    // present preview as it is.
    if (!entity || !model) {
        return;
    }
    firstEnd_.clear();
    primary_.clear();
    secondEnd_.clear();
    secondRegion_.clear();
    const auto data = entity->getConnectionData();
    const bool firstComplete = appendEndPoint(data.first, firstEnd_);
    const bool secondComplete = appendEndPoint(data.second, secondEnd_);
    if (axis_) {
        axis_->setColor(LoadedColor);
        // Must come before updateAxis, which compares the loaded connectorFrame_ with the
        // direction of the new ends and applies the loaded turn.
        loadOrientation(entity, model);
        // The axis needs both ends, whereas each spider below is shown according to its own end
        // alone.
        updateAxis(firstComplete && secondComplete, true);
    }
    primary_ = host::LocationHelper::getLocations(referencesOf(data.first.region));
    if (spider1_) {
        spider1_->setColor(LoadedColor);
        updateSpider1(firstComplete, true);
    }
    secondRegion_ = host::LocationHelper::getLocations(referencesOf(data.second.region));
    if (spider2_) {
        spider2_->setColor(LoadedColor);
        updateSpider2(secondComplete, true);
    }
}

// The mode and the local frame are read first because taking the turn back out of the model's
// frame needs both.
void ConnectionMgr::loadOrientation(const Zyn::ZynSmartPointer<IConnectionEntityInterface>& entity,
                                    const Zyn::ZynSmartPointer<Zyn::EOM::IEOMConnectionInterface>& model) {
    constexpr std::size_t FrameVectors = 3;
    const auto orientation = entity->getOrientation();
    axesMode_ = orientation.set ? LocalFrame : ConnectorFrame;
    if (orientation.set && orientation.vectors.size() >= FrameVectors) {
        localFrame_ = {orientation.vectors[0], orientation.vectors[1], orientation.vectors[2]};
    }
    if (model->hasOrientation()) {
        const auto values = model->getOrientationValues();
        const host::UTMPosition position(values[0], values[1], values[2]);
        connectorFrame_ = {position.getAxialX(), position.getAxialY(), position.getAxialZ()};
        if (axesMode_ == LocalFrame) {
            // Without this step, a turn about the axis alone would be applied twice: the axis
            // direction still matches, so frameOfEnds would keep the turned frame and turn it
            // again.
            connectorFrame_ = frameBeforeTurn(connectorFrame_, localFrame_);
        }
    }
}

Zyn::ZynDouble3DPointSequence ConnectionMgr::getEndPoints(const std::uint32_t& which) const {
    switch (which) {
        case FirstRegion:
        case SecondRegion:
            return primary_;
        case FirstEnd:
            return firstEnd_;
        case SecondEnd:
            return secondEnd_;
        default:
            return {};
    }
}

// Answers from the axis part as last drawn, so newly set ends count only after updateAxis. Without
// an axis, or with an end missing at that time, a default point is returned.
Zyn::ZynDouble3DPoint ConnectionMgr::getAxisMidpoint() const {
    if (!axis_ || axis_->midpoints().empty()) {
        return {};
    }
    return axis_->midpoints().begin()[0];
}

// The cached frame, without the local turn or the axes of a coordinate system; the triad getters
// below give the axes as drawn.
host::ZynDoubleMatrix33 ConnectionMgr::getAxisMatrix() const {
    return host::Matrix33(connectorFrame_.x, connectorFrame_.y, connectorFrame_.z).matrix();
}

Zyn::ZynDouble3DPoint ConnectionMgr::getTriadAxisX() const {
    return triad_ ? triad_->axes().x : Zyn::ZynDouble3DPoint{};
}

Zyn::ZynDouble3DPoint ConnectionMgr::getTriadAxisY() const {
    return triad_ ? triad_->axes().y : Zyn::ZynDouble3DPoint{};
}

Zyn::ZynDouble3DPoint ConnectionMgr::getTriadAxisZ() const {
    return triad_ ? triad_->axes().z : Zyn::ZynDouble3DPoint{};
}

}  // namespace drovek::vorla::plugin::modeling
