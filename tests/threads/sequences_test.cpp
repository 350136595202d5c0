// Sequences whose block two threads share: one holder copies before it writes while the other lets
// go, or both write at once. Every block comes back to the kernel, and each side sees its own
// elements only.

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <vector>

#include "framework/bindings/zynsequence.h"
#include "framework/kernel/zynblocks.h"
#include "tests/threads/twothreads.h"

namespace threadstest {
namespace {

constexpr std::size_t Rounds = 2000;
// Long enough that copying the elements takes longer than the other thread's release.
constexpr std::size_t Elements = 4096;
// Flags are copied by the word, 32 at a time.
constexpr std::size_t Flags = 16 * Elements;

template <class T>
void expectNoBlockLostWhenAWriterDetachesWhileTheOtherHolderLetsGo(std::size_t elements, const T& element) {
    const std::int64_t live = Zyn::Sequence::seqBlocksInUse();
    {
        std::vector<std::optional<Zyn::ZynSequence<T>>> leaving(Rounds);
        std::vector<Zyn::ZynSequence<T>> writers(Rounds);
        for (std::size_t i = 0; i < Rounds; ++i) {
            leaving[i].emplace(elements, element);
            writers[i] = *leaving[i];
        }
        runTogether(
            Rounds, [&](std::size_t round) { writers[round].push_back(element); },
            [&](std::size_t round) { leaving[round].reset(); });
        for (const auto& writer : writers) {
            ASSERT_EQ(writer.size(), elements + 1);
            EXPECT_EQ(writer.referenceCount(), 1);
        }
    }
    EXPECT_EQ(Zyn::Sequence::seqBlocksInUse(), live);
}

TEST(SharedSequences, ACopyBeforeWriteWhileTheOtherHolderLetsGoLosesNoBlock) {
    expectNoBlockLostWhenAWriterDetachesWhileTheOtherHolderLetsGo<std::int32_t>(Elements, 7);
}

TEST(SharedSequences, APackedFlagListLosesNoBlockEither) {
    expectNoBlockLostWhenAWriterDetachesWhileTheOtherHolderLetsGo<bool>(Flags, true);
}

TEST(SharedSequences, TwoWritersOfOneBlockEachGetTheirOwnCopy) {
    const std::int64_t live = Zyn::Sequence::seqBlocksInUse();
    {
        std::vector<Zyn::ZynSequence<std::int32_t>> left(Rounds);
        std::vector<Zyn::ZynSequence<std::int32_t>> right(Rounds);
        for (std::size_t i = 0; i < Rounds; ++i) {
            left[i] = Zyn::ZynSequence<std::int32_t>(Elements, 1);
            right[i] = left[i];
        }
        runTogether(
            Rounds, [&](std::size_t round) { left[round][0] = -1; },
            [&](std::size_t round) { right[round].push_back(3); });
        for (std::size_t i = 0; i < Rounds; ++i) {
            const auto& mine = left[i];
            const auto& theirs = right[i];
            ASSERT_FALSE(mine.sharesBlockWith(theirs));
            ASSERT_EQ(mine.size(), Elements);
            ASSERT_EQ(theirs.size(), Elements + 1);
            EXPECT_EQ(mine[0], -1);
            EXPECT_EQ(theirs[0], 1);
            EXPECT_EQ(theirs[Elements], 3);
        }
    }
    EXPECT_EQ(Zyn::Sequence::seqBlocksInUse(), live);
}

TEST(SharedSequences, BlocksTakenAndGivenBackOnTwoThreadsAtOnceServeOneHolderEach) {
    const std::int64_t live = Zyn::Sequence::seqBlocksInUse();
    {
        // Each write makes a new block and gives back the one it replaces, on both threads at once.
        std::vector<Zyn::ZynSequence<std::int32_t>> left(Rounds);
        std::vector<Zyn::ZynSequence<std::int32_t>> right(Rounds);
        runTogether(
            Rounds,
            [&](std::size_t round) {
                left[round] = Zyn::ZynSequence<std::int32_t>(1, static_cast<std::int32_t>(round));
            },
            [&](std::size_t round) {
                right[round] = Zyn::ZynSequence<std::int32_t>(1, -static_cast<std::int32_t>(round));
            });
        std::set<const void*> blocks;
        for (std::size_t i = 0; i < Rounds; ++i) {
            const auto& mine = left[i];
            const auto& theirs = right[i];
            EXPECT_EQ(mine[0], static_cast<std::int32_t>(i));
            EXPECT_EQ(theirs[0], -static_cast<std::int32_t>(i));
            blocks.insert(mine.block());
            blocks.insert(theirs.block());
        }
        EXPECT_EQ(blocks.size(), 2 * Rounds);
    }
    EXPECT_EQ(Zyn::Sequence::seqBlocksInUse(), live);
}

}  // namespace
}  // namespace threadstest
