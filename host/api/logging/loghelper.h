#pragma once
// The host's log. Tools write to it at level 1 (details) and level 3 (errors); tests read it back.
// A text always reaches the log as data: the format is the caller's constant, its arguments are typed,
// and a conversion without a matching argument is copied as it stands, so no text a caller hands over
// is ever read as a format.

#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace host {

// The two levels the tools write at.
enum class LogLevel : int {
    Detail = 1,
    Error = 3,
};

struct LogEntry {
    int level = 0;
    std::string text;
};

// One typed argument of a log line.
class LogArgument {
  public:
    enum class Kind : std::uint8_t { Text, Signed, Unsigned, Real };

    LogArgument(const char* text) : kind_(Kind::Text), text_(text == nullptr ? "" : text) {}
    LogArgument(std::string_view text) : kind_(Kind::Text), text_(text) {}
    LogArgument(const std::string& text) : kind_(Kind::Text), text_(text) {}
    template <typename T, std::enable_if_t<std::is_integral_v<T> && std::is_signed_v<T>, int> = 0>
    LogArgument(T value) : kind_(Kind::Signed), signed_(value) {}
    template <typename T, std::enable_if_t<std::is_integral_v<T> && std::is_unsigned_v<T>, int> = 0>
    LogArgument(T value) : kind_(Kind::Unsigned), unsigned_(value) {}
    template <typename T, std::enable_if_t<std::is_floating_point_v<T>, int> = 0>
    LogArgument(T value) : kind_(Kind::Real), real_(static_cast<double>(value)) {}

    Kind kind() const { return kind_; }
    const std::string& text() const { return text_; }
    std::int64_t asSigned() const;
    std::uint64_t asUnsigned() const;
    double asReal() const;
    // The argument written as text, whatever its kind.
    std::string asText() const;

  private:
    Kind kind_;
    std::string text_;
    std::int64_t signed_ = 0;
    std::uint64_t unsigned_ = 0;
    double real_ = 0.0;
};

// Writes `format` with its arguments: %s, %d, %i, %u, %x, %f, %g, %e and %c with the usual flags,
// width, precision and length letters, and %% for a percent sign. A conversion with no argument left
// is copied unchanged; surplus arguments are dropped.
std::string formatLogText(std::string_view format, const std::vector<LogArgument>& arguments);

class LogHelper {
  public:
    // The log of the live host.
    static LogHelper& instance();
    // Callers write both `instance().x` and `instance()->x`.
    LogHelper* operator->() { return this; }
    // Gives the live host a fresh, empty log with both levels allowed.
    static void startFresh();

    bool isAllowLog(int level) const;
    template <typename... Args>
    void logMessage(int level, const char* format, const Args&... arguments) {
        if (!isAllowLog(level)) {
            return;
        }
        write(level, formatLogText(format == nullptr ? "" : format, {LogArgument(arguments)...}));
    }

    // Host side: switches a level on or off.
    void allowLevel(int level, bool allowed);
    const std::vector<LogEntry>& entries() const { return entries_; }
    // Entries at one level, in order.
    std::vector<LogEntry> entriesAt(int level) const;
    void clear() { entries_.clear(); }
    // One line per entry, "[level] text", with the text's line breaks shown as "\n".
    std::string describe() const;

  private:
    void write(int level, std::string text);

    std::vector<LogEntry> entries_;
    bool detailAllowed_ = true;
    bool errorAllowed_ = true;
};

}  // namespace host
