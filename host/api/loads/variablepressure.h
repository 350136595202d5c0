#pragma once
// Variable pressure loads: a model load event whose one definition is a variable pressure, a table
// of pressures over mesh items. Each row of the table (`MeshPressureRecord`) names items of one
// kind in one part, column by column, with a pressure for each; the load resolves an item's key
// ("A_B_kind_C[_D[_E]]") to the reference of the mesh item it names. The table is the property
// `propertykey::MeshPressure` of the definition's entity (`entitytype::VariablePressureLoad`).

#include <cstdint>
#include <string>

#include "framework/bindings/variantmarshalling.h"
#include "framework/bindings/zynsequence.h"
#include "framework/kernel/zynresult.h"
#include "host/api/base/entityreference.h"
#include "host/api/entity/entityreferencelist.h"
#include "host/api/model/baseentity.h"

namespace drovek::vorla::plugin::modeling {

// One row of a variable pressure's table. `field1` is the part the items lie in and `field2` their
// kind (`MeshPressureItemKind`); item i of the row is element i of each list that its kind uses:
// `intList1` the mesh body, `intList2` the node or element, `intList3` the element's side (kinds
// 2 to 4), `intList4` the node of that side (kind 4); `values` holds the item's pressure.
struct MeshPressureRecord {
    std::int64_t field1 = 0;
    std::int32_t field2 = 0;
    Zyn::ZynSequence<std::int64_t> intList1;
    Zyn::ZynSequence<std::int64_t> intList2;
    Zyn::ZynSequence<std::int64_t> intList3;
    Zyn::ZynSequence<std::int64_t> intList4;
    Zyn::ZynSequence<double> values;
};

using MeshPressureSequence = Zyn::ZynSequence<MeshPressureRecord>;

// The kinds of items a row names: a node (part, mesh, node), a two-dimensional element with the
// side the pressure acts on (part, mesh, element, side), a side of an element (part, mesh, element,
// side) and a corner node of a side (part, mesh, element, side, node).
enum class MeshPressureItemKind : std::int32_t { Node = 1, Element = 2, ElementSide = 3, SideNode = 4 };

// The numbers an item kind is named by, its own kind aside.
constexpr int meshItemNumberCount(MeshPressureItemKind kind) {
    return static_cast<int>(kind) == 1 ? 3 : static_cast<int>(kind) == 4 ? 5 : 4;
}

// The key of an item: its numbers in decimal joined by "_", the kind in third place. `numbers`
// holds `meshItemNumberCount(kind)` values.
std::string meshItemKey(MeshPressureItemKind kind, const std::int64_t* numbers);

// True when every row names a kind of item and gives each of its items every number its kind
// needs, and a finite pressure.
bool isWellFormed(const MeshPressureSequence& table);

// The entity of a variable pressure definition: its table of pressures.
class IVariablePressureEntityInterface : public IBaseEntityInterface {
  public:
    using ZynParent = IBaseEntityInterface;
    static constexpr Zyn::ZynInterfaceIdentity identity{
        "drovek.vorla.plugin.modeling.IVariablePressureEntity", {0x8e3b52d1c7a04f69, 0xb21d6e90f4c35a87}};
    virtual MeshPressureSequence getMeshPressures() = 0;
    // Replaces the table; false, and nothing changes, for a table that is not well formed.
    virtual bool setMeshPressures(const MeshPressureSequence& table) = 0;
    // The reference of the item named by `key`; false for a key that names none of the table's.
    virtual bool findItem(const std::string& key, host::EntityReference& item) = 0;
    // Every item of the table, row by row, each once.
    virtual host::EntityReferenceSequence allItems() = 0;
    ~IVariablePressureEntityInterface() override = default;
};

}  // namespace drovek::vorla::plugin::modeling

namespace Zyn {

// A record: its type, `field1`, `field2`, the four integer lists and the values, in order.
template <>
struct ZynValueMarshalling<drovek::vorla::plugin::modeling::MeshPressureRecord> {
    using Value = drovek::vorla::plugin::modeling::MeshPressureRecord;
    static const ZynTypeCode_22_3& typeCode();
    static void write(ZynMarshaller_22_3& stream, const Value& value);
    static bool read(const ZynMarshaller_22_3& stream, ZynMarshaller_22_3::Cursor& cursor, Value& out);
};

// A table: the record count, then each record.
template <>
struct ZynValueMarshalling<drovek::vorla::plugin::modeling::MeshPressureSequence> {
    using Value = drovek::vorla::plugin::modeling::MeshPressureSequence;
    static const ZynTypeCode_22_3& typeCode();
    static void write(ZynMarshaller_22_3& stream, const Value& value);
    static bool read(const ZynMarshaller_22_3& stream, ZynMarshaller_22_3::Cursor& cursor, Value& out);
};

}  // namespace Zyn
