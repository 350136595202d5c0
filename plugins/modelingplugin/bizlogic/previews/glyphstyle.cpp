/*
 * Builds the records, style words, index lists and anchor lists with which the preview parts
 * answer the view. The functions keep no state between calls: a part uses the record and reference
 * helpers while tessellating, the style and index helpers when asked for a primitive, and the
 * anchor helpers when asked for points. writeSpiderLines() and appendSpiderAnchors() belong
 * together, since the indices of one address the points of the other. sendMarkerDirection() comes
 * last, once the view knows the piece.
 */
#include "plugins/modelingplugin/bizlogic/previews/glyphstyle.h"

#include <algorithm>

#include "host/api/base/servicehelper.h"
#include "host/api/display/zynidisplay3ddatamanagerinterface.h"
#include "plugins/modelingplugin/bizlogic/toolkit/unitvector.h"

namespace drovek::vorla::plugin::modeling {

namespace {

constexpr std::uint32_t Byte = 0xff;
constexpr unsigned RedShift = 16;
constexpr unsigned GreenShift = 8;
constexpr float WholeFactor = 1.0F;

// Shifts the wanted byte down and masks off the rest: 0x123456 with shift 16 gives 0x12, with
// shift 8 gives 0x34.
std::uint8_t channel(std::uint32_t rgb, unsigned shift) {
    return static_cast<std::uint8_t>((rgb >> shift) & Byte);
}

// Sets only what all three kinds of record share; lineRecord() and markerRecord() add their own
// fields to the result.
host::GlyphTessRecord emptyRecord(host::GlyphPrimitiveKind kind, float size) {
    host::GlyphTessRecord record;
    record.group1Factor = WholeFactor;
    record.primitiveKind = static_cast<std::uint32_t>(kind);
    record.size = size;
    return record;
}

}  // namespace

std::uint64_t typeIdOf(const char16_t* key) {
    return typeIdOf(icu::UnicodeString(key));
}

std::uint64_t typeIdOf(const icu::UnicodeString& key) {
    return host::EntityTypeID(key).typeID();
}

host::EntityReference pieceReference(std::uint64_t typeId, std::int64_t id) {
    return host::EntityReference(typeId, id, 0);
}

host::GlyphTessRecord lineRecord(std::uint32_t drawMode) {
    auto record = emptyRecord(host::GlyphPrimitiveKind::Lines, glyphsize::Line);
    record.lineWordA = 1;
    record.lineWordB = 1;
    record.group1LineStyle = drawMode;
    return record;
}

host::GlyphTessRecord pointRecord() {
    return emptyRecord(host::GlyphPrimitiveKind::Points, glyphsize::Point);
}

host::GlyphTessRecord markerRecord(const std::string& markerName, float size) {
    auto record = emptyRecord(host::GlyphPrimitiveKind::DisplayMarker, size);
    record.markerName = markerName;
    return record;
}

// The two sequences run in parallel: record i describes entity i. Appending through this function
// keeps them equally long.
void appendPiece(host::EntityReferenceSequence& entities, Zyn::ZynSequence<host::GlyphTessRecord>& records,
                 const host::EntityReference& entity, const host::GlyphTessRecord& record) {
    entities.push_back(entity);
    records.push_back(record);
}

void writeBytes(host::GlyphPrimitiveStyle& style, std::uint8_t first, std::uint8_t second,
                std::uint8_t third) {
    style.color[0] = first;
    style.color[1] = second;
    style.color[2] = third;
}

// 0xff8000 is written as 255, 128, 0.
void writeRedFirst(host::GlyphPrimitiveStyle& style, std::uint32_t rgb) {
    writeBytes(style, channel(rgb, RedShift), channel(rgb, GreenShift), channel(rgb, 0));
}

// 0xff8000 is written as 0, 128, 255. Which order applies depends on the part, so the two writers
// cannot be swapped.
void writeBlueFirst(host::GlyphPrimitiveStyle& style, std::uint32_t rgb) {
    writeBytes(style, channel(rgb, 0), channel(rgb, GreenShift), channel(rgb, RedShift));
}

// Leaves the colour bytes, styleByte, flags and endSwitch untouched; the caller has to write those
// it needs.
void writeCommonStyle(host::GlyphPrimitiveStyle& style, bool visible, host::GlyphStyleCode code,
                      float opacity) {
    style.opacity = opacity;
    style.visible = visible ? 1 : 0;
    style.primitiveCode = static_cast<std::uint32_t>(code);
    style.switches[0] = 1;
    style.switches[1] = 1;
    style.switches[2] = 1;
}

// Replaces whatever indices held, so the answer is one primitive using anchor 0 alone. The part's
// anchor list needs at least one point for that index to mean something.
void answerFirstAnchor(std::uint32_t& count, std::uint32_t& answered,
                       Zyn::ZynSequence<std::uint32_t>& indices) {
    indices.clear();
    indices.push_back(0);
    count = 1;
    answered = 1;
}

Zyn::ZynFloat3DPoint toFloat(const Zyn::ZynDouble3DPoint& point) {
    return {static_cast<float>(point.x), static_cast<float>(point.y), static_cast<float>(point.z)};
}

void appendAnchor(Zyn::ZynFloat3DPointSequence& anchors, const Zyn::ZynDouble3DPoint& point) {
    anchors.push_back(toFloat(point));
}

// Adds to the sequence without clearing it. The check guards the access to element 0, so an empty
// list adds nothing.
void appendFirstAnchor(Zyn::ZynFloat3DPointSequence& anchors, const Zyn::ZynDouble3DPointSequence& points) {
    if (!points.empty()) {
        appendAnchor(anchors, points.begin()[0]);
    }
}

void appendAnchors(Zyn::ZynFloat3DPointSequence& anchors, const Zyn::ZynDouble3DPointSequence& points) {
    for (const auto& point : points) {
        appendAnchor(anchors, point);
    }
}

// Three legs give count 3, line sizes {1, 1, 1} and indices {0, 1, 0, 2, 0, 3}: two indices for
// each line, although its size is 1. No legs give empty sequences.
void writeSpiderLines(std::size_t legs, std::uint32_t& count, Zyn::ZynSequence<std::uint32_t>& lineSizes,
                      Zyn::ZynSequence<std::uint32_t>& indices) {
    // Sized once and filled in place: a spider may have hundreds of thousands of legs.
    count = static_cast<std::uint32_t>(legs);
    lineSizes = Zyn::ZynSequence<std::uint32_t>(legs, 1);
    // Every line starts at the centre; the loop writes only where each ends.
    indices = Zyn::ZynSequence<std::uint32_t>(2 * legs, 0);
    std::uint32_t* ends = indices.begin();
    for (std::size_t leg = 0; leg < legs; ++leg) {
        // Leg 0 ends at anchor 1, because anchor 0 is the centre.
        ends[2 * leg + 1] = static_cast<std::uint32_t>(leg + 1);
    }
}

// Only the first centre is used, and leg k lands at anchor k + 1, as writeSpiderLines() expects.
// The result is 0 in both cases, so a caller sees a missing spider only by the empty points.
std::uint32_t appendSpiderAnchors(Zyn::ZynFloat3DPointSequence& points,
                                  const Zyn::ZynDouble3DPointSequence& centres,
                                  const Zyn::ZynDouble3DPointSequence& legs) {
    points.clear();
    if (centres.empty() || legs.empty()) {
        return 0;
    }
    // Resized up front, so that the transform can write through a plain pointer without the
    // storage moving.
    points.resize(legs.size() + 1);
    Zyn::ZynFloat3DPoint* out = points.begin();
    out[0] = toFloat(centres.begin()[0]);
    std::transform(legs.begin(), legs.end(), out + 1, toFloat);
    return 0;
}

void sendMarkerDirection(const host::EntityReference& marker, const Zyn::ZynDouble3DPoint& direction,
                         std::size_t count) {
    Zyn::ZynSmartPointer<host::ZynIDisplay3DDataManagerInterface> manager;
    manager.narrowFrom(host::ServiceHelper::getDisplayDataManager().target(), false);
    // Without a display data manager nothing is sent, and the caller is not told.
    if (!manager) {
        return;
    }
    const auto unit = normalize(
        {static_cast<float>(direction.x), static_cast<float>(direction.y), static_cast<float>(direction.z)});
    // The same unit vector is repeated for each anchor: direction (0, 0, 4) with count 2 sends (0,
    // 0, 1) twice.
    manager->setMarkerDirections(marker, 0, Zyn::ZynFloat3DPointSequence(count, unit));
}

}  // namespace drovek::vorla::plugin::modeling
