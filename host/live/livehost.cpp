#include "host/live/livehost.h"

#include <memory>
#include <stdexcept>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "framework/kernel/zynlibraryloader.h"
#include "host/api/base/pluginenv.h"
#include "host/api/browser/displaynodemanager.h"
#include "host/api/commands/geomoperationprogress.h"
#include "host/api/coordinates/coordinatesystems.h"
#include "host/api/display/previewglyph.h"
#include "host/api/entity/modelingidhelper.h"
#include "host/api/gesture/guiexecutive.h"
#include "host/api/loads/nodetie.h"
#include "host/api/loads/variablepressuremarkers.h"
#include "host/api/logging/loghelper.h"
#include "host/api/manipulator/forcemomentmanipulator.h"
#include "host/api/manipulator/generalizedpoint.h"
#include "host/api/manipulator/transformservice.h"
#include "host/api/mesh/distributionpoints.h"
#include "host/api/messages/messagehandler.h"
#include "host/api/observers/entityobservermanager.h"
#include "host/api/observers/plugineventmanager.h"
#include "host/api/panels/atmouseinstruction.h"
#include "host/api/panels/coordinatesystemdataservice.h"
#include "host/api/panels/discretetiedataservice.h"
#include "host/api/panels/midsurfaceservice.h"
#include "host/api/panels/objectorientationdataservice.h"
#include "host/api/panels/pmaccessmanager.h"
#include "host/api/panels/sectionview.h"
#include "host/api/panels/uiupdatemanager.h"
#include "host/api/parts/entitymanagers.h"
#include "host/api/readiness/arpanelcontroller.h"
#include "host/api/readiness/pivotviewmodel.h"
#include "host/api/readiness/readinesscache.h"
#include "host/api/scenarios/exportscenariosettingsdataservice.h"
#include "host/api/selection/connhighlight.h"
#include "host/api/selection/selectfilter.h"
#include "host/api/selection/selectionbuffer.h"
#include "host/api/selection/selectionmanager.h"
#include "host/api/session/icmhelper.h"
#include "host/api/session/sessionmanager.h"
#include "host/api/snapping/snapfinder.h"
#include "host/api/tools/entconvert.h"
#include "host/api/tools/eventhandler.h"
#include "host/api/workitems/workitemmanager.h"
#include "host/camera/virtualcamera.h"
#include "host/commands/commandprocessor.h"
#include "host/composites/compositepanel.h"
#include "host/composites/coresamplepanel.h"
#include "host/connections/jointpanel.h"
#include "host/display/displaypattern.h"
#include "host/display/displaystate.h"
#include "host/display/scene.h"
#include "host/entity/displayentities.h"
#include "host/entity/entityfactory.h"
#include "host/geometry/modelextent.h"
#include "host/gesture/gesturedelivery.h"
#include "host/gesture/runningtools.h"
#include "host/options/frameworkaccess.h"
#include "host/panels/connectionpanel.h"
#include "host/panels/forcemomentpanel.h"
#include "host/panels/interfacepointpanel.h"
#include "host/panels/pointmasspanel.h"
#include "host/panels/pointsensorpanel.h"
#include "host/panels/xsensorpanel.h"
#include "host/properties/spanpanel.h"
#include "host/readiness/readinesspanel.h"
#include "host/session/persistencesession.h"

