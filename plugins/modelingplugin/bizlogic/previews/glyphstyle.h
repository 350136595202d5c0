#pragma once
// What the glyph parts share when they hand the view their pieces: the draw records of lines, points
// and display markers, the references that name each piece, the style words and colour bytes of a
// primitive's answer, and the marker directions sent once tessellation is finished.

#include <unicode/unistr.h>

#include <cstdint>
#include <string>

#include "framework/bindings/zynpoint3d.h"
#include "framework/bindings/zynsequence.h"
#include "host/api/base/entityreference.h"
#include "host/api/display/glyphrecords.h"

namespace drovek::vorla::plugin::modeling {

// The style flags words a part writes into its primitives' styles.
namespace styleflags {
inline constexpr std::uint32_t Standard = 0x400F;
inline constexpr std::uint32_t Overlay = 0x400000;
// Added for an outlined spider or graph, and for shown points and triads.
inline constexpr std::uint32_t Outline = 0x40;
inline constexpr std::uint32_t ForceGraphShown = 0x2C00;
inline constexpr std::uint32_t ForceGraphPlain = 0x400C;
inline constexpr std::uint32_t ConnectorAxis = 0x000F;
inline constexpr std::uint32_t TiePoints = 0x1000;
inline constexpr std::uint32_t TieReferencePoint = 0x3000;
}  // namespace styleflags

// Sizes of the pieces: line width, point size and marker sizes in pixels.
namespace glyphsize {
inline constexpr float Line = 8.0F;
inline constexpr float Point = 6.0F;
inline constexpr float Marker = 60.0F;
inline constexpr float ComponentMarker = 100.0F;
}  // namespace glyphsize

// The numeric id of an entity type key.
std::uint64_t typeIdOf(const char16_t* key);
std::uint64_t typeIdOf(const icu::UnicodeString& key);

// A reference to one piece of a part: the part's entity type and the piece's own number.
host::EntityReference pieceReference(std::uint64_t typeId, std::int64_t id);

host::GlyphTessRecord lineRecord(std::uint32_t drawMode);
host::GlyphTessRecord pointRecord();
host::GlyphTessRecord markerRecord(const std::string& markerName, float size);

// Appends one piece and its record, in the same order on both sides.
void appendPiece(host::EntityReferenceSequence& entities, Zyn::ZynSequence<host::GlyphTessRecord>& records,
                 const host::EntityReference& entity, const host::GlyphTessRecord& record);

// Colour bytes of a style: red first, or the colour's low byte (blue) first.
void writeRedFirst(host::GlyphPrimitiveStyle& style, std::uint32_t rgb);
void writeBlueFirst(host::GlyphPrimitiveStyle& style, std::uint32_t rgb);
void writeBytes(host::GlyphPrimitiveStyle& style, std::uint8_t first, std::uint8_t second,
                std::uint8_t third);
// The parts of a style every answer writes: the visible byte, the primitive code and the switches.
void writeCommonStyle(host::GlyphPrimitiveStyle& style, bool visible, host::GlyphStyleCode code,
                      float opacity);

// A point answer of one anchor, index 0.
void answerFirstAnchor(std::uint32_t& count, std::uint32_t& answered,
                       Zyn::ZynSequence<std::uint32_t>& indices);

Zyn::ZynFloat3DPoint toFloat(const Zyn::ZynDouble3DPoint& point);
// Appends the points in single precision.
void appendAnchors(Zyn::ZynFloat3DPointSequence& anchors, const Zyn::ZynDouble3DPointSequence& points);
void appendAnchor(Zyn::ZynFloat3DPointSequence& anchors, const Zyn::ZynDouble3DPoint& point);
// Appends the first point, when there is one.
void appendFirstAnchor(Zyn::ZynFloat3DPointSequence& anchors, const Zyn::ZynDouble3DPointSequence& points);

// The lines of a spider, from its centre (anchor 0) to each leg (anchors 1 on).
void writeSpiderLines(std::size_t legs, std::uint32_t& count, Zyn::ZynSequence<std::uint32_t>& lineSizes,
                      Zyn::ZynSequence<std::uint32_t>& indices);
// A spider's anchors: its first centre, then its legs; none while either list is empty.
std::uint32_t appendSpiderAnchors(Zyn::ZynFloat3DPointSequence& points,
                                  const Zyn::ZynDouble3DPointSequence& centres,
                                  const Zyn::ZynDouble3DPointSequence& legs);

// Tells the display data manager in which direction the marker of a piece points at each of its
// `count` anchors; a direction too short to have one is sent as (0, 0, 0).
void sendMarkerDirection(const host::EntityReference& marker, const Zyn::ZynDouble3DPoint& direction,
                         std::size_t count);

}  // namespace drovek::vorla::plugin::modeling
