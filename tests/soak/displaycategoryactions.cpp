// The display menu in the soak: while no tool runs the user switches whole categories and single
// entities of them on and off, and switches what the menu does not have. None of it is a change of
// the model: each must leave model, browser and undo stack as they were.

#include <cstdint>
#include <vector>

#include "host/display/displaycategories.h"
#include "host/display/displaystate.h"
#include "tests/soak/soak.h"

namespace {

using soak::Context;

constexpr double ShowChance = 0.5;
// A display id and a category number no model of a soak run reaches.
constexpr std::uint32_t UnknownDisplayId = 1'000'000'000;
constexpr std::uint32_t UnknownCategory = host::DisplayCategoryCount + 1;

std::uint32_t someCategory(Context& context) {
    return static_cast<std::uint32_t>(
        context.integer(0, static_cast<std::int32_t>(host::DisplayCategoryCount) - 1));
}

soak::Outcome unchanged() {
    return {false, soak::Verdict::Unchanged};
}

soak::Outcome switchACategory(Context& context) {
    const std::uint32_t category = someCategory(context);
    const bool shown = context.chance(ShowChance);
    context.bench().act([&] { host::DisplayCategories::instance().userSwitchesCategory(category, shown); });
    return unchanged();
}

// One entity of a category the menu lists, or an id no entity has when the category holds none.
soak::Outcome switchAnEntity(Context& context) {
    const auto* category = host::DisplayCategories::instance().find(someCategory(context));
    std::vector<std::uint32_t> ids;
    if (category != nullptr) {
        ids = category->entities;
    }
    const std::uint32_t id = ids.empty() ? UnknownDisplayId : context.oneOf(ids);
    const bool shown = context.chance(ShowChance);
    context.bench().act([&] { (void)host::DisplayCategories::instance().userSwitchesEntity(id, shown); });
    return unchanged();
}

soak::Outcome switchWhatTheMenuLacks(Context& context) {
    const bool shown = context.chance(ShowChance);
    context.bench().act([&] {
        host::DisplayCategories::instance().userSwitchesCategory(UnknownCategory, shown);
        (void)host::DisplayCategories::instance().userSwitchesEntity(UnknownDisplayId, shown);
    });
    return unchanged();
}

const bool Registered = soak::registerTool({
    .name = "display categories",
    .command = {},
    .panel = {},
    .actions = {{"switch a category in the display menu", false, switchACategory, 2},
                {"switch one entity of a category", false, switchAnEntity, 2},
                {"switch a category and an entity the menu lacks", false, switchWhatTheMenuLacks}},
});

}  // namespace
