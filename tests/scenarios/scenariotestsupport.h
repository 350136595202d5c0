#pragma once
// What the scenario tests share: the soft interface cast and texts in UTF-8.

#include <unicode/unistr.h>

#include <string>

#include "framework/bindings/zynsmartpointer.h"

namespace scenariotest {

template <class I, class From>
Zyn::ZynSmartPointer<I> as(const From& pointer) {
    Zyn::ZynSmartPointer<I> out;
    out.narrowFrom(pointer.target(), false);
    return out;
}

inline std::string utf8(const icu::UnicodeString& text) {
    std::string out;
    return text.toUTF8String(out);
}

}  // namespace scenariotest
