// The two sides of a joint may not overlap: the pieces both hold, and a node or vertex on each side
// at one place, are refused with the message the user sees at the mouse and in the message line.

#include "plugins/modelingplugin/bizlogic/joints/jointsides.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/api/panels/atmouseinstruction.h"
#include "host/mesh/meshbodyobject.h"
#include "host/mesh/meshentities.h"
#include "host/workbench/workbench.h"
#include "tests/support/plates.h"

namespace jointtest {
namespace {

namespace modeling = drovek::vorla::plugin::modeling;
using Side = host::EntityReferenceSequence;

TEST(JointSides, OverlapIsASharedPieceOrOnePlaceOnEachSide) {
    host::Workbench bench;
    // Two plates that touch along x = 10: the first's corner 2 is the second's corner 1.
    const auto left = bench.addPlate("Left", {10, 10, 1});
    const auto right = bench.addPlate("Right", {10, 10, 1}, {10, 0, 0});
    const auto* mesh = bench.meshQuads(left, testsupport::topFaceIndex(left), 2, 2);
    ASSERT_NE(mesh, nullptr);
    const auto node = [&](std::uint32_t i) {
        return host::nodeReference(mesh->id(), mesh->mesh()->nodeIds()[i]);
    };

    struct Case {
        const char* what;
        Side side1;
        Side side2;
        bool overlap;
    };
    const std::vector<Case> cases{
        {"nothing on one side", {left.topFace()}, {}, false},
        {"different faces", {left.topFace()}, {left.bottomFace()}, false},
        {"one face on both sides, among others",
         {left.topFace(), left.face(1)},
         {right.topFace(), left.topFace()},
         true},
        {"one node twice", {node(0)}, {node(0)}, true},
        {"two nodes apart", {node(0)}, {node(1)}, false},
        {"a node and a vertex apart", {node(0)}, {right.vertex(1)}, false},
        {"one vertex twice, with more beside it", {left.vertex(1), left.vertex(2)}, {left.vertex(1)}, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(modeling::jointSidesOverlap(c.side1, c.side2), c.overlap) << c.what;
        EXPECT_EQ(modeling::jointSidesOverlap(c.side2, c.side1), c.overlap)
            << c.what << ", the other way round";
    }
}

TEST(JointSides, CornersOfTwoBodiesAtOnePlaceOverlap) {
    host::Workbench bench;
    const auto left = bench.addPlate("Left", {10, 10, 1});
    const auto right = bench.addPlate("Right", {10, 10, 1}, {10, 0, 0});
    constexpr std::uint32_t Corners = 8;
    // The plates share the four corners of their common side.
    constexpr int Shared = 4;
    int overlapping = 0;
    for (std::uint32_t a = 1; a <= Corners; ++a) {
        for (std::uint32_t b = 1; b <= Corners; ++b) {
            overlapping += modeling::jointSidesOverlap(Side{left.vertex(a)}, Side{right.vertex(b)}) ? 1 : 0;
        }
        // With a second corner beside it, a side is no single place.
        EXPECT_FALSE(modeling::jointSidesOverlap(Side{left.vertex(a), left.vertex(a % Corners + 1)},
                                                 Side{right.vertex(1), right.vertex(2)}));
    }
    EXPECT_EQ(overlapping, Shared);
}

TEST(JointSides, ARepeatedPickIsTheSameSetAndAHoverTogglesItsPieces) {
    const host::EntityReference a(7, 1, 1);
    const host::EntityReference b(7, 1, 2);
    const host::EntityReference c(7, 2, 1);
    struct Same {
        Side first;
        Side second;
        bool same;
    };
    for (const Same& each : std::vector<Same>{{{}, {}, true},
                                              {{a, b}, {b, a}, true},
                                              {{a, b}, {a}, false},
                                              {{a, a}, {a, b}, false},
                                              {{a, c}, {a, b}, false}}) {
        EXPECT_EQ(modeling::sameEntities(each.first, each.second), each.same);
    }
    // Hovering over c adds it to the side; over a, which the side holds, takes it away.
    EXPECT_EQ(modeling::symmetricDifference(Side{c, a}, Side{b}), (Side{a, b, c}));
    EXPECT_EQ(modeling::symmetricDifference(Side{c, a}, Side{a}), (Side{c}));
    EXPECT_EQ(modeling::symmetricDifference(Side{}, Side{}), Side{});
}

TEST(JointSides, ARefusedPairTellsTheUser) {
    host::Workbench bench;
    const auto plate = bench.addPlate("Plate", {10, 10, 1});
    EXPECT_TRUE(modeling::checkJointSides(Side{plate.topFace()}, Side{plate.bottomFace()}));
    EXPECT_TRUE(bench.messages().empty());

    EXPECT_FALSE(modeling::checkJointSides(Side{plate.topFace()}, Side{plate.topFace()}));
    const auto& atMouse = host::AtMouseInstruction::instance();
    EXPECT_TRUE(atMouse.isShown());
    EXPECT_TRUE(atMouse.isError());
    EXPECT_EQ(atMouse.key(), std::to_string(modeling::jointmsg::SidesOverlap));
    ASSERT_EQ(bench.messages().size(), 1U);
    EXPECT_EQ(bench.messages().back().key, std::to_string(modeling::jointmsg::SidesOverlap));
    EXPECT_EQ(bench.messages().back().severity, host::Severity::Error);
    EXPECT_NE(bench.messages().back().utf8().find("must not overlap"), std::string::npos);
}

}  // namespace
}  // namespace jointtest
