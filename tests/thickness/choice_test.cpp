// The rules that reduce measured pairs to one thickness and hold them to the largest allowed, as
// tables of worked cases, and the sample of elements a sheet is measured at first.

#include <gtest/gtest.h>

#include "host/api/properties/thicknessrecords.h"
#include "plugins/modelingplugin/bizlogic/thickness/elementsampling.h"
#include "plugins/modelingplugin/bizlogic/thickness/thicknesschoice.h"
#include "plugins/modelingplugin/bizlogic/thickness/thicknessgroups.h"

namespace {

namespace thickness = drovek::vorla::plugin::modeling::thickness;
using thickness::MeasuredPair;

// These tests call the thickness rules directly on plain numbers, without a workbench or model.
// Samples or records of two sides are reduced to one pair of values, by mode, cluster or mean, and
// that pair is held to the largest thickness. Two-sided samples are distances in a flat sequence,
// first and second side in turn; signed records are positions with a status telling which sides
// were measured. Element sampling and the merging of nearly equal thickness groups are checked on
// their own at the end.
struct ClampCase {
    const char* why;
    bool isSigned;
    double a;
    double b;
    double maximum;
    double wantA;
    double wantB;
    bool clamped;
};

TEST(ThicknessClamp, PairsKeepWithinTheLargestThickness) {
    // Where one side is below half the maximum it keeps its value: 3.0 and 0.5 give 2.0 - 0.5 =
    // 1.5 and 0.5, while scaling would give about 1.71 and 0.29.
    const ClampCase cases[] = {
        {"two-sided, both beyond: halves", false, 3.0, 4.0, 2.0, 1.0, 1.0, true},
        {"two-sided, one beyond, the other past half: scaled", false, 3.0, 1.0, 2.0, 1.5, 0.5, true},
        {"two-sided, one beyond, the other below half: the rest", false, 3.0, 0.5, 2.0, 1.5, 0.5, true},
        {"two-sided, both below but together beyond: scaled", false, 1.5, 1.0, 2.0, 1.2, 0.8, true},
        {"two-sided, within, nearly centred: centred", false, 0.5, 0.5002, 2.0, 0.5001, 0.5001, false},
        {"two-sided, within and off centre: kept", false, 0.25, 0.75, 2.0, 0.25, 0.75, false},
        {"signed, opposite, nearly centred: centred", true, 0.003, -0.0030001, 1.0, 0.00300005, -0.00300005,
         false},
        {"signed, opposite, both beyond: halves", true, 3.0, -3.0, 2.0, 1.0, -1.0, true},
        {"signed, opposite, together beyond: scaled", true, 1.5, -1.0, 2.0, 1.2, -0.8, true},
        {"signed, same side, thicker than allowed: shifted", true, 3.0, 0.5, 2.0, 2.75, 0.75, true},
        {"signed, same side, within: kept", true, 2.0, 1.0, 2.0, 2.0, 1.0, false},
    };
    for (const ClampCase& c : cases) {
        double a = c.a;
        double b = c.b;
        const bool clamped =
            c.isSigned ? thickness::clampSigned(a, b, c.maximum) : thickness::clampTwoSided(a, b, c.maximum);
        // The result tells whether the maximum took effect, not whether the values changed:
        // centring 0.5 and 0.5002 to 0.5001 alters both and still returns false.
        EXPECT_EQ(clamped, c.clamped) << c.why;
        EXPECT_NEAR(a, c.wantA, 1e-9) << c.why;
        EXPECT_NEAR(b, c.wantB, 1e-9) << c.why;
    }
}

TEST(ThicknessChoice, TwoSidedSamplesGiveTheirModesHeldToTheMaximum) {
    // 60 samples of 2.0 and 40 of 2.5 on one side, 1.0 on the other: modes 2.0 and 1.0, scaled to
    // the maximum of 2.5 without a warning.
    Zyn::ZynSequence<double> samples;
    for (int i = 0; i < 100; ++i) {
        samples.push_back(i < 60 ? 2.0 : 2.5);
        samples.push_back(1.0);
    }
    double a = 0.0;
    double b = 0.0;
    std::int32_t warnings = 0;
    ASSERT_TRUE(thickness::chooseTwoSided(samples, {2.5, 0.1}, a, b, false, warnings));
    // The modes add up to 3.0, so each is multiplied by 2.5 / 3.0: about 1.667 and 0.833, together
    // exactly the maximum.
    EXPECT_NEAR(a, 2.0 * 2.5 / 3.0, 1e-12);
    EXPECT_NEAR(b, 2.5 - 2.0 * 2.5 / 3.0, 1e-12);
    EXPECT_EQ(warnings, 0);
}

TEST(ThicknessChoice, TwoSidedSamplesThatMissTooOftenGiveNoChoice) {
    // 40 of 100 samples miss one side, more than a third: no choice, with or without means.
    Zyn::ZynSequence<double> samples;
    for (int i = 0; i < 100; ++i) {
        samples.push_back(1.0);
        // A negative distance stands for a side that was not hit.
        samples.push_back(i < 40 ? -1.0 : 1.0);
    }
    double a = 0.0;
    double b = 0.0;
    std::int32_t warnings = 0;
    // Means are allowed here, which shows that the limit on misses comes before that fallback.
    EXPECT_FALSE(thickness::chooseTwoSided(samples, {5.0, 0.1}, a, b, true, warnings));
}

TEST(ThicknessChoice, AModeNeedsMoreThanOneSample) {
    // Three samples all different: no mode, though each counts once and a quarter of three is one;
    // the first cluster of one sample then decides.
    Zyn::ZynSequence<double> samples;
    for (const double v : {1.0, 1.2, 1.4}) {
        samples.push_back(v);
        samples.push_back(v);
    }
    double a = 0.0;
    double b = 0.0;
    std::int32_t warnings = 0;
    ASSERT_TRUE(thickness::chooseTwoSided(samples, {5.0, 0.01}, a, b, false, warnings));
    // The first cluster holds the 1.0 of each side, so the sum is 2.0. A mean over all three
    // samples would give 1.2 a side and 2.4 in all.
    EXPECT_DOUBLE_EQ(a + b, 2.0);
}

// The status decides which of the two numbers count; a side marked missing still carries a number,
// which must not be read as a measurement.
MeasuredPair pair(double first, double second, std::uint32_t status = MeasuredPair::Both) {
    return {first, second, status};
}

TEST(ThicknessChoice, SignedRecordsGiveTheirModes) {
    thickness::MeasuredPairs records;
    for (int i = 0; i < 8; ++i) {
        records.push_back(pair(1.0, -1.0));
    }
    records.push_back(pair(1.5, -0.5));
    records.push_back(pair(0.0, 0.0, MeasuredPair::Neither));
    double a = 0.0;
    double b = 0.0;
    std::int32_t warnings = 0;
    ASSERT_TRUE(thickness::chooseSigned(records, {5.0, 0.1}, a, b, false, warnings));
    // The exact 1.0 and -1.0 show that the mode decided: a mean over the nine measured records
    // would be about 1.056 and -0.944.
    EXPECT_DOUBLE_EQ(a, 1.0);
    EXPECT_DOUBLE_EQ(b, -1.0);
    EXPECT_EQ(warnings, 0);
}

TEST(ThicknessChoice, ASignedMeanOverNoMeasuredSideFails) {
    // Every record lost its second side: no mode, no cluster, and a mean of nothing is no value.
    thickness::MeasuredPairs records;
    for (const double first : {1.0, 1.3, 1.7}) {
        // If the 0.0 of the missing side were counted, three equal values would form a mode at
        // zero and the choice would wrongly succeed.
        records.push_back(pair(first, 0.0, MeasuredPair::SecondMissing));
    }
    double a = 0.0;
    double b = 0.0;
    std::int32_t warnings = 0;
    EXPECT_FALSE(thickness::chooseSigned(records, {5.0, 0.01}, a, b, true, warnings));
}

TEST(ThicknessChoice, SmallPositionsSnapOnlyOnTheirMeasuredSide) {
    thickness::MeasuredPairs records;
    records.push_back(pair(1e-7, 2e-7, MeasuredPair::SecondMissing));
    records.push_back(pair(3e-7, 4e-7, MeasuredPair::Both));
    thickness::snapSmallPositions(records);
    EXPECT_EQ(records[0].first, 0.0);
    // This value is as small as the others but belongs to the missing side, so it stays as it was.
    // Snapped values are compared with exactly 0.0.
    EXPECT_EQ(records[0].second, 2e-7);
    EXPECT_EQ(records[1].first, 0.0);
    EXPECT_EQ(records[1].second, 0.0);
}

struct SampleCase {
    std::int32_t n;
    float precision;
    std::size_t count;
    std::int32_t first;
    std::int32_t second;
    std::int32_t last;
};

// Up to one half the sample takes elements at a fixed step: 0.4 of 1000 takes every third, 0 to
// 999, which makes 334. Above one half it leaves elements out at a fixed step: 0.75 drops every
// fourth from 0 on, so the sample starts 1, 2 and holds 750. The 49 elements are all taken despite
// 0.3, and 50 give 25 rather than 15.
TEST(ThicknessSampling, SpreadsTheSampleEvenlyByPrecision) {
    const SampleCase cases[] = {
        {49, 0.3F, 49, 0, 1, 48},      {50, 0.3F, 25, 0, 2, 48},    {1000, 0.4F, 334, 0, 3, 999},
        {1000, 0.75F, 750, 1, 2, 999}, {200, 1.0F, 200, 0, 1, 199}, {200, 0.5F, 100, 0, 2, 198},
        {200, 0.9F, 180, 1, 2, 199},
    };
    for (const SampleCase& c : cases) {
        std::vector<std::int32_t> sample;
        thickness::sampleElements(sample, c.n, c.precision);
        SCOPED_TRACE(testing::Message() << c.n << " at " << c.precision);
        // The count has to stop the test on a mismatch, since the lines after it read the first
        // two entries.
        ASSERT_EQ(sample.size(), c.count);
        EXPECT_EQ(sample[0], c.first);
        EXPECT_EQ(sample[1], c.second);
        EXPECT_EQ(sample.back(), c.last);
        EXPECT_TRUE(std::is_sorted(sample.begin(), sample.end()));
    }
}

}  // namespace

