#pragma once
// How the host shows a framework value to the user: as the text in a message, a panel or the browser.

#include <unicode/unistr.h>

#include <string>
#include <vector>

#include "framework/bindings/zynsequence.h"
#include "framework/kernel/zynany.h"

namespace host {

// Texts and strings as they are, numbers in decimal, booleans as "true" and "false", a nested value as
// its own text; an empty value as the empty text and any other value as its type's name in angle brackets.
icu::UnicodeString displayTextOf(const Zyn::ZynAny_22_3& value);
std::string displayUtf8Of(const Zyn::ZynAny_22_3& value);
std::vector<icu::UnicodeString> displayTextsOf(const Zyn::ZynSequence<Zyn::ZynAny_22_3>& values);

}  // namespace host
