/*
 * Holds the inputs of the preview glyphs and declares the answers the host asks of them. An owner
 * stores points, directions, names and colours through the setters; tessellate then appends the
 * records, the primitive and anchor calls answer for the pieces, and finishedTessellation ends the
 * round. MarkerPart adds the references a part made, so that the last step can find its markers
 * again, and DirectedMarkerPart adds the name, points and direction that two of the parts share.
 * The inline setters only store: none of them marks the part changed, so the owner calls
 * markChanged afterwards, as XSectionPreview does in refreshMarked.
 */
#pragma once
// The glyph parts the preview managers build their previews from. None of them makes triangles: each
// hands the view line, point or display-marker records, the anchor points those index, and the style
// of each piece; markers that point somewhere get their direction from the display data manager once
// tessellation is finished.
//
//   SpiderTesslation              lines from one centre to every leg
//   PointsTesslation              a point marker on every point
//   GraphTesslation               one named marker at a point, along a direction
//   ForceMomentGraphTesslation    the force or moment arrow, drawn only while enabled
//   XYZAxisTesslation             a triad: three axis markers at the origin
//   AxisTesslation                a connector axis: a line from end to end and a marker between
//   ConstraintComponentTesslation six markers for the components a constraint holds

#include <unicode/unistr.h>

#include <string>

#include "framework/bindings/zynpoint3d.h"
#include "plugins/modelingplugin/bizlogic/previews/glyphstyle.h"
#include "plugins/modelingplugin/bizlogic/previews/repproperty.h"

namespace drovek::vorla::plugin::modeling {

// Derives from RepProperty directly: it draws lines, which need no direction afterwards, so it
// keeps no references and leaves finishedTessellation as the base has it.
class SpiderTesslation : public RepProperty {
  public:
    Zyn::ZynResult_22_3 tessellate(host::EntityReferenceSequence& entities,
                                   Zyn::ZynSequence<host::GlyphTessRecord>& records) override;
    Zyn::ZynResult_22_3 getLinePrimitive(const host::EntityReference& entity, std::uint32_t& count,
                                         Zyn::ZynSequence<std::uint32_t>& lineSizes,
                                         Zyn::ZynSequence<std::uint32_t>& indices,
                                         host::GlyphPrimitiveStyle& style) override;
    // The indices given out by getLinePrimitive count into the points written here, so the order
    // of centres and legs must be the same in both methods. Change one only together with the
    // other.
    std::uint32_t getAnchorPoints(Zyn::ZynFloat3DPointSequence& points) override;

    const Zyn::ZynDouble3DPointSequence& centres() const { return centres_; }
    const Zyn::ZynDouble3DPointSequence& legs() const { return legs_; }
    void setCentres(const Zyn::ZynDouble3DPointSequence& points) { centres_ = points; }
    // Leaves the centres as they are, so the two setters may come in either order, but both must
    // be done before the host asks for the anchor points.
    void setLegs(const Zyn::ZynDouble3DPointSequence& points) { legs_ = points; }

  private:
    Zyn::ZynDouble3DPointSequence centres_;
    Zyn::ZynDouble3DPointSequence legs_;
};

// Answers for points only and has no marker name of its own, so like the spider it needs neither
// kept references nor a step after tessellation.
class PointsTesslation : public RepProperty {
  public:
    Zyn::ZynResult_22_3 tessellate(host::EntityReferenceSequence& entities,
                                   Zyn::ZynSequence<host::GlyphTessRecord>& records) override;
    Zyn::ZynResult_22_3 getPointPrimitive(const host::EntityReference& entity, std::uint32_t& count,
                                          std::uint32_t& answered, Zyn::ZynSequence<std::uint32_t>& indices,
                                          host::GlyphPrimitiveStyle& style) override;
    std::uint32_t getAnchorPoints(Zyn::ZynFloat3DPointSequence& points) override;

    const Zyn::ZynDouble3DPointSequence& points() const { return points_; }
    void setPoints(const Zyn::ZynDouble3DPointSequence& points) { points_ = points; }

