// The beam span tool in the soak: rod shapes made for it, the span panel opened and its choices
// changed (the two end shapes, tapered, stiffener, Apply by itself, the stiffener's quarter turns
// and plate side, the boundary distance, an end's orientation and offsets); edges and faces picked,
// the confirming click, a back step, Escape, the pointer over the model, and the panel's Apply; a
// handle of a span preview picked and dragged; the panel opened on a span to edit it; two bars
// imported from a deck, a mesh without geometry, whose whole mesh the user picks in the browser as a
// path, alone or beside what is selected.

#include <functional>
#include <limits>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "host/api/base/servicehelper.h"
#include "host/api/display/spanpreviews.h"
#include "host/api/entity/entityfactory.h"
#include "host/api/gesture/gestureeventtype.h"
#include "host/api/keys/assignment.h"
#include "host/api/keys/parts.h"
#include "host/api/keys/spans.h"
#include "host/api/mesh/meshhelper.h"
#include "host/api/properties/beams.h"
#include "host/api/selection/selectionmanager.h"
#include "host/api/tools/entconvert.h"
#include "host/api/units/unitcodes.h"
#include "host/mesh/meshbodyobject.h"
#include "host/model/modelobject.h"
#include "host/picking/viewpicking.h"
#include "host/properties/spanpanel.h"
#include "tests/soak/deckfile.h"
#include "tests/soak/soak.h"
#include "tests/support/beamshapes.h"
#include "tests/support/texts.h"

