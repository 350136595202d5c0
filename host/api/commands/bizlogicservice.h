#pragma once
// Where the host finds the services of the libraries it has started: the publisher the components
// were started with. The named commands reach the modeling library's registry through it.

#include "framework/bindings/zynsmartpointer.h"
#include "framework/kernel/zynserviceinterfaces.h"

namespace drovek::vorla::ServiceHelper {

// The registry service "drovek.vorla.plugin.modeling.BizLogic" of the loaded modeling library; an
// empty handle when no publisher is set or the library is not loaded.
Zyn::ZynIService getBizLogicService();

}  // namespace drovek::vorla::ServiceHelper

namespace host {

// The host's side: the publisher its components were started with (empty when they are let go).
void setComponentPublisher(
    const Zyn::ZynSmartPointer<Zyn::Framework::ZynIServicePublisherInterface>& publisher);
Zyn::ZynSmartPointer<Zyn::Framework::ZynIServicePublisherInterface> componentPublisher();
// The registry service, as ServiceHelper::getBizLogicService answers it.
Zyn::ZynIService registryServiceHandle();

}  // namespace host
