#pragma once
// The auto-thickness tool: measures how thick the solids around meshed mid-surfaces are along the
// mid-surfaces' normals, and gives the mid-surfaces shell sections of that thickness and offset,
// one constant section per group of equal values or one section whose values vary per element.
// The registry keeps one object under all the tool's command names, on which the host's commands
// run its operations; each operation keeps what it changed for `takeUndoCommand`. The host's
// gesture "CommonThicknessGesture" makes a new object for each interactive use: the user picks
// mid-surfaces and their solids, or one mid face with its top and bottom faces, stage by stage,
// and the last stage runs the assignment command on the registry's object and reports what it did.

#include <cstdint>
#include <limits>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "framework/bindings/zynsequence.h"
#include "framework/kernel/zynresult.h"
#include "host/api/base/entityreference.h"
#include "host/api/display/colordatamap.h"
#include "host/api/display/renderstyles.h"
#include "host/api/geometry/geomtopo.h"
#include "host/api/geometry/thicknessqueries.h"
#include "host/api/gesture/gestureeventparameter.h"
#include "host/api/observers/entityobserver.h"
#include "host/api/panels/sectionview.h"
#include "host/api/panels/uielement.h"
#include "host/api/panels/uiupdatemanager.h"
#include "host/api/properties/properties.h"
#include "host/api/properties/sectionthickness.h"
#include "host/api/session/sessionmanager.h"
#include "plugins/modelingplugin/api/iautothicknessbizlogic.h"
#include "plugins/modelingplugin/api/ibizlogic.h"
#include "plugins/modelingplugin/bizlogic/gesture/gestureeventhandlerimpl.h"
#include "plugins/modelingplugin/bizlogic/thickness/thicknessgroups.h"
#include "plugins/modelingplugin/bizlogic/thickness/thicknessstages.h"
#include "plugins/modelingplugin/bizlogic/thickness/urautothickness.h"
#include "plugins/modelingplugin/bizlogic/thicknessdisplay/thicknessdisplay.h"
#include "plugins/modelingplugin/bizlogic/toolkit/interfacecast.h"

