// How the orientation panel is filled when a tool's panel opens: from the kind's own settings, or
// from the orientation of the object being edited; and how it follows the reference constraint an
// enforced-motion or force/moment panel chooses.

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

#include "framework/kernel/zynstringutility.h"
#include "host/api/base/servicehelper.h"
#include "host/api/connections/connections.h"
#include "host/api/connections/interfacepoints.h"
#include "host/api/connections/joints.h"
#include "host/api/connections/orientation.h"
#include "host/api/connections/pointmasses.h"
#include "host/api/keys/enforcedmotion.h"
#include "host/api/keys/forcemoment.h"
#include "host/api/loads/constraints.h"
#include "host/api/loads/loadevents.h"
#include "host/api/sensors/crosssectionsensors.h"
#include "host/api/sensors/pointsensors.h"
#include "host/api/tools/entconvert.h"
#include "plugins/modelingplugin/api/ienforcedmotiondatainterface.h"
#include "plugins/modelingplugin/api/iforcemomentparaminterface.h"
#include "plugins/modelingplugin/api/zynibizlogicinterface.h"
#include "plugins/modelingplugin/bizlogic/coordinates/objectorientationbizlogic.h"
#include "plugins/modelingplugin/bizlogic/toolkit/changesource.h"
#include "plugins/modelingplugin/bizlogic/toolkit/failurelog.h"
#include "plugins/modelingplugin/bizlogic/toolkit/jointorientation.h"
#include "plugins/modelingplugin/bizlogic/toolkit/referenceconstraint.h"

