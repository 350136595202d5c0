// What the point-mass tool does with keys, a typed location, a change of its creation option, and
// the gestures it hands to its manipulator.

#include <algorithm>
#include <cmath>

#include "host/api/gesture/gestureeventtype.h"
#include "host/api/keys/pointmass.h"
#include "host/api/keys/tools.h"
#include "host/api/messages/messagehandler.h"
#include "host/api/panels/atmouseinstruction.h"
#include "host/api/selection/connhighlight.h"
#include "plugins/modelingplugin/api/objectorientationqueries.h"
#include "plugins/modelingplugin/bizlogic/pointmasses/pointmassbizlogicss.h"
#include "plugins/modelingplugin/bizlogic/toolkit/changesource.h"

namespace drovek::vorla::plugin::modeling {

namespace {

using namespace pointmass;
namespace key = host::panelkey::pointmass;

// A typed location is x, y and z in that order. applyCoordValue treats a sequence of any other
// length as no location.
constexpr std::size_t CoordinateCount = 3;

}  // namespace

// Enter takes over the typed point, but only if the coordinate panel reports itself visible and
// the panel data is attached. Escape restarts the tool at its first stage. Other keys do nothing
// here.
Zyn::ZynResult_22_3 PointMassBizLogicSS::handleKey(const Event& event, const References& /*picks*/) {
    if (event.keyCode == static_cast<std::int32_t>(host::GestureKeyCode::Enter)) {
        if (showHideCoordInputPanel(host::panelkey::coordinput::Visibility) && coordInput_) {
            // The point is read before the panel is hidden and then goes through applyCoordValue,
            // so Enter is held to the same stage and number checks as a value that comes in under
            // the panel key.
            const Zyn::ZynDouble3DPoint typed = coordInput_->getCoordValue();
            (void)showHideCoordInputPanel(host::panelkey::coordinput::Hide);
            (void)applyCoordValue(key::CoordValue,
                                  Zyn::ZynAny_22_3(Zyn::ZynSequence<double>{typed.x, typed.y, typed.z}));
        }
    } else if (event.keyCode == static_cast<std::int32_t>(host::GestureKeyCode::Escape)) {
        // This has to be worked out before the reset, which overwrites currentStage_. Escape in
        // DualLocation gives true and shows a message; Escape in Regions or Location gives false
        // and restarts silently.
        const bool pastFirstStage = currentStage_ != stage::Regions && currentStage_ != stage::Location;
        resetToFirstStage();
        if (pastFirstStage) {
            host::MessageHandler::showMessage(
                static_cast<unsigned>(isEditing_ ? text::RestartedEdit : text::Restarted),
                host::Severity::Info);
        }
    }
    return {};
}

// Takes down what the current stage has put on screen, then hands over to resetToolState, which
// reads mode and stage again from the panel data.
void PointMassBizLogicSS::resetToFirstStage() {
    currentStage_ = selectionMode_ == selection::Single ? stage::Location : stage::Regions;
    // While editing, the picks, location and orientation are left alone here, because
    // resetToolState ends up in loadEditedPointMass, which refills them from the point mass
    // itself.
    if (!isEditing_) {
        locationRefs_ = {};
        attachmentRegions_ = {};
        locationKind_ = location::None;
        location_ = {};
        orientation_ = host::UTMPosition().getMatrix3();
    }
    announceProperty(key::ApplyEnable);
    if (previewGlyph_ != nullptr) {
        previewGlyph_->setVisible(false);
    }
    removeSpider();
    if (manipulatorShown()) {
        manipulatorEntity_->setMode(host::manipulatormode::None);
        manipulatorEntity_->hide();
        manipulatorEntity_->closeManipulator();
    }
    host::AtMouseInstruction::instance().close(host::AtMouseInstruction::CloseInstruction);
    host::AtMouseInstruction::instance().setInstructionIcon(InstructionIcon);
    host::AtMouseInstruction::instance().setErrorIcon(ErrorIcon);
    (void)resetToolState();
}

Zyn::ZynResult_22_3 PointMassBizLogicSS::resetToFirstStageOnUndo() {
    resetToFirstStage();
    return {};
}

// The panel opens only where applyCoordValue would accept its value, in the location stage of
// Dual, and not while the manipulator is shown. It starts at 0, 0, 0.
Zyn::ZynResult_22_3 PointMassBizLogicSS::openCoordInput(const Event& /*event*/, const References& /*picks*/) {
    if (manipulatorShown()) {
        return {};
    }
    if (selectionMode_ == selection::Dual && currentStage_ == stage::DualLocation && coordInput_) {
        coordInput_->setCoordValue(ToolChangeSource, 0, 0, 0);
        (void)showHideCoordInputPanel(host::panelkey::coordinput::Show);
    }
    announceProperty(key::ApplyEnable);
    return {};
}

Zyn::ZynResult_22_3 PointMassBizLogicSS::applyCoordValue(const std::string& /*key*/,
                                                         const Zyn::ZynAny_22_3& value) {
    // A value that arrives in another mode or stage is ignored, and the location already held
    // stays as it is.
    if (selectionMode_ != selection::Dual || currentStage_ != stage::DualLocation) {
        return {};
    }
    // The old location is dropped before the new value is read, so a bad value leaves none behind:
    // two numbers, or three with a NaN among them, end with location::None and no preview.
    previewBuilt_ = false;
    locationKind_ = location::None;
    location_ = {};
    Zyn::ZynSequence<double> coordinates;
    // A point with a coordinate that is not a finite number is no location.
    if ((value >>= coordinates) && coordinates.size() == CoordinateCount &&
        std::all_of(coordinates.begin(), coordinates.end(),
                    [](double each) { return std::isfinite(each); })) {
        locationKind_ = location::Point;
        previewBuilt_ = true;
        location_ = {coordinates[0], coordinates[1], coordinates[2]};
    }
    if (previewBuilt_) {
        // Without auto-apply the point stays adjustable through the manipulator, with a preview to
        // the regions. With auto-apply the stage moves to DualDone first and the point mass is
        // finished at once.
        if (!autoAppliedMode_) {
            placeManipulator(host::manipulatormode::Translation);
            updateSpiderPreview(toFloat(location_), collectAttachmentPoints(attachmentRegions_),
                                colour::Location, false);
        } else {
            currentStage_ = stage::DualDone;
            (void)finishStage({}, {});
        }
    }
    announceProperty(key::ApplyEnable);
    return {};
}

Zyn::ZynResult_22_3 PointMassBizLogicSS::applyCreationOption(const std::string& /*key*/,
                                                             const Zyn::ZynAny_22_3& value) {
    std::int32_t option = 0;
    // A value that can't be read as an integer counts as option 0.
    if (!(value >>= option)) {
        option = 0;
    }
    selectionMode_ = option;
    activeStageButton_ = button::Regions;
    // An option that is neither Single nor Dual is still stored in selectionMode_, but leaves the
    // stage unchanged.
    if (option == selection::Single) {
        currentStage_ = stage::Location;
    } else if (option == selection::Dual) {
        currentStage_ = stage::Regions;
    }
    (void)showHideCoordInputPanel(host::panelkey::coordinput::Hide);
    clearToolHighlights(true);
    // Regions and location picked under one option are not carried into the other. The orientation
    // is not reset here.
    attachmentRegions_ = {};
    locationRefs_ = {};
    locationKind_ = location::None;
    location_ = {};
    if (previewGlyph_ != nullptr) {
        previewGlyph_->setVisible(false);
        previewGlyph_->update();
    }
    removeSpider();
    refreshPanelState();
    if (manipulatorShown()) {
        manipulatorEntity_->setMode(host::manipulatormode::None);
        manipulatorEntity_->hide();
    }
    // The filter and pick mode are applied after the new mode and stage are stored, the same order
    // as in resetToolState.
    applyStageFilter();
    applyStagePickMode();
    announceProperty(key::Stages);
    announceProperty(key::ApplyEnable);
    return {};
}

// A gesture that arrives with no manipulator shown is dropped, and the caller gets the same empty
// result as when it was passed on.
Zyn::ZynResult_22_3 PointMassBizLogicSS::forwardToManipulator(const Event& event, const References& picks) {
    if (manipulatorShown()) {
        manipulatorEntity_->handleGesture(host::TransformParam::of(event), picks);
    }
    return {};
}

Zyn::ZynResult_22_3 PointMassBizLogicSS::forwardIfManipulatorShown(const Event& event,
                                                                   const References& picks) {
    return forwardToManipulator(event, picks);
}

// Places the manipulator at the location with the tool's orientation, free to turn unless a
// coordinate system orients the point mass.
void PointMassBizLogicSS::placeManipulator(std::int32_t mode) {
    // resetToolState creates the manipulator, so before its first run there is nothing to place.
    if (!manipulatorEntity_) {
        return;
    }
    manipulatorEntity_->setMode(mode);
    manipulatorEntity_->enableRotation(!orientation::isCurrentIntegCoordSysOff());
    manipulatorEntity_->placeAt(location_, orientation_);
}

}  // namespace drovek::vorla::plugin::modeling
