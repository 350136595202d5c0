// Connector cards of an imported deck become the model's connectors, as the connection tool makes
// them, in the import's one undo step; and the assemblies the import filled are walked for them.

#include "host/api/connections/connectionrecords.h"
#include "host/api/connections/connections.h"
#include "host/api/keys/connections.h"
#include "host/parts/partobjects.h"
#include "tests/import/importfixture.h"

namespace importtest {
namespace {

using modeling::IConnectionEntityInterface;
using ConnectorPointer = Zyn::ZynSmartPointer<IConnectionEntityInterface>;

// The plate with a free grid above it, tied to the plate by each kind of connector card.
std::string connectedPlate() {
    auto deck = Plate;
    deck.insert(deck.find("ENDDATA"),
                "GRID,7,,50.,25.,20.\n"
                "RBE2,10,7,123456,1,2,3\n"
                "RBE3,11,,7,123456,1.0,123,4,5,+\n+,6\n"
                "CELAS1,12,5,1,1,7,1\nPELAS,5,1000.,,,8,3000.\n"
                "CELAS2,13,2000.,3,4,7,4\n"
                "CBUSH,14,6,6,7,,,,0\nPBUSH,6,K,10.,20.,30.,40.,50.,60.,+\n+,,B,1.,2.,3.,4.,5.,6.\n");
    return deck;
}

std::vector<std::int32_t> nodesOf(const std::vector<host::ConnectorPick>& picks) {
    std::vector<std::int32_t> nodes;
    for (const auto& pick : picks) {
        if (const auto item = host::meshItemOf(pick.reference())) {
            nodes.push_back(item->id);
        }
    }
    return nodes;
}

ConnectorPointer named(const std::vector<ConnectorPointer>& connectors, const std::string& name) {
    for (const auto& connector : connectors) {
        if (utf8(connector->getName()) == name) {
            return connector;
        }
    }
    return {};
}

template <typename Record>
Record valuesOf(const ConnectorPointer& connector) {
    Record record;
    EXPECT_TRUE(connector->getKindValues() >>= record) << utf8(connector->getName());
    return record;
}

// Each kind of card makes its kind of connector between the nodes of its grids, with its values,
// under the plate's connector group in the browser; undo takes them all away and redo brings them
// back.
TEST_F(Import, ConnectorCardsMakeConnectorsOfTheirKinds) {
    const auto path = write("plate.bdf", connectedPlate());
    const auto before = bench_.fingerprint();
    ASSERT_EQ(import(path).status(), 0);
    const auto after = bench_.fingerprint();

    const auto connectors = entitiesOf<IConnectionEntityInterface>(host::entitytype::Connection);
    ASSERT_EQ(connectors.size(), 5U);
    const auto rigid = named(connectors, "plate rigid link 10");
    const auto distributing = named(connectors, "plate distributing link 11");
    const auto spring1 = named(connectors, "plate spring 12");
    const auto spring2 = named(connectors, "plate spring 13");
    const auto bushing = named(connectors, "plate bushing 14");
    ASSERT_TRUE(rigid && distributing && spring1 && spring2 && bushing);

    EXPECT_EQ(rigid->getConnectorType(), host::entitytype::ConnectionRigidLink);
    EXPECT_EQ(distributing->getConnectorType(), host::entitytype::ConnectionRigidLink);
    EXPECT_EQ(spring1->getConnectorType(), host::entitytype::ConnectionSpring);
    EXPECT_EQ(bushing->getConnectorType(), host::entitytype::ConnectionBushing);
    EXPECT_EQ(utf8(rigid->getDescription()), "RBE2 10");

    // The spread end stands in the middle of its grids and spreads over them: rigidly for an RBE2,
    // distributing for an RBE3.
    const auto rigidEnds = rigid->getConnectionData();
    EXPECT_EQ(nodesOf(rigidEnds.first.entities), (std::vector<std::int32_t>{7}));
    EXPECT_EQ(nodesOf(rigidEnds.second.region), (std::vector<std::int32_t>{1, 2, 3}));
    EXPECT_EQ(rigidEnds.second.kind, host::ConnectorEndKind::Point);
    EXPECT_TRUE(rigidEnds.second.centred && rigidEnds.second.approach && rigidEnds.second.rigidDistribution);
    EXPECT_EQ(rigidEnds.second.coordinates, (Zyn::ZynDouble3DPoint{50.0, 0.0, 0.0}));
    const auto distributingEnds = distributing->getConnectionData();
    EXPECT_EQ(nodesOf(distributingEnds.second.region), (std::vector<std::int32_t>{4, 5, 6}));
    EXPECT_FALSE(distributingEnds.second.rigidDistribution);

    const auto springEnds = spring1->getConnectionData();
    EXPECT_EQ(nodesOf(springEnds.first.entities), (std::vector<std::int32_t>{1}));
    EXPECT_EQ(nodesOf(springEnds.second.entities), (std::vector<std::int32_t>{7}));
    EXPECT_EQ(valuesOf<modeling::SpringValues>(spring1).stiffness.value.value, 1000.0);
    const auto turning = valuesOf<modeling::SpringValues>(spring2).stiffness.value;
    EXPECT_EQ(turning.value, 2000.0);
    EXPECT_EQ(turning.unitCode, host::UnitCode::RotationalStiffness) << "component 4 turns about x";
    const auto bush = valuesOf<modeling::BushingValues>(bushing).values;
    EXPECT_EQ(bush[0].value.value, 10.0);
    EXPECT_EQ(bush[5].value.value, 60.0);
    EXPECT_EQ(bush[5].value.unitCode, host::UnitCode::RotationalStiffness);
    EXPECT_EQ(bush[6].value.value, 1.0);
    EXPECT_EQ(bush[11].value.unitCode, host::UnitCode::RotationalDamping);

    // Each connector's element has an id of its own, as the connection tool gives one.
    std::vector<std::int64_t> ids;
    for (const auto& connector : connectors) {
        ids.push_back(as<Zyn::EOM::IEOMConnectionInterface>(Zyn::ZynIService(connector))->getElementId());
    }
    std::sort(ids.begin(), ids.end());
    EXPECT_GT(ids.front(), 0);
    EXPECT_EQ(std::adjacent_find(ids.begin(), ids.end()), ids.end());

    const auto group = host::DisplayNodeManager::instance().queryConnectorGroup(
        host::ServiceHelper::getEntityFactory()->getEntityForObject(
            host::pointerTo<Zyn::EOM::IEOMObjectInterface>(parts().front())));
    ASSERT_TRUE(group);
    EXPECT_EQ(group->getChildCount(), 5U);
    EXPECT_NE(bench_.describeBrowser().find("plate bushing 14"), std::string::npos)
        << bench_.describeBrowser();

    ASSERT_TRUE(bench_.undo());
    EXPECT_EQ(bench_.fingerprint(), before);
    EXPECT_TRUE(entitiesOf<IConnectionEntityInterface>(host::entitytype::Connection).empty());
    ASSERT_TRUE(bench_.redo());
    EXPECT_EQ(bench_.fingerprint(), after);
    EXPECT_EQ(entitiesOf<IConnectionEntityInterface>(host::entitytype::Connection).size(), 5U);
}

// Stiffness and damping are given in the file's units and kept in the model's.
TEST_F(Import, ConnectorValuesComeInTheModelsUnits) {
    constexpr std::uint32_t MetresKilogramsSeconds = 2;
    ASSERT_EQ(import(write("plate.bdf", connectedPlate()), PartPerFile, MetresKilogramsSeconds).status(), 0);
    const auto connectors = entitiesOf<IConnectionEntityInterface>(host::entitytype::Connection);
    const auto along = valuesOf<modeling::SpringValues>(named(connectors, "plate spring 12")).stiffness.value;
    EXPECT_NEAR(along.value, 1.0, 1e-12) << "1000 N/m";
    EXPECT_EQ(along.unitCode, host::UnitCode::TranslationalStiffness);
    const auto bush = valuesOf<modeling::BushingValues>(named(connectors, "plate bushing 14")).values;
    EXPECT_NEAR(bush[3].value.value, 40'000.0, 1e-9) << "40 N m per radian";
    EXPECT_NEAR(bush[6].value.value, 1e-3, 1e-15) << "1 N s/m";
}

// With a part per property, a connector between two parts is held by the model's assembly and
// listed under its connector group; a connector whose grid no part took, and a spring grounded at
// one end, make none.
TEST_F(Import, AConnectorBetweenPartsHangsUnderTheAssembly) {
    constexpr std::uint32_t PartPerProperty = 4;
    auto deck = Plate;
    deck.replace(deck.find("CQUAD4,2,1"), std::string("CQUAD4,2,1").size(), "CQUAD4,2,2");
    deck.insert(deck.find("ENDDATA"),
                "PSHELL,2,1,3.\nGRID,7,,50.,25.,20.\nCELAS2,13,2000.,1,1,3,1\nCELAS2,14,5.,7,1,1,1\n"
                "CELAS2,15,5.,1,1\n");
    ASSERT_EQ(import(write("plate.bdf", deck), PartPerProperty).status(), 0);
    ASSERT_EQ(parts().size(), 2U);
    const auto connectors = entitiesOf<IConnectionEntityInterface>(host::entitytype::Connection);
    ASSERT_EQ(connectors.size(), 1U);
    const auto assembly = host::ServiceHelper::getEntityFactory()->getEntityForObject(
        host::pointerTo<Zyn::EOM::IEOMObjectInterface>(&host::ModelBuilder::assembly()));
    const auto group = host::DisplayNodeManager::instance().queryConnectorGroup(assembly);
    ASSERT_TRUE(group);
    ASSERT_TRUE(connectors[0]->getParent());
    EXPECT_EQ(connectors[0]->getParent()->getEntityReference(), group->getEntityReference());
}

// A deselected connector count makes none of its cards.
TEST_F(Import, ADeselectedConnectorCountMakesNoConnector) {
    ASSERT_TRUE(importLeavingOut(write("plate.bdf", connectedPlate()), u"CBUSH").isOk());
    const auto connectors = entitiesOf<IConnectionEntityInterface>(host::entitytype::Connection);
    EXPECT_EQ(connectors.size(), 4U);
    EXPECT_FALSE(named(connectors, "plate bushing 14"));
}

// A malformed connector card refuses the file by its file and line, and nothing is made.
TEST_F(Import, AMalformedConnectorCardIsRefusedByFileAndLine) {
    auto deck = Plate;
    deck.insert(deck.find("ENDDATA"), "CELAS1,12,9,1,1,2,1\n");
    const auto message = refusedMessage("plate.bdf", deck);
    EXPECT_NE(message.find("plate.bdf, line 20: CELAS1 12 names property 9, which no PELAS defines"),
              std::string::npos)
        << message;
}

// The import walks the assembly its files filled: the assembly shows in the browser with the
// instances of both files' parts under it, and undo takes it away with them.
TEST_F(Import, TheAssemblyTheFilesFilledShowsWithTheirInstances) {
    const auto paths = write("plate.bdf", Plate) + ";" + write("bracket.bdf", Bracket);
    const auto before = bench_.describeBrowser();
    ASSERT_EQ(import(paths).status(), 0);
    EXPECT_NE(bench_.describeBrowser().find("tab 0\n  Assembly\n    plate\n    bracket\n"), std::string::npos)
        << bench_.describeBrowser();
    ASSERT_TRUE(bench_.undo());
    EXPECT_EQ(bench_.describeBrowser(), before);
}

}  // namespace
}  // namespace importtest
