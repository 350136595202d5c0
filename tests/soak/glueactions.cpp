// The glue tool in the soak: the lightning bolt, the minimum option and the two tolerances typed
// into the panel, good and bad, the model's part instances picked one at a time, the plate's and
// the block's together, and the confirming click. The plate and the block are instances of the
// model's own assembly, so each is a top-level instance of its own and the tool must refuse to glue
// them, whatever the tolerances reach; the two cubes of the sub-assembly lie against each other, and
// picking both glues them, or asks about their glue once it exists: one action picks the two in a
// row, as a user gluing them does.

#include <array>
#include <limits>
#include <string>

#include "framework/bindings/settedfloatvalue.h"
#include "host/api/keys/parts.h"
#include "host/api/panels/gluekeys.h"
#include "host/api/units/unitcodes.h"
#include "tests/soak/entitypicks.h"
#include "tests/soak/soak.h"

namespace {

namespace key = host::panelkey::glue;
using drovek::vorla::plugin::modeling::SettedFloatValue;
using soak::Context;
using soak::PanelValue;

constexpr double LargestTolerance = 10.0;
// Update the glue that exists, keep it, or cancel.
constexpr std::array ExistingGlueAnswers{host::DialogAnswer::First, host::DialogAnswer::Second,
                                         host::DialogAnswer::Cancel};

soak::PanelField aSwitch(const char* field) {
    return {field,
            [](Context& context) {
                return PanelValue{"a switch", Zyn::ZynAny_22_3(context.chance(0.5))};
            },
            {soak::textValue("a text", "on"), {"empty", Zyn::ZynAny_22_3()}}};
}

Zyn::ZynAny_22_3 toleranceOf(double value) {
    Zyn::ZynAny_22_3 any;
    any <<= SettedFloatValue(value, host::UnitCode::Length);
    return any;
}

soak::PanelField aTolerance(const char* field) {
    return {field,
            [](Context& context) {
                const double value = context.number(0.0, LargestTolerance);
                return PanelValue{std::to_string(value), toleranceOf(value)};
            },
            {{"NaN", toleranceOf(std::numeric_limits<double>::quiet_NaN()), soak::Verdict::Unchanged},
             {"a plain number", Zyn::ZynAny_22_3(2.5)}}};
}

host::EntityReference instanceOf(const host::BenchPart& part) {
    return {host::EntityTypeID(icu::UnicodeString(host::entitytype::PartInstance)).typeID(),
            part.instanceEntityId};
}

// One of the model's part instances, as the user finds them in the browser; none once the user has
// deleted every part.
soak::Outcome pickAnInstance(Context& context) {
    const auto instances = Context::entitiesOfType(host::entitytype::PartInstance);
    if (instances.empty()) {
        return {true, soak::Verdict::Unchanged};
    }
    return soak::answered(context.tool()->pick(context.oneOf(instances)));
}

// The plate's and the block's instances, picked one after the other: the tool takes one entity a
// pick and holds the first while the second comes, and refuses to glue the two.
soak::Outcome pickBothInstances(Context& context) {
    Zyn::ZynResult_22_3 answer;
    for (const auto& part : context.parts()) {
        answer = context.tool()->pick(instanceOf(part));
    }
    return soak::answered(answer, soak::Verdict::Unchanged);
}

// The user picks the sub-assembly's two cubes one after the other and, with the lightning bolt off,
// confirms them: the glue the tool is for. Once one of the cubes is deleted there is nothing to
// glue. Glue between them makes the tool ask whether to update it with the panel's tolerances, keep
// it, or cancel; only the cubes can be glued in this model, so the question comes, at the second
// pick or at the confirming click, exactly when the model holds glue.
soak::Outcome glueTheCubes(Context& context) {
    const host::BenchPart* left = soak::shownNamedPart(context, soak::LeftCubePart);
    const host::BenchPart* right = soak::shownNamedPart(context, soak::RightCubePart);
    if (left == nullptr || right == nullptr) {
        return {true, soak::Verdict::Unchanged};
    }
    return soak::pickInTurnAndConfirm(context, {instanceOf(*left), instanceOf(*right)}, [&context] {
        if (!Context::entitiesOfType(host::entitytype::GlueContact).empty()) {
            context.bench().answerDialogs({context.oneOf(ExistingGlueAnswers)});
        }
    });
}

const bool Registered = soak::registerTool({
    .name = "glue",
    .command = key::Panel,
    .panel = {aSwitch(key::LightingBolt), aSwitch(key::UseMinimumPatchTolerance),
              aTolerance(key::PairTolerance), aTolerance(key::PatchTolerance)},
    .actions = {{"pick an instance", true, pickAnInstance, 2},
                {"pick both instances", true, pickBothInstances},
                {"glue the sub-assembly's cubes", true, glueTheCubes, 2}},
    .makes = {"Create Glue"},
});

}  // namespace
