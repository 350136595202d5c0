#pragma once
// One node of the model browser's tree. Nodes are model objects: the store holds them, the journal
// keeps their state, and the fingerprint sees them. A node shows one entity, which it stands for;
// its parent is the node it hangs under, or the root node of its tab.

#include <cstdint>
#include <map>
#include <string>

#include "host/journal/rarepart.h"
#include "host/model/modelobject.h"

namespace host {

struct NodeAttributes {
    std::map<std::string, std::string> byKey;
};

struct BrowserNodeState {
    int tab = 0;
    // Attributes by key ("name", "EntityIcon", "EntityStatus", "Desc", "active"), as shown; apart
    // while none is set, as for most nodes.
    RarePart<NodeAttributes> attributes;

    const std::map<std::string, std::string>& shownAttributes() const { return attributes.get().byKey; }

    bool operator==(const BrowserNodeState& other) const { return sameState(*this, other); }
};

class BrowserNode final : public CountedModelObject {
  public:
    explicit BrowserNode(int tab);

    const BrowserNodeState& state() const { return state_.state(); }
    BrowserNodeState& edit() { return state_.edit(); }
    // The entity shown (the object the node stands for); none for the root node of a tab.
    ObjectId entity() const { return represented(); }
    bool isTabRoot() const { return entity() == NoObject; }

  private:
    Journaled<BrowserNodeState> state_;
};

}  // namespace host
