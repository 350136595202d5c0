// Entity references of nodes and elements.

#include "host/mesh/meshentities.h"
#include "host/api/keys/mesh.h"

#include <algorithm>
#include <array>

namespace host {

namespace {

// The callers keep the result in function-local statics, so each key is turned into a type id
// once, on first use.
std::uint64_t idOf(const char16_t* key) {
    return EntityTypeID(icu::UnicodeString(key)).typeID();
}

std::uint64_t nodeType() {
    static const std::uint64_t Id = idOf(host::entitytype::FEMNode);
    return Id;
}

// Element types by dimension, 1 to 3.
const std::array<std::uint64_t, 3>& elementTypes() {
    static const std::array<std::uint64_t, 3> Ids{idOf(host::entitytype::FEM1DElement),
                                                  idOf(host::entitytype::FEM2DElement),
                                                  idOf(host::entitytype::FEM3DElement)};
    return Ids;
}

std::uint64_t elementFaceType() {
    static const std::uint64_t Id = idOf(host::entitytype::FEMElementFace);
    return Id;
}

// A face's sub id keeps the side in its low four bits, so sides 0 to 15 fit, and the element id
// above them. Builder and decoder must use the same split.
constexpr unsigned SideBits = 4U;
constexpr std::uint32_t SideMask = (1U << SideBits) - 1U;

}  // namespace

EntityReference elementFaceReference(std::int64_t meshBody, ElementId element, std::uint32_t side) {
    // Element 25, side 3 becomes (25 << 4) | 3 = 403. The element id is widened to 64 bits before
    // the shift, so large ids lose no bits.
    return {elementFaceType(), meshBody,
            (static_cast<std::int64_t>(element) << SideBits) | static_cast<std::int64_t>(side & SideMask)};
}

EntityReference nodeReference(std::int64_t meshBody, NodeId node) {
    return {nodeType(), meshBody, node};
}

EntityReference meshReference(std::int64_t meshBody, int dimension) {
    static const std::array<std::uint64_t, 3> Types{idOf(host::entitytype::FEM1DMesh),
                                                    idOf(host::entitytype::FEM2DContinuousMesh),
                                                    idOf(host::entitytype::FEMContinuousMesh)};
    // Clamping keeps the index inside the table: a dimension of 0 takes the entry for 1, and 4
    // takes the entry for 3.
    const auto at = static_cast<std::size_t>(std::clamp(dimension, 1, static_cast<int>(Types.size())) - 1);
    // With sub id 0 the reference names no node or element, so `meshItemOf` returns nothing for
    // it; `MeshHelper::getNodes` tells a whole mesh by that.
    return {Types[at], meshBody, 0};
}

EntityReference elementReference(std::int64_t meshBody, ElementId element, int dimension) {
    const auto& types = elementTypes();
    const auto at = static_cast<std::size_t>(std::clamp(dimension, 1, static_cast<int>(types.size())) - 1);
    return {types[at], meshBody, element};
}

std::optional<MeshItem> meshItemOf(const EntityReference& reference) {
    // Faces are decoded before the general range check, because their shifted sub ids may pass
    // INT32_MAX: element 200000000, side 1 has sub id 3200000001, which that check would refuse.
    if (reference.typeId() == elementFaceType() && !reference.isNull() && reference.subId() > 0) {
        const std::int64_t element = reference.subId() >> SideBits;
        // Sub ids 1 to 15 shift down to element 0, which is no element id.
        if (element <= 0 || element > INT32_MAX) {
            return std::nullopt;
        }
        return MeshItem{reference.objectId(), MeshItemKind::ElementFace, static_cast<std::int32_t>(element),
                        static_cast<std::uint32_t>(reference.subId()) & SideMask};
    }
    if (reference.isNull() || reference.subId() <= 0 || reference.subId() > INT32_MAX) {
        return std::nullopt;
    }
    const auto id = static_cast<std::int32_t>(reference.subId());
    if (reference.typeId() == nodeType()) {
        return MeshItem{reference.objectId(), MeshItemKind::Node, id};
    }
    for (const std::uint64_t type : elementTypes()) {
        if (reference.typeId() == type) {
            return MeshItem{reference.objectId(), MeshItemKind::Element, id};
        }
    }
    return std::nullopt;
}

}  // namespace host
