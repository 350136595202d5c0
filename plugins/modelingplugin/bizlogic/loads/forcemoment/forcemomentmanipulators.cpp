/*
 * Turns the panel's values into the pose of two manipulators and writes what the user drags back
 * into the panel. Angles travel through `panelAngles` to the transform manipulator and return
 * through `storeAngles`; force and moment components travel through `aimArrow` to the arrow and
 * return through `writeArrowIntoPanel`. The parameter service and the arrow may both be absent, so
 * the methods that use them test for them first. Writes to the panel carry `ToolChangeSource`,
 * which marks them as the tool's own.
 */
#include "plugins/modelingplugin/bizlogic/loads/forcemoment/forcemomentmanipulators.h"

#include <utility>

#include "host/api/base/utmposition.h"
#include "plugins/modelingplugin/api/objectorientationqueries.h"
#include "plugins/modelingplugin/bizlogic/previews/glyphstyle.h"
#include "plugins/modelingplugin/bizlogic/toolkit/changesource.h"

namespace drovek::vorla::plugin::modeling {

namespace {

constexpr const char* RegionManipulator = "Drovek.Vorla.Modeling.ForceMoment.Region";
constexpr const char* RegionMode = host::RotateMode;
constexpr const char* RemoteManipulator = "Drovek.Vorla.Modeling.ForceMoment.Remote.Translate";
constexpr const char* RemoteMode = host::TranslateRotateMode;
constexpr std::uint16_t ForceArrowMode = 989;
constexpr std::uint16_t MomentArrowMode = 987;

// An unset value counts as zero, so a panel with only beta set, to 30, gives the angles 0, 30, 0.
double valueOf(const SettedFloatValueWraper& value) {
    return value.isSet ? value.value.value : 0.0;
}

// Works on a copy of the panel's current value, so whatever else the wrapper holds is kept. The
// flag must be set along with the number, or `valueOf` would still read 0.
SettedFloatValueWraper withValue(SettedFloatValueWraper value, double given) {
    value.isSet = true;
    value.value.value = given;
    return value;
}

}  // namespace

// `param_` refers to the caller's pointer, so that pointer must outlive this object, and a service
// assigned to it later is seen here. The angle callback captures `this`, which ties it to this
// object's address.
ForceMomentManipulators::ForceMomentManipulators(const Param& param, host::UTMHelper::PreviewCallback preview,
                                                 host::UTMHelper::TransformCallback transform)
    : param_(param), transform_([this] { return panelAngles(); }, std::move(preview), std::move(transform)) {}

host::EulerAngles ForceMomentManipulators::panelAngles() const {
    if (!param_) {
        return {};
    }
    return {valueOf(param_->getFMAlpha()), valueOf(param_->getFMBeta()), valueOf(param_->getFMGamma())};
}

void ForceMomentManipulators::showRegionTransform(const Point& at) {
    transform_.show(RegionManipulator, RegionMode, at);
}

void ForceMomentManipulators::showRemoteTransform(const Point& at) {
    transform_.show(RemoteManipulator, RemoteMode, at);
}

void ForceMomentManipulators::storeAngles(const host::UTMPosition& position) const {
    if (!param_) {
        return;
    }
    const host::EulerAngles angles = position.getEulerAngle();
    IForceMomentParamInterface& param = *param_;
    (void)param.setFMAlpha(ToolChangeSource, withValue(param.getFMAlpha(), angles.alpha));
    (void)param.setFMBeta(ToolChangeSource, withValue(param.getFMBeta(), angles.beta));
    (void)param.setFMGamma(ToolChangeSource, withValue(param.getFMGamma(), angles.gamma));
}

void ForceMomentManipulators::releaseArrow() {
    if (arrow_ != nullptr) {
        arrow_->release();
    }
}

void ForceMomentManipulators::aimArrow(const ForceMomentValues& values, bool force) {
    if (arrow_ == nullptr) {
        return;
    }
    if (force) {
        arrow_->setAxisLabels(u"Fx", u"Fy", u"Fz");
    } else {
        arrow_->setAxisLabels(u"Mx", u"My", u"Mz");
    }
    arrow_->setMode(force ? ForceArrowMode : MomentArrowMode);
    arrow_->setOrientation(values.orientation.getMatrix4(), false);
    arrow_->setMagnitude(force ? values.forceMagnitude : values.momentMagnitude);
    arrow_->setArrowDirection(toFloat(force ? values.force : values.moment));
}

void ForceMomentManipulators::showArrow(bool force, const Point* origin) {
    if (!param_ || arrow_ == nullptr) {
        return;
    }
    aimArrow(readForceMomentValues(param_), force);
    // The arrow is aimed even when it stays hidden.
    arrow_->setVisible(!orientation::isCurrentIntegCoordSysOff());
    // Without an origin, the arrow and `arrowOrigin` both stay where they were.
    if (origin != nullptr) {
        arrow_->setLocation(toFloat(*origin));
        // Keeps the double-precision point; the arrow itself gets it narrowed to float.
        arrowOrigin = *origin;
    }
}

void ForceMomentManipulators::hideArrow() {
    if (arrow_ != nullptr) {
        arrow_->setVisible(false);
        // The sphere has its own visibility, which hiding the arrow here does not rely on;
        // `showArrow` does not turn it back on.
        arrow_->setSphereVisible(false);
    }
}

void ForceMomentManipulators::writeArrowIntoPanel(bool force) const {
    if (!param_ || arrow_ == nullptr) {
        return;
    }
    // The arrow points in the view; the panel's components are along the axes of its frame.
    const Zyn::ZynDouble3DPoint vector = arrow_->currentVectorInFrame();
    IForceMomentParamInterface& param = *param_;
    // Only the chosen triple is written; the other keeps its panel values.
    if (force) {
        (void)param.setFX(ToolChangeSource, withValue(param.getFX(), vector.x));
        (void)param.setFY(ToolChangeSource, withValue(param.getFY(), vector.y));
        (void)param.setFZ(ToolChangeSource, withValue(param.getFZ(), vector.z));
    } else {
        (void)param.setMX(ToolChangeSource, withValue(param.getMX(), vector.x));
        (void)param.setMY(ToolChangeSource, withValue(param.getMY(), vector.y));
        (void)param.setMZ(ToolChangeSource, withValue(param.getMZ(), vector.z));
    }
}

}  // namespace drovek::vorla::plugin::modeling
