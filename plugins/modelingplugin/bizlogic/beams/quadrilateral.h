#pragma once
// The check of four corner points as the outline of a quadrilateral P0 P1 P2 P3 (closed back to
// P0): all on one line, edges that cross, or one corner that turns against the others. Edge i runs
// from Pi to P(i+1 mod 4); each faulty edge is appended to `edges` once.

#include <cstdint>
#include <vector>

#include "host/api/geometry/vector2d.h"

namespace drovek::vorla::plugin::modeling {

// 0 when there are not four points, 1 with the faulty edges, 2 for a proper quadrilateral.
std::int32_t findQuadrilateralDefects(const std::vector<Zyn::ZynDouble2DPoint>& points,
                                      std::vector<std::int32_t>& edges);

}  // namespace drovek::vorla::plugin::modeling
