#pragma once
// The point-mass tool: the user places a mass with inertia at a picked node, vertex or tie reference
// point, or at the centre of picked geometry (single selection), or attaches it to picked regions
// and places it at a location (dual selection), turns it with its transform manipulator, and applies,
// by the panel's Apply or by itself as soon as the picks are complete. A live spider shows the lines
// from the location to the attachment points. Apply queues the bundle of the panel and the picks for
// the host's "CreatePointMassAndInertia2", which comes back to `create`, or writes it into the point
// mass being edited. The trash bin hands the tool's point masses to `recycle` and `restore`. The
// registry keeps one instance and files it under the tool's five command names; the panel's values
// live in `PointMassDataSS`.

#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "host/api/base/utmposition.h"
#include "host/api/commands/ientitycreator.h"
#include "host/api/connections/pointmasses.h"
#include "host/api/display/previewglyph.h"
#include "host/api/display/previewrecords.h"
#include "host/api/gesture/gestureeventparameter.h"
#include "host/api/manipulator/modelingmanipulator.h"
#include "host/api/observers/entityobserver.h"
#include "plugins/modelingplugin/api/ibizlogic.h"
#include "plugins/modelingplugin/api/iextendrecyclebizlogic.h"
#include "plugins/modelingplugin/api/ipointmassdatainterface.h"
#include "plugins/modelingplugin/api/iw2coordinputpaneldsinterface.h"
#include "plugins/modelingplugin/api/iw2propertychangeholderinterface.h"
#include "plugins/modelingplugin/bizlogic/generated/pointmassbizlogicssbase.h"
#include "plugins/modelingplugin/bizlogic/gesture/gestureeventhandlerimpl.h"
#include "plugins/modelingplugin/bizlogic/pointmasses/pointmassstages.h"
#include "plugins/modelingplugin/bizlogic/previews/glyphstyle.h"
#include "plugins/modelingplugin/bizlogic/toolkit/attachments.h"

namespace drovek::vorla::plugin::modeling {

// The tool's side of its transform manipulator: the edit it hands over, and the manipulator's moves.
class IPointMassUTMHandler : public IManipulatorMoveHandler {
  public:
    virtual Zyn::CmdParameters buildEditParameters() = 0;

