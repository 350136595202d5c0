#pragma once
// One node of the model browser's tree. Nodes are model objects: the store holds them, the journal
// keeps their state, and the fingerprint sees them. A node shows one entity (its only reference);
// its parent is the node it hangs under, or the root node of its tab.

#include <atomic>
#include <cstdint>
#include <map>
#include <string>

#include "host/api/model/typekeys.h"
#include "host/model/modelobject.h"

namespace host {

struct BrowserNodeState {
    // The entity shown; none for the root node of a tab.
    ObjectId entity = NoObject;
    int tab = 0;
    // Attributes by key ("name", "EntityIcon", "EntityStatus", "Desc", "active"), as shown.
    std::map<std::string, std::string> attributes;

    bool operator==(const BrowserNodeState& other) const { return sameState(*this, other); }
};

class BrowserNode final : public ModelObject {
  public:
    BrowserNode(ObjectId entity, int tab);

    const BrowserNodeState& state() const { return state_.state(); }
    BrowserNodeState& edit() { return state_.edit(); }
    bool isTabRoot() const { return state().entity == NoObject; }

    void retainObject() override;
    void releaseObject() override;

  private:
    Journaled<BrowserNodeState> state_;
    std::atomic<std::int32_t> references_{0};
};

}  // namespace host
