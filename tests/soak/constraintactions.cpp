// The displacement-constraint tool in the soak: its panel's fields with the values a user may
// type, good and of the wrong kind (which the panel refuses), its picks of faces and vertices,
// its confirming clicks, which orient and then apply, the edit of a constraint of the model
// and the removal of one.

#include <array>
#include <limits>
#include <string>

#include "framework/bindings/settedfloatvalue.h"
#include "host/api/base/servicehelper.h"
#include "host/api/entity/entityfactory.h"
#include "host/api/keys/constraints.h"
#include "host/api/units/unitcodes.h"
#include "host/api/utilities/modelmarshalling.h"
#include "host/commands/commandprocessor.h"
#include "plugins/modelingplugin/api/zynibizlogicinterface.h"
#include "plugins/modelingplugin/api/zynidisplacementconstraintbizlogicinterface.h"
#include "tests/soak/soak.h"

namespace {

namespace key = host::panelkey::constraint;
using drovek::vorla::plugin::modeling::SettedFloatValueWraper;
using soak::Context;
using soak::PanelValue;

constexpr double LargestAngle = 3.0;
constexpr std::array<const char*, 6> Kinds = {"general",  "axial",  "cylindrical",
                                              "symmetry", "pinned", "clamped"};

PanelValue text(const std::string& label, const std::string& value) {
    return {label, Zyn::ZynAny_22_3(icu::UnicodeString::fromUTF8(value))};
}

PanelValue flag(Context& context) {
    const bool on = context.chance(0.5);
    return {on ? "on" : "off", Zyn::ZynAny_22_3(on)};
}

PanelValue angle(Context& context) {
    const double value = context.number(-LargestAngle, LargestAngle);
    return {std::to_string(value),
            Zyn::ZynAny_22_3(SettedFloatValueWraper(true, value, host::UnitCode::Angle))};
}

std::vector<soak::PanelField> panel() {
    const std::vector<PanelValue> notAFlag = {text("a text", "yes"), {"a number", Zyn::ZynAny_22_3(1.5)}};
    const std::vector<PanelValue> notAText = {{"a number", Zyn::ZynAny_22_3(3.0)},
                                              {"a flag", Zyn::ZynAny_22_3(true)}};
    const std::vector<PanelValue> notAnAngle = {
        text("a text", "steep"),
        {"a flag", Zyn::ZynAny_22_3(false)},
        {"NaN",
         Zyn::ZynAny_22_3(
             SettedFloatValueWraper(true, std::numeric_limits<double>::quiet_NaN(), host::UnitCode::Angle)),
         soak::Verdict::Unchanged},
        {"+inf",
         Zyn::ZynAny_22_3(
             SettedFloatValueWraper(true, std::numeric_limits<double>::infinity(), host::UnitCode::Angle)),
         soak::Verdict::Unchanged}};
    std::vector<soak::PanelField> fields{
        {key::AutoApplied, flag, notAFlag},
        // A kind that is none of the six the tool refuses, and the panel shows the kind it had.
        {key::Kind,
         [](Context& context) { return text("a kind", context.oneOf(Kinds)); },
         {notAText[0], notAText[1], text("an unknown kind", "welded"), text("no kind", "")}},
        {key::Name,
         [](Context& context) { return text("a name", "C" + std::to_string(context.integer(1, 99))); },
         notAText},
        {key::Description, [](Context&) { return text("a description", "held"); }, notAText},
        {key::Alpha, angle, notAnAngle},
        {key::Beta, angle, notAnAngle},
        {key::Gamma, angle, notAnAngle},
    };
    for (const char* dof : key::Dofs) {
        fields.push_back({dof, flag, notAFlag});
    }
    return fields;
}

soak::Outcome pickAFace(Context& context) {
    const auto& part = soak::someShownPart(context);
    return soak::answered(context.tool()->pick(context.chance(0.5) ? part.topFace() : part.bottomFace()));
}

soak::Outcome pickAVertex(Context& context) {
    return soak::answered(context.tool()->pick(soak::someShownPart(context).vertex(0)));
}

soak::Outcome confirm(Context& context) {
    return soak::answered(context.tool()->confirm());
}

soak::Outcome stepBack(Context& context) {
    return soak::answered(context.tool()->stepBack());
}

// The host asks the tool to edit a constraint of the model, as a double click in the browser does.
soak::Outcome editAConstraint(Context& context) {
    return soak::editOneOf(context, host::entitytype::ModelConstraintEvent);
}

// The tool removes a constraint of the model and the host stacks the removal.
soak::Outcome removeAConstraint(Context& context) {
    namespace modeling = drovek::vorla::plugin::modeling;
    const auto constraints = Context::entitiesOfType(host::entitytype::ModelConstraintEvent);
    Zyn::ZynSmartPointer<modeling::ZynIBizLogicInterface> registry;
    registry.narrowFrom(host::ServiceHelper::getBizLogicService().target(), false);
    Zyn::ZynSmartPointer<modeling::ZynIDisplacementConstraintBizLogicInterface> tool;
    if (registry) {
        tool.narrowFrom(registry->getFeatureService("DisplacementConstraintGestureCmd").target(), false);
    }
    const auto root = host::ServiceHelper::getRootManager();
    if (constraints.empty() || !tool || !root) {
        return {false, soak::Verdict::Unchanged};
    }
    Zyn::ZynSmartPointer<drovek::vorla::appfw::IEntityInterface> entity;
    entity.narrowFrom(root->getEntity(context.oneOf(constraints)).target(), false);
    Zyn::ZynResult_22_3 answer;
    context.bench().act([&] {
        modeling::ZynIDisplacementConstraintBizLogicInterface::Command command;
        answer = tool->remove({entity}, command);
        host::CommandProcessor::instance().handBack(command);
    });
    return soak::answered(answer);
}

const bool Registered = soak::registerTool({
    .name = "displacement constraint",
    .command = "DisplacementConstraintGestureCmd",
    .panel = panel(),
    .actions = {{"pick a face", true, pickAFace, 2},
                {"pick a vertex", true, pickAVertex},
                {"confirm", true, confirm, 2},
                {"step back", true, stepBack},
                {"edit a constraint", true, editAConstraint},
                {"remove a constraint", true, removeAConstraint}},
    .makes = {"Create Displacement Constraint", "modify constraint"},
});

}  // namespace
