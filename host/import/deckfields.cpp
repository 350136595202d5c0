#include "host/import/deckfields.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>

namespace host::deck {

namespace {

constexpr std::size_t FixedDataEnd = 72;
constexpr std::size_t FixedLineEnd = 80;
// The longest real a field holds, with room for the "e" the short exponent form leaves out.
constexpr std::size_t RealBuffer = 48;
// Integers of at most this many digits cannot overflow 64 bits.
constexpr std::size_t ShortInteger = 18;
constexpr std::int64_t Decimal = 10;

// Blanks are told apart character by character rather than by a search through a set of them:
// every field of every line is trimmed, and such a search runs once for each of its characters.
bool isBlank(char c) {
    return c == ' ' || c == '\t';
}

bool isLineEnd(char c) {
    return c == '\r' || c == '\n';
}

std::string_view trimmed(std::string_view text) {
    std::size_t begin = 0;
    while (begin < text.size() && isBlank(text[begin])) {
        ++begin;
    }
    auto end = text.size();
    while (end > begin && (isBlank(text[end - 1]) || text[end - 1] == '\r')) {
        --end;
    }
    return text.substr(begin, end - begin);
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

void splitFree(std::string_view line, LineFields& out) {
    out.format = LineFormat::Free;
    std::size_t index = 0;
    std::size_t begin = 0;
    std::size_t perLine = SmallDataFields;
    while (begin <= line.size()) {
        // Fields are short: a plain loop finds the comma sooner than a search call would.
        auto comma = begin;
        while (comma < line.size() && line[comma] != ',') {
            ++comma;
        }
        const auto field = trimmed(line.substr(begin, comma - begin));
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

// A real written as the general parser reads it (digits, a point, an exponent after "E" and its
// sign, a leading minus), as most reals of a large deck are, read without being copied; any other
// form answers nothing and is read by `readReal` itself.
std::optional<double> plainReal(std::string_view text) {
    if (text.front() == '+') {
        return std::nullopt;
    }
    for (std::size_t at = 0; at < text.size(); ++at) {
        const char c = text[at];
        const bool sign = c == '+' || c == '-';
        const bool exponentSign = sign && at > 0 && (text[at - 1] == 'E' || text[at - 1] == 'e');
        if (!(isDigit(c) || c == '.' || c == 'E' || c == 'e' || exponentSign || (sign && at == 0))) {
            return std::nullopt;
        }
    }
    double value = 0.0;
    const auto* end = text.data() + text.size();
    const auto [last, error] = std::from_chars(text.data(), end, value);
    if (error != std::errc{} || last != end) {
        return std::nullopt;
    }
    return value;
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

std::optional<std::int64_t> readInteger(std::string_view text) {
    text = trimmed(text);
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
    }
    // Most fields of a large deck are ids of a few digits, read here without the general parser;
    // a longer one, which might not fit, goes through it.
    if (!text.empty() && text.size() <= ShortInteger && std::all_of(text.begin(), text.end(), isDigit)) {
        std::int64_t value = 0;
        for (const char c : text) {
            value = value * Decimal + (c - '0');
        }
        return value;
    }
    std::int64_t value = 0;
    const auto* end = text.data() + text.size();
    const auto [last, error] = std::from_chars(text.data(), end, value);
    if (text.empty() || error != std::errc{} || last != end) {
        return std::nullopt;
    }
    return value;
}

std::optional<double> readReal(std::string_view text) {
    text = trimmed(text);
    if (text.empty() || text.size() + 1 >= RealBuffer) {
        return std::nullopt;
    }
    if (const auto plain = plainReal(text)) {
        return plain;
    }
    std::array<char, RealBuffer> buffer{};
    std::size_t length = 0;
    std::size_t at = 0;
    if (text[at] == '+' || text[at] == '-') {
        if (text[at] == '-') {
            buffer[length++] = '-';
        }
        ++at;
    }
    std::size_t digits = 0;
    bool point = false;
    for (; at < text.size() && (isDigit(text[at]) || (text[at] == '.' && !point)); ++at) {
        point = point || text[at] == '.';
        digits += isDigit(text[at]) ? 1 : 0;
        buffer[length++] = text[at];
    }
    if (digits == 0) {
        return std::nullopt;
    }
    if (at < text.size()) {
        const char c = static_cast<char>(std::toupper(static_cast<unsigned char>(text[at])));
        if (c == 'E' || c == 'D') {
            ++at;
        } else if (c != '+' && c != '-') {
            return std::nullopt;
        }
        buffer[length++] = 'e';
        if (at < text.size() && (text[at] == '+' || text[at] == '-')) {
            buffer[length++] = text[at++];
        }
        const auto exponentBegin = at;
        for (; at < text.size() && isDigit(text[at]); ++at) {
            buffer[length++] = text[at];
        }
        if (at == exponentBegin || at != text.size()) {
            return std::nullopt;
        }
    }
    double value = 0.0;
    const auto [last, error] = std::from_chars(buffer.data(), buffer.data() + length, value);
    if (error != std::errc{} || last != buffer.data() + length) {
        return std::nullopt;
    }
    return value;
}

}  // namespace host::deck
