// The glyphs drawn at points: a frame's three axes, and markers of one type.

#include "host/api/display/jointpreviews.h"
#include "host/display/displayentity.h"

namespace host::displayentity {

namespace {

class AxesDisplay final : public DisplayEntity<IAxesDisplayEntityInterface> {
  public:
    using DisplayEntity::DisplayEntity;
    void setOrigin(const Zyn::ZynFloat3DPoint& origin) override {
        shown_.origin = {origin.x, origin.y, origin.z};
    }
    void setAxes(const Zyn::ZynFloat3DPoint& x, const Zyn::ZynFloat3DPoint& y,
                 const Zyn::ZynFloat3DPoint& z) override {
        shown_.axes = {{x.x, x.y, x.z}, {y.x, y.y, y.z}, {z.x, z.y, z.z}};
    }

  private:
    // The origin and the tips of the three unit axes.
    std::vector<Zyn::ZynFloat3DPoint> compute() override {
        const auto& o = shown_.origin;
        std::vector<Zyn::ZynFloat3DPoint> points{toFloat(o)};
        for (const auto& axis : shown_.axes) {
            points.push_back(toFloat({o.x + axis.x, o.y + axis.y, o.z + axis.z}));
        }
        return points;
    }
};

// Markers of one type at points; it shows the points.
class MarkerDisplay final : public DisplayEntity<IMarkerDisplayEntityInterface> {
  public:
    MarkerDisplay(const icu::UnicodeString& type, const icu::UnicodeString& name)
        : DisplayEntity(type, name) {
        shown_.pickedAs =
            EntityReference(EntityTypeID(type).typeID(), static_cast<std::int64_t>(getInstanceID()));
    }
    void clearMarkers() override {
        markers_.clear();
        shown_.glyphs.clear();
    }
    void addGlyphs(const MarkerGlyphSet& glyphs) override { shown_.glyphs.push_back(glyphs); }
    void setReference(const EntityReference& reference) override { shown_.standsFor = reference; }
    // A marker is known to the view by its type and its own number, so that it can be emphasised.
    EntityReference getEntityReference() override { return shown_.pickedAs; }
    void setMarkers(const icu::UnicodeString& type, std::int32_t style, float size, const GlyphColour& colour,
                    const Zyn::ZynSequence<Zyn::ZynFloat3DPoint>& points) override {
        markerType_ = type;
        style_ = style;
        size_ = size;
        colour_ = colour;
        markers_.assign(points.begin(), points.end());
    }
    bool getMarkerPoint(std::uint32_t index, Zyn::ZynFloat3DPoint& point) override {
        if (index >= markers_.size()) {
            return false;
        }
        point = markers_[index];
        return true;
    }

  private:
    std::vector<Zyn::ZynFloat3DPoint> compute() override { return markers_; }

    icu::UnicodeString markerType_;
    std::int32_t style_ = 0;
    float size_ = 0.0F;
    GlyphColour colour_;
    std::vector<Zyn::ZynFloat3DPoint> markers_;
};

}  // namespace

EntityPointer makeAxesDisplay(const icu::UnicodeString& type, const icu::UnicodeString& name) {
    return EntityPointer(static_cast<IEntityInterface*>(new AxesDisplay(type, name)));
}

EntityPointer makeMarkerDisplay(const icu::UnicodeString& type, const icu::UnicodeString& name) {
    return EntityPointer(static_cast<IEntityInterface*>(new MarkerDisplay(type, name)));
}

}  // namespace host::displayentity
