/*
 * Converts between a decimal code whose digits name held components and one flag per component;
 * zeros and digits above Components are dropped.
 */
#include "host/api/connections/degreefreedom.h"

namespace host {

namespace {

constexpr std::uint32_t Decimal = 10;

}  // namespace

DegreeFreedom::DegreeFreedom(std::uint32_t code) {
    for (; code != 0; code /= Decimal) {
        setHeld(code % Decimal, true);
    }
}

bool DegreeFreedom::isHeld(std::uint32_t component) const {
    return component >= 1 && component <= Components && held_[component - 1];
}

void DegreeFreedom::setHeld(std::uint32_t component, bool held) {
    if (component >= 1 && component <= Components) {
        held_[component - 1] = held;
    }
}

// Digits come out ascending and without repeats, so 311 reads back as 13 when both components are
// in range.
std::uint32_t DegreeFreedom::toInt() const {
    std::uint32_t code = 0;
    for (std::uint32_t component = 1; component <= Components; ++component) {
        if (isHeld(component)) {
            code = code * Decimal + component;
        }
    }
    return code;
}

}  // namespace host
