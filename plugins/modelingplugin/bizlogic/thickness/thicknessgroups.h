#pragma once
// Measured sheets of one constant thickness and offset, gathered into groups that each become one
// shell section; groups within 1e-5 of each other are one.

#include <cstdint>
#include <string>
#include <vector>

#include "plugins/modelingplugin/bizlogic/thicknessdisplay/thicknessdisplay.h"

namespace drovek::vorla::plugin::modeling {

// What a measured record's state says of it: one value for all its elements, or one per element.
inline constexpr std::uint32_t ConstantRecord = 1;
inline constexpr std::uint32_t VariableRecord = 2;

struct ThicknessGroup {
    double thickness = 0.0;
    double offset = 0.0;
    std::vector<std::int32_t> records;
};

// The groups of the records that take one constant value by the approach: those measured as
// constant ("Auto", each checked element by element first when `checkUniform`), every record
// ("Constant"), or none. Each grouped record's elements get the distances of its group's values.
void buildThicknessGroups(std::vector<AutoThickData>& records, const std::string& approach, bool useOffset,
                          bool checkUniform, std::vector<ThicknessGroup>& out);
// Joins groups whose thickness and offset agree within 1e-5 into their mean, and writes the mean
// into the records that do not carry it yet.
void mergeThicknessGroups(std::vector<AutoThickData>& records, std::vector<ThicknessGroup>& groups);

}  // namespace drovek::vorla::plugin::modeling
