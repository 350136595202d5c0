#pragma once
// The mesh of a part as the region builders ask it: which elements use a node.

#include <cstdint>

#include "framework/bindings/zynsequence.h"
#include "framework/kernel/zyniserviceinterface.h"

namespace Zyn::PersistenceFW::CAEData {

class IMeshPartInterface : public ZynIServiceInterface {
  public:
    static constexpr ZynInterfaceIdentity identity{"Zyn.PersistenceFW.CAEData.IMeshPart",
                                                   {0xe4a1b7c20d5f4938, 0x8f62c3a9e0b1d574}};
    // Appends the ids of the elements that use the node (`elements` true; nothing else is asked);
    // false when the mesh has no such node.
    virtual bool getRelatedIds(std::int64_t nodeId, bool elements, ZynSequence<std::int64_t>& ids) = 0;
    ~IMeshPartInterface() override = default;
};

}  // namespace Zyn::PersistenceFW::CAEData
