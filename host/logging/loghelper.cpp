/*
 * Builds log text from printf-style formats and typed arguments, and keeps the written entries in
 * memory. formatLogText walks the format, readDirective splits each directive into its parts, and
 * convert builds a new directive that fits the argument, so the caller's format itself never
 * reaches the C library. All callers share one log, which startFresh replaces as a whole. write
 * does not ask isAllowLog, so filtering by level is up to its callers.
 */
#include "host/api/logging/loghelper.h"

#include <cstdio>
#include <memory>
#include <utility>

namespace host {

namespace {

// Local to the function, so the log is made on first use, whatever the order in which other
// statics are set up.
std::unique_ptr<LogHelper>& liveLog() {
    static std::unique_ptr<LogHelper> log = std::make_unique<LogHelper>();
    return log;
}

// '0' counts as a flag, so in %05d the zero is taken here and the width is read as 5.
bool isFlag(char c) {
    return c == '-' || c == '+' || c == ' ' || c == '#' || c == '0';
}
bool isDigit(char c) {
    return c >= '0' && c <= '9';
}
// These letters are only skipped. convert puts in its own ll for integers, so %hd, %ld and %d
// print alike.
bool isLength(char c) {
    return c == 'h' || c == 'l' || c == 'L' || c == 'z' || c == 'j' || c == 't' || c == 'q';
}

// Writes one numeric conversion through the C library with a directive built here from checked
// pieces, so the value's type always matches what the directive asks for.
template <typename T>
std::string printNumber(const std::string& flagsWidthPrecision, const char* lengthAndConversion, T value) {
    const std::string directive = "%" + flagsWidthPrecision + lengthAndConversion;
    char buffer[512];
    // snprintf returns the length the whole text needs even when the buffer cut it short: a result
    // of 600 characters gives 600 and takes the second pass below.
    const int written = std::snprintf(buffer, sizeof buffer, directive.c_str(), value);
    if (written < 0) {
        return {};
    }
    if (static_cast<std::size_t>(written) < sizeof buffer) {
        return std::string(buffer, static_cast<std::size_t>(written));
    }
    // One character more than the text, for the null that snprintf writes at the end; the resize
    // drops it again.
    std::string large(static_cast<std::size_t>(written) + 1, '\0');
    std::snprintf(large.data(), large.size(), directive.c_str(), value);
    large.resize(static_cast<std::size_t>(written));
    return large;
}

// Precision cuts first, then width pads with spaces, on the right for the '-' flag and otherwise
// on the left. Width 6 and precision 3 turn "abcdef" into three spaces and "abc".
std::string writeText(const std::string& flags, int width, int precision, std::string text) {
    if (precision >= 0 && static_cast<std::size_t>(precision) < text.size()) {
        text.resize(static_cast<std::size_t>(precision));
    }
    if (width > 0 && text.size() < static_cast<std::size_t>(width)) {
        const std::string pad(static_cast<std::size_t>(width) - text.size(), ' ');
        text = flags.find('-') != std::string::npos ? text + pad : pad + text;
    }
    return text;
}

// The conversion letter decides how the argument is read, whatever kind it holds: %d on a text
// prints 0, and %s on a number prints its digits. Flag '-', width 8, precision 2 and 'f' lead to
// the directive %-8.2f.
std::string convert(char conversion, const std::string& flags, int width, int precision,
                    const LogArgument& argument) {
    std::string directive = flags;
    if (width > 0) {
        directive += std::to_string(width);
    }
    // A precision of 0 must be written out, since %.0f and %f print differently; only -1 means
    // that none was given.
    if (precision >= 0) {
        directive += "." + std::to_string(precision);
    }
    switch (conversion) {
        case 's':
            return writeText(flags, width, precision, argument.asText());
        case 'c': {
            const auto code = argument.kind() == LogArgument::Kind::Text
                                  ? argument.text().substr(0, 1)
                                  : std::string(1, static_cast<char>(argument.asSigned()));
            // Precision is passed as none, so that %.0c still prints its character.
            return writeText(flags, width, -1, code);
        }
        case 'd':
        case 'i':
            return printNumber(directive, "lld", static_cast<long long>(argument.asSigned()));
        case 'u':
            return printNumber(directive, "llu", static_cast<unsigned long long>(argument.asUnsigned()));
        case 'x':
            return printNumber(directive, "llx", static_cast<unsigned long long>(argument.asUnsigned()));
        case 'X':
            return printNumber(directive, "llX", static_cast<unsigned long long>(argument.asUnsigned()));
        case 'o':
            return printNumber(directive, "llo", static_cast<unsigned long long>(argument.asUnsigned()));
        case 'f':
        case 'F':
            return printNumber(directive, "f", argument.asReal());
        case 'e':
            return printNumber(directive, "e", argument.asReal());
        case 'E':
            return printNumber(directive, "E", argument.asReal());
        case 'g':
            return printNumber(directive, "g", argument.asReal());
        case 'G':
            return printNumber(directive, "G", argument.asReal());
        default:
            return {};
    }
}

bool isConversion(char c) {
    // 'n' and 'p' are not listed, so such directives are copied as text and no argument is ever
    // used as a pointer.
    static constexpr std::string_view Conversions = "sdiuxXofFeEgGc";
    return Conversions.find(c) != std::string_view::npos;
}

// A width or precision stops growing here, so that no directive asks for a huge field.
constexpr int MaxFieldWidth = 1000;
constexpr int DecimalBase = 10;

// Reads the digits at `at`, moving past them.
int readNumber(std::string_view format, std::size_t& at) {
    int number = 0;
    // The limit is tested before each digit, so 999 still takes one more and the result is at most
    // 9999, far from overflowing an int. Further digits stay unread, and the directive then ends
    // without a conversion.
    while (at < format.size() && isDigit(format[at]) && number < MaxFieldWidth) {
        number = number * DecimalBase + (format[at++] - '0');
    }
    return number;
}

// One conversion directive of a format: flags, width, precision and conversion character.
struct Directive {
    std::string flags;
    int width = 0;
    // -1 when the directive has no '.'; a '.' without digits gives 0.
    int precision = -1;
    // 0 when the text is no complete directive.
    char conversion = 0;
    // One past the last character read.
    std::size_t end = 0;
};

// The directive whose '%' stands at `start`.
Directive readDirective(std::string_view format, std::size_t start) {
    Directive directive;
    std::size_t j = start + 1;
    while (j < format.size() && isFlag(format[j])) {
        directive.flags += format[j++];
    }
    directive.width = readNumber(format, j);
    if (j < format.size() && format[j] == '.') {
        ++j;
        directive.precision = readNumber(format, j);
    }
    while (j < format.size() && isLength(format[j])) {
        ++j;
    }
    if (j < format.size() && isConversion(format[j])) {
        directive.conversion = format[j++];
    }
    // For "%5y" reading stops at 'y' with conversion 0, so the caller copies "%5" and goes on from
    // 'y'. The end always lies past the '%', which keeps the caller's loop moving.
    directive.end = j;
    return directive;
}

}  // namespace

std::int64_t LogArgument::asSigned() const {
    switch (kind_) {
        case Kind::Signed:
            return signed_;
        case Kind::Unsigned:
            return static_cast<std::int64_t>(unsigned_);
        case Kind::Real:
            return static_cast<std::int64_t>(real_);
        case Kind::Text:
            break;
    }
    // A text is not parsed for digits; it counts as 0 in each of the numeric readings.
    return 0;
}

std::uint64_t LogArgument::asUnsigned() const {
    switch (kind_) {
        case Kind::Signed:
            // Negative values wrap: -1 becomes the largest 64-bit value, which %x prints as
            // sixteen f's.
            return static_cast<std::uint64_t>(signed_);
        case Kind::Unsigned:
            return unsigned_;
        case Kind::Real:
            return static_cast<std::uint64_t>(real_);
        case Kind::Text:
            break;
    }
    return 0;
}

double LogArgument::asReal() const {
    switch (kind_) {
        case Kind::Signed:
            return static_cast<double>(signed_);
        case Kind::Unsigned:
            return static_cast<double>(unsigned_);
        case Kind::Real:
            return real_;
        case Kind::Text:
            break;
    }
    return 0.0;
}

std::string LogArgument::asText() const {
    switch (kind_) {
        case Kind::Text:
            return text_;
        case Kind::Signed:
            return std::to_string(signed_);
        case Kind::Unsigned:
            return std::to_string(unsigned_);
        case Kind::Real:
            // %g keeps six significant digits, so 1234567.0 reads 1.23457e+06.
            return printNumber("", "g", real_);
    }
    return {};
}

// Arguments are used in order, one for each complete directive, and surplus ones are ignored. With
// the single argument 3, "%d of %d" gives "3 of %d".
std::string formatLogText(std::string_view format, const std::vector<LogArgument>& arguments) {
    std::string out;
    out.reserve(format.size());
    std::size_t next = 0;
    std::size_t i = 0;
    while (i < format.size()) {
        if (format[i] != '%') {
            out += format[i++];
            continue;
        }
        // This must come before readDirective, which would stop at the second '%' and let it begin
        // a directive of its own: "%%d" would then print an argument.
        if (i + 1 < format.size() && format[i + 1] == '%') {
            out += '%';
            i += 2;
            continue;
        }
        const Directive directive = readDirective(format, i);
        if (directive.conversion == 0 || next >= arguments.size()) {
            // Anything that is not a complete directive with an argument is copied as text.
            out.append(format.substr(i, directive.end - i));
        } else {
            out += convert(directive.conversion, directive.flags, directive.width, directive.precision,
                           arguments[next++]);
        }
        i = directive.end;
    }
    return out;
}

LogHelper& LogHelper::instance() {
    return *liveLog();
}

// The old log goes with its entries and level switches, so a reference from instance() must not be
// kept across this call.
void LogHelper::startFresh() {
    liveLog() = std::make_unique<LogHelper>();
}

bool LogHelper::isAllowLog(int level) const {
    if (level == static_cast<int>(LogLevel::Detail)) {
        return detailAllowed_;
    }
    if (level == static_cast<int>(LogLevel::Error)) {
        return errorAllowed_;
    }
    // Levels other than these two are refused, and allowLevel ignores them.
    return false;
}

void LogHelper::allowLevel(int level, bool allowed) {
    if (level == static_cast<int>(LogLevel::Detail)) {
        detailAllowed_ = allowed;
    } else if (level == static_cast<int>(LogLevel::Error)) {
        errorAllowed_ = allowed;
    }
}

std::vector<LogEntry> LogHelper::entriesAt(int level) const {
    std::vector<LogEntry> found;
    for (const auto& entry : entries_) {
        if (entry.level == level) {
            found.push_back(entry);
        }
    }
    return found;
}

// Gives one line for each entry: carriage returns are dropped and line feeds are written as a
// backslash and an 'n', so a text of several lines cannot look like several entries.
std::string LogHelper::describe() const {
    std::string out;
    for (const auto& entry : entries_) {
        out += "[" + std::to_string(entry.level) + "] ";
        for (const char c : entry.text) {
            if (c == '\r') {
                continue;
            }
            out += c == '\n' ? std::string("\\n") : std::string(1, c);
        }
        out += '\n';
    }
    return out;
}

void LogHelper::write(int level, std::string text) {
    entries_.push_back({level, std::move(text)});
}

}  // namespace host
