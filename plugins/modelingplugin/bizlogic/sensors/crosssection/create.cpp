// `create`: a cross-section sensor from the bundle the host's "CreateXSensor" hands back, in the
// model's instrumentation container, with one region per cut body or mesh and its plane, and the
// undo record that shows it in the browser. A failure answers failure, and the host's command takes
// back whatever was made.

#include "framework/kernel/zynexception.h"
#include "host/api/base/pluginhelper.h"
#include "host/api/base/servicehelper.h"
#include "host/api/browser/mbtab.h"
#include "host/api/browser/modelbrowserhelper.h"
#include "host/api/coordinates/coordinatesystems.h"
#include "host/api/entity/entityfactory.h"
#include "host/api/keys/loads.h"
#include "host/api/keys/scenarios.h"
#include "host/api/messages/localstr.h"
#include "host/api/observers/plugineventmanager.h"
#include "host/api/scenarios/scenario.h"
#include "host/api/selection/selectfilter.h"
#include "host/api/session/icmhelper.h"
#include "host/api/tools/entconvert.h"
#include "host/api/undo/urfactory.h"
#include "host/api/undo/ursequence.h"
#include "plugins/modelingplugin/bizlogic/coordinates/coordisysreparentingbizlogic.h"
#include "plugins/modelingplugin/bizlogic/sensors/crosssection/xsensorbizlogicss.h"
#include "plugins/modelingplugin/bizlogic/toolkit/interfacecast.h"

namespace drovek::vorla::plugin::modeling {

namespace {

namespace bundlekey = host::xsensorkey;
using RegionList = Zyn::ZynSmartPointer<host::IEntityReferenceConstListInterface>;
using ObjectPointer = Zyn::ZynSmartPointer<Zyn::EOM::IEOMObjectInterface>;

constexpr const char* ContainerName = "LABEL_DEFAULT_NAME_INSTRUMENTATION";
// The same text names both the plane and its origin point in makePlane.
constexpr int PieceName = 271003;
constexpr const char* SuccessText = "MSG_CREATE_X_SENSOR_SUCCESS";
constexpr const char* RecordLabel = "UR Create XSensor";
constexpr const char* SequenceLabel = "UR Create Sensor";
constexpr const char* CoordinateLabel = "UR Coord";
// Passed to createEntity for the container and the sensor alike; their browser nodes are added in
// separate steps afterwards.
constexpr std::int32_t Unannounced = 0;
// The browser index of a container that has no node yet; recordInModel tests for it.
constexpr std::int32_t NoBrowserIndex = -1;

// An unset angle counts as 0, so beta alone set to 45 gives the plane the angles 0, 45, 0.
double valueOrZero(const SettedFloatValueWraper& angle) {
    return angle.isSet ? angle.value.value : 0.0;
}

// The bundle's required values; false for one that is missing or of another type.
struct SensorBundle {
    icu::UnicodeString name;
    // The references the plane's origin was snapped to. The key must be present, but the list may
    // yield no region.
    RegionList planeReferences;
    SettedFloatValue x;
    SettedFloatValue y;
    SettedFloatValue z;
    // The angles carry an isSet flag that valueOrZero reads, so an angle left blank still
    // satisfies read as long as its key is there.
    SettedFloatValueWraper alpha;
    SettedFloatValueWraper beta;
    SettedFloatValueWraper gamma;