  private:
    Zyn::ZynDouble3DPointSequence points_;
};

// Parts that hand the view named markers keep the references they made, for their directions.
class MarkerPart : public RepProperty {
  public:
    // Stands in the order the references were kept, which the triad uses as the axis number. The
    // result refers to the part's own list, so the next forgetReferences empties it under a caller
    // that still holds it.
    const host::EntityReferenceSequence& ownReferences() const { return own_; }

  protected:
    // Belongs at the start of a tessellation. Without it a second build of the triad would leave
    // six references, and its finishedTessellation, which reads the first three, would send
    // directions to those of the earlier build.
    void forgetReferences() { own_.clear(); }
    // Appends without looking for duplicates. The order of the calls matters: the triad keeps x, y
    // and z in turn, and so finds them again at positions 0, 1 and 2.
    void keepReference(const host::EntityReference& entity) { own_.push_back(entity); }

  private:
    host::EntityReferenceSequence own_;
};

// A named marker at points, pointing one way: what the graph and the force or moment arrow share.
class DirectedMarkerPart : public MarkerPart {
  public:
    const std::string& markerName() const { return markerName_; }
    void setMarkerName(const std::string& name) { markerName_ = name; }
    const Zyn::ZynDouble3DPointSequence& points() const { return points_; }
    void setPoints(const Zyn::ZynDouble3DPointSequence& points) { points_ = points; }
    const Zyn::ZynDouble3DPoint& direction() const { return direction_; }
    // The vector is stored as given, neither normalised nor compared with the old one.
    void setDirection(const Zyn::ZynDouble3DPoint& direction) { direction_ = direction; }

  private:
    std::string markerName_;
    Zyn::ZynDouble3DPointSequence points_;
    // A marker whose owner has not set a direction yet points along x.
    Zyn::ZynDouble3DPoint direction_{1.0, 0.0, 0.0};
};

// One class serves for markers that look quite different, since name, colour, size and opacity are
// all inputs. The section preview makes both its grey square and its red arrow from it.
class GraphTesslation : public DirectedMarkerPart {
  public:
    GraphTesslation();

    Zyn::ZynResult_22_3 tessellate(host::EntityReferenceSequence& entities,
                                   Zyn::ZynSequence<host::GlyphTessRecord>& records) override;
    Zyn::ZynResult_22_3 getPointPrimitive(const host::EntityReference& entity, std::uint32_t& count,
                                          std::uint32_t& answered, Zyn::ZynSequence<std::uint32_t>& indices,
                                          host::GlyphPrimitiveStyle& style) override;
    std::uint32_t getAnchorPoints(Zyn::ZynFloat3DPointSequence& points) override;
    void finishedTessellation() override;

    float opacity() const { return opacity_; }
    // Takes the value without clamping it. The section preview passes 0.5 for its plane marker and
    // leaves the arrow at the initial 1.0.
    void setOpacity(float opacity) { opacity_ = opacity; }
    float markerSize() const { return markerSize_; }
    void setMarkerSize(float size) { markerSize_ = size; }

  private:
    float opacity_ = 1.0F;
    // The common marker size unless the owner sets another, as the section preview does with 120.
    float markerSize_ = glyphsize::Marker;
};

// Shares the stored inputs with GraphTesslation but adds a switch of its own. That switch is
// separate from the part's visibility, so an owner has two states to keep in mind.
class ForceMomentGraphTesslation : public DirectedMarkerPart {
  public:
    Zyn::ZynResult_22_3 tessellate(host::EntityReferenceSequence& entities,
                                   Zyn::ZynSequence<host::GlyphTessRecord>& records) override;
    Zyn::ZynResult_22_3 getPointPrimitive(const host::EntityReference& entity, std::uint32_t& count,
                                          std::uint32_t& answered, Zyn::ZynSequence<std::uint32_t>& indices,
                                          host::GlyphPrimitiveStyle& style) override;
    std::uint32_t getAnchorPoints(Zyn::ZynFloat3DPointSequence& points) override;
    void finishedTessellation() override;

