// Variable pressure loads: the table of pressures a definition's entity keeps, and the index that
// finds the mesh item of each key.

#include <array>
#include <climits>
#include <cstdint>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

#include "host/api/keys/loads.h"
#include "host/api/model/propertykeys.h"
#include "host/entity/entitykinds.h"
#include "host/journal/fingerprint.h"
#include "host/loads/variablepressureentity.h"
#include "host/mesh/meshentities.h"

namespace host {

namespace {

namespace modeling = drovek::vorla::plugin::modeling;
using modeling::MeshPressureItemKind;
using modeling::MeshPressureRecord;

// Two-dimensional elements carry a pressure on one of their sides.
constexpr int ShellDimension = 2;

// Callers narrow the id after this test, so it works on the full 64 bits: 2147483648 is refused
// here and cannot wrap into another id. Zero and negative ids are refused too.
bool fitsId(std::int64_t id) {
    return id > 0 && id <= INT32_MAX;
}

// The reference of item `i` of a row; none when one of its ids cannot name a mesh item.
std::optional<EntityReference> itemReference(const MeshPressureRecord& row, std::size_t i) {
    // The mesh id stays 64 bits wide and need only be positive, while the item id is narrowed
    // below and must pass fitsId.
    const std::int64_t mesh = row.intList1[i];
    const std::int64_t item = row.intList2[i];
    if (mesh <= 0 || !fitsId(item)) {
        return std::nullopt;
    }
    switch (static_cast<MeshPressureItemKind>(row.field2)) {
        case MeshPressureItemKind::Node:
            return nodeReference(mesh, static_cast<NodeId>(item));
        case MeshPressureItemKind::Element:
            return elementReference(mesh, static_cast<ElementId>(item), ShellDimension);
        case MeshPressureItemKind::ElementSide:
            // Checked while still signed, because -1 would become a huge side number in the cast.
            // Sides 0 to 255 are accepted.
            if (row.intList3[i] < 0 || row.intList3[i] > UINT8_MAX) {
                return std::nullopt;
            }
            return elementFaceReference(mesh, static_cast<ElementId>(item),
                                        static_cast<std::uint32_t>(row.intList3[i]));
        case MeshPressureItemKind::SideNode:
            // The reference names the node in intList4, but the id in intList2 has already had to
            // pass the check above.
            if (!fitsId(row.intList4[i])) {
                return std::nullopt;
            }
            return nodeReference(mesh, static_cast<NodeId>(row.intList4[i]));
    }
    // Reached when field2 holds a number that is none of the kinds, as the cast does not check it.
    return std::nullopt;
}

// The numbers that name item `i` of a row, its kind aside, in the order of its key.
std::array<std::int64_t, 5> itemNumbers(const MeshPressureRecord& row, std::size_t i) {
    // Columns a kind does not use are set to 0, so stray numbers in them cannot alter the key. A
    // Node item gives field1, intList1, intList2, 0, 0; a SideNode item uses all five.
    const auto kind = static_cast<MeshPressureItemKind>(row.field2);
    return {row.field1, row.intList1[i], row.intList2[i],
            kind == MeshPressureItemKind::Node ? 0 : row.intList3[i],
            kind == MeshPressureItemKind::SideNode ? row.intList4[i] : 0};
}

std::uint64_t hashOf(const modeling::MeshPressureSequence& rows) {
    // The table's numbers, row by row, each list after its count.
    Fingerprint print;
    // The counts keep the row boundaries in the hash: values split as {1}, {2, 3} and as {1, 2},
    // {3} feed it different sequences.
    print.add(rows.size());
    for (const MeshPressureRecord& row : rows) {
        print.add(row.field1).add(static_cast<std::uint32_t>(row.field2));
        for (const auto* list : {&row.intList1, &row.intList2, &row.intList3, &row.intList4}) {
            print.addAll(*list);
        }
        print.add(row.values.size());
        for (const double value : row.values) {
            print.add(value);
        }
    }
    return print.word();
}

// Lets callers treat an entity without a table as one with no rows. The reference to a real table
// is good only while some shared pointer keeps that table.
const MeshPressureTable& tableOf(const std::shared_ptr<const MeshPressureTable>& table) {
    static const MeshPressureTable None{MeshPressureTable::Rows()};
    return table == nullptr ? None : *table;
}

const bool Registered = [] {
    EntityKinds::add(entitytype::VariablePressureLoad, EntityKinds::makerOf<VariablePressureEntity>());
    EntityKinds::addModelObjectClass(entitytype::VariablePressureLoad, objectclass::VariablePressure);
    return true;
}();

}  // namespace

// The hash is taken from rows_, as the parameter has been moved from by then; this relies on rows_
// being declared before hash_.
MeshPressureTable::MeshPressureTable(Rows rows) : rows_(std::move(rows)), hash_(hashOf(rows_)) {}

namespace {

// The mask picks a slot evenly only when the slot count is a power of two, which bit_ceil in
// index() provides.
std::size_t slotOf(std::string_view key, std::size_t mask) {
    return std::hash<std::string_view>{}(key)&mask;
}

}  // namespace

// All keys stand end to end in `text`, and `ends` says where each stops. For "ab" and "cde" the
// ends are 2 and 5, so keyAt(1) starts at 2 and takes 3 characters.
std::string_view MeshPressureTable::Index::keyAt(std::size_t at) const {
    const std::size_t start = at == 0 ? 0 : ends[at - 1];
    return std::string_view(text).substr(start, ends[at] - start);
}

// Tries the item after the last one found, so lookups in table order need one comparison and no
// hashing. `next` is a mere hint, checked against the size and the key at each use, so relaxed
// ordering is enough and threads that disturb it only cause a slower lookup. A missing key returns
// items.size().
std::size_t MeshPressureTable::Index::find(std::string_view key) const {
    const std::size_t hint = next.load(std::memory_order_relaxed);
    if (hint < items.size() && keyAt(hint) == key) {
        next.store(hint + 1, std::memory_order_relaxed);
        return hint;
    }
    const std::size_t at = positionOf(key);
    if (at != items.size()) {
        next.store(at + 1, std::memory_order_relaxed);
    }
    return at;
}

// Slots hold an item's position plus one, leaving 0 to mean free. The walk moves to the next slot,
// wrapping at the end, until it meets the key or a free slot; a table without free slots would
// never end the search for a missing key.
std::size_t MeshPressureTable::Index::positionOf(std::string_view key) const {
    if (slots.empty()) {
        return items.size();
    }
    const std::size_t mask = slots.size() - 1;
    for (std::size_t slot = slotOf(key, mask); slots[slot] != 0; slot = (slot + 1) & mask) {
        const std::size_t at = slots[slot] - 1;
        if (keyAt(at) == key) {
            return at;
        }
    }
    return items.size();
}

// The first item filed under a key stays, and a repeat returns false. The slots must be sized
// beforehand, since nothing here enlarges them.
bool MeshPressureTable::Index::add(std::string_view key, const EntityReference& item) {
    if (positionOf(key) != items.size()) {
        return false;
    }
    // Text ends and slot numbers are stored in 32 bits, so both the text length and the item count
    // have to stay within that range.
    if (text.size() + key.size() > UINT32_MAX || items.size() >= UINT32_MAX) {
        throw std::length_error("a table of pressures too large to index");
    }
    const std::size_t mask = slots.size() - 1;
    std::size_t slot = slotOf(key, mask);
    while (slots[slot] != 0) {
        slot = (slot + 1) & mask;
    }
    text.append(key);
    ends.push_back(static_cast<std::uint32_t>(text.size()));
    items.push_back({item.typeId(), item.objectId(), item.subId()});
    // After the push, items.size() is the new position plus one, just what positionOf expects in a
    // slot.
    slots[slot] = static_cast<std::uint32_t>(items.size());
    return true;
}

// Built at the first lookup, and by one thread even if several ask at once; the others wait in
// call_once until it is ready.
const MeshPressureTable::Index& MeshPressureTable::index() const {
    std::call_once(indexed_, [this] {
        // Counts every value, an upper limit on the items filed. Three values give bit_ceil(7) = 8
        // slots and none give bit_ceil(1) = 1, so at least one slot stays free.
        std::size_t count = 0;
        for (const MeshPressureRecord& row : rows_) {
            count += row.values.size();
        }
        // At most half the slots are taken, so that a probe ends soon.
        index_.slots.assign(std::bit_ceil(2 * count + 1), 0);
        index_.ends.reserve(count);
        index_.items.reserve(count);
        for (const MeshPressureRecord& row : rows_) {
            const auto kind = static_cast<MeshPressureItemKind>(row.field2);
            for (std::size_t i = 0; i < row.values.size(); ++i) {
                // An item without a reference is left out, and its key is then reported as not
                // found.
                if (const auto reference = itemReference(row, i)) {
                    const auto numbers = itemNumbers(row, i);
                    (void)index_.add(modeling::meshItemKey(kind, numbers.data()), *reference);
                }
            }
        }
    });
    return index_;
}

bool MeshPressureTable::find(std::string_view key, EntityReference& item) const {
    const Index& filed = index();
    const std::size_t at = filed.find(key);
    if (at == filed.items.size()) {
        return false;
    }
    const Index::Item& found = filed.items[at];
    item = EntityReference(found.typeId, found.objectId, found.subId);
    return true;
}

// Items come in table order, without those left out of the index or repeated under the same key.
EntityReferenceSequence MeshPressureTable::items() const {
    const Index& filed = index();
    EntityReferenceSequence items;
    items.reserve(filed.items.size());
    for (const Index::Item& item : filed.items) {
        items.emplace_back(item.typeId, item.objectId, item.subId);
    }
    return items;
}

VariablePressureEntity::Rows VariablePressureEntity::getMeshPressures() {
    return tableOf(state_.state().table).rows();
}

// A malformed table is refused and the old one stays. An accepted one becomes a new table object,
// so its index starts afresh, and states that hold the old pointer keep the old rows.
bool VariablePressureEntity::setMeshPressures(const Rows& table) {
    if (!modeling::isWellFormed(table)) {
        return false;
    }
    state_.edit().table = std::make_shared<const MeshPressureTable>(table);
    return true;
}

bool VariablePressureEntity::findItem(const std::string& key, EntityReference& item) {
    return tableOf(state_.state().table).find(key, item);
}

EntityReferenceSequence VariablePressureEntity::allItems() {
    return tableOf(state_.state().table).items();
}

// Null when the entity has no model object or has one of another class; each caller tests for it.
LoadDefinitionObject* VariablePressureEntity::definition() const {
    return dynamic_cast<LoadDefinitionObject*>(modelObject());
}

void VariablePressureEntity::renameWithDefinition(const icu::UnicodeString& name) {
    if (LoadDefinitionObject* object = definition()) {
        object->rename(name);
    }
    rename(name);
}

// Also false when there is no definition, when the value cannot be read or when it is not a bool.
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

// The result tells whether the operation applies, not whether anything changed: a flag that
// already has the wanted value gives true and leaves `command` untouched.
bool VariablePressureEntity::runOperation(
    const std::string& name, bool flag,
    Zyn::ZynSmartPointer<drovek::vorla::appfw::IURCommandInterface>& command) {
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
    static const EntityProperties Table{[] {
        auto pressures = readWrite<VariablePressureEntity>(propertykey::MeshPressure,
                                                           &VariablePressureEntity::getMeshPressures,
                                                           &VariablePressureEntity::setMeshPressures);
        // Tests a value's type and form without storing it, by the same isWellFormed rule that
        // setMeshPressures applies.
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
    return Table;
}

}  // namespace host
