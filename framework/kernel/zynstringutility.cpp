#include "framework/kernel/zynstringutility.h"

#include <cerrno>
#include <cstdlib>

namespace Zyn {

namespace {

constexpr UChar32 LastAscii = 0x7F;
constexpr int GroupSize = 3;

icu::UnicodeString grouped(const std::string& digits) {
    const bool negative = !digits.empty() && digits[0] == '-';
    const std::string magnitude = negative ? digits.substr(1) : digits;
    std::string out;
    for (std::size_t i = 0; i < magnitude.size(); ++i) {
        if (i > 0 && (magnitude.size() - i) % GroupSize == 0) {
            out += ',';
        }
        out += magnitude[i];
    }
    return icu::UnicodeString::fromUTF8((negative ? "-" : "") + out);
}

template <class Pieces>
icu::UnicodeString joinAll(const Pieces& pieces, const icu::UnicodeString& separator) {
    icu::UnicodeString out;
    bool first = true;
    for (const auto& piece : pieces) {
        if (!first) {
            out += separator;
        }
        out += piece;
        first = false;
    }
    return out;
}

}  // namespace

std::string StringUtilityInstance_22_3::stringFromUString(const icu::UnicodeString& text, bool utf8) {
    std::string out;
    if (utf8) {
        text.toUTF8String(out);
        return out;
    }
    out.reserve(static_cast<std::size_t>(text.length()));
    for (int32_t i = 0; i < text.length(); i = text.moveIndex32(i, 1)) {
        const UChar32 c = text.char32At(i);
        out += c <= LastAscii ? static_cast<char>(c) : '?';
    }
    return out;
}

icu::UnicodeString StringUtilityInstance_22_3::ustringFromString(const std::string& text) {
    return icu::UnicodeString::fromUTF8(text);
}

std::wstring StringUtilityInstance_22_3::wstringFromUString(const icu::UnicodeString& text) {
    static_assert(sizeof(wchar_t) == sizeof(UChar32));
    std::wstring out(static_cast<std::size_t>(text.countChar32()), L'\0');
    UErrorCode status = U_ZERO_ERROR;
    const int32_t written =
        text.toUTF32(reinterpret_cast<UChar32*>(out.data()), static_cast<int32_t>(out.size()), status);
    out.resize(U_SUCCESS(status) || status == U_STRING_NOT_TERMINATED_WARNING
                   ? static_cast<std::size_t>(written)
                   : 0);
    return out;
}

icu::UnicodeString StringUtilityInstance_22_3::ustringFromWString(const std::wstring& text) {
    return icu::UnicodeString::fromUTF32(reinterpret_cast<const UChar32*>(text.data()),
                                         static_cast<int32_t>(text.size()));
}

icu::UnicodeString StringUtilityInstance_22_3::ustringFromInt32(std::int32_t value, bool withGroups) {
    return withGroups ? grouped(std::to_string(value)) : icu::UnicodeString::fromUTF8(std::to_string(value));
}

icu::UnicodeString StringUtilityInstance_22_3::ustringFromInt64(std::int64_t value, bool withGroups) {
    return withGroups ? grouped(std::to_string(value)) : icu::UnicodeString::fromUTF8(std::to_string(value));
}

std::string StringUtilityInstance_22_3::stringFromInt32(std::int32_t value) {
    return std::to_string(value);
}
std::string StringUtilityInstance_22_3::stringFromInt64(std::int64_t value) {
    return std::to_string(value);
}
std::wstring StringUtilityInstance_22_3::wstringFromInt32(std::int32_t value) {
    return std::to_wstring(value);
}
std::wstring StringUtilityInstance_22_3::wstringFromInt64(std::int64_t value) {
    return std::to_wstring(value);
}

std::int64_t StringUtilityInstance_22_3::stringToInt64(const std::string& text, bool* ok) {
    const char* begin = text.c_str();
    char* end = nullptr;
    errno = 0;
    const long long value = std::strtoll(begin, &end, 10);  // NOLINT(readability-magic-numbers)
    while (end != nullptr && (*end == ' ' || *end == '\t')) {
        ++end;
    }
    const bool valid = end != begin && end != nullptr && *end == '\0' && errno != ERANGE;
    if (ok != nullptr) {
        *ok = valid;
    }
    return valid ? static_cast<std::int64_t>(value) : 0;
}

ZynSequence<icu::UnicodeString> StringUtilityInstance_22_3::split(const icu::UnicodeString& text,
                                                                  const icu::UnicodeString& separator,
                                                                  int limit, bool keepEmpty) {
    ZynSequence<icu::UnicodeString> pieces;
    if (separator.isEmpty()) {
        if (keepEmpty || !text.isEmpty()) {
            pieces.push_back(text);
        }
        return pieces;
    }
    int32_t start = 0;
    while (true) {
        const bool last = limit > 0 && static_cast<int>(pieces.size()) == limit - 1;
        const int32_t found = last ? -1 : text.indexOf(separator, start);
        const int32_t stop = found < 0 ? text.length() : found;
        icu::UnicodeString piece(text, start, stop - start);
        if (keepEmpty || !piece.isEmpty()) {
            pieces.push_back(piece);
        }
        if (found < 0) {
            break;
        }
        start = found + separator.length();
    }
    return pieces;
}

icu::UnicodeString StringUtilityInstance_22_3::join(const ZynSequence<icu::UnicodeString>& pieces,
                                                    const icu::UnicodeString& separator) {
    return joinAll(pieces, separator);
}

icu::UnicodeString StringUtilityInstance_22_3::join(const std::vector<icu::UnicodeString>& pieces,
                                                    const icu::UnicodeString& separator) {
    return joinAll(pieces, separator);
}

icu::UnicodeString StringUtilityInstance_22_3::replace(const icu::UnicodeString& text,
                                                       const icu::UnicodeString& from,
                                                       const icu::UnicodeString& to, int count) {
    if (from.isEmpty() || count == 0) {
        return text;
    }
    icu::UnicodeString out;
    int32_t start = 0;
    int replaced = 0;
    while (count < 0 || replaced < count) {
        const int32_t found = text.indexOf(from, start);
        if (found < 0) {
            break;
        }
        out.append(text, start, found - start);
        out += to;
        start = found + from.length();
        ++replaced;
    }
    out.append(text, start, text.length() - start);
    return out;
}

}  // namespace Zyn
