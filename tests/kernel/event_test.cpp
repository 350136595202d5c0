/*
 * Sends an event through a ZynAny_22_3 and back: source, id and payload must survive, the payload
 * with its own type because it is itself an any, and an any holding an int is refused as an event.
 */
#include <gtest/gtest.h>

#include "framework/kernel/zynevent.h"

using namespace Zyn;
using icu::UnicodeString;

TEST(Event, TravelsWithItsIdAndPayload) {
    ZynEvent event;
    event.source = 77;
    event.id = 20130909;
    event.payload <<= UnicodeString(u"snap");
    ZynAny_22_3 any;
    any <<= event;
    EXPECT_EQ(any.typeCode().id(), ZynEvent::TypeId);
    EXPECT_EQ(findTypeCode(ZynEvent::TypeId), any.typeCode());

    ZynEvent out;
    ASSERT_TRUE(any >>= out);
    EXPECT_EQ(out.source, 77);
    EXPECT_EQ(out.id, 20130909);
    UnicodeString text;
    EXPECT_TRUE(out.payload >>= text);
    EXPECT_EQ(text, UnicodeString(u"snap"));

    ZynEvent untouched;
    untouched.id = 5;
    EXPECT_FALSE(ZynAny_22_3(5) >>= untouched);
    EXPECT_EQ(untouched.id, 5);
}
