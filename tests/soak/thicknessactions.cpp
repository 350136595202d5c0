// The thickness tool in the soak: its name, options and method typed into the panel, good and bad;
// faces and bodies of the solids and of the meshed mid-surface sheet picked as mid-surfaces, solids,
// mid faces and their top and bottom faces, the view's feedback on a pick, confirmations, back
// steps, Escape, the pointer over the model, and the space bar that opens a face's edit panel, whose
// values are typed too.

#include <limits>
#include <string>
#include <vector>

#include "host/api/commands/cmdinvoker.h"
#include "host/api/gesture/gestureeventtype.h"
#include "host/api/keys/assignment.h"
#include "host/api/keys/thickness.h"
#include "host/api/panels/atmouseinstruction.h"
#include "host/api/properties/thicknessrecords.h"
#include "host/api/tools/entconvert.h"
#include "host/api/units/unitcodes.h"
#include "host/gesture/gesturedelivery.h"
#include "plugins/modelingplugin/bizlogic/thickness/thicknessstages.h"
#include "tests/soak/entitypicks.h"
#include "tests/soak/soak.h"

namespace {

namespace modeling = drovek::vorla::plugin::modeling;
namespace key = host::panelkey::thickness;
using soak::Context;
using soak::PanelValue;

// A box has six faces.
constexpr std::int32_t LastFace = 5;
constexpr double LargestLength = 10.0;
// A length so large that any sum or quotient of it leaves the range of a count.
constexpr double HugeLength = 1e300;
constexpr std::int32_t LastMethod = 1;
constexpr std::int32_t LastApproach = 2;
constexpr std::int32_t UnknownChoice = 7;
// How often the button is pressed on rather than off, and the show types: thickness, offset, solids.
constexpr double ButtonOnShare = 0.7;
constexpr std::int32_t LastShowType = 2;

soak::PanelField aLength(const char* field) {
    const auto valueOf = [](const char* label, double value, soak::Verdict verdict) {
        return PanelValue{label, Zyn::ZynAny_22_3(modeling::SettedFloatValue{value, host::UnitCode::Length}),
                          verdict};
    };
    return {field,
            [](Context& context) {
                const double value = context.number(-LargestLength, LargestLength);
                return PanelValue{std::to_string(value), Zyn::ZynAny_22_3(modeling::SettedFloatValue{
                                                             value, host::UnitCode::Length})};
            },
            {valueOf("NaN", std::numeric_limits<double>::quiet_NaN(), soak::Verdict::Unchanged),
             valueOf("infinite", std::numeric_limits<double>::infinity(), soak::Verdict::Unchanged),
             valueOf("1e300", HugeLength, soak::Verdict::Either),
             soak::textValue("a text", "thick"),
             {"empty", Zyn::ZynAny_22_3()}}};
}

soak::PanelField aChoice(const char* field, std::int32_t last) {
    return {field,
            [last](Context& context) {
                const std::int32_t choice = context.integer(0, last);
                return PanelValue{std::to_string(choice), Zyn::ZynAny_22_3(choice)};
            },
            {{"an unknown choice", Zyn::ZynAny_22_3(UnknownChoice)}, soak::textValue("a text", "both")}};
}

std::vector<soak::PanelField> panel() {
    std::vector<soak::PanelField> fields = soak::nameFields(key::Name, key::Description, 'T');
    fields.push_back(aLength(key::MaxThickness));
    fields.push_back(aLength(key::Tolerance));
    fields.push_back(aChoice(key::Method, LastMethod));
    fields.push_back(aChoice(key::Approaches, LastApproach));
    fields.push_back(soak::switchField(key::IgnoreOffset));
    // The edit panel's values, which reach the face the space bar opened.
    fields.push_back(aLength(key::SurfaceThickValue));
    fields.push_back(aLength(key::SurfOffsetValue));
    fields.push_back(aLength(host::thicknesskey::MaxThickness));
    fields.push_back(aChoice(key::SurfaceThickApproach, LastApproach));
    return fields;
}

// What a user of the tool points at: one of the solids the view shows, the slab among them, or the
// meshed mid-surface sheet inside the slab, which the tool measures; once the user has deleted them
// all, one of the run's parts, which the view no longer shows.
const host::BenchPart& aPart(Context& context) {
    std::vector<const host::BenchPart*> shown = soak::shownParts(context);
    if (const host::BenchPart* mid = soak::shownNamedPart(context, soak::MidSurfacePart)) {
        shown.push_back(mid);
    }
    return shown.empty() ? context.oneOf(context.parts()) : *context.oneOf(shown);
}

// A face of one of them; the sheet has only its one face.
host::EntityReference aFace(Context& context) {
    const host::BenchPart& part = aPart(context);
    if (&part == context.namedPart(soak::MidSurfacePart)) {
        return part.topFace();
    }
    return part.face(static_cast<std::uint32_t>(context.integer(0, LastFace)));
}

soak::Outcome pickAFace(Context& context) {
    return soak::answered(context.tool()->pick(aFace(context)));
}

soak::Outcome pickABody(Context& context) {
    return soak::answered(context.tool()->pick(aPart(context).bodyRef()));
}

// The user picks what the instruction at the mouse asks for, on the slab and its meshed mid-surface:
// the mid-surface, then the solid around it; or, with face pairs, the mid face, then the slab's top
// and its bottom face. With the slab or the sheet deleted there is nothing of the kind to pick.
soak::Outcome pickWhatTheToolAsksFor(Context& context) {
    const host::BenchPart* mid = soak::shownNamedPart(context, soak::MidSurfacePart);
    const host::BenchPart* slab = soak::shownNamedPart(context, soak::SlabPart);
    if (mid == nullptr || slab == nullptr) {
        return {false, soak::Verdict::Unchanged};
    }
    const std::string& asked = host::AtMouseInstruction::instance().key();
    const auto is = [&asked](int text) { return asked == std::to_string(text); };
    namespace text = modeling::thickness::text;
    const host::EntityReference pick = is(text::PickSolids)        ? slab->bodyRef()
                                       : is(text::PickTopFaces)    ? slab->topFace()
                                       : is(text::PickBottomFaces) ? slab->bottomFace()
                                                                   : mid->topFace();
    return soak::answered(context.tool()->pick(pick));
}

soak::Outcome feedBackAPick(Context& context) {
    const auto event =
        host::GestureDelivery::makeEvent(host::GestureEventType::Unpick, host::GestureKind::Primary,
                                         host::EntityReferenceSequence{aFace(context)});
    return soak::answered(context.tool()->send(event), soak::Verdict::Unchanged);
}

soak::Outcome hoverAFace(Context& context) {
    return soak::answered(context.tool()->hover({aFace(context)}), soak::Verdict::Unchanged);
}

// The user points at a face and presses the space bar: its edit panel opens, or closes.
soak::Outcome editAFace(Context& context) {
    (void)context.tool()->hover({aFace(context)});
    auto space = host::GestureDelivery::makeEvent(host::GestureEventType::Key);
    space.keyCode = modeling::thickness::SpaceBar;
    return soak::answered(context.tool()->send(space), soak::Verdict::Unchanged);
}

// The user measures the model's mid-surface in its slab with the automatic method: the method
// chosen afresh, the mid face picked and confirmed, then the slab; asked whether the face, which has
// a section already, takes the measured one, the user answers yes or cancels.
soak::Outcome assignTheMidSurface(Context& context) {
    const host::BenchPart* mid = context.namedPart(soak::MidSurfacePart);
    const host::BenchPart* slab = context.namedPart(soak::SlabPart);
    host::ToolDriver& tool = *context.tool();
    if (mid == nullptr || slab == nullptr ||
        !tool.set(key::Method, modeling::thickness::method::FacePairs).isOk() ||
        !tool.set(key::Method, modeling::thickness::method::Automatic).isOk()) {
        return soak::answered(Zyn::ZynResult_22_3::failure());
    }
    (void)tool.pick(mid->topFace());
    (void)tool.confirm();
    (void)tool.pick(slab->bodyRef());
    context.bench().answerDialogs(
        {context.chance(0.5) ? host::DialogAnswer::First : host::DialogAnswer::Cancel});
    const auto answer = tool.confirm();
    context.bench().withdrawDialogAnswers();
    return soak::answered(answer, soak::Verdict::Either);
}

// The edit panel's Recalculate button: the open face measured again.
soak::Outcome pressRecalculate(Context& context) {
    Zyn::ZynResult_22_3 answer;
    context.bench().act([&] {
        answer =
            host::CmdInvoker(host::commandname::thickness::RecalculateButton, host::plugins::ModelingPlugin)
                .invoke(modeling::DataBunch());
    });
    return soak::answered(answer, soak::Verdict::Either);
}

// Some of the model's shell sections measured again, each face pair of them.
soak::Outcome recalculateSections(Context& context) {
    host::EntityReferenceSequence chosen;
    for (const auto& section : Context::entitiesOfType(host::entitytype::ShellSectionProperty)) {
        if (context.chance(0.5)) {
            chosen.push_back(section);
        }
    }
    // A bundle names its lists without holding them.
    const modeling::EntityListPointer list = host::EntConvert::toEntRefList(chosen);
    modeling::DataBunch bundle;
    bundle.setValue(host::thicknesskey::Sections, list);
    Zyn::ZynResult_22_3 answer;
    context.bench().act([&] {
        answer =
            host::CmdInvoker(host::commandname::thickness::RecalculateWhole, host::plugins::ModelingPlugin)
                .invoke(bundle);
    });
    return soak::answered(answer, soak::Verdict::Either);
}

soak::Outcome confirm(Context& context) {
    return soak::answered(context.tool()->confirm());
}

soak::Outcome stepBack(Context& context) {
    return soak::answered(context.tool()->stepBack(), soak::Verdict::Unchanged);
}

// The display menu's show-thickness button, checked or unchecked: the contour of the assigned
// thickness comes or goes, and the model stays as it is.
soak::Outcome pressTheShowThicknessButton(Context& context) {
    context.bench().pressShowThicknessButton(context.chance(ButtonOnShare));
    return {false, soak::Verdict::Unchanged};
}

// The display menu's show type, as the display command takes it: the contour is drawn again in it
// while the button is on.
soak::Outcome changeTheDisplayType(Context& context) {
    modeling::DataBunch bundle;
    bundle.setValue(host::thicknesskey::DisplayType, context.integer(0, LastShowType));
    Zyn::ZynResult_22_3 answer;
    context.bench().act([&] {
        answer =
            host::CmdInvoker(host::commandname::thickness::ChangeDisplayType, host::plugins::ModelingPlugin)
                .invoke(bundle);
    });
    return soak::answered(answer, soak::Verdict::Unchanged);
}

const bool Registered = soak::registerTool({
    .name = "thickness",
    .command = host::commandname::thickness::Gesture,
    .panel = panel(),
    .actions = {{"pick a face", true, pickAFace, 2},
                {"pick a body", true, pickABody},
                {"pick what the tool asks for", true, pickWhatTheToolAsksFor, 3},
                {"feed back a pick", true, feedBackAPick},
                {"hover a face", true, hoverAFace},
                {"press the space bar over a face", true, editAFace},
                {"confirm", true, confirm, 2},
                {"step back", true, stepBack},
                {"press Escape", true, soak::pressEscape},
                {"assign the mid-surface in its slab", true, assignTheMidSurface},
                {"press Recalculate in the edit panel", true, pressRecalculate},
                {"recalculate shell sections", true, recalculateSections}},
    .asksOnApply = true,
    .makes = {"Change Thickness"},
});

// The thickness display beside the tool: switched on and off and changed in type while sections are
// assigned, undone and redone. Its actions change only the view, so they make no step of their own.
const bool DisplayRegistered = soak::registerTool({
    .name = "thickness display",
    .command = {},
    .panel = {},
    .actions = {{"press the show-thickness button", false, pressTheShowThicknessButton},
                {"change the thickness display type", false, changeTheDisplayType}},
    .partners = {"thickness"},
});

}  // namespace
