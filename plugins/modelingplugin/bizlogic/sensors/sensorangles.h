#pragma once
// The angles of a sensor's orientation as its panel keeps them: brought into one turn, [0, period),
// with values a hair below a whole turn taken as 0.

namespace drovek::vorla::plugin::modeling {

// The turn the sensor panels wrap their angles into (this value, not the exact 2 pi).
inline constexpr double SensorAnglePeriod = 6.2831853;

// `value` brought into [0, |period|); `value` must be finite.
double wrapAngle(double value, double period);

}  // namespace drovek::vorla::plugin::modeling
