// The connection panel's two rows of stage buttons (one per end: its selection and its location)
// and the panel data's changes that the tool follows: the kind, the apply mode, the ends'
// approaches, a typed location and the orientation angles.

#include "host/api/base/servicehelper.h"
#include "host/api/base/utmposition.h"
#include "host/api/display/colorargb.h"
#include "host/api/display/zynidisplay3ddatamanagerinterface.h"
#include "host/api/keys/tools.h"
#include "host/api/selection/connhighlight.h"
#include "plugins/modelingplugin/bizlogic/connections/connectionbizlogicss.h"
#include "plugins/modelingplugin/bizlogic/toolkit/changesource.h"
#include "plugins/modelingplugin/bizlogic/toolkit/interfacecast.h"
#include "plugins/modelingplugin/bizlogic/toolkit/panelreactions.h"

namespace drovek::vorla::plugin::modeling {

namespace {

// Button indexes are positions in the lists built by endStageMessages and endStageTooltips, where
// the selection entry is pushed first. The order there and these values must change together.
constexpr std::int32_t SelectionButton = 0;
constexpr std::int32_t LocationButton = 1;
// Matches neither button, so comparing an index with it marks no button as current.
constexpr std::int32_t NoButton = -1;
constexpr std::uint32_t SelectionHighlight = 0;

// Indexed by the number of the connector kind, so the order must follow those numbers: kind 1
// gives "RigidLink". The lookup uses at(), which throws for a number beyond the six entries.
constexpr std::array<const char*, 6> TooltipKinds{"Spring", "RigidLink", "SpringDamper",
                                                  "Damper", "Bushing",   "Flexible_Link"};

// Builds a message key, not display text: end 1 with "Selection" gives
// "Connector_Label_1EndSelection".
std::string labelKey(int end, const char* button) {
    return "Connector_Label_" + std::to_string(end) + "End" + button;
}

}  // namespace

// Tells which button of one end the current stage belongs to. In SecondRegion the second end
// answers 0 and the first end answers -1, so at most one end has a current button.
std::int32_t ConnectionBizLogicSS::endCurrentStage(bool first) {
    if (stage_ == (first ? connstage::FirstSingle : connstage::SecondSingle) ||
        stage_ == (first ? connstage::FirstRegion : connstage::SecondRegion)) {
        return SelectionButton;
    }
    return stage_ == (first ? connstage::FirstLocation : connstage::SecondLocation) ? LocationButton
                                                                                    : NoButton;
}

// Reads the data service without a check; callers must make sure that it is set.
bool ConnectionBizLogicSS::endApproach(bool first) const {
    return first ? dataService_->getEnd1Approach() : dataService_->getEnd2Approach();
}

// The output is emptied first, so without a data service the row has no buttons. The location
// button exists only when the end has an approach.
void ConnectionBizLogicSS::endStageMessages(bool first, Zyn::ZynSequence<std::string>& out) {
    out = {};
    if (dataService_) {
        const int end = first ? 1 : 2;
        out.push_back(labelKey(end, "Selection"));
        if (endApproach(first)) {
            out.push_back(labelKey(end, "Location"));
        }
    }
}

void ConnectionBizLogicSS::endStageTooltips(bool first, Zyn::ZynSequence<std::string>& out) {
    out = {};
    if (dataService_) {
        const int end = first ? 1 : 2;
        // For end 1 and kind 0 the first key becomes
        // "Connector_Label_1EndSelection_ToolTip_Spring". The entries must line up with those of
        // endStageMessages, hence the same approach test.
        const std::string kind = TooltipKinds.at(static_cast<std::size_t>(getConnectorKind()));
        out.push_back(labelKey(end, "Selection") + "_ToolTip_" + kind);
        if (endApproach(first)) {
            out.push_back(labelKey(end, "Location") + "_ToolTip_" + kind);
        }
    }
}

// The first end's selection is open in every working stage; the second end's once the first end
// has its location. A location button is open once its end has a region.
bool ConnectionBizLogicSS::isEndStageEnabled(bool first, std::int32_t index) {
    if (index == SelectionButton) {
        // Either coordinates or a reference is enough to count the first end as located, since a
        // pick may leave only one of the two.
        return first ? stage_ >= connstage::FirstSingle && stage_ != connstage::SecondEntry
                     : !firstLocationPoints_.empty() || !firstLocationRefs_.empty();
    }
    return index == LocationButton && !(first ? firstRegionRefs_ : secondRegionRefs_).empty();
}

bool ConnectionBizLogicSS::isEndStagePopulated(bool first, std::int32_t index) {
    const bool located = first ? !firstLocationPoints_.empty() || !firstLocationRefs_.empty()
                               : !secondLocationPoints_.empty() || !secondLocationRefs_.empty();
    if (index == SelectionButton) {
        // A single pick always leaves a location, as a reference or as the centre of its region,
        // so that is what is tested. In the other mode the selection button stands for the region
        // alone.
        const bool single = (first ? firstEndMode_ : secondEndMode_) == endmode::SinglePick;
        return single ? located : !(first ? firstRegionRefs_ : secondRegionRefs_).empty();
    }
    return index == LocationButton && located;
}

// An empty string means no colour of its own: the current button and buttons with nothing picked
// get none. A finished selection is green and a finished location pink.
std::string ConnectionBizLogicSS::endStageColor(bool first, std::int32_t index) {
    if (endCurrentStage(first) == index || !isEndStagePopulated(first, index)) {
        return {};
    }
    return index == SelectionButton ? host::toolcolor::GreenText : host::toolcolor::PinkText;
}

// In the manual mode picks stay in this tool's lists until a button is pressed. So the end's picks
// are first written to the connection data, and then the tool switches to the button's stage.
// Auto-apply has handed its picks over already and ignores the buttons.
void ConnectionBizLogicSS::onEndStageButton(std::int32_t index, bool first) {
    if (lightingBolt_) {
        return;
    }
    const Entities& regions = first ? firstRegionRefs_ : secondRegionRefs_;
    const Entities& locations = first ? firstLocationRefs_ : secondLocationRefs_;
    const Points& points = first ? firstLocationPoints_ : secondLocationPoints_;
    const std::uint32_t mode = first ? firstEndMode_ : secondEndMode_;
    (void)(first ? connData_.setRegion1(regions) : connData_.setRegion2(regions));
    // The reference is preferred to coordinates, as in the preview. With neither, the end point in
    // the connection data is left as it is.
    if (!locations.empty()) {
        first ? connData_.setEntPoint1(locations[0]) : connData_.setEntPoint2(locations[0]);
    } else if (!points.empty()) {
        const auto& p = points[0];
        const bool single = mode == endmode::SinglePick;
        first ? connData_.setEntPoint1(p.x, p.y, p.z, single) : connData_.setEntPoint2(p.x, p.y, p.z, single);
    }
    // Must come before the stage changes: onTransfer picks the end to write from the current
    // stage, so a manipulator still running would move the wrong end.
    transfer_.stop();
    if (index == SelectionButton) {
        const bool single = mode == endmode::SinglePick;
        // The stage is assigned directly here, not through setStage, so the preview, filter,
        // highlights and instruction are updated by the calls that follow. They read the new stage
        // and therefore have to come after this.
        stage_ = first ? (single ? connstage::FirstSingle : connstage::FirstRegion)
                       : (single ? connstage::SecondSingle : connstage::SecondRegion);
        preview_.setState(first ? (single ? previewstate::FirstTyped : previewstate::FirstRegionPicked)
                                : (single ? previewstate::SecondTyped : previewstate::SecondRegionPicked));
    } else if (index == LocationButton) {
        stage_ = first ? connstage::FirstLocation : connstage::SecondLocation;
        preview_.setState(first ? previewstate::FirstRegion : previewstate::SecondRegion);
    }
    refreshPreview(0);
    applyStageFilter(stage_, true);
    onStageEntered(stage_);
    showStageInstruction(stage_);
    onStageChanged();
    notifyStageProperty(first ? 2 : 1, connkey::IsActive);
}

void ConnectionBizLogicSS::clearFirstEndStage(std::int32_t index) {
    clearEndStage(index, true);
}

void ConnectionBizLogicSS::clearSecondEndStage(std::int32_t index) {
    clearEndStage(index, false);
}

// Drops what one button stands for, from the kept lists, the preview and the highlights. Like the
// stage buttons, it does nothing in auto-apply mode.
void ConnectionBizLogicSS::clearEndStage(std::int32_t index, bool first) {
    if (lightingBolt_) {
        return;
    }
    auto* kinds = host::ConnHighlight::inst();
    Zyn::ZynSequence<std::uint32_t> cleared;
    // The current stage's picks are also selected and may carry the manipulator, so both are ended
    // along with the picks.
    if (index == endCurrentStage(first)) {
        cleared.push_back(SelectionHighlight);
        transfer_.stop();
    }
    Points& points = first ? firstLocationPoints_ : secondLocationPoints_;
    Entities& locations = first ? firstLocationRefs_ : secondLocationRefs_;
    Entities& regions = first ? firstRegionRefs_ : secondRegionRefs_;
    const std::uint32_t regionKind = first ? kinds->Region1Type() : kinds->Region2Type();
    const std::uint32_t locationKind = first ? kinds->Loc1Type() : kinds->Loc2Type();
    if (index == SelectionButton) {
        const bool single = (first ? firstEndMode_ : secondEndMode_) == endmode::SinglePick;
        cleared.push_back(regionKind);
        regions.clear();
        // A single pick fills the location too, so clearing the selection clears both. In region
        // mode the location was chosen separately and survives.
        if (single) {
            cleared.push_back(locationKind);
            points.clear();
            locations.clear();
            // The second end's selection button is open only while the first end has a location,
            // which has just been removed.
            if (first) {
                notifyStageProperty(2, connkey::IsEnabled);
            }
        }
    } else if (index == LocationButton) {
        cleared.push_back(locationKind);
        points.clear();
        locations.clear();
    }
    // Comes after the lists are cleared, because the preview is rebuilt from them.
    refreshPreview(0);
    if (const auto display =
            softCast<host::ZynIDisplay3DDataManagerInterface>(host::ServiceHelper::getDisplayDataManager())) {
        display->clearHighlights(cleared, 0);
    }
    notifyStageProperty(first ? 1 : 2, connkey::IsPopulated);
    notifyStageProperty(first ? 1 : 2, connkey::TipColor);
}

// The panel's keys and what each changes.
void ConnectionBizLogicSS::addReactions() {
    using Tool = ConnectionBizLogicSS;
    reactions_.on(connkey::Type, runs(this, &Tool::onConnectorKindChanged));
    reactions_.on(connkey::AutoApplied, runs(this, &Tool::onApplyModeChanged));
    reactions_.on(connkey::End1Approach, runs(this, &Tool::onFirstEndApproachChanged));
    reactions_.on(connkey::End2Approach, runs(this, &Tool::onSecondEndApproachChanged));
    // This handler needs to know which key changed, so it is a lambda passing the key on; the
    // other reactions take no argument.
    reactions_.on(connkey::CoordValue, [this](const std::string& key) { onTypedLocation(key); });
    // One handler serves the three angles, since it reads all of them from the data service
    // whichever one changed.
    reactions_.on({connkey::Alpha, connkey::Beta, connkey::Gamma},
                  runs(this, &Tool::onOrientationAnglesChanged));
}

Zyn::ZynResult_22_3 ConnectionBizLogicSS::propertyChanged(const std::string& source, const std::string& key) {
    // The handlers use the data service without checking it, so this test is what lets them do so.
    if (dataService_) {
        (void)reactions_.react(source, key);
    }
    return {};
}

// Picks are kept or handed over differently in the two modes, so a change of mode starts again
// from the first end instead of carrying half-made picks across.
void ConnectionBizLogicSS::onApplyModeChanged() {
    lightingBolt_ = dataService_->isAutoAppliedMode();
    restartEnds();
}

void ConnectionBizLogicSS::onFirstEndApproachChanged() {
    (void)onFirstEndValue(connkey::FirstEndValue, Zyn::ZynAny_22_3(dataService_->getEnd1Approach() ? 1 : 0));
    notifyStageProperty(1, connkey::Stages);
}

void ConnectionBizLogicSS::onSecondEndApproachChanged() {
    (void)onSecondEndValue(connkey::SecondEndValue,
                           Zyn::ZynAny_22_3(dataService_->getEnd2Approach() ? 1 : 0));
    notifyStageProperty(2, connkey::Stages);
}

void ConnectionBizLogicSS::onConnectorKindChanged() {
    preview_.setConnectorKind(static_cast<std::uint32_t>(getConnectorKind()));
    // A link or flexible link is not turned: with both ends picked it goes back to its ends.
    if (stage_ == connstage::BothEnds && (isRigidLink() || isFlexibleLink())) {
        // Forgets the user's turn before stepping back, so the next axis preview uses the default
        // frame.
        orientationSet_ = false;
        stepBack();
        return;
    }
    applyStageFilter(stage_, false);
    updateCursorAndIcon();
    preview_.updateAxis(true, true);
    // Tooltips contain the connector kind, so both rows have to be read again.
    notifyStageProperty(1, connkey::Stages);
    notifyStageProperty(2, connkey::Stages);
}

// The picks are forgotten before the first stage is entered, so that entry finds empty lists and
// has nothing to reselect.
void ConnectionBizLogicSS::restartEnds() {
    endsReleased_ = true;
    forgetEnds();
    setStage(connstage::FirstEntry);
}

void ConnectionBizLogicSS::forgetEnds() {
    // The manipulator is stopped first so that it cannot write a point back into lists about to be
    // cleared. The end modes are not touched: onFirstEndValue sets one just before it gets here.
    transfer_.stop();
    preview_.clearEnd(ConnectionMgr::Everything);
    connData_.cleanup();
    firstLocationPoints_.clear();
    firstLocationRefs_.clear();
    firstRegionRefs_.clear();
    secondLocationPoints_.clear();
    secondLocationRefs_.clear();
    secondRegionRefs_.clear();
    (void)showHideCoordInputPanel(host::panelkey::coordinput::Hide);
}

void ConnectionBizLogicSS::onTypedLocation(const std::string& key) {
    if (!coordInputPanel_) {
        return;
    }
    // The point is read before the panel is hidden, then packed as x, y, z: typing (1, 2, 3)
    // passes on the sequence 1, 2, 3. Without a panel the change is ignored.
    const auto point = coordInputPanel_->getCoordValue();
    (void)showHideCoordInputPanel(host::panelkey::coordinput::Hide);
    Zyn::ZynSequence<double> numbers;
    numbers.push_back(point.x);
    numbers.push_back(point.y);
    numbers.push_back(point.z);
    (void)onCoordValue(key, Zyn::ZynAny_22_3(numbers));
}

void ConnectionBizLogicSS::onOrientationAnglesChanged() {
    // Set before updateAxisPreview below, which would otherwise reset the axis frame and lose the
    // typed angles.
    orientationSet_ = true;
    host::UTMPosition axis;
    axis.setMatrix3(preview_.getAxisMatrix());
    host::UTMPosition turned;
    editOrientation_ = host::UserOrientation::getUserOrientation(axis, dataService_->getAlpha().value.value,
                                                                 dataService_->getBeta().value.value,
                                                                 dataService_->getGamma().value.value, turned)
                           .getMatrix3();
    // Only a manipulator that is already rotating gets the new axes; typing angles does not start
    // one.
    if (transfer_.state() == TransferState::Rotate) {
        const host::Matrix33 frame(turned.getMatrix3());
        transfer_.setAxes(frame.x(), frame.y(), frame.z());
    }
    updateAxisPreview(true);
}

Zyn::ZynResult_22_3 ConnectionBizLogicSS::onFirstEndValue(const std::string& /*key*/,
                                                          const Zyn::ZynAny_22_3& value) {
    endsReleased_ = true;
    std::int32_t mode = 0;
    // If the value does not hold an integer, the mode and the picks stay as they were and failure
    // is returned.
    if (!(value >>= mode)) {
        return Zyn::ZynResult_22_3::failure();
    }
    firstEndMode_ = static_cast<std::uint32_t>(mode);
    // Changing the first end's mode discards both ends, whereas onSecondEndValue keeps the first
    // end's picks.
    restartEnds();
    return {};
}

Zyn::ZynResult_22_3 ConnectionBizLogicSS::onSecondEndValue(const std::string& /*key*/,
                                                           const Zyn::ZynAny_22_3& value) {
    endsReleased_ = true;
    std::int32_t mode = 0;
    if (!(value >>= mode)) {
        return Zyn::ZynResult_22_3::failure();
    }
    secondEndMode_ = static_cast<std::uint32_t>(mode);
    // Before the second end is reached only its mode is stored. From then on, its picks are
    // removed from the lists, the connection data and the preview together, so that none still
    // shows the old end, and the tool returns to the start of the second end.
    if (stage_ >= connstage::SecondEntry) {
        (void)showHideCoordInputPanel(host::panelkey::coordinput::Hide);
        transfer_.stop();
        secondLocationPoints_.clear();
        secondLocationRefs_.clear();
        secondRegionRefs_.clear();
        connData_.clearEndPoint2();
        connData_.clearRegion2();
        preview_.setSecondEndPoints({});
        preview_.setSecondEndCenter({});
        preview_.updateSpider2(true, true);
        preview_.updateAxis(true, true);
        setStage(connstage::SecondEntry);
    }
    return {};
}

}  // namespace drovek::vorla::plugin::modeling
