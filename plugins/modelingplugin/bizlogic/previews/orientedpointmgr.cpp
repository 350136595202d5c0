/*
 * Builds and updates the previews of an oriented point: spider, markers, glyph and axis triad.
 * Each manager's build sets up its own glyph and triad and hands them to buildParts, which makes
 * the layer and attaches all parts. Updates then copy the shared points and axes into the parts
 * through placeGlyphs, after which each manager triggers the redraw in its own way. Until build
 * has succeeded the graph updates do nothing.
 */
#include "plugins/modelingplugin/bizlogic/previews/orientedpointmgr.h"

namespace drovek::vorla::plugin::modeling {

namespace {

constexpr std::uint32_t SystemGlyphColor = 0xbebebe;
constexpr float SystemGlyphOpacity = 0.2F;
constexpr float SystemGlyphSize = 20.0F;
constexpr std::uint32_t SystemAxisX = 0xff0000;
constexpr std::uint32_t SystemAxisY = 0x00ff00;
constexpr std::uint32_t SystemAxisZ = 0x00a9ff;
const char* const SystemAxisMarker = "DisplayMarker_Coordinate_AxisZ";
const char* const CylindricalMarker = "DisplayMarker_Coordinate_Cylindrical_Glyph";
const char* const SphericalMarker = "DisplayMarker_Coordinate_Spherical_Glyph";

constexpr std::uint32_t InterfacePointColor = 0xff00ff;
constexpr float InterfacePointSize = 32.0F;
const char* const InterfacePointMarker = "DisplayMarkerIntefacePoint";

}  // namespace

// Takes ownership of both parts. If the base class ends up without a layer, they are destroyed on
// return and nothing is attached.
void OrientedPointMgr::buildParts(std::unique_ptr<GraphTesslation> glyph,
                                  std::unique_ptr<XYZAxisTesslation> triad) {
    PreviewManager::build();
    if (!layerEntity()) {
        return;
    }
    addSpiderAndMarkers(points_, SpiderId, MakerId);
    // Each slot is filled before addPart receives it, so the part being attached is the new one.
    mainGraph_.replace(std::move(glyph));
    addPart(MainGraphId, u"MainGraph", mainGraph_);
    axisGraph_.replace(std::move(triad));
    addPart(AxisGraphId, u"XYZGraph", axisGraph_);
}

void OrientedPointMgr::tearDown() {
    // The base class takes the layer and group off the browser while the parts still exist; they
    // are freed only afterwards.
    PreviewManager::tearDown();
    points_.release();
    mainGraph_.release();
    axisGraph_.release();
}

void OrientedPointMgr::updateSpider(bool setVisible, bool visible) {
    // The spider joins the point to the region and needs both point sets, while the markers use
    // the region's points alone.
    points_.updateSpider(primary_, secondary_, setVisible, visible);
}

void OrientedPointMgr::updateMaker(bool setVisible, bool visible) {
    points_.updateMaker(secondary_, setVisible, visible);
}

bool OrientedPointMgr::placeGlyphs(bool setVisible, bool visible) {
    if (!mainGraph_ || !axisGraph_) {
        return false;
    }
    // With setVisible false the parts keep their visibility and the visible argument is ignored.
    if (setVisible) {
        mainGraph_->setVisible(visible);
        axisGraph_->setVisible(visible);
    }
    // From here on data is only handed over; the caller has to refresh or update the nodes for it
    // to reach the view.
    mainGraph_->setDirection(axes_.z);
    mainGraph_->setPoints(primary_);
    axisGraph_->setPoints(primary_);
    axisGraph_->setAxes(axes_);
    return true;
}

void OrientedPointMgr::clear() {
    // The points are emptied first because the updates below read them, so the parts are hidden
    // and lose their old geometry together.
    secondary_.clear();
    primary_.clear();
    updateMaker(true, false);
    updateSpider(true, false);
    // The result guards the dereferences below: clearing before build or after tearDown skips the
    // refresh.
    if (placeGlyphs(true, false)) {
        refresh(*mainGraph_, mainGraph_.entity, false, false);
        refresh(*axisGraph_, axisGraph_.entity, false, false);
    }
}

void CoordinateSystemMgr::build() {
    auto glyph = std::make_unique<GraphTesslation>();
    glyph->setColor(SystemGlyphColor);
    glyph->setOpacity(SystemGlyphOpacity);
    glyph->setMarkerSize(SystemGlyphSize);
    auto triad = std::make_unique<XYZAxisTesslation>();
    triad->setAxisColors(SystemAxisX, SystemAxisY, SystemAxisZ);
    triad->setMarkerName(SystemAxisMarker);
    buildParts(std::move(glyph), std::move(triad));
    // The axes are reset only when a layer exists, and before it is shown, so the triad does not
    // start from an earlier system's orientation.
    if (layerEntity()) {
        axes_ = IdentityAxes;
        showLayer();
    }
}

void CoordinateSystemMgr::setCoordinateSystemType(std::uint32_t type) {
    if (!mainGraph_) {
        return;
    }
    switch (type) {
        case Cylindrical:
            mainGraph_->setMarkerName(CylindricalMarker);
            break;
        case Spherical:
            mainGraph_->setMarkerName(SphericalMarker);
            break;
        // Rectangular and unknown types both end up with an empty marker name, which updateGraphs
        // reads as nothing to draw. The new marker takes effect at the next updateGraphs, as no
        // node is updated here.
        default:
            mainGraph_->setMarkerName({});
            break;
    }
}

void CoordinateSystemMgr::updateGraphs(bool setVisible, bool visible) {
    if (!placeGlyphs(setVisible, visible)) {
        return;
    }
    // After Cylindrical the name is set and the glyph counts as changed; after Rectangular it is
    // empty and only the triad is drawn. Both states have to be set before the nodes are updated.
    mainGraph_->setChangeState(mainGraph_->markerName().empty() ? changestate::NothingToDraw
                                                                : changestate::Changed);
    axisGraph_->markChanged();
    updateNode(mainGraph_.entity);
    updateNode(axisGraph_.entity);
}

void InterfacePointMgr::build() {
    auto glyph = std::make_unique<GraphTesslation>();
    glyph->setColor(InterfacePointColor);
    glyph->setMarkerSize(InterfacePointSize);
    glyph->setMarkerName(InterfacePointMarker);
    // The triad keeps its default colors and marker, and the axes are not reset here as they are
    // for a coordinate system.
    buildParts(std::move(glyph), std::make_unique<XYZAxisTesslation>());
    if (layerEntity()) {
        showLayer();
    }
}

void InterfacePointMgr::updateGraphs(bool setVisible, bool visible) {
    if (!placeGlyphs(setVisible, visible)) {
        return;
    }
    // No empty-marker case is needed: build gives this glyph its marker name, and nothing in this
    // class removes it.
    refresh(*mainGraph_, mainGraph_.entity, false, false);
    refresh(*axisGraph_, axisGraph_.entity, false, false);
}

}  // namespace drovek::vorla::plugin::modeling
