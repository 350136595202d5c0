#pragma once
// The beam span tool: the user picks the edges a beam shape is to sweep along (a span per edge) and,
// for a stiffener, the plate faces it stands on, and applies, by the panel's Apply or by itself as
// soon as the picks are complete. Apply sends the panel's values and the picks to the host's
// "CreateSpan", which comes back to `createSpan`: the beam section feature makes each span, the
// beam assignment puts it on its edge, and the spans the new ones displaced go. The registry keeps
// one instance, filed under the tool's four command names; the panel's record lives in the host's
// span panel, which lends its data service to the tool.
//
// The tool stands on the staged-tool frame: its stage table and its panel's reaction table are the
// frame's. What it picked (`SpanPicks`), the manipulator of its manipulator stage
// (`SpanManipulator`) and its previews with the stiffener offsets (`SpanPreview`) are objects of
// their own; the tool's operations hand over to them.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "host/api/base/databunch.h"
#include "host/api/base/entityreference.h"
#include "host/api/display/spanpreviews.h"
#include "host/api/gesture/gestureeventparameter.h"
#include "host/api/panels/dataservicewrapper.h"
#include "host/api/panels/spandataservice.h"
#include "host/api/properties/beams.h"
#include "plugins/modelingplugin/bizlogic/generated/spanbizlogicssbase.h"
#include "plugins/modelingplugin/bizlogic/spans/spanmanipulator.h"
#include "plugins/modelingplugin/bizlogic/spans/spanpicks.h"
#include "plugins/modelingplugin/bizlogic/spans/spanpreview.h"
#include "plugins/modelingplugin/bizlogic/toolkit/attachments.h"
#include "plugins/modelingplugin/bizlogic/toolkit/stagedtool.h"

namespace drovek::vorla::plugin::modeling {
class IBeamBizLogic;
class UREditSpan;
}  // namespace drovek::vorla::plugin::modeling

