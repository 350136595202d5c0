// `create`: a point sensor on the picked region from the panel's record, as a child of the part's
// first instance, shown in the part's point-sensor group, with its undo record. Every check comes
// before the sensor is made; a failure after it leaves the host's command to take the step back.

#include "host/api/assembly/part.h"
#include "host/api/base/pluginhelper.h"
#include "host/api/base/servicehelper.h"
#include "host/api/browser/displaynodemanager.h"
#include "host/api/browser/modelbrowserhelper.h"
#include "host/api/connections/conndatawrapper.h"
#include "host/api/coordinates/coordinatesystems.h"
#include "host/api/entity/entityfactory.h"
#include "host/api/keys/sensors.h"
#include "host/api/loads/regions.h"
#include "host/api/mesh/meshpart.h"
#include "host/api/messages/localstr.h"
#include "host/api/model/childcreator.h"
#include "host/api/model/eommodel.h"
#include "host/api/parts/representations.h"
#include "host/api/selection/selectfilter.h"
#include "host/api/tools/entconvert.h"
#include "host/api/undo/urfactory.h"
#include "plugins/modelingplugin/bizlogic/coordinates/coordisysreparentingbizlogic.h"
#include "plugins/modelingplugin/bizlogic/sensors/pointsensorbizlogicss.h"
#include "plugins/modelingplugin/bizlogic/sensors/pointsensordatass.h"
#include "plugins/modelingplugin/bizlogic/toolkit/interfacecast.h"

