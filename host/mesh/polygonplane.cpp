/*
 * Walks the corners once, summing them for the middle and Newell's terms for the normal, then
 * divides by the corner count and normalizes.
 */
#include "host/mesh/polygonplane.h"

namespace host {

PolygonPlane polygonPlane(std::span<const Zyn::ZynDouble3DPoint> corners) {
    PolygonPlane plane;
    if (corners.empty()) {
        return plane;
    }
    Zyn::ZynDouble3DPoint newell;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const Zyn::ZynDouble3DPoint& p = corners[i];
        // The remainder closes the polygon: with four corners, i = 3 pairs corner 3 with corner 0.
        const Zyn::ZynDouble3DPoint& q = corners[(i + 1) % corners.size()];
        plane.middle += p;
        newell += Zyn::ZynDouble3DPoint{(p.y - q.y) * (p.z + q.z), (p.z - q.z) * (p.x + q.x),
                                        (p.x - q.x) * (p.y + q.y)};
    }
    plane.middle = plane.middle / static_cast<double>(corners.size());
    plane.normal = newell.normalized();
    return plane;
}

}  // namespace host
