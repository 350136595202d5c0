#pragma once
// What the snapping service picked under the pointer, as the view shows it: the picked entities
// and, per pick, whether it is the one the tool takes (the first) or only shown beside it.

#include "framework/bindings/zynsequence.h"
#include "framework/kernel/zyniserviceinterface.h"
#include "host/api/base/entityreference.h"

namespace host {

class ZynIPickSelectContainerInterface : public Zyn::ZynIServiceInterface {
  public:
    static constexpr Zyn::ZynInterfaceIdentity identity{"Zyn.Display.ZynIPickSelectContainer",
                                                        {0x6b1f0c9d2e4a3b57, 0x91c2d8e4f0a6b3c1}};

    virtual const EntityReferenceSequence& picks() const = 0;
    // One flag per pick; a list of another length is refused (false) and changes nothing.
    virtual bool setPickFlags(const Zyn::ZynSequence<bool>& flags) = 0;
    virtual const Zyn::ZynSequence<bool>& pickFlags() const = 0;
};

}  // namespace host
