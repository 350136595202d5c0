/*
 * Puts a transform manipulator on one handle of a span preview and carries a drag through to the
 * panel. `setUp` finds the preview from the picked handle's id and shows a helper at its current
 * frame, `forward` feeds gesture events to that helper, and `dragTo`, `showDragged` and
 * `takeMovedValues` pass the drag to the preview and its outcome to the panel record. The handle
 * has to be set before `setUp`, and `discard` lets go of the preview and helper that these steps
 * share.
 */
#include "plugins/modelingplugin/bizlogic/spans/spanmanipulator.h"

#include "host/api/base/servicehelper.h"
#include "host/api/entity/entityfactory.h"
#include "host/api/keys/spans.h"
#include "host/api/messages/localstr.h"
#include "host/api/properties/beams.h"
#include "plugins/modelingplugin/bizlogic/spans/spanstages.h"
#include "plugins/modelingplugin/bizlogic/toolkit/interfacecast.h"

namespace drovek::vorla::plugin::modeling {

namespace {

// The masked low part of the id tells which handle it is; `setUp` takes the preview's id from the
// bits above `SpanHandleShift`.
std::uint32_t handleCodeOf(const host::EntityReference& handle) {
    return static_cast<std::uint32_t>(static_cast<std::uint64_t>(handle.objectId()) & SpanHandleCodeMask);
}

host::Matrix4 matrixOf(const Zyn::ZynSequence<double>& values) {
    host::Matrix4 matrix{};
    // Stops at the shorter of the two: missing values leave their elements as initialised, and
    // surplus values are ignored.
    for (std::size_t index = 0; index < matrix.size() && index < values.size(); ++index) {
        matrix[index] = values[index];
    }
    return matrix;
}

void setNumber(ModelingServiceModule::SpanPanelNumber& number, double value) {
    number = {true, value};
}

}  // namespace

// Resets the reference alone; a preview and helper already set up stay until `discard`.
void SpanManipulator::forgetHandle() {
    pickedHandle_ = {};
}

void SpanManipulator::setUp() {
    const auto handleId = static_cast<std::uint32_t>(pickedHandle_.objectId());
    const auto previewId = handleId >> SpanHandleShift;
    handlePreview_ =
        softCast<host::IBeamSpanPreviewEntity2Interface>(host::ServiceHelper::getEntityFactory()->getEntity(
            icu::UnicodeString(host::entitytype::SpanPreview), previewId));
    // No helper is made without a preview, so after a `discard` `isShown` stays false and
    // `forward` fails.
    if (handlePreview_.isNull()) {
        return;
    }
    handlePreview_->selectHandle(handleId);
    handlePreview_->update();
    helper_ = std::make_shared<host::UTMHelper>(span::ManipulatorName);
    helper_->setTransformCallback(callbacks_.transform);
    helper_->setPreviewCallback2(callbacks_.preview);
    helper_->setTransformCallback2(callbacks_.transformMatrix);
    helper_->setTargetEntityName(host::LocalStr(host::spantext::DefaultName).getUStr());
    // A code that names no handle leaves the helper in the mode it was created with.
    if (const auto handle = host::spanPreviewHandleOf(handleCodeOf(pickedHandle_))) {
        helper_->setMode(handle->turns ? span::TurnMode : span::MoveAcrossMode);
    }
    host::UTMPosition position;
    position.setMatrix4(matrixOf(handlePreview_->getCurrentMatrix()));
    helper_->setPosition(position);
    helper_->show();
}

// Works with nothing set up as well. The picked handle is kept, so `setUp` can run again on it.
void SpanManipulator::discard() {
    if (!handlePreview_.isNull()) {
        handlePreview_->releaseHandle();
        handlePreview_->update();
        handlePreview_.release();
    }
    helper_.reset();
}

Zyn::ZynResult_22_3 SpanManipulator::forward(const host::GestureEventParameter& event,
                                             const host::EntityReferenceSequence& picks) {
    if (!helper_) {
        return Zyn::ZynResult_22_3::failure();
    }
    // The helper's own result is dropped: success says only that there was a manipulator to pass
    // the event to.
    host::TransformParam parameter = host::TransformParam::of(event);
    (void)helper_->transformContinue(picks, parameter);
    return {};
}

bool SpanManipulator::takeMovedValues(host::UTMPosition& position, PanelData* record) {
    if (handlePreview_.isNull()) {
        return false;
    }
    // Done before the record is looked at, so the manipulator follows the preview even when the
    // panel is gone.
    position.setMatrix4(matrixOf(handlePreview_->getCurrentMatrix()));
    if (record == nullptr) {
        return true;
    }
    PanelData& data = *record;
    if (const auto handle = host::spanPreviewHandleOf(handleCodeOf(pickedHandle_))) {
        // A handle of end A gives `endA` true and `endB` false; one that belongs to both ends
        // differs from A and from B, so both are true.
        const bool endA = handle->ends != host::SpanPreviewEnds::B;
        const bool endB = handle->ends != host::SpanPreviewEnds::A;
        // A turning handle writes orientations only and any other handle offsets only; the
        // record's other numbers stay as they were.
        if (handle->turns) {
            if (endA) {
                setNumber(data.OrientationA, handlePreview_->getOrientationA());
            }
            if (endB) {
                setNumber(data.OrientationB, handlePreview_->getOrientationB());
            }
        } else {
            double x = 0.0;
            double y = 0.0;
            if (endA) {
                handlePreview_->getOffsetsA(x, y);
                setNumber(data.OffsetAX, x);
                setNumber(data.OffsetAY, y);
            }
            if (endB) {
                handlePreview_->getOffsetsB(x, y);
                setNumber(data.OffsetBX, x);
                setNumber(data.OffsetBY, y);
            }
        }
    }
    return true;
}

void SpanManipulator::showDragged(const Zyn::ZynSequence<double>& matrix) {
    if (!handlePreview_.isNull()) {
        handlePreview_->previewManipulator(matrix);
    }
}

// The matrix is handed over by reference, so the preview can change it in place for the caller;
// without a preview it stays as it came.
void SpanManipulator::dragTo(Zyn::ZynSequence<double>& matrix) {
    if (!handlePreview_.isNull()) {
        handlePreview_->transformManipulator(matrix);
    }
}

}  // namespace drovek::vorla::plugin::modeling
