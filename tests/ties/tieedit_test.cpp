// The edit of a container's discrete ties through the loaded library: opened from the browser into
// the ties panel, renamed there, committed as one undoable "EditDiscreteTie", and the command's own
// deletions, refusals and summary.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "framework/kernel/zynstringutility.h"
#include "host/api/base/databunch.h"
#include "host/api/base/pluginhelper.h"
#include "host/api/commands/cmdinvoker.h"
#include "host/api/connections/tierecords.h"
#include "host/api/keys/constraints.h"
#include "host/api/loads/constraints.h"
#include "host/api/loads/nodetie.h"
#include "host/api/messages/messagehandler.h"
#include "host/api/tools/entconvert.h"
#include "host/api/utilities/modelmarshalling.h"
#include "tests/ties/tiebench.h"

namespace {

using drovek::vorla::plugin::modeling::DataBunch;
using host::Severity;
using tietest::TieBench;
namespace key = host::tieeditkey;

using tietest::fire;
using tietest::nodeTieNames;
using tietest::panel;
using tietest::rep;
using tietest::TwoTies;
using NodeTiePointer = Zyn::ZynSmartPointer<Zyn::EOM::IEOMNodeTieInterface>;

// A reference point for the tie, on the picks given, else typed at `typed` with the node id given.
Zyn::ZynSmartPointer<Zyn::EOM::IEOMRegionInterface> referenceRegion(
    const NodeTiePointer& tie, const host::EntityReferenceSequence& picks,
    const Zyn::ZynDouble3DPoint& typed = {}, std::uint64_t nodeId = 0) {
    // An empty pick list sets hasTransformPoint, so the typed place is meant; picks leave it
    // false. The typed place and node id are filled in either way, and the flag tells the two
    // forms apart.
    drovek::vorla::plugin::modeling::NodeTie record;
    record.hasTransformPoint = picks.empty();
    record.transformPoint = typed;
    record.refPointID = nodeId;
    record.referencePoint = host::EntConvert::toEntRefList(picks);
    return host::DiscreteTieHelper::buildReferenceRegion(record, tie);
}

// Takes one edit through its whole life: open, rename in the panel, commit, undo, redo. The model
// fingerprint is compared at each stage to tell what lives in the panel alone from what has
// reached the model.
TEST(DiscreteTieEdit, RenamesFromThePanelAreCommittedAsOneUndoableEdit) {
    TwoTies model;
    ASSERT_EQ(TieBench::reps().size(), 1U);
    const icu::UnicodeString tieName = TieBench::reps()[0]->getName();
    const std::wstring tieRowName = Zyn::StringUtilityInstance_22_3::wstringFromUString(tieName);
    // Taken before the panel opens, so it serves twice: renames in the rows must leave it
    // unchanged until the commit, and one undo after the commit must bring it back.
    const std::string before = model.bench.fingerprint();

    // The events sent so far are dropped first, so that wasSent below answers for this opening
    // alone.
    panel().clearEvents();
    ASSERT_TRUE(model.tool.editFromBrowser(TieBench::reps()[0]->getEntityReference()).isOk());
    EXPECT_TRUE(panel().wasSent("DTEditLoadData"));
    EXPECT_TRUE(panel().wasSent("DisableDiscreteTiesApplyButton"));
    EXPECT_TRUE(rep(0)->isEditMarked());
    // A reference to the panel's own rows, not a copy: writing to it stands for the user typing in
    // the table, and later reads show what the event handlers made of the text.
    auto& rows = panel().getTieRows();
    ASSERT_EQ(rows.size(), 1U);
    EXPECT_EQ(rows[0].name, tieRowName);
    EXPECT_FALSE(rows[0].selected);
    ASSERT_EQ(rows[0].nodeTies.size(), 2U);
    EXPECT_EQ(rows[0].nodeTies[0].name, L"Tie-A");
    EXPECT_EQ(rows[0].nodeTies[0].attachmentText, L"3 nodes");
    EXPECT_EQ(rows[0].nodeTies[1].name, L"Tie-B");
    EXPECT_FALSE(rows[0].nodeTies[1].compliant);

    rows[0].name = L"Front ties";
    // The new text is already in the row, so the edit record carries the old name with the row
    // index. The order matters: row first, then record, then the event that reads them.
    model.editRow(tieRowName, 0);
    panel().clearEvents();
    ASSERT_TRUE(fire(model.bench, "DiscreteTieName"));
    EXPECT_EQ(rows[0].name, L"Front ties");
    EXPECT_TRUE(panel().wasSent("EnabelDiscreteTiesApplyButton"));

    // A name taken already is made unique.
    rows[0].nodeTies[1].name = L"Tie-A";
    // The discrete tie is now addressed as "Front ties", the name its row holds, although the
    // model still has the old one. The node tie is addressed by its old name, Tie-B, at index 1.
    model.editRow(L"Front ties", 0, L"Tie-B", 1);
    ASSERT_TRUE(fire(model.bench, "NodeTieName"));
    EXPECT_EQ(rows[0].nodeTies[1].name, L"Tie-A (1)");
    // Both renames are accepted by now, yet the model is untouched: they wait in the panel for the
    // commit.
    EXPECT_EQ(model.bench.fingerprint(), before);

    panel().clearEvents();
    ASSERT_TRUE(fire(model.bench, "DiscereTiesEditDone"));
    EXPECT_EQ(TieBench::reps()[0]->getName(), u"Front ties");
    EXPECT_EQ(nodeTieNames(), (std::vector<icu::UnicodeString>{u"Tie-A", u"Tie-A (1)"}));
    const auto message = tietest::lastMessage(model.bench);
    EXPECT_EQ(message.key, "MSG_DISCRETE_TIE_UPDATED");
    EXPECT_EQ(message.severity, Severity::Info);
    // Renames alone add no bracketed part to the message. Additions and deletions do, as in "[
    // Rear ties added.]" further down.
    EXPECT_EQ(message.text.indexOf(u'['), -1);
    EXPECT_EQ(model.bench.undoStack().undoLabel(), u"Edit Discrete Ties");
    EXPECT_TRUE(panel().wasSent("DisableDiscreteTiesApplyButton"));
    // The edit stays open on the container, and its marks with it.
    EXPECT_TRUE(rep(0)->isEditMarked());
    // The browser shows the renamed tie with its node ties under it.
    const std::string browser = model.bench.describeBrowser();
    // Searching for the three lines as one string checks order and nesting together: the node ties
    // must follow their discrete tie directly, indented below it.
    EXPECT_NE(browser.find("Front ties\n          Tie-A\n          Tie-A (1)"), std::string::npos) << browser;
    const std::string edited = model.bench.fingerprint();
    // Counted after the commit. One undo must reach the state before the edit and one redo must
    // return to this count, which together show that both renames went in as a single step.
    const std::size_t steps = model.bench.undoStack().undoCount();

    ASSERT_TRUE(model.bench.undo());
    EXPECT_EQ(model.bench.fingerprint(), before);
    EXPECT_EQ(TieBench::reps()[0]->getName(), tieName);
    ASSERT_TRUE(model.bench.redo());
    EXPECT_EQ(model.bench.fingerprint(), edited);
    EXPECT_EQ(model.bench.undoStack().undoCount(), steps);
}

// Node ties made under one name, as the form keeps it from one tie to the next, are told apart by
// the model: the panel shows each of them, and a commit that changes nothing keeps them all.
TEST(DiscreteTieEdit, NodeTiesMadeUnderOneNameAreEachShownAndKept) {
    TieBench model;
    host::ToolDriver tool = model.startTool(false);
    const std::vector<std::pair<host::EntityReferenceSequence, host::EntityReference>> picks{
        {model.nodes1({11, 12}), model.node1(20)},
        {model.nodes1({13, 14}), model.node1(21)},
        {model.nodes1({15, 16}), model.node1(22)}};
    // Each round follows the order of the gesture: attachment points, confirm, reference point,
    // Apply. The same tool runs all three rounds and no name is set between them, which is how the
    // ties come to ask for the same name.
    for (const auto& [attachments, reference] : picks) {
        ASSERT_TRUE(tool.pick(attachments).isOk());
        ASSERT_TRUE(tool.confirm().isOk());
        ASSERT_TRUE(tool.pick(reference).isOk());
        ASSERT_TRUE(fire(model.bench, "Apply"));
    }
    // The first tie keeps the plain name and the later ones take the next free number, so three
    // ties end as "Node Tie", "Node Tie (1)" and "Node Tie (2)".
    const std::vector<icu::UnicodeString> names{u"Node Tie", u"Node Tie (1)", u"Node Tie (2)"};
    EXPECT_EQ(nodeTieNames(), names);
    EXPECT_EQ(tietest::lastMessage(model.bench).text, u"Node tie Node Tie (2) made.");

    ASSERT_TRUE(tool.editFromBrowser(TieBench::reps()[0]->getEntityReference()).isOk());
    ASSERT_EQ(panel().getTieRows().size(), 1U);
    EXPECT_EQ(panel().getTieRows()[0].nodeTies.size(), 3U);
    // Nothing was edited, so the commit has nothing to change. Comparing the full list of names in
    // order would reveal a tie that was lost, merged or renamed on the way.
    ASSERT_TRUE(fire(model.bench, "DiscereTiesEditDone"));
    EXPECT_EQ(nodeTieNames(), names);
}

// A node tie renamed in the panel to the name of a node tie of another container takes the first
// free "name (N)", as a new one does: a repair names its node tie by name alone, so each name
// reaches the node tie it was given to.
TEST(DiscreteTieEdit, ARenameToTheNameOfANodeTieOfAnotherContainerIsMadeUnique) {
    TwoTies model;
    // These nodes are on the other instance, so the tie gets a container of its own. The check on
    // the parents below guards that premise, without which the test would only repeat the case of
    // one container.
    model.make(L"Tie-C", model.nodes2({11, 12}), model.node2(20));
    ASSERT_EQ(TieBench::reps().size(), 2U);
    ASSERT_NE(TieBench::reps()[0]->getParent()->getEntityReference(),
              TieBench::reps()[1]->getParent()->getEntityReference());

    ASSERT_TRUE(model.tool.editFromBrowser(TieBench::reps()[1]->getEntityReference()).isOk());
    auto& rows = panel().getTieRows();
    ASSERT_EQ(rows.size(), 1U);
    // The open panel holds Tie-C alone. Tie-A is not among its rows, so the clash has to be found
    // in the model and not by comparing rows.
    ASSERT_EQ(rows[0].nodeTies.size(), 1U);
    rows[0].nodeTies[0].name = L"Tie-A";
    model.editRow(rows[0].name, 0, L"Tie-C", 0);
    ASSERT_TRUE(fire(model.bench, "NodeTieName"));
    EXPECT_EQ(rows[0].nodeTies[0].name, L"Tie-A (1)");
    ASSERT_TRUE(fire(model.bench, "DiscereTiesEditDone"));
    EXPECT_EQ(nodeTieNames(), (std::vector<icu::UnicodeString>{u"Tie-A", u"Tie-B", u"Tie-A (1)"}));

    // The repair of the renamed node tie opens its own container.
    Zyn::CmdParameters values;
    // The name travels two levels deep: remedyTieName sits in a parameter list which is itself the
    // value of ModelingPlugin.Values.
    values.push_back({"remedyTieName", Zyn::ZynAny_22_3(icu::UnicodeString(u"Tie-A (1)"))});
    Zyn::CmdParameters parameters;
    parameters.push_back({"ModelingPlugin.Values", Zyn::ZynAny_22_3(values)});
    model.bench.act([&] { (void)model.tool.tool().handleCommandParameters(parameters, false); });
    // The mark must be on the second container's representation and absent from the first. With
    // two ties called Tie-A, a lookup by name could have stopped at the wrong one.
    EXPECT_EQ(rep(0)->getNodeTieEditMark(), u"");
    EXPECT_EQ(rep(1)->getNodeTieEditMark(), u"Tie-A (1)");
}

// A name cleared in the panel is refused: the row gets its name back, the user is told, and neither
// the commit nor the model takes it.
TEST(DiscreteTieEdit, ABlankNameInThePanelIsRefusedAndTheRowKeepsItsName) {
    // Four runs: a discrete tie and a node tie, each with an empty name and with one made of
    // spaces. Every run builds a fresh model, so a refusal in one cannot colour the next.
    for (const bool nodeTie : {false, true}) {
        for (const wchar_t* blank : {L"", L"  "}) {
            SCOPED_TRACE(nodeTie ? "node tie" : "discrete tie");
            TwoTies model;
            const std::wstring tieName =
                Zyn::StringUtilityInstance_22_3::wstringFromUString(TieBench::reps()[0]->getName());
            const std::string before = model.bench.fingerprint();
            ASSERT_TRUE(model.tool.editFromBrowser(TieBench::reps()[0]->getEntityReference()).isOk());
            auto& rows = panel().getTieRows();
            ASSERT_EQ(rows.size(), 1U);
            // A reference into the row, so that the check after the event reads the text the
            // handler put back and not the blank written here.
            std::wstring& name = nodeTie ? rows[0].nodeTies[0].name : rows[0].name;
            const std::wstring kept = name;
            name = blank;
            nodeTie ? model.editRow(tieName, 0, L"Tie-A", 0) : model.editRow(tieName, 0);
            panel().clearEvents();
            ASSERT_TRUE(fire(model.bench, nodeTie ? "NodeTieName" : "DiscreteTieName"));
            EXPECT_EQ(name, kept);
            // A refused name is no pending change, so the button that applies changes must not be
            // enabled by it.
            EXPECT_FALSE(panel().wasSent("EnabelDiscreteTiesApplyButton"));
            const auto message = tietest::lastMessage(model.bench);
            EXPECT_EQ(message.key, "MSG_TIE_NAME_BLANK");
            EXPECT_EQ(message.severity, Severity::Error);

            // The commit is run after the refusal on purpose: with the old name back in the row it
            // finds no difference, and the fingerprint must equal the one taken before the panel
            // opened.
            ASSERT_TRUE(fire(model.bench, "DiscereTiesEditDone"));
            EXPECT_EQ(nodeTieNames(), (std::vector<icu::UnicodeString>{u"Tie-A", u"Tie-B"}));
            EXPECT_EQ(Zyn::StringUtilityInstance_22_3::wstringFromUString(TieBench::reps()[0]->getName()),
                      tieName);
            EXPECT_EQ(model.bench.fingerprint(), before);
        }
    }
}

// A node tie whose points have left the instance of its discrete tie (a model made elsewhere) shows
// in its row which of its points are outside; a typed reference point is never outside.
TEST(DiscreteTieEdit, RowsShowWhichPointsOfANodeTieLieOutsideItsInstance) {
    struct Case {
        const char* fault;
        // A plain function pointer, so the lambdas in the table may capture nothing; that is why
        // the tie and the bench are handed in as arguments.
        void (*breakTie)(const NodeTiePointer& tie, const TieBench& model);
        bool referenceOutside;
        bool attachmentsOutside;
    };
    const Case cases[] = {
        {"as made", [](const NodeTiePointer&, const TieBench&) {}, false, false},
        {"reference on another instance",
         [](const NodeTiePointer& tie, const TieBench& model) {
             tie->setReferenceRegion(referenceRegion(tie, {model.node2(20)}));
         },
         true, false},
        {"an attachment point on another instance",
         [](const NodeTiePointer& tie, const TieBench& model) {
             tie->setAttachmentRegions(
                 host::DiscreteTieHelper::buildAttachmentRegions({model.node1(11), model.node2(12)}, tie));
         },
         false, true},
        {"no attachment points, a typed reference",
         [](const NodeTiePointer& tie, const TieBench&) {
             // An empty attachment list is reported as outside as well, while the typed reference
             // set beside it is not. The case thus covers both halves of the rule at once.
             tie->setAttachmentRegions({});
             tie->setReferenceRegion(referenceRegion(tie, {}, Zyn::ZynDouble3DPoint{1, 2, 3}));
         },
         false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fault);
        TwoTies model;
        // The fault is put straight into the model, and before the panel opens, so that the rows
        // are filled from the faulty tie.
        model.bench.act([&] {
            c.breakTie(testsupport::as<Zyn::EOM::IEOMNodeTieInterface>(TieBench::nodeTies()[0]), model);
        });
        ASSERT_TRUE(model.tool.editFromBrowser(TieBench::reps()[0]->getEntityReference()).isOk());
        const auto& rows = panel().getTieRows().at(0).nodeTies;
        EXPECT_EQ(rows.at(0).referenceInvalid, c.referenceOutside);
        EXPECT_EQ(rows.at(0).attachmentsInvalid, c.attachmentsOutside);
        // The second node tie is left alone in every case and acts as the control: a fault in one
        // tie must not mark its neighbour.
        EXPECT_FALSE(rows.at(1).referenceInvalid);
        EXPECT_FALSE(rows.at(1).attachmentsInvalid);
    }
}

// Sets the degrees of freedom on the row of the discrete tie, not on its node ties, and checks
// after the commit that each node tie's definition holds the same mask.
TEST(DiscreteTieEdit, DegreesOfFreedomOfADiscreteTieReachEveryNodeTie) {
    TwoTies model;
    const std::wstring tieRowName =
        Zyn::StringUtilityInstance_22_3::wstringFromUString(TieBench::reps()[0]->getName());
    ASSERT_TRUE(model.tool.editFromBrowser(TieBench::reps()[0]->getEntityReference()).isOk());
    auto& rows = panel().getTieRows();
    ASSERT_EQ(rows.size(), 1U);
    rows[0].dof = {true, false, false, true, false, false};
    model.editRow(tieRowName, 0);
    ASSERT_TRUE(fire(model.bench, "DiscreteTieReferDoF"));
    ASSERT_TRUE(fire(model.bench, "DiscereTiesEditDone"));
    // Flag i of the row becomes bit i of the mask. Flags 0 and 3 are true, which gives 1 + 8 = 9,
    // or 0b1001.
    constexpr std::uint64_t FirstAndFourth = 0b1001;
    for (const auto& tie : TieBench::nodeTies()) {
        EXPECT_EQ(testsupport::as<Zyn::EOM::IEOMNodeTieInterface>(tie)->getDefinition().dof, FirstAndFourth);
    }
    EXPECT_EQ(model.bench.undoStack().undoLabel(), u"Edit Discrete Ties");
}

// The names in the edit record are ones the panel knows, so only the row index can make the edit
// fail. Such an event is still handled, but it must not enable the apply button or alter the row.
TEST(DiscreteTieEdit, EditsOfRowsThePanelDoesNotHoldChangeNothing) {
    TwoTies model;
    ASSERT_TRUE(model.tool.editFromBrowser(TieBench::reps()[0]->getEntityReference()).isOk());
    auto& rows = panel().getTieRows();
    const std::wstring tieRowName = rows.at(0).name;
    struct Case {
        const char* what;
        std::int32_t row;
        std::int32_t nodeRow;
        const char* event;
    };
    // The panel holds one discrete tie with two node ties. Row 1 and node row 2 are therefore the
    // first indices past the end, and -1 is the one just before the start.
    for (const Case& c : {Case{"a row past the rows", 1, -1, "DiscreteTieName"},
                          Case{"a node row past its rows", 0, 2, "NodeTieName"},
                          Case{"a negative row", -1, -1, "DiscreteTieReferDoF"}}) {
        SCOPED_TRACE(c.what);
        model.editRow(tieRowName, c.row, L"Tie-A", c.nodeRow);
        panel().clearEvents();
        ASSERT_TRUE(fire(model.bench, c.event));
        EXPECT_FALSE(panel().wasSent("EnabelDiscreteTiesApplyButton"));
    }
    EXPECT_EQ(rows[0].name, tieRowName);
}

// Follows rows that have no counterpart in the model yet: two are added, one is renamed and one
// deleted, and only the survivor is made by the commit, in the container under edit.
TEST(DiscreteTieEdit, NewDiscreteTiesTakeDefaultNamesAndAreMadeInTheContainer) {
    TwoTies model;
    // Kept from before the edit, to show after the commit that the new discrete tie has the same
    // parent as the first one.
    const auto container = TieBench::reps()[0]->getParent();
    ASSERT_TRUE(model.tool.editFromBrowser(TieBench::reps()[0]->getEntityReference()).isOk());
    auto& rows = panel().getTieRows();
    panel().clearEvents();
    ASSERT_TRUE(fire(model.bench, "NewDiscreteTie"));
    ASSERT_TRUE(fire(model.bench, "NewDiscreteTie"));
    ASSERT_EQ(rows.size(), 3U);
    // The existing row is "Discrete Tie 1". The second new row must count the first new one as
    // well, although neither is in the model, and so becomes number 3 and not a second number 2.
    EXPECT_EQ(rows[1].name, L"Discrete Tie 2");
    EXPECT_EQ(rows[2].name, L"Discrete Tie 3");
    EXPECT_TRUE(rows[2].nodeTies.empty());
    EXPECT_TRUE(panel().wasSent("NewDiscreteTie"));
    EXPECT_TRUE(panel().wasSent("EnabelDiscreteTiesApplyButton"));
    const std::string before = model.bench.fingerprint();

    // One of them is renamed before it is made, the other deleted: it never reaches the model.
    rows[1].name = L"Rear ties";
    model.editRow(L"Discrete Tie 2", 1);
    ASSERT_TRUE(fire(model.bench, "DiscreteTieName"));
    model.editRow(L"Discrete Tie 3", 2);
    // Deleting a row that was not yet committed takes it out of the panel alone, so the rows drop
    // from three to two while the fingerprint stays the same.
    ASSERT_TRUE(fire(model.bench, "DeleteDiscreteTie"));
    EXPECT_EQ(rows.size(), 2U);
    EXPECT_EQ(model.bench.fingerprint(), before);

    ASSERT_TRUE(fire(model.bench, "DiscereTiesEditDone"));
    ASSERT_EQ(TieBench::reps().size(), 2U);
    EXPECT_EQ(TieBench::reps()[1]->getName(), u"Rear ties");
    EXPECT_EQ(TieBench::reps()[1]->getParent(), container);
    // The summary uses the name the row has at the commit, not its default name, and says nothing
    // of the row that was added and deleted again.
    EXPECT_EQ(tietest::lastMessage(model.bench).text, u"The discrete ties were changed.[ Rear ties added.]");
    ASSERT_TRUE(model.bench.undo());
    EXPECT_EQ(model.bench.fingerprint(), before);
    EXPECT_EQ(TieBench::reps().size(), 1U);
}

// Deletion differs from renaming in that it does not wait for the commit: the event alone removes
// the node tie from the model as well as from the rows, and one undo brings the model back.
TEST(DiscreteTieEdit, ANodeTieDeletedInThePanelLeavesTheModelWithUndo) {
    TwoTies model;
    const std::string before = model.bench.fingerprint();
    ASSERT_TRUE(model.tool.editFromBrowser(TieBench::reps()[0]->getEntityReference()).isOk());
    auto& rows = panel().getTieRows();
    auto& record = panel().getEditRecord();
    // The deletion is told by names and not by row indices. The two lists run in parallel, each
    // node tie name next to the name of its discrete tie, so the record is cleared first to leave
    // no older entries in them.
    record.clear();
    record.discreteTieNames = {rows[0].name};
    record.nodeTieNames = {L"Tie-B"};
    panel().clearEvents();
    ASSERT_TRUE(fire(model.bench, "DeleteNodeTie"));
    EXPECT_TRUE(panel().wasSent("NodeTieDeleted"));
    ASSERT_EQ(rows[0].nodeTies.size(), 1U);
    EXPECT_EQ(rows[0].nodeTies[0].name, L"Tie-A");
    EXPECT_EQ(nodeTieNames(), (std::vector<icu::UnicodeString>{u"Tie-A"}));
    ASSERT_TRUE(model.bench.undo());
    EXPECT_EQ(model.bench.fingerprint(), before);
}

// The opposite direction of the test above: the deletion starts in the model, outside the panel,
// and the open panel must drop the row by itself. Tie-A goes, so Tie-B moves up to index 0.
TEST(DiscreteTieEdit, NodeTiesRemovedFromTheModelLeaveThePanelFirst) {
    TwoTies model;
    ASSERT_TRUE(model.tool.editFromBrowser(TieBench::reps()[0]->getEntityReference()).isOk());
    auto& rows = panel().getTieRows();
    panel().clearEvents();
    ASSERT_TRUE(model.bench.deleteEntities({TieBench::nodeTies()[0]->getEntityReference()}).isOk());
    EXPECT_TRUE(panel().wasSent("NodeTieDeleted"));
    ASSERT_EQ(rows[0].nodeTies.size(), 1U);
    EXPECT_EQ(rows[0].nodeTies[0].name, L"Tie-B");
    EXPECT_EQ(model.bench.undoStack().undoLabel(), u"Remove Node Ties");
}

// A whole discrete tie removed from the model leaves the panel's rows with it, also under a name
// the panel gave it and has not yet committed; the undo brings the row back, the redo takes it
// away again.
TEST(DiscreteTieEdit, ADiscreteTieRemovedFromTheModelLeavesThePanelUntilTheUndo) {
    for (const bool renamed : {false, true}) {
        SCOPED_TRACE(renamed ? "renamed in the panel" : "as the model names it");
        TwoTies model;
        // A tie of the same kind on the same instance would join the existing discrete tie. Making
        // this one compliant gives it a discrete tie of its own, which the count of two below
        // confirms.
        model.form().isCompliant = true;
        model.make(L"Tie-C", model.nodes1({16, 17}), model.node1(22));
        ASSERT_EQ(TieBench::reps().size(), 2U);
        // Taken while the representation exists, since the deletion below needs it and the list
        // has only one entry afterwards.
        const auto gone = TieBench::reps()[1]->getEntityReference();
        ASSERT_TRUE(model.tool.editFromBrowser(TieBench::reps()[0]->getEntityReference()).isOk());
        auto& rows = panel().getTieRows();
        ASSERT_EQ(rows.size(), 2U);
        if (renamed) {
            rows[1].name = L"Rear ties";
            model.editRow(L"Discrete Tie 2", 1);
            ASSERT_TRUE(fire(model.bench, "DiscreteTieName"));
        }
        panel().clearEvents();
        // In the renamed run the row says "Rear ties" while the model still says "Discrete Tie 2",
        // so the removal has to find the right row although the two names differ.
        ASSERT_TRUE(model.bench.deleteEntities({gone}).isOk());
        EXPECT_TRUE(panel().wasSent("DiscreteTieDeleted"));
        ASSERT_EQ(rows.size(), 1U);
        EXPECT_EQ(rows[0].name, L"Discrete Tie 1");
        // The panel stays open throughout, so the rows have to follow undo and redo too: two after
        // the undo, one after the redo.
        ASSERT_TRUE(model.bench.undo());
        EXPECT_EQ(rows.size(), 2U);
        ASSERT_TRUE(model.bench.redo());
        EXPECT_EQ(rows.size(), 1U);
    }
}

// Covers two requests that must do nothing: a deletion whose name lists do not pair up, and a
// notification that arrives after the panel was closed.
TEST(DiscreteTieEdit, DeletionsNeedMatchingNamesAndNotificationsAnOpenPanel) {
    TwoTies model;
    ASSERT_TRUE(model.tool.editFromBrowser(TieBench::reps()[0]->getEntityReference()).isOk());
    auto& rows = panel().getTieRows();
    auto& record = panel().getEditRecord();
    record.clear();
    // Two discrete tie names stand against one node tie name. The lists cannot be paired, so the
    // whole request is dropped, even though the first pair alone would name an existing tie.
    record.discreteTieNames = {rows[0].name, rows[0].name};
    record.nodeTieNames = {L"Tie-A"};
    panel().clearEvents();
    ASSERT_TRUE(fire(model.bench, "DeleteNodeTie"));
    EXPECT_FALSE(panel().wasSent("NodeTieDeleted"));
    EXPECT_EQ(rows[0].nodeTies.size(), 2U);

    // With the panel closed the service is called directly, since no panel event is involved. The
    // rows keep both node ties, and so does the model, as the notification by itself deletes
    // nothing there.
    host::DiscreteTiePanel::close();
    model.bench.act([] {
        tietest::tieService()->handleTieNotification("DeleteNodeTie",
                                                     Zyn::ZynAny_22_3(icu::UnicodeString(u"Tie-A")));
    });
    EXPECT_EQ(rows[0].nodeTies.size(), 2U);
    EXPECT_EQ(TieBench::nodeTies().size(), 2U);
}

// A node tie made while the panel is open must appear in its rows. If the rows lacked it, a commit
// comparing them with the model could take it for a deleted one.
TEST(DiscreteTieEdit, ATieMadeWhileTheEditIsOpenJoinsItAndOutlivesTheCommit) {
    TwoTies model;
    ASSERT_TRUE(model.tool.editFromBrowser(TieBench::reps()[0]->getEntityReference()).isOk());
    // Same instance and same kind as the first two, so the tie joins the open discrete tie: the
    // panel keeps its single row, now with three node ties.
    model.make(L"Tie-C", model.nodes1({16, 17}), model.node1(22));
    ASSERT_EQ(TieBench::nodeTies().size(), 3U);
    const auto& rows = panel().getTieRows();
    ASSERT_EQ(rows.size(), 1U);
    EXPECT_EQ(rows[0].nodeTies.size(), 3U);
    ASSERT_TRUE(fire(model.bench, "DiscereTiesEditDone"));
    EXPECT_EQ(nodeTieNames(), (std::vector<icu::UnicodeString>{u"Tie-A", u"Tie-B", u"Tie-C"}));
}

// Three attempts to close: with nothing pending, with a pending rename and the question cancelled,
// and with the same rename and the question accepted.
TEST(DiscreteTieEdit, ThePanelClosesOnChangesNotYetAppliedOnlyWhenTheUserLetsThemGo) {
    TwoTies model;
    ASSERT_TRUE(model.tool.editFromBrowser(TieBench::reps()[0]->getEntityReference()).isOk());
    panel().clearEvents();
    // No dialog answer is queued for this attempt, because with nothing pending the panel closes
    // without asking.
    ASSERT_TRUE(fire(model.bench, "Try2CloseDiscreteTiesPanel"));
    EXPECT_TRUE(panel().wasSent("ClosePanel"));

    auto& rows = panel().getTieRows();
    const std::wstring tieRowName = rows[0].name;
    rows[0].name = L"Front ties";
    model.editRow(tieRowName, 0);
    ASSERT_TRUE(fire(model.bench, "DiscreteTieName"));
    panel().clearEvents();
    // The answer is queued before the event, because the question comes up while the event is
    // being handled. Cancelling keeps both the panel and the rename, so the next attempt finds the
    // change still pending.
    model.bench.answerDialogs({host::DialogAnswer::Cancel});
    ASSERT_TRUE(fire(model.bench, "Try2CloseDiscreteTiesPanel"));
    EXPECT_FALSE(panel().wasSent("ClosePanel"));
    EXPECT_EQ(tietest::lastMessage(model.bench).key, "MSG_DISCARD_CHANGE");
    model.bench.answerDialogs({host::DialogAnswer::First});
    ASSERT_TRUE(fire(model.bench, "Try2CloseDiscreteTiesPanel"));
    EXPECT_TRUE(panel().wasSent("ClosePanel"));
}

// Visibility is a matter of display and not of the model: it can be switched from either kind of
// row, yet the fingerprint and the number of undo steps must stay as they were.
TEST(DiscreteTieEdit, ADiscreteTieIsHiddenAndShownFromItsRowsWithoutAStep) {
    TwoTies model;
    const auto repReference = TieBench::reps()[0]->getEntityReference();
    ASSERT_TRUE(model.tool.editFromBrowser(repReference).isOk());
    // The tie has to be visible at the start, or the check that hiding it worked would pass
    // without the event doing anything.
    ASSERT_TRUE(host::PluginHelper::getShellVisibleCell(repReference));
    const std::string before = model.bench.fingerprint();
    const std::size_t steps = model.bench.undoStack().undoCount();
    auto& rows = panel().getTieRows();
    rows[0].visible = false;
    model.editRow(rows[0].name, 0);
    ASSERT_TRUE(fire(model.bench, "ChangeDiscreteTieVisibility"));
    EXPECT_FALSE(host::PluginHelper::getShellVisibleCell(repReference));

    // Showing one node tie brings back the cell of the whole discrete tie, since the check asks
    // for the cell by the representation's reference.
    rows[0].nodeTies[1].visible = true;
    model.editRow(rows[0].name, 0, L"Tie-B", 1);
    ASSERT_TRUE(fire(model.bench, "ChangeNodeTieVisibility"));
    EXPECT_TRUE(host::PluginHelper::getShellVisibleCell(repReference));
    // A row the panel does not hold changes nothing.
    model.editRow(rows[0].name, 0, L"Tie-B", 2);
    rows[0].nodeTies[1].visible = false;
    ASSERT_TRUE(fire(model.bench, "ChangeNodeTieVisibility"));
    EXPECT_TRUE(host::PluginHelper::getShellVisibleCell(repReference));
    EXPECT_EQ(model.bench.fingerprint(), before);
    EXPECT_EQ(model.bench.undoStack().undoCount(), steps);
}

// "EditDiscreteTie" run as the commit runs it, on the container given (none: without the entry);
// the lists live until it ends.
Zyn::ZynResult_22_3 runEditOn(host::Workbench& bench, const std::optional<host::EntityReference>& container,
                              const DataBunch& changes) {
    const auto containers = host::EntConvert::toEntRefList(
        container ? host::EntityReferenceSequence{*container} : host::EntityReferenceSequence());
    DataBunch parameters;
    // Without a container the entry is left out altogether rather than set to an empty list, so
    // the command meets a missing parameter.
    if (container) {
        parameters.setValue(key::DiscreteTies, containers);
    }
    // The parameters are nested: the changes go under EditTieParams next to the container list,
    // and both of these go under CommandParameters in the envelope that the command receives.
    parameters.setValue(key::EditTieParams, changes.toCmdParams());
    DataBunch envelope;
    envelope.setValue(host::tiekey::CommandParameters, parameters.toCmdParams());
    Zyn::ZynResult_22_3 result;
    bench.act([&] {
        result =
            host::CmdInvoker(host::discretetie::EditCommand, host::plugins::ModelingPlugin).invoke(envelope);
    });
    return result;
}

// Needs at least one discrete tie in the model, as it reads the first representation. A test that
// undoes the ties must call it beforehand and keep the result.
host::EntityReference containerOfTies() {
    return TieBench::reps()[0]->getParent()->getEntityReference();
}

Zyn::ZynResult_22_3 runEdit(host::Workbench& bench, const DataBunch& changes) {
    return runEditOn(bench, containerOfTies(), changes);
}

// Builds the path by which an edit names a node tie, such as "Discrete Tie 1/Tie-B". The first
// part is taken from the first representation, so the path is right only for node ties of that
// discrete tie.
icu::UnicodeString pathOf(const drovek::vorla::appfw::IEntities::value_type& nodeTie) {
    return TieBench::reps()[0]->getName() + u"/" + nodeTie->getName();
}

// Runs the command without the panel: the node tie is named by its path, and the summary gives
// just its own name, in the brackets after the general sentence.
TEST(DiscreteTieEdit, TheCommandDeletesNodeTiesAndSumsUpWhatItDid) {
    TwoTies model;
    const std::string before = model.bench.fingerprint();
    DataBunch changes;
    changes.setValue(key::DeleteNodeTie,
                     Zyn::ZynSequence<icu::UnicodeString>{pathOf(TieBench::nodeTies()[1])});
    ASSERT_TRUE(runEdit(model.bench, changes).isOk());
    EXPECT_EQ(nodeTieNames(), (std::vector<icu::UnicodeString>{u"Tie-A"}));
    const auto message = tietest::lastMessage(model.bench);
    EXPECT_EQ(message.severity, Severity::Info);
    EXPECT_EQ(message.text, u"The discrete ties were changed.[ Tie-B deleted.]");
    ASSERT_TRUE(model.bench.undo());
    EXPECT_EQ(model.bench.fingerprint(), before);
}

// A typed reference point is kept while the edit gives it the node id it has; another id makes a
// new point, and the old one leaves the model.
TEST(DiscreteTieEdit, ATypedReferencePointIsReplacedOnlyForAnotherNodeId) {
    constexpr std::uint64_t TypedNode = 77;
    const Zyn::ZynDouble3DPoint typedPlace{1, 2, 3};
    // Two runs that differ in the id alone: 77 is the id the point already has and must keep it,
    // 78 must replace it. The typed place is the same in both.
    for (const std::uint64_t given : {TypedNode, TypedNode + 1}) {
        SCOPED_TRACE(given);
        TwoTies model;
        const auto tie = testsupport::as<Zyn::EOM::IEOMNodeTieInterface>(TieBench::nodeTies()[0]);
        model.bench.act([&] { tie->setReferenceRegion(referenceRegion(tie, {}, typedPlace, TypedNode)); });
        // Held across the edit, so that the old point can still be asked afterwards whether it is
        // the tie's current one and whether it was deleted.
        const auto point = tie->getReferenceRegion();
        DataBunch update;
        update.setValue(key::NodeTie, pathOf(TieBench::nodeTies()[0]));
        update.setValue(host::tiekey::HasTransformPoint, true);
        update.setValue(host::tiekey::TransformPoint, typedPlace);
        update.setValue(host::tiekey::RefPointId, given);
        DataBunch changes;
        changes.setValue(key::NodeTieUpdate, Zyn::ZynSequence<Zyn::CmdParameters>{update.toCmdParams()});
        ASSERT_TRUE(runEdit(model.bench, changes).isOk());
        const bool kept = given == TypedNode;
        // The two checks mirror each other: a kept point is the same one and not deleted, a
        // replaced one is different and the old is deleted. A new point beside a surviving old one
        // would fail the second.
        EXPECT_EQ(tie->getReferenceRegion()->isSame(point), kept);
        EXPECT_EQ(point->isDeleted(), !kept);
        const auto points = tietest::pointsOf(*tie);
        EXPECT_TRUE(points.typed);
        EXPECT_EQ(points.typedPoint, typedPlace);
        EXPECT_EQ(testsupport::as<Zyn::EOM::IEOMPointInterface>(tie->getReferenceRegion())->getNodeId(),
                  static_cast<std::int64_t>(given));
    }
}

// The degrees of freedom the panel gives the attachment points of a compliant tie in chosen ones
// replace those the model holds, and the undo brings those back.
TEST(DiscreteTieEdit, TheAttachmentPointsDegreesOfFreedomOfACompliantTieAreReplaced) {
    TwoTies model;
    const std::string before = model.bench.fingerprint();
    drovek::vorla::plugin::modeling::AttachmentDof perPoint;
    perPoint.nodeId = static_cast<std::uint64_t>(model.node1(11).subId());
    perPoint.masks = {4};
    perPoint.values = {0.5};
    DataBunch update;
    update.setValue(key::NodeTie, pathOf(TieBench::nodeTies()[0]));
    // The update states the tie as compliant and custom along with the list, because per-point
    // degrees of freedom belong to that setting.
    update.setValue(key::Compliant, true);
    update.setValue(key::Custom, true);
    update.setValue(key::AttachmentDofs, drovek::vorla::plugin::modeling::AttachmentDofs{perPoint});
    DataBunch changes;
    changes.setValue(key::NodeTieUpdate, Zyn::ZynSequence<Zyn::CmdParameters>{update.toCmdParams()});
    ASSERT_TRUE(runEdit(model.bench, changes).isOk());
    const auto tie = testsupport::as<Zyn::EOM::IEOMNodeTieInterface>(TieBench::nodeTies()[0]);
    const auto records = tie->getAttachmentDofs();
    ASSERT_EQ(records.size(), 1U);
    EXPECT_EQ(records[0].nodeId, perPoint.nodeId);
    EXPECT_EQ(records[0].masks, perPoint.masks);
    EXPECT_EQ(records[0].values, perPoint.values);
    ASSERT_TRUE(model.bench.undo());
    EXPECT_EQ(model.bench.fingerprint(), before);
    // The tie had no per-point records before the edit, so the undo must leave the list empty, not
    // merely different.
    EXPECT_TRUE(tie->getAttachmentDofs().empty());
}

// An update is taken whole or not at all. The new points cannot form a tie, so the name sent with
// them is not applied either.
TEST(DiscreteTieEdit, ANodeTieWhoseNewPointsMakeNoTieIsLeftAsItWas) {
    TwoTies model;
    // Node 20 is among the attachment points and is also the reference point, which is the
    // combination that makes no tie.
    const auto attachments = host::EntConvert::toEntRefList(model.nodes1({11, 20}));
    const auto reference = host::EntConvert::toEntRefList({model.node1(20)});
    DataBunch update;
    update.setValue(key::NodeTie, pathOf(TieBench::nodeTies()[0]));
    update.setValue(key::Name, icu::UnicodeString(u"Renamed"));
    update.setValue(key::Region, attachments);
    update.setValue(host::tiekey::ReferencePoint, reference);
    DataBunch changes;
    changes.setValue(key::NodeTieUpdate, Zyn::ZynSequence<Zyn::CmdParameters>{update.toCmdParams()});
    // The command itself still succeeds; the node tie it could not update is reported by a warning
    // instead.
    ASSERT_TRUE(runEdit(model.bench, changes).isOk());
    EXPECT_TRUE(tietest::wasShown(model.bench, "MSG_WARNING_UPDATED_FAILED"));
    EXPECT_EQ(nodeTieNames(), (std::vector<icu::UnicodeString>{u"Tie-A", u"Tie-B"}));
    // The tie still has its three attachment points and not the two the update offered.
    EXPECT_EQ(tietest::pointsOf(*testsupport::as<Zyn::EOM::IEOMNodeTieInterface>(TieBench::nodeTies()[0]))
                  .attachments.size(),
              3U);
}

// A constraint held on a node tie through its reference point follows the point the edit gives the
// tie; the old point leaves the model, and the undo brings both back.
TEST(DiscreteTieEdit, WhatActsOnANodeTiesReferencePointFollowsItsNewOne) {
    namespace constraintkey = host::panelkey::constraint;
    TwoTies model;
    const auto tie = testsupport::as<Zyn::EOM::IEOMNodeTieInterface>(TieBench::nodeTies()[0]);
    const auto oldPoint = tie->getReferenceRegion();
    auto constraintTool = model.bench.startTool("DisplacementConstraintGestureCmd");
    ASSERT_TRUE(constraintTool.set(constraintkey::AutoApplied, false).isOk());
    ASSERT_TRUE(constraintTool.set(constraintkey::Kind, "pinned").isOk());
    ASSERT_TRUE(constraintTool.set(constraintkey::Name, "OnTie").isOk());
    // The pick is the tie's own reference point, not the mesh node at the same place. That makes
    // the constraint hold the point through the node tie, as the check on heldPoint below
    // confirms.
    ASSERT_TRUE(constraintTool.pick(host::TieAssistantTool::getNodeTieRefPointByEOMObj(tie)).isOk());
    ASSERT_TRUE(constraintTool.confirm().isOk());
    ASSERT_TRUE(constraintTool.confirm().isOk());
    const auto events = testsupport::entitiesOf(host::entitytype::ModelConstraintEvent);
    ASSERT_EQ(events.size(), 1U);
    const auto constraint = testsupport::as<Zyn::EOM::IEOMModelConstraintEventInterface>(events[0]);
    // Reads the constraint anew on each call, so it serves before the edit, after it and after the
    // undo. It gives null unless exactly one point is held, so a constraint that kept the old
    // point beside the new one would fail.
    const auto heldPoint = [&constraint] {
        const auto points = constraint->getNodeTiePoints();
        return points.size() == 1 ? points[0] : Zyn::ZynSmartPointer<Zyn::EOM::IEOMRegionInterface>();
    };
    ASSERT_TRUE(heldPoint() && heldPoint()->isSame(oldPoint));
    // Taken once the constraint exists, so the undo is measured against the model with the
    // constraint in place and not against the bare ties.
    const std::string before = model.bench.fingerprint();

    const auto reference = host::EntConvert::toEntRefList({model.node1(22)});
    DataBunch update;
    update.setValue(key::NodeTie, pathOf(TieBench::nodeTies()[0]));
    // Only the reference point is sent; the attachment points are absent from the update and are
    // not part of the change.
    update.setValue(host::tiekey::ReferencePoint, reference);
    DataBunch changes;
    changes.setValue(key::NodeTieUpdate, Zyn::ZynSequence<Zyn::CmdParameters>{update.toCmdParams()});
    ASSERT_TRUE(runEdit(model.bench, changes).isOk());
    const auto newPoint = tie->getReferenceRegion();
    ASSERT_TRUE(newPoint && !newPoint->isSame(oldPoint));
    EXPECT_EQ(testsupport::as<Zyn::EOM::IEOMPointInterface>(newPoint)->getLocation(),
              tietest::placeOf(model.node1(22)));
    ASSERT_TRUE(heldPoint());
    EXPECT_TRUE(heldPoint()->isSame(newPoint));
    EXPECT_TRUE(testsupport::as<Zyn::EOM::IEOMObjectInterface>(oldPoint)->isDeleted());

    // A single undo has to restore the tie's point and the constraint's hold on it together, which
    // shows that the command moved both in one step.
    ASSERT_TRUE(model.bench.undo());
    EXPECT_EQ(model.bench.fingerprint(), before);
    ASSERT_TRUE(heldPoint());
    EXPECT_TRUE(heldPoint()->isSame(oldPoint));
}

// An edit without a container, or of one the undo took out of the model, fails: it changes
// nothing, says nothing and keeps the undo and redo lists.
TEST(DiscreteTieEdit, WithoutItsContainerTheCommandFailsAndStacksNothing) {
    TwoTies model;
    // Read while the container is still in the model; after the two undos there is no
    // representation left to ask.
    const host::EntityReference container = containerOfTies();
    // One undo for each of the two node ties; the container goes with them. This also leaves steps
    // to redo, so the check on the redo count means something: a new step on the stack would clear
    // them.
    ASSERT_TRUE(model.bench.undo());
    ASSERT_TRUE(model.bench.undo());
    const std::string before = model.bench.fingerprint();
    // A reference to the live stack, so the counts read in the loop are current ones, to be
    // compared with the numbers saved here.
    const auto& stack = model.bench.undoStack();
    const std::size_t undos = stack.undoCount();
    const std::size_t redos = stack.redoCount();
    const std::size_t messages = model.bench.messages().size();
    const struct {
        const char* what;
        std::optional<host::EntityReference> container;
    } cases[] = {{"no container", std::nullopt}, {"a container the undo took away", container}};
    for (const auto& run : cases) {
        SCOPED_TRACE(run.what);
        EXPECT_FALSE(runEditOn(model.bench, run.container, DataBunch()).isOk());
        EXPECT_EQ(model.bench.fingerprint(), before);
        EXPECT_EQ(stack.undoCount(), undos);
        EXPECT_EQ(stack.redoCount(), redos);
        EXPECT_EQ(model.bench.messages().size(), messages);
    }
}

}  // namespace

