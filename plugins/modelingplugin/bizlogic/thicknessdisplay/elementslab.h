#pragma once
// The slab that one shell element's thickness and offset describe: its top face moved along the
// element's unit normal by the upper distance, its bottom face moved against it by the lower distance,
// and the walls between them. The solid show type draws every displayed element this way.

#include <cstdint>
#include <vector>

#include "framework/bindings/zynpoint3d.h"

namespace drovek::vorla::plugin::modeling {

// Element shapes as the mesh reports them.
inline constexpr std::uint32_t TriangleShape = 1;
inline constexpr std::uint32_t QuadrilateralShape = 2;

// The geometry of slabs collected for one preview part: points, and indices into a point list that
// already held `base` points when the first slab was added.
struct SlabGeometry {
    std::vector<Zyn::ZynFloat3DPoint> points;
    std::vector<int> triangles;
    std::vector<int> quadrilaterals;
};

// Shell thicknesses and offsets smaller than this count as none.
inline constexpr double NoThickness = 6e-7;

// The distance of the top face above the mid-surface and of the bottom face below it.
double upperDistance(double thickness, double offset);
double lowerDistance(double thickness, double offset);

// Appends the slab of an element with the given corner positions (three for a triangle, four for a
// quadrilateral; a longer list uses its first corners) to `slab`, its indices counted from `base`.
// Returns the number of points added: none when both distances vanish or the element has too few
// corners, and points without indices for a shape that is neither triangle nor quadrilateral.
std::size_t appendElementSlab(const std::vector<Zyn::ZynDouble3DPoint>& corners, std::uint32_t shape,
                              double thickness, double offset, int base, SlabGeometry& slab);

}  // namespace drovek::vorla::plugin::modeling
