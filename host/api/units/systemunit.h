#pragma once
// Unit systems: the scales of length, mass and time (force follows from them) in which a file's or
// a result's values are given. The model's own, the base system, is millimetre, tonne, second
// (and so newton). An import converts each value from its file's system into the base system.

#include <unicode/unistr.h>

#include <cstdint>

#include "framework/kernel/zynresult.h"

namespace host {

struct UnitSystemData {
    std::int32_t localId = 0;
    icu::UnicodeString name;
    // The size of the system's unit in the base unit: a metre is 1000 millimetres.
    double length = 1.0;
    double mass = 1.0;
    double time = 1.0;

    // The factor that takes a value of the quantity `unitCode` from this system into `target`.
    double factorTo(const UnitSystemData& target, std::uint16_t unitCode) const;
};

class SystemUnit {
  public:
    static constexpr std::int32_t BaseSystemId = 1;

    SystemUnit() = default;
    Zyn::ZynResult_22_3 getBaseUnitSystem(UnitSystemData& out) const;
    // Fails for an id the host does not know, leaving `out` alone.
    Zyn::ZynResult_22_3 getUnitSystemDataByLocalID(std::int32_t localId, UnitSystemData& out) const;
};

}  // namespace host
