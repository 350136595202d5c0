/*
 * Turns picks, typed coordinates and key presses into the two ends of a connector, where an end
 * has a location and may also have a region. The constructor binds the gestures to handlers; a
 * confirmed pick goes through onPick, which drops connector entities, and dispatchPick, which
 * chooses a handler by stage_. That handler checks the pick, stores it in connData_, draws it
 * through preview_ and moves stage_ on, while a refused pick leaves the stage where it was. A
 * single stage takes region and location from one pick, whereas the region and location stages
 * take them one after the other. transfer_ holds a location that is still being moved, and
 * confirming the stage stores the place it has reached. The preview state must be set before
 * showRegionPoints or showLocationPoint is called, since both choose what to draw by it.
 */
#include "plugins/modelingplugin/bizlogic/connections/connbizlogic.h"

#include <algorithm>
#include <array>

#include "host/api/base/pluginhelper.h"
#include "host/api/base/servicehelper.h"
#include "host/api/connections/connections.h"
#include "host/api/connections/selectionparser.h"
#include "host/api/display/zynidisplay3ddatamanagerinterface.h"
#include "host/api/keys/connections.h"
#include "host/api/mesh/meshhelper.h"
#include "host/api/messages/messagehandler.h"
#include "host/api/panels/atmouseinstruction.h"
#include "host/api/panels/pmaccessmanager.h"
#include "host/api/selection/connhighlight.h"
#include "host/api/selection/selectionmanager.h"
#include "host/api/tools/entconvert.h"
#include "plugins/modelingplugin/api/zynibizlogicinterface.h"
#include "plugins/modelingplugin/bizlogic/toolkit/interfacecast.h"

