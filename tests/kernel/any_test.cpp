/*
 * Pins down how ZynAny_22_3 keeps a value together with its type code, and how ZynMarshaller_22_3
 * carries the bytes underneath. Values enter by constructor or <<= and leave by >>=, which answers
 * false and keeps the output as it was when the type or the bytes do not fit. Some cases fill a
 * stream by hand and attach it with setData to get contents that no insertion would produce. The
 * marshaller cases read through a cursor that beginRead places at the start and that moves on with
 * each successful read.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>

#include "framework/kernel/zynany.h"

using namespace Zyn;
using icu::UnicodeString;

namespace {

// Takes the value through both ways in, the constructor and <<=. A failed ASSERT_TRUE leaves only
// this helper, so the calling test still goes on to its next value.
template <class T>
void expectRoundTrip(const T& value) {
    const ZynAny_22_3 any(value);
    T out{};
    ASSERT_TRUE(any >>= out);
    EXPECT_EQ(out, value);
    ZynAny_22_3 assigned;
    assigned <<= value;
    T again{};
    ASSERT_TRUE(assigned >>= again);
    EXPECT_EQ(again, value);
}

}  // namespace

// The type of each literal selects the overload under test. 4000000000U is above the signed 32-bit
// maximum 2147483647, and the uint64 value is above the signed 64-bit maximum, so both need the
// full unsigned range. The empty string covers a length of zero.
TEST(Any, BasicTypesComeBackAsPutIn) {
    expectRoundTrip(true);
    expectRoundTrip(false);
    expectRoundTrip(-42);
    expectRoundTrip(4000000000U);
    expectRoundTrip(std::int64_t{-9000000000LL});
    expectRoundTrip(std::uint64_t{18000000000000000000ULL});
    expectRoundTrip(2.5F);
    expectRoundTrip(-1.0e300);
    expectRoundTrip(std::string("Some.Panel.Key"));
    expectRoundTrip(std::string());
    expectRoundTrip(UnicodeString(u"Pl\u00e4tte \u2014 top"));
}

// Extraction converts nothing: the int 7 would fit a double, an unsigned int and an int64, yet all
// three are refused. Each output starts at a value other than 7, so that a stray write would show.
TEST(Any, AnotherTypeAnswersFalseAndLeavesTheOutputAlone) {
    const ZynAny_22_3 integer(7);
    double real = 1.5;
    EXPECT_FALSE(integer >>= real);
    EXPECT_EQ(real, 1.5);
    unsigned int unsignedValue = 3;
    EXPECT_FALSE(integer >>= unsignedValue);
    EXPECT_EQ(unsignedValue, 3U);
    std::int64_t wide = 9;
    EXPECT_FALSE(integer >>= wide);
    EXPECT_EQ(wide, 9);

    // A std::string and a UnicodeString are different types to the any, even for plain ASCII text.
    const ZynAny_22_3 text(std::string("abc"));
    UnicodeString unicode(u"keep");
    EXPECT_FALSE(text >>= unicode);
    EXPECT_EQ(unicode, UnicodeString(u"keep"));
}

TEST(Any, EmptyOrFlaggedAnyHoldsNothing) {
    const ZynAny_22_3 empty;
    int out = 11;
    EXPECT_TRUE(empty.isEmpty());
    EXPECT_FALSE(empty >>= out);
    EXPECT_EQ(out, 11);

    // The any does hold an int, so it is the flag alone that makes the extraction fail; out still
    // has its 11 from the check above.
    ZynAny_22_3 flagged(5);
    flagged.setFlag(1);
    EXPECT_FALSE(flagged >>= out);
    EXPECT_EQ(out, 11);
}

// An insertion replaces the type along with the value, so the int that was there first can no
// longer be read.
TEST(Any, ReplacingTheValueChangesItsType) {
    ZynAny_22_3 any(3);
    any <<= std::string("now text");
    int number = 0;
    EXPECT_FALSE(any >>= number);
    std::string text;
    EXPECT_TRUE(any >>= text);
    EXPECT_EQ(text, "now text");
}

TEST(Any, CopiesAreIndependentAndMovesEmptyTheSource) {
    ZynAny_22_3 original(std::string("first"));
    ZynAny_22_3 copy(original);
    // Overwriting the source after the copy shows that the two share no contents; otherwise copy
    // would now hold the int 1.
    original <<= 1;
    std::string text;
    ASSERT_TRUE(copy >>= text);
    EXPECT_EQ(text, "first");

    ZynAny_22_3 moved(std::move(copy));
    // A moved-from any has to be empty, which promises more than the valid but unspecified state
    // that the standard library leaves behind.
    EXPECT_TRUE(copy.isEmpty());  // NOLINT(bugprone-use-after-move)
    EXPECT_TRUE(moved >>= text);
}

TEST(Any, ShortStreamAnswersFalseAndLeavesTheOutputAlone) {
    // Cases of a declared type whose stream is too short or corrupt for it.
    struct Case {
        const char* what;
        // A function and not a type code, so the code is fetched only when the loop reaches the
        // case.
        ZynTypeCode_22_3 (*type)();
        std::vector<unsigned char> bytes;
    };
    // Each type is one that the loop below tries to extract, so every case has one extraction that
    // gets past the type check and fails on the bytes. The bool case has enough bytes, but 7 is
    // not accepted as true.
    const Case cases[] = {
        {"double in two bytes", getTC_Zyn_ZynReal64_22_3, {1, 2}},
        {"int in nothing", getTC_Zyn_ZynInt32_22_3, {}},
        {"bool that is neither", getTC_Zyn_ZynBool_22_3, {7}},
        {"string longer than its data", getTC_Zyn_ZynString_22_3, {200, 0, 0, 0, 'a'}},
        {"unicode string of a huge length", getTC_Zyn_ZynUString_22_3, {255, 255, 255, 255, 'a', 0}},
        {"nested any cut short", getTC_Zyn_ZynAny_22_3, {1, 5, 0}},
    };
    for (const auto& c : cases) {
        ZynAny_22_3 any;
        // The stream comes from the any itself. It is filled first and then handed back through
        // setData with the type it claims to hold; the test never deletes it.
        ZynMarshaller_22_3* stream = any.initializeStream();
        stream->writeBytes(c.bytes.data(), c.bytes.size());
        any.setData(c.type(), stream);

        double real = 4.0;
        int integer = 4;
        bool flag = true;
        std::string text = "kept";
        UnicodeString unicode(u"kept");
        ZynAny_22_3 nested(99);
        // Five of the six extractions fail on the type and the sixth on the stream. Since || stops
        // at the first true, all six run only if each one answers false.
        EXPECT_FALSE((any >>= real) || (any >>= integer) || (any >>= flag) || (any >>= text) ||
                     (any >>= unicode) || (any >>= nested))
            << c.what;
        EXPECT_EQ(real, 4.0) << c.what;
        EXPECT_EQ(integer, 4) << c.what;
        EXPECT_TRUE(flag) << c.what;
        EXPECT_EQ(text, "kept") << c.what;
        EXPECT_EQ(unicode, UnicodeString(u"kept")) << c.what;
        // The nested any must still hold its int 99. An extraction that emptied its target before
        // finding the stream too short would fail here.
        int inner = 0;
        EXPECT_TRUE(nested >>= inner) << c.what;
        EXPECT_EQ(inner, 99) << c.what;
    }
}

// Inserting an any into an any stores it whole as one value and does not unwrap it, so getting at
// the text takes two extractions.
TEST(Any, NestedAnyTravelsInsideAnother) {
    const ZynAny_22_3 inner(UnicodeString(u"inside"));
    ZynAny_22_3 outer;
    outer <<= inner;
    ZynAny_22_3 out;
    ASSERT_TRUE(outer >>= out);
    UnicodeString text;
    ASSERT_TRUE(out >>= text);
    EXPECT_EQ(text, UnicodeString(u"inside"));

    // An empty any nests too and comes back empty.
    ZynAny_22_3 holder;
    holder <<= ZynAny_22_3();
    // Starts with a value, so that being empty afterwards can only come from the extraction.
    ZynAny_22_3 filled(1);
    ASSERT_TRUE(holder >>= filled);
    EXPECT_TRUE(filled.isEmpty());
}

TEST(Any, NestedAnyOfAnUnknownTypeIdIsRefused) {
    // Builds by hand the record that marshaller_extract reads: a bool, the type id as two 64-bit
    // halves, and the nested stream, here empty.
    ZynMarshaller_22_3 record;
    record.writeBool(true);
    record.writeUInt64(0x0123456789abcdefULL);
    record.writeUInt64(0x0fedcba987654321ULL);
    record.writeStream(ZynMarshaller_22_3());

    ZynAny_22_3 target(5);
    ZynMarshaller_22_3::Cursor cursor = nullptr;
    record.beginRead(cursor);
    const auto start = cursor;
    EXPECT_FALSE(target.marshaller_extract(record, cursor));
    // The bool and the id were readable, yet the cursor is back where it started, so a refused
    // record counts as not read at all. The target keeps its 5 as well.
    EXPECT_EQ(cursor, start);
    int value = 0;
    EXPECT_TRUE(target >>= value);
    EXPECT_EQ(value, 5);
}

// The type code is announced before any data, yet the first read gets the 0xBEEF: announcements
// are kept beside the data and not among it. The reads have to follow the order and the types of
// the writes.
TEST(Marshaller, ReadsComeBackInTheOrderWrittenAndAnnouncementsAreSkipped) {
    ZynMarshaller_22_3 stream;
    stream.announceTypeCode(getTC_Zyn_ZynReal64_22_3());
    stream.writeUInt16(0xBEEF);
    stream.writeOctet(3);
    stream.writeDouble(12.5);
    stream.writeString("name");
    stream.writeObjectReference(nullptr);

    ZynMarshaller_22_3::Cursor cursor = nullptr;
    stream.beginRead(cursor);
    std::uint16_t unit = 0;
    std::uint8_t octet = 0;
    double value = 0;
    std::string name;
    // A made-up address that is never followed. It differs from null, so the null found later
    // proves that the read wrote it.
    ZynIServiceInterface* object = reinterpret_cast<ZynIServiceInterface*>(0x1);
    ASSERT_TRUE(stream.readUInt16(cursor, unit));
    ASSERT_TRUE(stream.readOctet(cursor, octet));
    ASSERT_TRUE(stream.readDouble(cursor, value));
    ASSERT_TRUE(stream.readString(cursor, name));
    ASSERT_TRUE(stream.readObjectReference(cursor, object));
    EXPECT_EQ(unit, 0xBEEF);
    EXPECT_EQ(octet, 3);
    EXPECT_EQ(value, 12.5);
    EXPECT_EQ(name, "name");
    EXPECT_EQ(object, nullptr);
    EXPECT_TRUE(stream.atEnd(cursor));
    EXPECT_EQ(stream.announcements().size(), 1U);

    // At the end every read fails and the cursor stays.
    const auto end = cursor;
    std::uint32_t count = 77;
    EXPECT_FALSE(stream.readUInt32(cursor, count));
    EXPECT_EQ(count, 77U);
    EXPECT_EQ(cursor, end);
}

// The bytes hold only an index for an object reference, while the pointers sit in a table of the
// stream. Index 4 into an empty table has to be refused, or the read would go past its end.
TEST(Marshaller, ObjectReferenceIndexOutsideTheTableIsRefused) {
    ZynMarshaller_22_3 stream;
    stream.writeUInt32(4);  // an index, but no reference was ever written
    ZynMarshaller_22_3::Cursor cursor = nullptr;
    stream.beginRead(cursor);
    ZynIServiceInterface* object = nullptr;
    EXPECT_FALSE(stream.readObjectReference(cursor, object));
    EXPECT_EQ(object, nullptr);
}

TEST(Marshaller, CursorFromAnotherBufferReadsNothing) {
    ZynMarshaller_22_3 stream;
    stream.writeInt32(1);
    // Eight bytes would be enough for an int32, so the refusal comes from where the cursor points
    // and not from a lack of data.
    const unsigned char elsewhere[8] = {};
    ZynMarshaller_22_3::Cursor cursor = elsewhere;
    std::int32_t out = 5;
    EXPECT_FALSE(stream.readInt32(cursor, out));
    EXPECT_EQ(out, 5);
}

TEST(Marshaller, ClearedStreamForgetsItsAnnouncementsAndCopiesOnlyTheLiveOnes) {
    ZynMarshaller_22_3 stream;
    stream.announceTypeCode(getTC_Zyn_ZynReal64_22_3());
    stream.announceTypeCode(getTC_Zyn_ZynInt32_22_3());
    stream.clear();
    EXPECT_TRUE(stream.announcements().empty());

    // Announced before anything is written to the cleared stream, hence the 0 expected as the
    // first member of its pair.
    stream.announceTypeCode(getTC_Zyn_ZynString_22_3());
    stream.writeString("x");
    ASSERT_EQ(stream.announcements().size(), 1U);
    EXPECT_TRUE(stream.announcements()[0].second == getTC_Zyn_ZynString_22_3());
    EXPECT_EQ(stream.announcements()[0].first, 0U);

    const ZynMarshaller_22_3 copy(stream);
    ASSERT_EQ(copy.announcements().size(), 1U);
    EXPECT_TRUE(copy.announcements()[0].second == getTC_Zyn_ZynString_22_3());
    ZynMarshaller_22_3 moved(std::move(stream));
    EXPECT_EQ(moved.announcements().size(), 1U);
    EXPECT_TRUE(stream.announcements().empty());  // NOLINT(bugprone-use-after-move)
}

TEST(Any, WritingOneTypeAgainAndAgainTakesNoFurtherReference) {
    // This handle keeps the type code object alive, so its count can still be read after the any
    // has let go of it.
    const ZynTypeCode_22_3 real = getTC_Zyn_ZynReal64_22_3();
    ZynAny_22_3 any;
    any <<= 1.0;
    // Taken after the first insertion, so the count already includes the reference that the any
    // holds.
    const auto held = real.object()->references();
    for (int i = 0; i < 10; ++i) {
        any <<= static_cast<double>(i);
    }
    EXPECT_EQ(real.object()->references(), held);
    double out = 0.0;
    ASSERT_TRUE(any >>= out);
    EXPECT_EQ(out, 9.0);

    // Another type gives the first one's reference back.
    any <<= 5;
    EXPECT_EQ(real.object()->references(), held - 1);
    int number = 0;
    EXPECT_TRUE(any >>= number);
    EXPECT_FALSE(any >>= out);
}
