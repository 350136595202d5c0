#pragma once
// The transform manipulator a staged tool shows while one of its transform stages lasts: made under
// the tool's name and mode when the stage begins, placed at a location and turned by the panel's
// angles, shown unless the orientation panel orients by a coordinate system, and dropped when the
// stage ends. It tells the tool each drag step and the drag's end through the two callbacks the
// tool gives once.

#include <functional>
#include <memory>

#include "framework/bindings/zynpoint3d.h"
#include "host/api/base/entityreference.h"
#include "host/api/base/utmposition.h"
#include "host/api/manipulator/utmhelper.h"

namespace drovek::vorla::plugin::modeling {

// Hands a gesture event to a tool's manipulator with only the manipulator's own handles among the
// picks. The host attaches the manipulator to every other piece it is given, lights it and counts
// the manipulator engaged from then on; a tool's manipulator moves the tool's own point, axis or
// frame and never a piece of the model, so a piece the pointer rests on or picks must neither stay
// lit nor keep the next pick from the tool. Answers whether the event moved or ended a drag.
bool continueOnOwnHandles(host::UTMHelper& manipulator, const host::EntityReferenceSequence& picks,
                          const host::GestureEventParameter& event);

class TransformSlot {
  public:
    using PanelAngles = std::function<host::EulerAngles()>;

    TransformSlot(PanelAngles panelAngles, host::UTMHelper::PreviewCallback preview,
                  host::UTMHelper::TransformCallback transform);

    // The manipulator while it is shown, else none.
    host::UTMHelper* get() const { return manipulator_.get(); }
    void show(const char* name, const char* mode, const Zyn::ZynDouble3DPoint& at);
    void release() { manipulator_.reset(); }
    // The position at a location, turned by the panel's angles.
    host::UTMPosition panelPosition(const Zyn::ZynDouble3DPoint& location) const;
    // Moves the manipulator to a location, or keeps it where it stands, turned by the panel's angles.
    void placeAt(const Zyn::ZynDouble3DPoint& location);
    void followPanelAngles();

  private:
    PanelAngles panelAngles_;
    host::UTMHelper::PreviewCallback preview_;
    host::UTMHelper::TransformCallback transform_;
    std::shared_ptr<host::UTMHelper> manipulator_;
};

}  // namespace drovek::vorla::plugin::modeling
