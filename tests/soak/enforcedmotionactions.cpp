// The enforced-motion tool in the soak: its panel's fields with the values a user may type, good and
// of the wrong kind (which the panel refuses), a reference constraint among those the panel offers
// or none, its picks of faces and vertices, the pointer resting
// over a face, its confirming clicks, which move on to the arrow or apply, its step back, its Escape,
// and an enforced motion of the model opened for editing from the browser; and the definition
// commands: a static or dynamic definition made in a set of the model or a new one, one copied and
// some removed, each also asked of a kind there is none of, or of what is no set or no enforced
// motion's definition.

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "framework/bindings/settedfloatvalue.h"
#include "host/api/gesture/gestureeventtype.h"
#include "host/api/keys/enforcedmotion.h"
#include "host/api/keys/loads.h"
#include "host/api/loads/loaddefinitions.h"
#include "host/api/units/unitcodes.h"
#include "host/registry/registryaccess.h"
#include "plugins/modelingplugin/api/ienforcedmotiondatainterface.h"
#include "plugins/modelingplugin/api/zynienforcedmotionbizlogicinterface.h"
#include "tests/soak/entitypicks.h"
#include "tests/soak/soak.h"
#include "tests/support/texts.h"

namespace {

namespace key = host::panelkey::enforcedmotion;
namespace modeling = drovek::vorla::plugin::modeling;
using drovek::vorla::plugin::modeling::SettedFloatValueWraper;
using Definitions = modeling::ZynIEnforcedMotionBizLogicInterface;
using soak::Context;
using soak::PanelValue;

constexpr double LargestAngle = 3.0;
constexpr double LargestMotion = 10.0;
constexpr double HalfTooLarge = 1.5e308;
// How often a definition command is handed what it cannot work on: a kind there is none of, or a
// part's entity where a set or a definition belongs.
constexpr double UnknownKindChance = 0.1;
constexpr double StrayChance = 0.1;
constexpr double InSetChance = 0.5;
// How many definitions a removal takes at most.
constexpr std::int32_t MostRemoved = 3;

PanelValue flag(Context& context) {
    const bool on = context.chance(0.5);
    return {on ? "on" : "off", Zyn::ZynAny_22_3(on)};
}

PanelValue numberOf(Context& context, double largest, std::uint16_t unit) {
    const double value = context.number(-largest, largest);
    return {std::to_string(value),
            Zyn::ZynAny_22_3(SettedFloatValueWraper(context.chance(0.8), value, unit))};
}

std::vector<soak::PanelField> panel() {
    const std::vector<PanelValue> notAFlag = {soak::textValue("a text", "yes"),
                                              {"a number", Zyn::ZynAny_22_3(1.5)}};
    const std::vector<PanelValue> notAText = {{"a number", Zyn::ZynAny_22_3(3.0)},
                                              {"a flag", Zyn::ZynAny_22_3(true)}};
    const std::vector<PanelValue> notANumber = {soak::textValue("a text", "far"),
                                                {"a flag", Zyn::ZynAny_22_3(false)}};
    // Numbers no motion may hold, which the panel refuses as they are typed, and one that each
    // component may hold but two of which make a magnitude too large to represent.
    const auto badMotions = [&notANumber](std::uint16_t unit) {
        std::vector<PanelValue> bad = notANumber;
        bad.push_back(
            {"NaN",
             Zyn::ZynAny_22_3(SettedFloatValueWraper(true, std::numeric_limits<double>::quiet_NaN(), unit)),
             soak::Verdict::Unchanged});
        bad.push_back(
            {"-inf",
             Zyn::ZynAny_22_3(SettedFloatValueWraper(true, -std::numeric_limits<double>::infinity(), unit)),
             soak::Verdict::Unchanged});
        bad.push_back({"1.5e308", Zyn::ZynAny_22_3(SettedFloatValueWraper(true, HalfTooLarge, unit))});
        return bad;
    };
    const auto angle = [](Context& context) {
        return numberOf(context, LargestAngle, host::UnitCode::Angle);
    };
    const auto translation = [](Context& context) {
        return numberOf(context, LargestMotion, host::UnitCode::Force);
    };
    const auto rotation = [](Context& context) {
        return numberOf(context, LargestAngle, host::UnitCode::Moment);
    };
    std::vector<soak::PanelField> fields{
        {key::AutoApplied, flag, notAFlag},
        {key::Approach, flag, notAFlag},
        {key::Name,
         [](Context& context) {
             return soak::textValue("a name", "M" + std::to_string(context.integer(1, 99)));
         },
         notAText},
        {key::Description, [](Context&) { return soak::textValue("a description", "moved"); }, notAText},
        {key::Alpha, angle, notANumber},
        {key::Gamma, angle, notANumber},
        {key::DefinitionType, flag, notAFlag},
    };
    for (const char* component : key::Translations) {
        fields.push_back({component, translation, badMotions(host::UnitCode::Force)});
    }
    for (const char* component : key::Rotations) {
        fields.push_back({component, rotation, badMotions(host::UnitCode::Moment)});
    }
    return fields;
}

soak::Outcome pickAFace(Context& context) {
    const auto& part = soak::someShownPart(context);
    return soak::answered(context.tool()->pick(context.chance(0.5) ? part.topFace() : part.bottomFace()));
}

soak::Outcome pickAVertex(Context& context) {
    return soak::answered(context.tool()->pick(soak::someShownPart(context).vertex(context.integer(1, 4))));
}

// A direct motion as a user makes it: a corner of a part the view shows picked, then the confirming
// click, which applies the motion at the arrow (a pick applies it at once while the tool applies by
// itself). Random picks and clicks seldom meet in that order among every tool.
soak::Outcome makeAMotionOnACorner(Context& context) {
    return soak::pickInTurnAndConfirm(context, {soak::someShownPart(context).vertex(context.integer(1, 4))});
}

// The pointer resting over the model moves the glyph and changes nothing else.
soak::Outcome hoverAFace(Context& context) {
    return soak::answered(context.tool()->hover({soak::someShownPart(context).topFace()}),
                          soak::Verdict::Unchanged);
}

soak::Outcome confirm(Context& context) {
    return soak::answered(context.tool()->confirm());
}

soak::Outcome stepBack(Context& context) {
    return soak::answered(context.tool()->stepBack());
}

soak::Outcome escape(Context& context) {
    return soak::answered(context.tool()->key(host::GestureKeyCode::Escape));
}

// One of the constraints the panel offers as the motion's reference, or none. The choice is the
// panel's: it changes nothing in the model until Apply.
soak::Outcome chooseAReferenceConstraint(Context& context) {
    const auto data = testsupport::as<modeling::IEnforcedMotionDataInterface>(
        host::RegistryAccess::featureDataService(key::Panel));
    if (!data) {
        return {true, soak::Verdict::Unchanged};
    }
    const modeling::IBaseEntitySequence offered = data->getConstraintReferences();
    const Zyn::ZynSmartPointer<modeling::IBaseEntityInterface> chosen =
        offered.empty() || context.chance(0.3) ? Zyn::ZynSmartPointer<modeling::IBaseEntityInterface>()
                                               : context.oneOf(offered);
    context.bench().act([&] { data->setSelectedConstraintReference("panel", chosen); });
    return {false, soak::Verdict::Unchanged};
}

Zyn::ZynSmartPointer<Definitions> definitionService() {
    return testsupport::featureServiceAs<Definitions>(host::commandname::CreateEnforcedMotionDefinitionCmd);
}

// A definition of an enforced motion, static or dynamic, rather than of another load.
bool isMotionDefinition(const Zyn::ZynIService& definition) {
    return testsupport::as<Zyn::EOM::IEOMEnforcedDisplacementLoadInterface>(definition) ||
           testsupport::as<Zyn::EOM::IEOMEnforcedMotionLoadInterface>(definition);
}

// A static or dynamic definition, or one of a kind there is none of (the kinds are spelt exactly),
// in a set of the model, in a new one, or in what is no set. Only a known kind in a set, or in a
// new one when none is named, makes a definition; a stray pick that finds no part entity (one the
// user deleted) names no set.
soak::Outcome makeADefinition(Context& context) {
    static const std::vector<std::string> Kinds{"static", "dynamic"};
    static const std::vector<std::string> UnknownKinds{"Static", "harmonic", ""};
    const bool known = !context.chance(UnknownKindChance);
    const std::string& kind = known ? context.oneOf(Kinds) : context.oneOf(UnknownKinds);
    bool stray = context.chance(StrayChance);
    const Zyn::ZynIService set = stray || context.chance(InSetChance)
                                     ? soak::someEntityOf(context, host::entitytype::LoadDefinitionSet, stray)
                                     : Zyn::ZynIService();
    const auto service = definitionService();
    Definitions::BaseEntityPointer made;
    context.bench().act([&] {
        Definitions::Command command;
        made = service->createLoadDefinition(kind, set, command);
    });
    const bool makesNothing = !known || (stray && !set.isNull());
    return {!made, makesNothing ? soak::Verdict::Unchanged : soak::Verdict::Either};
}

// A copy of a definition of the model: one of a force/moment, or a part's entity, makes none.
soak::Outcome copyADefinition(Context& context) {
    bool stray = context.chance(StrayChance);
    const Zyn::ZynIService source = soak::someEntityOf(context, host::entitytype::LoadDefinition, stray);
    const auto service = definitionService();
    Definitions::BaseEntityPointer made;
    context.bench().act([&] {
        Definitions::Command command;
        made = service->copyLoadDefinition(testsupport::as<modeling::IBaseEntityInterface>(source), u"Copy",
                                           command);
    });
    return {!made, isMotionDefinition(source) ? soak::Verdict::Either : soak::Verdict::Unchanged};
}

// A few definitions of the model, and at random a part's entity among them, which the removal passes
// over; the sets they empty go with them.
soak::Outcome removeDefinitions(Context& context) {
    modeling::IBaseEntitySequence chosen;
    bool anyDefinition = false;
    for (std::int32_t count = context.integer(1, MostRemoved); count > 0; --count) {
        bool stray = context.chance(StrayChance);
        const Zyn::ZynIService entity = soak::someEntityOf(context, host::entitytype::LoadDefinition, stray);
        anyDefinition = anyDefinition || !stray;
        chosen.push_back(testsupport::as<modeling::IBaseEntityInterface>(entity));
    }
    const auto service = definitionService();
    Zyn::ZynResult_22_3 answer;
    context.bench().act([&] {
        Definitions::Command command;
        answer = service->removeLoadDefinitions(chosen, command);
    });
    return soak::answered(answer, anyDefinition ? soak::Verdict::Either : soak::Verdict::Unchanged);
}

const bool Registered = soak::registerTool({
    .name = "enforced motion",
    .command = host::panelkey::enforcedmotion::Panel,
    .panel = panel(),
    .actions = {{"pick a face", true, pickAFace, 2},
                {"pick a vertex", true, pickAVertex, 2},
                {"hover a face", true, hoverAFace},
                {"confirm", true, confirm, 2},
                {"make a motion on a corner", true, makeAMotionOnACorner},
                {"step back", true, stepBack},
                {"press Escape", true, escape},
                {"choose a reference constraint", true, chooseAReferenceConstraint},
                {"edit an enforced motion", true,
                 [](Context& context) {
                     return soak::editOneOf(context, host::entitytype::ModelLoadEventEnforcedMotion);
                 }},
                {"make a definition", false, makeADefinition},
                {"copy a definition", false, copyADefinition},
                {"remove definitions", false, removeDefinitions}},
    // The definition commands make no undo command: their changes are a step of the host's own.
    .makes = {"Create Enforced Motion", "Model Change"},
});

}  // namespace
