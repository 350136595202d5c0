/*
 * Draws a direction arrow as one display marker placed at an anchor point. tessellate() hands the
 * view a single piece and keeps its reference, getPointPrimitive() styles that piece,
 * getAnchorPoints() places it, and finishedTessellation() uses the kept reference to send the
 * direction. The two graph classes follow the same path, but the force and moment one takes its
 * entity type from a key and can be switched off.
 */
#include "plugins/modelingplugin/bizlogic/previews/tessellationlock.h"
#include "plugins/modelingplugin/bizlogic/previews/tesslations.h"

namespace drovek::vorla::plugin::modeling {

namespace {

const char16_t* const GraphType = u"Modeling.Preview.Graph";

}  // namespace

GraphTesslation::GraphTesslation() {
    // Fixed once here, so tessellate() and getPointPrimitive() agree on the type by which the
    // piece is recognised.
    setEntityTypeId(typeIdOf(GraphType));
}

Zyn::ZynResult_22_3 GraphTesslation::tessellate(host::EntityReferenceSequence& entities,
                                                Zyn::ZynSequence<host::GlyphTessRecord>& records) {
    TessellationLock lock;
    entities.clear();
    records.clear();
    // References of an earlier run must go, or finishedTessellation() would take the first of them
    // and send the direction to an old piece.
    forgetReferences();
    const auto marker = pieceReference(entityTypeId(), partId());
    appendPiece(entities, records, marker, markerRecord(markerName(), markerSize_));
    keepReference(marker);
    builtUp();
    lock.handOver();
    return {};
}

Zyn::ZynResult_22_3 GraphTesslation::getPointPrimitive(const host::EntityReference& entity,
                                                       std::uint32_t& count, std::uint32_t& answered,
                                                       Zyn::ZynSequence<std::uint32_t>& indices,
                                                       host::GlyphPrimitiveStyle& style) {
    // A piece of another type is not answered: count, answered, indices and style stay as the
    // caller passed them.
    if (entity.typeId() != entityTypeId()) {
        return {};
    }
    answerFirstAnchor(count, answered, indices);
    writeCommonStyle(style, isVisible(), host::GlyphStyleCode::MarkerPoint, opacity_);
    writeRedFirst(style, color());
    style.styleByte = hasOutline() ? 1 : 0;
    style.flags = overlayStyleFlags();
    style.endSwitch = 1;
    return {};
}

std::uint32_t GraphTesslation::getAnchorPoints(Zyn::ZynFloat3DPointSequence& points) {
    // One point is enough, since the primitive uses index 0 and one direction is sent.
    appendFirstAnchor(points, this->points());
    return 0;
}

void GraphTesslation::finishedTessellation() {
    // The base runs first; the direction follows, when the piece it refers to has been handed
    // over.
    RepProperty::finishedTessellation();
    if (!ownReferences().empty()) {
        sendMarkerDirection(ownReferences().begin()[0], direction(), 1);
    }
}

Zyn::ZynResult_22_3 ForceMomentGraphTesslation::tessellate(host::EntityReferenceSequence& entities,
                                                           Zyn::ZynSequence<host::GlyphTessRecord>& records) {
    TessellationLock lock;
    entities.clear();
    records.clear();
    // Done before the enabled test, so a graph switched off keeps no reference and
    // finishedTessellation() sends no direction for it.
    forgetReferences();
    if (!enabled_) {
        // A graph switched off draws nothing, and the view will not release a lock it was not given.
        lock.release();
        builtUp();
        return {};
    }
    // Resolved from the key on each enabled run, so a changed key takes effect with the next
    // tessellation.
    setEntityTypeId(typeIdOf(graphTypeKey_));
    const auto marker = pieceReference(entityTypeId(), partId());
    appendPiece(entities, records, marker, markerRecord(markerName(), glyphsize::Marker));
    keepReference(marker);
    builtUp();
    lock.handOver();
    return {};
}

Zyn::ZynResult_22_3 ForceMomentGraphTesslation::getPointPrimitive(const host::EntityReference& entity,
                                                                  std::uint32_t& count,
                                                                  std::uint32_t& answered,
                                                                  Zyn::ZynSequence<std::uint32_t>& indices,
                                                                  host::GlyphPrimitiveStyle& style) {
    // Compares with the id of the key itself, not with entityTypeId(), which follows the key only
    // once tessellate() has run.
    if (entity.typeId() != typeIdOf(graphTypeKey_)) {
        return {};
    }
    answerFirstAnchor(count, answered, indices);
    writeCommonStyle(style, isVisible(), host::GlyphStyleCode::MarkerPoint, 1.0F);
    // Blue first, unlike GraphTesslation: 0x0000ff is written as 255, 0, 0.
    writeBlueFirst(style, color());
    style.styleByte = 0;
    style.flags = displayFlag_ ? styleflags::ForceGraphShown : styleflags::ForceGraphPlain;
    style.endSwitch = 1;
    return {};
}

std::uint32_t ForceMomentGraphTesslation::getAnchorPoints(Zyn::ZynFloat3DPointSequence& points) {
    // All points become anchors, but the primitive names index 0 only, so the arrow stands at the
    // first.
    appendAnchors(points, this->points());
    return 0;
}

void ForceMomentGraphTesslation::finishedTessellation() {
    RepProperty::finishedTessellation();
    if (!ownReferences().empty()) {
        sendMarkerDirection(ownReferences().begin()[0], direction(), 1);
    }
}

}  // namespace drovek::vorla::plugin::modeling