namespace {

namespace modeling = drovek::vorla::plugin::modeling;
namespace key = host::panelkey::span;
using Data = ModelingServiceModule::SpanPanelData;
using soak::Context;

// The rods' radii, the stiffener's quarter turns and the reach of a distance, an orientation or an
// offset, as a user types them.
constexpr double SmallestRadius = 0.5;
constexpr double LargestRadius = 20.0;
constexpr std::int32_t LastQuarterTurn = 3;
constexpr double LargestPlacement = 10.0;
constexpr std::int32_t RodForm = 0;
// How far a handle is dragged, in pixels either way.
constexpr std::int32_t LargestDrag = 60;
// A bar mesh picked in the browser joins what is selected as often as it takes its place.
constexpr double BesideSelectionChance = 0.5;
constexpr int BarDimension = 1;

// Two bars and their section, as a deck gives them: a mesh of its own, without geometry.
const std::string BarsDeck =
    "GRID,1,,0.,0.,50.\nGRID,2,,100.,0.,50.\nGRID,3,,200.,0.,50.\n"
    "CBAR,1,1,1,2,0.,1.,0.\nCBAR,2,1,2,3,0.,1.,0.\n"
    "PBARL,1,1,,I,,,,,+\n+,10.,8.,8.,1.,1.,1.\nMAT1,1,2.1+5,,.3,7.85-9\n";

// The user changes the span panel, which tells the tool; refused without a tool to tell.
soak::Outcome changePanel(Context& context, const char* name, const std::function<void(Data&)>& edit) {
    bool told = false;
    context.bench().act([&] { told = host::SpanPanel::change(name, edit); });
    return {!told, soak::Verdict::Either};
}

ModelingServiceModule::SpanPanelNumber anyPlacement(Context& context) {
    return {context.chance(0.5), context.number(-LargestPlacement, LargestPlacement)};
}

soak::Outcome openPanel(Context& /*context*/) {
    return {!host::SpanPanel::open(), soak::Verdict::Unchanged};
}

// The panel opened on one of the model's spans: the tool edits it when it next starts.
soak::Outcome openPanelOnSpan(Context& context) {
    const auto spans = Context::entitiesOfType(host::entitytype::BeamSpan);
    if (spans.empty()) {
        return {true, soak::Verdict::Unchanged};
    }
    const auto span = testsupport::as<modeling::IBeamSpanEntityInterface>(
        host::ServiceHelper::getRootManager()->getEntity(context.oneOf(spans)));
    return {!host::SpanPanel::open(span), soak::Verdict::Unchanged};
}

// A rod as the beam panel makes it: a standard shape of the first form with its radius.
soak::Outcome makeRod(Context& context) {
    const double radius = context.number(SmallestRadius, LargestRadius);
    bool made = true;
    context.bench().act([&] {
        try {
            (void)testsupport::makeStandardShape(
                icu::UnicodeString::fromUTF8("Rod " + std::to_string(context.integer(1, 99))), RodForm,
                modeling::SettedFloatValueSequence{
                    modeling::SettedFloatValue(radius, host::UnitCode::Length)});
        } catch (const std::runtime_error&) {
            made = false;
        }
    });
    return {!made, soak::Verdict::Either};
}

// One of the model's rods by its id, or none.
std::int32_t anyShape(Context& context) {
    const auto shapes = Context::entitiesOfType(host::entitytype::BeamShapeStandard);
    if (shapes.empty() || context.chance(0.1)) {
        return 0;
    }
    return static_cast<std::int32_t>(context.oneOf(shapes).objectId());
}

soak::Outcome chooseShapeA(Context& context) {
    const std::int32_t id = anyShape(context);
    return changePanel(context, key::ShapeA, [id](Data& data) { data.BeamShapeItemA = id; });
}

soak::Outcome chooseShapeB(Context& context) {
    const std::int32_t id = anyShape(context);
    return changePanel(context, key::ShapeB, [id](Data& data) { data.BeamShapeItemB = id; });
}

soak::Outcome switchTapered(Context& context) {
    const bool on = context.chance(0.5);
    return changePanel(context, key::Tapered, [on](Data& data) { data.IsTapered = on; });
}

soak::Outcome switchStiffener(Context& context) {
    const bool on = context.chance(0.5);
    return changePanel(context, key::Stiffener, [on](Data& data) { data.IsStiffener = on; });
}

soak::Outcome switchAutoApply(Context& context) {
    const bool on = context.chance(0.5);
    return changePanel(context, key::AutoAppliedMode, [on](Data& data) { data.IsAutoAppliedMode = on; });
}

soak::Outcome turnStiffener(Context& context) {
    const std::int32_t turns = context.integer(0, LastQuarterTurn);
    return changePanel(context, key::StiffenerAngleQuarters,
                       [turns](Data& data) { data.StiffenerAngleQuaters = turns; });
}

soak::Outcome switchPlateSide(Context& context) {
    const bool side = context.chance(0.5);
    return changePanel(context, key::StiffenerPlateSide,
                       [side](Data& data) { data.StiffenerPlateSide = side; });
}

soak::Outcome typeDistance(Context& context) {
    const auto distance = anyPlacement(context);
    return changePanel(context, key::DistanceA,
                       [distance](Data& data) { data.BoundaryDistanceA = distance; });
}

// Now and then the orientation typed is no number, which the panel must refuse.
soak::Outcome typeEndPlacement(Context& context) {
    const bool unfit = context.chance(0.1);
    const auto orientation =
        unfit ? ModelingServiceModule::SpanPanelNumber{true, std::numeric_limits<double>::quiet_NaN()}
              : anyPlacement(context);
    const auto offsetX = anyPlacement(context);
    const auto offsetY = anyPlacement(context);
    const soak::Outcome outcome = changePanel(context, key::OrientationOffset, [=](Data& data) {
        data.OrientationA = orientation;
        data.OffsetAX = offsetX;
        data.OffsetAY = offsetY;
    });
    return unfit ? soak::Outcome{outcome.failed, soak::Verdict::Refused} : outcome;
}

soak::Outcome nameSpan(Context& context) {
    const std::wstring name = L"Span " + std::to_wstring(context.integer(1, 99));
    return changePanel(context, "name", [name](Data& data) { data.name = name; });
}

soak::Outcome apply(Context& context) {
    return changePanel(context, key::ApplyCommand, [](Data&) {});
}

// A handle of one of the span previews in the view, or none.
std::optional<host::EntityReference> anyHandle(Context& context) {
    std::vector<host::EntityReference> handles;
    for (const host::ShownSpanPreview& preview : host::shownSpanPreviews()) {
        handles.insert(handles.end(), preview.handles.begin(), preview.handles.end());
    }
    return handles.empty() ? std::nullopt : std::optional(context.oneOf(handles));
}

soak::Outcome pickHandle(Context& context) {
    const auto handle = anyHandle(context);
    if (!handle) {
        return {true, soak::Verdict::Unchanged};
    }
    return soak::answered(context.tool()->pick(*handle), soak::Verdict::Unchanged);
}

soak::Outcome dragHandle(Context& context) {
    const auto handle = anyHandle(context);
    const auto place = handle ? host::ViewPicking::placeOf(*handle) : std::nullopt;
    if (!place) {
        return {true, soak::Verdict::Unchanged};
    }
    const host::ViewPoint to{place->pixel.x + context.integer(-LargestDrag, LargestDrag),
                             place->pixel.y + context.integer(-LargestDrag, LargestDrag)};
    return soak::answered(context.tool()->drag(place->pixel, to, 2, {*handle}), soak::Verdict::Unchanged);
}

soak::Outcome importBars(Context& context) {
    return soak::importDeck(context, soak::deckFile().write("bars.bdf", BarsDeck), soak::Verdict::Taken);
}

// The model's whole bar meshes without geometry, as the browser shows them.
host::EntityReferenceSequence barMeshes(Context& context) {
    host::EntityReferenceSequence meshes;
    for (host::ModelObject* object :
         context.bench().model().ofType(icu::UnicodeString(host::objectclass::MeshBody))) {
        auto* mesh = dynamic_cast<host::MeshBodyObject*>(object);
        if (mesh != nullptr && mesh->geomBodyId() == host::NoObject &&
            mesh->getMeshDimension() == BarDimension) {
            meshes.push_back(
                host::MeshHelper::getBodyReference(host::pointerTo<Zyn::EOM::IEOMObjectInterface>(mesh)));
        }
    }
    return meshes;
}

// The user picks a bar mesh in the browser: alone, or with a modifier beside what is selected (the
// edges picked in the view, say), so that the browser hands the tool both.
soak::Outcome pickBarMesh(Context& context) {
    const host::EntityReferenceSequence meshes = barMeshes(context);
    if (meshes.empty()) {
        return {true, soak::Verdict::Unchanged};
    }
    host::EntityReferenceSequence picked;
    if (context.chance(BesideSelectionChance)) {
        picked = host::EntConvert::toEntRefSeq(host::SelectionState::service()->getSelection());
    }
    picked.push_back(context.oneOf(meshes));
    return soak::answered(context.tool()->pickFromBrowser(picked));
}

soak::Outcome escape(Context& context) {
    return soak::answered(context.tool()->key(host::GestureKeyCode::Escape), soak::Verdict::Unchanged);
}

const bool Registered = soak::registerTool({
    .name = "span",
    .command = host::commandname::span::Init,
    .panel = {},
    .actions = {{"open the span panel", false, openPanel},
                {"open the span panel on a span", false, openPanelOnSpan},
                {"make a rod", false, makeRod},
                {"name the span", true, nameSpan},
                {"choose the shape at end A", true, chooseShapeA, 2},
                {"choose the shape at end B", true, chooseShapeB},
                {"switch tapered", true, switchTapered},
                {"switch the stiffener", true, switchStiffener},
                {"switch Apply by itself", true, switchAutoApply},
                {"turn the stiffener", true, turnStiffener},
                {"switch the plate side", true, switchPlateSide},
                {"type a boundary distance", true, typeDistance},
                {"type an end's orientation and offsets", true, typeEndPlacement},
                {"pick an edge", true, soak::pickAnyEdge, 3},
                {"pick a face", true, soak::pickAnyFace},
                {"import two bars", false, importBars},
                {"pick a bar mesh in the browser", true, pickBarMesh, 1},
                {"hover a face", true, soak::hoverAnyFace},
                {"confirm", true, soak::confirmPicks},
                {"step back", true, soak::stepBackOnce},
                {"press Escape", true, escape},
                {"pick a preview's handle", true, pickHandle},
                {"drag a preview's handle", true, dragHandle},
                {"apply", true, apply, 3}},
    .ownApplyOnly = true,
    .makes = {"Create Beam Span"},
});

}  // namespace
