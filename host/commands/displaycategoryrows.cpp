// The Show commands of the display menu, one per category: each shows or hides its category and
// every entity in it.

#include <array>
#include <cstdint>
#include <string_view>

#include "host/api/commands/cmdinvoker.h"
#include "host/api/display/displaycategories.h"
#include "host/api/display/displaystate.h"
#include "host/commands/commandtable.h"

namespace host {
namespace {

// The commands by category, as the display menu numbers them.
constexpr std::array<std::string_view, kDisplayCategoryCount> CategoryCommands{
    "ShowInteraction", "Show2DBeamSpan", "Show3DBeamSpan",       "ShowConnection",
    "ShowLBC",         "ShowSensors",    "ShowCoordinateSystem", "ShowJoint"};

// The interaction and sensor commands name their switch differently from the others.
const char* switchOf(DisplayCategory category) {
    return category == DisplayCategory::Interactions || category == DisplayCategory::Sensors ? "bShow"
                                                                                             : "show";
}

template <DisplayCategory Category>
Zyn::ZynResult_22_3 showCategory(CommandCall& call) {
    bool shown = false;
    if (!call.parameters().getValue(switchOf(Category), shown)) {
        return Zyn::ZynResult_22_3::failure();
    }
    DisplayCategories::instance().showCategory(static_cast<std::uint32_t>(Category), shown);
    return {};
}

template <DisplayCategory Category>
constexpr CommandRow showRow() {
    return {plugins::ModelingPlugin, CategoryCommands[static_cast<std::size_t>(Category)],
            &showCategory<Category>};
}

const CommandRows displayCategoryRows{
    showRow<DisplayCategory::Interactions>(),        showRow<DisplayCategory::BeamSpans2D>(),
    showRow<DisplayCategory::BeamSpans3D>(),         showRow<DisplayCategory::Connections>(),
    showRow<DisplayCategory::LoadsAndConstraints>(), showRow<DisplayCategory::Sensors>(),
    showRow<DisplayCategory::CoordinateSystems>(),   showRow<DisplayCategory::Joints>(),
};

}  // namespace
}  // namespace host
