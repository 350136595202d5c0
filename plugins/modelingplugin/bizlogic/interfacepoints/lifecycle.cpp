// The start and end of one use of the interface-point tool: its highlights, the parameter service
// and its notices, the preview, the manipulated point, the node-tie assistance, the observer of
// interface points and the orientation session; and all of it undone at the end.

#include "host/api/browser/modelbrowserhelper.h"
#include "host/api/display/colorargb.h"
#include "host/api/display/highlightmanager.h"
#include "host/api/keys/interfacepoints.h"
#include "host/api/keys/joints.h"
#include "host/api/loads/nodetie.h"
#include "host/api/messages/messagehandler.h"
#include "host/api/panels/pmaccessmanager.h"
#include "host/api/selection/selectfilter.h"
#include "plugins/modelingplugin/bizlogic/interfacepoints/interfacepointbizlogicss.h"
#include "plugins/modelingplugin/bizlogic/interfacepoints/interfacepointstages.h"
#include "plugins/modelingplugin/bizlogic/toolkit/changesource.h"
#include "plugins/modelingplugin/bizlogic/toolkit/interfacecast.h"
#include "plugins/modelingplugin/bizlogic/toolkit/orientationsession.h"

namespace drovek::vorla::plugin::modeling {

namespace {

using namespace interfacepoint;
namespace panelkey = host::panelkey::interfacepoint;

constexpr const char* StartFilterName = "InterfacePoint.Initialize";
// The view picks as it does with no tool: every entity a pick names, replacing the selection.
constexpr std::int32_t NoToolPickMode = static_cast<std::int32_t>(host::SelectionChangeMode::Replace);
// The frame of a new manipulated point: the identity, row by row.
constexpr std::size_t FrameValues = 16;
constexpr std::size_t FrameRow = 4;

Zyn::ZynSequence<double> identityFrame() {
    Zyn::ZynSequence<double> frame;
    for (std::size_t index = 0; index < FrameValues; ++index) {
        frame.push_back(index % (FrameRow + 1) == 0 ? 1.0 : 0.0);
    }
    return frame;
}

}  // namespace

InterfacePointBizLogicSS::Result InterfacePointBizLogicSS::onInitialize() {
    // A tool the host starts again while it runs (a resume) keeps what it registered.
    if (stage_ == stage::Idle) {
        host::SelectFilter::instance().initStageFilterByID(Zyn::ZynSequence<std::uint32_t>(), false,
                                                           StartFilterName);
        registerHighlights();
        host::TieAssistantTool::enterTool();
        parameters_ = softCast<IInterfacePointParamInterface>(
            panel_.attachFiled(host::commandname::interfacepoint::Gesture, panelSubscription_, this));
        if (parameters_ && !editedPoint_) {
            parameters_->initParams(ToolChangeSource, Zyn::ZynIService());
        }
        preview_.build();
        if (const auto points = host::GeneralizedPoints::manager()) {
            generalizedPoint_ = points->createPointEntity();
        }
        if (generalizedPoint_) {
            generalizedPoint_->setMatrix(identityFrame());
        }
        pointObservation_.observe(this, icu::UnicodeString(host::entitytype::InterfacePoint));
        startOrientationSession(this);
    }
    restart();
    return {};
}

void InterfacePointBizLogicSS::registerHighlights() {
    auto& highlights = host::HighlightManager::instance();
    regionHighlight_ = highlights.registerHighlightByColor(host::toolcolor::GreenText);
    glyphHighlight_ = highlights.registerGlyphHiglighByColor(host::toolcolor::GreenText, GlyphHighlightSize);
    remoteHighlight_ = highlights.registerHighlightByColor(host::toolcolor::PinkText);
}

InterfacePointBizLogicSS::Result InterfacePointBizLogicSS::onFinish() {
    setStage(stage::Idle);
    pointObservation_.stop();
    releaseEditedPoint();
    host::SelectFilter::instance().setPickMode(false, NoToolPickMode, false);
    auto& highlights = host::HighlightManager::instance();
    for (const std::uint32_t index : {regionHighlight_, remoteHighlight_, glyphHighlight_}) {
        highlights.unregisterHighlightIndex(index);
    }
    host::TieAssistantTool::exitTool();
    panelSubscription_.stop();
    panel_.detach();
    parameters_.release();
    preview_.tearDown();
    generalizedPoint_.release();
    endOrientationSession(this);
    host::InterfaceStub::getPMAccessManager()
        ->getPresentationModel(panelkey::PropertyPalette)
        ->setValue(panelkey::ToolOption, Zyn::ZynAny_22_3(false), true);
    host::MessageHandler::showMessage(icu::UnicodeString(), host::Severity::Info);
    return {};
}

// An undo or redo starts the stages over, but for an edit, which the observer of the edited point
// follows.
InterfacePointBizLogicSS::Result InterfacePointBizLogicSS::restartAfterUndoRedo() {
    if (!editedPoint_) {
        restart();
    }
    return {};
}

void InterfacePointBizLogicSS::releaseEditedPoint() {
    if (!editedPoint_) {
        return;
    }
    editedPoint_->setOwnDisplay(true);
    const auto entity = softCast<appfw::IEntityInterface>(editedPoint_);
    host::ModelBrowserHelper().updateNode(entity);
    editedPoint_.release();
    part_.release();
}

}  // namespace drovek::vorla::plugin::modeling
