/*
 * Creates and serves the entities and model objects of coordinate systems and of the group nodes
 * above them. The registration block ties each type key to a maker and pairs the three system
 * kinds with a model object class. An entity keeps no geometry itself: its points and display
 * parts are read on each call from its CoordSystemObject, and come back empty when there is none.
 * Grouping starts from either side, since setGroup() on a system hands over to
 * setCoordinateSystem() on the group, which moves the system in the entity tree and then takes the
 * name.
 */
#include "host/coordinates/coordinatekinds.h"

#include "host/api/keys/coordinates.h"
#include "host/api/model/propertykeys.h"
#include "host/entity/entitykinds.h"
#include "host/model/frameworkobject.h"

namespace host {
namespace {

// The lambda runs while static objects are initialised, so the kinds are added without any
// explicit call; the bool exists only to carry that side effect.
const bool Registered = [] {
    EntityKinds::add(host::entitytype::CoordSystemCartesian, EntityKinds::makerOf<CoordSystemEntity>());
    EntityKinds::add(host::entitytype::CoordSystemCylindrical, EntityKinds::makerOf<CoordSystemEntity>());
    EntityKinds::add(host::entitytype::CoordSystemSpherical, EntityKinds::makerOf<CoordSystemEntity>());
    EntityKinds::add(host::entitytype::CoordSystemGroup, EntityKinds::makerOf<CoordSysGroupEntity>());
    EntityKinds::addObjectClass(host::objectclass::CoordinateSystem,
                                EntityKinds::makerOf<CoordSystemObject>());
    // A coordinate system's entity comes with its model object, which holds its values.
    EntityKinds::addModelObjectClass(host::entitytype::CoordSystemCartesian,
                                     host::objectclass::CoordinateSystem);
    EntityKinds::addModelObjectClass(host::entitytype::CoordSystemCylindrical,
                                     host::objectclass::CoordinateSystem);
    EntityKinds::addModelObjectClass(host::entitytype::CoordSystemSpherical,
                                     host::objectclass::CoordinateSystem);
    return true;
}();

}  // namespace

void CoordSystemObject::setValues(const CoordSystemState& values) {
    if (values != state_.state()) {
        state_.edit() = values;
    }
}

namespace {

// The cast yields null both for an entity without a model object and for one whose object is of
// another class. No copy is made here, so the pointer is good only while the object and its held
// state last.
const CoordSystemState* systemValuesOf(EntityLink& entity) {
    const auto* system = dynamic_cast<const CoordSystemObject*>(entity.modelObject());
    return system == nullptr ? nullptr : &system->values();
}

}  // namespace

Zyn::ZynSequence<Zyn::ZynFloat3DPoint> CoordSystemEntity::getPoints() {
    const CoordSystemState* values = systemValuesOf(*this);
    if (values == nullptr) {
        return {};
    }
    const auto& origin = values->origin;
    // The origin is narrowed from double to float, so large coordinates lose digits: 16777217.0
    // comes out as 16777216.0f.
    return {Zyn::ZynFloat3DPoint{static_cast<float>(origin.x), static_cast<float>(origin.y),
                                 static_cast<float>(origin.z)}};
}

void CoordSystemEntity::getDisplayParts(EntityReferenceSequence& parts, EntityReferenceSequence& others) {
    // Both lists are emptied before the early return, so a caller reusing them never sees parts of
    // an earlier call. Nothing is added to others afterwards.
    parts.clear();
    others.clear();
    const CoordSystemState* values = systemValuesOf(*this);
    if (values == nullptr) {
        return;
    }
    // Every part carries this entity's own id and differs only in its type ID, which leads from a
    // part back to its system.
    auto add = [&](const char16_t* kind) {
        parts.push_back(EntityReference(EntityTypeID(kind).typeID(), id()));
    };
    add(entitytype::CoordSystemPartAxis);
    add(entitytype::CoordSystemPartMarkerCenter);
    // A cylindrical system ends with three parts: axis, centre marker, cylinder. A rectangular
    // one, or a type value outside the three cases, keeps the first two.
    switch (static_cast<CoordinateType>(values->type)) {
        case CoordinateType::Cylindrical:
            add(entitytype::CoordSystemPartCylinder);
            break;
        case CoordinateType::Spherical:
            add(entitytype::CoordSystemPartSphere);
            break;
        case CoordinateType::Rectangular:
            break;
    }
}

using EntityHandle = Zyn::ZynSmartPointer<drovek::vorla::appfw::IEntityInterface>;

Zyn::ZynResult_22_3 CoordSysGroupEntity::setCoordinateSystem(const EntityHandle& system,
                                                             const icu::UnicodeString& name) {
    if (!system) {
        return Zyn::ZynResult_22_3::failure();
    }
    const EntityHandle self = pointerTo<drovek::vorla::appfw::IEntityInterface>(this);
    const EntityHandle parent = system->getParent();
    // Parents are compared by entity reference, and a system already in this group skips the
    // relinking, so it is not added a second time. Otherwise the old parent lets go of it first,
    // then both directions of the new link are set: child list and parent.
    if (!parent || parent->getEntityReference() != self->getEntityReference()) {
        if (parent) {
            (void)parent->removeChild(system);
        }
        (void)addChild(system);
        (void)system->setParent(self);
    }
    Zyn::ZynSmartPointer<drovek::vorla::appfw::IURCommandInterface> rename;
    // The name is written to the group, not to the system, and the returned result is that of this
    // write.
    return setProperty(propertykey::Name, Zyn::ZynAny_22_3(name), rename);
}

std::string CoordSysGroupEntity::getEntityIcon() {
    const auto children = getChildren();
    if (!children || children->getEntities().empty()) {
        return {};
    }
    CoordinateHelper::SystemPointer system;
    // Only the first child decides the icon; if it does not narrow to a coordinate system the icon
    // is an empty string.
    system.narrowFrom((*children->getEntities().begin()).target(), false);
    return system ? CoordinateHelper::iconOf(CoordinateHelper::getType(system)) : std::string();
}

Zyn::ZynSmartPointer<drovek::vorla::plugin::baseplugin::IBaseCoordSysGroupInterface>
CoordSystemEntity::getGroup() {
    Zyn::ZynSmartPointer<drovek::vorla::plugin::baseplugin::IBaseCoordSysGroupInterface> group;
    const EntityHandle parent = getParent();
    if (parent) {
        group.narrowFrom(parent.target(), false);
    }
    return group;
}

Zyn::ZynResult_22_3 CoordSystemEntity::setGroup(const EntityHandle& group) {
    Zyn::ZynSmartPointer<drovek::vorla::plugin::baseplugin::IBaseCoordSysGroupInterface> node;
    if (group) {
        node.narrowFrom(group.target(), false);
    }
    // A null group and an entity that is not a group are both refused, so this call cannot be used
    // to take a system out of its group.
    if (!node) {
        return Zyn::ZynResult_22_3::failure();
    }
    const EntityHandle self = pointerTo<drovek::vorla::appfw::IEntityInterface>(this);
    return node->setCoordinateSystem(self, getName());
}

}  // namespace host
