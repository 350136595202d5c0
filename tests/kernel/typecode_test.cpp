/*
 * Exercises the registry of type codes and the handles that point into it. A code is registered
 * under a name and a two-part id and is then found by either one, directly or through a cache slot
 * that the caller keeps. Failed lookups and refused registrations mostly show as empty handles;
 * the exception is a name lookup that is told the type must exist.
 */
#include <gtest/gtest.h>

#include "framework/kernel/zynexception.h"
#include "framework/kernel/zyntypecode.h"

using namespace Zyn;

TEST(TypeCode, BasicTypesAreFoundByNameAndById) {
    const auto real = getTC_Zyn_ZynReal64_22_3();
    ASSERT_FALSE(real.isNull());
    EXPECT_EQ(real.name(), "Zyn.ZynReal64");
    EXPECT_EQ(findTypeCode("Zyn.ZynReal64"), real);
    EXPECT_EQ(findTypeCode(real.id()), real);
    EXPECT_FALSE(getTC_Zyn_ZynReal32_22_3() == real);
    EXPECT_EQ(getTC_Zyn_ZynUInt32Sequence_22_3().kind(), ZynTypeKind::Sequence);
}

TEST(TypeCode, HandlesCountTheirReferences) {
    // Each test that registers picks a name and id of its own, because a clash with an existing
    // code is refused.
    const auto code = registerTypeCode("Test.Counted", {0x1111, 0x2222}, ZynTypeKind::Record);
    // Compared relative to this count, so the test does not depend on how many references are held
    // elsewhere.
    const auto before = code.object()->references();
    {
        // NOLINTNEXTLINE(performance-unnecessary-copy-initialization): a second handle
        const ZynTypeCode_22_3 copy(code);
        EXPECT_EQ(code.object()->references(), before + 1);
    }
    EXPECT_EQ(code.object()->references(), before);
}

TEST(TypeCode, RegisteringAgainAnswersTheFirstAndConflictsAreRefused) {
    const auto first = registerTypeCode("Test.Record", {0xabc, 0xdef}, ZynTypeKind::Record);
    ASSERT_FALSE(first.isNull());
    // Compares the objects behind the handles, which proves that no second code was made.
    EXPECT_EQ(registerTypeCode("Test.Record", {0xabc, 0xdef}, ZynTypeKind::Record).object(), first.object());
    // One clash at a time: here the name is taken with another id, below the id with another name.
    EXPECT_TRUE(registerTypeCode("Test.Record", {0xabc, 0x123}, ZynTypeKind::Record).isNull());
    EXPECT_TRUE(registerTypeCode("Test.Other", {0xabc, 0xdef}, ZynTypeKind::Record).isNull());
}

TEST(TypeCode, CacheSlotIsFilledOnceFromTheId) {
    const auto registered = registerTypeCode("Test.Cached", {0x358aea524af53b4f, 0x1}, ZynTypeKind::Record);
    ZynTypeCode_22_3 slot;
    getCachedTypeCodeInit_22_3(0x358aea524af53b4f, 0x1, slot);
    EXPECT_EQ(slot.object(), registered.object());
    // A filled slot keeps its code.
    getCachedTypeCodeInit_22_3(0x1, 0x2, slot);
    // The second call asked for a different id, yet the slot was already filled and so was left
    // alone.
    EXPECT_EQ(slot.object(), registered.object());
}

TEST(TypeCode, UnknownIdLeavesTheSlotEmpty) {
    ZynTypeCode_22_3 slot;
    getCachedTypeCodeInit_22_3(0xdeadbeef, 0xfeedface, slot);
    EXPECT_TRUE(slot.isNull());
    EXPECT_TRUE(findTypeCode(ZynUUID{0xdeadbeef, 0xfeedface}).isNull());
}

TEST(TypeCode, UnknownNameIsEmptyOrRaisesWhenItMustExist) {
    EXPECT_TRUE(getCachedTypeCode_22_3("No.Such.Type", false).isNull());
    // With true a missing type raises instead of giving an empty handle. FAIL covers the path
    // where nothing is thrown.
    try {
        (void)getCachedTypeCode_22_3("No.Such.Type", true);
        FAIL() << "no exception";
    } catch (const ZynSystemException_22& error) {
        EXPECT_EQ(error.code(), ZynSystemException_22::UnknownTypeCode);
        EXPECT_NE(error.what().find("No.Such.Type"), std::string::npos);
    }
}

TEST(TypeCode, PlaceholderIsNotDefinedAndDiffersFromEveryType) {
    const auto placeholder = ZynTypeCode_22_3::placeholder("Test.Unknown");
    EXPECT_FALSE(placeholder.isDefined());
    EXPECT_TRUE(getTC_Zyn_ZynReal64_22_3().isDefined());
    // Equality of placeholders goes by the object and not by the name, so two unknown types never
    // pass as the same one.
    EXPECT_FALSE(placeholder == ZynTypeCode_22_3::placeholder("Test.Unknown"));
    EXPECT_EQ(placeholder, placeholder);
}
