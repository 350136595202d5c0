/*
 * Exercises a table that maps panel keys to reactions and runs them when a key is reported along
 * with its source. The tool records each reaction as it runs, so the tests compare one list for
 * order, repeats and silence.
 */
#include "plugins/modelingplugin/bizlogic/toolkit/panelreactions.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace drovek::vorla::plugin::modeling {
namespace {

constexpr const char* PanelSource = "panel";

// A tool's reactions, each writing down its name and the key it heard.
struct RecordingTool {
    std::vector<std::string> heard;
    PanelReactionTable reactions;

    void restart() { heard.emplace_back("restart"); }
    PanelReactionTable::Reaction writes(const std::string& name) {
        // Captures the tool's address, and the table keeping the function is a member of that same
        // tool, so a tool must not be copied or moved once its reactions are added.
        return [this, name](const std::string& key) { heard.push_back(name + ":" + key); };
    }
};

// The reaction for every key is added first yet runs last. Alpha is listed twice in one call, but
// its values reaction runs once.
TEST(PanelReactionTable, RunsTheReactionsOfAKeyInTheOrderTheyWereAddedAndThenThoseOfEvery) {
    RecordingTool tool;
    tool.reactions.afterEvery(tool.writes("apply"));
    tool.reactions.on("Approach", runs(&tool, &RecordingTool::restart));
    tool.reactions.on({"Alpha", "Beta", "Alpha"}, tool.writes("values"));
    tool.reactions.on("Alpha", tool.writes("manipulator"));

    EXPECT_TRUE(tool.reactions.react(PanelSource, "Alpha"));
    EXPECT_TRUE(tool.reactions.react(PanelSource, "Approach"));
    // False means that no reaction was added for this key, yet the one for every key still runs,
    // as apply:Unknown shows below.
    EXPECT_FALSE(tool.reactions.react(PanelSource, "Unknown"));

    const std::vector<std::string> expected{"values:Alpha", "manipulator:Alpha", "apply:Alpha",
                                            "restart",      "apply:Approach",    "apply:Unknown"};
    EXPECT_EQ(tool.heard, expected);
}

TEST(PanelReactionTable, TheToolsOwnWritesComeBackToNothing) {
    RecordingTool tool;
    tool.reactions.afterEvery(tool.writes("apply"));
    const std::vector<std::string> keys{"FX", "FY", "FX"};
    tool.reactions.onEach(keys, tool.writes("values"));

    // A change marked as the tool's own stops before any reaction, even the one for every key, so
    // a tool writing its values does not set itself off again.
    EXPECT_FALSE(tool.reactions.react(ToolChangeSource, "FX"));
    EXPECT_TRUE(tool.heard.empty());
    EXPECT_TRUE(tool.reactions.react(PanelSource, "FX"));
    EXPECT_EQ(tool.heard, (std::vector<std::string>{"values:FX", "apply:FX"}));
}

}  // namespace
}  // namespace drovek::vorla::plugin::modeling
