// The edit of a connector through the loaded library: the host opens the tool on a spring, the panel
// shows the spring's values, a new name and stiffness go to the spring as one undo step, Escape puts
// the stored ends back without leaving the edit, and picks off the connector's part are refused
// until an end's approach changes, and at Apply even then.

#include <gtest/gtest.h>

#include <string>

#include "host/api/connections/connectionrecords.h"
#include "host/api/messages/localstr.h"
#include "host/api/panels/atmouseinstruction.h"
#include "host/api/selection/selectfilter.h"
#include "tests/connections/connectorbench.h"

namespace {

using namespace connectortest;

constexpr std::int32_t SelectionButton = 0;

double stiffnessOf(const Zyn::ZynSmartPointer<modeling::IConnectionEntityInterface>& connector) {
    modeling::SpringValues values;
    return (connector->getKindValues() >>= values) ? values.stiffness.value.value : -1.0;
}

std::string filterName() {
    return host::SelectFilter::instance().filterName();
}

TEST(ConnectionEdit, ASpringTakesItsNewNameAndStiffnessAsOneStepThatUndoes) {
    ConnectorBench model;
    const auto spring = model.makeSpring(1000.0);
    ASSERT_TRUE(spring);
    const icu::UnicodeString defaultName = spring->getName();
    const auto before = model.bench.fingerprint();
    const auto steps = model.bench.undoStack().undoCount();

    auto tool = model.editor(spring);
    ASSERT_TRUE(tool.isRunning());
    EXPECT_EQ(model.data->getConnectionType(), "spring");
    EXPECT_EQ(model.data->getSpringStiffness().value.value, 1000.0);
    EXPECT_FALSE(model.data->isAutoAppliedMode());
    EXPECT_TRUE(spring->isBeingEdited());
    EXPECT_EQ(filterName(), "CONNECTOR_STAGE_SINGLE_1");
    EXPECT_EQ(model.firstEnd()->getCurrentStage(), SelectionButton);
    // The stored ends are the tool's picks again.
    EXPECT_TRUE(model.firstEnd()->isStagePopulated(SelectionButton));
    EXPECT_TRUE(model.secondEnd()->isStagePopulated(SelectionButton));

    ASSERT_TRUE(tool.set(key::Name, icu::UnicodeString(u"Spring-A")).isOk());
    ASSERT_TRUE(tool.set(key::SpringStiffness, typedStiffness(2000.0)).isOk());
    ASSERT_TRUE(tool.apply().isOk());
    EXPECT_EQ(model.bench.undoStack().undoCount(), steps + 1);
    EXPECT_EQ(spring->getName(), u"Spring-A");
    EXPECT_EQ(stiffnessOf(spring), 2000.0);
    EXPECT_EQ(model.connectors().size(), 1U);
    const auto after = model.bench.fingerprint();

    // Ending the edit leaves the model as the edit made it: the browser shows the new name already.
    ASSERT_TRUE(tool.terminate().isOk());
    EXPECT_FALSE(spring->isBeingEdited());
    EXPECT_EQ(model.bench.undoStack().undoCount(), steps + 1);
    EXPECT_EQ(model.bench.fingerprint(), after);
    ASSERT_TRUE(model.bench.undo());
    EXPECT_EQ(spring->getName(), defaultName);
    EXPECT_EQ(stiffnessOf(spring), 1000.0);
    EXPECT_EQ(model.bench.fingerprint(), before);
    ASSERT_TRUE(model.bench.redo());
    EXPECT_EQ(spring->getName(), u"Spring-A");
    EXPECT_EQ(stiffnessOf(spring), 2000.0);
    EXPECT_EQ(model.bench.fingerprint(), after);
}

// The first end's entity as the connector stores it.
host::EntityReference firstEndOf(
    const Zyn::ZynSmartPointer<modeling::IConnectionEntityInterface>& connector) {
    const auto data = connector->getConnectionData();
    return data.first.entities.empty() ? host::EntityReference() : data.first.entities.front().reference();
}

// While a connector is edited its picks wait for the confirmation, which writes them to it.
TEST(ConnectionEdit, ARepickedEndIsWrittenAndEscapeTakesTheStoredEndsBack) {
    ConnectorBench model;
    const auto spring = model.makeSpring(1000.0);
    ASSERT_TRUE(spring);
    const auto stored = firstEndOf(spring);
    ASSERT_TRUE(stored == model.plate.vertex(1));
    {
        auto tool = model.editor(spring);
        ASSERT_TRUE(tool.pick(model.plate.vertex(3)).isOk());
        EXPECT_EQ(filterName(), "CONNECTOR_STAGE_SINGLE_1");
        ASSERT_TRUE(tool.key(host::GestureKeyCode::Escape).isOk());
        EXPECT_TRUE(spring->isBeingEdited());
        EXPECT_FALSE(model.data->isAutoAppliedMode());
        EXPECT_EQ(filterName(), "CONNECTOR_STAGE_SINGLE_1");
        ASSERT_TRUE(tool.set(key::SpringStiffness, typedStiffness(1500.0)).isOk());
        ASSERT_TRUE(tool.apply().isOk());
        EXPECT_EQ(stiffnessOf(spring), 1500.0);
        EXPECT_TRUE(firstEndOf(spring) == stored);
        ASSERT_TRUE(tool.terminate().isOk());
    }
    auto tool = model.editor(spring);
    ASSERT_TRUE(tool.pick(model.plate.vertex(3)).isOk());
    ASSERT_TRUE(tool.apply().isOk());
    EXPECT_TRUE(firstEndOf(spring) == model.plate.vertex(3));
    ASSERT_TRUE(model.bench.undo());
    EXPECT_TRUE(firstEndOf(spring) == stored);
}

// The edited connector's ends stay on its part: a pick elsewhere is refused at once while every
// pick applies, and at the confirmation otherwise, until an end's approach changes.
TEST(ConnectionEdit, PicksOffTheConnectorsPartAreRefusedUntilAnApproachChanges) {
    ConnectorBench model;
    const auto other = model.bench.addPlate("Other", {10, 10, 2}, {0, 0, 20});
    const auto spring = model.makeSpring(1000.0);
    ASSERT_TRUE(spring);
    auto tool = model.editor(spring);
    const auto before = model.bench.fingerprint();
    const auto steps = model.bench.undoStack().undoCount();

    ASSERT_TRUE(tool.pick(other.vertex(1)).isOk());
    (void)tool.apply();
    EXPECT_EQ(model.lastMessage().key, "170203");
    EXPECT_EQ(model.lastMessage().severity, host::Severity::Error);
    EXPECT_TRUE(host::AtMouseInstruction::instance().isError());
    EXPECT_EQ(model.bench.fingerprint(), before);
    EXPECT_EQ(model.bench.undoStack().undoCount(), steps);

    ASSERT_TRUE(tool.key(host::GestureKeyCode::Escape).isOk());
    ASSERT_TRUE(tool.set(key::LightingBolt, true).isOk());
    (void)tool.pick(other.vertex(1));
    EXPECT_EQ(model.lastMessage().key, "170208");
    EXPECT_EQ(filterName(), "CONNECTOR_STAGE_SINGLE_1");
    ASSERT_TRUE(tool.pick(model.plate.vertex(3)).isOk());
    EXPECT_EQ(filterName(), "CONNECTOR_STAGE_SINGLE_2");
    (void)tool.pick(other.vertex(2));
    EXPECT_EQ(model.lastMessage().key, "170208");
    EXPECT_EQ(filterName(), "CONNECTOR_STAGE_SINGLE_2");
    EXPECT_EQ(model.bench.fingerprint(), before);
    EXPECT_EQ(model.bench.undoStack().undoCount(), steps);

    // Once the first end's approach changed, the ends are the user's to pick anywhere; Apply still
    // keeps the connector on its own part.
    ASSERT_TRUE(tool.set(key::End1Approach, true).isOk());
    ASSERT_TRUE(tool.set(key::End1Approach, false).isOk());
    ASSERT_TRUE(tool.set(key::LightingBolt, true).isOk());
    EXPECT_EQ(filterName(), "CONNECTOR_STAGE_SINGLE_1");
    ASSERT_TRUE(tool.pick(other.vertex(1)).isOk());
    EXPECT_EQ(filterName(), "CONNECTOR_STAGE_SINGLE_2");
    ASSERT_TRUE(tool.key(host::GestureKeyCode::Escape).isOk());
    ASSERT_TRUE(tool.set(key::LightingBolt, false).isOk());
    ASSERT_TRUE(tool.pick(other.vertex(1)).isOk());
    (void)tool.apply();
    EXPECT_EQ(model.lastMessage().key, "170203");
    EXPECT_EQ(model.bench.fingerprint(), before);
    EXPECT_EQ(model.bench.undoStack().undoCount(), steps);
}

// The panel shows an edited spring's angles, but one that was never turned stays so through an edit.
TEST(ConnectionEdit, ASpringNeverTurnedStaysSoThroughAnEdit) {
    ConnectorBench model;
    const auto spring = model.makeSpring(1000.0);
    ASSERT_TRUE(spring);
    auto tool = model.editor(spring);
    ASSERT_TRUE(tool.set(key::SpringStiffness, typedStiffness(3000.0)).isOk());
    ASSERT_TRUE(tool.apply().isOk());
    EXPECT_EQ(stiffnessOf(spring), 3000.0);
    const auto connection = as<Zyn::EOM::IEOMConnectionInterface>(Zyn::ZynIService(spring));
    ASSERT_TRUE(connection);
    EXPECT_FALSE(connection->hasOrientation());
}

// A connector taken out of the model while it is edited, by an undo or by a deletion, takes the
// edit with it: Apply changes nothing and says so, and the tool makes new connectors from there on.
TEST(ConnectionEdit, AnApplyAfterTheEditedConnectorLeftChangesNothingAndEndsTheEdit) {
    for (const bool byUndo : {true, false}) {
        SCOPED_TRACE(byUndo ? "undo" : "deletion");
        ConnectorBench model;
        const auto spring = model.makeSpring(1000.0);
        ASSERT_TRUE(spring);
        const icu::UnicodeString name = spring->getName();
        auto tool = model.editor(spring);
        ASSERT_TRUE(tool.set(key::SpringStiffness, typedStiffness(2000.0)).isOk());
        const auto entity = as<drovek::vorla::appfw::IEntityInterface>(Zyn::ZynIService(spring));
        if (byUndo) {
            ASSERT_TRUE(model.bench.undo());
        } else {
            ASSERT_TRUE(model.bench.deleteEntity(entity->getEntityReference()).isOk());
        }
        const auto before = model.bench.fingerprint();
        const auto steps = model.bench.undoStack().undoCount();
        (void)tool.apply();
        EXPECT_EQ(model.bench.undoStack().undoCount(), steps);
        EXPECT_EQ(model.bench.fingerprint(), before);
        EXPECT_EQ(model.lastMessage().key, "MSG_EDITED_OBJECT_GONE");
        ASSERT_EQ(model.lastMessage().arguments.size(), 1U);
        std::string shown;
        std::string expected;
        EXPECT_EQ(model.lastMessage().arguments[0].toUTF8String(shown), name.toUTF8String(expected));
        EXPECT_EQ(model.lastMessage().severity, host::Severity::Error);
        EXPECT_FALSE(spring->isBeingEdited());

        // The panel shows a new connector's values, and two picks make one.
        EXPECT_TRUE(model.data->isAutoAppliedMode());
        ASSERT_TRUE(tool.pick(model.plate.vertex(3)).isOk());
        ASSERT_TRUE(tool.pick(model.plate.vertex(4)).isOk());
        EXPECT_EQ(model.connectors().size(), 1U);
        EXPECT_EQ(model.bench.undoStack().undoCount(), steps + 1);
    }
}

}  // namespace

namespace {

// The edit command the browser opens a connector with shows the connection panel: a value of a
// kind its field does not take is refused there, and a good one reaches the spring.
TEST(ConnectionEdit, TheEditCommandOpensTheConnectionPanel) {
    ConnectorBench model;
    const auto spring = model.makeSpring(1000.0);
    ASSERT_TRUE(spring);
    auto tool = model.bench.startToolOn(
        host::commandname::InitEditConnectionCmd,
        as<drovek::vorla::appfw::IEntityInterface>(Zyn::ZynIService(spring))->getEntityReference());
    ASSERT_TRUE(tool.isRunning());
    EXPECT_TRUE(spring->isBeingEdited());
    EXPECT_FALSE(tool.set(key::SpringStiffness, icu::UnicodeString(u"stiff")).isOk());
    ASSERT_TRUE(tool.set(key::SpringStiffness, typedStiffness(1500.0)).isOk());
    ASSERT_TRUE(tool.apply().isOk());
    EXPECT_EQ(stiffnessOf(spring), 1500.0);
    ASSERT_TRUE(tool.terminate().isOk());
    EXPECT_FALSE(spring->isBeingEdited());
}

}  // namespace
