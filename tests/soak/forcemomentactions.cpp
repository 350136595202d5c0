// The force/moment tool in the soak: its panel's fields with the values a user may type into them,
// good and bad, among them a reference constraint the panel offers; its picks of vertices and
// faces, Escape, the confirming click, the stage buttons' step back, and a load of the model opened
// for editing from the browser; and the load-definition commands: a static or dynamic definition
// made in a set of the model or a new one, and one copied, each also asked of what is no set or no
// definition, or of a kind there is none of.

#include <functional>
#include <limits>
#include <string>

#include "framework/bindings/settedfloatvalue.h"
#include "framework/bindings/zynsequence.h"
#include "host/api/keys/forcemoment.h"
#include "host/api/keys/loads.h"
#include "host/api/messages/localstr.h"
#include "host/api/units/unitcodes.h"
#include "host/registry/registryaccess.h"
#include "plugins/modelingplugin/api/iforcemomentparaminterface.h"
#include "plugins/modelingplugin/api/zyniforcemomentbizlogicinterface.h"
#include "tests/soak/entitypicks.h"
#include "tests/soak/soak.h"
#include "tests/support/texts.h"

namespace {

using drovek::vorla::plugin::modeling::SettedFloatValue;
using drovek::vorla::plugin::modeling::SettedFloatValueWraper;
using soak::Context;
using soak::PanelValue;
using soak::textValue;
namespace modeling = drovek::vorla::plugin::modeling;
using Service = Zyn::ZynSmartPointer<modeling::ZynIForceMomentBizLogicInterface>;
using testsupport::as;
namespace key = host::panelkey::forcemoment;

constexpr double LargestValue = 1000.0;
constexpr double LargestCoordinate = 200.0;
constexpr std::uint32_t VertexCount = 8;
constexpr double HalfTooLarge = 1.5e308;
// The definition types are static (0) and dynamic (1).
constexpr std::int32_t UnknownDefinitionType = 2;

PanelValue valueOf(const char* label, double value, std::uint16_t code,
                   soak::Verdict verdict = soak::Verdict::Either) {
    return {label, Zyn::ZynAny_22_3(SettedFloatValueWraper(true, value, code)), verdict};
}

std::vector<PanelValue> badValues(std::uint16_t code) {
    return {valueOf("NaN", std::numeric_limits<double>::quiet_NaN(), code, soak::Verdict::Unchanged),
            valueOf("infinite", std::numeric_limits<double>::infinity(), code, soak::Verdict::Unchanged),
            // Finite, but two of them make a magnitude too large to represent, which is refused.
            valueOf("1.5e308", HalfTooLarge, code),
            {"a value without its set flag's record", Zyn::ZynAny_22_3(SettedFloatValue(1.0, code))},
            {"a plain number", Zyn::ZynAny_22_3(2.5)},
            textValue("a text", "high"),
            {"empty", Zyn::ZynAny_22_3()}};
}

soak::PanelField component(const char* field, std::uint16_t code) {
    return {field,
            [code](Context& context) {
                const double value = context.number(-LargestValue, LargestValue);
                return PanelValue{std::to_string(value),
                                  Zyn::ZynAny_22_3(SettedFloatValueWraper(context.chance(0.8), value, code))};
            },
            badValues(code)};
}

soak::PanelField flag(const char* field) {
    return {field,
            [](Context& context) {
                return PanelValue{"a switch", Zyn::ZynAny_22_3(context.chance(0.5))};
            },
            {textValue("a text", "on"), {"empty", Zyn::ZynAny_22_3()}}};
}

// One of the constraints the panel offers as the load's reference, or none; a name it does not
// offer is refused as it is chosen.
soak::PanelField referenceConstraint() {
    return {key::SelectedConstraintReference,
            [](Context& context) {
                const auto param = as<modeling::IForceMomentParamInterface>(
                    host::RegistryAccess::featureDataService(key::Panel));
                const auto offered =
                    param ? param->getConstraintReferences() : Zyn::ZynSequence<icu::UnicodeString>();
                if (offered.empty() || context.chance(0.3)) {
                    return textValue("no reference constraint",
                                     testsupport::utf8(host::LocalStr(key::NoReferenceConstraint).getUStr()));
                }
                return textValue("an offered constraint", testsupport::utf8(context.oneOf(offered)));
            },
            {textValue("a constraint not offered", "No such constraint"), {"empty", Zyn::ZynAny_22_3()}}};
}

Zyn::ZynAny_22_3 pointOf(double x, double y, double z) {
    Zyn::ZynSequence<double> numbers;
    numbers.push_back(x);
    numbers.push_back(y);
    numbers.push_back(z);
    return Zyn::ZynAny_22_3(numbers);
}

std::vector<soak::PanelField> panel() {
    const std::vector<PanelValue> badTexts = soak::badTexts('f', false);
    const auto coordinate = [](Context& context) {
        return PanelValue{"a point", pointOf(context.number(-LargestCoordinate, LargestCoordinate),
                                             context.number(-LargestCoordinate, LargestCoordinate),
                                             context.number(-LargestCoordinate, LargestCoordinate))};
    };
    Zyn::ZynSequence<double> shortPoint;
    shortPoint.push_back(1.0);
    return {
        {key::Name,
         [](Context& context) { return textValue("a name", "F" + std::to_string(context.integer(1, 99))); },
         badTexts},
        {key::Description, [](Context&) { return textValue("a description", "tip load"); }, badTexts},
        flag(key::Approach),
        flag(key::AutoApplied),
        component(key::FX, host::UnitCode::Force),
        component(key::FY, host::UnitCode::Force),
        component(key::FZ, host::UnitCode::Force),
        component(key::MX, host::UnitCode::Moment),
        component(key::ForceMagnitude, host::UnitCode::Force),
        referenceConstraint(),
        {key::CoordValue,
         coordinate,
         {{"a short point", Zyn::ZynAny_22_3(shortPoint)},
          {"a point with NaN", pointOf(1.0, std::numeric_limits<double>::quiet_NaN(), 3.0),
           soak::Verdict::Unchanged},
          textValue("a text", "origin")}},
    };
}

soak::Outcome pickAVertex(Context& context) {
    const auto& part = context.oneOf(context.parts());
    return soak::answered(
        context.tool()->pick(part.vertex(static_cast<std::uint32_t>(context.integer(1, VertexCount)))));
}

soak::Outcome pickAFace(Context& context) {
    const auto& part = context.oneOf(context.parts());
    return soak::answered(context.tool()->pick(context.chance(0.5) ? part.topFace() : part.bottomFace()));
}

// The preview shows where a pick there would put the load; the model stays as it is.
soak::Outcome hoverAPiece(Context& context) {
    const auto& part = context.oneOf(context.parts());
    const host::EntityReference piece =
        context.chance(0.5) ? part.vertex(static_cast<std::uint32_t>(context.integer(1, VertexCount)))
                            : part.topFace();
    return soak::answered(context.tool()->hover({piece}), soak::Verdict::Unchanged);
}

soak::Outcome pressEscape(Context& context) {
    return soak::answered(context.tool()->key(host::GestureKeyCode::Escape));
}

soak::Outcome stepBack(Context& context) {
    return soak::answered(context.tool()->stepBack(), soak::Verdict::Unchanged);
}

// The user makes a load on a corner as one action: Escape, a vertex of a shown part, then Apply
// unless the pick made the load by itself. The tool's random picks and presses seldom come in this
// order, and the sequential scenarios beside it choose a step's definition only of the loads there
// are.
soak::Outcome makeALoadOnAVertexWith(Context& context, host::ToolDriver& tool) {
    const host::BenchPart& part = soak::someShownPart(context);
    const host::EntityReference corner =
        part.vertex(static_cast<std::uint32_t>(context.integer(0, VertexCount - 1)));
    const std::size_t steps = context.bench().undoStack().undoCount();
    Zyn::ZynResult_22_3 answer = tool.key(host::GestureKeyCode::Escape);
    if (answer.isOk()) {
        answer = tool.pick(corner);
    }
    if (answer.isOk() && context.bench().undoStack().undoCount() == steps) {
        answer = tool.apply();
    }
    return soak::answered(answer);
}

soak::Outcome makeALoadOnAVertex(Context& context) {
    return makeALoadOnAVertexWith(context, *context.tool());
}

// The same from the start, as one user action: the tool started, the load made, the tool ended.
// Beside the sequential scenarios the tool waits most of the time while another tool runs.
soak::Outcome makeALoadFromTheStart(Context& context) {
    auto tool = context.bench().startTool(key::Panel);
    const soak::Outcome outcome = makeALoadOnAVertexWith(context, tool);
    (void)tool.terminate();
    return outcome;
}

Service definitionService() {
    return as<modeling::ZynIForceMomentBizLogicInterface>(
        host::RegistryAccess::featureService(host::commandname::CreateLoadDefinitionCmd));
}

// A definition command as the host's command runs it, one user action; what makes no definition
// must change nothing.
soak::Outcome runDefinitionCommand(Context& context, bool refused,
                                   const std::function<Zyn::ZynSmartPointer<modeling::IBaseEntityInterface>(
                                       modeling::ZynIForceMomentBizLogicInterface&,
                                       modeling::ZynIForceMomentBizLogicInterface::Command&)>& operation) {
    const Service service = definitionService();
    if (!service) {
        return {true, soak::Verdict::Unchanged};
    }
    bool made = false;
    context.bench().act([&] {
        modeling::ZynIForceMomentBizLogicInterface::Command command;
        made = static_cast<bool>(operation(*service, command));
    });
    return {!made, refused ? soak::Verdict::Unchanged : soak::Verdict::Either};
}

// A static or dynamic definition, or one of a kind there is none of, in a set of the model, in a
// new one, or in what is no set. A call that names no set makes its new set whatever the kind, as
// the command is meant to, so there an empty answer tells no refusal; every other call of a kind
// there is none of must change nothing.
soak::Outcome makeADefinition(Context& context) {
    const std::int32_t type = context.chance(0.1) ? UnknownDefinitionType : context.integer(0, 1);
    const bool inSet = context.chance(0.5);
    bool stray = context.chance(0.1);
    const Zyn::ZynIService set = inSet || stray
                                     ? soak::someEntityOf(context, host::entitytype::LoadDefinitionSet, stray)
                                     : Zyn::ZynIService();
    const bool unknownType = type == UnknownDefinitionType;
    // A stray pick may find no part entity (one the user deleted): the call then names no set.
    const soak::Outcome outcome = runDefinitionCommand(
        context, !set.isNull() && (stray || unknownType),
        [&](auto& service, auto& command) { return service.newLoadDefinition(type, set, command); });
    return unknownType && set.isNull() ? soak::Outcome{} : outcome;
}

soak::Outcome copyADefinition(Context& context) {
    bool stray = context.chance(0.1);
    const Zyn::ZynIService source = soak::someEntityOf(context, host::entitytype::LoadDefinition, stray);
    return runDefinitionCommand(context, stray, [&](auto& service, auto& command) {
        return service.cloneLoadDefinition(source, u"Copy", command);
    });
}

const bool Registered = soak::registerTool({
    .name = "force/moment",
    .command = key::Panel,
    .panel = panel(),
    .actions = {{"pick a vertex", true, pickAVertex, 2},
                {"pick a face", true, pickAFace},
                {"make a load on a vertex", true, makeALoadOnAVertex},
                {.name = "make a load on a vertex from the start",
                 .run = makeALoadFromTheStart,
                 .weight = 3,
                 .alone = true},
                {"rest the pointer over a vertex or a face", true, hoverAPiece},
                {"pick a node tie's reference point", true, soak::pickANodeTieReferencePoint},
                {"press Escape", true, pressEscape},
                {"step back", true, stepBack},
                {"edit a load", true,
                 [](Context& context) {
                     return soak::editOneOf(context, host::entitytype::ModelLoadEventForceMoment);
                 }},
                {"make a load definition", false, makeADefinition},
                {"copy a load definition", false, copyADefinition}},
    .makes = {"Create Force/Moment Load"},
});

}  // namespace
