/*
 * Checks sequences as single values of a ZynAny_22_3 and as plain marshaller records, and an event
 * with a payload. In the stream a sequence is a count followed by its elements, which the corrupt
 * cases write by hand. A refused extraction leaves the target sequence as it was.
 */
#include <gtest/gtest.h>

#include "framework/kernel/zynanysequence.h"
#include "framework/kernel/zynevent.h"

using namespace Zyn;
using icu::UnicodeString;

namespace {

// Besides being equal, the result must own its storage: it is rebuilt from the stream and shares
// no block with the sequence that went in.
template <class T>
void expectSequenceRoundTrip(const ZynSequence<T>& values) {
    ZynAny_22_3 any;
    any <<= values;
    ZynSequence<T> out;
    ASSERT_TRUE(any >>= out);
    EXPECT_TRUE(out == values);
    EXPECT_FALSE(out.sharesBlockWith(values));
}

}  // namespace

TEST(AnySequence, SequencesOfBasicTypesComeBackAsPutIn) {
    expectSequenceRoundTrip(ZynSequence<bool>{true, false, true});
    expectSequenceRoundTrip(ZynSequence<int>{-1, 0, 7});
    expectSequenceRoundTrip(ZynSequence<unsigned int>{});
    // This value needs a long of 64 bits, as on 64-bit Linux.
    expectSequenceRoundTrip(ZynSequence<long>{-9000000000L});
    expectSequenceRoundTrip(ZynSequence<unsigned long>{1, 2});
    expectSequenceRoundTrip(ZynSequence<float>{0.5F});
    expectSequenceRoundTrip(ZynSequence<double>{1.25, -2.5});
    expectSequenceRoundTrip(ZynSequence<std::string>{"a", ""});
    expectSequenceRoundTrip(ZynSequence<UnicodeString>{UnicodeString(u"\u00e4")});
}

TEST(AnySequence, SequenceOfAnysKeepsEachValuesType) {
    ZynSequence<ZynAny_22_3> values;
    values.push_back(ZynAny_22_3(3));
    values.push_back(ZynAny_22_3(std::string("three")));
    ZynAny_22_3 any;
    any <<= values;
    ZynSequence<ZynAny_22_3> out;
    ASSERT_TRUE(any >>= out);
    ASSERT_EQ(out.size(), 2U);
    // Indexing through a const reference picks the const operator[], which only reads.
    const auto& view = out;
    int number = 0;
    std::string text;
    EXPECT_TRUE(view[0] >>= number);
    // The second element is a string, so this is refused, and number must still be 3 from the line
    // above.
    EXPECT_FALSE(view[1] >>= number);
    EXPECT_TRUE(view[1] >>= text);
    EXPECT_EQ(number, 3);
    EXPECT_EQ(text, "three");
}

TEST(AnySequence, OtherElementTypeOrCorruptCountLeavesTheOutputAlone) {
    ZynAny_22_3 integers;
    integers <<= ZynSequence<int>{1, 2};
    // The values 1 and 2 would fit an unsigned int, but the element type has to match exactly.
    ZynSequence<unsigned int> kept{9};
    EXPECT_FALSE(integers >>= kept);
    ASSERT_EQ(kept.size(), 1U);

    // A count of a billion elements in a stream of four bytes.
    ZynAny_22_3 corrupt;
    ZynMarshaller_22_3* stream = corrupt.initializeStream();
    // At four bytes each, this count stands for 4000000000 bytes, while one element of four
    // follows.
    stream->writeUInt32(1000000000U);
    stream->writeUInt32(5);
    corrupt.setData(getTC_Zyn_ZynUInt32Sequence_22_3(), stream);
    EXPECT_FALSE(corrupt >>= kept);
    EXPECT_EQ(static_cast<const ZynSequence<unsigned int>&>(kept)[0], 9U);

    // The right count but one element short.
    ZynAny_22_3 shortStream;
    stream = shortStream.initializeStream();
    // Two doubles need 16 bytes and only 8 follow. The first element could be read, but the
    // sequence is refused as a whole.
    stream->writeUInt32(2);
    stream->writeDouble(1.0);
    shortStream.setData(getTC_Zyn_ZynReal64Sequence_22_3(), stream);
    ZynSequence<double> reals{4.0};
    EXPECT_FALSE(shortStream >>= reals);
    EXPECT_EQ(reals.size(), 1U);
}

TEST(AnySequence, FrameworkInsertOfUnsignedSequenceReadsBack) {
    ZynMarshaller_22_3 record;
    ZynMarshaller_insert(ZynSequence<unsigned int>{4, 5, 6}, record);
    ZynMarshaller_22_3::Cursor cursor = nullptr;
    record.beginRead(cursor);
    ZynSequence<unsigned int> out;
    ASSERT_TRUE(ZynMarshaller_extract(out, record, cursor));
    EXPECT_TRUE(out == (ZynSequence<unsigned int>{4, 5, 6}));
    // Being at the end shows that the extraction used up exactly what the insertion wrote.
    EXPECT_TRUE(record.atEnd(cursor));
}

TEST(Event, TravelsWithItsIdAndPayload) {
    ZynEvent event;
    event.source = 77;
    event.id = 20130909;
    event.payload <<= UnicodeString(u"snap");
    ZynAny_22_3 any;
    any <<= event;
    EXPECT_EQ(any.typeCode().id(), ZynEvent::typeId);
    EXPECT_EQ(findTypeCode(ZynEvent::typeId), any.typeCode());

    ZynEvent out;
    ASSERT_TRUE(any >>= out);
    EXPECT_EQ(out.source, 77);
    EXPECT_EQ(out.id, 20130909);
    // The payload is an any inside the event, so it keeps its own type and needs a second
    // extraction.
    UnicodeString text;
    EXPECT_TRUE(out.payload >>= text);
    EXPECT_EQ(text, UnicodeString(u"snap"));

    ZynEvent untouched;
    untouched.id = 5;
    EXPECT_FALSE(ZynAny_22_3(5) >>= untouched);
    EXPECT_EQ(untouched.id, 5);
}
