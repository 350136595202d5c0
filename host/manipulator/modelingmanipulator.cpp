// The modeling tools' transform manipulator and its manager: a small state machine over mode,
// place, visibility and drag.

#include "host/api/manipulator/modelingmanipulator.h"

#include <algorithm>

#include "framework/kernel/zynobjectimpl.h"
#include "host/api/entity/entityfactory.h"
#include "host/api/gesture/gestureeventtype.h"
#include "host/entity/entitykinds.h"
#include "host/manipulator/dragmath.h"

namespace host {
namespace {

using drovek::vorla::plugin::modeling::IManipulatorMoveHandler;
using drovek::vorla::plugin::modeling::IModelingManipulatorEntityInterface;

// The turn of `orientation` by the rotation part of `turn`.
Matrix3 turned(const Matrix4& turn, const Matrix3& orientation) {
    constexpr std::size_t Size = 3;
    constexpr std::size_t RowOf4 = 4;
    Matrix3 out{};
    for (std::size_t row = 0; row < Size; ++row) {
        for (std::size_t column = 0; column < Size; ++column) {
            double sum = 0.0;
            for (std::size_t k = 0; k < Size; ++k) {
                // Both matrices lie row by row, with four values to a row in `turn` and three in
                // `orientation`. Row 1, column 2 sums turn 4, 5, 6 times orientation 2, 5, 8. The
                // fourth column of `turn`, its translation, is not read.
                sum += turn.at(row * RowOf4 + k) * orientation.at(k * Size + column);
            }
            out.at(row * Size + column) = sum;
        }
    }
    return out;
}

// A press stores the pose and pixel, and each later drag event works out the new pose from those
// stored values, not from the previous step. Rounding therefore does not add up over a long drag,
// and returning to the first pixel returns to the first pose.
class ModelingManipulator final : public Zyn::Framework::ZynObjectImpl<IModelingManipulatorEntityInterface> {
  public:
    explicit ModelingManipulator(bool editing) : editing_(editing) {}

    void setManipulatorName(const icu::UnicodeString& name) override { name_ = name; }
    // Following the coordinate system and rotating freely exclude each other: switching one on
    // switches the other off. Switching rotation off does not bring the following back.
    void followCoordSysOrientation() override {
        followsCoordSys_ = true;
        rotationEnabled_ = false;
    }
    void setEditingFlag(bool editing) override { editing_ = editing; }
    void enableRotation(bool enabled) override {
        rotationEnabled_ = enabled;
        if (enabled) {
            followsCoordSys_ = false;
        }
    }
    // Placing also shows the manipulator, which setOrientation does not.
    void placeAt(const Zyn::ZynDouble3DPoint& position, const Matrix3& orientation) override {
        position_ = position;
        orientation_ = orientation;
        shown_ = true;
    }
    void setOrientation(const Matrix3& orientation) override { orientation_ = orientation; }
    void handleGesture(const TransformParam& gesture, const EntityReferenceSequence& /*picks*/) override;
    bool isShown() override { return shown_; }
    bool isBusy() override { return dragging_; }
    // Ends a drag but leaves the manipulator shown and where the drag brought it; hide also takes
    // it from view.
    void closeManipulator() override { dragging_ = false; }
    void hide() override {
        shown_ = false;
        dragging_ = false;
    }
    void setMode(std::int32_t mode) override { mode_ = mode; }
    Zyn::ZynDouble3DPoint getPosition() override { return position_; }
    Matrix3 getOrientation() override { return orientation_; }
    std::int32_t getMode() override { return mode_; }
    // Kept as a plain pointer and not owned, so the handler must stay alive until it is replaced
    // or set to null.
    void setMoveHandler(IManipulatorMoveHandler* handler) override { handler_ = handler; }

    icu::UnicodeString getManipulatorName() override { return name_; }
    bool isEditing() override { return editing_; }
    bool isRotationEnabled() override { return rotationEnabled_; }
    bool followsCoordSys() override { return followsCoordSys_; }

  private:
    void dragTo(const TransformParam& gesture);

