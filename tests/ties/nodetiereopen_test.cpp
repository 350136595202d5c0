// A node tie reopened from its row in the ties panel, or named by the host for repair, through the
// loaded library: the tool starts over on it with the form filled from its record, the confirmed
// picks go into the working copy, and the end of the tool brings its row up to date.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "framework/kernel/zynstringutility.h"
#include "host/api/gesture/guiexecutive.h"
#include "host/display/scene.h"
#include "tests/ties/tiebench.h"

namespace {

using host::Severity;
using tietest::fire;
using tietest::panel;
using tietest::TwoTies;

// Whether the view draws lines in the colour of a reopened node tie whose new picks were taken.
bool drawsAppliedNodeTie() {
    constexpr std::uint8_t Applied[3] = {0x80, 0x00, 0xFF};
    for (const auto& drawn : host::Scene::instance().entities()) {
        for (const auto& piece : drawn.pieces) {
            const auto& colour = piece.lineStyle.color;
            if (!piece.lineIndices.empty() && std::equal(colour, colour + 3, Applied)) {
                return true;
            }
        }
    }
    return false;
}

Zyn::ZynSmartPointer<Zyn::EOM::IEOMNodeTieInterface> nodeTie(std::size_t index) {
    return testsupport::as<Zyn::EOM::IEOMNodeTieInterface>(TwoTies::nodeTies()[index]);
}

// The two ties open in the panel, the row of "Tie-A" selected there.
struct OpenTies : TwoTies {
    std::string before;
    std::wstring tieRow;

