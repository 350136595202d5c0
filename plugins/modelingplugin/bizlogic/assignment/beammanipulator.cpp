// The beam assignment tool's manipulator: put on the handle of a span that the user picked, moving
// or turning as the handle asks, and passing its moves to the span.

#include <optional>

#include "host/api/base/servicehelper.h"
#include "host/api/commands/cmdinvoker.h"
#include "host/api/keys/tools.h"
#include "host/api/model/typekeys.h"
#include "host/api/selection/selectfilter.h"
#include "host/api/tools/entconvert.h"
#include "plugins/modelingplugin/bizlogic/assignment/assignbeambizlogic.h"
#include "plugins/modelingplugin/bizlogic/toolkit/interfacecast.h"

namespace drovek::vorla::plugin::modeling {
namespace {

// Drives the host's transform service for one span handle at a time. Entering MovingHandle runs
// setupManipulator, then configureManipulator, which needs the service that the first one fetched;
// leaving it runs resetManipulator, then withdrawManipulator. In between, forwardToManipulator
// passes gestures to the service, while transforming and transformChanged hand matrices on to
// manipulatedSpan_. The pick code sets that span and pickedHandle_ before the stage is entered,
// and without either of them configureManipulator does nothing.
constexpr const char* ManipulatorKey = "Drovek.Vorla.Modeling.AssignBeam.UTM";
constexpr const char* ActivityProperty = host::manipulatorkey::Activity;
constexpr const char* ModeProperty = host::manipulatorkey::Mode;
constexpr const char* TransformationProperty = host::manipulatorkey::Transformation;
constexpr std::int32_t MovingMode = 0;
constexpr std::int32_t TurningMode = 1;
// The handles on while a span's handle is moved, and those off.
constexpr host::TransformHandle ActiveHandles[] = {host::TransformHandle::MoveY, host::TransformHandle::MoveZ,
                                                   host::TransformHandle::TurnX, host::TransformHandle::Free};
constexpr host::TransformHandle InactiveHandles[] = {
    host::TransformHandle::MoveX, host::TransformHandle::TurnY, host::TransformHandle::TurnZ};

// What a handle's code asks of the manipulator; codes without a mode leave it as it is.
std::optional<std::int32_t> modeOfHandle(std::uint32_t code) {
    // The code is what SpanHandleCodeMask leaves of the handle's id: 5 gives MovingMode, 8 gives
    // TurningMode, and 0, 1 or 2 give no mode, in which case configureManipulator sends no
    // ModeProperty.
    switch (code) {
        case 3:
        case 5:
        case 6:
        case 7:
        case 9:
        case 10:
        case 11:
        case 13:
        case 14:
            return MovingMode;
        case 4:
        case 8:
        case 12:
            return TurningMode;
        default:
            return std::nullopt;
    }
}

}  // namespace

void AssignBeamBizlogic::setupManipulator() {
    transformService_ =
        softCast<appfw::ZynITransformServiceInterface>(host::ServiceHelper::getTransformService());
    if (transformService_.isNull()) {
        return;
    }
    (void)transformService_->setOptions(appfw::ShowOnStart);
    (void)transformService_->registerManipulator(ManipulatorKey, host::plugins::ModelingPlugin, {}, {});
    (void)transformService_->setReferenceAxes(0);
    (void)transformService_->setSnapStep(0);
    // Each of the seven handles named here is set explicitly, on or off, so none depends on what
    // the service held before.
    for (const host::TransformHandle handle : ActiveHandles) {
        (void)transformService_->setProperty(ActivityProperty, static_cast<std::int32_t>(handle),
                                             Zyn::ZynAny_22_3(true));
    }
    for (const host::TransformHandle handle : InactiveHandles) {
        (void)transformService_->setProperty(ActivityProperty, static_cast<std::int32_t>(handle),
                                             Zyn::ZynAny_22_3(false));
    }
    (void)transformService_->addObserver(Zyn::ZynSmartPointer<appfw::ZynITransformObserverInterface>(
        static_cast<appfw::ZynITransformObserverInterface*>(this)));
    observingTransform_ = true;
}

void AssignBeamBizlogic::configureManipulator() {
    // An object id of 0 counts as no handle. With these checks here, entityChanged can call this
    // without testing the service itself.
    if (manipulatedSpan_.isNull() || pickedHandle_.objectId() == 0 || transformService_.isNull()) {
        return;
    }
    // The low 32 bits are enough for the span and the mask; pickHandle gets the span's own id from
    // the whole value, shifted down.
    const auto handleId = static_cast<std::uint32_t>(pickedHandle_.objectId());
    manipulatedSpan_->setActiveHandle(handleId);
    manipulatedSpan_->updateDisplay();
    if (const auto mode = modeOfHandle(handleId & SpanHandleCodeMask)) {
        (void)transformService_->setProperty(ModeProperty, 0, Zyn::ZynAny_22_3(*mode));
    }
    host::TransformParam attach;
    attach.eventType = static_cast<std::int32_t>(host::GestureEventType::ManipulatorEnd);
    attach.kind = 1;
    (void)transformService_->transformContinue({manipulatedSpan_->getEntityReference()}, attach);
    // A span without this interface still has its handle activated and the manipulator attached;
    // it just sends no starting frame.
    if (const auto support = softCast<ZynIManipulatorSupportInterface>(manipulatedSpan_); !support.isNull()) {
        Zyn::ZynSequence<double> frame;
        support->getTransformation(frame);
        (void)transformService_->setProperty(TransformationProperty, 0, Zyn::ZynAny_22_3(frame));
    }
    // pickInStage compares picks with this type to tell the manipulator's handles from other
    // entities. It is looked up once, 0 meaning not yet known.
    if (manipulatorHandleType_ == 0) {
        manipulatorHandleType_ = host::filterTypeId(icu::UnicodeString(host::hostkind::TransformHandle));
    }
}

// Keeps manipulatedSpan_ and pickedHandle_, so that configureManipulator can put the manipulator
// back on the same handle, as entityChanged does. Before a switch to another span it has to run
// while manipulatedSpan_ is still the former one, or that span keeps its active handle.
void AssignBeamBizlogic::resetManipulator() {
    if (!manipulatedSpan_.isNull()) {
        manipulatedSpan_->clearActiveHandle();
        manipulatedSpan_->updateDisplay();
    }
    if (!transformService_.isNull()) {
        (void)transformService_->reset();
    }
}

void AssignBeamBizlogic::withdrawManipulator() {
    if (transformService_.isNull()) {
        return;
    }
    (void)transformService_->deactivate();
    // The flag pairs the removal with the addition in setupManipulator, so a repeated call removes
    // nothing.
    if (observingTransform_) {
        (void)transformService_->removeObserver(Zyn::ZynSmartPointer<appfw::ZynITransformObserverInterface>(
            static_cast<appfw::ZynITransformObserverInterface*>(this)));
        observingTransform_ = false;
    }
}

Zyn::ZynResult_22_3 AssignBeamBizlogic::forwardToManipulator(const host::GestureEventParameter& event,
                                                             const PickedList& picks) {
    // Seven gesture slots are bound straight to this method whatever the stage, so this test is
    // what keeps their events from the service outside MovingHandle. Such an event is still
    // answered with success.
    if (stage_ != MovingHandle || transformService_.isNull()) {
        return {};
    }
    // No entity of the model moves by itself under the manipulator, so every event goes to it.
    const host::EntityReferenceSequence references =
        picks.isNull() ? host::EntityReferenceSequence() : picks->references();
    host::TransformParam parameter = host::TransformParam::of(event);
    (void)transformService_->transformContinue(references, parameter);
    return {};
}

// The matrix is only previewed on the span here; transformChanged is the one that applies it. Both
// fail when no span is held.
Zyn::ZynResult_22_3 AssignBeamBizlogic::transforming(const Zyn::ZynSequence<double>& matrix) {
    if (manipulatedSpan_.isNull()) {
        return Zyn::ZynResult_22_3::failure();
    }
    manipulatedSpan_->previewTransform(matrix);
    return {};
}

Zyn::ZynResult_22_3 AssignBeamBizlogic::transformChanged(const Zyn::ZynSequence<double>& matrix) {
    if (manipulatedSpan_.isNull()) {
        return Zyn::ZynResult_22_3::failure();
    }
    manipulatedSpan_->applyTransform(matrix);
    return {};
}

}  // namespace drovek::vorla::plugin::modeling
