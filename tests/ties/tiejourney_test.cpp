// The discrete-tie tool as a user drives it through the loaded library: the ties panel open, the
// attachment points and the reference point picked in stages, the tie made, undone and redone.

#include <gtest/gtest.h>

#include "framework/kernel/zynstringutility.h"
#include "host/api/browser/displaynodemanager.h"
#include "host/api/gesture/guiexecutive.h"
#include "host/api/keys/ties.h"
#include "host/api/loads/regions.h"
#include "host/api/manipulator/utmhelper.h"
#include "host/api/mesh/meshhelper.h"
#include "host/api/messages/messagehandler.h"
#include "host/api/panels/atmouseinstruction.h"
#include "host/api/selection/selectionmanager.h"
#include "host/api/tools/entconvert.h"
#include "host/display/scene.h"
#include "host/gesture/gesturedelivery.h"
#include "tests/ties/tiebench.h"

namespace {

using host::Severity;
using tietest::TieBench;
using tietest::wasShown;

// The manipulator is recognised by this name alone, so it has to match the one the tool registers.
constexpr const char* ManipulatorName = "Drovek.Vorla.Modeling.DiscreteTie.Translate";
constexpr const char* CoordInputPanel = "DiscreteTie";

std::string instruction() {
    return host::AtMouseInstruction::instance().key();
}

// Fires a panel event inside the bench's act. The flag starts as false, so a callback that never
// ran would read as an event not fired. True says that the event was delivered, not that the tool
// accepted the request: Apply without degrees of freedom also returns true and makes no tie.
bool fire(host::Workbench& bench, const std::string& event) {
    bool fired = false;
    bench.act([&] { fired = host::DiscreteTiePanel::fire(event); });
    return fired;
}

// Searches the live manipulators afresh on each call and gives null when none bears the name. The
// tests use that null as the sign that the tool has left the manipulator, so a pointer from an
// earlier call should not be reused after another tool step.
const host::UTMHelper* tieManipulator() {
    for (const host::UTMHelper* manipulator : host::UTMHelper::all()) {
        if (manipulator->name() == ManipulatorName) {
            return manipulator;
        }
    }
    return nullptr;
}

// The index must lie below the current number of node ties, which is why callers assert the size
// of nodeTies() first.
Zyn::ZynSmartPointer<Zyn::EOM::IEOMNodeTieInterface> nodeTie(std::size_t index) {
    return testsupport::as<Zyn::EOM::IEOMNodeTieInterface>(TieBench::nodeTies()[index]);
}

// Whether the view draws a spider in white: the reference that follows the mouse.
bool drawsWhiteSpider() {
    for (const auto& drawn : host::Scene::instance().entities()) {
        for (const auto& piece : drawn.pieces) {
            const auto& colour = piece.lineStyle.color;
            // A piece counts only if it has line indices, so a white style with no lines to draw
            // is not taken for a visible spider. All three colour channels must be 255.
            if (drawn.name == u"Spider" && !piece.lineIndices.empty() && colour[0] == 255 &&
                colour[1] == 255 && colour[2] == 255) {
                return true;
            }
        }
    }
    return false;
}

std::size_t selectionSize() {
    Zyn::ZynSmartPointer<host::ISelectionManagerInterface> selection;
    // The selection service's target has to be narrowed to the selection interface before its
    // contents can be read and counted as entity references.
    selection.narrowFrom(host::ServiceHelper::getSelectionManager().target(), false);
    return host::EntConvert::toEntRefSeq(selection->getSelection()).size();
}

// Follows one tie through both stages and then a second one, comparing fingerprints at three
// points: before the tool starts, after the first tie, and after each undo or redo. Equal
// fingerprints stand for equal model states.
TEST(DiscreteTieTool, ARigidTieIsPickedInStagesAppliedUndoneAndRedone) {
    TieBench model;
    const std::string before = model.bench.fingerprint();
    // Emptied first, so that the check after the start proves the tool itself fills in the default
    // name.
    TieBench::form().nodeTieName.clear();
    auto tool = model.startTool(false);
    EXPECT_EQ(instruction(), "284002");
    EXPECT_EQ(TieBench::form().nodeTieName, L"Node Tie");
    TieBench::form().nodeTieName = L"Tie-A";

    ASSERT_TRUE(tool.pick(model.nodes1({11, 12, 13})).isOk());
    // Outside auto-applied mode a pick alone does not leave the attachment stage, since more
    // points may follow; the confirmation moves on to the reference, and the instruction key
    // changes with it.
    ASSERT_TRUE(tool.confirm().isOk());
    EXPECT_EQ(instruction(), "284004");
    ASSERT_TRUE(tool.pick(model.node1(20)).isOk());
    const auto* manipulator = tieManipulator();
    ASSERT_NE(manipulator, nullptr);
    EXPECT_TRUE(manipulator->isVisible());
    // The manipulator must stand exactly where the picked reference node lies, as its position is
    // where the user starts moving the point from.
    EXPECT_EQ(manipulator->getPosition().getLocation(), tietest::placeOf(model.node1(20)));
    EXPECT_TRUE(TieBench::form().isApplyEnabled);
    EXPECT_TRUE(host::DiscreteTiePanel::instance().wasSent("IsApplyEnable"));

    ASSERT_TRUE(fire(model.bench, "Apply"));
    ASSERT_EQ(TieBench::reps().size(), 1U);
    ASSERT_EQ(TieBench::nodeTies().size(), 1U);
    const auto tie = nodeTie(0);
    EXPECT_EQ(tie->getName(), u"Tie-A");
    EXPECT_EQ(tietest::pointsOf(*tie).attachments, model.nodes1({11, 12, 13}));
    EXPECT_EQ(tietest::pointsOf(*tie).reference, host::EntityReferenceSequence{model.node1(20)});
    EXPECT_FALSE(tietest::pointsOf(*tie).typed);
    EXPECT_FALSE(tie->getDefinition().compliant);
    // The tie's region has to resolve to the same place as the picked node. value_or turns a
    // missing location into a default point, so the comparison can run without dereferencing an
    // empty optional.
    EXPECT_EQ(
        host::RegionHelper::getPointLocation(tie->getReferenceRegion()).value_or(Zyn::ZynDouble3DPoint{}),
        tietest::placeOf(model.node1(20)));
    const auto rep = TieBench::reps()[0];
    // The hierarchy is checked from the bottom up: the node tie sits under the discrete tie, and
    // that one under a container which the display node manager also finds from the block's
    // instance.
    EXPECT_EQ(TieBench::nodeTies()[0]->getParent()->getEntityReference(), rep->getEntityReference());
    const auto group = rep->getParent();
    ASSERT_TRUE(group);
    EXPECT_EQ(group->getTypeName(), host::entitytype::DiscreteTieContainer);
    EXPECT_EQ(host::DisplayNodeManager::instance().queryDiscreteTieGroup(
                  host::ServiceHelper::getRootManager()->findObject(model.block1.instanceEntityId)),
              group);
    const auto message = tietest::lastMessage(model.bench);
    EXPECT_EQ(message.key, "MSG_DISCRETE_TIE_CREATED_SUCCESS");
    EXPECT_EQ(message.severity, Severity::Info);
    EXPECT_EQ(model.bench.undoStack().undoLabel(), u"Create Single Node Tie");
    // The stages start again: the first button is current and nothing is picked.
    const auto buttons = tietest::stageButtons();
    EXPECT_EQ(buttons->getCurrentStage(), 0);
    EXPECT_FALSE(buttons->isStagePopulated(0));
    EXPECT_EQ(selectionSize(), 0U);
    EXPECT_EQ(instruction(), "284002");
    const auto service = tietest::tieService();
    EXPECT_TRUE(service->isNewRepCreated());
    EXPECT_EQ(service->getTieGroup(), group);
    // State with exactly one tie, kept as the target for undoing the second tie and for the redo
    // at the end.
    const std::string made = model.bench.fingerprint();

    // A second tie of the same kind joins the discrete tie the first one made.
    TieBench::form().nodeTieName = L"Tie-B";
    ASSERT_TRUE(tool.pick(model.nodes1({14, 15})).isOk());
    ASSERT_TRUE(tool.confirm().isOk());
    ASSERT_TRUE(tool.pick(model.node1(21)).isOk());
    ASSERT_TRUE(fire(model.bench, "Apply"));
    // The flag describes the latest Apply: it was true after the first tie and is false now,
    // because the second went into the existing discrete tie. Hence one discrete tie but two node
    // ties.
    EXPECT_FALSE(service->isNewRepCreated());
    EXPECT_EQ(TieBench::reps().size(), 1U);
    ASSERT_EQ(TieBench::nodeTies().size(), 2U);
    EXPECT_EQ(testsupport::as<Zyn::EOM::IEOMDiscreteTieInterface>(rep)->getNodeTies().size(), 2U);
    // Each Apply is one undo step. The first undo removes Tie-B, the second Tie-A with its
    // discrete tie and container, and the single redo therefore brings back Tie-A alone.
    ASSERT_TRUE(model.bench.undo());
    EXPECT_EQ(model.bench.fingerprint(), made);

    ASSERT_TRUE(model.bench.undo());
    EXPECT_EQ(model.bench.fingerprint(), before);
    ASSERT_TRUE(model.bench.redo());
    EXPECT_EQ(model.bench.fingerprint(), made);
}

}  // namespace