    OpenTies() {
        EXPECT_TRUE(tool.editFromBrowser(TwoTies::reps()[0]->getEntityReference()).isOk());
        before = bench.fingerprint();
        tieRow = panel().getTieRows().at(0).name;
        editRow(tieRow, 0, L"Tie-A", 0);
        panel().clearEvents();
    }
    const ModelingServiceModule::NodeTieRow& nodeRow(std::size_t index) const {
        return panel().getTieRows().at(0).nodeTies.at(index);
    }
};

TEST(NodeTieReopen, NewAttachmentPointsOfAReopenedNodeTieReachTheModelWithTheCommit) {
    OpenTies model;
    ASSERT_TRUE(fire(model.bench, "ModifyAttachmentId"));
    EXPECT_TRUE(panel().wasSent("UnselectAllDataGridRows"));
    EXPECT_EQ(host::GuiExecutive::instance().notificationsNamed(host::EditNodeTie).size(), 1U);
    EXPECT_EQ(tietest::rep(0)->getNodeTieEditMark(), u"Tie-A");
    // The tool started over on the node tie: its form shows the record, in manual mode.
    EXPECT_EQ(model.form().nodeTieName, L"Tie-A");
    EXPECT_FALSE(model.form().isAutoAppliedMode);
    EXPECT_TRUE(panel().nodeTieEditMode());
    EXPECT_EQ(tietest::stageButtons()->getCurrentStage(), 0);

    EXPECT_FALSE(drawsAppliedNodeTie());
    model.make(L"Tie-A", model.nodes1({16, 17}), model.node1(22));
    EXPECT_EQ(tietest::lastMessage(model.bench).key, "MSG_NODETIE_UPDATED_SUCCESS");
    EXPECT_EQ(tietest::lastMessage(model.bench).severity, Severity::Info);
    EXPECT_EQ(model.bench.fingerprint(), model.before);

    ASSERT_TRUE(model.tool.terminate().isOk());
    EXPECT_TRUE(panel().wasSent("RefreshNodeTieRow"));
    EXPECT_TRUE(panel().wasSent("EnabelDiscreteTiesApplyButton"));
    EXPECT_FALSE(panel().nodeTieEditMode());
    EXPECT_EQ(model.nodeRow(0).attachmentText, L"2 nodes");
    EXPECT_TRUE(drawsAppliedNodeTie());

    ASSERT_TRUE(fire(model.bench, "DiscereTiesEditDone"));
    EXPECT_EQ(tietest::pointsOf(*nodeTie(0)).attachments, model.nodes1({16, 17}));
    EXPECT_EQ(tietest::pointsOf(*nodeTie(1)).attachments.size(), 2U);
    ASSERT_TRUE(model.bench.undo());
    EXPECT_EQ(model.bench.fingerprint(), model.before);
}

TEST(NodeTieReopen, AReopenedNodeTieLeftWithoutApplyKeepsItsRecordAndLosesItsMark) {
    OpenTies model;
    ASSERT_TRUE(fire(model.bench, "ModifyReferId"));
    EXPECT_EQ(tietest::stageButtons()->getCurrentStage(), 1);
    ASSERT_TRUE(model.tool.terminate().isOk());
    EXPECT_EQ(tietest::rep(0)->getNodeTieEditMark(), u"");
    EXPECT_TRUE(panel().wasSent("RefreshNodeTieRow"));
    EXPECT_FALSE(panel().wasSent("EnabelDiscreteTiesApplyButton"));
    EXPECT_EQ(model.nodeRow(0).attachmentText, L"3 nodes");
    EXPECT_EQ(model.bench.fingerprint(), model.before);
}

TEST(NodeTieReopen, ARowSelectionThatNamesNoSingleNodeTieReopensNothing) {
    OpenTies model;
    auto& record = panel().getEditRecord();
    record.nodeTieNames = {L"Tie-A", L"Tie-B"};
    ASSERT_TRUE(fire(model.bench, "ModifyDof"));
    EXPECT_FALSE(panel().wasSent("UnselectAllDataGridRows"));
    EXPECT_TRUE(host::GuiExecutive::instance().notificationsNamed(host::EditNodeTie).empty());
}

// A reopened node tie whose record left the working copy meanwhile (its discrete tie was deleted
// in the panel) says that nothing changed, instead of reporting a change.
TEST(NodeTieReopen, PicksForANodeTieWhoseRecordIsGoneChangeNothingAndWarn) {
    OpenTies model;
    ASSERT_TRUE(fire(model.bench, "ModifyAttachmentId"));
    model.editRow(model.tieRow, 0);
    ASSERT_TRUE(fire(model.bench, "DeleteDiscreteTie"));
    model.make(L"Tie-A", model.nodes1({16, 17}), model.node1(22));
    EXPECT_EQ(tietest::lastMessage(model.bench).key, "MSG_NODETIE_UPDATE_GONE");
    EXPECT_EQ(tietest::lastMessage(model.bench).severity, Severity::Warning);
}

// A node tie the host names for repair opens its container for editing; its picks are committed at
// once, and the end of the tool ends the edit.
TEST(NodeTieReopen, ANodeTieNamedForRepairIsCommittedAtOnceAndEndsTheEdit) {
    TwoTies model;
    const std::string before = model.bench.fingerprint();
    Zyn::CmdParameters values;
    values.push_back({"remedyTieName", Zyn::ZynAny_22_3(icu::UnicodeString(u"Tie-B"))});
    Zyn::CmdParameters parameters;
    parameters.push_back({"ModelingPlugin.Values", Zyn::ZynAny_22_3(values)});
    model.bench.act([&] { (void)model.tool.tool().handleCommandParameters(parameters, false); });
    EXPECT_EQ(tietest::rep(0)->getNodeTieEditMark(), u"Tie-B");
    // The host starts the tool over on the node tie to repair.
    ASSERT_TRUE(model.tool.resume().isOk());
    EXPECT_EQ(model.form().nodeTieName, L"Tie-B");
    // The repair's container is not the panel's: a node tie of it removed meanwhile leaves the
    // model and tells the panel nothing.
    panel().clearEvents();
    ASSERT_TRUE(model.bench.deleteEntities({TwoTies::nodeTies()[0]->getEntityReference()}).isOk());
    EXPECT_FALSE(panel().wasSent("NodeTieDeleted"));
    ASSERT_EQ(TwoTies::nodeTies().size(), 1U);

    model.make(L"Tie-B", model.nodes1({16, 17}), model.node1(22));
    EXPECT_EQ(tietest::pointsOf(*nodeTie(0)).attachments, model.nodes1({16, 17}));
    EXPECT_EQ(model.bench.undoStack().undoLabel(), u"Edit Discrete Ties");

    ASSERT_TRUE(model.tool.terminate().isOk());
    EXPECT_EQ(tietest::rep(0)->getNodeTieEditMark(), u"");
    ASSERT_TRUE(model.bench.undo());
    ASSERT_TRUE(model.bench.undo());
    EXPECT_EQ(model.bench.fingerprint(), before);
}

}  // namespace

