/*
 * Answers the view's questions about a discrete tie preview: the spider as lines from its centre
 * to its legs, the tie points as point sets. The marker part keeps one list, points_, whose last
 * entry is drawn apart from the rest. tessellate() announces the pieces, getPointPrimitive() tells
 * them apart by entity type and answers with indices, and getAnchorPoints() supplies the points
 * those indices address. The order of points_ must therefore stay the same between the two
 * answers.
 */
#include "host/api/keys/display.h"
#include "plugins/modelingplugin/bizlogic/previews/discretetiepreview.h"
#include "plugins/modelingplugin/bizlogic/previews/tessellationlock.h"

namespace drovek::vorla::plugin::modeling {

namespace {

constexpr std::uint8_t Green[3] = {0, 255, 0};
constexpr std::uint8_t WhiteBytes[3] = {255, 255, 255};

}  // namespace

Zyn::ZynResult_22_3 DiscreteTieSpiderTesslation::getLinePrimitive(const host::EntityReference& /*entity*/,
                                                                  std::uint32_t& count,
                                                                  Zyn::ZynSequence<std::uint32_t>& lineSizes,
                                                                  Zyn::ZynSequence<std::uint32_t>& indices,
                                                                  host::GlyphPrimitiveStyle& style) {
    writeSpiderLines(legs().size(), count, lineSizes, indices);
    // Sets neither styleByte nor flags, which is why both are written separately below.
    writeCommonStyle(style, isVisible(), host::GlyphStyleCode::Lines, 0.0F);
    writeRedFirst(style, color());
    style.styleByte = 1;
    // A shown spider gets 0x400F | 0x40 = 0x404F, a hidden one plain 0x400F.
    style.flags = isVisible() ? styleflags::Standard | styleflags::Outline : styleflags::Standard;
    return {};
}

Zyn::ZynResult_22_3 DiscreteTieMarkerTesslation::tessellate(
    host::EntityReferenceSequence& entities, Zyn::ZynSequence<host::GlyphTessRecord>& records) {
    const auto n = static_cast<std::int64_t>(points_.size());
    if (n == 0) {
        // Nothing to draw: the lock is not taken, so the view has none to release.
        builtUp();
        return {};
    }
    TessellationLock lock;
    const auto record = pointRecord();
    const auto part = static_cast<std::int64_t>(partId());
    // Piece numbers depend on part and point count: with part 2 and 5 points this piece is 10 and
    // the one below is 3 * 5 - 1 = 14. Parts with equally many points thus get separate ranges.
    appendPiece(entities, records, pieceReference(typeIdOf(host::entitytype::PreviewPoint), part * n),
                record);
    if (!referencePoint_) {
        appendPiece(entities, records, pieceReference(typeIdOf(markerTypeKey_), (part + 1) * n - 1), record);
    }
    builtUp();
    lock.handOver();
    return {};
}

Zyn::ZynResult_22_3 DiscreteTieMarkerTesslation::getPointPrimitive(const host::EntityReference& entity,
                                                                   std::uint32_t& count,
                                                                   std::uint32_t& answered,
                                                                   Zyn::ZynSequence<std::uint32_t>& indices,
                                                                   host::GlyphPrimitiveStyle& style) {
    const auto n = static_cast<std::uint32_t>(points_.size());
    count = 1;
    indices.clear();
    writeCommonStyle(style, isVisible(), host::GlyphStyleCode::PointSet, 1.0F);
    style.styleByte = 0;
    if (entity.typeId() == typeIdOf(host::entitytype::PreviewPoint)) {
        writeBytes(style, Green[0], Green[1], Green[2]);
        style.flags = styleflags::TiePoints;
        // Written as index + 1 < n because n is unsigned: for an empty list n - 1 would wrap to a
        // huge bound. With 5 points this yields 0 to 3, and index 4 is left to the branch below; a
        // single point yields nothing here.
        for (std::uint32_t index = 0; index + 1 < n; ++index) {
            indices.push_back(index);
        }
    } else if (entity.typeId() == typeIdOf(markerTypeKey_)) {
        writeBytes(style, WhiteBytes[0], WhiteBytes[1], WhiteBytes[2]);
        style.flags = styleflags::TieReferencePoint;
        if (n > 0) {
            indices.push_back(n - 1);
        }
    }
    style.endSwitch = 1;
    answered = 1;
    return {};
}

std::uint32_t DiscreteTieMarkerTesslation::getAnchorPoints(Zyn::ZynFloat3DPointSequence& points) {
    // Cleared first, so that anchor i is exactly points_[i], as the indices assume.
    points.clear();
    appendAnchors(points, points_);
    return 0;
}

}  // namespace drovek::vorla::plugin::modeling
