// The connection tool as a user drives it through the loaded library and its panel: a spring between
// two vertices made at once, a rigid link confirmed pick by pick, the picks and panel values it
// refuses, a suspension that gives up the connector being made, undo and redo, and the host's
// refusals.

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "host/api/base/databunch.h"
#include "host/api/base/servicehelper.h"
#include "host/api/commands/cmdinvoker.h"
#include "host/api/connections/connectionrecords.h"
#include "host/api/connections/connections.h"
#include "host/api/keys/connections.h"
#include "host/api/messages/localstr.h"
#include "host/api/panels/atmouseinstruction.h"
#include "host/api/selection/selectfilter.h"
#include "tests/connections/connectorbench.h"

namespace {

using namespace connectortest;

// Gives the key of the instruction shown at the mouse, not its translated text, so the
// expectations on it hold in any language. It reads a shared instance, so the value is whatever
// the last action left there.
std::string instruction() {
    return host::AtMouseInstruction::instance().key();
}

// Nothing here calls Apply: the second pick itself makes the spring. The same test then follows
// that one creation through the message, the undo label, the tool's restart, undo and redo.
TEST(ConnectionJourney, ASpringBetweenTwoVerticesIsMadeAtOnceAndUndoneAndRedone) {
    ConnectorBench model;
    ASSERT_TRUE(model.data);
    // Taken before the tool starts, so the comparison after the undo covers the start of the tool
    // and the typed stiffness as well as the picks.
    const auto before = model.bench.fingerprint();
    auto tool = model.bench.startTool(toolCommand);
    EXPECT_EQ(host::SelectFilter::instance().filterName(), "CONNECTOR_STAGE_SINGLE_1");
    EXPECT_EQ(instruction(), "170101");
    EXPECT_EQ(host::AtMouseInstruction::instance().cursor(), "DIRECT_APP_REGION_CURSOR_SPRING.cur");
    EXPECT_EQ(host::AtMouseInstruction::instance().icon(), "connector_spring.png");
    // The stiffness has to be typed before the second pick, because that pick makes the spring
    // with whatever the panel holds: 1000.0 here is the 1000.0 read back from the spring below.
    ASSERT_TRUE(tool.set(key::SpringStiffness, typedStiffness(1000.0)).isOk());
    EXPECT_EQ(model.data->getSpringStiffness().value.value, 1000.0);

    ASSERT_TRUE(tool.pick(model.plate.vertex(1)).isOk());
    EXPECT_EQ(host::SelectFilter::instance().filterName(), "CONNECTOR_STAGE_SINGLE_2");
    EXPECT_EQ(instruction(), "170102");
    // One end alone makes nothing; the connector must not appear before the second pick.
    EXPECT_TRUE(model.connectors().empty());
    ASSERT_TRUE(tool.pick(model.plate.vertex(2)).isOk());

    const auto connectors = model.connectors();
    ASSERT_EQ(connectors.size(), 1U);
    const auto& spring = connectors.front();
    EXPECT_EQ(spring->getName(), host::LocalStr("DEFAULT_NAME_CONNECTOR").getUStr());
    EXPECT_EQ(spring->getConnectorType(), host::entitytype::ConnectionSpring);
    // The extraction reports whether the connector really holds spring values. Asserting it first
    // keeps the stiffness check from reading a struct that was never filled.
    modeling::SpringValues values;
    ASSERT_TRUE(spring->getKindValues() >>= values);
    EXPECT_EQ(values.stiffness.value.value, 1000.0);
    EXPECT_EQ(spring->getParent()->getTypeName(), host::entitytype::ConnectorsGroup);
    EXPECT_EQ(model.lastMessage().key, "CONNECTOR_MSG_CREATED");
    EXPECT_EQ(model.lastMessage().severity, host::Severity::Info);
    // The label is formatted from two arguments whose order matters: first the label of the kind,
    // then the connector's name.
    EXPECT_EQ(model.bench.undoStack().undoLabel(),
              host::LocalStr("CONNECTOR_MSG_CREATED_UR")
                  .format(host::LocalStr("Connector_Spring_Label").getUStr(), spring->getName())
                  .getUStr());
    // The tool starts a new connector.
    EXPECT_EQ(host::SelectFilter::instance().filterName(), "CONNECTOR_STAGE_SINGLE_1");
    EXPECT_FALSE(model.data->getAlpha().isSet);

    // Two snapshots frame the creation: a single undo must lead to the first one and a single redo
    // to this one, which would fail if the creation were spread over several steps.
    const auto after = model.bench.fingerprint();
    ASSERT_TRUE(model.bench.undo());
    EXPECT_EQ(model.bench.fingerprint(), before);
    ASSERT_TRUE(model.bench.redo());
    EXPECT_EQ(model.bench.fingerprint(), after);
}

// The part's connector group has no model object of its own: deleting the last connector takes the
// group along, and undo brings both back.
TEST(ConnectionJourney, TheLastConnectorDeletedTakesItsGroupAlongAndUndoBringsBothBack) {
    ConnectorBench model;
    auto tool = model.bench.startTool(toolCommand);
    ASSERT_TRUE(tool.set(key::SpringStiffness, typedStiffness(1000.0)).isOk());
    ASSERT_TRUE(tool.pick(model.plate.vertex(1)).isOk());
    ASSERT_TRUE(tool.pick(model.plate.vertex(2)).isOk());
    // The tool is ended before the snapshots and the deletion, so what changes afterwards comes
    // from the deletion and the undo, not from a running tool.
    ASSERT_TRUE(tool.terminate().isOk());
    const auto connectors = model.connectors();
    ASSERT_EQ(connectors.size(), 1U);
    const auto made = model.bench.fingerprint();
    // The browser's text is compared besides the fingerprint because the group is no model object:
    // its going and its return are checked where it is displayed.
    const std::string browser = model.bench.describeBrowser();

    ASSERT_TRUE(model.bench.deleteEntity(connectors.front()->getEntityReference()).isOk());
    EXPECT_TRUE(model.connectors().empty());
    // This is a plain substring search over the whole browser text, so any other node with
    // "Connectors" in its text would make it fail too.
    EXPECT_EQ(model.bench.describeBrowser().find("Connectors"), std::string::npos);
    ASSERT_TRUE(model.bench.undo());
    EXPECT_EQ(model.bench.fingerprint(), made);
    EXPECT_EQ(model.bench.describeBrowser(), browser);
}

// Covers two refusals: the same vertex picked for both ends, and one selection for a single end
// that reaches over two parts. In both the stage must stay where it was, so the user can pick
// again.
TEST(ConnectionJourney, PicksThatRepeatAnEndOrSpanPartsAreRefusedAndChangeNothing) {
    ConnectorBench model;
    const auto other = model.bench.addPlate("Other", {10, 10, 2}, {0, 0, 20});
    auto tool = model.bench.startTool(toolCommand);
    ASSERT_TRUE(tool.pick(model.plate.vertex(1)).isOk());
    // Taken with the first end already picked. The last check of the test compares against it
    // after Escape has dropped that pick, so picks and Escape alone must not show in the
    // fingerprint.
    const auto before = model.bench.fingerprint();
    const auto steps = model.bench.undoStack().undoCount();
    (void)tool.pick(model.plate.vertex(1));
    // The pick's own result is discarded above; the refusal is recognised by the message key, its
    // severity and the error state of the instruction at the mouse.
    EXPECT_EQ(model.lastMessage().key, "170201");
    EXPECT_EQ(model.lastMessage().severity, host::Severity::Error);
    EXPECT_TRUE(host::AtMouseInstruction::instance().isError());
    EXPECT_EQ(host::SelectFilter::instance().filterName(), "CONNECTOR_STAGE_SINGLE_2");
    EXPECT_EQ(model.bench.fingerprint(), before);
    EXPECT_EQ(model.bench.undoStack().undoCount(), steps);

    // Escape gives up the first end, so the spanning selection below is tried as a first end and
    // not as a second one.
    ASSERT_TRUE(tool.key(host::GestureKeyCode::Escape).isOk());
    EXPECT_EQ(host::SelectFilter::instance().filterName(), "CONNECTOR_STAGE_SINGLE_1");
    // Both faces arrive in one browser pick and so are meant for the same end. One lies on each
    // plate, and the selection is refused as a whole: the tool does not keep the first face and
    // move on.
    host::EntityReferenceSequence spanning;
    spanning.push_back(model.plate.face(1));
    spanning.push_back(other.face(1));
    (void)tool.pickFromBrowser(spanning);
    EXPECT_EQ(model.lastMessage().key, "170203");
    EXPECT_EQ(host::SelectFilter::instance().filterName(), "CONNECTOR_STAGE_SINGLE_1");
    EXPECT_EQ(model.bench.fingerprint(), before);
}

// A tool the host suspends gives up the connector it was making, as Escape does, and changes
// nothing in the model; resumed, it starts a new one.
TEST(ConnectionJourney, ASuspendedToolGivesUpTheConnectorItWasMaking) {
    ConnectorBench model;
    auto tool = model.bench.startTool(toolCommand);
    ASSERT_TRUE(tool.pick(model.plate.vertex(1)).isOk());
    // The end is fetched before the suspension so that the same object can be asked again
    // afterwards whether its stage was emptied.
    const auto first = model.firstEnd();
    ASSERT_TRUE(first);
    constexpr std::int32_t SelectionButton = 0;
    EXPECT_TRUE(first->isStagePopulated(SelectionButton));
    const auto before = model.bench.fingerprint();
    const auto steps = model.bench.undoStack().undoCount();

    ASSERT_TRUE(tool.suspend().isOk());
    EXPECT_FALSE(first->isStagePopulated(SelectionButton));
    EXPECT_EQ(model.bench.fingerprint(), before);
    EXPECT_EQ(model.bench.undoStack().undoCount(), steps);
    ASSERT_TRUE(tool.resume().isOk());
    EXPECT_EQ(host::SelectFilter::instance().filterName(), "CONNECTOR_STAGE_SINGLE_1");
    // A single pick after resuming tells whether the old one survived: had vertex 1 been kept,
    // vertex 2 would be the second end and a connector would be made at once. The empty list shows
    // that vertex 2 counts as a first end.
    ASSERT_TRUE(tool.pick(model.plate.vertex(2)).isOk());
    EXPECT_TRUE(model.connectors().empty());
}

TEST(ConnectionJourney, ATypedLocationTakesThreeNumbers) {
    ConnectorBench model;
    auto tool = model.bench.startTool(toolCommand);
    // Switching the approach changes what the first end asks for: a region first, then a location,
    // in place of the single pick. The face has to be picked before a coordinate can be typed.
    ASSERT_TRUE(tool.set(key::End1Approach, true).isOk());
    EXPECT_EQ(host::SelectFilter::instance().filterName(), "CONNECTOR_STAGE_REGION_1");
    ASSERT_TRUE(tool.pick(model.plate.topFace()).isOk());
    EXPECT_EQ(host::SelectFilter::instance().filterName(), "CONNECTOR_STAGE_LOCATION_1");
    const auto before = model.bench.fingerprint();
    // Two numbers, one short of a location. The refusal must leave the tool at the location stage,
    // with the picked face still in force.
    Zyn::ZynSequence<double> two;
    two.push_back(1.0);
    two.push_back(2.0);
    (void)tool.set(key::CoordValue, Zyn::ZynAny_22_3(two));
    EXPECT_EQ(model.lastMessage().key, "170206");
    EXPECT_EQ(model.lastMessage().severity, host::Severity::Error);
    EXPECT_EQ(host::SelectFilter::instance().filterName(), "CONNECTOR_STAGE_LOCATION_1");
    EXPECT_EQ(model.bench.fingerprint(), before);
}

TEST(ConnectionJourney, ARigidLinkConfirmedPickByPickIsAppliedOnceBothEndsAreGiven) {
    ConnectorBench model;
    auto tool = model.bench.startTool(toolCommand);
    // With this off a pick is only held: the filter stays at the first end after the pick, and
    // Apply moves the tool on. The second Apply then makes the connector.
    ASSERT_TRUE(tool.set(key::AutoApplied, false).isOk());
    ASSERT_TRUE(tool.set(key::Type, key::Kinds[1]).isOk());
    EXPECT_EQ(model.data->getConnectionType(), key::Kinds[1]);
    EXPECT_EQ(instruction(), "170111");
    ASSERT_TRUE(tool.pick(model.plate.vertex(1)).isOk());
    EXPECT_EQ(host::SelectFilter::instance().filterName(), "CONNECTOR_STAGE_SINGLE_1");
    ASSERT_TRUE(tool.apply().isOk());
    EXPECT_EQ(instruction(), "170112");
    ASSERT_TRUE(tool.pick(model.plate.vertex(3)).isOk());
    ASSERT_TRUE(tool.apply().isOk());
    const auto connectors = model.connectors();
    ASSERT_EQ(connectors.size(), 1U);
    EXPECT_EQ(connectors.front()->getConnectorType(), host::entitytype::ConnectionRigidLink);
    // The first argument of the message is the label of the kind, so it must follow the switch
    // from spring to rigid link.
    EXPECT_EQ(model.lastMessage().arguments.front(), host::LocalStr("170010").getUStr());
}

// The panel takes only what its fields take: a value it refuses is neither kept nor heard by the
// tool, and changes nothing.
TEST(ConnectionJourney, ThePanelRefusesValuesItsFieldsDoNotTake) {
    ConnectorBench model;
    auto tool = model.bench.startTool(toolCommand);
    const auto before = model.bench.fingerprint();
    // One refused entry: the field's key, the value typed into it and the message key expected in
    // return.
    struct Refused {
        const char* key;
        Zyn::ZynAny_22_3 value;
        const char* message;
    };
    // The entries differ in why they fail: a kind that does not exist, a number that is not
    // finite, an unknown material, a bare double where the stiffness field takes a typed
    // stiffness, and a key the panel has no field for.
    const std::vector<Refused> refused{
        {key::Type, Zyn::ZynAny_22_3(icu::UnicodeString(u"catapult")), "MSG_CONNECTION_PANEL_VALUE_REFUSED"},
        {key::SpringStiffness, typedStiffness(std::numeric_limits<double>::quiet_NaN()),
         "MSG_PANEL_VALUE_NOT_FINITE"},
        {key::SelectedMaterial, Zyn::ZynAny_22_3(icu::UnicodeString(u"Unobtainium")),
         "MSG_CONNECTION_PANEL_VALUE_REFUSED"},
        {key::SpringStiffness, Zyn::ZynAny_22_3(1000.0), "MSG_PANEL_VALUE_OF_WRONG_KIND"},
        {key::OrientationEnabled, Zyn::ZynAny_22_3(true), "MSG_PANEL_NO_SUCH_FIELD"},
    };
    for (const auto& [typed, value, message] : refused) {
        EXPECT_FALSE(tool.set(typed, value).isOk()) << typed;
        EXPECT_EQ(model.lastMessage().key, message) << typed;
        EXPECT_EQ(model.lastMessage().severity, host::Severity::Error) << typed;
    }
    // The kind is still the first one and the stiffness still unset, so neither "catapult" nor
    // either of the two refused stiffness values was kept.
    EXPECT_EQ(model.data->getConnectionType(), key::Kinds[0]);
    EXPECT_FALSE(model.data->getSpringStiffness().isSet);
    EXPECT_EQ(model.bench.fingerprint(), before);
    // What the panel took reaches the panel data as the panel's own change.
    ASSERT_TRUE(tool.set(key::Type, key::Kinds[4]).isOk());
    // The key and the getter use the same index, so reading 7.0 back from entry 7 shows that the
    // value landed in its own slot.
    ASSERT_TRUE(tool.set(key::Bushing[7], typedStiffness(7.0)).isOk());
    EXPECT_EQ(model.data->getConnectionType(), key::Kinds[4]);
    EXPECT_EQ(model.data->getBushingValue(7).value.value, 7.0);
}

// Calls the creation command directly, without tool or panel, so the refusals come from the
// command itself.
TEST(ConnectionJourney, TheHostRefusesABundleWithoutItsValuesOrOfAnUnknownKind) {
    ConnectorBench model;
    const auto before = model.bench.fingerprint();
    const auto steps = model.bench.undoStack().undoCount();
    // This bundle carries an entry under each key, with panel values and a remote point for both
    // ends, and names a kind that does not exist.
    modeling::DataBunch bundle;
    bundle.setValue(host::connectionkey::Type, std::string("catapult"));
    bundle.setValue(host::connectionkey::Values, model.data->getConnectionValues());
    modeling::RemotePointParam remote;
    remote.hasPoint = true;
    bundle.setValue(host::connectionkey::Region1,
                    Zyn::ZynSmartPointer<host::IEntityReferenceConstListInterface>());
    bundle.setValue(host::connectionkey::Remote1, remote);
    bundle.setValue(host::connectionkey::Region2,
                    Zyn::ZynSmartPointer<host::IEntityReferenceConstListInterface>());
    bundle.setValue(host::connectionkey::Remote2, remote);
    bundle.setValue(host::connectionkey::Extended, Zyn::CmdParameters());
    Zyn::ZynResult_22_3 unknown;
    // The command runs inside the bench's act, and its result is carried out through the captured
    // variable to be checked afterwards.
    model.bench.act(
        [&] { unknown = host::CmdInvoker("CreateConnectionCmd2", "Drovek.ModelingPlugin").invoke(bundle); });
    EXPECT_FALSE(unknown.isOk());
    modeling::DataBunch withoutValues;
    // The kind is a valid one this time, but it is the only entry in the bundle.
    withoutValues.setValue(host::connectionkey::Type, std::string("spring"));
    Zyn::ZynResult_22_3 missing;
    model.bench.act([&] {
        missing = host::CmdInvoker("CreateConnectionCmd2", "Drovek.ModelingPlugin").invoke(withoutValues);
    });
    EXPECT_FALSE(missing.isOk());
    // Compared once after both calls, so neither refused command may have left a change or an undo
    // step behind.
    EXPECT_EQ(model.bench.fingerprint(), before);
    EXPECT_EQ(model.bench.undoStack().undoCount(), steps);
}

}  // namespace
