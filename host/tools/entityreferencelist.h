#pragma once
// The host's entity-reference list object.

#include <cstddef>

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

    void reset() override { references_ = Sequence(); }
    void append(const Reference& reference) override { references_.push_back(reference); }
    void assign(const Sequence& references) override { references_ = references; }

  private:
    Sequence references_;
};

}  // namespace host
