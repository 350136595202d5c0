// The start and end of one use of the point-mass tool, its link to its panel data, and the loading
// of a point mass taken up for editing.

#include "host/api/assembly/part.h"
#include "host/api/base/pluginhelper.h"
#include "host/api/base/servicehelper.h"
#include "host/api/browser/modelbrowserhelper.h"
#include "host/api/display/highlightentity.h"
#include "host/api/entity/entityfactory.h"
#include "host/api/keys/pointmass.h"
#include "host/api/loads/nodetie.h"
#include "host/api/loads/regions.h"
#include "host/api/messages/messagehandler.h"
#include "host/api/observers/entityobservermanager.h"
#include "host/api/panels/atmouseinstruction.h"
#include "host/api/selection/connhighlight.h"
#include "host/api/selection/selectfilter.h"
#include "host/api/utilities/entitycompare.h"
#include "plugins/modelingplugin/api/objectorientationqueries.h"
#include "plugins/modelingplugin/api/zynibizlogicinterface.h"
#include "plugins/modelingplugin/bizlogic/pointmasses/pointmassbizlogicss.h"
#include "plugins/modelingplugin/bizlogic/toolkit/changesource.h"
#include "plugins/modelingplugin/bizlogic/toolkit/interfacecast.h"
#include "plugins/modelingplugin/bizlogic/toolkit/orientationsession.h"

