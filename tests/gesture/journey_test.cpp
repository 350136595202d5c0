// A probe tool driven as the user drives a tool, inside a workbench that has loaded the library:
// start, the panel's values, Apply, picks, a pointer resting over entities while the tool snaps,
// and the end of the tool.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "framework/bindings/ownercheckedlock.h"
#include "host/api/base/servicehelper.h"
#include "host/api/entity/entityfactory.h"
#include "host/api/geometry/geomentities.h"
#include "host/api/geometry/geomtopo.h"
#include "host/api/gesture/guiexecutive.h"
#include "host/api/keys/parts.h"
#include "host/api/selection/selectfilter.h"
#include "host/api/selection/selectionmanager.h"
#include "host/api/snapping/snapfinder.h"
#include "host/api/snapping/snappickrecord.h"
#include "host/api/tools/eventhandler.h"
#include "host/camera/virtualcamera.h"
#include "host/display/displaystate.h"
#include "host/gesture/gesturedelivery.h"
#include "host/mesh/meshbodyobject.h"
#include "host/mesh/meshentities.h"
#include "host/picking/viewpicking.h"
#include "host/workbench/tooldriver.h"
#include "host/workbench/workbench.h"
#include "plugins/modelingplugin/bizlogic/gesture/gestureeventhandlerimpl.h"
#include "plugins/modelingplugin/bizlogic/gesture/gesturelock.h"
#include "tests/gesture/gesturefixture.h"
#include "tests/support/plates.h"

namespace {

namespace modeling = drovek::vorla::plugin::modeling;
using modeling::GestureSlot;

host::EntityReferenceSequence faces(std::size_t count, std::int64_t first) {
    host::EntityReferenceSequence refs;
    for (std::size_t i = 0; i < count; ++i) {
        refs.push_back(host::EntityReference(7, first + static_cast<std::int64_t>(i), 1));
    }
    return refs;
}

// What a tool does when it starts a stage: let the user pick the probes' faces, several at a time.
void acceptFaces() {
    auto& filter = host::SelectFilter::instance();
    filter.initStageFilterByID(Zyn::ZynSequence<std::uint32_t>{7}, false, "Probe.Faces");
    filter.setPickMode(false, host::SelectionChangeMode::Replace, false);
}

// A tool that keeps, as a tool keeps its state, what each of its handlers was given.
class ProbeTool : public modeling::GestureEventHandlerImpl {
  public:
    using List = Zyn::ZynSmartPointer<host::IEntityReferenceConstListInterface>;

    struct State {
        bool running = false;
        std::string changedProperty;
        std::size_t picked = 0;
        std::size_t appliedTo = 0;
        double appliedWidth = 0;
        std::size_t snapped = 0;
        std::int32_t pointerX = 0;
        std::size_t underPointer = 0;
        int eventsHandled = 0;
        int undoRedos = 0;
    };

    ProbeTool() {
        bindHandler(GestureSlot::Start, this, &ProbeTool::onStart);
        bindHandler(GestureSlot::Terminate, this, &ProbeTool::onTerminate);
        bindHandler(GestureSlot::CommandWithSelection, this, &ProbeTool::onApply);
        bindHandler(GestureSlot::Pick, this, &ProbeTool::onPick);
        bindHandler(GestureSlot::MouseMove, this, &ProbeTool::onMove);
        bindHandler(GestureSlot::SnappedPick, this, &ProbeTool::onSnappedPick);
        bindHandler(GestureSlot::PreSelection, this, &ProbeTool::onPreSelection);
        bindHandler(GestureSlot::AfterEvent, this, &ProbeTool::onAfterEvent);
        undoRedoHandler(modeling::UndoRedoSlot::UndoOrRedo) =
            modeling::bindGestureHandler(this, &ProbeTool::onUndoRedo);
        propertyHandlers_["Probe.Width"] = modeling::bindGestureHandler(this, &ProbeTool::onWidth);
    }

