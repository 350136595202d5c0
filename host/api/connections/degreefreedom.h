#pragma once
// The degrees of freedom a constraint holds: translations along X, Y, Z (components 1 to 3) and
// rotations about them (4 to 6). Written as one number, the held components' digits in rising
// order: 123456 holds all six, 13 holds the translations along X and Z, 0 holds none.

#include <array>
#include <cstdint>

namespace host {

class DegreeFreedom {
  public:
    static constexpr std::uint32_t Components = 6;
    // The components by the names the constraint panel gives their switches.
    enum Component : std::uint32_t { TransX = 1, TransY, TransZ, RotatX, RotatY, RotatZ };
    // Every component held.
    static constexpr std::uint32_t AllHeld = 123456;

    DegreeFreedom() = default;
    // Digits outside 1 to 6 are ignored.
    explicit DegreeFreedom(std::uint32_t code);

    bool isHeld(std::uint32_t component) const;
    void setHeld(std::uint32_t component, bool held);
    std::uint32_t toInt() const;

  private:
    std::array<bool, Components> held_{};
};

}  // namespace host
