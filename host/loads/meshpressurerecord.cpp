// The rows of a variable pressure's table as they travel in values, the keys of their items, and
// which tables are well formed. Nothing here needs a model: the fuzz frame reads tables with it.

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <utility>

#include "framework/bindings/typecodecacheslot.h"
#include "host/api/loads/variablepressure.h"

namespace drovek::vorla::plugin::modeling {

namespace {

constexpr std::int32_t FirstKind = static_cast<std::int32_t>(MeshPressureItemKind::Node);
constexpr std::int32_t LastKind = static_cast<std::int32_t>(MeshPressureItemKind::SideNode);
// Where the kind stands among an item's numbers in its key.
constexpr int KindPlace = 2;
// The most numbers an item has, and the decimal digits of one 64-bit number with its sign.
constexpr int MostNumbers = 5;
constexpr std::size_t DigitsOfNumber = 21;

bool namesKind(std::int32_t kind) {
    return kind >= FirstKind && kind <= LastKind;
}

}  // namespace

std::string meshItemKey(MeshPressureItemKind kind, const std::int64_t* numbers) {
    // The key is written in place and copied once: a key of small ids stays within the string's own
    // few bytes, with no block of its own to allocate, to free, or to read apart from the string.
    std::array<char, static_cast<std::size_t>(MostNumbers + 1) * (DigitsOfNumber + 1)> text{};
    char* const end = text.data() + text.size();
    char* at = text.data();
    const int count = meshItemNumberCount(kind);
    for (int i = 0, written = 0; written <= count; ++written) {
        if (written > 0) {
            *at++ = '_';
        }
        at = written == KindPlace ? std::to_chars(at, end, static_cast<int>(kind)).ptr
                                  : std::to_chars(at, end, numbers[i++]).ptr;
    }
    return {text.data(), at};
}

bool isWellFormed(const MeshPressureSequence& table) {
    for (const MeshPressureRecord& row : table) {
        if (!namesKind(row.field2)) {
            return false;
        }
        const auto kind = static_cast<MeshPressureItemKind>(row.field2);
        const std::size_t items = row.values.size();
        const bool hasSide = kind != MeshPressureItemKind::Node;
        const bool hasNode = kind == MeshPressureItemKind::SideNode;
        if (row.intList1.size() != items || row.intList2.size() != items ||
            row.intList3.size() != (hasSide ? items : 0) || row.intList4.size() != (hasNode ? items : 0)) {
            return false;
        }
        if (!std::all_of(row.values.begin(), row.values.end(),
                         [](double value) { return std::isfinite(value); })) {
            return false;
        }
    }
    return true;
}

}  // namespace drovek::vorla::plugin::modeling

namespace Zyn {

namespace {

using drovek::vorla::plugin::modeling::MeshPressureRecord;
using drovek::vorla::plugin::modeling::MeshPressureSequence;
using Record = ZynValueMarshalling<MeshPressureRecord>;
using Table = ZynValueMarshalling<MeshPressureSequence>;
using Numbers = ZynValueMarshalling<ZynSequence<std::int64_t>>;
using Values = ZynValueMarshalling<ZynSequence<double>>;

constinit TypeCodeCacheSlot recordType{"drovek.vorla.plugin.modeling.MeshPressureRecord",
                                       {0x56a4324fe5ae3143, 0xa7ff4d99d860bd16},
                                       ZynTypeKind::Record};
constinit TypeCodeCacheSlot tableType{"drovek.vorla.plugin.modeling.MeshPressureRecordSequence",
                                      {0x75b5cc57c94c3fcd, 0x9ce04f9dfa1d6305},
                                      ZynTypeKind::Sequence};

}  // namespace

const ZynTypeCode_22_3& Record::typeCode() {
    return recordType.code();
}

void Record::write(ZynMarshaller_22_3& stream, const Value& value) {
    stream.announceTypeCode(typeCode());
    stream.writeInt64(value.field1);
    stream.writeInt32(value.field2);
    for (const auto* list : {&value.intList1, &value.intList2, &value.intList3, &value.intList4}) {
        Numbers::write(stream, *list);
    }
    Values::write(stream, value.values);
}

bool Record::read(const ZynMarshaller_22_3& stream, ZynMarshaller_22_3::Cursor& cursor, Value& out) {
    Value value;
    if (!stream.readInt64(cursor, value.field1) || !stream.readInt32(cursor, value.field2)) {
        return false;
    }
    for (auto* list : {&value.intList1, &value.intList2, &value.intList3, &value.intList4}) {
        if (!Numbers::read(stream, cursor, *list)) {
            return false;
        }
    }
    if (!Values::read(stream, cursor, value.values)) {
        return false;
    }
    out = std::move(value);
    return true;
}

const ZynTypeCode_22_3& Table::typeCode() {
    return tableType.code();
}

void Table::write(ZynMarshaller_22_3& stream, const Value& value) {
    writeSequence(stream, value);
}

bool Table::read(const ZynMarshaller_22_3& stream, ZynMarshaller_22_3::Cursor& cursor, Value& out) {
    return readSequence(stream, cursor, out);
}

}  // namespace Zyn
