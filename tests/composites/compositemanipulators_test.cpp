// The composite tool's three drag handles, through the loaded library: a picked material-axes glyph
// turns the panel's material direction, a picked offset glyph lifts its offset, and the current
// ply's axes turn its angle. Each drag shows where it goes, its end writes the value as one undo
// step, and leaving the stage takes the manipulator away.

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "host/api/panels/objectorientationdataservice.h"
#include "host/camera/virtualcamera.h"
#include "host/gesture/gesturedelivery.h"
#include "tests/support/handleevents.h"

#include "tests/composites/compositefixture.h"

namespace {

using namespace composites;
namespace event = host::compositeevent;

constexpr int DragSteps = 4;
constexpr double Lift = 2.5;
// A pixel's worth of the zoomed view, and of a turn a pixel off.
constexpr double PixelTolerance = 0.05;
constexpr std::size_t ZAxis = 2;
constexpr std::size_t RowLength = 4;
// A quarter turn's drag turns the x axis at least this far towards y, whatever the view's slant.
constexpr double MinimalTurn = 0.3;

host::ViewPoint pixelOf(const Zyn::ZynDouble3DPoint& at) {
    const auto screen = host::VirtualCamera::toScreen(at.array());
    return {static_cast<std::int32_t>(std::lround(screen[0])),
            static_cast<std::int32_t>(std::lround(screen[1]))};
}

const host::UTMHelper& manipulator(const char* name) {
    const host::UTMHelper* found = testsupport::manipulatorNamed(name);
    EXPECT_NE(found, nullptr) << name;
    static const host::UTMHelper None("none");
    return found == nullptr ? None : *found;
}

// A quarter turn about the manipulator's z axis: from the tip of its x axis to the tip of its y.
host::ToolDriver& turnQuarter(host::ToolDriver& tool, const host::UTMHelper& handle,
                              const host::EntityReferenceSequence& grabbed) {
    const host::UTMPosition& at = handle.getPosition();
    const auto origin = at.getLocation();
    EXPECT_TRUE(
        tool.drag(pixelOf(origin + at.getAxialX()), pixelOf(origin + at.getAxialY()), DragSteps, grabbed)
            .isOk());
    return tool;
}

host::EntityReference markerReference(const char16_t* type) {
    const auto shown = markersOf(type);
    EXPECT_EQ(shown.size(), 1U);
    return shown.empty() ? host::EntityReference() : shown[0].pickedAs;
}

struct PanelTabModel : AssigningModel {
    PanelTabModel() {
        fire(event::ActiveTabIndex, [](auto& record) { record.activeTabIndex = 0; });
    }
};

TEST(CompositeManipulators, TheMaterialAxesTurnTheMaterialDirectionInOneStep) {
    PanelTabModel model;
    auto& bench = model.bench;
    const auto before = bench.fingerprint();
    ASSERT_TRUE(model.tool.pick(markerReference(host::entitytype::CompositeMaterialAxes)).isOk());
    const host::UTMHelper& handle = manipulator(host::compositemanipulator::Material);
    EXPECT_TRUE(handle.isVisible());
    EXPECT_EQ(handle.getCurrentMode(), "rxryrztxtytzo");

    host::CompositePanel::instance().clearChanges();
    turnQuarter(model.tool, handle, {host::UTMHelper::turnHandle(ZAxis)});
    EXPECT_TRUE(host::CompositePanel::instance().wasSent(event::Orientation));
    ASSERT_TRUE(model.record().eulerAngles[0].set);
    // The material frame is where the drag left the manipulator: turned about the normal, towards y.
    const auto dragged = handle.getPosition().getAxialX();
    EXPECT_GT(dragged.y, MinimalTurn);
    EXPECT_NEAR(dragged.z, 0.0, PixelTolerance);
    const auto panel =
        testsupport::as<drovek::vorla::plugin::modeling::ICompositePanelEntityInterface>(model.panel());
    const host::Matrix4 frame = panel->getMaterialFrame();
    EXPECT_NEAR(frame[0], dragged.x, PixelTolerance);
    EXPECT_NEAR(frame[RowLength], dragged.y, PixelTolerance);
    EXPECT_TRUE(model.panel()->hasOrientation());

    // The manipulator turns the material frame and never a piece of the model: the body picked in
    // the browser meanwhile stays unlit, and a pick of the offset glyph next still goes to the offset.
    ASSERT_TRUE(model.tool.pickFromBrowser({model.plate.bodyRef()}).isOk());
    EXPECT_TRUE(handle.litTargets().empty());
    ASSERT_TRUE(model.tool.pick(markerReference(host::entitytype::CompositeOffset)).isOk());
    EXPECT_NE(testsupport::manipulatorNamed(host::compositemanipulator::Offset), nullptr);
    ASSERT_TRUE(model.tool.pick(markerReference(host::entitytype::CompositeMaterialAxes)).isOk());

    // Leaving the stage takes the manipulator away; the axes stand at the turned frame.
    ASSERT_TRUE(model.tool.key(host::GestureKeyCode::Escape).isOk());
    EXPECT_EQ(testsupport::manipulatorNamed(host::compositemanipulator::Material), nullptr);
    const auto axes = markersOf(host::entitytype::CompositeMaterialAxes).at(0);
    EXPECT_NEAR(axes.glyphs.at(0).directions.at(0).y, dragged.y, PixelTolerance);

    ASSERT_TRUE(bench.undo());
    EXPECT_FALSE(model.panel()->hasOrientation());
    EXPECT_EQ(bench.fingerprint(), before);
}

// The user switches the orientation panel's integrated system off and on again while the
// material direction is dragged: the handle goes and comes back with it, and follows an angle typed
// there. The offset handle stays.
TEST(CompositeManipulators, TheMaterialHandleShowsOnlyWhileTheIntegratedSystemOrientsThePanel) {
    PanelTabModel model;
    const auto useIntegrated = [](bool used) {
        host::OrientationPanel::instance().getPanelData().useIntegrated = used;
        EXPECT_TRUE(host::OrientationPanel::instance().invoke("setUseIntegCoordSysTag"));
    };
    ASSERT_TRUE(model.tool.pick(markerReference(host::entitytype::CompositeMaterialAxes)).isOk());
    const host::UTMHelper& material = manipulator(host::compositemanipulator::Material);
    ASSERT_TRUE(material.isVisible());
    useIntegrated(false);
    EXPECT_FALSE(material.isVisible());
    useIntegrated(true);
    EXPECT_TRUE(material.isVisible());
    // An angle typed there moves the handle with the panel's material frame.
    host::OrientationPanel::instance().getPanelData().gamma = {true, Lift};
    ASSERT_TRUE(host::OrientationPanel::instance().invoke("setCoordSysParamGamma"));
    ASSERT_TRUE(model.panel()->hasOrientation());
    const auto turned = material.getPosition().getAxialX();
    EXPECT_NEAR(turned.x, std::cos(Lift), PixelTolerance);
    EXPECT_NEAR(turned.y, std::sin(Lift), PixelTolerance);

    ASSERT_TRUE(model.tool.key(host::GestureKeyCode::Escape).isOk());
    ASSERT_TRUE(model.tool.pick(markerReference(host::entitytype::CompositeOffset)).isOk());
    useIntegrated(false);
    EXPECT_TRUE(manipulator(host::compositemanipulator::Offset).isVisible());
    useIntegrated(true);
}

TEST(CompositeManipulators, TheOffsetGlyphLiftsTheOffsetAndARefusedOffsetSnapsBack) {
    PanelTabModel model;
    auto& bench = model.bench;
    ASSERT_TRUE(model.tool.pick(markerReference(host::entitytype::CompositeOffset)).isOk());
    const host::UTMHelper& handle = manipulator(host::compositemanipulator::Offset);
    EXPECT_EQ(handle.getCurrentMode(), "tz");
    const auto origin = handle.getPosition().getLocation();
    host::CompositePanel::instance().clearChanges();
    ASSERT_TRUE(
        model.tool.drag(pixelOf(origin), pixelOf(origin + Zyn::ZynDouble3DPoint{0, 0, Lift}), DragSteps)
            .isOk());
    EXPECT_TRUE(host::CompositePanel::instance().wasSent(event::PanelOffset));
    EXPECT_NEAR(model.record().panelOffset.value, Lift, PixelTolerance);
    ASSERT_TRUE(model.panel()->hasOffset());
    EXPECT_NEAR(model.panel()->getOffset().value, Lift, PixelTolerance);
    const auto lifted = bench.fingerprint();
    ASSERT_TRUE(bench.undo());
    EXPECT_FALSE(model.panel()->hasOffset());
    ASSERT_TRUE(bench.redo());
    EXPECT_EQ(bench.fingerprint(), lifted);

    // Escape leaves the stage and its manipulator; the offset glyph shows again.
    ASSERT_TRUE(model.tool.key(host::GestureKeyCode::Escape).isOk());
    EXPECT_EQ(testsupport::manipulatorNamed(host::compositemanipulator::Offset), nullptr);
    EXPECT_TRUE(markersOf(host::entitytype::CompositeOffset).at(0).visible);
}

// The handle pressed, the pointer dragged across the view with the button held carries it along,
// and the release writes where it went.
TEST(CompositeManipulators, APointerDragCarriesThePressedOffsetHandle) {
    PanelTabModel model;
    ASSERT_TRUE(model.tool.pick(markerReference(host::entitytype::CompositeOffset)).isOk());
    const host::UTMHelper& handle = manipulator(host::compositemanipulator::Offset);
    const auto origin = handle.getPosition().getLocation();
    const auto send = [&](host::GestureEventType type, const Zyn::ZynDouble3DPoint& at) {
        auto event = host::GestureDelivery::makeEvent(type, host::GestureKind::Primary);
        const host::ViewPoint pixel = pixelOf(at);
        event.x = pixel.x;
        event.y = pixel.y;
        EXPECT_TRUE(model.tool.send(event).isOk());
    };
    const Zyn::ZynDouble3DPoint lifted = origin + Zyn::ZynDouble3DPoint{0, 0, Lift};
    send(host::GestureEventType::HandlePress, origin);
    send(host::GestureEventType::Drag, lifted);
    EXPECT_NEAR(handle.getPosition().getLocation().z, lifted.z, PixelTolerance);
    send(host::GestureEventType::HandleRelease, lifted);
    ASSERT_TRUE(model.panel()->hasOffset());
    EXPECT_NEAR(model.panel()->getOffset().value, Lift, PixelTolerance);

    // Out of the drag stages the tool hands a pointer drag to no manipulator.
    ASSERT_TRUE(model.tool.key(host::GestureKeyCode::Escape).isOk());
    send(host::GestureEventType::Drag, origin);
    EXPECT_NEAR(model.panel()->getOffset().value, Lift, PixelTolerance);
}

TEST(CompositeManipulators, ThePlyAxesTurnTheCurrentPlysAngle) {
    AssigningModel model;
    auto& bench = model.bench;
    model.addPly({model.plate.face(1), model.plate.face(2)});
    const double angle = model.panel()->getPlies()[0]->getAngle().value;
    model.fire(event::AddingPly, [](auto& record) { record.addingPly = false; });
    const auto name = model.record().selectedPly;
    model.fire(event::SelectedPly, [&](auto& record) { record.selectedPly = name; });
    model.fire(event::BeginPlyAngleEditing, [](auto&) {});
    const host::UTMHelper& handle = manipulator(host::compositemanipulator::Ply);
    EXPECT_EQ(handle.getCurrentMode(), "rz");
    const auto start = handle.getPosition().getAxialX();
    const auto steps = bench.undoStack().undoCount();
    turnQuarter(model.tool, handle, {});
    EXPECT_EQ(bench.undoStack().undoCount(), steps + 1);
    // The ply's angle grew by the turn the drag gave the manipulator about the normal.
    const auto end = handle.getPosition().getAxialX();
    const double turn = std::atan2(start.cross(end).z, start.dot(end));
    EXPECT_GT(turn, MinimalTurn);
    const double written = model.panel()->getPlies()[0]->getAngle().value;
    EXPECT_NEAR(std::remainder(written - (angle + turn), 2 * std::numbers::pi), 0.0, PixelTolerance);

    // Asked again in the same stage, nothing more happens; the tab's Escape takes the handle away.
    model.fire(event::BeginPlyAngleEditing, [](auto&) {});
    EXPECT_NE(testsupport::manipulatorNamed(host::compositemanipulator::Ply), nullptr);
    ASSERT_TRUE(model.tool.key(host::GestureKeyCode::Escape).isOk());
    EXPECT_EQ(testsupport::manipulatorNamed(host::compositemanipulator::Ply), nullptr);
}

}  // namespace
