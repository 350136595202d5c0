#pragma once
// Which elements of a sheet are measured first: indices spread evenly over the element list, about
// n * p of them for a precision p below one half (at least 25), or all but about n * (1 - p) above
// it; every element of a sheet under 50 elements. The same n and p always give the same indices.

#include <cstdint>
#include <vector>

namespace drovek::vorla::plugin::modeling::thickness {

// Appends the sample's indices, ascending, to `out`.
void sampleElements(std::vector<std::int32_t>& out, std::int32_t n, float precision);

}  // namespace drovek::vorla::plugin::modeling::thickness
