#pragma once
// The coordinate-system tool: the panel in which the user makes a rectangular, cylindrical or
// spherical coordinate system, or edits one, while placing it in the view. It walks through its
// stages (the origin, then the transform manipulator on the system; an axis and a plane point for
// a system oriented by picks), keeps the panel's record and stage buttons in step, previews the
// system, and on Apply runs the host's "CreateCoordinateSystem" or "EditCoordinateSystem", which
// come back to its model operations for the change and its undo command. It also tells the
// orientation panel when the model's systems change. The registry files one instance under the
// tool's command names.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/bindings/zynsmartpointer.h"
#include "host/api/base/entityreference.h"
#include "host/api/coordinates/coordinatesystems.h"
#include "host/api/display/highlightmanager.h"
#include "host/api/gesture/gestureeventparameter.h"
#include "host/api/manipulator/utmhelper.h"
#include "host/api/observers/entityobserver.h"
#include "host/api/panels/coordinatesystemdataservice.h"
#include "host/api/panels/dataservicewrapper.h"
#include "host/api/session/sessionmanager.h"
#include "plugins/modelingplugin/api/ibizlogic.h"
#include "plugins/modelingplugin/bizlogic/coordinates/coordinatestageinput.h"
#include "plugins/modelingplugin/bizlogic/generated/coordinatesystembizlogicssbase.h"
#include "plugins/modelingplugin/bizlogic/previews/orientedpointmgr.h"
#include "plugins/modelingplugin/bizlogic/toolkit/attachments.h"
#include "plugins/modelingplugin/bizlogic/toolkit/highlightcolours.h"
#include "plugins/modelingplugin/bizlogic/toolkit/stagedtool.h"

