// What the force/moment tool's preview follows beyond its stage: a remote point typed into the
// coordinate panel, the chosen reference constraint's orientation, and the transform manipulator
// while the user drags it.

#include <algorithm>
#include <cmath>

#include "host/api/base/utmposition.h"
#include "host/api/coordinates/coordinatesystems.h"
#include "host/api/loads/constraints.h"
#include "host/api/loads/regions.h"
#include "host/api/units/unitcodes.h"
#include "plugins/modelingplugin/api/iw2coordinputpaneldsinterface.h"
#include "plugins/modelingplugin/api/objectorientationqueries.h"
#include "plugins/modelingplugin/api/setteddynamicvalue.h"
#include "plugins/modelingplugin/bizlogic/loads/forcemoment/forcemomentbizlogicss.h"
#include "plugins/modelingplugin/bizlogic/toolkit/changesource.h"
#include "plugins/modelingplugin/bizlogic/toolkit/interfacecast.h"
#include "plugins/modelingplugin/bizlogic/toolkit/referenceconstraint.h"

namespace drovek::vorla::plugin::modeling {

namespace {

// Largest difference along one axis at which two points still count as the same, to absorb
// rounding in the manipulator's position.
constexpr double SamePoint = 5e-9;
constexpr const char* RotateOnly = "r";

bool isIntegratedOff() {
    return orientation::isCurrentIntegCoordSysOff();
}

}  // namespace

void ForceMomentBizLogicSS::updatePreview() {
    preview_.update(stage_);
}

// A typed point replaces whatever was picked before it, and then either goes straight to an apply
// or moves the tool to the remote stages. Without a coordinate panel behind the parameter service
// nothing changes.
void ForceMomentBizLogicSS::takeRemotePointFromCoordinatePanel() {
    const auto coordinates = softCast<IW2CoordInputPanelDSInterface>(paramService_);
    if (!coordinates) {
        return;
    }
    picks_.remotePoint = coordinates->getCoordValue();
    // The regions belonged to the earlier pick; kept, they would tie the load to geometry the
    // typed point does not come from.
    picks_.remoteRegions.clear();
    picks_.hasRemotePoint = true;
    // In automatic mode the queued apply takes the place of the stage changes, so the tool does
    // not also enter the transform stage.
    if (isAutoApplied()) {
        (void)queueApply();
        return;
    }
    setStage(RemoteGlyph);
    setStage(RemoteTransform);
}

// Brings the orientation service, the panel's angles and the component values into line with the
// constraint named in the panel, then redraws.
void ForceMomentBizLogicSS::syncReferenceConstraintOrientation() {
    if (!paramService_) {
        return;
    }
    const auto found =
        preview_.referenceConstraints.find(paramService_->getSelectedConstraintReferenceName());
    // A name the preview does not know, an empty choice included, clears the selection in both the
    // parameter service and the orientation service.
    if (found == preview_.referenceConstraints.end()) {
        (void)paramService_->setSelectedConstraintReference(ToolChangeSource, {});
        orientation::onReferenceConstraintSelectionChange({}, {});
    } else if (const auto event = softCast<Zyn::EOM::IEOMModelConstraintEventInterface>(found->second)) {
        orientation::onReferenceConstraintSelectionChange(found->second, {});
        // A constraint oriented by angles of its own lends them to the load; one oriented by a
        // coordinate system, or not at all, leaves the panel's angles unset.
        const auto angles = referenceConstraintAngles(event);
        // A constraint with angles 30, 0 and 90 gives three set values, the zero among them; one
        // without angles gives three unset zeros. The set flag, not the number, tells the two
        // zeros apart.
        const auto angle = [&angles](double host::EulerAngles::*member) {
            return angles ? SettedFloatValueWraper(true, (*angles).*member, host::UnitCode::Angle)
                          : SettedFloatValueWraper(false, 0.0, host::UnitCode::Angle);
        };
        IForceMomentParamInterface& param = *paramService_;
        (void)param.setFMAlpha(ToolChangeSource, angle(&host::EulerAngles::alpha));
        (void)param.setFMBeta(ToolChangeSource, angle(&host::EulerAngles::beta));
        (void)param.setFMGamma(ToolChangeSource, angle(&host::EulerAngles::gamma));
        (void)param.setSelectedConstraintReference(ToolChangeSource, found->second);
    }
    // Whether a component reads as set depends on the constraint, so the values are announced
    // again after the selection has been settled, and on each of the paths above.
    paramService_->notifyComponentValues(ToolChangeSource, paramService_->getDefinitionType());
    applyOrientation(isIntegratedOff());
    updatePreview();
}

// Runs while the drag is under way. In the region stage only the angles are taken, as the load
// stays on its regions; in the remote stage the point follows too. Other stages ignore the drag.
void ForceMomentBizLogicSS::onManipulatorPreview(const host::UTMPosition& position) {
    if (stage_ == RegionTransform) {
        manipulators_.storeAngles(position);
        preview_.framePanel(readForceMomentValues(paramService_));
        preview_.glyphs().updateForceMomentGraphs(false, true);
    } else if (stage_ == RemoteTransform) {
        picks_.remotePoint = position.getLocation();
        picks_.hasRemotePoint = true;
        manipulators_.storeAngles(position);
        preview_.framePanel(readForceMomentValues(paramService_));
        // The Unplaced colour marks a point still in motion; onManipulatorTransform changes it to
        // Placed.
        preview_.glyphs().setColor(ForceMomentPreview::Unplaced);
        preview_.glyphs().setPrimaryPoints({picks_.remotePoint});
        preview_.glyphs().updateSpiderPoints(false, true);
        preview_.glyphs().updateForceMomentGraphs(false, true);
    }
}

// Takes the finished transform. The position is passed by reference because the region case writes
// a corrected location back to the caller.
void ForceMomentBizLogicSS::onManipulatorTransform(host::UTMPosition& position) {
    // A chosen reference constraint governs the orientation, so a rotation is dropped before any
    // angle is stored.
    if (manipulators_.transform() && manipulators_.transform()->getCurrentMode() == RotateOnly &&
        !readForceMomentValues(paramService_).referenceConstraintNone) {
        return;
    }
    if (stage_ == RegionTransform) {
        manipulators_.storeAngles(position);
        // Puts the manipulator back on the glyph's first point, or on the centre of the regions'
        // bounding box when there is none: a region load can be turned but not moved.
        const auto& points = preview_.glyphs().primaryPoints();
        position.setLocation(points.empty() ? host::RegionHelper::getBoundingBoxCenter(picks_.regionPoints())
                                            : points[0]);
        preview_.framePanel(readForceMomentValues(paramService_));
        preview_.glyphs().updateForceMomentGraphs(false, true);
    } else if (stage_ == RemoteTransform) {
        picks_.remotePoint = position.getLocation();
        picks_.hasRemotePoint = true;
        Zyn::ZynDouble3DPoint picked;
        // The picked regions are kept only while they still give the dragged point. A move of
        // 0.001 along x exceeds the tolerance and clears them; a difference of 1e-9 on each axis,
        // as after a pure rotation, does not.
        if (resolvePickPoint(0.0F, 0.0F, picks_.remoteRegions, picked)) {
            const Zyn::ZynDouble3DPoint d = picked - picks_.remotePoint;
            if (std::abs(d.x) >= SamePoint || std::abs(d.y) >= SamePoint || std::abs(d.z) >= SamePoint) {
                picks_.remoteRegions.clear();
            }
        }
        manipulators_.storeAngles(position);
        preview_.framePanel(readForceMomentValues(paramService_));
        preview_.glyphs().setColor(ForceMomentPreview::Placed);
        preview_.glyphs().setPrimaryPoints({picks_.remotePoint});
        preview_.glyphs().updateSpiderPoints(false, true);
        preview_.glyphs().updateForceMomentGraphs(false, true);
    }
}

}  // namespace drovek::vorla::plugin::modeling
