#pragma once
// The joint tool's service: it creates a joint from the joint's parameter bundle, edits one (the
// whole joint, or its kind alone), removes joints and the joints of joint groups, and refits a
// joint to a changed model, each change handing back the undo/redo command the host stacks. The
// model work is `JointHelper::updateJoint`'s; the service adds the joint's entity, its place under
// its instance's joint group, the messages and the regrouping of the coordinate systems the joint
// uses. The registry keeps one instance, filed under the tool's command names; the panel's record
// lives in the host's joint panel, which lends its data service to the tool.

#include <cstdint>
#include <string>

#include "framework/bindings/zynpoint3d.h"
#include "host/api/base/entityreference.h"
#include "host/api/connections/joints.h"
#include "host/api/panels/dataservicewrapper.h"
#include "host/api/panels/jointdataservice.h"
#include "plugins/modelingplugin/api/ibizlogic.h"
#include "plugins/modelingplugin/bizlogic/generated/jointbizlogicssbase.h"
#include "plugins/modelingplugin/bizlogic/toolkit/stagetransitiontable.h"

namespace drovek::vorla::plugin::modeling {

class JointBizLogicSS final : public generated::JointBizLogicSSBase,
                              public IBizlogic,
                              public host::DataServiceWrapper<ModelingServiceModule::IJointDataService> {
  public:
    using Result = Zyn::ZynResult_22_3;
    using References = host::EntityReferenceSequence;
    using RepPointer = Zyn::ZynSmartPointer<Zyn::EOM::IEOMJointRepInterface>;

    explicit JointBizLogicSS(Zyn::Framework::ZynIFactoryAccess* access);
    ~JointBizLogicSS() override;

    void propertyChanged(std::string name) override;
    Result createJoint(const Zyn::CmdParameters& parameters, EntityPointer& joint, Command& command) override;
    Result editJoint(const EntityPointer& joint, const Zyn::CmdParameters& parameters,
                     Command& command) override;
    Result removeJoints(const appfw::IEntities& entities, Command& command) override;
    Result updateJoint(const Zyn::ZynIService& joint, const Zyn::ZynIService& instance,
                       const Zyn::EOM::IEOMObjectSequence& members,
                       const Zyn::EOM::IEOMObjectSequence& discard) override;
    void setAxisOrientation(const SettedFloatValueWraper& alpha, const SettedFloatValueWraper& beta,
                            const SettedFloatValueWraper& gamma) override;

    // The stage buttons: 0 the first side, 1 the second, 2 the axis.
    std::int32_t getCurrentStage() override;
    void stageButtonPressed(std::int32_t button) override;
    void getStageMessages(Zyn::ZynSequence<std::string>& names) override;
    void getStageTooltips(Zyn::ZynSequence<std::string>& tooltips) override;
    bool isStageEnabled(std::int32_t button) override;
    bool isStagePopulated(std::int32_t button) override;
    void stageButtonsShown() override {}
    std::int32_t isAutoMode() override { return isAutoAppliedMode() ? 1 : 0; }
    std::string getStageTipColor(std::int32_t button) override;
    bool areStageButtonsVisible() override { return true; }
    void onStageButtonReset(std::int32_t button) override { clearStage(button); }
    void clearStage(std::int32_t button);

    // The orientation panel's client.
    void applyOrientation(bool usesCoordinateSystem) override;
    void showTransformManipulator() override {}
    void hideTransformManipulator() override {}

    // The localised name of a joint kind; an unknown kind reads as revolute.
    static icu::UnicodeString jointUITypeName(std::int32_t kind);
    bool isAutoAppliedMode() const;
    bool isAutoAxis() const;
    bool hasAxisLocation() const;

    // Readable state.
    std::int32_t stage() const { return stage_; }
    const References& region1Picks() const { return region1Picks_; }
    const References& region2Picks() const { return region2Picks_; }
    const References& axisPicks() const { return axisPicks_; }

  private:
    // Stores the stage and runs the change's transitions, also when the stage stays.
    void moveToStage(std::int32_t next);
    void notifyDataPropertyChanged(const std::string& name);
    // The panel's derived values.
    void updateApplyEnable();
    void updateAxisLocationEnable();
    void updateDistributionMode();
    void setAxisLocation(const Zyn::ZynDouble3DPoint& point);
    void clearAxisLocation();
    void notifyStageButtons();
    // Creation.
    Result placeNewJoint(const RepPointer& rep,
                         const Zyn::ZynSmartPointer<Zyn::EOM::IEOMInstanceInterface>& instance,
                         EntityPointer& joint, Command& command);
    // Editing.
    Result editKindOnly(const RepPointer& rep, const Zyn::ZynSmartPointer<IJointEntityInterface>& joint,
                        const Zyn::CmdParameters& parameters, Command& command);
    void refileEditedJoint(const Zyn::ZynSmartPointer<IJointEntityInterface>& joint,
                           const Zyn::ZynSmartPointer<Zyn::EOM::IEOMInstanceInterface>& instance);
    // The refit of `updateJoint`, outside undo and redo.
    void refitJoint(const RepPointer& rep, const Zyn::ZynSmartPointer<IJointEntityInterface>& joint,
                    const Zyn::ZynSmartPointer<Zyn::EOM::IEOMInstanceInterface>& instance,
                    const Zyn::EOM::IEOMObjectSequence& members);

    std::int32_t stage_ = 0;
    StageTransitionTable stageTable_;
    References region1Picks_;
    References region2Picks_;
    References axisPicks_;
};

}  // namespace drovek::vorla::plugin::modeling
