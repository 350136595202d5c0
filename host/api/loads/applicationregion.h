#pragma once
// The modeling side of an application region: a tool that gathers a region's picks itself makes
// the region empty and adds its picks through this interface. The model reads the region through
// `Zyn::EOM::IEOMApplicationRegionInterface` (host/api/loads/regions.h); one region object answers
// both.

#include "framework/bindings/zynsmartpointer.h"
#include "framework/kernel/zynresult.h"
#include "host/api/base/entityreference.h"

namespace host {

class IApplicationRegionInterface : public Zyn::ZynIServiceInterface {
  public:
    static constexpr Zyn::ZynInterfaceIdentity identity{"Drovek.Modeling.IApplicationRegion",
                                                        {0x3d94a7c1e05b4f82, 0xa1c8e63f7d20b594}};
    // Adds the picks after those the region holds, in their order; a pick the region holds already
    // is not added again. Failure, and nothing added, for an empty list.
    virtual Zyn::ZynResult_22_3 addEntities(const EntityReferenceSequence& picks) = 0;
    ~IApplicationRegionInterface() override = default;
};

}  // namespace host
