#pragma once
// The records the host's bulk import hands to its client while it reads a deck: a count of the
// cards of one name (`CardCountRecord`), short records of what a file makes (`ShortDetailRecord`)
// and long records of what it refused (`LongDetailRecord`), and the four preview records of a
// file's scan. Each travels in ZynAny_22_3 values and DataBunch entries under a type code of its
// own; a reader that meets a stream it cannot read answers false.

#include <unicode/unistr.h>

#include <array>
#include <cstdint>

#include "framework/bindings/zynsequence.h"
#include "framework/kernel/zynany.h"

namespace Zyn::Nalv::ImportBulk {

// The cards of one name in a deck.
struct CardCountRecord {
    icu::UnicodeString name;
    std::int32_t firstLine = 0;  // where the first card of the name stands in its file
    std::int64_t count = 0;
    std::uint8_t selected = 1;  // 0 leaves the cards of the name out of the import
    std::uint8_t faulty = 0;    // a card of the name is malformed: the file is refused
    icu::UnicodeString file;    // the file (without its folder) where the name was first met
    std::int32_t faults = 0;

    friend bool operator==(const CardCountRecord&, const CardCountRecord&) = default;
};
using CardCountRecords = ZynSequence<CardCountRecord>;

// What a file made of one kind: parts, nodes, elements and properties.
struct ShortDetailRecord {
    icu::UnicodeString kind;
    std::int64_t parts = 0;
    std::int64_t nodes = 0;
    std::int64_t elements = 0;
    std::int64_t properties = 0;

    friend bool operator==(const ShortDetailRecord&, const ShortDetailRecord&) = default;
};
using ShortDetailRecords = ZynSequence<ShortDetailRecord>;

// One fault of a file: its message, the line, the file and card name, and the card's id.
struct LongDetailRecord {
    icu::UnicodeString message;
    std::int32_t line = 0;
    icu::UnicodeString file;
    icu::UnicodeString card;
    std::int64_t id = 0;

    friend bool operator==(const LongDetailRecord&, const LongDetailRecord&) = default;
};
using LongDetailRecords = ZynSequence<LongDetailRecord>;

// The preview of a file: parts, nodes, elements and properties ("SplitInfo"); the smallest x, y, z
// and then the largest ("Extents"); the ranges of shell thickness, Young's modulus and density
// ("Properties"); the resultant force and its moment about the origin ("Loads").
using SplitInfo = std::array<std::int64_t, 4>;
using Extents = std::array<double, 6>;
using PropertyRanges = std::array<double, 6>;
using LoadResultants = std::array<double, 6>;

}  // namespace Zyn::Nalv::ImportBulk

namespace Zyn {

template <>
struct ZynValueMarshalling<Nalv::ImportBulk::CardCountRecords> {
    static const ZynTypeCode_22_3& typeCode();
    static void write(ZynMarshaller_22_3& stream, const Nalv::ImportBulk::CardCountRecords& value);
    static bool read(const ZynMarshaller_22_3& stream, ZynMarshaller_22_3::Cursor& cursor,
                     Nalv::ImportBulk::CardCountRecords& value);
};

}  // namespace Zyn
