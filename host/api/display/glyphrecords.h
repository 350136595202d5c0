#pragma once
// The records a glyph provider hands the host's scene: one draw record per drawable piece, and the
// style of a piece's points or lines. The layouts are the host's; fields a provider does not write
// stay zero (draw records) or keep the value the host passed in (styles).

#include <cstddef>
#include <cstdint>
#include <string>

#include "framework/bindings/zynsequence.h"

namespace host {

// What a draw record draws.
enum class GlyphPrimitiveKind : std::uint32_t {
    None = 0,
    Lines = 4,
    Points = 5,
    DisplayMarker = 10,
};

struct GlyphTessRecord {
    std::uint32_t lineWordA = 0;
    std::uint32_t lineWordB = 0;
    std::uint32_t reserved8 = 0;
    std::uint8_t reserved12 = 0;
    float group1Factor = 0.0F;
    std::uint32_t group1Word = 0;
    std::uint32_t group1LineStyle = 0;
    std::uint8_t group1Bytes[3] = {0, 0, 0};
    Zyn::ZynSequence<std::uint32_t> group1Sequence;
    std::uint32_t group2Header[3] = {0, 0, 0};
    std::uint8_t group2Bytes[3] = {0, 0, 0};
    Zyn::ZynSequence<std::uint32_t> group2Sequence;
    std::uint32_t group3Header[3] = {0, 0, 0};
    std::uint8_t group3Bytes[3] = {0, 0, 0};
    Zyn::ZynSequence<std::uint32_t> group3Sequence;
    std::string markerName;
    std::uint32_t primitiveKind = 0;
    float size = 0.0F;
    std::uint32_t reserved128 = 0;
    std::uint32_t reserved136 = 0;
    std::uint32_t reserved140 = 0;
};

static_assert(offsetof(GlyphTessRecord, group1Sequence) == 32);
static_assert(offsetof(GlyphTessRecord, markerName) == 88);
static_assert(offsetof(GlyphTessRecord, primitiveKind) == 120);
static_assert(sizeof(GlyphTessRecord) == 144, "the host's layout of a draw record");

// What a style's primitive code says.
enum class GlyphStyleCode : std::uint32_t {
    Lines = 0,
    MarkerPoint = 2,
    PointSet = 5,
};

struct GlyphPrimitiveStyle {
    float opacity = 1.0F;
    std::uint8_t visible = 0;
    std::uint32_t primitiveCode = 0;
    std::uint8_t color[3] = {0, 0, 0};
    std::uint8_t styleByte = 0;
    std::uint8_t switches[3] = {0, 0, 0};
    std::uint8_t reserved19[5] = {0, 0, 0, 0, 0};
    std::uint32_t flags = 0;
    std::uint8_t endSwitch = 0;
};

static_assert(offsetof(GlyphPrimitiveStyle, primitiveCode) == 8);
static_assert(offsetof(GlyphPrimitiveStyle, flags) == 24);
static_assert(offsetof(GlyphPrimitiveStyle, endSwitch) == 28);

}  // namespace host
