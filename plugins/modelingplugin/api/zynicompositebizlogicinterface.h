#pragma once
// The service behind the composite panel, ply and zone tools.
// Its other operations are declared with the feature that implements it.

#include "framework/bindings/settedfloatvalue.h"
#include "framework/bindings/zynsmartpointer.h"
#include "framework/kernel/zyniserviceinterface.h"
#include "framework/kernel/zynresult.h"
#include "host/api/base/urbase.h"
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
    // True when a layered composite panel lies on one of the targets (faces, 2-D elements, or what
    // resolves to faces); an empty list answers false. A service that makes no layered panels
    // finds none.
    virtual bool hasLayeredPanels(
        const Zyn::ZynSmartPointer<host::IEntityReferenceConstListInterface>& targets) {
        (void)targets;
        return false;
    }
    // Removes the layered panels on the targets and hands back their removal as one command
    // (labelled "Remove Composite Layered Panel"), empty when nothing was removed.
    virtual void removeLayeredPanels(
        Zyn::ZynResult_22_3& result,
        const Zyn::ZynSmartPointer<host::IEntityReferenceConstListInterface>& targets,
        Zyn::ZynSmartPointer<appfw::IURCommandInterface>& command) {
        (void)targets;
        result = Zyn::ZynResult_22_3();
        command.release();
    }
};

}  // namespace drovek::vorla::plugin::modeling
