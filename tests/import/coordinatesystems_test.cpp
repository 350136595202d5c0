// The coordinate systems a deck's CORD2R, CORD2C and CORD2S cards define, through the loaded
// library: systems of the model like those the coordinate-system tool makes, at their cards'
// origins and with their axes in the model's units, listed where the tool's systems are listed,
// made and taken away with the import's one step; a card whose system cannot be built refuses its
// file; the orientation panel reads its list once after an import that made systems.

#include "host/api/coordinates/coordinatesystems.h"
#include "host/api/base/utmposition.h"
#include "host/api/browser/modelbrowserhelper.h"
#include "host/api/keys/coordinates.h"
#include "host/api/panels/objectorientationdataservice.h"
#include "tests/import/importfixture.h"

namespace importtest {

namespace {

using SystemPointer = host::CoordinateHelper::SystemPointer;
using Point = Zyn::ZynDouble3DPoint;

constexpr std::uint32_t MetresKilogramsSeconds = 2;
constexpr double Millimetres = 1000.0;
constexpr double Close = 1e-9;

// System 1 is the basic one turned an eighth about z and moved 10 along x; system 2, cylindrical,
// is given in system 1, 5 above its origin with the same axes; system 3, spherical, has its z along
// the basic x, 2 above the basic origin. Grid 7 lies in system 2, at radius 1 and 90 degrees.
const std::string Systems =
    "CORD2R,1,,10.,0.,0.,10.,0.,1.,+\n+,11.,1.,0.\n"
    "CORD2C,2,1,0.,0.,5.,0.,0.,6.,+\n+,1.,0.,5.\n"
    "CORD2S,3,,0.,0.,2.,1.,0.,2.,+\n+,0.,1.,2.\n"
    "GRID,7,2,1.,90.,0.\nCROD,3,4,6,7\nPROD,4,1,1.\n";

std::string plateWith(const std::string& cards) {
    std::string deck = Plate;
    deck.insert(deck.find("ENDDATA"), cards);
    return deck;
}

SystemPointer systemOf(const EntityPointer& entity) {
    SystemPointer system;
    system.narrowFrom(entity.target(), false);
    return system;
}

// The systems the coordinate-system tool's list holds, by name.
std::map<std::string, EntityPointer> listedSystems() {
    std::map<std::string, EntityPointer> listed;
    for (const auto& entity :
         host::CoordinateHelper::getStandBaseCoordsFromMB(host::StandCoordinateSystemRefFLag::All)) {
        listed.emplace(utf8(entity->getName()), entity);
    }
    return listed;
}

void expectNear(const Point& actual, const Point& expected, const std::string& what) {
    EXPECT_NEAR(actual.x, expected.x, Close) << what;
    EXPECT_NEAR(actual.y, expected.y, Close) << what;
    EXPECT_NEAR(actual.z, expected.z, Close) << what;
}

}  // namespace

// Each system card makes a system of its kind, named after the file and the card, in the group of
// the systems nobody refers to with a node of its own; its origin and axes are the card's in the
// basic system, in millimetres for a deck in metres, a system given in another card's system
// included. Undo takes them away with the rest of the import, and redo brings them back.
TEST_F(Import, ADecksCoordinateSystemsBecomeTheModelsOwnInTheImportsStep) {
    const double h = std::sqrt(0.5);
    struct Expected {
        std::string name;
        const char16_t* typeKey;
        host::CoordinateType type;
        Point origin;
        Point x;
        Point y;
        Point z;
    };
    const std::vector<Expected> expected{
        {"plate coordinate system 1",
         host::entitytype::CoordSystemCartesian,
         host::CoordinateType::Rectangular,
         {10, 0, 0},
         {h, h, 0},
         {-h, h, 0},
         {0, 0, 1}},
        {"plate coordinate system 2",
         host::entitytype::CoordSystemCylindrical,
         host::CoordinateType::Cylindrical,
         {10, 0, 5},
         {h, h, 0},
         {-h, h, 0},
         {0, 0, 1}},
        {"plate coordinate system 3",
         host::entitytype::CoordSystemSpherical,
         host::CoordinateType::Spherical,
         {0, 0, 2},
         {0, 1, 0},
         {0, 0, 1},
         {1, 0, 0}},
    };
    const auto before = bench_.fingerprint();
    ASSERT_EQ(import(write("plate.bdf", plateWith(Systems)), PartPerFile, MetresKilogramsSeconds).status(),
              0);
    const auto after = bench_.fingerprint();

    const auto check = [&] {
        const auto listed = listedSystems();
        ASSERT_EQ(listed.size(), expected.size());
        for (const auto& want : expected) {
            SCOPED_TRACE(want.name);
            ASSERT_TRUE(listed.contains(want.name));
            const auto& entity = listed.at(want.name);
            EXPECT_EQ(utf8(entity->getTypeName()), utf8(want.typeKey));
            const auto node = entity->getParent();
            EXPECT_EQ(utf8(node->getTypeName()), utf8(host::entitytype::CoordSystemGroup));
            EXPECT_TRUE(host::hasBrowserNode(node));
            EXPECT_EQ(utf8(node->getParent()->getTypeName()), utf8(host::entitytype::CoordSystemUnRefGroup));
            const auto system = systemOf(entity);
            ASSERT_TRUE(system);
            EXPECT_EQ(host::CoordinateHelper::getType(system), static_cast<std::int32_t>(want.type));
            EXPECT_FALSE(host::CoordinateHelper::isIntegrated(system));
            const Point origin = host::CoordinateHelper::getOrigin(system);
            expectNear(origin, want.origin * Millimetres, "origin");
            // At its origin a system's frame is its own axes, whatever its kind.
            host::UTMPosition frame;
            ASSERT_TRUE(host::CoordinateHelper::updateUTMPosForPtInCoord(system, origin, frame).isOk());
            expectNear(frame.getAxialX(), want.x, "x");
            expectNear(frame.getAxialY(), want.y, "y");
            expectNear(frame.getAxialZ(), want.z, "z");
        }
    };
    check();
    // The grid given in the cylindrical system stands a quarter turn round its axis.
    const auto seventh = meshOf(parts().at(0)).nodeLocationById(7);
    ASSERT_TRUE(seventh.has_value());
    expectNear(*seventh, Point{10 - h, h, 5} * Millimetres, "grid 7");

    ASSERT_TRUE(bench_.undo());
    EXPECT_EQ(bench_.fingerprint(), before);
    EXPECT_TRUE(listedSystems().empty());
    ASSERT_TRUE(bench_.redo());
    EXPECT_EQ(bench_.fingerprint(), after);
    check();
}

// With the count of one kind of system card deselected, the import makes no system of that kind,
// though the grids given in such a system still take their places from it.
TEST_F(Import, ADeselectedCountOfSystemCardsMakesNoneOfItsKind) {
    ASSERT_EQ(importLeavingOut(write("plate.bdf", plateWith(Systems)), u"CORD2C").status(), 0);
    std::vector<std::string> names;
    for (const auto& [name, entity] : listedSystems()) {
        names.push_back(name);
    }
    EXPECT_EQ(names, (std::vector<std::string>{"plate coordinate system 1", "plate coordinate system 3"}));
    const double h = std::sqrt(0.5);
    const auto seventh = meshOf(parts().at(0)).nodeLocationById(7);
    ASSERT_TRUE(seventh.has_value());
    expectNear(*seventh, Point{10 - h, h, 5}, "grid 7");
}

// A system whose points lie in line has no axes, nor has one given in it: the file is refused with
// a message for each by file and line, their counts flagged, and nothing is made.
TEST_F(Import, ACoordinateSystemWithoutAxesRefusesItsFileByLine) {
    const auto deck = plateWith(
        "CORD2R,4,,0.,0.,0.,0.,0.,1.,+\n+,0.,0.,2.\nCORD2C,5,4,0.,0.,0.,0.,0.,1.,+\n"
        "+,1.,0.,0.\n");
    const auto messages = refusedMessage("plate.bdf", deck);
    for (const char* fault :
         {"plate.bdf, line 20: CORD2R 4: coordinate system 4 has no axes: its three points are in line",
          "plate.bdf, line 22: CORD2C 5: coordinate system 4 has no axes: its three points are in line"}) {
        EXPECT_NE(messages.find(fault), std::string::npos) << messages;
    }
}

// The import keeps the coordinate-system service from telling the orientation panel of each system
// it makes; once it is done the panel reads its list once, now with the imported systems, and not
// at all after an import that made none.
TEST_F(Import, TheOrientationPanelReadsItsListOnceAfterAnImportThatMadeSystems) {
    auto& panel = host::OrientationPanel::instance();
    panel.clearEvents();
    ASSERT_EQ(import(write("bracket.bdf", Bracket)).status(), 0);
    EXPECT_TRUE(panel.events().empty());

    ASSERT_EQ(import(write("plate.bdf", plateWith(Systems))).status(), 0);
    EXPECT_EQ(panel.events(), (std::vector<std::string>{"CoordSysListChanged"}));
    std::vector<std::wstring> names;
    for (const auto& item : panel.getPanelData().coordSysList) {
        names.push_back(item.name);
    }
    EXPECT_EQ(names, (std::vector<std::wstring>{L"None", L"plate coordinate system 1",
                                                L"plate coordinate system 2", L"plate coordinate system 3"}));
}

}  // namespace importtest
