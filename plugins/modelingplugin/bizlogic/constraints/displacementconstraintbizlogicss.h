#pragma once
// The displacement-constraint tool: the engineer picks regions, orients the constraint on them or
// gives a remote point, and applies; the panel's values and the picks travel in one bundle to the
// host's command "CreateDisplacementConstraintCmd2", which comes back to `create` to make the
// fixed constraint, the constraint event and one application per instance, with one undo step.
// A stage number and its transition table decide which filters, highlights and manipulators are
// live.

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "framework/bindings/zynpoint3d.h"
#include "host/api/base/databunch.h"
#include "host/api/base/entityreference.h"
#include "host/api/gesture/gestureeventparameter.h"
#include "host/api/loads/constraints.h"
#include "host/api/manipulator/utmhelper.h"
#include "plugins/modelingplugin/api/idisplacementconstraintdatainterface.h"
#include "plugins/modelingplugin/api/iw2propertychangeholderinterface.h"
#include "plugins/modelingplugin/bizlogic/generated/displacementconstraintbizlogicssbase.h"
#include "plugins/modelingplugin/bizlogic/previews/constraintmgr.h"
#include "plugins/modelingplugin/bizlogic/toolkit/attachments.h"
#include "plugins/modelingplugin/bizlogic/toolkit/highlightcolours.h"
#include "plugins/modelingplugin/bizlogic/toolkit/stagedtool.h"

