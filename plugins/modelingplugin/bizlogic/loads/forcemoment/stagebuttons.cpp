// The force/moment panel's stage buttons (0 the regions, 1 the remote point) as the panel reads
// them, and their presses.

#include "host/api/display/colorargb.h"
#include "host/api/workitems/workitemmanager.h"
#include "plugins/modelingplugin/bizlogic/loads/forcemoment/forcemomentbizlogicss.h"

namespace drovek::vorla::plugin::modeling {

namespace {

constexpr std::int32_t RegionButton = 0;
constexpr std::int32_t RemoteButton = 1;
// Bit n is set for the stages n on the remote point's side.
constexpr std::uint32_t RemoteSideMask = 0x1950;
// Bounds the shift in getCurrentStage: a stage of 13 or more never reaches it and counts as the
// region side.
constexpr std::uint32_t StageCount = 13;
constexpr const char* StageMessages[] = {"FORCEMOMENT_CREATION_STAGE_1_MSG",
                                         "FORCEMOMENT_CREATION_STAGE_2_MSG"};
constexpr const char* StageTooltips[] = {"ToolTip_ForceMomentApproachs_StageButton_Stage0",
                                         "ToolTip_ForceMomentApproachs_StageButton_Stage1"};
// Subscripted by button index, so the order has to follow RegionButton and RemoteButton.
constexpr const char* TipColours[] = {host::toolcolor::GreenText, host::toolcolor::PinkText};

}  // namespace

std::int32_t ForceMomentBizLogicSS::getCurrentStage() {
    // Stage 6 gives 0x1950 >> 6 = 0x65, whose low bit is set, so the remote button; stage 5 gives
    // 0xCA, low bit clear, so the region button.
    return stage_ < StageCount && ((RemoteSideMask >> stage_) & 1U) != 0 ? RemoteButton : RegionButton;
}

void ForceMomentBizLogicSS::getStageMessages(Zyn::ZynSequence<std::string>& names) {
    names.clear();
    // The direct approach has no stage buttons.
    if (isRemoteApproach()) {
        for (const char* message : StageMessages) {
            names.push_back(message);
        }
    }
}

void ForceMomentBizLogicSS::getStageTooltips(Zyn::ZynSequence<std::string>& tooltips) {
    tooltips.clear();
    // Both tooltips are given in either approach, unlike the messages.
    for (const char* tooltip : StageTooltips) {
        tooltips.push_back(tooltip);
    }
}

bool ForceMomentBizLogicSS::isStageEnabled(std::int32_t /*index*/) {
    return isRemoteApproach();
}

bool ForceMomentBizLogicSS::isStagePopulated(std::int32_t index) {
    if (index == RegionButton) {
        return !picks_.regions.empty();
    }
    return index == RemoteButton && picks_.hasRemotePoint;
}

std::string ForceMomentBizLogicSS::getStageTipColor(std::int32_t index) {
    // The index test comes first because it also guards the subscript below. With regions and a
    // remote point both picked and the region side current, index 0 gets an empty string and index
    // 1 the pink.
    if ((index != RegionButton && index != RemoteButton) || index == getCurrentStage() ||
        !isStagePopulated(index)) {
        return {};
    }
    return TipColours[index];
}

bool ForceMomentBizLogicSS::areStageButtonsVisible() {
    return isRemoteApproach();
}

void ForceMomentBizLogicSS::stageButtonPressed(std::int32_t index) {
    if (isAutoApplied()) {
        return;
    }
    host::WorkItemManager::instance().push(
        [this, index] {
            // The stage is read when the item runs, not when the button is pressed.
            const bool onRemoteSide = getCurrentStage() == RemoteButton;
            if (index == RegionButton && onRemoteSide) {
                setStage(picks_.regions.empty() ? RegionPick : RegionsPicked);
            } else if (index == RemoteButton && (stage_ == RegionPick || stage_ == RegionsPicked)) {
                // Reached only from the two region pick stages; from any other stage a remote
                // press changes nothing. A point already picked is kept and taken up again through
                // RemoteGlyph, then RemoteTransform.
                if (picks_.hasRemotePoint) {
                    setStage(RemoteGlyph);
                    setStage(RemoteTransform);
                } else {
                    setStage(RemotePointPick);
                }
            }
        },
        true);
}

}  // namespace drovek::vorla::plugin::modeling
