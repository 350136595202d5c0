#pragma once
// The delete handler of one entity type: removes entities of that type with their containers or
// members and hands back one undo/redo command. The registry owns one handler per registered type.

#include "framework/bindings/zynsmartpointer.h"
#include "framework/kernel/zynresult.h"
#include "host/api/base/urbase.h"
#include "host/api/model/entity.h"

namespace drovek::vorla::plugin::modeling {

class IDeleteEntityBizlogic {
  public:
    virtual ~IDeleteEntityBizlogic() = default;
    // Deletes the entities with what goes with them; on success `command` receives the one undo/redo
    // command (what it held before is released). A handler that deletes nothing answers failure.
    virtual Zyn::ZynResult_22_3 deleteEntities(
        const Zyn::ZynSmartPointer<appfw::IEntityListInterface>& entities,
        Zyn::ZynSmartPointer<appfw::IURCommandInterface>& command) {
        (void)entities;
        (void)command;
        return Zyn::ZynResult_22_3::failure();
    }
};

}  // namespace drovek::vorla::plugin::modeling