namespace drovek::vorla::plugin::modeling {

// The stages of the tool.
enum class ConstraintStage : std::uint32_t {
    NotRunning = 0,
    Started = 1,
    PickRegions = 2,
    RegionsPicked = 3,
    PickRemote = 4,
    OrientRegions = 5,
    PlaceRemote = 6,
};

class DisplacementConstraintBizLogicSS final
    : public RemotePointTool<generated::DisplacementConstraintBizLogicSSBase> {
  public:
    using EntityList = Zyn::ZynSmartPointer<host::IEntityReferenceConstListInterface>;

    explicit DisplacementConstraintBizLogicSS(Zyn::Framework::ZynIFactoryAccess* access);
    ~DisplacementConstraintBizLogicSS() override;

    // The service.
    bool canApply() override;
    Zyn::ZynResult_22_3 queueApply() override;
    Zyn::ZynResult_22_3 create(const std::string& type, const ConstraintParam& param,
                               const RegionParam& regions, const RemoteParam& remote,
                               const Zyn::CmdParameters& extendedParams,
                               Zyn::ZynSmartPointer<appfw::IEntityInterface>& entity,
                               Command& command) override;
    Zyn::ZynResult_22_3 remove(const appfw::IEntities& entities, Command& command) override;
    // Tells the user, once the host call has returned, that the constraint `name` was not made
    // because no application region was.
    static void reportRegionFailure(const icu::UnicodeString& name);
    Zyn::ZynResult_22_3 modify(const Zyn::ZynIService& entity, const std::string& type,
                               const ConstraintParam& values, const RegionParam& regions,
                               const RemoteParam& remote, const Zyn::CmdParameters& extendedParams,
                               Command& command) override;
    void applyOrientation(bool usesCoordinateSystem) override;

    // The stage buttons: 0 for the regions, 1 for the remote point.
    std::int32_t getCurrentStage() override;
    void stageButtonPressed(std::int32_t index) override;
    void getStageMessages(Zyn::ZynSequence<std::string>& names) override;
    void getStageTooltips(Zyn::ZynSequence<std::string>& tooltips) override;
    bool isStageEnabled(std::int32_t index) override;
    bool isStagePopulated(std::int32_t index) override;
    void stageButtonsShown() override;
    // The remote point has a stage button of its own.
    bool areStageButtonsVisible() override { return isTwoStage(); }
    // Forgets the regions or the remote point; the tool goes back to picking them when it was
    // past that stage.
    void onStageButtonReset(std::int32_t index) override;
    bool isTwoStage() override { return dataService && dataService->isRemoteApproach(); }

    // The constraint being edited changed: taken away, it ends the edit; otherwise the panel and
    // the picks follow it.
    bool entityChanged(std::int32_t kind, const Zyn::ZynSmartPointer<appfw::IEntityInterface>& entity,
                       const DataBunch& data) override;
    using host::EntityObserver::entityChanged;

    // Readable state.
    ConstraintStage currentStage() const { return static_cast<ConstraintStage>(stage); }
    const host::EntityReferenceSequence& pickedRegions() const { return picks_.regions; }
    const host::EntityReferenceSequence& pickedRemoteEntities() const { return picks_.remoteRegions; }
    host::UTMHelper* manipulator() const { return transform_.get(); }
    const Zyn::ZynSmartPointer<appfw::IEntityInterface>& edited() const { return editedConstraint; }

  private:
    // Gesture handlers.
    Zyn::ZynResult_22_3 onToolStart();
    Zyn::ZynResult_22_3 onToolEnd();
    Zyn::ZynResult_22_3 onSelection(const host::GestureEventParameter& event, const EntityList& picks);
    void takeRegions(const host::EntityReferenceSequence& picks);
    bool picksEditedRegionsAgain(const host::EntityReferenceSequence& picks) const;
    void repickRemotePoint(const host::GestureEventParameter& event, const EntityList& picks,
                           const host::EntityReferenceSequence& picked);
    Zyn::ZynResult_22_3 onAdvance(const host::GestureEventParameter& event, const EntityList& picks);
    Zyn::ZynResult_22_3 onBack(const host::GestureEventParameter& event, const EntityList& picks);
    Zyn::ZynResult_22_3 onKey(const host::GestureEventParameter& event, const EntityList& picks);
    Zyn::ZynResult_22_3 onPanelSwitch(const host::GestureEventParameter& event, const EntityList& picks);
    Zyn::ZynResult_22_3 onManipulatorDrag(const host::GestureEventParameter& event, const EntityList& picks);
    // A drag across the view reaches the manipulator only while it is shown; the tool answers success.
    Zyn::ZynResult_22_3 forwardToManipulator(const host::GestureEventParameter& event,
                                             const EntityList& picks);
    // The end of a manipulator drag: the manipulator's answer while it is shown, else failure, so
    // that the view ends the drag itself.
    Zyn::ZynResult_22_3 onDragEnd(const host::GestureEventParameter& event, const EntityList& picks);
    bool showsManipulator() const;
    Zyn::ZynResult_22_3 onApplyRequest(const host::GestureEventParameter& event, const EntityList& picks);
    Zyn::ZynResult_22_3 onPanelValue(const std::string& key, const Zyn::ZynAny_22_3& value);
    Zyn::ZynResult_22_3 onMouseFollow(const host::GestureEventParameter& event, const EntityList& picks);
    std::optional<Zyn::ZynDouble3DPoint> pointOnHoveredGeometry(const host::GestureEventParameter& event,
                                                                const EntityList& picks) const;
    // The pointer over a handle or dragging one: the glyph follows it while the regions are picked
    // directly, and the manipulator takes it while it is shown.
    Zyn::ZynResult_22_3 onMouseMove(const host::GestureEventParameter& event, const EntityList& picks);
    Zyn::ZynResult_22_3 onPreselection(const host::GestureEventParameter& event, const EntityList& picks);
    void showRemotePreselection();
    Zyn::ZynResult_22_3 onPickSecondary(const host::GestureEventParameter& event, const EntityList& picks);
    Zyn::ZynResult_22_3 onUndoRedo();
    // Loads an existing constraint into the panel and the picks for editing.
    void onEditEntity(const host::EntityReference& reference);
    // False when the constraint acts on a node tie that is gone: the edit then stays where it is.
    bool loadEditedPicks(const Zyn::ZynSmartPointer<Zyn::EOM::IEOMModelConstraintEventInterface>& event);
    bool loadNodeTiePick(const Zyn::ZynSmartPointer<Zyn::EOM::IEOMModelConstraintEventInterface>& event);
    void loadEditedRemotePick(const Zyn::ZynSmartPointer<Zyn::EOM::IEOMModelConstraintEventInterface>& event);
    void finishEditing();
    // The edited constraint left the model: the edit ends and the picking starts again.
    void endRemovedEdit();
    // The panel's reactions.
    void addReactions();
    void onAutoAppliedChanged();
    void onKindChanged();
    void onPanelAnglesChanged();
    void onDofsChanged();
    void setKindCursor();
    void followPanelAngles();
    void snapOrientationToRegions();
    // The frame an axial, symmetry or pinned constraint of the panel snaps to on the regions,
    // turned by the panel's angles; none for another kind or regions without a point.
    std::optional<host::UTMPosition> panelSnapFrame(const host::EntityReferenceSequence& regionsToSnap) const;
    void writePanelAngles(const host::EulerAngles& angles);
    // The panel's angles as it holds them, set or not.
    host::EulerAngles panelAngles() const override;
    // The manipulator's moves.
    void onTransformPreview(const host::UTMPosition& position) override;
    void onTransformDone(host::UTMPosition& position) override;
    bool movedOffRemotePicks() const;
    void useCoordInputPoint();
    bool locateRemotePoint(const host::GestureEventParameter& event,
                           const host::EntityReferenceSequence& picked);

    // The preview.
    void updateGlyph();
    void showKindGlyph();
    // The glyph at `location`, in the coordinate system in use, else in `frame`, else in the
    // panel's angles.
    void anchorAt(const Zyn::ZynDouble3DPoint& location, const std::optional<host::UTMPosition>& frame = {});
    // Turns the glyph's frame into the coordinate system the orientation panel uses; false when
    // it uses none.
    bool placePreviewFrame(const Zyn::ZynDouble3DPoint& location);
    host::UTMPosition panelFrame() const;
    void axesFrom(const host::UTMPosition& frame);
    void writeEdit(const DataBunch& bundle);

    // The command and, when coordinate systems are in use, the record that regroups them, as one
    // step under `label`.
    static Command withCoordinateRecord(const icu::UnicodeString& label, const Command& command,
                                        const Zyn::EOM::IEOMObjectSequence& systems);
    void setStage(ConstraintStage next);
    void restartPicking();
    void buildStageTable();
    bool hasRemotePick() const { return picks_.hasRemotePoint || !picks_.remoteRegions.empty(); }
    bool isAutoApplied() const override;
    void applyWorkItem();
    void showApplyFailure(const icu::UnicodeString& reason) const;

    // Stage actions.
    void highlightRemoteStage();
    void clearRemoteStageHighlights();
    void highlightRegionStage();
    void clearRegionStageHighlights();
    void clearRegions();
    void resetRemotePick();
    void updateMouseInstruction();
    void notifyStageProperties();
    void notifyApplyEnable();
    void clearToolSelection();
    void selectRegions();
    void setRegionFilter();
    void setRemoteFilter();
    void showRegionManipulator();
    void showRemoteManipulator();
    void releaseManipulator();
    void showNodesAndVertices();
    void hideNodesAndVertices();
    void hideCoordInputPanel();
    bool isCoordInputPanelVisible() const;
    // Shows the named manipulator at a point, with its instruction at the pointer.
    void showManipulatorAt(const char* name, const char* mode, int messageId,
                           const Zyn::ZynDouble3DPoint& location);
    void syncSelection(const host::EntityReferenceSequence& entities);
    void notifyPanel(std::initializer_list<const char*> keys) const;

    std::uint32_t stage = 0;
    std::int32_t selectionClientId = 0;
    std::array<std::uint32_t, 3> highlightIndices{0xFFFFFFFF, 0xFFFFFFFF, 0};
    HighlightColours highlightColours_;
    Zyn::ZynSmartPointer<IDisplacementConstraintDataInterface> dataService;
    ConstraintMgr preview;
    host::EntityReferenceSequence preselection;
    Zyn::ZynSmartPointer<appfw::IEntityInterface> editedConstraint;
    EntityObservation editedObservation;
    // The edited constraint acts on a node tie through the tie's reference point: a notice that the
    // tie's reference point changed loads the constraint again.
    bool editedOnNodeTie = false;
    Zyn::ZynDouble3DPoint lastMousePoint;
    // Last, so that the session manager lets go of the tool before anything else of it goes.
    SessionAttachment session{this};
};

}  // namespace drovek::vorla::plugin::modeling
