#pragma once
// The point-sensor tool: the user picks the node or vertex a sensor measures at, fills the panel
// (name, channels, orientation), may turn the sensor with a rotate-only manipulator, and applies;
// the tool packs the panel's record and the region for the host's "PointSensorCreateCmd2", which
// comes back to `create` for the model's change and its undo command. The same tool edits an
// existing sensor (loaded into the panel's edit record, written back in place, or moved to another
// part through "ModifyPointSensor") and removes sensors. It walks numbered stages
// (`PointSensorStage`), each change running the actions of its stage table, and follows its panel
// through its reaction table. The registry keeps one instance under the tool's command names.

#include <cstdint>
#include <memory>
#include <string>

#include "host/api/base/entityreference.h"
#include "host/api/gesture/gestureeventparameter.h"
#include "host/api/manipulator/utmhelper.h"
#include "host/api/sensors/pointsensors.h"
#include "host/api/undo/urmodelingimpl1.h"
#include "plugins/modelingplugin/api/ipointsensordatainterface.h"
#include "plugins/modelingplugin/api/iw2propertychangeholderinterface.h"
#include "plugins/modelingplugin/bizlogic/generated/pointsensorbizlogicssbase.h"
#include "plugins/modelingplugin/bizlogic/previews/pointsensormgr.h"
#include "plugins/modelingplugin/bizlogic/toolkit/attachments.h"
#include "plugins/modelingplugin/bizlogic/toolkit/stagedtool.h"

namespace drovek::vorla::plugin::modeling {

enum PointSensorStage : std::uint32_t {
    SensorToolIdle = 0,
    SensorToolStarting = 1,
    SensorRegionPick = 2,
    SensorRegionPicked = 3,
    SensorOrienting = 4,
    SensorEditLoading = 5,
    SensorEditRestoring = 6,
};

class PointSensorBizLogicSS final : public StagedTool<generated::PointSensorBizLogicSSBase> {
  public:
    using EntityList = Zyn::ZynSmartPointer<host::IEntityReferenceConstListInterface>;
    using References = host::EntityReferenceSequence;
    using Event = host::GestureEventParameter;
    using Result = Zyn::ZynResult_22_3;

    explicit PointSensorBizLogicSS(Zyn::Framework::ZynIFactoryAccess* access);
    ~PointSensorBizLogicSS() override;

    // The service's operations.
    bool canApply() override;
    Result apply() override;
    void editPointSensor(std::uint32_t sensorId) override;
    Result create(const PointSensorPanelData& record, const RegionList& region,
                  const Zyn::CmdParameters& extendedParams, Zyn::ZynIService& entity,
                  Command& command) override;
    Result removePointSensors(const appfw::IEntities& sensors, Command& command) override;
    Result modifyPointSensor(const RegionList& target, const PointSensorPanelData& record,
                             const RegionList& region, Command& command) override;

    // The manipulator's moves, which the transform service reports: only the end of a move turns
    // the sensor.
    Result manipulatorStarted() override { return {}; }
    Result manipulatorReleased() override { return {}; }
    Result transforming(const Zyn::ZynSequence<double>& /*matrix*/) override { return {}; }
    Result transformChanged(const Zyn::ZynSequence<double>& matrix) override;
    Result stateChanged(const std::string& /*state*/) override { return {}; }
    Result modeChanged(std::int32_t /*mode*/) override { return {}; }

    // The orientation panel's client.
    void applyOrientation(bool usesCoordinateSystem) override;
    void showManipulator() override;
    void hideManipulator() override;

    // The observer of point sensors hands each change to `onPointSensorChanged`.
    bool entityChanged(std::int32_t kind, const EntityPointer& entity) override;
    using host::EntityObserver::entityChanged;

    // The preview label of the channels on: "T,X,Y,Z" and "R,X,Y,Z" parts.
    icu::UnicodeString buildChannelLabel();
    std::uint32_t stage() const { return currentStage_; }
    const References& region() const { return regionEntities_; }

