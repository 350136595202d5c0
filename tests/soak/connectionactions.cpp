// The connection tool and the assembly representations in the soak: the connector's kind, apply
// mode, first end's approach and spring stiffness typed into the panel, good and bad, vertices and
// faces picked as a connector's ends (two vertices make a spring at once in the tool's default
// mode), the same vertex picked twice, two vertices one after the other, the cursor over the model;
// a connector opened for editing from the browser, changed, and applied or left; representations of
// the assembly made from part instances picked in the browser, or of an assembly that is not there,
// and made with the ties, joints and glue that join the parts, renamed and deleted.

#include <limits>
#include <string>

#include "host/api/base/databunch.h"
#include "host/api/base/servicehelper.h"
#include "host/api/commands/cmdinvoker.h"
#include "host/api/commands/editentityhelper.h"
#include "host/api/gesture/gestureeventtype.h"
#include "host/api/keys/connections.h"
#include "host/api/keys/glue.h"
#include "host/api/keys/joints.h"
#include "host/api/keys/parts.h"
#include "host/api/keys/ties.h"
#include "host/api/model/propertykeys.h"
#include "host/api/tools/entconvert.h"
#include "host/api/units/unitcodes.h"
#include "host/api/utilities/modelmarshalling.h"
#include "tests/soak/editsession.h"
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
    const auto& part = soak::someShownPart(context);
    return soak::answered(
        context.tool()->pick(part.vertex(static_cast<std::uint32_t>(context.integer(0, LastVertex)))));
}

soak::Outcome pickAVertexTwice(Context& context) {
    const auto& part = soak::someShownPart(context);
    const auto vertex = part.vertex(static_cast<std::uint32_t>(context.integer(0, LastVertex)));
    (void)context.tool()->pick(vertex);
    return soak::answered(context.tool()->pick(vertex));
}

// Two vertices of one part picked one after the other, after Escape has let go of any end picked
// before: in the tool's default mode the second makes a spring between them.
soak::Outcome pickTwoVertices(Context& context) {
    const auto& part = soak::someShownPart(context);
    const auto one = static_cast<std::uint32_t>(context.integer(0, LastVertex));
    const auto other = static_cast<std::uint32_t>((one + context.integer(1, LastVertex)) % (LastVertex + 1));
    (void)context.tool()->key(host::GestureKeyCode::Escape);
    (void)context.tool()->pick(part.vertex(one));
    return soak::answered(context.tool()->pick(part.vertex(other)));
}

soak::Outcome pickAFace(Context& context) {
    const auto& part = soak::someShownPart(context);
    return soak::answered(
        context.tool()->pick(part.face(static_cast<std::uint32_t>(context.integer(0, LastFace)))));
}

soak::Outcome hoverAVertex(Context& context) {
    const auto& part = soak::someShownPart(context);
    return soak::answered(context.tool()->hover({part.vertex(0)}), soak::Verdict::Unchanged);
}

// The user edits a connector: its name, its spring's stiffness or its first end's approach typed,
// one of its ends picked again, or Escape, which puts the stored ends back.
std::vector<std::function<soak::Outcome(Context&)>> connectorChanges() {
    std::vector<soak::PanelField> fields = panel();
    fields.erase(fields.begin());
    fields.push_back(soak::nameFields(key::Name, key::Description, 'K').front());
    return {soak::typeInto(std::move(fields)), pickAVertex, pickAVertex, pickAFace, soak::pressEscape};
}

// The user double-clicks a connector in the browser: the host opens the connection tool's edit
// command on it, in which the user changes the connector and applies or leaves.
soak::Outcome editAConnector(Context& context) {
    const auto connectors = Context::entitiesOfType(host::entitytype::Connection);
    if (connectors.empty()) {
        return {false, soak::Verdict::Unchanged};
    }
    auto tool =
        context.bench().startToolOn(host::commandname::InitEditConnectionCmd, context.oneOf(connectors));
    return soak::runEditSession(context, tool, {.changes = connectorChanges()});
}

