#pragma once
// The transform manipulator of the span tool's manipulator stage: it stands on a picked handle of a
// span preview, moving the end (or both ends) the handle belongs to across its path or turning it
// about the path, and hands what the user drags to the preview. What the ends then hold the tool
// takes into its panel with `takeMovedValues`. It exists only while the stage lasts.

#include <cstdint>
#include <functional>
#include <memory>

#include "framework/bindings/zynsequence.h"
#include "framework/bindings/zynsmartpointer.h"
#include "host/api/base/entityreference.h"
#include "host/api/base/utmposition.h"
#include "host/api/display/spanpreviews.h"
#include "host/api/gesture/gestureeventparameter.h"
#include "host/api/manipulator/utmhelper.h"
#include "host/api/panels/spandataservice.h"

namespace drovek::vorla::plugin::modeling {

class SpanManipulator {
  public:
    using PanelData = ModelingServiceModule::SpanPanelData;
    using PreviewPointer = Zyn::ZynSmartPointer<host::IBeamSpanPreviewEntity2Interface>;
    // What the helper calls: at the end of a drag, while dragging, and with the dragged frame.
    struct Callbacks {
        std::function<void(host::UTMPosition&)> transform;
        std::function<void(const Zyn::ZynSequence<double>&)> preview;
        std::function<void(Zyn::ZynSequence<double>&)> transformMatrix;
    };

    explicit SpanManipulator(Callbacks callbacks) : callbacks_(std::move(callbacks)) {}
    SpanManipulator(const SpanManipulator&) = delete;
    SpanManipulator& operator=(const SpanManipulator&) = delete;

    // The handle picked to enter the stage; kept until the tool ends.
    const host::EntityReference& pickedHandle() const { return pickedHandle_; }
    void setPickedHandle(const host::EntityReference& handle) { pickedHandle_ = handle; }
    void forgetHandle();

    // The manipulator on the picked handle's preview, in the handle's mode, at its end's frame;
    // nothing when the preview is gone.
    void setUp();
    // The handle let go on its preview and the manipulator dropped.
    void discard();
    bool isShown() const { return helper_ != nullptr; }
    bool isDragging() const { return helper_ != nullptr && helper_->isActive(); }
    // A gesture event for the manipulator; failure without one.
    Zyn::ZynResult_22_3 forward(const host::GestureEventParameter& event,
                                const host::EntityReferenceSequence& picks);

    // A drag ended: the manipulator stands at the end's new frame, and the orientations or offsets
    // of the ends the handle moves go into the record, when there is one. Nothing, and false,
    // without the handle's preview.
    bool takeMovedValues(host::UTMPosition& position, PanelData* data);
    void showDragged(const Zyn::ZynSequence<double>& matrix);
    void dragTo(Zyn::ZynSequence<double>& matrix);

  private:
    Callbacks callbacks_;
    host::EntityReference pickedHandle_;
    // The preview of the picked handle and the helper on it; both only while the stage lasts.
    PreviewPointer handlePreview_;
    std::shared_ptr<host::UTMHelper> helper_;
};

}  // namespace drovek::vorla::plugin::modeling
