#pragma once
// Whether an entity may be removed by the user. A beam span along the elements of a mesh that has
// no geometry may not: the span is all that tells those elements' beam.

#include "framework/kernel/zyniserviceinterface.h"

namespace drovek::vorla::plugin::modeling {

class IRemovableInterface : public Zyn::ZynIServiceInterface {
  public:
    static constexpr Zyn::ZynInterfaceIdentity identity{"drovek.vorla.plugin.modeling.IRemovable",
                                                        {0x6a1d3f8b2c7e4095, 0xe2b94c1a7d3f5068}};
    virtual bool isRemovable() = 0;
    ~IRemovableInterface() override = default;
};

}  // namespace drovek::vorla::plugin::modeling