    Zyn::ZynResult_22_3 onStart() {
        acceptFaces();
        state.running = true;
        return {};
    }
    Zyn::ZynResult_22_3 onTerminate() {
        state.running = false;
        return {};
    }
    Zyn::ZynResult_22_3 onUndoRedo() {
        ++state.undoRedos;
        return {};
    }
    Zyn::ZynResult_22_3 onWidth(const std::string& name, const Zyn::ZynAny_22_3& /*value*/) {
        state.changedProperty = name;
        return {};
    }
    Zyn::ZynResult_22_3 onApply(const host::GestureEventParameter& /*event*/, const List& selection) {
        state.appliedTo = selection->count();
        (void)(getCachedPropertyValue("Probe.Width") >>= state.appliedWidth);
        return {};
    }
    Zyn::ZynResult_22_3 onPick(const host::GestureEventParameter& /*event*/,
                               const host::EntityReferenceSequence& picks) {
        state.picked = picks.size();
        return {};
    }
    Zyn::ZynResult_22_3 onMove(const host::GestureEventParameter& event,
                               const host::EntityReferenceSequence& /*picks*/) {
        state.pointerX = event.x;
        return {};
    }
    Zyn::ZynResult_22_3 onSnappedPick(const host::GestureEventParameter& /*event*/,
                                      const host::EntityReferenceSequence& picks) {
        state.snapped = picks.size();
        return {};
    }
    Zyn::ZynResult_22_3 onPreSelection(const host::GestureEventParameter& /*event*/, const List& under) {
        state.underPointer = under->count();
        return {};
    }
    Zyn::ZynResult_22_3 onAfterEvent(const host::GestureEventParameter& /*event*/,
                                     const host::EntityReferenceSequence& /*picks*/) {
        ++state.eventsHandled;
        return {};
    }

    using modeling::GestureEventHandlerImpl::startSnapping;

    State state;
};

}  // namespace

TEST(GestureJourney, AProbeToolIsDrivenFromStartToTerminate) {
    host::Workbench bench;
    ProbeTool probe;
    host::ToolDriver tool(bench, probe, "ProbeCommand");
    auto& events = host::EventHandler::instance();
    // What the library's services hold for as long as they live.
    const std::size_t servicesRegistrations = events.registrationCount();

    EXPECT_TRUE(tool.start().isOk());
    EXPECT_TRUE(probe.state.running);
    EXPECT_TRUE(events.isRegistered(events.getUndoRedoDomainId(), &probe));
    EXPECT_EQ(host::SelectFilter::instance().history().front(), "Gesture.Initialize");
    EXPECT_TRUE(tool.set("Probe.Width", 4.0).isOk());
    EXPECT_EQ(probe.state.changedProperty, "Probe.Width");
    // A property without a handler of its own is only kept.
    EXPECT_TRUE(tool.set("Probe.Label", "left").isOk());
    EXPECT_EQ(probe.state.changedProperty, "Probe.Width");
    EXPECT_TRUE(tool.pick(faces(2, 10)).isOk());
    EXPECT_EQ(probe.state.picked, 2U);
    EXPECT_TRUE(tool.apply().isOk());
    EXPECT_EQ(probe.state.appliedTo, 2U);
    EXPECT_EQ(probe.state.appliedWidth, 4.0);
    // The command's parameters replaced the cache as a whole, and they are all there.
    double width = 0;
    EXPECT_TRUE(probe.getCachedPropertyValue("Probe.Width") >>= width);
    EXPECT_EQ(width, 4.0);
    EXPECT_EQ(probe.getCachedPropertyValueOr("Probe.Label", u""), icu::UnicodeString("left"));
    EXPECT_EQ(probe.state.eventsHandled, 2);

    // While the tool snaps, the pointer's move reaches it as a snapped pick, not as a plain move.
    probe.startSnapping(1, 0);
    EXPECT_TRUE(tool.hover(faces(3, 20), {40, 30}).isOk());
    EXPECT_EQ(probe.state.snapped, 3U);
    EXPECT_EQ(probe.state.pointerX, 0);
    EXPECT_EQ(probe.state.underPointer, 3U);
    EXPECT_EQ(probe.state.eventsHandled, 5);
    // The snap box follows the pointer.
    EXPECT_EQ(host::SnapFinder::instance()->boxX(), 40.0F);
    EXPECT_EQ(host::SnapFinder::instance()->boxY(), 30.0F);
    bench.act(
        [] {
            (void)host::ServiceHelper::getEntityFactory()->createEntity(host::objectclass::Part, u"Plate", {},
                                                                        false);
        },
        u"Create Plate");
    ASSERT_TRUE(bench.undo());
    EXPECT_EQ(probe.state.undoRedos, 1);
    EXPECT_TRUE(tool.terminate().isOk());
    EXPECT_FALSE(probe.state.running);

    EXPECT_FALSE(events.isRegistered(events.getUndoRedoDomainId(), &probe));
    EXPECT_EQ(events.registrationCount(), servicesRegistrations);
    EXPECT_FALSE(host::SnapFinder::instance()->snapHandler().hasHandler());
    EXPECT_EQ(host::GestureDelivery::instance().activeTool(), nullptr);

    // Nothing reaches the tool any more.
    const ProbeTool::State ended = probe.state;
    EXPECT_EQ(tool.hover(faces(1, 20)).status(), Zyn::ZynStatusFailure);
    ASSERT_TRUE(bench.redo());
    EXPECT_EQ(probe.state.underPointer, ended.underPointer);
    EXPECT_EQ(probe.state.eventsHandled, ended.eventsHandled);
    EXPECT_EQ(probe.state.undoRedos, ended.undoRedos);
}

