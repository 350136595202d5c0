#include "host/import/deckreader.h"

#include <algorithm>
#include <cstring>
#include <fstream>
#include <memory>
#include <optional>
#include <system_error>
#include <utility>
#include <vector>

#include "host/import/carddecoder.h"
#include "host/import/deckfields.h"

namespace host::deck {

namespace {

constexpr std::size_t TabStop = 8;
// Lines before the first card that the reader holds while it cannot tell executive control from
// bulk data; past this many it reads them as bulk data.
constexpr std::size_t LongestHead = 100'000;
constexpr unsigned char FirstPrintable = 0x20;
constexpr unsigned char Delete = 0x7F;
// A one in each byte of a word, and the high bit of each.
constexpr std::uint64_t EachByte = 0x0101010101010101;
constexpr std::uint64_t HighBits = 0x8080808080808080;
// The fields a line's and a card's views are made for, and the text of a card that holds its own,
// enough for all but the longest lists, so that the cards of a deck seldom grow them. A card's own
// text is made room for only when the first card needs one.
constexpr std::size_t CardFieldsRoom = 64;
constexpr std::size_t CardTextRoom = 512;
// Room for the lines before the first card that a deck holds first, so that a short executive and
// case control do not grow it line by line.
constexpr std::size_t HeadRoom = 16;
// The bytes of a short grid or element card in free fields, and of a grid id with its comma among an
// element's grids (most take more): what a deck's size is divided by to find room for its grids,
// elements and element grids.
constexpr std::uintmax_t ShortCardBytes = 32;
constexpr std::uintmax_t ElementNodeBytes = 8;
// How much of a file is read at a time.
constexpr std::size_t ReadBlock = std::size_t{1} << 20;

enum class Section : std::uint8_t { Head, Case, Bulk, Done };

struct HeldLine {
    std::string text;
    SourcePlace place;
};

// The card being assembled: its name, its fields over all its lines and where it began. While the
// card has only its first line and that line is still at hand, the name and fields are views into
// the line; a card that runs over more lines, or whose line is about to go, holds its own copy.
struct OpenCard {
    bool open = false;
    bool held = false;  // the texts below are the card's own
    std::string_view first;
    std::string_view firstLine;  // only a PARAM card keeps its line
    std::string_view mark;
    std::vector<std::string_view> fields;  // the fields while the card is not held
    std::string firstText;
    std::string firstLineText;
    std::string markText;
    std::string text;  // the fields of a held card, one after another
    std::vector<std::pair<std::size_t, std::size_t>> spans;
    std::size_t perLine = SmallDataFields;
    SourcePlace place;
};

char upperLetter(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

// What ends a line's first word: a blank, or the punctuation that may follow a keyword.
bool endsWord(char c) {
    switch (c) {
        case ' ':
        case '\t':
        case ',':
        case '(':
        case '=':
        case '\'':
            return true;
        default:
            return false;
    }
}

// The line's first word in upper case; each line asks for it, so it is found by one pass.
std::string upperWord(std::string_view line) {
    std::size_t begin = 0;
    while (begin < line.size() && (line[begin] == ' ' || line[begin] == '\t')) {
        ++begin;
    }
    auto end = begin;
    while (end < line.size() && !endsWord(line[end])) {
        ++end;
    }
    return begin == line.size() ? std::string() : cardName(line.substr(begin, end - begin));
}

bool isTextByte(char c) {
    const auto byte = static_cast<unsigned char>(c);
    return (byte >= FirstPrintable || c == '\t' || c == '\r' || c == '\f') && byte != Delete;
}

// Whether a word of eight bytes holds one below a blank or a delete: every line is checked, so its
// bytes are looked at a word at a time, and one by one only in a word that holds such a byte (a
// tab, a carriage return or a binary byte).
bool hasControlByte(std::uint64_t word) {
    const auto below = (word - EachByte * FirstPrintable) & ~word & HighBits;
    const auto deletes = word ^ (EachByte * Delete);
    return ((below | ((deletes - EachByte) & ~deletes & HighBits)) != 0);
}

bool isText(std::string_view line) {
    std::size_t at = 0;
    for (; at + sizeof(std::uint64_t) <= line.size(); at += sizeof(std::uint64_t)) {
        std::uint64_t word = 0;
        std::memcpy(&word, line.data() + at, sizeof(word));
        if (hasControlByte(word) &&
            !std::all_of(line.begin() + static_cast<std::ptrdiff_t>(at),
                         line.begin() + static_cast<std::ptrdiff_t>(at + sizeof(word)), isTextByte)) {
            return false;
        }
    }
    if (at == line.size()) {
        return true;
    }
    // The last bytes are checked as a word too, filled up with blanks.
    std::uint64_t word = EachByte * static_cast<unsigned char>(' ');
    std::memcpy(&word, line.data() + at, line.size() - at);
    return !hasControlByte(word) ||
           std::all_of(line.begin() + static_cast<std::ptrdiff_t>(at), line.end(), isTextByte);
}

std::string withoutCarriageReturn(std::string_view line) {
    while (!line.empty() && (line.back() == '\r' || line.back() == '\n')) {
        line.remove_suffix(1);
    }
    return std::string(line);
}

bool isParam(std::string_view first) {
    return !first.empty() && upperLetter(first.front()) == 'P' && cardName(first) == "PARAM";
}

Solution solutionOf(std::string_view statement) {
    const auto space = statement.find_first_of(" \t");
    if (space == std::string_view::npos) {
        return Solution::None;
    }
    const auto kind = upperWord(statement.substr(space));
    if (kind == "101" || kind == "SESTATIC") {
        return Solution::LinearStatic;
    }
    if (kind == "103" || kind == "SEMODES") {
        return Solution::Modes;
    }
    if (kind == "105" || kind == "SEBUCKL") {
        return Solution::Buckling;
    }
    if (kind == "111" || kind == "SEMFREQ") {
        return Solution::ModesFrequencyResponse;
    }
    return Solution::None;
}

bool isFileManagement(std::string_view word) {
    static constexpr std::string_view Words[] = {"ASSIGN", "INIT",     "DBSET",   "RESTART",
                                                 "EXPAND", "DBLOCATE", "DBDICT",  "DBCLEAN",
                                                 "DBDIR",  "DBFIX",    "ACQUIRE", "ENDJOB"};
    return std::find(std::begin(Words), std::end(Words), word) != std::end(Words);
}

// The path an INCLUDE statement names: the text between its quotes, or the word after it.
std::string includedPath(std::string_view line) {
    const auto open = line.find('\'');
    if (open != std::string_view::npos) {
        const auto close = line.find('\'', open + 1);
        return close == std::string_view::npos ? std::string()
                                               : std::string(line.substr(open + 1, close - open - 1));
    }
    const auto word = line.find_first_of(" \t", line.find_first_not_of(" \t"));
    if (word == std::string_view::npos) {
        return {};
    }
    const auto begin = line.find_first_not_of(" \t", word);
    return begin == std::string_view::npos ? std::string() : std::string(withoutComment(line.substr(begin)));
}

std::unique_ptr<std::istream> openFromDisk(const std::filesystem::path& path) {
    // A folder, a device or a pipe opens as a stream too, but holds no deck: only a regular file is read.
    std::error_code failed;
    if (!std::filesystem::is_regular_file(path, failed)) {
        return nullptr;
    }
    auto in = std::make_unique<std::ifstream>(path, std::ios::binary);
    return *in ? std::unique_ptr<std::istream>(std::move(in)) : nullptr;
}

// The size of a file whose stream is at its start, or nothing when the stream cannot tell; the
// stream is left at its start.
std::optional<std::uintmax_t> sizeOf(std::istream& in) {
    in.seekg(0, std::ios::end);
    const auto end = in.tellg();
    in.seekg(0, std::ios::beg);
    if (end < 0 || !in) {
        in.clear();
        in.seekg(0, std::ios::beg);
        return std::nullopt;
    }
    return static_cast<std::uintmax_t>(end);
}

// Whether a path is whole and already in its lexically normal form: it starts at the root and no
// name between two separators is empty, "." or "..". Such a path is its own normal form.
bool isPlainWhole(std::string_view path) {
    if (!path.starts_with('/')) {
        return false;
    }
    for (std::size_t begin = 1; begin < path.size();) {
        const auto end = std::min(path.find('/', begin), path.size());
        const auto name = path.substr(begin, end - begin);
        if ((name.empty() && end < path.size()) || name == "." || name == "..") {
            return false;
        }
        begin = end + 1;
    }
    return true;
}

bool isInside(const std::filesystem::path& folder, const std::filesystem::path& path) {
    const auto [end, at] = std::mismatch(folder.begin(), folder.end(), path.begin(), path.end());
    return end == folder.end();
}

class Reader {
  public:
    // `onDisk` when the files `open` opens are the file system's, whose links their paths follow.
    Reader(BulkData& data, DeckReader::Opener open, bool onDisk)
        : data_(data), decoder_(data), open_(std::move(open)), onDisk_(onDisk) {
        card_.fields.reserve(CardFieldsRoom);
        fields_.data.reserve(CardFieldsRoom);
    }

    void readMain(const std::filesystem::path& path);
    // Makes room for the grids and elements of a main file of `bytes`.
    void reserveFor(std::optional<std::uintmax_t> bytes);
    void readMemory(std::string_view text, const std::string& name);
    void finish();

  private:
    // Reads a file of `bytes` (nothing when its size is not known) from its start.
    void readStream(std::istream& in, std::optional<std::uintmax_t> bytes, std::uint32_t file,
                    bool mayInclude);
    // A line of a file; false when reading the file must stop.
    bool takeChecked(std::string_view raw, SourcePlace place, bool mayInclude);
    bool takeLine(std::string_view raw, SourcePlace place, bool mayInclude);
    void headLine(std::string_view raw, SourcePlace place, bool mayInclude);
    void releaseHead(bool asBulk, bool mayInclude);
    void bulkLine(std::string_view raw, SourcePlace place, bool mayInclude);
    void include(std::string_view line, SourcePlace place);
    // A line of a card; `free` when it holds a comma.
    void cardLine(std::string_view text, bool free, SourcePlace place);
    void continueCard(const LineFields& fields, SourcePlace place);
    void startCard(std::string_view text, SourcePlace place);
    // Copies the open card's texts out of its line, which is about to be overwritten or freed.
    void holdCard();
    void closeCard();
    void endOfFile(std::uint32_t file);
    // The whole path a deck's path leads to: on disk, through its links; for files an opener holds,
    // which need not be on disk, by its text alone. Nothing when it cannot be told.
    std::optional<std::filesystem::path> resolved(std::filesystem::path path) const;

    BulkData& data_;
    CardDecoder decoder_;
    Section section_ = Section::Head;
    std::vector<HeldLine> head_;
    OpenCard card_;
    LineFields fields_;
    std::string expanded_;
    DeckReader::Opener open_;  // none for a deck held in memory
    bool onDisk_ = false;
    std::filesystem::path folder_;
    std::vector<std::filesystem::path> reading_;
};

std::optional<std::filesystem::path> Reader::resolved(std::filesystem::path path) const {
    // The paths of a deck's files, as an opener holds them, are most often whole and plain already.
    if (!onDisk_ && isPlainWhole(path.native())) {
        return path;
    }
    std::error_code error;
    auto whole = std::filesystem::absolute(path, error);
    if (!error) {
        whole = onDisk_ ? std::filesystem::weakly_canonical(whole, error) : whole.lexically_normal();
    }
    return error ? std::nullopt : std::optional<std::filesystem::path>(std::move(whole));
}

void Reader::readMain(const std::filesystem::path& path) {
    auto canonical = resolved(path).value_or(path);
    folder_ = canonical.parent_path();
    data_.files.push_back(path.string());
    const auto in = open_(canonical);
    if (!in) {
        decoder_.fault({0, 0}, {}, "the file cannot be read");
        return;
    }
    reading_.reserve(DeckReader::DeepestInclude);
    reading_.push_back(std::move(canonical));
    const auto bytes = sizeOf(*in);
    reserveFor(bytes);
    readStream(*in, bytes, 0, true);
    reading_.pop_back();
}

void Reader::reserveFor(std::optional<std::uintmax_t> bytes) {
    if (!bytes || *bytes == 0) {
        return;
    }
    // Room for as many grids and elements as the file could hold of short cards, so that the arrays
    // never move while a large deck is read: room that is never written takes no memory.
    const auto cards = static_cast<std::size_t>(*bytes / ShortCardBytes);
    auto& grids = data_.grids;
    grids.ids.reserve(cards);
    grids.locations.reserve(cards * Grids::Axes);
    grids.places.reserve(cards);
    data_.elements.reserve(cards);
    data_.elementNodes.reserve(static_cast<std::size_t>(*bytes / ElementNodeBytes));
}

void Reader::readMemory(std::string_view text, const std::string& name) {
    data_.files.push_back(name);
    std::uint32_t line = 0;
    while (section_ != Section::Done && !text.empty()) {
        const auto end = std::min(text.find('\n'), text.size());
        const auto raw = text.substr(0, end);
        text.remove_prefix(std::min(end + 1, text.size()));
        if (!takeChecked(raw, {0, ++line}, false)) {
            break;
        }
    }
    endOfFile(0);
}

void Reader::readStream(std::istream& in, std::optional<std::uintmax_t> bytes, std::uint32_t file,
                        bool mayInclude) {
    // The file is read a block at a time and cut into lines where they lie in the block; a line
    // that runs over the block's end is carried over to the next. A short file takes a block of its
    // own size: decks of a few cards, as includes often are, are read without a large buffer.
    const auto blockSize =
        bytes ? static_cast<std::size_t>(std::clamp<std::uintmax_t>(*bytes, 1, ReadBlock)) : ReadBlock;
    const auto block = std::make_unique_for_overwrite<char[]>(blockSize);
    std::string carried;
    std::uint32_t line = 0;
    bool reading = true;
    while (reading && section_ != Section::Done && in) {
        in.read(block.get(), static_cast<std::streamsize>(blockSize));
        std::string_view text(block.get(), static_cast<std::size_t>(in.gcount()));
        while (reading && section_ != Section::Done) {
            const auto end = text.find('\n');
            if (end == std::string_view::npos) {
                carried.append(text);
                holdCard();  // the block is read into again
                break;
            }
            std::string_view raw = text.substr(0, end);
            const bool wasCarried = !carried.empty();
            if (wasCarried) {
                carried.append(raw);
                raw = carried;
            }
            reading = takeChecked(raw, {file, ++line}, mayInclude);
            if (wasCarried) {
                holdCard();
                carried.clear();
            }
            text.remove_prefix(end + 1);
        }
    }
    if (reading && section_ != Section::Done && !carried.empty()) {
        (void)takeChecked(carried, {file, ++line}, mayInclude);
    }
    endOfFile(file);
}

bool Reader::takeChecked(std::string_view raw, SourcePlace place, bool mayInclude) {
    if (!isText(raw)) {
        decoder_.fault(place, {}, "this is not a text deck");
        return false;
    }
    return takeLine(raw, place, mayInclude);
}

bool Reader::takeLine(std::string_view raw, SourcePlace place, bool mayInclude) {
    switch (section_) {
        case Section::Head:
            headLine(raw, place, mayInclude);
            break;
        case Section::Case:
            if (upperWord(raw) == "BEGIN") {
                section_ = Section::Bulk;
            } else if (!withoutComment(raw).empty() || !withoutCarriageReturn(raw).empty()) {
                data_.caseControl.push_back(withoutCarriageReturn(raw));
            }
            break;
        case Section::Bulk:
            bulkLine(raw, place, mayInclude);
            break;
        case Section::Done:
            return false;
    }
    return section_ != Section::Done;
}

void Reader::headLine(std::string_view raw, SourcePlace place, bool mayInclude) {
    const auto word = upperWord(withoutComment(raw));
    if (word == "CEND") {
        releaseHead(false, mayInclude);
        section_ = Section::Case;
        return;
    }
    if (word == "BEGIN") {
        data_.caseControl.reserve(head_.size());
        for (auto& held : head_) {
            data_.caseControl.push_back(std::move(held.text));
        }
        head_.clear();
        section_ = Section::Bulk;
        return;
    }
    if (isKnownCard(word) || word == "INCLUDE" || head_.size() >= LongestHead) {
        releaseHead(true, mayInclude);
        section_ = Section::Bulk;
        bulkLine(raw, place, mayInclude);
        return;
    }
    if (!withoutComment(raw).empty()) {
        if (head_.empty()) {
            head_.reserve(HeadRoom);
        }
        head_.push_back({withoutCarriageReturn(raw), place});
    }
}

void Reader::releaseHead(bool asBulk, bool mayInclude) {
    auto held = std::move(head_);
    head_.clear();
    if (asBulk) {
        section_ = Section::Bulk;
        for (const auto& line : held) {
            bulkLine(line.text, line.place, mayInclude);
        }
        holdCard();
        return;
    }
    for (auto& line : held) {
        const auto word = upperWord(line.text);
        if (word == "SOL") {
            data_.solution = solutionOf(withoutComment(line.text));
        }
        auto& section = word == "FERLISK"        ? data_.solverStatements
                        : isFileManagement(word) ? data_.fileManagement
                                                 : data_.executiveControl;
        section.push_back(std::move(line.text));
    }
}

void Reader::bulkLine(std::string_view raw, SourcePlace place, bool mayInclude) {
    auto text = withoutComment(raw);
    if (text.empty()) {
        return;
    }
    // Only a line that starts with the letter of a section keyword can be one; the cards of a
    // large deck are spared the upper-cased copy of their first word.
    std::size_t first = 0;
    while (first < text.size() && (text[first] == ' ' || text[first] == '\t')) {
        ++first;
    }
    const char letter = first == text.size() ? '\0' : upperLetter(text[first]);
    const auto word = letter == 'E' || letter == 'B' || letter == 'I' ? upperWord(text) : std::string();
    if (word == "ENDDATA") {
        closeCard();
        section_ = Section::Done;
        return;
    }
    if (word == "BEGIN") {
        return;
    }
    if (word == "INCLUDE") {
        closeCard();
        if (mayInclude) {
            include(text, place);
        } else {
            decoder_.fault(place, {}, "a deck held in memory cannot include files");
        }
        return;
    }
    const bool free = text.find(',') != std::string_view::npos;
    if (!free && text.find('\t') != std::string_view::npos) {
        expanded_.clear();
        for (const char c : text) {
            if (c == '\t') {
                expanded_.append(TabStop - expanded_.size() % TabStop, ' ');
            } else {
                expanded_.push_back(c);
            }
        }
        cardLine(expanded_, free, place);
        holdCard();  // the next line is expanded into the same text
        return;
    }
    cardLine(text, free, place);
}

void Reader::include(std::string_view line, SourcePlace place) {
    const auto named = includedPath(line);
    if (named.empty()) {
        decoder_.fault(place, {}, "INCLUDE names no file");
        return;
    }
    const auto base = reading_.empty() ? folder_ : reading_.back().parent_path();
    auto found = resolved(base / named);
    if (!found || !isInside(folder_, *found)) {
        decoder_.fault(place, {}, "INCLUDE '" + named + "' lies outside the folder of the deck");
        return;
    }
    const auto& path = *found;
    if (std::find(reading_.begin(), reading_.end(), path) != reading_.end()) {
        decoder_.fault(place, {}, "INCLUDE '" + named + "' would read a file that is being read");
        return;
    }
    if (reading_.size() >= DeckReader::DeepestInclude) {
        decoder_.fault(place, {}, "INCLUDE '" + named + "' nests too deep");
        return;
    }
    const auto in = open_(path);
    if (!in) {
        decoder_.fault(place, {}, "INCLUDE '" + named + "' cannot be read");
        return;
    }
    const auto file = static_cast<std::uint32_t>(data_.files.size());
    data_.files.push_back(path.string());
    reading_.push_back(std::move(*found));
    readStream(*in, sizeOf(*in), file, true);
    reading_.pop_back();
}

void Reader::cardLine(std::string_view text, bool free, SourcePlace place) {
    splitLine(text, free ? LineFormat::Free : LineFormat::Small, fields_);
    if (isContinuation(fields_)) {
        continueCard(fields_, place);
    } else {
        startCard(text, place);
    }
}

void Reader::startCard(std::string_view text, SourcePlace place) {
    closeCard();
    card_.open = true;
    card_.held = false;
    card_.first = fields_.first;
    // Only a PARAM card is kept as its line.
    card_.firstLine = isParam(fields_.first) ? text : std::string_view();
    card_.place = place;
    card_.perLine =
        fields_.format == LineFormat::Large || card_.first.ends_with('*') ? LargeDataFields : SmallDataFields;
    // The line's fields become the card's; the card's old ones are what the next line is split into.
    std::swap(card_.fields, fields_.data);
    card_.mark = fields_.mark;
}

void Reader::holdCard() {
    if (!card_.open || card_.held) {
        return;
    }
    card_.held = true;
    card_.firstText.assign(card_.first);
    card_.first = card_.firstText;
    card_.firstLineText.assign(card_.firstLine);
    card_.firstLine = card_.firstLineText;
    card_.markText.assign(card_.mark);
    card_.mark = card_.markText;
    card_.text.clear();
    card_.spans.clear();
    card_.spans.reserve(CardFieldsRoom);
    card_.text.reserve(CardTextRoom);
    for (const auto field : card_.fields) {
        card_.spans.emplace_back(card_.text.size(), field.size());
        card_.text.append(field);
    }
}

void Reader::continueCard(const LineFields& fields, SourcePlace place) {
    if (!card_.open) {
        decoder_.fault(place, {}, "a continuation line follows no card");
        return;
    }
    holdCard();
    const auto previous = card_.mark.substr(std::min<std::size_t>(card_.mark.size(), 1));
    const auto own = fields.first.substr(std::min<std::size_t>(fields.first.size(), 1));
    if (!previous.empty() && !own.empty() && previous != own) {
        decoder_.fault(place, cardName(card_.first),
                       "continuation \"" + std::string(fields.first) + "\" does not follow \"" +
                           std::string(card_.mark) + "\"");
        card_.open = false;
        return;
    }
    // Each line holds a fixed number of fields; a short line is padded before the next one starts.
    const auto perLine = fields.format == LineFormat::Large ? LargeDataFields : card_.perLine;
    while (card_.spans.size() % card_.perLine != 0) {
        card_.spans.emplace_back(card_.text.size(), 0);
    }
    card_.perLine = perLine;
    for (const auto field : fields.data) {
        card_.spans.emplace_back(card_.text.size(), field.size());
        card_.text.append(field);
    }
    card_.markText.assign(fields.mark);
    card_.mark = card_.markText;
}

void Reader::closeCard() {
    if (!card_.open) {
        return;
    }
    card_.open = false;
    // A held card's views are made over its own text, in the room its line's views had.
    auto& fields = card_.fields;
    if (card_.held) {
        fields.clear();
        for (const auto& [begin, size] : card_.spans) {
            fields.push_back(std::string_view(card_.text).substr(begin, size));
        }
    }
    while (!fields.empty() && fields.back().empty()) {
        fields.pop_back();
    }
    decoder_.decode(card_.first, fields, card_.place, card_.firstLine);
}

void Reader::endOfFile(std::uint32_t file) {
    if (card_.open && card_.place.file == file && !card_.mark.empty()) {
        decoder_.fault(card_.place, cardName(card_.first),
                       "the file ends inside " + cardName(card_.first) + ", whose continuation is missing");
        card_.open = false;
    }
    closeCard();
}

void Reader::finish() {
    if (section_ == Section::Head) {
        releaseHead(true, false);
        closeCard();
    }
    decoder_.finish();
}

BulkData readDeck(const std::filesystem::path& path, const DeckReader::Opener& open, bool onDisk) {
    BulkData data;
    Reader reader(data, open, onDisk);
    reader.readMain(path);
    reader.finish();
    return data;
}

}  // namespace

BulkData DeckReader::readFile(const std::filesystem::path& path) {
    return readDeck(path, openFromDisk, true);
}

BulkData DeckReader::readFile(const std::filesystem::path& path, const Opener& open) {
    return readDeck(path, open, false);
}

BulkData DeckReader::readText(std::string_view text, const std::string& name) {
    BulkData data;
    Reader reader(data, {}, false);
    reader.readMemory(text, name);
    reader.finish();
    return data;
}

}  // namespace host::deck
