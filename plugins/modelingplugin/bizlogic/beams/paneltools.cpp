// The beam panel's hand-offs to other tools: the span tool and the beam assignment tool started
// (the assignment tool with a span as its pre-selection) or given a span as its pick, and the
// geometry plug-in's sketch of 1-D profiles entered or opened on a profile by its name. None of
// them answers the panel: it learns the outcome from the model's changes.

#include "host/api/base/servicehelper.h"
#include "host/api/commands/cmdinvoker.h"
#include "host/api/entity/entityfactory.h"
#include "host/api/keys/assignment.h"
#include "host/api/keys/spans.h"
#include "host/api/panels/pmaccessmanager.h"
#include "host/api/properties/beamkeys.h"
#include "plugins/modelingplugin/api/iassignbeambizlogic.h"
#include "plugins/modelingplugin/api/ibizlogicfactory.h"
#include "plugins/modelingplugin/bizlogic/beams/beambizlogic.h"
#include "plugins/modelingplugin/bizlogic/beams/beamshapes.h"
#include "plugins/modelingplugin/bizlogic/toolkit/interfacecast.h"
#include "plugins/modelingplugin/bizlogic/toolkit/widetext.h"

namespace drovek::vorla::plugin::modeling {

void BeamBizlogic::startSpanTool() {
    host::CmdInvoker invoker(host::commandname::span::Init, host::plugins::ModelingPlugin);
    (void)invoker.invoke(Zyn::CmdParameters());
}

void BeamBizlogic::assignSpan(std::uint32_t spanId, bool startTool) {
    IAssignBeamBizLogic* tool = assignTool(host::commandname::AssignBeamCmd);
    if (tool == nullptr) {
        return;
    }
    const auto span = softCast<IBaseEntityInterface>(beamshapes::findSpan(spanId));
    if (!startTool) {
        tool->setCurrentEntity(span);
        return;
    }
    DataBunch parameters;
    parameters.setValue(host::panelkey::beamassignment::PreselectedBeam, span);
    tool->setCommandParameters(parameters.toCmdParams());
    host::CmdInvoker invoker(host::commandname::beam::InitAssignBeamCmd, host::plugins::ModelingPlugin);
    (void)invoker.invoke(Zyn::CmdParameters());
}

void BeamBizlogic::enterProfileSketch() {
    host::CmdInvoker invoker(host::commandname::beam::EnterSketch1DProfile, false, false,
                             host::plugins::GeomPlugin);
    (void)invoker.invoke(Zyn::CmdParameters());
}

void BeamBizlogic::openProfile(std::wstring name) {
    Zyn::CmdParameters parameters;
    parameters.push_back({host::beamkey::OpenedProfile, Zyn::ZynAny_22_3(fromWide(name))});
    host::CmdInvoker invoker(host::commandname::beam::Open1DProfile, false, false, host::plugins::GeomPlugin);
    (void)invoker.invoke(parameters);
}

}  // namespace drovek::vorla::plugin::modeling
