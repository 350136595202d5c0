#pragma once
// How the connection tool moves a connector's end or turns its axis with the transform plug-in's
// manipulator: the wrapper keeps a frame (an origin and three axes), puts the host's generalized
// point there, attaches the manipulator to it with its moving or its turning handles, and reports
// every move back to its owner as the moved frame. A move the manipulator previews is applied to
// the frame as it stood after the last finished move; a finished move becomes the frame.

#include "framework/bindings/zynpoint3d.h"
#include "framework/bindings/zynsequence.h"
#include "framework/bindings/zynsmartpointer.h"
#include "host/api/base/entityreference.h"
#include "host/api/base/utmposition.h"
#include "host/api/gesture/gestureeventparameter.h"
#include "host/api/manipulator/generalizedpoint.h"
#include "host/api/manipulator/transformservice.h"

namespace drovek::vorla::plugin::modeling {

enum class TransferState : std::int32_t { Idle = 0, Translate = 1, Rotate = 2 };

// What a transfer tells its owner.
class ITransferBizLogic {
  public:
    // The frame after a move of the manipulator.
    virtual void onTransfer(const Zyn::ZynDouble3DPoint& origin, const Zyn::ZynDouble3DPoint& axis1,
                            const Zyn::ZynDouble3DPoint& axis2, const Zyn::ZynDouble3DPoint& axis3) = 0;
    // `rotationStarted` when a turning transfer begins, `rotationStopped` when it ends.
    virtual void onTransferState(std::int32_t state) { (void)state; }
    static constexpr std::int32_t RotationStarted = 1;
    static constexpr std::int32_t RotationStopped = 2;

  protected:
    ~ITransferBizLogic() = default;
};

class TransformObserver;

class TransferWrapper {
  public:
    explicit TransferWrapper(ITransferBizLogic* owner);
    // Stops a transfer that still runs, so that the manipulator's observer never reaches a wrapper
    // that is gone.
    ~TransferWrapper();
    TransferWrapper(const TransferWrapper&) = delete;
    TransferWrapper& operator=(const TransferWrapper&) = delete;

    void startTranslate(const Zyn::ZynDouble3DPoint& point);
    // A moving transfer at a picked node or vertex; anything else starts nothing.
    void startTranslateAtEntity(const host::EntityReference& reference);
    void startRotate(const host::ZynDoubleMatrix33& orientation, const Zyn::ZynDouble3DPoint& point);
    // Starts the current transfer again at a new place, or lets the manipulator go while it is
    // disabled.
    void resume(const host::ZynDoubleMatrix33& orientation, const Zyn::ZynDouble3DPoint& point);
    void stop();
    void reset();
    void setAxes(const Zyn::ZynDouble3DPoint& axis1, const Zyn::ZynDouble3DPoint& axis2,
                 const Zyn::ZynDouble3DPoint& axis3);
    void setManipulatorEnabled(bool enabled) { manipulatorEnabled_ = enabled; }
    bool isManipulatorEnabled() const { return manipulatorEnabled_; }
    void forwardGesture(const host::GestureEventParameter& event,
                        const host::EntityReferenceSequence& entities);

    bool isActive() const { return state_ != TransferState::Idle; }
    bool isAtPickedEntity() const { return atPickedEntity_; }
    host::EntityReference getPickedEntity() const { return pickedEntity_; }
    // The frame's axes as the columns of a matrix.
    host::ZynDoubleMatrix33 getOrientation() const;
    // A drag of the manipulator is going on.
    bool isManipulating() const;
    TransferState state() const { return state_; }
    const Zyn::ZynDouble3DPoint& origin() const { return origin_; }
    // The frame as 16 values, row by row, with unit axes.
    Zyn::ZynSequence<double> frameMatrix() const;

    // From the observer.
    void previewTransformation(const Zyn::ZynSequence<double>& matrix);
    void commitTransformation(const Zyn::ZynSequence<double>& matrix);

  private:
    bool placePoint();
    void placeFrame();
    void showManipulator();
    void attach();
    void writeFrameToManipulator();
    // The moving handles (free and along the axes) for a translation, the turning ones for a
    // rotation.
    void enableTranslateHandles();
    void enableRotateHandles();
    void switchHandles(bool moving);

    Zyn::ZynSmartPointer<appfw::ZynITransformObserverInterface> observer_;
    TransformObserver* observerObject_ = nullptr;
    Zyn::ZynSmartPointer<appfw::ZynITransformServiceInterface> transformService_;
    Zyn::ZynSmartPointer<IGeneralizedPointEntityInterface> pointEntity_;
    Zyn::ZynDouble3DPoint origin_;
    Zyn::ZynDouble3DPoint axis1_;
    Zyn::ZynDouble3DPoint axis2_;
    Zyn::ZynDouble3DPoint axis3_;
    bool atPickedEntity_ = false;
    host::EntityReference pickedEntity_;
    TransferState state_ = TransferState::Idle;
    ITransferBizLogic* owner_;
    bool manipulatorEnabled_ = true;
};

}  // namespace drovek::vorla::plugin::modeling