namespace host {
namespace {

struct Parts {
    std::unique_ptr<ModelStore> store;
    std::unique_ptr<Journal> journal;
    std::unique_ptr<UndoStack> undoStack;
};

Parts& parts() {
    static Parts live;
    return live;
}

// The areas that keep their state for as long as the host runs: the log and the messages, the
// options, the command processor, the running tools and what they registered with the view, the
// pick filter, the panels and the scene. A new area that keeps state per host joins here.
constexpr LiveHost::StartFresh HostAreas[] = {
    &LogHelper::startFresh,
    &PluginEnv::startFresh,
    &DisplayPatterns::startFresh,
    &MessageArea::startFresh,
    &WorkItemManager::startFresh,
    &startFreshFrameworkAccess,
    &CommandProcessor::startFresh,
    &RunningTools::startFresh,
    &GestureDelivery::startFresh,
    &EventHandler::startFresh,
    &PluginEventManager::startFresh,
    &SnapFinder::startFresh,
    &EntConvert::startFresh,
    &SelectFilter::startFresh,
    &AtMouseInstruction::startFresh,
    &ICMHelper::startFresh,
    &GuiExecutive::startFresh,
    &IPMAccessManager::startFresh,
    &OrientationPanel::startFresh,
    &CoordinateSystemPanel::startFresh,
    &ExportSettingsPanel::startFresh,
    &ForceMomentPanel::startFresh,
    &ConnectionPanel::startFresh,
    &PointSensorPanel::startFresh,
    &XSensorPanel::startFresh,
    &DiscreteTiePanel::startFresh,
    &JointPanel::startFresh,
    &SpanPanel::startFresh,
    &CompositePanel::startFresh,
    &CoreSamplePanel::startFresh,
    &PointMassPanel::startFresh,
    &InterfacePointPanel::startFresh,
    &UIUpdateManager::startFresh,
    &MeshFaceDisplay::startFresh,
    &MidSurfaceMode::startFresh,
    &GeomOperationProgress::startFresh,
    &Scene::startFresh,
    &PreviewGlyph::startFresh,
    &ModelExtent::startFresh,
    &ForceMomentManipulator::startFresh,
    &TransformManipulator::startFresh,
    &GeneralizedPoints::startFresh,
    &TieAssistantTool::startFresh,
};

// The areas that keep state of the open model: its browser groups, what is shown, selected and
// highlighted of it, its managers and the attribute ids it gave. Each model starts them afresh; a
// new area that keeps state per model joins here.
constexpr LiveHost::StartFresh ModelAreas[] = {
    &DisplayNodeManager::startFresh, &DisplayState::startFresh,
    &ConnHighlight::startFresh,      &SelectionState::startFresh,
    &SelectionBuffer::startFresh,    &EntityManagers::startFresh,
    &ModelingIDHelper::startFresh,   &forgetDisplayEntities,
    &CoordinateHelper::startFresh,   &PureGeomDistributionPointsCache::startFresh,
    &ARCheckCache::startFresh,       &ARPivotViewModel::startFresh,
    &ReadinessPanel::startFresh,     &VirtualCamera::startFresh,
    &ARPanelController::startFresh,  &VariablePressureMarkerController::startFresh,
};

template <std::size_t N>
void start(const LiveHost::StartFresh (&areas)[N]) {
    for (const auto startFresh : areas) {
        startFresh();
    }
}

template <class T>
T& require(const std::unique_ptr<T>& part) {
    if (part == nullptr) {
        throw std::logic_error("no host is live");
    }
    return *part;
}

// Lets the model go: the steps and the pending changes first, since they keep states that may
// belong to areas about to start afresh; then the areas let go of what they hold of the model; the
// store goes last.
void dropModel() {
    auto& live = parts();
    live.undoStack.reset();
    live.journal.reset();
    start(ModelAreas);
    live.store.reset();
}

// A new, empty model: store, journal and undo stack, whose undo and redo the running tools hear.
// A model's large passes (a contour over a million elements, a solver deck of half a million
// lines) take and free arrays of tens of megabytes each time they run. By default the allocator
// hands blocks that large straight back to the system, so that every pass faults its memory in
// afresh while smaller passes reuse what the process holds. The host keeps what it freed for the
// next pass instead, once for the process.
void keepFreedMemoryForReuse() {
#if defined(__GLIBC__)
    constexpr int BlocksServedFromTheHeapUpTo = 256 * 1024 * 1024;
    constexpr int FreedMemoryKeptUpTo = 1024 * 1024 * 1024;
    static const bool Kept = mallopt(M_MMAP_THRESHOLD, BlocksServedFromTheHeapUpTo) == 1 &&
                             mallopt(M_TRIM_THRESHOLD, FreedMemoryKeptUpTo) == 1;
    (void)Kept;
#endif
}

void makeModel() {
    auto& live = parts();
    live.store = std::make_unique<ModelStore>();
    live.journal = std::make_unique<Journal>();
    live.undoStack = std::make_unique<UndoStack>(*live.journal);
    EventHandler::hearUndoRedoOf(*live.undoStack);
}

}  // namespace

void LiveHost::startFresh() {
    keepFreedMemoryForReuse();
    shutDown();
    EntityServices::startFresh();
    EntityObserverManager::startFresh();
    SessionManager::startFresh();
    PersistenceHandle::startFresh();
    start(HostAreas);
    makeModel();
    openModel();
}

void LiveHost::shutDown() {
    auto& live = parts();
    if (live.store == nullptr) {
        return;
    }
    if (hasModel()) {
        SessionManager::instance().notify(SessionChange::ModelClosing);
        PersistenceHandle::closeModel();
    }
    // As when a model closes, and the host's own areas and services let go before the store.
    live.undoStack.reset();
    live.journal.reset();
    start(ModelAreas);
    start(HostAreas);
    EntityServices::shutDown();
    PersistenceHandle::shutDown();
    EntityObserverManager::startFresh();
    SessionManager::startFresh();
    live.store.reset();
}

std::string LiveHost::libraryFolder() {
    // An object of the host's library with no name outside it, so that no program's copy stands in.
    static const char Anchor = 0;
    return Zyn::Framework::ZynLibraryLoader::folderHolding(&Anchor);
}

bool LiveParts::isLive() {
    return parts().store != nullptr;
}

Journal& LiveParts::journal() {
    return require(parts().journal);
}
ModelStore& LiveParts::store() {
    return require(parts().store);
}
UndoStack& LiveParts::undoStack() {
    return require(parts().undoStack);
}

void LiveHost::openModel() {
    if (PersistenceHandle::hasModel()) {
        return;
    }
    PersistenceHandle::openModel();
    SessionManager::instance().notify(SessionChange::ModelOpened);
    // The new model's display categories replace those the modeling library kept of the one before.
    DisplayCategories::instance().registerWithLibrary();
}

void LiveHost::closeModel() {
    if (!PersistenceHandle::hasModel()) {
        return;
    }
    SessionManager::instance().notify(SessionChange::ModelClosing);
    PersistenceHandle::closeModel();
    // What the closed model held goes with it; the host keeps an empty model until the next opens.
    dropModel();
    makeModel();
}

bool LiveParts::hasModel() {
    return PersistenceHandle::hasModel();
}

}  // namespace host
