#include "host/tools/entityreferencelist.h"

#include <algorithm>

#include "host/api/session/servicehelper.h"

namespace host {

namespace {

class EntityReferenceListFactory final
    : public Zyn::Framework::ZynObjectImpl<IEntityReferenceListFactoryInterface> {
  public:
    Zyn::ZynSmartPointer<IEntityReferenceListInterface> createList() override {
        const auto list = Zyn::Framework::makeObject<EntityReferenceList>();
        return Zyn::ZynSmartPointer<IEntityReferenceListInterface>(list.get());
    }
};

}  // namespace

void EntityReferenceList::reset() {
    references_ = Sequence();
    members_.clear();
}

void EntityReferenceList::append(const Reference& reference) {
    references_.push_back(reference);
    if (indexed_) {
        members_.insert(reference);
    }
}

void EntityReferenceList::assign(const Sequence& references) {
    references_ = references;
    members_.clear();
    indexed_ = false;
}

const std::unordered_set<EntityReference, EntityReferenceHash>& EntityReferenceList::members() {
    if (!indexed_) {
        members_.insert(references_.begin(), references_.end());
        indexed_ = true;
    }
    return members_;
}

EntityReferenceSequence EntityReferenceList::addReferences(const Sequence& references) {
    (void)members();
    members_.reserve(members_.size() + references.size());
    Sequence added;
    for (const Reference& reference : references) {
        if (members_.insert(reference).second) {
            references_.push_back(reference);
            added.push_back(reference);
        }
    }
    return added;
}

EntityReferenceSequence EntityReferenceList::removeReferences(const Sequence& references) {
    (void)members();
    Sequence removed;
    std::unordered_set<Reference, EntityReferenceHash> leaving;
    for (const Reference& reference : references) {
        if (members_.erase(reference) != 0) {
            leaving.insert(reference);
            removed.push_back(reference);
        }
    }
    if (!removed.empty()) {
        Sequence kept;
        for (const Reference& reference : references_) {
            if (!leaving.contains(reference)) {
                kept.push_back(reference);
            }
        }
        references_ = kept;
    }
    return removed;
}

Zyn::ZynIService ServiceHelper::getEntityRefListFactory() {
    return Zyn::ZynSmartPointer<IEntityReferenceListFactoryInterface>(
        Zyn::Framework::makeObject<EntityReferenceListFactory>().get());
}

}  // namespace host
