/*
 * Exercises the kernel exceptions from raising to logging. throwit raises a copy of the object,
 * while raiseByTypeName looks up a registered creator, fills the new exception from a source and
 * throws it. Creators, policy handlers and the log sink are static state shared by the whole
 * process, so the tests that set them also take them away again.
 */
#include <gtest/gtest.h>

#include "framework/kernel/zynexception.h"

using namespace Zyn;

namespace {

// Counts its living objects, copies included, so that a test can see when throwit deletes the
// original and when the raised copy goes.
class TestException : public ZynUserException_22 {
  public:
    static inline int alive = 0;
    explicit TestException(bool onHeap = false) : ZynUserException_22(onHeap) { ++alive; }
    TestException(const TestException& other) : ZynUserException_22(other) { ++alive; }
    ~TestException() override { --alive; }
    // Each class overrides this so that raiseAs gets the object under its own type; the raised
    // copy can then be caught as a TestException.
    [[noreturn]] void throwit(const std::string& category) override { raiseAs(*this, category); }
    // The true marks the object as living on the heap, which tells throwit to delete it. Until
    // then the caller owns it.
    static ZynException_22* create() { return new TestException(true); }
};

// A second function for the same signature, used to withdraw a creator that was never registered
// under the name.
ZynException_22* otherCreator() {
    return new ZynUserException_22(true);
}

}  // namespace

TEST(Exception, ThrowitOnTheStackRaisesACopyAndMarksTheObject) {
    TestException local;
    local.setText("on the stack");
    try {
        local.throwit("ZynException");
    } catch (const TestException& caught) {
        EXPECT_EQ(caught.what(), "on the stack");
        EXPECT_TRUE(caught.isThrown());
        // A different address proves that a copy was thrown; the local object stays usable after
        // the throw, but is marked as thrown too.
        EXPECT_NE(&caught, &local);
    }
    EXPECT_TRUE(local.isThrown());
    EXPECT_EQ(local.what(), "on the stack");
}

TEST(Exception, ThrowitOnTheHeapDeletesTheObjectFirst) {
    const int before = TestException::alive;
    ZynException_22* made = TestException::create();
    EXPECT_TRUE(made->isOnHeap());
    made->setText("heap");
    try {
        // The object is gone once this call raises, so made must not be used afterwards.
        made->throwit("ZynException");
    } catch (const TestException& caught) {
        EXPECT_EQ(caught.what(), "heap");
        // The copy does not carry the heap mark over, since the C++ runtime owns a thrown object
        // and destroys it when the handler ends.
        EXPECT_FALSE(caught.isOnHeap());
        EXPECT_EQ(TestException::alive, before + 1);  // only the raised copy
    }
    EXPECT_EQ(TestException::alive, before);
}

// Two registrations of the same creator count as 2, so the first withdrawal leaves 1 and the name
// still works; only the second removes it. This lets several holders register one class
// independently.
TEST(Exception, RepeatedRegistrationsAreCountedOneByOne) {
    const std::string name = "Test.CountedException";
    ZynException_22::registerCreator(name, &TestException::create);
    ZynException_22::registerCreator(name, &TestException::create);
    EXPECT_EQ(ZynException_22::registrations(name), 2);
    ZynException_22::unregisterCreator(name, &TestException::create);
    EXPECT_TRUE(ZynException_22::hasCreator(name));
    ZynException_22::unregisterCreator(name, &TestException::create);
    EXPECT_FALSE(ZynException_22::hasCreator(name));
    // Withdrawing what is not registered is harmless.
    ZynException_22::unregisterCreator(name, &TestException::create);
    ZynException_22::unregisterCreator(name, &otherCreator);
    // An unknown name gives null here, whereas raiseByTypeName throws for it.
    EXPECT_EQ(ZynException_22::createByTypeName(name), nullptr);
}

TEST(Exception, RaisedByTypeNameAsTheRegisteredClassWithTheSourcesData) {
    const std::string name = "Test.ByNameException";
    ZynException_22::registerCreator(name, &TestException::create);
    // Of another class on purpose: the name decides what is thrown, and the source supplies only
    // text and code.
    ZynSystemException_22 source(77, "from elsewhere", false);
    try {
        ZynException_22::raiseByTypeName(name, source);
    } catch (const TestException& caught) {
        EXPECT_EQ(caught.what(), "from elsewhere");
        EXPECT_EQ(caught.code(), 77);
    }
    ZynException_22::unregisterCreator(name, &TestException::create);
}

// The caller still gets an exception when the name has no creator, but its code and text report
// the missing type instead of the source's "lost".
TEST(Exception, UnknownTypeNameRaisesTheSystemException) {
    ZynUserException_22 source("lost", false);
    try {
        ZynException_22::raiseByTypeName("No.Such.Exception", source);
    } catch (const ZynSystemException_22& caught) {
        EXPECT_EQ(caught.code(), ZynSystemException_22::UnknownExceptionType);
        EXPECT_NE(caught.what().find("No.Such.Exception"), std::string::npos);
    }
}

TEST(Exception, ErrorPolicyCountsAndAsksItsHandlerButNeverStopsTheThrow) {
    // Static, so that the lambda can reach it without a capture.
    static int handled = 0;
    ZynException_22::setErrorPolicyHandler("Test.Policy", [](const ZynException_22&, const std::string&) {
        ++handled;
        // Answers with a failure status, to show that even a refusing handler does not hold the
        // exception back.
        return ZynResult_22_3(5, "refused");
    });
    // The count is kept per category and outlives a single test, so the check compares with its
    // earlier value.
    const auto before = ZynException_22::raisedCount("Test.Policy");
    ZynSystemException_22 error(1, "x", false);
    EXPECT_THROW(error.throwit("Test.Policy"), ZynSystemException_22);
    EXPECT_EQ(ZynException_22::raisedCount("Test.Policy"), before + 1);
    EXPECT_EQ(handled, 1);
    ZynException_22::setErrorPolicyHandler("Test.Policy", nullptr);
}

TEST(Exception, TypeCodesOfTheBaseClassesAreTheirOwn) {
    EXPECT_EQ(ZynException_22().getTypeCode().name(), "Zyn.ZynException");
    EXPECT_EQ(ZynUserException_22().getTypeCode().name(), "Zyn.ZynUserException");
    EXPECT_EQ(ZynSystemException_22(1, "", false).typeName(), "Zyn.ZynSystemException");
}

TEST(Exception, LogWritesTypeTextAndCodeToTheSink) {
    static std::string line;
    static int level = 0;
    ZynException_22::setLogSink([](int l, const std::string& text) {
        level = l;
        line = text;
    });
    (void)ZynSystemException_22(12, "broken", false).log(true, 3);
    // Takes the sink away before the checks, so that later log calls no longer write into these
    // variables.
    ZynException_22::setLogSink(nullptr);
    EXPECT_EQ(level, 3);
    EXPECT_EQ(line, "Zyn.ZynSystemException: broken (code 12)");
}

TEST(Exception, KernelClassesAreRecreatedByNameToo) {
    const ZynSystemException_22 source(2010000001, "cast failed", false);
    try {
        ZynException_22::raiseByTypeName(source.typeName(), source);
    } catch (const ZynSystemException_22& caught) {
        EXPECT_EQ(caught.code(), 2010000001);
        EXPECT_EQ(caught.what(), "cast failed");
    }
    // No test registers this name; the kernel does so for its own classes.
    EXPECT_TRUE(ZynException_22::hasCreator("Zyn.ZynUserException"));
}
