// How the force/moment tool starts and ends, how it moves on from the picked regions, and how it
// follows the orientation panel.

#include "host/api/base/pluginhelper.h"
#include "host/api/base/servicehelper.h"
#include "host/api/entity/entityfactory.h"
#include "host/api/keys/coordinates.h"
#include "host/api/keys/forcemoment.h"
#include "host/api/keys/loads.h"
#include "host/api/loads/nodetie.h"
#include "host/api/loads/regions.h"
#include "host/api/messages/messagehandler.h"
#include "host/api/observers/entityobservermanager.h"
#include "host/api/panels/pmaccessmanager.h"
#include "host/api/selection/selectfilter.h"
#include "plugins/modelingplugin/api/objectorientationqueries.h"
#include "plugins/modelingplugin/api/zynibizlogicinterface.h"
#include "plugins/modelingplugin/api/zyniobjectorientationbizlogicinterface.h"
#include "plugins/modelingplugin/bizlogic/loads/forcemoment/forcemomentbizlogicss.h"
#include "plugins/modelingplugin/bizlogic/previews/odmvisibility.h"
#include "plugins/modelingplugin/bizlogic/toolkit/changesource.h"
#include "plugins/modelingplugin/bizlogic/toolkit/interfacecast.h"
#include "plugins/modelingplugin/bizlogic/toolkit/pickstate.h"

