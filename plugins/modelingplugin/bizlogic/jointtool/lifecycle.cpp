// The start and end of one use of the joint tool: its observer and highlight colours, the node and
// vertex display, the preview, the edited joint, the stages from the start, the joints' display
// category and the orientation session; and all of it undone at the end.

#include "host/api/browser/modelbrowserhelper.h"
#include "host/api/display/highlightmanager.h"
#include "host/api/keys/joints.h"
#include "host/api/panels/atmouseinstruction.h"
#include "host/api/selection/selectfilter.h"
#include "plugins/modelingplugin/bizlogic/jointtool/jointbizlogicss.h"
#include "plugins/modelingplugin/bizlogic/jointtool/jointstages.h"
#include "plugins/modelingplugin/bizlogic/previews/odmvisibility.h"
#include "plugins/modelingplugin/bizlogic/toolkit/orientationsession.h"

namespace drovek::vorla::plugin::modeling {

namespace {

using namespace joint;

constexpr std::int32_t AllInstructions = 2;

Zyn::ZynIService asService(ZynIOrientationClientInterface* client) {
    return Zyn::ZynIService(Zyn::detail::toRoot(client));
}

template <class Display>
EntityPointer entityOf(const Zyn::ZynSmartPointer<Display>& display) {
    EntityPointer entity;
    entity.narrowFrom(display.target(), false);
    return entity;
}

}  // namespace

JointBizLogicSS::Result JointBizLogicSS::onToolStarted() {
    jointObservation_.observe(this, icu::UnicodeString(host::entitytype::Joint));
    // The host also starts the tool this way when it resumes it: the colours of the start before
    // go, with what they lit, before the tool takes new ones.
    releaseHighlightColours();
    auto& highlights = host::HighlightManager::instance();
    region1Highlight_ = highlights.registerHighlightByColor(colour::Side1);
    region2Highlight_ = highlights.registerHighlightByColor(colour::Side2);
    axisHighlight_ = highlights.registerHighlightByColor(colour::Axis);
    setToolDisplay(true);
    host::SelectFilter::instance().showNode(true);
    host::SelectFilter::instance().showHideVertex(true);
    startPreview();
    if (!previewEntity_ || !markerEntity_) {
        return Result::failure();
    }
    if (const auto service = lockDataService()) {
        editedJoint_ = service->getEditedJoint();
    }
    restartStages();
    setODMVisibility(true, odmcategory::Joint);
    if (const auto service = objectOrientationService()) {
        service->startSession(asService(this));
    }
    return {};
}

JointBizLogicSS::Result JointBizLogicSS::onToolEnded() {
    moveToStage(stage::Idle);
    region1Picks_ = {};
    region2Picks_ = {};
    axisPicks_ = {};
    highlightRegion1Picks(true);
    highlightRegion2Picks(true);
    highlightAxisPicks(true);
    jointObservation_.stop();
    releaseHighlightColours();
    setToolDisplay(false);
    host::SelectFilter::instance().showNode(false);
    host::SelectFilter::instance().showHideVertex(false);
    auto& instruction = host::AtMouseInstruction::instance();
    instruction.resetCursor();
    instruction.close(AllInstructions);
    instruction.terminate();
    endPreview();
    setODMVisibility(false, odmcategory::Joint);
    if (const auto service = objectOrientationService()) {
        service->endSession(asService(this));
    }
    return {};
}

void JointBizLogicSS::releaseHighlightColours() {
    for (std::uint32_t* index : {&region1Highlight_, &region2Highlight_, &axisHighlight_}) {
        if (*index != NoHighlight) {
            host::HighlightManager::instance().unregisterHighlightIndex(*index);
            *index = NoHighlight;
        }
    }
}

// The preview's two entities, each with its browser node while the tool runs.
void JointBizLogicSS::startPreview() {
    preview_.build();
    previewEntity_ = preview_.getPreviewEntity();
    markerEntity_ = preview_.getMarkerEntity();
    for (const EntityPointer& entity : {entityOf(previewEntity_), entityOf(markerEntity_)}) {
        if (entity) {
            host::ModelBrowserHelper().addNode(entity);
        }
    }
}

void JointBizLogicSS::endPreview() {
    for (const EntityPointer& entity : {entityOf(previewEntity_), entityOf(markerEntity_)}) {
        if (entity) {
            host::ModelBrowserHelper().removeNode(entity);
        }
    }
    preview_.tearDown();
    previewEntity_.release();
    markerEntity_.release();
}

}  // namespace drovek::vorla::plugin::modeling
