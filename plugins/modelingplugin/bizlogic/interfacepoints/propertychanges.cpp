// What the interface-point tool does when its parameter service announces a changed value: the
// apply mode and the approach start the picks over, the angles turn the manipulator and the preview,
// and a point typed into the coordinate-input panel becomes the remote point.

#include "host/api/keys/interfacepoints.h"
#include "host/api/messages/localstr.h"
#include "host/api/messages/messagehandler.h"
#include "plugins/modelingplugin/api/iw2coordinputpaneldsinterface.h"
#include "plugins/modelingplugin/bizlogic/interfacepoints/interfacepointbizlogicss.h"
#include "plugins/modelingplugin/bizlogic/interfacepoints/interfacepointstages.h"
#include "plugins/modelingplugin/bizlogic/toolkit/interfacecast.h"

namespace drovek::vorla::plugin::modeling {

namespace {

using namespace interfacepoint;
namespace panelkey = host::panelkey::interfacepoint;
namespace textkey = host::textkey::interfacepoint;

}  // namespace

void InterfacePointBizLogicSS::addReactions() {
    using Tool = InterfacePointBizLogicSS;
    reactions_.on(panelkey::AutoApplied, runs(this, &Tool::onAutoAppliedModeChanged));
    reactions_.on(panelkey::Approach, runs(this, &Tool::onApproachChanged));
    reactions_.on({panelkey::Alpha, panelkey::Beta, panelkey::Gamma}, runs(this, &Tool::onAnglesChanged));
    reactions_.on(panelkey::CoordValue, runs(this, &Tool::applyCoordValue));
}

void InterfacePointBizLogicSS::onAutoAppliedModeChanged() {
    host::MessageHandler::showMessage(
        host::LocalStr(isAutoApplied() ? textkey::ModeAuto : textkey::ModeManual), host::Severity::Info);
    restart();
}

void InterfacePointBizLogicSS::onApproachChanged() {
    restart();
    preview_.updateGraphs(true, !isRemote());
}

void InterfacePointBizLogicSS::onAnglesChanged() {
    if (transform_.get()) {
        transform_.followPanelAngles();
    }
    axesFrom(frameFromAngles(false));
    preview_.updateGraphs(false, true);
}

// The typed point is the remote point, on no entity: in the automatic mode it applies at once,
// otherwise the tool shows it with the remote manipulator.
void InterfacePointBizLogicSS::applyCoordValue() {
    const auto coordinates = softCast<IW2CoordInputPanelDSInterface>(parameters_);
    if (!coordinates) {
        return;
    }
    picks_.remotePoint = coordinates->getCoordValue();
    picks_.remoteRegions = {};
    picks_.hasRemotePoint = true;
    if (isAutoApplied()) {
        (void)apply();
        return;
    }
    setStage(stage::TypedRemote);
    setStage(stage::PlaceRemote);
}

}  // namespace drovek::vorla::plugin::modeling
