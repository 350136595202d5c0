// The connection tool and the assembly representations in the soak: the connector's kind, apply
// mode, first end's approach and spring stiffness typed into the panel, good and bad, vertices and
// faces picked as a connector's ends (two vertices make a spring at once in the tool's default
// mode), the same vertex picked twice, two vertices one after the other, the cursor over the model, and
// representations of the assembly made from part instances picked in the browser, or of an assembly that is
// not there.

#include <limits>
#include <string>

#include "host/api/base/databunch.h"
#include "host/api/commands/cmdinvoker.h"
#include "host/api/gesture/gestureeventtype.h"
#include "host/api/keys/connections.h"
#include "host/api/keys/parts.h"
#include "host/api/tools/entconvert.h"
#include "host/api/units/unitcodes.h"
#include "host/api/utilities/modelmarshalling.h"
#include "tests/soak/soak.h"

namespace {

namespace modeling = drovek::vorla::plugin::modeling;
namespace key = host::panelkey::connection;
using soak::Context;
using soak::PanelValue;

// An object id no model of a soak run reaches.
constexpr std::int64_t UnknownObject = 1'000'000'000;
// A box has eight vertices and six faces.
constexpr std::int32_t LastVertex = 7;
constexpr std::int32_t LastFace = 5;
constexpr double LargestStiffness = 1.0e6;

soak::PanelField aSwitch(const char* field) {
    return {field,
            [](Context& context) {
                return PanelValue{"a switch", Zyn::ZynAny_22_3(context.chance(0.5))};
            },
            {soak::textValue("a text", "on"), {"empty", Zyn::ZynAny_22_3()}}};
}

std::vector<soak::PanelField> panel() {
    const auto kind = [](Context& context) {
        return soak::textValue("a kind", key::Kinds[context.integer(0, std::size(key::Kinds) - 1)]);
    };
    const auto stiffness = [](Context& context) {
        const double value = context.number(0.0, LargestStiffness);
        return PanelValue{std::to_string(value),
                          Zyn::ZynAny_22_3(modeling::SettedFloatValueWraper(
                              context.chance(0.8), value, host::UnitCode::TranslationalStiffness))};
    };
    return {
        {key::Type, kind, {soak::textValue("no kind", "catapult"), {"a number", Zyn::ZynAny_22_3(1.0)}}},
        aSwitch(key::AutoApplied),
        aSwitch(key::End1Approach),
        {key::SpringStiffness,
         stiffness,
         {{"NaN",
           Zyn::ZynAny_22_3(modeling::SettedFloatValueWraper(true, std::numeric_limits<double>::quiet_NaN(),
                                                             host::UnitCode::TranslationalStiffness)),
           soak::Verdict::Unchanged},
          {"a plain number", Zyn::ZynAny_22_3(2.5)}}},
    };
}

soak::Outcome pickAVertex(Context& context) {
    const auto& part = context.oneOf(context.parts());
    return soak::answered(
        context.tool()->pick(part.vertex(static_cast<std::uint32_t>(context.integer(0, LastVertex)))));
}

soak::Outcome pickAVertexTwice(Context& context) {
    const auto& part = context.oneOf(context.parts());
    const auto vertex = part.vertex(static_cast<std::uint32_t>(context.integer(0, LastVertex)));
    (void)context.tool()->pick(vertex);
    return soak::answered(context.tool()->pick(vertex));
}

// Two vertices of one part picked one after the other, after Escape has let go of any end picked
// before: in the tool's default mode the second makes a spring between them.
soak::Outcome pickTwoVertices(Context& context) {
    const auto& part = context.oneOf(context.parts());
    const auto one = static_cast<std::uint32_t>(context.integer(0, LastVertex));
    const auto other = static_cast<std::uint32_t>((one + context.integer(1, LastVertex)) % (LastVertex + 1));
    (void)context.tool()->key(host::GestureKeyCode::Escape);
    (void)context.tool()->pick(part.vertex(one));
    return soak::answered(context.tool()->pick(part.vertex(other)));
}

soak::Outcome pickAFace(Context& context) {
    const auto& part = context.oneOf(context.parts());
    return soak::answered(
        context.tool()->pick(part.face(static_cast<std::uint32_t>(context.integer(0, LastFace)))));
}

soak::Outcome hoverAVertex(Context& context) {
    const auto& part = context.oneOf(context.parts());
    return soak::answered(context.tool()->hover({part.vertex(0)}), soak::Verdict::Unchanged);
}

Zyn::ZynResult_22_3 addRepresentation(Context& context, const host::EntityReference& assembly,
                                      const host::EntityReferenceSequence& picks) {
    // The list travels in the bundle by reference, so it lives until the command has run.
    const Zyn::ZynSmartPointer<host::IEntityReferenceConstListInterface> list(
        host::EntConvert::toEntRefList(picks));
    modeling::DataBunch bundle;
    bundle.setValue(host::asmrepkey::Assembly, assembly);
    bundle.setValue(host::asmrepkey::Name,
                    icu::UnicodeString::fromUTF8("Rep" + std::to_string(context.integer(1, 99))));
    bundle.setValue(host::asmrepkey::Option, context.integer(0, 1));
    bundle.setValue(host::asmrepkey::Picks, list);
    Zyn::ZynResult_22_3 answer;
    context.bench().act(
        [&] { answer = host::CmdInvoker("AddAsmRep", host::plugins::ModelingPlugin).invoke(bundle); });
    return answer;
}

soak::Outcome addAssemblyRepresentation(Context& context) {
    const auto assemblies = Context::entitiesOfType(host::entitytype::AssemblyInstance);
    const auto instances = Context::entitiesOfType(host::entitytype::PartInstance);
    if (assemblies.empty() || instances.empty()) {
        return soak::answered(addRepresentation(context, host::EntityReference(0, UnknownObject), {}),
                              soak::Verdict::Refused);
    }
    host::EntityReferenceSequence picks;
    for (const auto& instance : instances) {
        if (context.chance(0.5)) {
            picks.push_back(instance);
        }
    }
    return soak::answered(addRepresentation(context, assemblies[0], picks));
}

soak::Outcome addRepresentationOfNothing(Context& context) {
    return soak::answered(addRepresentation(context, host::EntityReference(0, UnknownObject),
                                            Context::entitiesOfType(host::entitytype::PartInstance)),
                          soak::Verdict::Refused);
}

const bool Registered = soak::registerTool({
    .name = "connection",
    .command = host::panelkey::connection::Panel,
    .panel = panel(),
    .actions = {{"pick a vertex", true, pickAVertex, 2},
                {"pick a vertex twice", true, pickAVertexTwice},
                {"pick two vertices", true, pickTwoVertices, 2},
                {"pick a face", true, pickAFace},
                {"hover a vertex", true, hoverAVertex},
                {"add an assembly representation", false, addAssemblyRepresentation},
                {"add a representation of no assembly", false, addRepresentationOfNothing}},
    .makes = {"Create Spring Connector"},
});

}  // namespace
