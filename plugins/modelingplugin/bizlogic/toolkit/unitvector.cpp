/*
 * Does the small vector arithmetic for directions, in single and double precision. Both
 * normalizing functions test the length before dividing, which also keeps a zero vector from a
 * division by zero.
 */
#include "plugins/modelingplugin/bizlogic/toolkit/unitvector.h"

#include <cmath>

namespace drovek::vorla::plugin::modeling {

Zyn::ZynFloat3DPoint normalize(const Zyn::ZynFloat3DPoint& vector) {
    const float length = std::sqrt(vector.x * vector.x + vector.y * vector.y + vector.z * vector.z);
    if (length < ShortestFloatVector) {
        return {};
    }
    // (3, 4, 0) has length 5 and gives (0.6, 0.8, 0).
    return {vector.x / length, vector.y / length, vector.z / length};
}

Zyn::ZynDouble3DPoint normalizeVector(const Zyn::ZynDouble3DPoint& vector) {
    const double length = std::sqrt(vector.x * vector.x + vector.y * vector.y + vector.z * vector.z);
    if (length < ShortestDoubleVector) {
        return {};
    }
    return {vector.x / length, vector.y / length, vector.z / length};
}

Zyn::ZynDouble3DPoint difference(const Zyn::ZynDouble3DPoint& a, const Zyn::ZynDouble3DPoint& b) {
    return {a.x - b.x, a.y - b.y, a.z - b.z};
}

// The order of the operands matters: x cross y gives (0, 0, 1), y cross x gives (0, 0, -1).
Zyn::ZynDouble3DPoint crossProduct(const Zyn::ZynDouble3DPoint& a, const Zyn::ZynDouble3DPoint& b) {
    return {(a.y * b.z) - (a.z * b.y), (a.z * b.x) - (a.x * b.z), (a.x * b.y) - (a.y * b.x)};
}

}  // namespace drovek::vorla::plugin::modeling
