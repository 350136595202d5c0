// The connection tool as a user drives it through the loaded library: a spring between two vertices
// made at once, a rigid link confirmed pick by pick, the picks it refuses, undo and redo, the
// host's refusals, and the edit of a connector.

#include <gtest/gtest.h>

#include <string>

#include "host/api/commands/cmdinvoker.h"
#include "host/api/messages/localstr.h"
#include "host/api/model/connectionrecords.h"
#include "host/api/model/connections.h"
#include "host/api/model/panelkeys.h"
#include "host/api/model/propertykeys.h"
#include "host/api/model/typekeys.h"
#include "host/api/panels/atmouseinstruction.h"
#include "host/api/selection/selectfilter.h"
#include "host/api/session/servicehelper.h"
#include "host/api/utilities/databunch.h"
#include "host/workbench/workbench.h"
#include "plugins/modelingplugin/api/iconnectiondatainterface.h"
#include "plugins/modelingplugin/api/zynibizlogicinterface.h"
#include "plugins/modelingplugin/api/zyniconnectionbizlogicinterface.h"

namespace {

namespace modeling = drovek::vorla::plugin::modeling;
using modeling::SettedFloatValueWraper;

constexpr const char* toolCommand = "ConnectionGestureCmd";
constexpr std::uint16_t stiffnessQuantity = 336;

struct ConnectorBench {
    host::Workbench bench;
    host::BenchPart plate = bench.addPlate("Plate", {100, 50, 2});
    Zyn::ZynSmartPointer<modeling::IConnectionDataInterface> data;

    ConnectorBench() {
        Zyn::ZynSmartPointer<modeling::ZynIBizLogicInterface> registry;
        registry.narrowFrom(bench.registry().target(), false);
        data.narrowFrom(registry->getFeatureDataService(toolCommand).target(), false);
    }

