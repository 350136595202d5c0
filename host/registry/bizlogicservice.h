#pragma once
// Where the host finds the services of the libraries it has started: the publisher the components
// were started with. `ServiceHelper::getBizLogicService` and the named commands reach the modeling
// library's registry through it.

#include "framework/bindings/zynsmartpointer.h"
#include "framework/kernel/zynserviceinterfaces.h"

namespace host {

// The host's side: the publisher its components were started with (empty when they are let go).
void setComponentPublisher(
    const Zyn::ZynSmartPointer<Zyn::Framework::ZynIServicePublisherInterface>& publisher);
Zyn::ZynSmartPointer<Zyn::Framework::ZynIServicePublisherInterface> componentPublisher();

}  // namespace host
