/*
 * Checks a guard that runs a piece of work and hands back its answer, or logs the exception it
 * raised and hands back a failure value chosen by the caller. By default only the framework's
 * exceptions are caught, and a wider scope takes in the others. The log is shared, so the fixture
 * empties it before each test and the entry counts hold for that test alone.
 */
#include "plugins/modelingplugin/bizlogic/toolkit/failurelog.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "framework/bindings/zynexceptions.h"
#include "host/api/logging/loghelper.h"

namespace drovek::vorla::plugin::modeling {
namespace {

class FailureLog : public ::testing::Test {
  protected:
    void SetUp() override { host::LogHelper::startFresh(); }
    const std::vector<host::LogEntry>& log() const { return host::LogHelper::instance().entries(); }
};

TEST_F(FailureLog, AFrameworkExceptionIsLoggedOnThreeLinesAndAnsweredWithTheFailure) {
    const int answer = guardOperation("Probe::operation", -1,
                                      []() -> int { throw Zyn::Util::SystemUtils::FileNoAccessException(); });
    EXPECT_EQ(answer, -1);
    ASSERT_EQ(log().size(), 1U);
    EXPECT_EQ(log()[0].level, static_cast<int>(host::LogLevel::Error));
    const std::string& text = log()[0].text;
    // The entry names the file that called the guard, so a reader of the log is led to the guarded
    // operation.
    EXPECT_NE(text.find("failurelog_test.cpp:"), std::string::npos);
    // The line breaks on both sides show that the name has a line to itself, with the namespace
    // put before the short name.
    EXPECT_NE(text.find("\ndrovek::vorla::plugin::modeling::Probe::operation\n"), std::string::npos);
}

TEST_F(FailureLog, AnOperationNamedInFullIsLoggedAsItIs) {
    const auto raise = []() -> int { throw Zyn::Util::SystemUtils::FileNoAccessException(); };
    (void)guardOperation("drovek::vorla::plugin::modeling::Probe::operation", -1, raise);
    ASSERT_EQ(log().size(), 1U);
    EXPECT_NE(log()[0].text.find("\ndrovek::vorla::plugin::modeling::Probe::operation\n"), std::string::npos);
    // A prefix added to a name already in full would leave this text where the two meet.
    EXPECT_EQ(log()[0].text.find("modeling::drovek"), std::string::npos);
}

TEST_F(FailureLog, OtherExceptionsPassUnlessTheOperationAnswersEveryOne) {
    // Used as a format, this text would make the log look for arguments that nobody passed.
    const auto raise = []() -> int { throw std::out_of_range("%s%n index"); };
    EXPECT_THROW(guardOperation("Probe::operation", -1, raise), std::out_of_range);
    EXPECT_TRUE(log().empty());

    EXPECT_EQ(guardOperation("Probe::operation", -1, raise, GuardScope::AllExceptions), -1);
    ASSERT_EQ(log().size(), 1U);
    // The exception's text reaches the log as it is, never read as a format.
    EXPECT_NE(log()[0].text.find("%s%n index"), std::string::npos);
}

TEST_F(FailureLog, WorkThatSucceedsIsAnsweredAsItIs) {
    EXPECT_EQ(guardOperation("Probe::operation", -1, [] { return 7; }), 7);
    EXPECT_TRUE(log().empty());
}

}  // namespace
}  // namespace drovek::vorla::plugin::modeling
