#pragma once
// The service behind the interface-point tool: whether the picks are complete, the panel's Apply,
// and the creation of an interface point from the parameters the host's "CreateInterfacePoint"
// command hands back, with the undo/redo command of the creation.

#include "framework/bindings/cmdparameters.h"
#include "framework/bindings/zynsmartpointer.h"
#include "framework/kernel/zyniserviceinterface.h"
#include "framework/kernel/zynresult.h"
#include "host/api/base/databunch.h"
#include "host/api/base/urbase.h"

namespace drovek::vorla::plugin::modeling {

class ZynIInterfacePointBizLogicInterface : public Zyn::ZynIServiceInterface {
  public:
    static constexpr Zyn::ZynInterfaceIdentity identity{
        "drovek.vorla.plugin.modeling.ZynIInterfacePointBizLogic", {0x8e7f77f0a6d9396c, 0xaa2d94acc98f755c}};
    using Command = Zyn::ZynSmartPointer<appfw::IURCommandInterface>;

    // True once the picks the approach needs are there: the regions, and through a remote point
    // also the remote point.
    virtual bool canApply() = 0;
    // Queues the creation of the point the panel and the picks describe, or the edit of the point
    // being edited; refused at once when the picks are not complete.
    virtual Zyn::ZynResult_22_3 apply() = 0;
    // A new interface point from the parameters, in its part's interface-point group, and the
    // command of its creation; `context` is the command's own bundle, which creation leaves as it
    // is. Failure, with no command, without a region or a part to put the point in.
    virtual Zyn::ZynResult_22_3 create(const Zyn::CmdParameters& parameters, const DataBunch& context,
                                       Command& command) = 0;
};

}  // namespace drovek::vorla::plugin::modeling
