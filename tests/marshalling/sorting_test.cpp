// The orders of the measurement records and the tolerance keys of the thickness and beam tools.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <utility>
#include <vector>

#include "framework/bindings/sorting.h"
#include "framework/bindings/zynsequence.h"

namespace modeling = drovek::vorla::plugin::modeling;
using Pair = std::pair<double, double>;

namespace {

struct Entry {
    int id = 0;
    double thickness = 0.0;
    double second = 0.0;
};

}  // namespace

TEST(Sorting, RecordsSortByOneKeyInTheirDirection) {
    std::vector<Entry> entries{{1, 2.0, 0.0}, {2, 5.0, 0.0}, {3, 3.5, 0.0}};
    modeling::sortList(entries, modeling::LargestFirst<&Entry::thickness>{});
    EXPECT_EQ(entries[0].thickness, 5.0);
    EXPECT_EQ(entries[1].thickness, 3.5);
    EXPECT_EQ(entries[2].thickness, 2.0);

    std::vector<Entry> samples{{1, 0.3}, {2, 0.1}, {3, 0.2}};
    modeling::sortList(samples, modeling::SmallestFirst<&Entry::thickness>{});
    EXPECT_EQ(samples[0].id, 2);
    EXPECT_EQ(samples[2].id, 1);
}

// Records of equal keys keep the order they came in, so that the groups made from a sorted list
// come out the same each time; a list this long is past the size at which an unstable sort still
// happens to keep it.
TEST(Sorting, RecordsOfEqualKeysKeepTheirOrder) {
    constexpr int Count = 64;
    constexpr int Keys = 3;
    std::vector<Entry> entries;
    entries.reserve(Count);
    for (int id = 0; id < Count; ++id) {
        entries.push_back({id, static_cast<double>(id % Keys), static_cast<double>((id * 7) % Keys)});
    }
    std::vector<Entry> bySecond = entries;
    modeling::sortList(entries, modeling::LargestFirst<&Entry::thickness>{});
    modeling::sortList(bySecond, modeling::SmallestFirst<&Entry::second>{});
    for (const auto* sorted : {&entries, &bySecond}) {
        for (std::size_t i = 1; i < sorted->size(); ++i) {
            const Entry& before = (*sorted)[i - 1];
            const Entry& after = (*sorted)[i];
            if (sorted == &entries ? before.thickness == after.thickness : before.second == after.second) {
                EXPECT_LT(before.id, after.id) << i;
            }
        }
    }
    EXPECT_EQ(entries.front().thickness, Keys - 1);
    EXPECT_EQ(bySecond.front().second, 0.0);
}

TEST(Sorting, ASharedSequenceIsSortedInAPrivateCopy) {
    Zyn::ZynSequence<Entry> entries;
    entries.push_back({1, 1.0, 0.0});
    entries.push_back({2, 4.0, 0.0});
    const Zyn::ZynSequence<Entry> other = entries;
    modeling::sortList(entries, modeling::LargestFirst<&Entry::thickness>{});
    EXPECT_EQ(static_cast<const Zyn::ZynSequence<Entry>&>(entries)[0].id, 2);
    EXPECT_EQ(other[0].id, 1);
}

TEST(Sorting, PairComponentLessComparesTheChosenMember) {
    const Pair a{1.0, 5.0};
    const Pair b{2.0, 3.0};
    EXPECT_TRUE(modeling::PairComponentLess(1)(a, b));
    for (int component : {0, 2, -1}) {
        EXPECT_FALSE(modeling::PairComponentLess(component)(a, b)) << component;
        EXPECT_TRUE(modeling::PairComponentLess(component)(b, a)) << component;
    }
    EXPECT_FALSE(modeling::PairComponentLess(1)(a, Pair{1.0, 0.0}));
}

TEST(Sorting, ToleranceHistogramKeepsTheFirstStoredKey) {
    std::map<double, int, modeling::ToleranceLess> histogram;
    for (double value : {1.0, 1.00000003, 1.0000001}) {
        ++histogram[value];
    }
    ASSERT_EQ(histogram.size(), 2U);
    EXPECT_EQ(histogram.begin()->first, 1.0);
    EXPECT_EQ(histogram.begin()->second, 2);
    EXPECT_EQ(std::next(histogram.begin())->second, 1);

    std::map<double, int, modeling::ToleranceLess> justOutside{{0.0, 1}};
    ++justOutside[-5e-8];
    EXPECT_EQ(justOutside.size(), 2U);
    std::map<double, int, modeling::ToleranceLess> justInside{{0.0, 1}};
    ++justInside[-4e-8];
    ASSERT_EQ(justInside.size(), 1U);
    EXPECT_EQ(justInside.begin()->second, 2);

    std::map<double, int, modeling::ToleranceLess> middleFirst{{3e-8, 0}};
    ++middleFirst[0.0];
    ++middleFirst[6e-8];
    ASSERT_EQ(middleFirst.size(), 1U);
    EXPECT_EQ(middleFirst.begin()->second, 2);

    std::map<double, int, modeling::ToleranceLess> zeroFirst{{0.0, 0}};
    ++zeroFirst[3e-8];
    ++zeroFirst[6e-8];
    EXPECT_EQ(zeroFirst.size(), 2U);
    EXPECT_EQ(zeroFirst.begin()->second, 1);
}

TEST(Sorting, PairToleranceLessJoinsNearbyPairs) {
    const modeling::PairToleranceLess less;
    std::set<Pair, modeling::PairToleranceLess> pairs{{1.0, 2.0}};
    EXPECT_FALSE(pairs.insert({1.00004, 1.99996}).second);
    EXPECT_EQ(pairs.begin()->first, 1.0);
    EXPECT_TRUE(less({1.0, 2.0}, {1.0001, 0.0}));
    EXPECT_TRUE(less({1.0, 2.0}, {1.00003, 2.1}));
    EXPECT_FALSE(less({1.00003, 2.1}, {1.0, 2.0}));
}
