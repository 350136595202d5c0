// What the point-sensor tool does with sensors that exist: the modify dialog of a picked sensor,
// opening one for editing (its values to the panel, its region to the picks), moving it to another part as
// one undo step, and removing sensors with the point-sensor groups they leave empty.

#include <map>
#include <optional>

#include "host/api/base/pluginhelper.h"
#include "host/api/base/servicehelper.h"
#include "host/api/browser/modelbrowserhelper.h"
#include "host/api/commands/cmdinvoker.h"
#include "host/api/coordinates/coordinatesystems.h"
#include "host/api/entity/entityfactory.h"
#include "host/api/entity/trashbin.h"
#include "host/api/gesture/guiexecutive.h"
#include "host/api/keys/sensors.h"
#include "host/api/loads/regions.h"
#include "host/api/panels/pointsensorkeys.h"
#include "host/api/tools/entconvert.h"
#include "host/api/undo/urfactory.h"
#include "host/api/undo/ursequence.h"
#include "plugins/modelingplugin/bizlogic/coordinates/coordisysreparentingbizlogic.h"
#include "plugins/modelingplugin/bizlogic/sensors/pointsensorbizlogicss.h"
#include "plugins/modelingplugin/bizlogic/toolkit/interfacecast.h"

namespace drovek::vorla::plugin::modeling {

namespace {

constexpr const char16_t* RemovalLabel = u"Remove Point Sensors";
constexpr const char16_t* CoordinatesLabel = u"UR Coords";
// A sensor's glyphs take eight ids each.
constexpr unsigned GlyphIdBits = 3;
constexpr const char* ModifyDialogEntities = "entities";

}  // namespace

// The sensor a pick names: a sensor itself, or the sensor of one of its glyphs, whose ids follow on
// from the sensor's (eight per sensor, from 8n + 1).
std::optional<host::EntityReference> sensorOfPick(const host::EntityReferenceSequence& picks) {
    const std::uint64_t sensorType =
        host::EntityTypeID(icu::UnicodeString(host::entitytype::PointSensor)).typeID();
    const std::uint64_t glyphType =
        host::EntityTypeID(icu::UnicodeString(host::sensortype::PointSensorGlyph)).typeID();
    for (const auto& pick : picks) {
        if (pick.typeId() == sensorType) {
            return pick;
        }
        if (pick.typeId() == glyphType) {
            const auto first = static_cast<std::uint64_t>(pick.objectId() - 1) >> GlyphIdBits;
            return host::EntityReference(sensorType, static_cast<std::int64_t>(first), 0, pick.service());
        }
    }
    return std::nullopt;
}

PointSensorBizLogicSS::Result PointSensorBizLogicSS::showModifyDialogForPick(const Event& /*event*/,
                                                                             const EntityList& picks) {
    const auto sensor = sensorOfPick(host::EntConvert::toEntRefSeq(picks));
    if (!sensor) {
        return {};
    }
    const auto list =
        strictCast<host::IEntityReferenceConstListInterface>(host::EntConvert::toEntRefList({*sensor}));
    if (const auto executive =
            softCast<host::ZynIGuiExecutiveInterface>(host::ServiceHelper::getGuiExeutive())) {
        (void)executive->notify(host::commandname::ExitPointMassCommand, Zyn::ZynAny_22_3());
    }
    DataBunch parameters;
    parameters.setValue(ModifyDialogEntities, list);
    (void)host::CmdInvoker(host::commandname::ShowModifyObjectsDialog, host::plugins::CorePlugin)
        .invoke(parameters);
    return {};
}

void PointSensorBizLogicSS::editPointSensor(std::uint32_t sensorId) {
    const auto entity = host::ServiceHelper::getEntityFactory()->getEntity(
        icu::UnicodeString(host::entitytype::PointSensor), sensorId);
    const auto sensor = softCast<IBaseEntityInterface>(entity);
    if (!sensor || !softCast<Zyn::EOM::IEOMPointSensorInterface>(entity)) {
        return;
    }
    if (editedSensor_) {
        releaseEditedSensor();
    }
    editedSensor_ = sensor;
    (void)startPointSensorTool();
}

void PointSensorBizLogicSS::loadEditedSensor() {
    if (!dataService_ || !editedSensor_) {
        return;
    }
    dataService_->setEditEntity(softCast<appfw::IEntityInterface>(editedSensor_));
    preview_.setEditingMarker(true);
    if (const auto object = softCast<Zyn::EOM::IEOMPointSensorInterface>(editedSensor_)) {
        lastObjectStamp_ = object->getChangeStamp();
    }
    if (const auto sensor = softCast<IPointSensorEntityInterface>(editedSensor_)) {
        sensor->setDisplayState(false);
        host::ModelBrowserHelper().updateNode(softCast<appfw::IEntityInterface>(sensor));
    }
}

// The region the sensor measures at becomes the picks, and the sensor is oriented anew.
void PointSensorBizLogicSS::restoreEditedRegion() {
    const auto sensor = softCast<Zyn::EOM::IEOMPointSensorInterface>(editedSensor_);
    const auto region = sensor ? sensor->getApplicationRegion() : RegionPointer();
    if (!region) {
        return;
    }
    regionEntities_ = host::PluginHelper::getReferencedObjectFromAttachmentRegion(
        Zyn::ZynSmartPointer<Zyn::EOM::IEOMRegionInterface>(region));
    syncHostSelectionToRegion();
    setStage(SensorRegionPicked);
    showRegionInPreview(regionEntities_);
    setStage(SensorOrienting);
}

PointSensorBizLogicSS::Result PointSensorBizLogicSS::removePointSensors(const appfw::IEntities& sensors,
                                                                        Command& command) {
    command.release();
    auto record = URFactory::getURForVirtualFolder(icu::UnicodeString(RemovalLabel),
                                                   icu::UnicodeString(host::entitytype::PointSensor));
    const Zyn::EOM::IEOMObjectSequence objects = host::PluginHelper::unwrapEntities(sensors);
    // A group goes with its last sensors.
    std::map<appfw::IEntityInterface*, std::pair<EntityPointer, std::uint64_t>> parents;
    for (const auto& sensor : sensors) {
        if (const EntityPointer parent = sensor->getParent()) {
            auto& entry = parents[parent.get()];
            entry.first = parent;
            ++entry.second;
        }
    }
    appfw::IEntities removed = sensors;
    for (const auto& [key, entry] : parents) {
        if (entry.first->getChildCount() == entry.second) {
            removed.push_back(entry.first);
        }
    }
    record->addEntitiesRemoveFromMB(sensors);
    record->addEntitiesRemoveFromMgr(sensors);
    const Zyn::EOM::IEOMObjectSequence systems =
        host::CoordinateHelper::collectRelatedCoordinateSystemObjects(sensors);
    host::ModelBrowserHelper().removeNodes(removed);
    const auto factory = host::ServiceHelper::getEntityFactory();
    for (const auto& entity : removed) {
        (void)factory->removeEntity(entity);
    }
    (void)host::EOMTrashbin::instance().softDelete(objects);
    // A system the sensors oriented, and no one else, goes back among the unreferenced ones.
    regroupCoordinateSystems(systems, *record);
    command = record;
    return {};
}

// The old sensor goes and a new one is made on the region from the record, oriented by the
// record's angles alone; what either hands back is one sequence.
PointSensorBizLogicSS::Result PointSensorBizLogicSS::modifyPointSensor(const RegionList& target,
                                                                       const PointSensorPanelData& record,
                                                                       const RegionList& region,
                                                                       Command& command) {
    command.release();
    const References targets = host::EntConvert::toEntRefSeq(target);
    const auto roots = host::ServiceHelper::getRootManager();
    const EntityPointer old = targets.empty() || !roots ? EntityPointer() : roots->getEntity(targets[0]);
    if (!softCast<Zyn::EOM::IEOMPointSensorInterface>(old)) {
        return Result::failure();
    }
    appfw::IEntities oldList;
    oldList.push_back(old);
    Zyn::EOM::IEOMObjectSequence systems =
        host::CoordinateHelper::collectRelatedCoordinateSystemObjects(oldList);
    auto* sequence = new URSequence();
    const Command whole(sequence);
    Command removal;
    (void)removePointSensors(oldList, removal);
    sequence->pushStack(removal);
    Zyn::ZynIService made;
    Command creation;
    if (!create(record, region, {}, made, creation).isOk() ||
        !softCast<Zyn::EOM::IEOMPointSensorInterface>(made)) {
        // The host's command takes back the removal with the failed step.
        return Result::failure();
    }
    sequence->pushStack(creation);
    appfw::IEntities newList;
    newList.push_back(softCast<appfw::IEntityInterface>(made));
    for (const auto& system : host::CoordinateHelper::collectRelatedCoordinateSystemObjects(newList)) {
        systems.push_back(system);
    }
    if (!systems.empty()) {
        auto coordinates = URFactory::getURFull(icu::UnicodeString(CoordinatesLabel));
        regroupCoordinateSystems(systems, *coordinates);
        sequence->pushStack(coordinates);
    }
    command = whole;
    return {};
}

}  // namespace drovek::vorla::plugin::modeling
