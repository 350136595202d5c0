// A preview part that the view builds on its own thread while the tool goes on changing it: the
// view takes the part's change state and builds it, the tool marks it changed, and no mark the tool
// makes while the view builds is lost, so the view always draws the part again.

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstddef>
#include <thread>

#include "host/api/display/manipulatorlock.h"
#include "plugins/modelingplugin/bizlogic/previews/tesslations.h"

namespace threadstest {
namespace {

namespace modeling = drovek::vorla::plugin::modeling;

constexpr std::size_t Marks = 5000;
// How long the tool waits for the view to see one mark before it counts the mark lost.
constexpr std::chrono::seconds PatienceForOneMark{2};

TEST(TwoThreads, APreviewPartChangedWhileTheViewBuildsItIsBuiltAgain) {
    modeling::SpiderTesslation spider;
    spider.setPartId(1);
    spider.setVisible(true);
    spider.setCentres({{0, 0, 20}});
    spider.setLegs({{0, 0, 0}, {10, 0, 0}});
    spider.setChangeState(modeling::changestate::UpToDate);

    std::atomic<std::size_t> seen{0};
    std::atomic<bool> done{false};
    std::thread view([&] {
        while (!done.load(std::memory_order_acquire)) {
            if (spider.takeChangeState() != modeling::changestate::Changed) {
                continue;
            }
            seen.fetch_add(1, std::memory_order_acq_rel);
            host::EntityReferenceSequence entities;
            Zyn::ZynSequence<host::GlyphTessRecord> records;
            (void)spider.tessellate(entities, records);
            (void)host::releaseManipulatorLockIfHeld();
        }
    });
    std::size_t lost = 0;
    for (std::size_t mark = 0; mark < Marks && lost == 0; ++mark) {
        spider.markChanged();
        const auto deadline = std::chrono::steady_clock::now() + PatienceForOneMark;
        while (seen.load(std::memory_order_acquire) <= mark) {
            if (std::chrono::steady_clock::now() > deadline) {
                ++lost;
                break;
            }
            std::this_thread::yield();
        }
    }
    done.store(true, std::memory_order_release);
    view.join();
    EXPECT_EQ(lost, 0U) << "the view never saw mark " << seen.load();
}

}  // namespace
}  // namespace threadstest
