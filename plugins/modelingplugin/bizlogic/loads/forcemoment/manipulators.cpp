// The force/moment tool's manipulators: the transform manipulator that orients the load at the
// regions or moves the remote point, and the arrow manipulator that aims the force or the moment.

#include "host/api/display/pluginmath.h"
#include "host/api/geometry/geomentities.h"
#include "host/api/loads/regions.h"
#include "host/api/manipulator/rotationhelper.h"
#include "host/api/manipulator/utmhelper.h"
#include "host/api/model/typekeys.h"
#include "host/api/selection/selectfilter.h"
#include "plugins/modelingplugin/api/objectorientationqueries.h"
#include "plugins/modelingplugin/bizlogic/gesture/entityconversion.h"
#include "plugins/modelingplugin/bizlogic/loads/forcemoment/forcemomentbizlogicss.h"
#include "plugins/modelingplugin/bizlogic/toolkit/arrowsnapping.h"
#include "plugins/modelingplugin/bizlogic/toolkit/changesource.h"

namespace drovek::vorla::plugin::modeling {

namespace {

constexpr const char* RegionManipulator = "Drovek.Vorla.Modeling.ForceMoment.Region";
constexpr const char* RegionMode = host::RotateMode;
constexpr const char* RemoteManipulator = "Drovek.Vorla.Modeling.ForceMoment.Remote.Translate";
constexpr const char* RemoteMode = host::TranslateRotateMode;
constexpr std::uint16_t ForceArrowMode = 989;
constexpr std::uint16_t MomentArrowMode = 987;
constexpr std::int64_t TailPiece = static_cast<std::int64_t>(host::ArrowPart::Tail);

double valueOf(const SettedFloatValueWraper& value) {
    return value.isSet ? value.value.value : 0.0;
}

std::uint32_t arrowTailId() {
    return host::filterTypeId(icu::UnicodeString(host::entitytype::FMManipulatorArrowTail));
}

}  // namespace

host::UTMPosition ForceMomentBizLogicSS::panelPosition(const Zyn::ZynDouble3DPoint& location) {
    host::UTMPosition position;
    position.setLocation(location);
    if (paramService_) {
        position.setEulerAngle(valueOf(paramService_->getFMAlpha()), valueOf(paramService_->getFMBeta()),
                               valueOf(paramService_->getFMGamma()));
    }
    return position;
}

void ForceMomentBizLogicSS::showTransformAt(const char* name, const char* mode,
                                            const Zyn::ZynDouble3DPoint& location) {
    utmHelper_ = std::make_shared<host::UTMHelper>(name);
    utmHelper_->setPreviewCallback(
        [this](const host::UTMPosition& position) { onManipulatorPreview(position); });
    utmHelper_->setTransformCallback(
        [this](host::UTMPosition& position) { onManipulatorTransform(position); });
    utmHelper_->setMode(mode);
    utmHelper_->setPosition(panelPosition(location));
    if (!orientation::isCurrentIntegCoordSysOff()) {
        utmHelper_->show();
    }
}

void ForceMomentBizLogicSS::showRegionTransformManipulator() {
    showTransformAt(RegionManipulator, RegionMode, host::RegionHelper::getNearestPoint(getRegionPoints()));
}

void ForceMomentBizLogicSS::showRemoteTransformManipulator() {
    showTransformAt(RemoteManipulator, RemoteMode, remotePoint_);
}

void ForceMomentBizLogicSS::releaseTransformManipulator() {
    utmHelper_.reset();
}

void ForceMomentBizLogicSS::aimArrow(const ForceMomentValues& values, bool force) {
    if (manipulator_ == nullptr) {
        return;
    }
    if (force) {
        manipulator_->setAxisLabels(u"Fx", u"Fy", u"Fz");
    } else {
        manipulator_->setAxisLabels(u"Mx", u"My", u"Mz");
    }
    manipulator_->setMode(force ? ForceArrowMode : MomentArrowMode);
    manipulator_->setOrientation(values.orientation.getMatrix4(), false);
    manipulator_->setMagnitude(force ? values.forceMagnitude : values.momentMagnitude);
    manipulator_->setArrowDirection(toFloat(force ? values.force : values.moment));
}

void ForceMomentBizLogicSS::showForceManipulator() {
    showArrow(true);
}

void ForceMomentBizLogicSS::showMomentManipulator() {
    showArrow(false);
}

void ForceMomentBizLogicSS::showArrow(bool force) {
    if (!paramService_ || manipulator_ == nullptr) {
        return;
    }
    const ForceMomentValues values = readForceMomentValues(paramService_);
    aimArrow(values, force);
    manipulator_->setVisible(!orientation::isCurrentIntegCoordSysOff());
    const auto& points = preview_.primaryPoints();
    if (!points.empty()) {
        manipulator_->setLocation(toFloat(points[0]));
        arrowOrigin_ = points[0];
    }
    initSnapFinder();
}

void ForceMomentBizLogicSS::hideArrow() {
    if (manipulator_ != nullptr) {
        manipulator_->setVisible(false);
        manipulator_->setSphereVisible(false);
    }
    preview_.updateForceMomentGraphs(true, true);
    stopSnapping();
    releaseSnapFinder();
}

ForceMomentBizLogicSS::Result ForceMomentBizLogicSS::onArrowPress(const Event& event,
                                                                  const EntityList& picks) {
    manipulatorDragged_ = true;
    const References references = entRefListToSeq(picks);
    if (stage_ < RegionForceArrow || references.empty()) {
        return Result::failure();
    }
    snapForArrowDrag(*snapFinder_);
    const host::EntityReference& first = references[0];
    if (host::filterTypeId(first) == arrowTailId() && first.subId() == TailPiece) {
        startSnapping(event.x, event.y);
        if (manipulator_ != nullptr) {
            manipulator_->setSphereVisible(true);
        }
    }
    return Result::failure();
}

ForceMomentBizLogicSS::Result ForceMomentBizLogicSS::onDragGesture(const Event& event,
                                                                   const EntityList& picks) {
    if (stage_ == RegionTransform || stage_ == RemoteTransform) {
        return forwardToTransform(event, picks);
    }
    if (stage_ == RegionPick) {
        if (isRemoteApproach()) {
            return {};
        }
        const Zyn::ZynFloat3DPoint mouse = host::PluginMath::mousePoint(event.x, event.y);
        mousePoint_ = {mouse.x, mouse.y, mouse.z};
        preview_.setPrimaryPoints({mousePoint_});
        (void)applyCoordinateSystemFrame(mousePoint_);
        preview_.updateForceMomentGraphs(true, true);
        return {};
    }
    if (stage_ < RegionForceArrow || manipulator_ == nullptr) {
        return Result::failure();
    }
    const References references = entRefListToSeq(picks);
    if (references.empty() || host::filterTypeId(references[0]) != arrowTailId()) {
        return Result::failure();
    }
    float originX = 0.0F;
    float originY = 0.0F;
    (void)host::PluginMath::modelPoint2ScreenPoint(toFloat(arrowOrigin_), originX, originY);
    (void)snapFinder_->snapBox(static_cast<float>(event.x), static_cast<float>(event.y));
    if (static_cast<float>(event.x) != originX || static_cast<float>(event.y) != originY) {
        host::RotationHelper rotation;
        rotation.setCenter(arrowOrigin_);
        rotation.setRadius(manipulator_->getPreviewSphereRadius());
        (void)rotation.dragTo(static_cast<float>(event.x), static_cast<float>(event.y));
        manipulator_->setArrowDirection(toFloat(rotation.targetDirection()));
    }
    return Result::failure();
}

ForceMomentBizLogicSS::Result ForceMomentBizLogicSS::onTransformGesture(const Event& event,
                                                                        const EntityList& picks) {
    if (stage_ == RegionTransform || stage_ == RemoteTransform) {
        return forwardToTransform(event, picks);
    }
    return Result::failure();
}

void ForceMomentBizLogicSS::writeArrowIntoPanel(bool force) {
    if (!paramService_ || manipulator_ == nullptr) {
        return;
    }
    const Zyn::ZynDouble3DPoint vector = manipulator_->currentVector();
    IForceMomentParamInterface& param = *paramService_;
    const auto write = [](SettedFloatValueWraper value, double component) {
        value.isSet = true;
        value.value.value = component;
        return value;
    };
    if (force) {
        (void)param.setFX(ToolChangeSource, write(param.getFX(), vector.x));
        (void)param.setFY(ToolChangeSource, write(param.getFY(), vector.y));
        (void)param.setFZ(ToolChangeSource, write(param.getFZ(), vector.z));
    } else {
        (void)param.setMX(ToolChangeSource, write(param.getMX(), vector.x));
        (void)param.setMY(ToolChangeSource, write(param.getMY(), vector.y));
        (void)param.setMZ(ToolChangeSource, write(param.getMZ(), vector.z));
    }
}

}  // namespace drovek::vorla::plugin::modeling
