// How the enforced-motion tool follows its panel: the reaction table of the keys the panel data
// announces, and what each changes.

#include <iterator>
#include <string>
#include <vector>

#include "host/api/keys/enforcedmotion.h"
#include "host/api/messages/localstr.h"
#include "host/api/messages/messagehandler.h"
#include "plugins/modelingplugin/api/objectorientationqueries.h"
#include "plugins/modelingplugin/bizlogic/loads/enforcedmotion/enforcedmotionbizlogicss.h"

namespace drovek::vorla::plugin::modeling {

namespace {

using Stage = MotionStage;
namespace key = host::panelkey::enforcedmotion;

// The keys of the motion's values, the arrows' components and the orientation.
std::vector<std::string> motionKeys() {
    // The three angles are listed here and registered once more in addReactions, so a change of
    // one of them triggers two reactions.
    std::vector<std::string> keys{key::SelectLoadDefinition, key::Alpha, key::Beta, key::Gamma};
    // Generic over the container, so key groups of different types or lengths can be appended with
    // the same call.
    const auto add = [&keys](const auto& more) { keys.insert(keys.end(), std::begin(more), std::end(more)); };
    add(key::Translations);
    add(key::TranslationArrowValues);
    add(key::Rotations);
    add(key::RotationArrowValues);
    add(key::ForceMomentDynamicComponents);
    add(key::DynamicComponents);
    return keys;
}

}  // namespace

// The panel's keys and what each changes, in the order the reactions of one key run.
void EnforcedMotionBizLogicSS::addReactions() {
    using Tool = EnforcedMotionBizLogicSS;
    reactions_.on(key::AutoApplied, runs(this, &Tool::onAutoAppliedChanged));
    reactions_.on(key::Approach, runs(this, &Tool::onApproachChanged));
    // Registered before the angle reaction below, so a change of Alpha first redraws the preview
    // or arrow from the new angles and then turns the manipulator to them.
    reactions_.onEach(motionKeys(), [this](const std::string& changed) { reactToMotionChange(changed); });
    reactions_.on(key::ReferenceConstraint, runs(this, &Tool::onReferenceConstraintChanged));
    reactions_.on(key::CoordValue, runs(this, &Tool::useCoordInputPoint));
    reactions_.on({key::Alpha, key::Beta, key::Gamma}, runs(this, &Tool::turnTransformToPanelAngles));
}

void EnforcedMotionBizLogicSS::onAutoAppliedChanged() {
    // The text follows the value after the change: isAutoApplied() already answers for the new
    // mode.
    host::MessageHandler::showMessage(
        host::LocalStr(isAutoApplied() ? "MSG_ENFORCED_MOTION_CHANGE_TO_AUTO"
                                       : "MSG_ENFORCED_MOTION_CHANGE_TO_MANUAL"),
        host::Severity::Info);
    restartStages();
}

void EnforcedMotionBizLogicSS::onApproachChanged() {
    // While regions are still being picked, a new approach needs no more than another pick filter
    // and a redraw. In later stages the steps already taken depend on the approach, so the tool
    // starts its stages over.
    if (currentStage() == Stage::PickRegions) {
        setRegionPickFilter();
        updatePreview();
    } else {
        restartStages();
    }
}

void EnforcedMotionBizLogicSS::onReferenceConstraintChanged() {
    const EnforcedMotionVectors vectors = computeMotionVectors();
    const Stage now = currentStage();
    // Orienting by hand ends when a reference constraint takes over the orientation, so both
    // manipulator stages move on to the glyph stage of the same anchor. An arrow stage stays and
    // has its arrow updated instead.
    if (now == Stage::OrientRegions && !vectors.noReferenceConstraint) {
        setStage(Stage::RegionGlyph);
    } else if (now == Stage::PlaceRemote && !vectors.noReferenceConstraint) {
        setStage(Stage::RemoteGlyph);
    } else if (isArrowStage(now)) {
        updateArrow(isTranslationStage(now), vectors);
    }
    applyOrientation(orientation::isCurrentIntegCoordSysOff());
    // Comes last because it reads the current stage again, and so draws for the stage set above
    // rather than for the one in now.
    updatePreview();
}

// The key that changed is not needed: the vectors are computed afresh from the whole panel, so one
// reaction serves all the motion keys.
void EnforcedMotionBizLogicSS::reactToMotionChange(const std::string& /*changed*/) {
    const EnforcedMotionVectors vectors = computeMotionVectors();
    const Stage now = currentStage();
    if (!isArrowStage(now)) {
        updatePreview();
        return;
    }
    const bool translation = isTranslationStage(now);
    const bool regions = now == Stage::RegionTranslation || now == Stage::RegionRotation;
    // An arrow stage lasts while its own motion is enabled. If rotation is switched off during
    // RegionRotation, rotationEnabled is false and the tool falls back to RegionGlyph; switching
    // translation off in that stage just updates the rotation arrow and the preview.
    if (translation ? vectors.translationEnabled : vectors.rotationEnabled) {
        updateArrow(translation, vectors);
        updatePreview();
    } else {
        setStage(regions ? Stage::RegionGlyph : Stage::RemoteGlyph);
    }
}

}  // namespace drovek::vorla::plugin::modeling
