/*
 * Gives each kind of connection mark its own highlight index, registered by colour with the
 * HighlightManager when first asked for. The indices are remembered per kind in one shared object
 * until Unregister() returns them.
 */
#include "host/api/selection/connhighlight.h"
#include "host/api/display/colorargb.h"

#include <memory>

#include "host/api/display/highlightmanager.h"

namespace host {

namespace {

std::unique_ptr<ConnHighlight>& liveHighlights() {
    static std::unique_ptr<ConnHighlight> highlights = std::make_unique<ConnHighlight>();
    return highlights;
}

}  // namespace

ConnHighlight* ConnHighlight::inst() {
    return liveHighlights().get();
}

// Destroys the earlier object, so pointers taken from inst() before this call must not be used
// again.
void ConnHighlight::startFresh() {
    liveHighlights() = std::make_unique<ConnHighlight>();
}

std::uint32_t ConnHighlight::index(Kind kind) {
    const auto found = indices_.find(kind);
    // The manager may have dropped an index that is still remembered here. Such an index falls
    // through to a new registration, which overwrites the old entry.
    if (found != indices_.end() && HighlightManager::instance().isRegistered(found->second)) {
        return found->second;
    }
    // Regions green, locations pink, ties magenta; the second end of a connector a shade darker.
    const char* color = toolcolor::GreenText;
    switch (kind) {
        case Kind::Region1:
            color = toolcolor::GreenText;
            break;
        case Kind::Region2:
            color = "#FF00A000";
            break;
        case Kind::Location1:
            color = toolcolor::PinkText;
            break;
        case Kind::Location2:
            color = "#FFB04080";
            break;
        case Kind::Tie1:
            color = "#FFFF00FF";
            break;
        case Kind::Tie2:
            color = "#FFA000A0";
            break;
        case Kind::GlueSelection:
            color = "#FF00FFFF";
            break;
    }
    const std::uint32_t registered = HighlightManager::instance().registerHighlightByColor(color);
    indices_[kind] = registered;
    return registered;
}

void ConnHighlight::Unregister() {
    for (const auto& [kind, registered] : indices_) {
        HighlightManager::instance().unregisterHighlightIndex(registered);
    }
    // With the map empty, the next index() call registers its kind again.
    indices_.clear();
}

}  // namespace host
