// A tool's snapping: the service's reports become the tool's snapped picks, which mouse moves and
// handle drags then hand to the snapped-pick slot; nothing of the tool stays with the service.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "framework/bindings/ownercheckedlock.h"
#include "framework/kernel/zynexception.h"
#include "framework/kernel/zynobjectimpl.h"
#include "host/api/snapping/snappickrecord.h"
#include "host/api/tools/entconvert.h"
#include "host/display/displaystate.h"
#include "plugins/modelingplugin/bizlogic/gesture/gesturelock.h"
#include "tests/gesture/gesturefixture.h"

using namespace gesturetest;

namespace {

class Snapping : public ::testing::Test {
  protected:
    void SetUp() override {
        host::SnapFinder::startFresh();
        host::DisplayState::startFresh();
    }
    static host::DisplayState& display() { return host::DisplayState::instance(); }
    host::SnapFinder& finder() { return *host::SnapFinder::instance(); }
};

std::vector<bool> flagsOf(const Zyn::ZynSmartPointer<host::ZynIPickSelectContainerInterface>& container) {
    const auto& flags = container->pickFlags();
    std::vector<bool> out;
    for (std::size_t i = 0; i < flags.size(); ++i) {
        out.push_back(flags[i]);
    }
    return out;
}

}  // namespace

TEST_F(Snapping, AReportBecomesTheSnappedPicksAndMarksTheFirstInTheContainer) {
    ProbeTool tool;
    tool.startSnapping(2, 16);
    EXPECT_TRUE(finder().isSnapping());
    EXPECT_EQ(finder().mode(), 2);
    EXPECT_EQ(finder().flags(), 16);

    const auto snapped = references(3, 20);
    const auto container = finder().reportSnap(snapped);

    EXPECT_TRUE(tool.hasSnappedPicks());
    EXPECT_EQ(tool.snappedPicks(), snapped);
    EXPECT_EQ(flagsOf(container), (std::vector<bool>{true, false, false}));
    EXPECT_EQ(display().pickContainer(), container);

    // An empty report empties the picks and still shows the (empty) container.
    const auto none = finder().reportSnap({});
    EXPECT_FALSE(tool.hasSnappedPicks());
    EXPECT_TRUE(tool.snappedPicks().empty());
    EXPECT_TRUE(none->pickFlags().empty());
    EXPECT_EQ(display().pickContainer(), none);
}

TEST_F(Snapping, AnEventOfAnotherIdChangesNothing) {
    ProbeTool tool;
    tool.startSnapping(0, 0);
    (void)finder().reportSnap(references(2));
    display().setPickContainer({});
    Zyn::ZynEvent other;
    other.id = 20130910;
    EXPECT_EQ(finder().snapHandler()(other).status(), 0);
    EXPECT_EQ(tool.snappedPicks().size(), 2U);
    EXPECT_TRUE(display().pickContainer().isNull());
}

TEST_F(Snapping, MovesAndDragsPreferTheSnappedPicksUntilSnappingStops) {
    ProbeTool tool;
    tool.startSnapping(0, 0);
    (void)finder().reportSnap(references(2, 20));

    EXPECT_EQ(tool.dispatchWithSequence(gesture(7, 0, 0, 1)).status(), 0);
    EXPECT_EQ(tool.calls, (std::vector<Call>{{"slot37", 20, 2}, {"slot0", 20, 2}, {"slot0", 1, 1}}));
    tool.calls.clear();
    EXPECT_EQ(tool.dispatchWithList(gesture(14, 1, 0, 1)).status(), 0);
    EXPECT_EQ(tool.calls, (std::vector<Call>{{"slot37", 20, 2}, {"slot0", 20, 2}, {"slot0", 1, 1}}));

    tool.stopSnapping();
    EXPECT_FALSE(finder().isSnapping());
    EXPECT_FALSE(finder().snapHandler().hasHandler());
    tool.calls.clear();
    EXPECT_EQ(tool.dispatchWithSequence(gesture(7, 0, 0, 1)).status(), 114);
    EXPECT_EQ(tool.calls, (std::vector<Call>{{"slot13", 1, 1}, {"slot14", 1, 1}, {"slot0", 1, 1}}));
}

TEST_F(Snapping, AToolGoneWithoutStoppingIsNoLongerCalled) {
    auto tool = std::make_unique<ProbeTool>();
    tool->startSnapping(0, 0);
    tool.reset();
    EXPECT_FALSE(finder().snapHandler().hasHandler());
    EXPECT_FALSE(finder().isSnapping());

    ProbeTool terminated;
    terminated.startSnapping(0, 0);
    (void)terminated.terminate();
    EXPECT_FALSE(finder().snapHandler().hasHandler());

    // A tool that never snapped leaves another tool's snapping alone.
    ProbeTool snapping;
    snapping.startSnapping(0, 0);
    { ProbeTool bystander; }
    EXPECT_TRUE(finder().snapHandler().hasHandler());
}

namespace {

// A pick container whose flags, set while the gesture lock is held, make the view dispatch a mouse
// move to the tool at once.
class ReenteringContainer : public Zyn::Framework::ZynObjectImpl<host::ZynIPickSelectContainerInterface> {
  public:
    explicit ReenteringContainer(ProbeTool& tool) : tool_(tool) {}
    const host::EntityReferenceSequence& picks() const override { return picks_; }
    bool setPickFlags(const Zyn::ZynSequence<bool>& /*flags*/) override {
        (void)tool_.dispatchWithSequence(gesture(7));
        return true;
    }
    const Zyn::ZynSequence<bool>& pickFlags() const override { return flags_; }

  private:
    ProbeTool& tool_;
    host::EntityReferenceSequence picks_;
    Zyn::ZynSequence<bool> flags_;
};

}  // namespace

TEST_F(Snapping, ADispatchFromInsideTheReportRaisesImproperLock) {
    ProbeTool tool;
    tool.startSnapping(0, 0);
    (void)finder().reportSnap(references(1));

    host::SnapPickRecord record;
    record.pickContainer = Zyn::Framework::makeObject<ReenteringContainer>(tool);
    record.entities = host::EntConvert::toEntRefList(references(2));
    Zyn::ZynEvent report;
    report.id = host::SnapFinder::SnapReportEventId;
    report.payload <<= record;
    EXPECT_THROW((void)tool.onSnapReport(report), Zyn::ImproperLock);
    EXPECT_FALSE(drovek::vorla::plugin::modeling::gestureLock().isLocked());
    // The new picks were swapped in before the container was told.
    EXPECT_EQ(tool.snappedPicks().size(), 2U);
}

TEST_F(Snapping, AReportWithAStrangerForTheViewportRaisesAndKeepsThePicks) {
    ProbeTool tool;
    tool.startSnapping(0, 0);
    (void)finder().reportSnap(references(2, 20));

    // A list object where the viewport belongs.
    const auto stranger = host::EntConvert::toEntRefList(references(1));
    const auto list = host::EntConvert::toEntRefList(references(3, 40));
    Zyn::ZynEvent report;
    report.id = host::SnapFinder::SnapReportEventId;
    report.payload = snapReport(stranger.target(), nullptr, list.target());
    EXPECT_THROW((void)tool.onSnapReport(report), Zyn::ZynSystemException_22);
    EXPECT_FALSE(drovek::vorla::plugin::modeling::gestureLock().isLocked());
    EXPECT_EQ(tool.snappedPicks(), references(2, 20));
}