  protected:
    ~IPointMassUTMHandler() = default;
};

class PointMassBizLogicSS final : public generated::PointMassBizLogicSSBase,
                                  public GestureEventHandlerImpl,
                                  public IBizlogic,
                                  public IExtendRecycleBizlogic,
                                  public host::EntityObserver,
                                  public IPointMassUTMHandler,
                                  public host::IEntityCreator {
  public:
    using References = host::EntityReferenceSequence;
    using Event = host::GestureEventParameter;
    using Result = Zyn::ZynResult_22_3;
    using EntityList = Zyn::ZynSmartPointer<host::IEntityReferenceConstListInterface>;
    using EntityPointer = Zyn::ZynSmartPointer<appfw::IEntityInterface>;
    using Command = Zyn::ZynSmartPointer<appfw::IURCommandInterface>;
    using Points = Zyn::ZynSequence<Zyn::ZynFloat3DPoint>;

    explicit PointMassBizLogicSS(Zyn::Framework::ZynIFactoryAccess* access);
    ~PointMassBizLogicSS() override;

    // The service's operations.
    bool isApplyEnabled() override;
    Result applyFromPanel() override;
    Result create(const PointMassParamData& mass, const EntityList& attachmentList,
                  const PointMassRemoteParam& remote, const Zyn::CmdParameters& extended,
                  appfw::IEntities& outEntities, Command& outCommand) override;
    // The host's creator hands its bundle here, and gets the point mass back.
    Zyn::ZynIService createEntity(const DataBunch& bundle, Command& command) override;

    Result propertyChanged(const std::string& source, const std::string& key) override;
    using GestureEventHandlerImpl::propertyChanged;

    // The stage buttons: 0 the regions, 1 the location.
    std::int32_t getCurrentStage() override { return activeStageButton_; }
    void stageButtonPressed(std::int32_t button) override;
    void getStageMessages(Zyn::ZynSequence<std::string>& names) override;
    void getStageTooltips(Zyn::ZynSequence<std::string>& tooltips) override { tooltips = {}; }
    bool isStageEnabled(std::int32_t button) override;
    bool isStagePopulated(std::int32_t button) override;
    void stageButtonsShown() override {}
    std::int32_t isAutoMode() override { return autoAppliedMode_ ? 1 : 0; }
    std::string getStageTipColor(std::int32_t button) override;
    bool areStageButtonsVisible() override { return true; }
    void onStageButtonReset(std::int32_t button) override { clearStage(button); }
    void clearStage(std::int32_t button);

    // The orientation panel's client.
    void applyOrientation(bool integCoordSysOff) override { applyCoordSysChoice(integCoordSysOff); }
    void showManipulator() override {}
    void hideManipulator() override {}

    bool entityChanged(std::int32_t kind, const EntityPointer& entity) override;
    using host::EntityObserver::entityChanged;

    Result recycle(const appfw::IEntities& entities, icu::UnicodeString& trashKey) override;
    Result restore(const icu::UnicodeString& trashKey) override;

    Zyn::CmdParameters buildEditParameters() override;
    void manipulatorMoved(const Zyn::ZynDouble3DPoint& position, const host::Matrix3& matrix) override;

    // Readable state.
    std::int32_t currentStage() const { return currentStage_; }
    std::int32_t selectionMode() const { return selectionMode_; }
    std::int32_t locationKind() const { return locationKind_; }
    const Zyn::ZynDouble3DPoint& location() const { return location_; }
    const References& attachmentRegions() const { return attachmentRegions_; }
    const References& locationRefs() const { return locationRefs_; }
    Zyn::ZynSmartPointer<IModelingManipulatorEntityInterface> getManipulatorEntity() const {
        return manipulatorEntity_;
    }
    const Zyn::ZynSmartPointer<host::IDisplay3DPreviewAdapterInterface>& spiderPreview() const {
        return spiderPreview_;
    }
    // The entity type ids of the pick type set of a mask, in the order of its bits.
    static Zyn::ZynSequence<std::uint32_t> entityTypeSet(std::uint32_t mask);
    static host::Matrix3 eulerToMatrix(const SettedFloatValueWraper& alpha,
                                       const SettedFloatValueWraper& beta,
                                       const SettedFloatValueWraper& gamma);

  private:
    // Handlers and start, end and editing.
    void bindHandlers();
    Result startPointMassTool();
    Result clearToolInput();
    Result leavePointMassTool();
    void attachToDataService();
    Result resetToolState();
    void loadEditedPointMass();
    void beginEditOf(const host::EntityReference& reference);
    void letGoOfRemovedPointMass();
    void resetPicks();

    // Gestures.
    Result handleKey(const Event& event, const References& picks);
    void resetToFirstStage();
    Result resetToFirstStageOnUndo();
    Result openCoordInput(const Event& event, const References& picks);
    Result applyCoordValue(const std::string& key, const Zyn::ZynAny_22_3& value);
    Result applyCreationOption(const std::string& key, const Zyn::ZynAny_22_3& value);
    Result forwardToManipulator(const Event& event, const References& picks);
    Result forwardIfManipulatorShown(const Event& event, const References& picks);
    bool manipulatorShown();
    void takeManipulatorPlacement();

    // Stages.
    Result confirmStage(const Event& event, const References& picks);
    void enterOrientationStage();
    void moveToLocationStage();
    bool enterDualLocationStage();
    Result confirmWithManipulator(const Event& event, const References& picks);
    void enterDualOrientationStage();
    Result finishStage(const Event& event, const References& picks);
    Result previewPick(const Event& event, const References& hovered);
    bool adoptSelection();
    void showHoverPreview(const References& hovered);
    // The lines a hover shows: to the candidates' attachment points from the centre of the centres;
    // drawn already when the stage needs no centre.
    struct HoverLines {
        References candidates;
        References centres;
        bool drawn = false;
    };
    HoverLines singleHoverLines(const References& hovered, std::uint32_t hoverColour);
    HoverLines dualHoverLines(const References& hovered, std::uint32_t hoverColour, bool regions);
    void drawHoverSpider(const HoverLines& lines, std::uint32_t hoverColour);
    Result filterTiePicks(const Event& event, const References& picks);
    Result stepBack(const Event& event, const References& picks);
    bool stepBackOneStage(Zyn::ZynSequence<std::uint32_t>& types, References& reselect);
    void showStage(std::int32_t next, std::int32_t activeButton);
    void hideManipulatorAs(std::int32_t mode);
    void orientAgain();
    void applyCoordSysChoice(bool integCoordSysOff);
    void reselectEntities(const References& list);
    void syncSelection(const References& list);
    Result alignMarkerToCoordSys(const Zyn::ZynDouble3DPoint& point);
    void showMarkerAt(const Zyn::ZynDouble3DPoint& point);
    void placeManipulator(std::int32_t mode);

    // Picks.
    void processStagePicks(const Event& event, const References& picks);
    void reportRejectedPicks();
    bool evaluateStagePicks(const References& picks);
    bool takeAttachmentPicks(const References& kept);
    bool takeSingleLocation();
    bool takeDualLocation(const References& kept);
    bool picksOnOnePart(const References& picks);
    Zyn::ZynDouble3DPoint pickCentre(const References& picks) const;
    Points collectAttachmentPoints(const References& picks) const;

    // Panel.
    void announceProperty(const char* key);
    void refreshPanelState();
    void applyStageFilter();
    void applyStagePickMode();
    void clearToolHighlights(bool all);
    bool showHideCoordInputPanel(const char* action);
    void writeOrientationToPanel(const host::Matrix3& matrix);
    Result checkCreationInputs();

    // The view's highlights and selection.
    void removeHighlightType(std::uint32_t type);
    void removeHighlightTypes(const Zyn::ZynSequence<std::uint32_t>& types);
    void highlightSelectionAs(std::uint32_t type);
    void highlightEntities(const References& references, std::uint32_t type);
    void selectInHost(const References& references);
    References currentSelection() const;

    // Preview.
    void updateSpiderPreview(const Zyn::ZynFloat3DPoint& centre, const Points& endPoints,
                             std::uint32_t colour, bool remove);
    void removeSpider() { updateSpiderPreview({}, {}, 0, true); }
    void buildSpider(const Points& all, std::uint32_t colour);
    void updateSpiderInPlace(const Points& all, std::uint32_t colour);
    static void setSpiderAttributes(host::ZynI3DAttributesAdapterInterface& attributes, std::uint32_t colour);

    // Apply and creation.
    void applyPointMass();
    void queueEdit();
    void queueCreation();
    void resetAfterCreation();
    void applyQueuedBundle(const DataBunch& bundle);
    static Zyn::CmdParameters orientationParameters(const std::string& clientKind, bool withAngles,
                                                    const PointMassPanelData& data);
    void buildAttachmentRegions(const References& picks, const EntityPointer& owner,
                                Zyn::EOM::IEOMObjectSequence& out);
    EntityPointer findAttachmentOwner(const References& regionPicks, const PointMassRemoteParam& remote);
    Zyn::ZynSmartPointer<Zyn::EOM::IEOMRegionInterface> buildLocationRegion(
        const PointMassRemoteParam& remote, const EntityPointer& owner, bool pointFlag);
    EntityPointer getPointMassContainer(const EntityPointer& owner, appfw::IEntities& created, bool& existed);
    void recycleCreatedObjects(appfw::IEntities& entities, Zyn::EOM::IEOMObjectSequence& objects);
    void placeInContainer(const Zyn::ZynSmartPointer<IPointMassEntityInterface>& entity,
                          const Zyn::ZynSmartPointer<Zyn::EOM::IEOMPointMassInertiaInterface>& pointMass,
                          const Zyn::ZynSmartPointer<IPointMassContainerEntityInterface>& container);
    void orientPointMass(IPointMassEntityInterface& entity,
                         Zyn::EOM::IEOMPointMassInertiaInterface& pointMass, const PointMassParamData& mass,
                         const Zyn::CmdParameters& extended);
    Command creationCommand(const appfw::IEntities& created, const appfw::IEntities& outEntities,
                            const Zyn::EOM::IEOMObjectSequence& regenerate);

    Zyn::ZynSequence<std::uint32_t> stageFilterTypes_;
    bool autoAppliedMode_ = false;
    std::int32_t selectionMode_ = pointmass::selection::Single;
    std::int32_t currentStage_ = pointmass::stage::Regions;
    References attachmentRegions_;
    References locationRefs_;
    std::int32_t locationKind_ = pointmass::location::None;
    Zyn::ZynDouble3DPoint location_;
    host::Matrix3 orientation_ = host::UTMPosition().getMatrix3();
    std::set<int> problems_;
    host::PreviewGlyph* previewGlyph_ = nullptr;
    std::unique_ptr<host::PointMassPreviewMarkerAdapter> previewMarker_;
    bool previewBuilt_ = false;
    Zyn::ZynSmartPointer<IPointMassEntityInterface> editedPointMass_;
    bool refPointUnset_ = false;
    Zyn::ZynSmartPointer<IModelingManipulatorEntityInterface> manipulatorEntity_;
    bool isEditing_ = false;
    std::int32_t activeStageButton_ = pointmass::button::Regions;
    Zyn::ZynSmartPointer<IPointMassDataInterface> dataService_;
    Zyn::ZynSmartPointer<IW2PropertyChangeHolderInterface> propertyHolder_;
    Zyn::ZynSmartPointer<IW2CoordInputPanelDSInterface> coordInput_;
    Zyn::ZynSmartPointer<host::IDisplay3DPreviewAdapterInterface> spiderPreview_;
    // The number of end points the spider was drawn with, which an update in place must keep.
    std::size_t spiderEndPoints_ = 0;
    bool isApplyingEdit_ = false;
    PropertyChangeSubscription panelSubscription_;
    // The reference lists of the last edit's parameters.
    std::vector<EntityList> editLists_;
    // Between the start of a use of the tool and its end.
    bool running_ = false;
};

}  // namespace drovek::vorla::plugin::modeling
