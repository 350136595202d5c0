#pragma once
// The direction and sign rules of a gravity load, shared by the panel and the default options.

#include <cstdint>

#include "framework/bindings/zynpoint3d.h"
#include "plugins/modelingplugin/bizlogic/loads/gravity/gravityloadparadata.h"

namespace drovek::vorla::plugin::modeling {

// The direction for a direction index; index 6 takes the free vector as it is. A candidate that is
// zero in every component keeps the previous direction, scaled to unit length (or zero when that is
// zero too). `direction` is both read and written.
void computeDirection(std::int32_t directionIndex, const Zyn::ZynDouble3DPoint& freeVector,
                      Zyn::ZynDouble3DPoint& direction);

// Keeps the acceleration's value non-negative by turning the direction round instead, and sets the
// glyph colour.
void normalizeSign(GravityLoadParaData& param);

}  // namespace drovek::vorla::plugin::modeling
