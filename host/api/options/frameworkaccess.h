#pragma once
// Where the plug-ins find the application frame: `ServiceHelper::getFrameworkAccess` answers the
// framework access of the live host as a generic handle, which callers cast to
// IFrameworkAccessInterface. Each host starts with the application's default options.

#include "framework/bindings/zynsmartpointer.h"

namespace drovek::vorla::ServiceHelper {

// The live host's framework access; empty when no host runs.
Zyn::ZynIService getFrameworkAccess();

}  // namespace drovek::vorla::ServiceHelper

namespace host {

// The host's side: a fresh framework access, with every option at its default, for a new host.
void startFreshFrameworkAccess();
// The live host's framework access, as ServiceHelper::getFrameworkAccess answers it.
Zyn::ZynIService liveFrameworkAccess();

}  // namespace host
