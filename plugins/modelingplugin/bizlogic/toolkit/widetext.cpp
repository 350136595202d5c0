/*
 * Converts between ICU strings and wide strings one code point at a time.
 */
#include "plugins/modelingplugin/bizlogic/toolkit/widetext.h"

namespace drovek::vorla::plugin::modeling {

std::wstring wideText(const icu::UnicodeString& text) {
    std::wstring out;
    for (std::int32_t index = 0; index < text.length();) {
        const UChar32 character = text.char32At(index);
        out.push_back(static_cast<wchar_t>(character));
        // A code point above U+FFFF fills two UTF-16 units, so the index must skip both or its
        // second half would be read again.
        index += U16_LENGTH(character);
    }
    return out;
}

icu::UnicodeString fromWide(const std::wstring& text) {
    icu::UnicodeString out;
    for (const wchar_t character : text) {
        out.append(static_cast<UChar32>(character));
    }
    return out;
}

}  // namespace drovek::vorla::plugin::modeling
