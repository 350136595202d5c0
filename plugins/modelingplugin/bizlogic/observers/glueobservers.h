#pragma once
// The observers that keep glue interactions inside the glue group of their instance, and the one
// that records association changes for the analysis-readiness checks.

#include <cstdint>

#include "plugins/modelingplugin/bizlogic/observers/typeobserversbaseimpl.h"

namespace drovek::vorla::plugin::modeling {

// Attaches a new glue interaction to its glue group, and moves it into the glue group of the
// instance it now belongs to when told to regroup; answers true for those two kinds.
class GlueObserver final : public TypeObserversBaseImpl {
  public:
    bool entityChanged(std::int32_t kind, const EntityPointer& entity) override;
};

// Attaches a new glue group under its instance and deletes a group that regrouping left empty.
class GlueGroupObserver final : public TypeObserversBaseImpl {
  public:
    bool entityChanged(std::int32_t kind, const EntityPointer& entity, const DataBunch& data) override;
};

// Records a new association of type 1 on the check change list of its owner.
class AssociationObjectObserver final : public TypeObserversBaseImpl {
  public:
    bool entityChanged(std::int32_t kind, const EntityPointer& entity, const DataBunch& data) override;
};

}  // namespace drovek::vorla::plugin::modeling
