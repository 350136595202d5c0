#pragma once
// Names of the pieces of a body: the body itself, its faces, edges and vertices. A `TopoId` names a
// piece within one body (indices count from 1 in the body's own, repeatable order); a `TopoKey`
// adds the body's id and is the persistent key that entity references and stored records carry.

#include <compare>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace host {

enum class TopoKind : std::uint8_t { Body = 0, Face = 1, Edge = 2, Vertex = 3 };

std::string_view topoKindName(TopoKind kind);

struct TopoId {
    TopoKind kind = TopoKind::Body;
    std::uint32_t index = 0;  // 0 for the body itself

    static constexpr TopoId body() { return {TopoKind::Body, 0}; }
    static constexpr TopoId face(std::uint32_t i) { return {TopoKind::Face, i}; }
    static constexpr TopoId edge(std::uint32_t i) { return {TopoKind::Edge, i}; }
    static constexpr TopoId vertex(std::uint32_t i) { return {TopoKind::Vertex, i}; }

    bool isBody() const { return kind == TopoKind::Body; }
    bool isFace() const { return kind == TopoKind::Face; }
    bool isEdge() const { return kind == TopoKind::Edge; }
    bool isVertex() const { return kind == TopoKind::Vertex; }

    friend auto operator<=>(const TopoId&, const TopoId&) = default;
};

struct TopoKey {
    static constexpr unsigned KindShift = 28U;
    static constexpr std::uint32_t IndexMask = (1U << KindShift) - 1U;

    std::int64_t body = 0;  // the id of the body's model object; 0 is no body
    TopoId id;

    bool isValid() const { return body != 0; }

    // "B3", "B3.F2", "B3.E11", "B3.V4": stable as long as the body's geometry is.
    std::string text() const;
    static std::optional<TopoKey> parse(std::string_view text);

    // The two numbers an entity reference carries: the body, and the kind and index packed.
    std::uint32_t packedPiece() const {
        return (static_cast<std::uint32_t>(id.kind) << KindShift) | id.index;
    }
    static TopoKey fromPacked(std::int64_t body, std::uint32_t packedPiece) {
        return {body, {static_cast<TopoKind>(packedPiece >> KindShift), packedPiece & IndexMask}};
    }

    friend auto operator<=>(const TopoKey&, const TopoKey&) = default;
};

}  // namespace host

template <>
struct std::hash<host::TopoKey> {
    std::size_t operator()(const host::TopoKey& k) const noexcept {
        constexpr std::uint64_t Spread = 0x9e3779b97f4a7c15ULL;  // the golden ratio in 64 bits
        return std::hash<std::uint64_t>{}(static_cast<std::uint64_t>(k.body) * Spread ^ k.packedPiece());
    }
};
