#pragma once
// The text a panel's text box hands over: a wide or a narrow text. False, and the target as it
// was, for a value of another kind.

#include <unicode/unistr.h>

#include <string>

#include "framework/kernel/zynany.h"

namespace host::typedvalue {

inline bool takeText(const Zyn::ZynAny_22_3& value, icu::UnicodeString& text) {
    std::string narrow;
    if (value >>= text) {
        return true;
    }
    if (value >>= narrow) {
        text = icu::UnicodeString::fromUTF8(narrow);
        return true;
    }
    return false;
}

}  // namespace host::typedvalue
