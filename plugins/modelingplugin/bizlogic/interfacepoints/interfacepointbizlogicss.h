#pragma once
// The interface-point tool: the user picks the regions of a part, and either turns the point on them
// with the region manipulator (directly) or picks, types or drags a remote point (through a remote
// point), then applies, by the panel's Apply or by the tool itself as soon as the picks are complete.
// The panel's values live in the parameter service `InterfacePointParamSS`, which tells the tool of
// each change. Apply sends those values and the picks to "CreateInterfacePoint", which comes back to
// `create`, or writes them into the interface point being edited. Each change of stage runs the
// actions of the stage table. The registry keeps one instance, filed under the tool's command names.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "framework/bindings/zynpoint3d.h"
#include "host/api/assembly/part.h"
#include "host/api/base/entityreference.h"
#include "host/api/base/utmposition.h"
#include "host/api/connections/interfacepoints.h"
#include "host/api/gesture/gestureeventparameter.h"
#include "host/api/manipulator/generalizedpoint.h"
#include "plugins/modelingplugin/api/iinterfacepointparaminterface.h"
#include "plugins/modelingplugin/bizlogic/generated/interfacepointbizlogicssbase.h"
#include "plugins/modelingplugin/bizlogic/previews/orientedpointmgr.h"
#include "plugins/modelingplugin/bizlogic/toolkit/attachments.h"
#include "plugins/modelingplugin/bizlogic/toolkit/stagedtool.h"

namespace drovek::vorla::plugin::modeling {

class InterfacePointBizLogicSS final : public RemotePointTool<generated::InterfacePointBizLogicSSBase> {
  public:
    using Result = Zyn::ZynResult_22_3;
    using References = host::EntityReferenceSequence;
    using Event = host::GestureEventParameter;
    using PickedList = Zyn::ZynSmartPointer<host::IEntityReferenceConstListInterface>;
    using EntityPointer = Zyn::ZynSmartPointer<appfw::IEntityInterface>;

    explicit InterfacePointBizLogicSS(Zyn::Framework::ZynIFactoryAccess* access);
    ~InterfacePointBizLogicSS() override;

    // The service.
    bool canApply() override;
    Result apply() override;
    Result create(const Zyn::CmdParameters& parameters, const DataBunch& context, Command& command) override;

    // The stage buttons: 0 for the regions, 1 for the remote point. The panel's press and reset of a
    // button are the tool's `onStageClicked` and `resetStage`.
    std::int32_t getCurrentStage() override;
    void stageButtonPressed(std::int32_t index) override { onStageClicked(index); }
    void getStageMessages(Zyn::ZynSequence<std::string>& names) override;
    void getStageTooltips(Zyn::ZynSequence<std::string>& tooltips) override;
    bool isStageEnabled(std::int32_t index) override;
    bool isStagePopulated(std::int32_t index) override;
    bool areStageButtonsVisible() override { return isRemote(); }
    void onStageButtonReset(std::int32_t index) override { resetStage(index); }
    // Both stages are the tool's in either approach: the direct one only shows no buttons for them.
    bool isTwoStage() override { return true; }
    // The regions' button goes back to them from the remote point; the remote point's button goes
    // on to it from the regions, to pick it or, when it is given, to place it.
    void onStageClicked(std::int32_t index);
    // Forgets the regions or the remote point; the tool goes back to picking them when it was
    // past that stage.
    void resetStage(std::int32_t index);

    // The orientation panel's client: its angles turn the manipulator of stages 5 and 6.
    void applyOrientation(bool usesCoordinateSystem) override;

    // The interface point being edited changed: removed, the edit ends; changed, it is loaded again.
    bool entityChanged(std::int32_t kind, const EntityPointer& entity) override;
    using host::EntityObserver::entityChanged;

    // The entity type ids of the pick groups whose bits `mask` sets, group after group.
    static Zyn::ZynSequence<std::uint32_t> entityTypeIdsForPickMask(std::uint32_t mask);

    // Readable state.
    std::int32_t stage() const { return stage_; }
    const References& regions() const { return picks_.regions; }
    const References& remotePicks() const { return picks_.remoteRegions; }
    bool hasLocation() const { return picks_.hasRemotePoint; }
    const Zyn::ZynDouble3DPoint& location() const { return picks_.remotePoint; }
    host::UTMHelper* manipulator() const { return transform_.get(); }
    const Zyn::ZynSmartPointer<IInterfacePointEntityInterface>& editedPoint() const { return editedPoint_; }

  private:
    using Stage = std::int32_t;

    // Construction: the gesture handlers, the stage table and the panel's reactions.
    void bindGestures();
    void addStageTransitions();
    void addReactions();

    void setStage(Stage next);
    void restart();
    bool isRemote() const;
    bool isAutoApplied() const override;

    // Start and end of one use of the tool.
    Result onInitialize();
    Result onFinish();
    void registerHighlights();
    void releaseEditedPoint();
    Result restartAfterUndoRedo();

