// The manipulator stage: a picked handle of a span preview puts the transform manipulator on the
// end (or both ends) it belongs to; dragging it moves the ends across their path or turns them,
// and the values the preview then holds come back into the panel. Leaving the stage takes the
// manipulator away.

#include "host/api/base/servicehelper.h"
#include "host/api/entity/entityfactory.h"
#include "host/api/keys/spans.h"
#include "host/api/messages/localstr.h"
#include "host/api/properties/beams.h"
#include "plugins/modelingplugin/bizlogic/spans/spanbizlogicss.h"
#include "plugins/modelingplugin/bizlogic/spans/spanstages.h"
#include "plugins/modelingplugin/bizlogic/toolkit/interfacecast.h"

namespace drovek::vorla::plugin::modeling {

namespace {

// The picked object id packs two things: the masked low bits are the handle's code, and the bits
// from `SpanHandleShift` up name the preview, which `setUpManipulator` reads.
std::uint32_t handleCodeOf(const host::EntityReference& handle) {
    return static_cast<std::uint32_t>(static_cast<std::uint64_t>(handle.objectId()) & SpanHandleCodeMask);
}

host::Matrix4 matrixOf(const Zyn::ZynSequence<double>& values) {
    host::Matrix4 matrix{};
    // Bounded by both sizes: surplus values are ignored, and elements without a value stay zero.
    for (std::size_t index = 0; index < matrix.size() && index < values.size(); ++index) {
        matrix[index] = values[index];
    }
    return matrix;
}

void setNumber(ModelingServiceModule::SpanPanelNumber& number, double value) {
    number = {true, value};
}

}  // namespace

// An entity without the numeric interface, or a null one, gives false and is not asked for its
// type.
bool SpanBizLogicSS::isNumericShapeType2(const EntityPointer& shape) {
    constexpr std::int32_t SecondNumericType = 2;
    const auto numeric = softCast<IBeamShapeNumericEntityInterface>(shape);
    return !numeric.isNull() && numeric->getElementType() == SecondNumericType;
}

// Finds the preview from the picked handle, selects the handle there, then builds a manipulator
// wired to that preview. `pickedHandle_` must be set beforehand.
void SpanBizLogicSS::setUpManipulator() {
    const auto handleId = static_cast<std::uint32_t>(pickedHandle_.objectId());
    const auto previewId = handleId >> SpanHandleShift;
    handlePreview_ =
        softCast<host::IBeamSpanPreviewEntity2Interface>(host::ServiceHelper::getEntityFactory()->getEntity(
            icu::UnicodeString(host::entitytype::SpanPreview), previewId));
    if (handlePreview_.isNull()) {
        return;
    }
    // The preview gets the whole id, not just the code. Selecting comes before `getCurrentMatrix`
    // below, so the matrix read is the one for this handle.
    handlePreview_->selectHandle(handleId);
    handlePreview_->update();
    manipulator_ = std::make_shared<host::UTMHelper>(span::ManipulatorName);
    // The callbacks capture a plain `this`, so they must not run once this object is gone. They
    // also look up `handlePreview_` at call time instead of keeping their own copy.
    manipulator_->setTransformCallback(
        [this](host::UTMPosition& position) { onManipulatorTransform(position); });
    manipulator_->setPreviewCallback2(
        [this](const Zyn::ZynSequence<double>& matrix) { onManipulatorPreview(matrix); });
    manipulator_->setTransformCallback2(
        [this](Zyn::ZynSequence<double>& matrix) { onManipulatorTransformMatrix(matrix); });
    manipulator_->setTargetEntityName(host::LocalStr(host::spantext::DefaultName).getUStr());
    // A handle turns its ends or moves them across the path; a code that names no known handle
    // leaves the mode unset here.
    if (const auto handle = host::spanPreviewHandleOf(handleCodeOf(pickedHandle_))) {
        manipulator_->setMode(handle->turns ? span::TurnMode : span::MoveAcrossMode);
    }
    // The position is set before `show`, so the manipulator appears on the handle straight away.
    host::UTMPosition position;
    position.setMatrix4(matrixOf(handlePreview_->getCurrentMatrix()));
    manipulator_->setPosition(position);
    manipulator_->show();
}

// Can be called when no preview is held. Clearing `handlePreview_` also turns the three callbacks
// into no-ops, since each tests it first.
void SpanBizLogicSS::discardManipulator() {
    if (!handlePreview_.isNull()) {
        handlePreview_->releaseHandle();
        handlePreview_->update();
        handlePreview_.release();
    }
    manipulator_.reset();
}

// Carries the result of a drag from the preview to the panel. The position is written back from
// the preview first, so the manipulator follows what the preview accepted even when there is no
// data service to fill.
void SpanBizLogicSS::onManipulatorTransform(host::UTMPosition& position) {
    if (handlePreview_.isNull()) {
        return;
    }
    position.setMatrix4(matrixOf(handlePreview_->getCurrentMatrix()));
    const auto service = lockDataService();
    if (!service) {
        return;
    }
    PanelData& data = service->getPanelData();
    if (const auto handle = host::spanPreviewHandleOf(handleCodeOf(pickedHandle_))) {
        // Each end is ruled out only by a handle of the other: a handle for A gives true and
        // false, one for B false and true, and one for both ends gives true twice, so both sets of
        // values are written.
        const bool endA = handle->ends != host::SpanPreviewEnds::B;
        const bool endB = handle->ends != host::SpanPreviewEnds::A;
        if (handle->turns) {
            if (endA) {
                setNumber(data.OrientationA, handlePreview_->getOrientationA());
            }
            if (endB) {
                setNumber(data.OrientationB, handlePreview_->getOrientationB());
            }
        } else {
            // The getters fill `x` and `y` by reference; the pair is stored for A before it is
            // reused for B.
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
    // Posted last, after the numbers are in the panel data, so whoever handles the action finds
    // the new values.
    postPanelAction(host::panelkey::span::OffsetOrientation);
}

void SpanBizLogicSS::onManipulatorPreview(const Zyn::ZynSequence<double>& matrix) {
    if (!handlePreview_.isNull()) {
        handlePreview_->previewManipulator(matrix);
    }
}

// Unlike the preview callback, this one passes the matrix on as modifiable, so the preview can
// adjust it in place for the manipulator.
void SpanBizLogicSS::onManipulatorTransformMatrix(Zyn::ZynSequence<double>& matrix) {
    if (!handlePreview_.isNull()) {
        handlePreview_->transformManipulator(matrix);
    }
}

}  // namespace drovek::vorla::plugin::modeling
