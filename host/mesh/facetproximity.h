#pragma once
// Where two shell meshes lie against each other: the facets of each that come within a tolerance
// of a facet of the other. The facets of one mesh are kept in a bounding-volume tree (boxes split
// at the median of the longest axis), so that each facet of the other asks only the facets whose
// boxes reach its own: n log n for two meshes of n facets, never all pairs.

#include <cstdint>
#include <vector>

#include "host/api/geometry/box3.h"
#include "host/api/mesh/mesh.h"

namespace host {

class FacetTree {
  public:
    // Over the shell elements of `mesh`; other elements are left out.
    explicit FacetTree(const Mesh& mesh);

    // The facets (element indices) whose boxes, grown by `by`, overlap `box`, ascending.
    std::vector<std::uint32_t> overlapping(const Box3& box, double by) const;
    std::size_t facetCount() const { return facets_.size(); }

  private:
    struct Node {
        Box3 box;
        std::uint32_t first = 0;  // a leaf's range in `order_`, or an inner node's children
        std::uint32_t count = 0;  // 0 for an inner node
        std::uint32_t left = 0;
        std::uint32_t right = 0;
    };
    std::uint32_t build(std::uint32_t first, std::uint32_t count);

    std::vector<std::uint32_t> facets_;  // element indices
    std::vector<Box3> boxes_;            // per facet
    std::vector<Zyn::ZynDouble3DPoint> centres_;
    std::vector<std::uint32_t> order_;  // positions into `facets_`
    std::vector<Node> nodes_;
};

// The facets of each mesh that lie within `tolerance` of a facet of the other: their centres lie
// that near the other facet's plane and their boxes overlap. Element indices of each mesh,
// ascending; both empty when the meshes do not meet.
struct FacetContact {
    std::vector<std::uint32_t> ofFirst;
    std::vector<std::uint32_t> ofSecond;
    double distance = 0.0;
    bool empty() const { return ofFirst.empty(); }
};
FacetContact findFacetContact(const Mesh& first, const Mesh& second, double tolerance);

// The box of one element of a mesh.
Box3 elementBox(const Mesh& mesh, std::uint32_t element);

}  // namespace host
