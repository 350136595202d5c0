// What exists: `modify` writes an edited bundle into a sensor, and `remove` takes sensors and
// containers out of the model with one undo command.

#include <algorithm>

#include "host/api/base/pluginhelper.h"
#include "host/api/base/servicehelper.h"
#include "host/api/browser/modelbrowserhelper.h"
#include "host/api/coordinates/coordinatesystems.h"
#include "host/api/entity/entityfactory.h"
#include "host/api/entity/trashbin.h"
#include "host/api/messages/localstr.h"
#include "host/api/model/propertykeys.h"
#include "host/api/tools/entconvert.h"
#include "host/api/undo/urfactory.h"
#include "host/api/undo/ursequence.h"
#include "plugins/modelingplugin/bizlogic/coordinates/coordisysreparentingbizlogic.h"
#include "plugins/modelingplugin/bizlogic/sensors/crosssection/urxsensordeletion.h"
#include "plugins/modelingplugin/bizlogic/sensors/crosssection/xsensorbizlogicss.h"
#include "plugins/modelingplugin/bizlogic/toolkit/interfacecast.h"

namespace drovek::vorla::plugin::modeling {

namespace {

namespace bundlekey = host::xsensorkey;
using RegionList = Zyn::ZynSmartPointer<host::IEntityReferenceConstListInterface>;
using SensorPointer = Zyn::ZynSmartPointer<Zyn::EOM::IEOMCrossSectionSensorInterface>;
using ContainerPointer = Zyn::ZynSmartPointer<Zyn::EOM::IEOMInstrumentationContainerInterface>;

constexpr const char* SuccessText = "MSG_MODIFY_X_SENSOR_SUCCESS";
constexpr const char* DeletionLabel = "Remove Cross Section Sensor";
constexpr const char* DeletionSequenceLabel = "UR Delete XSensor";
constexpr const char* CoordinateLabel = "UR Coord";

// Only isSet decides, so a number left in an unset wrapper is ignored: an angle holding 30 with
// isSet false reads as 0.0.
double valueOrZero(const SettedFloatValueWraper& angle) {
    return angle.isSet ? angle.value.value : 0.0;
}

EntityPointer entityOf(const Zyn::ZynSmartPointer<Zyn::EOM::IEOMObjectInterface>& object) {
    return host::ServiceHelper::getEntityFactory()->getEntityForObject(object);
}

// Entities match by target(), so two pointers to one entity count as the same. The scan is linear,
// and an empty list holds nothing.
bool listed(const appfw::IEntities& entities, const EntityPointer& entity) {
    return std::any_of(entities.begin(), entities.end(),
                       [&](const EntityPointer& each) { return each.target() == entity.target(); });
}

// Drops null entities and repeats and keeps the order of first appearance, so a list filled
// through here can be walked without null checks.
void appendOnce(appfw::IEntities& entities, const EntityPointer& entity) {
    if (entity && !listed(entities, entity)) {
        entities.push_back(entity);
    }
}

// The containers of the given sensors that hold no sensor besides the listed ones.
void addEmptiedContainers(const std::vector<SensorPointer>& sensors, const appfw::IEntities& listedSensors,
                          std::vector<ContainerPointer>& containers) {
    for (const auto& sensor : sensors) {
        // A container turns up once for each of its listed sensors, so with A and B both listed
        // their container is appended twice; remove() skips the repeat later.
        const auto container = sensor->getContainer();
        const auto held = container ? container->getSensors() : Zyn::EOM::IEOMObjectSequence();
        // all_of over an empty sequence is true, so a sensor without a container gets true here as
        // well. That is why the test below also asks for the container. With A and B held and only
        // A listed, the result is false and the container stays.
        const bool all = std::all_of(held.begin(), held.end(),
                                     [&](const auto& each) { return listed(listedSensors, entityOf(each)); });
        if (container && all) {
            containers.push_back(container);
        }
    }
}

// Keeps the order, first before second, and does not filter: an object in both sequences appears
// twice in the result.
Zyn::EOM::IEOMObjectSequence joined(const Zyn::EOM::IEOMObjectSequence& first,
                                    const Zyn::EOM::IEOMObjectSequence& second) {
    Zyn::EOM::IEOMObjectSequence all = first;
    for (const auto& object : second) {
        all.push_back(object);
    }
    return all;
}

// The plane's orientation: the bundle's angles, or the coordinate system the orientation panel
// chose; a choice that names no system leaves the orientation as it was.
void orientPlane(Zyn::EOM::IEOMPlaneInterface& plane, const DataBunch& bundle,
                 const SettedFloatValueWraper& alpha, const SettedFloatValueWraper& beta,
                 const SettedFloatValueWraper& gamma) {
    // A bundle without this key counts as false, so the angles are used.
    if (!bundle.getValueOr(bundlekey::UseStandardCoordSys, false)) {
        // All three angles are written together, and an unset one becomes 0 rather than keeping
        // the plane's present value.
        plane.setEulerAngles(valueOrZero(alpha), valueOrZero(beta), valueOrZero(gamma));
        return;
    }
    RegionList chosen;
    const auto roots = host::ServiceHelper::getRootManager();
    if (!bundle.getValue(bundlekey::SelectedStandardCoordSys, chosen) || !roots) {
        return;
    }
    const auto references = host::EntConvert::toEntRefSeq(chosen);
    if (references.empty()) {
        return;
    }
    // Only the first reference counts. If it leads to something other than a coordinate system,
    // the cast gives null and the plane stays as it is.
    if (const auto system = softCast<Zyn::EOM::IEOMCoordSystemInterface>(roots->getEntity(references[0]))) {
        plane.setCoordSystem(system);
    }
}

}  // namespace

// Works in two halves: everything that can fail is checked or read into locals first, and only
// then are the entity, sensor and plane written. A new check that can return failure belongs in
// the first half, or a failed call would leave the sensor half edited.
XSensorBizLogicSS::Result XSensorBizLogicSS::modify(const EntityPointer& entity,
                                                    const Zyn::CmdParameters& parameters, Command& command) {
    // Emptied at the start, so a caller that gets a failure does not still hold a command from
    // before.
    command.release();
    const auto sensor = softCast<Zyn::EOM::IEOMCrossSectionSensorInterface>(entity);
    // Each step yields null when the one before it did, so a non-null origin proves that sensor
    // and plane exist too. The single test below therefore covers the whole chain, and the code
    // after it uses them without further checks.
    const auto plane = sensor ? sensor->getPlane() : Zyn::ZynSmartPointer<Zyn::EOM::IEOMPlaneInterface>();
    const auto origin = plane ? plane->getOrigin() : Zyn::ZynSmartPointer<Zyn::EOM::IEOMPointInterface>();
    const auto container = sensor ? sensor->getContainer() : ContainerPointer();
    if (!origin || !container) {
        return Result::failure();
    }
    appfw::IEntities own;
    own.push_back(entity);
    // Collected before the plane changes, because the edit can alter which coordinate systems are
    // related to the sensor. The ones it leaves behind could not be found afterwards.
    const auto systemsBefore = host::CoordinateHelper::collectRelatedCoordinateSystemObjects(own);
    const DataBunch bundle(parameters);
    icu::UnicodeString name;
    RegionList bundledReferences;
    SettedFloatValue x;
    SettedFloatValue y;
    SettedFloatValue z;
    SettedFloatValueWraper alpha;
    SettedFloatValueWraper beta;
    SettedFloatValueWraper gamma;
    // All eight keys are required. An angle may be unset inside its wrapper, but its key still has
    // to be in the bundle.
    if (!bundle.getValue(bundlekey::Name, name) ||
        !bundle.getValue(bundlekey::PlaneReferences, bundledReferences) ||
        !bundle.getValue(bundlekey::PlaneX, x) || !bundle.getValue(bundlekey::PlaneY, y) ||
        !bundle.getValue(bundlekey::PlaneZ, z) || !bundle.getValue(bundlekey::PlaneAlpha, alpha) ||
        !bundle.getValue(bundlekey::PlaneBeta, beta) || !bundle.getValue(bundlekey::PlaneGamma, gamma)) {
        return Result::failure();
    }
    // The name is the entity's own; the undo step of the edit takes it back.
    Command renamed;
    (void)entity->setProperty(host::propertykey::Name, Zyn::ZynAny_22_3(name), renamed);
    host::ModelBrowserHelper().updateNode(entity);
    RegionList crossedList;
    // Unlike the keys above, this one may be missing. The reference list is then empty, and the
    // crossed objects and regions are still set from it.
    const References crossed = bundle.getValue(bundlekey::CrossedEntities, crossedList)
                                   ? host::EntConvert::toEntRefSeq(crossedList)
                                   : References();
    sensor->setCrossedObjects(resolveCrossedObjects(crossed));
    sensor->setRegions(buildCrossedRegions(crossed, softCast<Zyn::EOM::IEOMObjectInterface>(container)));
    origin->setLocation({x.value, y.value, z.value});
    const auto regions =
        host::PluginHelper::getEomRegionByRefs(host::EntConvert::toEntRefSeq(bundledReferences), {});
    // Only the first region found is used. With none, a null region is set, so the origin does not
    // keep the region of its former place.
    origin->setRegion(regions.empty() ? Zyn::ZynSmartPointer<Zyn::EOM::IEOMApplicationRegionInterface>()
                                      : regions[0]);
    orientPlane(*plane, bundle, alpha, beta, gamma);
    // Formatted after the name was written, so that the text carries the entity's name as it is
    // after the edit. The same text labels the undo record and is shown to the user.
    const icu::UnicodeString success = host::LocalStr(SuccessText, "").format(entity->getName()).getUStr();
    auto record = URFactory::getCommonEditingUR(success);
    record->addEntitiesNeedToUpdate(own);
    // Collected again now that the plane has its new orientation. A sensor that was related to
    // system C1 and is now related to C2 passes both on to the regrouping.
    const auto systems =
        joined(systemsBefore, host::CoordinateHelper::collectRelatedCoordinateSystemObjects(own));
    if (!systems.empty()) {
        regroupCoordinateSystems(systems, *record);
    }
    command = record;
    // The message appears only while the tool is in use; with the stage Inactive the edit is made
    // without it.
    if (currentStage != XSensorStage::Inactive) {
        showInformation(success);
    }
    return {};
}

// Each sensor and container once. A container goes when it is given or when every sensor it holds
// is listed; the other listed sensors go alone.
XSensorBizLogicSS::Result XSensorBizLogicSS::remove(const appfw::IEntities& entities, Command& command) {
    // As in modify(), the caller's command is empty whenever the call fails.
    command.release();
    std::vector<ContainerPointer> containers;
    std::vector<SensorPointer> sensors;
    for (const auto& entity : entities) {
        // Entities that are neither a container nor a cross-section sensor are passed over without
        // failing the call.
        if (const auto container = softCast<Zyn::EOM::IEOMInstrumentationContainerInterface>(entity)) {
            containers.push_back(container);
        } else if (const auto sensor = softCast<Zyn::EOM::IEOMCrossSectionSensorInterface>(entity)) {
            sensors.push_back(sensor);
        }
    }
    // The sensors in entity form and without repeats, because the container check and the lists of
    // the deletion compare entities.
    appfw::IEntities listedSensors;
    for (const auto& sensor : sensors) {
        appendOnce(listedSensors, entityOf(softCast<Zyn::EOM::IEOMObjectInterface>(sensor)));
    }
    // Appends behind the containers given directly, so one that was given and is also emptied is
    // in the list twice until the loop below skips it.
    addEmptiedContainers(sensors, listedSensors, containers);
    auto* deletion = new URXSensorDeletion();
    // Holds the deletion from here on, also over the failure return below; the raw pointer serves
    // only to fill in its lists.
    Command handed(deletion);
    for (const auto& container : containers) {
        const auto containerEntity = entityOf(softCast<Zyn::EOM::IEOMObjectInterface>(container));
        // Up to this point browserEntities holds containers only, so a match means this container
        // was already handled.
        if (!containerEntity || listed(deletion->browserEntities, containerEntity)) {
            continue;
        }
        deletion->browserEntities.push_back(containerEntity);
        deletion->removedEntities.push_back(containerEntity);
        // Sensors inside a container join removedEntities but not browserEntities: the browser and
        // the trash bin get the container alone, while the entity factory has to drop each sensor
        // as well.
        for (const auto& sensor : container->getSensors()) {
            appendOnce(deletion->removedEntities, entityOf(sensor));
        }
    }
    // Say A, B and D are given, container K holds A and B, and D's container also holds E. Then
    // browserEntities is K, D and removedEntities is K, A, B, D.
    for (const auto& sensor : listedSensors) {
        if (!listed(deletion->removedEntities, sensor)) {
            deletion->browserEntities.push_back(sensor);
            deletion->removedEntities.push_back(sensor);
        }
    }
    if (deletion->removedEntities.empty()) {
        return Result::failure();
    }
    // Has to come before the deletion, while the entities are still in the model and their
    // relations can be followed.
    const auto systems =
        host::CoordinateHelper::collectRelatedCoordinateSystemObjects(deletion->removedEntities);
    // Kept apart from execute(), so that running execute() again does not put the objects in the
    // trash bin a second time.
    deletion->softDelete();
    (void)deletion->execute();
    if (systems.empty()) {
        command = handed;
        return {};
    }
    // With coordinate systems to regroup, the deletion and the regrouping go into one sequence, so
    // the caller still receives a single command. The deletion is pushed first, in the order in
    // which the changes are made.
    auto* sequence = new URSequence(icu::UnicodeString(DeletionSequenceLabel));
    command = Command(sequence);
    sequence->pushStack(handed);
    auto coordinates = URFactory::getURFull(icu::UnicodeString(CoordinateLabel));
    regroupCoordinateSystems(systems, *coordinates);
    sequence->pushStack(coordinates);
    return {};
}

URXSensorDeletion::URXSensorDeletion() : URBase(icu::UnicodeString(DeletionLabel)) {}

// The browser nodes go first, while their entities are still registered with the factory; undo()
// runs the two steps the other way round.
Zyn::ZynResult_22_3 URXSensorDeletion::execute() {
    host::ModelBrowserHelper().removeNodes(browserEntities);
    const auto factory = host::ServiceHelper::getEntityFactory();
    for (const auto& entity : removedEntities) {
        (void)factory->removeEntity(entity);
    }
    return {};
}

// Makes entities anew from the objects that the removed ones refer to, using their old type names.
// A container stands before its sensors in the list and so returns before them. The nodes follow
// last, once the entities exist again.
Zyn::ZynResult_22_3 URXSensorDeletion::undo() {
    const auto factory = host::ServiceHelper::getEntityFactory();
    for (const auto& entity : removedEntities) {
        if (const auto object = softCast<Zyn::EOM::IEOMObjectInterface>(entity)) {
            (void)factory->createEntityForObject(object, entity->getTypeName());
        }
    }
    host::ModelBrowserHelper().addNodes(browserEntities);
    return {};
}

// Passes on browserEntities only, so a container's sensors are not named separately. An entity
// without a model object is left out.
void URXSensorDeletion::softDelete() {
    Zyn::EOM::IEOMObjectSequence objects;
    for (const auto& entity : browserEntities) {
        if (const auto object = softCast<Zyn::EOM::IEOMObjectInterface>(entity)) {
            objects.push_back(object);
        }
    }
    (void)host::EOMTrashbin::instance().softDelete(objects);
}

}  // namespace drovek::vorla::plugin::modeling
