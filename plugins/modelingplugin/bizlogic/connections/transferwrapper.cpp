/*
 * Runs a drag transfer from start to end over one stored frame and the host's transform service. A
 * start call stops any running transfer, fetches the host's point entity, stores the frame, sets
 * the state, then shows the manipulator and attaches it to the point. Drag callbacks come back
 * through the observer into previewTransformation and commitTransformation, which pass the moved
 * frame to the owner. The state is set before the manipulator is shown because it decides which
 * handles are switched on. Without a transform service the frame and state are still kept, and the
 * manipulator steps are skipped.
 */
#include "plugins/modelingplugin/bizlogic/connections/transferwrapper.h"

#include "framework/appframe/pluginsupport/helpers/classes/idl/serviceproviderhelper.h"
#include "host/api/base/zynserviceobjectimpl.h"
#include "host/api/commands/cmdinvoker.h"
#include "host/api/keys/tools.h"
#include "host/api/mesh/meshhelper.h"
#include "host/api/selection/selectfilter.h"
#include "plugins/modelingplugin/bizlogic/toolkit/interfacecast.h"
#include "plugins/modelingplugin/bizlogic/toolkit/unitvector.h"

namespace drovek::vorla::plugin::modeling {

namespace {

constexpr const char* ManipulatorKey = "Drovek.Vorla.Modeling.Connection.UTM";
constexpr const char* ActivityProperty = host::manipulatorkey::Activity;
constexpr const char* ModeProperty = host::manipulatorkey::Mode;
constexpr const char* TransformationProperty = host::manipulatorkey::Transformation;
constexpr const char* StateProperty = host::manipulatorkey::State;
// The manipulator's states in which no drag is going on.
constexpr const char* FreeState = host::manipulatorkey::StateFree;
constexpr const char* SelectState = host::manipulatorkey::StateAttached;
constexpr std::int32_t MovingMode = 0;
constexpr std::int32_t TurningMode = 1;
constexpr std::int32_t FirstHandle = 1;
constexpr std::int32_t LastMovingHandle = 4;
constexpr std::int32_t LastHandle = 7;
// The manipulator's reference axes and snap step, both left at their start.
constexpr std::int32_t FrameAxes = 0;
constexpr std::int32_t NoSnapping = 0;
constexpr std::size_t FrameValues = 16;
// A string literal cannot be a template argument, so the name has to be an array of its own.
inline constexpr char ObserverName[] = "dummy";

// Copies at most 16 values; a shorter sequence leaves the remaining elements zero and extra values
// are ignored.
host::Matrix4 matrixOf(const Zyn::ZynSequence<double>& values) {
    host::Matrix4 matrix{};
    for (std::size_t index = 0; index < FrameValues && index < values.size(); ++index) {
        matrix.at(index) = values[index];
    }
    return matrix;
}

// Element (row, column) sits at 3 * row + column. Applying this twice gives the input back, which
// lets startRotate and getOrientation use the same helper in opposite directions.
host::Matrix3 transposed(const host::Matrix3& m) {
    return {m[0], m[3], m[6], m[1], m[4], m[7], m[2], m[5], m[8]};
}

}  // namespace

// The manipulator's observer: drag steps and finished drags go to the wrapper while it is there.
class TransformObserver final
    : public Zyn::Framework::ZynServiceObjectImpl1<
          Zyn::ZynSmartPointer<appfw::ZynITransformObserverInterface>, ObserverName> {
  public:
    explicit TransformObserver(TransferWrapper* wrapper) : wrapper_(wrapper) {}
    ~TransformObserver() override { wrapper_ = nullptr; }
    // Called by the wrapper's destructor: the smart pointer may not be the last holder of this
    // object, and later callbacks must then find no wrapper.
    void forget() { wrapper_ = nullptr; }

    // Start, release, state and mode notices are only acknowledged; whether a drag is going on is
    // asked from the service in isManipulating.
    Zyn::ZynResult_22_3 manipulatorStarted() override { return {}; }
    Zyn::ZynResult_22_3 manipulatorReleased() override { return {}; }
    Zyn::ZynResult_22_3 transforming(const Zyn::ZynSequence<double>& matrix) override {
        if (wrapper_ != nullptr) {
            wrapper_->previewTransformation(matrix);
        }
        return {};
    }
    Zyn::ZynResult_22_3 transformChanged(const Zyn::ZynSequence<double>& matrix) override {
        if (wrapper_ != nullptr) {
            wrapper_->commitTransformation(matrix);
        }
        return {};
    }
    Zyn::ZynResult_22_3 stateChanged(const std::string& /*state*/) override { return {}; }
    Zyn::ZynResult_22_3 modeChanged(std::int32_t /*mode*/) override { return {}; }

  private:
    TransferWrapper* wrapper_;
};

TransferWrapper::TransferWrapper(ITransferBizLogic* owner) : owner_(owner) {
    const auto common = softCast<appfw::ZynITransformCommonServiceInterface>(
        appfw::ServiceProviderHelper::getService(appfw::TransformCommonServiceName, ""));
    if (!common) {
        return;
    }
    transformService_ = common->getTransformService();
    if (transformService_) {
        // The raw pointer is kept beside the smart pointer because forget() is not part of the
        // observer interface. It owns nothing and is valid as long as observer_ holds the object.
        observerObject_ = new TransformObserver(this);
        observer_ = Zyn::ZynSmartPointer<appfw::ZynITransformObserverInterface>(observerObject_);
    }
}

TransferWrapper::~TransferWrapper() {
    // Cleared before stop(), so that ending a turning transfer here does not call the owner with
    // RotationStopped.
    owner_ = nullptr;
    stop();
    if (observerObject_ != nullptr) {
        observerObject_->forget();
    }
}

// The axes become the first three columns and the origin the fourth. Global axes with origin (5,
// 6, 7) give 1,0,0,5, 0,1,0,6, 0,0,1,7, 0,0,0,1. Only these copies are normalized; the stored axes
// keep their length.
Zyn::ZynSequence<double> TransferWrapper::frameMatrix() const {
    const auto a = normalizeVector(axis1_);
    const auto b = normalizeVector(axis2_);
    const auto c = normalizeVector(axis3_);
    const auto& p = origin_;
    Zyn::ZynSequence<double> frame;
    for (const double value :
         {a.x, b.x, c.x, p.x, a.y, b.y, c.y, p.y, a.z, b.z, c.z, p.z, 0.0, 0.0, 0.0, 1.0}) {
        frame.push_back(value);
    }
    return frame;
}

// Lists the axes as rows and transposes them into columns. Unlike frameMatrix, it does not
// normalize them.
host::ZynDoubleMatrix33 TransferWrapper::getOrientation() const {
    return transposed(
        {axis1_.x, axis1_.y, axis1_.z, axis2_.x, axis2_.y, axis2_.z, axis3_.x, axis3_.y, axis3_.z});
}

// Ends a running transfer even when it then returns false, so a failed start leaves the wrapper
// idle.
bool TransferWrapper::placePoint() {
    if (isActive()) {
        stop();
    }
    const auto manager = host::GeneralizedPoints::manager();
    const auto point =
        manager ? manager->getPointEntity() : Zyn::ZynSmartPointer<IGeneralizedPointEntityInterface>();
    if (!point) {
        return false;
    }
    pointEntity_ = point;
    return true;
}

void TransferWrapper::placeFrame() {
    if (pointEntity_) {
        pointEntity_->setMatrix(frameMatrix());
    }
}

void TransferWrapper::startTranslate(const Zyn::ZynDouble3DPoint& point) {
    if (!placePoint()) {
        return;
    }
    origin_ = point;
    axis1_ = {1, 0, 0};
    axis2_ = {0, 1, 0};
    axis3_ = {0, 0, 1};
    placeFrame();
    atPickedEntity_ = false;
    state_ = TransferState::Translate;
    showManipulator();
    attach();
}

void TransferWrapper::startTranslateAtEntity(const host::EntityReference& reference) {
    // Stopping comes before the pick is examined, so an entity that is neither node nor vertex
    // still ends the running transfer.
    if (isActive()) {
        stop();
    }
    const auto type = static_cast<std::uint32_t>(reference.typeId());
    std::optional<Zyn::ZynDouble3DPoint> location;
    if (host::SelectFilter::isNode(type)) {
        location = host::MeshHelper::getNodeLocation(reference);
    } else if (host::SelectFilter::isVertex(type)) {
        location = host::GeometryHelp::getLocation(reference);
    }
    if (!location || !placePoint()) {
        return;
    }
    origin_ = *location;
    axis1_ = {1, 0, 0};
    axis2_ = {0, 1, 0};
    axis3_ = {0, 0, 1};
    placeFrame();
    atPickedEntity_ = true;
    // Stays set after the transfer ends; atPickedEntity_ tells whether it still applies.
    pickedEntity_ = reference;
    state_ = TransferState::Translate;
    showManipulator();
    attach();
}

void TransferWrapper::startRotate(const host::ZynDoubleMatrix33& orientation,
                                  const Zyn::ZynDouble3DPoint& point) {
    if (!placePoint()) {
        return;
    }
    // After transposing, each group of three values is one column of the orientation. Rows
    // (0,-1,0), (1,0,0), (0,0,1) give axis1 = (0,1,0), axis2 = (-1,0,0) and axis3 = (0,0,1).
    const host::Matrix3 columns = transposed(orientation);
    origin_ = point;
    axis1_ = {columns[0], columns[1], columns[2]};
    axis2_ = {columns[3], columns[4], columns[5]};
    axis3_ = {columns[6], columns[7], columns[8]};
    placeFrame();
    atPickedEntity_ = false;
    state_ = TransferState::Rotate;
    showManipulator();
    attach();
    if (owner_ != nullptr) {
        owner_->onTransferState(ITransferBizLogic::RotationStarted);
    }
}

void TransferWrapper::resume(const host::ZynDoubleMatrix33& orientation, const Zyn::ZynDouble3DPoint& point) {
    // While disabled, only the service is let go. The state stays as it was, so a later resume
    // with the manipulator enabled can start the same kind of transfer again.
    if (!manipulatorEnabled_) {
        if (transformService_) {
            (void)transformService_->removeObserver(observer_);
            (void)transformService_->deactivate();
            (void)transformService_->reset();
        }
        return;
    }
    // A translation ignores the orientation and goes back to the global axes. When idle, neither
    // branch runs.
    if (state_ == TransferState::Translate) {
        startTranslate(point);
    } else if (state_ == TransferState::Rotate) {
        startRotate(orientation, point);
    }
}

void TransferWrapper::stop() {
    if (state_ == TransferState::Idle) {
        return;
    }
    // Has to come before the state is set to Idle, since the state tells whether a rotation is
    // ending.
    if (owner_ != nullptr && state_ == TransferState::Rotate) {
        owner_->onTransferState(ITransferBizLogic::RotationStopped);
    }
    state_ = TransferState::Idle;
    atPickedEntity_ = false;
    if (transformService_) {
        (void)transformService_->removeObserver(observer_);
        (void)transformService_->deactivate();
        (void)transformService_->reset();
    }
}

void TransferWrapper::reset() {
    stop();
    pointEntity_.release();
    manipulatorEnabled_ = true;
    // stop() returns early when idle, so this call resets the service in that case too.
    if (transformService_) {
        (void)transformService_->reset();
    }
}

// Keeps the origin and does not notify the owner.
void TransferWrapper::setAxes(const Zyn::ZynDouble3DPoint& axis1, const Zyn::ZynDouble3DPoint& axis2,
                              const Zyn::ZynDouble3DPoint& axis3) {
    axis1_ = axis1;
    axis2_ = axis2;
    axis3_ = axis3;
    placeFrame();
    if (manipulatorEnabled_) {
        writeFrameToManipulator();
    }
}

void TransferWrapper::showManipulator() {
    if (!transformService_) {
        return;
    }
    (void)transformService_->setOptions(appfw::ShowOnStart);
    (void)transformService_->addObserver(observer_);
    (void)transformService_->registerManipulator(ManipulatorKey, host::plugins::ModelingPlugin, "", {});
    (void)transformService_->setReferenceAxes(FrameAxes);
    (void)transformService_->setSnapStep(NoSnapping);
    if (state_ == TransferState::Translate) {
        enableTranslateHandles();
    } else {
        enableRotateHandles();
    }
}

void TransferWrapper::enableTranslateHandles() {
    switchHandles(true);
}

void TransferWrapper::enableRotateHandles() {
    switchHandles(false);
}

void TransferWrapper::switchHandles(bool moving) {
    for (std::int32_t handle = FirstHandle; handle <= LastHandle; ++handle) {
        // Handles 1 to 4 move and 5 to 7 turn; a handle is active when its kind matches the
        // request. With moving false, handle 3 gives true == false and is switched off, while
        // handle 6 gives false == false and is switched on.
        const bool moves = handle <= LastMovingHandle;
        (void)transformService_->setProperty(ActivityProperty, handle, Zyn::ZynAny_22_3(moves == moving));
    }
    (void)transformService_->setProperty(ModeProperty, 0,
                                         Zyn::ZynAny_22_3(moving ? MovingMode : TurningMode));
}

void TransferWrapper::attach() {
    // When disabled, the transfer still counts as active, as the callers have already set the
    // state.
    if (!manipulatorEnabled_ || !transformService_ || !pointEntity_) {
        return;
    }
    host::EntityReferenceSequence targets;
    targets.push_back(pointEntity_->getEntityReference());
    host::TransformParam parameter;
    // Hands the point over as the target of a primary pick, the same call that forwards real
    // gestures.
    parameter.eventType = static_cast<std::int32_t>(host::GestureEventType::Pick);
    parameter.kind = static_cast<std::int32_t>(host::GestureKind::Primary);
    (void)transformService_->transformContinue(targets, parameter);
    writeFrameToManipulator();
}

void TransferWrapper::writeFrameToManipulator() {
    if (transformService_) {
        (void)transformService_->setProperty(TransformationProperty, 0, Zyn::ZynAny_22_3(frameMatrix()));
    }
}

void TransferWrapper::forwardGesture(const host::GestureEventParameter& event,
                                     const host::EntityReferenceSequence& entities) {
    if (!isActive() || !transformService_) {
        return;
    }
    host::TransformParam parameter = host::TransformParam::of(event);
    (void)transformService_->transformContinue(entities, parameter);
}

bool TransferWrapper::isManipulating() const {
    if (!transformService_ || !isActive()) {
        return false;
    }
    Zyn::ZynAny_22_3 value;
    (void)transformService_->getProperty(StateProperty, 0, value);
    std::string state;
    // An answer that holds no string counts as no drag.
    if (!(value >>= state)) {
        return false;
    }
    return state != FreeState && state != SelectState;
}

// Leaves the stored frame alone, because each preview is measured from the last commit. With the
// origin at x = 10, previews of 2 and then 5 along x report 12 and 15, not 17.
void TransferWrapper::previewTransformation(const Zyn::ZynSequence<double>& matrix) {
    atPickedEntity_ = false;
    const host::Matrix4 move = matrixOf(matrix);
    if (owner_ != nullptr) {
        owner_->onTransfer(
            host::Transform3::transformPoint(move, origin_), host::Transform3::transformVector(move, axis1_),
            host::Transform3::transformVector(move, axis2_), host::Transform3::transformVector(move, axis3_));
    }
}

void TransferWrapper::commitTransformation(const Zyn::ZynSequence<double>& matrix) {
    const host::Matrix4 move = matrixOf(matrix);
    // Overwrites the frame, so each finished move must arrive here once; applying the same matrix
    // again would move it twice.
    origin_ = host::Transform3::transformPoint(move, origin_);
    axis1_ = host::Transform3::transformVector(move, axis1_);
    axis2_ = host::Transform3::transformVector(move, axis2_);
    axis3_ = host::Transform3::transformVector(move, axis3_);
    atPickedEntity_ = false;
    // The host's point is moved before the owner hears of the new frame.
    placeFrame();
    if (owner_ != nullptr) {
        owner_->onTransfer(origin_, axis1_, axis2_, axis3_);
    }
}

}  // namespace drovek::vorla::plugin::modeling
