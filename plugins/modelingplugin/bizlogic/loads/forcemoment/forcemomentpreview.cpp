/*
 * Turns the stage and the panel's values into glyph settings. update() picks one drawing method
 * per stage, and each method gives the glyph manager its colour, points and frame before the
 * update calls show or hide the arrows, spider and markers. Every frame goes through framePanel(),
 * fed either with the panel's own angles or with those of a coordinate system at the application
 * point. The picks and the parameter service belong to the tool and are only read here, so a
 * change in either shows at the next update().
 */
#include "plugins/modelingplugin/bizlogic/loads/forcemoment/forcemomentpreview.h"

#include "host/api/base/utmposition.h"
#include "host/api/coordinates/coordinatesystems.h"
#include "host/api/keys/forcemoment.h"
#include "host/api/loads/constraints.h"
#include "host/api/loads/regions.h"
#include "host/api/manipulator/generalizedpoint.h"
#include "plugins/modelingplugin/api/objectorientationqueries.h"
#include "plugins/modelingplugin/api/setteddynamicvalue.h"
#include "plugins/modelingplugin/bizlogic/toolkit/interfacecast.h"

namespace drovek::vorla::plugin::modeling {

namespace {

// updateGraphVisibility() tells the two load definitions apart by these values; any other value
// leaves both arrows off.
constexpr std::int32_t StaticType = 0;
constexpr std::int32_t DynamicType = 1;
// The rows and columns of the frame a generalized point keeps.
constexpr std::size_t FrameSide = 4;

// Asked anew at each use, because it decides two things: which graphs an arrow stage keeps
// showing, and whether the observed entity may give the frame.
bool isIntegratedOff() {
    return orientation::isCurrentIntegCoordSysOff();
}

}  // namespace

// Both arguments are kept as references, so they must outlive the preview. In return, a parameter
// pointer that the tool sets or resets later is seen here without telling the preview, which is
// why the methods test it for null each time.
ForceMomentPreview::ForceMomentPreview(const Param& param, const ForceMomentPicks& picks)
    : param_(param), picks_(picks) {}

// The old entity is dropped even when no manager is there to make a new one, so remotePointEntity_
// may be null afterwards.
void ForceMomentPreview::createRemotePointEntity() {
    const auto manager = host::GeneralizedPoints::manager();
    remotePointEntity_ = manager ? manager->createPointEntity() : RemotePointEntity();
    if (!remotePointEntity_) {
        return;
    }
    // Sixteen values, row by row: with a side of 4 the ones fall at indexes 0, 5, 10 and 15. The
    // identity is symmetric, so row or column order makes no difference here.
    Zyn::ZynSequence<double> identity;
    for (std::size_t row = 0; row < FrameSide; ++row) {
        for (std::size_t column = 0; column < FrameSide; ++column) {
            identity.push_back(row == column ? 1.0 : 0.0);
        }
    }
    remotePointEntity_->setMatrix(identity);
}

// Without a parameter service the load counts as applied directly at the regions.
bool ForceMomentPreview::isRemote() const {
    return param_ && param_->isRemoteApproach();
}

// The vectors in the values are already turned by the same orientation that gives the three axes,
// so arrows and triad agree only when all of them come from one ForceMomentValues.
void ForceMomentPreview::framePanel(const ForceMomentValues& values) {
    glyphs_.setAxes(values.orientation.getAxialX(), values.orientation.getAxialY(),
                    values.orientation.getAxialZ());
    glyphs_.setForceVector(values.force);
    glyphs_.setMomentVector(values.moment);
}

// The panel's frame is the fallback both when no coordinate system is chosen and when the host
// cannot convert the point. The point takes part in the conversion, so whoever moves the glyph has
// to call this again with the new point.
void ForceMomentPreview::frameAt(const Zyn::ZynDouble3DPoint& point, const ForceMomentValues& values) {
    if (!applyCoordinateSystemFrame(point).isOk()) {
        framePanel(values);
    }
}

// The arrow names are not set here, so the caller calls setGraphNames() first. One anchor serves
// as both the drawn point and the point of the frame.
void ForceMomentPreview::previewAtRegions(const ForceMomentValues& values, bool spider, bool marker) {
    const Zyn::ZynDouble3DPoint nearest = picks_.regionAnchor();
    glyphs_.setColor(Placed);
    glyphs_.setSecondaryPoints(picks_.regionPoints());
    glyphs_.setPrimaryPoints({nearest});
    frameAt(nearest, values);
    glyphs_.updateForceMomentGraphs(true, true);
    glyphs_.updateSpiderPoints(true, spider);
    glyphs_.updateMaker(true, marker);
}

// Reads the remote point without testing hasRemotePoint: previewPickedRegions() tests it before
// calling, while the remote stages count on the point having been taken before they are entered.
void ForceMomentPreview::previewAtRemote(const ForceMomentValues& values, bool spiderVisible,
                                         bool markerVisible) {
    glyphs_.setColor(Placed);
    glyphs_.setSecondaryPoints(picks_.regionPoints());
    glyphs_.setPrimaryPoints({picks_.remotePoint});
    frameAt(picks_.remotePoint, values);
    glyphs_.updateForceMomentGraphs(true, true);
    glyphs_.updateSpiderPoints(true, spiderVisible);
    glyphs_.updateMaker(true, markerVisible);
}

// Hides the glyph of the arrow being aimed and keeps the other one. At the remote point the aimed
// arrow is always unnamed; at the regions it stays if the integrated coordinate system is off. For
// example, aiming the force at the regions with that system on gives names (false, hasMoment),
// hides the force graph and the spider, and keeps the moment graph and the markers.
void ForceMomentPreview::previewArrowStage(bool force, bool atRemote) {
    const ForceMomentValues values = readForceMomentValues(param_);
    const bool integratedOff = isIntegratedOff();
    const Zyn::ZynDouble3DPoint anchor = atRemote ? picks_.remotePoint : picks_.regionAnchor();
    if (atRemote) {
        glyphs_.setGraphNames(force ? false : values.hasForce, force ? values.hasMoment : false);
    } else {
        glyphs_.setGraphNames(force ? values.hasForce && integratedOff : values.hasForce,
                              force ? values.hasMoment : values.hasMoment && integratedOff);
    }
    glyphs_.setColor(Placed);
    glyphs_.setSecondaryPoints(picks_.regionPoints());
    glyphs_.setPrimaryPoints({anchor});
    frameAt(anchor, values);
    glyphs_.updateGraphs(host::entitytype::PreviewGraphForce, force ? integratedOff : true);
    glyphs_.updateGraphs(host::entitytype::PreviewGraphMoment, force ? true : integratedOff);
    glyphs_.updateGraphs(host::entitytype::PreviewGraphForceMomentAxis, true);
    glyphs_.updateSpiderPoints(true, atRemote ? true : integratedOff);
    glyphs_.updateMaker(true, atRemote ? integratedOff : true);
}

// With no regions there are no secondary points to draw. A remote point that is already placed
// wins over the mouse, so the glyph stays there while regions are picked.
void ForceMomentPreview::previewBeforeRegions(const ForceMomentValues& values) {
    glyphs_.clear();
    if (picks_.hasRemotePoint) {
        glyphs_.setColor(Placed);
        glyphs_.setPrimaryPoints({picks_.remotePoint});
        frameAt(picks_.remotePoint, values);
        glyphs_.updateForceMomentGraphs(true, true);
        return;
    }
    // The glyph follows the mouse; through a remote point it waits for the point.
    glyphs_.setPrimaryPoints({mousePoint});
    glyphs_.setGraphNames(values.hasForce, values.hasMoment);
    frameAt(mousePoint, values);
    glyphs_.updateForceMomentGraphs(true, !isRemote());
}

// Three cases: a direct load stands at the region anchor, a remote load with a point stands at
// that point, and a remote load without one shows its region points but no arrows or spider.
void ForceMomentPreview::previewPickedRegions(const ForceMomentValues& values) {
    glyphs_.setGraphNames(values.hasForce, values.hasMoment);
    if (!isRemote()) {
        previewAtRegions(values, false, false);
    } else if (picks_.hasRemotePoint) {
        previewAtRemote(values, true, false);
    } else {
        // There is no application point yet, so the primary points are emptied and the panel's
        // frame is used directly, as a coordinate system could only be evaluated at a point.
        glyphs_.setColor(Unplaced);
        glyphs_.setSecondaryPoints(picks_.regionPoints());
        glyphs_.setPrimaryPoints({});
        framePanel(values);
        glyphs_.updateForceMomentGraphs(true, false);
        glyphs_.updateSpiderPoints(true, false);
        glyphs_.updateMaker(true, false);
    }
}

// The mouse stands in for the point still to be picked, so the spider already runs from there to
// the regions. The unplaced colour tells it from a point that has been taken.
void ForceMomentPreview::previewRemotePointPick(const ForceMomentValues& values) {
    glyphs_.setGraphNames(values.hasForce, values.hasMoment);
    glyphs_.setColor(Unplaced);
    glyphs_.setSecondaryPoints(picks_.regionPoints());
    glyphs_.setPrimaryPoints({mousePoint});
    frameAt(mousePoint, values);
    glyphs_.updateForceMomentGraphs(true, true);
    glyphs_.updateSpiderPoints(true, true);
    glyphs_.updateMaker(true, false);
}

// The first two stages return before the parameter service is read. A stage value outside the
// enumeration changes nothing on screen.
void ForceMomentPreview::update(std::uint32_t stage) {
    if (stage == NotRunning) {
        glyphs_.tearDown();
        return;
    }
    if (stage == Started) {
        glyphs_.clear();
        return;
    }
    const ForceMomentValues values = readForceMomentValues(param_);
    if (stage == RegionPick) {
        previewBeforeRegions(values);
    } else if (stage == RegionsPicked) {
        previewPickedRegions(values);
    } else if (stage == RemotePointPick) {
        previewRemotePointPick(values);
    } else if (stage == RegionTransform || stage == RegionGlyph) {
        glyphs_.setGraphNames(values.hasForce, values.hasMoment);
        previewAtRegions(values, false, true);
    } else if (stage == RemoteTransform || stage == RemoteGlyph) {
        glyphs_.setGraphNames(values.hasForce, values.hasMoment);
        previewAtRemote(values, true, false);
    } else if (stage == RegionForceArrow || stage == RegionMomentArrow) {
        // The first argument is true for the force arrow and false for the moment arrow; the
        // second names the side, regions or remote point.
        previewArrowStage(stage == RegionForceArrow, false);
    } else if (stage == RemoteForceArrow || stage == RemoteMomentArrow) {
        previewArrowStage(stage == RemoteForceArrow, true);
    }
}

// Goes by whether a component is given, not by its size. FX entered as 0 names the force arrow
// here, while hasForce from readForceMomentValues() is false for it. A null parameter service
// names neither.
void ForceMomentPreview::updateGraphVisibility() {
    bool force = false;
    bool moment = false;
    if (param_) {
        IForceMomentParamInterface& param = *param_;
        const std::int32_t type = param.getDefinitionType();
        if (type == StaticType) {
            force = param.getFX().isSet || param.getFY().isSet || param.getFZ().isSet;
            moment = param.getMX().isSet || param.getMY().isSet || param.getMZ().isSet;
        } else if (type == DynamicType) {
            force = param.getDFX().flag || param.getDFY().flag || param.getDFZ().flag;
            moment = param.getDMX().flag || param.getDMY().flag || param.getDMZ().flag;
        }
    }
    glyphs_.setGraphNames(force, moment);
}

// The coordinate system that orients the chosen reference constraint, when one does.
Zyn::ZynSmartPointer<Zyn::EOM::IEOMCoordSystemInterface> ForceMomentPreview::referenceConstraintSystem()
    const {
    if (!param_) {
        return {};
    }
    // A name that is not in the map, or an entity that is no constraint event, ends up as a null
    // event and so as no system.
    const auto found = referenceConstraints.find(param_->getSelectedConstraintReferenceName());
    const auto event = found == referenceConstraints.end()
                           ? Zyn::ZynSmartPointer<Zyn::EOM::IEOMModelConstraintEventInterface>()
                           : softCast<Zyn::EOM::IEOMModelConstraintEventInterface>(found->second);
    // A constraint with an orientation of its own does not hand over its coordinate system.
    return event && !event->hasOrientation() ? event->getCoordinateSystem()
                                             : Zyn::ZynSmartPointer<Zyn::EOM::IEOMCoordSystemInterface>();
}

// The reference constraint's system comes first; the observed entity is asked only when there is
// none and the integrated system is off.
Zyn::ZynResult_22_3 ForceMomentPreview::applyCoordinateSystemFrame(const Zyn::ZynDouble3DPoint& point) {
    Zyn::ZynSmartPointer<Zyn::EOM::IEOMCoordSystemInterface> system = referenceConstraintSystem();
    if (!system && isIntegratedOff()) {
        system = softCast<Zyn::EOM::IEOMCoordSystemInterface>(orientation::getObservedEntity());
    }
    if (!system) {
        return Zyn::ZynResult_22_3::failure();
    }
    host::UTMPosition position;
    Zyn::ZynResult_22_3 result = host::CoordinateHelper::updateUTMPosForPtInCoord(system, point, position);
    if (result.isOk()) {
        // The system's angles at this point replace the panel's, and the components are read again
        // so that they are turned by them. On a failed conversion the glyph's frame is left as it
        // was.
        const host::EulerAngles angles = position.getEulerAngle();
        const ForceMomentValues inFrame =
            readForceMomentValuesInFrame(param_, {angles.alpha, angles.beta, angles.gamma});
        framePanel(inFrame);
    }
    return result;
}

}  // namespace drovek::vorla::plugin::modeling
