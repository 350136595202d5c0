// The loads a deck's load cards make through the loaded library: pressures on shell elements and
// solid faces.

#include "tests/import/importfixture.h"

#include "host/api/keys/enforcedmotion.h"

namespace importtest {

namespace {

constexpr std::uint32_t MetresKilogramsSeconds = 2;
constexpr double PascalInModelUnits = 1e-6;

// What an imported load event applies: its one definition and the mesh items of its regions.
struct AppliedLoad {
    std::string name;
    double magnitude = 0.0;
    std::uint16_t unit = 0;
    std::vector<host::MeshItem> items;
};

std::vector<AppliedLoad> pressuresOf(
    const std::vector<Zyn::ZynSmartPointer<Zyn::EOM::IEOMModelLoadEventInterface>>& events) {
    std::vector<AppliedLoad> loads;
    for (const auto& event : events) {
        AppliedLoad load;
        load.name = utf8(event->getName());
        const auto definitions = event->getLoadDefinitionSet()->getDefinitions();
        Zyn::ZynSmartPointer<Zyn::EOM::IEOMUniformDistributedLoadInterface> pressure;
        if (definitions.empty()) {
            continue;
        }
        pressure.narrowFrom(definitions[0].target(), false);
        load.magnitude = pressure->getMagnitude().value;
        load.unit = pressure->getMagnitude().unitCode;
        for (const auto& application : event->getApplications()) {
            Zyn::ZynSmartPointer<Zyn::EOM::IEOMApplyAppRegLoadInterface> apply;
            apply.narrowFrom(application.target(), false);
            for (const auto& reference :
                 host::PluginHelper::getReferencedObjectFromAttachmentRegion(apply->getRegions())) {
                load.items.push_back(host::meshItemOf(reference).value());
            }
        }
        loads.push_back(load);
    }
    return loads;
}

// The names of the load events the first event of a scenario's first step switches on.
std::vector<std::string> switchedOnLoads(const EntityPointer& scenarioEntity) {
    Zyn::ZynSmartPointer<Zyn::EOM::IEOMScenarioInterface> scenario;
    scenario.narrowFrom(scenarioEntity.target(), false);
    Zyn::EOM::IEOMObjectSequence loadEvents;
    Zyn::EOM::IEOMObjectSequence loads;
    scenario->getSteps()[0]->getEvents()[0]->getLoadActivations(loadEvents, loads);
    std::vector<std::string> names;
    for (const auto& event : loadEvents) {
        names.push_back(utf8(event->getName()));
    }
    return names;
}

}  // namespace

// PLOAD4 cards of one set and pressure become one pressure load on their shell elements, in the
// model's units; a card with differing corner pressures takes their mean; a solid's card loads the
// face its corner grids name. Undo takes them away; a deselected count makes none.
TEST_F(Import, PressuresComeFromTheirCardsOnShellsAndSolidFaces) {
    constexpr std::uint32_t TopOfHexahedron = 5;  // its +Z side
    auto deck = Plate;
    deck.insert(deck.find("ENDDATA"), Bracket +
                                          "PLOAD4,1,1,2.5\nPLOAD4,1,2,2.5\nPLOAD4,2,2,1.,1.,1.,5.\n"
                                          "PLOAD4,1,101,7.,,,,105,107\n");
    const auto path = write("plate.bdf", deck);
    const auto before = bench_.fingerprint();
    ASSERT_EQ(import(path, PartPerFile, MetresKilogramsSeconds).status(), 0);

    const auto loads = pressuresOf(
        entitiesOf<Zyn::EOM::IEOMModelLoadEventInterface>(host::entitytype::ModelLoadEventPressure));
    ASSERT_EQ(loads.size(), 3U);
    EXPECT_EQ(loads[0].name, "plate pressure 1");
    EXPECT_NEAR(loads[0].magnitude, 2.5 * PascalInModelUnits, 1e-18);
    EXPECT_EQ(loads[0].unit, host::UnitCode::Pressure);
    ASSERT_EQ(loads[0].items.size(), 2U);
    EXPECT_EQ(loads[0].items[0].kind, host::MeshItemKind::Element);
    EXPECT_EQ(loads[0].items[0].id, 1);
    EXPECT_EQ(loads[0].items[1].id, 2);
    EXPECT_EQ(loads[1].name, "plate pressure 1 (2)");
    ASSERT_EQ(loads[1].items.size(), 1U);
    EXPECT_EQ(loads[1].items[0].kind, host::MeshItemKind::ElementFace);
    EXPECT_EQ(loads[1].items[0].id, 101);
    EXPECT_EQ(loads[1].items[0].side, TopOfHexahedron);
    EXPECT_NEAR(loads[1].magnitude, 7.0 * PascalInModelUnits, 1e-18);
    EXPECT_EQ(loads[2].name, "plate pressure 2");
    EXPECT_NEAR(loads[2].magnitude, 2.0 * PascalInModelUnits, 1e-18);
    EXPECT_NE(bench_.describeBrowser().find("plate pressure 2"), std::string::npos);

    ASSERT_TRUE(bench_.undo());
    EXPECT_EQ(bench_.fingerprint(), before);

    EXPECT_TRUE(importLeavingOut(path, u"PLOAD4").isOk());
    EXPECT_TRUE(
        entitiesOf<Zyn::EOM::IEOMModelLoadEventInterface>(host::entitytype::ModelLoadEventPressure).empty());
}

// A LOAD card combines load sets: each card of a listed set counts again in the combination, scaled
// by the combination's scale times the set's; the case control's "LOAD =" naming the combination
// switches on its loads alone.
TEST_F(Import, ALoadCombinationScalesTheSetsItLists) {
    auto deck = Plate;
    const std::string selected = "LOAD = 1";
    deck.replace(deck.find(selected), selected.size(), "LOAD = 10");
    deck.insert(deck.find("ENDDATA"), "LOAD,10,2.,1.5,1,3.,2\nGRAV,2,,9.81,0.,0.,-1.\nPLOAD4,2,1,1.\n");
    ASSERT_EQ(import(write("plate.bdf", deck)).status(), 0);

    const auto forces =
        entitiesOf<Zyn::EOM::IEOMModelLoadEventInterface>(host::entitytype::ModelLoadEventForceMoment);
    ASSERT_EQ(forces.size(), 2U);
    std::map<std::string, double> forceZ;
    for (const auto& event : forces) {
        Zyn::ZynSmartPointer<Zyn::EOM::IEOMForceMomentLoadInterface> force;
        force.narrowFrom(event->getLoadDefinitionSet()->getDefinitions()[0].target(), false);
        forceZ[utf8(event->getName())] = force->getComponent(host::LoadComponent::ForceZ).value.value;
    }
    EXPECT_EQ(forceZ, (std::map<std::string, double>{{"plate load 1", -10.0}, {"plate load 10", -30.0}}));
    std::map<std::string, double> gravity;
    for (const auto& load : entitiesOf<modeling::IGravityEntityInterface>(host::entitytype::GravityLoad)) {
        gravity[utf8(load->getName())] = load->getMagnitude().value;
    }
    ASSERT_EQ(gravity.size(), 2U);
    EXPECT_NEAR(gravity["plate gravity 2"], 9.81, 1e-12);
    EXPECT_NEAR(gravity["plate gravity 10"], 9.81 * 6.0, 1e-12);
    const auto pressures = pressuresOf(
        entitiesOf<Zyn::EOM::IEOMModelLoadEventInterface>(host::entitytype::ModelLoadEventPressure));
    ASSERT_EQ(pressures.size(), 2U);
    EXPECT_EQ(pressures[0].name, "plate pressure 2");
    EXPECT_EQ(pressures[1].name, "plate pressure 10");
    EXPECT_EQ(pressures[1].magnitude, 6.0);

    const auto scenarios = scenariosOf(host::entitytype::StaticScenario);
    ASSERT_EQ(scenarios.size(), 1U);
    EXPECT_EQ(switchedOnLoads(scenarios[0]),
              (std::vector<std::string>{"plate load 10", "plate pressure 10", "plate gravity 10"}));
}

// SPCD cards enforce displacements of their load set, and SPC entries with a displacement those of
// their constraint set: each becomes an enforced displacement of the components its cards give, in
// the model's units (rotations in radians), at its grid's node; an SPC entry of no displacement
// still holds its grid. The scenario switches each on by the set the case control selects.
TEST_F(Import, EnforcedDisplacementsComeFromSpcdAndSpcCards) {
    auto deck = Plate;
    deck.insert(deck.find("ENDDATA"), "SPCD,1,3,3,-.5\nSPC,1,6,124,2.,5,3,0.\nSPCD,2,3,1,1.\n");
    const auto path = write("plate.bdf", deck);
    const auto before = bench_.fingerprint();
    ASSERT_EQ(import(path, PartPerFile, MetresKilogramsSeconds).status(), 0);

    std::map<std::string, std::vector<std::string>> enforced;
    const auto factory = host::ServiceHelper::getEntityFactory();
    for (const auto& event :
         entitiesOf<Zyn::EOM::IEOMModelLoadEventInterface>(host::entitytype::ModelLoadEventEnforcedMotion)) {
        const auto definition =
            factory->getEntityForObject(event->getLoadDefinitionSet()->getDefinitions()[0]);
        auto& values = enforced[utf8(event->getName())];
        for (const char* key : {host::definitionkey::TX, host::definitionkey::TY, host::definitionkey::TZ,
                                host::definitionkey::RX, host::definitionkey::RY, host::definitionkey::RZ}) {
            Zyn::ZynAny_22_3 value;
            modeling::SettedFloatValueWraper component;
            ASSERT_TRUE(definition->getProperty(key, value).isOk());
            ASSERT_TRUE(value >>= component);
            values.push_back(component.isSet ? std::to_string(component.value.value) : "-");
        }
        Zyn::ZynSmartPointer<Zyn::EOM::IEOMApplyAppRegLoadInterface> apply;
        apply.narrowFrom(event->getApplications()[0].target(), false);
        values.push_back("at " + std::to_string(nodesOfRegions(apply->getRegions()).at(0)));
    }
    using Values = std::vector<std::string>;
    EXPECT_EQ(enforced, (std::map<std::string, Values>{
                            {"plate displacement 1", Values{"-", "-", "-500.000000", "-", "-", "-", "at 3"}},
                            {"plate displacement 2", Values{"1000.000000", "-", "-", "-", "-", "-", "at 3"}},
                            {"plate constraint displacement 1",
                             Values{"2000.000000", "2000.000000", "-", "2.000000", "-", "-", "at 6"}}}));
    std::vector<std::string> held;
    for (const auto& event :
         entitiesOf<Zyn::EOM::IEOMModelConstraintEventInterface>(host::entitytype::ModelConstraintEvent)) {
        held.push_back(utf8(event->getName()));
    }
    EXPECT_EQ(held,
              (std::vector<std::string>{"plate constraint 1 dofs 3", "plate constraint 1 dofs 123456"}));

    const auto scenarios = scenariosOf(host::entitytype::StaticScenario);
    ASSERT_EQ(scenarios.size(), 1U);
    EXPECT_EQ(switchedOnLoads(scenarios[0]), (std::vector<std::string>{"plate load 1", "plate displacement 1",
                                                                       "plate constraint displacement 1"}));

    ASSERT_TRUE(bench_.undo());
    EXPECT_EQ(bench_.fingerprint(), before);
    EXPECT_TRUE(importLeavingOut(path, u"SPCD").isOk());
    EXPECT_EQ(
        entitiesOf<Zyn::EOM::IEOMModelLoadEventInterface>(host::entitytype::ModelLoadEventEnforcedMotion)
            .size(),
        1U);
}

}  // namespace importtest
