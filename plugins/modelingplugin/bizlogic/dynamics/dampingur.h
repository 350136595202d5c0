#pragma once
// The undo commands of the damping service. Both hold the damping entities they cover and, while
// those are in the trash, the trash key. A recycle puts live entities into the trash; a restore
// takes them out again; after either, the damping panel's data service is told (its current entity
// the first of them, then the deleted or restored event of their kind). `URDampingCreation` is
// handed over live (its first redo changes nothing): undo recycles, redo restores.
// `URDampingRemove` is handed over with its entities already in the trash: undo restores, redo
// recycles. When the host's trash takes nothing, the entities stay live.

#include <unicode/unistr.h>

#include "framework/bindings/zynsequence.h"
#include "host/api/base/urbase.h"
#include "host/api/model/baseentity.h"

namespace drovek::vorla::plugin::modeling {

class URDamping : public URBase {
  public:
    using Entity = Zyn::ZynSmartPointer<IBaseEntityInterface>;

    void add(const Entity& entity) { entities_.push_back(entity); }

  protected:
    using URBase::URBase;
    ~URDamping() override = default;

    void recycle();
    void restore();

  private:
    Zyn::ZynSequence<Entity> entities_;
    icu::UnicodeString entityTypeName_;
};

class URDampingCreation final : public URDamping {
  public:
    using URDamping::URDamping;
    Zyn::ZynResult_22_3 execute() override;
    Zyn::ZynResult_22_3 undo() override;

  private:
    ~URDampingCreation() override = default;
};

class URDampingRemove final : public URDamping {
  public:
    using URDamping::URDamping;
    Zyn::ZynResult_22_3 execute() override;
    Zyn::ZynResult_22_3 undo() override;

  private:
    ~URDampingRemove() override = default;
};

}  // namespace drovek::vorla::plugin::modeling
