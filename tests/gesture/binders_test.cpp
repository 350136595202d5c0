// Binders of a tool's member functions, and the slot that calls them under the wait indicator.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/api/panels/atmouseinstruction.h"
#include "tests/gesture/gesturefixture.h"

using namespace gesturetest;
using drovek::vorla::plugin::modeling::bindGestureHandler;
using drovek::vorla::plugin::modeling::GesEvtFunsImp;

namespace {

using List = Zyn::ZynSmartPointer<host::IEntityReferenceConstListInterface>;

// A tool with one handler for each form used below. They record what reached them and return
// different statuses, 7, 8, 3 and 0, so a test can tell from the result which one ran.
class BoundTool : public GestureEventHandlerImpl {
  public:
    Zyn::ZynResult_22_3 onList(const host::GestureEventParameter& /*event*/, const List& list) {
        // Stored as a sequence, so that either form can be compared with the picks that were sent.
        received = host::EntConvert::toEntRefSeq(list);
        receivedList = true;
        return Zyn::ZynResult_22_3(7);
    }
    Zyn::ZynResult_22_3 onSequence(const host::GestureEventParameter& /*event*/,
                                   const host::EntityReferenceSequence& picks) {
        received = picks;
        receivedList = false;
        return Zyn::ZynResult_22_3(8);
    }
    Zyn::ZynResult_22_3 onPlain() {
        // The wait is over once the slot returns, so its state has to be read from inside the
        // call.
        waitingDuringCall = host::AtMouseInstruction::instance().isWaiting();
        // The message and its data are there to be lost: a test checks that the slot passes on the
        // status alone.
        return Zyn::ZynResult_22_3(3, "MSG_PROBE_FAILED", {"first", "second"});
    }
    Zyn::ZynResult_22_3 onValue(const std::string& name, const Zyn::ZynAny_22_3& /*value*/) {
        valueName = name;
        return {};
    }

    host::EntityReferenceSequence received;
    // Tells which handler stored the references, as both write to the same field.
    bool receivedList = false;
    bool waitingDuringCall = false;
    std::string valueName;
};

}  // namespace

TEST(GestureBinders, AListBinderCalledWithASequenceGetsTheSameReferencesInOrder) {
    BoundTool tool;
    GesEvtFunsImp<BoundTool, host::GestureEventParameter, List> binder(&tool, &BoundTool::onList);
    const auto picks = references(3, 40);
    // The binder is made for a list but called with a sequence. It converts the argument and
    // returns the handler's own status.
    EXPECT_EQ(binder.onGestureWithSequence({}, picks).status(), 7);
    EXPECT_TRUE(tool.receivedList);
    EXPECT_EQ(tool.received, picks);
}

TEST(GestureBinders, ASequenceBinderCalledWithAListGetsItsReferences) {
    BoundTool tool;
    GesEvtFunsImp<BoundTool, host::GestureEventParameter, host::EntityReferenceSequence> binder(
        &tool, &BoundTool::onSequence);
    const auto picks = references(2, 9);
    // The reverse conversion, from a list to the sequence the handler takes.
    EXPECT_EQ(binder.onGestureWithList({}, listOf(picks)).status(), 8);
    EXPECT_FALSE(tool.receivedList);
    EXPECT_EQ(tool.received, picks);
}