namespace {

// The removal of a whole discrete tie takes its browser node at once, so that its redo is the
// same one step; the redo of one of two discrete ties leaves their group and the other alone.
TEST(DiscreteTieRemoval, AWholeDiscreteTieIsRedoneAsTheOneStepItWas) {
    for (const bool secondKind : {false, true}) {
        SCOPED_TRACE(secondKind ? "one of two discrete ties" : "the only discrete tie");
        TwoTies model;
        // The compliant tie does not fit the first discrete tie and gets a second one, so that the
        // removal has a neighbour to leave alone.
        if (secondKind) {
            model.form().isCompliant = true;
            model.make(L"Tie-C", model.nodes1({16, 17}), model.node1(22));
            ASSERT_EQ(TieBench::reps().size(), 2U);
        }
        // Taking the last representation suits both runs: it is the only one in the first run and
        // the newly made one in the second.
        const auto gone = TieBench::reps()[TieBench::reps().size() - 1]->getEntityReference();
        ASSERT_TRUE(model.bench.deleteEntities({gone}).isOk());
        EXPECT_EQ(TieBench::reps().size(), secondKind ? 1U : 0U);
        const std::string removed = model.bench.fingerprint();
        // The state and step count after the removal are the measure for the redo. If the browser
        // node went in a step of its own, one undo and one redo would not restore both.
        const std::size_t steps = model.bench.undoStack().undoCount();
        ASSERT_TRUE(model.bench.undo());
        ASSERT_TRUE(model.bench.redo());
        EXPECT_EQ(model.bench.undoStack().undoCount(), steps);
        EXPECT_EQ(model.bench.undoStack().undoLabel(), u"Remove Discrete Ties");
        EXPECT_EQ(model.bench.fingerprint(), removed);
        EXPECT_EQ(TieBench::reps().size(), secondKind ? 1U : 0U);
    }
}

}  // namespace

