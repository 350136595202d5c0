// The modes analysis in the soak: the user gives a part its FE representation, gathers the parts
// in an assembly representation, analyses a part instance or an assembly representation for a
// few modes, and publishes the scenario an analysis left.

#include <string>
#include <vector>

#include "host/api/base/servicehelper.h"
#include "host/api/keys/parts.h"
#include "host/api/parts/representations.h"
#include "host/model/modelstore.h"
#include "host/workbench/workbench.h"
#include "plugins/modelingplugin/api/zynibizlogicinterface.h"
#include "plugins/modelingplugin/api/zynimodeanalysisbizlogicinterface.h"
#include "tests/soak/soak.h"
#include "tests/support/texts.h"

namespace {

namespace modeling = drovek::vorla::plugin::modeling;
using soak::Context;
using testsupport::as;

constexpr std::int32_t FewestModes = 1;
constexpr std::int32_t MostModes = 8;

Zyn::ZynSmartPointer<modeling::ZynIModeAnalysisBizLogicInterface> service(Context& context) {
    return as<modeling::ZynIBizLogicInterface>(context.bench().registry())->getModeAnalysisBizLogic();
}

// A part instance the model still has, as the user picks it, or an assembly representation when
// the model has one and the coin says so; none when the model has neither.
host::EntityReference someTarget(Context& context) {
    const auto assemblies = Context::entitiesOfType(host::entitytype::AssemblyRep);
    if (!assemblies.empty() && context.chance(0.5)) {
        return context.oneOf(assemblies);
    }
    const auto instances = Context::entitiesOfType(host::entitytype::PartInstance);
    if (instances.empty()) {
        return assemblies.empty() ? host::EntityReference() : context.oneOf(assemblies);
    }
    return context.oneOf(instances);
}

// The user gives one of the model's parts its FE representation: the run's parts have theirs from
// the start, so the slab, its mid-surface sheet and the sub-assembly's cubes are among the choices,
// which the analysis then finds represented.
soak::Outcome representPart(Context& context) {
    std::vector<host::BenchPart> parts = context.parts();
    for (const char* name : {soak::SlabPart, soak::MidSurfacePart, soak::LeftCubePart, soak::RightCubePart}) {
        if (const host::BenchPart* part = context.namedPart(name)) {
            parts.push_back(*part);
        }
    }
    const auto made = context.bench().addFEPartRep(context.oneOf(parts));
    return {.failed = !made};
}

soak::Outcome gatherParts(Context& context) {
    // One part or all: only an assembly of meshed parts can be analysed.
    const std::vector<host::BenchPart> parts =
        context.chance(0.5) ? context.parts() : std::vector<host::BenchPart>{context.oneOf(context.parts())};
    const auto made = context.bench().addAssemblyRep(u"Soak Asm", parts);
    return {.failed = !made};
}

soak::Outcome analyse(Context& context) {
    host::EntityReferenceSequence targets;
    targets.push_back(someTarget(context));
    const auto modes = static_cast<std::uint32_t>(context.integer(FewestModes, MostModes));
    Zyn::ZynResult_22_3 answer;
    const std::size_t stepsBefore = context.bench().undoStack().undoCount();
    context.bench().act([&] { answer = service(context)->runModeAnalysis(targets, modes); });
    // An analysis the solver reports as failed still leaves its scenario, in a step of its own: the
    // request was taken, and the soak checks that step's undo like any other. Only an analysis
    // that never reached the solver is a refusal and must leave the model as it was.
    const bool ran = context.bench().undoStack().undoCount() != stepsBefore;
    return {.failed = !answer.isOk() && !ran};
}

soak::Outcome publish(Context& context) {
    const auto target = someTarget(context);
    Zyn::ZynResult_22_3 answer;
    context.bench().act([&] { answer = service(context)->publishModalAnalysisScenario(target); });
    return soak::answered(answer, soak::Verdict::Unchanged);
}

const bool Registered = soak::registerTool({
    .name = "mode analysis",
    .command = {},
    .panel = {},
    .actions =
        {
            {"give a part its FE representation", false, representPart},
            {"gather the parts in an assembly representation", false, gatherParts},
            {"analyse the modes of a part or an assembly", false, analyse, 2},
            {"publish the scenario of an analysis", false, publish},
        },
    .makes = {"Assembly Representation"},
});

}  // namespace
