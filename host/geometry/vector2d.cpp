/*
 * Copies the x and y of the four points, in order, into a segmentRelation call and returns its
 * result.
 */
#include "host/api/geometry/vector2d.h"

#include "host/geometry/profile.h"

namespace host {

int getVector2DLocationRelation(const Zyn::ZynDouble2DPoint& a, const Zyn::ZynDouble2DPoint& b,
                                const Zyn::ZynDouble2DPoint& c, const Zyn::ZynDouble2DPoint& d) {
    return segmentRelation({a.x, a.y}, {b.x, b.y}, {c.x, c.y}, {d.x, d.y});
}

}  // namespace host
