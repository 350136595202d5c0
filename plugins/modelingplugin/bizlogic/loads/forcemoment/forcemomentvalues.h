#pragma once
// The force and moment that the force/moment panel holds, as the tool's preview, dimension box and
// arrow manipulator need them: both vectors in the global frame, their lengths, and whether the
// panel gives any component, turned by the load's orientation.

#include "framework/bindings/zynpoint3d.h"
#include "framework/bindings/zynsmartpointer.h"
#include "host/api/base/utmposition.h"
#include "plugins/modelingplugin/api/iforcemomentparaminterface.h"

namespace drovek::vorla::plugin::modeling {

struct ForceMomentValues {
    // False when there is no parameter service to read.
    bool valid = false;
    Zyn::ZynDouble3DPoint force{0.0, 0.0, 0.0};
    Zyn::ZynDouble3DPoint moment{0.0, 0.0, 0.0};
    double forceMagnitude = 0.0;
    double momentMagnitude = 0.0;
    // A component read from the panel is not zero.
    bool hasForce = false;
    bool hasMoment = false;
    // A static load gives at least one component.
    bool forceSet = false;
    bool momentSet = false;
    bool referenceConstraintNone = true;
    host::UTMPosition orientation;
};

using ParamPointer = Zyn::ZynSmartPointer<IForceMomentParamInterface>;

// The panel's values, turned by the panel's orientation angles.
ForceMomentValues readForceMomentValues(const ParamPointer& param);
// The same, turned by the given z-x-z angles instead.
ForceMomentValues readForceMomentValuesInFrame(const ParamPointer& param,
                                               const Zyn::ZynDouble3DPoint& angles);
// The panel's values in the load's own frame, as its components give them: what the arrow's
// component arrows and arcs stand for, and so what its dimension box shows and takes back.
ForceMomentValues readForceMomentComponents(const ParamPointer& param);

}  // namespace drovek::vorla::plugin::modeling
