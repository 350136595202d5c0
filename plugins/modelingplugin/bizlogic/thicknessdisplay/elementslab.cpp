// The slab of one shell element.

#include "plugins/modelingplugin/bizlogic/thicknessdisplay/elementslab.h"

#include <array>
#include <cmath>

#include "plugins/modelingplugin/bizlogic/toolkit/unitvector.h"

namespace drovek::vorla::plugin::modeling {

namespace {

constexpr std::size_t TriangleCorners = 3;
constexpr std::size_t QuadrilateralCorners = 4;

// A negative distance moves the point against the normal. The sum is made in double and narrowed
// to float only at the end.
Zyn::ZynFloat3DPoint moved(const Zyn::ZynDouble3DPoint& point, const Zyn::ZynDouble3DPoint& normal,
                           double distance) {
    return {static_cast<float>(point.x + (normal.x * distance)),
            static_cast<float>(point.y + (normal.y * distance)),
            static_cast<float>(point.z + (normal.z * distance))};
}

void appendIndices(std::vector<int>& list, int base, std::initializer_list<int> offsets) {
    for (const int offset : offsets) {
        list.push_back(base + offset);
    }
}

// Expects the three top points at b to b + 2 and the bottom ones, in the same corner order, at b +
// 3 to b + 5. Each wall takes a top edge and returns along the bottom edge beneath: with b = 10
// the first is 10, 11, 14, 13.
void appendTriangleIndices(int b, SlabGeometry& slab) {
    appendIndices(slab.triangles, b, {0, 1, 2, 3, 4, 5});
    appendIndices(slab.quadrilaterals, b, {0, 1, 4, 3, 1, 2, 5, 4, 2, 0, 3, 5});
}

// Top points are 0 to 3 and bottom points 4 to 7, so corner c lies above c + 4. Faces and walls
// are all quadrilaterals here.
void appendQuadrilateralIndices(int b, SlabGeometry& slab) {
    appendIndices(slab.quadrilaterals, b,
                  {0, 1, 2, 3, 4, 5, 6, 7, 0, 1, 5, 4, 1, 2, 6, 5, 2, 3, 7, 6, 3, 0, 4, 7});
}

}  // namespace

double upperDistance(double thickness, double offset) {
    return (thickness + (2.0 * offset)) * 0.5;
}

// Positive means below the mid-surface. Thickness 2 and offset 0.5 give 1.5 above and 0.5 below;
// offset 1.5 gives -0.5, which puts the bottom face above the mid-surface too.
double lowerDistance(double thickness, double offset) {
    return (thickness - (2.0 * offset)) * 0.5;
}

std::size_t appendElementSlab(const std::vector<Zyn::ZynDouble3DPoint>& corners, std::uint32_t shape,
                              double thickness, double offset, int base, SlabGeometry& slab) {
    const double upper = upperDistance(thickness, offset);
    const double lower = lowerDistance(thickness, offset);
    // Both distances must vanish: no thickness with an offset of 0.5 gives 0.5 and -0.5, and a
    // flat slab is still appended.
    if (std::fabs(upper) < NoThickness && std::fabs(lower) < NoThickness) {
        return 0;
    }
    const std::size_t count = shape == QuadrilateralShape ? QuadrilateralCorners : TriangleCorners;
    // Must come before the normal is computed, which reads the first three corners.
    if (corners.size() < count) {
        return 0;
    }
    // The product of two unit edges is as long as the sine of their angle; normalised, the slab has
    // its full thickness whatever the element's corner angles.
    const Zyn::ZynDouble3DPoint normal =
        normalizeVector(crossProduct(normalizeVector(difference(corners[1], corners[0])),
                                     normalizeVector(difference(corners[2], corners[1]))));
    // All top points go in before any bottom point, as the index lists assume. The normal comes
    // from the first three corners, and a quadrilateral's fourth corner is moved along it as well.
    for (std::size_t c = 0; c < count; ++c) {
        slab.points.push_back(moved(corners[c], normal, upper));
    }
    for (std::size_t c = 0; c < count; ++c) {
        slab.points.push_back(moved(corners[c], normal, -lower));
    }
    if (shape == TriangleShape) {
        appendTriangleIndices(base, slab);
    } else if (shape == QuadrilateralShape) {
        appendQuadrilateralIndices(base, slab);
    }
    // The count covers both faces, so a caller can advance its base by it for the next slab.
    return 2 * count;
}

}  // namespace drovek::vorla::plugin::modeling
