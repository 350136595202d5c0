// The property assignment tool and the material commands in the soak: materials made and removed
// as the material panel sends them, a material chosen in its panel while the tool runs, and picks
// of faces and edges, which the chosen property takes or not.

#include <string>

#include "host/api/commands/cmdinvoker.h"
#include "host/api/keys/assignment.h"
#include "host/api/keys/tools.h"
#include "host/api/model/propertykeys.h"
#include "host/api/tools/entconvert.h"
#include "host/api/utilities/modelmarshalling.h"
#include "tests/soak/soak.h"

namespace {

using soak::Context;

// A material command as the material panel sends it, as one user action.
soak::Outcome materialCommand(Context& context, const char* name,
                              const drovek::vorla::plugin::modeling::DataBunch& parameters) {
    Zyn::ZynResult_22_3 answer;
    context.bench().act([&] {
        host::CmdInvoker invoker(name, host::plugins::ModelingPlugin);
        answer = invoker.invoke(parameters);
    });
    return soak::answered(answer);
}

soak::Outcome createMaterial(Context& context) {
    drovek::vorla::plugin::modeling::DataBunch parameters;
    parameters.setValue(host::propertykey::Name,
                        icu::UnicodeString::fromUTF8("Material " + std::to_string(context.integer(1, 99))));
    return materialCommand(context, host::commandname::CreateMaterial, parameters);
}

soak::Outcome removeMaterial(Context& context) {
    const auto materials = Context::entitiesOfType(host::entitytype::LineIsoMaterial);
    if (materials.empty()) {
        return {};
    }
    const Zyn::ZynSmartPointer<host::IEntityReferenceConstListInterface> chosen(
        host::EntConvert::toEntRefList({context.oneOf(materials)}));
    drovek::vorla::plugin::modeling::DataBunch parameters;
    parameters.setValue(host::parameterkey::Entities, chosen);
    return materialCommand(context, host::commandname::RemoveMaterial, parameters);
}

soak::Outcome chooseMaterial(Context& context) {
    const auto materials = Context::entitiesOfType(host::entitytype::LineIsoMaterial);
    if (materials.empty()) {
        return {};
    }
    // Choosing changes what the tool picks, never the model.
    return soak::answered(
        context.tool()->selectInPanel(host::panelkey::assignment::MaterialPanel, {context.oneOf(materials)}),
        soak::Verdict::Unchanged);
}

soak::Outcome pickFace(Context& context) {
    return soak::answered(context.tool()->pick(context.oneOf(context.parts()).topFace()));
}

// A material chosen in its panel, a face picked and Apply pressed, one after the other: the
// assignment the editing tool then finds on a face.
soak::Outcome assignMaterialToAFace(Context& context) {
    const auto materials = Context::entitiesOfType(host::entitytype::LineIsoMaterial);
    if (materials.empty()) {
        return {};
    }
    host::ToolDriver& tool = *context.tool();
    const auto chosen =
        tool.selectInPanel(host::panelkey::assignment::MaterialPanel, {context.oneOf(materials)});
    const auto& part = context.oneOf(context.parts());
    const auto picked = tool.pick(context.chance(0.5) ? part.topFace() : part.bottomFace());
    const auto applied = tool.apply();
    return {!chosen.isOk() || !picked.isOk() || !applied.isOk(), soak::Verdict::Either};
}

soak::Outcome pickEdge(Context& context) {
    return soak::answered(context.tool()->pick(context.oneOf(context.parts()).edge(1)));
}

const bool Registered = soak::registerTool({
    .name = "assignment",
    .command = host::panelkey::assignment::Panel,
    .panel = {},
    .actions = {{"create a material", false, createMaterial},
                {"remove a material", false, removeMaterial},
                {"choose a material in its panel", true, chooseMaterial},
                {"pick a face", true, pickFace},
                {"pick an edge", true, pickEdge},
                {"assign a material to a face", true, assignMaterialToAFace, 3}},
    .makes = {"* assigned to * target(s)."},
});

}  // namespace
