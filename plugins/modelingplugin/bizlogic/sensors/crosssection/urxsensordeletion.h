#pragma once
// The undo command of a removal of cross-section sensors: its redo takes the browser nodes of the
// removed top-level entities away and the removed entities out of their managers; its undo makes
// the entities of their model objects again and gives the nodes back. The model objects themselves
// are soft-deleted once, by the removal, and the host's journal brings them back and takes them
// away again with the step.

#include "host/api/base/urbase.h"
#include "host/api/model/entity.h"

namespace drovek::vorla::plugin::modeling {

class URXSensorDeletion final : public URBase {
  public:
    URXSensorDeletion();

    Zyn::ZynResult_22_3 execute() override;
    Zyn::ZynResult_22_3 undo() override;
    // Trashes the model objects of the top-level entities, once.
    void softDelete();

    appfw::IEntities browserEntities;
    appfw::IEntities removedEntities;

  protected:
    ~URXSensorDeletion() override = default;
};

}  // namespace drovek::vorla::plugin::modeling