namespace drovek::vorla::plugin::modeling {

enum class CoordinateToolStage : std::int32_t {
    Inactive = 0,
    Reset = 1,
    OriginStage = 2,
    AxisPointStage = 3,
    PlanePointStage = 4,
    ManipulatorStage = 5,
};

class CoordinateSystemBizLogicSS final
    : public StagedToolFrame<generated::CoordinateSystemBizLogicSSBase>,
      public host::DataServiceWrapper<ModelingServiceModule::ICoordinateSystemDataService> {
  public:
    using Record = ModelingServiceModule::CoordinateSystemPanelRecord;
    using EntityList = Zyn::ZynSmartPointer<host::IEntityReferenceConstListInterface>;
    using EntityPointer = Zyn::ZynSmartPointer<appfw::IEntityInterface>;

    explicit CoordinateSystemBizLogicSS(Zyn::Framework::ZynIFactoryAccess* access);
    ~CoordinateSystemBizLogicSS() override;

    // While notifications are off (an import makes systems), the systems' changes tell the
    // orientation panel nothing; when they come back on, the panel reads its list once if the
    // systems it lists have changed in between.
    void setChangeNotification(bool enable) override;
    bool changeNotification() const { return notifyOnChange_; }
    // The panel's record names the value the user changed: the reaction table runs what the tool
    // does for it, while the tool runs.
    void onPanelValueChanged(std::string name) override;

    // Framework exceptions on the way are logged and answered as failure without a command; the
    // failed command's journal scope then takes back what was half made.
    void create(Zyn::ZynResult_22_3& result, const Zyn::CmdParameters& parameters, appfw::IEntities& entities,
                Command& command) override;
    void edit(Zyn::ZynResult_22_3& result, const EntityPointer& entity, const Zyn::CmdParameters& parameters,
              Command& command) override;
    void remove(Zyn::ZynResult_22_3& result, const appfw::IEntities& entities, Command& command) override;

    // The stage buttons: origin, axis point, plane point.
    std::int32_t getCurrentStage() override;
    void stageButtonPressed(std::int32_t index) override;
    void getStageMessages(Zyn::ZynSequence<std::string>& names) override;
    void getStageTooltips(Zyn::ZynSequence<std::string>& tooltips) override;
    bool isStageEnabled(std::int32_t /*index*/) override { return true; }
    bool isStagePopulated(std::int32_t index) override;
    std::string getStageTipColor(std::int32_t index) override;
    bool areStageButtonsVisible() override { return true; }

    bool entityChanged(std::int32_t kind, const EntityPointer& entity) override;
    using host::EntityObserver::entityChanged;

    CoordinateToolStage stage() const { return stage_; }
    const CoordinateStageInput& origin() const { return origin_; }
    const EntityPointer& editedEntity() const { return editedEntity_; }
    const CoordinateSystemMgr& preview() const { return preview_; }
    bool hasManipulator() const { return manipulator_ != nullptr; }

  private:
    bool isAutoApplied() const override;

    // Construction and tool start and end.
    void addTransitions();
    void addReactions();
    // A reaction that runs a handler of the panel's values on the panel's record, the view waiting.
    PanelReactionTable::Reaction onRecord(void (CoordinateSystemBizLogicSS::*handler)(Record&));
    Zyn::ZynResult_22_3 activate();
    Zyn::ZynResult_22_3 deactivate();
    Zyn::ZynResult_22_3 noGesture();
    void editEntity(const host::EntityReference& reference);
    void setEditedEntity(const host::EntityReference& reference);
    void refreshEditedNode(bool flag);

    // The stages.
    void setStage(CoordinateToolStage stage);
    void refreshMouseInstruction();
    void updateTypeIcon();
    void updateCursor();
    void setStagePickFilter(CoordinateToolStage stage);
    void notifyStageButtons();
    void syncSelection(const host::EntityReferenceSequence& picks);
    void updateApplyEnable();
    bool isParamReady() const;
    void loadPanel();
    void showHideCoordInputPanel(const std::string& op);
    void notifyPanel(const char* name);
    CoordinateStageInput* stageInput(std::int32_t index);

    // The panel's values.
    void onAutoAppliedMode(Record& record);
    void onType(Record& record);
    void onOrientationType(Record& record);
    void onEulerAngle(Record& record);
    void onPointInput(Record& record);
    void applyCommand(Record& record);
    // True, and the user is told, when an undo took the edited system out of the model.
    bool editedSystemIsGone(const Record& record) const;

    // Placement in the view.
    Zyn::ZynResult_22_3 onEscapeKey(const host::GestureEventParameter& event, const EntityList& entities);
    Zyn::ZynResult_22_3 onDragEvent(const host::GestureEventParameter& event, const EntityList& entities);
    Zyn::ZynResult_22_3 onHandleDrag(const host::GestureEventParameter& event, const EntityList& entities);
    Zyn::ZynResult_22_3 continueTransform(const host::GestureEventParameter& event,
                                          const EntityList& entities);
    Zyn::ZynResult_22_3 nextStage(const host::GestureEventParameter& event, const EntityList& entities);
    Zyn::ZynResult_22_3 previousStage(const host::GestureEventParameter& event, const EntityList& entities);
    Zyn::ZynResult_22_3 onMouseMove(const host::GestureEventParameter& event, const EntityList& entities);
    Zyn::ZynResult_22_3 onHoverList(const host::GestureEventParameter& event,
                                    const host::EntityReferenceSequence& entities);
    Zyn::ZynResult_22_3 onPick(const host::GestureEventParameter& event, const EntityList& entities);
    Zyn::ZynResult_22_3 onCoordInputToggle(const host::GestureEventParameter& event,
                                           const EntityList& entities);
    Zyn::ZynResult_22_3 noGestureWithSequence(const host::GestureEventParameter& event,
                                              const host::EntityReferenceSequence& entities);
    void pickOrigin(const host::GestureEventParameter& event, const host::EntityReferenceSequence& picks);
    void pickOnManipulator(const host::GestureEventParameter& event, const EntityList& entities,
                           const host::EntityReferenceSequence& picks);
    bool takeStagePoint(CoordinateStageInput& input, const host::GestureEventParameter& event,
                        const host::EntityReferenceSequence& geometry);
    void updatePreview();

    // A system oriented by points: its axis and plane points and the frame they give.
    CoordinateStageInput* orientationPointInput();
    void pickOrientationPoint(const host::GestureEventParameter& event,
                              const host::EntityReferenceSequence& picks);
    void typeOrientationPoint(CoordinateStageInput& input, const Zyn::ZynDouble3DPoint& point);
    void orientationPointTaken();
    // The frame of the points given so far; none before the origin and the axis point, nor when
    // they give no frame. With `needsPlanePoint` none before the plane point either.
    std::optional<host::UTMPosition> pointsFrame(bool needsPlanePoint) const;
    void previewByPoints();
    // A point in the plane of the first two axes of a system turned by `angles` at `origin`.
    static Zyn::ZynDouble3DPoint planePointOf(const Zyn::ZynDouble3DPoint& origin,
                                              const host::EulerAngleSet& angles);
    void showPreviewAt(const host::UTMPosition& position, std::uint32_t colour, bool setVisible);
    void showManipulator();
    void releaseManipulator();
    // The view names the axes of the systems it draws while the tool places a system.
    static void setDisplaySwitch(bool on);
    void onManipulatorPreview(const host::UTMPosition& position);
    void onManipulatorTransform(host::UTMPosition& position);
    void storeAngles(Record& record, const Zyn::ZynDouble3DPoint& angles, bool zeroRule);
    Zyn::ZynDouble3DPoint orient(const Record& record, const host::EntityReference& reference,
                                 const Zyn::ZynDouble3DPoint& point, bool usePoint,
                                 host::UTMPosition& position) const;

    // Has the orientation panel read the model's systems again.
    static void refreshOrientationList();

    // The model operations behind create, edit and remove.
    Zyn::ZynResult_22_3 createSystem(const Zyn::CmdParameters& parameters, appfw::IEntities& entities,
                                     Command& command);
    static Zyn::ZynResult_22_3 editSystem(const EntityPointer& entity, const Zyn::CmdParameters& parameters,
                                          Command& command);
    static Zyn::ZynResult_22_3 removeSystems(const appfw::IEntities& entities, Command& command);

    CoordinateToolStage stage_ = CoordinateToolStage::Inactive;
    CoordinateStageInput origin_;
    CoordinateStageInput axisPoint_;
    CoordinateStageInput planePoint_;
    std::uint32_t originHighlight_ = host::HighlightManager::NoIndex;
    std::uint32_t axisHighlight_ = host::HighlightManager::NoIndex;
    std::uint32_t planeHighlight_ = host::HighlightManager::NoIndex;
    HighlightColours highlightColours_;
    std::int32_t selectionClientId_ = 0;
    std::shared_ptr<host::UTMHelper> manipulator_;
    CoordinateSystemMgr preview_;
    host::EntityReferenceSequence hovered_;
    EntityPointer editedEntity_;
    bool notifyOnChange_ = true;
    // The systems listed when notifications went off.
    std::vector<host::ListedCoordinateSystem> listedWhileOff_;
    SessionAttachment session_;
    TypeObservation cartesianObservation_;
    TypeObservation cylindricalObservation_;
    TypeObservation sphericalObservation_;
};

}  // namespace drovek::vorla::plugin::modeling
