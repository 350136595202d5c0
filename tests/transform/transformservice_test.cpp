// The transform plug-in's manipulator as a tool reaches it: found through the published common
// service, started under a key, attached, configured by its properties, dragged by the user's
// pointer, followed by observers and let go.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/kernel/zynobjectimpl.h"
#include "host/api/base/servicehelper.h"
#include "host/api/gesture/gestureeventtype.h"
#include "host/api/manipulator/transformservice.h"
#include "host/workbench/workbench.h"
#include "tests/support/handleevents.h"

namespace host {
namespace {

using drovek::vorla::appfw::ZynITransformCommonServiceInterface;
using drovek::vorla::appfw::ZynITransformObserverInterface;
using drovek::vorla::appfw::ZynITransformServiceInterface;
using testsupport::handleEventAt;

// Writes down what the manipulator tells it, one line per report.
class RecordingObserver final : public Zyn::Framework::ZynObjectImpl<ZynITransformObserverInterface> {
  public:
    std::string getName() override { return "RecordingObserver"; }
    Zyn::ZynResult_22_3 manipulatorStarted() override { return note("started"); }
    Zyn::ZynResult_22_3 manipulatorReleased() override { return note("released"); }
    Zyn::ZynResult_22_3 transforming(const Zyn::ZynSequence<double>& matrix) override {
        last = matrix;
        return note("transforming");
    }
    Zyn::ZynResult_22_3 transformChanged(const Zyn::ZynSequence<double>& matrix) override {
        last = matrix;
        return note("changed");
    }
    Zyn::ZynResult_22_3 stateChanged(const std::string& state) override { return note(state); }
    Zyn::ZynResult_22_3 modeChanged(std::int32_t mode) override {
        return note("mode " + std::to_string(mode));
    }

    Zyn::ZynResult_22_3 note(const std::string& what) {
        reports.push_back(what);
        return {};
    }
    std::vector<std::string> reports;
    Zyn::ZynSequence<double> last;
};

// A drag of the pointer from one model point to another, as the user's press, moves and release.
void dragPointer(ZynITransformServiceInterface& service, const Zyn::ZynDouble3DPoint& from,
                 const Zyn::ZynDouble3DPoint& to, const EntityReferenceSequence& grab = {}) {
    auto press = handleEventAt(GestureEventType::HandlePress, from);
    (void)service.transformContinue(grab, press);
    auto move = handleEventAt(GestureEventType::HandleDrag, to);
    (void)service.transformContinue({}, move);
    auto release = handleEventAt(GestureEventType::HandleRelease, to);
    (void)service.transformContinue({}, release);
}

Zyn::ZynSequence<double> frameOf(ZynITransformServiceInterface& service) {
    Zyn::ZynAny_22_3 value;
    EXPECT_TRUE(service.getProperty("transformation", 0, value).isOk());
    Zyn::ZynSequence<double> matrix;
    EXPECT_TRUE(value >>= matrix);
    return matrix;
}

std::string stateOf(ZynITransformServiceInterface& service) {
    Zyn::ZynAny_22_3 value;
    std::string state;
    (void)service.getProperty("state", 0, value);
    (void)(value >>= state);
    return state;
}

class TransformServiceTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The plug-in finds the manipulator through the common service the host published.
        Zyn::ZynResult_22_3 found;
        const Zyn::ZynIService common =
            bench.publisher()->getService(drovek::vorla::appfw::TransformCommonServiceName, "", found);
        Zyn::ZynSmartPointer<ZynITransformCommonServiceInterface> plugin;
        plugin.narrowFrom(common.target(), false);
        ASSERT_FALSE(plugin.isNull());
        service = plugin->getTransformService();
        ASSERT_FALSE(service.isNull());
        observer = Zyn::ZynSmartPointer<RecordingObserver>(new RecordingObserver());
        ASSERT_TRUE(service->addObserver(observer).isOk());
    }

    void start(const EntityReferenceSequence& targets) {
        (void)service->setOptions(drovek::vorla::appfw::ShowOnStart);
        (void)service->registerManipulator("Drovek.Vorla.Modeling.Connection.UTM", "Drovek.ModelingPlugin",
                                           "", {});
        TransformParam attach;
        attach.eventType = static_cast<std::int32_t>(GestureEventType::Pick);
        attach.kind = 1;
        (void)service->transformContinue(targets, attach);
    }

    Workbench bench;
    Zyn::ZynSmartPointer<ZynITransformServiceInterface> service;
    Zyn::ZynSmartPointer<RecordingObserver> observer;
};

