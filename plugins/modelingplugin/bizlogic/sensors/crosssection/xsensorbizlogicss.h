#pragma once
// The cross-section sensor tool: the user picks the bodies or meshes a sensor cuts (or takes them
// all), then places the cutting plane by typing its origin and angles, by snapping it to a picked
// edge, face or vertex, or by dragging its manipulator, while the preview shows the plane and the
// cut. Apply queues the commit, which hands the panel's bundle to the host's "CreateXSensor" (back
// in `create`) or writes it into the sensor being edited as its property "XSensorParam" (back in
// `modify`). The tool walks the stages of `XSensorStage`, each change running the actions of its
// stage table, and removes sensors and containers with one undo command. The registry keeps one
// instance under the tool's command names.

#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "framework/kernel/zynexception.h"
#include "host/api/base/databunch.h"
#include "host/api/base/entityreference.h"
#include "host/api/base/utmposition.h"
#include "host/api/gesture/gestureeventparameter.h"
#include "host/api/manipulator/utmhelper.h"
#include "host/api/parts/representations.h"
#include "host/api/sensors/crosssectionsensors.h"
#include "host/api/undo/urmodelingimpl1.h"
#include "plugins/modelingplugin/api/iw2propertychangeholderinterface.h"
#include "plugins/modelingplugin/api/ixsensordatainterface.h"
#include "plugins/modelingplugin/bizlogic/generated/xsensorbizlogicssbase.h"
#include "plugins/modelingplugin/bizlogic/previews/xsectionpreview.h"
#include "plugins/modelingplugin/bizlogic/toolkit/applycode.h"
#include "plugins/modelingplugin/bizlogic/toolkit/attachments.h"
#include "plugins/modelingplugin/bizlogic/toolkit/stagedtool.h"

