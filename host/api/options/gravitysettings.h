#pragma once
// The numbers a gravity load's settings take, as the gravity panel, the gravity options and a
// deck's gravity cards all give them: how the magnitude is given, and the direction the
// acceleration points in (one of the six axis directions, each with its unit vector, or a free
// vector).

#include <array>
#include <cstdint>

#include "framework/bindings/zynpoint3d.h"

namespace host::gravity {

// How the magnitude is given.
enum class UnitMode : std::int32_t {
    MultipleOfConstant = 0,
    Acceleration = 1,
};

// The direction of the acceleration: an axis direction or a free vector.
enum class Direction : std::int32_t {
    PlusX = 0,
    MinusX = 1,
    PlusY = 2,
    MinusY = 3,
    PlusZ = 4,
    MinusZ = 5,
    FreeVector = 6,
};

// The unit vector of each axis direction, by its index.
inline constexpr std::array<Zyn::ZynDouble3DPoint, static_cast<std::size_t>(Direction::FreeVector)>
    AxisDirections{Zyn::ZynDouble3DPoint{1.0, 0.0, 0.0}, Zyn::ZynDouble3DPoint{-1.0, 0.0, 0.0},
                   Zyn::ZynDouble3DPoint{0.0, 1.0, 0.0}, Zyn::ZynDouble3DPoint{0.0, -1.0, 0.0},
                   Zyn::ZynDouble3DPoint{0.0, 0.0, 1.0}, Zyn::ZynDouble3DPoint{0.0, 0.0, -1.0}};

}  // namespace host::gravity