TEST_F(TransformServiceTest, AMoveAlongAHandleIsReportedStepByStepAndTakenByTheFrame) {
    start({EntityReference(7, 42)});
    EXPECT_EQ(TransformManipulator::instance().key(), "Drovek.Vorla.Modeling.Connection.UTM");
    EXPECT_TRUE(TransformManipulator::instance().isVisible());
    EXPECT_EQ(stateOf(*service), "STATUS_SELECT_ENTITY");
    // Only the Z handle moves: the pointer's way up the screen becomes a move along Z.
    for (int handle = 1; handle <= 7; ++handle) {
        (void)service->setProperty("activity", handle, Zyn::ZynAny_22_3(handle == 4));
    }
    dragPointer(*service, {0, 0, 0}, {0, 0, 30});
    const std::vector<std::string> expected{"started",      "STATUS_SELECT_ENTITY", "STATUS_TRANSLATE",
                                            "transforming", "STATUS_SELECT_ENTITY", "changed"};
    EXPECT_EQ(observer->reports, expected);
    // The reported move is the shift from where the drag began, row by row.
    ASSERT_EQ(observer->last.size(), 16u);
    EXPECT_NEAR(observer->last[3], 0.0, 1e-9);
    EXPECT_NEAR(observer->last[11], 30.0, 0.5);
    EXPECT_NEAR(frameOf(*service)[11], observer->last[11], 1e-12);
    // A second drag starts from where the first one left the frame.
    dragPointer(*service, {0, 0, 30}, {0, 0, 40});
    EXPECT_NEAR(observer->last[11], 10.0, 0.5);
    EXPECT_NEAR(frameOf(*service)[11], 40.0, 0.5);
}

TEST_F(TransformServiceTest, InTurnModeADragTurnsTheFrameAboutItsOrigin) {
    start({EntityReference(7, 42)});
    Zyn::ZynSequence<double> placed;
    for (const double value :
         {1.0, 0.0, 0.0, 5.0, 0.0, 1.0, 0.0, 6.0, 0.0, 0.0, 1.0, 7.0, 0.0, 0.0, 0.0, 1.0}) {
        placed.push_back(value);
    }
    ASSERT_TRUE(service->setProperty("transformation", 0, Zyn::ZynAny_22_3(placed)).isOk());
    ASSERT_TRUE(service->setProperty("mode", 0, Zyn::ZynAny_22_3(std::int32_t{1})).isOk());
    // The pointer sweeps anticlockwise around the origin, from the X axis towards the Y axis.
    const Zyn::ZynDouble3DPoint origin{5, 6, 7};
    dragPointer(*service, origin + Zyn::ZynDouble3DPoint{20, 0, 0}, origin + Zyn::ZynDouble3DPoint{0, 20, 0},
                {TransformManipulator::handleReference(TransformHandle::TurnZ)});
    const UTMPosition frame = TransformManipulator::instance().frame();
    EXPECT_NEAR((frame.getLocation() - origin).length(), 0.0, 1e-9);
    EXPECT_NEAR((frame.getAxialZ() - Zyn::ZynDouble3DPoint{0, 0, 1}).length(), 0.0, 1e-9);
    // A right-handed turn about Z takes X towards Y.
    EXPECT_GT(frame.getAxialX().y, 0.5);
    EXPECT_EQ(observer->reports.back(), "changed");
    EXPECT_NE(std::find(observer->reports.begin(), observer->reports.end(), "STATUS_ROTATE"),
              observer->reports.end());
}

TEST_F(TransformServiceTest, MovesRoundToTheSnapStepAndFollowTheChosenAxes) {
    start({EntityReference(7, 42)});
    // The frame is turned a quarter about Z, so its own X axis is the model's Y.
    Zyn::ZynSequence<double> turned;
    for (const double value :
         {0.0, -1.0, 0.0, 0.0, 1.0, 0.0, 0.0, 0.0, 0.0, 0.0, 1.0, 0.0, 0.0, 0.0, 0.0, 1.0}) {
        turned.push_back(value);
    }
    ASSERT_TRUE(service->setProperty("transformation", 0, Zyn::ZynAny_22_3(turned)).isOk());
    ASSERT_TRUE(service->setSnapStep(5).isOk());
    const EntityReferenceSequence moveX{TransformManipulator::handleReference(TransformHandle::MoveX)};
    dragPointer(*service, {0, 0, 0}, {0, 12, 0}, moveX);
    EXPECT_NEAR(frameOf(*service)[7], 10.0, 1e-9);
    EXPECT_NEAR(frameOf(*service)[3], 0.0, 1e-9);
    // Along the model's axes the same handle moves along the model's X.
    ASSERT_TRUE(service->setReferenceAxes(1).isOk());
    dragPointer(*service, {0, 10, 0}, {21, 10, 0}, moveX);
    EXPECT_NEAR(frameOf(*service)[3], 20.0, 1e-9);
    EXPECT_FALSE(service->setReferenceAxes(2).isOk());
    EXPECT_FALSE(service->setSnapStep(-1).isOk());
}

