// Closing the model while a tool runs leaves the tool running over an empty model; its Apply and
// its confirming click then refuse, tell the user that no model is open, and make nothing.

#include <gtest/gtest.h>

#include <string>

#include "framework/bindings/zynsequence.h"
#include "host/api/keys/connections.h"
#include "host/api/keys/constraints.h"
#include "host/api/keys/coordinates.h"
#include "host/api/keys/enforcedmotion.h"
#include "host/api/keys/forcemoment.h"
#include "host/api/keys/loads.h"
#include "host/api/messages/messagehandler.h"
#include "host/workbench/workbench.h"

namespace {

constexpr const char* NoModelMessage = "MSG_NO_MODEL_OPEN";

bool noModelShownSince(const host::Workbench& bench, std::size_t count) {
    const auto& messages = bench.messages();
    for (std::size_t i = count; i < messages.size(); ++i) {
        if (messages[i].key == NoModelMessage && messages[i].severity == host::Severity::Error) {
            return true;
        }
    }
    return false;
}

// Every tool whose Apply or confirming click makes something.
TEST(NoModelOpen, EveryToolsApplyAndConfirmingClickRefuse) {
    namespace key = host::panelkey;
    for (const char* command :
         {key::gravity::Panel, key::pressure::Panel, key::coordinatesystem::Panel, key::constraint::Panel,
          key::forcemoment::Panel, key::enforcedmotion::Panel, key::connection::Panel}) {
        host::Workbench bench;
        (void)bench.addPlate("Plate", {100.0, 50.0, 2.0});
        auto tool = bench.startTool(command);
        bench.closeModel();
        const std::string empty = bench.fingerprint();
        const std::size_t shown = bench.messages().size();
        EXPECT_FALSE(tool.apply().isOk()) << command;
        EXPECT_FALSE(tool.confirm().isOk()) << command;
        EXPECT_TRUE(noModelShownSince(bench, shown)) << command;
        EXPECT_EQ(bench.fingerprint(), empty) << command;
        EXPECT_EQ(bench.undoStack().undoCount(), 0U) << command;
    }
}

// The coordinate-system panel applies by itself: a system placed before the model closed is not
// made in the empty model that follows.
TEST(NoModelOpen, ACoordinateSystemPlacedBeforeTheModelClosedIsNotMade) {
    namespace key = host::panelkey::coordinatesystem;
    host::Workbench bench;
    auto tool = bench.startTool(key::Panel);
    ASSERT_TRUE(tool.set(key::AutoApplied, false).isOk());
    Zyn::ZynAny_22_3 point;
    point <<= Zyn::ZynSequence<double>{10.0, 20.0, 30.0};
    ASSERT_TRUE(tool.set(key::Point, point).isOk());
    bench.closeModel();
    const std::string empty = bench.fingerprint();
    const std::size_t shown = bench.messages().size();
    EXPECT_FALSE(tool.apply().isOk());
    EXPECT_TRUE(noModelShownSince(bench, shown));
    EXPECT_EQ(bench.fingerprint(), empty);
    EXPECT_EQ(bench.undoStack().undoCount(), 0U);
}

}  // namespace