namespace {

TEST(DiscreteTieTool, AnAutoAppliedTieIsMadeAtATypedPoint) {
    TieBench model;
    const std::string before = model.bench.fingerprint();
    auto tool = model.startTool(false);
    // The form's field is set before the event is fired, because the event carries only a name and
    // the new value has to be in the form by then.
    TieBench::form().isAutoAppliedMode = true;
    ASSERT_TRUE(fire(model.bench, "IsAutoAppliedMode"));
    const auto message = tietest::lastMessage(model.bench);
    EXPECT_EQ(message.key, "MSG_DISCRETE_TIE_CHANGE_TO_AUTO");
    EXPECT_EQ(message.severity, Severity::Info);
    EXPECT_EQ(instruction(), "284001");

    // In auto-applied mode the pick advances to the reference stage without a confirmation, so no
    // confirm() follows here.
    ASSERT_TRUE(tool.pick(model.nodes1({11, 12, 13, 14})).isOk());
    EXPECT_EQ(tietest::stageButtons()->getCurrentStage(), 1);
    EXPECT_EQ(instruction(), "284003");
    TieBench::form().coordinatePoint = {50, 25, 10};
    // Setting the typed point supplies the reference, and in this mode that completes the tie at
    // once: one node tie exists without any Apply.
    ASSERT_TRUE(fire(model.bench, "SetCoordinatePoint"));
    ASSERT_EQ(TieBench::nodeTies().size(), 1U);
    const auto tie = nodeTie(0);
    EXPECT_TRUE(tietest::pointsOf(*tie).typed);
    // A typed point refers to no entity, so the list of references stays empty and the coordinates
    // are held separately. The region must still resolve to {50, 25, 10}.
    EXPECT_TRUE(tietest::pointsOf(*tie).reference.empty());
    EXPECT_EQ(tietest::pointsOf(*tie).typedPoint, (Zyn::ZynDouble3DPoint{50, 25, 10}));
    EXPECT_EQ(
        host::RegionHelper::getPointLocation(tie->getReferenceRegion()).value_or(Zyn::ZynDouble3DPoint{}),
        (Zyn::ZynDouble3DPoint{50, 25, 10}));
    EXPECT_EQ(tietest::stageButtons()->getCurrentStage(), 0);
    EXPECT_FALSE(tietest::stageButtons()->isStagePopulated(0));
    // Although nothing was applied by hand, the tie is still a single step for undo.
    ASSERT_TRUE(model.bench.undo());
    EXPECT_EQ(model.bench.fingerprint(), before);
}

TEST(DiscreteTieTool, ARigidTieInChosenDegreesOfFreedomNeedsOneOfThem) {
    TieBench model;
    const std::string before = model.bench.fingerprint();
    auto tool = model.startTool(false);
    TieBench::form().nodeTieName = L"Tie-A";
    // Custom degrees of freedom are turned on but none is chosen, which is the state that the
    // later Apply has to refuse.
    TieBench::form().isCustomDof = true;
    // Earlier notifications are dropped, so the one found below can only come from the event fired
    // next.
    host::DiscreteTiePanel::instance().clearEvents();
    ASSERT_TRUE(fire(model.bench, "DistributionProperties"));
    EXPECT_TRUE(host::DiscreteTiePanel::instance().wasSent("RigidCustomDoF"));

    ASSERT_TRUE(tool.pick(model.nodes1({11, 12, 13})).isOk());
    ASSERT_TRUE(tool.confirm().isOk());
    ASSERT_TRUE(tool.pick(model.node1(20)).isOk());
    // The event itself is delivered, so this assertion holds even though the tie is refused. The
    // refusal shows in the instruction, the message and the unchanged model.
    ASSERT_TRUE(fire(model.bench, "Apply"));
    EXPECT_TRUE(host::AtMouseInstruction::instance().isError());
    EXPECT_EQ(instruction(), "284006");
    const auto message = tietest::lastMessage(model.bench);
    EXPECT_EQ(message.key, "MSG_DISCRETE_TIE_CREATED_FAILED_NODOF");
    EXPECT_EQ(message.severity, Severity::Error);
    // The error message names the tie it concerns, taken from the form's name field, so the user
    // can tell which one was not made.
    ASSERT_EQ(message.arguments.size(), 1U);
    EXPECT_EQ(message.arguments[0], u"Tie-A");
    // The picks stay, and so does the stage.
    const auto buttons = tietest::stageButtons();
    EXPECT_EQ(buttons->getCurrentStage(), 1);
    EXPECT_TRUE(buttons->isStagePopulated(0));
    EXPECT_TRUE(buttons->isStagePopulated(1));
    EXPECT_TRUE(TieBench::nodeTies().empty());
    EXPECT_EQ(model.bench.fingerprint(), before);
}

// The counterpart of the refusal by Apply, where both picks stay. Here the reference pick itself
// triggers the attempt, so keeping it would leave the stage filled with no further pick to try
// again. The attachment points remain and the tool returns to following the mouse.
TEST(DiscreteTieTool, AnAutoAppliedRigidTieWithoutDegreesOfFreedomDropsItsReference) {
    TieBench model;
    auto tool = model.startTool(true);
    TieBench::form().isCustomDof = true;
    ASSERT_TRUE(tool.pick(model.nodes1({11, 12, 13})).isOk());
    ASSERT_TRUE(tool.pick(model.node1(20)).isOk());
    EXPECT_TRUE(wasShown(model.bench, "MSG_DISCRETE_TIE_CREATED_FAILED_NODOF"));
    const auto buttons = tietest::stageButtons();
    EXPECT_TRUE(buttons->isStagePopulated(0));
    EXPECT_FALSE(buttons->isStagePopulated(1));
    EXPECT_TRUE(drawsWhiteSpider());
    EXPECT_TRUE(TieBench::nodeTies().empty());
}

TEST(DiscreteTieTool, PointsOfTwoInstancesAreRefused) {
    TieBench model;
    const std::string before = model.bench.fingerprint();
    auto tool = model.startTool(false);
    ASSERT_TRUE(tool.pick(model.nodes1({11, 12, 13})).isOk());
    ASSERT_TRUE(tool.confirm().isOk());
    // A refused pick still returns an ok status. What tells it apart is the warning and the second
    // stage, which stays empty.
    ASSERT_TRUE(tool.pick(model.node2(3)).isOk());
    auto message = tietest::lastMessage(model.bench);
    EXPECT_EQ(message.key, "MSG_NOT_COMMONPARENT");
    EXPECT_EQ(message.severity, Severity::Warning);
    const auto buttons = tietest::stageButtons();
    EXPECT_FALSE(buttons->isStagePopulated(1));

    ASSERT_TRUE(tool.pick(model.node1(20)).isOk());
    EXPECT_TRUE(buttons->isStagePopulated(1));
    // Back to the attachment points, which keep the reference.
    host::Workbench& bench = model.bench;
    // The button's action runs inside act, like a press handled by the host, so the stage has
    // changed by the time it is checked.
    bench.act([&] { buttons->stageButtonPressed(0); });
    EXPECT_EQ(buttons->getCurrentStage(), 0);
    // Node 20 is already the reference, so a set of attachment points containing it draws a
    // warning of its own. The two other nodes do not save the pick.
    ASSERT_TRUE(tool.pick(model.nodes1({14, 15, 20})).isOk());
    message = tietest::lastMessage(model.bench);
    EXPECT_EQ(message.key, "284005");
    EXPECT_EQ(message.severity, Severity::Warning);
    // The same rule seen from the other side: the reference is now fixed on the first instance, so
    // attachment points on the second are refused. The first stage stays populated throughout.
    ASSERT_TRUE(tool.pick(tietest::EntityReferenceSequence{model.node2(3), model.node2(4)}).isOk());
    message = tietest::lastMessage(model.bench);
    EXPECT_EQ(message.key, "MSG_NOT_COMMONPARENT");
    EXPECT_TRUE(buttons->isStagePopulated(0));
    EXPECT_TRUE(TieBench::nodeTies().empty());
    EXPECT_EQ(model.bench.fingerprint(), before);
}

}  // namespace

