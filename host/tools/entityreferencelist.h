/*
 * Puts the entity-reference list interface in front of one indexed store, to which every method
 * passes its work, so the order and content of the list are whatever that store keeps.
 */
#pragma once
// The host's entity-reference list object.

#include <cstddef>

#include "framework/kernel/zynobjectimpl.h"
#include "host/api/entity/entityreferencelist.h"
#include "host/api/entity/indexedreferences.h"

namespace host {

class EntityReferenceList : public Zyn::Framework::ZynObjectImpl<IEntityReferenceListInterface> {
  public:
    using Sequence = EntityReferenceSequence;
    using Reference = EntityReference;

    EntityReferenceList() = default;
    explicit EntityReferenceList(const Sequence& references) : references_(references) {}

    std::size_t count() const override { return references_.size(); }
    // The index must be below count(); it isn't checked here. The reference points into the store,
    // so copy it before changing the list.
    const Reference& at(std::size_t index) const override { return references_.references()[index]; }
    // Hands out the store's own sequence, not a copy: don't change the list while walking through
    // it.
    const Sequence& references() const override { return references_.references(); }

    void reset() override { references_.reset(); }
    void append(const Reference& reference) override { references_.append(reference); }
    void assign(const Sequence& references) override { references_.assign(references); }
    Sequence addReferences(const Sequence& references) override { return references_.add(references); }
    Sequence removeReferences(const Sequence& references) override { return references_.remove(references); }

  private:
    IndexedReferences references_;
};

}  // namespace host
