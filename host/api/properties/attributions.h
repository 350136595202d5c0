#pragma once
// What is assigned to a body or a mesh, as solvers and the thickness display read it: the
// attribution of a geometry body or of a mesh body lists one entry per association that covers it
// (or its part), in the order the associations were made, and tells which entry holds for one
// face or one element. An attribution is a view of the model's associations, made when it is asked
// for: it keeps nothing of its own, so it is always what undo and redo left.

#include <cstdint>
#include <vector>

#include "framework/bindings/zynsmartpointer.h"
#include "framework/kernel/zyniserviceinterface.h"
#include "host/api/model/attributedbody.h"
#include "host/api/model/topokey.h"
#include "host/api/properties/properties.h"

namespace Zyn::EOM {

// The kind of an attribution entry.
enum class AttributionKind : std::uint8_t {
    None = 0,
    Material = 1,
    Section = 2,
    Behavior = 3,
};

// One assigned property of an attribution. A section entry (kind 2) carries its section, a
// behaviour entry its behaviour property; `object` is the assigned property's model object, and
// `association` the association the entry stands for.
struct AttributionEntry {
    std::uint8_t kind = 0;
    std::uint8_t flags = 0;
    ZynSmartPointer<IEOMSectionPropertyInterface> section;
    ZynSmartPointer<IEOMBehaviorPropertyInterface> behavior;
    ZynSmartPointer<IEOMSectionPropertyQueryInterface> sectionQuery;
    std::uint64_t reserved = 0;
    ZynSmartPointer<IEOMObjectInterface> object;
    std::uint64_t association = 0;
};

// The entry index of a face or element that no entry covers.
inline constexpr std::int32_t NoAttributionEntry = -1;

class IEOMGeometryAttributionInterface : public ZynIServiceInterface {
  public:
    static constexpr ZynInterfaceIdentity identity{"Zyn.EOM.IEOMGeometryAttribution",
                                                   {0x4c8e2a1f7d3b5096, 0xb35d9f1c6e2a4078}};
    virtual const std::vector<AttributionEntry>& getEntries() = 0;
    // The entry of the kind that holds for a piece of the body (a face, an edge), the latest made
    // when several cover it; `NoAttributionEntry` when none does.
    virtual std::int32_t getEntryIndex(const host::TopoId& piece, std::uint8_t kind) = 0;
    ~IEOMGeometryAttributionInterface() override = default;
};

class IEOMMeshAttributionInterface : public ZynIServiceInterface {
  public:
    static constexpr ZynInterfaceIdentity identity{"Zyn.EOM.IEOMMeshAttribution",
                                                   {0x9a2f4c7e1b3d5068, 0xd41e8a6c2f9b3057}};
    virtual const std::vector<AttributionEntry>& getEntries() = 0;
    // The entry of the kind that holds for an element, the latest made when several cover it;
    // kind 0 asks for the section entry, as a mesh reads its thickness by default.
    // `NoAttributionEntry` when none does.
    virtual std::int32_t getEntryIndex(std::int64_t elementId, std::uint8_t kind) = 0;
    ~IEOMMeshAttributionInterface() override = default;
};

}  // namespace Zyn::EOM
