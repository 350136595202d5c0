#pragma once
// Which bodies touch, and where: the pairs of bodies that come within a tolerance of each other
// and the faces of two bodies that lie against each other. Boxes swept along the axis they spread
// most along keep the search from comparing every body with every other.

#include <cstddef>
#include <cstdint>
#include <span>
#include <utility>
#include <vector>

#include "host/api/geometry/bodygeometry.h"
#include "host/geometry/bodyqueries.h"

namespace host {

struct TouchingPair {
    std::size_t first = 0;  // positions in the list given, first < second
    std::size_t second = 0;
    double distance = 0.0;
};

// Face f of the first body against face g of the second, no farther apart than the tolerance.
struct FaceContact {
    std::uint32_t faceOfFirst = 0;
    std::uint32_t faceOfSecond = 0;
    double distance = 0.0;
};

// The coordinate of a point along an axis (0 x, 1 y, 2 z), and the axis along which a box is
// longest: what a sweep or a tree of boxes splits along.
double alongAxis(const Zyn::ZynDouble3DPoint& point, int axis);
int longestAxisOf(const Box3& box);
// The box grown by `by` on every side; an empty box stays empty.
Box3 grownBy(Box3 box, double by);

// The pairs of boxes that overlap, i < j, ordered by i, then j: a sweep along the axis the boxes
// spread most along compares only boxes that meet along it. Empty boxes overlap none.
std::vector<std::pair<std::size_t, std::size_t>> overlappingBoxes(const std::vector<Box3>& boxes);

// Pairs of bodies within `tolerance` of each other, ordered by first, then second.
std::vector<TouchingPair> findTouchingPairs(std::span<const BodyGeometryPtr> bodies, double tolerance);

// Faces of two bodies that lie against each other within `tolerance`, sharing an area; faces that
// only meet along an edge or at a corner count too when `includeEdgeContacts`.
std::vector<FaceContact> findContactFaces(const BodyGeometry& a, const BodyGeometry& b, double tolerance,
                                          bool includeEdgeContacts = false);

// Planar faces of one body that face each other across its material, parallel within the angle
// tolerance and at most `maxDistance` apart: the two sides of a wall, for measuring its thickness.
struct OpposedFaces {
    std::uint32_t face = 0;
    std::uint32_t opposite = 0;
    double distance = 0.0;
};
std::vector<OpposedFaces> findOpposedFaces(const BodyGeometry& body, double maxDistance,
                                           double angleTolerance = ParallelTolerance);

}  // namespace host
