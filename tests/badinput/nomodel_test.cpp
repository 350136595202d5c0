// Closing the model while a tool runs leaves the tool running over an empty model; its Apply and
// its confirming click then tell the user that no model is open, give the tool's answer, and make
// nothing.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/bindings/zynsequence.h"
#include "host/api/keys/assignment.h"
#include "host/api/keys/composites.h"
#include "host/api/keys/connections.h"
#include "host/api/keys/constraints.h"
#include "host/api/keys/coordinates.h"
#include "host/api/keys/enforcedmotion.h"
#include "host/api/keys/forcemoment.h"
#include "host/api/keys/interfacepoints.h"
#include "host/api/keys/joints.h"
#include "host/api/keys/loads.h"
#include "host/api/keys/pointmass.h"
#include "host/api/keys/spans.h"
#include "host/api/keys/thickness.h"
#include "host/api/keys/ties.h"
#include "host/api/messages/localstr.h"
#include "host/api/messages/messagehandler.h"
#include "host/api/panels/gluekeys.h"
#include "host/api/panels/pointsensorkeys.h"
#include "host/api/panels/xsensorkeys.h"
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

// What a tool answers an Apply or a confirming click with no model open: the text it shows (its key
// or numeric id), always as an error, and whether it answers success.
struct NoModelRow {
    const char* command;
    std::string shown;
    bool succeeds;
};

// Whether the last message shown since `count` is the host's own text of `key` (a key, or a
// numeric id), as an error.
::testing::AssertionResult shownAsError(const host::Workbench& bench, std::size_t count,
                                        const std::string& key) {
    const auto& messages = bench.messages();
    if (messages.size() <= count) {
        return ::testing::AssertionFailure() << "nothing shown";
    }
    const host::ShownMessage& last = messages.back();
    const host::LocalStr text(key);
    if (last.key != key || last.severity != host::Severity::Error || !text.isKnown() ||
        last.text != text.getUStr()) {
        return ::testing::AssertionFailure() << "shown " << last.key << ": " << last.utf8();
    }
    return ::testing::AssertionSuccess();
}

// Every tool, started while the model was open, hears its Apply and its confirming click after the
// model closed: each shows its answer and makes nothing. The gravity tool shows the host's text
// 10675 and answers success; every other tool refuses.
TEST(NoModelOpen, EveryToolShowsItsAnswerAndMakesNothing) {
    namespace key = host::panelkey;
    namespace command = host::commandname;
    const std::string refused = NoModelMessage;
    const std::vector<NoModelRow> rows = {
        {key::gravity::Panel, "10675", true},
        {key::pressure::Panel, refused, false},
        {command::PressureLoadEditGesture, refused, false},
        {command::VariablePressureLoadEditGesture, refused, false},
        {key::coordinatesystem::Panel, refused, false},
        {key::constraint::Panel, refused, false},
        {key::forcemoment::Panel, refused, false},
        {key::enforcedmotion::Panel, refused, false},
        {key::connection::Panel, refused, false},
        {key::assignment::Panel, refused, false},
        {command::EditProperty, refused, false},
        {key::beamassignment::Panel, refused, false},
        {command::CreateMaterialCmd, refused, false},
        {command::CreateShellSectionCmd, refused, false},
        {command::thickness::Gesture, refused, false},
        {key::glue::Panel, refused, false},
        {command::joint::Init, refused, false},
        {command::interfacepoint::Init, refused, false},
        {command::pointmass::Init, refused, false},
        {key::pointsensor::Panel, refused, false},
        {key::xsensor::Panel, refused, false},
        {command::span::Init, refused, false},
        {command::InitComposite, refused, false},
        {command::InitCoreSample, refused, false},
        {host::discretetie::GestureCommand, refused, false},
    };
    for (const NoModelRow& row : rows) {
        SCOPED_TRACE(row.command);
        host::Workbench bench;
        (void)bench.addPlate("Plate", {100.0, 50.0, 2.0});
        auto tool = bench.startTool(row.command);
        bench.closeModel();
        const std::string empty = bench.fingerprint();
        std::size_t shown = bench.messages().size();
        EXPECT_EQ(tool.apply().isOk(), row.succeeds);
        EXPECT_TRUE(shownAsError(bench, shown, row.shown));
        shown = bench.messages().size();
        EXPECT_EQ(tool.confirm().isOk(), row.succeeds);
        EXPECT_TRUE(shownAsError(bench, shown, row.shown));
        EXPECT_EQ(bench.fingerprint(), empty);
        EXPECT_EQ(bench.undoStack().undoCount(), 0U);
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
