#pragma once
// The delete handler of cross-section sensors and their container: the host's deletion hands the
// entities of either type to the cross-section sensor tool's `remove`, which takes them out with
// one undo command.

#include <unicode/unistr.h>

#include "plugins/modelingplugin/api/ideleteentitybizlogic.h"

namespace drovek::vorla::plugin::modeling {

class XSensorDeletion final : public IDeleteEntityBizlogic {
  public:
    explicit XSensorDeletion(const icu::UnicodeString& /*entityType*/) {}

    Zyn::ZynResult_22_3 deleteEntities(const Zyn::ZynSmartPointer<appfw::IEntityListInterface>& entities,
                                       Zyn::ZynSmartPointer<appfw::IURCommandInterface>& command) override;
};

}  // namespace drovek::vorla::plugin::modeling
