// The host's table of a variable pressure: the keys of its items, which tables it takes, how a
// table travels in a value, and the reference lists with bulk updates the tool keeps and lights.

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

#include "host/api/base/databunch.h"
#include "host/api/base/servicehelper.h"
#include "host/api/display/highlightmanager.h"
#include "host/api/loads/variablepressure.h"
#include "tests/support/texts.h"

namespace {

namespace modeling = drovek::vorla::plugin::modeling;
using modeling::MeshPressureItemKind;

// The key is the first two numbers, then the kind, then the rest: a node with 10, 20, 30 gives
// "10_20_1_30". Nodes take three numbers, elements and element sides four, and side nodes five.
TEST(MeshPressureTable, ItemKeysJoinTheNumbersWithTheKindInThirdPlace) {
    struct Case {
        MeshPressureItemKind kind;
        std::vector<std::int64_t> numbers;
        const char* key;
    };
    // The last row is the longest key there can be: five numbers of 20 characters, one digit for
    // the kind and five separators make 106 characters. A fixed buffer for keys has to hold that
    // much.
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
        // The function gets a bare pointer without a length, so the kind decides how many numbers
        // are read. The array must hold at least that many.
        EXPECT_EQ(modeling::meshItemKey(c.kind, c.numbers.data()), c.key);
    }
}

TEST(MeshPressureTable, ARowGivesEveryItemTheNumbersOfItsKind) {
    // A good row for one node, with one entry in each list its kind needs. The rows below are
    // copies with one field changed, so each refusal has a single cause.
    modeling::MeshPressureRecord node;
    node.field2 = static_cast<std::int32_t>(MeshPressureItemKind::Node);
    node.intList1 = {5};
    node.intList2 = {1};
    node.values = {2.0};
    EXPECT_TRUE(modeling::isWellFormed({node}));
    auto sideless = node;
    // An element side needs one number more than a node, and the list that would give it is empty
    // here.
    sideless.field2 = static_cast<std::int32_t>(MeshPressureItemKind::ElementSide);
    EXPECT_FALSE(modeling::isWellFormed({sideless}));
    auto unknown = node;
    // The kinds end at 4, so 5 names none of them.
    unknown.field2 = 5;
    EXPECT_FALSE(modeling::isWellFormed({unknown}));
    auto short_ = node;
    // One item is left without a value. A table with no rows, in contrast, is accepted.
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
    // The second row is left at its defaults, to show that a row with empty lists keeps its place
    // in the table.
    const modeling::MeshPressureSequence table{row, modeling::MeshPressureRecord{}};
    modeling::DataBunch bundle;
    bundle.setValue("meshpressure", table);
    modeling::MeshPressureSequence read;
    // Reads through a new bunch built from the parameters, so the table has to have travelled in
    // them. Its values can be compared exactly because 0.5 and -1.25 have exact binary forms.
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
    // The three references differ in their last number alone, so a list that ignored it would take
    // them for one.
    const host::EntityReference a(1, 10, 1);
    const host::EntityReference b(1, 10, 2);
    const host::EntityReference c(1, 10, 3);
    // The repeat within one call is noticed as well: three references are given, two are added.
    EXPECT_EQ(list->addReferences({a, b, a}).size(), 2U);
    EXPECT_EQ(list->addReferences({b, c}), (host::EntityReferenceSequence{c}));
    // A reference given twice is answered once, and one the list does not hold is passed over
    // without an error.
    EXPECT_EQ(list->removeReferences({a, a, host::EntityReference(1, 11)}),
              (host::EntityReferenceSequence{a}));
    EXPECT_EQ(list->references(), (host::EntityReferenceSequence{b, c}));
    list->reset();
    EXPECT_EQ(list->count(), 0U);
    // After a reset, b counts as new again, so whatever the list uses to recognise its references
    // has to be emptied along with them.
    EXPECT_EQ(list->addReferences({b}).size(), 1U);
}

TEST(MeshPressureTable, LitItemsStayAsLitWhateverTheirHoldersDoAfter) {
    auto& highlights = host::HighlightManager::instance();
    const std::uint32_t index = highlights.registerHighlightByColor(0, 128, 255);
    const host::EntityReference a(1, 10, 1);
    const host::EntityReference b(1, 10, 2);
    const host::EntityReference c(1, 10, 3);
    const host::EntityReference d(1, 10, 4);
    // The second sequence repeats a and b. Repeats are dropped and the order of first appearance
    // stays, so both rounds end with a, b, c.
    for (const host::EntityReferenceSequence& lit :
         {host::EntityReferenceSequence{a, b, c}, host::EntityReferenceSequence{a, b, a, c, b}}) {
        host::EntityReferenceSequence given = lit;
        highlights.highlight(index, host::HighlightMode::Replace, given);
        given[0] = d;
        given.push_back(d);
        EXPECT_EQ(highlights.highlighted(index), (host::EntityReferenceSequence{a, b, c}));
        // The answer is a copy too: appending to it must not light d.
        host::EntityReferenceSequence answered = highlights.highlighted(index);
        answered.push_back(d);
        EXPECT_EQ(highlights.highlighted(index), (host::EntityReferenceSequence{a, b, c}));
        EXPECT_TRUE(highlights.isHighlighted(c));
        EXPECT_FALSE(highlights.isHighlighted(d));
    }
    // Removing d, which is not lit, does no harm; b goes and the others keep their order.
    highlights.highlight(index, host::HighlightMode::Remove, {b, d});
    EXPECT_EQ(highlights.highlighted(index), (host::EntityReferenceSequence{a, c}));
    // The manager is a shared instance that outlives this test, so the index is handed back.
    highlights.unregisterHighlightIndex(index);
}

