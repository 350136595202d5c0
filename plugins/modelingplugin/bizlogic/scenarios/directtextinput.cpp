#include "plugins/modelingplugin/bizlogic/scenarios/directtextinput.h"

#include <unicode/utf16.h>

#include <array>
#include <cstdint>

namespace drovek::vorla::plugin::modeling::directtextinput {
namespace {

constexpr const wchar_t* WideSeparator = L"\r\n";
constexpr std::size_t SeparatorLength = 2;

constexpr std::array<SectionLabels, host::DeckSectionCount> sectionLabels{{
    {"LABEL_DIRECTTEXTINPUT_FERLISK_NAME", "LABEL_DIRECTTEXTINPUT_FERLISK_EXPORT"},
    {"LABEL_DIRECTTEXTINPUT_FMS_NAME", "LABEL_DIRECTTEXTINPUT_FMS_EXPORT"},
    {"LABEL_DIRECTTEXTINPUT_EXEC_NAME", "LABEL_DIRECTTEXTINPUT_EXEC_EXPORT"},
    {"LABEL_DIRECTTEXTINPUT_CASE_NAME", "LABEL_DIRECTTEXTINPUT_CASE_EXPORT"},
    {"LABEL_DIRECTTEXTINPUT_BULK_NAME", "LABEL_DIRECTTEXTINPUT_BULK_EXPORT"},
}};

// Whether the wide piece, made a line, is the line: each of its characters is the line's next code
// point. A piece character that is no Unicode scalar value would be replaced in the line made of
// it, so it is never taken as equal.
bool pieceIsLine(const UChar32* piece, std::size_t length, const icu::UnicodeString& line) {
    const UChar* units = line.getBuffer();
    const std::int32_t count = line.length();
    std::size_t at = 0;
    for (std::int32_t unit = 0; unit < count; ++at) {
        if (at == length) {
            return false;
        }
        const UChar32 wanted = piece[at];
        // A unit outside the surrogates is a whole character, and a piece character equal to it is
        // a scalar value too.
        if (!U16_IS_SURROGATE(units[unit])) {
            if (wanted != units[unit]) {
                return false;
            }
            ++unit;
            continue;
        }
        // A pair gives a character beyond the basic plane, a lone surrogate itself.
        UChar32 point = 0;
        U16_NEXT(units, unit, count, point);
        if (point != wanted || U_IS_SURROGATE(wanted)) {
            return false;
        }
    }
    return at == length;
}

}  // namespace

SectionLabels labelsOf(host::DeckSection section) {
    return sectionLabels.at(static_cast<std::size_t>(section));
}

std::wstring joinLines(const Zyn::ZynSequence<icu::UnicodeString>& lines) {
    static_assert(sizeof(wchar_t) == sizeof(UChar32));
    // A deck's bulk data runs to hundreds of thousands of lines: the text is reserved once, at the
    // lines' UTF-16 length (never less than their characters), and each line is converted straight
    // into its place, so that the text is written once.
    std::size_t room = 0;
    for (const auto& line : lines) {
        room += static_cast<std::size_t>(line.length()) + SeparatorLength;
    }
    std::wstring text;
    text.reserve(room);
    for (std::size_t index = 0; index < lines.size(); ++index) {
        if (index > 0) {
            text.append(WideSeparator);
        }
        const icu::UnicodeString& line = lines[index];
        const std::size_t at = text.size();
        text.resize(at + static_cast<std::size_t>(line.length()));
        UErrorCode status = U_ZERO_ERROR;
        const std::int32_t written =
            line.toUTF32(reinterpret_cast<UChar32*>(text.data() + at), line.length(), status);
        const bool converted = U_SUCCESS(status) || status == U_STRING_NOT_TERMINATED_WARNING;
        text.resize(at + (converted ? static_cast<std::size_t>(written) : 0));
    }
    return text;
}

Zyn::ZynSequence<icu::UnicodeString> splitLines(const std::wstring& text) {
    if (text.empty()) {
        return {};
    }
    // The pieces are counted first, so that the lines are made at their number and each piece is
    // converted once, where it stands.
    std::size_t count = 1;
    for (std::size_t at = text.find(WideSeparator); at != std::wstring::npos;
         at = text.find(WideSeparator, at + SeparatorLength)) {
        ++count;
    }
    Zyn::ZynSequence<icu::UnicodeString> lines(count, icu::UnicodeString());
    icu::UnicodeString* line = lines.begin();
    std::size_t start = 0;
    while (true) {
        const std::size_t found = text.find(WideSeparator, start);
        const std::size_t stop = found == std::wstring::npos ? text.size() : found;
        *line++ = icu::UnicodeString::fromUTF32(reinterpret_cast<const UChar32*>(text.data() + start),
                                                static_cast<std::int32_t>(stop - start));
        if (found == std::wstring::npos) {
            break;
        }
        start = found + SeparatorLength;
    }
    return lines;
}

bool splitsInto(const std::wstring& text, const Zyn::ZynSequence<icu::UnicodeString>& lines) {
    if (text.empty()) {
        return lines.empty();
    }
    std::size_t index = 0;
    std::size_t start = 0;
    while (true) {
        const std::size_t found = text.find(WideSeparator, start);
        const std::size_t stop = found == std::wstring::npos ? text.size() : found;
        if (index == lines.size() ||
            !pieceIsLine(reinterpret_cast<const UChar32*>(text.data() + start), stop - start, lines[index])) {
            return false;
        }
        ++index;
        if (found == std::wstring::npos) {
            return index == lines.size();
        }
        start = found + SeparatorLength;
    }
}

}  // namespace drovek::vorla::plugin::modeling::directtextinput