TEST(GestureJourney, TheGestureLockRefusesASecondAcquisitionOnOneThread) {
    auto& lock = modeling::gestureLock();
    const Zyn::OwnerCheckedLock::Scoped held(lock);
    EXPECT_THROW(lock.lock(), Zyn::ImproperLock);
}

namespace {

// The recording probe, which also keeps the last event the view sent it.
class ViewProbe : public gesturetest::ProbeTool {
  public:
    Zyn::ZynResult_22_3 dispatchWithSequence(const host::GestureEventParameter& event) override {
        lastEvent = event;
        return ProbeTool::dispatchWithSequence(event);
    }
    host::GestureEventParameter lastEvent;
};

std::vector<std::string> handlers(const std::vector<gesturetest::Call>& calls) {
    std::vector<std::string> names;
    names.reserve(calls.size());
    for (const auto& call : calls) {
        names.push_back(call.handler);
    }
    return names;
}

}  // namespace

TEST(GestureJourney, EachUserActionSendsWhatTheViewSendsForIt) {
    host::Workbench bench;
    ViewProbe probe;
    host::ToolDriver tool(bench, probe, "ProbeCommand");
    (void)tool.start();
    acceptFaces();
    const auto run = [&probe](const auto& action) {
        probe.calls.clear();
        (void)action();
        return handlers(probe.calls);
    };
    using Names = std::vector<std::string>;

    EXPECT_EQ(run([&] { return tool.key(host::GestureKeyCode::Escape); }), (Names{"slot1", "slot0"}));
    EXPECT_EQ(probe.lastEvent.label, "EscapeKeyDown");
    EXPECT_EQ(probe.lastEvent.keyCode, 27);
    EXPECT_EQ(run([&] { return tool.confirm(); }), (Names{"slot10", "slot0"}));
    EXPECT_EQ(run([&] { return tool.stepBack(); }), (Names{"stepBack", "slot0"}));
    EXPECT_EQ(run([&] {
                  return tool.drag({0, 0}, {10, 20}, 2);
              }),
              (Names{"slot17", "slot21", "slot0", "slot18", "slot22", "slot0", "slot18", "slot22", "slot0",
                     "slot19", "slot23", "slot0"}));
    EXPECT_EQ(probe.lastEvent.label, "HandleRelease");
    EXPECT_EQ(probe.lastEvent.x, 10);
    EXPECT_EQ(probe.lastEvent.y, 20);
    EXPECT_EQ(run([&] {
                  return tool.hover(faces(2, 5), {7, 8});
              }),
              (Names{"slot13", "slot14", "slot0", "slot28", "slot0"}));
    EXPECT_EQ(run([&] { return tool.pickFromBrowser(faces(3, 5)); }), (Names{"slot31", "slot0"}));
    EXPECT_EQ(run([&] { return tool.pick(faces(1, 9), {3, 4}); }), (Names{"slot24", "slot0"}));
    EXPECT_TRUE(host::SelectionState::instance().isSelected(faces(1, 9)[0]));
    // Only what the pick filter accepts is picked, the first one alone in single picking.
    const host::EntityReference edge(8, 30, 2);
    EXPECT_EQ(run([&] { return tool.pick(edge); }), Names{});
    EXPECT_EQ(tool.pick(edge).status(), Zyn::ZynStatusFailure);
    host::SelectFilter::instance().setPickMode(true, host::SelectionChangeMode::Add, false);
    EXPECT_EQ(run([&] { return tool.pick(faces(3, 40)); }), (Names{"slot24", "slot0"}));
    EXPECT_EQ(probe.calls.front().count, 1U);
    EXPECT_EQ(host::SelectionState::instance().selection().size(), 2U);
    // The confirming click carries what is selected now.
    EXPECT_EQ(run([&] { return tool.confirm(); }), (Names{"slot10", "slot0"}));
    EXPECT_EQ(probe.calls.front().count, 2U);
    // Apply runs the command with the current selection, also before anything was typed.
    EXPECT_EQ(run([&] { return tool.apply(); }), (Names{"slot36", "slot0"}));
    EXPECT_EQ(probe.calls.front().firstObject, 9);
    (void)tool.set("Probe.Depth", 2);
    EXPECT_EQ(run([&] { return tool.apply(); }), (Names{"slot36", "slot0"}));
    EXPECT_EQ(probe.calls.front().firstObject, 9);

    // While suspended the tool gets no gestures; resuming starts it again.
    EXPECT_EQ(run([&] { return tool.suspend(); }), Names{"slot34"});
    EXPECT_EQ(tool.confirm().status(), Zyn::ZynStatusFailure);
    EXPECT_EQ(run([&] { return tool.resume(); }), Names{"slot33"});
    EXPECT_EQ(run([&] { return tool.confirm(); }), (Names{"slot10", "slot0"}));
    (void)tool.terminate();
}

