#include "host/mesh/facetproximity.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>
#include <set>

#include "host/geometry/proximity.h"

namespace host {

namespace {

constexpr std::uint32_t LeafSize = 4;
constexpr int ShellDimension = 2;

// How far the centre of facet `g` of one mesh lies from the plane of facet `f` of the other.
double planeDistance(const Mesh& mesh, std::uint32_t f, const Zyn::ZynDouble3DPoint& point) {
    const Zyn::ZynDouble3DPoint normal = mesh.normal(f);
    return std::abs((point - mesh.centroid(f)).dot(normal));
}

}  // namespace

Box3 elementBox(const Mesh& mesh, std::uint32_t element) {
    Box3 box;
    for (const std::uint32_t node : mesh.elementNodes(element)) {
        box.add(mesh.nodeLocation(node));
    }
    return box;
}

FacetTree::FacetTree(const Mesh& mesh) {
    for (std::uint32_t e = 0; e < mesh.elementCount(); ++e) {
        if (dimensionOf(mesh.shape(e)) == ShellDimension) {
            facets_.push_back(e);
            boxes_.push_back(elementBox(mesh, e));
            centres_.push_back(mesh.centroid(e));
        }
    }
    order_.resize(facets_.size());
    std::iota(order_.begin(), order_.end(), 0U);
    if (!facets_.empty()) {
        nodes_.reserve(2 * facets_.size() / LeafSize + 1);
        (void)build(0, static_cast<std::uint32_t>(facets_.size()));
    }
}

std::uint32_t FacetTree::build(std::uint32_t first, std::uint32_t count) {
    const auto index = static_cast<std::uint32_t>(nodes_.size());
    nodes_.push_back({});
    Box3 box;
    for (std::uint32_t k = first; k < first + count; ++k) {
        box.add(boxes_[order_[k]]);
    }
    nodes_[index].box = box;
    if (count <= LeafSize) {
        nodes_[index].first = first;
        nodes_[index].count = count;
        return index;
    }
    const int axis = longestAxisOf(box);
    const std::uint32_t half = count / 2;
    const auto begin = order_.begin() + first;
    std::nth_element(begin, begin + half, begin + count, [&](std::uint32_t a, std::uint32_t b) {
        return alongAxis(centres_[a], axis) < alongAxis(centres_[b], axis);
    });
    const std::uint32_t left = build(first, half);
    const std::uint32_t right = build(first + half, count - half);
    nodes_[index].left = left;
    nodes_[index].right = right;
    return index;
}

std::vector<std::uint32_t> FacetTree::overlapping(const Box3& box, double by) const {
    std::vector<std::uint32_t> found;
    if (nodes_.empty()) {
        return found;
    }
    std::vector<std::uint32_t> pending{0};
    while (!pending.empty()) {
        const Node& node = nodes_[pending.back()];
        pending.pop_back();
        if (!node.box.intersects(box, by)) {
            continue;
        }
        if (node.count > 0) {
            for (std::uint32_t k = node.first; k < node.first + node.count; ++k) {
                if (boxes_[order_[k]].intersects(box, by)) {
                    found.push_back(facets_[order_[k]]);
                }
            }
            continue;
        }
        pending.push_back(node.left);
        pending.push_back(node.right);
    }
    std::sort(found.begin(), found.end());
    return found;
}

FacetContact findFacetContact(const Mesh& first, const Mesh& second, double tolerance) {
    FacetContact contact;
    const FacetTree tree(first);
    std::set<std::uint32_t> ofFirst;
    double nearest = std::numeric_limits<double>::infinity();
    for (std::uint32_t g = 0; g < second.elementCount(); ++g) {
        if (dimensionOf(second.shape(g)) != ShellDimension) {
            continue;
        }
        const Zyn::ZynDouble3DPoint centre = second.centroid(g);
        bool touches = false;
        for (const std::uint32_t f : tree.overlapping(elementBox(second, g), tolerance)) {
            const double distance = planeDistance(first, f, centre);
            if (distance <= tolerance) {
                ofFirst.insert(f);
                nearest = std::min(nearest, distance);
                touches = true;
            }
        }
        if (touches) {
            contact.ofSecond.push_back(g);
        }
    }
    contact.ofFirst.assign(ofFirst.begin(), ofFirst.end());
    contact.distance = contact.ofFirst.empty() ? 0.0 : nearest;
    return contact;
}

}  // namespace host
