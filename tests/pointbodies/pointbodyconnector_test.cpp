// A spring picked from a plate's corner to a point body of the same part through the loaded
// library: refused while the point body has no node, made once it has one.

#include <gtest/gtest.h>

#include <string>

#include "host/api/base/servicehelper.h"
#include "host/api/entity/entityfactory.h"
#include "host/api/keys/connections.h"
#include "host/api/loads/regions.h"
#include "host/workbench/workbench.h"

namespace {

constexpr const char* ToolCommand = "ConnectionGestureCmd";
constexpr const char* RegionRefused = "170210";

// Counts through the entity factory and not through a bench, so a test can compare it with 0 or 1
// without holding a connector.
std::size_t connectorCount() {
    return host::ServiceHelper::getEntityFactory()
        ->getEntitiesOfType(icu::UnicodeString(host::entitytype::Connection))
        .size();
}

TEST(PointBodyConnector, ASpringToAPointBodyWithoutANodeIsRefusedAndChangesNothing) {
    host::Workbench bench;
    const auto plate = bench.addPlate("Plate", {100, 50, 2});
    const auto point = bench.addPointTo(plate, "Point", {0, 0, 10});
    // Both values are read before the tool starts, so whatever the tool itself does falls inside
    // the comparison at the end.
    const std::string before = bench.fingerprint();
    const auto steps = bench.undoStack().undoCount();

    auto tool = bench.startTool(ToolCommand);
    ASSERT_TRUE(tool.pick(plate.vertex(1)).isOk());
    (void)tool.pick(point.vertex(1));
    // The status of the second pick is not checked; the refusal is read from the messages. The
    // list must hold something before back() may be called on it.
    ASSERT_FALSE(bench.messages().empty());
    EXPECT_EQ(bench.messages().back().key, RegionRefused);
    EXPECT_EQ(bench.messages().back().severity, host::Severity::Error);
    EXPECT_EQ(connectorCount(), 0U);
    EXPECT_EQ(bench.fingerprint(), before);
    // An equal fingerprint alone would not reveal an undo step that changes nothing, so the number
    // of steps is compared as well.
    EXPECT_EQ(bench.undoStack().undoCount(), steps);
}

TEST(PointBodyConnector, ASpringToAPointBodyWithANodeIsMade) {
    host::Workbench bench;
    const auto plate = bench.addPlate("Plate", {100, 50, 2});
    const auto point = bench.addPointTo(plate, "Point", {0, 0, 10});
    // Meshing comes before the fingerprint is taken, so the state to return to already includes
    // the point's node.
    bench.meshPoint(point);
    const std::string before = bench.fingerprint();

    auto tool = bench.startTool(ToolCommand);
    ASSERT_TRUE(tool.pick(plate.vertex(1)).isOk());
    ASSERT_TRUE(tool.pick(point.vertex(1)).isOk());
    EXPECT_EQ(connectorCount(), 1U);
    EXPECT_EQ(bench.messages().back().key, "CONNECTOR_MSG_CREATED");
    // A single undo must lead back to that fingerprint, which means the whole creation counts as
    // one step.
    ASSERT_TRUE(bench.undo());
    EXPECT_EQ(bench.fingerprint(), before);
}

}  // namespace
