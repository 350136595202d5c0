// Variable pressure loads: the table of pressures of a definition's entity, its item keys and
// index, and the stream form of its records.

#include <array>
#include <bit>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <utility>

#include "framework/bindings/typecodecacheslot.h"
#include "host/api/mesh/meshentities.h"
#include "host/api/model/propertykeys.h"
#include "host/api/model/typekeys.h"
#include "host/entity/entitykinds.h"
#include "host/loads/variablepressureentity.h"

namespace drovek::vorla::plugin::modeling {

namespace {

using host::EntityReference;

constexpr std::int32_t firstKind = static_cast<std::int32_t>(MeshPressureItemKind::Node);
constexpr std::int32_t lastKind = static_cast<std::int32_t>(MeshPressureItemKind::SideNode);
// Where the kind stands among an item's numbers in its key.
constexpr int kindPlace = 2;
// The most numbers an item has, and the decimal digits of one 64-bit number with its sign.
constexpr int mostNumbers = 5;
constexpr std::size_t digitsOfNumber = 21;

bool namesKind(std::int32_t kind) {
    return kind >= firstKind && kind <= lastKind;
}

}  // namespace

std::string meshItemKey(MeshPressureItemKind kind, const std::int64_t* numbers) {
    std::string key;
    key.reserve(static_cast<std::size_t>(mostNumbers + 1) * (digitsOfNumber + 1));
    char digits[digitsOfNumber + 1];
    const int count = meshItemNumberCount(kind);
    for (int i = 0, written = 0; written <= count; ++written) {
        if (written > 0) {
            key += '_';
        }
        if (written == kindPlace) {
            std::snprintf(digits, sizeof digits, "%d", static_cast<int>(kind));
        } else {
            std::snprintf(digits, sizeof digits, "%lld", static_cast<long long>(numbers[i++]));
        }
        key += digits;
    }
    return key;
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
    }
    return true;
}

}  // namespace drovek::vorla::plugin::modeling

namespace host {

namespace {

namespace modeling = drovek::vorla::plugin::modeling;
using modeling::MeshPressureItemKind;
using modeling::MeshPressureRecord;

// Two-dimensional elements carry a pressure on one of their sides.
constexpr int shellDimension = 2;

bool fitsId(std::int64_t id) {
    return id > 0 && id <= INT32_MAX;
}

// The reference of item `i` of a row; none when one of its ids cannot name a mesh item.
std::optional<EntityReference> itemReference(const MeshPressureRecord& row, std::size_t i) {
    const std::int64_t mesh = row.intList1[i];
    const std::int64_t item = row.intList2[i];
    if (mesh <= 0 || !fitsId(item)) {
        return std::nullopt;
    }
    switch (static_cast<MeshPressureItemKind>(row.field2)) {
        case MeshPressureItemKind::Node:
            return nodeReference(mesh, static_cast<NodeId>(item));
        case MeshPressureItemKind::Element:
            return elementReference(mesh, static_cast<ElementId>(item), shellDimension);
        case MeshPressureItemKind::ElementSide:
            if (row.intList3[i] < 0 || row.intList3[i] > UINT8_MAX) {
                return std::nullopt;
            }
            return elementFaceReference(mesh, static_cast<ElementId>(item),
                                        static_cast<std::uint32_t>(row.intList3[i]));
        case MeshPressureItemKind::SideNode:
            if (!fitsId(row.intList4[i])) {
                return std::nullopt;
            }
            return nodeReference(mesh, static_cast<NodeId>(row.intList4[i]));
    }
    return std::nullopt;
}

// The numbers that name item `i` of a row, its kind aside, in the order of its key.
std::array<std::int64_t, 5> itemNumbers(const MeshPressureRecord& row, std::size_t i) {
    const auto kind = static_cast<MeshPressureItemKind>(row.field2);
    return {row.field1, row.intList1[i], row.intList2[i],
            kind == MeshPressureItemKind::Node ? 0 : row.intList3[i],
            kind == MeshPressureItemKind::SideNode ? row.intList4[i] : 0};
}

// FNV-1a over the table's numbers, row by row.
class TableHash {
  public:
    void add(std::uint64_t value) {
        for (int byte = 0; byte < 8; ++byte) {
            hash_ = (hash_ ^ ((value >> (8 * byte)) & 0xFFU)) * prime;
        }
    }
    std::uint64_t value() const { return hash_; }

