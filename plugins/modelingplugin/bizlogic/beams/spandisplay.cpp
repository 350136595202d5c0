// The display menu's switches of the spans' 2-D lines and 3-D bodies: each runs its undo command
// at once and hands it back, so that the switch is undone and redone as one step.

#include "host/api/keys/spans.h"
#include "plugins/modelingplugin/bizlogic/beams/beambizlogic.h"
#include "plugins/modelingplugin/bizlogic/beams/showbeamspanur.h"

namespace drovek::vorla::plugin::modeling {
namespace {

IBeamBizLogic::Command switched(const char* key, bool show) {
    Zyn::ZynSmartPointer<ShowBeamSpanUR> command(new ShowBeamSpanUR(key, show));
    (void)command->execute();
    return command;
}

}  // namespace

Zyn::ZynResult_22_3 BeamBizlogic::showBeamSpan2D(bool show, Command& command) {
    command = switched(host::spandisplay::Switch2D, show);
    return {};
}

Zyn::ZynResult_22_3 BeamBizlogic::showBeamSpan3D(bool show, Command& command) {
    command = switched(host::spandisplay::Switch3D, show);
    return {};
}

}  // namespace drovek::vorla::plugin::modeling
