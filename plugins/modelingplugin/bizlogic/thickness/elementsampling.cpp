/*
 * Picks a repeatable sample by marking indices at a fixed stride and then walking the list once,
 * which keeps the output ascending. Up to a precision of one half the marked elements are the
 * sample; above it they are the ones left out.
 */
#include "plugins/modelingplugin/bizlogic/thickness/elementsampling.h"

namespace drovek::vorla::plugin::modeling::thickness {
namespace {

constexpr std::int32_t SampleAllBelow = 50;
constexpr std::int32_t SmallestSample = 25;
constexpr float HalfPrecision = 0.5F;
constexpr double Rounding = 0.5;

}  // namespace

void sampleElements(std::vector<std::int32_t>& out, std::int32_t n, float precision) {
    if (n < SampleAllBelow) {
        for (std::int32_t i = 0; i < n; ++i) {
            out.push_back(i);
        }
        return;
    }
    const float share = precision > HalfPrecision ? 1.0F - precision : precision;
    auto marks = static_cast<std::int32_t>(static_cast<double>(static_cast<float>(n) * share) + Rounding);
    if (marks < SmallestSample && precision < HalfPrecision) {
        marks = SmallestSample;
    }
    std::vector<bool> marked(static_cast<std::size_t>(n), false);
    // A precision of 1 gives no marks, so the division is skipped and every element is taken.
    if (marks > 0) {
        // The stride is rounded, so fewer elements may be marked than asked for: 100 elements at
        // 0.4 ask for 40 marks, the stride 2.5 becomes 3, and 34 indices from 0 to 99 are marked.
        const auto stride = static_cast<std::int32_t>(
            static_cast<double>(static_cast<float>(n) / static_cast<float>(marks)) + Rounding);
        for (std::int32_t i = 0, m = 0; m < marks && i < n; ++m, i += stride) {
            marked[static_cast<std::size_t>(i)] = true;
        }
    }
    const bool takeMarked = precision <= HalfPrecision;
    for (std::int32_t i = 0; i < n; ++i) {
        if (marked[static_cast<std::size_t>(i)] == takeMarked) {
            out.push_back(i);
        }
    }
}

}  // namespace drovek::vorla::plugin::modeling::thickness
