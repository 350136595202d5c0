/*
 * Draws lines between centres and legs as one piece. The draw mode goes into the record at build
 * time, while line indices, colour and flags are read when the view asks for the primitive, and
 * the anchors come from the same centres and legs.
 */
#include "plugins/modelingplugin/bizlogic/previews/tesslations.h"

namespace drovek::vorla::plugin::modeling {

namespace {

const char16_t* const SpiderType = u"Modeling.Preview.Spider";

}  // namespace

Zyn::ZynResult_22_3 SpiderTesslation::tessellate(host::EntityReferenceSequence& entities,
                                                 Zyn::ZynSequence<host::GlyphTessRecord>& records) {
    return tessellateOnePiece(entities, records, SpiderType, lineRecord(drawMode()));
}

Zyn::ZynResult_22_3 SpiderTesslation::getLinePrimitive(const host::EntityReference& /*entity*/,
                                                       std::uint32_t& count,
                                                       Zyn::ZynSequence<std::uint32_t>& lineSizes,
                                                       Zyn::ZynSequence<std::uint32_t>& indices,
                                                       host::GlyphPrimitiveStyle& style) {
    // The line layout is worked out from the number of legs alone; the centres enter through the
    // anchor points.
    writeSpiderLines(legs_.size(), count, lineSizes, indices);
    writeCommonStyle(style, isVisible(), host::GlyphStyleCode::Lines, 0.0F);
    writeRedFirst(style, color());
    // The outline shows up twice: as this byte, 1 or 0, and as a flag within overlayStyleFlags().
    style.styleByte = hasOutline() ? 1 : 0;
    style.flags = overlayStyleFlags();
    return {};
}

std::uint32_t SpiderTesslation::getAnchorPoints(Zyn::ZynFloat3DPointSequence& points) {
    return appendSpiderAnchors(points, centres_, legs_);
}

}  // namespace drovek::vorla::plugin::modeling