namespace {

// The representation's property view renames a discrete tie and gives it and its node ties other
// degrees of freedom; what is no representation is passed by.
TEST(DiscreteTieRepEdit, NameAndDegreesOfFreedomReachTheTieAndItsNodeTies) {
    TwoTies model;
    const auto service = tietest::tieService();
    const auto repReference = TieBench::reps()[0]->getEntityReference();
    Zyn::ZynAny_22_3 reference;
    reference <<= repReference;
    // The degrees of freedom are given as a string of digits counted from one, where digit d sets
    // bit d - 1: "123" gives 1 + 2 + 4 = 7.
    const Zyn::CmdParameters changes{{"dof", Zyn::ZynAny_22_3(std::string("123"))},
                                     {"name", Zyn::ZynAny_22_3(icu::UnicodeString(u"Side ties"))}};
    const Zyn::CmdParameters parameters{{"entRef", reference}, {"params", Zyn::ZynAny_22_3(changes)}};
    Zyn::ZynResult_22_3 result;
    // Filled by editRep and the sign of whether there was something to do: it is set after a real
    // edit and stays empty when the reference is no representation.
    drovek::vorla::plugin::modeling::ZynIDiscreteTieBizLogicInterface::Command command;
    model.bench.act([&] { service->editRep(result, parameters, command); });
    EXPECT_TRUE(result.isOk());
    EXPECT_TRUE(command);
    EXPECT_EQ(TieBench::reps()[0]->getName(), u"Side ties");
    constexpr std::uint64_t FirstThree = 7;
    for (const auto& tie : TieBench::nodeTies()) {
        EXPECT_EQ(testsupport::as<Zyn::EOM::IEOMNodeTieInterface>(tie)->getDefinition().dof, FirstThree);
    }
    std::uint64_t value = 0;
    // Reads the mask back through the service by the representation's reference, so writing and
    // reading must agree on the same value, 7.
    service->getTieRepValue(result, {{"entRef", reference}}, value);
    EXPECT_EQ(value, FirstThree);

    Zyn::ZynAny_22_3 other;
    other <<= TieBench::nodeTies()[0]->getEntityReference();
    // Emptied before it is used again, so that the last check sees what the second call left there
    // and not the command of the first.
    command.release();
    model.bench.act([&] {
        // The same changes are aimed at a node tie instead of a representation. The call succeeds
        // without making a command, so a wrong kind of entity is not an error here.
        service->editRep(result, {{"entRef", other}, {"params", Zyn::ZynAny_22_3(changes)}}, command);
    });
    EXPECT_TRUE(result.isOk());
    EXPECT_FALSE(command);
}

// A discrete tie renamed in the property view to the name of another tie of its container takes
// the first free "name (N)": the panel shows both ties, and a commit that changes nothing keeps
// both, with their node ties.
TEST(DiscreteTieRepEdit, ARenameToTheNameOfAnotherTieOfTheContainerIsMadeUnique) {
    TwoTies model;
    model.form().isCompliant = true;
    model.make(L"Tie-C", model.nodes1({16, 17}), model.node1(22));
    ASSERT_EQ(TieBench::reps().size(), 2U);
    Zyn::ZynAny_22_3 reference;
    reference <<= TieBench::reps()[1]->getEntityReference();
    // Only the name is sent, so the degrees of freedom have no part in this edit. The second tie
    // asks for exactly the name the first one holds.
    const Zyn::CmdParameters changes{{"name", Zyn::ZynAny_22_3(TieBench::reps()[0]->getName())}};
    Zyn::ZynResult_22_3 result;
    drovek::vorla::plugin::modeling::ZynIDiscreteTieBizLogicInterface::Command command;
    model.bench.act([&] {
        tietest::tieService()->editRep(result, {{"entRef", reference}, {"params", Zyn::ZynAny_22_3(changes)}},
                                       command);
    });
    ASSERT_TRUE(result.isOk());
    EXPECT_EQ(TieBench::reps()[1]->getName(), TieBench::reps()[0]->getName() + u" (1)");

    ASSERT_TRUE(model.tool.editFromBrowser(TieBench::reps()[0]->getEntityReference()).isOk());
    // Two rows show that the panel tells the ties apart after the rename. The commit that follows
    // changes nothing and must keep both ties and all three node ties.
    EXPECT_EQ(panel().getTieRows().size(), 2U);
    ASSERT_TRUE(fire(model.bench, "DiscereTiesEditDone"));
    EXPECT_EQ(TieBench::reps().size(), 2U);
    EXPECT_EQ(nodeTieNames(), (std::vector<icu::UnicodeString>{u"Tie-A", u"Tie-B", u"Tie-C"}));
}

}  // namespace
