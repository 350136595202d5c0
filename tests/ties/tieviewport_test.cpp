// The view and the ties panel through the loaded library: node ties the user selects in the
// browser, or rests the pointer over, are selected or pre-selected in the panel's rows; the shell's
// show and hide commands and the browser's show switch change the rows' shown marks; none of it
// while a node tie is reopened in the form.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "host/api/keys/shell.h"
#include "host/api/loads/nodetie.h"
#include "host/api/tools/eventhandler.h"
#include "tests/ties/tiebench.h"

namespace {

using host::EntityReference;
using host::EntityReferenceSequence;
using tietest::fire;
using tietest::panel;
using tietest::TwoTies;

namespace shell = host::commandname::shell;

EntityReference nodeTieRef(std::size_t index) {
    return TwoTies::nodeTies()[index]->getEntityReference();
}

EntityReference instanceRef(const host::BenchPart& part) {
    return testsupport::as<drovek::vorla::appfw::IEntityInterface>(
               host::ServiceHelper::getRootManager()->findObject(part.instanceEntityId))
        ->getEntityReference();
}

// The two ties open in the panel, its events cleared.
struct OpenTies : TwoTies {
    std::wstring tieRow;

    OpenTies() {
        EXPECT_TRUE(tool.editFromBrowser(TwoTies::reps()[0]->getEntityReference()).isOk());
        tieRow = panel().getTieRows().at(0).name;
        panel().clearEvents();
    }
    static const ModelingServiceModule::DiscreteTieEditRecord& highlighted() {
        return panel().getHighlightSelection();
    }
    static std::vector<bool> shownMarks() {
        std::vector<bool> marks;
        for (const auto& row : panel().getTieRows()) {
            marks.push_back(row.visible);
            for (const auto& nodeRow : row.nodeTies) {
                marks.push_back(nodeRow.visible);
            }
        }
        return marks;
    }
};

TEST(TieViewport, NodeTiesSelectedInTheBrowserAreSelectedInThePanel) {
    OpenTies model;
    const std::string before = model.bench.fingerprint();
    ASSERT_TRUE(model.tool.pickFromBrowser({nodeTieRef(1)}).isOk());
    EXPECT_TRUE(panel().wasSent("ViewportNodeTieSelectionChanged"));
    EXPECT_EQ(OpenTies::highlighted().discreteTieNames, std::vector<std::wstring>{model.tieRow});
    EXPECT_EQ(OpenTies::highlighted().nodeTieNames, std::vector<std::wstring>{L"Tie-B"});
    EXPECT_EQ(OpenTies::highlighted().discreteTieIndices, std::vector<std::int32_t>{0});
    EXPECT_EQ(OpenTies::highlighted().nodeTieIndices, std::vector<std::int32_t>{1});

    // What is no node tie selects no row, and the panel hears of it all the same.
    panel().clearEvents();
    ASSERT_TRUE(model.tool.pickFromBrowser({model.block1.face(1)}).isOk());
    EXPECT_TRUE(panel().wasSent("ViewportNodeTieSelectionChanged"));
    EXPECT_TRUE(OpenTies::highlighted().nodeTieNames.empty());
    EXPECT_EQ(model.bench.fingerprint(), before);
}

// The panel's own selection of a node tie reaches the view, but does not come back to the panel.
TEST(TieViewport, ASelectionThePanelMadeIsNotReportedBack) {
    OpenTies model;
    auto& selection = panel().getHighlightSelection();
    selection.discreteTieNames = {model.tieRow};
    selection.nodeTieNames = {L"Tie-A"};
    ASSERT_TRUE(fire(model.bench, "HighlightNodeTie"));
    EXPECT_FALSE(panel().wasSent("ViewportNodeTieSelectionChanged"));

    ASSERT_TRUE(model.tool.pickFromBrowser({nodeTieRef(1)}).isOk());
    EXPECT_TRUE(panel().wasSent("ViewportNodeTieSelectionChanged"));
    EXPECT_EQ(OpenTies::highlighted().nodeTieNames, std::vector<std::wstring>{L"Tie-B"});
}

// Clearing the panel's highlight leaves the view's selection alone, so nothing is held back: the
// user's next selection reaches the panel.
TEST(TieViewport, AfterTheHighlightIsClearedTheUsersNextSelectionReachesThePanel) {
    OpenTies model;
    ASSERT_TRUE(model.tool.pickFromBrowser({nodeTieRef(0)}).isOk());
    ASSERT_TRUE(fire(model.bench, "ClearHighlight"));

    panel().clearEvents();
    ASSERT_TRUE(model.tool.pickFromBrowser({nodeTieRef(1)}).isOk());
    EXPECT_TRUE(panel().wasSent("ViewportNodeTieSelectionChanged"));
    EXPECT_EQ(OpenTies::highlighted().nodeTieNames, std::vector<std::wstring>{L"Tie-B"});
}

TEST(TieViewport, ThePointerOverNodeTiesPreSelectsTheFirstOfThem) {
    OpenTies model;
    (void)model.tool.hover({nodeTieRef(1), nodeTieRef(0)});
    EXPECT_TRUE(panel().wasSent("ViewportNodeTiePreSelectionChanged"));
    EXPECT_EQ(OpenTies::highlighted().nodeTieNames, std::vector<std::wstring>{L"Tie-B"});

    panel().clearEvents();
    (void)model.tool.hover({});
    EXPECT_TRUE(panel().wasSent("ViewportNodeTiePreSelectionChanged"));
    EXPECT_TRUE(OpenTies::highlighted().nodeTieNames.empty());
}

TEST(TieViewport, TheShellsShowAndHideOfWhatHoldsTheTiesChangeTheRowsShownMarks) {
    OpenTies model;
    const std::string before = model.bench.fingerprint();
    ASSERT_TRUE(model.bench.runShellCommand(shell::Hide, {instanceRef(model.block1)}).isOk());
    EXPECT_TRUE(panel().wasSent("RefreshVisibility"));
    EXPECT_EQ(OpenTies::shownMarks(), std::vector<bool>(3, false));

    panel().clearEvents();
    ASSERT_TRUE(model.bench.runShellCommand(shell::ShowAll).isOk());
    EXPECT_EQ(OpenTies::shownMarks(), std::vector<bool>(3, true));

    // Another part holds none of the ties: the panel hears nothing.
    panel().clearEvents();
    ASSERT_TRUE(model.bench.runShellCommand(shell::Hide, {instanceRef(model.block2)}).isOk());
    EXPECT_FALSE(panel().wasSent("RefreshVisibility"));
    EXPECT_EQ(OpenTies::shownMarks(), std::vector<bool>(3, true));

    ASSERT_TRUE(model.bench.runShellCommand(shell::HideAll).isOk());
    EXPECT_EQ(OpenTies::shownMarks(), std::vector<bool>(3, false));
    ASSERT_TRUE(model.bench.runShellCommand(shell::ShowOnly, {instanceRef(model.block1)}).isOk());
    EXPECT_EQ(OpenTies::shownMarks(), std::vector<bool>(3, true));
    EXPECT_EQ(model.bench.fingerprint(), before);
}

// A node tie hidden with its discrete tie's representation in the browser: the row shows what the
// view shows of the representation.
TEST(TieViewport, TheBrowsersShowSwitchOnANodeTieRefreshesItsDiscreteTie) {
    OpenTies model;
    model.bench.setShownInBrowser({nodeTieRef(0), TwoTies::reps()[0]->getEntityReference()}, false);
    EXPECT_TRUE(panel().wasSent("RefreshVisibility"));
    EXPECT_EQ(OpenTies::shownMarks(), std::vector<bool>(3, false));
    model.bench.setShownInBrowser({nodeTieRef(0), TwoTies::reps()[0]->getEntityReference()}, true);
    EXPECT_EQ(OpenTies::shownMarks(), std::vector<bool>(3, true));
}

// A discrete tie hidden on its own leaves the ties of its group shown; the group hidden hides them.
TEST(TieViewport, TheTiesOfAGroupAreShownWhileTheGroupAndWhatHoldsItAre) {
    OpenTies model;
    const auto rep = TwoTies::reps()[0];
    const EntityReference group = rep->getParent()->getEntityReference();
    model.bench.setShownInBrowser({rep->getEntityReference()}, false);
    EXPECT_FALSE(host::DiscreteTieHelper::isDiscreteTieShown(rep->getEntityReference()));
    EXPECT_TRUE(host::DiscreteTieHelper::isDiscreteTiesShown(group));

    model.bench.setShownInBrowser({rep->getEntityReference()}, true);
    model.bench.setShownInBrowser({group}, false);
    EXPECT_FALSE(host::DiscreteTieHelper::isDiscreteTiesShown(group));
    EXPECT_FALSE(host::DiscreteTieHelper::isDiscreteTieShown(rep->getEntityReference()));
    EXPECT_EQ(OpenTies::shownMarks(), std::vector<bool>(3, false));
    EXPECT_FALSE(host::DiscreteTieHelper::isDiscreteTiesShown(EntityReference()));
}

TEST(TieViewport, AReopenedNodeTieHearsNothingOfTheViewUntilItsToolEnds) {
    OpenTies model;
    const auto heard = [] {
        const auto& events = host::EventHandler::instance();
        return std::pair{events.handlerCount(host::EventHandler::getSelectionDomainId()),
                         events.handlerCount(host::EventHandler::getEntityDomainId())};
    };
    EXPECT_EQ(heard(), std::pair(std::size_t{1}, std::size_t{1}));

    model.editRow(model.tieRow, 0, L"Tie-A", 0);
    ASSERT_TRUE(fire(model.bench, "ModifyAttachmentId"));
    EXPECT_EQ(heard(), std::pair(std::size_t{0}, std::size_t{0}));
    panel().clearEvents();
    ASSERT_TRUE(model.bench.runShellCommand(shell::HideAll).isOk());
    EXPECT_FALSE(panel().wasSent("RefreshVisibility"));

    ASSERT_TRUE(model.tool.terminate().isOk());
    EXPECT_EQ(heard(), std::pair(std::size_t{1}, std::size_t{1}));
}

}  // namespace