namespace {

// A tool that asks the host to end it from inside its own pick handler, and notes what it ran.
class SelfEndingTool : public modeling::GestureEventHandlerImpl {
  public:
    SelfEndingTool() {
        bindHandler(GestureSlot::Start, this, &SelfEndingTool::onStart);
        bindHandler(GestureSlot::Pick, this, &SelfEndingTool::onPick);
        bindHandler(GestureSlot::Terminate, this, &SelfEndingTool::onTerminate);
    }
    Zyn::ZynResult_22_3 onStart() {
        acceptFaces();
        calls.emplace_back("start");
        return {};
    }
    Zyn::ZynResult_22_3 onPick(const host::GestureEventParameter& /*event*/,
                               const host::EntityReferenceSequence& /*picks*/) {
        Zyn::ZynSmartPointer<host::ZynIGuiExecutiveInterface> executive;
        executive.narrowFrom(host::ServiceHelper::getGuiExeutive().target(), false);
        (void)executive->notify("Drovek.ModelingPlugin.ExitCommand", Zyn::ZynAny_22_3());
        calls.emplace_back("pick returns");
        return {};
    }
    Zyn::ZynResult_22_3 onTerminate() {
        calls.emplace_back("terminate");
        return {};
    }
    std::vector<std::string> calls;
};

}  // namespace

TEST(GestureJourney, AToolEndingItselfInItsHandlerEndsOnceTheHandlerHasReturned) {
    host::Workbench bench;
    SelfEndingTool self;
    // The host releases the tool once it has terminated.
    host::ToolDriver tool(bench, self, "SelfEndingCommand", [&self] { self.calls.emplace_back("released"); });
    ASSERT_TRUE(tool.start().isOk());
    EXPECT_TRUE(tool.pick(faces(1, 10)).isOk());
    EXPECT_EQ(self.calls, (std::vector<std::string>{"start", "pick returns", "terminate", "released"}));
    EXPECT_FALSE(tool.isRunning());
    EXPECT_EQ(host::GestureDelivery::instance().activeTool(), nullptr);
    auto& events = host::EventHandler::instance();
    EXPECT_FALSE(events.isRegistered(events.getUndoRedoDomainId(), &self));
}

