#pragma once
// Reads each assembled card of a deck against the layout of its kind: which fields are integers,
// reals, grid or element references or free text, which may be blank, and how many grids an
// element names. A card that passes is kept in the deck's `BulkData`; one that fails is kept out and
// its fault is recorded with its file and line. A card name the reader does not know is counted and
// skipped. When the deck is read, `finish` checks every grid and element reference.

#include <array>
#include <charconv>
#include <concepts>
#include <cstdint>
#include <limits>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "host/import/bulkdata.h"

namespace host::deck {

struct CardSchema;

// Whether the reader knows cards of this name (upper case, without "*").
bool isKnownCard(std::string_view name);

class CardDecoder {
  public:
    explicit CardDecoder(BulkData& data) : data_(data) {}

    // One card: its name as written in its first field, its data fields across all its lines, and
    // the text of its first line (PARAM cards other than PARAM,G are kept verbatim).
    void decode(std::string_view firstField, const std::vector<std::string_view>& fields, SourcePlace place,
                std::string_view firstLine);
    // A fault that is not one card's field, such as a file that cannot be read. Its text is given in
    // pieces, texts and integers, which are written one after another straight into its message.
    template <class... Pieces>
    void fault(SourcePlace place, std::string_view cardName, const Pieces&... pieces) {
        auto message = placeText(place);
        message.append(": ");
        (appendPiece(message, pieces), ...);
        keepFault(std::move(message), cardName);
    }
    void finish();

    // "plate.bdf, line 12" for a place of the deck; "plate.bdf" for the file as a whole (line 0).
    std::string placeText(SourcePlace place);

  private:
    static void appendPiece(std::string& text, std::string_view piece) { text.append(piece); }
    template <std::integral Integer>
    static void appendPiece(std::string& text, Integer piece) {
        std::array<char, std::numeric_limits<Integer>::digits10 + 2> digits{};
        const auto written = std::to_chars(digits.data(), digits.data() + digits.size(), piece);
        text.append(digits.data(), written.ptr);
    }
    void keepFault(std::string message, std::string_view cardName);
    CardCount& countOf(std::string_view name, bool known);
    // Fills `out`'s fields and texts from the card's fields.
    bool readFields(const CardSchema& schema, const std::vector<std::string_view>& fields, Card& out);
    bool readField(const CardSchema& schema, const std::vector<std::string_view>& fields, std::size_t index,
                   bool inList, Card& out);
    bool expandRange(const CardSchema& schema, const std::vector<std::string_view>& fields, std::size_t thru,
                     Card& out);
    bool checkNodeCount(const CardSchema& schema, const std::vector<Field>& read, SourcePlace place);
    // The fields of a connector card that its layout cannot check: components, an RBE3's groups,
    // a PBUSH's flagged lines.
    bool checkConnector(const CardSchema& schema, const Card& card);
    void keep(const CardSchema& schema, const Card& read);
    // A grid or flat element read straight from its fields into the deck's arrays; false, with
    // nothing kept, when a field is blank, does not read or names a grid it cannot.
    bool keepGrid(const std::vector<std::string_view>& fields, SourcePlace place);
    bool keepElement(const CardSchema& schema, const std::vector<std::string_view>& fields,
                     SourcePlace place);
    void addGrid(std::int64_t id, std::int64_t system, std::int64_t output,
                 const std::array<double, Grids::Axes>& location, SourcePlace place);
    void addElement(CardKind kind, std::int64_t id, std::int64_t property,
                    std::span<const std::uint32_t> nodes, SourcePlace place);
    void checkReferences();
    // The grids an RBE3 names and the property cards the springs and bushings name.
    void checkConnectorReferences();
    void checkSystems();
    void checkDuplicates();
    // Every TABLED1, DAREA, DELAY, DPHASE and RLOAD reads, and what each RLOAD names is defined.
    void checkDynamicLoads();
    // The sets of the DELAY or DPHASE cards; a card that does not read, or that gives one component
    // of a grid a second value in its set, is a fault.
    std::set<std::int64_t> checkPointTerms(CardKind kind);
    // Every FREQ and EIGRL card reads.
    void checkFrequencies();
    static std::string cardLabel(const CardSchema& schema, const std::vector<std::string_view>& fields);
    // "GRID 4" appended to `label`.
    static std::string& appendCardLabel(std::string& label, const CardSchema& schema,
                                        const std::vector<std::string_view>& fields);
    // "GRID 4: field 5" in the text kept for a fault while it is written, which the rest of the
    // fault's text is appended to.
    std::string& fieldLabel(const CardSchema& schema, const std::vector<std::string_view>& fields,
                            std::size_t index);

    BulkData& data_;
    Card scratch_;
    // The first field of the card before, its layout and its count's place in the deck's counts.
    std::string lastFirstField_;
    const CardSchema* lastSchema_ = nullptr;
    std::size_t lastCount_ = 0;
    std::vector<std::string> fileNames_;  // the deck's files without their folders
    std::string faultText_;               // a field's fault while its text is written
};

}  // namespace host::deck
