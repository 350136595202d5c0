/*
 * Pins down the result value that calls hand back: a status, plus an optional block with message
 * and parameters that is counted by reference. The count read through dataReferences() shows when
 * copies, moves and assignments share the block or let it go.
 */
#include <gtest/gtest.h>

#include "framework/kernel/zynresult.h"

using Zyn::ZynResult_22_3;

TEST(Result, DefaultIsSuccessWithoutData) {
    const ZynResult_22_3 result;
    EXPECT_TRUE(result.isOk());
    EXPECT_EQ(result.status(), Zyn::ZynStatusOk);
    EXPECT_FALSE(result.hasData());
    EXPECT_EQ(result.message(), "");
    EXPECT_TRUE(result.parameters().empty());
}

TEST(Result, GenericFailureIsTheLargestStatus) {
    EXPECT_EQ(Zyn::ZynStatusFailure, 2147483647);
    const auto failure = ZynResult_22_3::failure();
    EXPECT_FALSE(failure.isOk());
    // 0x7FFFFFFF is 2147483647 again, the top of the signed 32-bit range.
    EXPECT_EQ(failure.status(), 0x7FFFFFFF);
    EXPECT_FALSE(failure.hasData());
}

TEST(Result, CopiesShareTheMessageDataAndTheLastOneFreesIt) {
    ZynResult_22_3 original(5, "MSG_SOMETHING_FAILED", {"Plate", "3"});
    EXPECT_EQ(original.dataReferences(), 1);
    {
        // NOLINTNEXTLINE(performance-unnecessary-copy-initialization): the copy shares the data
        const ZynResult_22_3 copy(original);
        EXPECT_EQ(copy.data(), original.data());
        EXPECT_EQ(original.dataReferences(), 2);
        EXPECT_EQ(copy.message(), "MSG_SOMETHING_FAILED");
        EXPECT_EQ(copy.parameters().at(1), "3");
    }
    EXPECT_EQ(original.dataReferences(), 1);

    ZynResult_22_3 moved(std::move(original));
    // The move hands the reference over instead of adding one; a copy here would make the count 2.
    EXPECT_EQ(moved.dataReferences(), 1);
    EXPECT_EQ(moved.status(), 5);
}

TEST(Result, AssigningTheSameDataKeepsTheCount) {
    ZynResult_22_3 first(1, "text");
    ZynResult_22_3 second(first);
    second = first;
    EXPECT_EQ(first.dataReferences(), 2);
    // A status alone has no block, so second drops its reference and first holds the last one.
    second = ZynResult_22_3(0);
    EXPECT_EQ(first.dataReferences(), 1);
    EXPECT_FALSE(second.hasData());
}