namespace drovek::vorla::plugin::modeling {

namespace {

using OrientationPointer = Zyn::ZynSmartPointer<Zyn::EOM::IEOMOrientationInterface>;
using EntityPointer = OrientationRecords::EntityPointer;

// Angles smaller in magnitude than this count as zero, in the edit recovery and in the
// reference-constraint path alike.
constexpr double ZeroAngle = 5e-9;

template <class I>
bool offers(const EntityPointer& entity) {
    Zyn::ZynSmartPointer<I> viewed;
    viewed.narrowFrom(entity.target(), false);
    return static_cast<bool>(viewed);
}

// What orients an object of its own: a coordinate system, or else Euler angles.
struct OwnOrientation {
    // A non-null system takes precedence and the angles then stay zero. A null system means the
    // integrated system turned by the angles, and three zeros mean it is not turned at all.
    host::CoordinateHelper::SystemPointer system;
    std::array<double, 3> angles{};
};

// Every overload starts with a null test because readOwnOrientation passes on whatever its
// narrowing gave, which may be null.
std::optional<OwnOrientation> ownOrientationOf(const OrientationPointer& orientation) {
    if (!orientation || !orientation->hasOwnOrientation()) {
        return std::nullopt;
    }
    if (orientation->isOrientedByEulerAngles()) {
        return OwnOrientation{{}, orientation->getOrientationEulerAngles()};
    }
    // Should the system come back null here, the result still has a value: the recovery then takes
    // the integrated system with zero angles.
    return OwnOrientation{orientation->getOrientationCoordSystem(), {}};
}

// A constraint event is oriented by its coordinate system, or else by the frame it holds.
std::optional<OwnOrientation> ownOrientationOf(
    const Zyn::ZynSmartPointer<Zyn::EOM::IEOMModelConstraintEventInterface>& event) {
    if (!event) {
        return std::nullopt;
    }
    // The system is asked first and ends the search, so the angles of the frame are read only for
    // an event without a system.
    if (auto system = event->getCoordinateSystem()) {
        return OwnOrientation{std::move(system), {}};
    }
    const auto angles = referenceConstraintAngles(event);
    if (!angles) {
        return std::nullopt;
    }
    return OwnOrientation{{}, {angles->alpha, angles->beta, angles->gamma}};
}

// A load event is oriented by its coordinate system, or else by the angles it holds.
std::optional<OwnOrientation> ownOrientationOf(
    const Zyn::ZynSmartPointer<Zyn::EOM::IEOMModelLoadEventInterface>& event) {
    if (!event) {
        return std::nullopt;
    }
    if (auto system = event->getCoordinateSystem()) {
        return OwnOrientation{std::move(system), {}};
    }
    // Without this test, an event with no orientation would look as if it held angles. The edit
    // recovery treats an empty result like three zeros, so the panel shows the integrated system
    // unturned.
    if (!event->isOrientationSet()) {
        return std::nullopt;
    }
    const Zyn::ZynDouble3DPoint angles = event->getOrientationValue().angles;
    return OwnOrientation{{}, {angles.x, angles.y, angles.z}};
}

// A point mass is oriented by its coordinate system, or else by the angles its entity holds.
std::optional<OwnOrientation> pointMassOrientationOf(const EntityPointer& entity) {
    // One entity is viewed through two interfaces: the inertia side gives the coordinate system,
    // the mass side gives the angles. Both views must succeed before either is read.
    Zyn::ZynSmartPointer<IPointMassEntityInterface> mass;
    mass.narrowFrom(entity.target(), false);
    Zyn::ZynSmartPointer<Zyn::EOM::IEOMPointMassInertiaInterface> inertia;
    inertia.narrowFrom(entity.target(), false);
    if (!mass || !inertia) {
        return std::nullopt;
    }
    if (auto system = inertia->getCoordinateSystem()) {
        return OwnOrientation{std::move(system), {}};
    }
    // There is no test for an orientation here, so a point mass without a system always yields
    // angles; three zeros are later recorded as not set.
    return OwnOrientation{{}, mass->getEulerAngles()};
}

// A sensor that has an orientation but no system is read through output arguments, which fill the
// zeroed array of a fresh OwnOrientation in the order alpha, beta, gamma.
std::optional<OwnOrientation> ownOrientationOf(
    const Zyn::ZynSmartPointer<Zyn::EOM::IEOMPointSensorInterface>& sensor) {
    if (!sensor || !sensor->hasOrientation()) {
        return std::nullopt;
    }
    if (auto system = sensor->getCoordSystem()) {
        return OwnOrientation{std::move(system), {}};
    }
    OwnOrientation own;
    sensor->getEulerAngles(own.angles[0], own.angles[1], own.angles[2]);
    return own;
}

// An interface point has angles of its own or no orientation at all.
std::optional<OwnOrientation> ownOrientationOf(
    const Zyn::ZynSmartPointer<Zyn::EOM::IEOMInterfacePointInterface>& point) {
    if (!point || !point->hasOrientation()) {
        return std::nullopt;
    }
    return OwnOrientation{{}, point->getEulerAngles()};
}

// A joint's axis stands in a coordinate system, or else is turned by angles of its own: those of
// the frame its sides give, turned further as the user turned it.
std::optional<OwnOrientation> ownOrientationOf(
    const Zyn::ZynSmartPointer<Zyn::EOM::IEOMJointRepInterface>& joint) {
    if (!joint) {
        return std::nullopt;
    }
    if (auto system = joint->getAxisCoordSystem()) {
        return OwnOrientation{std::move(system), {}};
    }
    if (!joint->hasAxisOrientation()) {
        return std::nullopt;
    }
    // The angles are derived from the joint by the shared helper and not read from one property,
    // so the panel shows the turned axis and not just the frame of the sides.
    return OwnOrientation{{}, turnedAxisAngles(*joint)};
}

// A cross-section sensor is oriented by the plane that cuts: by the plane's coordinate system, or
// else by the plane's angles.
std::optional<OwnOrientation> crossSectionOrientationOf(const EntityPointer& entity) {
    Zyn::ZynSmartPointer<Zyn::EOM::IEOMCrossSectionSensorInterface> sensor;
    sensor.narrowFrom(entity.target(), false);
    // A missing sensor is turned into a null plane, so the single test below covers both an entity
    // of another type and a sensor without a plane.
    const auto plane = sensor ? sensor->getPlane() : Zyn::ZynSmartPointer<Zyn::EOM::IEOMPlaneInterface>();
    if (!plane) {
        return std::nullopt;
    }
    if (auto system = plane->getCoordSystem()) {
        return OwnOrientation{std::move(system), {}};
    }
    OwnOrientation own;
    plane->getEulerAngles(own.angles[0], own.angles[1], own.angles[2]);
    return own;
}

// The orientation the edited object reads through `Oriented`, when it is an object of the kind's
// own entity interface `Entity`.
template <class Entity, class Oriented>
std::optional<OwnOrientation> readOwnOrientation(const EntityPointer& entity) {
    // The entity interface decides whether the object belongs to the kind. Narrowing to Oriented
    // alone would also accept an object of another kind that happens to offer the same orientation
    // interface.
    if (!offers<Entity>(entity)) {
        return std::nullopt;
    }
    Zyn::ZynSmartPointer<Oriented> oriented;
    oriented.narrowFrom(entity.target(), false);
    return ownOrientationOf(oriented);
}

// The orientation of the edited object when it is of the kind. The composite takes its
// coordinate system through its own service.
std::optional<OwnOrientation> ownOrientationOf(const std::string& kind, const EntityPointer& entity) {
    // The kind selects the pair of interfaces, the entity is then checked against it. An entity
    // that does not fit the kind gives an empty result, just like a kind that no branch names.
    if (kind == orientationclient::Constraint) {
        return readOwnOrientation<IModelConstraintEventEntityInterface,
                                  Zyn::EOM::IEOMModelConstraintEventInterface>(entity);
    }
    if (kind == orientationclient::Connector) {
        return readOwnOrientation<IConnectionEntityInterface, Zyn::EOM::IEOMOrientationInterface>(entity);
    }
    // Both kinds are load events in the model, so they share one reader; only their panels differ,
    // as referenceConstraintChosen shows.
    if (kind == orientationclient::EnforcedMotion || kind == orientationclient::ForceMoment) {
        return readOwnOrientation<IModelLoadEventEntityInterface, Zyn::EOM::IEOMModelLoadEventInterface>(
            entity);
    }
    if (kind == orientationclient::PointMass) {
        return pointMassOrientationOf(entity);
    }
    if (kind == orientationclient::PointSensor) {
        return readOwnOrientation<IPointSensorEntityInterface, Zyn::EOM::IEOMPointSensorInterface>(entity);
    }
    if (kind == orientationclient::InterfacePoint) {
        return readOwnOrientation<IInterfacePointEntityInterface, Zyn::EOM::IEOMInterfacePointInterface>(
            entity);
    }
    if (kind == orientationclient::Joints) {
        return readOwnOrientation<IJointEntityInterface, Zyn::EOM::IEOMJointRepInterface>(entity);
    }
    if (kind == orientationclient::XSensor) {
        return crossSectionOrientationOf(entity);
    }
    return std::nullopt;
}

// The system must not be null, and both callers test it first. The object id is narrowed to the 32
// bits that the list item holds.
host::CoordSysListItem listItemOf(const Zyn::ZynSmartPointer<baseplugin::IBaseCoordSysInterface>& system) {
    return {Zyn::StringUtilityInstance_22_3::wstringFromUString(system->getName()),
            static_cast<std::uint32_t>(system->getEntityReference().objectId())};
}

// Wraps a single reference in the list interface that selectedReference holds, by way of a
// sequence of length one.
OrientationRecords::ReferencePointer oneReferenceList(const host::EntityReference& reference) {
    host::EntityReferenceSequence references;
    references.push_back(reference);
    OrientationRecords::ReferencePointer list;
    list.narrowFrom(host::EntConvert::toEntRefList(references).target(), true);
    return list;
}

// The result can be null when the service does not offer the interface, so callers have to test it
// before looking anything up.
Zyn::ZynSmartPointer<ZynIBizLogicInterface> registryService() {
    Zyn::ZynSmartPointer<ZynIBizLogicInterface> registry;
    registry.narrowFrom(host::ServiceHelper::getBizLogicService().target(), false);
    return registry;
}

// Finds the panel's data service by the name of its command. No registry or no service under that
// name means that no constraint is chosen, so the caller goes on with the panel's own coordinate
// system.
template <class PanelData>
bool panelHoldsReferenceConstraint(const char* command) {
    const auto registry = registryService();
    const Zyn::ZynIService found = registry ? registry->getFeatureDataService(command) : Zyn::ZynIService();
    if (found.isNull()) {
        return false;
    }
    Zyn::ZynSmartPointer<PanelData> panel;
    panel.narrowFrom(found.target(), true);
    return static_cast<bool>(panel->getSelectedConstraintReference());
}

}  // namespace

// A new object (editing false) fills the panel from the kind's settings, and any entity passed is
// ignored. Editing with an entity fills it from that entity. Editing with a null entity only
// switches the current kind and leaves the panel data as it was.
void ObjectOrientationBizLogic::recoverOrientationData(const std::string& clientKind, bool editing,
                                                       EntityPointer entity) {
    OrientationRecords& records = orientationRecords();
    // Released before anything else, since recoverPanelData takes a non-empty editedEntity as the
    // sign of an edit; an entity left from the last edit would make a new object look like an
    // edited one.
    records.editedEntity.release();
    records.currentKey = clientKind;
    if (editing && entity) {
        records.editedEntity = entity;
    }
    // Runs after currentKey and editedEntity are set, because recoverPanelData takes both from the
    // records and gets no arguments.
    if (!editing || entity) {
        recoverPanelData();
    }
    if (clientKind != orientationclient::Connector) {
        refreshHighlight();
    }
}

// Copies the records into the panel data, then tells the panel. For an edited object the records
// are first rebuilt from the entity, so one copying path serves both cases.
void ObjectOrientationBizLogic::recoverPanelData() {
    const auto panel = lockDataService();
    if (!panel) {
        return;
    }
    auto& record = panel->getPanelData();
    OrientationRecords& records = orientationRecords();
    // Taken before the edit recovery, which switches currentKey to ObjectProperty. The panel thus
    // keeps the real kind, for example Joints, while the settings and angles below are looked up
    // under ObjectProperty.
    record.clientKey = records.currentKey;
    record.editing = false;
    if (records.editedEntity) {
        record.editing = true;
        recoverObjectOrientationDataFromEditEntity();
    }
    // A kind without settings leaves these four fields of the panel data untouched. The lookup
    // does not create a record, and neither does the one for the angles below.
    if (const auto* settings = records.currentSettings()) {
        record.useIntegrated = settings->useIntegrated;
        record.creationApproach = settings->creationApproach;
        record.creationType = settings->creationType;
        record.selected = settings->selected;
    }
    if (const auto cached = records.angles.find(records.currentKey); cached != records.angles.end()) {
        record.alpha = cached->second.alpha;
        record.beta = cached->second.beta;
        record.gamma = cached->second.gamma;
    }
    // The notification comes after the fields are filled, so a listener that reads the panel data
    // finds the recovered values.
    panel->notify("DataRecovered");
    coordSysListChanged();
    // The selected system is applied only for a new object that uses a chosen system and has no
    // reference constraint. An edited object already had its system's angles distributed during
    // its recovery, and a reference constraint brings an orientation of its own.
    if (records.editedEntity || record.useIntegrated || referenceConstraintChosen(record)) {
        return;
    }
    applySelectedCoordSys(ToolChangeSource);
}

// Goes by the panel's clientKey, which still names the real kind after an edit recovery. Kinds
// other than these two have no such choice here and answer false.
bool ObjectOrientationBizLogic::referenceConstraintChosen(
    const host::ObjectOrientationPanelData& record) const {
    if (record.clientKey == orientationclient::EnforcedMotion) {
        return panelHoldsReferenceConstraint<IEnforcedMotionDataInterface>(
            host::commandname::CreateEnforcedMotionCmd);
    }
    if (record.clientKey == orientationclient::ForceMoment) {
        return panelHoldsReferenceConstraint<IForceMomentParamInterface>(
            host::commandname::CreateForceMomentCmd);
    }
    return false;
}

// Turns the entity's orientation into the records kept under ObjectProperty. The locals start as
// the integrated system, no selection and zero angles, and that is what gets recorded when the
// entity gives no orientation.
void ObjectOrientationBizLogic::recoverObjectOrientationDataFromEditEntity() {
    OrientationRecords& records = orientationRecords();
    bool useIntegrated = true;
    host::CoordSysListItem selected = noCoordSys();
    std::array<double, 3> angles{};
    host::CoordinateHelper::SystemPointer system;
    // The system of the previous object is let go before the new one is read, because an object
    // turned by angles sets neither observed nor selectedReference and would otherwise leave the
    // old ones in use.
    stopObserving();
    records.selectedReference.release();

    // The outcome travels through the captured locals; the returned flag is not used. An empty
    // orientation returns before any local is changed.
    guardOperation("ObjectOrientationBizLogic::recoverObjectOrientationDataFromEditEntity", false, [&] {
        const auto own = ownOrientationOf(records.currentKey, records.editedEntity);
        if (!own) {
            return false;
        }
        angles = own->angles;
        system = own->system;
        useIntegrated = !system;
        return true;
    });

    // One flag serves all three angles. With 0, 0 and 30 every angle is marked as set, the two
    // zeros included; with 0, 1e-9 and 0 none is, though the tiny value is still stored.
    const bool anySet =
        std::any_of(angles.begin(), angles.end(), [](double a) { return std::abs(a) >= ZeroAngle; });
    records.angles[orientationclient::ObjectProperty] = {
        {anySet, angles[0]}, {anySet, angles[1]}, {anySet, angles[2]}};
    if (!useIntegrated && system) {
        // The edited object's system is in use, and its tool gets that system's angles.
        Zyn::ZynSmartPointer<baseplugin::IBaseCoordSysInterface> entity;
        entity.narrowFrom(system.target(), false);
        if (entity) {
            selected = listItemOf(entity);
            EntityPointer observed;
            observed.narrowFrom(entity.target(), false);
            records.observed = observed;
            records.selectedReference = oneReferenceList(entity->getEntityReference());
        }
        distributeCoordSysAngles(ToolChangeSource);
    }
    // The lookup creates the record on first use, with an empty creation approach and type. Only
    // the system choice is overwritten here, so those two fields keep what the record already
    // held.
    OrientationClientSettings& settings = records.settings[orientationclient::ObjectProperty];
    settings.useIntegrated = useIntegrated;
    settings.selected = selected;
    // Switched last, since the reading above still needs the real kind to pick its interfaces.
    // From here on, currentSettings gives the edited object's record.
    records.currentKey = orientationclient::ObjectProperty;
}

// Carries the chosen constraint's orientation into the panel data and then into the records of the
// kind. A constraint that is not a constraint event, or none at all, changes no data, but the
// panel is still notified.
void ObjectOrientationBizLogic::onReferenceConstraintSelectionChange(EntityPointer constraint,
                                                                     const std::string& clientKind) {
    const auto panel = lockDataService();
    if (!panel) {
        return;
    }
    OrientationRecords& records = orientationRecords();
    // An empty kind stands for the current one. Only the records below go by this key; the panel
    // data always belongs to the open panel.
    const std::string key = clientKind.empty() ? records.currentKey : clientKind;
    Zyn::ZynSmartPointer<Zyn::EOM::IEOMModelConstraintEventInterface> event;
    event.narrowFrom(constraint.target(), false);
    if (!event) {
        panel->notify("ReferenceConstraintSelectionChange");
        return;
    }
    auto& record = panel->getPanelData();
    stopObserving();
    records.selectedReference.release();
    const auto own = ownOrientationOf(event);
    // An event without any orientation also ends up in the angle branch, where it counts as three
    // zero angles in the integrated system.
    const bool bySystem = own && own->system;
    if (!bySystem) {
        const std::array<double, 3> angles = own ? own->angles : std::array<double, 3>{};
        // Angles 0, 0 and 45 are stored as three set angles. Angles 1e-9, 0 and 0 are stored as
        // three unset ones with exact zeros, whereas the edit recovery keeps the tiny value.
        const bool allZero =
            std::all_of(angles.begin(), angles.end(), [](double a) { return std::abs(a) < ZeroAngle; });
        record.useIntegrated = true;
        record.selected = noCoordSys();
        record.alpha = {!allZero, allZero ? 0.0 : angles[0]};
        record.beta = {!allZero, allZero ? 0.0 : angles[1]};
        record.gamma = {!allZero, allZero ? 0.0 : angles[2]};
    } else {
        Zyn::ZynSmartPointer<baseplugin::IBaseCoordSysInterface> system;
        system.narrowFrom(own->system.target(), false);
        // Starts from the None entry, so the panel never keeps the previous system's name when the
        // narrowing fails.
        record.selected = noCoordSys();
        if (system) {
            EntityPointer observed;
            observed.narrowFrom(system.target(), false);
            records.observed = observed;
            records.selectedReference = oneReferenceList(system->getEntityReference());
            record.selected = listItemOf(system);
        }
        record.useIntegrated = false;
        // The system alone gives the orientation here, so angles left from an earlier constraint
        // are cleared and marked as not set.
        record.alpha = record.beta = record.gamma = {};
    }
    // Only records that already exist are updated. A kind without settings or angles gets none
    // from a constraint choice, so currentSettings still answers null for it.
    if (const auto settings = records.settings.find(key); settings != records.settings.end()) {
        settings->second.useIntegrated = record.useIntegrated;
        settings->second.selected = record.selected;
    }
    if (const auto cached = records.angles.find(key); cached != records.angles.end()) {
        cached->second = {record.alpha, record.beta, record.gamma};
    }
    // The highlight is refreshed once selectedReference and observed are settled, and before the
    // panel hears of the change.
    refreshHighlight();
    panel->notify("ReferenceConstraintSelectionChange");
}

}  // namespace drovek::vorla::plugin::modeling
