// The transform manipulator the point-mass tool places: made hidden by the entity factory's manager,
// shown where it is placed, dragged in translation or, when free turning is allowed, in rotation, each
// step told to its move handler, and deaf while it is hidden or has no handles.

#include <gtest/gtest.h>

#include <vector>

#include "host/api/base/servicehelper.h"
#include "host/api/entity/entityfactory.h"
#include "host/api/gesture/gestureeventtype.h"
#include "host/api/manipulator/modelingmanipulator.h"
#include "host/workbench/workbench.h"
#include "tests/support/handleevents.h"

namespace {

namespace modeling = drovek::vorla::plugin::modeling;
using host::GestureEventType;
using testsupport::handleEventAt;

// Keeps a copy of each reported position and orientation in call order, so a test can count the
// steps and compare the last one with where the manipulator ended. The two lists grow together,
// one entry in each per call.
struct MoveRecorder final : modeling::IManipulatorMoveHandler {
    void manipulatorMoved(const Zyn::ZynDouble3DPoint& position, const host::Matrix3& orientation) override {
        positions.push_back(position);
        orientations.push_back(orientation);
    }
    std::vector<Zyn::ZynDouble3DPoint> positions;
    std::vector<host::Matrix3> orientations;
};

// Asks the entity factory for the manager by type and narrows it to the manipulator's own manager
// interface. If that narrowing gives nothing, the result is a null pointer, which is why the tests
// assert it before use.
Zyn::ZynSmartPointer<modeling::IModelingManipulatorEntityInterface> newManipulator(bool editing) {
    Zyn::ZynSmartPointer<modeling::IModelingManipulatorEntityManagerInterface> manager;
    manager.narrowFrom(
        host::ServiceHelper::getEntityFactory()->getEntityManager(host::ModelingManipulatorType).target(),
        false);
    return manager ? manager->createManipulator(editing)
                   : Zyn::ZynSmartPointer<modeling::IModelingManipulatorEntityInterface>();
}

// Plays a whole gesture with a single drag event that jumps straight from one point to the other.
// With release set to false the gesture stays open, so the caller can look at the manipulator in
// mid-drag and must send the release itself.
void drag(modeling::IModelingManipulatorEntityInterface& manipulator, const Zyn::ZynDouble3DPoint& from,
          const Zyn::ZynDouble3DPoint& to, bool release = true) {
    manipulator.handleGesture(handleEventAt(GestureEventType::HandlePress, from), {});
    manipulator.handleGesture(handleEventAt(GestureEventType::HandleDrag, to), {});
    if (release) {
        manipulator.handleGesture(handleEventAt(GestureEventType::HandleRelease, to), {});
    }
}

TEST(PointMassManipulator, IsMadeHiddenAndShownWherePlaced) {
    // The workbench is declared first and so destroyed last, after the manipulator made in it.
    host::Workbench bench;
    const auto manipulator = newManipulator(true);
    ASSERT_TRUE(manipulator);
    EXPECT_FALSE(manipulator->isShown());
    EXPECT_TRUE(manipulator->isEditing());
    EXPECT_EQ(manipulator->getMode(), host::manipulatormode::None);
    manipulator->setManipulatorName(u"Point Mass");
    manipulator->setMode(host::manipulatormode::Translation);
    // A turned orientation rather than the default one, so that placing which dropped its second
    // argument would show.
    const host::Matrix3 turned = host::UTMPosition(0.5, 0, 0).getMatrix3();
    manipulator->placeAt({10, 20, 5}, turned);
    EXPECT_TRUE(manipulator->isShown());
    EXPECT_EQ(manipulator->getPosition(), (Zyn::ZynDouble3DPoint{10, 20, 5}));
    EXPECT_EQ(manipulator->getOrientation(), turned);
    EXPECT_EQ(manipulator->getManipulatorName(), u"Point Mass");
    manipulator->hide();
    EXPECT_FALSE(manipulator->isShown());
}

TEST(PointMassManipulator, ATranslationDragMovesItAndTellsEachStep) {
    host::Workbench bench;
    const auto manipulator = newManipulator(false);
    ASSERT_TRUE(manipulator);
    MoveRecorder recorder;
    // The recorder is handed over by address and must live as long as it is set. It is declared
    // after the manipulator and destroyed before it, and the handler is set back to null before
    // that.
    manipulator->setMoveHandler(&recorder);
    // Hidden, it hears nothing.
    drag(*manipulator, {0, 0, 0}, {30, 0, 0});
    // So far no mode is set and it has not been placed, so a full press, drag and release leaves
    // the list empty.
    EXPECT_TRUE(recorder.positions.empty());

    manipulator->setMode(host::manipulatormode::Translation);
    manipulator->placeAt({0, 0, 0}, host::UTMPosition().getMatrix3());
    drag(*manipulator, {0, 0, 0}, {30, 0, 0}, false);
    EXPECT_TRUE(manipulator->isBusy());
    // The pointer's move, seen through the camera at the manipulator's depth.
    ASSERT_EQ(recorder.positions.size(), 1U);
    // Just a lower bound is asked for: the 30 units between the gesture's points need not come out
    // as 30 in the model.
    EXPECT_GT(recorder.positions.back().x, 1.0);
    manipulator->handleGesture(handleEventAt(GestureEventType::HandleRelease, {30, 0, 0}), {});
    EXPECT_FALSE(manipulator->isBusy());
    EXPECT_EQ(manipulator->getPosition(), recorder.positions.back());
    EXPECT_EQ(manipulator->getOrientation(), host::UTMPosition().getMatrix3());
    manipulator->setMoveHandler(nullptr);
    drag(*manipulator, {30, 0, 0}, {40, 0, 0});
    // One step came from the drag and one from the release, which makes two. The last drag ran
    // without a handler and added none.
    EXPECT_EQ(recorder.positions.size(), 2U);
}

TEST(PointMassManipulator, ARotationDragTurnsItOnlyWhileFreeTurningIsAllowed) {
    host::Workbench bench;
    const auto manipulator = newManipulator(false);
    ASSERT_TRUE(manipulator);
    manipulator->setMode(host::manipulatormode::Rotation);
    manipulator->placeAt({0, 0, 0}, host::UTMPosition().getMatrix3());
    drag(*manipulator, {20, 0, 0}, {0, 20, 0});
    // Rotation mode alone is not enough: until rotation is enabled the drag leaves the orientation
    // as it was placed.
    EXPECT_EQ(manipulator->getOrientation(), host::UTMPosition().getMatrix3());

    manipulator->enableRotation(true);
    // From the X axis to the Y axis the pointer sweeps a quarter turn, counter-clockwise seen from
    // positive Z, so alpha must come out positive.
    drag(*manipulator, {20, 0, 0}, {0, 20, 0});
    // A turn about its own Z axis, counter-clockwise as the pointer swept, in place.
    const host::EulerAngles angles = [&] {
        host::UTMPosition position;
        position.setMatrix3(manipulator->getOrientation());
        return position.getEulerAngle();
    }();
    EXPECT_GT(angles.alpha, 0.1);
    EXPECT_NEAR(angles.beta, 0.0, 1e-9);
    // The last of the nine entries is the Z part of the Z axis; it stays 1 when the turn is about
    // Z.
    EXPECT_NEAR(manipulator->getOrientation().at(8), 1.0, 1e-9);
    EXPECT_EQ(manipulator->getPosition(), (Zyn::ZynDouble3DPoint{}));

    manipulator->followCoordSysOrientation();
    EXPECT_TRUE(manipulator->followsCoordSys());
    // Following the coordinate system takes back the free turning that was allowed above.
    EXPECT_FALSE(manipulator->isRotationEnabled());
}

}  // namespace
