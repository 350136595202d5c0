#pragma once
// The shell normal an element shows at one of its nodes, as the auto-thickness tool averages it over
// the elements around the node to place points on the top and bottom of a shell.

#include <cstdint>
#include <optional>
#include <vector>

#include "framework/bindings/zynpoint3d.h"

namespace drovek::vorla::plugin::modeling {

// The normal of an element at the node `nodeId`, from the element's node ids and the positions of
// those nodes (in the same order). A triangle (three or six nodes) gives the normal of its first
// three corners wherever the node is; a quadrilateral (four or eight) that of the node's corner and
// its two neighbours, so that a warped element shows its warp. The product of the two unit sides is
// kept as it is, as long as the sine of the corner's angle: the averages are consumed at that length.
// Nothing for another node count, for lists of unequal length, or for a quadrilateral whose first
// four nodes do not hold the node.
std::optional<Zyn::ZynDouble3DPoint> elementNormalAtNode(const std::vector<std::uint64_t>& nodeIds,
                                                         const std::vector<Zyn::ZynDouble3DPoint>& positions,
                                                         std::uint64_t nodeId);

}  // namespace drovek::vorla::plugin::modeling
