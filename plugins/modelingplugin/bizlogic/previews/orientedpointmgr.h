#pragma once
// The previews of tools that place an oriented point object: a spider from the point to the picked
// region, markers on the region, the object's glyph at the point along its Z axis and a triad of its
// axes. The coordinate-system tool and the interface-point tool each show one.

#include "plugins/modelingplugin/bizlogic/previews/previewmanager.h"

namespace drovek::vorla::plugin::modeling {

class OrientedPointMgr : public PreviewManager {
  public:
    // Takes layer and group off the browser and frees the parts.
    void tearDown() override;

    void setColor(std::uint32_t rgb) { points_.setColor(rgb); }
    void updateSpider(bool setVisible, bool visible);
    void updateMaker(bool setVisible, bool visible);
    // Empties the points and hides every part.
    void clear();

    SpiderTesslation* spider() const { return points_.spider.get(); }
    PointsTesslation* maker() const { return points_.maker.get(); }
    GraphTesslation* mainGraph() const { return mainGraph_.get(); }
    XYZAxisTesslation* axisGraph() const { return axisGraph_.get(); }

  protected:
    enum PartId : std::uint32_t { SpiderId = 1, MakerId = 2, MainGraphId = 3, AxisGraphId = 4 };

    // Makes layer, group and fresh parts; the glyph and the triad come set up by the caller.
    void buildParts(std::unique_ptr<GraphTesslation> glyph, std::unique_ptr<XYZAxisTesslation> triad);
    // The glyph at the point along Z and the triad of the axes; false unless both exist.
    bool placeGlyphs(bool setVisible, bool visible);

    SpiderAndMarkers points_;
    PartSlot<GraphTesslation> mainGraph_;
    PartSlot<XYZAxisTesslation> axisGraph_;
};

// The coordinate-system tool's preview: the system's triad in red, green and light blue, and a glyph
// that tells a cylindrical or spherical system.
class CoordinateSystemMgr : public OrientedPointMgr {
  public:
    // The kinds of system the glyph tells apart.
    enum Type : std::uint32_t { Rectangular = 0, Cylindrical = 1, Spherical = 2 };

    // Fresh parts, and the identity as the axes.
    void build() override;
    // The glyph's marker by the kind of system; a rectangular one has none.
    void setCoordinateSystemType(std::uint32_t type);
    // A rectangular system's glyph has nothing to draw: the view is told so.
    void updateGraphs(bool setVisible, bool visible);
};

// The interface-point tool's preview.
class InterfacePointMgr : public OrientedPointMgr {
  public:
    void build() override;
    void updateGraphs(bool setVisible, bool visible);
};

}  // namespace drovek::vorla::plugin::modeling
