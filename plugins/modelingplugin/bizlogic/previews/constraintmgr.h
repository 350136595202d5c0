#pragma once
// The preview of the displacement-constraint tool: spider, markers, the glyph of the constraint's
// kind along the Z axis, a triad, and for a general constraint the glyph of the components it holds
// in place of the single glyph.

#include "plugins/modelingplugin/bizlogic/previews/previewmanager.h"

namespace drovek::vorla::plugin::modeling {

class ConstraintMgr : public PreviewManager {
  public:
    // The kinds of constraint the tool passes.
    enum Kind : std::uint32_t { General = 0, Axial = 1, Symmetry = 3, Pinned = 4, Clamped = 5 };

    // Makes layer, group and five fresh parts; the parts of an earlier build are freed.
    void build() override;
    // Takes layer and group off the browser and frees the parts.
    void tearDown() override;

    void setColor(std::uint32_t rgb);
    // Chooses the constraint glyph, and whether the component glyph stands in for it.
    void constraintGlyphMarkerName(const std::uint32_t& kind);
    // The held components as their code (123456 holds all six).
    void setComponents(std::uint32_t code);

    void updateSpider(bool setVisible, bool visible);
    void updateMaker(bool setVisible, bool visible);
    // Draws again the constraint glyph, the triad and the component glyph; nothing unless all three
    // exist.
    void updateParts(bool setVisible, bool visible);
    // Empties both point lists and hides the spider and the markers.
    void clearPoints();

    bool isGeneralMode() const { return general_; }
    SpiderTesslation* spider() const { return points_.spider.get(); }
    PointsTesslation* maker() const { return points_.maker.get(); }
    GraphTesslation* mainGraph() const { return mainGraph_.get(); }
    XYZAxisTesslation* axisGraph() const { return axisGraph_.get(); }
    ConstraintComponentTesslation* component() const { return component_.get(); }

  private:
    void releaseParts();

    bool general_ = false;
    SpiderAndMarkers points_;
    PartSlot<GraphTesslation> mainGraph_;
    PartSlot<XYZAxisTesslation> axisGraph_;
    PartSlot<ConstraintComponentTesslation> component_;
};

}  // namespace drovek::vorla::plugin::modeling
