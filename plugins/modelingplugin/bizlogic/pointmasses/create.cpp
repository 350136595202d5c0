// `create`: a new point mass from the creation bundle the host's command hands back, with the
// regions it is attached to, the region it stands on, its owner and its owner's container.

#include <map>
#include <string>

#include "host/api/assembly/part.h"
#include "host/api/base/pluginhelper.h"
#include "host/api/base/servicehelper.h"
#include "host/api/browser/modelbrowserhelper.h"
#include "host/api/coordinates/coordinatesystems.h"
#include "host/api/entity/entityfactory.h"
#include "host/api/entity/modelingidhelper.h"
#include "host/api/entity/trashbin.h"
#include "host/api/geometry/geomtopo.h"
#include "host/api/keys/loads.h"
#include "host/api/keys/mesh.h"
#include "host/api/keys/parts.h"
#include "host/api/keys/pointmass.h"
#include "host/api/loads/applicationregion.h"
#include "host/api/loads/nodetie.h"
#include "host/api/loads/regions.h"
#include "host/api/mesh/eommeshbody.h"
#include "host/api/mesh/meshhelper.h"
#include "host/api/messages/localstr.h"
#include "host/api/model/eommodel.h"
#include "host/api/properties/association.h"
#include "host/api/selection/selectfilter.h"
#include "host/api/session/persistence.h"
#include "host/api/tools/entconvert.h"
#include "host/api/undo/urfactory.h"
#include "plugins/modelingplugin/bizlogic/coordinates/coordisysreparentingbizlogic.h"
#include "plugins/modelingplugin/bizlogic/pointmasses/pointmassbizlogicss.h"
#include "plugins/modelingplugin/bizlogic/toolkit/failurelog.h"
#include "plugins/modelingplugin/bizlogic/toolkit/interfacecast.h"

