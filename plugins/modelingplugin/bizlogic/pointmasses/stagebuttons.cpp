// The point-mass tool's two stage buttons (the regions and the location of a point mass attached
// to regions): their names, states and tip colours, and pressing or clearing one.

#include <array>

#include "host/api/display/colorargb.h"
#include "host/api/keys/pointmass.h"
#include "host/api/selection/connhighlight.h"
#include "plugins/modelingplugin/bizlogic/pointmasses/pointmassbizlogicss.h"

namespace drovek::vorla::plugin::modeling {

namespace {

using namespace pointmass;
namespace key = host::panelkey::pointmass;

// Both tables are in button order, Regions (0) then Location (1). The tip colour is looked up by
// button number, so reordering an entry would give a button the other's colour.
constexpr std::array<const char*, 2> StageMessages{"PointMass_Stage_1", "PointMass_Stage_2"};
constexpr std::array<const char*, 2> TipColours{host::toolcolor::PinkText, host::toolcolor::GreenText};

}  // namespace

void PointMassBizLogicSS::getStageMessages(Zyn::ZynSequence<std::string>& names) {
    names = {};
    if (dataService_ && dataService_->getApproach()) {
        for (const char* each : StageMessages) {
            names.push_back(each);
        }
    }
}

// The location can be picked only once there are regions; a number that is neither button, such as
// None (-1), is not enabled.
bool PointMassBizLogicSS::isStageEnabled(std::int32_t button) {
    if (button == button::Regions) {
        return true;
    }
    return button == button::Location && !attachmentRegions_.empty();
}

bool PointMassBizLogicSS::isStagePopulated(std::int32_t button) {
    if (button == button::Regions) {
        return !attachmentRegions_.empty();
    }
    return button == button::Location && locationKind_ != location::None;
}

// A button has a tip colour only when it is filled and is not the one getCurrentStage() gives;
// otherwise the string is empty. The check on the number also keeps at() from throwing.
std::string PointMassBizLogicSS::getStageTipColor(std::int32_t button) {
    if (button != getCurrentStage() && isStagePopulated(button) &&
        (button == button::Regions || button == button::Location)) {
        return TipColours.at(static_cast<std::size_t>(button));
    }
    return {};
}

// Has no effect while applying is automatic. Otherwise it returns to stage 1 or 2 with the earlier
// picks kept, so they can be changed.
void PointMassBizLogicSS::stageButtonPressed(std::int32_t pressed) {
    if (autoAppliedMode_) {
        return;
    }
    activeStageButton_ = pressed;
    if (pressed == button::Regions) {
        if (manipulatorShown()) {
            manipulatorEntity_->hide();
        }
        currentStage_ = stage::Regions;
        applyStagePickMode();
        applyStageFilter();
        // Reverses the step the location branch takes on leaving stage 1: the region highlight
        // goes, and the stored regions are handed back to the selection.
        removeHighlightType(host::ConnHighlight::inst()->Region1Type());
        syncSelection(attachmentRegions_);
    } else if (pressed == button::Location) {
        // These tests concern the stage being left, so they must run before currentStage_ is
        // overwritten below.
        if (currentStage_ == stage::Regions) {
            highlightSelectionAs(host::ConnHighlight::inst()->Region1Type());
        } else if (currentStage_ == stage::DualOrientation && manipulatorEntity_) {
            manipulatorEntity_->hide();
        }
        currentStage_ = stage::DualLocation;
        applyStagePickMode();
        applyStageFilter();
        if (locationKind_ == location::Referenced) {
            reselectEntities(locationRefs_);
        } else if (locationKind_ == location::Point || locationKind_ == location::PickedPoint) {
            placeManipulator(host::manipulatormode::Translation);
        }
        // Coming from the orientation stage, the spider still has that stage's colour; this call
        // gives it the location's. Without a location there is no centre to draw from.
        if (locationKind_ != location::None) {
            updateSpiderPreview(toFloat(location_), collectAttachmentPoints(attachmentRegions_),
                                colour::Location, false);
        }
    }
    announceProperty(key::ApplyEnable);
    refreshPanelState();
}

// Empties one button's picks but leaves the stage as it is. Type 0 is added to the highlights only
// if the cleared button's stage is the current one.
void PointMassBizLogicSS::clearStage(std::int32_t cleared) {
    if (autoAppliedMode_) {
        return;
    }
    auto* highlights = host::ConnHighlight::inst();
    Zyn::ZynSequence<std::uint32_t> types;
    if (cleared == button::Regions) {
        types.push_back(highlights->Region1Type());
        attachmentRegions_ = {};
        if (currentStage_ == stage::Regions) {
            types.push_back(0);
        }
    } else if (cleared == button::Location) {
        types.push_back(highlights->Loc1Type());
        types.push_back(highlights->Tie1Type());
        if (manipulatorEntity_) {
            manipulatorEntity_->hide();
        }
        // The kind alone marks the location as missing: isStagePopulated and isApplyEnabled test
        // it, and location_ keeps its old value.
        locationKind_ = location::None;
        if (currentStage_ == stage::DualLocation) {
            types.push_back(0);
        }
        if (previewGlyph_ != nullptr) {
            previewGlyph_->setVisible(false);
        }
    }
    removeHighlightTypes(types);
    // The spider joins the location to the regions' points, so losing either one takes it away.
    removeSpider();
    for (const char* each : {key::IsPopulated, key::TipColor, key::ApplyEnable}) {
        announceProperty(each);
    }
}

}  // namespace drovek::vorla::plugin::modeling
