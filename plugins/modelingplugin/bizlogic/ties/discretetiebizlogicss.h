#pragma once
// The discrete-tie tool: the service behind the ties panel and its interactive tie tool. A node tie
// joins a reference point (a vertex, a mesh node or a typed point) to attachment points, rigidly or
// compliantly, in all or in chosen degrees of freedom; node ties of one kind on one part instance
// are gathered into a discrete tie. The user picks the attachment points, then the reference
// point, in stages that the panel's two stage buttons show; "Apply" (or, in auto-applied mode, the
// reference pick itself) runs the host's "CreateDiscreteTie", which comes back to `create` for the
// model's change and its undo command. A container opened for editing loads its ties into a working
// copy and the panel's rows; the panel's changes edit the copy, and finishing the edit sends them
// all as one "EditDiscreteTie", which comes back to `edit`. The registry files one instance under
// the tool's commands.

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "framework/bindings/zynpoint3d.h"
#include "host/api/base/databunch.h"
#include "host/api/base/entityreference.h"
#include "host/api/base/utmposition.h"
#include "host/api/connections/tierecords.h"
#include "host/api/gesture/gestureeventparameter.h"
#include "host/api/loads/discreteties.h"
#include "host/api/manipulator/utmhelper.h"
#include "host/api/panels/dataservicewrapper.h"
#include "host/api/panels/discretetiedataservice.h"
#include "host/api/tools/domainevents.h"
#include "host/api/undo/urfactory.h"
#include "host/api/utilities/modelcompare.h"
#include "plugins/modelingplugin/bizlogic/generated/discretetiebizlogicssbase.h"
#include "plugins/modelingplugin/bizlogic/previews/discretetiepreview.h"
#include "plugins/modelingplugin/bizlogic/ties/ieditdiscretebizlogic.h"
#include "plugins/modelingplugin/bizlogic/ties/tiestages.h"
#include "plugins/modelingplugin/bizlogic/ties/tieunits.h"
#include "plugins/modelingplugin/bizlogic/toolkit/highlightcolours.h"
#include "plugins/modelingplugin/bizlogic/toolkit/stagedtool.h"

