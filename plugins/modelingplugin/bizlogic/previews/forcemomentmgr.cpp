/*
 * Builds, feeds and redraws the five parts of a force and moment preview. build() fills the part
 * slots, setters store values or pass them to the parts, and the update methods push the stored
 * points and vectors into the parts before refreshing them. primary_ is shared by the spider and
 * all three graphs, while secondary_ feeds the spider and the markers. The graph slots can be
 * empty, before a build or after tearDown(), so each use outside build() tests them first.
 */
#include "plugins/modelingplugin/bizlogic/previews/forcemomentmgr.h"

#include "host/api/display/highlightmanager.h"

namespace drovek::vorla::plugin::modeling {

namespace {

enum PartId : std::uint32_t {
    SpiderId = 1,
    MakerId = 2,
    ForceGraphId = 3,
    MomentGraphId = 4,
    AxisGraphId = 5
};

// Red and blue are equal here, so the blue-first byte order used by the force and moment graphs
// gives the same 255, 0, 255 as red-first would.
constexpr std::uint32_t GraphColor = 0xff00ff;
constexpr double GraphHighlightSize = 60.0;

}  // namespace

void ForceMomentMgr::build(const icu::UnicodeString& forceKey, const icu::UnicodeString& momentKey,
                           const icu::UnicodeString& axisKey, const std::string& forceMarker,
                           const std::string& momentMarker) {
    // Stored before the layer check, so they are kept even if the build stops early.
    // updateGraphs() compares against the keys later, and the marker names reach the graphs only
    // through setGraphNames().
    forceKey_ = forceKey;
    momentKey_ = momentKey;
    forceMarker_ = forceMarker;
    momentMarker_ = momentMarker;
    PreviewManager::build();
    if (!layerEntity()) {
        return;
    }
    auto& highlights = host::HighlightManager::instance();
    addSpiderAndMarkers(points_, SpiderId, MakerId);
    // Each graph is replaced by a new part and configured before addPart() registers it.
    forceGraph_.replace()->setGraphTypeKey(forceKey);
    forceGraph_->setColor(GraphColor);
    highlights.setHighlightNodeSize(forceKey, GraphHighlightSize);
    addPart(ForceGraphId, u"ForceGraph", forceGraph_);
    momentGraph_.replace()->setGraphTypeKey(momentKey);
    momentGraph_->setColor(GraphColor);
    highlights.setHighlightNodeSize(momentKey, GraphHighlightSize);
    addPart(MomentGraphId, u"MomentGraph", momentGraph_);
    // The triad takes the resolved id, not the key, which is why updateGraphs() compares ids for
    // it and keys for the other two graphs.
    axisGraph_.replace()->setEntityTypeId(typeIdOf(axisKey));
    axisGraph_->setPlainFlag(true);
    addPart(AxisGraphId, u"XYZGraph", axisGraph_);
    highlights.setHighlightNodeSize(axisKey, GraphHighlightSize);
    showLayer();
}

void ForceMomentMgr::tearDown() {
    // The base goes first, while the parts still exist; the slots are emptied only afterwards.
    PreviewManager::tearDown();
    releaseParts();
}

void ForceMomentMgr::releaseParts() {
    points_.release();
    forceGraph_.release();
    momentGraph_.release();
    axisGraph_.release();
}

void ForceMomentMgr::setColor(std::uint32_t rgb) {
    points_.setColor(rgb);
}

// Does not refresh, so a graph picks up its name and enabled state when it is next tessellated.
void ForceMomentMgr::setGraphNames(bool forceEnabled, bool momentEnabled) {
    if (forceGraph_) {
        forceGraph_->setMarkerName(forceMarker_);
        forceGraph_->setEnabled(forceEnabled);
    }
    if (momentGraph_) {
        momentGraph_->setMarkerName(momentMarker_);
        momentGraph_->setEnabled(momentEnabled);
    }
}

void ForceMomentMgr::setGraphsFlag(bool flag) {
    if (forceGraph_) {
        forceGraph_->setDisplayFlag(flag);
    }
    if (momentGraph_) {
        momentGraph_->setDisplayFlag(flag);
    }
    if (axisGraph_) {
        axisGraph_->setPlainFlag(flag);
    }
}

void ForceMomentMgr::updateSpiderPoints(bool setVisible, bool visible) {
    points_.updateSpider(primary_, secondary_, setVisible, visible);
}

void ForceMomentMgr::updateMaker(bool setVisible, bool visible) {
    points_.updateMaker(secondary_, setVisible, visible);
}

// Points and direction go in before the refresh, because the direction is sent to the view at the
// end of the tessellation.
void ForceMomentMgr::refreshGraph(PartSlot<ForceMomentGraphTesslation>& graph,
                                  const Zyn::ZynDouble3DPoint& vector, bool setVisible, bool visible) {
    if (!graph) {
        return;
    }
    graph->setPoints(primary_);
    graph->setDirection(vector);
    refresh(*graph, graph.entity, setVisible, visible);
}

void ForceMomentMgr::refreshAxisGraph(bool setVisible, bool visible) {
    if (!axisGraph_) {
        return;
    }
    axisGraph_->setPoints(primary_);
    axisGraph_->setAxes(axes_);
    refresh(*axisGraph_, axisGraph_.entity, setVisible, visible);
}

void ForceMomentMgr::updateForceMomentGraphs(bool setVisible, bool visible) {
    refreshGraph(forceGraph_, force_, setVisible, visible);
    refreshGraph(momentGraph_, moment_, setVisible, visible);
    refreshAxisGraph(setVisible, visible);
}

// The tests are independent, not an else chain: if two graphs share a key, both are redrawn. A key
// that matches none changes nothing.
void ForceMomentMgr::updateGraphs(const icu::UnicodeString& typeKey, bool visible) {
    if (typeKey == forceKey_) {
        refreshGraph(forceGraph_, force_, true, visible);
    }
    if (typeKey == momentKey_) {
        refreshGraph(momentGraph_, moment_, true, visible);
    }
    if (axisGraph_ && typeIdOf(typeKey) == axisGraph_->entityTypeId()) {
        refreshAxisGraph(true, visible);
    }
}

// The lists are emptied first, so the refreshes below hand out empty points as well as hiding the
// parts. The force and moment vectors are kept for the next update.
void ForceMomentMgr::clear() {
    secondary_.clear();
    primary_.clear();
    updateMaker(true, false);
    updateSpiderPoints(true, false);
    updateForceMomentGraphs(true, false);
}

}  // namespace drovek::vorla::plugin::modeling
