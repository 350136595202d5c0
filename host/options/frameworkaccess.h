#pragma once
// The host's side of the application frame: each host starts with a fresh framework access whose
// options are the application's defaults. The plug-ins reach it through
// `ServiceHelper::getFrameworkAccess`, as a handle they cast to IFrameworkAccessInterface.

#include "framework/bindings/zynsmartpointer.h"

namespace host {

void startFreshFrameworkAccess();

}  // namespace host
