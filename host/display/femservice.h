#pragma once
// The host's mesh plug-in service (`FEMServiceName`): published as the application publishes it
// when it loads the mesh plug-in, so that tools find it by name.

#include "framework/bindings/zynsmartpointer.h"
#include "framework/kernel/zynserviceinterfaces.h"

namespace host::femservice {

void publish(const Zyn::ZynSmartPointer<Zyn::Framework::ZynIServicePublisherInterface>& publisher);

}  // namespace host::femservice
