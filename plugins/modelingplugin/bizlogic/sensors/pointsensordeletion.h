#pragma once
// The delete handler of point sensors: the host's deletion hands them to the point-sensor tool's
// `removePointSensors`, which takes them out with the part groups they leave empty, as one undo
// command.

#include <unicode/unistr.h>

#include "plugins/modelingplugin/api/ideleteentitybizlogic.h"

namespace drovek::vorla::plugin::modeling {

class PointSensorDeletion final : public IDeleteEntityBizlogic {
  public:
    explicit PointSensorDeletion(const icu::UnicodeString& /*entityType*/) {}

    Zyn::ZynResult_22_3 deleteEntities(const Zyn::ZynSmartPointer<appfw::IEntityListInterface>& entities,
                                       Zyn::ZynSmartPointer<appfw::IURCommandInterface>& command) override;
};

}  // namespace drovek::vorla::plugin::modeling
