// The interface-point tool's stage buttons (the regions, and the remote point of the remote
// approach) and its side of the orientation panel.

#include "host/api/keys/tools.h"
#include "plugins/modelingplugin/bizlogic/interfacepoints/interfacepointbizlogicss.h"
#include "plugins/modelingplugin/bizlogic/interfacepoints/interfacepointstages.h"

namespace drovek::vorla::plugin::modeling {

namespace {

using namespace interfacepoint;
namespace stagekey = host::panelkey::stagebutton;

// TurnRegions is not among these, so turning the region manipulator still counts as the Regions
// button's stage.
bool inRemoteStage(std::int32_t stage) {
    return stage == stage::PickRemote || stage == stage::PlaceRemote;
}

}  // namespace

std::int32_t InterfacePointBizLogicSS::getCurrentStage() {
    return inRemoteStage(stage_) ? button::Remote : button::Regions;
}

// In the automatic mode the picks themselves move the tool on, so clicks are ignored there.
// Clicking the button of the current side changes nothing either.
void InterfacePointBizLogicSS::onStageClicked(std::int32_t index) {
    if (isAutoApplied()) {
        return;
    }
    if (index == button::Regions && inRemoteStage(stage_)) {
        setStage(stage::RegionsPicked);
    } else if (index == button::Remote && (stage_ == stage::PickRegions || stage_ == stage::RegionsPicked)) {
        // A point that was typed, or dragged off its entity, has no remoteRegions but sets
        // hasRemotePoint; a picked one is the reverse. Only when both are missing must the user
        // pick; otherwise the tool returns to the placed point.
        setStage(picks_.remoteRegions.empty() && !picks_.hasRemotePoint ? stage::PickRemote
                                                                        : stage::PlaceRemote);
    }
}

// Resetting the side the tool is on steps back through setStage; resetting the other side drops
// its picks while the user stays where they are.
void InterfacePointBizLogicSS::resetStage(std::int32_t index) {
    if (isAutoApplied()) {
        return;
    }
    if (index == button::Regions) {
        if (getCurrentStage() == button::Regions) {
            setStage(stage::PickRegions);
            return;
        }
        // Reached from a remote stage. setStage is not called here, so the highlights, the
        // button's state and the preview each have to be brought up to date by hand, or they would
        // still show the dropped regions.
        picks_.regions = {};
        clearRegionHighlights();
        panel_.notify(stagekey::IsPopulated);
        panel_.notify(stagekey::TipColor);
        refreshPreview();
    } else if (index == button::Remote) {
        if (stage_ == stage::PlaceRemote) {
            setStage(stage::PickRemote);
            return;
        }
        clearRemoteHighlight();
        resetPickState();
        panel_.notify(stagekey::IsPopulated);
        panel_.notify(stagekey::TipColor);
    }
}

// The direct approach has the regions alone: no stage names.
void InterfacePointBizLogicSS::getStageMessages(Zyn::ZynSequence<std::string>& names) {
    names = {};
    if (isRemote()) {
        for (const char* name : StageNames) {
            names.push_back(name);
        }
    }
}

void InterfacePointBizLogicSS::getStageTooltips(Zyn::ZynSequence<std::string>& tooltips) {
    tooltips = {};
    for (const char* name : StageNames) {
        tooltips.push_back(name);
    }
}

// The test compares stage numbers, so it depends on the order of the stage constants: a new one
// between PickRegions and PlaceRemote enables the buttons too.
bool InterfacePointBizLogicSS::isStageEnabled(std::int32_t index) {
    const bool picking = stage_ >= stage::PickRegions && stage_ <= stage::PlaceRemote;
    if (index == button::Regions) {
        return picking;
    }
    return index == button::Remote && picking && stage_ != stage::TurnRegions;
}

bool InterfacePointBizLogicSS::isStagePopulated(std::int32_t index) {
    if (index == button::Regions) {
        return !picks_.regions.empty();
    }
    return index == button::Remote && (!picks_.remoteRegions.empty() || picks_.hasRemotePoint);
}

// The orientation panel's angles turn the manipulator of the stage that shows one.
void InterfacePointBizLogicSS::applyOrientation(bool /*usesCoordinateSystem*/) {
    // These are also the two stages in which onTransformPreview and onTransformDone respond to the
    // manipulator.
    if (stage_ == stage::TurnRegions || stage_ == stage::PlaceRemote) {
        transform_.followPanelAngles();
    }
}

}  // namespace drovek::vorla::plugin::modeling