namespace {

// Walks the two buttons through empty, filled, left and reset. The tip colour follows a simple
// pattern in these steps: it is empty while a stage is current or holds nothing, and set once a
// filled stage has been left.
TEST(DiscreteTieTool, TheStageButtonsShowWhatEachStageHolds) {
    TieBench model;
    auto tool = model.startTool(false);
    const auto buttons = tietest::stageButtons();
    Zyn::ZynSequence<std::string> names;
    // The names come back through the sequence passed in, one per stage and in stage order. A
    // rigid tie, as here, shows two stages.
    buttons->getStageMessages(names);
    EXPECT_EQ(names, (Zyn::ZynSequence<std::string>{"DiscreteTie_Stage_1", "DiscreteTie_Stage_2"}));
    // Right after the start: the first button enabled and empty, the second disabled.
    EXPECT_TRUE(buttons->isStageEnabled(0));
    EXPECT_FALSE(buttons->isStagePopulated(0));
    EXPECT_FALSE(buttons->isStageEnabled(1));
    EXPECT_EQ(buttons->getStageTipColor(0), "");
    EXPECT_EQ(buttons->getStageTipColor(1), "");

    ASSERT_TRUE(tool.pick(model.nodes1({11, 12})).isOk());
    ASSERT_TRUE(tool.confirm().isOk());
    EXPECT_EQ(buttons->getCurrentStage(), 1);
    // The first stage is filled and no longer current, so its tip has a colour, and the second
    // button has become enabled although it is still empty.
    EXPECT_EQ(buttons->getStageTipColor(0), "#FF00FF00");
    EXPECT_TRUE(buttons->isStageEnabled(1));
    EXPECT_FALSE(buttons->isStagePopulated(1));
    // A press changes the stage only when the host runs its work item.
    ASSERT_TRUE(tool.pick(model.node1(20)).isOk());
    // The reference is picked, but its stage is still the current one, so the tip stays empty
    // until the press on the first button leaves it.
    EXPECT_EQ(buttons->getStageTipColor(1), "");
    model.bench.act([&] { buttons->stageButtonPressed(0); });
    EXPECT_EQ(buttons->getCurrentStage(), 0);
    EXPECT_EQ(buttons->getStageTipColor(1), "#FFFF60B0");
    // The reference is given, so the second button goes straight to the manipulator.
    model.bench.act([&] { buttons->stageButtonPressed(1); });
    EXPECT_EQ(buttons->getCurrentStage(), 1);
    EXPECT_NE(tieManipulator(), nullptr);
    // Clearing the reference picks it again, the spider following the mouse in white.
    model.bench.act([&] { buttons->onStageButtonReset(1); });
    EXPECT_FALSE(buttons->isStagePopulated(1));
    EXPECT_EQ(tieManipulator(), nullptr);
    EXPECT_TRUE(drawsWhiteSpider());
    EXPECT_EQ(instruction(), "284004");
}

TEST(DiscreteTieTool, EscapeStepsBackFromTheManipulatorAndOtherwiseStartsAgain) {
    TieBench model;
    auto tool = model.startTool(false);
    const auto buttons = tietest::stageButtons();
    ASSERT_TRUE(tool.pick(model.nodes1({11, 12})).isOk());
    ASSERT_TRUE(tool.confirm().isOk());
    ASSERT_TRUE(tool.pick(model.node1(20)).isOk());
    ASSERT_NE(tieManipulator(), nullptr);
    // The first Escape gives up the manipulator alone: the tool stays in the reference stage and
    // keeps the attachment points.
    ASSERT_TRUE(tool.key(host::GestureKeyCode::Escape).isOk());
    EXPECT_EQ(tieManipulator(), nullptr);
    EXPECT_EQ(buttons->getCurrentStage(), 1);
    EXPECT_TRUE(buttons->isStagePopulated(0));
    // With no manipulator left to step back from, the second Escape empties both stages and
    // returns to the first.
    ASSERT_TRUE(tool.key(host::GestureKeyCode::Escape).isOk());
    EXPECT_EQ(buttons->getCurrentStage(), 0);
    EXPECT_FALSE(buttons->isStagePopulated(0));
    EXPECT_FALSE(buttons->isStagePopulated(1));
}

// The coordinate-input panel opens on the user's request only while the reference point is picked
// for attachment points already, and closes on Escape and when that stage is left.
TEST(DiscreteTieTool, TheCoordinateInputPanelOpensForTheReferenceAndClosesWhenItIsLeft) {
    TieBench model;
    auto tool = model.startTool(false);
    const auto& gui = host::GuiExecutive::instance();
    // Sends the event that stands for the user's request. The result says whether the tool took
    // the event, not whether the panel opened, so each call is followed by a look at the gui
    // state.
    const auto askForPanel = [&] {
        return tool.send(host::GestureDelivery::makeEvent(host::GestureEventType::SelectionChanged)).isOk();
    };
    // No attachment points exist yet, so the request is accepted and the panel stays closed.
    ASSERT_TRUE(askForPanel());
    EXPECT_FALSE(gui.isCoordInputPanelShown(CoordInputPanel));
    ASSERT_TRUE(tool.pick(model.nodes1({11, 12})).isOk());
    ASSERT_TRUE(tool.confirm().isOk());
    ASSERT_TRUE(askForPanel());
    EXPECT_TRUE(gui.isCoordInputPanelShown(CoordInputPanel));
    ASSERT_TRUE(tool.key(host::GestureKeyCode::Escape).isOk());
    EXPECT_FALSE(gui.isCoordInputPanelShown(CoordInputPanel));

    // Escape was pressed without a manipulator, which starts the tool again, so the attachment
    // points have to be picked anew before the panel can be asked for.
    ASSERT_TRUE(tool.pick(model.nodes1({11, 12})).isOk());
    ASSERT_TRUE(tool.confirm().isOk());
    ASSERT_TRUE(askForPanel());
    ASSERT_TRUE(gui.isCoordInputPanelShown(CoordInputPanel));
    // Picking a reference ends the stage's wait for a point: the manipulator takes over and the
    // panel must not stay open beside it.
    ASSERT_TRUE(tool.pick(model.node1(20)).isOk());
    EXPECT_NE(tieManipulator(), nullptr);
    EXPECT_FALSE(gui.isCoordInputPanelShown(CoordInputPanel));
}

TEST(DiscreteTieTool, AutoAppliedModeIgnoresTheStageButtons) {
    TieBench model;
    auto tool = model.startTool(true);
    const auto buttons = tietest::stageButtons();
    EXPECT_EQ(buttons->isAutoMode(), 1);
    ASSERT_TRUE(tool.pick(model.nodes1({11, 12})).isOk());
    EXPECT_EQ(buttons->getCurrentStage(), 1);
    // The stage has advanced to 1 by the pick alone. Neither the press nor the reset that follows
    // may undo this: the stage number stays and the attachment points are kept.
    model.bench.act([&] { buttons->stageButtonPressed(0); });
    EXPECT_EQ(buttons->getCurrentStage(), 1);
    model.bench.act([&] { buttons->onStageButtonReset(0); });
    EXPECT_TRUE(buttons->isStagePopulated(0));
}

}  // namespace

