// A bulk-data deck as it comes from a file: any bytes, read by the deck reader. Whatever it is
// given, the reader must end, report each fault with the file and line it lies on, and keep only
// what it checked: a deck it takes without a fault has every element's grids defined, and each
// grid and element is found again by its id.
// A line "$$FILE name" (a comment to the reader) starts a further file of that name beside the
// deck, which the deck's includes may read; the files are held in memory. An input without such a
// line is read as a deck held in memory, which includes nothing.

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <istream>
#include <map>
#include <memory>
#include <streambuf>
#include <string>
#include <string_view>
#include <vector>

#include "host/import/deckreader.h"
#include "host/import/dynamicloads.h"
#include "tests/fuzz/fuzzcheck.h"

namespace {

constexpr std::string_view DeckName = "deck.bdf";
// A deck of a score of short cards, or a few in the long-field format, or a chain of includes one
// deeper than the reader takes. Every check of the reader lies within a card, between two or along
// the includes, so a longer input reaches nothing new; the time of a run grows with its length,
// and the seeds (fuzz_seeds.cpp) keep within it.
constexpr std::size_t LongestDeck = 384;
constexpr std::string_view FileMark = "$$FILE ";
// The folder the deck's files are held in; the reader never finds it on disk.
const std::filesystem::path Folder = "/fuzzed-deck";

// The files by the text of their paths: the reader asks for each by its whole path in the normal
// form, which names a file by one text alone.
using Files = std::map<std::string, std::string_view, std::less<>>;

// The deck and the further files the input holds, each under its path in the folder.
Files filesOf(std::string_view text) {
    Files files;
    auto path = (Folder / DeckName).native();
    std::size_t begin = 0;
    for (std::size_t at = 0; at < text.size();) {
        const auto end = std::min(text.find('\n', at), text.size());
        const auto line = text.substr(at, end - at);
        if (line.starts_with(FileMark)) {
            files[path] = text.substr(begin, at - begin);
            path = (Folder / std::string(line.substr(FileMark.size()))).lexically_normal().native();
            begin = std::min(end + 1, text.size());
        }
        at = end + 1;
    }
    files[path] = text.substr(begin);
    return files;
}

// A file of the input, read where it lies: a stream over the input's bytes that can tell its size,
// as the reader asks of a file, without a copy of them.
class HeldFile : public std::streambuf {
  public:
    explicit HeldFile(std::string_view text) {
        // The buffer is only read: nothing is written through the pointers it is handed.
        auto* begin = const_cast<char*>(text.data());
        setg(begin, begin, begin + text.size());
    }

  protected:
    pos_type seekoff(off_type offset, std::ios_base::seekdir from,
                     std::ios_base::openmode /*which*/) override {
        char* base = from == std::ios_base::beg ? eback() : from == std::ios_base::cur ? gptr() : egptr();
        if (offset < eback() - base || offset > egptr() - base) {
            return pos_type(off_type(-1));
        }
        setg(eback(), base + offset, egptr());
        return pos_type(gptr() - eback());
    }
    pos_type seekpos(pos_type at, std::ios_base::openmode which) override {
        return seekoff(off_type(at), std::ios_base::beg, which);
    }
};

class HeldStream : public std::istream {
  public:
    explicit HeldStream(std::string_view text) : std::istream(nullptr), file_(text) { rdbuf(&file_); }