    bool isEnabled() const { return enabled_; }
    void setEnabled(bool enabled) { enabled_ = enabled; }
    bool displayFlag() const { return displayFlag_; }
    void setDisplayFlag(bool flag) { displayFlag_ = flag; }
    const icu::UnicodeString& graphTypeKey() const { return graphTypeKey_; }
    void setGraphTypeKey(const icu::UnicodeString& key) { graphTypeKey_ = key; }

  private:
    // Off at first: a new arrow draws nothing until its owner calls setEnabled(true), even when
    // its points and direction are already there.
    bool enabled_ = false;
    bool displayFlag_ = false;
    icu::UnicodeString graphTypeKey_;
};

// The default axis colours of a triad.
inline constexpr std::uint32_t AxisRed = 0xff0000;
// Red lies in bits 16 to 23, green in bits 8 to 15 and blue in bits 0 to 7, with nothing above
// them. Shifting this value right by 8 therefore gives 0xff.
inline constexpr std::uint32_t AxisGreen = 0x00ff00;
inline constexpr std::uint32_t AxisBlue = 0x0000ff;

// Filled by position, as IdentityAxes does it, so swapping two members would silently swap two
// axes. Nothing here makes the vectors unit length or perpendicular; that is up to whoever sets
// them.
struct Axes {
    Zyn::ZynDouble3DPoint x;
    Zyn::ZynDouble3DPoint y;
    Zyn::ZynDouble3DPoint z;
};

// The identity frame.
inline constexpr Axes IdentityAxes{{1.0, 0.0, 0.0}, {0.0, 1.0, 0.0}, {0.0, 0.0, 1.0}};

// Three markers with consecutive object ids, starting at the part id. That offset is the only link
// between a piece and its axis, so the colour is found from the id alone.
class XYZAxisTesslation : public MarkerPart {
  public:
    XYZAxisTesslation();

    Zyn::ZynResult_22_3 tessellate(host::EntityReferenceSequence& entities,
                                   Zyn::ZynSequence<host::GlyphTessRecord>& records) override;
    Zyn::ZynResult_22_3 getPointPrimitive(const host::EntityReference& entity, std::uint32_t& count,
                                          std::uint32_t& answered, Zyn::ZynSequence<std::uint32_t>& indices,
                                          host::GlyphPrimitiveStyle& style) override;
    std::uint32_t getAnchorPoints(Zyn::ZynFloat3DPointSequence& points) override;
    // Sends the directions only at this point, because the references they go to are made in
    // tessellate.
    void finishedTessellation() override;

    bool plainFlag() const { return plain_; }
    // A plain triad loses the standard style flags. The outline flag is added separately and stays
    // for as long as the part is visible.
    void setPlainFlag(bool plain) { plain_ = plain; }
    const Zyn::ZynDouble3DPointSequence& points() const { return points_; }
    void setPoints(const Zyn::ZynDouble3DPointSequence& points) { points_ = points; }
    const Axes& axes() const { return axes_; }
    void setAxes(const Axes& axes) { axes_ = axes; }
    const std::string& markerName() const { return markerName_; }
    // One name for all three markers; they differ in direction and colour only. It is read while
    // the records are built, so a new name shows after the next tessellation.
    void setMarkerName(const std::string& name) { markerName_ = name; }
    void setAxisColors(std::uint32_t x, std::uint32_t y, std::uint32_t z);

