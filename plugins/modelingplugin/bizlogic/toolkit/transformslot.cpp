/*
 * Makes, places and turns the manipulator of a tool's transform stage. The callbacks and the angle
 * source are kept from construction, so each show() can wire a new manipulator the same way.
 * Positions are built by panelPosition, which asks for the panel's angles at that moment; after
 * the angles change, followPanelAngles must be called to turn a manipulator already standing.
 */
#include "plugins/modelingplugin/bizlogic/toolkit/transformslot.h"

#include <utility>

#include "host/api/connections/selectionparser.h"
#include "plugins/modelingplugin/api/objectorientationqueries.h"

namespace drovek::vorla::plugin::modeling {

bool continueOnOwnHandles(host::UTMHelper& manipulator, const host::EntityReferenceSequence& picks,
                          const host::GestureEventParameter& event) {
    host::TransformParam parameter = host::TransformParam::of(event);
    return manipulator.transformContinue(
        host::SelectionParser::getEntRefsForTypes(picks, manipulator.getUTMTypeId()), parameter);
}

TransformSlot::TransformSlot(PanelAngles panelAngles, host::UTMHelper::PreviewCallback preview,
                             host::UTMHelper::TransformCallback transform)
    : panelAngles_(std::move(panelAngles)), preview_(std::move(preview)), transform_(std::move(transform)) {}

void TransformSlot::show(const char* name, const char* mode, const Zyn::ZynDouble3DPoint& at) {
    // Replaces the manipulator held so far. Callbacks, mode and position are set before show(), so
    // it never appears unplaced.
    manipulator_ = std::make_shared<host::UTMHelper>(name);
    manipulator_->setPreviewCallback(preview_);
    manipulator_->setTransformCallback(transform_);
    manipulator_->setMode(mode);
    manipulator_->setPosition(panelPosition(at));
    // Even when show() is skipped the manipulator is kept, so get() answers it and placeAt still
    // moves it.
    if (!orientation::isCurrentIntegCoordSysOff()) {
        manipulator_->show();
    }
}

host::UTMPosition TransformSlot::panelPosition(const Zyn::ZynDouble3DPoint& location) const {
    host::UTMPosition position;
    position.setLocation(location);
    const host::EulerAngles angles = panelAngles_();
    position.setEulerAngle(angles.alpha, angles.beta, angles.gamma);
    return position;
}

void TransformSlot::placeAt(const Zyn::ZynDouble3DPoint& location) {
    if (manipulator_) {
        manipulator_->setPosition(panelPosition(location));
    }
}

void TransformSlot::followPanelAngles() {
    if (manipulator_) {
        // The location is read back from the manipulator, so only the angles change.
        placeAt(manipulator_->getPosition().getLocation());
    }
}

}  // namespace drovek::vorla::plugin::modeling
