// The elements a deck's element cards make through the loaded library, with the beam shapes of
// their property cards.

#include <tuple>

#include "host/api/properties/beams.h"
#include "host/geometry/beamsections.h"
#include "tests/import/importfixture.h"

namespace importtest {

namespace {

constexpr std::uint32_t MetresKilogramsSeconds = 2;

// A frame of a bar with an I section, a beam with its section values, and a bar whose section
// type the catalogue lacks; lengths in millimetres.
const std::string Frame =
    "GRID,1,,0.,0.,0.\nGRID,2,,100.,0.,0.\nGRID,3,,200.,0.,0.\nGRID,4,,300.,0.,0.\n"
    "CBAR,1,1,1,2,0.,1.,0.\nCBEAM,2,2,2,3,0.,1.,0.\nCBAR,3,3,3,4,0.,1.,0.\n"
    "PBARL,1,1,,I,,,,,+\n+,10.,8.,8.,1.,1.,1.\nPBEAM,2,1,20.,100.,50.,5.,30.\n"
    "PBARL,3,1,,XYZ,,,,,+\n+,10.\nMAT1,1,2.1+5,,.3,7.85-9\n";
const std::string FrameInMetres =
    "GRID,1,,0.,0.,0.\nGRID,2,,.1,0.,0.\nGRID,3,,.2,0.,0.\nGRID,4,,.3,0.,0.\n"
    "CBAR,1,1,1,2,0.,1.,0.\nCBEAM,2,2,2,3,0.,1.,0.\nCBAR,3,3,3,4,0.,1.,0.\n"
    "PBARL,1,1,,I,,,,,+\n+,.01,.008,.008,.001,.001,.001\nPBEAM,2,1,2.-5,1.-10,5.-11,5.-12,3.-11\n"
    "PBARL,3,1,,XYZ,,,,,+\n+,.01\nMAT1,1,2.1+11,,.3,7850.\n";

// A six-node triangle and an eight-node quadrilateral beside each other, a ten-node and a
// four-node tetrahedron, and a quadrilateral given by its corners alone.
const std::string HigherOrder =
    "GRID,1,,0.,0.,0.\nGRID,2,,2.,0.,0.\nGRID,3,,2.,2.,0.\nGRID,4,,0.,2.,0.\nGRID,5,,1.,0.,0.\n"
    "GRID,6,,2.,1.,0.\nGRID,7,,1.,2.,0.\nGRID,8,,0.,1.,0.\nGRID,9,,1.,1.,0.\nGRID,10,,0.,0.,2.\n"
    "GRID,11,,0.,0.,1.\nGRID,12,,1.,0.,1.\nGRID,13,,0.,1.,1.\n"
    "CTRIA6,1,1,1,2,3,5,6,9\nCQUAD8,2,1,1,2,3,4,5,6,+\n+,7,8\nCQUAD8,3,1,1,2,3,4\n"
    "CTETRA,4,2,1,2,4,10,5,9,+\n+,8,11,12,13\nCTETRA,5,2,1,2,4,10\n"
    "PSHELL,1,1,1.\nPSOLID,2,1\nMAT1,1,2.1+5,,.3,7.85-9\n";

}  // namespace

// Six-node triangles, eight-node quadrilaterals and ten-node tetrahedra keep all their grids as
// elements of their own shape; the same cards with their corners alone are linear elements.
TEST_F(Import, HigherOrderElementsKeepTheirMiddleNodes) {
    ASSERT_EQ(import(write("plate.bdf", HigherOrder)).status(), 0);
    const auto made = parts();
    ASSERT_EQ(made.size(), 1U);
    const auto& mesh = meshOf(made[0]);
    ASSERT_EQ(mesh.elementCount(), 5U);
    const std::vector<std::pair<host::ElementShape, std::size_t>> expected{{host::ElementShape::Tri6, 6},
                                                                           {host::ElementShape::Quad8, 8},
                                                                           {host::ElementShape::Quad4, 4},
                                                                           {host::ElementShape::Tet10, 10},
                                                                           {host::ElementShape::Tet4, 4}};
    for (std::uint32_t e = 0; e < mesh.elementCount(); ++e) {
        EXPECT_EQ(mesh.shape(e), expected[e].first) << e;
        EXPECT_EQ(mesh.elementNodes(e).size(), expected[e].second) << e;
    }
    // The ten-node tetrahedron's middle grids are where the deck puts them.
    EXPECT_EQ(mesh.elementNodeIds(3), (std::vector<host::NodeId>{1, 2, 4, 10, 5, 9, 8, 11, 12, 13}));
    EXPECT_EQ(mesh.dimension(), 3);
}

// Bars and beams are elements of the part's mesh, each given the beam shape its property card
// makes and the material the card names, in the model's units; undo takes the shapes away.
TEST_F(Import, BarsAndBeamsGetTheShapesOfTheirPropertyCards) {
    using modeling::BeamNumericValue;
    // The same frame in metres: the values read back in millimetres.
    for (const auto units : {BaseUnits, MetresKilogramsSeconds}) {
        const auto& deck = units == BaseUnits ? Frame : FrameInMetres;
        const auto browserBefore = bench_.describeBrowser();
        ASSERT_EQ(import(write("frame.bdf", deck), PartPerFile, units).status(), 0) << units;

        const auto made = parts();
        ASSERT_EQ(made.size(), 1U);
        const auto& mesh = meshOf(made[0]);
        ASSERT_EQ(mesh.elementCount(), 3U);
        for (std::uint32_t e = 0; e < mesh.elementCount(); ++e) {
            EXPECT_EQ(mesh.shape(e), host::ElementShape::Bar2);
        }

        const auto standard =
            entitiesOf<modeling::IBeamShapeStandardEntityInterface>(host::entitytype::BeamShapeStandard);
        ASSERT_EQ(standard.size(), 1U) << units;
        EXPECT_EQ(standard[0]->getShapeType(), static_cast<std::int32_t>(host::SectionForm::I));
        std::vector<double> dimensions;
        for (const auto& dimension : standard[0]->getDimensions()) {
            dimensions.push_back(dimension.value);
            EXPECT_EQ(dimension.unitCode, host::UnitCode::Length);
        }
        ASSERT_EQ(dimensions.size(), 6U);
        const std::vector<double> dimensionsGiven{10, 8, 8, 1, 1, 1};
        for (std::size_t d = 0; d < dimensions.size(); ++d) {
            EXPECT_NEAR(dimensions[d], dimensionsGiven[d], 1e-9) << units;
        }

        const auto numeric =
            entitiesOf<modeling::IBeamShapeNumericEntityInterface>(host::entitytype::BeamShapeNumeric);
        ASSERT_EQ(numeric.size(), 1U);
        for (const auto& [which, expected, unit] :
             {std::tuple{BeamNumericValue::AreaOfCrossSection, 20.0, host::UnitCode::Area},
              std::tuple{BeamNumericValue::AreaMomentOfInertiaInPlane1, 100.0,
                         host::UnitCode::SecondMomentOfArea},
              std::tuple{BeamNumericValue::AreaMomentOfInertiaInPlane2, 50.0,
                         host::UnitCode::SecondMomentOfArea},
              std::tuple{BeamNumericValue::AreaProductOfInertia, 5.0, host::UnitCode::SecondMomentOfArea},
              std::tuple{BeamNumericValue::TorsionalStiffness, 30.0, host::UnitCode::SecondMomentOfArea}}) {
            const auto value = numeric[0]->getValue(which);
            EXPECT_TRUE(value.isSet);
            EXPECT_NEAR(value.value.value, expected, expected * 1e-9) << units;
            EXPECT_EQ(value.value.unitCode, unit);
        }

        std::map<std::string, std::size_t> targets;  // property name -> elements it is assigned to
        for (auto* object :
             host::ModelStore::requireLive().ofType(icu::UnicodeString(host::objectclass::Association))) {
            const auto association = host::pointerTo<Zyn::EOM::IEOMAssociationInterface>(object);
            const auto entity =
                host::ServiceHelper::getEntityFactory()->getEntityForObject(association->getProperty());
            targets[utf8(entity->getName())] += association->getTargets().size();
        }
        EXPECT_EQ(targets, (std::map<std::string, std::size_t>{
                               {"frame beam 1", 1}, {"frame beam 2", 1}, {"frame material 1", 3}}));

        const auto browser = bench_.describeBrowser();
        for (const char* name : {"frame beam 1", "frame beam 2"}) {
            const auto at = browser.find(name);
            ASSERT_NE(at, std::string::npos) << browser;
            EXPECT_LT(browser.find("Beam Shapes"), at) << browser;
        }
        EXPECT_EQ(browser.find("frame beam 3"), std::string::npos);

        ASSERT_TRUE(bench_.undo());
        EXPECT_TRUE(
            entitiesOf<modeling::IBeamShapeStandardEntityInterface>(host::entitytype::BeamShapeStandard)
                .empty());
        EXPECT_EQ(bench_.describeBrowser(), browserBefore);
    }
}

}  // namespace importtest
