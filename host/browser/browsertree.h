#pragma once
// The model browser's tree, over the nodes kept in the model store. Each tab has a root node made on
// first use; a node hangs under the node of its parent entity, or under its tab's root. Every query
// answers from the store's indexes (the node of an entity is the node that stands for it), and since
// nodes are journaled model objects, undo and redo put the tree back with the model.

#include <unicode/unistr.h>

#include <optional>
#include <string>
#include <vector>

#include "host/browser/browsernode.h"
#include "host/model/modelstore.h"

namespace host {

class BrowserTree {
  public:
    explicit BrowserTree(ModelStore& store) : store_(&store) {}

    // The node that shows the entity, or null.
    BrowserNode* nodeOf(ObjectId entity) const;
    bool hasNode(ObjectId entity) const { return nodeOf(entity) != nullptr; }
    // The root node of a tab, or null before its first node.
    BrowserNode* tabRoot(int tab) const;

    // Shows the entity under the node of `parentEntity` (NoObject: at the top of `tab`). A parent
    // without a node is shown first, at the top of the tab. An empty name shows the entity's own. An entity
    // shown already moves under the new parent and takes the new name; under the same parent only the name
    // changes.
    BrowserNode* addNode(ObjectId entity, const icu::UnicodeString& name, ObjectId parentEntity, int tab);
    // Takes the entity's node and the nodes under it out of the tree; nothing without a node.
    void removeNode(ObjectId entity);
    // Shows the entity under a new name; nothing without a node.
    void renameNode(ObjectId entity, const icu::UnicodeString& name);
    // Sets one attribute of the entity's node; nothing without a node. The "name" attribute is the
    // node's text.
    void setAttribute(ObjectId entity, const std::string& key, const std::string& value);
    std::optional<std::string> attribute(ObjectId entity, const std::string& key) const;

    // The entity whose node holds the entity's node; NoObject at the top of a tab or without a node.
    ObjectId parentEntityOf(ObjectId entity) const;
    // The entities shown under the entity's node, in the order they were placed there.
    std::vector<ObjectId> childEntitiesOf(ObjectId entity) const;
    // The entities at the top of a tab, in order.
    std::vector<ObjectId> topEntities(int tab) const;
    // Number of nodes shown (tab roots not counted).
    std::size_t nodeCount() const;

    // The tree of every tab, one node a line, indented two spaces a level:
    //   tab 0
    //     Loads [EntityStatus=0]
    //       g
    std::string describe() const;

  private:
    BrowserNode* ensureTabRoot(int tab);
    std::vector<ObjectId> entitiesUnder(const BrowserNode& node) const;
    void describeUnder(const BrowserNode& node, int depth, std::string& out) const;

    ModelStore* store_;
};

}  // namespace host
