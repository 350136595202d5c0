/*
 * Manages the parts of the displacement-constraint preview: spider and markers in points_, a main
 * glyph, a triad and a component glyph. The kind sets general_, and updateParts uses it to give
 * the constraint's points to either the main glyph or the component glyph, never both. Setters
 * only store values or pass them to a part; the update methods push points and axes out and
 * redraw, so they have to follow a change.
 */
#include "plugins/modelingplugin/bizlogic/previews/constraintmgr.h"

#include "host/api/display/highlightmanager.h"
#include "host/api/keys/constraints.h"

namespace drovek::vorla::plugin::modeling {

namespace {

enum PartId : std::uint32_t { SpiderId = 1, MakerId = 2, MainGraphId = 3, AxisGraphId = 4, ComponentId = 5 };

constexpr std::uint32_t GraphColor = 0xff00ff;
constexpr double ComponentHighlightSize = 100.0;

// Clamped has no case of its own and takes the fixed glyph through the default, as does a number
// outside the enum such as 2.
const char* markerOfKind(std::uint32_t kind) {
    switch (kind) {
        case ConstraintMgr::General:
            return "DisplayMarker_GeneralConstraint_Glyph";
        case ConstraintMgr::Axial:
            return "DisplayMarker_AxialConstraint_Glyph";
        case ConstraintMgr::Symmetry:
            return "DisplayMarker_SymmetryConstraint_Glyph";
        case ConstraintMgr::Pinned:
            return "DisplayMarker_SphericalConstraint_Glyph";
        default:
            return "DisplayMarker_FixedConstraint_Glyph";
    }
}

}  // namespace

void ConstraintMgr::build() {
    PreviewManager::build();
    if (!layerEntity()) {
        return;
    }
    addSpiderAndMarkers(points_, SpiderId, MakerId);
    mainGraph_.replace()->setColor(GraphColor);
    addPart(MainGraphId, u"MainGraph", mainGraph_);
    axisGraph_.replace();
    addPart(AxisGraphId, u"XYZGraph", axisGraph_);
    component_.replace();
    addPart(ComponentId, u"Component", component_);
    // The size is registered under the entity type name, not for this one part.
    host::HighlightManager::instance().setHighlightNodeSize(
        icu::UnicodeString(host::entitytype::PreviewGraphConstraintComponents), ComponentHighlightSize);
    showLayer();
}

void ConstraintMgr::tearDown() {
    PreviewManager::tearDown();
    releaseParts();
}

void ConstraintMgr::releaseParts() {
    points_.release();
    mainGraph_.release();
    axisGraph_.release();
    component_.release();
}

// Reaches the spider and markers only. The main glyph keeps the colour given in build, and the
// component glyph draws in its own magenta.
void ConstraintMgr::setColor(std::uint32_t rgb) {
    points_.setColor(rgb);
}

// general_ is recorded even before build, while the marker name needs an existing main glyph. The
// swap between the glyphs shows after the next updateParts.
void ConstraintMgr::constraintGlyphMarkerName(const std::uint32_t& kind) {
    general_ = kind == General;
    if (mainGraph_) {
        mainGraph_->setMarkerName(markerOfKind(kind));
    }
}

// The code is not kept here, so it has to be set after build.
void ConstraintMgr::setComponents(std::uint32_t code) {
    if (component_) {
        component_->setComponents(code);
    }
}

void ConstraintMgr::updateSpider(bool setVisible, bool visible) {
    points_.updateSpider(primary_, secondary_, setVisible, visible);
}

void ConstraintMgr::updateMaker(bool setVisible, bool visible) {
    points_.updateMaker(secondary_, setVisible, visible);
}

void ConstraintMgr::updateParts(bool setVisible, bool visible) {
    if (!mainGraph_ || !axisGraph_ || !component_) {
        return;
    }
    // With setVisible false the parts keep their present visibility and only their contents are
    // updated.
    if (setVisible) {
        mainGraph_->setVisible(visible);
        axisGraph_->setVisible(visible);
        component_->setVisible(visible);
    }
    // The glyph not in use gets an empty point list, which takes away what it drew for the
    // previous kind. That is why both glyphs are marked changed and updated below, whichever was
    // chosen.
    if (general_) {
        mainGraph_->setPoints({});
        component_->setAxes(axes_);
        component_->setPoints(primary_);
    } else {
        component_->setPoints({});
        mainGraph_->setDirection(axes_.z);
        mainGraph_->setPoints(primary_);
    }
    axisGraph_->setPoints(primary_);
    axisGraph_->setAxes(axes_);
    mainGraph_->markChanged();
    component_->markChanged();
    axisGraph_->markChanged();
    updateNode(mainGraph_.entity);
    updateNode(axisGraph_.entity);
    updateNode(component_.entity);
}

// The lists are emptied first because the two updates hand them to the parts. The main glyph,
// triad and component glyph keep their points until updateParts runs.
void ConstraintMgr::clearPoints() {
    secondary_.clear();
    primary_.clear();
    updateSpider(true, false);
    updateMaker(true, false);
}

}  // namespace drovek::vorla::plugin::modeling
