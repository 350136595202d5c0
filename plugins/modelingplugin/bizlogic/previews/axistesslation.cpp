#include "plugins/modelingplugin/bizlogic/previews/tessellationlock.h"
#include "plugins/modelingplugin/bizlogic/previews/tesslations.h"

namespace drovek::vorla::plugin::modeling {

namespace {

const char16_t* const AxisType = u"Modeling.Preview.Axis";
// The marker's direction is sent for the three anchors: the midpoint and the two ends.
constexpr std::size_t AxisAnchors = 3;
// The line runs from the first end (anchor 1) to the second (anchor 2).
constexpr std::uint32_t FirstEndAnchor = 1;
constexpr std::uint32_t SecondEndAnchor = 2;

}  // namespace

Zyn::ZynResult_22_3 AxisTesslation::tessellate(host::EntityReferenceSequence& entities,
                                               Zyn::ZynSequence<host::GlyphTessRecord>& records) {
    TessellationLock lock;
    forgetReferences();
    const std::uint64_t type = typeIdOf(AxisType);
    appendPiece(entities, records, pieceReference(type, partId()), lineRecord(drawMode()));
    auto marker = markerRecord(markerName_, glyphsize::Marker);
    marker.group1LineStyle = drawMode();
    const auto markerPiece = pieceReference(type, static_cast<std::int64_t>(partId()) + 1);
    appendPiece(entities, records, markerPiece, marker);
    keepReference(markerPiece);
    builtUp();
    lock.handOver();
    return {};
}

Zyn::ZynResult_22_3 AxisTesslation::getPointPrimitive(const host::EntityReference& entity,
                                                      std::uint32_t& count, std::uint32_t& answered,
                                                      Zyn::ZynSequence<std::uint32_t>& indices,
                                                      host::GlyphPrimitiveStyle& style) {
    if (entity.typeId() != typeIdOf(AxisType)) {
        return {};
    }
    answerFirstAnchor(count, answered, indices);
    writeCommonStyle(style, isVisible(), host::GlyphStyleCode::MarkerPoint, 1.0F);
    writeBlueFirst(style, color());
    style.styleByte = 1;
    style.flags = styleflags::ConnectorAxis;
    return {};
}

Zyn::ZynResult_22_3 AxisTesslation::getLinePrimitive(const host::EntityReference& /*entity*/,
                                                     std::uint32_t& count,
                                                     Zyn::ZynSequence<std::uint32_t>& lineSizes,
                                                     Zyn::ZynSequence<std::uint32_t>& indices,
                                                     host::GlyphPrimitiveStyle& style) {
    count = 1;
    lineSizes.clear();
    lineSizes.push_back(1);
    indices.clear();
    indices.push_back(FirstEndAnchor);
    indices.push_back(SecondEndAnchor);
    writeCommonStyle(style, isVisible(), host::GlyphStyleCode::Lines, 0.0F);
    writeRedFirst(style, color());
    style.styleByte = 1;
    style.flags = styleflags::ConnectorAxis;
    return {};
}

std::uint32_t AxisTesslation::getAnchorPoints(Zyn::ZynFloat3DPointSequence& points) {
    // The line's indices need both ends; without them the axis has no anchors at all.
    if (midpoints_.empty() || firstEnd_.empty() || secondEnd_.empty()) {
        return 0;
    }
    appendAnchor(points, midpoints_.begin()[0]);
    appendAnchor(points, firstEnd_.begin()[0]);
    appendAnchor(points, secondEnd_.begin()[0]);
    return 0;
}

void AxisTesslation::finishedTessellation() {
    RepProperty::finishedTessellation();
    if (!ownReferences().empty()) {
        sendMarkerDirection(ownReferences().begin()[0], vector_, AxisAnchors);
    }
}

}  // namespace drovek::vorla::plugin::modeling
