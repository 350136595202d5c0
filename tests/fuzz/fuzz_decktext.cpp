// A deck section's text as the panel hands it over: the text is split into its lines, and the
// quick comparison that tells whether a text still splits into given lines must agree with the
// split itself: for the lines it made, for those lines joined again, for a text of one line more
// and for a changed last line.
// Each byte of the input is one character; the first few byte values stand for the characters the
// comparison treats apart (line breaks, surrogate halves, values that are no character), so that
// runs of them are as easy to reach as plain text.

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "plugins/modelingplugin/bizlogic/scenarios/directtextinput.h"
#include "tests/fuzz/fuzzcheck.h"

namespace {

namespace deck = drovek::vorla::plugin::modeling::directtextinput;

// The characters the first byte values stand for.
constexpr std::array<wchar_t, 8> SpecialCharacters{L'\r',
                                                   L'\n',
                                                   static_cast<wchar_t>(0xD800),
                                                   static_cast<wchar_t>(0xDC00),
                                                   static_cast<wchar_t>(0x110000),
                                                   static_cast<wchar_t>(0x10FFFF),
                                                   static_cast<wchar_t>(0xFFFD),
                                                   L'\0'};

// A deck section of a few dozen lines, a full card line among them. The comparison treats each
// character by itself and each line by itself, so a longer text reaches nothing more; it only costs
// time, and the fuzzer's inputs grow towards thousands of characters within a minute.
constexpr std::size_t LongestText = 256;

std::wstring textOf(const std::uint8_t* data, std::size_t size) {
    size = std::min(size, LongestText);
    std::wstring text;
    text.reserve(size);
    for (std::size_t i = 0; i < size; ++i) {
        text.push_back(data[i] < SpecialCharacters.size() ? SpecialCharacters[data[i]]
                                                          : static_cast<wchar_t>(data[i]));
    }
    return text;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::wstring text = textOf(data, size);
    auto lines = deck::splitLines(text);
    fuzzing::expect(deck::splitsInto(text, lines), "a text splits into the lines its split made");
    fuzzing::expect(deck::splitsInto(deck::joinLines(lines), lines), "joined lines split into themselves");
    if (lines.empty()) {
        return 0;
    }
    fuzzing::expect(!deck::splitsInto(text + L"\r\n", lines),
                    "a text with one line more does not split into fewer");
    lines[lines.size() - 1].append(static_cast<UChar>(u'x'));
    fuzzing::expect(!deck::splitsInto(text, lines), "a text does not split into a changed last line");
    return 0;
}