    icu::UnicodeString name_;
    bool editing_ = false;
    std::int32_t mode_ = manipulatormode::None;
    Zyn::ZynDouble3DPoint position_;
    Matrix3 orientation_ = UTMPosition().getMatrix3();
    bool shown_ = false;
    bool rotationEnabled_ = false;
    bool followsCoordSys_ = false;
    bool dragging_ = false;
    Zyn::ZynDouble3DPoint startPosition_;
    // All zeros until the first press fills it; dragTo reads it only while a drag runs, and only a
    // press starts one.
    Matrix3 startOrientation_{};
    std::int32_t startX_ = 0;
    std::int32_t startY_ = 0;
    IManipulatorMoveHandler* handler_ = nullptr;
};

void ModelingManipulator::handleGesture(const TransformParam& gesture,
                                        const EntityReferenceSequence& /*picks*/) {
    // A drag can thus begin only on a manipulator that is shown and has a mode.
    if (!shown_ || mode_ == manipulatormode::None) {
        return;
    }
    switch (static_cast<GestureEventType>(gesture.eventType)) {
        case GestureEventType::HandlePress:
            dragging_ = true;
            startPosition_ = position_;
            startOrientation_ = orientation_;
            startX_ = gesture.x;
            startY_ = gesture.y;
            return;
        case GestureEventType::HandleDrag:
            dragTo(gesture);
            return;
        case GestureEventType::HandleRelease:
        case GestureEventType::ManipulatorEnd:
            // The release brings a last pixel, which is applied before the flag is cleared, since
            // dragTo does nothing once dragging_ is false. A release without a press changes
            // nothing.
            if (dragging_) {
                dragTo(gesture);
                dragging_ = false;
            }
            return;
        default:
            return;
    }
}

void ModelingManipulator::dragTo(const TransformParam& gesture) {
    if (!dragging_) {
        return;
    }
    if (mode_ == manipulatormode::Rotation) {
        // Leaves before the handler is called, so a drag in rotation mode with rotation disabled
        // reports no move.
        if (!rotationEnabled_) {
            return;
        }
        // The axis comes from the orientation at the press, so it stays fixed during the whole
        // drag.
        const Zyn::ZynDouble3DPoint axis = Matrix33(startOrientation_).z();
        const double angle = drag::sweptAngle(startPosition_, axis, startX_, startY_, gesture.x, gesture.y);
        // The angle is measured from the press, so it turns the start orientation: events at 10
        // and then 25 degrees end at 25, not 35.
        orientation_ = turned(Transform3::rotationAbout(angle, axis, startPosition_), startOrientation_);
    } else {
        // Modes other than Rotation all move freely in the view's plane. The move is likewise
        // counted from the press and added to the start position.
        position_ =
            startPosition_ + drag::inViewPlane(startPosition_, startX_, startY_, gesture.x, gesture.y);
    }
    // Called after the pose is stored, with both parts of it, and once more on release even if the
    // pointer has not moved since.
    if (handler_ != nullptr) {
        handler_->manipulatorMoved(position_, orientation_);
    }
}

class ModelingManipulatorManager final
    : public Zyn::Framework::ZynObjectImpl<
          drovek::vorla::appfw::IEntityManagerInterface,
          drovek::vorla::plugin::modeling::IModelingManipulatorEntityManagerInterface> {
  public:
    icu::UnicodeString getTypeName() override { return ModelingManipulatorType; }
    // The manipulators are view state, apart from the model's entities.
    drovek::vorla::appfw::IEntities getEntities() override { return {}; }
    std::uint64_t getCount() override { return manipulators_.size(); }
    Zyn::ZynSmartPointer<drovek::vorla::appfw::IEntityInterface> createEntity(
        const icu::UnicodeString& /*name*/,
        const Zyn::ZynSmartPointer<drovek::vorla::appfw::IEntityInterface>& /*parent*/) override {
        // An empty pointer whatever the arguments; createManipulator is the call that makes a
        // manipulator.
        return {};
    }
    ManipulatorPointer createManipulator(bool editing) override {
        ManipulatorPointer made(Zyn::Framework::makeObject<ModelingManipulator>(editing));
        // The list shares each manipulator with the caller, and hiding or closing one does not
        // take it out, so getCount includes hidden ones.
        manipulators_.push_back(made);
        return made;
    }
    std::vector<ManipulatorPointer> getManipulators() override { return manipulators_; }

  private:
    std::vector<ManipulatorPointer> manipulators_;
};

// Setting up this constant is what registers the manager type; its value carries no information.
// The factory makes a new manager, with an empty list, each time it is called.
const bool Registered = [] {
    EntityKinds::addManager(ModelingManipulatorType, [](const icu::UnicodeString&) {
        return Zyn::ZynSmartPointer<drovek::vorla::appfw::IEntityManagerInterface>(
            Zyn::Framework::makeObject<ModelingManipulatorManager>());
    });
    return true;
}();

}  // namespace
}  // namespace host
