// The property assignment tool and the material and shell-section commands in the soak: materials
// and shell sections made, copied and removed as their panels send them, a material or a section
// chosen in its panel while the tool runs, and picks of faces and edges, which the chosen property
// takes or not.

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

// A material command as the material panel sends it, as one user action. What the panel sends of
// the model's own properties it must take.
soak::Outcome materialCommand(Context& context, const char* name,
                              const drovek::vorla::plugin::modeling::DataBunch& parameters,
                              soak::Verdict verdict = soak::Verdict::Taken) {
    Zyn::ZynResult_22_3 answer;
    context.bench().act([&] {
        host::CmdInvoker invoker(name, host::plugins::ModelingPlugin);
        answer = invoker.invoke(parameters);
    });
    return soak::answered(answer, verdict);
}

soak::Outcome createMaterial(Context& context) {
    drovek::vorla::plugin::modeling::DataBunch parameters;
    parameters.setValue(host::propertykey::Name,
                        icu::UnicodeString::fromUTF8("Material " + std::to_string(context.integer(1, 99))));
    return materialCommand(context, host::commandname::CreateMaterial, parameters);
}

// The removal of one property of the type, as its panel sends it.
soak::Outcome removeOneOf(Context& context, const char16_t* typeKey, const char* command) {
    const auto properties = Context::entitiesOfType(typeKey);
    if (properties.empty()) {
        return {};
    }
    const Zyn::ZynSmartPointer<host::IEntityReferenceConstListInterface> chosen(
        host::EntConvert::toEntRefList({context.oneOf(properties)}));
    drovek::vorla::plugin::modeling::DataBunch parameters;
    parameters.setValue(host::parameterkey::Entities, chosen);
    return materialCommand(context, command, parameters);
}

// The copy of one property of the type, or of a face of a part, which is none and is refused.
soak::Outcome copyOneOf(Context& context, const char16_t* typeKey, const char* command) {
    const auto properties = Context::entitiesOfType(typeKey);
    const bool ofAFace = properties.empty() || context.chance(0.1);
    drovek::vorla::plugin::modeling::DataBunch parameters;
    parameters.setValue(host::parameterkey::MaterialSource,
                        ofAFace ? context.oneOf(context.parts()).topFace() : context.oneOf(properties));
    return materialCommand(context, command, parameters,
                           ofAFace ? soak::Verdict::Refused : soak::Verdict::Taken);
}

soak::Outcome removeMaterial(Context& context) {
    return removeOneOf(context, host::entitytype::LineIsoMaterial, host::commandname::RemoveMaterial);
}

soak::Outcome copyMaterial(Context& context) {
    return copyOneOf(context, host::entitytype::LineIsoMaterial, host::commandname::CloneMaterial);
}

soak::Outcome createSection(Context& context) {
    drovek::vorla::plugin::modeling::DataBunch parameters;
    parameters.setValue(host::propertykey::Name,
                        icu::UnicodeString::fromUTF8("Section " + std::to_string(context.integer(1, 99))));
    return materialCommand(context, host::commandname::CreateShellSection, parameters);
}

soak::Outcome removeSection(Context& context) {
    return removeOneOf(context, host::entitytype::ShellSectionProperty,
                       host::commandname::RemoveShellSection);
}

soak::Outcome copySection(Context& context) {
    return copyOneOf(context, host::entitytype::ShellSectionProperty, host::commandname::CloneShellSection);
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

soak::Outcome chooseSection(Context& context) {
    const auto sections = Context::entitiesOfType(host::entitytype::ShellSectionProperty);
    if (sections.empty()) {
        return {};
    }
    return soak::answered(
        context.tool()->selectInPanel(host::panelkey::assignment::SectionPanel, {context.oneOf(sections)}),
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
                {"copy a material", false, copyMaterial},
                {"create a shell section", false, createSection},
                {"remove a shell section", false, removeSection},
                {"copy a shell section", false, copySection},
                {"choose a material in its panel", true, chooseMaterial},
                {"choose a shell section in its panel", true, chooseSection},
                {"pick a face", true, pickFace},
                {"pick an edge", true, pickEdge},
                {"assign a material to a face", true, assignMaterialToAFace, 3}},
    .makes = {"* assigned to * target(s)."},
});

}  // namespace
