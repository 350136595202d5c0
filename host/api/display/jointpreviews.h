#pragma once
// The joint tool's two glyphs in the view: the joint preview (`entitytype::JointPreview`),
// which draws the joint's kind between its two sides, each side emphasised or not, in two colours,
// at a placement (none before the axis is known) with an orientation, with or without its axis; and
// the transient marker (`entitytype::TransientMarker`), which shows markers of one type at
// points. Both are display entities made by the entity factory: view state, outside the journal.

#include <cstdint>

#include <unicode/unistr.h>

#include "framework/bindings/zynpoint3d.h"
#include "framework/bindings/zynsequence.h"
#include "host/api/base/entityreference.h"
#include "host/api/base/utmposition.h"
#include "host/api/display/displayentities.h"

namespace host {

struct GlyphColour {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
    friend bool operator==(const GlyphColour&, const GlyphColour&) = default;
};

class IJointPreviewEntityInterface : public IDisplayEntityInterface {
  public:
    static constexpr Zyn::ZynInterfaceIdentity identity{"Zyn.Display.IJointPreviewEntity",
                                                        {0x3f8a61c2d97b04e5, 0xc21e58a0b6f3d794}};
    using ZynParent = IDisplayEntityInterface;
    virtual void setJointKind(std::int32_t kind) = 0;
    virtual void setSideEmphasis(bool side1, bool side2) = 0;
    virtual void setColours(const GlyphColour& first, const GlyphColour& second) = 0;
    virtual void setSideReferences(const EntityReferenceSequence& side1,
                                   const EntityReferenceSequence& side2) = 0;
    // Sixteen numbers, row by row, the location in the last column; none: the glyph is not placed.
    virtual void setPlacement(const Zyn::ZynSequence<double>& matrix) = 0;
    virtual void setOrientation(const Matrix3& orientation) = 0;
    // The outline flag draws the glyph as an outline; the settled flag marks it as not being dragged.
    virtual void setFlags(bool outline, bool settled) = 0;
    virtual void setAxisVisible(bool visible) = 0;
};

class IMarkerDisplayEntityInterface : public IDisplayEntityInterface {
  public:
    static constexpr Zyn::ZynInterfaceIdentity identity{"Zyn.Display.IMarkerDisplayEntity",
                                                        {0x9d04b7e3a15c62f8, 0x47e2c9d05a1b83f6}};
    using ZynParent = IDisplayEntityInterface;
    virtual void clearMarkers() = 0;
    virtual void setMarkers(const icu::UnicodeString& type, std::int32_t style, float size,
                            const GlyphColour& colour,
                            const Zyn::ZynSequence<Zyn::ZynFloat3DPoint>& points) = 0;
    // The point of the marker at `index`; false when there is none.
    virtual bool getMarkerPoint(std::uint32_t index, Zyn::ZynFloat3DPoint& point) = 0;
    // Adds a set of glyphs beside those the marker shows; `clearMarkers` takes them all away.
    virtual void addGlyphs(const MarkerGlyphSet& glyphs) = 0;
    // The entity the marker stands for (a node of a mesh), or none.
    virtual void setReference(const EntityReference& reference) = 0;
};

}  // namespace host
