/*
 * Turns the placement of a path's end into a 4x4 frame and reads such frames back. frameOf builds
 * the axes and origin, handlePlace finds points on the result, and moveBetween tells which shift
 * and turn lead from one frame to another. The matrices are stored row by row, so axes and origin
 * are columns; the origin sits at indices 3, 7 and 11.
 */
#include "host/display/spanpreviewframes.h"

#include <cmath>

namespace host::spanpreview {

namespace {

constexpr std::size_t Rank = 4;
// Beyond this the path is taken to run along the model's Z, and the section's Y leans on the
// model's Y instead.
constexpr double NearlyUpright = 0.99;
enum HandlePlace : std::uint32_t { Centre = 0, Circle = 1, TipY = 2, TipZ = 3 };

Zyn::ZynDouble3DPoint column(const Matrix4& frame, std::size_t index) {
    return {frame[index], frame[Rank + index], frame[(2 * Rank) + index]};
}

void setColumn(Matrix4& frame, std::size_t index, const Zyn::ZynDouble3DPoint& value) {
    frame[index] = value.x;
    frame[Rank + index] = value.y;
    frame[(2 * Rank) + index] = value.z;
}

}  // namespace

Matrix4 frameOf(const EndPlacement& end) {
    const double length = end.along.length();
    const Zyn::ZynDouble3DPoint x = length > 0.0 ? end.along / length : Zyn::ZynDouble3DPoint{1, 0, 0};
    // The lean must not be parallel to the path, or nothing would be left to normalize below. For
    // a path along (0, 0, 5), x.z is 1, so the lean is (0, 1, 0).
    const Zyn::ZynDouble3DPoint lean =
        std::abs(x.z) > NearlyUpright ? Zyn::ZynDouble3DPoint{0, 1, 0} : Zyn::ZynDouble3DPoint{0, 0, 1};
    const Zyn::ZynDouble3DPoint upright = (lean - x * lean.dot(x)).normalized();
    const Zyn::ZynDouble3DPoint side = x.cross(upright);
    const double c = std::cos(end.orientation);
    const double s = std::sin(end.orientation);
    const Zyn::ZynDouble3DPoint y = upright * c + side * s;
    const Zyn::ZynDouble3DPoint z = side * c - upright * s;
    Matrix4 frame{};
    setColumn(frame, 0, x);
    setColumn(frame, 1, y);
    setColumn(frame, 2, z);
    setColumn(frame, 3, end.base + y * end.offsets[0] + z * end.offsets[1]);
    frame[(3 * Rank) + 3] = 1.0;
    return frame;
}

SectionMove moveBetween(const Matrix4& from, const Matrix4& to) {
    const Zyn::ZynDouble3DPoint y = column(from, 1);
    const Zyn::ZynDouble3DPoint z = column(from, 2);
    const Zyn::ZynDouble3DPoint move = column(to, 3) - column(from, 3);
    const Zyn::ZynDouble3DPoint turnedY = column(to, 1);
    // The angle lies between -pi and pi, so three quarters of a turn forward read as one quarter
    // back. Movement along X is dropped.
    return {move.dot(y), move.dot(z), std::atan2(turnedY.dot(z), turnedY.dot(y))};
}

Zyn::ZynDouble3DPoint handlePlace(const Matrix4& frame, std::uint32_t place) {
    const Zyn::ZynDouble3DPoint centre = column(frame, 3);
    switch (place) {
        case Circle:
            // The sum of two unit axes is sqrt(2) long, so the division puts the handle exactly
            // HandleReach from the centre.
            return centre + (column(frame, 1) + column(frame, 2)) * (HandleReach / std::sqrt(2.0));
        case TipY:
            return centre + column(frame, 1) * HandleReach;
        case TipZ:
            return centre + column(frame, 2) * HandleReach;
        case Centre:
        default:
            return centre;
    }
}

}  // namespace host::spanpreview