// A click on a pixel picks the face the camera shows there, the nearest of those under it; beside
// the model it picks nothing and the tool hears nothing. A pick that names a face points at its
// middle, at the pixel that shows it.
TEST(GestureJourney, APixelPicksTheNearestFaceUnderItAndBesideTheModelNothing) {
    host::Workbench bench;
    const auto lower = bench.addPlate("Lower", {100.0, 50.0, 2.0});
    ViewProbe probe;
    host::ToolDriver tool(bench, probe, "ProbeCommand");
    (void)tool.start();
    auto& filter = host::SelectFilter::instance();
    filter.initStageFilterByID(Zyn::ZynSequence<std::uint32_t>{static_cast<std::uint32_t>(
                                   host::geometryTypeId(host::TopoKind::Face))},
                               false, "Probe.PlateFaces");
    filter.setPickMode(false, host::SelectionChangeMode::Replace, false);

    const auto top = lower.topFace();
    const auto found = host::ViewPicking::placeOf(top);
    ASSERT_TRUE(found.has_value());
    const host::PointedPlace middle = found.value_or(host::PointedPlace{});
    // Where the last pick pointed; the origin when it pointed nowhere.
    const auto pickedPoint = [] {
        return host::SelectionState::instance().pickPlace().value_or(host::PointedPlace{}).point;
    };
    EXPECT_NEAR(middle.point.x, 50.0, 1e-9);
    EXPECT_NEAR(middle.point.y, 25.0, 1e-9);
    EXPECT_NEAR(middle.point.z, 2.0, 1e-9);
    probe.calls.clear();
    (void)tool.pick(top);
    ASSERT_EQ(handlers(probe.calls), (std::vector<std::string>{"slot24", "slot0"}));
    EXPECT_EQ(probe.lastEvent.x, middle.pixel.x);
    EXPECT_EQ(probe.lastEvent.y, middle.pixel.y);
    ASSERT_TRUE(host::SelectionState::instance().pickPlace().has_value());
    EXPECT_NEAR(pickedPoint().z, 2.0, 1e-9);

    probe.calls.clear();
    (void)tool.pickAt(middle.pixel);
    EXPECT_EQ(handlers(probe.calls), (std::vector<std::string>{"slot24", "slot0"}));
    EXPECT_EQ(host::SelectionState::instance().pickList(), std::vector<host::EntityReference>{top});
    // Within a pixel of the middle, on the top face.
    const double pixelSize = 1.0 / host::VirtualCamera::Scale;
    EXPECT_NEAR(pickedPoint().x, 50.0, pixelSize);
    EXPECT_NEAR(pickedPoint().z, 2.0, 1e-9);

    // Beside the model: no pick, no event, the selection as it was.
    probe.calls.clear();
    const auto selected = host::SelectionState::instance().selection();
    EXPECT_EQ(tool.pickAt({5, 5}).status(), Zyn::ZynStatusFailure);
    EXPECT_TRUE(probe.calls.empty());
    EXPECT_EQ(host::SelectionState::instance().selection(), selected);

    // A plate above, between the camera and the first: the same pixel now shows its top face first.
    const auto upper = bench.addPlate("Upper", {100.0, 50.0, 2.0}, {0.0, 0.0, 20.0});
    const auto under = host::ViewPicking::facesAt(middle.pixel);
    ASSERT_EQ(under.size(), 2U);
    EXPECT_EQ(under[0].entity, upper.topFace());
    EXPECT_EQ(under[1].entity, top);
    EXPECT_LT(under[0].depth, under[1].depth);
    (void)tool.pickAt(middle.pixel);
    EXPECT_EQ(host::SelectionState::instance().pickList(),
              std::vector<host::EntityReference>{upper.topFace()});
    // A hidden body is not in the way.
    host::DisplayState::instance().setEntityVisible(upper.bodyRef(), false);
    ASSERT_EQ(host::ViewPicking::facesAt(middle.pixel).size(), 1U);
    EXPECT_EQ(host::ViewPicking::facesAt(middle.pixel)[0].entity, top);
    (void)tool.terminate();
}

namespace {

// Keeps the last snap report the service sent.
class SnapRecorder : public host::GesEvtFuns {
  public:
    Zyn::ZynResult_22_3 onEvent(const Zyn::ZynEvent& event) override {
        (void)(event.payload >>= last);
        return {};
    }
    host::SnapPickRecord last;
};

}  // namespace

