#pragma once
// Conversions between the framework's string types (UTF-8 `std::string`, UTF-32 `std::wstring` and
// ICU's `UnicodeString`), decimal texts of integers, and splitting, joining and replacing text.

#include <cstdint>
#include <string>
#include <vector>

#include <unicode/unistr.h>

#include "framework/bindings/zynsequence.h"

namespace Zyn {

class StringUtilityInstance_22_3 {
  public:
    // The text as UTF-8; without `utf8` as 7-bit ASCII, each other character replaced by '?'.
    static std::string stringFromUString(const icu::UnicodeString& text, bool utf8 = true);
    // The UTF-8 text as a UnicodeString; invalid bytes become U+FFFD.
    static icu::UnicodeString ustringFromString(const std::string& text);
    static std::wstring wstringFromUString(const icu::UnicodeString& text);
    static icu::UnicodeString ustringFromWString(const std::wstring& text);

    // Decimal texts; with `grouped`, thousands are separated by ','.
    static icu::UnicodeString ustringFromInt32(std::int32_t value, bool grouped = false);
    static icu::UnicodeString ustringFromInt64(std::int64_t value, bool grouped = false);
    static std::string stringFromInt32(std::int32_t value);
    static std::string stringFromInt64(std::int64_t value);
    static std::wstring wstringFromInt32(std::int32_t value);
    static std::wstring wstringFromInt64(std::int64_t value);
    // The value of a decimal text (surrounding blanks allowed); 0 when the text is no number or out
    // of range, and `ok` (when given) says which.
    static std::int64_t stringToInt64(const std::string& text, bool* ok = nullptr);

    // The pieces of `text` between occurrences of `separator`. A `limit` above 0 caps the number of
    // pieces (the last one keeps the rest); without `keepEmpty` empty pieces are dropped.
    static ZynSequence<icu::UnicodeString> split(const icu::UnicodeString& text,
                                                 const icu::UnicodeString& separator, int limit = -1,
                                                 bool keepEmpty = true);
    static icu::UnicodeString join(const ZynSequence<icu::UnicodeString>& pieces,
                                   const icu::UnicodeString& separator);
    static icu::UnicodeString join(const std::vector<icu::UnicodeString>& pieces,
                                   const icu::UnicodeString& separator);
    // `text` with its first `count` occurrences of `from` replaced by `to` (every one for -1).
    static icu::UnicodeString replace(const icu::UnicodeString& text, const icu::UnicodeString& from,
                                      const icu::UnicodeString& to, int count = -1);
};

}  // namespace Zyn
