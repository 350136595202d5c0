// How the orientation panel hands its Euler angles to the tool of the kind whose panel is open: the
// panel data of most tools take them one setter per angle, the composite and the joint in one call.
// Every push runs each time, and only the one of the open kind acts.

#include <cmath>

#include "host/api/base/servicehelper.h"
#include "host/api/coordinates/coordinatesystems.h"
#include "host/api/keys/connections.h"
#include "host/api/keys/constraints.h"
#include "host/api/keys/enforcedmotion.h"
#include "host/api/keys/forcemoment.h"
#include "host/api/keys/joints.h"
#include "host/api/keys/pointmass.h"
#include "host/api/keys/sensors.h"
#include "host/api/panels/pmaccessmanager.h"
#include "host/api/units/unitcodes.h"
#include "host/api/units/zyniunitsinterface.h"
#include "plugins/modelingplugin/api/ibizlogicfactory.h"
#include "plugins/modelingplugin/api/iconnectiondatainterface.h"
#include "plugins/modelingplugin/api/idisplacementconstraintdatainterface.h"
#include "plugins/modelingplugin/api/ienforcedmotiondatainterface.h"
#include "plugins/modelingplugin/api/iforcemomentparaminterface.h"
#include "plugins/modelingplugin/api/iinterfacepointparaminterface.h"
#include "plugins/modelingplugin/api/ipointmassdatainterface.h"
#include "plugins/modelingplugin/api/ipointsensordatainterface.h"
#include "plugins/modelingplugin/api/ixsensordatainterface.h"
#include "plugins/modelingplugin/api/zynibizlogicinterface.h"
#include "plugins/modelingplugin/api/zynicompositebizlogicinterface.h"
#include "plugins/modelingplugin/api/zynijointbizlogicinterface.h"
#include "plugins/modelingplugin/bizlogic/coordinates/objectorientationbizlogic.h"

