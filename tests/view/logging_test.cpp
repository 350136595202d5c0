#include "host/api/logging/loghelper.h"

#include <gtest/gtest.h>

#include <string>

namespace host {
namespace {

class LogTest : public ::testing::Test {
  protected:
    void SetUp() override { LogHelper::startFresh(); }
};

TEST(LogFormat, WritesTypedArgumentsIntoTheCallersFormat) {
    EXPECT_EQ(formatLogText("Typename of Attr is %s", {"Part::Part"}), "Typename of Attr is Part::Part");
    EXPECT_EQ(formatLogText("%d of %u at %.2f", {-3, 7u, 1.5}), "-3 of 7 at 1.50");
    EXPECT_EQ(formatLogText("[%6s|%-6s]", {"Part", "Part"}), "[  Part|Part  ]");
    EXPECT_EQ(formatLogText("%x%% %ld", {255, 12L}), "ff% 12");
    EXPECT_EQ(formatLogText("%s", {42}), "42");
}

TEST(LogFormat, NeverReadsATextArgumentAsAFormat) {
    // The text of an exception may hold conversions; as an argument it is written as it stands.
    const std::string hostile = "bad %s %n %x %99999999d";
    EXPECT_EQ(formatLogText("%s", {hostile}), hostile);
    // A fixed text passed as the format, with no arguments, keeps its conversions as text.
    EXPECT_EQ(formatLogText("value %d of %s", {}), "value %d of %s");
    EXPECT_EQ(formatLogText("trailing %", {}), "trailing %");
    EXPECT_EQ(formatLogText("%n", {}), "%n");
    // Surplus arguments are dropped; a missing one leaves the conversion in place.
    EXPECT_EQ(formatLogText("%s and %s", {"one"}), "one and %s");
    EXPECT_EQ(formatLogText("%s", {"one", "two"}), "one");
}

TEST_F(LogTest, KeepsEntriesOfAllowedLevelsInOrder) {
    auto& log = LogHelper::instance();
    EXPECT_TRUE(log.isAllowLog(1));
    EXPECT_TRUE(log.isAllowLog(3));
    EXPECT_FALSE(log.isAllowLog(2));

    log.logMessage(3, "%s", "src/tool.cpp (12): \r\nTool::create:\r\nno interface");
    log->logMessage(1, "Typename of Attr is %s", std::string("Material"));
    log.logMessage(2, "%s", "ignored: no such level");
    log.allowLevel(1, false);
    log.logMessage(1, "%s", "ignored: level switched off");

    ASSERT_EQ(log.entries().size(), 2u);
    EXPECT_EQ(log.entries()[0].level, 3);
    EXPECT_EQ(log.entries()[0].text, "src/tool.cpp (12): \r\nTool::create:\r\nno interface");
    EXPECT_EQ(log.entriesAt(1).at(0).text, "Typename of Attr is Material");
    EXPECT_EQ(log.describe(),
              "[3] src/tool.cpp (12): \\nTool::create:\\nno interface\n"
              "[1] Typename of Attr is Material\n");
}

TEST_F(LogTest, AFreshHostStartsWithAnEmptyLog) {
    LogHelper::instance().logMessage(3, "%s", "left over");
    LogHelper::startFresh();
    EXPECT_TRUE(LogHelper::instance().entries().empty());
}

}  // namespace
}  // namespace host
