// How the enforced-motion tool starts and ends, follows the user's picks, keys and clicks through its
// stages, loads an existing motion for editing and follows that motion's changes.

#include <vector>

#include "host/api/base/pluginhelper.h"
#include "host/api/base/servicehelper.h"
#include "host/api/connections/connections.h"
#include "host/api/display/colorargb.h"
#include "host/api/display/highlightmanager.h"
#include "host/api/entity/entityfactory.h"
#include "host/api/geometry/geomentities.h"
#include "host/api/geometry/geomtopo.h"
#include "host/api/gesture/gestureeventtype.h"
#include "host/api/keys/enforcedmotion.h"
#include "host/api/keys/forcemoment.h"
#include "host/api/keys/loads.h"
#include "host/api/keys/mesh.h"
#include "host/api/keys/ties.h"
#include "host/api/keys/tools.h"
#include "host/api/loads/nodetie.h"
#include "host/api/mesh/meshhelper.h"
#include "host/api/messages/localstr.h"
#include "host/api/messages/messagehandler.h"
#include "host/api/panels/pmaccessmanager.h"
#include "host/api/selection/selectfilter.h"
#include "host/api/tools/entconvert.h"
#include "plugins/modelingplugin/api/objectorientationqueries.h"
#include "plugins/modelingplugin/api/zynibizlogicinterface.h"
#include "plugins/modelingplugin/api/zyniobjectorientationbizlogicinterface.h"
#include "plugins/modelingplugin/bizlogic/generated/bizlogiccommon.h"
#include "plugins/modelingplugin/bizlogic/loads/enforcedmotion/enforcedmotionbizlogicss.h"
#include "plugins/modelingplugin/bizlogic/previews/glyphstyle.h"
#include "plugins/modelingplugin/bizlogic/previews/odmvisibility.h"
#include "plugins/modelingplugin/bizlogic/toolkit/changesource.h"
#include "plugins/modelingplugin/bizlogic/toolkit/interfacecast.h"
#include "plugins/modelingplugin/bizlogic/toolkit/pickstate.h"

