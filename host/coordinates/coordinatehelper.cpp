#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>
#include <vector>

#include "framework/kernel/zynstringutility.h"
#include "host/api/base/databunch.h"
#include "host/api/base/servicehelper.h"
#include "host/api/browser/displaynodemanager.h"
#include "host/api/browser/modelbrowserhelper.h"
#include "host/api/coordinates/coordinatesystems.h"
#include "host/api/display/displayentities.h"
#include "host/api/entity/entityfactory.h"
#include "host/api/geometry/geomtopo.h"
#include "host/api/keys/coordinates.h"
#include "host/api/keys/loads.h"
#include "host/api/mesh/meshhelper.h"
#include "host/api/messages/localstr.h"
#include "host/api/model/eommodel.h"
#include "host/api/model/propertykeys.h"
#include "host/api/observers/entityobservermanager.h"
#include "host/api/units/unitcodes.h"
#include "host/coordinates/coordinatekinds.h"
#include "host/display/displaystate.h"
#include "host/model/entityimpl.h"
#include "host/model/frameworkobject.h"
#include "host/model/modelstore.h"

namespace host {
namespace {

// The object and everything it owns, depth first.
void collectOwned(const ModelStore& store, ModelObject* object, std::vector<ModelObject*>& out) {
    out.push_back(object);
    for (ModelObject* child : store.children(object->id())) {
        collectOwned(store, child, out);
    }
}

// The planes the objects stand on (a cross-section sensor's, which its container holds), appended
// to them: what orients such a plane orients the object. `planes` lists the model's planes in order.
void addPlanesStoodOn(const ModelStore& store, const std::vector<ObjectId>& planes,
                      std::vector<ModelObject*>& objects) {
    const std::size_t own = objects.size();
    for (std::size_t index = 0; index < own; ++index) {
        for (const ObjectId id : objects[index]->references()) {
            ModelObject* plane =
                std::binary_search(planes.begin(), planes.end(), id) ? store.find(id) : nullptr;
            if (plane != nullptr && std::find(objects.begin(), objects.end(), plane) == objects.end()) {
                objects.push_back(plane);
            }
        }
    }
}

using drovek::vorla::plugin::modeling::DataBunch;
using drovek::vorla::plugin::modeling::SettedFloatValueWraper;

constexpr const char* DefaultNameKey = "LABEL_COORDINATE_SYSTEM_TYPE_NAME";

CoordSystemObject* systemOf(const CoordinateHelper::SystemPointer& system) {
    ModelObject* object = modelObjectOf(system);
    if (auto* found = dynamic_cast<CoordSystemObject*>(object)) {
        return found;
    }
    auto* link = dynamic_cast<EntityLink*>(object);
    return link == nullptr ? nullptr : dynamic_cast<CoordSystemObject*>(link->modelObject());
}

CoordinateAngle angleOf(const SettedFloatValueWraper& wrapped) {
    return {wrapped.isSet, wrapped.value.value};
}

// The angles of the bundle, each left as it was when the bundle does not give it.
void readAngles(const DataBunch& bundle, CoordSystemState& values) {
    drovek::vorla::plugin::modeling::SettedFloatValueWraperSequence angles;
    if (!bundle.getValue(coordinatekey::EulerAngles, angles)) {
        return;
    }
    CoordinateAngle* targets[] = {&values.alpha, &values.beta, &values.gamma};
    for (std::size_t i = 0; i < angles.size() && i < std::size(targets); ++i) {
        *targets[i] = angleOf(angles[i]);
    }
}

// The attribute of a group node that names the icon of its system's kind.
constexpr const char* GroupIconAttribute = propertykey::EntityIcon;

// A new system's entity of the kind, in the group of unreferenced systems, with its node.
CoordSystemObject* makeSystem(std::int32_t type, icu::UnicodeString name) {
    const auto factory = ServiceHelper::getEntityFactory();
    if (!factory) {
        return nullptr;
    }
    if (name.isEmpty()) {
        name = LocalStr(DefaultNameKey).getUStr();
    }
    // The system sits under a node of its own, named after it, in the group of unreferenced systems.
    const auto unreferenced = DisplayNodeManager::instance().getCoordinateSystemUnRefGroup(false, false);
    const auto node =
        factory->createEntity(icu::UnicodeString(entitytype::CoordSystemGroup), name, unreferenced, false);
    const auto entity = factory->createEntity(CoordinateHelper::entityTypeOf(type), name, node, false);
    auto* link = dynamic_cast<EntityLink*>(modelObjectOf(entity));
    auto* system = link == nullptr ? nullptr : dynamic_cast<CoordSystemObject*>(link->modelObject());
    if (system != nullptr) {
        ModelBrowserHelper browser;
        browser.addNode(node);
        browser.updateAttribute(node, GroupIconAttribute,
                                Zyn::ZynAny_22_3(std::string(CoordinateHelper::iconOf(type))));
    }
    return system;
}

// Closer than this to the axis (or the origin) a point has no radial direction of its own.
constexpr double OnAxisDistance = 1e-12;

struct Frame {
    Zyn::ZynDouble3DPoint x;
    Zyn::ZynDouble3DPoint y;
    Zyn::ZynDouble3DPoint z;
};

double setAngle(const CoordinateAngle& angle) {
    return angle.isSet ? angle.value : 0.0;
}

// The system's own axes, turned by its Euler angles.
Frame ownAxes(const CoordSystemState& values) {
    const UTMPosition turned(setAngle(values.alpha), setAngle(values.beta), setAngle(values.gamma));
    return {turned.getAxialX(), turned.getAxialY(), turned.getAxialZ()};
}

// Radial, tangential and axial directions about the system's Z axis.
Frame cylindricalFrame(const Frame& own, const Zyn::ZynDouble3DPoint& offset) {
    const double lx = own.x.dot(offset);
    const double ly = own.y.dot(offset);
    const double rho = std::hypot(lx, ly);
    if (rho < OnAxisDistance) {
        return own;
    }
    const double c = lx / rho;
    const double s = ly / rho;
    return {c * own.x + s * own.y, -s * own.x + c * own.y, own.z};
}

// Radial, polar and azimuthal directions, the polar angle measured from the system's Z axis; on
// the Z axis the azimuth is taken as zero.
Frame sphericalFrame(const Frame& own, const Zyn::ZynDouble3DPoint& offset) {
    const double r = offset.length();
    if (r < OnAxisDistance) {
        return own;
    }
    const double lx = own.x.dot(offset);
    const double ly = own.y.dot(offset);
    const double rho = std::hypot(lx, ly);
    const double cosTheta = own.z.dot(offset) / r;
    const double sinTheta = rho / r;
    const double c = rho < OnAxisDistance ? 1.0 : lx / rho;
    const double s = rho < OnAxisDistance ? 0.0 : ly / rho;
    const Zyn::ZynDouble3DPoint horizontal = c * own.x + s * own.y;
    return {sinTheta * horizontal + cosTheta * own.z, cosTheta * horizontal - sinTheta * own.z,
            -s * own.x + c * own.y};
}

// Below this the model's X axis counts as standing along a face's normal.
constexpr double AlongNormal = 0.999;

// A face's outward normal at its point nearest to `near`; none for a reference that is no face.
std::optional<Zyn::ZynDouble3DPoint> faceNormalAt(const EntityReference& reference,
                                                  const Zyn::ZynDouble3DPoint& near) {
    const GeomTopo face(reference);
    if (!face.isFace()) {
        return std::nullopt;
    }
    return face.getNormal(near);
}

// A right-handed frame whose Z axis is `normal` and whose X axis is the model's X laid into the
// plane normal to it.
Matrix33 frameOnFace(const Zyn::ZynDouble3DPoint& normal) {
    const Zyn::ZynDouble3DPoint z = normal.normalized();
    const Zyn::ZynDouble3DPoint modelX{1, 0, 0};
    const Zyn::ZynDouble3DPoint modelY{0, 1, 0};
    const Zyn::ZynDouble3DPoint seed = std::abs(z.dot(modelX)) > AlongNormal ? modelY : modelX;
    const Zyn::ZynDouble3DPoint x = (seed - z * seed.dot(z)).normalized();
    return Matrix33(x, z.cross(x), z);
}

}  // namespace

icu::UnicodeString CoordinateHelper::entityTypeOf(std::int32_t type) {
    switch (static_cast<CoordinateType>(type)) {
        case CoordinateType::Rectangular:
            return entitytype::CoordSystemCartesian;
        case CoordinateType::Cylindrical:
            return entitytype::CoordSystemCylindrical;
        case CoordinateType::Spherical:
            return entitytype::CoordSystemSpherical;
    }
    return {};
}

Zyn::ZynResult_22_3 CoordinateHelper::setAttributesWithCreation(const Zyn::CmdParameters& parameters,
                                                                SystemPointer& system) {
    const DataBunch bundle(parameters);
    Zyn::ZynDouble3DPoint origin;
    CoordSystemObject* target = system ? systemOf(system) : nullptr;
    const std::int32_t type = bundle.getValueOr(coordinatekey::Type, target ? target->values().type : -1);
    if (!bundle.getValue(coordinatekey::OriginPoint, origin) || entityTypeOf(type).isEmpty() ||
        (system && target == nullptr)) {
        return Zyn::ZynResult_22_3::failure();
    }
    const icu::UnicodeString name = bundle.getValueOr(coordinatekey::Name, icu::UnicodeString());
    if (target == nullptr) {
        target = makeSystem(type, name);
        if (target == nullptr) {
            return Zyn::ZynResult_22_3::failure();
        }
    } else if (ModelObject* entity = entityOf(*target); entity != nullptr && !name.isEmpty()) {
        entity->rename(name);
    }
    CoordSystemState values = target->values();
    values.type = type;
    values.orientationType = bundle.getValueOr(coordinatekey::OrientationType, values.orientationType);
    values.description = bundle.getValueOr(coordinatekey::Description, values.description);
    values.origin = origin;
    readAngles(bundle, values);
    target->setValues(values);
    system = pointerTo<Zyn::EOM::IEOMCoordSystemInterface>(target);
    return {};
}

std::int32_t CoordinateHelper::getType(const SystemPointer& system) {
    const CoordSystemObject* object = systemOf(system);
    return object == nullptr ? 0 : object->values().type;
}

std::int32_t CoordinateHelper::getOrientationType(const SystemPointer& system) {
    const CoordSystemObject* object = systemOf(system);
    return object == nullptr ? 0 : object->values().orientationType;
}

Zyn::ZynDouble3DPoint CoordinateHelper::getOrigin(const SystemPointer& system) {
    const CoordSystemObject* object = systemOf(system);
    return object == nullptr ? Zyn::ZynDouble3DPoint{} : object->values().origin;
}

EulerAngleSet CoordinateHelper::getEulerAngles(const SystemPointer& system) {
    const CoordSystemObject* object = systemOf(system);
    const CoordSystemState values = object == nullptr ? CoordSystemState{} : object->values();
    auto wrap = [](const CoordinateAngle& angle) {
        return SettedFloatValueWraper(angle.isSet, angle.value, host::UnitCode::Angle);
    };
    return {wrap(values.alpha), wrap(values.beta), wrap(values.gamma)};
}

icu::UnicodeString CoordinateHelper::getName(const SystemPointer& system) {
    CoordSystemObject* object = systemOf(system);
    ModelObject* entity = object == nullptr ? nullptr : entityOf(*object);
    return entity == nullptr ? icu::UnicodeString() : entity->name();
}

icu::UnicodeString CoordinateHelper::getDescription(const SystemPointer& system) {
    const CoordSystemObject* object = systemOf(system);
    return object == nullptr ? icu::UnicodeString() : object->values().description;
}

Zyn::ZynResult_22_3 CoordinateHelper::updateUTMPosForPtInCoord(const SystemPointer& system,
                                                               const Zyn::ZynDouble3DPoint& point,
                                                               UTMPosition& position) {
    const CoordSystemObject* object = systemOf(system);
    if (object == nullptr) {
        return Zyn::ZynResult_22_3::failure();
    }
    const CoordSystemState& values = object->values();
    const Frame own = ownAxes(values);
    const Zyn::ZynDouble3DPoint offset = point - values.origin;
    Frame frame = own;
    switch (static_cast<CoordinateType>(values.type)) {
        case CoordinateType::Cylindrical:
            frame = cylindricalFrame(own, offset);
            break;
        case CoordinateType::Spherical:
            frame = sphericalFrame(own, offset);
            break;
        case CoordinateType::Rectangular:
            break;
    }
    position.setMatrix3(Matrix33(frame.x, frame.y, frame.z).matrix());
    position.setLocation(point);
    return {};
}

Zyn::ZynDouble3DPoint CoordinateHelper::updateUTMPosition(const EntityReference& reference,
                                                          const Zyn::ZynDouble3DPoint& point, bool usePoint,
                                                          const Zyn::ZynDouble3DPoint& angles,
                                                          bool anyAngleSet, UTMPosition& position) {
    const std::optional<Zyn::ZynDouble3DPoint> located =
        reference.isNull() ? std::nullopt : GeometryHelp::getLocation(reference);
    if (usePoint) {
        position.setLocation(point);
    } else if (located) {
        position.setLocation(*located);
    }
    if (anyAngleSet) {
        position.setEulerAngle(angles.x, angles.y, angles.z);
    } else if (const auto normal = faceNormalAt(reference, position.getLocation())) {
        position.setMatrix3(frameOnFace(*normal).matrix());
    } else {
        position.setMatrix3(UTMPosition().getMatrix3());
    }
    const EulerAngles turned = position.getEulerAngle();
    return {turned.alpha, turned.beta, turned.gamma};
}

namespace {

// Two points closer than this, relative to their distance from each other's scale, count as one;
// a plane point this close to the X axis, relative to its distance from the origin, lies on it.
constexpr double CoincidentPoints = 1e-9;
// Above this the X axis counts as standing along the model's Y axis.
constexpr double AlongModelY = 0.999;

}  // namespace

bool CoordinateHelper::orientByPoints(const Zyn::ZynDouble3DPoint& origin,
                                      const Zyn::ZynDouble3DPoint& axisPoint,
                                      const std::optional<Zyn::ZynDouble3DPoint>& planePoint,
                                      UTMPosition& position) {
    const Zyn::ZynDouble3DPoint toAxis = axisPoint - origin;
    const double scale = std::max({1.0, origin.length(), axisPoint.length()});
    if (toAxis.length() <= CoincidentPoints * scale) {
        return false;
    }
    const Zyn::ZynDouble3DPoint x = toAxis.normalized();
    Zyn::ZynDouble3DPoint inPlane;
    if (planePoint) {
        inPlane = *planePoint - origin;
    } else {
        const Zyn::ZynDouble3DPoint modelY{0, 1, 0};
        const Zyn::ZynDouble3DPoint modelZ{0, 0, 1};
        inPlane = std::abs(x.dot(modelY)) > AlongModelY ? modelZ : modelY;
    }
    const Zyn::ZynDouble3DPoint across = inPlane - x * inPlane.dot(x);
    if (across.length() <= CoincidentPoints * std::max(1.0, inPlane.length())) {
        return false;
    }
    const Zyn::ZynDouble3DPoint y = across.normalized();
    position.setMatrix3(Matrix33(x, y, x.cross(y)).matrix());
    position.setLocation(origin);
    return true;
}

namespace {

struct CoordinateViewState {
    bool showForEditing = true;
};

CoordinateViewState& viewState() {
    static CoordinateViewState state;
    return state;
}

}  // namespace

void CoordinateHelper::startFresh() {
    viewState() = {};
}

void CoordinateHelper::setFlagToNeedShowForEditing(bool show) {
    viewState().showForEditing = show;
}

namespace {

void drawSystemPieces(const Zyn::ZynSmartPointer<drovek::vorla::appfw::IEntityInterface>& entity,
                      bool drawn) {
    Zyn::ZynSmartPointer<I3DItemInterface> item;
    item.narrowFrom(entity.target(), false);
    if (!item) {
        return;
    }
    EntityReferenceSequence pieces;
    EntityReferenceSequence others;
    if (drawn) {
        item->getDisplayParts(pieces, others);
    }
    DisplayState::instance().setCoordinateSystemPieces(entity->getEntityReference(), std::move(pieces));
}

}  // namespace

void CoordinateHelper::bulkGenerateObjectsForStandCoord(const SystemPointer& system) {
    CoordSystemObject* object = systemOf(system);
    ModelObject* entity = object == nullptr ? nullptr : entityOf(*object);
    if (entity == nullptr) {
        return;
    }
    drawSystemPieces(pointerTo<drovek::vorla::appfw::IEntityInterface>(entity),
                     object->live() && entity->live());
}

void CoordinateHelper::addBaseCoordGroupNode(
    const Zyn::ZynSmartPointer<drovek::vorla::appfw::IEntityInterface>& system, bool /*refresh*/) {
    const auto group =
        system ? system->getParent() : Zyn::ZynSmartPointer<drovek::vorla::appfw::IEntityInterface>();
    ModelBrowserHelper browser;
    if (group && group->getTypeName() == icu::UnicodeString(entitytype::CoordSystemGroup)) {
        browser.addNode(group);
    } else if (system) {
        browser.addNode(system);
    }
    if (system) {
        drawSystemPieces(system, true);
    }
}

void CoordinateHelper::removeBaseCoordGroupNode(const drovek::vorla::appfw::IEntities& systems,
                                                bool /*refresh*/) {
    ModelBrowserHelper browser;
    for (const auto& system : systems) {
        const auto group =
            system ? system->getParent() : Zyn::ZynSmartPointer<drovek::vorla::appfw::IEntityInterface>();
        if (group && group->getTypeName() == icu::UnicodeString(entitytype::CoordSystemGroup)) {
            browser.removeNode(group);
        } else if (system) {
            browser.removeNode(system);
        }
        if (system) {
            drawSystemPieces(system, false);
        }
    }
}

const char* CoordinateHelper::iconOf(std::int32_t type) {
    switch (static_cast<CoordinateType>(type)) {
        case CoordinateType::Rectangular:
            return "coordinate_system_type_rectangular.png";
        case CoordinateType::Cylindrical:
            return "coordinate_system_type_cylindrical.png";
        case CoordinateType::Spherical:
            return "coordinate_system_type_spherical.png";
    }
    return "";
}

Zyn::ZynResult_22_3 CoordinateHelper::updateBaseCoordNode(
    const Zyn::ZynSmartPointer<drovek::vorla::appfw::IEntityInterface>& entity, bool typeChanged) {
    SystemPointer system;
    Zyn::ZynSmartPointer<drovek::vorla::plugin::baseplugin::IBaseCoordSysInterface> base;
    if (entity) {
        system.narrowFrom(entity.target(), false);
        base.narrowFrom(entity.target(), false);
    }
    if (!system || !base) {
        return Zyn::ZynResult_22_3::failure();
    }
    base->setFlagToNeedShowForEditing(viewState().showForEditing);
    ModelBrowserHelper browser;
    browser.updateNode(entity);
    const auto group = entity->getParent();
    if (group && group->getTypeName() == icu::UnicodeString(entitytype::CoordSystemGroup)) {
        Zyn::ZynSmartPointer<drovek::vorla::appfw::IURCommandInterface> rename;
        (void)group->setProperty(propertykey::Name, Zyn::ZynAny_22_3(entity->getName()), rename);
        browser.updateNode(group);
        if (typeChanged) {
            browser.updateAttribute(group, GroupIconAttribute,
                                    Zyn::ZynAny_22_3(std::string(iconOf(getType(system)))));
        }
    }
    return {};
}

bool CoordinateHelper::isIntegrated(const SystemPointer& system) {
    const CoordSystemObject* object = systemOf(system);
    return object != nullptr && object->values().integrated;
}

namespace {

// The group a system's entity is filed in: its parent, or the parent of the node of its own it
// sits under.
ObjectId groupOf(const ModelStore& store, const ModelObject& entity) {
    const ModelObject* parent = store.findAny(entity.parentId());
    if (parent != nullptr && parent->typeKey() == entitytype::CoordSystemGroup) {
        return parent->parentId();
    }
    return parent == nullptr ? NoObject : parent->id();
}

// Hands `visit` each system entity filed in the groups `which` names, in the order the systems
// were made, so that what a caller reads of a system is read while the walk has its lines at hand.
template <class Visit>
void visitFiledSystems(StandCoordinateSystemRefFLag which, Visit&& visit) {
    using Flag = StandCoordinateSystemRefFLag;
    auto& nodes = DisplayNodeManager::instance();
    std::vector<ObjectId> groups;
    for (const auto& [flag, group] :
         {std::pair{Flag::Referenced, nodes.queryCoordinateSystemRefGroup()},
          std::pair{Flag::Unreferenced, nodes.queryCoordinateSystemUnRefGroup()}}) {
        if ((which == Flag::All || which == flag) && modelObjectOf(group) != nullptr) {
            groups.push_back(modelObjectOf(group)->id());
        }
    }
    const ModelStore& store = ModelStore::requireLive();
    // Each kind lists its systems in the order they were made; merged, so do all three.
    std::vector<ModelObject*> systems;
    for (const auto type :
         {CoordinateType::Rectangular, CoordinateType::Cylindrical, CoordinateType::Spherical}) {
        const auto ofKind = store.ofType(CoordinateHelper::entityTypeOf(static_cast<std::int32_t>(type)));
        const auto middle = systems.insert(systems.end(), ofKind.begin(), ofKind.end());
        std::inplace_merge(systems.begin(), middle, systems.end(),
                           [](const ModelObject* a, const ModelObject* b) { return a->id() < b->id(); });
    }
    for (ModelObject* system : systems) {
        if (std::find(groups.begin(), groups.end(), groupOf(store, *system)) != groups.end()) {
            visit(*system);
        }
    }
}

}  // namespace

drovek::vorla::appfw::IEntities CoordinateHelper::getStandBaseCoordsFromMB(
    StandCoordinateSystemRefFLag which) {
    drovek::vorla::appfw::IEntities entities;
    visitFiledSystems(which, [&](ModelObject& system) {
        entities.push_back(pointerTo<drovek::vorla::appfw::IEntityInterface>(&system));
    });
    return entities;
}

std::vector<ListedCoordinateSystem> CoordinateHelper::listStandBaseCoords(
    StandCoordinateSystemRefFLag which) {
    std::vector<ListedCoordinateSystem> listed;
    visitFiledSystems(which, [&](const ModelObject& system) {
        // The entity's reference holds the entity's own id.
        listed.push_back({Zyn::StringUtilityInstance_22_3::wstringFromUString(system.name()),
                          static_cast<std::uint32_t>(system.id())});
    });
    return listed;
}

namespace {

using Entities = drovek::vorla::appfw::IEntities;
using EntityPointer = Zyn::ZynSmartPointer<drovek::vorla::appfw::IEntityInterface>;

void noteGroup(const EntityPointer& group, Entities& groups) {
    if (!group || hasBrowserNode(group)) {
        return;
    }
    if (std::none_of(groups.begin(), groups.end(),
                     [&](const EntityPointer& noted) { return noted.target() == group.target(); })) {
        groups.push_back(group);
    }
}

}  // namespace

Entities CoordinateHelper::loadObjectsWithoutTransformBulk(
    const Zyn::ZynSmartPointer<Zyn::EOM::IEOMModelInterface>& model, bool notify, Entities& referenced,
    Entities& unreferenced, Entities& groups, Entities& integrated) {
    Entities loaded;
    const auto factory = ServiceHelper::getEntityFactory();
    const ModelStore* store = ModelStore::live();
    if (!model || !factory || store == nullptr) {
        return loaded;
    }
    auto& nodes = DisplayNodeManager::instance();
    for (const auto& object : model->getObjectsOfKind(icu::UnicodeString(objectclass::CoordinateSystem))) {
        auto* system = dynamic_cast<CoordSystemObject*>(modelObjectOf(object));
        if (system == nullptr || !system->live() || factory->getEntityForObject(object)) {
            continue;
        }
        const auto& values = system->values();
        EntityPointer node;
        Entities* filed = &integrated;
        if (!values.integrated) {
            const bool isReferenced = !store->referrers(system->id()).empty();
            const auto group = isReferenced ? nodes.getCoordinateSystemRefGroup(false, false)
                                            : nodes.getCoordinateSystemUnRefGroup(false, false);
            noteGroup(group, groups);
            node = factory->createEntity(icu::UnicodeString(entitytype::CoordSystemGroup), system->name(),
                                         group, false);
            filed = isReferenced ? &referenced : &unreferenced;
        }
        const auto entity = factory->createEntityForObject(object, entityTypeOf(values.type));
        if (!entity) {
            continue;
        }
        if (node) {
            (void)node->addChild(entity);
            (void)entity->setParent(node);
            drawSystemPieces(entity, true);
        }
        if (notify) {
            entity->notifyChanged(ChangeKind::Created);
        }
        filed->push_back(node ? node : entity);
        loaded.push_back(entity);
    }
    return loaded;
}

Zyn::EOM::IEOMObjectSequence CoordinateHelper::collectRelatedCoordinateSystemObjects(
    const drovek::vorla::appfw::IEntities& entities) {
    Zyn::EOM::IEOMObjectSequence related;
    const ModelStore* store = ModelStore::live();
    if (store == nullptr) {
        return related;
    }
    // The model's few systems are known first, so that a reference is told one by its id alone
    // rather than by reading the object it names.
    std::vector<ObjectId> systems;
    for (ModelObject* system : store->ofType(icu::UnicodeString(host::objectclass::CoordinateSystem))) {
        if (dynamic_cast<CoordSystemObject*>(system) != nullptr) {
            systems.push_back(system->id());
        }
    }
    if (systems.empty()) {
        return related;
    }
    std::sort(systems.begin(), systems.end());
    std::vector<ObjectId> planes;
    for (const ModelObject* plane : store->ofType(icu::UnicodeString(objectclass::Plane))) {
        planes.push_back(plane->id());
    }
    std::sort(planes.begin(), planes.end());
    std::vector<ObjectId> seen;
    std::vector<ModelObject*> owned;
    for (const auto& entity : entities) {
        ModelObject* object = underlyingObject(modelObjectOf(entity));
        if (object == nullptr || object->store() != store) {
            continue;
        }
        owned.clear();
        collectOwned(*store, object, owned);
        addPlanesStoodOn(*store, planes, owned);
        for (ModelObject* user : owned) {
            for (const ObjectId id : user->references()) {
                if (!std::binary_search(systems.begin(), systems.end(), id) ||
                    std::find(seen.begin(), seen.end(), id) != seen.end()) {
                    continue;
                }
                seen.push_back(id);
                related.push_back(pointerTo<Zyn::EOM::IEOMObjectInterface>(store->find(id)));
            }
        }
    }
    return related;
}

}  // namespace host
