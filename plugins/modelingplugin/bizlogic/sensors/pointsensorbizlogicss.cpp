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

// Order keys of the stage table: higher runs first.
constexpr std::int32_t ManipulatorReleaseKey = 11;
constexpr std::int32_t ClearKey = 5;
constexpr std::int32_t PreviewKey = 5;
constexpr std::int32_t SelectionKey = 1;
constexpr std::int32_t PlainKey = 0;
constexpr std::int32_t PanelKey = -10;

using Set = StageStateSet;

Set stages(std::initializer_list<std::int32_t> list) {
    return Set(list);
}

}  // namespace

PointSensorBizLogicSS::PointSensorBizLogicSS(Zyn::Framework::ZynIFactoryAccess* access)
    : generated::PointSensorBizLogicSSBase(access), session_(this) {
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

StageAction PointSensorBizLogicSS::action(void (PointSensorBizLogicSS::*member)(), std::int32_t order) {
    return StageAction([this, member] { (this->*member)(); }, order);
}

void PointSensorBizLogicSS::addTransitions() {
    auto& t = stageTable_;
    const Set regionPick = stages({SensorRegionPick});
    const Set orienting = stages({SensorOrienting});
    t.addTransition(!regionPick, regionPick, StageAction([this] { regionEntities_.clear(); }, PlainKey));
    t.addTransition(Set::anyState(), Set::anyState(),
                    action(&PointSensorBizLogicSS::showStageInstruction, PanelKey));
    t.addTransition(Set::anyState(), Set::anyState(),
                    action(&PointSensorBizLogicSS::announceApplyEnable, PanelKey));
    t.addTransition(stages({SensorRegionPicked}), !orienting,
                    StageAction([this] { syncHostSelection({}); }, ClearKey));
    t.addTransition(orienting, stages({SensorRegionPicked}),
                    StageAction([this] { syncHostSelection(regionEntities_); }, SelectionKey));
    t.addTransition(!stages({SensorRegionPick, SensorRegionPicked}),
                    stages({SensorRegionPick, SensorRegionPicked}),
                    action(&PointSensorBizLogicSS::enterRegionSelecting, PlainKey));
    t.addTransition(stages({SensorToolIdle}), stages({SensorToolStarting}),
                    action(&PointSensorBizLogicSS::showPickableTopology, PlainKey));
    t.addTransition(!orienting, orienting, action(&PointSensorBizLogicSS::showRegionManipulator, PlainKey));
    t.addTransition(Set::anyState(), stages({SensorToolIdle}),
                    action(&PointSensorBizLogicSS::hidePickableTopology, PlainKey));
    t.addTransition(Set::anyState(), stages({SensorEditLoading}),
                    action(&PointSensorBizLogicSS::loadEditedSensor, PlainKey));
    t.addTransition(stages({SensorEditLoading}), stages({SensorEditRestoring}),
                    action(&PointSensorBizLogicSS::restoreEditedRegion, PlainKey));
    t.addTransition(!regionPick, regionPick, action(&PointSensorBizLogicSS::refreshPreview, PreviewKey));
    t.addTransition(Set::anyState(), Set::anyState(),
                    action(&PointSensorBizLogicSS::refreshPreview, PreviewKey));
    t.addTransition(orienting, !orienting,
                    action(&PointSensorBizLogicSS::releaseManipulator, ManipulatorReleaseKey));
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
