#pragma once
// The table of the readiness report: for every offense code the title group it is shown under and
// the key of its English text, and the key of each group's title. One table answers all of it, so
// that each code lies in exactly one group.

#include <cstdint>

#include "framework/bindings/zynsequence.h"

namespace host {

class OffenseReport {
  public:
    // The codes shown under the title group `group` (50 to 55), in ascending order; empty for any
    // other number.
    static Zyn::ZynSequence<std::int32_t> getTitles(std::int32_t group);
    // The title group of a code, or 0 when the code is none of the report's.
    static std::int32_t groupOf(std::int32_t code);
    // The message key of a code's text, or of a group's title; empty for an unknown number.
    static const char* textKeyOf(std::int32_t code);
    static const char* titleKeyOf(std::int32_t group);
};

}  // namespace host
