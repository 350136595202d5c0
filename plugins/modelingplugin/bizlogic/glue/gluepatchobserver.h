#pragma once
// Keeps the glue patches' two-level tree in step: a patch's state decides whether it counts in its
// glue and the glue in its group, and a patch whose model object has a new owner moves under that
// owner's glue. Every other change goes to the common observer's handling of browser nodes.

#include <cstdint>

#include "plugins/modelingplugin/bizlogic/observers/typeobserversbaseimpl.h"

namespace drovek::vorla::plugin::modeling {

class GluePatchObserver final : public TypeObserversBaseImpl {
  public:
    using TypeObserversBaseImpl::entityChanged;
    bool entityChanged(std::int32_t kind, const EntityPointer& entity) override;

  private:
    static void includeInParents(const EntityPointer& patch, bool include);
    static void moveUnderOwner(const EntityPointer& patch);
};

}  // namespace drovek::vorla::plugin::modeling