  private:
    // Construction and the stage table.
    void bindGestures();
    void addTransitions();
    void addReactions();
    void setStage(std::uint32_t next);
    void moveToRegionStages();

    // Start and end.
    Result startPointSensorTool();
    Result endPointSensorTool();
    void attachPanelData();
    void releaseEditedSensor();
    bool onPointSensorChanged(std::int32_t kind, const EntityPointer& entity);
    void reloadEditedSensor(std::uint32_t sensorId);

    // Gestures.
    Result onKeyEvent(const Event& event, const EntityList& picks);
    Result onDragEvent(const Event& event, const EntityList& picks);
    Result applyOnConfirm(const Event& event, const EntityList& picks);
    Result applyOnRelease(const Event& event, const EntityList& picks);
    Result driveRegionManipulator(const Event& event, const EntityList& picks);
    Result showModifyDialogForPick(const Event& event, const EntityList& picks);
    Result selectRegion(const Event& event, const EntityList& picks);
    Result previewHover(const Event& event, const References& hovered);

    // Stage actions.
    void showStageInstruction();
    void showApplyModeInstruction();
    void announceApplyEnable();
    void enterRegionSelecting();
    void showPickableTopology();
    void hidePickableTopology();
    void syncHostSelection(const References& list);
    void clearHostSelection();
    void syncHostSelectionToRegion();
    void clearRegionEntities();
    void refreshPreview();
    void loadEditedSensor();
    void restoreEditedRegion();
    void showRegionManipulator();
    void releaseManipulator();

    // Preview.
    Result placePreviewFrame(const Zyn::ZynDouble3DPoint& point);
    void showRegionInPreview(const References& region);
    host::UTMPosition panelPosition() const;
    void onManipulatorPreview(const host::UTMPosition& position);
    void onManipulatorMoved(host::UTMPosition& position);
    void writePanelAngles(const host::EulerAngles& angles);

    // Panel reactions.
    void onApplyModeChanged();
    void onPanelAnglesChanged();
    void onChannelsChanged();

    // Apply and creation.
    Result runCreateCommand();
    Result applyPointSensorEdit();
    DataBunch panelBundle();
    bool sensorChangesPart() const;
    bool isPartReducedPostMode() const;
    bool findCommonPart(const References& references, EntityPointer& part) const;
    using SensorPointer = Zyn::ZynSmartPointer<Zyn::EOM::IEOMPointSensorInterface>;
    using RegionPointer = Zyn::ZynSmartPointer<Zyn::EOM::IEOMApplicationRegionInterface>;
    Result placeSensor(const EntityPointer& partEntity, const SensorPointer& sensor,
                       const RegionPointer& region, Zyn::ZynIService& entity, Command& command);
    static void refreshRepresentation(const EntityPointer& partEntity,
                                      Zyn::EOM::IEOMPointSensorInterface& sensor, URModelingImpl1& record);

    std::uint32_t currentStage_ = SensorToolIdle;
    bool previewBuilt_ = false;
    References regionEntities_;
    std::uint32_t highlightIndex_ = 0xFFFFFFFF;
    Zyn::ZynSmartPointer<IPointSensorDataInterface> dataService_;
    std::shared_ptr<host::UTMHelper> manipulator_;
    Zyn::ZynSmartPointer<IBaseEntityInterface> editedSensor_;
    std::uint64_t lastObjectStamp_ = 0;
    bool applyingEdit_ = false;
    PointSensorMgr preview_;
    References hoverEntities_;
    icu::UnicodeString createdSensorName_;
    std::uint32_t failureMessageId_ = 0;
    // The lists the last Apply's bundle names, kept until the next: the region, and the sensor
    // moved to another part.
    RegionList appliedRegion_;
    RegionList appliedTarget_;
    // The session and the observed type go with the tool.
    SessionAttachment session_;
    TypeObservation sensorObservation_;
    bool started_ = false;
};

}  // namespace drovek::vorla::plugin::modeling
