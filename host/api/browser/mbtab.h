#pragma once
// The tabs of the model browser: the model itself, and the simulation (studies, scenarios, damping).

#include <unicode/unistr.h>

namespace host {

enum class MBTab : int {
    Model = 0,
    Simulation = 1,
};

// The tab that shows entities of a type key.
MBTab tabForType(const icu::UnicodeString& typeKey);

}  // namespace host
