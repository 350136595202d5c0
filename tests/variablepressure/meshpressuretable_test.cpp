// The host's table of a variable pressure: the keys of its items, which tables it takes, how a
// table travels in a value, and the reference lists with bulk updates the tool keeps.

#include <gtest/gtest.h>

#include "host/api/loads/variablepressure.h"
#include "host/api/session/servicehelper.h"
#include "host/api/utilities/databunch.h"
#include "tests/support/texts.h"

namespace {

namespace modeling = drovek::vorla::plugin::modeling;
using modeling::MeshPressureItemKind;

TEST(MeshPressureTable, ItemKeysJoinTheNumbersWithTheKindInThirdPlace) {
    struct Case {
        MeshPressureItemKind kind;
        std::vector<std::int64_t> numbers;
        const char* key;
    };
    const Case cases[] = {
        {MeshPressureItemKind::Node, {10, 20, 30}, "10_20_1_30"},
        {MeshPressureItemKind::Element, {1, 2, 3, 4}, "1_2_2_3_4"},
        {MeshPressureItemKind::ElementSide, {7, 8, 9, 0}, "7_8_3_9_0"},
        {MeshPressureItemKind::SideNode, {1, 2, 3, 4, 5}, "1_2_4_3_4_5"},
        {MeshPressureItemKind::Node, {-1, 9223372036854775807, 0}, "-1_9223372036854775807_1_0"},
        {MeshPressureItemKind::SideNode,
         {INT64_MIN, INT64_MIN, INT64_MIN, INT64_MIN, INT64_MIN},
         "-9223372036854775808_-9223372036854775808_4_-9223372036854775808_-9223372036854775808_"
         "-9223372036854775808"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(modeling::meshItemKey(c.kind, c.numbers.data()), c.key);
    }
}

TEST(MeshPressureTable, ARowGivesEveryItemTheNumbersOfItsKind) {
    modeling::MeshPressureRecord node;
    node.field2 = static_cast<std::int32_t>(MeshPressureItemKind::Node);
    node.intList1 = {5};
    node.intList2 = {1};
    node.values = {2.0};
    EXPECT_TRUE(modeling::isWellFormed({node}));
    auto sideless = node;
    sideless.field2 = static_cast<std::int32_t>(MeshPressureItemKind::ElementSide);
    EXPECT_FALSE(modeling::isWellFormed({sideless}));
    auto unknown = node;
    unknown.field2 = 5;
    EXPECT_FALSE(modeling::isWellFormed({unknown}));
    auto short_ = node;
    short_.values = {};
    EXPECT_FALSE(modeling::isWellFormed({short_}));
    EXPECT_TRUE(modeling::isWellFormed({}));
}

TEST(MeshPressureTable, ATableTravelsInAValueUnchanged) {
    modeling::MeshPressureRecord row;
    row.field1 = 3;
    row.field2 = 4;
    row.intList1 = {1, 2};
    row.intList2 = {3, 4};
    row.intList3 = {5, 6};
    row.intList4 = {7, 8};
    row.values = {0.5, -1.25};
    const modeling::MeshPressureSequence table{row, modeling::MeshPressureRecord{}};
    modeling::DataBunch bundle;
    bundle.setValue("meshpressure", table);
    modeling::MeshPressureSequence read;
    ASSERT_TRUE(modeling::DataBunch(bundle.toCmdParams()).getValue("meshpressure", read));
    ASSERT_EQ(read.size(), 2U);
    EXPECT_EQ(read[0].intList4, row.intList4);
    EXPECT_EQ(read[0].values, row.values);
    EXPECT_EQ(read[1].field1, 0);
    // A value of another type is no table, and leaves the target alone.
    Zyn::ZynAny_22_3 other;
    other <<= 1.0;
    EXPECT_FALSE(other >>= read);
    EXPECT_EQ(read.size(), 2U);
}

TEST(MeshPressureTable, BulkUpdatesAnswerWhatChanged) {
    Zyn::ZynSmartPointer<host::IEntityReferenceListFactoryInterface> factory;
    factory.narrowFrom(host::ServiceHelper::getEntityRefListFactory().target(), false);
    ASSERT_TRUE(factory);
    const auto list = factory->createList();
    const host::EntityReference a(1, 10, 1);
    const host::EntityReference b(1, 10, 2);
    const host::EntityReference c(1, 10, 3);
    EXPECT_EQ(list->addReferences({a, b, a}).size(), 2U);
    EXPECT_EQ(list->addReferences({b, c}), (host::EntityReferenceSequence{c}));
    EXPECT_EQ(list->removeReferences({a, a, host::EntityReference(1, 11)}),
              (host::EntityReferenceSequence{a}));
    EXPECT_EQ(list->references(), (host::EntityReferenceSequence{b, c}));
    list->reset();
    EXPECT_EQ(list->count(), 0U);
    EXPECT_EQ(list->addReferences({b}).size(), 1U);
}

}  // namespace