// A command of the assembly representations, with the owner of each pick when `owners` is given.
Zyn::ZynResult_22_3 addRepresentation(Context& context, const host::EntityReference& assembly,
                                      const host::EntityReferenceSequence& picks,
                                      const host::EntityReferenceSequence* owners = nullptr) {
    // The lists travel in the bundle by reference, so they live until the command has run.
    const Zyn::ZynSmartPointer<host::IEntityReferenceConstListInterface> list(
        host::EntConvert::toEntRefList(picks));
    const Zyn::ZynSmartPointer<host::IEntityReferenceConstListInterface> ownerList(
        host::EntConvert::toEntRefList(owners == nullptr ? host::EntityReferenceSequence() : *owners));
    modeling::DataBunch bundle;
    bundle.setValue(host::asmrepkey::Assembly, assembly);
    bundle.setValue(host::asmrepkey::Name,
                    icu::UnicodeString::fromUTF8("Rep" + std::to_string(context.integer(1, 99))));
    bundle.setValue(host::asmrepkey::Option, context.integer(0, 1));
    bundle.setValue(host::asmrepkey::Picks, list);
    if (owners != nullptr) {
        bundle.setValue(host::asmrepkey::Owners, ownerList);
    }
    const char* command =
        owners == nullptr ? host::commandname::AddAsmRep : host::commandname::AddAsmRepWithTie;
    Zyn::ZynResult_22_3 answer;
    context.bench().act(
        [&] { answer = host::CmdInvoker(command, host::plugins::ModelingPlugin).invoke(bundle); });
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

// The user picks in the browser the part instances and what joins them (the discrete ties, joints
// and glue of the model), each at random, and makes a representation of the assembly with the ties.
// The owners name the assembly's instance beside each pick: the command reads an owner only for a
// tie edge, and the tools of the run make none.
soak::Outcome addRepresentationWithTies(Context& context) {
    const auto assemblies = Context::entitiesOfType(host::entitytype::AssemblyInstance);
    if (assemblies.empty()) {
        const host::EntityReferenceSequence none;
        return soak::answered(addRepresentation(context, host::EntityReference(0, UnknownObject), {}, &none),
                              soak::Verdict::Refused);
    }
    host::EntityReferenceSequence picks;
    for (const char16_t* type : {host::entitytype::PartInstance, host::entitytype::DiscreteTieRep,
                                 host::entitytype::Joint, host::entitytype::GlueInteraction}) {
        for (const auto& entity : Context::entitiesOfType(type)) {
            if (context.chance(0.5)) {
                picks.push_back(entity);
            }
        }
    }
    const host::EntityReferenceSequence owners(picks.size(), assemblies[0]);
    return soak::answered(addRepresentation(context, assemblies[0], picks, &owners));
}

// The user renames one of the representations in the browser; a blank name too.
soak::Outcome renameARepresentation(Context& context) {
    const auto representations = Context::entitiesOfType(host::entitytype::AssemblyRep);
    if (representations.empty()) {
        return {false, soak::Verdict::Unchanged};
    }
    const auto entity = host::ServiceHelper::getRootManager()->getEntity(context.oneOf(representations));
    const std::string name = context.chance(0.1) ? "" : "Asm rep " + std::to_string(context.integer(1, 99));
    Zyn::ZynResult_22_3 answer;
    context.bench().act([&] {
        modeling::DataBunch properties;
        properties.setValue(host::propertykey::Name, icu::UnicodeString::fromUTF8(name));
        answer = host::EditEntityHelper(entity).setProperties(properties);
    });
    return soak::answered(answer);
}

soak::Outcome deleteARepresentation(Context& context) {
    const auto representations = Context::entitiesOfType(host::entitytype::AssemblyRep);
    if (representations.empty()) {
        return {false, soak::Verdict::Unchanged};
    }
    return soak::answered(context.bench().deleteEntity(context.oneOf(representations)));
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
                {"add a representation of no assembly", false, addRepresentationOfNothing},
                {"add an assembly representation with ties", false, addRepresentationWithTies, 2},
                {"rename an assembly representation", false, renameARepresentation},
                {"delete an assembly representation", false, deleteARepresentation},
                {.name = "edit a connector from the browser",
                 .run = editAConnector,
                 .weight = 2,
                 .alone = true,
                 .hasTarget = soak::anyOfType(host::entitytype::Connection)}},
    .makes = {"Create Spring Connector", "Modify", "Rename"},
});

}  // namespace
