/*
 * Tests ZynSequence, a handle to a reference-counted block that is copied when a sharing handle
 * writes, along with its bit-packed bool form and the allocator of the blocks. A typical test puts
 * two handles on one block, acts through one and checks that the other kept its contents.
 * Non-constant access already counts as a write, so checks that must not disturb the sharing read
 * through a constant reference or cast. Block counters are process-wide and are compared with a
 * value taken at the start, while the counters and the failure switch in the element types are
 * static and have to be set around the step under test.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <stdexcept>
#include <string>
#include <vector>

#include "framework/bindings/zynsequence.h"
#include "framework/kernel/zynblocks.h"
#include "framework/kernel/zynsanitizers.h"

using Zyn::ZynSequence;

namespace {

// An element that counts its copies and destructions.
struct Counted {
    // Shared by all instances, temporaries included, so a test resets them directly before the
    // step it measures.
    static inline int copies = 0;
    static inline int destroyed = 0;
    int value = 0;
    Counted() = default;
    explicit Counted(int v) : value(v) {}
    // Declaring this copy constructor suppresses the implicit move, so moving an element to other
    // storage counts as a copy too. Copy assignment is not counted.
    Counted(const Counted& other) : value(other.value) { ++copies; }
    Counted& operator=(const Counted&) = default;
    ~Counted() { ++destroyed; }
    bool operator==(const Counted& other) const { return value == other.value; }
};

// Requires both the exception type and its exact text; returning normally is a failure as well.
void expectSubscriptError(const auto& call) {
    try {
        call();
        FAIL() << "no exception";
    } catch (const std::out_of_range& error) {
        EXPECT_STREQ(error.what(), "invalid vector<T> subscript");
    }
}

// Under the address sanitizer the kernel takes every block from the general heap instead of
// cutting them from chunks of their own.
constexpr bool BlocksCutFromChunks = !Zyn::AddressSanitizer;

// An element whose copy can be made to fail.
struct Fragile {
    // Stays set until a test turns it off, and every later copy of a Fragile would throw until
    // then.
    static inline bool fail = false;
    Fragile() = default;
    // With no move constructor, even a temporary handed to push_back is copied through here.
    Fragile(const Fragile&) {
        if (fail) {
            throw std::runtime_error("copy failed");
        }
    }
    Fragile& operator=(const Fragile&) = default;
};

}  // namespace

TEST(Sequence, CopyThenPushBackGivesTheWriterAPrivateBlock) {
    ZynSequence<int> source{1, 2, 3};
    ZynSequence<int> copy(source);
    EXPECT_EQ(source.referenceCount(), 2);
    // The writer leaves the shared block, so the count of the source drops from 2 to 1 and the
    // copy starts at 1 on its own block.
    copy.push_back(4);
    EXPECT_EQ(source.size(), 3U);
    EXPECT_EQ(copy.size(), 4U);
    EXPECT_EQ(source.referenceCount(), 1);
    EXPECT_EQ(copy.referenceCount(), 1);
    EXPECT_EQ(copy[3], 4);
}

TEST(Sequence, ReserveMakesRoomOnceAndAShareReservesOnAPrivateBlock) {
    ZynSequence<std::string> values{"a", "b"};
    values.reserve(100);
    EXPECT_GE(values.capacity(), 100U);
    const std::string* storage = static_cast<const ZynSequence<std::string>&>(values).begin();
    // Two elements plus 98 make exactly the 100 that were reserved, so not one of these pushes may
    // move the storage.
    for (int i = 0; i < 98; ++i) {
        values.push_back("x");
    }
    // Filling up to what was reserved moves nothing again.
    EXPECT_EQ(static_cast<const ZynSequence<std::string>&>(values).begin(), storage);
    EXPECT_EQ(values[0], "a");
    EXPECT_EQ(values.size(), 100U);
    // Asking for less than there is room for changes nothing.
    values.reserve(3);
    EXPECT_EQ(static_cast<const ZynSequence<std::string>&>(values).begin(), storage);

    ZynSequence<int> source{1, 2};
    ZynSequence<int> copy(source);
    // Reserving counts as a write: the sharing handle gets a private block first, and the capacity
    // of the source stays 2.
    copy.reserve(50);
    EXPECT_FALSE(copy.sharesBlockWith(source));
    EXPECT_EQ(source.capacity(), 2U);
    EXPECT_GE(copy.capacity(), 50U);
    EXPECT_EQ(copy, source);
}

TEST(Sequence, NonConstantReadCopiesAndConstantReadDoesNot) {
    ZynSequence<int> source{7, 8};
    ZynSequence<int> copy(source);
    // A reference to `copy`, not a third holder, so the count stays at 2 through the reads below.
    const ZynSequence<int>& view = copy;
    EXPECT_EQ(view[0], 7);
    EXPECT_EQ(*view.begin(), 7);
    EXPECT_EQ(source.referenceCount(), 2);
    // The value is only read, but the non-constant operator hands out a writable reference and so
    // has to detach first.
    EXPECT_EQ(copy[0], 7);
    EXPECT_EQ(source.referenceCount(), 1);
    EXPECT_FALSE(copy.sharesBlockWith(source));
}

TEST(Sequence, ClearOnACopyLeavesTheSourceAndOnAnOwnBlockKeepsTheBlock) {
    ZynSequence<std::string> source{"a", "b"};
    ZynSequence<std::string> copy(source);
    // Clearing a shared handle must not empty the block that the source still uses; the copy ends
    // up with a block of its own.
    copy.clear();
    EXPECT_EQ(source.size(), 2U);
    EXPECT_TRUE(copy.empty());
    EXPECT_EQ(copy.referenceCount(), 1);

    // The block is the counted header and stays the same, whereas the element storage is given up,
    // as the capacity of 0 shows.
    const void* block = source.block();
    source.clear();
    EXPECT_EQ(source.block(), block);
    EXPECT_EQ(source.capacity(), 0U);
}

TEST(Sequence, AssignOnACopyCopiesNoneOfTheOldElements) {
    ZynSequence<Counted> source{Counted(1), Counted(2), Counted(3)};
    ZynSequence<Counted> copy(source);
    // Built before the counter is reset, because filling the vector copies an element too.
    const std::vector<Counted> range{Counted(9)};
    Counted::copies = 0;
    copy.assign(range.begin(), range.end());
    EXPECT_EQ(source.size(), 3U);
    ASSERT_EQ(copy.size(), 1U);
    EXPECT_EQ(copy[0].value, 9);
    // One element may be copied into a temporary and again into the storage, hence 2. Detaching in
    // the usual way would add three copies of elements about to be thrown away.
    EXPECT_LE(Counted::copies, 2);  // only the range, never the three old elements
    EXPECT_FALSE(copy.sharesBlockWith(source));
}

TEST(Sequence, AssignOnAnOwnBlockReusesItsStorage) {
    ZynSequence<int> values{1, 2, 3, 4};
    // Four elements leave room for the two assigned next, so the address must not change.
    const int* storage = static_cast<const ZynSequence<int>&>(values).begin();
    const std::vector<int> range{7, 8};
    values.assign(range.begin(), range.end());
    EXPECT_EQ(static_cast<const ZynSequence<int>&>(values).begin(), storage);
    EXPECT_EQ(values, (ZynSequence<int>{7, 8}));
    // A range out of the sequence's own storage is copied before the old elements go.
    const auto& view = values;
    // The range is the single element 8 inside the storage being overwritten.
    values.assign(view.begin() + 1, view.end());
    EXPECT_EQ(values, (ZynSequence<int>{8}));
}

TEST(Sequence, SelfAndSharedAssignmentChangeNoCount) {
    ZynSequence<int> a{1};
    ZynSequence<int> b(a);
    auto& alias = a;
    // Self-assignment through a reference; releasing the block before taking it again could
    // destroy it, as `a` and `b` are its only holders.
    a = alias;
    // Both handles already use this block, so the count remains 2 rather than rising to 3.
    a = b;
    EXPECT_EQ(a.referenceCount(), 2);
}

TEST(Sequence, IndexAtTheSizeThrowsAndOnlyTheNonConstantFormDetaches) {
    ZynSequence<int> source{1, 2};
    ZynSequence<int> copy(source);
    const ZynSequence<int>& view = copy;
    // Index 2 equals the size and is the first invalid one. The constant form throws without
    // touching the block.
    expectSubscriptError([&] { (void)view[2]; });
    EXPECT_TRUE(copy.sharesBlockWith(source));
    // The non-constant form detaches before it tests the index, so even a refused access leaves
    // the handle with a private block.
    expectSubscriptError([&] { (void)copy[2]; });
    EXPECT_FALSE(copy.sharesBlockWith(source));
}

TEST(Sequence, GetBufferIsEmptyWithoutStorageAndTestsItsIndex) {
    // Counts blocks handed out so far, not those in use, so a block taken and returned in between
    // would show as well.
    const auto handedOut = Zyn::Sequence::seqBlocksHandedOut();
    ZynSequence<double> values;
    EXPECT_EQ(values.getBuffer(0), nullptr);
    EXPECT_EQ(Zyn::Sequence::seqBlocksHandedOut(), handedOut + 1);  // the constructor's block only
    values.push_back(3.5);
    ZynSequence<double> shared(values);
    // The pointer allows writing, so a sharing handle detaches before giving it out. Otherwise
    // writes through it would reach `values`.
    double* first = shared.getBuffer(0);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(*first, 3.5);
    EXPECT_FALSE(shared.sharesBlockWith(values));
    EXPECT_EQ(first, static_cast<const ZynSequence<double>&>(shared).begin());
    expectSubscriptError([&] { (void)shared.getBuffer(1); });
}

TEST(Sequence, LastHandleDestroysEachElementOnceAndReturnsTheBlock) {
    const auto blocks = Zyn::Sequence::seqBlocksInUse();
    Counted::destroyed = 0;
    {
        ZynSequence<Counted> first(3, Counted(5));
        // Reset again because the temporary Counted(5) was destroyed while the sequence was being
        // built.
        Counted::destroyed = 0;
        {
            // Two more holders of the one block.
            // NOLINTNEXTLINE(performance-unnecessary-copy-initialization)
            const ZynSequence<Counted> second(first);
            // NOLINTNEXTLINE(performance-unnecessary-copy-initialization)
            const ZynSequence<Counted> third(second);
        }
        // Two of three handles are gone, but `first` still holds the block, so no element may have
        // been destroyed.
        EXPECT_EQ(Counted::destroyed, 0);
        EXPECT_EQ(Zyn::Sequence::seqBlocksInUse(), blocks + 1);
    }
    EXPECT_EQ(Counted::destroyed, 3);
    EXPECT_EQ(Zyn::Sequence::seqBlocksInUse(), blocks);
}

TEST(Sequence, OuterCopyDoesNotCopyInnerBlocksAndInnerWritesStillDetach) {
    ZynSequence<int> inner{1, 2};
    ZynSequence<ZynSequence<int>> outer;
    outer.push_back(inner);
    ZynSequence<ZynSequence<int>> outerCopy(outer);
    // `inner` itself and the element in the one outer block make 2. Copying the outer handle
    // shares that block and adds nothing to the inner count.
    EXPECT_EQ(inner.referenceCount(), 2);
    // Two detaches happen in turn: the index gives outerCopy its own outer block, then push_back
    // separates the inner sequence. Without the second, `inner` and `outer` would see the 3.
    outerCopy[0].push_back(3);  // private outer copy; its inner block is shared with `inner`
    EXPECT_EQ(inner.size(), 2U);
    EXPECT_EQ(static_cast<const ZynSequence<ZynSequence<int>>&>(outer)[0].size(), 2U);
    EXPECT_EQ(static_cast<const ZynSequence<ZynSequence<int>>&>(outerCopy)[0].size(), 3U);
}

TEST(Sequence, ResizeOnASharedHandleLeavesOthersAndZeroesNewElements) {
    ZynSequence<int> source{4};
    ZynSequence<int> copy(source);
    // Growing from 1 to 3 on a shared block detaches first, then fills the two new places with
    // zeros.
    copy.resize(3);
    EXPECT_EQ(source.size(), 1U);
    const auto& view = copy;
    EXPECT_EQ(view[0], 4);
    EXPECT_EQ(view[1], 0);
    EXPECT_EQ(view[2], 0);
    copy.resize(1);
    EXPECT_EQ(copy.size(), 1U);
}

TEST(Sequence, InsertPlacesTheRangeBeforeThePosition) {
    ZynSequence<std::string> names{"a", "d"};
    const std::vector<std::string> middle{"b", "c"};
    // Position 1 is that of "d", which moves back behind the inserted "b" and "c".
    names.insert(names.begin() + 1, middle.begin(), middle.end());
    const auto& view = names;
    EXPECT_EQ(std::vector<std::string>(view.begin(), view.end()),
              (std::vector<std::string>{"a", "b", "c", "d"}));
    // A range from the sequence's own storage.
    ZynSequence<int> numbers{1, 2};
    // Growing may replace the storage the range points into, so the elements 1 and 2 have to be
    // secured before the old storage goes.
    numbers.insert(numbers.end(), numbers.begin(), numbers.end());
    EXPECT_EQ(numbers, (ZynSequence<int>{1, 2, 1, 2}));
}

TEST(Sequence, CopyFailureDuringDetachKeepsTheSharedBlock) {
    ZynSequence<Fragile> source(2, Fragile());
    ZynSequence<Fragile> copy(source);
    // Taken with both handles on one block, so any block left over from the failed detach would
    // raise the count.
    const auto blocks = Zyn::Sequence::seqBlocksInUse();
    Fragile::fail = true;
    // The push has to detach and therefore copies elements, which throws. The handle must still
    // hold the old block afterwards, and the count must not have dropped.
    EXPECT_THROW(copy.push_back(Fragile()), std::runtime_error);
    Fragile::fail = false;
    EXPECT_TRUE(copy.sharesBlockWith(source));
    EXPECT_EQ(source.referenceCount(), 2);
    EXPECT_EQ(Zyn::Sequence::seqBlocksInUse(), blocks);
}

TEST(Sequence, TooManyElementsRaiseTheLengthError) {
    ZynSequence<double> values;
    try {
        // One more than the largest allowed size has to be refused before anything is allocated or
        // changed.
        values.resize(ZynSequence<double>::max_size() + 1);
        FAIL();
    } catch (const std::length_error& error) {
        EXPECT_STREQ(error.what(), "vector<T> too long");
    }
    EXPECT_TRUE(values.empty());
}

// Blocks taken in a row are counted while held and all come back. Cut from chunks, they lie side
// by side and one given back serves the next; under the address sanitizer each is a block of the
// general heap of its own, so that the sanitizer sees it.
TEST(SequenceBlocks, BlocksTakenInARowAreCountedAndLieSideBySideWhenCutFromChunks) {
    constexpr std::size_t Alignment = alignof(std::max_align_t);
    // Rounds the block size up to the alignment, which gives the distance between neighbours in a
    // chunk: a size of 40 with an alignment of 16 would give 48.
    constexpr std::size_t Stride = (Zyn::Sequence::SeqDataSize + Alignment - 1) / Alignment * Alignment;
    // Far more than the earlier tests gave back, so that most come straight from a chunk.
    constexpr std::size_t Count = 8192;
    const std::int64_t held = Zyn::Sequence::seqBlocksInUse();
    std::vector<std::byte*> blocks;
    for (std::size_t i = 0; i < Count; ++i) {
        blocks.push_back(static_cast<std::byte*>(Zyn::Sequence::allocSeqData_22_3()));
    }
    EXPECT_EQ(Zyn::Sequence::seqBlocksInUse(), held + static_cast<std::int64_t>(Count));
    std::vector<std::byte*> distinct = blocks;
    // Sorting brings equal addresses together, so finding no equal neighbours proves that no block
    // was handed out twice.
    std::sort(distinct.begin(), distinct.end());
    EXPECT_EQ(std::adjacent_find(distinct.begin(), distinct.end()), distinct.end());
    if (BlocksCutFromChunks) {
        std::size_t besideTheLast = 0;
        for (std::size_t i = 1; i < Count; ++i) {
            besideTheLast += blocks[i] == blocks[i - 1] + Stride ? 1 : 0;
        }
        // At least 7372 of the 8192 must directly follow the one before. The rest leaves room for
        // blocks reused from earlier tests and for the steps from one chunk to the next.
        EXPECT_GE(besideTheLast, Count * 9 / 10);
        std::byte* const last = blocks.back();
        // The block freed last is the next one handed out. Storing it back in the list keeps the
        // loop below returning each block once.
        Zyn::Sequence::freeSeqData_22_3(last);
        blocks.back() = static_cast<std::byte*>(Zyn::Sequence::allocSeqData_22_3());
        EXPECT_EQ(blocks.back(), last);
    }
    for (std::byte* block : blocks) {
        Zyn::Sequence::freeSeqData_22_3(block);
    }
    EXPECT_EQ(Zyn::Sequence::seqBlocksInUse(), held);
}

TEST(BoolSequence, PacksBitsAndCopiesBeforeWrite) {
    ZynSequence<bool> flags;
    // Seventy flags need more than 64 bits, so the packing has to cross a word boundary. Multiples
    // of 3 are set, among them the last index, 69.
    for (int i = 0; i < 70; ++i) {
        flags.push_back(i % 3 == 0);
    }
    ASSERT_EQ(flags.size(), 70U);
    const auto& view = flags;
    EXPECT_TRUE(view[0]);
    EXPECT_FALSE(view[1]);
    EXPECT_TRUE(view[69]);

    ZynSequence<bool> copy(flags);
    // Writing a single bit goes through the same detach as any other write; otherwise bit 1 would
    // change in `flags` too.
    copy[1] = true;
    EXPECT_FALSE(view[1]);
    EXPECT_TRUE(static_cast<const ZynSequence<bool>&>(copy)[1]);
    EXPECT_EQ(flags.referenceCount(), 1);

    // Bit 39 was set before, as 39 is a multiple of 3. After shrinking to 2 and growing to 40 it
    // must read false, so old bits may not reappear from storage that was kept.
    copy.resize(2);
    copy.resize(40);
    EXPECT_FALSE(static_cast<const ZynSequence<bool>&>(copy)[39]);
    expectSubscriptError([&] { (void)view[70]; });
}

TEST(BoolSequence, BlockHoldsTheBitCountAfterTheWords) {
    const ZynSequence<bool> flags{true, true, false};
    // Reads the raw block at fixed offsets: a 64-bit count of bits at byte 24 and a 32-bit
    // reference count at byte 32. Moving either field breaks this test even if the sequence still
    // works.
    const auto* block = static_cast<const unsigned char*>(flags.block());
    std::uint64_t bits = 0;
    std::memcpy(&bits, block + 24, sizeof(bits));
    std::int32_t references = 0;
    std::memcpy(&references, block + 32, sizeof(references));
    // Three flags give 3, so the field counts bits and not the words that hold them.
    EXPECT_EQ(bits, 3U);
    EXPECT_EQ(references, 1);
}

TEST(BoolSequence, ClearOnASharedHandleLeavesTheOther) {
    ZynSequence<bool> flags{true};
    ZynSequence<bool> copy(flags);
    // The bool form has to leave the shared block alone here, just as the general form does.
    copy.clear();
    EXPECT_TRUE(copy.empty());
    EXPECT_EQ(flags.size(), 1U);
}
