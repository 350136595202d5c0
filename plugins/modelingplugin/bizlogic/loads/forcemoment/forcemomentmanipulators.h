#pragma once
// The force/moment tool's two manipulators: the transform manipulator that orients the load at the
// regions or moves the remote point, made when a transform stage begins and dropped when it ends,
// and the host's arrow manipulator that aims the force or the moment. Both take their frame from
// the panel's angles, and what the user drags goes back into the panel as the tool's own change.

#include "framework/bindings/zynpoint3d.h"
#include "framework/bindings/zynsmartpointer.h"
#include "host/api/manipulator/forcemomentmanipulator.h"
#include "host/api/manipulator/utmhelper.h"
#include "plugins/modelingplugin/api/iforcemomentparaminterface.h"
#include "plugins/modelingplugin/bizlogic/loads/forcemoment/forcemomentvalues.h"
#include "plugins/modelingplugin/bizlogic/toolkit/transformslot.h"

namespace drovek::vorla::plugin::modeling {

class ForceMomentManipulators {
  public:
    using Param = Zyn::ZynSmartPointer<IForceMomentParamInterface>;
    using Point = Zyn::ZynDouble3DPoint;

    // `param` is the tool's parameter service, read and written while it is there; the callbacks
    // are given to every transform manipulator made.
    ForceMomentManipulators(const Param& param, host::UTMHelper::PreviewCallback preview,
                            host::UTMHelper::TransformCallback transform);

    // The transform manipulator while a transform stage lasts, else none.
    host::UTMHelper* transform() const { return transform_.get(); }
    void showRegionTransform(const Point& at);
    void showRemoteTransform(const Point& at);
    void releaseTransform() { transform_.release(); }
    // The position at a location, turned by the panel's angles.
    host::UTMPosition panelPosition(const Point& location) const {
        return transform_.panelPosition(location);
    }
    // Turns the transform manipulator to the panel's angles where it stands.
    void followPanelAngles() { transform_.followPanelAngles(); }
    // Writes a manipulator position's angles into the panel.
    void storeAngles(const host::UTMPosition& position) const;

    // The arrow manipulator while the tool runs, else none.
    host::ForceMomentManipulator* arrow() const { return arrow_; }
    void takeArrow() { arrow_ = host::ForceMomentManipulator::instance(); }
    void releaseArrow();
    void aimArrow(const ForceMomentValues& values, bool force);
    // Shows the arrow of the force or the moment aimed by the panel, at `origin` when given.
    void showArrow(bool force, const Point* origin);
    void hideArrow();
    // Writes the arrow's vector into the panel as the force or the moment.
    void writeArrowIntoPanel(bool force) const;

    // Where the arrow stands, and whether the user dragged a manipulator in this stage.
    Point arrowOrigin{0.0, 0.0, 0.0};
    bool dragged = false;

  private:
    host::EulerAngles panelAngles() const;

    const Param& param_;
    TransformSlot transform_;
    host::ForceMomentManipulator* arrow_ = nullptr;
};

}  // namespace drovek::vorla::plugin::modeling