namespace drovek::vorla::plugin::modeling {

// The beam section feature, filed under "CreateBeamSpan"; null without one.
IBeamBizLogic* beamSectionFeature();

// The shape at one end of a span, and whether it is drawn from a 1-D profile.
struct SpanShapeRef {
    bool isProfile1D = false;
    Zyn::ZynSmartPointer<IBeamShapeEntityInterface> shape;
};
SpanShapeRef makeSpanShapeRef(const Zyn::ZynSmartPointer<appfw::IEntityInterface>& shape);
// The shape the span has at that end (`beamkey::SpanShapeA` or `SpanShapeB`).
SpanShapeRef spanShapeRefAt(appfw::IEntityInterface& span, const char* end);

class SpanBizLogicSS final : public StagedToolFrame<generated::SpanBizLogicSSBase>,
                             public host::DataServiceWrapper<ModelingServiceModule::ISpanDataService> {
  public:
    using Result = Zyn::ZynResult_22_3;
    using References = host::EntityReferenceSequence;
    using Event = host::GestureEventParameter;
    using PanelData = ModelingServiceModule::SpanPanelData;
    using EntityPointer = Zyn::ZynSmartPointer<appfw::IEntityInterface>;
    using EntityList = Zyn::ZynSmartPointer<host::IEntityReferenceConstListInterface>;

    explicit SpanBizLogicSS(Zyn::Framework::ZynIFactoryAccess* access);
    ~SpanBizLogicSS() override;

    // A property the span panel announces: the reaction table runs what the tool does for it on the
    // panel's record, the view waiting; nothing while the tool is at rest or the panel is gone.
    void onPanelPropertyChanged(std::string name) override;
    Result createSpan(const Zyn::CmdParameters& parameters, appfw::IEntities& created,
                      Command& command) override;
    Result editSpan(const EntityPointer& span, const Zyn::CmdParameters& parameters,
                    Command& command) override;
    Result reverseSpans(const appfw::IEntities& spans, Command& command) override;
    Result regenerateSpans(const appfw::IEntities& spans, bool reverse, Command& command) override;
    Result detachSweptBodies(const appfw::IEntities& entities, Command& command) override;
    Result removeSpans(const Zyn::CmdParameters& parameters, Command& command) override;
    // Whether an end leaves a shape drawn from a 1-D profile for another kind.
    static bool leavesProfile(const SpanShapeRef& oldA, const SpanShapeRef& oldB, const SpanShapeRef& newA,
                              const SpanShapeRef& newB);
    // The span the tool edits; empty while it makes new spans.
    Zyn::ZynSmartPointer<IBeamSpanEntityInterface> getEditedSpan() const { return editedSpan_; }
    // An undo or redo of the edited span starts the tool afresh.
    using host::EntityObserver::entityChanged;
    bool entityChanged(std::int32_t kind, const EntityPointer& entity) override;
    // The span to the edges through the beam assignment, which hands back its undo command.
    Result assignSpanToEdges(const EntityPointer& span, const EntityList& edges, Command& command);
    // The span off the edges it lies on and onto these, likewise.
    Result moveSpanToEdges(const EntityPointer& span, const EntityList& edges, Command& command);

    // The stage buttons: 0 the edges, 1 the plate faces (stiffeners only). The panel's questions
    // and presses are the tool's `currentStageButton`, `onStageButtonPressed`, `getStageNames`,
    // `getTipColor` and `clearStage`.
    std::int32_t getCurrentStage() override { return currentStageButton(); }
    void stageButtonPressed(std::int32_t button) override { onStageButtonPressed(button); }
    void getStageMessages(Zyn::ZynSequence<std::string>& names) override { getStageNames(names); }
    void getStageTooltips(Zyn::ZynSequence<std::string>& tooltips) override;
    bool isStageEnabled(std::int32_t /*button*/) override { return true; }
    bool isStagePopulated(std::int32_t button) override;
    std::string getStageTipColor(std::int32_t button) override { return getTipColor(button); }
    bool areStageButtonsVisible() override { return true; }
    void onStageButtonReset(std::int32_t button) override { clearStage(button); }
    std::int32_t currentStageButton() const;
    void onStageButtonPressed(std::int32_t button);
    void getStageNames(Zyn::ZynSequence<std::string>& names) const;
    std::string getTipColor(std::int32_t button);
    void clearStage(std::int32_t button);

    // Whether the panel's values and the picks make a span: both shapes there (one shape for a
    // constant span, two of one form for a tapered one), edges picked and, for a stiffener, faces.
    bool isApplyReady() const;
    // The panel's flags; false when the panel is gone.
    bool isAutoAppliedMode() const;
    bool isStiffener() const;
    bool isTapered() const;
    // The shape entity of a shape id, of whichever kind; empty for none.
    static EntityPointer findSpanShape(std::int32_t shapeId);
    EntityPointer shapeAEntity() const;
    EntityPointer shapeBEntity() const;
    // The text of a self-intersecting sweep's status; empty for any other result.
    static icu::UnicodeString selfIntersectionMessage(const Result& result);
    // The edit's changes of the span's swept body: the body removed, or kept (rebuilt while
    // attached) or swept anew; each body command goes into the edit's command.
    static void removeSweptBody(const Zyn::ZynSmartPointer<Zyn::EOM::IEOMBeamSpanInterface>& span,
                                UREditSpan& edit);
    static Result keepSweptBody(const Zyn::ZynSmartPointer<Zyn::EOM::IEOMBeamSpanInterface>& span,
                                UREditSpan& edit);
    // Whether the shape is a numeric shape of the second type, whose span ends take no handles.
    static bool isNumericShapeType2(const EntityPointer& shape);
    // Whether the first edge lies on the first face; false when either is empty.
    static bool isEdgeOnFace(const References& edges, const References& faces);

    std::int32_t stage() const { return stage_; }

    // The previews follow the picked paths, one each, with the panel's values.
    void updatePreview();
    // A stiffener's offsets follow from its plate; with `adjustable` the centring across the plate
    // is taken too.
    void updateStiffenerOffsets(bool adjustable);

    // The manipulator on a picked handle of a span preview, and the values it moves coming back
    // into the panel.
    void setUpManipulator();
    void discardManipulator();
    void onManipulatorTransform(host::UTMPosition& position);
    void onManipulatorPreview(const Zyn::ZynSequence<double>& matrix);
    void onManipulatorTransformMatrix(Zyn::ZynSequence<double>& matrix);

  private:
    // A handler of the panel's properties gets the record of the panel it was locked from.
    using PropertyHandler = void (SpanBizLogicSS::*)(PanelData&);

    bool isAutoApplied() const override { return isAutoAppliedMode(); }

    // Construction: the gesture handlers, the panel's reaction table and the stage table.
    void bindGestures();
    void addReactions();
    PanelReactionTable::Reaction onRecord(PropertyHandler handler);
    void addStageTransitions();
    // Moves to the stage and runs the change's transitions; nothing when the stage is there already.
    void moveToStage(std::int32_t next);
    void restartStages();
    // The panel reads the property again; nothing when it is gone.
    void postPanelAction(const std::string& name) const;

    // Gestures.
    Result onToolStart();
    Result onToolEnd();
    Result onPick(const Event& event, const References& picks);
    Result onRestartKey(const Event& event, const References& picks);
    Result onAdvance(const Event& event, const References& picks);
    Result onBackToEdges(const Event& event, const References& picks);
    Result onHover(const Event& event, const References& picks);
    Result forwardToManipulator(const Event& event, const References& picks);
    Result onManipulatorEvent(const Event& event, const References& picks);
    void pickHandles(const Event& event, const References& picks);
    void pickKept(const Event& event, const References& picks);
    void pickEdges(const References& picks);
    void pickFaces(const References& picks);

    // A new pass starts from the edited span's values and paths, or, for a new span, from the
    // panel's values without a name and from no picks.
    void preparePanelRecord();
    void loadEditedSpan(PanelData& data);

    // Stages and what they show.
    void setEdgePickFilter();
    void setFacePickFilter();
    void setManipulatorPickFilter();
    void updateEdgeHighlight(bool clear);
    void updateFaceHighlight(bool clear);
    void updateApplyEnable();
    void updateAtMouseInstruction();
    void restoreSelection(const References& list);
    void refreshStageButtons();
    // The edited span is hidden while the tool runs: its preview stands for it.
    void showEditedSpan(bool show);

    // The panel's properties.
    void onAutoAppliedModeChanged(PanelData& data);
    void onIsStiffenerChanged(PanelData& data);
    void onIsTaperedChanged(PanelData& data);
    void onBeamShapeItemAChanged(PanelData& data);
    void onBeamShapeItemBChanged(PanelData& data);
    void onStiffenerAngleQuatersChanged(PanelData& data);
    void onPlateSideChanged(PanelData& data);
    void onOrientationOffsetChanged(PanelData& data);
    void onDistanceAChanged(PanelData& data);
    void onDistanceBChanged(PanelData& data);
    void onShapeChanged(PanelData& data);
    void applySpan(PanelData& data);
    void onReverseBeamSpan(PanelData& data);

    // Creation.
    Command removeDisplacedSpans(IBeamBizLogic& beams, SpanEdgeSet& edgeSet);
    void announceCreated(const appfw::IEntities& created, const icu::UnicodeString& failure);

    // Apply.
    bool askToReplaceSpans();
    bool editsTheSpanOnThePickedEdge();
    void sendSpanBundle(const DataBunch& bundle);
    // The edges travel only when they are not the edited span's own.
    DataBunch spanBundle(const PanelData& data, const EntityList& edges, const EntityList& faces) const;
    // Whether a swept body the edit leaves behind is to go; none when the user cancels.
    std::optional<bool> askToRemoveBody(const PanelData& data) const;

    std::int32_t stage_ = 0;
    SpanPicks picks_;
    SpanManipulator manipulator_{
        {[this](host::UTMPosition& position) { onManipulatorTransform(position); },
         [this](const Zyn::ZynSequence<double>& matrix) { onManipulatorPreview(matrix); },
         [this](Zyn::ZynSequence<double>& matrix) { onManipulatorTransformMatrix(matrix); }}};
    SpanPreview preview_;
    // The span the panel edits; empty while the tool makes new spans.
    Zyn::ZynSmartPointer<IBeamSpanEntityInterface> editedSpan_;
    // Set when the tool starts; the first pass without an edited span takes it.
    bool firstPass_ = false;
    // Set from an undo or redo of the edited span until the host's queue has run: the area picks
    // the undo brings back are not the user's.
    bool undoRedoGuard_ = false;
    // The spans are observed while the tool runs, for the edited one.
    TypeObservation spanObservation_;
    SessionAttachment session_{this};
};

}  // namespace drovek::vorla::plugin::modeling
