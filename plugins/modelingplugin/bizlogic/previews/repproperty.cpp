/*
 * Holds what glyph parts share: the change state passed between manager and view, the style flags,
 * and the build of a one-piece part. A manager calls markChanged, the view takes the state, and
 * tessellateOnePiece ends by calling builtUp. The default geometry answers are empty, so a derived
 * part overrides just those it needs.
 */
#include "plugins/modelingplugin/bizlogic/previews/repproperty.h"

#include "plugins/modelingplugin/bizlogic/previews/glyphstyle.h"
#include "plugins/modelingplugin/bizlogic/previews/tessellationlock.h"

namespace drovek::vorla::plugin::modeling {

std::uint32_t RepProperty::takeChangeState() {
    // Reading and resetting are one atomic step; done separately, a change marked between them
    // would be overwritten.
    return changeState_.exchange(changestate::UpToDate, std::memory_order_acq_rel);
}

Zyn::ZynResult_22_3 RepProperty::tessellate(host::EntityReferenceSequence& /*entities*/,
                                            Zyn::ZynSequence<host::GlyphTessRecord>& /*records*/) {
    return {};
}

Zyn::ZynResult_22_3 RepProperty::getPointPrimitive(const host::EntityReference& /*entity*/,
                                                   std::uint32_t& /*count*/, std::uint32_t& /*answered*/,
                                                   Zyn::ZynSequence<std::uint32_t>& /*indices*/,
                                                   host::GlyphPrimitiveStyle& /*style*/) {
    return {};
}

Zyn::ZynResult_22_3 RepProperty::getLinePrimitive(const host::EntityReference& /*entity*/,
                                                  std::uint32_t& /*count*/,
                                                  Zyn::ZynSequence<std::uint32_t>& /*lineSizes*/,
                                                  Zyn::ZynSequence<std::uint32_t>& /*indices*/,
                                                  host::GlyphPrimitiveStyle& /*style*/) {
    return {};
}

void RepProperty::markChanged() {
    std::uint32_t state = changeState_.load(std::memory_order_acquire);
    // Up to date (4) becomes changed (2), while 0 and 1 end the loop untouched. A failed exchange
    // reloads state, so the test runs again on the current value.
    while (state > changestate::NothingToDraw &&
           !changeState_.compare_exchange_weak(state, changestate::Changed, std::memory_order_acq_rel)) {
    }
}

void RepProperty::builtUp() {
    std::uint32_t state = changeState_.load(std::memory_order_acquire);
    // The reverse case: 0 or 1 becomes 4, but a 2 marked during the build ends the loop and is
    // kept.
    while (state <= changestate::NothingToDraw &&
           !changeState_.compare_exchange_weak(state, changestate::UpToDate, std::memory_order_acq_rel)) {
    }
}

std::uint32_t RepProperty::overlayStyleFlags() const {
    const std::uint32_t base = overlay_ ? styleflags::Overlay : styleflags::Standard;
    return outline_ ? base | styleflags::Outline : base;
}

Zyn::ZynResult_22_3 RepProperty::tessellateOnePiece(host::EntityReferenceSequence& entities,
                                                    Zyn::ZynSequence<host::GlyphTessRecord>& records,
                                                    const char16_t* typeKey,
                                                    const host::GlyphTessRecord& record) {
    TessellationLock lock;
    // The type id must be set before pieceReference reads it on the next line. The lock is already
    // held, so both happen under it.
    setEntityTypeId(typeIdOf(typeKey));
    appendPiece(entities, records, pieceReference(entityTypeId(), partId()), record);
    builtUp();
    lock.handOver();
    return {};
}

}  // namespace drovek::vorla::plugin::modeling
