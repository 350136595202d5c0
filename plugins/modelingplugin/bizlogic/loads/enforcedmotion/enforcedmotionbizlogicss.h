#pragma once
// The enforced-motion tool: the engineer picks the regions a prescribed translation and rotation act
// on, directly or through a remote point tied to them, sets the motion in the panel, sees it as a
// preview glyph with an arrow or transform manipulator, and applies. The picks and the panel's
// values travel in one bundle to the host's command "CreateEnforcedMotionCmd", which comes back to
// `create` to make the enforced-motion load event with one undo step; an edited motion gets the
// bundle written as `propertykey::EnforcedMotionEdit` instead. A stage number and its transition table decide
// which filters, highlights, manipulators and previews are live.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "framework/bindings/zynpoint3d.h"
#include "host/api/base/entityreference.h"
#include "host/api/gesture/gestureeventparameter.h"
#include "host/api/loads/loadevents.h"
#include "host/api/manipulator/forcemomentmanipulator.h"
#include "host/api/manipulator/utmhelper.h"
#include "plugins/modelingplugin/api/ienforcedmotiondatainterface.h"
#include "plugins/modelingplugin/api/iw2propertychangeholderinterface.h"
#include "plugins/modelingplugin/bizlogic/generated/enforcedmotionbizlogicssbase.h"
#include "plugins/modelingplugin/bizlogic/loads/enforcedmotion/motionvectors.h"
#include "plugins/modelingplugin/bizlogic/previews/forcemomentmgr.h"
#include "plugins/modelingplugin/bizlogic/toolkit/applycode.h"
#include "plugins/modelingplugin/bizlogic/toolkit/attachments.h"
#include "plugins/modelingplugin/bizlogic/toolkit/highlightcolours.h"
#include "plugins/modelingplugin/bizlogic/toolkit/stagedtool.h"

