#include "host/api/model/conndatawrapper.h"

#include <cmath>

namespace host {

namespace {

// An axis this close to the model's Z axis takes its Y axis as the up direction.
constexpr double kNearlyVertical = 0.99;
constexpr double kNoLength = 1e-12;

}  // namespace

ZynDoubleMatrix33 ConnDataWrapper::mat3x3(const Zyn::ZynDouble3DPoint& to,
                                          const Zyn::ZynDouble3DPoint& from) {
    const Zyn::ZynDouble3DPoint axis = to - from;
    if (axis.length() < kNoLength) {
        return Matrix33({1, 0, 0}, {0, 1, 0}, {0, 0, 1}).matrix();
    }
    const Zyn::ZynDouble3DPoint x = axis.normalized();
    const Zyn::ZynDouble3DPoint up =
        std::abs(x.z) > kNearlyVertical ? Zyn::ZynDouble3DPoint{0, 1, 0} : Zyn::ZynDouble3DPoint{0, 0, 1};
    const Zyn::ZynDouble3DPoint y = up.cross(x).normalized();
    return Matrix33(x, y, x.cross(y)).matrix();
}

}  // namespace host