namespace {

TEST(DiscreteTieTool, ACompliantTieInChosenDegreesOfFreedomIsDefinedBeforeItIsMade) {
    TieBench model;
    const std::string before = model.bench.fingerprint();
    auto tool = model.startTool(false);
    auto& form = TieBench::form();
    form.isCompliant = true;
    form.isCustomDof = true;
    form.isUniformDof = true;
    // The first three of the six flags are set. Read as bits they give 1 + 2 + 4 = 7, the value
    // expected in the finished definition.
    form.compliantReferenceDof.flags = {true, true, true, false, false, false};
    const auto buttons = tietest::stageButtons();

    ASSERT_TRUE(tool.pick(model.nodes1({11, 12})).isOk());
    ASSERT_TRUE(tool.confirm().isOk());
    ASSERT_TRUE(tool.pick(model.node1(20)).isOk());
    EXPECT_EQ(buttons->getCurrentStage(), 1);
    // A rigid tie can be applied as soon as its reference is picked. This one still lacks its
    // degrees of freedom, so the button is not enabled yet.
    EXPECT_FALSE(form.isApplyEnabled);
    host::DiscreteTiePanel::instance().clearEvents();

    // The first Apply opens the third stage rather than making a tie. The panel then gets one row
    // per attachment point, the reference's id as text, and the notice that starts the editing of
    // the degrees of freedom.
    ASSERT_TRUE(fire(model.bench, "Apply"));
    EXPECT_EQ(buttons->getCurrentStage(), 2);
    ASSERT_EQ(form.nodeRows.size(), 2U);
    EXPECT_EQ(form.nodeRows[0].nodeId, std::to_wstring(model.node1(11).subId()));
    EXPECT_EQ(form.compliantReferenceDof.text, std::to_wstring(model.node1(20).subId()));
    EXPECT_TRUE(form.isComDofBtnEnabled);
    EXPECT_TRUE(host::DiscreteTiePanel::instance().wasSent("IsComDofBtnEnable"));
    EXPECT_FALSE(host::GuiExecutive::instance()
                     .notificationsNamed("Drovek.ModelingPlugin.BeginEditCompliantDoF")
                     .empty());
    EXPECT_TRUE(TieBench::nodeTies().empty());

    // One set with its first flag chosen and one matching value are what the user would enter.
    // Both are written before CompliantDofDone is fired, as that event ends the editing and
    // enables Apply.
    form.uniformDofSets = {{true, false, false, false, false, false}};
    form.uniformValues = {{true, 2.5}};
    ASSERT_TRUE(fire(model.bench, "CompliantDofDone"));
    EXPECT_TRUE(form.isApplyEnabled);
    // The second Apply makes the tie. After it the tool is back at the first stage, and the whole
    // journey, both Apply events included, is undone in one step.
    ASSERT_TRUE(fire(model.bench, "Apply"));
    ASSERT_EQ(TieBench::nodeTies().size(), 1U);
    const auto definition = nodeTie(0)->getDefinition();
    EXPECT_TRUE(definition.compliant);
    EXPECT_TRUE(definition.custom);
    EXPECT_EQ(definition.dof, 7U);
    EXPECT_EQ(buttons->getCurrentStage(), 0);
    ASSERT_TRUE(model.bench.undo());
    EXPECT_EQ(model.bench.fingerprint(), before);
}

TEST(DiscreteTieTool, CancellingTheCompliantDegreesOfFreedomReturnsToTheReference) {
    TieBench model;
    auto tool = model.startTool(false);
    TieBench::form().isCompliant = true;
    TieBench::form().isCustomDof = true;
    const auto buttons = tietest::stageButtons();
    ASSERT_TRUE(tool.pick(model.nodes1({11, 12})).isOk());
    ASSERT_TRUE(tool.confirm().isOk());
    ASSERT_TRUE(tool.pick(model.node1(20)).isOk());
    // Confirming in the reference stage leads to the degrees of freedom just as Apply does in the
    // test above.
    ASSERT_TRUE(tool.confirm().isOk());
    EXPECT_EQ(buttons->getCurrentStage(), 2);
    // Cancelling goes back one stage and not to the start: the manipulator returns, which needs
    // the reference to be still there, and the button for the degrees of freedom is disabled
    // again.
    ASSERT_TRUE(fire(model.bench, "CompliantDofCancel"));
    EXPECT_EQ(buttons->getCurrentStage(), 1);
    EXPECT_NE(tieManipulator(), nullptr);
    EXPECT_FALSE(TieBench::form().isComDofBtnEnabled);
    EXPECT_TRUE(TieBench::nodeTies().empty());
}

}  // namespace

