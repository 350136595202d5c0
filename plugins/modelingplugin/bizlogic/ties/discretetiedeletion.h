#pragma once
// The deletion of discrete ties and node ties through the host's "DeleteEntities": the
// representations of discrete ties go whole to the discrete-tie tool's `remove`, node ties to its
// `removeNodeTies`, each with the one undo command the tool hands back.

#include <unicode/unistr.h>

#include "plugins/modelingplugin/api/ideleteentitybizlogic.h"

namespace drovek::vorla::plugin::modeling {

class DiscreteTieDeletion final : public IDeleteEntityBizlogic {
  public:
    explicit DiscreteTieDeletion(icu::UnicodeString entityType) : entityType_(std::move(entityType)) {}

    Zyn::ZynResult_22_3 deleteEntities(const Zyn::ZynSmartPointer<appfw::IEntityListInterface>& entities,
                                       Zyn::ZynSmartPointer<appfw::IURCommandInterface>& command) override;

  private:
    icu::UnicodeString entityType_;
};

}  // namespace drovek::vorla::plugin::modeling