    std::vector<Zyn::ZynSmartPointer<modeling::IConnectionEntityInterface>> connectors() {
        std::vector<Zyn::ZynSmartPointer<modeling::IConnectionEntityInterface>> found;
        for (const auto& entity : host::ServiceHelper::getEntityFactory()->getEntitiesOfType(
                 icu::UnicodeString(host::entitytype::Connection))) {
            Zyn::ZynSmartPointer<modeling::IConnectionEntityInterface> connector;
            connector.narrowFrom(entity.target(), false);
            found.push_back(connector);
        }
        return found;
    }
    const host::ShownMessage& lastMessage() const { return bench.messages().back(); }
};

std::string instruction() {
    return host::AtMouseInstruction::instance().key();
}

TEST(ConnectionJourney, ASpringBetweenTwoVerticesIsMadeAtOnceAndUndoneAndRedone) {
    ConnectorBench model;
    ASSERT_TRUE(model.data);
    const auto before = model.bench.fingerprint();
    auto tool = model.bench.startTool(toolCommand);
    EXPECT_EQ(host::SelectFilter::instance().filterName(), "CONNECTOR_STAGE_SINGLE_1");
    EXPECT_EQ(instruction(), "170101");
    EXPECT_EQ(host::AtMouseInstruction::instance().cursor(), "DIRECT_APP_REGION_CURSOR_SPRING.cur");
    EXPECT_EQ(host::AtMouseInstruction::instance().icon(), "connector_spring.png");
    model.data->setSpringStiffness("panel", SettedFloatValueWraper(true, 1000.0, stiffnessQuantity));

    ASSERT_TRUE(tool.pick(model.plate.vertex(1)).isOk());
    EXPECT_EQ(host::SelectFilter::instance().filterName(), "CONNECTOR_STAGE_SINGLE_2");
    EXPECT_EQ(instruction(), "170102");
    EXPECT_TRUE(model.connectors().empty());
    ASSERT_TRUE(tool.pick(model.plate.vertex(2)).isOk());

    const auto connectors = model.connectors();
    ASSERT_EQ(connectors.size(), 1U);
    const auto& spring = connectors.front();
    EXPECT_EQ(spring->getName(), host::LocalStr("DEFAULT_NAME_CONNECTOR").getUStr());
    EXPECT_EQ(spring->getConnectorType(), host::entitytype::ConnectionSpring);
    modeling::SpringValues values;
    ASSERT_TRUE(spring->getKindValues() >>= values);
    EXPECT_EQ(values.stiffness.value.value, 1000.0);
    EXPECT_EQ(spring->getParent()->getTypeName(), host::entitytype::ConnectorsGroup);
    EXPECT_EQ(model.lastMessage().key, "CONNECTOR_MSG_CREATED");
    EXPECT_EQ(model.lastMessage().severity, host::Severity::Info);
    EXPECT_EQ(model.bench.undoStack().undoLabel(),
              host::LocalStr("CONNECTOR_MSG_CREATED_UR")
                  .format(host::LocalStr("Connector_Spring_Label").getUStr(), spring->getName())
                  .getUStr());
    // The tool starts a new connector.
    EXPECT_EQ(host::SelectFilter::instance().filterName(), "CONNECTOR_STAGE_SINGLE_1");
    EXPECT_FALSE(model.data->getAlpha().isSet);

    const auto after = model.bench.fingerprint();
    ASSERT_TRUE(model.bench.undo());
    EXPECT_EQ(model.bench.fingerprint(), before);
    ASSERT_TRUE(model.bench.redo());
    EXPECT_EQ(model.bench.fingerprint(), after);
}

TEST(ConnectionJourney, PicksThatRepeatAnEndOrSpanPartsAreRefusedAndChangeNothing) {
    ConnectorBench model;
    const auto other = model.bench.addPlate("Other", {10, 10, 2}, {0, 0, 20});
    auto tool = model.bench.startTool(toolCommand);
    ASSERT_TRUE(tool.pick(model.plate.vertex(1)).isOk());
    const auto before = model.bench.fingerprint();
    const auto steps = model.bench.undoStack().undoCount();
    (void)tool.pick(model.plate.vertex(1));
    EXPECT_EQ(model.lastMessage().key, "170201");
    EXPECT_EQ(model.lastMessage().severity, host::Severity::Error);
    EXPECT_TRUE(host::AtMouseInstruction::instance().isError());
    EXPECT_EQ(host::SelectFilter::instance().filterName(), "CONNECTOR_STAGE_SINGLE_2");
    EXPECT_EQ(model.bench.fingerprint(), before);
    EXPECT_EQ(model.bench.undoStack().undoCount(), steps);

    ASSERT_TRUE(tool.key(host::GestureKeyCode::Escape).isOk());
    EXPECT_EQ(host::SelectFilter::instance().filterName(), "CONNECTOR_STAGE_SINGLE_1");
    host::EntityReferenceSequence spanning;
    spanning.push_back(model.plate.face(1));
    spanning.push_back(other.face(1));
    (void)tool.pickFromBrowser(spanning);
    EXPECT_EQ(model.lastMessage().key, "170203");
    EXPECT_EQ(host::SelectFilter::instance().filterName(), "CONNECTOR_STAGE_SINGLE_1");
    EXPECT_EQ(model.bench.fingerprint(), before);
}

TEST(ConnectionJourney, ATypedLocationTakesThreeNumbers) {
    ConnectorBench model;
    model.data->setEnd1Approach("panel", true);
    auto tool = model.bench.startTool(toolCommand);
    EXPECT_EQ(host::SelectFilter::instance().filterName(), "CONNECTOR_STAGE_REGION_1");
    ASSERT_TRUE(tool.pick(model.plate.topFace()).isOk());
    EXPECT_EQ(host::SelectFilter::instance().filterName(), "CONNECTOR_STAGE_LOCATION_1");
    const auto before = model.bench.fingerprint();
    Zyn::ZynSequence<double> two;
    two.push_back(1.0);
    two.push_back(2.0);
    (void)tool.set(host::panelkey::connection::CoordValue, Zyn::ZynAny_22_3(two));
    EXPECT_EQ(model.lastMessage().key, "170206");
    EXPECT_EQ(model.lastMessage().severity, host::Severity::Error);
    EXPECT_EQ(host::SelectFilter::instance().filterName(), "CONNECTOR_STAGE_LOCATION_1");
    EXPECT_EQ(model.bench.fingerprint(), before);
}

TEST(ConnectionJourney, ARigidLinkConfirmedPickByPickIsAppliedOnceBothEndsAreGiven) {
    ConnectorBench model;
    (void)model.data->setAutoAppliedMode("panel", false);
    model.data->setConnectionType("panel", "rigid link");
    auto tool = model.bench.startTool(toolCommand);
    EXPECT_EQ(instruction(), "170111");
    ASSERT_TRUE(tool.pick(model.plate.vertex(1)).isOk());
    EXPECT_EQ(host::SelectFilter::instance().filterName(), "CONNECTOR_STAGE_SINGLE_1");
    Zyn::ZynSmartPointer<modeling::ZynIConnectionBizLogicInterface> service;
    Zyn::ZynSmartPointer<modeling::ZynIBizLogicInterface> registry;
    registry.narrowFrom(model.bench.registry().target(), false);
    service.narrowFrom(registry->getFeatureService(toolCommand).target(), false);
    ASSERT_TRUE(service);
    model.bench.act([&] { (void)service->confirmSelection(); });
    EXPECT_EQ(instruction(), "170112");
    ASSERT_TRUE(tool.pick(model.plate.vertex(3)).isOk());
    model.bench.act([&] { (void)service->confirmSelection(); });
    const auto connectors = model.connectors();
    ASSERT_EQ(connectors.size(), 1U);
    EXPECT_EQ(connectors.front()->getConnectorType(), host::entitytype::ConnectionRigidLink);
    EXPECT_EQ(model.lastMessage().arguments.front(), host::LocalStr("170010").getUStr());
}

TEST(ConnectionJourney, TheHostRefusesABundleWithoutItsValuesOrOfAnUnknownKind) {
    ConnectorBench model;
    const auto before = model.bench.fingerprint();
    const auto steps = model.bench.undoStack().undoCount();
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
    model.bench.act(
        [&] { unknown = host::CmdInvoker("CreateConnectionCmd2", "Drovek.ModelingPlugin").invoke(bundle); });
    EXPECT_FALSE(unknown.isOk());
    modeling::DataBunch withoutValues;
    withoutValues.setValue(host::connectionkey::Type, std::string("spring"));
    Zyn::ZynResult_22_3 missing;
    model.bench.act([&] {
        missing = host::CmdInvoker("CreateConnectionCmd2", "Drovek.ModelingPlugin").invoke(withoutValues);
    });
    EXPECT_FALSE(missing.isOk());
    EXPECT_EQ(model.bench.fingerprint(), before);
    EXPECT_EQ(model.bench.undoStack().undoCount(), steps);
}

}  // namespace
