#pragma once
// Where two surfaces given as flat facets lie against each other: the outer surface of a mesh (its
// shell elements, and the sides of its solid elements that no other solid element shares) or the
// triangles of a body's faces. The facets of one surface are kept in a bounding-volume tree
// (boxes split at the median of the longest axis), so that each facet of the other asks only the
// facets whose boxes reach its own: n log n for two surfaces of n facets, never all pairs.

#include <cstdint>
#include <span>
#include <vector>

#include "host/api/geometry/bodygeometry.h"
#include "host/api/geometry/box3.h"
#include "host/api/mesh/mesh.h"

namespace host {

// Flat facets, each with its box, middle, unit normal and a tag: the element of a mesh it is
// (or is a side of), the face of a body it lies on. A facet is `outward` when its normal points
// out of the material behind it, as the sides of solids do; a shell's normal may point either way.
class FacetSet {
  public:
    // The outer surface of a mesh, tagged by element index.
    static FacetSet ofMesh(const Mesh& mesh);
    // The triangles of a body's faces, tessellated within `deflection`, tagged by face index.
    static FacetSet ofBody(const BodyGeometry& body, double deflection);

    // A facet by its corners, in order round it.
    void add(std::span<const Zyn::ZynDouble3DPoint> corners, std::uint32_t tag, bool outward);
    // Moves every facet by a vector, as an instance that places the mesh elsewhere shows it.
    void shift(const Zyn::ZynDouble3DPoint& by);

    std::size_t size() const { return tags_.size(); }
    bool empty() const { return tags_.empty(); }
    const Box3& box(std::size_t facet) const { return boxes_[facet]; }
    const Zyn::ZynDouble3DPoint& middle(std::size_t facet) const { return middles_[facet]; }
    const Zyn::ZynDouble3DPoint& normal(std::size_t facet) const { return normals_[facet]; }
    std::uint32_t tag(std::size_t facet) const { return tags_[facet]; }
    bool outward(std::size_t facet) const { return outward_[facet] != 0; }
    const Box3& bounds() const { return bounds_; }

  private:
    std::vector<Box3> boxes_;
    std::vector<Zyn::ZynDouble3DPoint> middles_;
    std::vector<Zyn::ZynDouble3DPoint> normals_;
    std::vector<std::uint32_t> tags_;
    std::vector<std::uint8_t> outward_;
    Box3 bounds_;
};

class FacetTree {
  public:
    explicit FacetTree(FacetSet facets);

    // The facets (positions in the set) whose boxes, grown by `by`, overlap `box`, ascending.
    std::vector<std::uint32_t> overlapping(const Box3& box, double by) const;
    const FacetSet& facets() const { return facets_; }
    std::size_t facetCount() const { return facets_.size(); }

  private:
    struct Node {
        Box3 box;
        std::uint32_t first = 0;  // a leaf's range in `order_`
        std::uint32_t count = 0;  // 0 for an inner node
        std::uint32_t left = 0;
        std::uint32_t right = 0;
    };
    std::uint32_t build(std::uint32_t first, std::uint32_t count);

    FacetSet facets_;
    std::vector<std::uint32_t> order_;  // positions into `facets_`
    std::vector<Node> nodes_;
};

// The facets of each surface that lie against a facet of the other within `tolerance`: the two
// face each other (their planes within a small angle of parallel; two outward facets must point
// against each other), and the middle of one lies within the tolerance of the other's plane and
// within its box. Side by side in one plane, facets do not lie against each other. The tags of
// each surface, ascending and each once; both empty when the surfaces do not meet. `distance` is
// the smallest distance of a middle from the other's plane among the facets in contact.
struct FacetContact {
    std::vector<std::uint32_t> ofFirst;
    std::vector<std::uint32_t> ofSecond;
    double distance = 0.0;
    bool empty() const { return ofFirst.empty(); }
};
FacetContact findFacetContact(const FacetSet& first, const FacetSet& second, double tolerance);
FacetContact findFacetContact(const Mesh& first, const Mesh& second, double tolerance);

}  // namespace host
