// Node ties removed from the browser through the loaded library: the browser shows what the model
// holds after the removal, its undo and its redo.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/api/browser/modelbrowserhelper.h"
#include "tests/ties/tiebench.h"

namespace {

using tietest::TieBench;
using tietest::TwoTies;

// The names the browser shows under the discrete tie's node, in order.
std::vector<icu::UnicodeString> shownNodeTies(const host::ModelBrowserHelper::EntityPointer& tie) {
    std::vector<icu::UnicodeString> names;
    for (const auto& child : host::browserChildrenOf(tie)) {
        names.push_back(child->getName());
    }
    return names;
}

TEST(NodeTieRemoval, ANodeTieRemovedAloneLeavesTheBrowserAfterUndoAndRedoToo) {
    TwoTies model;
    const auto tie = TieBench::reps()[0];
    const std::vector<icu::UnicodeString> both{u"Tie-A", u"Tie-B"};
    ASSERT_EQ(shownNodeTies(tie), both);
    const std::string before = model.bench.describeBrowser();

    ASSERT_TRUE(model.bench.deleteEntities({TwoTies::nodeTies()[0]->getEntityReference()}).isOk());
    ASSERT_EQ(tietest::nodeTieNames(), std::vector<icu::UnicodeString>{u"Tie-B"});
    EXPECT_EQ(shownNodeTies(tie), std::vector<icu::UnicodeString>{u"Tie-B"});
    const std::string after = model.bench.describeBrowser();
    EXPECT_EQ(after.find("Tie-A"), std::string::npos) << after;
    EXPECT_NE(after.find("Tie-B"), std::string::npos) << after;

    ASSERT_TRUE(model.bench.undo());
    EXPECT_EQ(shownNodeTies(tie), both);
    EXPECT_EQ(model.bench.describeBrowser(), before);
    ASSERT_TRUE(model.bench.redo());
    EXPECT_EQ(shownNodeTies(tie), std::vector<icu::UnicodeString>{u"Tie-B"});
    EXPECT_EQ(model.bench.describeBrowser(), after);
}

}  // namespace
