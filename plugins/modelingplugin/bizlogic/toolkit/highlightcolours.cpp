#include "plugins/modelingplugin/bizlogic/toolkit/highlightcolours.h"

#include "host/api/display/highlightmanager.h"

namespace drovek::vorla::plugin::modeling {

std::uint32_t HighlightColours::keep(std::uint32_t index) {
    if (index != host::HighlightManager::NoIndex) {
        kept_.push_back(index);
    }
    return index;
}

void HighlightColours::releaseAll() {
    auto& highlights = host::HighlightManager::instance();
    for (const std::uint32_t index : kept_) {
        highlights.unregisterHighlightIndex(index);
    }
    kept_.clear();
}

}  // namespace drovek::vorla::plugin::modeling