namespace drovek::vorla::plugin::modeling {

namespace {

namespace bundlekey = host::pointsensorkey;
using Channel = Zyn::EOM::SensorChannel;
using SensorPointer = Zyn::ZynSmartPointer<Zyn::EOM::IEOMPointSensorInterface>;
using ObjectPointer = Zyn::ZynSmartPointer<Zyn::EOM::IEOMObjectInterface>;

// Both ids are nonzero because unfitRegionText returns 0 for a pick that is fit, and create tests
// failureMessageId_ against 0.
constexpr std::uint32_t AcornNodeMissingText = 270014;
constexpr std::uint32_t NodeWithoutElementsText = 270015;
constexpr const char* CreationLabel = "CMD_POINT_SENSOR_CREATE";

// 0 when the first pick can carry a sensor, else the text that says why not.
std::uint32_t unfitRegionText(const host::EntityReference& first) {
    // An acorn body is judged only by whether its node can be found; the node itself is not kept.
    // It returns here, so the element test below does not apply to it.
    if (host::ConnDataWrapper::isAcornBody(first)) {
        host::EntityReference node;
        return host::ConnDataWrapper::getAcornBodyNode(first, node) ? 0 : AcornNodeMissingText;
    }
    // Picks that are neither acorn bodies nor nodes are accepted without looking at the mesh.
    if (!host::SelectFilter::isNode(first)) {
        return 0;
    }
    const auto mesh = host::PluginHelper::getMeshPartByNode(first);
    Zyn::ZynSequence<std::int64_t> elements;
    // A failed lookup and an empty element list give the same refusal. A node for which no mesh
    // part is found passes, since the list is asked for only when there is a mesh.
    if (mesh && (!mesh->getRelatedIds(first.subId(), true, elements) || elements.empty())) {
        return NodeWithoutElementsText;
    }
    return 0;
}

// Each channel is written from its own field of the record and nothing is derived: the
// translational value, for instance, does not change what X, Y and Z receive.
void writeValues(Zyn::EOM::IEOMPointSensorInterface& sensor, const PointSensorPanelData& record) {
    sensor.setDescription(record.description);
    sensor.setChannel(Channel::Translational, record.translational);
    sensor.setChannel(Channel::X, record.x);
    sensor.setChannel(Channel::Y, record.y);
    sensor.setChannel(Channel::Z, record.z);
    sensor.setChannel(Channel::Rotational, record.rotational);
    sensor.setChannel(Channel::RX, record.rx);
    sensor.setChannel(Channel::RY, record.ry);
    sensor.setChannel(Channel::RZ, record.rz);
}

// Lets a partly filled set of angles be used: with alpha set to 30 and beta and gamma unset,
// writeOrientation passes 30, 0, 0.
double valueOrZero(const SettedFloatValueWraper& angle) {
    return angle.isSet ? angle.value.value : 0.0;
}

// The record's angles, or the coordinate system the orientation panel chose.
void writeOrientation(Zyn::EOM::IEOMPointSensorInterface& sensor, const PointSensorPanelData& record,
                      const Zyn::CmdParameters& extended) {
    // These defaults hold when the parameters lack the entries, so a caller that passes no
    // orientation choice gets the record's angles.
    bool standard = false;
    ZynIPointSensorBizLogicInterface::RegionList systems;
    // Both entries are gathered before either is acted on, so their order in the parameters does
    // not matter. If a name occurs twice, the later entry is read over the earlier one.
    for (const auto& entry : extended) {
        if (entry.name == bundlekey::UseStandardCoordSys) {
            (void)(entry.value >>= standard);
        } else if (entry.name == bundlekey::SelectedStandardCoordSys) {
            (void)(entry.value >>= systems);
        }
    }
    if (!standard) {
        // Three unset angles mean no orientation at all, which differs from three angles set to 0:
        // those go to setEulerAngles as 0, 0, 0.
        if (!record.alpha.isSet && !record.beta.isSet && !record.gamma.isSet) {
            sensor.setNoOrientation();
        } else {
            sensor.setEulerAngles(valueOrZero(record.alpha), valueOrZero(record.beta),
                                  valueOrZero(record.gamma));
        }
        return;
    }
    const auto chosen = host::EntConvert::toEntRefSeq(systems);
    const auto roots = host::ServiceHelper::getRootManager();
    // Once the standard system is asked for, the record's angles are no longer considered. With
    // nothing chosen or no root manager, the sensor keeps the orientation state it was created
    // with and the creation goes on.
    if (chosen.empty() || !roots) {
        return;
    }
    // Only the first chosen reference counts. One that does not lead to a coordinate system is
    // passed over in the same way as an empty choice.
    if (const auto system = softCast<Zyn::EOM::IEOMCoordSystemInterface>(roots->getEntity(chosen[0]))) {
        sensor.setCoordSystem(system);
    }
}

}  // namespace

PointSensorBizLogicSS::Result PointSensorBizLogicSS::create(const PointSensorPanelData& record,
                                                            const RegionList& region,
                                                            const Zyn::CmdParameters& extendedParams,
                                                            Zyn::ZynIService& entity, Command& command) {
    // Emptied before the first check, so that no failure return hands the caller a record left
    // from an earlier command.
    command.release();
    const References picks = host::EntConvert::toEntRefSeq(region);
    EntityPointer partEntity;
    // The test for an empty list also protects the uses of picks[0] further down. All the picks
    // must share one part, because the sensor gets a single owner and a single browser group.
    if (picks.empty() || !findCommonPart(picks, partEntity)) {
        return Result::failure();
    }
    const auto part = softCast<Zyn::EOM::IEOMPartInterface>(partEntity);
    // Each step falls back to an empty value: an entity that is not a part gives no instances, and
    // no instances give a null owner. The single test of owner below therefore covers all of these
    // cases.
    const auto instances = part ? part->getInstances() : Zyn::EOM::IEOMObjectSequence();
    const auto owner = instances.empty() ? Zyn::ZynSmartPointer<Zyn::EOM::IEOMChildCreatorInterface>()
                                         : softCast<Zyn::EOM::IEOMChildCreatorInterface>(instances[0]);
    if (!owner || !host::ServiceHelper::getEOMObjectFactory()) {
        return Result::failure();
    }
    // Only the first pick is examined. The result is stored even when it is 0, which clears the
    // text id of an earlier refusal.
    failureMessageId_ = unfitRegionText(picks[0]);
    if (failureMessageId_ != 0) {
        return Result::failure();
    }
    // A name still equal to the panel's default is passed on as an empty string, so the default
    // text is not handed over as if the user had typed it.
    const icu::UnicodeString name =
        record.name == PointSensorDataSS::loadDefaultPointSensorName() ? icu::UnicodeString() : record.name;
    // The object pointer is kept beside its sensor cast because the region lookup below takes the
    // owner as a plain object.
    const ObjectPointer object = owner->createChild(host::objectclass::PointSensor, name);
    const auto sensor = softCast<Zyn::EOM::IEOMPointSensorInterface>(object);
    if (!sensor) {
        return Result::failure();
    }
    writeValues(*sensor, record);
    writeOrientation(*sensor, record, extendedParams);
    // The regions are made with the new sensor object as owner, so this cannot move ahead of
    // createChild.
    const auto regions = host::PluginHelper::getEomRegionByRefs(picks, object);
    if (regions.empty()) {
        return Result::failure();
    }
    // The first region is the one applied, and placeSensor gets the same one so that the undo
    // record generates exactly what the sensor refers to.
    sensor->setApplicationRegion(regions[0]);
    return placeSensor(partEntity, sensor, regions[0], entity, command);
}

// The sensor's entity under the part's point-sensor group, its browser nodes and the undo record.
PointSensorBizLogicSS::Result PointSensorBizLogicSS::placeSensor(const EntityPointer& partEntity,
                                                                 const SensorPointer& sensor,
                                                                 const RegionPointer& region,
                                                                 Zyn::ZynIService& entity, Command& command) {
    // This wraps the model object that create has already filled in; it does not make a second
    // sensor. A null result, or an entity of another kind, is a failure.
    const auto sensorEntity =
        softCast<IPointSensorEntityInterface>(host::ServiceHelper::getEntityFactory()->createEntityForObject(
            softCast<Zyn::EOM::IEOMObjectInterface>(sensor),
            icu::UnicodeString(host::entitytype::PointSensor)));
    if (!sensorEntity) {
        return Result::failure();
    }
    // Read back from the entity and not from the record, since create may have passed an empty
    // name.
    createdSensorName_ = sensorEntity->getName();
    auto& groups = host::DisplayNodeManager::instance();
    // The group is looked up first and requested through getPointSensorGroup only when the lookup
    // finds none, so later sensors of the part join the existing group.
    EntityPointer group = groups.queryPointSensorGroup(partEntity, false);
    if (!group) {
        group = groups.getPointSensorGroup(partEntity, true, false);
    }
    if (!group) {
        return Result::failure();
    }
    const auto shown = softCast<appfw::IEntityInterface>(sensorEntity);
    appfw::IEntities browserNodes;
    const auto groupEntity = softCast<IBaseEntityInterface>(group);
    // A group that has no browser node yet must be added together with the sensor, and is listed
    // first so that the parent comes before its child.
    if (groupEntity && groupEntity->getBrowserIndex() == NoBrowserNode) {
        browserNodes.push_back(group);
    }
    (void)group->addChild(shown);
    (void)shown->setParent(group);
    // The two lists differ on purpose. For a part's first sensor, browserNodes may hold the group
    // and the sensor while managed holds the sensor alone; once the group has its node, both hold
    // only the sensor. The undo record is given managed, so it does not carry the group.
    browserNodes.push_back(shown);
    appfw::IEntities managed;
    managed.push_back(shown);
    host::PluginHelper::setShellVisibleCell(host::EntConvert::toEntRefSeq(browserNodes), true);
    host::ModelBrowserHelper().addNodes(browserNodes);
    auto record = URFactory::getURForVirtualFolder(host::LocalStr(CreationLabel, "").getUStr(),
                                                   icu::UnicodeString(host::entitytype::PointSensor));
    record->addEntitiesAddTOMB(managed);
    record->addEntitiesAddTomMgr(managed);
    // What is queued for generation is the application region, not the sensor.
    Zyn::EOM::IEOMObjectSequence generated;
    generated.push_back(softCast<Zyn::EOM::IEOMObjectInterface>(region));
    record->addObjectsNeedToBulkGenerate(generated);
    // This call and the next add to the same record, so they belong before it is handed to the
    // caller.
    refreshRepresentation(partEntity, *sensor, *record);
    regroupCoordinateSystems(host::CoordinateHelper::collectRelatedCoordinateSystemObjects(managed), *record);
    host::SelectFilter::instance().cleanHightlights();
    // The outputs are set only after the last failure return, so a failed call leaves entity as it
    // was and command empty.
    entity = Zyn::ZynIService(sensorEntity);
    command = record;
    return {};
}

// A sensor at a region asks the part's finite-element representation to follow it.
void PointSensorBizLogicSS::refreshRepresentation(const EntityPointer& partEntity,
                                                  Zyn::EOM::IEOMPointSensorInterface& sensor,
                                                  URModelingImpl1& record) {
    if (!sensor.needsRepresentation()) {
        return;
    }
    // A part without a usable representation is not an error: the sensor stays and nothing further
    // is queued.
    const auto representation = host::RepUtility::getFEPartRep(Zyn::ZynIService(partEntity), true);
    const auto object = softCast<Zyn::EOM::IEOMObjectInterface>(representation);
    if (!object) {
        return;
    }
    Zyn::EOM::IEOMObjectSequence objects;
    // The representation is generated at once and also noted in the record, after the region that
    // placeSensor queued there.
    objects.push_back(object);
    (void)host::PluginHelper::bulkGenerateObjects(objects);
    record.addObjectsNeedToBulkGenerate(objects);
}

}  // namespace drovek::vorla::plugin::modeling
