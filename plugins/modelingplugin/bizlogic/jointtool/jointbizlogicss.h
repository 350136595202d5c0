#pragma once
// The joint tool: the user picks the first side, the second side and, unless the axis is found from
// the sides, the axis point, turns the axis with its transform manipulator, and applies, by the
// panel's Apply or by the tool itself as soon as the picks are complete. The preview shows the joint
// between its sides and the axis point; each change of stage runs the actions of the stage table.
// Apply sends the panel's record and the picks to "CreateJointCmd" (or "EditJointCmd" for the joint
// being edited), which come back to `createJoint` and `editJoint`. The service also removes joints
// and the joints of joint groups, and refits a joint to a changed model, each change handing back
// the undo/redo command the host stacks. The registry keeps one instance, filed under the tool's
// command names; the panel's record lives in the host's joint panel, which lends its data service.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/bindings/zynpoint3d.h"
#include "host/api/base/databunch.h"
#include "host/api/base/entityreference.h"
#include "host/api/base/utmposition.h"
#include "host/api/connections/joints.h"
#include "host/api/display/highlightmanager.h"
#include "host/api/gesture/gestureeventparameter.h"
#include "host/api/manipulator/utmhelper.h"
#include "host/api/panels/dataservicewrapper.h"
#include "host/api/panels/jointdataservice.h"
#include "plugins/modelingplugin/bizlogic/generated/jointbizlogicssbase.h"
#include "plugins/modelingplugin/bizlogic/jointtool/jointstages.h"
#include "plugins/modelingplugin/bizlogic/previews/jointpreview.h"
#include "plugins/modelingplugin/bizlogic/toolkit/attachments.h"
#include "plugins/modelingplugin/bizlogic/toolkit/stagedtool.h"

