#pragma once
// The node and element ids that the live meshes of a model use, kept by the model store: the
// highest of each, and which meshes span an element id, so that the next free ids and whether a
// mesh uses an element id are answered without visiting the meshes. Each mesh object enters its
// arrays when it becomes live or its arrays change, and leaves when it stops being live.

#include <map>
#include <set>
#include <unordered_map>

#include "host/api/mesh/mesh.h"
#include "host/model/modelstore.h"

namespace host {

class MeshIdIndex final : public StoreIndex {
  public:
    // Enters the arrays of the mesh object `mesh`, in place of what it entered before.
    void enter(ObjectId mesh, const MeshPtr& arrays);
    void leave(ObjectId mesh);

    // The highest node and element ids of the live meshes; 0 when there are none.
    NodeId highestNode() const { return highestNodes_.empty() ? 0 : *highestNodes_.rbegin(); }
    ElementId highestElement() const { return highestElements_.empty() ? 0 : *highestElements_.rbegin(); }
    // True when a live mesh has an element of this id.
    bool usesElement(ElementId id) const;

  private:
    struct Entry {
        MeshPtr arrays;
        NodeId highestNode = 0;
        ElementId lowestElement = 0;
        ElementId highestElement = 0;
    };
    // Makes `at` the start of a piece of the element id line.
    void cut(ElementId at);
    // Joins the piece starting at `at` to the one before when both hold the same meshes.
    void join(ElementId at);

    std::unordered_map<ObjectId, Entry> entries_;
    std::multiset<NodeId> highestNodes_;
    std::multiset<ElementId> highestElements_;
    // The element id line, cut where a mesh's span of ids begins or ends: each piece, from its key
    // to the next, lists the meshes whose span covers it. Meshes numbered on from the model's next
    // free ids do not overlap, so a piece holds one mesh or none.
    std::map<ElementId, std::set<ObjectId>> pieces_;
};

}  // namespace host
