#pragma once
// What a tool offers the host's entity creators ("CreateGravityLoad", "CreatePressureLoad",
// "CreatePointMassAndInertia2"): the host hands it the creator's bundle as it came, and the tool
// reads its own record out of it, makes the entity and hands back the undo command. The registry
// files the tool under the name the creator maps to (the gravity tool under "GravityLoadCommand").

#include "framework/bindings/zynsmartpointer.h"
#include "host/api/base/databunch.h"
#include "host/api/base/urbase.h"

namespace host {

class IEntityCreator {
  public:
    virtual ~IEntityCreator() = default;
    // The entity made (empty when nothing was made); `command` receives the undo command, and what
    // it held before is released.
    virtual Zyn::ZynIService createEntity(
        const drovek::vorla::plugin::modeling::DataBunch& bundle,
        Zyn::ZynSmartPointer<drovek::vorla::appfw::IURCommandInterface>& command) = 0;
};

}  // namespace host