namespace drovek::vorla::plugin::modeling {

enum class XSensorStage : std::int32_t {
    Inactive = 0,
    // Passing: the inputs are reset, and the tool leaves it again in the same call.
    Reset = 1,
    SelectTargets = 2,
    // The plane stages: no location yet, and the plane placed with its manipulator.
    DefinePlane = 3,
    PlacePlane = 4,
};

class XSensorBizLogicSS final : public StagedTool<generated::XSensorBizLogicSSBase>,
                                public ApplyCodeHandler<XSensorBizLogicSS> {
  public:
    using EntityList = Zyn::ZynSmartPointer<host::IEntityReferenceConstListInterface>;
    using References = host::EntityReferenceSequence;
    using Event = host::GestureEventParameter;
    using Result = Zyn::ZynResult_22_3;
    using Number = SettedFloatValueWraper;
    using SensorPointer = Zyn::ZynSmartPointer<Zyn::EOM::IEOMCrossSectionSensorInterface>;
    using Command = ZynIXSensorBizLogicInterface::Command;
    using EntityPointer = ZynIXSensorBizLogicInterface::EntityPointer;

    explicit XSensorBizLogicSS(Zyn::Framework::ZynIFactoryAccess* access);
    ~XSensorBizLogicSS() override;

    // The service's operations.
    bool isReadyToApply() override;
    Result apply() override;
    // The apply code runs the same Apply.
    Result queueApply() { return apply(); }
    Result create(const Zyn::CmdParameters& parameters, Command& command) override;
    Result remove(const appfw::IEntities& entities, Command& command) override;
    Result modify(const EntityPointer& entity, const Zyn::CmdParameters& parameters,
                  Command& command) override;
    Zyn::EOM::IEOMObjectSequence getCutCandidates(
        const Zyn::ZynSmartPointer<Zyn::EOM::IEOMScenarioInterface>& scenario) override;

    // The panel's changes, heard as the panel data's handler, run the reaction table one work item
    // later, when the panel holds the value.
    Result propertyChanged(const std::string& source, const std::string& key) override;

    // The stage buttons: 0 chooses the targets, 1 places the plane.
    std::int32_t getCurrentStage() override;
    void stageButtonPressed(std::int32_t index) override;
    void getStageMessages(Zyn::ZynSequence<std::string>& names) override;
    void getStageTooltips(Zyn::ZynSequence<std::string>& tooltips) override;
    bool isStageEnabled(std::int32_t index) override;
    bool isStagePopulated(std::int32_t index) override;
    std::string getStageTipColor(std::int32_t index) override;
    bool areStageButtonsVisible() override { return true; }
    void onStageButtonReset(std::int32_t index) override;

    // The orientation panel's client.
    void applyOrientation(bool usesCoordinateSystem) override;
    void showManipulator() override;
    void hideManipulator() override;

    bool entityChanged(std::int32_t kind, const EntityPointer& entity) override;
    using host::EntityObserver::entityChanged;

    bool isPlaneStage() const {
        return currentStage == XSensorStage::DefinePlane || currentStage == XSensorStage::PlacePlane;
    }

  private:
    // Construction and the stage table.
    void bindGestures();
    void addTransitions();
    void addReactions();
    bool isAutoApplied() const override;
    void setStage(XSensorStage next);
    // From a reset to the targets, or with every candidate taken to the plane stage.
    void restartStages(bool planeWhenAll);
    XSensorStage planeStage() const;

    // Start and end.
    Result initializeTool();
    Result finishTool();
    void attachPanelData();
    void loadSensorForEdit(const host::EntityReference& reference);
    void releaseEditedSensor();
    void dimCutCandidates();
    void restoreCandidateDisplay();
    References getCutCandidateRefs();
    // What may be cut, each part's bodies and meshes once.
    struct CandidateCollector {
        Zyn::EOM::IEOMObjectSequence candidates;
        std::set<const Zyn::EOM::IEOMPartInterface*> parts;
    };
    static bool collectScenarioParts(const Zyn::ZynSmartPointer<Zyn::EOM::IEOMScenarioInterface>& scenario,
                                     CandidateCollector& collector);
    static void collectAssemblyParts(appfw::IAssemblyRepEntityInterface& representation,
                                     CandidateCollector& collector);
    static void addPartCandidates(CandidateCollector& collector, Zyn::EOM::IEOMPartInterface& part);

    // Gestures.
    Result onEscape(const Event& event, const EntityList& picks);
    Result onAdvance(const Event& event, const EntityList& picks);
    Result onBackToTargets(const Event& event, const EntityList& picks);
    Result onPick(const Event& event, const EntityList& picks);
    Result forwardToManipulator(const Event& event, const EntityList& picks);
    Result onDragGesture(const Event& event, const EntityList& picks);
    Result onHover(const Event& event, const EntityList& picks);
    Result onPreselection(const Event& event, const References& hovered);
    Result ignoreEvent(const Event& event, const EntityList& picks);
    void pickTargets(const References& picked);
    void pickPlaneReference(const References& picked, bool placed);

    // Stage actions.
    void updateMouseInstruction();
    void notifyApplyEnable();
    void notifyStageProperties();
    void initTargetFilter();
    void initPlaneFeatureFilter();
    void selectTargets();
    void clearTargetSelection();
    void showPlaneManipulator();
    void dropManipulator();
    void highlightTargets();
    void clearPlaneStagesHighlight();
    void highlightPlaneReferences();
    void clearStageFourHighlight();
    void markPlaneReferences();
    void clearTargetHighlight();
    void resetPanelValues(bool clearTargets);
    void resetPanelPlaneValues();
    void clearHighlight(std::uint32_t index);

    // The plane, the preview and the manipulator.
    host::UTMPosition panelPosition() const;
    bool hasPanelLocation() const;
    bool hasAllPanelValues() const;
    void writePosition(const host::UTMPosition& position);
    void writePanelPlane(const Zyn::ZynDouble3DPoint& at, const host::EulerAngles& angles);
    void placePlaneFromPanel();
    void updatePlanePreview(bool moveManipulator);
    void updateHoverPreview();
    bool orientHoverArrow(const Zyn::ZynDouble3DPoint& location);
    bool applyCoordSysOrientation(host::UTMPosition& position) const;
    void setHostSelection(const References& references);
    static References filterPlaneReferences(const References& references);
    void onManipulatorPreview(const host::UTMPosition& position);
    void onManipulatorTransform(host::UTMPosition& position);

    // Panel reactions, one work item after the panel's notice.
    void handlePanelValueChanged(const std::string& sender, const std::string& key);
    void onSelectAllChanged();
    void onCoordinatesChanged();
    void onAnglesChanged();

    // Apply, creation and editing.
    Result refuseApply(const char* reason);
    static void showInformation(const icu::UnicodeString& text);
    static void showFrameworkError(const Zyn::ZynException_22& error);
    void commitPanelValues();
    DataBunch panelBundle();
    Zyn::EOM::IEOMApplicationRegionSequence buildCrossedRegions(
        const References& crossed, const Zyn::ZynSmartPointer<Zyn::EOM::IEOMObjectInterface>& owner);
    References entityRefsOfRegions(const Zyn::EOM::IEOMApplicationRegionSequence& regions);
    Zyn::EOM::IEOMObjectSequence resolveCrossedObjects(const References& crossed);
    Result placeSensorRecord(const EntityPointer& container, const EntityPointer& sensor,
                             const icu::UnicodeString& successText, Command& command);
    Command recordInModel(const EntityPointer& container, const EntityPointer& sensor);
    static void placeInActiveScenario(const EntityPointer& sensor);
    static void updateLinearStaticResults();

    XSensorStage currentStage = XSensorStage::Inactive;
    Zyn::ZynSmartPointer<IXSensorDataInterface> dataService;
    Zyn::ZynSmartPointer<IBaseEntityInterface> editedSensor;
    std::shared_ptr<host::UTMHelper> planeManipulator;
    XSectionPreview preview;
    References crossedEntities;
    References hoveredEntities;
    References planeReferences;
    std::uint32_t planeStagesHighlight = 0;
    std::uint32_t stageFourHighlight = 0;
    std::uint32_t targetHighlight = 0;
    bool skipNextPick = false;
    std::int32_t cursorX = 0;
    std::int32_t cursorY = 0;
    std::vector<std::pair<host::EntityReference, float>> displayRecords;
    bool isApplyingEdit = false;
    // The lists the last commit's bundle names, kept until the next.
    std::vector<EntityList> appliedLists_;
    // The registrations of one use of the tool, made once however often the host starts it again.
    SessionAttachment session_;
    TypeObservation sensorObservation_;
    bool started_ = false;
};

}  // namespace drovek::vorla::plugin::modeling
