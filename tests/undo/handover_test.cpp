// What every undo/redo command of the plug-in is to the host, and the ways a tool hands one over.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/api/base/urbase.h"
#include "host/api/undo/ursequence.h"
#include "plugins/modelingplugin/bizlogic/undo/urcommandhandover.h"

namespace drovek::vorla::plugin::modeling {
namespace {

// Collects what the commands report. Commands write here even from their destructors, so each test
// declares its Events before the pointers that hold commands; locals are destroyed in reverse
// order.
struct Events {
    std::vector<std::string> log;
};

class ProbeCommand final : public URBase {
  public:
    // The base class is initialised before the members, so the name is still whole when fromUTF8
    // reads it and is moved away only afterwards.
    ProbeCommand(Events& events, std::string name)
        : URBase(icu::UnicodeString::fromUTF8(name)), events_(events), name_(std::move(name)) {}
    Zyn::ZynResult_22_3 execute() override { return {}; }
    Zyn::ZynResult_22_3 undo() override { return {}; }
    void onRemove() override { events_.log.push_back(name_ + ":removed"); }

  private:
    // The private destructor keeps the command off the stack and out of reach of a plain delete in
    // a test. It goes when its last reference is released, and the log records that moment.
    ~ProbeCommand() override { events_.log.push_back(name_ + ":destroyed"); }
    Events& events_;
    std::string name_;
};

// A command that keeps the default removal notice.
class PlainCommand final : public URBase {
  public:
    PlainCommand() : URBase(7) {}
    Zyn::ZynResult_22_3 execute() override { return {}; }
    Zyn::ZynResult_22_3 undo() override { return {}; }
};

// One command object answers for several interfaces. Each may sit at its own address inside the
// object, so atStart tells whether the returned pointer equals the command pointer itself.
TEST(CommandContract, EveryCommandAnswersTheThreeInterfacesByTheirIds) {
    Events events;
    URCommandPtr command(new ProbeCommand(events, "probe"));
    struct Case {
        Zyn::ZynUUID id;
        bool atStart;
    };
    const std::vector<Case> answered{
        {{0x70e02036969f3da4, 0x8f54a618dae83032}, true},   // the command
        {{0x006d3f11c21c302f, 0x90a50df4ca5ada03}, false},  // the remove callback
        {{0x8172c775e1ff3c73, 0xbbc04e1f65cf5530}, false},  // the mark of the plug-in's commands
        {Zyn::ZynIServiceInterface::identity.id, true},
    };
    for (const Case& c : answered) {
        void* out = nullptr;
        ASSERT_EQ(command->getInterface(c.id, &out), Zyn::ZynInterfaceFound);
        // Both sides are compared as untyped addresses. Comparing typed pointers would let the
        // compiler adjust them first and hide the difference being checked.
        EXPECT_EQ(out == static_cast<void*>(command.get()), c.atStart);
    }
    void* out = nullptr;
    // An id the command does not know gets its own result code, distinct from the one for a found
    // interface.
    EXPECT_EQ(command->getInterface({0x5157494be91136bc, 0x8138e35b9d13aaeb}, &out),
              Zyn::ZynInterfaceNotImplemented);

    // The removal notice through its own interface reaches the command's own onRemove.
    Zyn::ZynSmartPointer<appfw::IURRemoveCallbackInterface> callback(command);
    // The pointer is built from a command of another interface type and must be non-null before
    // onRemove() is called through it.
    ASSERT_TRUE(callback);
    callback->onRemove();
    EXPECT_EQ(events.log, (std::vector<std::string>{"probe:removed"}));
    Zyn::ZynSmartPointer<IModelingURInterface> mark(command);
    EXPECT_TRUE(mark);
}

TEST(CommandContract, EveryCommandAnswersTheSameServiceNameAndItsOwnInstance) {
    Events events;
    URCommandPtr probe(new ProbeCommand(events, "probe"));
    URCommandPtr plain(new PlainCommand);
    // The name is common to both command classes, so only the instance id tells two commands
    // apart.
    EXPECT_EQ(probe->getName(), plain->getName());
    EXPECT_NE(probe->getInstanceID(), plain->getInstanceID());
    EXPECT_FALSE(probe == plain);
}

TEST(CommandHandOver, IntoTheOutParameterReleasesWhatItHeld) {
    Events events;
    URCommandPtr out(new ProbeCommand(events, "old"));
    // The out pointer held the only reference to the old command, so replacing it destroys that
    // command at once. The new one is still held, so the log has a single entry.
    handOverCommand(out, URCommandPtr(new ProbeCommand(events, "new")));
    EXPECT_EQ(events.log, (std::vector<std::string>{"old:destroyed"}));
    EXPECT_EQ(out->description(), icu::UnicodeString(u"new"));
}

TEST(CommandHandOver, AsTheLastCommandTheHostGetsACopy) {
    Events events;
    LastURCommand last;
    EXPECT_TRUE(last.empty());
    last.keep(URCommandPtr(new ProbeCommand(events, "first")));
    // This takes a reference of its own. Keeping the second command drops the one in last, but the
    // first command lives on through fetched.
    URCommandPtr fetched = last.get();
    last.keep(URCommandPtr(new ProbeCommand(events, "second")));
    // The host still holds the first one.
    EXPECT_TRUE(events.log.empty());
    // Releases the final reference to the first command, so its destruction is logged here and not
    // when it was replaced.
    fetched.release();
    EXPECT_EQ(events.log, (std::vector<std::string>{"first:destroyed"}));
    // Nobody fetched the second command, so clearing last destroys it straight away.
    last.clear();
    EXPECT_EQ(events.log.back(), "second:destroyed");
}

TEST(CommandHandOver, NestedCommandsHearTheRemovalWhenTheyTakeIt) {
    Events events;
    URCommandPtr probe(new ProbeCommand(events, "nested"));
    URCommandPtr plain(new PlainCommand);
    // Of the three calls, just this one leaves a log entry. The plain command keeps the default
    // notice, which writes nothing here, and an empty pointer is accepted without effect.
    forwardOnRemove(probe);
    forwardOnRemove(plain);
    forwardOnRemove(URCommandPtr());
    EXPECT_EQ(events.log, (std::vector<std::string>{"nested:removed"}));

    auto* series = new URSequence(icu::UnicodeString(u"series"));
    // Holds the series for the rest of the test, while the raw pointer gives access to
    // pushStack(), which belongs to URSequence.
    URCommandPtr held(series);
    series->pushStack(probe);
    series->onRemove();
    EXPECT_EQ(events.log.back(), "nested:removed");
}

}  // namespace
}  // namespace drovek::vorla::plugin::modeling
