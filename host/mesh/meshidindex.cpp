/*
 * Keeps the element id line as pieces, each with the set of meshes whose span covers it, beside
 * multisets of each mesh's highest ids. `enter` first runs `leave`, then cuts the line at both
 * ends of the span and adds the mesh to the pieces between. `leave` works from the stored entry,
 * takes the mesh out and joins pieces that have become equal. `usesElement` finds the piece under
 * an id and asks only the meshes listed there.
 */
#include "host/mesh/meshidindex.h"

#include <iterator>

namespace host {

void MeshIdIndex::cut(ElementId at) {
    auto next = pieces_.upper_bound(at);
    if (next == pieces_.begin()) {
        pieces_.emplace(at, std::set<ObjectId>{});
        return;
    }
    const auto covering = std::prev(next);
    if (covering->first != at) {
        // The new piece starts with a copy of the covering set, so the split changes no answer.
        pieces_.emplace_hint(next, at, covering->second);
    }
}

void MeshIdIndex::join(ElementId at) {
    const auto piece = pieces_.find(at);
    if (piece == pieces_.end()) {
        return;
    }
    const bool first = piece == pieces_.begin();
    if ((first && piece->second.empty()) || (!first && std::prev(piece)->second == piece->second)) {
        pieces_.erase(piece);
    }
}

void MeshIdIndex::enter(ObjectId mesh, const MeshPtr& arrays) {
    leave(mesh);
    if (arrays == nullptr) {
        return;
    }
    const Entry entry{arrays, arrays->maxNodeId(), arrays->minElementId(), arrays->maxElementId()};
    entries_.emplace(mesh, entry);
    highestNodes_.insert(entry.highestNode);
    highestElements_.insert(entry.highestElement);
    if (arrays->elementCount() == 0) {
        return;
    }
    // The end is exclusive: elements 10 to 20 cut the line at 10 and 21.
    const ElementId end = entry.highestElement + 1;
    cut(entry.lowestElement);
    cut(end);
    for (auto piece = pieces_.find(entry.lowestElement); piece->first != end; ++piece) {
        piece->second.insert(mesh);
    }
}

void MeshIdIndex::leave(ObjectId mesh) {
    const auto found = entries_.find(mesh);
    if (found == entries_.end()) {
        return;
    }
    const Entry entry = found->second;
    entries_.erase(found);
    // Erasing by iterator removes one entry; erasing by value would also drop those of other
    // meshes with the same highest id.
    highestNodes_.erase(highestNodes_.find(entry.highestNode));
    highestElements_.erase(highestElements_.find(entry.highestElement));
    if (entry.arrays->elementCount() == 0) {
        return;
    }
    const ElementId end = entry.highestElement + 1;
    // Both cuts still exist: this mesh covers one side of each and not the other, so `join` cannot
    // have removed them.
    for (auto piece = pieces_.find(entry.lowestElement); piece->first != end; ++piece) {
        piece->second.erase(mesh);
    }
    join(end);
    join(entry.lowestElement);
}

bool MeshIdIndex::usesElement(ElementId id) const {
    auto next = pieces_.upper_bound(id);
    if (next == pieces_.begin()) {
        return false;
    }
    for (const ObjectId mesh : std::prev(next)->second) {
        // A span may have gaps, so the arrays decide.
        if (entries_.at(mesh).arrays->elementIndex(id)) {
            return true;
        }
    }
    return false;
}

}  // namespace host
