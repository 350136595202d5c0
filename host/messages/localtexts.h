#pragma once
// The host's English texts: one table for every message key and numeric id the tools show.

#include <cstddef>
#include <span>

namespace host {

struct LocalText {
    const char* key;   // a message key, or a numeric id written in decimal
    const char* text;  // the English text; {0}, {1}, ... take the arguments
};

std::span<const LocalText> localTexts();

}  // namespace host