namespace drovek::vorla::plugin::modeling {

namespace {

// The selection and highlight modes the picks are shown with.
constexpr std::int32_t SelectMode = 0;
constexpr std::int32_t DeselectMode = 2;
constexpr std::uint32_t SelectionHighlight = 0;
constexpr std::uint32_t FirstExtraHighlight = 3;
constexpr std::uint32_t SecondExtraHighlight = 4;
// Instructions shown while picks wait for a confirmation carry ids this much higher.
constexpr unsigned ManualInstructionOffset = 10;
constexpr std::int32_t EnterKey = 13;
constexpr std::int32_t EscapeKey = 27;
constexpr std::size_t PointCoordinates = 3;

// Matched by exact type id in isConnectorEntity, so a connector type left out of this list would
// pass through onPick as a possible end.
constexpr std::array ConnectorTypes{host::entitytype::ConnectionRigidLink, host::entitytype::ConnectionSpring,
                                    host::entitytype::ConnectionSpringDamper,
                                    host::entitytype::ConnectionBushing, host::entitytype::ConnectionDamping,
                                    host::entitytype::ConnectionFlexibleLink,
                                    // A pick of a connector's own entity names no end either.
                                    host::entitytype::Connection};

// Callers test the result before use, so a missing display skips the highlighting and nothing
// else.
Zyn::ZynSmartPointer<host::ZynIDisplay3DDataManagerInterface> displayData() {
    return softCast<host::ZynIDisplay3DDataManagerInterface>(host::ServiceHelper::getDisplayDataManager());
}

Zyn::ZynSmartPointer<host::ISelectionManagerInterface> selectionManager() {
    return softCast<host::ISelectionManagerInterface>(host::ServiceHelper::getSelectionManager());
}

}  // namespace

// Gestures are bound by slot and panel changes by property key, so a new panel field needs its own
// entry in propertyHandlers_. Several slots share a handler on purpose: the handle gestures go
// straight to transfer_, and an undo or redo gives up the connector in progress through onCancel.
ConnBizlogic::ConnBizlogic() : transfer_(this) {
    bindHandler(GestureSlot::Start, this, &ConnBizlogic::onStart);
    // A suspended tool gives up the connector it was making, as Escape does.
    bindHandler(GestureSlot::Suspend, this, &ConnBizlogic::onCancelSlot);
    bindHandler(GestureSlot::Terminate, this, &ConnBizlogic::onEnd);
    bindHandler(GestureSlot::Key, this, &ConnBizlogic::onKeyEvent);
    bindHandler(GestureSlot::Drag, this, &ConnBizlogic::onEventType2);
    bindHandler(GestureSlot::ManipulatorDragEnd, this, &ConnBizlogic::forwardToTransfer);
    bindHandler(GestureSlot::PrimaryClick, this, &ConnBizlogic::onTransferClick);
    bindHandler(GestureSlot::ConfirmStage, this, &ConnBizlogic::onPick);
    stepBackHandler_ = bindGestureHandler(this, &ConnBizlogic::onStageBack);
    bindHandler(GestureSlot::HandlePress, this, &ConnBizlogic::forwardToTransfer);
    bindHandler(GestureSlot::TransformHandleDrag, this, &ConnBizlogic::forwardToTransfer);
    bindHandler(GestureSlot::HandleRelease, this, &ConnBizlogic::forwardToTransfer);
    bindHandler(GestureSlot::HandlePick, this, &ConnBizlogic::forwardToTransfer);
    bindHandler(GestureSlot::Pick, this, &ConnBizlogic::onEventType24);
    bindHandler(GestureSlot::PickList, this, &ConnBizlogic::onEventType24);
    bindHandler(GestureSlot::AreaPick, this, &ConnBizlogic::clearStagePicks);
    bindHandler(GestureSlot::PreSelection, this, &ConnBizlogic::onPrePick);
    bindHandler(GestureSlot::PreSelectionList, this, &ConnBizlogic::onPrePick);
    bindHandler(GestureSlot::SelectionChanged, this, &ConnBizlogic::onEventType31);
    bindHandler(GestureSlot::CommandWithSelection, this, &ConnBizlogic::onPickCode104);
    propertyHandlers_[connkey::LightingBolt] = bindGestureHandler(this, &ConnBizlogic::onLightingBolt);
    propertyHandlers_[connkey::FirstEndValue] = bindGestureHandler(this, &ConnBizlogic::onFirstEndValue);
    propertyHandlers_[connkey::SecondEndValue] = bindGestureHandler(this, &ConnBizlogic::onSecondEndValue);
    propertyHandlers_[connkey::CoordValue] = bindGestureHandler(this, &ConnBizlogic::onCoordValue);
    undoRedoHandler(UndoRedoSlot::UndoOrRedo) = bindGestureHandler(this, &ConnBizlogic::onCancel);

    // The context id is read once here and used for every later setSelection call, so selections
    // of this tool stay in the context of its own plugin namespace.
    if (const auto selection = selectionManager()) {
        selectionContextId_ = selection->getContextId(icu::UnicodeString(PluginNamespace));
    }
}

bool ConnBizlogic::isConnectorEntity(const host::EntityReference& reference) {
    return std::any_of(ConnectorTypes.begin(), ConnectorTypes.end(), [&](const char16_t* type) {
        return reference.typeId() == host::EntityTypeID(icu::UnicodeString(type)).typeID();
    });
}

// Keeps the order and any duplicates of the list. The result may be empty even when the list was
// not, so whoever indexes it must check first.
ConnBizlogic::Entities ConnBizlogic::withoutConnectors(const Entities& list) {
    Entities kept;
    for (const auto& reference : list) {
        if (!isConnectorEntity(reference)) {
            kept.push_back(reference);
        }
    }
    return kept;
}

Zyn::ZynResult_22_3 ConnBizlogic::onCancel() {
    restart(true);
    return {};
}

// The transfer sees the key before this class acts on it. Enter counts only while the coordinate
// box is shown, and Escape restarts the tool whether or not the box is shown.
Zyn::ZynResult_22_3 ConnBizlogic::onKeyEvent(const Event& event, const Entities& list) {
    transfer_.forwardGesture(event, list);
    if (event.keyCode == EnterKey && isCoordContainerShown()) {
        if (const auto* panel = host::IPMAccessManager::instance().findPresentationModel(panelModelName_)) {
            const Zyn::ZynAny_22_3 value = panel->getValue(connkey::CoordValue);
            // An empty value stops here and so never reaches the three-number check of
            // onCoordValue, which answers a bad value with an error.
            if (!value.isEmpty()) {
                (void)onCoordValue(connkey::CoordValue, value);
            }
        }
    } else if (event.keyCode == EscapeKey) {
        (void)onCancel();
    }
    return {};
}

Zyn::ZynResult_22_3 ConnBizlogic::onEventType2(const Event& event, const Entities& list) {
    transfer_.forwardGesture(event, list);
    return {};
}

// Forgets what the current stage has gathered for the preview and redraws. The pre-picks go in any
// case, but the rest stays while lightingBolt_ is on or a transfer is running. connData_ is not
// touched, so an end already stored survives.
Zyn::ZynResult_22_3 ConnBizlogic::clearStagePicks(const Event& /*event*/, const Entities& /*list*/) {
    prePickEntities_.clear();
    if (lightingBolt_ || transfer_.isActive()) {
        return {};
    }
    switch (stage_) {
        // A single stage fills both location and region from one pick, so both are cleared
        // together; the region stages clear their region alone.
        case connstage::FirstSingle:
            firstLocationPoints_.clear();
            firstLocationRefs_.clear();
            firstRegionRefs_.clear();
            break;
        case connstage::FirstRegion:
            firstRegionRefs_.clear();
            break;
        case connstage::SecondSingle:
            secondLocationPoints_.clear();
            secondLocationRefs_.clear();
            secondRegionRefs_.clear();
            break;
        case connstage::SecondRegion:
            secondRegionRefs_.clear();
            break;
        // The location stages end up here: their points are kept and only the redraw below takes
        // place.
        default:
            break;
    }
    refreshPreview(0);
    return {};
}

Zyn::ZynResult_22_3 ConnBizlogic::forwardToTransfer(const Event& event, const Entities& list) {
    transfer_.forwardGesture(event, list);
    return {};
}

// Unlike forwardToTransfer, this passes the click on only while a transfer is running, so an
// ordinary click does not reach an idle one.
Zyn::ZynResult_22_3 ConnBizlogic::onTransferClick(const Event& event, const Entities& list) {
    if (transfer_.isActive()) {
        transfer_.forwardGesture(event, list);
    }
    return {};
}

Zyn::ZynResult_22_3 ConnBizlogic::onPickCode104(const Event& event, const Entities& list) {
    (void)onPick(event, list);
    return {};
}

// A value that holds no boolean changes nothing. The flag is stored before the calls that follow
// because showInstructionAtMouse picks the instruction id by it.
Zyn::ZynResult_22_3 ConnBizlogic::onLightingBolt(const std::string& /*key*/, const Zyn::ZynAny_22_3& value) {
    bool on = true;
    if (value >>= on) {
        lightingBolt_ = on;
        clearHighlights();
        onModeChanged();
        showStageInstruction(stage_);
    }
    return {};
}

// An emptied list is still dispatched, because not every stage needs a pick: with a transfer
// running, a location stage takes the place from the transfer, and BothEnds goes on to onFinalPick
// without looking at the list.
Zyn::ZynResult_22_3 ConnBizlogic::onPick(const Event& /*event*/, const Entities& list) {
    const Entities picks = withoutConnectors(list);
    // pickLocation reports a cross-part pick with this id, so it has to be set before the
    // dispatch.
    if (stage_ == connstage::FirstLocation || stage_ == connstage::SecondLocation) {
        crossPartMessageId_ = connmsg::CrossPart;
    }
    dispatchPick(picks);
    return {};
}

// A stage without a case, such as SecondEntry, ignores the pick.
void ConnBizlogic::dispatchPick(const Entities& list) {
    switch (stage_) {
        case connstage::FirstSingle:
            pickFirstSingle(list);
            break;
        case connstage::FirstRegion:
            pickFirstRegion(list);
            break;
        case connstage::FirstLocation:
            pickFirstLocation(list);
            break;
        case connstage::SecondSingle:
            pickSecondSingle(list);
            break;
        case connstage::SecondRegion:
            pickSecondRegion(list);
            break;
        case connstage::SecondLocation:
            pickSecondLocation(list);
            break;
        case connstage::BothEnds:
            onFinalPick();
            break;
        default:
            break;
    }
}

// Selection and highlight are kept by two separate services, so both must be undone or the view
// would still light a pick that is no longer selected. Each is handled even when the other is
// absent.
void ConnBizlogic::deselectPicks(const Entities& list) {
    if (const auto selection = selectionManager()) {
        selection->setSelection(selectionContextId_, DeselectMode, host::EntConvert::toEntRefList(list),
                                false);
    }
    if (const auto display = displayData()) {
        display->highlightEntitySequence(SelectionHighlight, DeselectMode, list);
    }
}

void ConnBizlogic::selectEntities(const Entities& list) {
    // The view selects and lights the pieces as the part's instances show them.
    const Entities shown = host::PluginHelper::toInstanceEntRefs(list);
    if (const auto selection = selectionManager()) {
        selection->setSelection(selectionContextId_, SelectMode, host::EntConvert::toEntRefList(shown),
                                false);
    }
    if (const auto display = displayData()) {
        display->highlightEntitySequence(SelectionHighlight, SelectMode, shown);
    }
}

// The fixed kinds are joined by those ConnHighlight gives at run time for regions, locations and
// ties. The remembered pre-picks are dropped as well, even without a display, so that they do not
// outlive their highlight.
void ConnBizlogic::clearHighlights() {
    auto* kinds = host::ConnHighlight::inst();
    Zyn::ZynSequence<std::uint32_t> cleared;
    for (const std::uint32_t kind :
         {SelectionHighlight, FirstExtraHighlight, SecondExtraHighlight, kinds->Region1Type(),
          kinds->Loc1Type(), kinds->Region2Type(), kinds->Loc2Type(), kinds->Tie1Type(), kinds->Tie2Type()}) {
        cleared.push_back(kind);
    }
    if (const auto display = displayData()) {
        display->clearHighlights(cleared, 0);
    }
    prePickEntities_.clear();
}

void ConnBizlogic::showErrorAtMouse(unsigned id) {
    host::AtMouseInstruction::instance().showError(static_cast<int>(id));
}

// With lightingBolt_ on, the id is shown as given; otherwise picks wait for a confirmation and the
// id is raised by the offset, so 5 becomes 15. Each instruction passed in therefore needs a
// counterpart ten higher.
void ConnBizlogic::showInstructionAtMouse(unsigned id) const {
    host::AtMouseInstruction::instance().show(
        static_cast<int>(lightingBolt_ ? id : id + ManualInstructionOffset));
}

// Also takes the entities out of the selection and the highlight; refusePick alone reports the
// error and leaves both as they are.
void ConnBizlogic::rejectPick(const Entities& list, unsigned id) {
    deselectPicks(list);
    refusePick(id);
}

void ConnBizlogic::refusePick(unsigned id) {
    showErrorAtMouse(id);
    host::MessageHandler::showMessage(id, host::Severity::Error);
}

void ConnBizlogic::setCoordContainerShown(bool shown) const {
    if (auto* panel = host::IPMAccessManager::instance().getPresentationModel(panelModelName_)) {
        panel->show(connkey::CoordContainer, shown);
    }
}

// A missing panel or a missing container counts as not shown, which makes Enter do nothing in
// onKeyEvent.
bool ConnBizlogic::isCoordContainerShown() const {
    const auto* panel = host::IPMAccessManager::instance().findPresentationModel(panelModelName_);
    const auto* container = panel == nullptr ? nullptr : panel->findElement(connkey::CoordContainer);
    return container != nullptr && container->visible;
}

// Takes the whole first end from one pick. A point becomes the location and the end has no region;
// anything else becomes the region, with the centre of its bounding box as the location.
void ConnBizlogic::pickFirstSingle(const Entities& list) {
    if (list.empty()) {
        return;
    }
    if (host::SelectionParser::isCrossPartEntities(list)) {
        rejectPick(list, connmsg::CrossPart);
        return;
    }
    if (isPointPick(list)) {
        connData_.setEntPoint1(list[0]);
        connData_.clearRegion1();
        // The state is switched twice because each show call reads it. The empty list replaces the
        // region points of an earlier pick, which would otherwise stay in the preview beside the
        // new location.
        preview_.setState(previewstate::FirstRegion);
        showRegionPoints({});
        preview_.setState(previewstate::FirstLocation);
        const auto at = host::LocationHelper::getLocation(list[0]).value_or(Zyn::ZynDouble3DPoint{});
        showLocationPoint(at.x, at.y, at.z);
    } else {
        Zyn::ZynDouble3DPoint centre;
        // Without a bounding box there is no location to store, so the pick is dropped before
        // connData_ or the stage changes.
        if (!host::ConnDataWrapper::getBoundingBoxCenter(list, centre)) {
            return;
        }
        connData_.setEntPoint1(centre.x, centre.y, centre.z, true);
        if (!connData_.setRegion1(list)) {
            refusePick(connmsg::RegionRefused);
            return;
        }
        preview_.setState(previewstate::FirstRegion);
        showRegionPoints(host::LocationHelper::getLocations(list));
        preview_.setState(previewstate::FirstLocation);
        showLocationPoint(centre.x, centre.y, centre.z);
    }
    // Region and location are both settled by now, so the separate FirstLocation stage is passed
    // over.
    setStage(connstage::SecondEntry);
}

// Stores the region only; its location comes from the next pick, in the FirstLocation stage. A
// refused region keeps the tool at this stage, ready for another pick.
void ConnBizlogic::pickFirstRegion(const Entities& list) {
    if (list.empty()) {
        return;
    }
    if (host::SelectionParser::isCrossPartEntities(list)) {
        rejectPick(list, connmsg::CrossPart);
        return;
    }
    if (!connData_.setRegion1(list)) {
        refusePick(connmsg::RegionRefused);
        return;
    }
    preview_.setState(previewstate::FirstRegion);
    showRegionPoints(host::LocationHelper::getLocations(list));
    setStage(connstage::FirstLocation);
}

// Stores the first entity of the list as the location of one end, `first` telling which. The list
// must not be empty, which both callers check. False means the pick lies on another part than the
// region and nothing was stored, so the caller must not move the stage on.
bool ConnBizlogic::pickLocation(const Entities& list, bool first) {
    const Entities region = first ? connData_.getRegion1() : connData_.getRegion2();
    // A region emptied by its own location pick leaves nothing to compare the pick with.
    if (!region.empty() && host::SelectionParser::isCrossPartEntities(region[0], list)) {
        rejectPick(list, crossPartMessageId_);
        return false;
    }
    const host::EntityReference& pick = list[0];
    const auto at = host::LocationHelper::getLocation(pick).value_or(Zyn::ZynDouble3DPoint{});
    // A connected node is stored with its coordinates and the region is left whole. Any other
    // entity is stored by reference and taken out of the region, so that it does not serve as
    // location and region member at once.
    if (host::MeshHelper::isConnectedNode(pick)) {
        first ? connData_.setEndPoint1(at.x, at.y, at.z, pick)
              : connData_.setEndPoint2(at.x, at.y, at.z, pick);
    } else {
        first ? connData_.setEntPoint1(pick) : connData_.setEntPoint2(pick);
        Entities kept;
        for (const auto& each : region) {
            if (!(each == pick)) {
                kept.push_back(each);
            }
        }
        // The region is set again only if the pick was in it. A region of A, B and C with B picked
        // becomes A and C; with D picked the sizes match and the stored region is not touched.
        if (kept.size() != region.size()) {
            (void)(first ? connData_.setRegion1(kept) : connData_.setRegion2(kept));
        }
    }
    // Hiding the box also stops Enter from sending typed coordinates over the location just
    // picked.
    setCoordContainerShown(false);
    preview_.setState(first ? previewstate::FirstLocation : previewstate::SecondLocation);
    showLocationPoint(at.x, at.y, at.z);
    return true;
}

// With a transfer running, the confirmation takes its result and ignores the list: the origin's
// coordinates, or the entity it is at. Without one, the list itself must supply the location.
void ConnBizlogic::pickFirstLocation(const Entities& list) {
    if (transfer_.isActive()) {
        if (!transfer_.isAtPickedEntity()) {
            const auto origin = transfer_.origin();
            transfer_.stop();
            setFirstLocation(origin.x, origin.y, origin.z);
        } else {
            Entities picked;
            // The entity is read before the transfer is stopped, and the stop comes before the
            // method calls itself, because a transfer still active would lead the second call back
            // into this branch. Going round again gives the entity the same checks as a direct
            // pick.
            picked.push_back(transfer_.getPickedEntity());
            transfer_.stop();
            pickFirstLocation(picked);
        }
        return;
    }
    if (!list.empty() && pickLocation(list, true)) {
        setStage(connstage::SecondEntry);
    }
}

// Works as pickFirstSingle does, but the pick must also differ from the first end: it may not
// repeat its region, contain its location or coincide with its point. These checks come before
// connData_ is written.
void ConnBizlogic::pickSecondSingle(const Entities& list) {
    if (list.empty()) {
        return;
    }
    if (host::SelectionParser::isCrossPartEntities(list)) {
        rejectPick(list, connmsg::CrossPart);
        return;
    }
    const auto firstLocation = connData_.getEndPt1Entity();
    if (host::ConnDataWrapper::isDuplicateRegion(connData_.getRegion1(), list) ||
        host::ConnDataWrapper::isEntityInRegion(firstLocation, list) ||
        host::ConnDataWrapper::isDuplicatePoints(firstLocation, list)) {
        rejectPick(list, connmsg::RepeatsFirstEnd);
        return;
    }
    Zyn::ZynDouble3DPoint at;
    // Stays empty for a point pick, so that drawing it below clears the region points of an
    // earlier second end.
    Points regionPoints;
    if (isPointPick(list)) {
        connData_.setEntPoint2(list[0]);
        connData_.clearRegion2();
        at = host::LocationHelper::getLocation(list[0]).value_or(Zyn::ZynDouble3DPoint{});
    } else {
        if (!host::ConnDataWrapper::getBoundingBoxCenter(list, at)) {
            return;
        }
        connData_.setEntPoint2(at.x, at.y, at.z, true);
        if (!connData_.setRegion2(list)) {
            refusePick(connmsg::RegionRefused);
            return;
        }
        regionPoints = host::LocationHelper::getLocations(list);
    }
    // The container is asked for once both ends are stored. If there is none, the second end is
    // taken back, location and region alike, and the first end stays. The preview is drawn only
    // after this test, so a pick without a container never appears in it.
    if (!connData_.getContainer()) {
        connData_.clearRegion2();
        connData_.clearEndPoint2();
        rejectPick(list, connmsg::NoContainer);
        return;
    }
    preview_.setState(previewstate::SecondRegion);
    showRegionPoints(regionPoints);
    preview_.setState(previewstate::SecondLocation);
    showLocationPoint(at.x, at.y, at.z);
    setStage(connstage::BothEnds);
}

// Compares the pick with the first region only; the location of this end is not known yet and is
// checked in pickSecondLocation.
void ConnBizlogic::pickSecondRegion(const Entities& list) {
    if (list.empty()) {
        return;
    }
    if (host::SelectionParser::isCrossPartEntities(list)) {
        rejectPick(list, connmsg::CrossPart);
        return;
    }
    if (host::ConnDataWrapper::isDuplicateRegion(connData_.getRegion1(), list)) {
        rejectPick(list, connmsg::SecondRepeatsFirst);
        return;
    }
    if (!connData_.setRegion2(list)) {
        refusePick(connmsg::RegionRefused);
        return;
    }
    if (!connData_.getContainer()) {
        // This stage has stored no location, so the region is all there is to take back.
        connData_.clearRegion2();
        rejectPick(list, connmsg::NoContainer);
        return;
    }
    preview_.setState(previewstate::SecondRegion);
    showRegionPoints(host::LocationHelper::getLocations(list));
    setStage(connstage::SecondLocation);
}

// Settles a running transfer as pickFirstLocation does. An entity taken from the transfer passes
// the checks against the first end on the second call, while bare coordinates go straight to
// setSecondLocation.
void ConnBizlogic::pickSecondLocation(const Entities& list) {
    if (transfer_.isActive()) {
        if (!transfer_.isAtPickedEntity()) {
            const auto origin = transfer_.origin();
            transfer_.stop();
            setSecondLocation(origin.x, origin.y, origin.z);
        } else {
            Entities picked;
            picked.push_back(transfer_.getPickedEntity());
            transfer_.stop();
            pickSecondLocation(picked);
        }
        return;
    }
    if (list.empty()) {
        return;
    }
    // Checked before pickLocation, which writes to connData_ and may take the pick out of the
    // second region.
    const auto firstLocation = connData_.getEndPt1Entity();
    if (host::ConnDataWrapper::isEntityInRegion(firstLocation, list) ||
        host::ConnDataWrapper::isDuplicatePoints(firstLocation, list)) {
        rejectPick(list, connmsg::SecondRepeatsFirst);
        return;
    }
    if (pickLocation(list, false)) {
        setStage(connstage::BothEnds);
    }
}

// Reached from the panel and from Enter in onKeyEvent. Outside the two location stages there is no
// end waiting for coordinates, so the value is ignored without an error.
Zyn::ZynResult_22_3 ConnBizlogic::onCoordValue(const std::string& /*key*/, const Zyn::ZynAny_22_3& value) {
    if (stage_ != connstage::FirstLocation && stage_ != connstage::SecondLocation) {
        return {};
    }
    Zyn::ZynSequence<double> numbers;
    // Only a point of three numbers is a location; anything else is refused as not a number.
    if (!(value >>= numbers) || numbers.size() != PointCoordinates) {
        refusePick(connmsg::NotThreeNumbers);
        return {};
    }
    const double x = numbers[0];
    const double y = numbers[1];
    const double z = numbers[2];
    setCoordContainerShown(false);
    if (auto* panel = host::IPMAccessManager::instance().getPresentationModel(panelModelName_)) {
        panel->setValue(connkey::CoordValue, Zyn::ZynAny_22_3(numbers), true);
    }
    Points point;
    point.push_back({x, y, z});
    const bool first = stage_ == connstage::FirstLocation;
    (first ? firstLocationPoints_ : secondLocationPoints_) = point;
    refreshPreview(0);
    // With lightingBolt_ on, a typed 1, 2, 3 becomes the location at once. With it off, a transfer
    // starts at that point and the stage stays, so the point can still be moved; the next
    // confirmation then reads the place from the transfer.
    if (lightingBolt_) {
        first ? setFirstLocation(x, y, z) : setSecondLocation(x, y, z);
        return {};
    }
    transfer_.startTranslate({x, y, z});
    preview_.setState(first ? previewstate::FirstTyped : previewstate::SecondTyped);
    showLocationPoint(x, y, z);
    return {};
}

// Draws for the end that the preview state names, and does nothing in a state that is neither
// typed nor location. The first end resets the second spider and the axis, as these need both
// ends; the second end updates both spiders and the axis.
void ConnBizlogic::showLocationPoint(double x, double y, double z) {
    Points point;
    point.push_back({x, y, z});
    const std::int32_t state = preview_.getState();
    if (state == previewstate::FirstTyped || state == previewstate::FirstLocation) {
        preview_.updateSpider2(false, true);
        preview_.updateAxis(false, true);
        preview_.setFirstEndPoints(point);
        preview_.setColor(0xFFFFFF);
        preview_.updateSpider1(true, state == previewstate::FirstLocation);
    } else if (state == previewstate::SecondTyped || state == previewstate::SecondLocation) {
        // A typed second point awaiting confirmation gets another colour than an accepted one. For
        // the first end the colour is the same and only the last flag of updateSpider1 differs.
        preview_.setColor(state == previewstate::SecondTyped ? 0xFF00FF : 0xFFFF00);
        preview_.setSecondEndPoints(point);
        preview_.updateSpider1(true, true);
        preview_.updateSpider2(true, true);
        preview_.updateAxis(true, true);
    }
}

// What happens to the points depends on the preview state: FirstRegionPicked does not use them,
// and a state without a case draws nothing.
void ConnBizlogic::showRegionPoints(const Points& points) {
    switch (preview_.getState()) {
        case previewstate::FirstRegionPicked:
            preview_.updateSpider1(false, true);
            break;
        case previewstate::FirstRegion:
            preview_.setPrimaryPoints(points);
            preview_.updateSpider2(false, true);
            preview_.updateAxis(false, true);
            preview_.updateSpider1(true, true);
            break;
        case previewstate::SecondRegionPicked:
            preview_.setColor(0xFFFFFF);
            preview_.setSecondEndCenter(points);
            preview_.updateSpider1(true, true);
            preview_.updateAxis(false, true);
            preview_.updateSpider2(true, true);
            break;
        // Only stores the points. In pickSecondSingle the showLocationPoint call that follows
        // updates the spiders and the axis with them.
        case previewstate::SecondRegion:
            preview_.setSecondEndCenter(points);
            break;
        default:
            break;
    }
}

}  // namespace drovek::vorla::plugin::modeling
