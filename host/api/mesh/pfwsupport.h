#pragma once
// The persistence layer's side of a reference: the stored object that holds what the reference
// names. The root manager answers it for a reference (`IRootManagerInterface::getSupportObject`);
// a mesh answers it for itself, its nodes and its elements.

#include "framework/bindings/zynsmartpointer.h"
#include "framework/kernel/zyniserviceinterface.h"
#include "host/api/model/eomobject.h"

namespace host {

class IPFWSupportInterface : public Zyn::ZynIServiceInterface {
  public:
    static constexpr Zyn::ZynInterfaceIdentity identity{"Drovek.Modeling.IPFWSupport",
                                                        {0xbca99308e31d4fc7, 0x834b028bf4efe950}};
    // The stored object, as the persistence layer names it.
    virtual Zyn::ZynSmartPointer<Zyn::EOM::IPersistentObjectInterface> getPersistentObject() = 0;
    ~IPFWSupportInterface() override = default;
};

}  // namespace host
