// The ties panel's highlights through the loaded library: rows selected in the panel light their
// ties in the view and select them there, rows under the pointer light theirs as the hover, and the
// clearing events take both away.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/api/display/highlightmanager.h"
#include "host/api/selection/selectionmanager.h"
#include "tests/ties/tiebench.h"

namespace {

using host::EntityReferenceSequence;
using tietest::fire;
using tietest::panel;
using tietest::TwoTies;

// These two numbers index the highlight manager's lists. The Highlight events in the tests below
// are read back at 0 and the PreHighlight events at 1, so swapping them would make each case look
// at the wrong list.
constexpr std::uint32_t Selected = 0;
constexpr std::uint32_t Hover = 1;

EntityReferenceSequence lit(std::uint32_t index) {
    return host::HighlightManager::instance().highlighted(index);
}

host::EntityReference referenceOf(
    const Zyn::ZynSmartPointer<drovek::vorla::appfw::IEntityInterface>& entity) {
    return entity->getEntityReference();
}

// The two ties open in the panel; the panel's highlight selection names "Tie-A".
struct LitTies : TwoTies {
    std::wstring tieRow;

    // The tie is opened before its row name is read, because at(0) needs the panel to list a row.
    // The check is an EXPECT since a fatal gtest assertion returns from its function and cannot
    // stand in a constructor.
    LitTies() {
        EXPECT_TRUE(tool.editFromBrowser(TwoTies::reps()[0]->getEntityReference()).isOk());
        tieRow = panel().getTieRows().at(0).name;
        select({tieRow}, {L"Tie-A"});
    }
    // Replaces the panel's selection as a whole: clear() comes first so that nothing from an
    // earlier case stays beside the two new lists. This changes the panel's data alone; the tests
    // then fire an event to have it acted on.
    static void select(std::vector<std::wstring> ties, std::vector<std::wstring> nodeTies) {
        auto& selection = panel().getHighlightSelection();
        selection.clear();
        selection.discreteTieNames = std::move(ties);
        selection.nodeTieNames = std::move(nodeTies);
    }
};

TEST(TieHighlights, RowsLightTheirTiesAndPointsAndTheClearingEventsPutThemOut) {
    struct Case {
        const char* light;
        // The last two cases pair a lighting event with the general ClearHighlight or
        // ClearPreHighlight, so both the specific and the general clearing event are covered.
        const char* clear;
        std::uint32_t index;
        // A plain function pointer, so the lambdas in the table cannot capture anything. The model
        // is built after the table and handed in when a case runs.
        EntityReferenceSequence (*expected)(const LitTies&);
    };
    const Case cases[] = {
        {"PreHighlightAttachPoints", "ClearPreHighlightAttachPoints", Hover,
         [](const LitTies& m) {
             return m.nodes1({11, 12, 13});
         }},
        {"PreHighlightReferPoint", "ClearPreHighlightReferPoint", Hover,
         [](const LitTies& m) { return EntityReferenceSequence{m.node1(20)}; }},
        {"PreHighlightNodeTie", "ClearPreHighlightNodeTie", Hover,
         [](const LitTies&) { return EntityReferenceSequence{referenceOf(TwoTies::nodeTies()[0])}; }},
        {"PreHighlightDiscreteTie", "ClearPreHighlightDiscreteTie", Hover,
         [](const LitTies&) { return EntityReferenceSequence{referenceOf(TwoTies::reps()[0])}; }},
        {"HighlightNodeTie", "ClearHighlightNodeTie", Selected,
         [](const LitTies&) { return EntityReferenceSequence{referenceOf(TwoTies::nodeTies()[0])}; }},
        {"HighlightDiscreteTie", "ClearHighlightDiscreteTie", Selected,
         [](const LitTies&) { return EntityReferenceSequence{referenceOf(TwoTies::reps()[0])}; }},
        {"HighlightDiscreteTie", "ClearHighlight", Selected,
         [](const LitTies&) { return EntityReferenceSequence{referenceOf(TwoTies::reps()[0])}; }},
        {"PreHighlightNodeTie", "ClearPreHighlight", Hover,
         [](const LitTies&) { return EntityReferenceSequence{referenceOf(TwoTies::nodeTies()[0])}; }},
    };
    LitTies model;
    // Taken after the model has opened its tie, so the comparison at the end covers the highlight
    // events and not the setup.
    const std::string before = model.bench.fingerprint();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.light) + " / " + c.clear);
        ASSERT_TRUE(fire(model.bench, c.light));
        // The whole list is compared, so an extra lit entity fails the case just as a missing one
        // does.
        EXPECT_EQ(lit(c.index), c.expected(model));
        ASSERT_TRUE(fire(model.bench, c.clear));
        // The list must be empty again before the next case, otherwise leftovers of one event
        // could pass for the result of the following one.
        EXPECT_TRUE(lit(c.index).empty());
    }
    EXPECT_EQ(model.bench.fingerprint(), before);
}