    // Reading stops at the first key that fails and leaves the later members unread, so the values
    // must not be used after false. The crossed entities and the coordinate system choice are not
    // required here: panelBundle omits the crossed entities when everything is selected.
    bool read(const DataBunch& bundle) {
        return bundle.getValue(bundlekey::Name, name) &&
               bundle.getValue(bundlekey::PlaneReferences, planeReferences) &&
               bundle.getValue(bundlekey::PlaneX, x) && bundle.getValue(bundlekey::PlaneY, y) &&
               bundle.getValue(bundlekey::PlaneZ, z) && bundle.getValue(bundlekey::PlaneAlpha, alpha) &&
               bundle.getValue(bundlekey::PlaneBeta, beta) && bundle.getValue(bundlekey::PlaneGamma, gamma);
    }
};

host::EntityReferenceSequence referencesOf(const DataBunch& bundle, const char* key) {
    RegionList list;
    // A missing key, a value of another type and an empty list all come back as an empty sequence,
    // so callers cannot tell them apart.
    return bundle.getValue(key, list) ? host::EntConvert::toEntRefSeq(list) : host::EntityReferenceSequence();
}

// The model's container, made at its root the first time.
EntityPointer instrumentationContainer() {
    auto factory = host::ServiceHelper::getEntityFactory();
    const auto existing =
        factory->getEntitiesOfType(icu::UnicodeString(host::entitytype::InstrumentationContainer));
    // Sensors share one container; if the model holds several, the first one found is used.
    if (!existing.empty()) {
        return existing[0];
    }
    return softCast<appfw::IEntityInterface>(factory->createEntity(
        host::LocalStr(ContainerName, "").getUStr(),
        icu::UnicodeString(host::entitytype::InstrumentationContainer), Unannounced, {}));
}

// The plane's origin, attached to the first region the snapped references give, and its
// orientation: the bundle's angles, or the coordinate system the orientation panel chose.
Zyn::ZynSmartPointer<Zyn::EOM::IEOMPlaneInterface> makePlane(
    Zyn::PersistenceFW::CAEData::IContainerInterface& storage, const SensorBundle& values,
    const DataBunch& bundle) {
    const icu::UnicodeString name = host::LocalStr(PieceName, "").getUStr();
    // The plane and its point are created in the container's storage, beside the sensor's other
    // data. If either cannot be made, the empty result makes create answer failure.
    auto plane = softCast<Zyn::EOM::IEOMPlaneInterface>(storage.createObject(host::objectclass::Plane, name));
    const auto point =
        softCast<Zyn::EOM::IEOMPointInterface>(storage.createObject(host::objectclass::Point, name));
    if (!plane || !point) {
        return {};
    }
    point->setLocation({values.x.value, values.y.value, values.z.value});
    // No owner is given for this region, unlike the regions of the cut bodies, which are made for
    // the container.
    const auto regions =
        host::PluginHelper::getEomRegionByRefs(host::EntConvert::toEntRefSeq(values.planeReferences), {});
    // Without a region the point simply keeps the location set above; an unsnapped plane is valid.
    if (!regions.empty()) {
        point->setRegion(regions[0]);
    }
    plane->setOrigin(point);
    // A bundle without this flag counts as false and uses the angles. Three unset angles become 0,
    // 0, 0 here, whereas the point sensor treats them as no orientation.
    if (!bundle.getValueOr(bundlekey::UseStandardCoordSys, false)) {
        plane->setEulerAngles(valueOrZero(values.alpha), valueOrZero(values.beta), valueOrZero(values.gamma));
        return plane;
    }
    const auto chosen = referencesOf(bundle, bundlekey::SelectedStandardCoordSys);
    const auto roots = host::ServiceHelper::getRootManager();
    // When nothing is chosen, or the choice is not a coordinate system, the plane is still
    // returned with its origin but without an orientation set here, and the creation continues.
    if (!chosen.empty() && roots) {
        if (const auto system = softCast<Zyn::EOM::IEOMCoordSystemInterface>(roots->getEntity(chosen[0]))) {
            plane->setCoordSystem(system);
        }
    }
    return plane;
}

}  // namespace

// Reads the bundle, finds or makes the container, builds the sensor and its plane, fills the
// sensor, and leaves browser and undo work to placeSensorRecord. Expected failures return
// directly, while framework exceptions are turned into a queued message and a failure.
XSensorBizLogicSS::Result XSensorBizLogicSS::create(const Zyn::CmdParameters& parameters, Command& command) {
    command.release();
    const DataBunch bundle(parameters);
    SensorBundle values;
    // Done before anything is made, so an incomplete bundle leaves the model untouched, without
    // even a new container.
    if (!values.read(bundle)) {
        return Result::failure();
    }
    try {
        const EntityPointer container = instrumentationContainer();
        const auto containerObject = softCast<Zyn::EOM::IEOMInstrumentationContainerInterface>(container);
        // The decltype expression yields an empty pointer of the type getStorage returns, so a
        // container of the wrong kind and one without storage meet in the same test below.
        const auto storage =
            containerObject ? containerObject->getStorage() : decltype(containerObject->getStorage())();
        if (!storage) {
            return Result::failure();
        }
        // An empty list is not refused. The panel sends no list when everything is selected, and
        // the sensor then gets no crossed objects and no regions.
        const References crossed = referencesOf(bundle, bundlekey::CrossedEntities);
        const auto sensorEntity = host::ServiceHelper::getEntityFactory()->createEntity(
            values.name, icu::UnicodeString(host::entitytype::CrossSectionSensor), Unannounced, container);
        const auto sensor = softCast<Zyn::EOM::IEOMCrossSectionSensorInterface>(sensorEntity);
        // The plane is built only when the sensor exists, so the one test for a plane covers both.
        // Past that test, sensor and sensorEntity can be used without further checks.
        const auto plane = sensor ? makePlane(*storage, values, bundle)
                                  : Zyn::ZynSmartPointer<Zyn::EOM::IEOMPlaneInterface>();
        if (!plane) {
            return Result::failure();
        }
        // Objects and regions come from the same references but are filtered differently, so their
        // positions need not match. Of three references whose objects are all found, one being
        // neither body nor mesh, three objects and at most two regions result.
        sensor->setCrossedObjects(resolveCrossedObjects(crossed));
        sensor->setRegions(
            buildCrossedRegions(crossed, softCast<Zyn::EOM::IEOMObjectInterface>(containerObject)));
        sensor->setPlane(plane);
        // The editing state ends only after the objects, regions and plane are in place.
        sensorEntity->setBeingEdited(false);
        // The name comes from the entity, so the message shows the name the sensor actually
        // carries.
        const icu::UnicodeString success =
            host::LocalStr(SuccessText, "").format(sensorEntity->getName()).getUStr();
        return placeSensorRecord(container, softCast<appfw::IEntityInterface>(sensorEntity), success,
                                 command);
    } catch (const Zyn::ZynException_22& error) {
        showFrameworkError(error);
        // placeSensorRecord sets command before its closing message, so an exception can arrive
        // with a record already handed over. It is emptied to match the failure.
        command.release();
        return Result::failure();
    }
}

// In the model, the browser shows the container when it shows nothing of it yet, else the new
// sensor under it, and the undo record takes them out again. In post mode with an active scenario
// the sensor goes to that scenario's results instead, with no record. Either way, linear-static
// scenarios with results bring their status up to date and the coordinate systems the plane uses
// are regrouped.
XSensorBizLogicSS::Result XSensorBizLogicSS::placeSensorRecord(const EntityPointer& container,
                                                               const EntityPointer& sensor,
                                                               const icu::UnicodeString& successText,
                                                               Command& command) {
    // create has already made this cast on the same container and refused a null result, so it is
    // not tested again.
    const auto containerObject = softCast<Zyn::EOM::IEOMInstrumentationContainerInterface>(container);
    // Stays empty in scenario mode, which the code below must allow for.
    Command record;
    if (containerObject->isInScenarioMode()) {
        placeInActiveScenario(sensor);
    } else {
        record = recordInModel(container, sensor);
    }
    // Runs after the sensor has been placed, whichever branch placed it.
    updateLinearStaticResults();
    appfw::IEntities own;
    own.push_back(sensor);
    const auto systems = host::CoordinateHelper::collectRelatedCoordinateSystemObjects(own);
    // With no related coordinate systems the sensor's record is handed over alone. In scenario
    // mode that is an empty command, and the result is still success.
    if (systems.empty()) {
        command = record;
    } else {
        auto* sequence = new URSequence(icu::UnicodeString(SequenceLabel));
        // The smart pointer takes the sequence at once, so that an exception in the steps below
        // does not leak it; the raw pointer serves only to push records.
        Command handed(sequence);
        // The sensor's record goes in before the coordinate systems' record. In the model the
        // sequence therefore holds two records; in scenario mode it holds only the second.
        if (record) {
            sequence->pushStack(record);
        }
        auto coordinates = URFactory::getURFull(icu::UnicodeString(CoordinateLabel));
        regroupCoordinateSystems(systems, *coordinates);
        sequence->pushStack(coordinates);
        command = handed;
    }
    // The message appears only while the tool is running, so a creation made with the tool
    // inactive stays quiet.
    if (currentStage != XSensorStage::Inactive) {
        showInformation(successText);
    }
    return {};
}

XSensorBizLogicSS::Command XSensorBizLogicSS::recordInModel(const EntityPointer& container,
                                                            const EntityPointer& sensor) {
    const auto containerObject = softCast<Zyn::EOM::IEOMInstrumentationContainerInterface>(container);
    appfw::IEntities added;
    host::ModelBrowserHelper browser;
    // The container needs its own node before the sensor can be added beneath it. It also joins
    // the undo list, so a first sensor records container and sensor, and a later one records the
    // sensor alone.
    if (containerObject->getBrowserIndex() == NoBrowserIndex) {
        host::PluginHelper::setShellVisibleCell({container->getEntityReference()}, true);
        browser.addNodeToRoot(container);
        added.push_back(container);
    }
    host::PluginHelper::setShellVisibleCell({sensor->getEntityReference()}, true);
    browser.addNode(sensor, container);
    added.push_back(sensor);
    auto record = URFactory::getURFull(icu::UnicodeString(RecordLabel));
    record->addEntitiesAddTOMB(added);
    record->addEntitiesAddTomMgr(added);
    return record;
}

// The active scenario's results take the sensor when the scenario has them; the browser shows it
// and the view hears of it.
void XSensorBizLogicSS::placeInActiveScenario(const EntityPointer& sensor) {
    const auto scenario = host::ICMHelper::instance().getActiveScenario();
    const auto usage = scenario ? ScenarioHelper::getUsageScenario(scenario)
                                : Zyn::ZynSmartPointer<Zyn::EOM::IEOMUsageScenarioInterface>();
    // With no active scenario, or none that has a usage scenario, this step does nothing and
    // reports no failure.
    if (!usage) {
        return;
    }
    usage->addCrossSectionSensor(softCast<Zyn::EOM::IEOMCrossSectionSensorInterface>(sensor));
    // The event is published last, when the scenario already holds the sensor and the browser has
    // its node.
    host::ModelBrowserHelper(host::MBTab::Model).addNode(sensor);
    (void)host::PluginEventManager::instance().publishEvent(host::PluginEvent::CrossSectionSensorPlaced,
                                                            Zyn::ZynAny_22_3(sensor));
}

// Every linear-static scenario with results shows its status again.
void XSensorBizLogicSS::updateLinearStaticResults() {
    const auto factory = host::ServiceHelper::getEntityFactory();
    if (!factory) {
        return;
    }
    for (const auto& entity :
         factory->getEntitiesOfType(icu::UnicodeString(host::entitytype::StaticScenario))) {
        const auto simulation = softCast<ISimulationObjectInterface>(entity);
        const auto statics = softCast<ILinearStaticScenarioEntityInterface>(entity);
        // An entity must offer both interfaces and have results; others are skipped, so a scenario
        // that has not been solved is not updated.
        if (simulation && statics && simulation->hasResults()) {
            statics->update();
        }
    }
}

// One region per cut body or mesh, in order; what is neither is left out.
Zyn::EOM::IEOMApplicationRegionSequence XSensorBizLogicSS::buildCrossedRegions(const References& crossed,
                                                                               const ObjectPointer& owner) {
    Zyn::EOM::IEOMApplicationRegionSequence regions;
    for (const auto& reference : crossed) {
        if (!host::SelectFilter::isSelectFilter(host::SelectFilterType::Body,
                                                static_cast<std::uint32_t>(reference.typeId())) &&
            !host::SelectFilter::isSelectFilter(host::SelectFilterType::Mesh,
                                                static_cast<std::uint32_t>(reference.typeId()))) {
            continue;
        }
        // References are converted one at a time so that each body or mesh gets a region of its
        // own. A reference that yields no region is dropped, which can make the result shorter
        // than the input.
        const auto made = host::PluginHelper::getEomRegionByRefs({reference}, owner);
        if (!made.empty()) {
            regions.push_back(made[0]);
        }
    }
    return regions;
}

// Goes the opposite way to buildCrossedRegions: from regions to the objects they refer to, and
// from those to references on the part's instances.
XSensorBizLogicSS::References XSensorBizLogicSS::entityRefsOfRegions(
    const Zyn::EOM::IEOMApplicationRegionSequence& regions) {
    // The lookup takes general regions, so each application region is first cast to that
    // interface.
    Zyn::EOM::IEOMRegionSequence all;
    for (const auto& region : regions) {
        all.push_back(softCast<Zyn::EOM::IEOMRegionInterface>(region));
    }
    return host::PluginHelper::toInstanceEntRefs(
        host::PluginHelper::getReferencedObjectFromAttachmentRegion(all));
}

// The model objects the references stand for.
Zyn::EOM::IEOMObjectSequence XSensorBizLogicSS::resolveCrossedObjects(const References& crossed) {
    Zyn::EOM::IEOMObjectSequence objects;
    const auto roots = host::ServiceHelper::getRootManager();
    // Without a root manager the result is empty rather than a failure, and create goes on with
    // it.
    if (!roots) {
        return objects;
    }
    for (const auto& reference : crossed) {
        // A reference whose object is not found is left out, and the remaining objects keep the
        // order of the picks.
        if (const auto object =
                softCast<Zyn::EOM::IEOMObjectInterface>(roots->findObject(reference.objectId()))) {
            objects.push_back(object);
        }
    }
    return objects;
}

}  // namespace drovek::vorla::plugin::modeling
