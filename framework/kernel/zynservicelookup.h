#pragma once
// Services found by name from anywhere in the process: the kernel keeps the publisher that the
// host started its components with, and looks names up there, so that a service or a command that
// holds no access of its own can still reach a published service.

#include <string>

#include "framework/bindings/zynsmartpointer.h"
#include "framework/kernel/zynserviceinterfaces.h"

namespace Zyn::Framework {

// The publisher that lookups by name ask; an empty pointer leaves none.
void setProcessPublisher_22(const ZynSmartPointer<ZynIServicePublisherInterface>& publisher);
ZynSmartPointer<ZynIServicePublisherInterface> processPublisher_22();

}  // namespace Zyn::Framework

namespace Zyn {

// An instance of the service published under `name`, made with `parameters`; `version` is the
// interface version the caller was built against: empty takes what is published, any other is
// handed out only by a factory of that version. Empty when there is no publisher, no such service
// or another version.
ZynIService getZynService_22(const std::string& name, const std::string& parameters,
                             const std::string& version);

}  // namespace Zyn
