#pragma once
// The service behind the joint tool: the panel's announcements, the creation, editing and removal
// of joints, each handing back its undo/redo command, the refit of a joint to a changed model, and
// the orientation panel's angles.

#include <string>

#include "framework/bindings/cmdparameters.h"
#include "framework/bindings/settedfloatvalue.h"
#include "framework/bindings/zynsmartpointer.h"
#include "framework/kernel/zyniserviceinterface.h"
#include "framework/kernel/zynresult.h"
#include "host/api/base/urbase.h"
#include "host/api/loads/regions.h"
#include "host/api/model/entity.h"

namespace drovek::vorla::plugin::modeling {

class ZynIJointBizLogicInterface : public Zyn::ZynIServiceInterface {
  public:
    static constexpr Zyn::ZynInterfaceIdentity identity{"drovek.vorla.plugin.modeling.ZynIJointBizLogic",
                                                        {0x4f09b6f12ff036b0, 0x82d79e42a6d351dc}};
    using Command = Zyn::ZynSmartPointer<appfw::IURCommandInterface>;
    using EntityPointer = Zyn::ZynSmartPointer<appfw::IEntityInterface>;

    // The panel changed the property of that name; the tool reacts while it is running.
    virtual void propertyChanged(std::string name) = 0;
    // A new joint from the parameter bundle: the joint's entity and the command of its creation.
    virtual Zyn::ZynResult_22_3 createJoint(const Zyn::CmdParameters& parameters, EntityPointer& joint,
                                            Command& command) = 0;
    // The joint written again from the bundle, or only its kind when that is all the bundle holds.
    virtual Zyn::ZynResult_22_3 editJoint(const EntityPointer& joint, const Zyn::CmdParameters& parameters,
                                          Command& command) = 0;
    // The joints among the entities, and those directly in the joint groups among them, removed.
    virtual Zyn::ZynResult_22_3 removeJoints(const appfw::IEntities& entities, Command& command) = 0;
    // The joint refitted to a changed model: its axis, points and regions found again, its members
    // replaced and the joint filed under `instance`; `discard` goes to the trash.
    virtual Zyn::ZynResult_22_3 updateJoint(const Zyn::ZynIService& joint, const Zyn::ZynIService& instance,
                                            const Zyn::EOM::IEOMObjectSequence& members,
                                            const Zyn::EOM::IEOMObjectSequence& discard) = 0;
    // The orientation panel's angles: each becomes the panel's, set or not, and the preview follows.
    virtual void setAxisOrientation(const SettedFloatValueWraper& alpha, const SettedFloatValueWraper& beta,
                                    const SettedFloatValueWraper& gamma) = 0;
};

}  // namespace drovek::vorla::plugin::modeling