TEST(GestureBinders, EveryOtherFormIsRefusedWithTheBindersText) {
    BoundTool tool;
    GesEvtFunsImp<BoundTool> plain(&tool, &BoundTool::onPlain);
    GesEvtFunsImp<BoundTool, std::string, Zyn::ZynAny_22_3> value(&tool, &BoundTool::onValue);
    // True only for an exception with exactly this text. A call that returns normally gives false,
    // so a form accepted by mistake fails the test.
    const auto refuses = [](auto&& call) {
        try {
            call();
        } catch (const std::exception& error) {
            return std::string(error.what()) == "Incorrect function called, see your parameter types.";
        }
        return false;
    };
    EXPECT_TRUE(refuses([&] { plain.onGestureWithList({}, List()); }));
    EXPECT_TRUE(refuses([&] { plain.onGestureWithSequence({}, {}); }));
    EXPECT_TRUE(refuses([&] { plain.onValue("Alpha", Zyn::ZynAny_22_3()); }));
    EXPECT_TRUE(refuses([&] { plain.onEvent(Zyn::ZynEvent()); }));
    EXPECT_TRUE(refuses([&] { plain.onNamedEvent("Name", Zyn::ZynAny_22_3(), Zyn::ZynAny_22_3()); }));
    // A binder with parameters also refuses the call without any; the form that matches its
    // handler still works afterwards.
    EXPECT_TRUE(refuses([&] { value.onCall(); }));
    EXPECT_EQ(value.onValue("Alpha", Zyn::ZynAny_22_3()).status(), 0);
    EXPECT_EQ(tool.valueName, "Alpha");
}

TEST(GestureBinders, TheSlotKeepsOnlyTheStatusAndWaitsAroundTheCall) {
    BoundTool tool;
    // The last two arguments are the first and second wait flags; the first is set here.
    const auto slot = bindGestureHandler(&tool, &BoundTool::onPlain, true, false);
    const auto result = slot();
    EXPECT_EQ(result.status(), 3);
    // The handler returned a message with two values, and none of it comes through.
    EXPECT_FALSE(result.hasData());
    EXPECT_TRUE(tool.waitingDuringCall);
    EXPECT_FALSE(host::AtMouseInstruction::instance().isWaiting());
}

TEST(GestureBinders, AnEmptySlotAnswersTheGenericFailure) {
    // A slot without a handler can still be called: it answers with a failure status and does not
    // throw.
    const host::GesEventInvoker empty;
    const auto result = empty(host::GestureEventParameter(), List());
    EXPECT_EQ(result.status(), Zyn::ZynStatusFailure);
    EXPECT_FALSE(result.hasData());
    EXPECT_FALSE(host::AtMouseInstruction::instance().isWaiting());
}

TEST(GestureBinders, AThrowingHandlerEndsTheWaitAndPassesTheException) {
    BoundTool tool;
    // Binding succeeds, since the form is checked at the call: a handler without parameters is
    // then given an event and a list.
    const auto wrongForm = bindGestureHandler(&tool, &BoundTool::onPlain);
    EXPECT_THROW((void)wrongForm(host::GestureEventParameter(), List()), host::IncorrectHandlerForm);
    // The wait must end on the way out of an exception too, or the indicator would stay on after
    // the failed call.
    EXPECT_FALSE(host::AtMouseInstruction::instance().isWaiting());
}

TEST(GestureBinders, CopiesShareTheHandlerAndMovesTakeItOver) {
    BoundTool tool;
    auto slot = bindGestureHandler(&tool, &BoundTool::onPlain, false, true);
    const host::GesEventInvoker copy = slot;
    EXPECT_EQ(copy.handler(), slot.handler());
    // The slot and its copy hold the one handler between them, which makes two owners.
    EXPECT_EQ(slot.handler().use_count(), 2);
    host::GesEventInvoker target;
    // After the move the handler is still the one the copy holds, and both flags have come along.
    target = std::move(slot);
    EXPECT_EQ(target.handler(), copy.handler());
    EXPECT_TRUE(target.secondWaitFlag());
    EXPECT_FALSE(target.firstWaitFlag());
}

TEST(GestureBinders, AToolBindsAFunctionItInherits) {
    class DerivedTool : public BoundTool {
      public:
        // Here this points to DerivedTool while the function belongs to BoundTool, so the binding
        // has to accept a function of a base class.
        DerivedTool() { bindHandler(GestureSlot::Pick, this, &BoundTool::onSequence); }
    } tool;
    host::GestureEventParameter event;
    event.eventType = 24;
    event.entities = listOf(references(2, 3));
    // The event carries a list and the bound handler takes a sequence, so dispatch goes through
    // the same conversion; status 8 shows that onSequence ran.
    EXPECT_EQ(tool.dispatchWithList(event).status(), 8);
    EXPECT_EQ(tool.received, references(2, 3));
}
