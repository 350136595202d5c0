// The beam assignment tool in the soak: beam shapes made as the beam panel makes them, a shape
// chosen while the tool runs, picks of edges that the chosen shape takes, and the removal of the
// beam assignments an edge holds, as the browser asks for it.

#include <string>

#include "host/api/base/servicehelper.h"
#include "host/api/commands/cmdinvoker.h"
#include "host/api/entity/entityfactory.h"
#include "host/api/keys/assignment.h"
#include "host/api/keys/tools.h"
#include "host/api/tools/entconvert.h"
#include "host/api/utilities/modelmarshalling.h"
#include "host/registry/registryaccess.h"
#include "plugins/modelingplugin/api/iassignbeambizlogic.h"
#include "tests/soak/soak.h"

namespace {

namespace modeling = drovek::vorla::plugin::modeling;
using soak::Context;

soak::Outcome makeShape(Context& context) {
    context.bench().act([&] {
        (void)host::ServiceHelper::getEntityFactory()->createEntity(
            icu::UnicodeString(host::entitytype::BeamShapeStandard),
            icu::UnicodeString::fromUTF8("Shape " + std::to_string(context.integer(1, 99))), {}, true);
    });
    return {};
}

soak::Outcome chooseShape(Context& context) {
    const auto shapes = Context::entitiesOfType(host::entitytype::BeamShapeStandard);
    auto* tool =
        host::RegistryAccess::feature<modeling::IAssignBeamBizLogic>(host::panelkey::beamassignment::Panel);
    if (shapes.empty() || tool == nullptr) {
        return {};
    }
    const host::EntityReference chosen = context.oneOf(shapes);
    context.bench().act([&] {
        Zyn::ZynSmartPointer<modeling::IBaseEntityInterface> shape;
        shape.narrowFrom(host::ServiceHelper::getRootManager()->getEntity(chosen).target(), false);
        tool->setCurrentEntity(shape);
    });
    // Choosing changes what the tool assigns, never the model.
    return {false, soak::Verdict::Unchanged};
}

soak::Outcome pickEdges(Context& context) {
    const auto& part = context.oneOf(context.parts());
    const auto first = static_cast<std::uint32_t>(context.integer(0, 3));
    return soak::answered(context.tool()->pick({part.edge(first), part.edge(first + 1)}));
}

soak::Outcome unassignEdge(Context& context) {
    const auto& part = context.oneOf(context.parts());
    const Zyn::ZynSmartPointer<host::IEntityReferenceConstListInterface> edges(
        host::EntConvert::toEntRefList({part.edge(static_cast<std::uint32_t>(context.integer(0, 4)))}));
    Zyn::ZynResult_22_3 answer;
    context.bench().act([&] {
        modeling::DataBunch parameters;
        parameters.setValue(host::parameterkey::Entities, edges);
        host::CmdInvoker invoker(host::commandname::UnassignBeam, host::plugins::ModelingPlugin);
        answer = invoker.invoke(parameters);
    });
    return soak::answered(answer);
}

const bool Registered = soak::registerTool({
    .name = "beam assignment",
    .command = host::panelkey::beamassignment::Panel,
    .panel = {},
    .actions = {{"make a beam shape", false, makeShape},
                {"choose a beam shape", true, chooseShape},
                {"pick two edges", true, pickEdges},
                {"unassign the beams of an edge", false, unassignEdge}},
    .confirmAnswersFailure = true,
    .makes = {"Unassign Property"},
});

}  // namespace
