/*
 * Turns a direction index and a free vector into a gravity direction, then makes the acceleration
 * non-negative by reversing that direction. computeDirection has to run before normalizeSign: in
 * the other order a free vector would overwrite the reversed direction and the sign would be lost.
 * Both work in place on the caller's values.
 */
#include "plugins/modelingplugin/bizlogic/loads/gravity/gravitydirection.h"

#include <cmath>

namespace drovek::vorla::plugin::modeling {

namespace {

// Components below this count as zero.
constexpr double ZeroComponent = 5e-9;

Zyn::ZynDouble3DPoint candidateFor(std::int32_t directionIndex, const Zyn::ZynDouble3DPoint& freeVector) {
    if (directionIndex == static_cast<std::int32_t>(GravityDirection::FreeVector)) {
        return freeVector;
    }
    if (directionIndex >= 0 &&
        directionIndex < static_cast<std::int32_t>(host::gravity::AxisDirections.size())) {
        return host::gravity::AxisDirections[static_cast<std::size_t>(directionIndex)];
    }
    // An unknown index yields zero, which makes computeDirection fall back on the previous
    // direction.
    return {};
}

bool isZero(const Zyn::ZynDouble3DPoint& v) {
    return std::fabs(v.x) < ZeroComponent && std::fabs(v.y) < ZeroComponent && std::fabs(v.z) < ZeroComponent;
}

// The opposite axis direction: +X and -X, +Y and -Y, +Z and -Z swap; the free vector stays.
std::int32_t oppositeDirection(std::int32_t directionIndex) {
    if (directionIndex < 0 || directionIndex >= static_cast<std::int32_t>(GravityDirection::FreeVector)) {
        return directionIndex;
    }
    // Each axis pair is an even index and the odd one after it: 2 becomes 3 and 3 becomes 2.
    return directionIndex % 2 == 0 ? directionIndex + 1 : directionIndex - 1;
}

}  // namespace

void computeDirection(std::int32_t directionIndex, const Zyn::ZynDouble3DPoint& freeVector,
                      Zyn::ZynDouble3DPoint& direction) {
    const auto candidate = candidateFor(directionIndex, freeVector);
    if (!isZero(candidate)) {
        // Taken without scaling: a free vector (0, 0, 5) keeps its length.
        direction = candidate;
        return;
    }
    const double length =
        std::sqrt(direction.x * direction.x + direction.y * direction.y + direction.z * direction.z);
    if (length < ZeroComponent) {
        direction = {};
        return;
    }
    // The test above keeps the divisor away from zero; (0, 3, 4) has length 5 and becomes (0, 0.6,
    // 0.8).
    direction = {direction.x / length, direction.y / length, direction.z / length};
}

void normalizeSign(GravityLoadParaData& param) {
    if (param.acceleration.value < 0.0) {
        param.acceleration.value = -param.acceleration.value;
        // Subtracting from zero keeps zero components positive, as a user reads them.
        param.direction = {0.0 - param.direction.x, 0.0 - param.direction.y, 0.0 - param.direction.z};
        // An acceleration of -5 at index 2 becomes 5 at index 3; at index 6 only the direction
        // turns.
        param.directionIndex = oppositeDirection(param.directionIndex);
    }
    param.color = GravityGlyphColor;
}

}  // namespace drovek::vorla::plugin::modeling