namespace drovek::vorla::plugin::modeling {

namespace {

constexpr const char* StageFilter = "ForceMoment.Initialize";
constexpr const char* ParamCommand = host::panelkey::forcemoment::Panel;
constexpr const char* ForceMarker = "DisplayMarkerCforceArrow";
constexpr const char* MomentMarker = "DisplayMarker_Moment";
constexpr const char* PalettePanel = host::panelkey::labc::Palette;
constexpr const char* PaletteMoment = host::panelkey::labc::Moment;

// Both lookups below start here, and each caller tests the pointer, so a cast that yields nothing
// makes it skip its work instead of failing.
Zyn::ZynSmartPointer<ZynIBizLogicInterface> registry() {
    return softCast<ZynIBizLogicInterface>(host::ServiceHelper::getBizLogicService());
}

// Looked up afresh by onInitialize and onExit, so the tool holds no pointer to the orientation
// service between them. An empty result means that no session is started or ended.
Zyn::ZynSmartPointer<ZynIObjectOrientationBizLogicInterface> orientationService() {
    const auto found = registry();
    if (!found) {
        return {};
    }
    return softCast<ZynIObjectOrientationBizLogicInterface>(
        found->getFeatureService(host::commandname::ObjectOrientationCmd));
}

// startSession and endSession are both given this wrapping of the same client, which is how the
// tool names itself to the orientation service.
Zyn::ZynIService asService(ZynIOrientationClientInterface* client) {
    return Zyn::ZynIService(Zyn::detail::toRoot(client));
}

}  // namespace

// The order matters: the panel's service is found and initialized before the tool subscribes to
// it, and the glyphs are built before their visibility is set. What is entered, registered or
// observed here has its counterpart in onExit, so an addition here usually needs one there too.
ForceMomentBizLogicSS::Result ForceMomentBizLogicSS::onInitialize() {
    manipulators_.takeArrow();
    host::SelectFilter::instance().initStageFilterByID({}, false, StageFilter);
    host::TieAssistantTool::enterTool();
    picks_.registerHighlights();
    // Detached before the lookup, so that the holder test below speaks of this run's attach alone,
    // even when no registry is found.
    panel_.detach();
    if (const auto found = registry()) {
        const Zyn::ZynIService service = found->getFeatureDataService(ParamCommand);
        // One service is used through two interfaces: the property holder, which reports changes,
        // and the parameter interface, which gives the values. Either cast can be empty, so the
        // two are tested separately below.
        panel_.attach(softCast<IW2PropertyChangeHolderInterface>(service));
        paramService_ = softCast<IForceMomentParamInterface>(service);
    }
    if (panel_.holder()) {
        if (paramService_) {
            // The empty entity selects the new-load branch of the parameter service's initialize.
            // This runs before the subscription, so the notifications it sends do not come back to
            // this tool through panelSubscription_.
            paramService_->initialize(ToolChangeSource, {});
        }
        panelSubscription_.subscribe(panel_.holder(), this);
    }
    rebuildReferenceConstraints();
    syncReferenceConstraintOrientation();
    preview_.createRemotePointEntity();
    restart();
    preview_.glyphs().build(host::entitytype::PreviewGraphForce, host::entitytype::PreviewGraphMoment,
                            host::entitytype::PreviewGraphForceMomentAxis, ForceMarker, MomentMarker);
    preview_.glyphs().setGraphsFlag(false);
    preview_.updateGraphVisibility();
    host::EntityObserverManager::instance().addConstraintObserver(this);
    loadObservation_.observe(this, host::entitytype::ModelLoadEventForceMoment);
    if (const auto orientation = orientationService()) {
        orientation->startSession(asService(this));
    }
    setODMVisibility(true, LoadsAndConstraintsCategory);
    return {};
}

// Takes down what onInitialize set up. The parameter service is cleared and released only after
// the tool has stopped listening to it, and the glyphs go after the stage has been left.
ForceMomentBizLogicSS::Result ForceMomentBizLogicSS::onExit() {
    // Set first, so that the teardown runs with the tool already marked as stopped. modify reads
    // the same stage and posts no message once it is NotRunning.
    setStage(NotRunning);
    manipulators_.releaseArrow();
    host::EntityObserverManager::instance().removeConstraintObserver(this);
    loadObservation_.stop();
    endEditing();
    host::SelectFilter::instance().setPickMode(false, 4, false);
    picks_.unregisterHighlights();
    panelSubscription_.stop();
    if (paramService_) {
        // The panel subscription has already been stopped, so the two notifications that clearing
        // sends no longer reach this tool through it.
        paramService_->clearDefinitions(ToolChangeSource);
    }
    panel_.detach();
    // Released after its last use here; onInitialize fetches it again.
    paramService_.release();
    preview_.referenceConstraints.clear();
    preview_.glyphs().tearDown();
    host::IPMAccessManager::instance()
        .getPresentationModel(PalettePanel)
        ->setValue(PaletteMoment, Zyn::ZynAny_22_3(false), true);
    setODMVisibility(false, LoadsAndConstraintsCategory);
    host::TieAssistantTool::exitTool();
    if (const auto orientation = orientationService()) {
        orientation->endSession(asService(this));
    }
    host::MessageHandler::showMessage(icu::UnicodeString(), host::Severity::Info, false);
    return {};
}

// Moves on from the picked regions: to the glyph, then to the arrow of what the panel gives, or,
// when it gives nothing and `orient` holds, to the orientation manipulator unless a reference
// constraint fixes the orientation.
void ForceMomentBizLogicSS::moveToArrowOrGlyph(std::uint32_t glyph, std::uint32_t force, std::uint32_t moment,
                                               bool orient) {
    // The glyph stage is entered in every case, even when an arrow stage follows at once, and the
    // panel's values are read only after that.
    setStage(glyph);
    const ForceMomentValues values = readForceMomentValues(paramService_);
    // Force is tested first, so with both a force and a moment given the force arrow is the one
    // shown.
    if (values.forceSet) {
        setStage(force);
    } else if (values.momentSet) {
        setStage(moment);
    } else if (orient && values.referenceConstraintNone) {
        // The glyph stage tells which approach is in use: RegionGlyph leads to RegionTransform,
        // and any other value passed as `glyph` leads to RemoteTransform.
        setStage(glyph == RegionGlyph ? RegionTransform : RemoteTransform);
    }
}

// Handles the two manipulators separately: the transform manipulator is moved only in its own two
// stages, the arrow only in stages numbered from RegionForceArrow on. The comparison relies on the
// order of the stage values, so a new stage must be placed with care.
void ForceMomentBizLogicSS::applyOrientation(bool usesCoordinateSystem) {
    if ((stage_ == RegionTransform || stage_ == RemoteTransform) && manipulators_.transform()) {
        // The current location is handed to panelPosition, so the new position is worked out from
        // where the manipulator stands now.
        manipulators_.transform()->setPosition(
            manipulators_.panelPosition(manipulators_.transform()->getPosition().getLocation()));
    }
    if (stage_ < RegionForceArrow || manipulators_.arrow() == nullptr) {
        return;
    }
    // With a coordinate system the arrow and its sphere are hidden and the glyph takes over. The
    // second argument of the three updates is true here and false below, where the arrow is
    // visible.
    if (usesCoordinateSystem) {
        manipulators_.arrow()->setVisible(false);
        manipulators_.arrow()->setSphereVisible(false);
        preview_.glyphs().updateForceMomentGraphs(true, true);
        preview_.glyphs().updateSpiderPoints(true, true);
        preview_.glyphs().updateMaker(true, true);
        return;
    }
    // Aimed before it is made visible, so that it does not appear in its former direction. The
    // second argument is true in the two force stages and false for a moment.
    manipulators_.aimArrow(readForceMomentValues(paramService_),
                           stage_ == RegionForceArrow || stage_ == RemoteForceArrow);
    manipulators_.arrow()->setVisible(true);
    preview_.glyphs().updateForceMomentGraphs(true, false);
    preview_.glyphs().updateSpiderPoints(true, false);
    preview_.glyphs().updateMaker(true, false);
}

void ForceMomentBizLogicSS::hideManipulator() {
    if (manipulators_.transform()) {
        manipulators_.transform()->hide();
    }
}

void ForceMomentBizLogicSS::showManipulator() {
    if (manipulators_.transform()) {
        manipulators_.transform()->show();
    }
}

}  // namespace drovek::vorla::plugin::modeling
