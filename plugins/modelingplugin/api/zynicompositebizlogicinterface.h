#pragma once
// The service behind the composite panel, ply and zone tools.
// Its other operations are declared with the feature that implements it.

#include "framework/bindings/settedfloatvalue.h"
#include "framework/bindings/zynsmartpointer.h"
#include "framework/kernel/zyniserviceinterface.h"
#include "host/api/entity/entityreferencelist.h"

namespace drovek::vorla::plugin::modeling {

class ZynICompositeBizLogicInterface : public Zyn::ZynIServiceInterface {
  public:
    static constexpr Zyn::ZynInterfaceIdentity identity{"drovek.vorla.plugin.modeling.ZynICompositeBizLogic",
                                                        {0x9cd60f806a2a3b6d, 0x86aa7494fe4ec49c}};

    // The orientation panel's angles: each set one becomes the panel's, and the object follows.
    virtual void setOrientationAngles(const SettedFloatValueWraper& alpha, const SettedFloatValueWraper& beta,
                                      const SettedFloatValueWraper& gamma) = 0;
    // The coordinate system chosen in the orientation panel, as its one-reference list (empty for
    // the integrated system).
    virtual void setOrientationReference(
        const Zyn::ZynSmartPointer<host::IEntityReferenceConstListInterface>& reference) = 0;
};

}  // namespace drovek::vorla::plugin::modeling
