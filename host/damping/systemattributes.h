#pragma once
// The system attributes the open model answers: a view over the damping objects of the live
// store, so that asking for them makes nothing.

#include "framework/bindings/zynsmartpointer.h"
#include "host/api/damping/damping.h"

namespace host {

Zyn::ZynSmartPointer<Zyn::EOM::IEOMSystemAttributesInterface> makeSystemAttributes();

}  // namespace host
