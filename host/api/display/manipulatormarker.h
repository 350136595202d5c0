#pragma once
// The base of the glyph providers that the host's preview entities draw. The scene asks a provider
// whether it changed, has it tessellate (entity references and draw records, taking the manipulator
// lock and returning with it held), reads its anchor points and the point and line primitives of
// each reference, maps references for picking, and tells it when tessellation is finished; then the
// scene releases the manipulator lock.

#include <cstdint>

#include "framework/bindings/zynpoint3d.h"
#include "framework/bindings/zynsequence.h"
#include "framework/kernel/zynresult.h"
#include "host/api/base/entityreference.h"
#include "host/api/display/glyphrecords.h"

namespace host {

// The change states of a provider.
enum class GlyphChangeState : std::uint32_t {
    Reattached = 0,
    NothingToDraw = 1,
    Changed = 2,
    UpToDate = 4,
};

class ManipulatorMarker {
  public:
    virtual ~ManipulatorMarker() = default;

    // Answers the state and leaves it up to date.
    virtual std::uint32_t takeChangeState() = 0;
    // Appends the anchor points, which the primitives' indices index.
    virtual std::uint32_t getAnchorPoints(Zyn::ZynFloat3DPointSequence& points) = 0;

    // Questions the view may put to a provider about how to draw it. The headless view asks none of
    // them; a provider with nothing to say answers 0 (no).
    virtual std::uint32_t keepsScreenSize() { return 0; }
    virtual std::uint32_t drawsOnTop() { return 0; }
    virtual std::uint32_t drawsTransparent() { return 0; }
    virtual std::uint32_t hasTriangles() { return 0; }
    virtual std::uint32_t hasTexts() { return 0; }
    virtual std::uint32_t isAnimated() { return 0; }
    virtual std::uint32_t needsDepthOffset() { return 0; }
    virtual std::uint32_t clipsToView() { return 0; }

    virtual Zyn::ZynResult_22_3 tessellate(EntityReferenceSequence& entities,
                                           Zyn::ZynSequence<GlyphTessRecord>& records) = 0;
    virtual Zyn::ZynResult_22_3 getPointPrimitive(const EntityReference& entity, std::uint32_t& count,
                                                  std::uint32_t& answered,
                                                  Zyn::ZynSequence<std::uint32_t>& indices,
                                                  GlyphPrimitiveStyle& style) = 0;
    virtual Zyn::ZynResult_22_3 getLinePrimitive(const EntityReference& entity, std::uint32_t& count,
                                                 Zyn::ZynSequence<std::uint32_t>& lineSizes,
                                                 Zyn::ZynSequence<std::uint32_t>& indices,
                                                 GlyphPrimitiveStyle& style) = 0;
    virtual EntityReference mapEntityReference(const EntityReference& entity) { return entity; }
    // The host's part: counts the finished tessellations. Overrides call it first.
    virtual void finishedTessellation() { ++finished_; }
    // Told before and after the view redraws the provider's entity; nothing by default.
    virtual void viewWillRedraw() {}
    virtual void viewDidRedraw() {}
    virtual void hide() = 0;

    std::uint32_t finishedTessellations() const { return finished_; }

  private:
    std::uint32_t finished_ = 0;
};

}  // namespace host