namespace drovek::vorla::plugin::modeling {

// The stages of the tool.
enum class MotionStage : std::int32_t {
    NotRunning = 0,
    Starting = 1,
    PickRegions = 2,
    RegionsPicked = 3,
    PickRemote = 4,
    OrientRegions = 5,
    PlaceRemote = 6,
    RegionGlyph = 7,
    RemoteGlyph = 8,
    RegionTranslation = 9,
    RegionRotation = 10,
    RemoteTranslation = 11,
    RemoteRotation = 12,
};

constexpr bool isArrowStage(MotionStage stage) {
    return stage >= MotionStage::RegionTranslation && stage <= MotionStage::RemoteRotation;
}
constexpr bool isTransformStage(MotionStage stage) {
    return stage == MotionStage::OrientRegions || stage == MotionStage::PlaceRemote;
}
constexpr bool isTranslationStage(MotionStage stage) {
    return stage == MotionStage::RegionTranslation || stage == MotionStage::RemoteTranslation;
}

class EnforcedMotionBizLogicSS final : public RemotePointTool<generated::EnforcedMotionBizLogicSSBase>,
                                       public ApplyCodeHandler<EnforcedMotionBizLogicSS> {
  public:
    using EntityList = Zyn::ZynSmartPointer<host::IEntityReferenceConstListInterface>;
    using Event = host::GestureEventParameter;

    explicit EnforcedMotionBizLogicSS(Zyn::Framework::ZynIFactoryAccess* access);
    ~EnforcedMotionBizLogicSS() override;

    // The service.
    bool canApply() override;
    Zyn::ZynResult_22_3 apply() override;
    Zyn::ZynResult_22_3 queueApply() { return apply(); }
    Zyn::ZynResult_22_3 create(const Zyn::CmdParameters& parameters, EntityPointer& entity,
                               Command& command) override;
    Zyn::ZynResult_22_3 remove(const appfw::IEntities& motions, Command& command) override;
    Zyn::ZynResult_22_3 modify(const EntityPointer& motion, const Zyn::CmdParameters& parameters,
                               Command& command) override;
    BaseEntityPointer createLoadDefinition(const std::string& kind, const Zyn::ZynIService& definitionSet,
                                           Command& command) override;
    Zyn::ZynResult_22_3 removeLoadDefinitions(const IBaseEntitySequence& definitions,
                                              Command& command) override;
    BaseEntityPointer copyLoadDefinition(const BaseEntityPointer& source, const icu::UnicodeString& name,
                                         Command& command) override;

    void applyOrientation(bool usesCoordinateSystem) override;

    // The stage buttons: 0 for the regions, 1 for the remote point.
    std::int32_t getCurrentStage() override;
    void stageButtonPressed(std::int32_t index) override;
    void getStageMessages(Zyn::ZynSequence<std::string>& names) override;
    void getStageTooltips(Zyn::ZynSequence<std::string>& tooltips) override;
    bool isStageEnabled(std::int32_t index) override;
    bool isStagePopulated(std::int32_t index) override;
    bool areStageButtonsVisible() override { return isStageEnabled(0); }
    // Empties a button's stage: the regions (0) or the remote point (1).
    void onStageButtonReset(std::int32_t index) override;

    bool entityChanged(std::int32_t kind, const Zyn::ZynSmartPointer<appfw::IEntityInterface>& entity,
                       const DataBunch& data) override;
    using host::EntityObserver::entityChanged;

    // Readable state.
    MotionStage currentStage() const { return static_cast<MotionStage>(currentStage_); }
    const host::EntityReferenceSequence& pickedRegions() const { return picks_.regions; }
    const host::EntityReferenceSequence& pickedRemoteRegions() const { return picks_.remoteRegions; }
    bool hasRemotePoint() const { return picks_.hasRemotePoint; }
    const Zyn::ZynDouble3DPoint& remotePoint() const { return picks_.remotePoint; }
    host::UTMHelper* transformManipulator() const { return transform_.get(); }
    const ForceMomentMgr& preview() const { return preview_; }
    const Zyn::ZynSmartPointer<IModelLoadEventEntityInterface>& editedLoadEvent() const {
        return editedLoadEvent_;
    }
    // The entity type ids of the pick kinds set in `mask`, bit by bit from the lowest.
    static Zyn::ZynSequence<std::uint64_t> pickableTypeIds(std::uint16_t mask);

    // What the panel's numbers make of the motion now, oriented by the panel or by `angles`.
    EnforcedMotionVectors computeMotionVectors() const;
    EnforcedMotionVectors computeMotionVectors(const Zyn::ZynDouble3DPoint& angles) const;

  private:
    // Start and end, picks, keys and edits.
    Zyn::ZynResult_22_3 onToolStarted();
    Zyn::ZynResult_22_3 onToolFinished();
    Zyn::ZynResult_22_3 onGlyphEvent(const Event& event, const EntityList& picks);
    Zyn::ZynResult_22_3 onEventType1(const Event& event, const EntityList& picks);
    Zyn::ZynResult_22_3 onEventType2(const Event& event, const EntityList& picks);
    Zyn::ZynResult_22_3 onEventType5Sub2(const Event& event, const EntityList& picks);
    Zyn::ZynResult_22_3 onEventType31(const Event& event, const EntityList& picks);
    Zyn::ZynResult_22_3 onStageBack(const Event& event, const EntityList& picks);
    Zyn::ZynResult_22_3 onPickSecondary(const Event& event, const EntityList& picks);
    Zyn::ZynResult_22_3 onUndoRedoEvent();
    void onEditEntity(const host::EntityReference& reference);
    // What an edited motion stands on: its regions (false while its node tie's reference point has no
    // entity yet), and its remote point with the regions it was picked on.
    bool loadEditedRegions(const Zyn::ZynSmartPointer<Zyn::EOM::IEOMModelLoadEventInterface>& event);
    void loadEditedRemote(const Zyn::ZynSmartPointer<Zyn::EOM::IEOMModelLoadEventInterface>& event);
    void reloadEditedEvent();
    void releaseEditedLoadEvent();

    // Manipulators, drags, hovering and panel values.
    Zyn::ZynResult_22_3 onPick(const Event& event, const EntityList& picks);
    Zyn::ZynResult_22_3 onTransformPick(const Event& event, const EntityList& picks);
    Zyn::ZynResult_22_3 onDrag(const Event& event, const EntityList& picks);
    Zyn::ZynResult_22_3 onEventType13(const Event& event, const EntityList& picks);
    Zyn::ZynResult_22_3 onEventType14(const Event& event, const EntityList& picks);
    // Every move of the pointer is followed; a move with no button held also moves the glyph.
    Zyn::ZynResult_22_3 onEventType7(const Event& event, const EntityList& picks);
    Zyn::ZynResult_22_3 onHover(const Event& event, const EntityList& picks);
    Zyn::ZynResult_22_3 onEventCode103(const Event& event, const host::EntityReferenceSequence& picks);
    Zyn::ZynResult_22_3 onPrePick(const Event& event, const host::EntityReferenceSequence& picks);
    void previewWithoutHover();
    void previewHovered(const host::EntityReference& hovered);
    void onPanelValues(const Zyn::CmdParameters& values);
    // A value typed into the panel goes to the panel data, which tells the tool what changed.
    Zyn::ZynResult_22_3 onPanelValue(const std::string& key, const Zyn::ZynAny_22_3& value);
    void createRegionTransformManipulator();
    void createRemoteTransformManipulator();
    void createTransformManipulator(const char* name, const char* mode,
                                    const Zyn::ZynDouble3DPoint& location);
    void showArrowManipulatorTranslation();
    void showArrowManipulatorRotation();
    void showArrow(bool translation, const EnforcedMotionVectors& vectors, bool visible);
    void hideArrowManipulator();
    void updateArrow(bool translation, const EnforcedMotionVectors& vectors);
    // The panel's reactions.
    void addReactions();
    void onAutoAppliedChanged();
    void onApproachChanged();
    void onReferenceConstraintChanged();
    void reactToMotionChange(const std::string& key);
    // Keeps the transform manipulator where it is, or moves it to `location`, and turns it to the
    // panel's angles (an unset angle counts as 0).
    void turnTransformToPanelAngles();
    void placeTransformAt(const Zyn::ZynDouble3DPoint& location);
    host::EulerAngles panelAngles() const override;

    // Stages.
    void setStage(MotionStage next);
    void restartStages();
    void buildStageTable();
    void addPickTransitions();
    void addFilterTransitions();
    void addViewTransitions();
    bool isAutoApplied() const override;
    bool isRemoteApproach() const;
    void highlightRegionPicks();
    void unhighlightRegionPicks();
    void highlightRemotePicks();
    void unhighlightRemotePicks();
    void setRegionPickFilter();
    void setStageFilter(const char* name);
    void showStageInstruction();
    void notifyStageProperties();
    void notifyApplyEnable();
    void notifyPanelProperty(const char* key);
    void showNodes(bool shown);
    void showHideCoordInputPanel(const std::string& operation);
    void useCoordInputPoint();
    void pressStageButton(std::int32_t index);
    void clearStageWork(std::int32_t index);

    // Preview.
    Zyn::ZynResult_22_3 placePreviewFrame(const Zyn::ZynDouble3DPoint& location);
    void frameAt(const Zyn::ZynDouble3DPoint& location, const EnforcedMotionVectors& vectors);
    void anchorAt(const Zyn::ZynDouble3DPoint& location);
    void updatePreview();
    void updatePickedPreview(const EnforcedMotionVectors& vectors);
    void updateArrowPreview(const EnforcedMotionVectors& vectors);
    void onTransformPreview(const host::UTMPosition& position) override;
    void onTransformDone(host::UTMPosition& position) override;
    void writePanelAngles(const host::UTMPosition& position);
    void orientGraphs(const EnforcedMotionVectors& vectors);
    void showDimensionBox(std::int32_t handleKind, bool translation);
    void sendDimensionBox(const std::string& name, const std::string& id, double value);
    bool isCoordInputPanelVisible();
    void syncSelection(const host::EntityReferenceSequence& entities);
    // The region picks become the selection.
    void selectRegionPicks();
    Zyn::ZynDouble3DPoint nearestRegionPoint() const;

    // Picking helpers.
    static bool pickLocation(const host::EntityReferenceSequence& picks, float x, float y,
                             Zyn::ZynDouble3DPoint& location);
    bool takeRemotePick(const host::EntityReferenceSequence& picks, const Event& event);
    bool filterPicks(const host::EntityReferenceSequence& picks, std::uint16_t mask,
                     host::EntityReferenceSequence& kept) const;
    // The region picks of `mask`, holding one node-tie reference point alone.
    bool filterRegionPicks(const host::EntityReferenceSequence& picks, std::uint16_t mask,
                           host::EntityReferenceSequence& kept) const;
    void enterPickedRegionStage();
    void advanceFromRegions(bool applyWhenNothingToEdit);
    Zyn::ZynResult_22_3 pickInGlyphStage(const Event& event, const host::EntityReferenceSequence& picks);
    Zyn::ZynResult_22_3 pickInArrowStage(const Event& event, const host::EntityReferenceSequence& picks);
    Zyn::ZynResult_22_3 pickInTransformStage(const Event& event, const EntityList& list,
                                             const host::EntityReferenceSequence& picks);
    void showOrientationDisabled();

    // The apply work item.
    void applyWorkItem();
    using ReferenceList = Zyn::ZynSmartPointer<host::IEntityReferenceConstListInterface>;
    DataBunch applyBundle(std::vector<ReferenceList>& lists);

    std::int32_t currentStage_ = 0;
    std::int32_t selectionContextId_ = 0;
    std::uint32_t regionHighlightId_ = 0xFFFFFFFF;
    std::uint32_t remoteHighlightId_ = 0xFFFFFFFF;
    std::uint32_t tieHighlightId_ = 0xFFFFFFFF;
    HighlightColours highlightColours_;
    Zyn::ZynSmartPointer<IEnforcedMotionDataInterface> dataService_;
    Zyn::ZynSmartPointer<IModelLoadEventEntityInterface> editedLoadEvent_;
    bool tieRefPointPending_ = false;
    ForceMomentMgr preview_;
    host::EntityReferenceSequence lastPickRefs_;
    host::ForceMomentManipulator* arrowManipulator_ = nullptr;
    Zyn::ZynDouble3DPoint arrowAnchor_;
    Zyn::ZynDouble3DPoint glyphPosition_;
    bool regionStageEntered_ = false;
    bool dragActive_ = false;
    bool applyInProgress_ = false;
    TypeObservation motionObservation_;
    SessionAttachment session_;
};

}  // namespace drovek::vorla::plugin::modeling
