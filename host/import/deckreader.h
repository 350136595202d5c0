#pragma once
// The bulk-data deck reader: reads a solver input deck line by line, once, and makes its
// `BulkData`. A deck may have executive control (up to "CEND"), case control (up to "BEGIN BULK")
// and bulk data (up to "ENDDATA"); a deck without them is all bulk data. Cards may be written in the
// free, small or large field format and continue over several lines. "INCLUDE" reads another file
// where it stands, its path taken relative to the file that names it; an include that would read a
// file already being read, lie outside the folder of the deck the user named, or nest too deep is
// refused. The reader never changes a file and keeps nothing between two decks.

#include <filesystem>
#include <functional>
#include <istream>
#include <memory>
#include <string>
#include <string_view>

#include "host/import/bulkdata.h"

namespace host::deck {

class DeckReader {
  public:
    // Includes nest at most this deep.
    static constexpr std::size_t DeepestInclude = 16;

    // Opens one of a deck's files for reading, or answers nothing when it cannot be read. Decks are
    // read from the file system; a check of the reader may hand it files it holds in memory.
    using Opener = std::function<std::unique_ptr<std::istream>(const std::filesystem::path&)>;

    static BulkData readFile(const std::filesystem::path& path);
    // As above, the deck and each file it includes opened by `open`. Their paths are taken as they
    // are written, without asking the file system where links lead: the files need not be on disk.
    static BulkData readFile(const std::filesystem::path& path, const Opener& open);
    // A deck held in memory and named `name` in its messages; it can include no file.
    static BulkData readText(std::string_view text, const std::string& name);
};

}  // namespace host::deck
