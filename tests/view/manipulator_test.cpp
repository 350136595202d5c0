#include <gtest/gtest.h>

#include <numbers>
#include <thread>

#include "host/api/base/utmposition.h"
#include "host/api/display/manipulatorlock.h"
#include "host/api/gesture/gestureeventparameter.h"
#include "host/api/gesture/gestureeventtype.h"
#include "host/api/keys/forcemoment.h"
#include "host/api/manipulator/forcemomentmanipulator.h"
#include "host/api/manipulator/rotationhelper.h"
#include "host/api/manipulator/utmhelper.h"
#include "host/camera/virtualcamera.h"
#include "tests/support/handleevents.h"

namespace host {
namespace {

using testsupport::handleEventAt;

constexpr double Pi = std::numbers::pi;

void expectNear(const Zyn::ZynDouble3DPoint& a, const Zyn::ZynDouble3DPoint& b, double tolerance = 1e-12) {
    EXPECT_NEAR(a.x, b.x, tolerance);
    EXPECT_NEAR(a.y, b.y, tolerance);
    EXPECT_NEAR(a.z, b.z, tolerance);
}

TEST(UTMPosition, AxesAreTheColumnsOfTheZxzFrame) {
    // A quarter turn about Z takes X to Y.
    const UTMPosition turned(Pi / 2, 0, 0);
    expectNear(turned.getAxialX(), {0, 1, 0});
    expectNear(turned.getAxialZ(), {0, 0, 1});
    // A further quarter turn about the turned X tips the Z axis onto the model's X.
    const UTMPosition tipped(Pi / 2, Pi / 2, 0);
    expectNear(tipped.getAxialX(), {0, 1, 0});
    expectNear(tipped.getAxialZ(), {1, 0, 0});
}

TEST(UTMPosition, EulerAnglesRoundTrip) {
    struct Case {
        double alpha, beta, gamma;
    };
    const Case cases[] = {{0.3, 0.7, -1.1}, {-2.5, 2.9, 0.4}, {1.0, 0.0, 0.0}, {0.5, Pi, 0.0}};
    for (const Case c : cases) {
        UTMPosition p;
        p.setEulerAngle(c.alpha, c.beta, c.gamma);
        const EulerAngles back = p.getEulerAngle();
        EXPECT_NEAR(back.alpha, c.alpha, 1e-9);
        EXPECT_NEAR(back.beta, c.beta, 1e-9);
        EXPECT_NEAR(back.gamma, c.gamma, 1e-9);
    }
    // With beta 0 the two turns about Z merge into alpha.
    const EulerAngles merged = UTMPosition(0.25, 0.0, 0.5).getEulerAngle();
    EXPECT_NEAR(merged.alpha, 0.75, 1e-12);
    EXPECT_NEAR(merged.gamma, 0.0, 1e-12);
}

TEST(UTMPosition, MatricesPushAndInverseCompose) {
    UTMPosition frame(0.4, 1.2, -0.3);
    frame.setLocation(10, -5, 2);
    UTMPosition copy;
    copy.setMatrix4(frame.getMatrix4());
    expectNear(copy.getLocation(), {10, -5, 2});
    expectNear(copy.getAxialY(), frame.getAxialY());

    const Zyn::ZynDouble3DPoint p{1, 2, 3};
    UTMPosition back = frame;
    back.inverse();
    expectNear(back.transformPoint(frame.transformPoint(p)), p);
    // frame composed with its inverse is the identity.
    UTMPosition identity = frame;
    identity.push(back);
    expectNear(identity.transformPoint(p), p);
    // push applies the pushed position first.
    UTMPosition shift;
    shift.setLocation(1, 0, 0);
    UTMPosition composed(Pi / 2, 0, 0);
    composed.push(shift);
    expectNear(composed.transformPoint({0, 0, 0}), {0, 1, 0});
}

TEST(ManipulatorLock, ATessellatorTakesItAndTheHostReleasesIt) {
    auto& lock = getManipulatorLock();
    EXPECT_FALSE(releaseManipulatorLockIfHeld());
    lock.lock();  // as a tessellation does, returning with it held
    EXPECT_THROW(lock.lock(), Zyn::ImproperLock);
    bool otherTook = true;
    std::thread other([&] { otherTook = lock.try_lock(); });
    other.join();
    EXPECT_FALSE(otherTook);
    EXPECT_TRUE(releaseManipulatorLockIfHeld());
    EXPECT_FALSE(lock.isLocked());
}

TEST(UTMHelper, ADragMovesAlongTheAllowedAxesAndTheReleaseHandsOverThePosition) {
    UTMHelper manipulator("Drovek.Vorla.Modeling.ForceMoment.Region");
    manipulator.setMode("tytz");
    manipulator.show();
    int previews = 0;
    manipulator.setPreviewCallback([&](const UTMPosition&) { ++previews; });
    manipulator.setTransformCallback([](UTMPosition& done) {
        auto at = done.getLocation();
        at.z = 0;  // the tool may change what it is handed
        done.setLocation(at);
    });
    EntityReferenceSequence targets;
    targets.push_back(EntityReference(5, 9, 1));
    auto press = handleEventAt(GestureEventType::HandlePress, {0, 0, 0});
    EXPECT_FALSE(manipulator.transformContinue(targets, press));
    EXPECT_TRUE(manipulator.isActive());
    EXPECT_EQ(manipulator.litTargets(), targets);
    auto drag = handleEventAt(GestureEventType::HandleDrag, {0, 0, 40});
    EXPECT_TRUE(manipulator.transformContinue({}, drag));
    EXPECT_EQ(previews, 1);
    const Zyn::ZynDouble3DPoint moved = manipulator.getPosition().getLocation();
    EXPECT_NEAR(moved.x, 0.0, 1e-12);  // tx is not offered
    EXPECT_GT(moved.z, 20.0);
    // With one axis the manipulator follows the pointer along it exactly (to the pixel).
    manipulator.setMode("tz");
    auto along = handleEventAt(GestureEventType::HandleDrag, {0, 0, 40});
    manipulator.transformContinue({}, along);
    EXPECT_NEAR(manipulator.getPosition().getLocation().z, 40.0, 0.5);
    EXPECT_NEAR(manipulator.getPosition().getLocation().y, 0.0, 1e-12);
    auto release = handleEventAt(GestureEventType::HandleRelease, {0, 0, 40});
    EXPECT_TRUE(manipulator.transformContinue({}, release));
    EXPECT_NEAR(manipulator.getPosition().getLocation().z, 0.0, 1e-12);
    EXPECT_FALSE(manipulator.isDragging());
    EXPECT_EQ(UTMHelper::all().size(), 1u);
    // A tool that lights its own picks first takes the manipulator's light off them.
    manipulator.clearAllHighlights();
    EXPECT_TRUE(manipulator.litTargets().empty());
    EXPECT_EQ(manipulator.targets(), targets);
    manipulator.hide();
    EXPECT_TRUE(manipulator.getUTMTypeId().empty());
}

// Every tool hands its gesture events to a manipulator through this one conversion; the event's
// text (the characters a key typed, in UTF-8) arrives whole, as Unicode.
TEST(TransformParam, TakesEveryFieldOfTheGestureEventItsTextIncluded) {
    GestureEventParameter event;
    event.label = "HandleDrag";
    event.eventType = static_cast<std::int32_t>(GestureEventType::HandleDrag);
    event.kind = static_cast<std::int32_t>(GestureKind::Primary);
    event.x = 120;
    event.y = -45;
    event.keyCode = static_cast<std::int32_t>(GestureKeyCode::Escape);
    event.qualifier = 4;
    event.text = "\xC3\x98 12.5";

    const TransformParam parameter = TransformParam::of(event);

    EXPECT_EQ(parameter.text, icu::UnicodeString(u"\u00D8 12.5"));
    EXPECT_EQ(parameter.eventName, event.label);
    EXPECT_EQ(parameter.eventType, event.eventType);
    EXPECT_EQ(parameter.kind, event.kind);
    EXPECT_EQ(parameter.x, event.x);
    EXPECT_EQ(parameter.y, event.y);
    EXPECT_EQ(parameter.keyCode, event.keyCode);
    EXPECT_EQ(parameter.qualifier, event.qualifier);
}

TEST(Transform3, TurnsAboutAnAxisThroughAPointAndOntoADirection) {
    // A quarter turn about Z through (1, 0, 0) takes (2, 0, 0) to (1, 1, 0); vectors only turn.
    const Matrix4 turn = Transform3::rotationAbout(Pi / 2, {0, 0, 3}, {1, 0, 0});
    expectNear(Transform3::transformPoint(turn, {2, 0, 0}), {1, 1, 0});
    expectNear(Transform3::transformVector(turn, {1, 0, 0}), {0, 1, 0});
    // An axis without a direction turns nothing.
    expectNear(Transform3::transformPoint(Transform3::rotationAbout(1.0, {0, 0, 0}, {5, 5, 5}), {1, 2, 3}),
               {1, 2, 3});
    struct Case {
        Zyn::ZynDouble3DPoint from, to;
    };
    const Case cases[] = {{{0, 0, 1}, {1, 0, 0}},
                          {{1, 2, 3}, {-2, 0.5, 1}},
                          {{0, 0, 1}, {0, 0, -4}},
                          {{1, 1, 0}, {-1, -1, 0}},
                          {{0, 2, 0}, {0, 1, 0}}};
    for (const Case& c : cases) {
        const Matrix4 onto = Transform3::rotateMatrix(c.from, c.to);
        expectNear(Transform3::transformVector(onto, c.from / c.from.length()), c.to / c.to.length());
        // A turn keeps lengths.
        const Zyn::ZynDouble3DPoint probe{3, -1, 2};
        EXPECT_NEAR(Transform3::transformVector(onto, probe).length(), probe.length(), 1e-12);
    }
}

TEST(ForceMomentManipulator, KeepsWhatTheToolSetUntilReleased) {
    ForceMomentManipulator::startFresh();
    ForceMomentManipulator* arrow = ForceMomentManipulator::instance();
    arrow->setAxisLabels("Fx", "Fy", "Fz");
    arrow->setMode(989);
    arrow->setVisible(true);
    UTMPosition frame(Pi / 2, 0, 0);
    frame.setLocation(7, 8, 9);
    arrow->setLocation({1, 2, 3});
    arrow->setOrientation(frame.getMatrix4(), false);
    EXPECT_EQ(arrow->location(), (Zyn::ZynDouble3DPoint{1, 2, 3}));
    expectNear(Matrix33(arrow->orientation()).x(), {0, 1, 0});
    arrow->setOrientation(frame.getMatrix4(), true);
    EXPECT_EQ(arrow->location(), (Zyn::ZynDouble3DPoint{7, 8, 9}));
    arrow->setMagnitude(4.0);
    arrow->setArrowDirection({0, 0, 2});
    // A direction of no length keeps the last one.
    arrow->setArrowDirection({0, 0, 0});
    expectNear(arrow->currentVector(), {0, 0, 4});
    const double radius = arrow->getPreviewSphereRadius();
    EXPECT_NEAR(radius * VirtualCamera::Scale, ForceMomentManipulator::ArrowPixels, 1e-12);
    expectNear(arrow->tailPoint(), {7, 8, 9 + radius});
    const EntityReference tail = ForceMomentManipulator::partReference(ArrowPart::Tail);
    EXPECT_EQ(tail.typeId(), EntityTypeID(icu::UnicodeString(entitytype::FMManipulatorArrowTail)).typeID());
    EXPECT_EQ(tail.subId(), 3);
    arrow->release();
    EXPECT_FALSE(arrow->isVisible());
    EXPECT_EQ(arrow->mode(), 0);
    EXPECT_TRUE(arrow->axisLabels()[0].isEmpty());
    EXPECT_EQ(ForceMomentManipulator::instance(), arrow);
}

TEST(RotationHelper, TheDraggedPointOnTheSphereGivesTheDirection) {
    RotationHelper helper;
    // Without a radius nothing turns.
    EXPECT_FALSE(helper.dragTo(10, 10));
    expectNear(helper.targetDirection(), {1, 0, 0});
    const Zyn::ZynDouble3DPoint centre{10, -5, 2};
    helper.setCenter(centre);
    helper.setRadius(25);
    const auto toScreen = [](const Zyn::ZynDouble3DPoint& p) {
        return VirtualCamera::toScreen({p.x, p.y, p.z});
    };
    // The pixel of the centre hits the sphere's point that faces the viewer.
    const auto middle = toScreen(centre);
    EXPECT_TRUE(helper.dragTo(float(middle[0]), float(middle[1])));
    const auto view = VirtualCamera::viewDirection();
    expectNear(helper.targetDirection(), {-view[0], -view[1], -view[2]}, 1e-6);
    // A pixel over the sphere's top: the point lies on the sphere, above the centre.
    const auto above = toScreen(centre + Zyn::ZynDouble3DPoint{0, 0, 20});
    EXPECT_TRUE(helper.dragTo(float(above[0]), float(above[1])));
    EXPECT_NEAR(helper.targetDirection().length(), 1.0, 1e-12);
    EXPECT_GT(helper.targetDirection().z, 0.7);
    // Beside the sphere the direction lies in the outline, square to the view.
    const auto beside = toScreen(centre + Zyn::ZynDouble3DPoint{0, 0, 60});
    EXPECT_FALSE(helper.dragTo(float(beside[0]), float(beside[1])));
    EXPECT_NEAR(helper.targetDirection().dot(Zyn::ZynDouble3DPoint::of(view)), 0.0, 1e-6);
    EXPECT_GT(helper.targetDirection().z, 0.7);
}

}  // namespace
}  // namespace host
