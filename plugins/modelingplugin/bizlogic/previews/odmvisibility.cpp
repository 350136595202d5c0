#include "plugins/modelingplugin/bizlogic/previews/odmvisibility.h"

#include <map>

#include "host/api/display/displaystate.h"

namespace drovek::vorla::plugin::modeling {

namespace {

// Whether each category was shown before the last tool that showed it started.
std::map<std::uint32_t, bool>& savedStates() {
    static std::map<std::uint32_t, bool> saved;
    return saved;
}

}  // namespace

void setODMVisibility(bool show, std::uint32_t category) {
    auto& display = host::DisplayState::instance();
    auto& saved = savedStates();
    if (show) {
        saved[category] = display.isCategoryVisible(category);
        display.setCategoryVisible(category, true);
        return;
    }
    const auto found = saved.find(category);
    if (found == saved.end()) {
        return;
    }
    display.setCategoryVisible(category, found->second);
    saved.erase(found);
}

}  // namespace drovek::vorla::plugin::modeling
