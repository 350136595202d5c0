#pragma once
// The preview of the force/moment and the enforced-motion tools: a spider from the remote point to
// the picked points, a marker on every picked point, the force and the moment arrows and a triad at
// the anchor. The tools build it with their graph keys and marker names when they start.

#include <unicode/unistr.h>

#include <string>

#include "plugins/modelingplugin/bizlogic/previews/previewmanager.h"

namespace drovek::vorla::plugin::modeling {

class ForceMomentMgr : public PreviewManager {
  public:
    // Makes layer, group and the five parts; the graphs are lit in the size of their keys.
    void build(const icu::UnicodeString& forceKey, const icu::UnicodeString& momentKey,
               const icu::UnicodeString& axisKey, const std::string& forceMarker,
               const std::string& momentMarker);
    using PreviewManager::build;
    // Takes layer and group off the browser and frees the parts, so their glyphs go from the view.
    void tearDown() override;

    void setForceVector(const Zyn::ZynDouble3DPoint& vector) { force_ = vector; }
    void setMomentVector(const Zyn::ZynDouble3DPoint& vector) { moment_ = vector; }
    // Spider colour (white draws it highlighted) and marker colour.
    void setColor(std::uint32_t rgb);
    // Which arrows are drawn: each graph takes its marker name and is enabled or not.
    void setGraphNames(bool forceEnabled, bool momentEnabled);
    void setGraphsFlag(bool flag);

    void updateSpiderPoints(bool setVisible, bool visible);
    void updateMaker(bool setVisible, bool visible);
    void updateForceMomentGraphs(bool setVisible, bool visible);
    // Draws again only the graph the key names, shown or hidden.
    void updateGraphs(const icu::UnicodeString& typeKey, bool visible);
    // Empties the points and hides every part.
    void clear();

    SpiderTesslation* spider() const { return points_.spider.get(); }
    PointsTesslation* maker() const { return points_.maker.get(); }
    ForceMomentGraphTesslation* forceGraph() const { return forceGraph_.get(); }
    ForceMomentGraphTesslation* momentGraph() const { return momentGraph_.get(); }
    XYZAxisTesslation* axisGraph() const { return axisGraph_.get(); }

  private:
    void refreshGraph(PartSlot<ForceMomentGraphTesslation>& graph, const Zyn::ZynDouble3DPoint& vector,
                      bool setVisible, bool visible);
    void refreshAxisGraph(bool setVisible, bool visible);
    void releaseParts();

    Zyn::ZynDouble3DPoint force_{};
    Zyn::ZynDouble3DPoint moment_{};
    SpiderAndMarkers points_;
    PartSlot<ForceMomentGraphTesslation> forceGraph_;
    PartSlot<ForceMomentGraphTesslation> momentGraph_;
    PartSlot<XYZAxisTesslation> axisGraph_;
    icu::UnicodeString forceKey_;
    icu::UnicodeString momentKey_;
    std::string forceMarker_;
    std::string momentMarker_;
};

}  // namespace drovek::vorla::plugin::modeling
