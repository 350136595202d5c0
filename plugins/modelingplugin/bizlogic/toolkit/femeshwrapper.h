#pragma once
// The mesh plug-in's FE-mesh wrapper, through its component access: empty while the plug-in is not
// loaded.

#include "host/api/base/servicehelper.h"
#include "host/api/mesh/femcompaccess.h"
#include "plugins/modelingplugin/bizlogic/toolkit/interfacecast.h"

namespace drovek::vorla::plugin::modeling {

inline Zyn::ZynSmartPointer<host::ZynIFEMeshWrapperInterface> feMeshWrapper() {
    const auto access = softCast<host::ZynICompAccessInterface>(host::ServiceHelper::getFEMCompAccess());
    return access ? access->getFEMeshWrapper() : Zyn::ZynSmartPointer<host::ZynIFEMeshWrapperInterface>();
}

}  // namespace drovek::vorla::plugin::modeling
