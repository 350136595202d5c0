#pragma once
// The service behind the coordinate-system tool: the model operations that the host's commands
// "CreateCoordinateSystem" and "EditCoordinateSystem" run, each answering its result and handing
// back the undo command of what it did.

#include <string>

#include "framework/bindings/cmdparameters.h"
#include "framework/bindings/zynsmartpointer.h"
#include "framework/kernel/zyniserviceinterface.h"
#include "framework/kernel/zynresult.h"
#include "host/api/base/urbase.h"
#include "host/api/model/entity.h"

namespace drovek::vorla::plugin::modeling {

class ZynICoordinateSystemBizLogicInterface : public Zyn::ZynIServiceInterface {
  public:
    using Command = Zyn::ZynSmartPointer<appfw::IURCommandInterface>;
    static constexpr Zyn::ZynInterfaceIdentity identity{
        "drovek.vorla.plugin.modeling.ZynICoordinateSystemBizLogic",
        {0x05d5831706573783, 0x91d18d85e5b00794}};

    // Off while a bulk import reads a model, so that each imported system does not refresh the
    // orientation panel.
    virtual void setChangeNotification(bool enable) = 0;
    // The tool's panel says which of its values changed ("Type", "PtCoordInput", ...), or that the
    // user applied ("ApplyCommand").
    virtual void onPanelValueChanged(std::string name) = 0;
    // A new system from the command's parameters; the entity made is appended to `entities`.
    virtual void create(Zyn::ZynResult_22_3& result, const Zyn::CmdParameters& parameters,
                        appfw::IEntities& entities, Command& command) = 0;
    // Changes a system that is not integrated; anything else answers failure and changes nothing.
    virtual void edit(Zyn::ZynResult_22_3& result,
                      const Zyn::ZynSmartPointer<appfw::IEntityInterface>& entity,
                      const Zyn::CmdParameters& parameters, Command& command) = 0;
    // Removes the systems with the groups they leave empty, and the parents those groups leave
    // empty; an empty list answers failure.
    virtual void remove(Zyn::ZynResult_22_3& result, const appfw::IEntities& entities, Command& command) = 0;
};

}  // namespace drovek::vorla::plugin::modeling
