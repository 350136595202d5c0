#pragma once
// The deletion of beam shapes and spans through the host's "DeleteEntities": they go to the beam
// section feature's removal, with the one undo command it hands back.

#include "plugins/modelingplugin/api/ideleteentitybizlogic.h"

#include <unicode/unistr.h>

namespace drovek::vorla::plugin::modeling {

class BeamDeletion final : public IDeleteEntityBizlogic {
  public:
    explicit BeamDeletion(const icu::UnicodeString& entityType) { (void)entityType; }

    Zyn::ZynResult_22_3 deleteEntities(const Zyn::ZynSmartPointer<appfw::IEntityListInterface>& entities,
                                       Zyn::ZynSmartPointer<appfw::IURCommandInterface>& command) override;
};

}  // namespace drovek::vorla::plugin::modeling
