#pragma once
// The shell normal an element shows at one of its nodes, as the auto-thickness tool averages it over
// the elements around the node to place points on the top and bottom of a shell.

#include <cstdint>
#include <map>
#include <optional>
#include <unordered_map>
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

// The positions of a record's nodes by id, read once from its ordered map for a pass that looks
// every node up many times: ids that run without large gaps stand at their place in an array, as a
// mesh numbers them, and others are hashed. An id the record lacks is at the origin.
class NodePositions {
  public:
    explicit NodePositions(const std::map<std::uint64_t, Zyn::ZynDouble3DPoint>& nodes);
    Zyn::ZynDouble3DPoint at(std::uint64_t id) const;

  private:
    std::uint64_t first_ = 0;
    std::vector<Zyn::ZynDouble3DPoint> dense_;
    std::vector<bool> present_;
    std::unordered_map<std::uint64_t, Zyn::ZynDouble3DPoint> sparse_;
};

}  // namespace drovek::vorla::plugin::modeling
