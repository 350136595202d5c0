#include "host/import/deckfields.h"

#include <algorithm>
#include <array>
#include <charconv>

namespace host::deck {

namespace {

constexpr std::size_t FixedDataEnd = 72;
constexpr std::size_t FixedLineEnd = 80;
// The longest real a field holds, with room for the "e" the short exponent form leaves out.
constexpr std::size_t RealBuffer = 48;
// Integers of at most this many digits cannot overflow 64 bits.
constexpr std::size_t ShortInteger = 18;
constexpr unsigned Decimal = 10;
constexpr unsigned LargestDigit = 9;

// Blanks are told apart character by character rather than by a search through a set of them:
// every field of every line is trimmed, and such a search runs once for each of its characters.
bool isBlank(char c) {
    return c == ' ' || c == '\t';
}

bool isLineEnd(char c) {
    return c == '\r' || c == '\n';
}

std::string_view trimmedEnds(std::string_view text) {
    std::size_t begin = 0;
    while (begin < text.size() && isBlank(text[begin])) {
        ++begin;
    }
    auto end = text.size();
    while (end > begin && (isBlank(text[end - 1]) || text[end - 1] == '\r')) {
        --end;
    }
    return {text.data() + begin, end - begin};
}

// Most fields have no blanks about them, and are only checked.
inline std::string_view trimmed(std::string_view text) {
    if (text.empty() || (!isBlank(text.front()) && !isBlank(text.back()) && text.back() != '\r')) {
        return text;
    }
    return trimmedEnds(text);
}

std::string_view column(std::string_view line, std::size_t begin, std::size_t width) {
    if (begin >= line.size()) {
        return {};
    }
    return trimmed(line.substr(begin, width));
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// The value of a digit; any other character answers more than `LargestDigit`.
unsigned digitOf(char c) {
    return static_cast<unsigned>(static_cast<unsigned char>(c)) - '0';
}

void splitFree(std::string_view line, LineFields& out) {
    out.format = LineFormat::Free;
    std::size_t index = 0;
    std::size_t begin = 0;
    std::size_t perLine = SmallDataFields;
    while (begin <= line.size()) {
        const auto found = line.find(',', begin);
        const auto comma = found == std::string_view::npos ? line.size() : found;
        const auto field = trimmed({line.data() + begin, comma - begin});
        if (index == 0) {
            out.first = field;
            if (!field.empty() && field.back() == '*') {
                perLine = LargeDataFields;
            }
        } else if (index == perLine + 1) {
            out.mark = field;
        } else {
            out.data.push_back(field);
        }
        ++index;
        begin = comma + 1;
    }
}

void splitFixed(std::string_view line, LineFields& out) {
    out.first = column(line, 0, SmallFieldWidth);
    const bool large = !out.first.empty() && (out.first.back() == '*' || out.first.front() == '*');
    out.format = large ? LineFormat::Large : LineFormat::Small;
    const auto width = large ? LargeFieldWidth : SmallFieldWidth;
    for (auto begin = SmallFieldWidth; begin < FixedDataEnd; begin += width) {
        out.data.push_back(column(line, begin, width));
    }
    out.mark = column(line, FixedDataEnd, FixedLineEnd - FixedDataEnd);
}

// Powers of ten that a double holds exactly.
constexpr std::array<double, 23> ExactPowersOfTen = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                                     1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                                     1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
// The largest integer below which every integer is a double.
constexpr std::uint64_t ExactMantissa = std::uint64_t{1} << 53;
// Digits of a mantissa that a 64-bit integer always holds.
constexpr int MantissaDigits = 19;
// An exponent past this is left to the general parser, which tells overflow from underflow.
constexpr int LongestExponent = 1000;

// A real written in one of the forms the reader takes, as its parts: the digits of its mantissa as
// an integer, the power of ten that scales them, and its sign. `exact` is false when the digits or
// the power are too many for the value to be found by one multiplication or division, which then
// rounds as the general parser does.
struct DecimalReal {
    bool negative = false;
    std::uint64_t mantissa = 0;
    int scale = 0;
    bool exact = true;

    double value() const {
        const auto magnitude = static_cast<double>(mantissa);
        const double scaled = scale < 0 ? magnitude / ExactPowersOfTen[static_cast<std::size_t>(-scale)]
                                        : magnitude * ExactPowersOfTen[static_cast<std::size_t>(scale)];
        return negative ? -scaled : scaled;
    }
};

// Reads the digits of a mantissa, with at most one point, from `at`, and leaves `at` after them.
// Answers the count of digits, which is 0 when there are none.
int readMantissa(const char*& at, const char* end, DecimalReal& real) {
    int digits = 0;
    int significant = 0;
    bool point = false;
    for (; at != end; ++at) {
        if (*at == '.' && !point) {
            point = true;
            continue;
        }
        const auto digit = digitOf(*at);
        if (digit > LargestDigit) {
            break;
        }
        ++digits;
        real.scale -= point ? 1 : 0;
        if (significant > 0 || digit != 0) {
            ++significant;
            real.mantissa = significant <= MantissaDigits ? real.mantissa * Decimal + digit : real.mantissa;
        }
    }
    real.exact = significant <= MantissaDigits && real.mantissa <= ExactMantissa;
    return digits;
}

// Reads an exponent from `at` to the end: after "E" or "D" in either case and an optional sign, or
// after its sign alone. False when it is not one.
bool readExponent(const char* at, const char* end, int& exponent) {
    if (*at == 'E' || *at == 'e' || *at == 'D' || *at == 'd') {
        ++at;
    } else if (*at != '+' && *at != '-') {
        return false;
    }
    const bool negative = at != end && *at == '-';
    at += at != end && (*at == '+' || *at == '-') ? 1 : 0;
    if (at == end) {
        return false;
    }
    for (; at != end; ++at) {
        const auto digit = digitOf(*at);
        if (digit > LargestDigit) {
            return false;
        }
        exponent = std::min(exponent * static_cast<int>(Decimal) + static_cast<int>(digit), LongestExponent);
    }
    exponent = negative ? -exponent : exponent;
    return true;
}

// Reads `text` (trimmed) in one pass: a sign, digits with at most one point, and an exponent after
// "E" or "D" in either case, or after its own sign alone. False when the text is not such a real.
bool decimalParts(std::string_view text, DecimalReal& real) {
    const char* at = text.data();
    const char* const end = at + text.size();
    if (*at == '+' || *at == '-') {
        real.negative = *at == '-';
        ++at;
    }
    if (readMantissa(at, end, real) == 0) {
        return false;
    }
    int exponent = 0;
    if (at != end && !readExponent(at, end, exponent)) {
        return false;
    }
    real.scale += exponent;
    const auto largestScale = static_cast<int>(ExactPowersOfTen.size()) - 1;
    real.exact = real.exact && real.scale >= -largestScale && real.scale <= largestScale;
    return true;
}

// The general parser's reading of a real of the forms above, written out as it reads them.
bool parsedReal(std::string_view text, double& value) {
    std::array<char, RealBuffer> buffer{};
    std::size_t length = 0;
    std::size_t at = 0;
    if (text[at] == '+' || text[at] == '-') {
        if (text[at] == '-') {
            buffer[length++] = '-';
        }
        ++at;
    }
    for (; at < text.size() && (isDigit(text[at]) || text[at] == '.'); ++at) {
        buffer[length++] = text[at];
    }
    if (at < text.size()) {
        if (const char c = text[at]; c != '+' && c != '-') {
            ++at;
        }
        buffer[length++] = 'e';
        for (; at < text.size(); ++at) {
            buffer[length++] = text[at];
        }
    }
    const auto [last, error] = std::from_chars(buffer.data(), buffer.data() + length, value);
    return error == std::errc{} && last == buffer.data() + length;
}

}  // namespace

void splitLine(std::string_view line, LineFields& out) {
    splitLine(line, line.find(',') != std::string_view::npos ? LineFormat::Free : LineFormat::Small, out);
}

void splitLine(std::string_view line, LineFormat format, LineFields& out) {
    out.data.clear();
    out.first = {};
    out.mark = {};
    if (format == LineFormat::Free) {
        splitFree(line, out);
    } else {
        splitFixed(line, out);
    }
}

bool isContinuation(const LineFields& fields) {
    return fields.first.empty() || fields.first.front() == '+' || fields.first.front() == '*';
}

std::string_view withoutComment(std::string_view line) {
    const auto dollar = line.find('$');
    if (dollar != std::string_view::npos) {
        line = line.substr(0, dollar);
    }
    auto end = line.size();
    while (end > 0 && (isBlank(line[end - 1]) || isLineEnd(line[end - 1]))) {
        --end;
    }
    return line.substr(0, end);
}

std::string cardName(std::string_view first) {
    if (!first.empty() && first.back() == '*') {
        first.remove_suffix(1);
    }
    std::string name(trimmed(first));
    // Card names are ASCII; every line asks for one, so the letters are raised without the locale.
    for (char& c : name) {
        if (c >= 'a' && c <= 'z') {
            c = static_cast<char>(c - 'a' + 'A');
        }
    }
    return name;
}

bool readInteger(std::string_view text, std::int64_t& value) {
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
    }
    // Most fields of a large deck are ids of a few digits, read here in one pass; a longer one,
    // which might not fit, goes through the general parser.
    const bool negative = !text.empty() && text.front() == '-';
    const auto digits = text.substr(negative ? 1 : 0);
    if (!digits.empty() && digits.size() <= ShortInteger) {
        std::int64_t read = 0;
        for (const char c : digits) {
            const auto digit = digitOf(c);
            if (digit > LargestDigit) {
                return false;
            }
            read = read * Decimal + digit;
        }
        value = negative ? -read : read;
        return true;
    }
    const auto* end = text.data() + text.size();
    const auto [last, error] = std::from_chars(text.data(), end, value);
    return !text.empty() && error == std::errc{} && last == end;
}

std::optional<std::int64_t> readInteger(std::string_view text) {
    std::int64_t value = 0;
    return readInteger(trimmed(text), value) ? std::optional<std::int64_t>(value) : std::nullopt;
}

bool readReal(std::string_view text, double& value) {
    if (text.empty() || text.size() + 1 >= RealBuffer) {
        return false;
    }
    DecimalReal parts;
    if (!decimalParts(text, parts)) {
        return false;
    }
    // A mantissa and a power of ten that a double holds exactly give the nearest double by one
    // operation, as the general parser rounds it; the rest is left to that parser.
    if (parts.exact) {
        value = parts.value();
        return true;
    }
    return parsedReal(text, value);
}

std::optional<double> readReal(std::string_view text) {
    double value = 0.0;
    return readReal(trimmed(text), value) ? std::optional<double>(value) : std::nullopt;
}

}  // namespace host::deck