namespace drovek::vorla::plugin::modeling {

class JointBizLogicSS final : public StagedToolFrame<generated::JointBizLogicSSBase>,
                              public host::DataServiceWrapper<ModelingServiceModule::IJointDataService> {
  public:
    using Result = Zyn::ZynResult_22_3;
    using References = host::EntityReferenceSequence;
    using Event = host::GestureEventParameter;
    using RepPointer = Zyn::ZynSmartPointer<Zyn::EOM::IEOMJointRepInterface>;

    explicit JointBizLogicSS(Zyn::Framework::ZynIFactoryAccess* access);
    ~JointBizLogicSS() override;

    // A panel property the joint panel announces, the tool's own announcements included: the
    // reaction table runs what the tool does for it, the view waiting; nothing while the tool is at
    // rest.
    void propertyChanged(std::string name) override;
    using GestureEventHandlerImpl::propertyChanged;
    Result createJoint(const Zyn::CmdParameters& parameters, EntityPointer& joint, Command& command) override;
    Result editJoint(const EntityPointer& joint, const Zyn::CmdParameters& parameters,
                     Command& command) override;
    Result removeJoints(const appfw::IEntities& entities, Command& command) override;
    Result updateJoint(const Zyn::ZynIService& joint, const Zyn::ZynIService& instance,
                       const Zyn::EOM::IEOMObjectSequence& members,
                       const Zyn::EOM::IEOMObjectSequence& discard) override;
    void setAxisOrientation(const SettedFloatValueWraper& alpha, const SettedFloatValueWraper& beta,
                            const SettedFloatValueWraper& gamma) override;

    // The stage buttons: 0 the first side, 1 the second, 2 the axis. The panel's press, names and
    // reset of a button are the tool's `onStageButtonPressed`, `getStageNames` and `clearStage`.
    std::int32_t getCurrentStage() override;
    void stageButtonPressed(std::int32_t button) override { onStageButtonPressed(button); }
    void getStageMessages(Zyn::ZynSequence<std::string>& names) override { getStageNames(names); }
    void getStageTooltips(Zyn::ZynSequence<std::string>& tooltips) override;
    bool isStageEnabled(std::int32_t button) override;
    bool isStagePopulated(std::int32_t button) override;
    std::string getStageTipColor(std::int32_t button) override;
    bool areStageButtonsVisible() override { return true; }
    void onStageButtonReset(std::int32_t button) override { clearStage(button); }
    // A button pressed moves to its stage, and pressed again repeats that stage's entry; a button
    // whose stage lacks the input before it does nothing.
    void onStageButtonPressed(std::int32_t button);
    void getStageNames(Zyn::ZynSequence<std::string>& names);
    void clearStage(std::int32_t button);

    // The orientation panel's client.
    void applyOrientation(bool usesCoordinateSystem) override;
    void showManipulator() override;
    void hideManipulator() override;

    // An undo or redo that changes the joint being edited starts the stages over.
    bool entityChanged(std::int32_t kind, const EntityPointer& entity) override;
    using host::EntityObserver::entityChanged;

    // The entity types a side and the axis point may be picked on.
    static const Zyn::ZynSequence<std::uint32_t>& regionPickTypes();
    static const Zyn::ZynSequence<std::uint32_t>& axisPickTypes();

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
    const std::shared_ptr<host::UTMHelper>& manipulator() const { return manipulator_; }

  private:
    using PanelData = ModelingServiceModule::JointPanelData;
    using PropertyHandler = void (JointBizLogicSS::*)(PanelData&);
    using ReferenceList = Zyn::ZynSmartPointer<host::IEntityReferenceConstListInterface>;
    using ReferenceLists = std::vector<ReferenceList>;

    bool isAutoApplied() const override { return isAutoAppliedMode(); }

    // Construction: the gesture handlers, the panel's reaction table and the stage table.
    void bindGestures();
    void addReactions();
    // A reaction that runs a handler of the panel's properties on the panel's record.
    PanelReactionTable::Reaction onRecord(PropertyHandler handler);
    void addStageTransitions();

    // Stores the stage and runs the change's transitions, also when the stage stays.
    void moveToStage(std::int32_t next);
    // Through the panel's first stage back to the first side.
    void restartStages();
    // From the manipulator back to the axis stage, once the axis point is gone.
    void backToAxisLocation();
    // From the axis stage to the manipulator, once the axis is placed.
    void forwardToAxisManipulator();
    void notifyDataPropertyChanged(const std::string& name);

    // Start and end of one use of the tool.
    Result onToolStarted();
    Result onToolEnded();
    void startPreview();
    void endPreview();
    // Gives back the three highlight colours the tool registered, with what they light.
    void releaseHighlightColours();

    // Gestures.
    Result onPick(const Event& event, const References& picked);
    void pickSide(const References& picked);
    void pickAxis(const Event& event, const References& picked);
    std::optional<Zyn::ZynDouble3DPoint> axisPointOf(const Event& event,
                                                     const host::EntityReference& pick) const;
    Result onNextStage(const Event& event, const References& picks);
    Result onPreviousStage(const Event& event, const References& picks);
    Result onKeyEvent(const Event& event, const References& picks);
    Result onLocationRequest(const Event& event, const References& picks);
    Result forwardToManipulator(const Event& event, const References& picks);
    Result onPointerMoved(const Event& event, const References& picks);
    Result onPreselection(const Event& event, const References& hovered);
    Result onPickedListDecoded(const Event& event, const References& picks);
    Result onUndoRedoEvent();

    // The panel's properties.
    void onAutoAppliedModeChanged(PanelData& data);
    void onApplyCommand(PanelData& data);
    void onJointTypeChanged(PanelData& data);
    void onAutoAxisChanged(PanelData& data);
    void onAxisLocationChanged(PanelData& data);
    void onAxisOrientationChanged(PanelData& data);

    // Apply and the panel's record.
    DataBunch jointBundle(const PanelData& data, ReferenceLists& lists) const;
    void initJointPanelData();
    void loadEditedJoint(PanelData& data, Zyn::EOM::IEOMJointRepInterface& rep);

    // Stage actions.
    void setAxisPickFilter();
    void setRegionPickFilter(const std::string& stageName);
    void highlightRegion1Picks(bool clearOnly);
    void highlightRegion2Picks(bool clearOnly);
    void highlightAxisPicks(bool clearOnly);
    void highlightSide(std::uint32_t index, const References& picks, bool clearOnly);
    void clearHighlight(std::uint32_t index);
    void syncHostSelection(const References& picks);
    void showEditedJoint(bool show);
    void setToolDisplay(bool on);
    void updateAtMouseInstruction();
    void updateJointIcons();
    void updateLocationOrientation();
    bool showHideCoordInputPanel(const char* request);
    bool isCoordInputPanelVisible();

    // Preview and manipulator.
    void refreshJointPreview();
    bool getAxisLocation(Zyn::ZynDouble3DPoint& point) const;
    Result toJointCoordSys(host::UTMPosition& position) const;
    host::UTMPosition panelPosition(const Zyn::ZynDouble3DPoint& at) const;
    void showAxisManipulator();
    void onManipulatorPreview(const host::UTMPosition& position);
    void onManipulatorTransform(host::UTMPosition& position);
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
    std::uint32_t region1Highlight_ = joint::NoHighlight;
    std::uint32_t region2Highlight_ = joint::NoHighlight;
    std::uint32_t axisHighlight_ = joint::NoHighlight;
    References region1Picks_;
    References region2Picks_;
    References axisPicks_;
    std::shared_ptr<host::UTMHelper> manipulator_;
    bool ignoreNextPick_ = false;
    Zyn::ZynSmartPointer<IJointEntityInterface> editedJoint_;
    JointPreview preview_;
    JointPreview::PreviewPointer previewEntity_;
    JointPreview::MarkerPointer markerEntity_;
    // Withdrawn when the tool goes, so that no notice reaches it afterwards.
    SessionAttachment session_;
    TypeObservation jointObservation_;
};

}  // namespace drovek::vorla::plugin::modeling
