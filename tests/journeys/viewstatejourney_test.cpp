// What the view shows is not the model: highlights, hidden entities and view colours that a tool
// sets through the display data manager make no undo step, leave the fingerprint as it was, and
// stay as they are when the user undoes a change of the model.

#include <gtest/gtest.h>

#include "host/api/base/servicehelper.h"
#include "host/api/display/zynidisplay3ddatamanagerinterface.h"
#include "host/display/displaystate.h"
#include "host/workbench/workbench.h"

namespace journeys_test {
namespace {

constexpr std::uint32_t Red = 0xFFFF0000;

TEST(ViewStateJourney, StaysOutOfTheJournalAndTheFingerprint) {
    host::Workbench bench;
    const host::BenchPart plate = bench.addPlate("Plate", {100.0, 50.0, 2.0});
    const auto before = bench.fingerprint();
    const std::size_t steps = bench.undoStack().undoCount();
    ASSERT_GT(steps, 0U);

    host::DisplayState& display = host::DisplayState::instance();
    bench.act([&] {
        const Zyn::ZynSmartPointer<host::ZynIDisplay3DDataManagerInterface> manager(
            host::ServiceHelper::getDisplayDataManager());
        const std::uint32_t index = display.highlights().registerHighlightByColor("#FF00FF00");
        manager->highlightEntitySequence(index, 0, {plate.topFace()});
        manager->setEntitiesVisible({plate.bodyRef()}, false);
        manager->setEntitiesColor({plate.topFace()}, Red);
    });
    EXPECT_EQ(bench.fingerprint(), before);
    EXPECT_EQ(bench.undoStack().undoCount(), steps);

    ASSERT_TRUE(bench.undo());
    EXPECT_TRUE(display.highlights().isHighlighted(plate.topFace()));
    EXPECT_FALSE(display.isEntityVisible(plate.bodyRef()));
    EXPECT_EQ(display.entityColor(plate.topFace()), Red);
}

}  // namespace
}  // namespace journeys_test