// The pointer resting over a face while a tool snaps: the report carries the point of the face
// under the pointer, and the pixel and depth at which the camera shows it.
TEST(GestureJourney, ASnapReportCarriesThePointUnderThePointer) {
    host::Workbench bench;
    const auto plate = bench.addPlate("Plate", {100.0, 50.0, 2.0});
    ProbeTool probe;
    host::ToolDriver tool(bench, probe, "ProbeCommand");
    (void)tool.start();
    auto recorder = std::make_shared<SnapRecorder>();
    auto& finder = *host::SnapFinder::instance();
    finder.startSnapping(1, 0);
    finder.setSnapHandler(host::GesEventInvoker(recorder, false, false));

    const auto top = plate.topFace();
    const auto found = host::ViewPicking::placeOf(top);
    ASSERT_TRUE(found.has_value());
    const host::PointedPlace middle = found.value_or(host::PointedPlace{});
    (void)tool.hover({top});
    EXPECT_EQ(finder.boxX(), static_cast<float>(middle.pixel.x));
    const auto& record = recorder->last;
    EXPECT_EQ(record.pointerX, middle.pixel.x);
    EXPECT_EQ(record.pointerY, middle.pixel.y);
    const double pixelSize = 1.0 / host::VirtualCamera::Scale;
    EXPECT_NEAR(record.point[0], 50.0, pixelSize);
    EXPECT_NEAR(record.point[1], 25.0, pixelSize);
    EXPECT_NEAR(record.point[2], 2.0, 1e-5);
    ASSERT_EQ(record.pixels.size(), 1U);
    EXPECT_EQ(record.pixels[0].first, middle.pixel.x);
    EXPECT_EQ(record.pixels[0].second, middle.pixel.y);
    ASSERT_EQ(record.depths.size(), 1U);
    EXPECT_NEAR(record.depths[0].first, middle.depth, pixelSize);
    finder.stopSnapping();
    (void)tool.terminate();
}

// Every piece a pick can name points at a place on that piece: the lateral face of a cylinder, whose
// centre of area lies on the axis, at a point of its surface. What has no place in the view points
// nowhere.
TEST(GestureJourney, APickedPiecePointsAtAPlaceOnThatPiece) {
    host::Workbench bench;
    constexpr double Radius = 5.0;
    constexpr double Height = 10.0;
    constexpr double OnIt = 1e-6;
    const auto cylinder = bench.addCylinder("Cylinder", {Radius, Height});
    const host::GeomTopo body(cylinder.bodyRef());
    std::vector<host::GeomTopo> pieces = body.getChildFaces();
    for (const auto& more : {body.getChildEdges(), body.getChildVertices()}) {
        pieces.insert(pieces.end(), more.begin(), more.end());
    }
    ASSERT_GE(pieces.size(), 5U);
    bool lateralSeen = false;
    for (const auto& piece : pieces) {
        const auto found = host::ViewPicking::placeOf(piece.reference());
        ASSERT_TRUE(found.has_value());
        const host::PointedPlace place = found.value_or(host::PointedPlace{});
        const double fromAxis = std::hypot(place.point.x, place.point.y);
        const bool onACap = std::abs(place.point.z) < OnIt || std::abs(place.point.z - Height) < OnIt;
        const bool onTheSide = std::abs(fromAxis - Radius) < OnIt;
        EXPECT_TRUE((onACap && fromAxis <= Radius + OnIt) || onTheSide) << piece.reference().subId();
        lateralSeen = lateralSeen || (piece.isFace() && !onACap);
        EXPECT_EQ(place.pixel.x, host::ViewPicking::pixelOf(place.point).x);
        EXPECT_EQ(place.pixel.y, host::ViewPicking::pixelOf(place.point).y);
    }
    EXPECT_TRUE(lateralSeen);
    EXPECT_FALSE(host::ViewPicking::placeOf(host::EntityReference(7, 999, 1)).has_value());
}

// A pick of a node points at the node, one of an element at the element's centre.
TEST(GestureJourney, APickedNodeOrElementPointsAtItsPlace) {
    host::Workbench bench;
    constexpr double OnIt = 1e-6;
    const auto plate = bench.addPlate("Plate", {100.0, 50.0, 2.0}, {0.0, 0.0, 50.0});
    const auto* mesh = bench.meshQuads(plate, testsupport::topFaceIndex(plate), 2, 1);
    const auto& arrays = *mesh->mesh();
    const Zyn::ZynDouble3DPoint element =
        host::ViewPicking::placeOf(host::elementReference(mesh->id(), arrays.elementId(0), 2))
            .value_or(host::PointedPlace{})
            .point;
    EXPECT_NEAR(element.x, 25.0, OnIt);
    EXPECT_NEAR(element.z, 52.0, OnIt);
    const Zyn::ZynDouble3DPoint node =
        host::ViewPicking::placeOf(host::nodeReference(mesh->id(), arrays.nodeId(0)))
            .value_or(host::PointedPlace{})
            .point;
    EXPECT_NEAR(node.z, 52.0, OnIt);
}