// Undoing the ties an open container holds takes the container out of the model; what the panel
// still shows of it reopens nothing there, and the model and the undo stack stay as the undo left
// them.
TEST(NodeTieReopen, RowsOfAContainerTheUndoTookAwayReopenNothing) {
    OpenTies model;
    ASSERT_TRUE(model.bench.undo());
    ASSERT_TRUE(model.bench.undo());
    const std::string undone = model.bench.fingerprint();
    const std::size_t undoSteps = model.bench.undoStack().undoCount();
    const std::size_t redoSteps = model.bench.undoStack().redoCount();
    EXPECT_TRUE(panel().getTieRows().empty());

    model.editRow(model.tieRow, 0, L"Tie-A", 0);
    ASSERT_TRUE(fire(model.bench, "ModifyAttachmentId"));
    EXPECT_EQ(model.bench.fingerprint(), undone);
    EXPECT_EQ(model.bench.undoStack().undoCount(), undoSteps);
    EXPECT_EQ(model.bench.undoStack().redoCount(), redoSteps);
}

// A compliant node tie with degrees of freedom of its own for each attachment point keeps them in
// the model, and reopened from its row it shows them again, row by row.
TEST(NodeTieReopen, ACompliantNodeTieShowsThePerPointDegreesOfFreedomItWasMadeWith) {
    TwoTies model;
    auto& form = TwoTies::form();
    form.nodeTieName = L"Tie-C";
    form.isCompliant = true;
    form.isCustomDof = true;
    form.isUniformDof = false;
    form.compliantReferenceDof.flags = {true, true, true, false, false, false};
    ASSERT_TRUE(model.tool.pick(model.nodes1({16, 17})).isOk());
    ASSERT_TRUE(model.tool.confirm().isOk());
    ASSERT_TRUE(model.tool.pick(model.node1(22)).isOk());
    ASSERT_TRUE(fire(model.bench, "Apply"));
    ASSERT_EQ(form.nodeRows.size(), 2U);
    form.nodeRows[0].dofSets = {{true, false, false, false, false, false}};
    form.nodeRows[0].values = {{true, 1.5}};
    form.nodeRows[1].dofSets = {{false, true, false, false, false, true}};
    form.nodeRows[1].values = {{true, 3.0}};
    ASSERT_TRUE(fire(model.bench, "CompliantDofDone"));
    ASSERT_TRUE(fire(model.bench, "Apply"));
    ASSERT_EQ(TwoTies::nodeTies().size(), 3U);

    const auto records = nodeTie(2)->getAttachmentDofs();
    ASSERT_EQ(records.size(), 2U);
    EXPECT_EQ(records[0].nodeId, static_cast<std::uint64_t>(model.node1(16).subId()));
    EXPECT_EQ(records[0].masks, Zyn::ZynSequence<std::uint64_t>{1});
    EXPECT_EQ(records[0].values, Zyn::ZynSequence<double>{1.5});
    EXPECT_EQ(records[1].nodeId, static_cast<std::uint64_t>(model.node1(17).subId()));
    EXPECT_EQ(records[1].masks, Zyn::ZynSequence<std::uint64_t>{34});
    EXPECT_EQ(records[1].values, Zyn::ZynSequence<double>{3.0});

    form.nodeRows.clear();
    ASSERT_TRUE(model.tool.editFromBrowser(TwoTies::reps()[1]->getEntityReference()).isOk());
    const auto& rows = panel().getTieRows();
    const auto compliant = std::find_if(rows.begin(), rows.end(), [](const auto& row) {
        return !row.nodeTies.empty() && row.nodeTies[0].name == L"Tie-C";
    });
    ASSERT_NE(compliant, rows.end());
    model.editRow(compliant->name, static_cast<std::int32_t>(compliant - rows.begin()), L"Tie-C", 0);
    ASSERT_TRUE(fire(model.bench, "ModifyAttachmentId"));
    EXPECT_EQ(form.nodeTieName, L"Tie-C");
    EXPECT_FALSE(form.isUniformDof);
    ASSERT_EQ(form.nodeRows.size(), 2U);
    EXPECT_EQ(form.nodeRows[0].nodeId, std::to_wstring(model.node1(16).subId()));
    EXPECT_EQ(form.nodeRows[1].dofSets,
              (std::vector<ModelingServiceModule::DofFlags>{{false, true, false, false, false, true}}));
    EXPECT_EQ(form.nodeRows[1].values.at(0).value, 3.0);
}
