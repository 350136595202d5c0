// The Show commands of the display menu, one per category: each shows or hides its category and
// every entity in it.

#include <algorithm>
#include <array>
#include <cstdint>

#include "host/api/keys/display.h"
#include "host/api/keys/tools.h"
#include "host/commands/commandhandlers.h"
#include "host/display/displaycategories.h"
#include "host/display/displaystate.h"

namespace host::commands {
namespace {

// The commands by category, as the display menu numbers them.
static_assert(commandname::ShowCategoryCommands.size() == DisplayCategoryCount);

// The interaction and sensor commands name their switch differently from the others.
const char* switchOf(DisplayCategory category) {
    return category == DisplayCategory::Interactions || category == DisplayCategory::Sensors
               ? host::parameterkey::ShowFlag
               : host::parameterkey::Show;
}

}  // namespace

Zyn::ZynResult_22_3 showCategory(CommandCall& call) {
    const auto& commands = commandname::ShowCategoryCommands;
    const auto found = std::find(commands.begin(), commands.end(), call.name());
    if (found == commands.end()) {
        return Zyn::ZynResult_22_3::failure();
    }
    const auto category = static_cast<std::uint32_t>(found - commands.begin());
    bool shown = false;
    if (!call.parameters().getValue(switchOf(static_cast<DisplayCategory>(category)), shown)) {
        return Zyn::ZynResult_22_3::failure();
    }
    DisplayCategories::instance().showCategory(category, shown);
    return {};
}

}  // namespace host::commands