namespace drovek::vorla::plugin::modeling {

namespace {

// Angles are shown to twelve digits.
constexpr std::int32_t AnglePrecision = 12;
// Below this an angle counts as not given.
constexpr double ZeroAngle = 5e-9;
// The index that sends all three angles.
constexpr std::int32_t AllAngles = -1;

// Unscoped, so the names serve directly as subscripts of `staticAngles` and compare with a plain
// index.
enum AngleIndex : std::int32_t { Alpha = 0, Beta = 1, Gamma = 2 };

Zyn::ZynSmartPointer<ZynIBizLogicInterface> registryService() {
    Zyn::ZynSmartPointer<ZynIBizLogicInterface> registry;
    registry.narrowFrom(host::ServiceHelper::getBizLogicService().target(), false);
    return registry;
}

}  // namespace

// Marks the three shared angles as not given and has the units service write a zero into each. The
// flags are cleared first, so they are down even when the service can't be had; the values then
// stay as they were.
void ObjectOrientationBizLogic::resetStaticAngles() {
    auto& angles = orientationRecords().staticAngles;
    for (auto& angle : angles) {
        angle.isSet = false;
    }
    Zyn::ZynSmartPointer<host::ZynIUnitsInterface> units;
    units.narrowFrom(host::ServiceHelper::getUtilUnitsService().target(), false);
    if (!units) {
        return;
    }
    for (auto& angle : angles) {
        (void)units->getFloatValue(0.0, host::UnitCode::Angle, host::UnitCode::Angle, AnglePrecision, false,
                                   angle.value);
    }
}

// Fills the shared angles from a cached set. Cached angles of 30, 0 and -45 leave alpha and gamma
// set and beta not given.
void ObjectOrientationBizLogic::loadStaticAnglesFromCache(const CachedEulerAngles& cached) {
    resetStaticAngles();
    auto& angles = orientationRecords().staticAngles;
    const std::array<double, 3> values{cached.alpha.angle, cached.beta.angle, cached.gamma.angle};
    for (std::size_t i = 0; i < angles.size(); ++i) {
        // The absolute value lets negative angles through: -45 counts as given, while 3e-9 and
        // -3e-9 don't.
        if (std::abs(values[i]) >= ZeroAngle) {
            angles[i].isSet = true;
            // Replaces the number alone; whatever else the value holds stays as the reset left it.
            angles[i].value.value = values[i];
        }
    }
}

// Sends the angles remembered for the current key to the open tool, then writes them to the
// panel's own record. A key with nothing cached changes nothing, not even the shared angles.
void ObjectOrientationBizLogic::distributeCachedAngles() {
    OrientationRecords& records = orientationRecords();
    const auto cached = records.angles.find(records.currentKey);
    if (cached == records.angles.end()) {
        return;
    }
    // Must come before the pushes, which take their angles from the shared array and not from the
    // cache.
    loadStaticAnglesFromCache(cached->second);
    runPushes(AllAngles, "panel", true);
    const auto panel = lockDataService();
    // Without a panel the pushes have done nothing either, since each one locks the panel for
    // itself; only the shared angles have been loaded.
    if (!panel) {
        return;
    }
    auto& record = panel->getPanelData();
    // Looked up afresh because the pushes call into other tools, so the entry found earlier need
    // not still be the current one. The subscript adds an entry when the key has none.
    const CachedEulerAngles& now = records.angles[records.currentKey];
    record.alpha = now.alpha;
    record.beta = now.beta;
    record.gamma = now.gamma;
    // Sent after all three angles are written, so listeners don't meet a half-updated record.
    panel->notify("ParamSetChanged");
}

// Sends the angles of the observed coordinate system to the open tool. With no panel it returns
// before the reset, so the shared angles keep their state.
void ObjectOrientationBizLogic::distributeCoordSysAngles(const std::string& source) {
    if (!lockDataService()) {
        return;
    }
    // Needed for the case where the observed entity is no coordinate system: the pushes then send
    // angles marked as not given instead of those of the last system.
    resetStaticAngles();
    host::CoordinateHelper::SystemPointer system;
    system.narrowFrom(orientationRecords().observed.target(), false);
    if (system) {
        const host::EulerAngleSet angles = host::CoordinateHelper::getEulerAngles(system);
        // The copy has no bound of its own, so the helper's set must not be longer than the shared
        // array.
        std::copy(angles.begin(), angles.end(), orientationRecords().staticAngles.begin());
    }
    // The composite takes a chosen system as its reference instead.
    runPushes(AllAngles, source, false);
}

// Offers the shared angles to every tool; the caller must have loaded them first. A new kind of
// tool needs its push added to the table, with the signature the table asks for, which is why some
// pushes take arguments they don't use.
void ObjectOrientationBizLogic::runPushes(std::int32_t index, const std::string& source, bool withComposite) {
    static constexpr PushOperation Pushes[] = {
        &ObjectOrientationBizLogic::pushAnglesToConnector,
        &ObjectOrientationBizLogic::pushAnglesToConstraint,
        &ObjectOrientationBizLogic::pushAnglesToEnforcedMotion,
        &ObjectOrientationBizLogic::pushAnglesToForceMoment,
        &ObjectOrientationBizLogic::pushAnglesToInterfacePoint,
        &ObjectOrientationBizLogic::pushAnglesToJoints,
        &ObjectOrientationBizLogic::pushAnglesToPointMass,
        &ObjectOrientationBizLogic::pushAnglesToPointSensor,
        &ObjectOrientationBizLogic::pushAnglesToXSensor,
    };
    // Kept out of the table because it is the one push a caller can leave out.
    if (withComposite) {
        pushAnglesToComposite(index, source);
    }
    for (const PushOperation push : Pushes) {
        (this->*push)(index, source);
    }
}

// A kind is meant in two cases: its own panel is the current client, or the object property panel
// is current and its record names the kind. With the constraint's key current, the record's client
// key plays no part.
bool ObjectOrientationBizLogic::pushTargetsKind(const char* kind,
                                                const host::ObjectOrientationPanelData& record) const {
    const std::string& current = orientationRecords().currentKey;
    return current == kind || (current == orientationclient::ObjectProperty && record.clientKey == kind);
}

// The common push for tools whose panel data has a setter per angle. `kind` decides whether to
// act, `command` is the name the registry finds the data service by, and `PanelData` is the
// interface it is narrowed to. The body is defined in this source file, so a use from another one
// would need an explicit instantiation here.
template <class PanelData>
void ObjectOrientationBizLogic::pushToPanelData(const char* kind, const char* command, std::int32_t index,
                                                const std::string& source) {
    const auto panel = lockDataService();
    if (!panel || !pushTargetsKind(kind, panel->getPanelData())) {
        return;
    }
    const auto registry = registryService();
    // A missing registry gives a null service, so the one test below covers both failures.
    const Zyn::ZynIService found = registry ? registry->getFeatureDataService(command) : Zyn::ZynIService();
    if (found.isNull()) {
        return;
    }
    Zyn::ZynSmartPointer<PanelData> target;
    target.narrowFrom(found.target(), true);
    const auto& angles = orientationRecords().staticAngles;
    // Any index outside 0 to 2 means all three, not just -1. An index of 1 calls `setBeta` alone.
    const bool all = index < Alpha || index > Gamma;
    if (all || index == Alpha) {
        (void)target->setAlpha(source, angles[Alpha]);
    }
    if (all || index == Beta) {
        (void)target->setBeta(source, angles[Beta]);
    }
    if (all || index == Gamma) {
        (void)target->setGamma(source, angles[Gamma]);
    }
}

// The index is ignored: a change to one angle sends all three again.
void ObjectOrientationBizLogic::pushAnglesToComposite(std::int32_t /*index*/, const std::string& /*source*/) {
    const auto panel = lockDataService();
    if (!panel || !pushTargetsKind(orientationclient::Composite, panel->getPanelData())) {
        return;
    }
    const auto registry = registryService();
    const Zyn::ZynIService found =
        registry ? registry->getFeatureService("InitComposite") : Zyn::ZynIService();
    if (found.isNull()) {
        return;
    }
    Zyn::ZynSmartPointer<ZynICompositeBizLogicInterface> composite;
    composite.narrowFrom(found.target(), true);
    const auto& angles = orientationRecords().staticAngles;
    composite->setOrientationEulerAngles(angles[Alpha], angles[Beta], angles[Gamma]);
}

// Tests the kind itself, although `pushToPanelData` tests it again, because it may change the
// shared angles first. It runs at the head of the table, so without this test an edited object of
// another kind with no angles would have them set to zero before its own push ran.
void ObjectOrientationBizLogic::pushAnglesToConnector(std::int32_t index, const std::string& source) {
    const auto panel = lockDataService();
    if (!panel || !pushTargetsKind(orientationclient::Connector, panel->getPanelData())) {
        return;
    }
    auto& angles = orientationRecords().staticAngles;
    // One given angle is enough to leave the set alone: with alpha at 30 and the others not given,
    // beta and gamma are still sent as not given.
    const bool noneSet = !angles[Alpha].isSet && !angles[Beta].isSet && !angles[Gamma].isSet;
    if (orientationRecords().currentKey == orientationclient::ObjectProperty && noneSet) {
        // An edited connector without angles is still oriented: by three zero angles.
        for (auto& angle : angles) {
            // Written to the shared array, so the three stay marked as given after this push,
            // until the next reset or load.
            angle.isSet = true;
            angle.value.value = 0.0;
        }
    }
    pushToPanelData<IConnectionDataInterface>(orientationclient::Connector,
                                              host::commandname::CreateConnectionCmd, index, source);
}

// The typical short push: it only pairs an interface with a client key and a registry name. The
// registry finds a service by name alone, so the compiler can't tell when the name and the
// interface don't belong together.
void ObjectOrientationBizLogic::pushAnglesToConstraint(std::int32_t index, const std::string& source) {
    pushToPanelData<IDisplacementConstraintDataInterface>(orientationclient::Constraint,
                                                          host::panelkey::constraint::Panel, index, source);
}

void ObjectOrientationBizLogic::pushAnglesToEnforcedMotion(std::int32_t index, const std::string& source) {
    pushToPanelData<IEnforcedMotionDataInterface>(orientationclient::EnforcedMotion,
                                                  host::commandname::CreateEnforcedMotionCmd, index, source);
}

void ObjectOrientationBizLogic::pushAnglesToForceMoment(std::int32_t index, const std::string& source) {
    pushToPanelData<IForceMomentParamInterface>(orientationclient::ForceMoment,
                                                host::commandname::CreateForceMomentCmd, index, source);
}

void ObjectOrientationBizLogic::pushAnglesToInterfacePoint(std::int32_t index, const std::string& source) {
    pushToPanelData<IInterfacePointParamInterface>(orientationclient::InterfacePoint, "CreateInterfacePoint",
                                                   index, source);
}

// The joint's logic comes from the factory and not from the registry. As with the composite, all
// three angles go over whatever the index.
void ObjectOrientationBizLogic::pushAnglesToJoints(std::int32_t /*index*/, const std::string& /*source*/) {
    const auto panel = lockDataService();
    if (!panel || !pushTargetsKind(orientationclient::Joints, panel->getPanelData())) {
        return;
    }
    IBizlogicFactory* factory = host::InterfaceStub::getIBizlogicFactory();
    auto* joint = factory == nullptr ? nullptr
                                     : dynamic_cast<ZynIJointBizLogicInterface*>(
                                           factory->getBizlogic(host::commandname::CreateJointCmd));
    // Covers three cases at once: no factory, no logic under this command, or logic of another
    // type, since a `dynamic_cast` of a null pointer is null and a failed one is too.
    if (joint == nullptr) {
        return;
    }
    const auto& angles = orientationRecords().staticAngles;
    joint->setAxisOrientation(angles[Alpha], angles[Beta], angles[Gamma]);
}

// The index is handed on, so a change of gamma alone, index 2, leaves the panel's alpha and beta
// setters uncalled.
void ObjectOrientationBizLogic::pushAnglesToPointMass(std::int32_t index, const std::string& source) {
    pushToPanelData<IPointMassDataInterface>(orientationclient::PointMass,
                                             host::commandname::CreatePointMassAndInertia, index, source);
}

void ObjectOrientationBizLogic::pushAnglesToPointSensor(std::int32_t index, const std::string& source) {
    pushToPanelData<IPointSensorDataInterface>(orientationclient::PointSensor,
                                               host::commandname::PointSensorCommand, index, source);
}

// Does nothing unless the panel is open for this kind, as the shared push checks before it looks
// up the service.
void ObjectOrientationBizLogic::pushAnglesToXSensor(std::int32_t index, const std::string& source) {
    pushToPanelData<IXSensorDataInterface>(orientationclient::XSensor, host::commandname::XSensorCommand,
                                           index, source);
}

}  // namespace drovek::vorla::plugin::modeling