namespace drovek::vorla::plugin::modeling {

namespace {

using Stage = MotionStage;
using EntityPointer = Zyn::ZynSmartPointer<appfw::IEntityInterface>;

// The same key fetches the tool's data service from the registry in onToolStarted, so gesture,
// panel and data are tied together by this one value.
constexpr const char* GestureCommand = host::panelkey::enforcedmotion::Panel;
constexpr const char* InitialFilter = "EnforcedMotion.Initialize";
// How the message on several node-tie reference points names the tool.
constexpr const char* ToolText = "TEXT_EnforcedMotion";
constexpr const char* OrientationDisabled = "MSG_ENFORCED_MOTION_ORIENTATION_DISABLE_FOR_REF_CONSTRAINT";
constexpr auto EnterKey = static_cast<std::int32_t>(host::GestureKeyCode::Enter);
// Key codes of R and r. Both are tested in onEventType2 because the event carries the character's
// own code, so upper and lower case arrive as different values.
constexpr std::int32_t UpperR = 0x52;
constexpr std::int32_t LowerR = 0x72;
// The first area pick after entering the picked-regions stage repeats the pick that led there.
constexpr std::int32_t AreaPickEvent = 26;
// The change kinds the tool follows of the edited motion.
constexpr std::int32_t MotionRemoved = 3;
// Acted on only while tieRefPointPending_ is set, which means a loaded motion still waits for the
// pick of its tie's reference point; see entityChanged.
constexpr std::int32_t TieRepresentationMade = 109;
// Highlight colours: region picks, remote picks, and node-tie reference points as glyphs.
constexpr host::ColorARGB RegionColor{host::toolcolor::Green};
constexpr host::ColorARGB RemoteColor{host::toolcolor::Pink};
constexpr int TieGlyphSize = 35;

// The pick kinds, bit by bit from the lowest, and the entity types each lets through.
constexpr std::uint16_t RegionKindsDirect = 0x8001;
// The masks are sums of the bits in typesOfBit. 0x0007 is 0x0001 + 0x0002 + 0x0004, so nodes,
// vertices, edges and faces pass. The direct mask 0x8001 is 0x8000 + 0x0001, so node-tie reference
// points, nodes and vertices pass, but no edges or faces.
constexpr std::uint16_t RegionKindsRemote = 0x0007;
// 0x0010 + 0x0020: nodes and vertices by the first bit, edges and faces by the second. Each of
// these can give the remote point a location through pickLocation.
constexpr std::uint16_t RemoteKinds = 0x0030;
// The part of RemoteKinds that is also stored as a remote region: nodes and vertices. An edge or a
// face gives a point but does not pass this mask.
constexpr std::uint16_t RemoteRegionKinds = 0x0010;
constexpr std::uint16_t PreviewAxisKind = 0x0008;
constexpr std::uint16_t TranslationGraphKind = 0x0080;
constexpr std::uint16_t RotationGraphKind = 0x0100;
// 0x2000 + 0x0008: the manipulator's own axes and the axis glyph of the preview. In the arrow
// stages a click on either leads back to placing or orienting.
constexpr std::uint16_t AxisKinds = 0x2008;
// 0x0800 + 0x1000: the manipulator's arc and component arrow, whose click opens the dimension box
// in pickInArrowStage.
constexpr std::uint16_t DimensionKinds = 0x1800;

// Expects exactly one bit. A combined mask matches no case and gives an empty list, so callers
// split the mask first, as pickableTypeIds does. A new pick kind needs a case here as well as its
// bit in a mask.
std::vector<const char16_t*> typesOfBit(std::uint16_t bit) {
    using G = host::GeometryTypeKeys;
    std::vector<const char16_t*> edges{G::Edge,        G::EdgeUnknown, G::EdgeWireframe,
                                       G::EdgeLaminar, G::EdgeNormal,  G::EdgeGeneral};
    switch (bit) {
        case 0x0001:
        // Shares the types of 0x0001 but is a separate bit, so that region picks and remote picks
        // can be masked independently of each other.
        case 0x0010:
            return {host::entitytype::FEMNode, G::Vertex};
        case 0x0002:
            return edges;
        case 0x0004:
            return {G::Face};
        case 0x0008:
            return {host::entitytype::PreviewGraphEnforcedMotionAxis};
        case 0x0020: {
            std::vector<const char16_t*> pieces = edges;
            pieces.push_back(G::Face);
            return pieces;
        }
        case 0x0080:
            return {host::entitytype::PreviewGraphEnforcedMotionForce};
        case 0x0100:
            return {host::entitytype::PreviewGraphEnforcedMotionMoment};
        case 0x0200:
            return {host::entitytype::FMManipulatorRep};
        case 0x0400:
            return {host::entitytype::FMManipulatorArrowTail};
        case 0x0800:
            return {host::entitytype::FMManipulatorArc};
        case 0x1000:
            return {host::entitytype::FMManipulatorCompArrow};
        case 0x2000:
            return {host::entitytype::FMManipulatorXYZAxis};
        case 0x4000:
            return {host::entitytype::ModelLoadEventEnforcedMotion};
        case 0x8000:
            return {host::entitytype::DiscreteTieRigidReferencePoint,
                    host::entitytype::DiscreteTieCompliantReferencePoint};
        default:
            return {};
    }
}

}  // namespace

// Turns a mask into the type ids the reference filter compares with, going from the lowest bit up.
// For 0x0030 it skips four bits, adds node and vertex for 0x0010, then the six edge types and the
// face for 0x0020: nine ids.
Zyn::ZynSequence<std::uint64_t> EnforcedMotionBizLogicSS::pickableTypeIds(std::uint16_t mask) {
    Zyn::ZynSequence<std::uint64_t> ids;
    // The counter is wider than the mask on purpose. After 0x8000 the shift gives 0x10000, which
    // ends the loop; in 16 bits it would wrap to 0, stay below the limit and loop forever.
    for (std::uint32_t bit = 1; bit <= 0x8000; bit <<= 1) {
        if ((mask & bit) == 0) {
            continue;
        }
        for (const char16_t* key : typesOfBit(static_cast<std::uint16_t>(bit))) {
            ids.push_back(host::EntityTypeID(icu::UnicodeString(key)).typeID());
        }
    }
    return ids;
}

bool EnforcedMotionBizLogicSS::filterPicks(const host::EntityReferenceSequence& picks, std::uint16_t mask,
                                           host::EntityReferenceSequence& kept) const {
    return filterReferencesByTypeIDs(picks, pickableTypeIds(mask), kept);
}

bool EnforcedMotionBizLogicSS::filterRegionPicks(const host::EntityReferenceSequence& picks,
                                                 std::uint16_t mask,
                                                 host::EntityReferenceSequence& kept) const {
    host::EntityReferenceSequence regions;
    if (!filterPicks(picks, mask, regions)) {
        kept.clear();
        return false;
    }
    // Runs after the type filter, so it sees just region picks. ToolText lets its message name
    // this tool when several tie reference points were picked.
    kept = withOneTieReferencePoint(regions, ToolText);
    return true;
}

// Takes the first pick that yields a location, in list order. A pick whose lookup fails is passed
// over and the next one is tried. When none succeeds the result is false and location is left
// unchanged.
bool EnforcedMotionBizLogicSS::pickLocation(const host::EntityReferenceSequence& picks, float x, float y,
                                            Zyn::ZynDouble3DPoint& location) {
    for (const host::EntityReference& pick : picks) {
        Zyn::ZynDouble3DPoint point;
        if (host::SelectFilter::isFace(pick) || host::SelectFilter::isEdge(pick)) {
            // x and y matter just for faces and edges, where the event position selects the
            // nearest point. Nodes and vertices have a location of their own.
            if (host::GeomTopo(pick).getNearestPoint(x, y, point)) {
                location = point;
                return true;
            }
        } else if (host::SelectFilter::isNode(pick)) {
            if (const auto node = host::MeshHelper::getNodeLocation(pick)) {
                location = *node;
                return true;
            }
        } else if (host::SelectFilter::isVertex(pick)) {
            if (const auto vertex = host::GeometryHelp::getLocation(pick)) {
                location = *vertex;
                return true;
            }
        }
    }
    return false;
}

Zyn::ZynResult_22_3 EnforcedMotionBizLogicSS::onToolStarted() {
    arrowManipulator_ = host::ForceMomentManipulator::instance();
    host::SelectFilter::instance().initStageFilterByID({}, false, InitialFilter);
    auto& highlights = host::HighlightManager::instance();
    // Highlights kept from an earlier run are let go before new ones are registered, so the three
    // ids below belong to this run.
    highlightColours_.releaseAll();
    regionHighlightId_ = highlightColours_.keep(
        highlights.registerHighlightByColor(RegionColor.red(), RegionColor.green(), RegionColor.blue()));
    remoteHighlightId_ = highlightColours_.keep(
        highlights.registerHighlightByColor(RemoteColor.red(), RemoteColor.green(), RemoteColor.blue()));
    tieHighlightId_ = highlightColours_.keep(
        highlights.registerGlyphHiglighByColor(host::toolcolor::GreenText, TieGlyphSize));
    host::TieAssistantTool::enterTool();
    Zyn::ZynResult_22_3 found;
    const auto registry = softCast<ZynIBizLogicInterface>(getService(RegistryServiceName, found));
    // The old panel and data service are dropped before the registry is tested. Without a registry
    // the tool then runs with neither, which is why later uses check dataService_ and the panel
    // holder.
    panel_.detach();
    dataService_.release();
    if (registry) {
        const Zyn::ZynIService data = registry->getFeatureDataService(GestureCommand);
        // One service object is asked for two interfaces: the property holder for the panel, and
        // the motion data for dataService_. Either cast may fail on its own, so each is checked
        // separately.
        panel_.attach(softCast<IW2PropertyChangeHolderInterface>(data));
        dataService_ = softCast<IEnforcedMotionDataInterface>(data);
    }
    if (dataService_) {
        // A null entity means that no existing motion is being edited, so the panel starts out for
        // a new one.
        dataService_->setEditEntity(ToolChangeSource, EntityPointer());
    }
    if (panel_.holder()) {
        panelSubscription_.subscribe(panel_.holder(), this);
    }
    motionObservation_.observe(this, icu::UnicodeString(host::entitytype::ModelLoadEventEnforcedMotion));
    preview_.build(icu::UnicodeString(host::entitytype::PreviewGraphEnforcedMotionForce),
                   icu::UnicodeString(host::entitytype::PreviewGraphEnforcedMotionMoment),
                   icu::UnicodeString(host::entitytype::PreviewGraphEnforcedMotionAxis),
                   "DisplayMarkerEnforcedMotionTranslate", "DisplayMarkerEnforcedMotionRotation");
    preview_.setGraphsFlag(false);
    preview_.setGraphNames(false, false);
    // Comes after the highlights, data service and preview are set up, so that the first stage
    // finds them ready.
    restartStages();
    if (registry) {
        if (const auto orientation =
                softCast<ZynIObjectOrientationBizLogicInterface>(registry->getObjectOrientationBizLogic())) {
            // The tool registers itself as the client of the orientation logic. onToolFinished
            // must end the session with the same interface pointer.
            orientation->startSession(Zyn::ZynIService(static_cast<ZynIOrientationClientInterface*>(this)));
        }
    }
    setODMVisibility(true, LoadsAndConstraintsCategory);
    return {};
}

Zyn::ZynResult_22_3 EnforcedMotionBizLogicSS::onToolFinished() {
    // The stage changes first, while the manipulator, panel and data service are still held. From
    // then on onEditEntity returns at once, so a late edit request cannot load a motion into a
    // tool that is closing.
    setStage(Stage::NotRunning);
    if (arrowManipulator_ != nullptr) {
        arrowManipulator_->release();
        arrowManipulator_ = nullptr;
    }
    motionObservation_.stop();
    host::SelectFilter::instance().setPickMode(false, 4, false);
    highlightColours_.releaseAll();
    // The released ids are set back to NoIndex so that no stale id can be used for a highlight
    // before the next start registers new ones.
    for (std::uint32_t* index : {&regionHighlightId_, &remoteHighlightId_, &tieHighlightId_}) {
        *index = host::HighlightManager::NoIndex;
    }
    releaseEditedLoadEvent();
    panelSubscription_.stop();
    // Comes after panelSubscription_ has stopped, so the tool no longer listens to the panel when
    // the definitions are cleared, and before dataService_ is released.
    if (dataService_) {
        dataService_->clearLoadDefinitions("");
    }
    panel_.detach();
    dataService_.release();
    // Switches the tool's entry in the palette off, so that the palette matches the closed tool.
    host::InterfaceStub::getPMAccessManager()
        ->getPresentationModel(host::panelkey::labc::Palette)
        ->setValue(host::panelkey::labc::EnforcedMotion, Zyn::ZynAny_22_3(false), true);
    setODMVisibility(false, LoadsAndConstraintsCategory);
    Zyn::ZynResult_22_3 found;
    if (const auto registry = softCast<ZynIBizLogicInterface>(getService(RegistryServiceName, found))) {
        if (const auto orientation =
                softCast<ZynIObjectOrientationBizLogicInterface>(registry->getObjectOrientationBizLogic())) {
            orientation->endSession(Zyn::ZynIService(static_cast<ZynIOrientationClientInterface*>(this)));
        }
    }
    host::TieAssistantTool::exitTool();
    host::MessageHandler::showMessage(icu::UnicodeString(), host::Severity::Info);
    return {};
}

void EnforcedMotionBizLogicSS::releaseEditedLoadEvent() {
    if (editedLoadEvent_) {
        // Undoes the setBeingEdited(true) of onEditEntity. The flag must be cleared before the
        // pointer is released, since the motion is reached through it.
        editedLoadEvent_->setBeingEdited(false);
        editedLoadEvent_.release();
    }
}

void EnforcedMotionBizLogicSS::showOrientationDisabled() {
    host::MessageHandler::showMessage(host::LocalStr(OrientationDisabled), host::Severity::Warning);
}

// Regions are picked: the tool moves on to what the panel lets the user edit of the motion, or
// applies when there is nothing.
void EnforcedMotionBizLogicSS::advanceFromRegions(bool applyWhenNothingToEdit) {
    // The glyph stage is entered first in every case and stays in force when no branch below
    // applies. With both parts enabled, translation wins; with neither and no reference
    // constraint, the tool goes to orientation. With neither and a constraint, it applies or stays
    // here, depending on the argument.
    setStage(Stage::RegionGlyph);
    const EnforcedMotionVectors vectors = computeMotionVectors();
    if (vectors.translationEnabled) {
        setStage(Stage::RegionTranslation);
    } else if (vectors.rotationEnabled) {
        setStage(Stage::RegionRotation);
    } else if (vectors.noReferenceConstraint) {
        setStage(Stage::OrientRegions);
    } else if (applyWhenNothingToEdit) {
        (void)apply();
    }
}

// Decides what follows a first region pick. With auto-apply, a remote motion still needs its
// remote point, so it goes to PickRemote, and a direct one is applied at once. Without auto-apply,
// a remote motion waits in RegionsPicked for the confirming click handled in onEventType5Sub2, and
// a direct one moves on.
void EnforcedMotionBizLogicSS::enterPickedRegionStage() {
    setStage(Stage::RegionsPicked);
    if (isAutoApplied()) {
        if (isRemoteApproach()) {
            setStage(Stage::PickRemote);
        } else {
            (void)apply();
        }
        return;
    }
    if (!isRemoteApproach()) {
        // False, because a pick alone must not apply the motion when the user has turned
        // auto-apply off.
        advanceFromRegions(false);
    }
}

// Changes picks_ only after both the filter and the location lookup succeed, so a failed pick
// leaves the previous remote point and its regions as they were.
bool EnforcedMotionBizLogicSS::takeRemotePick(const host::EntityReferenceSequence& picks,
                                              const Event& event) {
    host::EntityReferenceSequence remote;
    Zyn::ZynDouble3DPoint location;
    if (!filterPicks(picks, RemoteKinds, remote) ||
        !pickLocation(remote, static_cast<float>(event.x), static_cast<float>(event.y), location)) {
        return false;
    }
    // The location decides whether the pick counts. The result of the region filter below is
    // ignored, because a point on an edge or a face is valid without a remote region.
    picks_.remotePoint = location;
    picks_.hasRemotePoint = true;
    (void)filterPicks(remote, RemoteRegionKinds, picks_.remoteRegions);
    return true;
}

Zyn::ZynResult_22_3 EnforcedMotionBizLogicSS::onGlyphEvent(const Event& event, const EntityList& list) {
    // Swallows one area pick, as described at AreaPickEvent. Without this the repeated pick would
    // run through the RegionsPicked case and could replace the regions just taken.
    if (event.eventType == AreaPickEvent && regionStageEntered_) {
        regionStageEntered_ = false;
        return {};
    }
    // Any first event uses the flag up, not just an area pick, so a later genuine area pick is not
    // lost.
    regionStageEntered_ = false;
    const host::EntityReferenceSequence picks = host::EntConvert::toEntRefSeq(list);
    const std::uint16_t regionKinds = isRemoteApproach() ? RegionKindsRemote : RegionKindsDirect;
    switch (currentStage()) {
        case Stage::PickRegions:
            // Filters straight into picks_.regions, so a click that matches nothing leaves the
            // regions empty, which fits a stage that has none yet.
            if (filterRegionPicks(picks, regionKinds, picks_.regions)) {
                enterPickedRegionStage();
            }
            return {};
        case Stage::RegionsPicked:
            // Also writes to the stored regions: a pick without a valid region empties them, and
            // the tool returns to PickRegions to match. A valid pick replaces the regions and the
            // stage stays.
            if (!filterRegionPicks(picks, regionKinds, picks_.regions)) {
                setStage(Stage::PickRegions);
            } else {
                updatePreview();
            }
            return {};
        case Stage::PickRemote:
            if (takeRemotePick(picks, event)) {
                if (isAutoApplied()) {
                    return apply();
                }
                // The glyph stage is passed through on the way to PlaceRemote, just as
                // advanceFromRegions passes through RegionGlyph. onEventType5Sub2 takes the same
                // two steps.
                setStage(Stage::RemoteGlyph);
                setStage(Stage::PlaceRemote);
            }
            return {};
        case Stage::OrientRegions:
        case Stage::PlaceRemote:
            return pickInTransformStage(event, list, picks);
        case Stage::RegionGlyph:
        case Stage::RemoteGlyph:
            return pickInGlyphStage(event, picks);
        case Stage::RegionTranslation:
        case Stage::RegionRotation:
        case Stage::RemoteTranslation:
        case Stage::RemoteRotation:
            return pickInArrowStage(event, picks);
        default:
            return {};
    }
}

// Serves both OrientRegions and PlaceRemote. A click on a preview graph comes first and changes
// the stage; then an active transform gets the event; what is left is tried as a new region or
// remote point, and falls back to onPick when it is neither.
Zyn::ZynResult_22_3 EnforcedMotionBizLogicSS::pickInTransformStage(
    const Event& event, const EntityList& list, const host::EntityReferenceSequence& picks) {
    const bool regions = currentStage() == Stage::OrientRegions;
    const EnforcedMotionVectors vectors = computeMotionVectors();
    host::EntityReferenceSequence kept;
    if (filterPicks(picks, TranslationGraphKind, kept) && vectors.translationEnabled) {
        setStage(regions ? Stage::RegionTranslation : Stage::RemoteTranslation);
        return {};
    }
    if (filterPicks(picks, RotationGraphKind, kept) && vectors.rotationEnabled) {
        setStage(regions ? Stage::RegionRotation : Stage::RemoteRotation);
        return {};
    }
    // An active transform owns the pick, so regions and remote point must not change under it.
    // With no transform at all the event is dropped.
    if (!transform_.get() || transform_.get()->isActive()) {
        return transform_.get() ? onPick(event, list) : Zyn::ZynResult_22_3();
    }
    if (regions) {
        if (!filterRegionPicks(picks, RegionKindsDirect, kept)) {
            return onPick(event, list);
        }
        // kept is a local list, so a failed filter above has not touched the stored regions. The
        // transform is moved only after they are updated, because nearestRegionPoint works from
        // the regions.
        picks_.regions = kept;
        placeTransformAt(nearestRegionPoint());
    } else {
        if (!takeRemotePick(picks, event)) {
            return onPick(event, list);
        }
        placeTransformAt(picks_.remotePoint);
    }
    updatePreview();
    return {};
}

// Serves both glyph stages by trying the kinds in order: translation graph, rotation graph, axis,
// then a new region or remote point. A graph counts only if its part is enabled; otherwise the
// later branches are tried.
Zyn::ZynResult_22_3 EnforcedMotionBizLogicSS::pickInGlyphStage(const Event& event,
                                                               const host::EntityReferenceSequence& picks) {
    const bool regions = currentStage() == Stage::RegionGlyph;
    const EnforcedMotionVectors vectors = computeMotionVectors();
    host::EntityReferenceSequence kept;
    if (filterPicks(picks, TranslationGraphKind, kept) && vectors.translationEnabled) {
        setStage(regions ? Stage::RegionTranslation : Stage::RemoteTranslation);
    } else if (filterPicks(picks, RotationGraphKind, kept) && vectors.rotationEnabled) {
        setStage(regions ? Stage::RegionRotation : Stage::RemoteRotation);
    } else if (filterPicks(picks, PreviewAxisKind, kept)) {
        // A reference constraint blocks the orientation of regions, but not the placing of a
        // remote point, so just the region side tests it and shows the message.
        if (!regions) {
            setStage(Stage::PlaceRemote);
        } else if (vectors.noReferenceConstraint) {
            setStage(Stage::OrientRegions);
        } else {
            showOrientationDisabled();
        }
    } else if (regions) {
        if (filterRegionPicks(picks, RegionKindsDirect, kept)) {
            picks_.regions = kept;
            updatePreview();
        }
    } else if (!picks.empty() && takeRemotePick(picks, event)) {
        if (transform_.get()) {
            // The transform is moved even while the integrated coordinate system is off; it is
            // merely not shown then, so its position stays in step with the remote point.
            placeTransformAt(picks_.remotePoint);
            if (!orientation::isCurrentIntegCoordSysOff()) {
                transform_.get()->show();
            }
        }
        updatePreview();
    }
    return {};
}

Zyn::ZynResult_22_3 EnforcedMotionBizLogicSS::pickInArrowStage(const Event& event,
                                                               const host::EntityReferenceSequence& picks) {
    const Stage now = currentStage();
    // Two flags describe the four arrow stages. RemoteRotation, for example, gives regions false
    // and translation false, and the choices below pick the matching target stage from them.
    const bool regions = now == Stage::RegionTranslation || now == Stage::RegionRotation;
    const bool translation = now == Stage::RegionTranslation || now == Stage::RemoteTranslation;
    host::EntityReferenceSequence kept;
    if (filterPicks(picks, AxisKinds, kept)) {
        if (!regions) {
            setStage(Stage::PlaceRemote);
        } else if (computeMotionVectors().noReferenceConstraint) {
            setStage(Stage::OrientRegions);
        } else {
            showOrientationDisabled();
        }
    } else if (filterPicks(picks, translation ? RotationGraphKind : TranslationGraphKind, kept)) {
        // Switches to the other kind of arrow on the same side: a click on the rotation graph in
        // RemoteTranslation leads to RemoteRotation, and one on the translation graph in
        // RegionRotation to RegionTranslation.
        setStage(translation ? (regions ? Stage::RegionRotation : Stage::RemoteRotation)
                             : (regions ? Stage::RegionTranslation : Stage::RemoteTranslation));
    } else if (regions && filterRegionPicks(picks, RegionKindsDirect, kept)) {
        picks_.regions = kept;
        // The anchor is stored even without a manipulator. It is taken after the new regions are
        // stored, so that the arrow stands on the regions just picked.
        arrowAnchor_ = nearestRegionPoint();
        if (arrowManipulator_ != nullptr) {
            arrowManipulator_->setLocation(toFloat(arrowAnchor_));
        }
        updatePreview();
    } else if (!regions && takeRemotePick(picks, event)) {
        arrowAnchor_ = picks_.remotePoint;
        if (arrowManipulator_ != nullptr) {
            arrowManipulator_->setLocation(toFloat(arrowAnchor_));
        }
        updatePreview();
    } else if (filterPicks(picks, DimensionKinds, kept)) {
        // Reads the first kept reference, so it relies on filterPicks having returned true. Its
        // sub id tells which dimension was clicked, and translation tells the box which kind of
        // value it edits.
        showDimensionBox(static_cast<std::int32_t>(kept[0].subId()), translation);
    }
    return {};
}

// Escape works in two steps. From an orienting, placing or arrow stage it goes back to the glyph
// stage of the same side, keeping the picks; from any other stage it starts over and, when a
// motion is being edited, loads that motion again.
Zyn::ZynResult_22_3 EnforcedMotionBizLogicSS::onEventType1(const Event& event, const EntityList& /*picks*/) {
    if (event.isEscape()) {
        switch (currentStage()) {
            case Stage::OrientRegions:
            case Stage::RegionTranslation:
            case Stage::RegionRotation:
                setStage(Stage::RegionGlyph);
                return {};
            case Stage::PlaceRemote:
            case Stage::RemoteTranslation:
            case Stage::RemoteRotation:
                setStage(Stage::RemoteGlyph);
                return {};
            default:
                restartStages();
                reloadEditedEvent();
                return {};
        }
    }
    // Enter matters only while the coordinate panel is open. The panel is hidden first, then the
    // typed point is taken.
    if (event.keyCode == EnterKey && isCoordInputPanelVisible()) {
        showHideCoordInputPanel(host::panelkey::coordinput::Hide);
        useCoordInputPoint();
    }
    return {};
}

Zyn::ZynResult_22_3 EnforcedMotionBizLogicSS::onEventType2(const Event& event, const EntityList& picks) {
    if (currentStage() != Stage::OrientRegions && currentStage() != Stage::PlaceRemote) {
        return {};
    }
    // Under a reference constraint the R key is answered with the message instead of reaching
    // onPick. Other keys, and R without a constraint, go on to onPick.
    if (!computeMotionVectors().noReferenceConstraint &&
        (event.keyCode == UpperR || event.keyCode == LowerR)) {
        showOrientationDisabled();
        return {};
    }
    return onPick(event, picks);
}

Zyn::ZynResult_22_3 EnforcedMotionBizLogicSS::onEventType5Sub2(const Event& /*event*/,
                                                               const EntityList& /*picks*/) {
    const Stage now = currentStage();
    if (now == Stage::RegionsPicked) {
        if (!isRemoteApproach()) {
            // True here: this event is the user's confirmation, so a motion with nothing left to
            // edit is applied right away.
            advanceFromRegions(true);
        } else if (picks_.hasRemotePoint) {
            // A remote point may already be known, for instance from a loaded motion, and then the
            // PickRemote stage is skipped.
            setStage(Stage::RemoteGlyph);
            setStage(Stage::PlaceRemote);
        } else {
            setStage(Stage::PickRemote);
        }
        return {};
    }
    // Compares stages by their order in MotionStage. The stages meant to apply must stay between
    // OrientRegions and RemoteRotation there, and a stage inserted between them would apply too.
    if (now >= Stage::OrientRegions && now <= Stage::RemoteRotation) {
        return apply();
    }
    return {};
}

Zyn::ZynResult_22_3 EnforcedMotionBizLogicSS::onStageBack(const Event& /*event*/,
                                                          const EntityList& /*picks*/) {
    // Also depends on the order of MotionStage, here from PickRemote to RemoteRotation. With
    // auto-apply there is no step back, as RegionsPicked is merely passed through in that mode.
    if (!isAutoApplied() && currentStage() >= Stage::PickRemote && currentStage() <= Stage::RemoteRotation) {
        setStage(Stage::RegionsPicked);
    }
    return {};
}

Zyn::ZynResult_22_3 EnforcedMotionBizLogicSS::onEventType31(const Event& /*event*/, const EntityList& picks) {
    // A click that hit something is left alone. A null list counts as an empty click, which
    // toggles the coordinate panel while a remote point is awaited.
    if (picks && !host::EntConvert::toEntRefSeq(picks).empty()) {
        return {};
    }
    if (currentStage() == Stage::PickRemote) {
        showHideCoordInputPanel(host::panelkey::coordinput::Switch);
    }
    return {};
}

Zyn::ZynResult_22_3 EnforcedMotionBizLogicSS::onPickSecondary(const Event& /*event*/,
                                                              const EntityList& /*picks*/) {
    if (currentStage() == Stage::PickRegions) {
        preview_.updateForceMomentGraphs(true, false);
    }
    return {};
}

Zyn::ZynResult_22_3 EnforcedMotionBizLogicSS::onUndoRedoEvent() {
    // The picks may no longer match the model after an undo or redo, so the stages start over and
    // an edited motion is read again from the model.
    restartStages();
    reloadEditedEvent();
    return {};
}

void EnforcedMotionBizLogicSS::reloadEditedEvent() {
    if (editedLoadEvent_) {
        onEditEntity(editedLoadEvent_->getEntityReference());
    }
}

// Loads a motion into the tool, either for a first edit or as a reload of the one already held. It
// marks the motion, hands it to the data service, reads its regions and remote point, then chooses
// the stage from what was found.
void EnforcedMotionBizLogicSS::onEditEntity(const host::EntityReference& reference) {
    if (currentStage() == Stage::NotRunning || currentStage() == Stage::Starting) {
        return;
    }
    const EntityPointer entity = host::ServiceHelper::getRootManager()->getEntity(reference);
    const auto motion = softCast<IModelLoadEventEntityInterface>(entity);
    // Compares the objects themselves, not their references: a reload is a request for the very
    // motion that is held.
    const bool reload = motion && editedLoadEvent_ && motion.target() == editedLoadEvent_.target();
    // Only an enforced motion is held; a first edit of another while one is held is ignored.
    if (!motion || entity->getTypeName() != host::entitytype::ModelLoadEventEnforcedMotion ||
        (editedLoadEvent_ && !reload)) {
        return;
    }
    const auto event = motion->getModelLoadEvent();
    // A reload skips this, because the motion is already held and marked; the mark is cleared
    // once, in releaseEditedLoadEvent.
    if (!reload) {
        editedLoadEvent_ = motion;
        editedLoadEvent_->setBeingEdited(true);
    }
    // Starting also guards against re-entry: if setting the edit entity leads back into
    // onEditEntity, that call returns at once.
    setStage(Stage::Starting);
    if (dataService_) {
        dataService_->setEditEntity(ToolChangeSource, entity);
    }
    if (!loadEditedRegions(event)) {
        return;
    }
    loadEditedRemote(event);
    if (isRemoteApproach()) {
        // A loaded remote point does not advance the stage. The tool waits in RegionsPicked, and
        // the next confirming click goes on to PlaceRemote because hasRemotePoint is set.
        setStage(picks_.regions.empty() ? Stage::PickRegions : Stage::RegionsPicked);
    } else if (picks_.regions.empty()) {
        setStage(Stage::PickRegions);
    } else {
        // False, because opening a motion for editing must not apply it.
        advanceFromRegions(false);
    }
}

bool EnforcedMotionBizLogicSS::loadEditedRegions(
    const Zyn::ZynSmartPointer<Zyn::EOM::IEOMModelLoadEventInterface>& event) {
    picks_.regions = {};
    // Collects the entities of every region load into one list; applications of other kinds fail
    // the cast and are skipped.
    for (const auto& application : event->getApplications()) {
        if (const auto applied = softCast<Zyn::EOM::IEOMApplyAppRegLoadInterface>(application)) {
            const auto entities =
                host::PluginHelper::getReferencedObjectFromAttachmentRegion(applied->getRegions());
            (void)picks_.regions.insert(picks_.regions.end(), entities.begin(), entities.end());
        }
    }
    tieRefPointPending_ = false;
    const auto tieRegions = event->getNodeTieRegions();
    if (tieRegions.empty()) {
        picks_.regions = host::PluginHelper::toInstanceEntRefs(picks_.regions);
        return true;
    }
    // A motion on a node tie stands on the tie's reference point again; without a live tie that
    // holds the point the edit stays where it is.
    const auto point = tieReferencePick(tieRegions[0]);
    // Three outcomes: no value ends the load with false, a null reference means that the point's
    // pick is not there yet, and a real reference joins the regions.
    if (!point) {
        return false;
    }
    // The reference point's pick may come later; the tool reloads when it is there.
    tieRefPointPending_ = point->isNull();
    // While the point is pending the regions may be empty, and the tool then waits in PickRegions
    // until a TieRepresentationMade change makes entityChanged reload the motion.
    if (!tieRefPointPending_) {
        picks_.regions.push_back(*point);
    }
    picks_.regions = host::PluginHelper::toInstanceEntRefs(picks_.regions);
    return true;
}

void EnforcedMotionBizLogicSS::loadEditedRemote(
    const Zyn::ZynSmartPointer<Zyn::EOM::IEOMModelLoadEventInterface>& event) {
    loadRemotePick(event->getRemoteRegion(), picks_.remoteRegions, picks_.hasRemotePoint, picks_.remotePoint);
}

bool EnforcedMotionBizLogicSS::entityChanged(std::int32_t kind, const EntityPointer& entity,
                                             const DataBunch& /*data*/) {
    // Changes made during the tool's own Apply are ignored, as they would restart the stages in
    // the middle of it. Changes to motions other than the edited one are ignored too.
    if (applyInProgress_ || !editedLoadEvent_ || !entity || entity.target() != editedLoadEvent_.target()) {
        return false;
    }
    if (kind == MotionRemoved) {
        // The panel holds the motion that went, and its definitions: it is made ready for a new
        // motion, as after an Apply that makes one, so the next Apply makes a whole motion of its own.
        releaseEditedLoadEvent();
        if (dataService_) {
            dataService_->setEditEntity(ToolChangeSource, EntityPointer());
        }
        restartStages();
        return false;
    }
    // A new tie representation matters only if the reference point was missing at the last load.
    // Without this test the user's stage and picks would be reset for nothing.
    if (kind == TieRepresentationMade && !tieRefPointPending_) {
        return false;
    }
    // The restart must come before the reload: a load without a usable tie ends in the Starting
    // stage, where onEditEntity returns at once.
    restartStages();
    reloadEditedEvent();
    return false;
}

}  // namespace drovek::vorla::plugin::modeling
