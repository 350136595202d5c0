#pragma once
// The host's entity-reference list object.

#include <cstddef>
#include <unordered_set>

#include "framework/kernel/zynobjectimpl.h"
#include "host/api/entity/entityreferencelist.h"

namespace host {

class EntityReferenceList : public Zyn::Framework::ZynObjectImpl<IEntityReferenceListInterface> {
  public:
    using Sequence = EntityReferenceSequence;
    using Reference = EntityReference;

    EntityReferenceList() = default;
    explicit EntityReferenceList(const Sequence& references) : references_(references) {}

    std::size_t count() const override { return references_.size(); }
    const Reference& at(std::size_t index) const override { return references_[index]; }
    const Sequence& references() const override { return references_; }

    void reset() override;
    void append(const Reference& reference) override;
    void assign(const Sequence& references) override;
    Sequence addReferences(const Sequence& references) override;
    Sequence removeReferences(const Sequence& references) override;

  private:
    // The members as a set, made at the first bulk update and kept from then on.
    const std::unordered_set<Reference, EntityReferenceHash>& members();

    Sequence references_;
    std::unordered_set<Reference, EntityReferenceHash> members_;
    bool indexed_ = false;
};

}  // namespace host
