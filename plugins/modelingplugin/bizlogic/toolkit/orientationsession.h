#pragma once
// The object-orientation service a tool that places an oriented object hands itself to while it
// runs, so that the orientation panel reaches the tool's manipulator and angles.

#include "framework/bindings/zynsmartpointer.h"
#include "plugins/modelingplugin/api/zyniobjectorientationbizlogicinterface.h"
#include "plugins/modelingplugin/api/zyniorientationclientinterface.h"

namespace drovek::vorla::plugin::modeling {

// The service the registry keeps; empty without a registry.
Zyn::ZynSmartPointer<ZynIObjectOrientationBizLogicInterface> objectOrientationService();

// Hands `client` to the service for as long as its tool runs, and takes it back; both do nothing
// without the service.
void startOrientationSession(ZynIOrientationClientInterface* client);
void endOrientationSession(ZynIOrientationClientInterface* client);

}  // namespace drovek::vorla::plugin::modeling
