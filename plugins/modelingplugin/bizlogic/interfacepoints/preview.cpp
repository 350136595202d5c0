// The interface-point tool's preview and manipulators: the point's glyph and triad, the spider to
// its regions and their markers, drawn for each stage at the mouse, at the regions' centre or at
// the remote point; the two transform manipulators, and what their drags write back.

#include <cmath>
#include <optional>

#include "host/api/coordinates/coordinatesystems.h"
#include "host/api/loads/regions.h"
#include "plugins/modelingplugin/api/objectorientationqueries.h"
#include "plugins/modelingplugin/bizlogic/interfacepoints/interfacepointbizlogicss.h"
#include "plugins/modelingplugin/bizlogic/interfacepoints/interfacepointstages.h"
#include "plugins/modelingplugin/bizlogic/toolkit/changesource.h"
#include "plugins/modelingplugin/bizlogic/toolkit/interfacecast.h"
#include "plugins/modelingplugin/bizlogic/toolkit/pickstate.h"

namespace drovek::vorla::plugin::modeling {

namespace {

using namespace interfacepoint;
using Points = Zyn::ZynDouble3DPointSequence;

// A drag of the remote manipulator this far from its picked entity, in any coordinate, moves the
// point off the entity.
constexpr double OffPickDistance = 5e-05;

Points onePoint(const Zyn::ZynDouble3DPoint& point) {
    Points points;
    points.push_back(point);
    return points;
}

// What the preview shows in a stage: the colour (none keeps it), where the point stands (none: no
// point), and which of the triad and glyph, the spider and the region markers are shown.
struct Look {
    std::optional<std::uint32_t> colour;
    std::optional<Zyn::ZynDouble3DPoint> anchor;
    bool graphs = false;
    bool spider = false;
    bool markers = false;
};

bool movedOff(const Zyn::ZynDouble3DPoint& from, const Zyn::ZynDouble3DPoint& to) {
    return std::abs(from.x - to.x) >= OffPickDistance || std::abs(from.y - to.y) >= OffPickDistance ||
           std::abs(from.z - to.z) >= OffPickDistance;
}

}  // namespace

// The panel's angles, each left out (taken as 0) while it is not set when `onlySetAngles` says so.
host::EulerAngles InterfacePointBizLogicSS::anglesOf(bool onlySetAngles) const {
    if (!parameters_) {
        return {};
    }
    const auto angle = [onlySetAngles](const SettedFloatValueWraper& value) {
        return onlySetAngles && !value.isSet ? 0.0 : value.value.value;
    };
    return {angle(parameters_->getAlpha()), angle(parameters_->getBeta()), angle(parameters_->getGamma())};
}

host::UTMPosition InterfacePointBizLogicSS::frameFromAngles(bool onlySetAngles) const {
    const host::EulerAngles angles = anglesOf(onlySetAngles);
    return host::UTMPosition(angles.alpha, angles.beta, angles.gamma);
}

void InterfacePointBizLogicSS::axesFrom(const host::UTMPosition& frame) {
    preview_.setAxes(frame.getAxialX(), frame.getAxialY(), frame.getAxialZ());
}

InterfacePointBizLogicSS::Result InterfacePointBizLogicSS::updateAxesAtPoint(
    const Zyn::ZynDouble3DPoint& point) {
    if (!orientation::isIntegCoordSysOff(orientationclient::InterfacePoint)) {
        return Result::failure();
    }
    const auto system = softCast<Zyn::EOM::IEOMCoordSystemInterface>(orientation::getObservedEntity());
    host::UTMPosition frame;
    Result placed =
        system ? host::CoordinateHelper::updateUTMPosForPtInCoord(system, point, frame) : Result::failure();
    if (placed.isOk()) {
        axesFrom(frame);
    }
    return placed;
}

void InterfacePointBizLogicSS::anchorAt(const Zyn::ZynDouble3DPoint& point, const host::UTMPosition& frame) {
    preview_.setPrimaryPoints(onePoint(point));
    if (!updateAxesAtPoint(point).isOk()) {
        axesFrom(frame);
    }
}

Zyn::ZynDouble3DPoint InterfacePointBizLogicSS::regionCentre() const {
    return host::RegionHelper::getBoundingBoxCenter(host::RegionHelper::getRegionPoints(picks_.regions));
}

void InterfacePointBizLogicSS::refreshPreview() {
    const host::UTMPosition frame = frameFromAngles(false);
    Look look;
    switch (stage_) {
        case stage::PickRegions:
            preview_.clear();
            look = {std::nullopt, mousePoint_, !isRemote(), false, false};
            break;
        case stage::RegionsPicked:
            if (!isRemote()) {
                look = {TakenColour, regionCentre(), true, false, false};
            } else if (picks_.hasRemotePoint || !picks_.remoteRegions.empty()) {
                look = {TakenColour, picks_.remotePoint, true, true, false};
            } else {
                look = {CandidateColour, std::nullopt, false, false, false};
            }
            break;
        case stage::PickRemote:
            look = {CandidateColour, mousePoint_, true, true, false};
            break;
        case stage::TurnRegions:
            look = {TakenColour, regionCentre(), true, false, true};
            break;
        case stage::PlaceRemote:
            look = {TakenColour, picks_.remotePoint, true, true, false};
            break;
        default:
            return;
    }
    if (look.colour) {
        preview_.setColor(*look.colour);
    }
    preview_.setSecondaryPoints(
        stage_ == stage::PickRegions ? Points() : host::RegionHelper::getRegionPoints(picks_.regions));
    if (look.anchor) {
        anchorAt(*look.anchor, frame);
    } else {
        preview_.setPrimaryPoints({});
        axesFrom(frame);
    }
    preview_.updateGraphs(true, look.graphs);
    preview_.updateSpider(true, look.spider);
    preview_.updateMaker(true, look.markers);
}

// The manipulators.

void InterfacePointBizLogicSS::createRegionManipulator() {
    transform_.show(RegionManipulator, RegionManipulatorMode, regionCentre());
}

void InterfacePointBizLogicSS::createRemoteManipulator() {
    transform_.show(RemoteManipulator, RemoteManipulatorMode, picks_.remotePoint);
}

// The manipulator's turn becomes the panel's angles, each then set, and the preview's axes.
void InterfacePointBizLogicSS::takeManipulatorAngles(const host::UTMPosition& position) {
    if (parameters_) {
        const host::EulerAngles angles = position.getEulerAngle();
        const auto taken = [](SettedFloatValueWraper value, double angle) {
            value.isSet = true;
            value.value.value = angle;
            return value;
        };
        (void)parameters_->setAlpha(ToolChangeSource, taken(parameters_->getAlpha(), angles.alpha));
        (void)parameters_->setBeta(ToolChangeSource, taken(parameters_->getBeta(), angles.beta));
        (void)parameters_->setGamma(ToolChangeSource, taken(parameters_->getGamma(), angles.gamma));
    }
    axesFrom(position);
}

void InterfacePointBizLogicSS::onTransformPreview(const host::UTMPosition& position) {
    if (stage_ == stage::TurnRegions) {
        takeManipulatorAngles(position);
        preview_.updateGraphs(false, true);
    } else if (stage_ == stage::PlaceRemote) {
        picks_.remotePoint = position.getLocation();
        picks_.hasRemotePoint = true;
        takeManipulatorAngles(position);
        preview_.setColor(CandidateColour);
        preview_.setPrimaryPoints(onePoint(picks_.remotePoint));
        preview_.updateSpider(false, true);
        preview_.updateGraphs(false, true);
    }
}

void InterfacePointBizLogicSS::onTransformDone(host::UTMPosition& position) {
    if (stage_ == stage::PlaceRemote) {
        picks_.remotePoint = position.getLocation();
        picks_.hasRemotePoint = true;
        Zyn::ZynDouble3DPoint picked;
        if (firstPickLocation(0, 0, picks_.remoteRegions, picked) && movedOff(picked, picks_.remotePoint)) {
            picks_.remoteRegions = {};
        }
        takeManipulatorAngles(position);
        preview_.setColor(TakenColour);
        preview_.setPrimaryPoints(onePoint(picks_.remotePoint));
        preview_.updateSpider(false, true);
        preview_.updateGraphs(false, true);
    } else if (stage_ == stage::TurnRegions) {
        // Only the turn of the region manipulator counts: it stays where the point stands.
        takeManipulatorAngles(position);
        const Points& anchored = preview_.primaryPoints();
        position.setLocation(anchored.empty() ? regionCentre() : anchored[0]);
        preview_.updateGraphs(false, true);
    }
}

}  // namespace drovek::vorla::plugin::modeling
