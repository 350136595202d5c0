/*
 * Builds and drives a preview out of three glyph parts and a text label, all placed from the
 * shared secondary_ points and axes_. buildParts comes first: it attaches the parts hidden, and
 * the update calls then copy the stored points and axes into them and refresh them. The label
 * takes another path, through the display data manager and an adapter held here, so it is made,
 * moved and removed apart from the layer. Setters on the manager change nothing on screen until an
 * update call follows.
 */
#include "plugins/modelingplugin/bizlogic/previews/pointsensormgr.h"

#include "host/api/base/servicehelper.h"
#include "host/api/camera/pluginmath.h"
#include "host/api/display/zynidisplay3ddatamanagerinterface.h"

namespace drovek::vorla::plugin::modeling {

namespace {

// addPart writes these numbers to both the part and its preview entity, so they must differ within
// this manager.
enum PartId : std::uint32_t { MakerId = 2, MainGraphId = 3, AxisGraphId = 4 };

constexpr std::uint32_t GlyphColor = 0xff00ff;
const char* const EditingMarker = "DisplayMarkerPointSensor_Preview_Editing_WorkingSet";
const char* const WorkingMarker = "DisplayMarkerPointSensor_Preview_WorkingSet";
// The label stands this many pixels right of and above the point on screen.
constexpr int LabelOffset = 22;

// How the label's text is drawn.
const char* const LabelFont = "Arial";
constexpr std::uint32_t LabelFontSize = 8;
constexpr std::uint16_t LabelColor = 0xFFFF;
constexpr std::uint8_t LabelAlpha = 0xFF;

// The model point a label beside `point` stands at.
Zyn::ZynFloat3DPoint labelPosition(const Zyn::ZynFloat3DPoint& point) {
    float x = 0.0F;
    float y = 0.0F;
    (void)host::PluginMath::modelPoint2ScreenPoint(point, x, y);
    // The offset is applied in whole pixels after the fraction is cut off: a point at screen
    // (100.7, 200.2) gives (122, 178), which is turned back into a model point.
    return host::PluginMath::mousePoint(static_cast<int>(x) + LabelOffset, static_cast<int>(y) - LabelOffset);
}

}  // namespace

void PointSensorMgr::buildParts() {
    PreviewManager::build();
    // An empty layer means the base build got no entity to attach to, so no parts are made.
    if (!layerEntity()) {
        return;
    }
    maker_.replace();
    addPart(MakerId, u"Maker", maker_);
    mainGraph_.replace()->setColor(GlyphColor);
    addPart(MainGraphId, u"MainGraph", mainGraph_);
    axisGraph_.replace();
    addPart(AxisGraphId, u"XYZGraph", axisGraph_);
    showLayer();
}

void PointSensorMgr::tearDown() {
    PreviewManager::tearDown();
    maker_.release();
    mainGraph_.release();
    axisGraph_.release();
    // The label is not a child of the group, so taking the layer away does not remove it.
    removeLabel();
}

// Recolours the marker alone; the main graph keeps GlyphColor. The colour is only stored, so
// updateMaker has to follow.
void PointSensorMgr::setColor(std::uint32_t rgb) {
    if (maker_) {
        maker_->setColor(rgb);
    }
}

void PointSensorMgr::setEditingMarker(bool editing) {
    if (mainGraph_) {
        mainGraph_->setMarkerName(editing ? EditingMarker : WorkingMarker);
    }
}

void PointSensorMgr::updateMaker(bool setVisible, bool visible) {
    if (!maker_) {
        return;
    }
    maker_->setPoints(secondary_);
    refresh(*maker_, maker_.entity, setVisible, visible);
}

void PointSensorMgr::updateGraphs(bool setVisible, bool visible) {
    if (mainGraph_) {
        // The glyph points along the frame's Z axis, so the axes must be set before this call.
        mainGraph_->setDirection(axes_.z);
        mainGraph_->setPoints(secondary_);
        refresh(*mainGraph_, mainGraph_.entity, setVisible, visible);
    }
    if (axisGraph_) {
        axisGraph_->setPoints(secondary_);
        axisGraph_->setAxes(axes_);
        refresh(*axisGraph_, axisGraph_.entity, setVisible, visible);
    }
}

void PointSensorMgr::updateLabel(bool show) {
    if (!show) {
        removeLabel();
        return;
    }
    // Without a point there is nowhere to put the label; one already shown stays as it is.
    if (secondary_.empty()) {
        return;
    }
    const auto position = labelPosition(toFloat(secondary_.begin()[0]));
    if (labelAdapter_ && shownLabel_ != label_) {
        // The view cannot change the text of a label it shows: a label whose text is out of date
        // (the channels were switched while it stood) is made again with the new one.
        removeLabel();
    }
    if (labelAdapter_) {
        moveLabel(position);
    } else {
        createLabel(position);
    }
}

void PointSensorMgr::createLabel(const Zyn::ZynFloat3DPoint& position) {
    const Zyn::ZynSmartPointer<host::ZynIDisplay3DDataManagerInterface> manager(
        host::ServiceHelper::getDisplayDataManager());
    if (!manager) {
        return;
    }
    host::D3DPreviewTessData text;
    text.labels.push_back(label_);
    text.firstIndexList.push_back(0);
    text.thirdList.push_back(0);
    (void)manager->createAttributesAdapter(text);
    if (text.attributes) {
        text.attributes->setStyle(0);
    }
    host::PreviewDisplayRecord record;
    record.points.push_back(position);
    record.records.push_back(text);
    record.textFlag = 1;
    record.fontName = LabelFont;
    record.fontSize = LabelFontSize;
    record.textColor = LabelColor;
    record.textAlpha = LabelAlpha;
    record.textShown = 1;
    (void)manager->create3DPreview(record, labelAdapter_);
    if (labelAdapter_) {
        // Remembered only once an adapter exists, so a failed creation is tried again by the next
        // updateLabel(true).
        shownLabel_ = label_;
        (void)labelAdapter_->setVisible(true);
    }
}

// Index 0 is the single point createLabel put in the record. The adapter must exist; updateLabel
// tests it first.
void PointSensorMgr::moveLabel(const Zyn::ZynFloat3DPoint& position) {
    (void)labelAdapter_->replacePoints(Zyn::ZynSequence<std::uint32_t>{0},
                                       Zyn::ZynFloat3DPointSequence{position});
    (void)labelAdapter_->setVisible(true);
}

void PointSensorMgr::removeLabel() {
    if (labelAdapter_) {
        (void)labelAdapter_->remove();
        // Emptying the pointer makes hasLabel() false and sends the next updateLabel(true) to
        // createLabel.
        labelAdapter_ = Zyn::ZynSmartPointer<host::IDisplay3DPreviewAdapterInterface>();
    }
}

void PointSensorMgr::clear() {
    // Emptied before the updates, so that the parts are hidden and also lose their old points. The
    // axes and the label text are kept.
    secondary_.clear();
    updateMaker(true, false);
    updateGraphs(true, false);
    removeLabel();
}

}  // namespace drovek::vorla::plugin::modeling
