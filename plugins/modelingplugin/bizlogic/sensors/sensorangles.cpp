#include "plugins/modelingplugin/bizlogic/sensors/sensorangles.h"

#include <cmath>
#include <cstdint>

namespace drovek::vorla::plugin::modeling {

namespace {
// The count of whole turns is rounded up from nine tenths of a turn on.
constexpr double TurnBias = 0.9;
// Closer than this to a whole turn is the whole turn.
constexpr double WholeTurnTolerance = 5e-5;
// Beyond this many turns the count of turns would not fit the integer it is counted in: such a
// value is first brought near zero, which keeps its place within the turn.
constexpr double MostTurns = 1e15;
}  // namespace

double wrapAngle(double value, double period) {
    const double p = std::fabs(period);
    if (std::fabs(value) > MostTurns * p) {
        value = std::fmod(value, p);
    }
    const double bias = value < 0.0 ? -TurnBias : TurnBias;
    const auto turns = static_cast<std::int64_t>((value + bias * p) / p);
    const double rest = value - static_cast<double>(turns) * p;
    if (std::fabs(rest) < WholeTurnTolerance) {
        return 0.0;
    }
    return rest < 0.0 ? rest + p : rest;
}

}  // namespace drovek::vorla::plugin::modeling
