// Undo/redo domain events reach a registered tool, and nothing of a tool stays registered once it is
// terminated or destroyed.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "host/api/tools/eventhandler.h"
#include "tests/gesture/gesturefixture.h"

using namespace gesturetest;

namespace {

// Each test works against the one shared EventHandler instance, reached through events(), so the
// registrations a ProbeTool makes or drops are visible in its counts.
class UndoRedoEvents : public ::testing::Test {
  protected:
    // Both singletons outlive a single test. The tests below compare absolute counts such as 0 and
    // 1, which a registration carried over from an earlier test would upset.
    void SetUp() override {
        host::EventHandler::startFresh();
        host::SnapFinder::startFresh();
    }
    host::EventHandler& events() { return host::EventHandler::instance(); }
    std::uint64_t undoRedo() { return events().getUndoRedoDomainId(); }
};

Zyn::ZynEvent eventWithId(std::int32_t id) {
    Zyn::ZynEvent event;
    event.id = id;
    return event;
}

}  // namespace

TEST_F(UndoRedoEvents, EachEventIdReachesItsHandlerAndOthersNone) {
    ProbeTool tool;
    // The tool is not initialized, so handleEvent is called directly and no start-up call is
    // recorded. Ids 2, 3 and 4 give undoRedo0, undoRedo1 and undoRedo2; id 5 adds nothing.
    for (const std::int32_t id : {2, 3, 4, 5}) {
        tool.handleEvent(undoRedo(), eventWithId(id));
    }
    // Id 2 has a handler, but under another domain id it must add no second undoRedo0.
    tool.handleEvent(undoRedo() + 1, eventWithId(2));
    EXPECT_EQ(tool.calls, (std::vector<Call>{{"undoRedo0"}, {"undoRedo1"}, {"undoRedo2"}}));
}

TEST_F(UndoRedoEvents, TheHostSendsTheDirectionThenTheCommonEventToRunningTools) {
    ProbeTool tool;
    (void)tool.initialize();
    EXPECT_TRUE(events().isRegistered(undoRedo(), &tool));
    events().notifyUndone();
    events().notifyRedone();
    // slot33 comes from initialize. Undo then gives undoRedo1 (id 3) before undoRedo0 (id 2), and
    // redo gives undoRedo2 (id 4) before the same undoRedo0.
    EXPECT_EQ(tool.calls,
              (std::vector<Call>{{"slot33"}, {"undoRedo1"}, {"undoRedo0"}, {"undoRedo2"}, {"undoRedo0"}}));

    tool.calls.clear();
    (void)tool.terminate();
    events().notifyUndone();
    // slot35 comes from terminate; an undoRedo entry after it would mean the notification still
    // arrived.
    EXPECT_EQ(tool.calls, (std::vector<Call>{{"slot35"}}));
    EXPECT_EQ(events().registrationCount(), 0U);
}

TEST_F(UndoRedoEvents, StartingTwiceRegistersOnce) {
    ProbeTool tool;
    (void)tool.initialize();
    (void)tool.resume();
    EXPECT_EQ(events().handlerCount(undoRedo()), 1U);
    // Suspending does not withdraw the tool: it stays registered afterwards.
    EXPECT_EQ(tool.suspend().status(), 134);
    EXPECT_TRUE(tool.isRegisteredForUndoRedo());
}

TEST_F(UndoRedoEvents, AToolDestroyedWithoutTerminateIsWithdrawn) {
    auto tool = std::make_unique<ProbeTool>();
    (void)tool->initialize();
    tool.reset();
    EXPECT_EQ(events().registrationCount(), 0U);
    // Were it still registered, this would call freed memory.
    events().notifyUndone();

    // Terminate then destroy: both withdraw, the second finds nothing to do.
    auto other = std::make_unique<ProbeTool>();
    (void)other->initialize();
    (void)other->terminate();
    (void)other->terminate();
    other.reset();
    EXPECT_EQ(events().registrationCount(), 0U);
}

TEST_F(UndoRedoEvents, AToolThatWithdrawsAnotherDuringAnEventSparesIt) {
    ProbeTool first;
    ProbeTool second;
    (void)first.initialize();
    (void)second.initialize();
    // The first tool's handler terminates the second before it is reached.
    first.undoRedoHandler(UndoRedoSlot::Undo) = host::GesEventInvoker();
    // Keeps only a reference, so the target tool must outlive the handler.
    class Terminator : public host::GesEvtFuns {
      public:
        explicit Terminator(ProbeTool& target) : target_(target) {}
        Zyn::ZynResult_22_3 onCall() override { return target_.terminate(); }

      private:
        ProbeTool& target_;
    };
    first.undoRedoHandler(UndoRedoSlot::Undo) =
        host::GesEventInvoker(std::make_shared<Terminator>(second), false, false);
    // Drops what initialize recorded, leaving only what the event causes.
    second.calls.clear();
    events().sendDomainEvent(undoRedo(), eventWithId(3));
    // Id 3 would record undoRedo1 on the second tool, so slot35 alone shows that terminate ran and
    // that the dispatch already under way then passed it over.
    EXPECT_EQ(second.calls, (std::vector<Call>{{"slot35"}}));
}
