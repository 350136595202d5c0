// The interface-point tool in the soak: its panel's switches (Apply by itself, the remote approach,
// the distribution and the six freedoms), its name and description and its angles, good and bad;
// faces, edges, vertices and node ties' reference points picked for the regions and the remote
// point, the confirming click and its step back, Escape, the pointer over the model, the panel's
// Apply, and an interface point of the model taken up for editing; and an interface point opened
// from the browser in the tool's edit command, changed, and applied or left.

#include "host/api/gesture/gestureeventtype.h"
#include "host/api/keys/interfacepoints.h"
#include "host/api/keys/joints.h"
#include "host/api/units/unitcodes.h"
#include "tests/soak/editsession.h"
#include "tests/soak/entitypicks.h"
#include "tests/soak/soak.h"

namespace {

namespace key = host::panelkey::interfacepoint;
using soak::Context;

constexpr double LargestAngle = 3.0;

std::vector<soak::PanelField> panel() {
    std::vector<soak::PanelField> fields = soak::nameFields(key::Name, key::Description, 'I');
    for (const char* each : {key::AutoApplied, key::Approach, key::RigidDistribution}) {
        fields.push_back(soak::switchField(each));
    }
    for (const char* freedom : key::Freedoms) {
        fields.push_back(soak::switchField(freedom));
    }
    for (const char* angle : {key::Alpha, key::Beta, key::Gamma}) {
        fields.push_back(soak::realField(angle, LargestAngle, host::UnitCode::Angle));
    }
    return fields;
}

soak::Outcome escape(Context& context) {
    return soak::answered(context.tool()->key(host::GestureKeyCode::Escape), soak::Verdict::Unchanged);
}

soak::Outcome apply(Context& context) {
    return soak::answered(context.tool()->apply());
}

// The host asks the tool to edit an interface point of the model, as a double click in the browser does.
soak::Outcome editAPoint(Context& context) {
    return soak::editOneOf(context, host::entitytype::InterfacePoint);
}

// The user double-clicks an interface point in the browser while no tool runs: the host starts the
// tool's edit command and hands it the point, and the user changes the point and applies or leaves.
soak::Outcome openAPointForEditing(Context& context) {
    const auto points = Context::entitiesOfType(host::entitytype::InterfacePoint);
    if (points.empty()) {
        return {false, soak::Verdict::Unchanged};
    }
    auto tool = context.bench().startTool(host::commandname::interfacepoint::InitEdit);
    (void)tool.editFromBrowser(context.oneOf(points));
    return soak::runEditSession(
        context, tool,
        {.changes = {soak::typeInto(panel()), soak::typeInto(panel()), soak::pickAnyFace, soak::pickAnyVertex,
                     soak::confirmPicks, soak::stepBackOnce, escape}});
}

const bool Registered = soak::registerTool({
    .name = "interface point",
    .command = host::commandname::interfacepoint::Init,
    .panel = panel(),
    .actions = {{"pick a face", true, soak::pickAnyFace, 2},
                {"pick an edge", true, soak::pickAnyEdge},
                {"pick a vertex", true, soak::pickAnyVertex, 2},
                {"pick a node tie's reference point", true, soak::pickANodeTieReferencePoint},
                {"hover a face", true, soak::hoverAnyFace},
                {"confirm", true, soak::confirmPicks},
                {"step back", true, soak::stepBackOnce},
                {"press Escape", true, escape},
                {"apply", true, apply},
                {"edit an interface point", true, editAPoint},
                {.name = "open an interface point for editing from the browser",
                 .run = openAPointForEditing,
                 .weight = 2,
                 .alone = true,
                 .hasTarget = soak::anyOfType(host::entitytype::InterfacePoint)}},
    .makes = {"Create Interface Point"},
});

}  // namespace