TEST_F(TransformServiceTest, RefusedValuesAndHandlesChangeNothing) {
    start({EntityReference(7, 42)});
    const auto before = frameOf(*service);
    Zyn::ZynSequence<double> shortMatrix;
    shortMatrix.push_back(1.0);
    struct Refusal {
        const char* name;
        std::int32_t index;
        Zyn::ZynAny_22_3 value;
    };
    const Refusal refusals[] = {{"transformation", 0, Zyn::ZynAny_22_3(shortMatrix)},
                                {"activity", 0, Zyn::ZynAny_22_3(true)},
                                {"activity", 8, Zyn::ZynAny_22_3(true)},
                                {"activity", 2, Zyn::ZynAny_22_3(std::int32_t{1})},
                                {"mode", 0, Zyn::ZynAny_22_3(std::int32_t{2})},
                                {"state", 0, Zyn::ZynAny_22_3(std::string("STATUS_FREE"))},
                                {"colour", 0, Zyn::ZynAny_22_3(true)}};
    for (const auto& refusal : refusals) {
        EXPECT_FALSE(service->setProperty(refusal.name, refusal.index, refusal.value).isOk()) << refusal.name;
    }
    EXPECT_EQ(frameOf(*service), before);
    // A handle that is switched off, or one of the other mode, is not grabbed.
    (void)service->setProperty("activity", 2, Zyn::ZynAny_22_3(false));
    dragPointer(*service, {0, 0, 0}, {30, 0, 0},
                {TransformManipulator::handleReference(TransformHandle::MoveX)});
    dragPointer(*service, {20, 0, 0}, {0, 20, 0},
                {TransformManipulator::handleReference(TransformHandle::TurnZ)});
    EXPECT_EQ(frameOf(*service), before);
    EXPECT_EQ(std::count(observer->reports.begin(), observer->reports.end(), "changed"), 0);
    // An observer added twice is told once; one that was never added cannot be withdrawn.
    EXPECT_FALSE(service->addObserver(observer).isOk());
    EXPECT_FALSE(
        service->removeObserver(Zyn::ZynSmartPointer<RecordingObserver>(new RecordingObserver())).isOk());
    EXPECT_EQ(TransformManipulator::instance().observerCount(), 1u);
}

TEST_F(TransformServiceTest, LettingGoEndsADragWithoutItsMoveAndDetachesTheManipulator) {
    start({EntityReference(7, 42)});
    const auto before = frameOf(*service);
    auto press = handleEventAt(GestureEventType::HandlePress, {0, 0, 0});
    (void)service->transformContinue({}, press);
    auto move = handleEventAt(GestureEventType::HandleDrag, {0, 0, 30});
    (void)service->transformContinue({}, move);
    EXPECT_TRUE(TransformManipulator::instance().isDragging());
    ASSERT_TRUE(service->deactivate().isOk());
    EXPECT_EQ(frameOf(*service), before);
    EXPECT_EQ(stateOf(*service), "STATUS_FREE");
    EXPECT_FALSE(TransformManipulator::instance().isVisible());
    EXPECT_EQ(observer->reports.back(), "released");
    EXPECT_EQ(std::count(observer->reports.begin(), observer->reports.end(), "changed"), 0);
    // A withdrawn observer hears nothing more.
    ASSERT_TRUE(service->removeObserver(observer).isOk());
    start({EntityReference(7, 42)});
    EXPECT_EQ(observer->reports.back(), "released");
    // Reset puts the frame back and every handle on, in mode 0.
    (void)service->setProperty("transformation", 0, Zyn::ZynAny_22_3(frameOf(*service)));
    (void)service->setProperty("mode", 0, Zyn::ZynAny_22_3(std::int32_t{1}));
    (void)service->setProperty("activity", 5, Zyn::ZynAny_22_3(false));
    ASSERT_TRUE(service->reset().isOk());
    EXPECT_EQ(TransformManipulator::instance().mode(), 0);
    EXPECT_TRUE(TransformManipulator::instance().isHandleActive(TransformHandle::TurnX));
    EXPECT_EQ(ServiceHelper::getTransformService().isNull(), false);
}

}  // namespace
}  // namespace host
