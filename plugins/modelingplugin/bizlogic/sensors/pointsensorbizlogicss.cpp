// The point-sensor tool's frame: what its constructor binds and registers, its stage table and the
// stage setter, the channel label, and how it follows changes of the sensor it edits.

#include "plugins/modelingplugin/bizlogic/sensors/pointsensorbizlogicss.h"

#include "host/api/base/servicehelper.h"
#include "host/api/entity/entityfactory.h"
#include "host/api/keys/sensors.h"
#include "host/api/selection/selectionmanager.h"
#include "plugins/modelingplugin/api/objectorientationqueries.h"
#include "plugins/modelingplugin/api/zynibizlogicinterface.h"
#include "plugins/modelingplugin/bizlogic/observers/changekinds.h"
#include "plugins/modelingplugin/bizlogic/toolkit/changesource.h"
#include "plugins/modelingplugin/bizlogic/toolkit/interfacecast.h"

namespace drovek::vorla::plugin::modeling {

namespace {

// The order keys of the stage table: the shared ones, and the tool's own between them.
namespace order {
using stageorder::Clear;
using stageorder::Panel;
using stageorder::Plain;
using stageorder::ReleaseManipulator;
// The preview is drawn with the clearing of the stage left; the region picked is selected just
// before the stage's plain work.
inline constexpr std::int32_t Preview = Clear;
inline constexpr std::int32_t Select = Plain + 1;
}  // namespace order

using Set = StageStateSet;

Set stages(std::initializer_list<std::int32_t> list) {
    return Set(list);
}

}  // namespace

PointSensorBizLogicSS::PointSensorBizLogicSS(Zyn::Framework::ZynIFactoryAccess* access)
    : StagedTool(access), session_(this) {
    bindGestures();
    const auto selection =
        softCast<host::ISelectionManagerInterface>(host::ServiceHelper::getSelectionManager());
    if (selection) {
        (void)selection->getContextId(icu::UnicodeString(PluginNamespace));
    }
    addTransitions();
    addReactions();
}

// The session attachment, the observation and the panel subscription withdraw themselves.
PointSensorBizLogicSS::~PointSensorBizLogicSS() {
    releaseManipulator();
}

void PointSensorBizLogicSS::addTransitions() {
    auto& t = stageTable_;
    const Set regionPick = stages({SensorRegionPick});
    const Set orienting = stages({SensorOrienting});
    t.addTransition(!regionPick, regionPick,
                    StageAction::of(this, &PointSensorBizLogicSS::clearRegionEntities, order::Plain));
    t.addTransition(Set::anyState(), Set::anyState(),
                    StageAction::of(this, &PointSensorBizLogicSS::showStageInstruction, order::Panel));
    t.addTransition(Set::anyState(), Set::anyState(),
                    StageAction::of(this, &PointSensorBizLogicSS::announceApplyEnable, order::Panel));
    t.addTransition(stages({SensorRegionPicked}), !orienting,
                    StageAction::of(this, &PointSensorBizLogicSS::clearHostSelection, order::Clear));
    t.addTransition(orienting, stages({SensorRegionPicked}),
                    StageAction::of(this, &PointSensorBizLogicSS::syncHostSelectionToRegion, order::Select));
    t.addTransition(!stages({SensorRegionPick, SensorRegionPicked}),
                    stages({SensorRegionPick, SensorRegionPicked}),
                    StageAction::of(this, &PointSensorBizLogicSS::enterRegionSelecting, order::Plain));
    t.addTransition(stages({SensorToolIdle}), stages({SensorToolStarting}),
                    StageAction::of(this, &PointSensorBizLogicSS::showPickableTopology, order::Plain));
    t.addTransition(!orienting, orienting,
                    StageAction::of(this, &PointSensorBizLogicSS::showRegionManipulator, order::Plain));
    t.addTransition(Set::anyState(), stages({SensorToolIdle}),
                    StageAction::of(this, &PointSensorBizLogicSS::hidePickableTopology, order::Plain));
    t.addTransition(Set::anyState(), stages({SensorEditLoading}),
                    StageAction::of(this, &PointSensorBizLogicSS::loadEditedSensor, order::Plain));
    t.addTransition(stages({SensorEditLoading}), stages({SensorEditRestoring}),
                    StageAction::of(this, &PointSensorBizLogicSS::restoreEditedRegion, order::Plain));
    t.addTransition(!regionPick, regionPick,
                    StageAction::of(this, &PointSensorBizLogicSS::refreshPreview, order::Preview));
    t.addTransition(Set::anyState(), Set::anyState(),
                    StageAction::of(this, &PointSensorBizLogicSS::refreshPreview, order::Preview));
    t.addTransition(
        orienting, !orienting,
        StageAction::of(this, &PointSensorBizLogicSS::releaseManipulator, order::ReleaseManipulator));
}

void PointSensorBizLogicSS::setStage(std::uint32_t next) {
    stageTable_.moveTo(currentStage_, next);
}

// Where a fresh start and Escape lead: the region stages of the sensor being edited, or the pick of
// a new one.
void PointSensorBizLogicSS::moveToRegionStages() {
    if (editedSensor_) {
        setStage(SensorEditLoading);
        setStage(SensorEditRestoring);
    } else {
        setStage(SensorRegionPick);
    }
}

icu::UnicodeString PointSensorBizLogicSS::buildChannelLabel() {
    icu::UnicodeString label;
    if (!dataService_) {
        return label;
    }
    const PointSensorPanelData record = dataService_->getPointSensorData();
    const auto append = [&label](bool on, const char* part) {
        if (on) {
            label += icu::UnicodeString(label.isEmpty() ? part + 1 : part);
        }
    };
    append(record.translational, ",T");
    append(record.x, ",X");
    append(record.y, ",Y");
    append(record.z, ",Z");
    append(record.rotational, ",R");
    append(record.rx, ",X");
    append(record.ry, ",Y");
    append(record.rz, ",Z");
    return label;
}

bool PointSensorBizLogicSS::entityChanged(std::int32_t kind, const EntityPointer& entity) {
    return onPointSensorChanged(kind, entity);
}

// Only the sensor being edited matters: its removal lets it go, any other change reloads it.
bool PointSensorBizLogicSS::onPointSensorChanged(std::int32_t kind, const EntityPointer& entity) {
    const auto edited = softCast<appfw::IEntityInterface>(editedSensor_);
    if (applyingEdit_ || !edited || !entity || entity.target() != edited.target()) {
        return false;
    }
    if (kind == changekind::Removed) {
        // The sensor went to the trash: the next Apply makes a new sensor instead of writing there.
        releaseEditedSensor();
        if (dataService_) {
            dataService_->initCreationData(ToolChangeSource);
        }
        preview_.setEditingMarker(false);
        if (currentStage_ != SensorToolIdle && currentStage_ != SensorRegionPick) {
            setStage(SensorRegionPick);
        }
        return false;
    }
    if (currentStage_ != SensorToolIdle) {
        reloadEditedSensor(editedSensor_->getId());
    }
    return false;
}

// Reloads the panel and the region from the sensor unless it is unchanged since its last load.
void PointSensorBizLogicSS::reloadEditedSensor(std::uint32_t sensorId) {
    const auto entity = host::ServiceHelper::getEntityFactory()->getEntity(
        icu::UnicodeString(host::entitytype::PointSensor), sensorId);
    const auto object = softCast<Zyn::EOM::IEOMPointSensorInterface>(entity);
    if (!softCast<IPointSensorEntityInterface>(entity) || !object) {
        return;
    }
    const std::uint64_t stamp = object->getChangeStamp();
    const bool same = softCast<appfw::IEntityInterface>(editedSensor_).target() == entity.target();
    if (same && stamp == lastObjectStamp_) {
        return;
    }
    lastObjectStamp_ = stamp;
    editedSensor_ = softCast<IBaseEntityInterface>(entity);
    if (dataService_) {
        dataService_->setEditEntity(entity);
    }
    preview_.setEditingMarker(true);
    setStage(SensorEditLoading);
    setStage(SensorEditRestoring);
    orientation::recoverOrientationData(orientationclient::PointSensor, true, entity);
}

}  // namespace drovek::vorla::plugin::modeling