namespace drovek::vorla::plugin::modeling {

namespace {

using namespace pointmass;
namespace key = host::panelkey::pointmass;

constexpr const char* StartFilterKey = "PointMass.Initialize";
// The pick mode the tool leaves behind: one pick at a time, replacing.
constexpr std::int32_t LeavingPickMode = 4;

// The result is empty if the service doesn't offer the interface, so attachToDataService tests it
// before use.
Zyn::ZynSmartPointer<ZynIBizLogicInterface> registryService() {
    return softCast<ZynIBizLogicInterface>(host::ServiceHelper::getBizLogicService());
}

}  // namespace

// Sets up the preview, the link to panel data or to the edited entity, and the orientation
// session, then lets resetToolState bring mode, stage and picks to their starting values.
// leavePointMassTool undoes these steps.
Zyn::ZynResult_22_3 PointMassBizLogicSS::startPointMassTool() {
    running_ = true;
    host::SelectFilter::instance().initStageFilterByID({}, false, StartFilterKey);
    host::TieAssistantTool::enterTool();
    // The marker is made on the first start and used again on later ones.
    if (!previewMarker_) {
        previewMarker_ = std::make_unique<host::PointMassPreviewMarkerAdapter>();
    }
    previewGlyph_ = host::PreviewGlyph::instance(1);
    previewGlyph_->setMarker(previewMarker_->getMarker());
    // For an edit, beginEditOf has already attached the panel data. It adds the observer only if
    // the tool is running, so an edit begun before the start gets its observer here.
    if (isEditing_) {
        host::EntityObserverManager::instance().addObserver(this, host::entitytype::PointMass);
    } else {
        attachToDataService();
    }
    // The tool enters the session under its orientation client interface. leavePointMassTool must
    // end the session with the same one.
    if (const auto orientation = objectOrientationService()) {
        orientation->startSession(Zyn::ZynIService(static_cast<ZynIOrientationClientInterface*>(this)));
    }
    return resetToolState();
}

// Empties the input without ending the tool: the manipulator is only hidden here, while
// leavePointMassTool also closes it and clears its name.
Zyn::ZynResult_22_3 PointMassBizLogicSS::clearToolInput() {
    resetPicks();
    if (manipulatorEntity_) {
        manipulatorEntity_->hide();
    }
    return {};
}

// Much of this depends on isEditing_ and editedPointMass_, so both are cleared near the end, after
// the observer is removed and the edited point mass is unmarked.
Zyn::ZynResult_22_3 PointMassBizLogicSS::leavePointMassTool() {
    // The subscription stops first, so that panel changes don't reach the tool while its state is
    // being taken down.
    panelSubscription_.stop();
    if (isEditing_) {
        host::EntityObserverManager::instance().removeObserver(this, host::entitytype::PointMass);
    }
    if (manipulatorEntity_) {
        manipulatorEntity_->closeManipulator();
        manipulatorEntity_->setManipulatorName({});
        manipulatorEntity_->hide();
    }
    if (previewGlyph_ != nullptr) {
        previewGlyph_->setVisible(false);
        previewGlyph_->clean();
    }
    resetPicks();
    host::AtMouseInstruction::instance().terminate();
    host::SelectFilter::instance().cleanHightlights();
    removeSpider();
    host::SelectFilter::instance().setPickMode(false, LeavingPickMode, false);
    // This must come before the pointer is released and the flag cleared; otherwise the point mass
    // would stay marked as being edited and its browser node would not be updated.
    if (isEditing_ && editedPointMass_) {
        editedPointMass_->setBeingEdited(false);
        host::ModelBrowserHelper(0).updateNode(softCast<appfw::IEntityInterface>(editedPointMass_));
    }
    host::ConnHighlight::inst()->Unregister();
    host::TieAssistantTool::exitTool();
    host::MessageHandler::showMessage(icu::UnicodeString(), host::Severity::Info);
    editedPointMass_.release();
    isEditing_ = false;
    running_ = false;
    if (const auto orientation = objectOrientationService()) {
        orientation->endSession(Zyn::ZynIService(static_cast<ZynIOrientationClientInterface*>(this)));
    }
    return {};
}

// Asks one service object for three interfaces. Without a registry the service is empty and so are
// all three members, and since each cast can fail separately, the code that uses them tests the
// member it needs.
void PointMassBizLogicSS::attachToDataService() {
    const auto registry = registryService();
    const Zyn::ZynIService service =
        registry ? registry->getFeatureDataService(host::commandname::pointmass::Gesture)
                 : Zyn::ZynIService();
    propertyHolder_ = softCast<IW2PropertyChangeHolderInterface>(service);
    // The panel data keeps only a forwarder back to the tool, so the two never hold each other.
    if (propertyHolder_ && !panelSubscription_.isSubscribed()) {
        // The check above keeps a second call from subscribing twice, as when beginEditOf attaches
        // again while the tool is already running.
        panelSubscription_.subscribe(propertyHolder_, this);
    }
    dataService_ = softCast<IPointMassDataInterface>(service);
    coordInput_ = softCast<IW2CoordInputPanelDSInterface>(service);
}

// Brings the tool to its first stage from whatever state it is in. Start, Escape, undo, the taking
// up of a point mass and the loss of one all pass through here, so it must work for new and edited
// point masses alike.
Zyn::ZynResult_22_3 PointMassBizLogicSS::resetToolState() {
    // The panel data is told which point mass is edited before its values are read below. For a
    // new one the pointer is null.
    if (propertyHolder_ && dataService_) {
        dataService_->setEditEntity(ToolChangeSource, Zyn::ZynIService(editedPointMass_));
    }
    autoAppliedMode_ = dataService_ && dataService_->getIsAutoAppliedMode();
    // The manipulator is created once and then kept. Its editing flag and name are set on every
    // reset, because the same object serves new and edited point masses in turn.
    if (!manipulatorEntity_) {
        const auto manager = strictCast<IModelingManipulatorEntityManagerInterface>(
            host::ServiceHelper::getEntityFactory()->getEntityManager(host::ModelingManipulatorType));
        manipulatorEntity_ = manager->createManipulator(isEditing_);
        manipulatorEntity_->setMoveHandler(this);
    }
    manipulatorEntity_->setEditingFlag(isEditing_);
    if (dataService_) {
        manipulatorEntity_->setManipulatorName(dataService_->getPointMassName());
    }
    if (previewGlyph_ != nullptr) {
        previewGlyph_->setVisible(false);
    }
    activeStageButton_ = button::Regions;
    announceProperty(key::IsActive);
    // Without panel data the tool falls back to Single, and so starts in the Location stage. An
    // approach that reads as true gives Dual and the Regions stage.
    selectionMode_ = dataService_ && dataService_->getApproach() ? selection::Dual : selection::Single;
    currentStage_ = selectionMode_ == selection::Dual ? stage::Regions : stage::Location;
    host::AtMouseInstruction::instance().setInstructionIcon(InstructionIcon);
    host::AtMouseInstruction::instance().setErrorIcon(ErrorIcon);
    applyStageFilter();
    applyStagePickMode();
    refreshPanelState();
    host::SelectFilter::instance().showNode(true);
    host::SelectFilter::instance().showHideVertex(true);
    // Only a new point mass takes its orientation from the panel's three angles. An edited one
    // gets it from the entity in loadEditedPointMass.
    if (!isEditing_ && dataService_) {
        orientation_ =
            eulerToMatrix(dataService_->getAlpha(), dataService_->getBeta(), dataService_->getGamma());
    }
    clearToolHighlights(true);
    orientation::recoverOrientationData(orientationclient::PointMass,
                                        editedPointMass_.isNull() ? false : true,
                                        softCast<appfw::IEntityInterface>(editedPointMass_));
    // Stays false unless loadEditedPointMass finds a tie whose reference point is null.
    refPointUnset_ = false;
    // Loading comes after selectionMode_ is set, because it compares the stored option with it,
    // and after clearToolHighlights, which would otherwise wipe the highlights that loading puts
    // up.
    if (isEditing_) {
        loadEditedPointMass();
    }
    if (manipulatorShown()) {
        manipulatorEntity_->setMode(host::manipulatormode::None);
        manipulatorEntity_->hide();
    }
    return {};
}

// Rebuilds from the stored point mass the regions, location and orientation that picking would
// have produced, so the later stages can work on them in the same way. It needs editedPointMass_
// to be set.
void PointMassBizLogicSS::loadEditedPointMass() {
    attachmentRegions_ = {};
    locationRefs_ = {};
    locationKind_ = location::None;
    location_ = {};
    orientation_ = host::UTMPosition().getMatrix3();
    Zyn::EOM::IEOMRegionSequence regions;
    // Regions that don't offer the region interface are left out.
    for (const auto& region : editedPointMass_->getApplicationRegions()) {
        if (const auto typed = softCast<Zyn::EOM::IEOMRegionInterface>(region)) {
            regions.push_back(typed);
        }
    }
    if (!regions.empty()) {
        attachmentRegions_ = host::PluginHelper::getReferencedObjectFromAttachmentRegion(regions);
    }
    const auto endPoint = editedPointMass_->getEndPointRegion();
    host::EntityReference tiePoint;
    // The end point is tried as a tie's reference point, then as a plain point, then as an
    // application region. If none fits, locationKind_ stays None. A null reference point still
    // counts as Referenced, and refPointUnset_ records that it is null.
    if (host::TieAssistantTool::getTieRefPointRef(endPoint, tiePoint)) {
        refPointUnset_ = tiePoint.isNull();
        locationRefs_.push_back(tiePoint);
        locationKind_ = location::Referenced;
    } else if (const auto point = softCast<Zyn::EOM::IEOMPointInterface>(endPoint)) {
        // A point placed on the model is taken as picked again, a typed one as typed.
        locationKind_ = point->isPicked() ? location::PickedPoint : location::Point;
    } else if (softCast<Zyn::EOM::IEOMApplicationRegionInterface>(endPoint)) {
        // A region that leads back to no model object adds no reference and leaves the kind at
        // None.
        if (const host::EntityReference picked =
                host::PluginHelper::getReferencedObjectFromEndPoint(endPoint);
            !picked.isNull()) {
            locationRefs_.push_back(picked);
            locationKind_ = location::Referenced;
        }
    }
    // An end point without a location of its own gives a default point.
    location_ = host::RegionHelper::getPointLocation(endPoint).value_or(Zyn::ZynDouble3DPoint{});
    const std::int32_t option = editedPointMass_->getCreateOption();
    // selectionMode_ came from the panel's approach, so the panel data is written only if it
    // disagrees with the option stored in the point mass.
    if (option != selectionMode_ && dataService_) {
        dataService_->setApproach(ToolChangeSource, option == pointmassoption::Attached);
    }
    orientation_ = editedPointMass_->getOrientation();
    // In Single a picked vertex or node is held in locationRefs_ and the regions are empty, so the
    // location is what gets highlighted. In Dual, or for a location at the centre of picked
    // regions, the regions are.
    const References& shown =
        selectionMode_ == selection::Single && !locationRefs_.empty() ? locationRefs_ : attachmentRegions_;
    const References instances = host::PluginHelper::toInstanceEntRefs(shown);
    // The host selection is left alone if the references give nothing to highlight.
    if (!host::PluginHelper::getHighlightEntitySeq(instances).empty()) {
        selectInHost(instances);
        highlightEntities(instances, 0);
    }
}

// The point mass being edited left the model, by an undo of its making or a deletion: an Apply on
// it could only write into what is gone, and picks would be held to its part. The tool lets go of
// it and its picks, and goes on as for a new point mass, from the panel's values for one.
void PointMassBizLogicSS::letGoOfRemovedPointMass() {
    host::EntityObserverManager::instance().removeObserver(this, host::entitytype::PointMass);
    editedPointMass_->setBeingEdited(false);
    host::ModelBrowserHelper(0).updateNode(softCast<appfw::IEntityInterface>(editedPointMass_));
    editedPointMass_.release();
    // The flag must be false before resetToolState runs, or that would call loadEditedPointMass on
    // the pointer just released.
    isEditing_ = false;
    resetPicks();
    (void)resetToolState();
}

// Makes an existing point mass the one being edited, whether the tool runs yet or not. The mark
// set here is taken off again by leavePointMassTool or letGoOfRemovedPointMass.
void PointMassBizLogicSS::beginEditOf(const host::EntityReference& reference) {
    const EntityPointer entity = host::ServiceHelper::getRootManager()->getEntity(reference);
    // Picking the point mass already being edited changes nothing, so the edits made so far are
    // not reloaded over.
    if (!entity || host::EntityCompare::equals(entity, softCast<appfw::IEntityInterface>(editedPointMass_))) {
        return;
    }
    const auto pointMass = softCast<IPointMassEntityInterface>(entity);
    if (!pointMass) {
        return;
    }
    editedPointMass_ = pointMass;
    editedPointMass_->setBeingEdited(true);
    host::ModelBrowserHelper(0).updateNode(entity);
    isEditing_ = true;
    // startPointMassTool attaches the panel data only for a new point mass, so an edit has to do
    // it here.
    attachToDataService();
    announceProperty(key::ApplyEnable);
    // Taken up while the tool runs, the point mass is edited from here on, as if the tool had
    // started with it.
    if (running_) {
        host::EntityObserverManager::instance().addObserver(this, host::entitytype::PointMass);
        (void)resetToolState();
    }
}

}  // namespace drovek::vorla::plugin::modeling
