#include "plugins/modelingplugin/bizlogic/toolkit/panelreactions.h"

#include <utility>

namespace drovek::vorla::plugin::modeling {

void PanelReactionTable::on(std::string_view key, Reaction reaction) {
    auto found = reactions_.find(key);
    if (found == reactions_.end()) {
        found = reactions_.emplace(std::string(key), std::vector<Reaction>()).first;
    }
    found->second.push_back(std::move(reaction));
}

void PanelReactionTable::on(std::initializer_list<std::string_view> keys, const Reaction& reaction) {
    onEach(keys, reaction);
}

void PanelReactionTable::afterEvery(Reaction reaction) {
    afterEvery_.push_back(std::move(reaction));
}

bool PanelReactionTable::react(std::string_view source, const std::string& key) const {
    if (source == ToolChangeSource) {
        return false;
    }
    const auto found = reactions_.find(key);
    const bool reacted = found != reactions_.end();
    if (reacted) {
        for (const Reaction& reaction : found->second) {
            reaction(key);
        }
    }
    for (const Reaction& reaction : afterEvery_) {
        reaction(key);
    }
    return reacted;
}

}  // namespace drovek::vorla::plugin::modeling
