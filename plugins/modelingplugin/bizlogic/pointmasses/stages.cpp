// How the point-mass tool moves between its stages: forward by confirmations and the finishing
// gesture, back by the back step, the hover preview that follows the pointer, the tie reference
// points among the picks, the orientation panel's choice and the manipulator's drags; and the
// selection and highlights the stages keep.

#include <algorithm>

#include "host/api/base/pluginhelper.h"
#include "host/api/base/servicehelper.h"
#include "host/api/connections/selectionparser.h"
#include "host/api/coordinates/coordinatesystems.h"
#include "host/api/display/highlightentity.h"
#include "host/api/display/highlightmanager.h"
#include "host/api/display/zynidisplay3ddatamanagerinterface.h"
#include "host/api/keys/pointmass.h"
#include "host/api/loads/nodetie.h"
#include "host/api/messages/localstr.h"
#include "host/api/messages/messagehandler.h"
#include "host/api/panels/atmouseinstruction.h"
#include "host/api/selection/connhighlight.h"
#include "host/api/selection/selectfilter.h"
#include "host/api/selection/selectionmanager.h"
#include "host/api/tools/entconvert.h"
#include "plugins/modelingplugin/api/objectorientationqueries.h"
#include "plugins/modelingplugin/api/zynibizlogicinterface.h"
#include "plugins/modelingplugin/bizlogic/pointmasses/pointmassbizlogicss.h"
#include "plugins/modelingplugin/bizlogic/toolkit/interfacecast.h"

