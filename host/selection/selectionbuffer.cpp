/*
 * Keeps lists of entity references under names in one shared buffer, from which they can be
 * fetched again later.
 */
#include "host/api/selection/selectionbuffer.h"

#include <memory>

#include "host/tools/entityreferencelist.h"

namespace host {

namespace {

std::unique_ptr<SelectionBuffer>& liveBuffer() {
    static std::unique_ptr<SelectionBuffer> buffer = std::make_unique<SelectionBuffer>();
    return buffer;
}

}  // namespace

SelectionBuffer& SelectionBuffer::instance() {
    return *liveBuffer();
}

// Drops all the lists; references from an earlier instance() call are dangling afterwards.
void SelectionBuffer::startFresh() {
    liveBuffer() = std::make_unique<SelectionBuffer>();
}

Zyn::ZynSmartPointer<IEntityReferenceConstListInterface> SelectionBuffer::getSelectionList(
    const std::string& name) const {
    const auto found = lists_.find(name);
    // An unknown name gives an empty list object and not a null pointer, so a caller who must tell
    // a missing list from an empty one has to look in names().
    const auto list = Zyn::Framework::makeObject<EntityReferenceList>(
        found == lists_.end() ? EntityReferenceSequence() : found->second);
    return Zyn::ZynSmartPointer<IEntityReferenceConstListInterface>(list.get());
}

void SelectionBuffer::pushSelectionList(const std::string& name, const EntityReferenceSequence& references) {
    // A second push under the same name replaces the first list; nothing is joined.
    lists_[name] = references;
}

std::vector<std::string> SelectionBuffer::names() const {
    std::vector<std::string> all;
    all.reserve(lists_.size());
    for (const auto& entry : lists_) {
        all.push_back(entry.first);
    }
    return all;
}

}  // namespace host
