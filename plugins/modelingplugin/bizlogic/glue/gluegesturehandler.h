#pragma once
// The glue tool: permanent glue between touching objects of an assembly. The user picks part
// instances, bodies or meshes; the tool turns the picks into glue candidates (the displayed solid
// and sheet bodies and the meshes that stand for no body), groups them by the top-level instance
// that owns them, asks whether glue that exists between them is updated, and runs the host's
// command "CreateGlueEx" with its own parameters. The command comes back to `createFromParams`,
// which finds the touching pairs within the pair tolerance, builds one glue patch per pair within
// the patch tolerance under the glue group of the pair's instance, and hands back one undo command.
//
// With the panel's lightning bolt on, every pick is glued at once when it can be; with it off,
// picks only give hints and the confirming click glues them. The registry keeps one tool, filed
// under "CreateGlueGestureCmd", for every activation.

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "framework/bindings/settedfloatvalue.h"
#include "framework/bindings/zynsequence.h"
#include "framework/kernel/zynresult.h"
#include "host/api/base/entityreference.h"
#include "host/api/commands/cmdhelper.h"
#include "host/api/connections/gluecalculation.h"
#include "host/api/geometry/geomtopo.h"
#include "host/api/gesture/gestureeventparameter.h"
#include "host/api/keys/glue.h"
#include "host/api/mesh/continuousmesh.h"
#include "host/api/model/entity.h"
#include "host/api/panels/gluekeys.h"
#include "host/api/selection/selectfilter.h"
#include "host/api/undo/urfactory.h"
#include "plugins/modelingplugin/api/ibizlogic.h"
#include "plugins/modelingplugin/api/igluegesturehandler.h"
#include "plugins/modelingplugin/bizlogic/gesture/gestureeventhandlerimpl.h"
#include "plugins/modelingplugin/bizlogic/toolkit/attachments.h"
#include "plugins/modelingplugin/bizlogic/toolkit/guidcompare.h"