namespace drovek::vorla::plugin::modeling {

namespace {

using namespace pointmass;
namespace bundlekey = host::pointmasskey;
using ObjectPointer = Zyn::ZynSmartPointer<Zyn::EOM::IEOMObjectInterface>;

constexpr const char* CreationLabel = "Create_Point_Mass";
constexpr const char* MeshRegionPrefix = "POINTMASS_ATTACHMENTREGION_MESH";
constexpr const char* GeometryRegionPrefix = "POINTMASS_ATTACHMENTREGION_GEOM";
constexpr std::uint32_t ContainerChange = 3;
constexpr const char* CreateOperation = "drovek::vorla::plugin::modeling::PointMassBizLogicSS::create";

// The part or instance a pick lies on, the nearest of the objects it names and their owners.
ObjectPointer ownerObjectOf(const host::EntityReference& pick) {
    const auto objects = host::ServiceHelper::getEOMObjectFactory();
    ObjectPointer object = objects ? objects->openObject(pick) : ObjectPointer();
    // The climb stops at the first part, instance or assembly, which may be the picked object
    // itself. It ends with an empty pointer when the factory is missing, the pick opens no object,
    // or no such ancestor exists, and findAttachmentOwner then gives no owner.
    while (object && object->getTypeName() != host::objectclass::Part &&
           object->getTypeName() != host::objectclass::Instance &&
           object->getTypeName() != host::objectclass::Assembly) {
        object = object->getParent();
    }
    return object;
}

ObjectPointer firstOf(const Zyn::EOM::IEOMObjectSequence& objects) {
    return objects.empty() ? ObjectPointer() : objects[0];
}

// An object without a persistent object counts as (0, 0).
template <class Object>
Zyn::EOM::PersistentId persistentIdOf(const Object& object) {
    // buildAttachmentRegions groups picks by this value, so objects without a persistent object
    // share one key and their picks end up in one region.
    const auto persistent = object->getPersistentObject();
    return persistent ? persistent->getPersistentId() : Zyn::EOM::PersistentId{};
}

icu::UnicodeString numbered(const char* prefix, int number) {
    return icu::UnicodeString::fromUTF8(prefix + std::to_string(number));
}

// A new application region over the picks, under the owner, named and flagged as an attachment.
ObjectPointer attachmentRegionOf(const host::EntityReferenceSequence& picks, const ObjectPointer& owner,
                                 const icu::UnicodeString& name) {
    // Only the first region is used, which suits a caller that passes the nodes of a single mesh
    // body. With no region the result is empty and the caller leaves it out.
    const auto regions = host::PluginHelper::getEomRegionByRefs(picks, owner);
    if (regions.empty() || !regions[0]) {
        return {};
    }
    (void)regions[0]->setName(name);
    regions[0]->setBooleanSetting(true);
    return regions[0];
}

// A region of its own for picks of one geometry body: made empty through the object factory, the
// picks added through the region's modeling side.
ObjectPointer geometryRegionOf(const host::EntityReferenceSequence& picks,
                               Zyn::EOM::IEOMObjectFactoryInterface& objects,
                               const icu::UnicodeString& name) {
    ObjectPointer made = objects.createObject(icu::UnicodeString(host::objectclass::ApplicationRegion), name,
                                              host::ServiceHelper::getCurrentModel());
    if (!made) {
        return {};
    }
    strictCast<Zyn::EOM::IEOMApplicationRegionInterface>(made)->setBooleanSetting(true);
    if (!picks.empty()) {
        (void)strictCast<host::IApplicationRegionInterface>(made)->addEntities(picks);
    }
    return made;
}

}  // namespace

Zyn::ZynIService PointMassBizLogicSS::createEntity(const DataBunch& bundle, Command& command) {
    command = Command();
    PointMassParamData mass;
    // The mass data is the one entry that must be there. Regions, remote location and orientation
    // may be missing and then keep their default values, and create decides whether they suffice,
    // since it needs at least one pick to find an owner.
    if (!bundle.getValue(bundlekey::Mass, mass)) {
        return {};
    }
    PointMassRegionParam regions;
    (void)bundle.getValue(bundlekey::Regions, regions);
    PointMassRemoteParam remote;
    (void)bundle.getValue(bundlekey::Remote, remote);
    Zyn::CmdParameters extended;
    (void)bundle.getValue(bundlekey::Extended, extended);
    appfw::IEntities made;
    if (!create(mass, regions.regions, remote, extended, made, command).isOk() || made.empty()) {
        return {};
    }
    // create puts a newly made container before the point mass, so the last entry is the point
    // mass in both cases: index 1 of {container, point mass}, or index 0 when the container
    // existed.
    return Zyn::ZynIService(made[made.size() - 1]);
}

Zyn::ZynResult_22_3 PointMassBizLogicSS::create(const PointMassParamData& mass,
                                                const EntityList& attachmentList,
                                                const PointMassRemoteParam& remote,
                                                const Zyn::CmdParameters& extended,
                                                appfw::IEntities& outEntities, Command& outCommand) {
    const References attachments = host::EntConvert::toEntRefSeq(attachmentList);
    appfw::IEntities created;
    Zyn::EOM::IEOMObjectSequence regenerate;
    // The owner comes first because the container and the regions are made for it. A missing owner
    // ends the call before anything has been made.
    const EntityPointer owner = findAttachmentOwner(attachments, remote);
    if (!owner) {
        return Zyn::ZynResult_22_3::failure();
    }
    bool existed = false;
    const auto container =
        softCast<IPointMassContainerEntityInterface>(getPointMassContainer(owner, created, existed));
    if (!container) {
        return Zyn::ZynResult_22_3::failure();
    }
    // setUp is for a container made in this call. One that was found is not in `created` either,
    // so neither the creation record's entities nor recycleCreatedObjects include it.
    if (!existed) {
        container->setUp();
    }
    const ObjectPointer containerObject = host::PluginHelper::pfwObject2EOMObject(container);
    const auto pointMass = softCast<Zyn::EOM::IEOMPointMassInertiaInterface>(
        strictCast<Zyn::EOM::IEOMObjectFactoryInterface>(host::ServiceHelper::getEOMObjectFactory())
            ->createObject(host::objectclass::PointMassInertia, mass.common.name,
                           host::ServiceHelper::getCurrentModel()));
    if (!pointMass) {
        return Zyn::ZynResult_22_3::failure();
    }
    regenerate.push_back(containerObject);
    const auto locationRegion = buildLocationRegion(remote, owner, !mass.common.inertia.approach);
    pointMass->setLocationRegion(locationRegion);
    Zyn::EOM::IEOMObjectSequence attachmentRegions;
    buildAttachmentRegions(attachments, owner, attachmentRegions);
    if (!attachmentRegions.empty()) {
        pointMass->setAttachmentRegions(attachmentRegions);
    }
    const auto entity =
        softCast<IPointMassEntityInterface>(host::ServiceHelper::getEntityFactory()->createEntityForObject(
            pointMass, host::entitytype::PointMass));
    if (!entity) {
        // At this point `created` holds at most the container made in this call, so a container
        // that was found is left alone.
        Zyn::EOM::IEOMObjectSequence none;
        recycleCreatedObjects(created, none);
        return Zyn::ZynResult_22_3::failure();
    }
    entity->setUp();
    created.push_back(softCast<appfw::IEntityInterface>(entity));
    // A point mass without attachment regions is point-located when the location came as
    // coordinates. With regions the approach decides, so coordinates plus one region and an
    // approach of false give false.
    entity->setPointLocated(attachmentRegions.empty() ? remote.isPoint : mass.common.inertia.approach);
    orientPointMass(*entity, *pointMass, mass, extended);
    entity->setCommonData(mass.common);
    placeInContainer(entity, pointMass, container);
    // Both tests matter: a reference to a node tie may also yield a point through
    // getReferencePoint, and that one was not built from coordinates here, so it gets no id from
    // this call.
    if (const auto point = softCast<Zyn::EOM::IEOMPointInterface>(locationRegion); point && remote.isPoint) {
        host::MeshHelper::setEOMPointId(point);
    }
    // New entities go in front of what the caller already had. The browser is given the whole
    // list, while the creation record takes `created` as its entities and uses the whole list only
    // to find related coordinate systems.
    outEntities.insert(outEntities.begin(), created.begin(), created.end());
    host::ModelBrowserHelper(0).addNodes(outEntities);
    outCommand = creationCommand(created, outEntities, regenerate);
    host::EOMChangeListBaseImpl::setupChanges(containerObject, ContainerChange, DataBunch(), true, false);
    return {};
}

// The point mass gets its element id and joins its container.
void PointMassBizLogicSS::placeInContainer(
    const Zyn::ZynSmartPointer<IPointMassEntityInterface>& entity,
    const Zyn::ZynSmartPointer<Zyn::EOM::IEOMPointMassInertiaInterface>& pointMass,
    const Zyn::ZynSmartPointer<IPointMassContainerEntityInterface>& container) {
    (void)guardOperation(CreateOperation, false, [&] {
        // An id of 0 is not stored, and the result of the guarded step is dropped, so a point mass
        // for which no id is found still joins its container.
        if (const std::int64_t id = host::ModelingIDHelper::getNextAvaialbleElementID(pointMass); id != 0) {
            pointMass->setElementId(id);
        }
        return true;
    });
    // The link is made from both ends: the point mass is attached to the container, and the
    // container takes it in under the name the entity reports. create calls this after
    // setCommonData, so the name is read with the common data in place.
    entity->attachToContainer(softCast<appfw::IEntityInterface>(container));
    (void)container->addPointMass(softCast<appfw::IEntityInterface>(entity), entity->getName());
}

void PointMassBizLogicSS::orientPointMass(IPointMassEntityInterface& entity,
                                          Zyn::EOM::IEOMPointMassInertiaInterface& pointMass,
                                          const PointMassParamData& mass,
                                          const Zyn::CmdParameters& extended) {
    const DataBunch bundle(extended);
    if (!bundle.getValueOr(bundlekey::UseStandardCoordSys, false)) {
        // One set angle is enough for all three to be taken: with only beta set to 30, the result
        // is {alpha's value, 30, gamma's value}. With none set the angles are written as {0, 0,
        // 0}.
        const bool given = mass.alpha.isSet || mass.beta.isSet || mass.gamma.isSet;
        entity.setEulerAngles(given ? std::array<double, 3>{mass.alpha.value.value, mass.beta.value.value,
                                                            mass.gamma.value.value}
                                    : std::array<double, 3>{});
        return;
    }
    // A coordinate system that cannot be taken leaves the point mass unoriented, not uncreated.
    (void)guardOperation(CreateOperation, false, [&] {
        EntityList selected;
        (void)bundle.getValue(bundlekey::SelectedStandardCoordSys, selected);
        const References systems = host::EntConvert::toEntRefSeq(selected);
        const auto root = host::ServiceHelper::getRootManager();
        // Only the first selected system is used. When nothing is selected or the entity is not a
        // coordinate system, the step ends normally and no system is set; the Euler angles are not
        // written in this branch either.
        if (!systems.empty() && root) {
            if (const auto system =
                    softCast<Zyn::EOM::IEOMCoordSystemInterface>(root->getEntity(systems[0]))) {
                pointMass.setCoordinateSystem(system);
            }
        }
        return true;
    });
}

PointMassBizLogicSS::Command PointMassBizLogicSS::creationCommand(
    const appfw::IEntities& created, const appfw::IEntities& outEntities,
    const Zyn::EOM::IEOMObjectSequence& regenerate) {
    auto record = URFactory::getCommonCreationUR(host::LocalStr(CreationLabel, "").getUStr());
    // Only entities made by this call go in the record, while the container's object is listed for
    // regeneration even if it existed before. Coordinate systems are collected from the wider
    // list, and their regrouping is given the same record before it is wrapped into the command.
    record->addEntitiesAddTOMB(created);
    record->addEntitiesAddTomMgr(created);
    record->addObjectsNeedToBulkGenerate(regenerate);
    const auto related = host::CoordinateHelper::collectRelatedCoordinateSystemObjects(outEntities);
    regroupCoordinateSystems(related, *record);
    return Command(record);
}

void PointMassBizLogicSS::recycleCreatedObjects(appfw::IEntities& entities,
                                                Zyn::EOM::IEOMObjectSequence& objects) {
    if (!entities.empty()) {
        appfw::IEntities recycled;
        for (const auto& entity : entities) {
            recycled.push_back(softCast<appfw::IEntityInterface>(strictCast<IBaseEntityInterface>(entity)));
        }
        (void)host::ServiceHelper::getEntityFactory()->recycleEntities(recycled);
        entities = {};
    }
    if (!objects.empty()) {
        (void)host::EOMTrashbin::instance().recycle(objects);
        objects = {};
    }
}

PointMassBizLogicSS::EntityPointer PointMassBizLogicSS::findAttachmentOwner(
    const References& regionPicks, const PointMassRemoteParam& remote) {
    const References references = host::EntConvert::toEntRefSeq(remote.references);
    if (regionPicks.empty() && references.empty()) {
        return {};
    }
    // Region picks take precedence over location references, and only the first pick is looked at,
    // so all picks are treated as belonging to its owner. A part or assembly is replaced by its
    // first instance; without instances no owner is found. An instance is used as it is.
    ObjectPointer object = ownerObjectOf(regionPicks.empty() ? references[0] : regionPicks[0]);
    if (const auto part = softCast<Zyn::EOM::IEOMPartInterface>(object)) {
        object = firstOf(part->getInstances());
    } else if (const auto assembly = softCast<Zyn::EOM::IEOMAssemblyInterface>(object)) {
        object = firstOf(assembly->getInstances());
    }
    return object ? host::ServiceHelper::getEntityFactory()->getEntityForObject(object) : EntityPointer();
}

PointMassBizLogicSS::EntityPointer PointMassBizLogicSS::getPointMassContainer(const EntityPointer& owner,
                                                                              appfw::IEntities& created,
                                                                              bool& existed) {
    const auto manager = strictCast<IPointMassContainerEntityManagerInterface>(
        host::ServiceHelper::getEntityFactory()->getEntityManager(host::entitytype::PointMassContainer));
    if (!manager) {
        return {};
    }
    // `existed` is written only on this path, so the caller has to start it as false. A container
    // made below is added to `created`, which puts it into the browser and the creation record
    // with the point mass.
    if (EntityPointer found = manager->getContainer(owner)) {
        existed = true;
        return found;
    }
    EntityPointer made = manager->createContainer(owner);
    if (made) {
        created.push_back(made);
    }
    return made;
}

Zyn::ZynSmartPointer<Zyn::EOM::IEOMRegionInterface> PointMassBizLogicSS::buildLocationRegion(
    const PointMassRemoteParam& remote, const EntityPointer& owner, bool pointFlag) {
    const ObjectPointer ownerObject = host::PluginHelper::pfwObject2EOMObject(owner);
    if (!ownerObject) {
        return {};
    }
    const References references = host::EntConvert::toEntRefSeq(remote.references);
    if (!remote.isPoint) {
        // A location given by reference must be exactly one: with 0 or 2 references there is no
        // region and create stores an empty one. A node tie is replaced by its reference point;
        // other references are built into a region, of which the first is used.
        if (references.size() != 1) {
            return {};
        }
        if (host::DiscreteTieHelper::isNodeTie(references[0])) {
            return host::TieAssistantTool::getReferencePoint(references[0]);
        }
        const auto regions = host::RegionHelper::buildRegion(references, ownerObject, false);
        return regions.empty() ? Zyn::ZynSmartPointer<Zyn::EOM::IEOMRegionInterface>()
                               : Zyn::ZynSmartPointer<Zyn::EOM::IEOMRegionInterface>(regions[0]);
    }
    const auto point = host::RegionHelper::buildPointRegion(
        remote.point.x, remote.point.y, remote.point.z, pointFlag, host::ServiceHelper::getCurrentModel());
    // The coordinates give the point; references beside them only add a region to it, and the
    // point is returned with or without one.
    if (point && !references.empty()) {
        const auto regions = host::RegionHelper::buildRegion(references, ownerObject, false);
        if (!regions.empty()) {
            point->setRegion(regions[0]);
        }
    }
    return point;
}

void PointMassBizLogicSS::buildAttachmentRegions(const References& picks, const EntityPointer& owner,
                                                 Zyn::EOM::IEOMObjectSequence& out) {
    const ObjectPointer ownerObject = host::PluginHelper::pfwObject2EOMObject(owner);
    if (picks.empty() || !ownerObject) {
        return;
    }
    const std::uint32_t nodeType = host::filterTypeId(icu::UnicodeString(host::entitytype::FEMNode));
    // Nodes by the mesh body they belong to, geometry by its body, each in the order of its key.
    std::map<Zyn::EOM::PersistentId, References> nodesByMesh;
    std::map<Zyn::EOM::PersistentId, References> geometryByBody;
    const auto objects =
        strictCast<Zyn::EOM::IEOMObjectFactoryInterface>(host::ServiceHelper::getEOMObjectFactory());
    for (const host::EntityReference& pick : picks) {
        // A node whose mesh body is not found, or another pick that opens no object, falls out
        // here without stopping the rest.
        if (host::filterTypeId(pick) == nodeType) {
            if (const auto mesh = host::PluginHelper::getMeshBody(pick)) {
                nodesByMesh[persistentIdOf(mesh)].push_back(pick);
            }
        } else if (const auto body = objects->openObject(pick)) {
            geometryByBody[persistentIdOf(body)].push_back(pick);
        }
    }
    // One counter runs through both loops and advances even when a region is not built, so no two
    // names share a number. Two meshes and one body give POINTMASS_ATTACHMENTREGION_MESH0,
    // POINTMASS_ATTACHMENTREGION_MESH1 and POINTMASS_ATTACHMENTREGION_GEOM2.
    int number = 0;
    for (const auto& [mesh, nodes] : nodesByMesh) {
        if (auto region = attachmentRegionOf(nodes, ownerObject, numbered(MeshRegionPrefix, number++))) {
            out.push_back(region);
        }
    }
    for (const auto& [body, pieces] : geometryByBody) {
        if (auto region = geometryRegionOf(pieces, *objects, numbered(GeometryRegionPrefix, number++))) {
            out.push_back(region);
        }
    }
}

}  // namespace drovek::vorla::plugin::modeling
