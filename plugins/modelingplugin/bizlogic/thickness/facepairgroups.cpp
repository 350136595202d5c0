/*
 * Sorts face pairs by thickness and cuts the sorted list into groups, then sorts and cuts each
 * group again by offset. Sorting first is what makes it enough to compare a record with the last
 * group only. Group means move as records join, so where a cut falls depends on the records
 * already taken in.
 */
#include "plugins/modelingplugin/bizlogic/thickness/facepairgroups.h"

#include <cmath>

#include "framework/bindings/sorting.h"
#include "plugins/modelingplugin/bizlogic/thickness/thicknessstages.h"

namespace drovek::vorla::plugin::modeling::thickness {
namespace {

// An offset below both bounds is none: an absolute length and a share of the thickness.
constexpr double SmallOffset = 1e-4;
constexpr double SmallOffsetShare = 0.01;

// Both bounds must hold. An offset of 0.00005 is dropped at thickness 1, but kept at thickness
// 0.001, where the share allows only 0.00001.
void snapOffset(FacePairRecord& record) {
    if (std::abs(record.offset) < SmallOffset &&
        std::abs(record.offset) < SmallOffsetShare * record.thickness) {
        record.offset = 0.0;
    }
}

FacePairGroup groupOf(const FacePairRecord& record, double thickness, double offset) {
    FacePairGroup group;
    group.thickness = thickness;
    group.offset = offset;
    group.pairs.push_back(record);
    return group;
}

// The running mean of a group that takes one more value.
double joinedMean(double mean, std::size_t count, double value) {
    const auto n = static_cast<double>(count);
    return (n * mean + value) / (n + 1.0);
}

// The records are taken by value because they are sorted and snapped here; the caller's list stays
// as it is.
std::vector<FacePairGroup> byThickness(std::vector<FacePairRecord> records, double tolerance) {
    sortList(records, LargestFirst<&FacePairRecord::thickness>{});
    std::vector<FacePairGroup> groups;
    for (FacePairRecord& record : records) {
        snapOffset(record);
        // With a tolerance of 0.1 and a mean of 10, a record of 9.5 joins and moves the mean to
        // 9.75, while 9.0 would start a new group, since a gap equal to the limit already splits.
        // A tolerance of 0 puts even equal thicknesses into separate groups.
        if (groups.empty() ||
            groups.back().thickness * tolerance <= std::abs(groups.back().thickness - record.thickness)) {
            groups.push_back(groupOf(record, record.thickness, 0.0));
            continue;
        }
        FacePairGroup& last = groups.back();
        // The mean is updated before the push, because joinedMean expects the count without the
        // new value.
        last.thickness = joinedMean(last.thickness, last.pairs.size(), record.thickness);
        last.pairs.push_back(record);
    }
    return groups;
}

// The first test lets offsets at or near zero join each other: with a mean of 0 the fraction
// allows no gap at all, so the second test alone would split them.
bool joinsOffset(double mean, double offset, double tolerance) {
    const double apart = std::abs(mean - offset);
    return apart < LengthTolerance || apart <= std::abs(mean * tolerance) - LengthTolerance;
}

void appendByOffset(FacePairGroup& group, double tolerance, std::vector<FacePairGroup>& out) {
    sortList(group.pairs, LargestFirst<&FacePairRecord::offset>{});
    std::vector<FacePairGroup> sub;
    for (const FacePairRecord& pair : group.pairs) {
        if (sub.empty() || !joinsOffset(sub.back().offset, pair.offset, tolerance)) {
            sub.push_back(groupOf(pair, group.thickness, pair.offset));
            continue;
        }
        FacePairGroup& last = sub.back();
        last.offset = joinedMean(last.offset, last.pairs.size(), pair.offset);
        last.pairs.push_back(pair);
    }
    // The thickness is averaged again because a subgroup may hold only part of its thickness
    // group. Pairs of 10 and 9.6 share a mean of 9.8, but end as groups of 10 and 9.6 if their
    // offsets part them.
    for (FacePairGroup& each : sub) {
        double sum = 0.0;
        for (const FacePairRecord& pair : each.pairs) {
            sum += pair.thickness;
        }
        each.thickness = sum / static_cast<double>(each.pairs.size());
        out.push_back(std::move(each));
    }
}

}  // namespace

std::vector<FacePairGroup> groupFacePairs(const std::vector<FacePairRecord>& records, double tolerance) {
    std::vector<FacePairGroup> out;
    for (FacePairGroup& group : byThickness(records, tolerance)) {
        appendByOffset(group, tolerance, out);
    }
    return out;
}

}  // namespace drovek::vorla::plugin::modeling::thickness