namespace {

namespace modeling = drovek::vorla::plugin::modeling;

// A record of a single element with id 1. The id goes into both the map and the id list, and the
// test below uses it to look the element up.
modeling::AutoThickData recordOf(double thicknessValue) {
    modeling::AutoThickData record;
    modeling::ElementRecord element;
    element.id = 1;
    element.thickness = thicknessValue;
    record.elements[element.id] = element;
    record.elementIds.push_back(element.id);
    return record;
}

// The values arrive out of order, so the groups that join, 0 and 2, are not neighbours in the
// list.
TEST(ThicknessGroups, GroupsWithinTheJoiningDistanceBecomeTheirMean) {
    // 2.0 and 2.000008 join into 2.000004; 2.00002 stays apart, and so does 3.0.
    std::vector<modeling::AutoThickData> records{recordOf(2.0), recordOf(2.00002), recordOf(2.000008),
                                                 recordOf(3.0)};
    std::vector<modeling::ThicknessGroup> groups;
    modeling::buildThicknessGroups(records, modeling::ApproachConstant, true, false, groups);
    ASSERT_EQ(groups.size(), 4U);
    modeling::mergeThicknessGroups(records, groups);
    EXPECT_EQ(groups[0].records, (std::vector<std::int32_t>{0, 2}));
    EXPECT_NEAR(groups[0].thickness, 2.000004, 1e-12);
    EXPECT_EQ(groups[1].records, (std::vector<std::int32_t>{1}));
    // The group that was joined into another is emptied, not erased, so the groups after it keep
    // their index.
    EXPECT_TRUE(groups[2].records.empty());
    EXPECT_EQ(groups[3].records, (std::vector<std::int32_t>{3}));
    // Merging also writes the mean back into the records: this element was 2.000008 before.
    EXPECT_NEAR(records[2].elements.at(1).thickness, 2.000004, 1e-12);
}

}  // namespace