namespace drovek::vorla::plugin::modeling {

class DiscreteTieBizLogicSS final
    : public StagedToolFrame<generated::DiscreteTieBizLogicSSBase>,
      public IEditDiscreteBizLogic,
      public host::DataServiceWrapper<ModelingServiceModule::IDiscreteTieDataService> {
  public:
    using EntityList = Zyn::ZynSmartPointer<host::IEntityReferenceConstListInterface>;
    using EntityPointer = ZynIDiscreteTieBizLogicInterface::EntityPointer;
    using Command = ZynIDiscreteTieBizLogicInterface::Command;
    using RepPointer = appfw::IDiscreteTieRepEntityManagerInterface::RepPointer;
    using Form = ModelingServiceModule::DiscreteTiePanelData;
    using ObjectPointer = Zyn::ZynSmartPointer<Zyn::EOM::IEOMObjectInterface>;
    // The node ties a removal takes, by their discrete tie.
    using NodeTiesByTie = std::map<ObjectPointer, std::set<ObjectPointer, EOMCompare>, EOMCompare>;

    explicit DiscreteTieBizLogicSS(Zyn::Framework::ZynIFactoryAccess* access);
    ~DiscreteTieBizLogicSS() override;
    DiscreteTieBizLogicSS(const DiscreteTieBizLogicSS&) = delete;
    DiscreteTieBizLogicSS& operator=(const DiscreteTieBizLogicSS&) = delete;

    // The tool's service.
    void firePanelEvent(std::string name) override;
    // A framework exception on the way is logged; the creation then answers failure without a
    // command, so that the command's journal takes back what was half made.
    void create(Zyn::ZynResult_22_3& result, const Zyn::CmdParameters& parameters, EntityPointer& group,
                Command& command) override;
    // Likewise: after a framework exception the edit answers failure without a command.
    void edit(Zyn::ZynResult_22_3& result, const Zyn::CmdParameters& parameters, Command& command) override;
    // A host call that raises passes on to the host's command, which then stacks nothing and puts
    // the model back.
    void remove(Zyn::ZynResult_22_3& result, const appfw::IEntities& entities, Command& command) override;
    void removeNodeTies(Zyn::ZynResult_22_3& result,
                        const Zyn::ZynSmartPointer<host::IEntityReferenceConstListInterface>& nodeTies,
                        Command& command) override;
    void handleTieNotification(const std::string& key, const Zyn::ZynAny_22_3& value) override;
    void getTieRepValue(Zyn::ZynResult_22_3& result, const Zyn::CmdParameters& parameters,
                        std::uint64_t& value) override;
    void editRep(Zyn::ZynResult_22_3& result, const Zyn::CmdParameters& parameters,
                 Command& command) override;
    void getDeletedNodeTies(appfw::IEntities& owners,
                            Zyn::ZynSequence<Zyn::ZynSequence<icu::UnicodeString>>& names) override;
    void getDeletedDiscreteTiePaths(Zyn::ZynSequence<icu::UnicodeString>& paths) override {
        paths = deletedTiePaths_;
    }
    bool isNewRepCreated() override { return newRepCreated_; }
    EntityPointer getTieGroup() override { return tieGroup_; }

    // The edit of a container's ties; a change of the model's discrete ties while it is open loads
    // the container again.
    void finishEdit() override;
    bool entityChanged(std::int32_t kind, const EntityPointer& entity, const DataBunch& data) override;
    void endEdit() override;
    // Whether any record of the working copy carries a change not yet sent.
    bool hasPendingChanges() const { return tieUnits_->hasEdits(); }
    const DiscreteTieUnits& tieUnits() const { return *tieUnits_; }
    const EntityPointer& editedTieEntity() const { return editedTie_; }
    // The names of the containers and instances above the entity, outermost first, each followed
    // by "/", then the entity's own name; `path` is left alone for no entity.
    static void getEntityPath(const EntityPointer& entity, icu::UnicodeString& path);

    // The stage buttons: the attachment points, then the reference point. The panel's press of a
    // button is the tool's `onStageButtonPressed`.
    std::int32_t getCurrentStage() override;
    void stageButtonPressed(std::int32_t index) override { onStageButtonPressed(index); }
    // In manual mode a press is queued, and the host's run of it moves to the button's stage.
    void onStageButtonPressed(std::int32_t index);
    void getStageMessages(Zyn::ZynSequence<std::string>& names) override;
    void getStageTooltips(Zyn::ZynSequence<std::string>& tooltips) override;
    bool isStageEnabled(std::int32_t index) override;
    bool isStagePopulated(std::int32_t index) override;
    std::string getStageTipColor(std::int32_t index) override;
    bool areStageButtonsVisible() override { return true; }
    void onStageButtonReset(std::int32_t index) override;

    // Whether the points make a node tie: attachment points, and a reference that is neither one
    // of them nor, facing a single attachment point, at its place; a typed point needs no reference.
    static bool validateTiePoints(const host::EntityReferenceSequence& attachments, bool hasTransformPoint,
                                  const host::EntityReferenceSequence& reference);

    // A node tie of the working copy reopened in the node-tie form, at the stage given; its
    // representation marks it as edited, and the panel asks the host to hand the view to the tool.
    void beginNodeTieEdit(const icu::UnicodeString& tieName, const icu::UnicodeString& nodeTieName,
                          ResumeStage resumeStage);

    // Selection and entity events while a container is open for editing (and no node tie is
    // reopened in the form); the running tool's undo and redo as for every tool.
    void handleEvent(std::uint64_t domainId, const Zyn::ZynEvent& event) override;
    // Whether the reference is of a node tie's type or of one of its glyphs' types.
    static bool isNodeTieEntity(const host::EntityReference& reference);

    TieStage stage() const { return stage_; }
    const host::EntityReferenceSequence& attachmentPoints() const { return attachments_; }
    const host::EntityReference& referencePoint() const { return reference_; }
    bool isCoordinateSet() const { return coordinateSet_; }
    const Zyn::ZynDouble3DPoint& coordinatePoint() const { return coordinatePoint_; }
    bool hasManipulator() const { return manipulator_ != nullptr; }
    const DiscreteTiePreview& referencePreview() const { return referencePreview_; }
    const DiscreteTiePreview& attachmentPreview() const { return attachmentPreview_; }

  private:
    bool isAutoApplied() const override { return autoApplied_; }
    using Handler = void (DiscreteTieBizLogicSS::*)();
    // A panel event's handler, run with the view waiting as the two flags say.
    struct PanelEventEntry {
        const char* name;
        Handler handler;
        bool firstWait;
        bool secondWait;
    };
    using Event = host::GestureEventParameter;
    // The node tie the form edits, while one is reopened: the records' names, where its picking
    // takes up again, whether its picks were written into its record, and whether it was opened for
    // repair (its end then ends the whole edit).
    struct ResumeRecord {
        bool active = false;
        icu::UnicodeString tieName;
        icu::UnicodeString nodeTieName;
        ResumeStage stage = ResumeStage::AttachmentPoints;
        bool applied = false;
        bool remedy = false;
        void reset() { *this = ResumeRecord(); }
    };

    // Construction.
    void bindGestures();
    void addPanelEvents();
    void addTransitions();
    void setStage(TieStage stage);
    void emptyHandler() {}

    // The panel and the host's interface.
    void sendPanelEvent(const std::string& name);
    bool readForm(Form& out);

    // Tool start and end.
    Zyn::ZynResult_22_3 startNodeTieTool();
    Zyn::ZynResult_22_3 endNodeTieTool();
    void resetNodeTieForm();

    // Node ties reopened from the panel's rows or named by the host for repair, their form filled
    // from their records, the picks written back, and their rows brought up to date at the end.
    void onModifyAttachmentId() { reopenSelectedNodeTie(ResumeStage::AttachmentPoints); }
    void onModifyReferId() { reopenSelectedNodeTie(ResumeStage::ReferencePoint); }
    void onModifyDof() { reopenSelectedNodeTie(ResumeStage::CompliantDof); }
    void reopenSelectedNodeTie(ResumeStage stage);
    void resumeNodeTieEdit();
    void refreshNodeTieData(bool fromModel);
    void fillFormFromRecord(Form& form, const NodeTieUnit& unit);
    void fillCompliantForm(Form& form, const NodeTieUnit& unit);
    void handleValuesChanged(const Zyn::CmdParameters& values);
    void openForRepair(const icu::UnicodeString& nodeTieName);
    Zyn::ZynResult_22_3 finishNodeTieEdit();
    void showReopenedPreview(const NodeTieUnit& unit, bool reparented);
    bool refreshReopenedRows(const NodeTieUnit& unit, bool reparented);
    void updateFromPicks(const Form& form,
                         const Zyn::ZynSmartPointer<Zyn::EOM::IEOMInstanceInterface>& instance);
    bool writePicksInto(NodeTieUnit& unit, const Form& form, const icu::UnicodeString& name);
    bool attachDofOfForm(const Form& form, const icu::UnicodeString& name,
                         Zyn::ZynSequence<AttachmentDof>& out) const;
    void renameReopened(const icu::UnicodeString& name);
    Zyn::ZynResult_22_3 getSelectedNodeTieRow(icu::UnicodeString& tieName, icu::UnicodeString& nodeTieName);

    // Apply, the auto-applied mode and the coordinate point.
    void onApply();
    void onAutoAppliedModeChanged();
    void onSetCoordinatePoint();
    void onDistributionChanged();
    bool needsCompliantDof(const Form& form) const;
    void highlightPicks();
    void centrePointOnPicks();

    // Creation.
    void createFromPicks();
    bool refuseWithoutDof(const Form& form);
    Zyn::CmdParameters creationParameters(const Form& form, const EntityReferenceList& attachments,
                                          const EntityReferenceList& reference) const;
    void addPerPointDofs(const Form& form, DataBunch& bundle) const;
    Zyn::ZynResult_22_3 createNodeTie(const Zyn::CmdParameters& parameters, EntityPointer& group,
                                      Command& command);
    bool findTieGroup(const EntityPointer& instance, bool& newGroup);
    RepPointer findOrMakeTie(const DataBunch& bundle, const EntityPointer& instance);
    URFactory::Record registerCreation(const RepPointer& tie, bool newGroup);

    // The stages and what each shows.
    void refreshStageButtons();
    void applyStageFilter();
    void showStageInstruction();
    void selectAttachmentPicks();
    void selectReferencePoint();
    void keepReferenceHighlight();
    void updateApplyEnabled();
    void setApplyEnabled(bool enabled);
    void setCompliantDofButtonEnabled(bool enabled);
    void disableCompliantDofButton() { setCompliantDofButtonEnabled(false); }
    void syncSelection(const host::EntityReferenceSequence& references);
    void runStageButton(std::int32_t button);
    void runStageClear(std::int32_t button);
    void clearFirstHighlight();
    void clearSecondHighlight();
    void clearSelection();
    void resetTool();
    void hideReferencePreview();
    void clearHighlightIndex(std::int32_t index);

    // Loading the edited container into the working copy and the panel, and ending its edit.
    void loadEditedTies(const host::EntityReference& edited);
    void reloadEditedTies();
    EntityPointer containerOf(const host::EntityReference& edited, icu::UnicodeString& tieName,
                              icu::UnicodeString& nodeTieName) const;
    void loadContainer(const EntityPointer& container, const icu::UnicodeString& tieName,
                       const icu::UnicodeString& nodeTieName);
    void fillTieRows(const icu::UnicodeString& selectedTie);
    void reloadUnits();
    void unmarkReps(bool endOfEdit);
    void setApplyButtonEnabled(bool enabled);
    void onNewDiscreteTie();
    void onTryClosePanel();

    // Ties deleted in the panel or named by a notification, and the model's entities deleted.
    void deleteEntities(const host::EntityReferenceSequence& entities);
    void handleDiscreteTieDeletion(bool deleteModelEntities);
    void handleNodeTieDeletion(bool deleteModelEntities);
    void onDeleteDiscreteTie();
    void onDeleteNodeTie();
    bool collectPreviewNodeTies(const Zyn::ZynAny_22_3& value,
                                std::map<icu::UnicodeString, std::vector<icu::UnicodeString>>& named);
    void deleteMovedNodeTie(const icu::UnicodeString& name, const NodeTieUnit& unit);
    void tellPanelOfRemovals(const NodeTiesByTie& byTie);
    void tellPanelOfTieRemovals(const appfw::IEntities& ties);

    // The view's selection, pre-selection and show and hide reaching the panel.
    void attachEventHandlers(bool attach);
    void onSelectionEvent(const Zyn::ZynEvent& event);
    void onEntityEvent(const Zyn::ZynEvent& event);
    void preSelectFromView(const host::EntityReferenceSequence& hovered);
    void selectFromView();
    bool locateViewNodeTie(const host::EntityReference& reference, icu::UnicodeString& tieName,
                           icu::UnicodeString& nodeTieName);
    // The model object of a node tie, or of a piece of its glyph; empty for anything else.
    static ObjectPointer getPickedTieObject(const host::EntityReference& reference);
    bool followShellCommand(const host::CommandNotification& notification);
    bool followShown(const host::EntityReferenceSequence& entities, bool shown);
    bool affectsContainer(const host::EntityReferenceSequence& entities,
                          host::EntityReferenceSequence& nodeTies) const;
    bool setAllNodeTiesShown(bool shown);
    bool setListedNodeTiesShown(const host::EntityReferenceSequence& nodeTies, bool shown);
    void refreshRowVisibility();

    // Ties shown and hidden from the panel.
    void onChangeDiscreteTieVisibility();
    void onChangeNodeTieVisibility();
    void setEntitiesShown(const host::EntityReferenceSequence& entities, bool shown, DiscreteUnit& unit);

    // The panel's highlights and hovers of ties and points in the view, and their clearing.
    enum class HoverPart { NodeTie, AttachmentPoints, ReferencePoint };
    void highlightReferences(const host::EntityReferenceSequence& references, std::uint32_t index,
                             bool clear);
    void highlightPoints(const host::EntityReferenceSequence& points, std::uint32_t index, bool clear);
    // A node tie's glyphs on its representation lit under the index, then the entities added to
    // them; or the index put out.
    void highlightRepNodeTie(const host::EntityReferenceSequence& entities,
                             const host::EntityReferenceSequence& glyphs, std::uint32_t index, bool clear);
    void selectFromPanel(const host::EntityReferenceSequence& references, bool clear);
    void highlightDiscreteTie(const icu::UnicodeString& tieName, bool pre, bool clear);
    void highlightNodeTie(const icu::UnicodeString& tieName, const icu::UnicodeString& nodeTieName, bool pre,
                          bool clear);
    void highlightAttachPoints(const icu::UnicodeString& tieName, const icu::UnicodeString& nodeTieName,
                               std::uint32_t index, bool clear);
    void highlightReferPoint(const icu::UnicodeString& tieName, const icu::UnicodeString& nodeTieName,
                             std::uint32_t index, bool clear);
    Zyn::ZynResult_22_3 getHighlightedTieRow(icu::UnicodeString& tieName);
    Zyn::ZynResult_22_3 getHighlightedNodeTieRow(icu::UnicodeString& tieName,
                                                 icu::UnicodeString& nodeTieName);
    void forEachHighlightedTie(bool clear);
    void forEachHighlightedNodeTie(bool clear);
    void hoverTie(bool clear);
    void hoverNodeTie(HoverPart part, bool clear);
    void onHighlightDiscreteTie() { forEachHighlightedTie(false); }
    void onClearHighlightDiscreteTie() { forEachHighlightedTie(true); }
    void onHighlightNodeTie() { forEachHighlightedNodeTie(false); }
    void onClearHighlightNodeTie() { forEachHighlightedNodeTie(true); }
    void onPreHighlightDiscreteTie() { hoverTie(false); }
    void onClearPreHighlightDiscreteTie() { hoverTie(true); }
    void onPreHighlightNodeTie() { hoverNodeTie(HoverPart::NodeTie, false); }
    void onClearPreHighlightNodeTie() { hoverNodeTie(HoverPart::NodeTie, true); }
    void onPreHighlightAttachPoints() { hoverNodeTie(HoverPart::AttachmentPoints, false); }
    void onClearPreHighlightAttachPoints() { hoverNodeTie(HoverPart::AttachmentPoints, true); }
    void onPreHighlightReferPoint() { hoverNodeTie(HoverPart::ReferencePoint, false); }
    void onClearPreHighlightReferPoint() { hoverNodeTie(HoverPart::ReferencePoint, true); }
    void onHighlightAttachPoint();
    void onHighlightReferencePoint();
    void onUnhighlightAttachPoint();
    void onUnhighlightReferencePoint() { onUnhighlightAttachPoint(); }
    void onClearHighlight();
    void onClearPreHighlight();

    // The panel's renames and degrees of freedom.
    void onDiscreteTieName();
    void onNodeTieName();
    void onDiscreteTieReferDoF();
    void onNodeTieReferDoF();

    // The edit of the command, within its guard.
    Zyn::ZynResult_22_3 editTies(const Zyn::CmdParameters& parameters, Command& command);

    // Committing the working copy; false when nothing could be sent.
    bool applyEditChanges();
    void noteDeletedNodeTies(
        const std::vector<Zyn::ZynSmartPointer<Zyn::EOM::IEOMNodeTieInterface>>& candidates,
        const std::set<ObjectPointer, EOMCompare>& moved, Zyn::ZynSequence<icu::UnicodeString>& paths);
    void onEditDone() { finishEdit(); }

    // The previews.
    void refreshAttachmentMarker();
    void refreshReferencePreview();
    void previewReferenceAtMouse(const Event& event, bool updateLegs);
    void previewHoverCandidate(const host::EntityReference& hovered);
    void showReferencePreviewAt(const Zyn::ZynDouble3DPoint& point);
    std::uint32_t referenceColour() const;

    // The manipulator and the coordinate input.
    void showReferenceManipulator();
    void onManipulatorMoved(const host::UTMPosition& position);
    void releaseManipulator() { manipulator_.reset(); }
    Zyn::ZynDouble3DPoint getPickLocation(const host::EntityReference& pick) const;
    // The coordinate-input panel beside the view: shown, switched or hidden by the action's name,
    // and whether it is shown.
    void requestCoordInputPanel(const std::string& action);
    bool isCoordInputPanelShown() const;
    Zyn::ZynResult_22_3 onMouseMoveSnapped(const Event& event, const EntityList& picks);
    Zyn::ZynResult_22_3 onCoordPanelSwitchEvent(const Event& event, const EntityList& picks);
    Zyn::ZynResult_22_3 onManipulatorMove(const Event& event, const EntityList& picks);
    Zyn::ZynResult_22_3 forwardToManipulator(const Event& event, const EntityList& picks);

    // The compliant degrees of freedom.
    void notifyGui(const std::string& name, const Zyn::ZynAny_22_3& value);
    void fillCompliantDofRows();
    bool rebuildCompliantRows(Form& form);
    void onBeginEditCompliantDoF();
    void onCompliantDofDone();
    void onCompliantDofCancel();

    // Picking.
    Zyn::ZynResult_22_3 onKey(const Event& event, const EntityList& picks);
    Zyn::ZynResult_22_3 onPick(const Event& event, const EntityList& picks);
    Zyn::ZynResult_22_3 onPickFinished(const Event& event, const EntityList& picks);
    Zyn::ZynResult_22_3 returnToFirstStage(const Event& event, const EntityList& picks);
    Zyn::ZynResult_22_3 onPickAdded(const Event& event, const EntityList& picks);
    Zyn::ZynResult_22_3 onMouseMove(const Event& event, const EntityList& picks);
    Zyn::ZynResult_22_3 onPreSelect(const Event& event, const EntityList& picks);
    void pickAttachmentPoints(host::EntityReferenceSequence picks);
    bool pickReferencePoint(const Event& event, host::EntityReferenceSequence& picks);
    void placeManipulatorAtPick(const Event& event, const EntityList& list,
                                const host::EntityReferenceSequence& picks);
    bool isReferenceDuplicate(const host::EntityReference& pick) const;
    bool hasReferenceEntity() const;
    bool hasReference() const { return coordinateSet_ || hasReferenceEntity(); }
    std::set<std::uint64_t> collectPickNodeIds(const host::EntityReferenceSequence& picks,
                                               bool geometryIds) const;
    static host::EntityReferenceSequence filterOutNodeTies(const host::EntityReferenceSequence& picks);
    static bool togglePick(const host::EntityReferenceSequence& current, const host::EntityReference& picked,
                           host::EntityReferenceSequence& out);

    std::int32_t selectionContextId_ = 0;
    bool autoApplied_ = true;
    bool compliantDofDone_ = false;
    TieStage stage_ = TieStage::Inactive;
    host::EntityReferenceSequence attachments_;
    host::EntityReferenceSequence compliantDofPoints_;
    host::EntityReference reference_;
    Zyn::ZynDouble3DPoint toolPoint_;
    std::int32_t firstHighlight_ = -1;
    std::int32_t secondHighlight_ = -1;
    HighlightColours highlightColours_;
    DiscreteTiePreview attachmentPreview_;
    DiscreteTiePreview referencePreview_;
    bool coordinateSet_ = false;
    std::shared_ptr<host::UTMHelper> manipulator_;
    Zyn::ZynDouble3DPoint coordinatePoint_;
    // The node id a reference on a typed point takes, and the next free id of the instance's mesh;
    // 0 until known.
    std::int64_t referenceNodeId_ = 0;
    std::int64_t nextNodeId_ = 0;
    bool newRepCreated_ = false;
    EntityPointer tieGroup_;
    Zyn::ZynDouble3DPoint mousePoint_;
    bool attachmentStage_ = false;
    bool applyEnabled_ = false;
    // Set when the tool changed the view's selection for the panel, so that the change is not
    // reported back to the panel.
    bool highlightShown_ = false;
    // The edit of a container: its working copy, the container, the previews of its node ties, the
    // rows of discrete ties added in the panel since the last load or commit, and what the last
    // commit deleted.
    std::unique_ptr<DiscreteTieUnits> tieUnits_ = std::make_unique<DiscreteTieUnits>();
    EntityPointer editedTie_;
    std::shared_ptr<DiscreteTiesPreviewMgr> tiePreviews_;
    std::vector<ModelingServiceModule::DiscreteTieRow> newTieRows_;
    Zyn::ZynSequence<RepPointer> deletedTieOwners_;
    Zyn::ZynSequence<Zyn::ZynSequence<icu::UnicodeString>> deletedNodeTieNames_;
    Zyn::ZynSequence<icu::UnicodeString> deletedTiePaths_;
    // Set when the reps changed under an open edit, so that the next load starts over; and while a
    // load waits for the end of an undo or redo.
    bool reloadEdit_ = false;
    bool reloadQueued_ = false;
    ResumeRecord resume_;
};

}  // namespace drovek::vorla::plugin::modeling