namespace drovek::vorla::plugin::modeling {

// The panel's values and the command's entries.
namespace gluekey {
inline constexpr const char* LightingBolt = host::panelkey::glue::LightingBolt;
inline constexpr const char* PairTolerance = host::panelkey::glue::PairTolerance;
inline constexpr const char* PatchTolerance = host::panelkey::glue::PatchTolerance;
inline constexpr const char* UseMinimumPatchTolerance = host::panelkey::glue::UseMinimumPatchTolerance;
inline constexpr const char* Parameters = host::gluecommandkey::Parameters;
inline constexpr const char* SelectedList = "selectedList";
inline constexpr const char* AbsoluteTolerance = "absTolerance";
inline constexpr const char* PatchToleranceEntry = "expTolerance";
inline constexpr const char* UpdateExisting = "updateExistedGluePatch";
}  // namespace gluekey

// What the tool lets the user pick, by the host's filter types.
inline constexpr std::array GlueFilterTypes{
    host::SelectFilterType::AnyBody,          host::SelectFilterType::SheetBody,
    host::SelectFilterType::FacetSheetBody,   host::SelectFilterType::GeneralBody,
    host::SelectFilterType::FacetGeneralBody, host::SelectFilterType::SolidBody,
    host::SelectFilterType::Mesh2D,           host::SelectFilterType::Mesh3D};

// How the view lights the glue selection: in scope 0, adding to what it lights (mode 4).
namespace gluehighlight {
inline constexpr std::int32_t Scope = 0;
inline constexpr std::int32_t Mode = 4;
}  // namespace gluehighlight

// Whether the candidates can be glued: ready once they form an instance group.
namespace gluestate {
inline constexpr std::uint8_t NotReady = 0;
inline constexpr std::uint8_t Ready = 2;
}  // namespace gluestate

// The icons of the instruction at the mouse.
namespace glueicon {
inline constexpr const char* Instruction = "icon_cat_connections.png";
inline constexpr const char* Warning = "sim_status_executed_warning.png";
inline constexpr const char* Failed = "sim_status_executed_failed.png";
}  // namespace glueicon

// The texts of the tool, by their numeric ids.
namespace gluemsg {
inline constexpr unsigned SectionRefused = 130009;
inline constexpr unsigned NoPartner = 130011;
inline constexpr unsigned InstructionConfirmed = 130012;
inline constexpr unsigned PairsNotFound = 130013;
inline constexpr unsigned PatchesAcrossAGap = 130015;
inline constexpr unsigned Workflow = 130017;
inline constexpr unsigned StepConfirmed = 130018;
inline constexpr unsigned Ready = 130019;
inline constexpr unsigned NotStartedAtMouse = 130024;
inline constexpr unsigned NoPartnerAtMouse = 130039;
inline constexpr unsigned NoPartnerMessage = 130041;
inline constexpr unsigned NotStarted = 130043;
inline constexpr unsigned SectionRefusedMessage = 130046;
inline constexpr unsigned SectionRefusedAtMouse = 130048;
inline constexpr unsigned NothingSelected = 130051;
inline constexpr unsigned BoltOn = 130052;
inline constexpr unsigned BoltOff = 130053;
inline constexpr unsigned ExistingQuestion = 130059;
inline constexpr unsigned UpdateButton = 130060;
inline constexpr unsigned KeepButton = 130061;
inline constexpr unsigned OnlyUpdated = 130066;
inline constexpr unsigned NothingGlued = 130067;
inline constexpr unsigned NothingGluedUpdated = 130069;
inline constexpr unsigned PartlyGlued = 130070;
inline constexpr unsigned PartlyGluedUpdated = 130072;
inline constexpr unsigned AllGlued = 130073;
inline constexpr unsigned AllGluedUpdated = 130075;
inline constexpr unsigned Cancelled = 130076;
inline constexpr unsigned StepImmediate = 130077;
inline constexpr unsigned InstructionImmediate = 130078;
inline constexpr unsigned OneObjectConfirmed = 130079;
inline constexpr unsigned OneObjectImmediate = 130080;
inline constexpr unsigned SeveralPicked = 130081;
inline constexpr unsigned GroupName = 130084;
}  // namespace gluemsg

class GlueGestureHandler : public GestureEventHandlerImpl,
                           public host::ICmdParams,
                           public IBizlogic,
                           public IGlueGestureHandler {
  public:
    using Entities = host::EntityReferenceSequence;
    using Event = host::GestureEventParameter;
    using ReferenceSet = std::set<host::EntityReference>;
    using InstanceGroups = std::map<host::EntityReference, ReferenceSet>;
    using EntityPointer = Zyn::ZynSmartPointer<appfw::IEntityInterface>;
    // The meshes without a body of each part, by the part's persistent id.
    using OrphanMeshes = std::map<Zyn::EOM::PersistentId, ReferenceSet, GUIDCompare>;

    GlueGestureHandler();
    // Withdraws the view's events from a tool that goes while it runs.
    ~GlueGestureHandler() override = default;

    // The parameters of "CreateGlueEx": the selection and tolerances under one entry.
    Zyn::CmdParameters getCmdParams() override;
    std::string getCmdName() override { return host::commandname::CreateGlueEx; }

    Zyn::ZynResult_22_3 create(Zyn::ZynResult_22_3& result, const EntityList& entities,
                               const SettedFloatValue& pairTolerance, const SettedFloatValue& patchTolerance,
                               appfw::IEntities& created, bool updateExisting, Command& outCommand) override;
    Zyn::ZynResult_22_3 createFromParams(Zyn::ZynResult_22_3& result, const Zyn::CmdParameters& parameters,
                                         appfw::IEntities& created, Command& outCommand) override;
    void reset() override;
    // The selection refresh the host asks for when the user changes the selection outside the
    // view: the tool's selection follows the host's.
    void refreshSelection() override;
    void customAction() override { refreshSelection(); }

    // The references of `in` whose type is one of the glue pick types, in order.
    static void applyPickFilter(const Entities& in, Entities& out);
    static void keepEntitiesOfTypes(const Zyn::ZynSequence<std::uint32_t>& types, const Entities& in,
                                    Entities& out);

    // What a run counted and recorded, for the report and for tests.
    std::uint64_t newPairCount() const { return newPairCount_; }
    std::uint64_t gluedPairCount() const { return gluedPairCount_; }
    std::uint64_t updatedGlueCount() const { return updatedGlueCount_; }
    std::uint64_t gluedObjectCount() const { return gluedObjectCount_; }
    const ReferenceSet& glueCandidates() const { return glueCandidates_; }
    const ReferenceSet& selectedEntities() const { return selectedEntities_; }
    bool lightingBoltMode() const { return lightingBoltMode_; }

  private:
    // Candidates.
    void updateGlueCandidates(const Entities& picks);
    void collectGlueCandidates(const Entities& picks);
    void collectOfPartInstance(const host::EntityReference& pick, ReferenceSet& picked,
                               OrphanMeshes& orphanMeshes);
    static void keepOneOfOverlappingMeshes(const OrphanMeshes& orphanMeshes, ReferenceSet& picked);
    void highlight(const host::EntityReference& reference);
    // A body or mesh picked by its part names the part: the reference is turned to the part's
    // first object, keeping its type and piece, so that the view lights what it shows.
    static void substituteRepresentation(host::EntityReference& reference);
    // The persistent id of a body's continuous mesh (of shells, else of solids), or none.
    static std::optional<Zyn::EOM::PersistentId> meshOfBody(const host::GeomTopo& body);
    // The continuous mesh a mesh of a part stands for: the first one it holds, else the mesh itself
    // as one piece (the tools' meshes hold none); empty for an object that is no mesh.
    static host::ContinuousMeshPointer continuousMeshOf(const Zyn::ZynIService& mesh);

  public:
    // The candidates grouped by the top-level instance that owns them; groups of one are dropped.
    static InstanceGroups groupByTopInstance(const Entities& entities);
    static EntityPointer getTopInstance(const host::EntityReference& entity);

  private:
    // Gluing.
    void detectGluePairs(const Entities& group, const SettedFloatValue& pairTolerance,
                         std::vector<host::GlueDetectionResult>& pairs);
    void dropGluedPairs(bool updateExisting, appfw::IEntities& toUpdate);
    void buildGluePatch(const host::GlueDetectionResult& pair, const SettedFloatValue& patchTolerance,
                        appfw::IEntities& created);
    bool countPatchOutcome(const host::GlueDetectionResult& pair, std::int32_t status);
    void linkGluePatch(const host::GlueDetectionResult& pair, const EntityPointer& group,
                       const Zyn::ZynSmartPointer<Zyn::EOM::IEOMGlueRepInterface>& representation,
                       appfw::IEntities& created);
    EntityPointer getOrCreateGlueGroup(const host::GlueDetectionResult& pair, appfw::IEntities& created);
    void showCreated(const appfw::IEntities& created, appfw::IEntities& callerList);
    static URFactory::Record recordCreation(const appfw::IEntities& created);
    static void recordGlueObjects(const appfw::IEntities& created, URModelingImpl1& record);
    static void updateExistingGlue(const appfw::IEntities& toUpdate, const SettedFloatValue& pairTolerance,
                                   const SettedFloatValue& patchTolerance, URModelingImpl1& record);

    // The existing-glue question and the report.
    Zyn::ZynResult_22_3 confirmExistingGluePatches(const SettedFloatValue& pairTolerance);

  public:
    static std::uint32_t countExistingGluePatches(const Entities& group,
                                                  const SettedFloatValue& pairTolerance);

  private:
    void reportGlueResult(bool executed) const;
    void reportNotExecuted() const;
    void reportExecuted() const;

    // Picks.
    Zyn::ZynResult_22_3 processPicks(const Entities& picks);
    void updateSelection(const Entities& picks);
    bool rejectIncompleteSelection(const Entities& picks);
    static bool hasSeveralGlueObjects(const host::EntityReference& entity);
    void clearRunState();

    // Events.
    Zyn::ZynResult_22_3 onToolStart();
    Zyn::ZynResult_22_3 onToolCancel();
    Zyn::ZynResult_22_3 onToolFinish();
    Zyn::ZynResult_22_3 onCommandPicks(const Event& event, const EntityList& picks);
    Zyn::ZynResult_22_3 onConfirmPicks(const Event& event, const EntityList& picks);
    Zyn::ZynResult_22_3 onPicksChanged(const Event& event, const EntityList& picks);
    Zyn::ZynResult_22_3 onKeyEvent(const Event& event, const EntityList& picks);
    Zyn::ZynResult_22_3 onSelectionHint(const Event& event, const EntityList& picks);
    Zyn::ZynResult_22_3 onPicksInBoltMode(const Event& event, const EntityList& picks);
    Zyn::ZynResult_22_3 onLightingBoltChanged(const std::string& key, const Zyn::ZynAny_22_3& value);
    void setupPickFilter() const;
    void showModeInstruction() const;
    unsigned modeInstruction() const;
    SettedFloatValue cachedTolerance(const std::string& key) const;

    std::uint8_t glueReadyState_ = gluestate::NotReady;
    std::int32_t lastKeyCode_ = -1;
    bool lightingBoltMode_ = true;
    host::GlueSectionAssignmentHelper sectionHelper_;
    bool updateExistedGluePatch_ = false;
    ReferenceSet glueCandidates_;
    ReferenceSet selectedEntities_;
    std::set<unsigned> warningMessageIds_;
    std::set<unsigned> failureMessageIds_;
    std::uint64_t newPairCount_ = 0;
    std::uint64_t gluedPairCount_ = 0;
    std::uint64_t updatedGlueCount_ = 0;
    std::uint64_t gluedObjectCount_ = 0;
    // Patches made across a gap and marked for review: glue the pair counts leave out.
    std::uint64_t markedPatchCount_ = 0;
    bool pickedOnce_ = false;
    Zyn::ZynSequence<std::uint32_t> pickTargetTypes_;
    Entities highlightEntities_;
    std::vector<host::GlueDetectionResult> pairRecords_;
    GuiEventRegistration guiEvents_;
    // The selection the last command was sent with: its parameters name the list without holding
    // it, so the tool holds it until the next command.
    Zyn::ZynSmartPointer<host::IEntityReferenceConstListInterface> commandSelection_;
};

}  // namespace drovek::vorla::plugin::modeling
