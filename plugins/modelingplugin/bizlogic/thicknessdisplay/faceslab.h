#pragma once
// The slab of an unmeshed face from its tessellation: every triangle moved up along its corner normals
// and down against them, and walls only along the face's free boundary, where an edge belongs to one
// triangle alone.

#include <array>
#include <cstdint>
#include <functional>
#include <unordered_map>
#include <vector>

#include "framework/bindings/zynpoint3d.h"
#include "plugins/modelingplugin/bizlogic/thicknessdisplay/elementslab.h"

namespace drovek::vorla::plugin::modeling {

// One triangle of a face's tessellation: three vertex indices, then three normal indices.
using TessTriangle = std::array<std::int32_t, 6>;

struct FaceTessellation {
    std::vector<Zyn::ZynFloat3DPoint> positions;
    std::vector<Zyn::ZynFloat3DPoint> normals;
    std::vector<TessTriangle> triangles;
};

// How many triangles use each undirected edge. The uses are filed by the edge's smaller vertex
// index: a tessellation numbers its vertices as its triangles run, so counting and asking read
// neighbouring places of two arrays, where a hash of every edge would read one place at random per
// use. An edge whose smaller index lies outside the range the triangles can number goes to a hash.
class EdgeUses {
  public:
    void countTriangles(const std::vector<TessTriangle>& triangles);
    int uses(std::int32_t a, std::int32_t b) const;

  private:
    static std::uint64_t key(std::int32_t a, std::int32_t b);
    void fileDense();

    // Every use counted so far, as (smaller, larger) vertex index.
    std::vector<std::array<std::int32_t, 2>> edges_;
    // The uses of the edges whose smaller index is v are the larger indices from firstUse_[v] to
    // firstUse_[v + 1] in larger_.
    std::vector<std::uint32_t> firstUse_;
    std::vector<std::int32_t> larger_;
    std::unordered_map<std::uint64_t, int> sparse_;
};

// How many triangles use the edge between two vertices.
using EdgeUseCount = std::function<int(std::int32_t, std::int32_t)>;

// Appends the slab of a face of the given thickness and offset, indices counted from `base`; a
// triangle with a vertex or normal index outside the tessellation's lists is left out. Returns the
// number of triangles drawn: none for a face without thickness.
std::size_t appendFaceSlab(const FaceTessellation& face, const EdgeUseCount& uses, double thickness,
                           double offset, int base, SlabGeometry& slab);
std::size_t appendFaceSlab(const FaceTessellation& face, const EdgeUses& edges, double thickness,
                           double offset, int base, SlabGeometry& slab);

}  // namespace drovek::vorla::plugin::modeling
