#pragma once
// Texts as the host's panels hold them (wide strings, a code point a character) and back.

#include <unicode/unistr.h>

#include <string>

namespace drovek::vorla::plugin::modeling {

std::wstring wideText(const icu::UnicodeString& text);
icu::UnicodeString fromWide(const std::wstring& text);

}  // namespace drovek::vorla::plugin::modeling
