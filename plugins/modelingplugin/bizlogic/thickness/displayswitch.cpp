// The switch of the thickness display: the assigned thickness of the display's bodies and sheets
// shown as a colour contour, in the view's styles for it, with the legend of its range; or taken
// away with those styles. The faces the display works on follow what undo and redo add and take
// away. The display menu's show-thickness button and the mesh-face toggle go with it.

#include <algorithm>

#include "framework/appframe/pluginsupport/helpers/classes/idl/serviceproviderhelper.h"
#include "host/api/base/pluginhelper.h"
#include "host/api/base/servicehelper.h"
#include "host/api/display/autothicknesshelper.h"
#include "host/api/display/displayhelp.h"
#include "host/api/geometry/geomentities.h"
#include "host/api/geometry/geomtopo.h"
#include "host/api/geometry/thicknessqueries.h"
#include "host/api/keys/assignment.h"
#include "host/api/keys/display.h"
#include "host/api/keys/thickness.h"
#include "host/api/observers/entityobservermanager.h"
#include "host/api/options/iframeworkaccessinterface.h"
#include "host/api/panels/pmaccessmanager.h"
#include "host/api/panels/uielement.h"
#include "host/api/session/icmhelper.h"
#include "plugins/modelingplugin/bizlogic/thickness/autothicknessbizlogic.h"
#include "plugins/modelingplugin/bizlogic/thickness/pickkinds.h"
#include "plugins/modelingplugin/bizlogic/toolkit/toolpanels.h"

