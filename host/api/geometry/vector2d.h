#pragma once
// Points of the plane and how two segments of it lie to each other, as the beam panel's checks of
// section points ask.

namespace Zyn {

struct ZynDouble2DPoint {
    double x = 0.0;
    double y = 0.0;
};

}  // namespace Zyn

namespace host {

// How segment a-b lies to segment c-d: 1 when they cross at a point inside both, 2 when they touch
// or overlap (an end on the other, or collinear with a common part), 0 when they are apart.
int getVector2DLocationRelation(const Zyn::ZynDouble2DPoint& a, const Zyn::ZynDouble2DPoint& b,
                                const Zyn::ZynDouble2DPoint& c, const Zyn::ZynDouble2DPoint& d);

}  // namespace host