  private:
    bool plain_ = false;
    Zyn::ZynDouble3DPointSequence points_;
    // Zero vectors until setAxes is called, unlike the constraint part, which starts from the
    // identity frame.
    Axes axes_{};
    std::string markerName_;
    // Indexed by the offset of the object id from the part id: 0 is x, 1 is y, 2 is z.
    std::uint32_t colors_[3] = {AxisRed, AxisGreen, AxisBlue};
};

// The one part here that answers for lines as well as points, since its line and its marker are
// separate pieces. Both answers index the same anchor points, so a change to the order of those
// touches both methods.
class AxisTesslation : public MarkerPart {
  public:
    Zyn::ZynResult_22_3 tessellate(host::EntityReferenceSequence& entities,
                                   Zyn::ZynSequence<host::GlyphTessRecord>& records) override;
    Zyn::ZynResult_22_3 getPointPrimitive(const host::EntityReference& entity, std::uint32_t& count,
                                          std::uint32_t& answered, Zyn::ZynSequence<std::uint32_t>& indices,
                                          host::GlyphPrimitiveStyle& style) override;
    Zyn::ZynResult_22_3 getLinePrimitive(const host::EntityReference& entity, std::uint32_t& count,
                                         Zyn::ZynSequence<std::uint32_t>& lineSizes,
                                         Zyn::ZynSequence<std::uint32_t>& indices,
                                         host::GlyphPrimitiveStyle& style) override;
    std::uint32_t getAnchorPoints(Zyn::ZynFloat3DPointSequence& points) override;
    void finishedTessellation() override;

    const Zyn::ZynDouble3DPointSequence& firstEnd() const { return firstEnd_; }
    void setFirstEnd(const Zyn::ZynDouble3DPointSequence& points) { firstEnd_ = points; }
    const Zyn::ZynDouble3DPointSequence& secondEnd() const { return secondEnd_; }
    void setSecondEnd(const Zyn::ZynDouble3DPointSequence& points) { secondEnd_ = points; }
    const Zyn::ZynDouble3DPointSequence& midpoints() const { return midpoints_; }
    void setMidpoints(const Zyn::ZynDouble3DPointSequence& points) { midpoints_ = points; }
    const Zyn::ZynDouble3DPoint& vector() const { return vector_; }
    void setVector(const Zyn::ZynDouble3DPoint& vector) { vector_ = vector; }
    const std::string& markerName() const { return markerName_; }
    void setMarkerName(const std::string& name) { markerName_ = name; }

  private:
    Zyn::ZynDouble3DPointSequence firstEnd_;
    Zyn::ZynDouble3DPointSequence secondEnd_;
    // Kept apart from the ends, whose setters leave it unchanged. An owner that moves an end has
    // to set this as well.
    Zyn::ZynDouble3DPointSequence midpoints_;
    // Also an input of its own: setting the two ends does not derive it, and it is zero until
    // setVector is called.
    Zyn::ZynDouble3DPoint vector_{};
    std::string markerName_;
};

// Combines a code for the held components with a frame and points. Changing any of these is three
// separate calls, so the owner makes them all before it asks for a refresh.
class ConstraintComponentTesslation : public MarkerPart {
  public:
    // Every component held.
    static constexpr std::uint32_t AllHeld = 123456;

    Zyn::ZynResult_22_3 tessellate(host::EntityReferenceSequence& entities,
                                   Zyn::ZynSequence<host::GlyphTessRecord>& records) override;
    Zyn::ZynResult_22_3 getPointPrimitive(const host::EntityReference& entity, std::uint32_t& count,
                                          std::uint32_t& answered, Zyn::ZynSequence<std::uint32_t>& indices,
                                          host::GlyphPrimitiveStyle& style) override;
    std::uint32_t getAnchorPoints(Zyn::ZynFloat3DPointSequence& points) override;
    void finishedTessellation() override;

    std::uint32_t components() const { return components_; }
    // Replaces the whole code and does not add to the components already held. The value has the
    // form of AllHeld and is stored unchecked.
    void setComponents(std::uint32_t code) { components_ = code; }
    bool keepsStyle() const { return keepStyle_; }
    void setKeepStyle(bool keep) { keepStyle_ = keep; }
    const Axes& axes() const { return axes_; }
    void setAxes(const Axes& axes) { axes_ = axes; }
    const Zyn::ZynDouble3DPointSequence& points() const { return points_; }
    void setPoints(const Zyn::ZynDouble3DPointSequence& points) { points_ = points; }

  private:
    std::uint32_t components_ = AllHeld;
    bool keepStyle_ = false;
    // Starts usable, so an owner that works in the global frame need not call setAxes.
    Axes axes_ = IdentityAxes;
    Zyn::ZynDouble3DPointSequence points_;
};

}  // namespace drovek::vorla::plugin::modeling