namespace drovek::vorla::plugin::modeling {

namespace {

namespace panelkeys = host::panelkey::thickness;

constexpr const char* DressUpMode = "DRESSUP_MODE";

bool isDressUpMode() {
    const auto access = softCast<appfw::IFrameworkAccessInterface>(host::ServiceHelper::getFrameworkAccess());
    return !access.isNull() && access->isInMode(DressUpMode);
}

// A face the display may show: one with a surface mesh goes to `meshFaces`, one without any mesh to
// `plainFaces`; a face meshed otherwise to neither.
void sortFace(std::int32_t id, host::GeometryObjectSequence& meshFaces,
              host::GeometryObjectSequence& plainFaces) {
    const auto key = host::topoKeyOfTopologyId(id);
    if (!key) {
        return;
    }
    const host::GeomTopo face(*key);
    const auto geometry = face.getIGeometry();
    if (geometry.isNull()) {
        return;
    }
    if (!face.isMeshed()) {
        plainFaces.push_back(geometry);
    } else if (thickness::hasSurfaceMesh(face.reference())) {
        meshFaces.push_back(geometry);
    }
}

}  // namespace

void AutoThicknessBizlogic::showThicknessDisplay(Zyn::ZynResult_22_3& result, bool on) {
    const auto lock = appfw::ServiceProviderHelper::getModelScopedLock(thickness::ModelLock);
    thicknessDisplay_.clear();
    maxThickness_ = -NoRange;
    minThickness_ = NoRange;
    maxThicknessType1_ = -NoRange;
    minThicknessType1_ = NoRange;
    if (!host::ICMHelper::instance().isInPostMode() && !isDressUpMode()) {
        host::AutoThicknessHelper::changeElementQualityODMCheck(!on);
    }
    toggleMeshFaces(on);
    // The contour hears the sections leave while it is shown; a running tool hears them anyway.
    auto& observers = host::EntityObserverManager::instance();
    if (on) {
        observers.addObserver(this, host::entitytype::ShellSectionProperty);
    } else if (stage_ == thickness::ThicknessStage::Idle) {
        observers.removeObserver(this, host::entitytype::ShellSectionProperty);
    }
    if (on) {
        collectDisplayBodyIds(displayBodyIds_);
        applyThicknessRenderStyles();
        showThicknessOfDisplayBodies();
        refreshColorRange(true);
    } else {
        restoreRenderStyles(host::AutoThicknessHelper::stackRenderStyle(), true);
        host::IPMAccessManager::instance()
            .getPresentationModel(panelkeys::ColorPanel)
            ->deactivatePanel(thickness::LegendPanelCode);
        host::AutoThicknessHelper::clearStoredBodyRefs();
    }
    result = Zyn::ZynResult_22_3();
}

// The display's faces given again from the bodies and sheets it works on, before it draws them.
void AutoThicknessBizlogic::gatherDisplayFaces() {
    MeshElementIdMap elements;
    if (thicknessDisplay_.visibleEntities().copyElementEdges(elements) && !elements.empty()) {
        thicknessDisplay_.setMeshElements(elements);
    }
    host::GeometryObjectSequence meshFaces;
    host::GeometryObjectSequence plainFaces;
    collectSheetFaces(0, meshFaces, plainFaces);
    if (!meshFaces.empty()) {
        thicknessDisplay_.appendFaces(meshFaces);
    }
    if (!plainFaces.empty()) {
        (void)thicknessDisplay_.addNewFaces(plainFaces);
    }
}

void AutoThicknessBizlogic::showThicknessOfDisplayBodies() {
    gatherDisplayFaces();
    showThicknessInRange(false);
}

// The display's contour over the tool's range: widened by what it shows, or made afresh from it.
void AutoThicknessBizlogic::showThicknessInRange(bool recompute) {
    ValueRange range{maxThickness_, minThickness_, maxThicknessType1_, minThicknessType1_};
    thicknessDisplay_.showThickness(range, recompute);
    maxThickness_ = range.maxThickness;
    minThickness_ = range.minThickness;
    maxThicknessType1_ = range.maxOffset;
    minThicknessType1_ = range.minOffset;
}

void AutoThicknessBizlogic::updateDisplayFaces() {
    thicknessDisplay_.removeColoring();
    thicknessDisplay_.resetVisibleEntities();
    thicknessDisplay_.clearMeshData();
    thicknessDisplay_.clearLookupMaps();
    if (host::AutoThicknessHelper::isShowThicknessButtonOn()) {
        thicknessDisplay_.clearInput();
        collectDisplayBodyIds(displayBodyIds_);
        gatherDisplayFaces();
    }
    (void)thicknessDisplay_.addNewFaces(host::AutoThicknessHelper::getAddedDisplayFaces());
    thicknessDisplay_.removeFaces(host::AutoThicknessHelper::getRemovedDisplayFaces());
}

Zyn::ZynResult_22_3 AutoThicknessBizlogic::redisplayThickness(std::int32_t /*type*/) {
    thicknessDisplay_.removeColoring();
    thicknessDisplay_.resetVisibleEntities();
    if (!thicknessDisplay_.isInputEmpty()) {
        showThicknessInRange(true);
    }
    refresh(panelkeys::ShellSectionRefresh);
    return {};
}

// The faces of the display's bodies and of the sheets, but those the view hides, sorted by whether
// they carry a surface mesh or no mesh at all.
void AutoThicknessBizlogic::collectSheetFaces(std::int32_t /*unused*/,
                                              host::GeometryObjectSequence& meshFaces,
                                              host::GeometryObjectSequence& plainFaces) const {
    meshFaces.clear();
    bool sheetsShown = false;
    if (!host::DisplayHelp::isVisible(
             host::EntityTypeID(icu::UnicodeString(host::GeometryTypeKeys::SheetBody)), sheetsShown)
             .isOk() ||
        !sheetsShown) {
        return;
    }
    const auto query = softCast<host::TevkIThicknessQueryInterface>(host::ServiceHelper::getTevkQueryTool());
    if (query.isNull()) {
        return;
    }
    host::TevkLongList hidden;
    host::AutoThicknessHelper::getVisibleFaces(false, hidden);
    std::vector<std::int32_t> bodies(displayBodyIds_.begin(), displayBodyIds_.end());
    for (const host::EntityReference& sheet : host::AutoThicknessHelper::sheetRefs()) {
        bodies.push_back(host::topologyIdOf(sheet));
    }
    std::vector<std::int32_t> leftOut(hidden.begin(), hidden.end());
    for (const std::int32_t body : bodies) {
        for (const std::int32_t face : query->queryBodyFaces(body)) {
            const auto found = std::find(leftOut.begin(), leftOut.end(), face);
            if (found != leftOut.end()) {
                leftOut.erase(found);
                continue;
            }
            sortFace(face, meshFaces, plainFaces);
        }
    }
}

void AutoThicknessBizlogic::setShowThicknessButtonChecked(bool checked) {
    const auto service = softCast<host::IPluginPMInterface>(host::ServiceHelper::getPMService());
    if (service.isNull()) {
        return;
    }
    const auto button = toolpanels::elementAt(
        service->getPresentationModel(host::panelkey::DisplayMenu, host::IPluginPMInterface::FrameMenus,
                                      host::IPluginPMInterface::MakeWhenMissing),
        {panelkeys::ShowThicknessItem, panelkeys::ShowThicknessButton});
    if (!button.isNull()) {
        button->setProperty(host::elementproperty::ActionButtonIsChecked, Zyn::ZynAny_22_3(checked));
    }
}

void AutoThicknessBizlogic::toggleMeshFaces(bool on) {
    toolpanels::toggleMeshFaces(sectionView_, on);
}

}  // namespace drovek::vorla::plugin::modeling