namespace drovek::vorla::plugin::modeling {

namespace {

using namespace pointmass;
namespace key = host::panelkey::pointmass;

constexpr double Coincidence = 5e-5;
constexpr const char* TieRemovedKey = "MSG_NODETIE_REFPOINT_REMOVE";
constexpr const char* SingleTieKey = "MSG_SINGLE_NODETIE_REFPOINT";

Zyn::ZynSmartPointer<host::ZynIDisplay3DDataManagerInterface> displayManager() {
    return strictCast<host::ZynIDisplay3DDataManagerInterface>(host::ServiceHelper::getDisplayDataManager());
}

Zyn::ZynSmartPointer<host::ISelectionManagerInterface> selectionManager() {
    return strictCast<host::ISelectionManagerInterface>(host::ServiceHelper::getSelectionManager());
}

bool contains(const host::EntityReferenceSequence& list, const host::EntityReference& reference) {
    return std::find(list.begin(), list.end(), reference) != list.end();
}

// The list with the reference taken out when it holds it, put at its end when not.
host::EntityReferenceSequence toggled(const host::EntityReferenceSequence& list,
                                      const host::EntityReference& reference) {
    host::EntityReferenceSequence out;
    for (const host::EntityReference& each : list) {
        if (!(each == reference)) {
            out.push_back(each);
        }
    }
    if (out.size() == list.size()) {
        out.push_back(reference);
    }
    return out;
}

// The type ids of a pick type set as the reference filter takes them.

}  // namespace

Zyn::ZynResult_22_3 PointMassBizLogicSS::confirmStage(const Event& event, const References& picks) {
    if (autoAppliedMode_) {
        return {};
    }
    References kept = picks;
    if (selectionMode_ == selection::Single &&
        (currentStage_ == stage::Location || currentStage_ == stage::Done)) {
        References ties;
        const References nonTies = host::TieAssistantTool::filterOutTies(picks, ties);
        if (nonTies.empty() && !ties.empty()) {
            kept = References{ties[0]};
        } else if (!nonTies.empty()) {
            kept = nonTies;
        }
    }
    if (manipulatorShown()) {
        return confirmWithManipulator(event, kept);
    }
    if (currentStage_ == stage::Location && locationKind_ != location::None) {
        enterOrientationStage();
    } else if (currentStage_ == stage::Regions && !attachmentRegions_.empty()) {
        if (!enterDualLocationStage()) {
            announceProperty(key::ApplyEnable);
            return {};
        }
    }
    announceProperty(key::ApplyEnable);
    if (currentStage_ == stage::Orientation && orientation::isCurrentIntegCoordSysOff()) {
        return confirmStage(event, picks);
    }
    return {};
}

void PointMassBizLogicSS::enterOrientationStage() {
    currentStage_ = stage::Orientation;
    auto* highlights = host::ConnHighlight::inst();
    if (!locationRefs_.empty()) {
        highlightSelectionAs(host::SelectFilter::isTieReferencePoint(host::filterTypeId(locationRefs_[0]))
                                 ? highlights->Tie1Type()
                                 : highlights->Loc1Type());
    } else if (!attachmentRegions_.empty()) {
        highlightSelectionAs(highlights->Region1Type());
    }
    host::SelectFilter::instance().setMulitSelectionWithoutChangePickingFilter(false);
    placeManipulator(host::manipulatormode::Rotation);
    if (!attachmentRegions_.empty()) {
        const Points points = collectAttachmentPoints(attachmentRegions_);
        if (points.size() != 1) {
            updateSpiderPreview(toFloat(location_), points, colour::Orientation, false);
        }
    }
    showMarkerAt(location_);
}

// The regions taken, the location is picked next.
void PointMassBizLogicSS::moveToLocationStage() {
    currentStage_ = stage::DualLocation;
    activeStageButton_ = button::Location;
    announceProperty(key::IsActive);
    highlightSelectionAs(host::ConnHighlight::inst()->Region1Type());
    refreshPanelState();
    applyStageFilter();
    applyStagePickMode();
    previewBuilt_ = false;
}

bool PointMassBizLogicSS::enterDualLocationStage() {
    moveToLocationStage();
    if (locationKind_ == location::Referenced) {
        const References instances = host::PluginHelper::toInstanceEntRefs(locationRefs_);
        if (!host::PluginHelper::getHighlightEntitySeq(instances).empty()) {
            locationRefs_ = instances;
            selectInHost(locationRefs_);
            highlightEntities(locationRefs_, 0);
        }
    } else if (locationKind_ == location::Point || locationKind_ == location::PickedPoint) {
        placeManipulator(host::manipulatormode::Translation);
    } else {
        return false;
    }
    updateSpiderPreview(toFloat(location_), collectAttachmentPoints(attachmentRegions_), colour::Location,
                        false);
    return true;
}

Zyn::ZynResult_22_3 PointMassBizLogicSS::confirmWithManipulator(const Event& event, const References& picks) {
    takeManipulatorPlacement();
    manipulatorEntity_->closeManipulator();
    if (currentStage_ == stage::Orientation) {
        host::SelectFilter::instance().setMulitSelectionWithoutChangePickingFilter(true);
        currentStage_ = stage::Done;
        return isEditing_ ? applyFromPanel() : finishStage(event, picks);
    }
    if (currentStage_ == stage::DualOrientation) {
        currentStage_ = stage::DualDone;
        return isEditing_ ? applyFromPanel() : finishStage(event, picks);
    }
    if (currentStage_ == stage::DualLocation) {
        enterDualOrientationStage();
    }
    announceProperty(key::TipColor);
    announceProperty(key::ApplyEnable);
    if (currentStage_ == stage::DualOrientation && orientation::isCurrentIntegCoordSysOff()) {
        return confirmStage(event, picks);
    }
    return {};
}

void PointMassBizLogicSS::enterDualOrientationStage() {
    if (isEditing_) {
        const References instances = host::PluginHelper::toInstanceEntRefs(locationRefs_);
        if (!host::PluginHelper::getHighlightEntitySeq(locationRefs_).empty()) {
            highlightEntities(locationRefs_, host::ConnHighlight::inst()->Loc1Type());
            locationRefs_ = instances;
        }
    }
    auto& instruction = host::AtMouseInstruction::instance();
    instruction.close(host::AtMouseInstruction::CloseInstruction);
    instruction.setInstructionIcon(InstructionIcon);
    instruction.setErrorIcon(ErrorIcon);
    instruction.show(text::Orient);
    placeManipulator(host::manipulatormode::Rotation);
    currentStage_ = stage::DualOrientation;
    activeStageButton_ = button::None;
    announceProperty(key::IsActive);
    updateSpiderPreview(toFloat(location_), collectAttachmentPoints(attachmentRegions_), colour::Orientation,
                        false);
    showMarkerAt(location_);
}

Zyn::ZynResult_22_3 PointMassBizLogicSS::finishStage(const Event& event, const References& picks) {
    problems_.clear();
    host::MessageHandler::showMessage(static_cast<unsigned>(text::Finished), host::Severity::Info);
    const bool last = (selectionMode_ == selection::Single && currentStage_ == stage::Done) ||
                      (selectionMode_ == selection::Dual && currentStage_ == stage::DualDone) ||
                      (selectionMode_ != selection::Single && selectionMode_ != selection::Dual);
    if (last) {
        applyPointMass();
        return {};
    }
    (void)confirmStage(event, picks);
    removeSpider();
    if (previewGlyph_ != nullptr) {
        previewGlyph_->setVisible(false);
    }
    announceProperty(key::TipColor);
    announceProperty(key::ApplyEnable);
    return {};
}

Zyn::ZynResult_22_3 PointMassBizLogicSS::previewPick(const Event& /*event*/, const References& hovered) {
    if (manipulatorShown()) {
        return {};
    }
    const References pre = host::TieAssistantTool::filterPreTie(hovered);
    if (!pre.empty()) {
        const std::uint32_t type = host::filterTypeId(pre[0]);
        if (!host::SelectFilter::isNode(type) && !host::SelectFilter::isVertex(type) &&
            !host::SelectFilter::isEdge(type) && !host::SelectFilter::isFace(type) &&
            !host::SelectFilter::isTieReferencePoint(type)) {
            return {};
        }
    } else if (!adoptSelection()) {
        return {};
    }
    showHoverPreview(pre);
    return {};
}

// With nothing under the pointer, the stage takes the host's selection as its picks, or forgets
// them when nothing is selected; false when there is nothing more to show.
bool PointMassBizLogicSS::adoptSelection() {
    const References selected = currentSelection();
    if (selected.empty()) {
        if (currentStage_ == stage::Location) {
            locationKind_ = location::None;
            locationRefs_ = {};
            attachmentRegions_ = {};
        } else if (currentStage_ == stage::Regions) {
            attachmentRegions_ = {};
        } else if (currentStage_ == stage::DualLocation && locationKind_ != location::Point) {
            locationKind_ = location::None;
            locationRefs_ = {};
        } else {
            return false;
        }
        if (previewGlyph_ != nullptr) {
            previewGlyph_->setVisible(false);
            previewGlyph_->update();
        }
        if (manipulatorShown()) {
            manipulatorEntity_->hide();
        }
        removeSpider();
        announceProperty(key::ApplyEnable);
        return false;
    }
    const auto geometryOf = [](const References& references) {
        return host::SelectionParser::getEntRefsForTypes(references, entityTypeSet(picktypes::Geometry));
    };
    if (selectionMode_ == selection::Single && currentStage_ == stage::Location) {
        locationRefs_ = {};
        attachmentRegions_ = {};
        locationKind_ = location::None;
        const References filtered = host::TieAssistantTool::filterPreTie(selected);
        const std::uint32_t first = filtered.empty() ? 0 : host::filterTypeId(filtered[0]);
        if ((filtered.size() == 1 && host::SelectFilter::isVertex(first)) ||
            (!filtered.empty() &&
             (host::SelectFilter::isNode(first) || host::SelectFilter::isTieReferencePoint(first)))) {
            locationRefs_ = filtered;
            locationKind_ = location::Referenced;
            location_ = pickCentre(locationRefs_);
        } else if (References geometry = geometryOf(filtered); !geometry.empty()) {
            attachmentRegions_ = std::move(geometry);
            locationKind_ = location::PickedPoint;
            location_ = pickCentre(attachmentRegions_);
        }
    } else if (selectionMode_ == selection::Dual && currentStage_ == stage::DualDone) {
        attachmentRegions_ = geometryOf(selected);
    } else if (selectionMode_ == selection::Dual && currentStage_ == stage::DualLocation) {
        locationKind_ = location::Referenced;
        locationRefs_ = selected;
        location_ = pickCentre(locationRefs_);
    }
    announceProperty(key::ApplyEnable);
    return true;
}

void PointMassBizLogicSS::showHoverPreview(const References& hovered) {
    const bool single = selectionMode_ == selection::Single && currentStage_ == stage::Location;
    const bool dualLocation = selectionMode_ == selection::Dual && currentStage_ == stage::DualLocation;
    const bool dualRegions = selectionMode_ == selection::Dual && currentStage_ == stage::Regions &&
                             (isEditing_ || locationKind_ != location::None);
    if (!single && !dualLocation && !dualRegions) {
        return;
    }
    const std::uint32_t hoverColour =
        locationKind_ == location::None && !dualRegions ? colour::NoLocation : colour::Location;
    const HoverLines lines =
        single ? singleHoverLines(hovered, hoverColour) : dualHoverLines(hovered, hoverColour, dualRegions);
    if (!lines.drawn) {
        drawHoverSpider(lines, hoverColour);
    }
}

// Single selection: lines from the hovered entity, or from it and the location, or to the
// attachment regions with the hovered one toggled.
PointMassBizLogicSS::HoverLines PointMassBizLogicSS::singleHoverLines(const References& hovered,
                                                                      std::uint32_t hoverColour) {
    HoverLines lines;
    const host::EntityReference first = hovered.empty() ? host::EntityReference() : hovered[0];
    const host::EntityReference location = locationRefs_.empty() ? host::EntityReference() : locationRefs_[0];
    if (locationKind_ == location::None) {
        lines.candidates = lines.centres = References{first};
    } else if (locationKind_ == location::Referenced || locationKind_ == location::Point) {
        if (!(first == location)) {
            lines.candidates = lines.centres = References{first, location};
        }
    } else if (hovered.empty()) {
        const Points points = collectAttachmentPoints(attachmentRegions_);
        points.size() >= 2 ? updateSpiderPreview(toFloat(location_), points, hoverColour, false)
                           : removeSpider();
        lines.drawn = true;
    } else {
        lines.candidates = lines.centres = toggled(attachmentRegions_, first);
    }
    return lines;
}

// Dual selection: the attachment regions with the hovered one toggled, from the location; or, while
// the location is picked, the attachment regions from the hovered entity.
PointMassBizLogicSS::HoverLines PointMassBizLogicSS::dualHoverLines(const References& hovered,
                                                                    std::uint32_t hoverColour, bool regions) {
    HoverLines lines;
    const host::EntityReference first = hovered.empty() ? host::EntityReference() : hovered[0];
    const host::EntityReference location = locationRefs_.empty() ? host::EntityReference() : locationRefs_[0];
    if (!regions) {
        lines.drawn = locationKind_ != location::None;
        if (!lines.drawn && !hovered.empty() && !(first == location)) {
            lines.centres = References{first};
            lines.candidates = attachmentRegions_;
        }
        return lines;
    }
    lines.candidates = hovered.empty() ? attachmentRegions_ : toggled(attachmentRegions_, first);
    if (locationKind_ == location::PickedPoint) {
        lines.centres = lines.candidates;
    } else if (locationKind_ == location::Referenced && !locationRefs_.empty()) {
        lines.centres = References{location};
    } else if (locationKind_ == location::Point) {
        const Points points = collectAttachmentPoints(lines.candidates);
        points.empty() ? removeSpider() : updateSpiderPreview(toFloat(location_), points, hoverColour, false);
        lines.drawn = true;
    } else {
        // Without a location there is nowhere for the lines to start.
        removeSpider();
        lines.drawn = true;
    }
    return lines;
}

// A single attachment point at the centre itself draws no line.
void PointMassBizLogicSS::drawHoverSpider(const HoverLines& lines, std::uint32_t hoverColour) {
    const Points points = collectAttachmentPoints(lines.candidates);
    bool shown = false;
    Zyn::ZynDouble3DPoint centre;
    if (!points.empty()) {
        centre = pickCentre(lines.centres);
        const Zyn::ZynFloat3DPoint& only = points[0];
        shown = points.size() > 1 || std::abs(only.x - centre.x) >= Coincidence ||
                std::abs(only.y - centre.y) >= Coincidence || std::abs(only.z - centre.z) >= Coincidence;
    }
    if (!shown) {
        removeSpider();
        return;
    }
    updateSpiderPreview(toFloat(centre), points, hoverColour, false);
    if (isEditing_ && previewMarker_ && previewGlyph_ != nullptr) {
        previewMarker_->setLocation(centre);
        previewGlyph_->update();
    }
}

Zyn::ZynResult_22_3 PointMassBizLogicSS::filterTiePicks(const Event& event, const References& picks) {
    // The cursor waits while the picks are sorted and handled, and is given back on every way out,
    // a failing host call included.
    struct WaitCursor {
        WaitCursor() { host::PluginHelper::setWaitCursor(true); }
        WaitCursor(const WaitCursor&) = delete;
        WaitCursor& operator=(const WaitCursor&) = delete;
        ~WaitCursor() { host::PluginHelper::setWaitCursor(false); }
    } const wait;
    References kept = picks;
    if (selectionMode_ == selection::Single &&
        (currentStage_ == stage::Location || currentStage_ == stage::Done)) {
        References ties;
        const References nonTies = host::TieAssistantTool::filterOutTies(picks, ties);
        if (!nonTies.empty()) {
            kept = nonTies;
            if (!ties.empty()) {
                host::MessageHandler::showMessage(host::LocalStr(TieRemovedKey), host::Severity::Warning);
            }
        } else if (!ties.empty()) {
            kept = References{ties[0]};
            if (ties.size() >= 2) {
                host::LocalStr message(SingleTieKey);
                message.format(host::LocalStr(text::TieText).getUStr());
                host::MessageHandler::showMessage(message, host::Severity::Warning);
            }
        }
        host::SelectionParser::updateSelection(kept);
    }
    processStagePicks(event, kept);
    return {};
}

Zyn::ZynResult_22_3 PointMassBizLogicSS::stepBack(const Event& /*event*/, const References& /*picks*/) {
    Zyn::ZynSequence<std::uint32_t> types{0};
    References reselect;
    if (!stepBackOneStage(types, reselect)) {
        return {};
    }
    announceProperty(key::ApplyEnable);
    removeHighlightTypes(types);
    const References instances = host::PluginHelper::toInstanceEntRefs(reselect);
    applyStagePickMode();
    if (!host::PluginHelper::getHighlightEntitySeq(instances).empty()) {
        selectInHost(instances);
        highlightEntities(instances, 0);
    }
    refreshPanelState();
    applyStageFilter();
    return {};
}

// One stage back; false where there is none to go back to. `types` receives the highlights to take
// away, `reselect` the picks to select again.
bool PointMassBizLogicSS::stepBackOneStage(Zyn::ZynSequence<std::uint32_t>& types, References& reselect) {
    auto* highlights = host::ConnHighlight::inst();
    switch (currentStage_) {
        case stage::DualLocation:
            hideManipulatorAs(host::manipulatormode::AtReference);
            types.push_back(highlights->Region1Type());
            showStage(stage::Regions, button::Regions);
            reselect = attachmentRegions_;
            return true;
        case stage::DualOrientation:
            hideManipulatorAs(host::manipulatormode::None);
            types.push_back(highlights->Loc1Type());
            types.push_back(highlights->Tie1Type());
            showStage(stage::DualLocation, button::Location);
            reselect = locationRefs_;
            placeManipulator(locationKind_ == location::Referenced ? host::manipulatormode::AtReference
                                                                   : host::manipulatormode::Translation);
            return true;
        case stage::Orientation:
            hideManipulatorAs(host::manipulatormode::None);
            if (locationKind_ == location::Referenced) {
                types.push_back(highlights->Loc1Type());
                types.push_back(highlights->Tie1Type());
                reselect = locationRefs_;
            } else {
                types.push_back(highlights->Region1Type());
                reselect = attachmentRegions_;
            }
            currentStage_ = stage::Location;
            return true;
        case stage::DualDone:
        case stage::Done:
            if (isEditing_) {
                return false;
            }
            if (currentStage_ == stage::DualDone) {
                showStage(stage::DualOrientation, button::None);
            } else {
                currentStage_ = stage::Orientation;
            }
            orientAgain();
            return true;
        default:
            return false;
    }
}

void PointMassBizLogicSS::showStage(std::int32_t next, std::int32_t activeButton) {
    currentStage_ = next;
    activeStageButton_ = activeButton;
    announceProperty(key::IsActive);
}

void PointMassBizLogicSS::hideManipulatorAs(std::int32_t mode) {
    if (manipulatorShown()) {
        manipulatorEntity_->setMode(mode);
        manipulatorEntity_->hide();
    }
}

// Back at the orientation step, the manipulator turns the point mass again from its orientation.
void PointMassBizLogicSS::orientAgain() {
    if (editedPointMass_) {
        orientation_ = editedPointMass_->getOrientation();
    }
    writeOrientationToPanel(orientation_);
    placeManipulator(host::manipulatormode::Rotation);
}

void PointMassBizLogicSS::applyCoordSysChoice(bool integCoordSysOff) {
    if (autoAppliedMode_ || !manipulatorEntity_ ||
        manipulatorEntity_->getMode() == host::manipulatormode::None) {
        return;
    }
    if (integCoordSysOff) {
        manipulatorEntity_->followCoordSysOrientation();
    } else {
        manipulatorEntity_->enableRotation(true);
        manipulatorEntity_->placeAt(location_, orientation_);
    }
}

void PointMassBizLogicSS::manipulatorMoved(const Zyn::ZynDouble3DPoint& position,
                                           const host::Matrix3& matrix) {
    if (!manipulatorShown() || manipulatorEntity_->getMode() == host::manipulatormode::None) {
        return;
    }
    if (manipulatorEntity_->getMode() == host::manipulatormode::Rotation) {
        if (previewMarker_) {
            previewMarker_->setOrientation(matrix);
        }
        if (previewGlyph_ != nullptr) {
            previewGlyph_->update();
        }
        writeOrientationToPanel(matrix);
        orientation_ = matrix;
        return;
    }
    updateSpiderPreview(toFloat(position), collectAttachmentPoints(attachmentRegions_), colour::Location,
                        false);
    if (previewMarker_) {
        previewMarker_->setLocation(position);
    }
    if (previewGlyph_ != nullptr) {
        previewGlyph_->update();
    }
}

void PointMassBizLogicSS::reselectEntities(const References& list) {
    const References instances = host::PluginHelper::toInstanceEntRefs(list);
    selectInHost(instances);
    highlightEntities(instances, 0);
}

void PointMassBizLogicSS::syncSelection(const References& list) {
    const References current = currentSelection();
    const auto sameSet = [](const References& a, const References& b) {
        return std::all_of(a.begin(), a.end(),
                           [&](const host::EntityReference& each) { return contains(b, each); }) &&
               std::all_of(b.begin(), b.end(),
                           [&](const host::EntityReference& each) { return contains(a, each); });
    };
    if (!sameSet(current, list)) {
        selectInHost(list);
        highlightEntities(current, 0);
        removeHighlightType(0);
        highlightEntities(list, 0);
    } else if (list.empty()) {
        removeHighlightType(0);
    }
}

Zyn::ZynResult_22_3 PointMassBizLogicSS::alignMarkerToCoordSys(const Zyn::ZynDouble3DPoint& point) {
    if (!orientation::isIntegCoordSysOff(orientationclient::PointMass)) {
        return {};
    }
    const auto system = strictCast<Zyn::EOM::IEOMCoordSystemInterface>(orientation::getObservedEntity());
    host::UTMPosition position;
    Zyn::ZynResult_22_3 result = host::CoordinateHelper::updateUTMPosForPtInCoord(system, point, position);
    if (result.isOk() && previewMarker_) {
        previewMarker_->setOrientation(position.getMatrix3());
    }
    return result;
}

void PointMassBizLogicSS::showMarkerAt(const Zyn::ZynDouble3DPoint& point) {
    if (!previewMarker_ || previewGlyph_ == nullptr) {
        return;
    }
    previewMarker_->setLocation(point);
    if (!alignMarkerToCoordSys(point).isOk()) {
        previewMarker_->setOrientation(orientation_);
    }
    previewGlyph_->setVisible(true);
    previewGlyph_->update();
}

void PointMassBizLogicSS::highlightSelectionAs(std::uint32_t type) {
    highlightEntities(currentSelection(), type);
}

void PointMassBizLogicSS::highlightEntities(const References& references, std::uint32_t type) {
    displayManager()->highlightEntitySequence(type, static_cast<std::int32_t>(host::HighlightMode::Replace),
                                              references);
}

void PointMassBizLogicSS::selectInHost(const References& references) {
    const auto manager = selectionManager();
    manager->setSelection(manager->getContextId(icu::UnicodeString(PluginNamespace)),
                          static_cast<std::int32_t>(host::SelectionMode::Replace),
                          host::EntConvert::toEntRefList(references), false);
}

PointMassBizLogicSS::References PointMassBizLogicSS::currentSelection() const {
    return host::EntConvert::toEntRefSeq(selectionManager()->getSelection());
}

}  // namespace drovek::vorla::plugin::modeling
