/*
 * Checks the text helpers on ICU strings and the recursive mutex. The string tests convert between
 * UTF-8, wide and ICU text, format and parse integers, and split, join and replace, with stress on
 * the edges: malformed bytes, integer limits and empty pieces. The mutex test needs a second
 * thread to see the lock from outside.
 */
#include <gtest/gtest.h>

#include <climits>

#include "framework/kernel/zynrecursivemutex.h"
#include "framework/kernel/zynstringutility.h"

using namespace Zyn;
using icu::UnicodeString;
using Text = StringUtilityInstance_22_3;

TEST(StringUtility, ConvertsBetweenTheStringTypes) {
    // Covers two, three and four byte UTF-8 sequences; the emoji also takes two UTF-16 units.
    const UnicodeString text(u"Pl\u00e4tte \u2014 \U0001F600");
    const std::string utf8 = Text::stringFromUString(text);
    EXPECT_EQ(utf8, "Pl\xc3\xa4tte \xe2\x80\x94 \xf0\x9f\x98\x80");
    EXPECT_EQ(Text::ustringFromString(utf8), text);
    // With false, each character outside ASCII becomes one question mark, even the emoji with its
    // two units.
    EXPECT_EQ(Text::stringFromUString(text, false), "Pl?tte ? ?");
    const std::wstring wide = Text::wstringFromUString(text);
    EXPECT_EQ(wide.size(), 10U);  // the emoji is one wide character
    EXPECT_EQ(Text::ustringFromWString(wide), text);
    // A malformed byte turns into the replacement character and the text after it survives.
    EXPECT_EQ(Text::ustringFromString("bad \xff byte"), UnicodeString(u"bad \ufffd byte"));
}

TEST(StringUtility, DecimalTextsOfIntegers) {
    EXPECT_EQ(Text::ustringFromInt32(-42), UnicodeString(u"-42"));
    EXPECT_EQ(Text::ustringFromInt32(1234567, true), UnicodeString(u"1,234,567"));
    EXPECT_EQ(Text::ustringFromInt32(-1000, true), UnicodeString(u"-1,000"));
    // The lowest value has no positive counterpart in 64 bits, so it cannot be formatted by
    // negating it first.
    EXPECT_EQ(Text::ustringFromInt64(INT64_MIN), UnicodeString(u"-9223372036854775808"));
    EXPECT_EQ(Text::stringFromInt32(INT_MAX), "2147483647");
    EXPECT_EQ(Text::wstringFromInt64(-5), L"-5");

    struct Case {
        const char* text;
        std::int64_t value;
        bool ok;
    };
    // Spaces around the number are accepted, but empty text, trailing letters and a value one past
    // the maximum are refused with 0.
    const Case cases[] = {
        {"12", 12, true},
        {" -7 ", -7, true},
        {"9223372036854775807", INT64_MAX, true},
        {"9223372036854775808", 0, false},
        {"", 0, false},
        {"12abc", 0, false},
    };
    for (const auto& c : cases) {
        // Starts as the opposite of the expected flag, so a call that never writes it fails the
        // check.
        bool ok = !c.ok;
        EXPECT_EQ(Text::stringToInt64(c.text, &ok), c.value) << c.text;
        EXPECT_EQ(ok, c.ok) << c.text;
    }
}

TEST(StringUtility, SplitJoinAndReplace) {
    // -1 sets no limit and true keeps empty pieces, so the closing separator yields a fourth,
    // empty one.
    const auto lines = Text::split(UnicodeString(u"a\r\n\r\nb\r\n"), UnicodeString(u"\r\n"), -1, true);
    ASSERT_EQ(lines.size(), 4U);
    EXPECT_EQ(lines[0], UnicodeString(u"a"));
    EXPECT_EQ(lines[1], UnicodeString());
    EXPECT_EQ(lines[2], UnicodeString(u"b"));
    EXPECT_EQ(lines[3], UnicodeString());
    EXPECT_EQ(Text::split(UnicodeString(u"a,,b"), UnicodeString(u","), -1, false).size(), 2U);
    // The limit counts pieces, and the last one keeps the rest unsplit.
    const auto limited = Text::split(UnicodeString(u"a,b,c"), UnicodeString(u","), 2, true);
    ASSERT_EQ(limited.size(), 2U);
    EXPECT_EQ(limited[1], UnicodeString(u"b,c"));

    EXPECT_EQ(Text::join(lines, UnicodeString(u"|")), UnicodeString(u"a||b|"));
    EXPECT_EQ(Text::join(std::vector<UnicodeString>{}, UnicodeString(u", ")), UnicodeString());
    EXPECT_EQ(Text::replace(UnicodeString(u"x.y.z"), UnicodeString(u"."), UnicodeString(u"::")),
              UnicodeString(u"x::y::z"));
    EXPECT_EQ(Text::replace(UnicodeString(u"x.y.z"), UnicodeString(u"."), UnicodeString(u""), 1),
              UnicodeString(u"xy.z"));
}

TEST(RecursiveMutex, OwnerTakesItAgainAndCountsNestings) {
    ZynRecursiveMutex mutex;
    EXPECT_FALSE(mutex.heldByCurrentThread());
    {
        const ZynRecursiveMutexLock outer(mutex);
        const ZynRecursiveMutexLock inner(mutex);
        EXPECT_TRUE(mutex.heldByCurrentThread());
        EXPECT_EQ(mutex.depth(), 2U);
        bool otherGotIt = true;
        // The attempt needs another thread, since the owner would only nest deeper. Joining it
        // first makes the flag ready to read.
        std::thread other([&] { otherGotIt = mutex.try_lock(); });
        other.join();
        EXPECT_FALSE(otherGotIt);
    }
    EXPECT_FALSE(mutex.heldByCurrentThread());
    EXPECT_EQ(mutex.depth(), 0U);
}