  private:
    HeldFile file_;
};

host::deck::BulkData read(std::string_view text) {
    if (text.find(FileMark) == std::string_view::npos) {
        return host::deck::DeckReader::readText(text, std::string(DeckName));
    }
    const auto files = filesOf(text);
    return host::deck::DeckReader::readFile(
        Folder / DeckName, [&files](const std::filesystem::path& path) -> std::unique_ptr<std::istream> {
            // The reader asks for each file by its whole path, as `filesOf` writes them.
            const auto found = files.find(path.native());
            return found == files.end() ? nullptr : std::make_unique<HeldStream>(found->second);
        });
}

// Whether each fault begins with the name of one of the deck's files (without its folder) and a
// line.
void checkPlaces(const host::deck::BulkData& deck) {
    constexpr std::string_view Line = ", line ";
    const auto namesItsPlace = [&](std::string_view fault) {
        return std::any_of(deck.files.begin(), deck.files.end(), [&](std::string_view file) {
            const auto name = file.substr(file.find_last_of('/') + 1);
            return fault.starts_with(name) && fault.substr(name.size()).starts_with(Line);
        });
    };
    for (const auto& fault : deck.faults) {
        fuzzing::expect(namesItsPlace(fault.text), "a fault names its file and line");
    }
}

void checkKept(const host::deck::BulkData& data) {
    for (const auto& element : data.elements) {
        fuzzing::expect(data.element(element.id) != nullptr, "an element is found by its id");
        for (std::uint32_t k = 0; k < element.nodeCount; ++k) {
            fuzzing::expect(data.grid(data.elementNodes[element.firstNode + k]).has_value(),
                            "an element of a deck without faults names defined grids");
        }
    }
    // Bars and beams keep their cards whole, but are elements of the same mesh: their ids are
    // positive and no other element's.
    for (const auto& card : data.cards) {
        if (card.kind == host::deck::CardKind::CBar || card.kind == host::deck::CardKind::CBeam) {
            fuzzing::expect(card.integer(0) > 0 && data.element(card.integer(0)) == nullptr,
                            "a bar's id is positive and no other element's");
        }
    }
    for (const auto id : data.grids.ids) {
        const auto found = data.grid(id);
        fuzzing::expect(found && data.grids.ids[*found] == id, "a grid is found by its id");
    }
}

// Values a table may hold for its readings to be checked; larger ones may overflow on the way.
constexpr double ModerateValue = 1e100;
constexpr double Rounding = 1e-9;

bool isModerate(const std::vector<double>& values) {
    return std::all_of(values.begin(), values.end(), [](double v) { return std::abs(v) < ModerateValue; });
}

// A table of a deck without faults reads at each of its points a value within its range, and a load
// that names moderate tables is finite at the frequencies both list or span.
void checkTables(const host::deck::BulkData& data) {
    std::map<std::int64_t, host::deck::FrequencyTable> tables;
    std::string fault;
    for (const auto* card : data.cardsOf(host::deck::CardKind::TableD1)) {
        auto table = host::deck::readFrequencyTable(*card, fault);
        fuzzing::expect(table.has_value(), "a table of a deck without faults reads");
        if (!table || !isModerate(table->x) || !isModerate(table->y)) {
            continue;
        }
        const auto [low, high] = std::minmax_element(table->y.begin(), table->y.end());
        const double room = Rounding * std::max(std::abs(*low), std::abs(*high));
        for (const double x : table->x) {
            const double value = table->at(x);
            fuzzing::expect(value >= *low - room && value <= *high + room, "a table reads within its range");
        }
        tables.emplace(table->id, std::move(*table));
    }
    for (const auto kind : {host::deck::CardKind::RLoad1, host::deck::CardKind::RLoad2}) {
        for (const auto* card : data.cardsOf(kind)) {
            const auto load = host::deck::readDynamicLoad(*card, fault);
            fuzzing::expect(load.has_value(), "a load of a deck without faults reads");
            const auto first = load ? tables.find(load->firstTable) : tables.end();
            if (first == tables.end() || !isModerate({load->delay, load->phaseDegrees})) {
                continue;
            }
            const auto found = tables.find(load->secondTable);
            const auto* second = found == tables.end() ? nullptr : &found->second;
            for (const double f : first->second.x) {
                // Beyond its points a table goes on along its end segments, without a bound.
                if (second != nullptr && (f < second->x.front() || f > second->x.back())) {
                    continue;
                }
                const auto value = load->at(f, &first->second, second);
                fuzzing::expect(std::isfinite(value.real()) && std::isfinite(value.imag()),
                                "a load of moderate tables is finite at their frequencies");
            }
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), std::min(size, LongestDeck));
    const auto deck = read(text);
    if (deck.isMalformed()) {
        checkPlaces(deck);
    } else {
        checkKept(deck);
        checkTables(deck);
    }
    return 0;
}