namespace drovek::vorla::plugin::modeling {

// Faces painted in one colour, red, green and blue from 0 to 1.
struct FaceColorRecord {
    host::EntityReferenceSequence faces;
    Zyn::ZynFloat3DPoint color;
};

class AutoThicknessBizlogic : public GestureEventHandlerImpl,
                              public IBizlogic,
                              public IAutoThicknessBizlogic,
                              public host::ISessionObserver,
                              public host::EntityObserver,
                              public host::UIUpdateProxy {
  public:
    using Event = host::GestureEventParameter;
    using References = host::EntityReferenceSequence;
    using Result = Zyn::ZynResult_22_3;

    // The status of an assignment whose sheets meet no solid face on one side.
    static constexpr std::int32_t NoOppositeFace = host::TevkIThicknessQueryInterface::NoOppositeFace;
    // The message an assignment reports when it found no face pair to measure.
    static constexpr std::int32_t NoFacePair = thickness::text::NoFacePair;
    // The bound of a range that has seen no value.
    static constexpr double NoRange = std::numeric_limits<float>::max();

    AutoThicknessBizlogic();
    // Withdraws what the constructor registered with the host.
    ~AutoThicknessBizlogic() override;
    AutoThicknessBizlogic(const AutoThicknessBizlogic&) = delete;
    AutoThicknessBizlogic& operator=(const AutoThicknessBizlogic&) = delete;

    Zyn::ZynResult_22_3 autoAssign(const AutoAssignData& request) override;
    Zyn::ZynResult_22_3 semiAutoAssign(const SemiAutoAssignData& request) override;
    Zyn::ZynResult_22_3 editFaceSection(const host::EntityReference& face,
                                        const host::EntityReference& section,
                                        const DataBunch& attributes) override;
    Zyn::ZynResult_22_3 assignSectionToFaces(const EntityListPointer& faces,
                                             const SettedFloatValue& thickness) override;
    Zyn::ZynResult_22_3 recalculateThickness(const host::EntityReference& face,
                                             const host::EntityReference& section,
                                             const DataBunch& attributes) override;
    Zyn::ZynResult_22_3 recalculateEditFace() override;
    Zyn::ZynResult_22_3 recalculateSections(const EntityListPointer& sections) override;
    Zyn::ZynResult_22_3 assignFacePairGroups(const FacePairRecords& updatedPairs,
                                             const FacePairRecords& storedPairs, double tolerance) override;
    Zyn::ZynSmartPointer<appfw::IURCommandInterface> takeUndoCommand() override;
    void showThicknessDisplay(Zyn::ZynResult_22_3& result, bool on) override;
    void updateDisplayFaces() override;
    Zyn::ZynResult_22_3 redisplayThickness(std::int32_t type) override;
    Zyn::ZynResult_22_3 buildShellSideSurface(std::int32_t firstId, std::int32_t sheetId, bool topSide,
                                              std::int32_t unused, std::int32_t& firstOut,
                                              std::int32_t& secondOut) override;
    // The geometry and mesh views finished an update: a colouring that waited for one is drawn.
    // After an undo or redo the contour is drawn again from the model.
    void handleEvent(std::uint64_t domainId, const Zyn::ZynEvent& event) override;

    // The host's notifications: the session changed, a shell section changed, and the refresh of
    // the section views.
    void sessionChanged(std::int32_t change) override;
    bool entityChanged(std::int32_t kind,
                       const Zyn::ZynSmartPointer<appfw::IEntityInterface>& entity) override;
    using host::EntityObserver::entityChanged;
    void refresh(const std::string& key) override;

    // What the last assignment did: sheets attempted, failed and clamped to the largest thickness,
    // its outcome, and the sheets it measured.
    std::int32_t pairTotal() const { return pairTotal_; }
    std::int32_t pairFailed() const { return pairFailed_; }
    std::int32_t pairWarnings() const { return pairWarnings_; }
    const Zyn::ZynResult_22_3& lastResult() const { return lastResult_; }
    const std::vector<AutoThickData>& measuredData() const { return measuredData_; }
    bool sameSelection() const { return sameSelection_; }

    // The interactive state: the stage, and the picks of each stage.
    thickness::ThicknessStage stage() const { return stage_; }
    const std::vector<host::EntityReference>& midSurfaceRefs() const { return midSurfaceRefs_; }
    const std::vector<host::EntityReference>& solidRefs() const { return solidRefs_; }
    const host::EntityReference& midFaceRef() const { return midFaceRef_; }
    const std::vector<host::EntityReference>& topFaceRefs() const { return topFaceRefs_; }
    const std::vector<host::EntityReference>& bottomFaceRefs() const { return bottomFaceRefs_; }
    bool pairRestored() const { return pairRestored_; }
    double bodyTransparency() const { return bodyTransparency_; }

    // The element of that name in the edit container of the tool's panel; empty when the panel or
    // the element is missing. A value reaches an element through its value object.
    using PanelElement = Zyn::ZynSmartPointer<host::IUIElementInterface>;
    static PanelElement findEditPanelElement(const char* name);
    static void setPanelElementValue(const PanelElement& element, const Zyn::ZynAny_22_3& value);
    // A number box shows a number, or its blank text over the value `kept`.
    static void showNumber(const PanelElement& box, const SettedFloatValue& value);
    static void showBlank(const PanelElement& box, const Zyn::ZynAny_22_3& kept);

  private:
    void bindHandlers();
    void registerWithHost();

    // Starting, restarting and leaving.
    Result startTool();
    Result restartSelection();
    Result onMethodChanged(const std::string& key, const Zyn::ZynAny_22_3& value);
    Result exitTool();
    Result acceptOnly(const std::string& key, const Zyn::ZynAny_22_3& value);
    void setUpMidSurfacePicking();
    void setUpMidFacePicking(const char* filterName);
    void forgetPicks();
    void emptyMidFace();
    void tellStageHasPicks(bool has) const;
    bool isSectionViewShown() const;
    // The section view hears that the tool starts and ends, and, when the tool ends while its
    // contour shows there, that the thickness display mode is left.
    void publishSectionViewEvent(bool starting);
    static void publishThicknessExit();
    void restoreBodyTransparency();
    static void drawHighlightsOver(bool over);

    // The stages.
    Result onStageDone(const Event& event, const References& picks);
    Result onStageClick(const Event& event, const References& picks);
    Result onStageBack(const Event& event, const References& picks);
    void completeStage(bool picksPresent, bool clearOnEmpty);
    void acceptMidSurfaces(const References& picks);
    void acceptSolidBodies(const References& picks);
    void acceptMidFace();
    void leaveTopFaceStage(bool back);
    void leaveBottomFaceStage(bool back);
    void enterSolidStage();
    void enterFacePairStage(thickness::ThicknessStage next);
    void restoreStoredPair(Zyn::ZynSequence<FaceColorRecord>& colours);
    void showPopUp(int textId) const;

    // Picks, hover and keys.
    Result onKey(const Event& event, const References& picks);
    Result onEmptyClick(const Event& event, const References& picks);
    Result onSelect(const Event& event, const References& picks);
    Result onSelectionFeedback(const Event& event, const References& picks);
    Result onHover(const Event& event, const References& picks);
    Result onEntityEnter(const Event& event, const References& picks);
    Result onEntityLeave(const Event& event, const References& picks);
    void pickMidSurfaces(const References& picks);
    // The solids of the automatic method: a body that encloses no volume is refused.
    void pickSolidBodies(const References& picks);
    Result isRefusedBody(std::int32_t entityId, bool& refused);
    Result unhighlightBodies(const References& bodies);
    Result pickFacePairFaces(const References& picks);
    static std::int64_t indexOfReference(const std::vector<host::EntityReference>& list,
                                         const host::EntityReference& reference);

    // Applying.
    void applyAutoAssign();
    void applySemiAutoAssign();
    AutoAssignData autoAssignRequest() const;
    SemiAutoAssignData semiAutoAssignRequest() const;
    void reportAutoAssign(const AutoThicknessBizlogic& run);
    void reportSemiAutoAssign(const AutoThicknessBizlogic& run);
    AutoThicknessBizlogic& commandObject();
    static bool hasAssignedMeshedFace(const AutoAssignData& request);
    static bool isFaceSectionAssigned(std::int32_t faceId);

    // What the view shows of the picks.
    void buildColorMap();
    void colorBodies(const References& bodies);
    void paintFaces(const Zyn::ZynSequence<FaceColorRecord>& records, References& painted);
    void highlightFaces(std::int32_t state, const std::vector<host::EntityReference>& faces);
    void setSolidTransparency(double value, bool remember);
    void showSheetBodies(bool show);
    void showSolidBodies(bool show);
    static void showBodies(References& bodies, bool show);
    void clearPickHighlights();
    void erasePaintedFaceSet(References& painted);
    void selectInHost(const std::vector<host::EntityReference>& references);
    static void collectBodyRefs();
    void faceKeysToRefs(const Zyn::ZynSequence<std::string>& keys, std::vector<host::EntityReference>& out);
    // Appends the faces the keys name to `faces`, keeping what it holds.
    static void appendFacesOfKeys(const Zyn::ZynSequence<std::string>& keys,
                                  std::vector<host::EntityReference>& faces);

    // How the view draws the model while the tool runs: the render mode of bodies and the view's
    // styles, recorded level by level and put back newest first; a partial restore stops at a
    // marked level.
    void applyRenderMode(const References& refs, std::int32_t mode, host::RenderStyleLevel& level);
    static void restoreRenderStyles(host::RenderStyleStack& stack, bool all);
    void applyThicknessRenderStyles();
    void applyStartRenderStyles();
    void pushPickingRenderStyles();
    static void collectDisplayBodyIds(Zyn::ZynSequence<std::int32_t>& ids);

    // The edit panel of one face, and the values typed into it.
    struct FaceSection {
        Zyn::ZynSmartPointer<IShellSectionPropertyEntityInterface> entity;
        Zyn::ZynSmartPointer<Zyn::EOM::IEOMShellSectionPropertyInterface> shell;
        Zyn::ZynSmartPointer<Zyn::EOM::IEOMShellThicknessInterface> kept;
    };
    static FaceSection sectionOfFace(const host::EntityReference& face);
    static void showEditPanelWithPairs(const host::EntityReference& face);
    static void showEditPanelPlain(const host::EntityReference& face);
    static void refreshEditPanel(const host::EntityReference& face);
    static bool hasFacePairData(const host::EntityReference& face);
    Result editHoveredFace(const Event& event);
    Result onThicknessChanged(const std::string& key, const Zyn::ZynAny_22_3& value);
    Result onOffsetChanged(const std::string& key, const Zyn::ZynAny_22_3& value);
    Result onMaxThicknessChanged(const std::string& key, const Zyn::ZynAny_22_3& value);
    Result onApproachChanged(const std::string& key, const Zyn::ZynAny_22_3& value);
    // The section of the edited face when the tool measured that face; none, said why, otherwise.
    Zyn::ZynSmartPointer<IShellSectionPropertyEntityInterface> measuredEditSection() const;
    void giveThicknessToBareFace(const SettedFloatValue& typed);
    static void showEditedOffset(const Zyn::ZynSmartPointer<IShellSectionPropertyEntityInterface>& section);
    host::EntityReference displayReferenceOfEditFace() const;
    void refreshFaceThickness(const host::EntityReference& face);

    // The thickness display of the display's bodies and sheets, the display menu's button and the
    // mesh-face toggle.
    void gatherDisplayFaces();
    void showThicknessOfDisplayBodies();
    void showThicknessInRange(bool recompute);
    void collectSheetFaces(std::int32_t unused, host::GeometryObjectSequence& meshFaces,
                           host::GeometryObjectSequence& plainFaces) const;
    static void setShowThicknessButtonChecked(bool checked);
    void toggleMeshFaces(bool on);

    // The colouring of what the last assignment measured.
    void showMeasuredThickness(const AutoThicknessBizlogic& run);
    void colourMeasuredData(bool withFaces);

    // The colour legend and the edit panel.
    void refreshColorRange(bool publish);
    void hideEditPanel(const char* itemKey);
    // The contour drawn again from the sections the model holds now, after an undo or redo or a
    // section's removal.
    void showThicknessOfTheModel();
    void resetRange();

    // Empties the pending change record and the counters, as every operation that changes
    // sections starts.
    void beginOperation();
    Zyn::ZynResult_22_3 prepareFacePairs(const AutoAssignData& request);
    void measurePendingSheets(const AutoAssignData& request);
    bool measureSheet(AutoThickData& record, const AutoAssignData& request);
    bool measureFacePair(AutoThickData& record, const SemiAutoAssignData& request);
    // The request's one mid face and its top and bottom faces, taken as the picks and into the
    // record; false without exactly one mid face.
    bool takeFacePair(const SemiAutoAssignData& request, AutoThickData& record);
    // The request's face pair measured into `measuredData_`, counted as attempted and, when its
    // measurement fails, as failed.
    bool measureRequestedPair(const SemiAutoAssignData& request);
    // The face pair measured again and written into the section that holds it alone.
    Zyn::ZynResult_22_3 recalculateFacePair(const SemiAutoAssignData& request);
    void reportRecalculation(bool failed);
    // Why a section's faces were not all measured: a face without its mesh, or else a face whose
    // stored pair is gone or could not be measured.
    struct MeasuredFaces {
        bool meshMissing = false;
    };
    // How the listed sections of a whole recalculation fared.
    struct SectionCount {
        std::int32_t listed = 0;
        std::int32_t skipped = 0;
        std::int32_t meshFailures = 0;
        std::int32_t withoutFaces = 0;
        std::int32_t updated() const { return listed - skipped - meshFailures - withoutFaces; }
        // A section none of whose faces could be measured took no new value. It counts once, so
        // that it takes no other section off the updated count.
        void notUpdated(bool withoutAnyFace, const MeasuredFaces& measured);
    };
    // One listed section measured again and written; false when it could not be written, and the
    // whole recalculation then fails.
    bool recalculateSection(const host::EntityReference& reference, SectionCount& count);
    MeasuredFaces measureSectionFaces(const std::vector<host::GeomTopo>& faces,
                                      const host::SectionFacePairs::CollectionPointer& collection,
                                      SemiAutoAssignData& request, std::vector<AutoThickData>& records);
    void rewriteSectionMean(const Zyn::ZynSmartPointer<IBaseEntityInterface>& section,
                            std::vector<AutoThickData>& records, bool useOffset);
    void orderByPendingSheets();
    bool isSameSelection() const;
    Zyn::ZynResult_22_3 splitFaceSection(const host::EntityReference& face,
                                         const Zyn::ZynSmartPointer<IBaseEntityInterface>& section,
                                         const DataBunch& attributes, bool variable);
    void createSections(const AutoAssignData& request, const std::vector<ThicknessGroup>& groups);

    // The pending change record.
    SectionEntities createdSections_;
    SectionEntities editedSections_;
    std::shared_ptr<ThicknessPacking> thicknessPacking_;
    URCommands assignCommands_;

    thickness::ThicknessStage stage_ = thickness::ThicknessStage::Idle;
    std::vector<host::EntityReference> midSurfaceRefs_;
    std::vector<host::EntityReference> solidRefs_;
    host::EntityReference midFaceRef_;
    std::vector<host::EntityReference> topFaceRefs_;
    std::vector<host::EntityReference> bottomFaceRefs_;
    bool pairRestored_ = false;
    host::EntityReference hoveredFaceRef_;
    host::EntityReference editFaceRef_;
    ThicknessDisplay thicknessDisplay_;
    // The range the colouring shows, widened by each colouring: thickness (or the solid form) and
    // offset. Reset, the offsets have no range and the largest thickness is 0.
    double maxThickness_ = 0.0;
    double minThickness_ = NoRange;
    double maxThicknessType1_ = -NoRange;
    double minThicknessType1_ = NoRange;
    Zyn::ZynSmartPointer<IBaseEntityInterface> editSection_;
    std::map<host::EntityReference, float> savedBodyTransparency_;
    double bodyTransparency_ = -1.0;
    Zyn::ZynSmartPointer<host::ZynIColorDataMapAdapterInterface> colorMap_;
    std::vector<Zyn::ZynFloat3DPoint> colorBands_;
    References paintedFaceSet1_;
    References paintedFaceSet2_;
    Zyn::ZynSmartPointer<host::ZynISectionViewInterface> sectionView_;
    // What the tool's start changed of how the view draws the model, put back when it is left.
    host::RenderStyleStack toolRenderStyleStack_;
    // The solid bodies the thickness display works on, by topology id.
    Zyn::ZynSequence<std::int32_t> displayBodyIds_;

    std::int32_t pairTotal_ = 0;
    std::int32_t pairFailed_ = 0;
    std::int32_t pairWarnings_ = 0;
    Zyn::ZynResult_22_3 lastResult_;

    host::TevkLongList pendingSheetIds_;
    host::TevkLongList pendingBodyIds_;
    host::TevkLongList lastSheetIds_;
    host::TevkLongList lastBodyIds_;
    bool sameSelection_ = true;
    Zyn::ZynSequence<host::PendingFacePair> pendingFacePairs_;
    std::vector<AutoThickData> measuredData_;
};

}  // namespace drovek::vorla::plugin::modeling