// The compliant journey with a vertex of the block as reference (vertices are numbered from 1).
TEST(DiscreteTieTool, AVertexOfTheBlockBecomesTheCompliantReference) {
    TieBench model;
    auto tool = model.startTool(false);
    auto& form = TieBench::form();
    form.isCompliant = true;
    form.isCustomDof = true;
    form.isUniformDof = true;
    const auto buttons = tietest::stageButtons();
    const auto vertex = model.block1.vertex(8);
    ASSERT_TRUE(tool.pick(model.nodes1({11, 12})).isOk());
    ASSERT_TRUE(tool.confirm().isOk());
    ASSERT_TRUE(tool.pick(vertex).isOk());
    EXPECT_TRUE(buttons->isStagePopulated(1));
    ASSERT_TRUE(fire(model.bench, "Apply"));
    EXPECT_EQ(buttons->getCurrentStage(), 2);
    form.uniformDofSets = {{true, false, false, false, false, false}};
    form.uniformValues = {{true, 2.5}};
    ASSERT_TRUE(fire(model.bench, "CompliantDofDone"));
    ASSERT_TRUE(fire(model.bench, "Apply"));
    ASSERT_EQ(TieBench::nodeTies().size(), 1U);
    const auto picks = tietest::pointsOf(*nodeTie(0)).reference;
    ASSERT_EQ(picks.size(), 1U);
    // The vertex must be stored as it was picked, not replaced by the mesh node at that corner,
    // while the region below still resolves to its place.
    EXPECT_EQ(picks[0], vertex);
    EXPECT_EQ(host::RegionHelper::getPointLocation(nodeTie(0)->getReferenceRegion())
                  .value_or(Zyn::ZynDouble3DPoint{}),
              tietest::placeOf(vertex));
}
