// Entity references of nodes and elements.

#include "host/api/mesh/meshentities.h"

namespace host {

namespace {

std::uint64_t nodeType() {
    static const std::uint64_t id = EntityTypeID(icu::UnicodeString(MeshTypeKeys::Node)).typeID();
    return id;
}

std::uint64_t elementType() {
    static const std::uint64_t id = EntityTypeID(icu::UnicodeString(MeshTypeKeys::Element)).typeID();
    return id;
}

}  // namespace

EntityReference nodeReference(std::int64_t meshBody, NodeId node) {
    return {nodeType(), meshBody, node};
}

EntityReference elementReference(std::int64_t meshBody, ElementId element) {
    return {elementType(), meshBody, element};
}

std::optional<MeshItem> meshItemOf(const EntityReference& reference) {
    if (reference.isNull() || reference.subId() <= 0 || reference.subId() > INT32_MAX) {
        return std::nullopt;
    }
    const auto id = static_cast<std::int32_t>(reference.subId());
    if (reference.typeId() == nodeType()) {
        return MeshItem{reference.objectId(), MeshItemKind::Node, id};
    }
    if (reference.typeId() == elementType()) {
        return MeshItem{reference.objectId(), MeshItemKind::Element, id};
    }
    return std::nullopt;
}

}  // namespace host