// What a list answers and holds, worked out on a plain vector: an addition appends each reference
// it does not hold yet, a removal takes every copy of each reference it holds away.
struct PlainList {
    // May hold the same reference more than once, since append and assign below put references in
    // without a check.
    std::vector<host::EntityReference> held;

    bool holds(const host::EntityReference& reference) const {
        return std::find(held.begin(), held.end(), reference) != held.end();
    }
    host::EntityReferenceSequence add(const host::EntityReferenceSequence& given) {
        host::EntityReferenceSequence added;
        for (const auto& reference : given) {
            if (!holds(reference)) {
                // Added at once, so a repeat later in the same call is found to be held: a, b, a
                // gives a, b.
                held.push_back(reference);
                added.push_back(reference);
            }
        }
        return added;
    }
    host::EntityReferenceSequence remove(const host::EntityReferenceSequence& given) {
        host::EntityReferenceSequence removed;
        for (const auto& reference : given) {
            // The held references are not touched in this loop, so a repeat in the call would pass
            // the first check again; the second check keeps it from being answered twice. With a,
            // b, a held and a, a, c given, the answer is a and b stays.
            if (holds(reference) && std::find(removed.begin(), removed.end(), reference) == removed.end()) {
                removed.push_back(reference);
            }
        }
        std::erase_if(held, [&](const auto& reference) {
            return std::find(removed.begin(), removed.end(), reference) != removed.end();
        });
        return removed;
    }
};

TEST(MeshPressureTable, BulkUpdatesAnswerWhatAPlainListAnswersThroughRandomChanges) {
    Zyn::ZynSmartPointer<host::IEntityReferenceListFactoryInterface> factory;
    factory.narrowFrom(host::ServiceHelper::getEntityRefListFactory().target(), false);
    ASSERT_TRUE(factory);
    const auto list = factory->createList();
    PlainList plain;
    // A fixed seed makes a build repeat the same changes, so the step named in a failure can be
    // reached again.
    std::mt19937 random(20261230);
    // Few objects and pieces, so that references repeat within a call and across calls; long enough
    // runs that the list's table grows several times.
    const auto pick = [&] {
        // Gives 2 * 3 * 60 = 360 possible references.
        return host::EntityReference(1 + random() % 2, 10 + random() % 3, random() % 60);
    };
    const auto some = [&] {
        host::EntityReferenceSequence given;
        // One call in four may have up to 149 references and the others up to 7. Both ranges
        // include 0, so empty calls are tried too.
        const std::size_t count = random() % 4 == 0 ? random() % 150 : random() % 8;
        for (std::size_t i = 0; i < count; ++i) {
            given.push_back(pick());
        }
        return given;
    };
    for (int step = 0; step < 2000; ++step) {
        host::EntityReferenceSequence given = some();
        if (random() % 8 == 0) {
            // Every reference the list holds, in another order.
            given = host::EntityReferenceSequence(plain.held.rbegin(), plain.held.rend());
        }
        // Built element by element, so neither the later check of the caller's sequence nor the
        // plain list's input depends on the sequence object handed to the list.
        const std::vector<host::EntityReference> asGiven(given.begin(), given.end());
        const host::EntityReferenceSequence copy(asGiven.begin(), asGiven.end());
        switch (random() % 10) {
            case 0: {
                const host::EntityReference one = pick();
                list->append(one);
                // Appended without a check, as the real list is expected to do. This is one way
                // for repeats to get in, and a later removal has to take every copy.
                plain.held.push_back(one);
                break;
            }
            case 1:
                list->assign(given);
                // An assignment replaces the content and keeps order and repeats as given.
                plain.held = asGiven;
                break;
            case 2:
                list->reset();
                plain.held.clear();
                break;
            case 3:
            case 4:
            case 5:
                EXPECT_EQ(list->addReferences(given), plain.add(copy)) << "step " << step;
                break;
            case 6: {
                // The list's own references, handed back to it.
                const host::EntityReferenceSequence own(plain.held.begin(), plain.held.end());
                if (random() % 2 == 0) {
                    // Nothing can be new here, so the plain list needs no matching change.
                    EXPECT_TRUE(list->addReferences(list->references()).empty()) << "step " << step;
                } else {
                    // The list gets what it holds itself, so it must not lose its place in the
                    // input while it removes. Both lists are empty afterwards.
                    EXPECT_EQ(list->removeReferences(list->references()), plain.remove(own))
                        << "step " << step;
                }
                break;
            }
            default:
                EXPECT_EQ(list->removeReferences(given), plain.remove(copy)) << "step " << step;
                break;
        }
        // The caller's sequence is its own: the call left it as it was, and a change to it after
        // the call does not reach the list.
        EXPECT_EQ(std::vector<host::EntityReference>(given.begin(), given.end()), asGiven) << "step " << step;
        // This reference lies outside what pick() can give, so it could appear in the list only
        // through shared storage.
        given.push_back(host::EntityReference(9, 99, 9));
        // Stops at the first difference, because the steps after it would start from unequal lists
        // and tell nothing more.
        ASSERT_EQ(list->references(), host::EntityReferenceSequence(plain.held.begin(), plain.held.end()))
            << "step " << step;
    }
}

}  // namespace
