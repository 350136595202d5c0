/*
 * Checks how ArrayPtr1 holds element memory, either borrowed from a sequence or given with a
 * destroy function. The handles share a counted record, which also keeps a reference to the
 * element's type code. Ownership is observed from outside through reference counts, the number of
 * records in use and a callback that writes to one global, so the arrays live in inner scopes and
 * the checks follow once those scopes end.
 */
#include <gtest/gtest.h>

#include "framework/bindings/dynamicarray.h"
#include "framework/kernel/zynblocks.h"

using namespace Zyn;
using Zyn::DynamicArray::ArrayPtr1;

namespace {

// What the destroy callback saw last. It is a plain function without a context argument of its
// own, so the result goes through the global below, which a test resets before each array it
// observes.
struct Disposal {
    int calls = 0;
    std::uint64_t count = 0;
    std::string typeName;
};
Disposal disposal;

// The signature is the framework's: the callee owns the type code it is passed.
// NOLINTNEXTLINE(performance-unnecessary-value-param)
void recordDisposal(void*, ZynTypeCode_22_3 type, std::uint64_t count) {
    ++disposal.calls;
    disposal.count = count;
    disposal.typeName = type.name();
}

}  // namespace

TEST(DynamicArray, HandleOverASequenceOwnsNothingAndKeepsTheTypeCount) {
    ZynSequence<double> values{1.0, 2.0, 3.0};
    const auto type = getTC_Zyn_ZynReal64_22_3();
    // Both counts are baselines, since the type code and the records are shared beyond this test.
    const auto references = type.object()->references();
    const auto records = DynamicArray::arrayRecordsInUse();
    {
        const auto array = ArrayPtr1<double>::overSequence(values);
        EXPECT_EQ(array.size(), 3U);
        EXPECT_EQ(array[2], 3.0);
        // The constant form of begin() reads the address without asking the sequence for a private
        // block.
        EXPECT_EQ(array.data(), static_cast<const ZynSequence<double>&>(values).begin());
        EXPECT_EQ(type.object()->references(), references + 1);
        // A second holder of the record.
        // NOLINTNEXTLINE(performance-unnecessary-copy-initialization)
        const ArrayPtr1<double> copy(array);
        // The copy joins the existing record instead of making one, so the count is 2.
        EXPECT_EQ(array.referenceCount(), 2);
    }
    EXPECT_EQ(values.size(), 3U);
    EXPECT_EQ(static_cast<const ZynSequence<double>&>(values)[1], 2.0);
    EXPECT_EQ(type.object()->references(), references);
    EXPECT_EQ(DynamicArray::arrayRecordsInUse(), records);
}

TEST(DynamicArray, DestroyFunctionGetsTheNumberOfElements) {
    double storage[12] = {};
    struct Case {
        std::uint64_t first;
        std::uint64_t second;
        std::uint64_t expected;
    };
    // Lengths 3 and 4 give 12 elements, while a second length of 0 means there is no second
    // dimension and leaves 3 instead of multiplying to 0.
    for (const auto& c : {Case{3, 4, 12}, Case{3, 0, 3}}) {
        disposal = {};
        {
            const ArrayPtr1<double> array(storage, c.first, c.second, recordDisposal,
                                          getTC_Zyn_ZynReal64_22_3());
            EXPECT_EQ(array.size(), c.expected);
        }
        // Exactly one call, made when the only handle left its scope.
        EXPECT_EQ(disposal.calls, 1);
        EXPECT_EQ(disposal.count, c.expected);
    }
}

TEST(DynamicArray, MissingOrUndefinedElementTypeFallsBackToTheBasicType) {
    std::int64_t storage[2] = {};
    // Neither an empty type code nor a placeholder describes the element, so the callback must
    // receive the name that belongs to std::int64_t.
    for (const ZynTypeCode_22_3& type :
         {ZynTypeCode_22_3(), ZynTypeCode_22_3::placeholder("Test.NotLoaded")}) {
        disposal = {};
        { const ArrayPtr1<std::int64_t> array(storage, 2, recordDisposal, type); }
        EXPECT_EQ(disposal.typeName, "Zyn.ZynInt64");
    }
    disposal = {};
    { const ArrayPtr1<double> array(nullptr, 2, recordDisposal, getTC_Zyn_ZynReal64_22_3()); }
    EXPECT_EQ(disposal.calls, 0);  // no data, nothing to dispose of
}

TEST(DynamicArray, IndexPastTheEndIsRefused) {
    ZynSequence<double> values{1.0};
    const auto array = ArrayPtr1<double>::overSequence(values);
    // With one element, index 1 is the first one outside the range.
    EXPECT_THROW((void)array[1], std::out_of_range);
    ZynSequence<double> none;
    EXPECT_EQ(ArrayPtr1<double>::overSequence(none).data(), nullptr);
}
