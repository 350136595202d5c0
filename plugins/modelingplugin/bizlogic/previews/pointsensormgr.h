#pragma once
// The point-sensor tool's preview: a marker on the sensor point, the sensor's glyph along its frame's
// Z axis, a triad of the frame, and a text label beside the point.

#include <unicode/unistr.h>

#include "host/api/display/previewrecords.h"
#include "plugins/modelingplugin/bizlogic/previews/previewmanager.h"

namespace drovek::vorla::plugin::modeling {

class PointSensorMgr : public PreviewManager {
  public:
    // Makes layer, group and the three parts; those of an earlier build are freed.
    void buildParts();
    // Takes layer and group off the browser, frees the parts and takes the label away.
    void tearDown() override;

    void setFrame(const Zyn::ZynDouble3DPoint& x, const Zyn::ZynDouble3DPoint& y,
                  const Zyn::ZynDouble3DPoint& z) {
        axes_ = {x, y, z};
    }
    // The marker's colour.
    void setColor(std::uint32_t rgb);
    // The glyph of a sensor being edited or made.
    void setEditingMarker(bool editing);
    // The text the label shows from the next `updateLabel(true)` on.
    void setLabel(const icu::UnicodeString& text) { label_ = text; }

    void updateMaker(bool setVisible, bool visible);
    void updateGraphs(bool setVisible, bool visible);
    // Shows the label beside the first sensor point (made, moved, or made again when its text
    // changed), or takes it away.
    void updateLabel(bool show);
    void clear();

    PointsTesslation* maker() const { return maker_.get(); }
    GraphTesslation* mainGraph() const { return mainGraph_.get(); }
    XYZAxisTesslation* axisGraph() const { return axisGraph_.get(); }
    bool hasLabel() const { return static_cast<bool>(labelAdapter_); }

  private:
    void createLabel(const Zyn::ZynFloat3DPoint& position);
    void moveLabel(const Zyn::ZynFloat3DPoint& position);
    void removeLabel();

    Zyn::ZynSmartPointer<host::IDisplay3DPreviewAdapterInterface> labelAdapter_;
    PartSlot<PointsTesslation> maker_;
    icu::UnicodeString label_;
    PartSlot<GraphTesslation> mainGraph_;
    PartSlot<XYZAxisTesslation> axisGraph_;
    // The text of the label shown.
    icu::UnicodeString shownLabel_;
};

}  // namespace drovek::vorla::plugin::modeling
