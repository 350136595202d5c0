#pragma once
// What a staged tool does when its panel announces a changed key: a table from panel keys to
// reactions, filled once in the tool's constructor and consulted by its property-change handler.
// A key may have several reactions, run in the order they were added; reactions added with
// `afterEvery` run after those of any key. A change announced under `ToolChangeSource` is the
// tool's own write coming back and runs nothing.

#include <functional>
#include <initializer_list>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "host/api/panels/atmouseinstruction.h"
#include "plugins/modelingplugin/bizlogic/toolkit/changesource.h"

namespace drovek::vorla::plugin::modeling {

class PanelReactionTable {
  public:
    using Reaction = std::function<void(const std::string& key)>;

    // Adds a reaction to one key, or one reaction to each key of a set; a key the set names twice
    // still runs it once.
    void on(std::string_view key, Reaction reaction);
    void on(std::initializer_list<std::string_view> keys, const Reaction& reaction);
    template <class Keys>
    void onEach(const Keys& keys, const Reaction& reaction) {
        for (const std::string& key : std::set<std::string>(std::begin(keys), std::end(keys))) {
            on(key, reaction);
        }
    }
    // Adds a reaction that follows every change another source announces, whatever its key.
    void afterEvery(Reaction reaction);

    // Runs the reactions of `key` and then those that follow every change, unless the change is
    // the tool's own; answers whether a reaction of the key ran.
    bool react(std::string_view source, const std::string& key) const;

  private:
    std::map<std::string, std::vector<Reaction>, std::less<>> reactions_;
    std::vector<Reaction> afterEvery_;
};

// A reaction that runs one member function of a tool, whatever the key.
template <class Tool>
PanelReactionTable::Reaction runs(Tool* tool, void (Tool::*member)()) {
    return [tool, member](const std::string& /*key*/) { (tool->*member)(); };
}

// The same, with the wait cursor over the view, the panels or both while the member runs.
template <class Tool>
PanelReactionTable::Reaction runsWaiting(Tool* tool, void (Tool::*member)(), bool blockView,
                                         bool blockPanels) {
    return [tool, member, blockView, blockPanels](const std::string& /*key*/) {
        const host::ScopeWait wait(blockView, blockPanels);
        (tool->*member)();
    };
}

}  // namespace drovek::vorla::plugin::modeling