    // Gestures.
    Result onKeyEvent(const Event& event, const PickedList& picks);
    Result onStageAdvance(const Event& event, const PickedList& picks);
    Result onLeaveRemoteStage(const Event& event, const PickedList& picks);
    Result onApplyKey(const Event& event, const PickedList& picks);
    Result onEmptyPick(const Event& event, const PickedList& picks);
    Result hideGraphsWhilePicking(const Event& event, const PickedList& picks);
    Result onManipulatorPress(const Event& event, const PickedList& picks);
    Result forwardToManipulator(const Event& event, const PickedList& picks);
    // A gesture of the manipulator while it is shown; outside its stages the success form answers
    // success, and the failure form failure, so that the view ends a drag itself.
    enum class OutsideManipulator { Succeed, Refuse };
    template <OutsideManipulator Answer>
    Result forwardToManipulatorIfActive(const Event& event, const PickedList& picks) {
        if (showsManipulator()) {
            return forwardToManipulator(event, picks);
        }
        return Answer == OutsideManipulator::Succeed ? Result() : Result::failure();
    }
    bool showsManipulator() const;
    bool isCoordInputPanelVisible() const;
    void showHideCoordInputPanel(const char* mode) const;

    // Picks.
    Result onSelection(const Event& event, const PickedList& picks);
    Result validatePicks(const References& picks, References& rejected) const;
    bool outsideEditedPart(const References& picks) const;
    References withoutExtraTies(const References& picks) const;
    void pickRegions(const References& picks);
    void pickRemote(const Event& event, const References& picks);
    void repickRemote(const Event& event, const PickedList& picks, const References& picked);
    // The remote point at the first of the picks that locates one; false, with nothing changed, when none
    // does.
    bool placeRemoteAt(const Event& event, const References& picks);
    EntityPointer ownerEntityOfFirstReference(const References& references) const;

    // The pointer over the view.
    Result onPreselection(const Event& event, const PickedList& picks);
    void previewRegionsWith(const host::EntityReference& hovered);
    void previewRemoteAt(const host::EntityReference& hovered);
    Result onMouseMove(const Event& event, const PickedList& picks);
    Result onMouseMoveDirect(const Event& event, const PickedList& picks);
    Result onSnapOrMove(const Event& event, const References& picks);
    void takeMousePoint(const Event& event);

    // The panel's reactions.
    void onAutoAppliedModeChanged();
    void onApproachChanged();
    void onAnglesChanged();
    void applyCoordValue();

    // Apply and editing.
    void applyPanel();
    Command creationCommand(const EntityPointer& part, const appfw::IEntities& recorded,
                            const appfw::IEntities& browserNodes);
    using ReferenceLists = std::vector<PickedList>;
    DataBunch commandBundle(ReferenceLists& lists) const;
    void loadInterfacePoint(const host::EntityReference& reference);
    void loadPicks(Zyn::EOM::IEOMInterfacePointInterface& point);
    void loadRemotePoint(const Zyn::ZynSmartPointer<Zyn::EOM::IEOMObjectInterface>& remote);
    void reloadEditedPoint();

    // Stage actions.
    void highlightRegionsForRemote();
    void highlightRemotePicks();
    void clearRegionHighlights();
    void clearRemoteHighlight();
    void clearRegions() { picks_.regions = {}; }
    void resetPickState();
    void updateMouseInstruction();
    void setInstructionIcons() const;
    void notifyStageButtons() const { panel_.notifyStageButtons(); }
    void notifyApplyEnable() const { panel_.notifyApplyEnable(); }
    void clearSelection() { syncSelection({}); }
    void clearRemoteSelection();
    void syncSelection(const References& entities);
    void enterSelectStage(const char* name, std::uint32_t mask, bool flag, std::int32_t mode);
    void enterRegionStage();
    void showNodesAndVertices(bool shown);
    void createRegionManipulator();
    void createRemoteManipulator();

    // The preview and the manipulators' moves.
    void refreshPreview();
    void previewRegionsPicked(const host::UTMPosition& frame);
    host::UTMPosition frameFromAngles(bool onlySetAngles) const;
    // The panel's angles, an angle not set taken as 0.
    host::EulerAngles panelAngles() const override { return anglesOf(true); }
    host::EulerAngles anglesOf(bool onlySetAngles) const;
    void axesFrom(const host::UTMPosition& frame);
    // Puts the preview's axes where the orientation panel's coordinate system has them at `point`;
    // failure when the panel uses no system of the model.
    Result updateAxesAtPoint(const Zyn::ZynDouble3DPoint& point);
    void anchorAt(const Zyn::ZynDouble3DPoint& point, const host::UTMPosition& frame);
    void onTransformPreview(const host::UTMPosition& position) override;
    void onTransformDone(host::UTMPosition& position) override;
    void takeManipulatorAngles(const host::UTMPosition& position);
    Zyn::ZynDouble3DPoint regionCentre() const;

    Stage stage_ = 0;
    std::uint32_t regionHighlight_ = 0;
    std::uint32_t remoteHighlight_ = 0;
    std::uint32_t glyphHighlight_ = 0;
    std::int32_t selectionContextId_ = 0;
    Zyn::ZynSmartPointer<IInterfacePointParamInterface> parameters_;
    Zyn::ZynSmartPointer<IGeneralizedPointEntityInterface> generalizedPoint_;
    Zyn::ZynSmartPointer<IInterfacePointEntityInterface> editedPoint_;
    bool freeRemotePoint_ = false;
    InterfacePointMgr preview_;
    References preselection_;
    Zyn::ZynDouble3DPoint mousePoint_;
    Zyn::ZynSmartPointer<Zyn::EOM::IEOMPartInterface> part_;
    // Withdrawn when the tool goes, so that no notice reaches it afterwards.
    SessionAttachment session_{this};
    TypeObservation pointObservation_;
};

}  // namespace drovek::vorla::plugin::modeling
