#pragma once
// The glyph a tool shows at the cursor while it runs (the pressure arrow, the point-mass sphere): one
// per channel, drawing the marker a tool hands it, placed by a 4x4 matrix. The marker adapters are
// the host's glyph providers for those markers. The scene draws a glyph while it is visible.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "framework/bindings/zynpoint3d.h"
#include "host/api/base/utmposition.h"
#include "host/api/display/manipulatormarker.h"

namespace host {

class PreviewGlyph {
  public:
    // The glyph of a channel (0 and 1 are used), made on first use for the live host.
    static PreviewGlyph* instance(int channel);
    static void startFresh();

    explicit PreviewGlyph(int channel);
    ~PreviewGlyph();
    PreviewGlyph(const PreviewGlyph&) = delete;
    PreviewGlyph& operator=(const PreviewGlyph&) = delete;

    // The marker stays the caller's; the glyph borrows it.
    void setMarker(ManipulatorMarker* marker);
    void setVisible(bool visible);
    // Sixteen numbers, row by row; fewer leave the placement as it was.
    void setMatrix(const std::vector<float>& matrix);
    // Asks the scene to draw the glyph again.
    void update();
    // Forgets the marker and the placement, and hides the glyph.
    void clean();

    int channel() const { return channel_; }
    ManipulatorMarker* marker() const { return marker_; }
    bool isVisible() const { return visible_; }
    const std::vector<float>& matrix() const { return matrix_; }
    int updates() const { return updates_; }
    std::string describe() const;

  private:
    void attach();

    int channel_;
    ManipulatorMarker* marker_ = nullptr;
    bool visible_ = false;
    std::vector<float> matrix_;
    int updates_ = 0;
    struct Entity;
    std::unique_ptr<Entity> entity_;
};

// A marker the host draws: anchor points, lines between them and named display markers at some of
// them. Tessellation takes the manipulator lock and returns holding it, as every glyph part does.
class HostMarker : public ManipulatorMarker {
  public:
    std::uint32_t takeChangeState() override;
    std::uint32_t getAnchorPoints(Zyn::ZynFloat3DPointSequence& points) override;
    Zyn::ZynResult_22_3 tessellate(EntityReferenceSequence& entities,
                                   Zyn::ZynSequence<GlyphTessRecord>& records) override;
    Zyn::ZynResult_22_3 getPointPrimitive(const EntityReference& entity, std::uint32_t& count,
                                          std::uint32_t& answered, Zyn::ZynSequence<std::uint32_t>& indices,
                                          GlyphPrimitiveStyle& style) override;
    Zyn::ZynResult_22_3 getLinePrimitive(const EntityReference& entity, std::uint32_t& count,
                                         Zyn::ZynSequence<std::uint32_t>& lineSizes,
                                         Zyn::ZynSequence<std::uint32_t>& indices,
                                         GlyphPrimitiveStyle& style) override;
    void hide() override { visible_ = false; }

  protected:
    // The size of a display marker the host draws, in pixels.
    static constexpr float DefaultMarkerSize = 6.0F;

    struct Shape {
        std::vector<Zyn::ZynDouble3DPoint> points;
        std::vector<std::pair<std::uint32_t, std::uint32_t>> lines;
        std::string markerName;
        std::uint32_t markerAt = 0;
        float markerSize = DefaultMarkerSize;
    };
    // The marker's shape in model space.
    virtual Shape shape() const = 0;
    void changed() { state_ = static_cast<std::uint32_t>(GlyphChangeState::Changed); }
    std::uint32_t typeId_ = 0;

  private:
    std::uint32_t state_ = static_cast<std::uint32_t>(GlyphChangeState::Changed);
    bool visible_ = true;
    Shape drawn_;
};

// The pressure arrow: along the glyph's z axis, ending at its origin.
class PressurePreviewMarkerAdapter {
  public:
    PressurePreviewMarkerAdapter();
    ~PressurePreviewMarkerAdapter();
    ManipulatorMarker* getMarker();

  private:
    class Marker;
    std::unique_ptr<Marker> marker_;
};

// The point-mass sphere with its axes, at a location and turned by an orientation.
class PointMassPreviewMarkerAdapter {
  public:
    PointMassPreviewMarkerAdapter();
    ~PointMassPreviewMarkerAdapter();
    void setLocation(const Zyn::ZynDouble3DPoint& location);
    void setOrientation(const Matrix3& orientation);
    const UTMPosition& placement() const;
    ManipulatorMarker* getMarker();

  private:
    class Marker;
    std::unique_ptr<Marker> marker_;
};

}  // namespace host
