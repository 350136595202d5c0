#pragma once
// A glyph part: one drawable piece of a tool's preview (a spider, markers, an axis, a triad, a
// graph marker). A preview manager makes the part, attaches it to a preview entity of the host as
// the entity's provider, fills its fields and marks it changed; the host's view then asks the part
// for its geometry. The part's own fields are those every glyph shares; the tessellators add theirs.
//
// Change states: 4 up to date, 2 changed since the view last asked, and two requests that marking a
// part changed leaves alone: 0 (the part was attached to a new parent) and 1 (nothing to draw).
// The view may take the state and build the part on another thread while a manager changes it: the
// state passes between them atomically, so a change marked while the view builds is never lost.

#include <atomic>
#include <cstdint>

#include "host/api/display/manipulatormarker.h"

namespace drovek::vorla::plugin::modeling {

// The root of the glyph providers is the host's marker base.
using TessProvider = host::ManipulatorMarker;

// The change states of a part, as the host's view reads them.
namespace changestate {
inline constexpr std::uint32_t Reattached = static_cast<std::uint32_t>(host::GlyphChangeState::Reattached);
inline constexpr std::uint32_t NothingToDraw =
    static_cast<std::uint32_t>(host::GlyphChangeState::NothingToDraw);
inline constexpr std::uint32_t Changed = static_cast<std::uint32_t>(host::GlyphChangeState::Changed);
inline constexpr std::uint32_t UpToDate = static_cast<std::uint32_t>(host::GlyphChangeState::UpToDate);
}  // namespace changestate

// The line styles of spiders and axes: plain, and the one a white spider is drawn with.
namespace drawmode {
inline constexpr std::uint32_t Normal = 0;
inline constexpr std::uint32_t Highlighted = 2;
}  // namespace drawmode

// The colour a spider is drawn highlighted in.
inline constexpr std::uint32_t White = 0xffffff;

class RepProperty : public TessProvider {
  public:
    RepProperty() = default;
    RepProperty(const RepProperty&) = delete;
    RepProperty& operator=(const RepProperty&) = delete;
    ~RepProperty() override = default;

    std::uint32_t takeChangeState() override;
    // A part with nothing of its own to draw hands over nothing and takes no lock.
    Zyn::ZynResult_22_3 tessellate(host::EntityReferenceSequence& entities,
                                   Zyn::ZynSequence<host::GlyphTessRecord>& records) override;
    Zyn::ZynResult_22_3 getPointPrimitive(const host::EntityReference& entity, std::uint32_t& count,
                                          std::uint32_t& answered, Zyn::ZynSequence<std::uint32_t>& indices,
                                          host::GlyphPrimitiveStyle& style) override;
    Zyn::ZynResult_22_3 getLinePrimitive(const host::EntityReference& entity, std::uint32_t& count,
                                         Zyn::ZynSequence<std::uint32_t>& lineSizes,
                                         Zyn::ZynSequence<std::uint32_t>& indices,
                                         host::GlyphPrimitiveStyle& style) override;
    void hide() override { visible_ = false; }

    std::uint32_t color() const { return color_; }
    void setColor(std::uint32_t rgb) { color_ = rgb; }
    std::uint32_t changeState() const { return changeState_.load(std::memory_order_acquire); }
    void setChangeState(std::uint32_t state) { changeState_.store(state, std::memory_order_release); }
    // A part the view must draw again; the two requests (0 and 1) stay as they are.
    void markChanged();
    std::uint64_t entityTypeId() const { return entityTypeId_; }
    void setEntityTypeId(std::uint64_t typeId) { entityTypeId_ = typeId; }
    std::uint32_t partId() const { return partId_; }
    void setPartId(std::uint32_t id) { partId_ = id; }
    bool isVisible() const { return visible_; }
    void setVisible(bool visible) { visible_ = visible; }
    std::uint32_t drawMode() const { return drawMode_; }
    void setDrawMode(std::uint32_t mode) { drawMode_ = mode; }
    bool isOverlay() const { return overlay_; }
    void setOverlay(bool overlay) { overlay_ = overlay; }
    bool hasOutline() const { return outline_; }
    void clearOutline() { outline_ = false; }

  protected:
    // The style flags of spiders and graphs: drawn over everything or in place, with the outline.
    std::uint32_t overlayStyleFlags() const;
    // Done building: the view finds the part up to date until a manager changes it again. The view
    // takes the state before it builds; a build without that take still answers the request (0 or
    // 1) it found, but a change marked while it built stays for the next take.
    void builtUp();
    // The whole build of a part that is one piece of the type `typeKey`, under the manipulator lock.
    Zyn::ZynResult_22_3 tessellateOnePiece(host::EntityReferenceSequence& entities,
                                           Zyn::ZynSequence<host::GlyphTessRecord>& records,
                                           const char16_t* typeKey, const host::GlyphTessRecord& record);

  private:
    std::uint32_t color_ = 0;
    std::atomic<std::uint32_t> changeState_{changestate::Reattached};
    std::uint64_t entityTypeId_ = 0;
    std::uint32_t partId_ = 0;
    bool visible_ = false;
    std::uint32_t drawMode_ = drawmode::Normal;
    bool overlay_ = false;
    bool outline_ = true;
};

}  // namespace drovek::vorla::plugin::modeling
