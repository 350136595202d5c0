#pragma once
// The field layer of the bulk-data deck reader: how one line of a deck splits into its fields in the
// three formats (free, with commas; small, eight columns a field; large, sixteen columns a field
// after a name that ends in "*"), and how a field's text reads as an integer or a real. Nothing here
// allocates per line once the caller's buffers have grown.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace host::deck {

enum class LineFormat : std::uint8_t { Free, Small, Large };

// One line cut into its fields: the first (a card's name, or a continuation mark), the data fields,
// and the continuation mark of the last field (empty when the line has none).
struct LineFields {
    LineFormat format = LineFormat::Small;
    std::string_view first;
    std::vector<std::string_view> data;
    std::string_view mark;
};

inline constexpr std::size_t SmallFieldWidth = 8;
inline constexpr std::size_t LargeFieldWidth = 16;
inline constexpr std::size_t SmallDataFields = 8;
inline constexpr std::size_t LargeDataFields = 4;

// Cuts `line` (without its line end, comments already taken off) into fields; the views point into
// `line`, which must outlive them. Fields are trimmed of blanks.
void splitLine(std::string_view line, LineFields& out);
// The same for a line whose format is known: free when it holds a comma, else fixed columns.
void splitLine(std::string_view line, LineFormat format, LineFields& out);

// Whether a line continues the card before it: its first field is blank or starts with "+" or "*".
bool isContinuation(const LineFields& fields);

// The line without a "$" comment and without trailing blanks and carriage returns.
std::string_view withoutComment(std::string_view line);

// The card name of a first field: upper case, without the "*" of the large format.
std::string cardName(std::string_view first);

// Integers: an optional sign and digits. Reals: the usual forms, an exponent written with "E" or
// "D", or only by its sign ("1.5-3" is 1.5e-3); an integer is a real too. Blank fields and anything
// else answer nothing.
std::optional<std::int64_t> readInteger(std::string_view text);
std::optional<double> readReal(std::string_view text);
// The same into `value`, answering whether the text reads, for a field as `splitLine` cut it
// (without blanks about it); for the reader's own loops, which read a deck's numbers by the million.
bool readInteger(std::string_view text, std::int64_t& value);
bool readReal(std::string_view text, double& value);

}  // namespace host::deck
