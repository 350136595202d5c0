#include "plugins/modelingplugin/bizlogic/thickness/thicknessgroups.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "host/api/properties/thicknessrecords.h"
#include "plugins/modelingplugin/bizlogic/thickness/thicknesschoice.h"

namespace drovek::vorla::plugin::modeling {
namespace {

constexpr double SameGroup = 1e-5;
constexpr double Half = 0.5;

// True when every element carries the first element's thickness and offset.
bool isUniform(const AutoThickData& record, bool useOffset) {
    const ElementRecord& first = record.elements.begin()->second;
    const double offset = useOffset ? first.offset : 0.0;
    for (const auto& [id, element] : record.elements) {
        const double elementOffset = useOffset ? element.offset : 0.0;
        if (std::abs(element.thickness - first.thickness) >= thickness::LengthTolerance ||
            std::abs(elementOffset - offset) >= thickness::LengthTolerance) {
            return false;
        }
    }
    return true;
}

ThicknessGroup groupOf(AutoThickData& record, std::int32_t index, bool useOffset) {
    ThicknessGroup group;
    record.setSurfaceDistances(useOffset, group.thickness, group.offset);
    group.records.push_back(index);
    return group;
}

void writeValues(AutoThickData& record, double thicknessValue, double offset) {
    for (auto& [id, element] : record.elements) {
        element.upper = (2.0 * offset + thicknessValue) * Half;
        element.lower = (thicknessValue - 2.0 * offset) * Half;
        element.thickness = thicknessValue;
        element.offset = offset;
    }
}

}  // namespace

void buildThicknessGroups(std::vector<AutoThickData>& records, const std::string& approach, bool useOffset,
                          bool checkUniform, std::vector<ThicknessGroup>& out) {
    out.clear();
    const bool constant = approach == ApproachConstant;
    if (!constant && approach != ApproachAuto) {
        return;
    }
    for (std::size_t i = 0; i < records.size(); ++i) {
        AutoThickData& record = records[i];
        if (!constant && checkUniform && !record.elements.empty()) {
            record.measureState = isUniform(record, useOffset) ? ConstantRecord : VariableRecord;
        }
        if (constant || record.measureState == ConstantRecord) {
            out.push_back(groupOf(record, static_cast<std::int32_t>(i), useOffset));
        }
    }
}

namespace {

using GroupBuckets = std::unordered_map<std::int64_t, std::vector<std::size_t>>;

std::int64_t bucketOf(double thickness) {
    return static_cast<std::int64_t>(std::floor(thickness / SameGroup));
}

// The later groups that join group i, in their order: those still holding records whose thickness
// and offset lie within the joining distance of group i's.
std::vector<std::size_t> joiningGroups(const std::vector<ThicknessGroup>& groups, const GroupBuckets& buckets,
                                       std::size_t i) {
    const ThicknessGroup& group = groups[i];
    std::vector<std::size_t> joining;
    const std::int64_t bucket = bucketOf(group.thickness);
    for (std::int64_t near = bucket - 1; near <= bucket + 1; ++near) {
        const auto found = buckets.find(near);
        if (found == buckets.end()) {
            continue;
        }
        for (const std::size_t j : found->second) {
            const ThicknessGroup& other = groups[j];
            if (j > i && !other.records.empty() && std::abs(group.thickness - other.thickness) <= SameGroup &&
                std::abs(group.offset - other.offset) <= SameGroup) {
                joining.push_back(j);
            }
        }
    }
    std::ranges::sort(joining);
    return joining;
}

// Each joined group takes the mean of its members, and its records that do not carry it yet.
void writeMeans(std::vector<AutoThickData>& records, std::vector<ThicknessGroup>& groups) {
    for (ThicknessGroup& group : groups) {
        if (group.records.size() <= 1) {
            continue;
        }
        const auto count = static_cast<double>(group.records.size());
        group.thickness /= count;
        group.offset /= count;
        for (const std::int32_t index : group.records) {
            AutoThickData& record = records[static_cast<std::size_t>(index)];
            if (record.elements.empty()) {
                continue;
            }
            const ElementRecord& first = record.elements.begin()->second;
            if (std::abs(std::abs(first.upper + first.lower) - group.thickness) >
                thickness::LengthTolerance) {
                writeValues(record, group.thickness, group.offset);
            }
        }
    }
}

}  // namespace

void mergeThicknessGroups(std::vector<AutoThickData>& records, std::vector<ThicknessGroup>& groups) {
    // The groups in buckets of the joining distance by thickness, so that those within reach of
    // one stand in its bucket or the two beside it; a group stays in the bucket of its value before
    // this step, which is what it is compared by.
    GroupBuckets buckets;
    for (std::size_t i = 0; i < groups.size(); ++i) {
        buckets[bucketOf(groups[i].thickness)].push_back(i);
    }
    for (std::size_t i = 0; i < groups.size(); ++i) {
        ThicknessGroup& group = groups[i];
        if (group.records.empty()) {
            continue;
        }
        double thicknessSum = 0.0;
        double offsetSum = 0.0;
        for (const std::size_t j : joiningGroups(groups, buckets, i)) {
            ThicknessGroup& other = groups[j];
            thicknessSum += other.thickness;
            offsetSum += other.offset;
            group.records.insert(group.records.end(), other.records.begin(), other.records.end());
            other.records.clear();
        }
        group.thickness += thicknessSum;
        group.offset += offsetSum;
    }
    writeMeans(records, groups);
}

}  // namespace drovek::vorla::plugin::modeling
