#include "plugins/modelingplugin/bizlogic/scenarios/directtextinput.h"

#include <unicode/utf16.h>

#include <array>
#include <bit>
#include <cstdint>
#include <cstring>

namespace drovek::vorla::plugin::modeling::directtextinput {
namespace {

constexpr const wchar_t* WideSeparator = L"\r\n";
constexpr std::size_t SeparatorLength = 2;
constexpr UChar CarriageReturn = 0x000D;

constexpr std::array<SectionLabels, host::DeckSectionCount> LabelsBySection{{
    {"LABEL_DIRECTTEXTINPUT_FERLISK_NAME", "LABEL_DIRECTTEXTINPUT_FERLISK_EXPORT"},
    {"LABEL_DIRECTTEXTINPUT_FMS_NAME", "LABEL_DIRECTTEXTINPUT_FMS_EXPORT"},
    {"LABEL_DIRECTTEXTINPUT_EXEC_NAME", "LABEL_DIRECTTEXTINPUT_EXEC_EXPORT"},
    {"LABEL_DIRECTTEXTINPUT_CASE_NAME", "LABEL_DIRECTTEXTINPUT_CASE_EXPORT"},
    {"LABEL_DIRECTTEXTINPUT_BULK_NAME", "LABEL_DIRECTTEXTINPUT_BULK_EXPORT"},
}};

// A deck's lines are long runs of units outside the surrogates, each its own character: they are
// widened and compared four at a time, read as one 64-bit word, on machines that keep the first
// unit in the word's low bits, and one by one elsewhere and for a line's last few.
constexpr std::int32_t UnitsPerWord = 4;
constexpr bool WordsByFour = std::endian::native == std::endian::little;
constexpr std::uint64_t EveryLane = 0x0001'0001'0001'0001;

std::uint64_t wordAt(const UChar* units) {
    std::uint64_t word = 0;
    std::memcpy(&word, units, sizeof word);
    return word;
}

// Whether a unit of the word, its bits kept by `mask`, is `value`: that unit's lane is then zero
// once compared, and a zero lane is the one that borrows through its top bit when one is taken
// from each lane.
bool holdsUnit(std::uint64_t word, std::uint16_t mask, std::uint16_t value) {
    const std::uint64_t apart = (word & (mask * EveryLane)) ^ (value * EveryLane);
    return ((apart - EveryLane) & ~apart & (0x8000 * EveryLane)) != 0;
}

bool holdsSurrogate(std::uint64_t word) {
    return holdsUnit(word, 0xF800, 0xD800);
}

// The word's four units as four wide characters, two to a word.
std::array<std::uint64_t, 2> widened(std::uint64_t word) {
    return {(word & 0xFFFF) | ((word & 0xFFFF'0000) << 16), ((word >> 32) & 0xFFFF) | ((word >> 48) << 32)};
}

// Widens the units ahead of the line's first surrogate into `out` and answers their number.
std::int32_t widenPlainUnits(const UChar* units, std::int32_t count, wchar_t* out) {
    std::int32_t unit = 0;
    if constexpr (WordsByFour) {
        for (; unit + UnitsPerWord <= count; unit += UnitsPerWord) {
            const std::uint64_t word = wordAt(units + unit);
            if (holdsSurrogate(word)) {
                break;
            }
            const auto wide = widened(word);
            std::memcpy(out + unit, wide.data(), sizeof wide);
        }
    }
    while (unit < count && !U16_IS_SURROGATE(units[unit])) {
        out[unit] = static_cast<wchar_t>(units[unit]);
        ++unit;
    }
    return unit;
}

// The number of the line's first units that the piece holds one for one as its first characters,
// none of them a surrogate or a carriage return: a piece of that many is the line, and it holds
// no separator.
std::int32_t samePlainUnits(const UChar32* piece, const UChar* units, std::int32_t count) {
    std::int32_t unit = 0;
    if constexpr (WordsByFour) {
        for (; unit + UnitsPerWord <= count; unit += UnitsPerWord) {
            const std::uint64_t word = wordAt(units + unit);
            std::array<std::uint64_t, 2> held{};
            std::memcpy(held.data(), piece + unit, sizeof held);
            if (holdsSurrogate(word) || holdsUnit(word, 0xFFFF, CarriageReturn) || held != widened(word)) {
                break;
            }
        }
    }
    while (unit < count && piece[unit] == units[unit] && !U16_IS_SURROGATE(units[unit]) &&
           units[unit] != CarriageReturn) {
        ++unit;
    }
    return unit;
}

// The character a line made of a piece holds for one of the piece's wide characters: the character
// itself where it is a Unicode scalar value, else the replacement character, as ICU's conversion
// in `splitLines` makes it of a lone surrogate, a negative number or one beyond U+10FFFF.
constexpr UChar32 ReplacementCharacter = 0xFFFD;
constexpr UChar32 LastCodePoint = 0x10FFFF;

UChar32 characterMadeOf(UChar32 wide) {
    return wide >= 0 && wide <= LastCodePoint && !U_IS_SURROGATE(wide) ? wide : ReplacementCharacter;
}

// Whether the wide piece, made a line, is the line: each of its characters, as the line made of it
// holds it, is the line's next code point. A lone surrogate in the line is what no piece makes.
bool pieceIsLine(const UChar32* piece, std::size_t length, const icu::UnicodeString& line) {
    const UChar* units = line.getBuffer();
    const std::int32_t count = line.length();
    std::size_t at = 0;
    for (std::int32_t unit = 0; unit < count; ++at) {
        if (at == length) {
            return false;
        }
        const UChar32 wanted = characterMadeOf(piece[at]);
        // A unit outside the surrogates is a whole character.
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
        if (point != wanted || U_IS_SURROGATE(point)) {
            return false;
        }
    }
    return at == length;
}

// Writes the line's characters at `out`, where room is left for one per UTF-16 unit, and answers
// how many. A line without surrogates is widened unit by unit; one with a surrogate goes through
// ICU's conversion, which also replaces a lone one.
std::size_t widenInto(const icu::UnicodeString& line, wchar_t* out) {
    const UChar* units = line.getBuffer();
    const std::int32_t count = line.length();
    if (widenPlainUnits(units, count, out) == count) {
        return static_cast<std::size_t>(count);
    }
    UErrorCode status = U_ZERO_ERROR;
    const std::int32_t written = line.toUTF32(reinterpret_cast<UChar32*>(out), count, status);
    const bool converted = U_SUCCESS(status) || status == U_STRING_NOT_TERMINATED_WARNING;
    return converted ? static_cast<std::size_t>(written) : 0;
}

}  // namespace

SectionLabels labelsOf(host::DeckSection section) {
    return LabelsBySection.at(static_cast<std::size_t>(section));
}

std::wstring joinLines(const Zyn::ZynSequence<icu::UnicodeString>& lines) {
    static_assert(sizeof(wchar_t) == sizeof(UChar32));
    // A deck's bulk data runs to hundreds of thousands of lines: the text is reserved once, at the
    // lines' UTF-16 length (never less than their characters), and each line is converted straight
    // into its place after its separator, so that the text is written once.
    std::size_t room = 0;
    for (const auto& line : lines) {
        room += static_cast<std::size_t>(line.length()) + SeparatorLength;
    }
    std::wstring text;
    text.reserve(room);
    std::size_t separator = 0;
    for (const auto& line : lines) {
        const std::size_t at = text.size() + separator;
        const auto count = static_cast<std::size_t>(line.length());
        text.resize(at + count);
        wchar_t* out = text.data() + at;
        std::memcpy(out - separator, WideSeparator, separator * sizeof(wchar_t));
        const std::size_t written = widenInto(line, out);
        if (written != count) {
            text.resize(at + written);
        }
        separator = SeparatorLength;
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
    const auto* characters = reinterpret_cast<const UChar32*>(text.data());
    const std::size_t size = text.size();
    std::size_t start = 0;
    for (std::size_t index = 0; index < lines.size(); ++index) {
        const icu::UnicodeString& line = lines[index];
        const auto count = static_cast<std::size_t>(line.length());
        std::size_t stop = start + count;
        // Where the text holds the line's units as they stand, none a surrogate or a carriage
        // return, no separator lies inside them: the piece is the line when the text ends or a
        // separator follows, and longer than it otherwise.
        if (stop <= size && static_cast<std::size_t>(samePlainUnits(characters + start, line.getBuffer(),
                                                                    line.length())) == count) {
            const bool separated = stop + SeparatorLength <= size &&
                                   characters[stop] == static_cast<UChar32>(WideSeparator[0]) &&
                                   characters[stop + 1] == static_cast<UChar32>(WideSeparator[1]);
            if (stop != size && !separated) {
                return false;
            }
        } else {
            const std::size_t found = text.find(WideSeparator, start);
            stop = found == std::wstring::npos ? size : found;
            if (!pieceIsLine(characters + start, stop - start, line)) {
                return false;
            }
        }
        if (stop == size) {
            return index + 1 == lines.size();
        }
        start = stop + SeparatorLength;
    }
    // The text goes on after the last line.
    return false;
}

}  // namespace drovek::vorla::plugin::modeling::directtextinput
