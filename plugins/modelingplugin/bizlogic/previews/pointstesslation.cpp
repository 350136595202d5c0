/*
 * Draws a list of points as one point-set piece. The build announces the piece, and the view's
 * later requests are answered from points_, the shared colour and the visibility.
 */
#include "host/api/keys/display.h"
#include "plugins/modelingplugin/bizlogic/previews/tesslations.h"

namespace drovek::vorla::plugin::modeling {

Zyn::ZynResult_22_3 PointsTesslation::tessellate(host::EntityReferenceSequence& entities,
                                                 Zyn::ZynSequence<host::GlyphTessRecord>& records) {
    return tessellateOnePiece(entities, records, host::entitytype::PreviewPoint, pointRecord());
}

Zyn::ZynResult_22_3 PointsTesslation::getPointPrimitive(const host::EntityReference& /*entity*/,
                                                        std::uint32_t& count, std::uint32_t& answered,
                                                        Zyn::ZynSequence<std::uint32_t>& indices,
                                                        host::GlyphPrimitiveStyle& style) {
    // The sequence is refilled from scratch, one index per point: three points give count 3 and
    // indices 0, 1, 2, and no points give count 0 and an empty list.
    indices.clear();
    count = static_cast<std::uint32_t>(points_.size());
    for (std::uint32_t index = 0; index < count; ++index) {
        indices.push_back(index);
    }
    writeCommonStyle(style, isVisible(), host::GlyphStyleCode::PointSet, 1.0F);
    writeBlueFirst(style, color());
    style.styleByte = 0;
    // The outline flag depends on visibility here, not on hasOutline() as it does for spiders.
    style.flags = isVisible() ? styleflags::Standard | styleflags::Outline : styleflags::Standard;
    style.endSwitch = 1;
    answered = 1;
    return {};
}

std::uint32_t PointsTesslation::getAnchorPoints(Zyn::ZynFloat3DPointSequence& points) {
    points.clear();
    appendAnchors(points, points_);
    return 0;
}

}  // namespace drovek::vorla::plugin::modeling
