// How the point-mass tool and its panel keep each other informed: the tool's reactions to the
// panel's keys, what it announces back, the pick filter, pick mode, instruction and cursor of each
// stage, the coordinate-input panel, and whether Apply can run.

#include <map>

#include "host/api/base/servicehelper.h"
#include "host/api/display/zynidisplay3ddatamanagerinterface.h"
#include "host/api/keys/pointmass.h"
#include "host/api/keys/tools.h"
#include "host/api/panels/atmouseinstruction.h"
#include "host/api/selection/connhighlight.h"
#include "host/api/selection/selectfilter.h"
#include "plugins/modelingplugin/bizlogic/pointmasses/pointmassbizlogicss.h"
#include "plugins/modelingplugin/bizlogic/toolkit/changesource.h"
#include "plugins/modelingplugin/bizlogic/toolkit/interfacecast.h"
#include "plugins/modelingplugin/bizlogic/toolkit/panelnumbers.h"
#include "plugins/modelingplugin/bizlogic/toolkit/toolpanels.h"

namespace drovek::vorla::plugin::modeling {

namespace {

using namespace pointmass;
namespace key = host::panelkey::pointmass;

// Appended to the stage's key by applyStageFilter while a point mass is being edited, so stage 5
// then asks for POINTMASS_STAGE_5_EDIT.
constexpr const char* EditSuffix = "_EDIT";
// The pick modes of the stages: one pick replacing the last, or several added.
constexpr std::int32_t ReplacingPicks = 2;
constexpr std::int32_t AddingPicks = 4;

// The instruction key of each stage.
const std::map<std::int32_t, std::string>& stageKeys() {
    // Built on the first call and shared afterwards. applyStageFilter looks the stage up here, so
    // a new stage needs its own entry, or the host's filter stays as the previous stage left it.
    static const std::map<std::int32_t, std::string> Keys{{stage::Regions, "POINTMASS_STAGE_1"},
                                                          {stage::DualLocation, "POINTMASS_STAGE_2"},
                                                          {stage::DualOrientation, "POINTMASS_STAGE_3"},
                                                          {stage::DualDone, "POINTMASS_STAGE_4"},
                                                          {stage::Location, "POINTMASS_STAGE_5"},
                                                          {stage::Orientation, "POINTMASS_STAGE_6"},
                                                          {stage::Done, "POINTMASS_STAGE_7"}};
    return Keys;
}

}  // namespace

// The key is only a signal: the new value is read back from the data service or the coordinate
// input. Changes marked ToolChangeSource are the tool's own, sent by announceProperty, and are
// dropped so that an announcement cannot set off the reaction again. A key not handled below is
// ignored.
Zyn::ZynResult_22_3 PointMassBizLogicSS::propertyChanged(const std::string& source,
                                                         const std::string& changed) {
    if (source == ToolChangeSource || !dataService_) {
        return {};
    }
    // Switching between automatic and manual applying starts the picking over at the first stage
    // of the selection mode: 5 for single, 1 for dual.
    if (changed == key::AutoApplied) {
        autoAppliedMode_ = dataService_->getIsAutoAppliedMode();
        if (selectionMode_ == selection::Single) {
            currentStage_ = stage::Location;
        } else if (selectionMode_ == selection::Dual) {
            currentStage_ = stage::Regions;
            activeStageButton_ = button::Regions;
            announceProperty(key::IsActive);
        }
        // The stage and autoAppliedMode_ have to be set by now, because the pick mode, the filter
        // and the instruction are chosen from them.
        clearToolHighlights(true);
        applyStagePickMode();
        applyStageFilter();
        refreshPanelState();
        announceProperty(key::ApplyEnable);
    } else if (changed == key::CoordValue) {
        if (coordInput_) {
            // Copied before the panel is told to hide, so the point applied does not depend on
            // what hiding does to the panel's data.
            const Zyn::ZynDouble3DPoint typed = coordInput_->getCoordValue();
            (void)showHideCoordInputPanel(host::panelkey::coordinput::Hide);
            (void)applyCoordValue(changed,
                                  Zyn::ZynAny_22_3(Zyn::ZynSequence<double>{typed.x, typed.y, typed.z}));
        }
    } else if (changed == key::Approach) {
        // getStageMessages asks the data service for the approach, so a listener that fetches the
        // stage names on this announcement already gets the new answer: two names when attached,
        // none when alone.
        announceProperty(key::Stages);
        const std::int32_t option =
            dataService_->getApproach() ? pointmassoption::Attached : pointmassoption::Alone;
        (void)applyCreationOption(key::CreateOption, Zyn::ZynAny_22_3(option));
    } else if (changed == key::Alpha || changed == key::Beta || changed == key::Gamma) {
        // A change of one angle rebuilds the whole matrix from all three, as a single angle cannot
        // be exchanged inside it. The marker and the glyph then follow, and the manipulator too if
        // it is shown.
        orientation_ =
            eulerToMatrix(dataService_->getAlpha(), dataService_->getBeta(), dataService_->getGamma());
        if (previewMarker_) {
            previewMarker_->setOrientation(orientation_);
        }
        if (previewGlyph_ != nullptr) {
            previewGlyph_->update();
        }
        if (manipulatorShown()) {
            manipulatorEntity_->setOrientation(orientation_);
        }
    } else if (changed == key::Name && manipulatorEntity_) {
        manipulatorEntity_->setManipulatorName(dataService_->getPointMassName());
    }
    return {};
}

// Sends the key under ToolChangeSource, the mark propertyChanged filters on; under another source
// the tool would react to its own news. Without a property holder nothing is sent.
void PointMassBizLogicSS::announceProperty(const char* announced) {
    if (propertyHolder_) {
        (void)propertyHolder_->notifyPropertyChanged(ToolChangeSource, announced);
    }
}

// Has the stage buttons read again, then picks the instruction and cursor from the selection mode,
// the stage and the way of applying. Editing outranks automatic applying: with both set, single
// selection shows SingleEdit, not SingleAuto. In dual selection stage 1 has its own text, while
// stages 2 to 4 share the location's. Call it after those members have changed.
void PointMassBizLogicSS::refreshPanelState() {
    for (const char* each : {key::Content, key::IsPopulated, key::IsEnabled, key::TipColor}) {
        announceProperty(each);
    }
    auto& instruction = host::AtMouseInstruction::instance();
    if (selectionMode_ == selection::Single) {
        instruction.show(isEditing_         ? text::SingleEdit
                         : autoAppliedMode_ ? text::SingleAuto
                                            : text::SingleManual);
        instruction.setCursorIcon(SingleCursor);
    } else if (selectionMode_ == selection::Dual && currentStage_ == stage::Regions) {
        instruction.setCursorIcon(RegionsCursor);
        instruction.show(isEditing_         ? text::RegionsEdit
                         : autoAppliedMode_ ? text::RegionsAuto
                                            : text::RegionsManual);
    } else if (selectionMode_ == selection::Dual) {
        instruction.setCursorIcon(LocationCursor);
        instruction.show(isEditing_         ? text::LocationEdit
                         : autoAppliedMode_ ? text::LocationAuto
                                            : text::LocationManual);
    } else {
        instruction.setCursorIcon(SingleCursor);
    }
}

// Starts from point masses alone, which is what the orientation stages 3 and 6 keep, and widens
// the set where a location or regions are picked. In dual selection, stage 1 gives 1 | 4 = 5 and
// stage 2 gives 2 | 4 = 6; single selection at stage 5 gives 1 | 4 | 8 = 13.
void PointMassBizLogicSS::applyStageFilter() {
    stageFilterTypes_ = entityTypeSet(picktypes::PointMasses);
    bool flag = true;
    if (selectionMode_ == selection::Single &&
        (currentStage_ == stage::Location || currentStage_ == stage::Done)) {
        stageFilterTypes_ = entityTypeSet(picktypes::SingleLocation);
    } else if (selectionMode_ == selection::Dual && currentStage_ == stage::Regions) {
        stageFilterTypes_ = entityTypeSet(picktypes::DualRegions);
    } else if (selectionMode_ == selection::Dual &&
               (currentStage_ == stage::DualLocation || currentStage_ == stage::DualDone)) {
        stageFilterTypes_ = entityTypeSet(picktypes::DualLocation);
        flag = false;
    }
    const auto found = stageKeys().find(currentStage_);
    if (found == stageKeys().end()) {
        return;
    }
    host::SelectFilter::instance().initStageFilterByID(
        stageFilterTypes_, flag, isEditing_ ? found->second + EditSuffix : found->second);
}

// The orientation stages 3 and 6 match neither branch, so the pick mode set for the stage before
// them stays in force.
void PointMassBizLogicSS::applyStagePickMode() {
    auto& filter = host::SelectFilter::instance();
    const bool dual = selectionMode_ == selection::Dual;
    const bool single = selectionMode_ == selection::Single;
    if ((dual && currentStage_ == stage::Regions) ||
        (single && (currentStage_ == stage::Location || currentStage_ == stage::Done))) {
        filter.setPickMode(false, ReplacingPicks, false);
    } else if (dual && (currentStage_ == stage::DualLocation || currentStage_ == stage::DualDone)) {
        filter.setPickMode(true, AddingPicks, false);
    }
}

// Type 0 is cleared on each call; the region, location and tie highlights go only when all is set.
void PointMassBizLogicSS::clearToolHighlights(bool all) {
    Zyn::ZynSequence<std::uint32_t> types{0};
    if (all) {
        auto* highlights = host::ConnHighlight::inst();
        types.push_back(highlights->Region1Type());
        types.push_back(highlights->Loc1Type());
        types.push_back(highlights->Tie1Type());
    }
    removeHighlightTypes(types);
}

// Visibility is a question and returns its answer. Other actions are passed on as orders and
// return false, which does not mean that they failed. The action is made a std::string so that the
// text is compared, not the pointers.
bool PointMassBizLogicSS::showHideCoordInputPanel(const char* action) {
    if (std::string(action) == host::panelkey::coordinput::Visibility) {
        return toolpanels::isCoordInputPanelVisible(toolpanels::coordInputRequest(CoordInputPanel, action),
                                                    toolpanels::VisibilityAnswer::Flag);
    }
    toolpanels::tellCoordInputPanel(CoordInputPanel, action);
    return false;
}

// The way back from propertyChanged's angle keys: there the panel's angles become a matrix, here a
// matrix becomes the panel's angles.
void PointMassBizLogicSS::writeOrientationToPanel(const host::Matrix3& matrix) {
    if (dataService_) {
        host::UTMPosition position;
        position.setMatrix3(matrix);
        writeSetAngles(*dataService_, position.getEulerAngle());
    }
}

// A location is needed in every case, and an attached point mass needs regions too. The stage
// counts only when creating with manual applying: Apply then waits for the orientation stage, 3
// when attached and 6 when alone. So an attached point mass at stage 2 is refused even with
// regions and location picked, while the same picks pass during an edit.
bool PointMassBizLogicSS::isApplyEnabled() {
    const bool approach = dataService_ && dataService_->getApproach();
    const bool waiting = !isEditing_ && !autoAppliedMode_;
    if (approach && ((waiting && currentStage_ != stage::DualOrientation) || attachmentRegions_.empty())) {
        return false;
    }
    if (!approach && waiting && currentStage_ != stage::Orientation) {
        return false;
    }
    return locationKind_ != location::None;
}

// Tests the same inputs as isApplyEnabled but not the stage, and answers with the id of the text
// that names what is lacking. Regions come first, so with both missing an attached point mass
// reports NoRegions.
Zyn::ZynResult_22_3 PointMassBizLogicSS::checkCreationInputs() {
    if (dataService_) {
        if (dataService_->getApproach() && attachmentRegions_.empty()) {
            return Zyn::ZynResult_22_3(text::NoRegions);
        }
        if (locationKind_ == location::None) {
            return Zyn::ZynResult_22_3(text::NoLocation);
        }
    }
    return {};
}

// The view's highlights and the host's selection.

void PointMassBizLogicSS::removeHighlightType(std::uint32_t type) {
    removeHighlightTypes(Zyn::ZynSequence<std::uint32_t>{type});
}

// Callers with several types gather them first, so the view is asked to clear once.
void PointMassBizLogicSS::removeHighlightTypes(const Zyn::ZynSequence<std::uint32_t>& types) {
    strictCast<host::ZynIDisplay3DDataManagerInterface>(host::ServiceHelper::getDisplayDataManager())
        ->clearHighlights(types, 0);
}

}  // namespace drovek::vorla::plugin::modeling
