#include "host/api/model/conndatawrapper.h"

#include <cmath>

namespace host {

namespace {

// An axis this close to the model's Z axis takes its Y axis as the up direction.
constexpr double kNearlyVertical = 0.99;
constexpr double kNoLength = 1e-12;

Point3 cross(const Point3& a, const Point3& b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

Point3 unit(const Point3& v) {
    const double length = std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
    return {v.x / length, v.y / length, v.z / length};
}

}  // namespace

ZynDoubleMatrix33 ConnDataWrapper::mat3x3(const Zyn::ZynDouble3DPoint& to,
                                          const Zyn::ZynDouble3DPoint& from) {
    const Point3 axis{to.x - from.x, to.y - from.y, to.z - from.z};
    if (std::sqrt(axis.x * axis.x + axis.y * axis.y + axis.z * axis.z) < kNoLength) {
        return Matrix33({1, 0, 0}, {0, 1, 0}, {0, 0, 1}).matrix();
    }
    const Point3 x = unit(axis);
    const Point3 up = std::abs(x.z) > kNearlyVertical ? Point3{0, 1, 0} : Point3{0, 0, 1};
    const Point3 y = unit(cross(up, x));
    return Matrix33(x, y, cross(x, y)).matrix();
}

}  // namespace host
