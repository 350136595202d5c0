// The variable-pressure tool in the soak: loads made over the plate's mesh, taken for editing,
// renamed, given other pressures or an emptied table and applied, and their items highlighted,
// shown and hidden, as the panel asks for them.

#include <string>

#include "host/api/keys/loads.h"
#include "host/api/keys/parts.h"
#include "host/api/loads/loadevents.h"
#include "host/api/loads/variablepressure.h"
#include "host/api/utilities/modelmarshalling.h"
#include "host/mesh/meshbodyobject.h"
#include "plugins/modelingplugin/api/zynibizlogicinterface.h"
#include "plugins/modelingplugin/api/zynivariablepressureloadbizlogicinterface.h"
#include "tests/soak/soak.h"

namespace {

namespace modeling = drovek::vorla::plugin::modeling;
using soak::Context;
using Service = Zyn::ZynSmartPointer<modeling::ZynIVariablePressureLoadBizLogicInterface>;
using Numbers = Zyn::ZynSequence<std::int64_t>;

// Registers a soak tool whose actions build random node-pressure loads over the model's first mesh
// body, open them for editing, and drive the feature's service as its panel would. Setters on the
// service come first and queueApply follows, so a rename or a new table is judged by the answer of
// the apply and not of the setter. The highlight and show actions, like opening a load, are
// expected to leave the model unchanged. Pressures are drawn between minus and plus this bound, so
// both signs occur.
constexpr double LargestPressure = 50.0;
constexpr std::int32_t MostItems = 6;

// Narrows twice: the bench's registry to the modeling plugin's own interface, then the service
// filed under the edit gesture's name. The result is null when either narrowing gives nothing.
Service service(Context& context) {
    Zyn::ZynSmartPointer<modeling::ZynIBizLogicInterface> registry;
    registry.narrowFrom(context.bench().registry().target(), false);
    Service found;
    if (registry) {
        found.narrowFrom(
            registry->getFeatureService(host::commandname::VariablePressureLoadEditGesture).target(), false);
    }
    return found;
}

// Takes the first mesh body the model lists. No mesh and an object of another class both come back
// as null, so callers need a single test.
const host::MeshBodyObject* plateMesh(Context& context) {
    const auto meshes = context.bench().model().ofType(icu::UnicodeString(host::objectclass::MeshBody));
    return meshes.empty() ? nullptr : dynamic_cast<const host::MeshBodyObject*>(meshes[0]);
}

// A row of node pressures over some of the mesh's nodes, ids beyond the mesh among them.
modeling::MeshPressureRecord randomRow(Context& context, const host::MeshBodyObject& mesh) {
    // The three lists run in parallel: position i holds the mesh id, the node id and the pressure
    // of one item, so all three must grow together.
    modeling::MeshPressureRecord row;
    row.field1 = static_cast<std::int64_t>(context.parts()[0].partId);
    row.field2 = static_cast<std::int32_t>(modeling::MeshPressureItemKind::Node);
    const auto nodes = mesh.mesh()->nodeIds();
    // The length is drawn once, in the loop's initialiser, and then counted down: a draw of 3
    // gives three items. The lower bound of 1 keeps a row from being empty.
    for (std::int32_t i = context.integer(1, MostItems); i > 0; --i) {
        row.intList1.push_back(static_cast<std::int64_t>(mesh.id()));
        row.intList2.push_back(context.chance(0.9) ? context.oneOf(nodes) : context.integer(1, INT32_MAX));
        row.values.push_back(context.number(-LargestPressure, LargestPressure));
    }
    return row;
}

// Without a mesh there is nothing to put pressure on, and a default outcome is returned.
soak::Outcome makeALoad(Context& context) {
    const host::MeshBodyObject* mesh = plateMesh(context);
    if (mesh == nullptr) {
        return {};
    }
    // Braced initialisers are evaluated left to right, so the two rows take their random draws in
    // a fixed order. They are drawn independently and may name the same node twice.
    const modeling::MeshPressureSequence table{randomRow(context, *mesh), randomRow(context, *mesh)};
    const auto load = context.bench().addVariablePressureLoad(
        icu::UnicodeString::fromUTF8("VP" + std::to_string(context.integer(1, 99))), table);
    return {load.isNull(), soak::Verdict::Either};
}

// Falls back to making a load when the model has none, so that turn starts no edit but gives later
// turns a load to open.
soak::Outcome editALoad(Context& context) {
    const auto loads = Context::entitiesOfType(host::entitytype::ModelLoadEventVariablePressure);
    if (loads.empty()) {
        return makeALoad(context);
    }
    // Taking a load for editing marks it in the view and changes nothing of the model.
    return soak::answered(context.tool()->editFromBrowser(context.oneOf(loads)), soak::Verdict::Unchanged);
}

soak::Outcome apply(Context& context, const Service& tool) {
    Zyn::ZynResult_22_3 answer;
    context.bench().act([&] { answer = tool->queueApply(); });
    return soak::answered(answer);
}

// New names run from VP100 to VP199 and made ones from VP1 to VP99, so a rename cannot hit the
// name a load was made with, though two renames can meet.
soak::Outcome renameAndApply(Context& context) {
    const Service tool = service(context);
    tool->setLoadName(icu::UnicodeString::fromUTF8("VP" + std::to_string(context.integer(100, 199))));
    return apply(context, tool);
}

soak::Outcome changePressuresAndApply(Context& context) {
    const Service tool = service(context);
    const host::MeshBodyObject* mesh = plateMesh(context);
    modeling::MeshPressureSequence table;
    // Without a mesh the table stays empty, and the action then does the same as emptying it.
    if (mesh != nullptr) {
        table.push_back(randomRow(context, *mesh));
    }
    tool->setMeshPressures(table);
    return apply(context, tool);
}

soak::Outcome emptyTheTableAndApply(Context& context) {
    const Service tool = service(context);
    tool->setMeshPressures({});
    return apply(context, tool);
}

// The items of the edited table's first row, as the panel passes them.
soak::Outcome highlightItems(Context& context) {
    const Service tool = service(context);
    modeling::MeshPressureSequence table;
    // A failed read or a table without rows still sends a highlight request, with empty lists. The
    // early return also guards the access to the first row below.
    if (!tool->getMeshPressures(table).isOk() || table.empty()) {
        return soak::answered(tool->highlightKind1Items({}, {}, {}, false, true), soak::Verdict::Unchanged);
    }
    const auto& row = table[0];
    // The row stores its part id once while the call takes one per item, so the id is repeated:
    // three items on part 7 give 7, 7, 7.
    const Numbers parts(row.intList1.size(), row.field1);
    if (context.chance(0.3)) {
        return soak::answered(tool->switchHighlightList(context.chance(0.5)), soak::Verdict::Unchanged);
    }
    return soak::answered(tool->highlightKind1Items(parts, row.intList1, row.intList2, context.chance(0.5),
                                                    context.chance(0.7)),
                          soak::Verdict::Unchanged);
}

soak::Outcome showOrHideItems(Context& context) {
    return soak::answered(service(context)->showAllItems(context.chance(0.5)), soak::Verdict::Unchanged);
}

// The constant exists for its initialiser: registering happens while the program's static objects
// are set up, with no call from elsewhere.
const bool Registered = soak::registerTool({
    .name = "variable pressure",
    .command = host::commandname::VariablePressureLoadEditGesture,
    .panel = {},
    .actions = {{"make a variable pressure load", false, makeALoad},
                {"edit a variable pressure load", true, editALoad, 2},
                {"rename and apply", true, renameAndApply},
                {"change the pressures and apply", true, changePressuresAndApply},
                {"empty the table and apply", true, emptyTheTableAndApply},
                {"highlight items", true, highlightItems},
                {"show or hide the items", true, showOrHideItems}},
    .noConfirm = true,
    .makes = {"Modify Variable Pressure Load"},
});

}  // namespace