TEST(TieHighlights, SelectedRowsAreSelectedInTheViewAndLeaveItWhenCleared) {
    LitTies model;
    const auto& selection = host::SelectionState::instance();
    const auto tie = referenceOf(TwoTies::reps()[0]);
    ASSERT_TRUE(fire(model.bench, "HighlightDiscreteTie"));
    EXPECT_TRUE(selection.isSelected(tie));
    ASSERT_TRUE(fire(model.bench, "ClearHighlightDiscreteTie"));
    EXPECT_FALSE(selection.isSelected(tie));
    // A hover changes the selection not at all.
    ASSERT_TRUE(fire(model.bench, "PreHighlightDiscreteTie"));
    EXPECT_FALSE(selection.isSelected(tie));
}

// Node-tie events need one discrete-tie name per node-tie name; names no record holds light nothing.
TEST(TieHighlights, SelectionsThatNameNoNodeTieLightNothing) {
    struct Case {
        std::vector<std::wstring> ties;
        std::vector<std::wstring> nodeTies;
    };
    LitTies model;
    // The table follows the model because it uses the row name read there. In the first case one
    // tie name meets two node-tie names, so nothing lights although Tie-A exists; in the last two
    // the counts agree at one each and a name is unknown.
    const Case cases[] = {
        {{model.tieRow}, {L"Tie-A", L"Tie-B"}},
        {{}, {}},
        {{model.tieRow}, {L"No such tie"}},
        {{L"No such row"}, {L"Tie-A"}},
    };
    for (const Case& c : cases) {
        LitTies::select(c.ties, c.nodeTies);
        for (const char* event : {"HighlightNodeTie", "PreHighlightNodeTie", "PreHighlightAttachPoints",
                                  "PreHighlightReferPoint"}) {
            SCOPED_TRACE(event);
            ASSERT_TRUE(fire(model.bench, event));
            // Both lists are checked after each event, so a highlight that lands in the wrong one
            // is caught too.
            EXPECT_TRUE(lit(Selected).empty());
            EXPECT_TRUE(lit(Hover).empty());
        }
    }
}

TEST(TieHighlights, TheHoveredCompliantRowLightsItsAttachmentPointOnly) {
    tietest::TieBench model;
    host::ToolDriver tool = model.startTool(false);
    auto& form = tietest::TieBench::form();
    form.isCompliant = true;
    form.isCustomDof = true;
    form.isUniformDof = false;
    ASSERT_TRUE(tool.pick(model.nodes1({11, 12})).isOk());
    ASSERT_TRUE(tool.confirm().isOk());
    ASSERT_TRUE(tool.pick(model.node1(20)).isOk());
    // With a compliant tie in custom degrees of freedom, this Apply makes no tie yet but moves on
    // to defining them, which is where the compliant rows exist.
    ASSERT_TRUE(fire(model.bench, "Apply"));
    // Two attachment points give rows 0 and 1. Row -1 lies before the first and row 2 just past
    // the last, and neither may light anything.
    for (const std::int32_t row : {-1, 2}) {
        form.highlightedCompliantRow = row;
        ASSERT_TRUE(fire(model.bench, "HighlightAttachPoint"));
        EXPECT_TRUE(lit(Hover).empty());
    }
    // Rows count from 0 in the order of the picks {11, 12}, so row 1 stands for node 12.
    form.highlightedCompliantRow = 1;
    ASSERT_TRUE(fire(model.bench, "HighlightAttachPoint"));
    EXPECT_EQ(lit(Hover), EntityReferenceSequence{model.node1(12)});
    ASSERT_TRUE(fire(model.bench, "UnhighlightAttachPoint"));
    EXPECT_TRUE(lit(Hover).empty());
    ASSERT_TRUE(fire(model.bench, "HighlightReferencePoint"));
    EXPECT_EQ(lit(Hover), EntityReferenceSequence{model.node1(20)});
    ASSERT_TRUE(fire(model.bench, "UnhighlightReferencePoint"));
    EXPECT_TRUE(lit(Hover).empty());
}

}  // namespace
