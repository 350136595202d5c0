#pragma once
// A list of entities handed to the plug-in (the children of an entity, the input of a deletion).

#include "framework/kernel/zynobjectimpl.h"
#include "host/api/model/entity.h"

namespace host {

class EntityList final : public Zyn::Framework::ZynObjectImpl<drovek::vorla::appfw::IEntityListInterface> {
  public:
    explicit EntityList(const drovek::vorla::appfw::IEntities& entities) : entities_(entities) {}

    static Zyn::ZynSmartPointer<drovek::vorla::appfw::IEntityListInterface> make(
        const drovek::vorla::appfw::IEntities& entities) {
        return Zyn::ZynSmartPointer<drovek::vorla::appfw::IEntityListInterface>(new EntityList(entities));
    }

    drovek::vorla::appfw::IEntities getEntities() override { return entities_; }
    std::uint64_t getCount() override { return entities_.size(); }

  private:
    drovek::vorla::appfw::IEntities entities_;
};

}  // namespace host