  private:
    static constexpr std::uint64_t offset = 0xcbf29ce484222325ULL;
    static constexpr std::uint64_t prime = 0x100000001b3ULL;
    std::uint64_t hash_ = offset;
};

std::uint64_t hashOf(const modeling::MeshPressureSequence& rows) {
    TableHash hash;
    hash.add(rows.size());
    for (const MeshPressureRecord& row : rows) {
        hash.add(static_cast<std::uint64_t>(row.field1));
        hash.add(static_cast<std::uint64_t>(static_cast<std::uint32_t>(row.field2)));
        for (const auto* list : {&row.intList1, &row.intList2, &row.intList3, &row.intList4}) {
            hash.add(list->size());
            for (const std::int64_t number : *list) {
                hash.add(static_cast<std::uint64_t>(number));
            }
        }
        hash.add(row.values.size());
        for (const double value : row.values) {
            hash.add(std::bit_cast<std::uint64_t>(value == 0.0 ? 0.0 : value));
        }
    }
    return hash.value();
}

const MeshPressureTable& tableOf(const std::shared_ptr<const MeshPressureTable>& table) {
    static const MeshPressureTable none{MeshPressureTable::Rows()};
    return table == nullptr ? none : *table;
}

const bool registered = [] {
    EntityKinds::add(entitytype::VariablePressureLoad, EntityKinds::makerOf<VariablePressureEntity>());
    EntityKinds::addModelObjectClass(entitytype::VariablePressureLoad, objectclass::VariablePressure);
    return true;
}();

}  // namespace

MeshPressureTable::MeshPressureTable(Rows rows) : rows_(std::move(rows)), hash_(hashOf(rows_)) {}

const MeshPressureTable::Index& MeshPressureTable::index() const {
    std::call_once(indexed_, [this] {
        for (const MeshPressureRecord& row : rows_) {
            const auto kind = static_cast<MeshPressureItemKind>(row.field2);
            for (std::size_t i = 0; i < row.values.size(); ++i) {
                const auto reference = itemReference(row, i);
                if (!reference) {
                    continue;
                }
                const auto numbers = itemNumbers(row, i);
                if (index_.byKey.emplace(modeling::meshItemKey(kind, numbers.data()), *reference).second) {
                    index_.items.push_back(*reference);
                }
            }
        }
    });
    return index_;
}

const EntityReference* MeshPressureTable::find(const std::string& key) const {
    const auto& byKey = index().byKey;
    const auto found = byKey.find(key);
    return found == byKey.end() ? nullptr : &found->second;
}

const EntityReferenceSequence& MeshPressureTable::items() const {
    return index().items;
}

VariablePressureEntity::Rows VariablePressureEntity::getMeshPressures() {
    return tableOf(state_.state().table).rows();
}

bool VariablePressureEntity::setMeshPressures(const Rows& table) {
    if (!modeling::isWellFormed(table)) {
        return false;
    }
    state_.edit().table = std::make_shared<const MeshPressureTable>(table);
    return true;
}

bool VariablePressureEntity::findItem(const std::string& key, EntityReference& item) {
    const EntityReference* found = tableOf(state_.state().table).find(key);
    if (found == nullptr) {
        return false;
    }
    item = *found;
    return true;
}

EntityReferenceSequence VariablePressureEntity::allItems() {
    return tableOf(state_.state().table).items();
}

LoadDefinitionObject* VariablePressureEntity::definition() const {
    return dynamic_cast<LoadDefinitionObject*>(modelObject());
}

void VariablePressureEntity::renameWithDefinition(const icu::UnicodeString& name) {
    if (LoadDefinitionObject* object = definition()) {
        object->rename(name);
    }
    rename(name);
}

bool VariablePressureEntity::isNewDefinition() const {
    const LoadDefinitionObject* object = definition();
    Zyn::ZynAny_22_3 value;
    bool flag = false;
    return object != nullptr && object->readValue(definitionkey::NewDefinition, value) && (value >>= flag) &&
           flag;
}

void VariablePressureEntity::setNewDefinition(bool value) {
    if (LoadDefinitionObject* object = definition()) {
        Zyn::ZynAny_22_3 flag;
        flag <<= value;
        (void)object->writeValue(definitionkey::NewDefinition, flag);
    }
}

bool VariablePressureEntity::runOperation(
    const std::string& name, bool flag, Zyn::ZynSmartPointer<drovek::vorla::appfw::IURCommandInterface>& command) {
    if (name != definitionkey::NewDefinition || definition() == nullptr) {
        return false;
    }
    if (isNewDefinition() != flag) {
        setNewDefinition(flag);
        command = entityops::editCommand(icu::UnicodeString(EditPropertyLabel));
    }
    return true;
}

const EntityProperties& VariablePressureEntity::properties() const {
    static const EntityProperties table{[] {
        auto pressures = readWrite<VariablePressureEntity>(
            propertykey::MeshPressure, &VariablePressureEntity::getMeshPressures,
            &VariablePressureEntity::setMeshPressures);
        pressures.accepts = [](ModelObject& /*entity*/, const Zyn::ZynAny_22_3& value) {
            Rows rows;
            return (value >>= rows) && modeling::isWellFormed(rows);
        };
        auto fresh = readWrite<VariablePressureEntity>(definitionkey::NewDefinition,
                                                       &VariablePressureEntity::isNewDefinition,
                                                       &VariablePressureEntity::setNewDefinition);
        return std::vector<Property<ModelObject>>{
            readWrite<VariablePressureEntity>(propertykey::Name, &VariablePressureEntity::name,
                                              &VariablePressureEntity::renameWithDefinition, u"Rename"),
            std::move(pressures),
            std::move(fresh),
        };
    }()};
    return table;
}

}  // namespace host

namespace Zyn {

namespace {

using drovek::vorla::plugin::modeling::MeshPressureRecord;
using drovek::vorla::plugin::modeling::MeshPressureSequence;
using Record = ZynValueMarshalling<MeshPressureRecord>;
using Table = ZynValueMarshalling<MeshPressureSequence>;
using Numbers = ZynValueMarshalling<ZynSequence<std::int64_t>>;
using Values = ZynValueMarshalling<ZynSequence<double>>;

constinit TypeCodeCacheSlot recordType{"drovek.vorla.plugin.modeling.MeshPressureRecord",
                                       {0x56a4324fe5ae3143, 0xa7ff4d99d860bd16}, ZynTypeKind::Record};
constinit TypeCodeCacheSlot tableType{"drovek.vorla.plugin.modeling.MeshPressureRecordSequence",
                                      {0x75b5cc57c94c3fcd, 0x9ce04f9dfa1d6305}, ZynTypeKind::Sequence};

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
