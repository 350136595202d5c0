#pragma once
// The bulk-data deck the import figures read: a strip of n quadrilaterals, each with a shell section
// of its own, and one material, so that an import with a part per property makes n parts. Each
// size is written once, in a folder of this process's own, which the figure program removes at
// its end.

#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

namespace figures {

inline std::string stripDeck(std::int64_t properties) {
    std::string deck;
    const auto field = [&](std::int64_t value) { deck.append(",").append(std::to_string(value)); };
    for (std::int64_t i = 0; i <= properties; ++i) {
        for (std::int64_t side = 0; side < 2; ++side) {
            deck.append("GRID");
            field(2 * i + 1 + side);
            deck.append(",");
            field(i);
            field(side);
            deck.append(",0.\n");
        }
    }
    for (std::int64_t e = 1; e <= properties; ++e) {
        deck.append("CQUAD4");
        for (const auto value : {e, e, 2 * e - 1, 2 * e + 1, 2 * e + 2, 2 * e}) {
            field(value);
        }
        deck.append("\nPSHELL");
        field(e);
        deck.append(",1,1.\n");
    }
    return deck.append("MAT1,1,2.1+5,,.3,7.85-9\n");
}

inline std::filesystem::path stripDeckFolder() {
    return std::filesystem::temp_directory_path() / ("bench-strips-" + std::to_string(::getpid()));
}

// The path of the deck of n properties, written on first use.
inline std::string stripDeckFile(std::int64_t properties) {
    const auto folder = stripDeckFolder();
    std::filesystem::create_directories(folder);
    const auto path = folder / ("strip" + std::to_string(properties) + ".bdf");
    if (!std::filesystem::exists(path)) {
        std::ofstream(path, std::ios::binary) << stripDeck(properties);
    }
    return path.string();
}

inline void removeStripDecks() {
    std::filesystem::remove_all(stripDeckFolder());
}

}  // namespace figures
