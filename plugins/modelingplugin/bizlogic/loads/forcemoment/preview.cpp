// The preview of the load Apply would make: the spider from the application point to the regions,
// the markers on the regions, the force and moment arrows and the triad of the load's frame, and
// how the frame follows a chosen coordinate system and the transform manipulator.

#include <algorithm>
#include <cmath>

#include "host/api/loads/constraints.h"
#include "host/api/loads/regions.h"
#include "host/api/manipulator/utmposition.h"
#include "host/api/model/coordinatesystems.h"
#include "host/api/model/typekeys.h"
#include "plugins/modelingplugin/api/iw2coordinputpaneldsinterface.h"
#include "plugins/modelingplugin/api/objectorientationqueries.h"
#include "plugins/modelingplugin/api/setteddynamicvalue.h"
#include "plugins/modelingplugin/bizlogic/loads/forcemoment/forcemomentbizlogicss.h"
#include "plugins/modelingplugin/bizlogic/toolkit/changesource.h"
#include "plugins/modelingplugin/bizlogic/toolkit/interfacecast.h"
#include "plugins/modelingplugin/bizlogic/toolkit/referenceconstraint.h"

namespace drovek::vorla::plugin::modeling {

namespace {

constexpr std::uint32_t Placed = 0xFF00FF;
constexpr std::uint32_t Unplaced = 0xFFFFFF;
constexpr double SamePoint = 5e-9;
constexpr std::int32_t StaticType = 0;
constexpr std::int32_t DynamicType = 1;
constexpr const char* RotateOnly = "r";
constexpr std::uint16_t AngleCode = 61;

bool isIntegratedOff() {
    return orientation::isCurrentIntegCoordSysOff();
}

}  // namespace

void ForceMomentBizLogicSS::framePanel(const ForceMomentValues& values) {
    preview_.setAxes(values.orientation.getAxialX(), values.orientation.getAxialY(),
                     values.orientation.getAxialZ());
    preview_.setForceVector(values.force);
    preview_.setMomentVector(values.moment);
}

void ForceMomentBizLogicSS::frameAt(const Zyn::ZynDouble3DPoint& point, const ForceMomentValues& values) {
    if (!applyCoordinateSystemFrame(point).isOk()) {
        framePanel(values);
    }
}

void ForceMomentBizLogicSS::previewAtRegions(const ForceMomentValues& values, bool spider, bool marker) {
    const Zyn::ZynDouble3DPoint nearest = host::RegionHelper::getNearestPoint(getRegionPoints());
    preview_.setColor(Placed);
    preview_.setSecondaryPoints(getRegionPoints());
    preview_.setPrimaryPoints({nearest});
    frameAt(nearest, values);
    preview_.updateForceMomentGraphs(true, true);
    preview_.updateSpiderPoints(true, spider);
    preview_.updateMaker(true, marker);
}

void ForceMomentBizLogicSS::previewAtRemote(const ForceMomentValues& values, bool spiderVisible,
                                            bool markerVisible) {
    preview_.setColor(Placed);
    preview_.setSecondaryPoints(getRegionPoints());
    preview_.setPrimaryPoints({remotePoint_});
    frameAt(remotePoint_, values);
    preview_.updateForceMomentGraphs(true, true);
    preview_.updateSpiderPoints(true, spiderVisible);
    preview_.updateMaker(true, markerVisible);
}

void ForceMomentBizLogicSS::previewArrowStage(bool force, bool atRemote) {
    const ForceMomentValues values = readForceMomentValues(paramService_);
    const bool integratedOff = isIntegratedOff();
    const Zyn::ZynDouble3DPoint anchor =
        atRemote ? remotePoint_ : host::RegionHelper::getNearestPoint(getRegionPoints());
    if (atRemote) {
        preview_.setGraphNames(force ? false : values.hasForce, force ? values.hasMoment : false);
    } else {
        preview_.setGraphNames(force ? values.hasForce && integratedOff : values.hasForce,
                               force ? values.hasMoment : values.hasMoment && integratedOff);
    }
    preview_.setColor(Placed);
    preview_.setSecondaryPoints(getRegionPoints());
    preview_.setPrimaryPoints({anchor});
    frameAt(anchor, values);
    preview_.updateGraphs(host::entitytype::PreviewGraphForce, force ? integratedOff : true);
    preview_.updateGraphs(host::entitytype::PreviewGraphMoment, force ? true : integratedOff);
    preview_.updateGraphs(host::entitytype::PreviewGraphForceMomentAxis, true);
    preview_.updateSpiderPoints(true, atRemote ? true : integratedOff);
    preview_.updateMaker(true, atRemote ? integratedOff : true);
}

void ForceMomentBizLogicSS::previewBeforeRegions(const ForceMomentValues& values) {
    preview_.clear();
    if (hasRemotePoint_) {
        preview_.setColor(Placed);
        preview_.setPrimaryPoints({remotePoint_});
        frameAt(remotePoint_, values);
        preview_.updateForceMomentGraphs(true, true);
        return;
    }
    // The glyph follows the mouse; through a remote point it waits for the point.
    preview_.setPrimaryPoints({mousePoint_});
    preview_.setGraphNames(values.hasForce, values.hasMoment);
    frameAt(mousePoint_, values);
    preview_.updateForceMomentGraphs(true, !isRemoteApproach());
}

void ForceMomentBizLogicSS::previewPickedRegions(const ForceMomentValues& values) {
    preview_.setGraphNames(values.hasForce, values.hasMoment);
    if (!isRemoteApproach()) {
        previewAtRegions(values, false, false);
    } else if (hasRemotePoint_) {
        previewAtRemote(values, true, false);
    } else {
        preview_.setColor(Unplaced);
        preview_.setSecondaryPoints(getRegionPoints());
        preview_.setPrimaryPoints({});
        framePanel(values);
        preview_.updateForceMomentGraphs(true, false);
        preview_.updateSpiderPoints(true, false);
        preview_.updateMaker(true, false);
    }
}

void ForceMomentBizLogicSS::previewRemotePointPick(const ForceMomentValues& values) {
    preview_.setGraphNames(values.hasForce, values.hasMoment);
    preview_.setColor(Unplaced);
    preview_.setSecondaryPoints(getRegionPoints());
    preview_.setPrimaryPoints({mousePoint_});
    frameAt(mousePoint_, values);
    preview_.updateForceMomentGraphs(true, true);
    preview_.updateSpiderPoints(true, true);
    preview_.updateMaker(true, false);
}

void ForceMomentBizLogicSS::updatePreview() {
    if (stage_ == NotRunning) {
        preview_.tearDown();
        return;
    }
    if (stage_ == Started) {
        preview_.clear();
        return;
    }
    const ForceMomentValues values = readForceMomentValues(paramService_);
    if (stage_ == RegionPick) {
        previewBeforeRegions(values);
    } else if (stage_ == RegionsPicked) {
        previewPickedRegions(values);
    } else if (stage_ == RemotePointPick) {
        previewRemotePointPick(values);
    } else if (stage_ == RegionTransform || stage_ == RegionGlyph) {
        preview_.setGraphNames(values.hasForce, values.hasMoment);
        previewAtRegions(values, false, true);
    } else if (stage_ == RemoteTransform || stage_ == RemoteGlyph) {
        preview_.setGraphNames(values.hasForce, values.hasMoment);
        previewAtRemote(values, true, false);
    } else if (stage_ == RegionForceArrow || stage_ == RegionMomentArrow) {
        previewArrowStage(stage_ == RegionForceArrow, false);
    } else if (stage_ == RemoteForceArrow || stage_ == RemoteMomentArrow) {
        previewArrowStage(stage_ == RemoteForceArrow, true);
    }
}

void ForceMomentBizLogicSS::updateGraphVisibility() {
    bool force = false;
    bool moment = false;
    if (paramService_) {
        IForceMomentParamInterface& param = *paramService_;
        const std::int32_t type = param.getDefinitionType();
        if (type == StaticType) {
            force = param.getFX().isSet || param.getFY().isSet || param.getFZ().isSet;
            moment = param.getMX().isSet || param.getMY().isSet || param.getMZ().isSet;
        } else if (type == DynamicType) {
            force = param.getDFX().flag || param.getDFY().flag || param.getDFZ().flag;
            moment = param.getDMX().flag || param.getDMY().flag || param.getDMZ().flag;
        }
    }
    preview_.setGraphNames(force, moment);
}

// The coordinate system that orients the chosen reference constraint, when one does.
Zyn::ZynSmartPointer<Zyn::EOM::IEOMCoordSystemInterface> ForceMomentBizLogicSS::referenceConstraintSystem()
    const {
    if (!paramService_) {
        return {};
    }
    const auto found = referenceConstraints_.find(paramService_->getSelectedConstraintReferenceName());
    const auto event = found == referenceConstraints_.end()
                           ? Zyn::ZynSmartPointer<Zyn::EOM::IEOMModelConstraintEventInterface>()
                           : softCast<Zyn::EOM::IEOMModelConstraintEventInterface>(found->second);
    return event && !event->hasOrientation() ? event->getCoordinateSystem()
                                             : Zyn::ZynSmartPointer<Zyn::EOM::IEOMCoordSystemInterface>();
}

ForceMomentBizLogicSS::Result ForceMomentBizLogicSS::applyCoordinateSystemFrame(
    const Zyn::ZynDouble3DPoint& point) {
    Zyn::ZynSmartPointer<Zyn::EOM::IEOMCoordSystemInterface> system = referenceConstraintSystem();
    if (!system && isIntegratedOff()) {
        system = softCast<Zyn::EOM::IEOMCoordSystemInterface>(orientation::getObservedEntity());
    }
    if (!system) {
        return Result::failure();
    }
    host::UTMPosition position;
    Result result = host::CoordinateHelper::updateUTMPosForPtInCoord(system, point, position);
    if (result.isOk()) {
        const host::EulerAngles angles = position.getEulerAngle();
        const ForceMomentValues inFrame =
            readForceMomentValuesInFrame(paramService_, {angles.alpha, angles.beta, angles.gamma});
        framePanel(inFrame);
    }
    return result;
}

void ForceMomentBizLogicSS::takeRemotePointFromCoordinatePanel() {
    const auto coordinates = softCast<IW2CoordInputPanelDSInterface>(paramService_);
    if (!coordinates) {
        return;
    }
    remotePoint_ = coordinates->getCoordValue();
    remoteRegions_.clear();
    hasRemotePoint_ = true;
    if (isAutoApplied()) {
        (void)queueApply();
        return;
    }
    setStage(RemoteGlyph);
    setStage(RemoteTransform);
}

void ForceMomentBizLogicSS::syncReferenceConstraintOrientation() {
    if (!paramService_) {
        return;
    }
    const auto found = referenceConstraints_.find(paramService_->getSelectedConstraintReferenceName());
    if (found == referenceConstraints_.end()) {
        (void)paramService_->setSelectedConstraintReference(ToolChangeSource, {});
        orientation::onReferenceConstraintSelectionChange({}, {});
    } else if (const auto event = softCast<Zyn::EOM::IEOMModelConstraintEventInterface>(found->second)) {
        orientation::onReferenceConstraintSelectionChange(found->second, {});
        // A constraint oriented by angles of its own lends them to the load; one oriented by a
        // coordinate system, or not at all, leaves the panel's angles unset.
        const auto angles = referenceConstraintAngles(event);
        const auto angle = [&angles](double host::EulerAngles::*member) {
            return angles ? SettedFloatValueWraper(true, (*angles).*member, AngleCode)
                          : SettedFloatValueWraper(false, 0.0, AngleCode);
        };
        IForceMomentParamInterface& param = *paramService_;
        (void)param.setFMAlpha(ToolChangeSource, angle(&host::EulerAngles::alpha));
        (void)param.setFMBeta(ToolChangeSource, angle(&host::EulerAngles::beta));
        (void)param.setFMGamma(ToolChangeSource, angle(&host::EulerAngles::gamma));
        (void)param.setSelectedConstraintReference(ToolChangeSource, found->second);
    }
    paramService_->notifyComponentValues(ToolChangeSource, paramService_->getDefinitionType());
    applyOrientation(isIntegratedOff());
    updatePreview();
}

void ForceMomentBizLogicSS::storeAngles(const host::UTMPosition& position) {
    if (!paramService_) {
        return;
    }
    const host::EulerAngles angles = position.getEulerAngle();
    const auto set = [](SettedFloatValueWraper value, double angle) {
        value.isSet = true;
        value.value.value = angle;
        return value;
    };
    IForceMomentParamInterface& param = *paramService_;
    (void)param.setFMAlpha(ToolChangeSource, set(param.getFMAlpha(), angles.alpha));
    (void)param.setFMBeta(ToolChangeSource, set(param.getFMBeta(), angles.beta));
    (void)param.setFMGamma(ToolChangeSource, set(param.getFMGamma(), angles.gamma));
}

void ForceMomentBizLogicSS::onManipulatorPreview(const host::UTMPosition& position) {
    if (stage_ == RegionTransform) {
        storeAngles(position);
        framePanel(readForceMomentValues(paramService_));
        preview_.updateForceMomentGraphs(false, true);
    } else if (stage_ == RemoteTransform) {
        remotePoint_ = position.getLocation();
        hasRemotePoint_ = true;
        storeAngles(position);
        framePanel(readForceMomentValues(paramService_));
        preview_.setColor(Unplaced);
        preview_.setPrimaryPoints({remotePoint_});
        preview_.updateSpiderPoints(false, true);
        preview_.updateForceMomentGraphs(false, true);
    }
}

void ForceMomentBizLogicSS::onManipulatorTransform(host::UTMPosition& position) {
    if (utmHelper_ && utmHelper_->getCurrentMode() == RotateOnly &&
        !readForceMomentValues(paramService_).referenceConstraintNone) {
        return;
    }
    if (stage_ == RegionTransform) {
        storeAngles(position);
        const auto& points = preview_.primaryPoints();
        position.setLocation(points.empty() ? host::RegionHelper::getBoundingBoxCenter(getRegionPoints())
                                            : points[0]);
        framePanel(readForceMomentValues(paramService_));
        preview_.updateForceMomentGraphs(false, true);
    } else if (stage_ == RemoteTransform) {
        remotePoint_ = position.getLocation();
        hasRemotePoint_ = true;
        Zyn::ZynDouble3DPoint picked;
        if (resolvePickPoint(0.0F, 0.0F, remoteRegions_, picked)) {
            const Zyn::ZynDouble3DPoint d = picked - remotePoint_;
            if (std::abs(d.x) >= SamePoint || std::abs(d.y) >= SamePoint || std::abs(d.z) >= SamePoint) {
                remoteRegions_.clear();
            }
        }
        storeAngles(position);
        framePanel(readForceMomentValues(paramService_));
        preview_.setColor(Placed);
        preview_.setPrimaryPoints({remotePoint_});
        preview_.updateSpiderPoints(false, true);
        preview_.updateForceMomentGraphs(false, true);
    }
}

}  // namespace drovek::vorla::plugin::modeling
