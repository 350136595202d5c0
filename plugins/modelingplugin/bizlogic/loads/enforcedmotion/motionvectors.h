#pragma once
// The translation and rotation an enforced-motion panel describes, in the model's global frame:
// from the selected definition's static components, or for a dynamic definition a unit in each
// direction whose table is switched on; a motion with no direction points along X. The vectors
// drive the tool's preview and arrow manipulator.

#include <optional>

#include "framework/bindings/zynpoint3d.h"
#include "host/api/base/utmposition.h"
#include "plugins/modelingplugin/api/ienforcedmotiondatainterface.h"

namespace drovek::vorla::plugin::modeling {

// Components closer to 0 than this count as zero.
inline constexpr double MotionTolerance = 5e-9;

struct EnforcedMotionVectors {
    bool valid = false;
    Zyn::ZynDouble3DPoint translation;
    Zyn::ZynDouble3DPoint rotation;
    double translationMagnitude = 0.0;
    double rotationMagnitude = 0.0;
    // Some component is at least the tolerance, before a motion without one is pointed along X.
    bool hasTranslation = false;
    bool hasRotation = false;
    // Some static component is set in the panel.
    bool translationEnabled = false;
    bool rotationEnabled = false;
    bool noReferenceConstraint = true;
    host::UTMPosition orientation;
};

// The motion of `data`, oriented by the panel's angles or by `angles` (alpha, beta, gamma); the
// defaults without data.
EnforcedMotionVectors computeMotionVectors(IEnforcedMotionDataInterface* data,
                                           const std::optional<Zyn::ZynDouble3DPoint>& angles = std::nullopt);
// The motion along the panel's own axes, unturned by its angles: what the arrow's component arrows
// and arcs stand for, and so what its dimension box shows and takes back.
EnforcedMotionVectors computeMotionComponents(IEnforcedMotionDataInterface* data);

}  // namespace drovek::vorla::plugin::modeling
