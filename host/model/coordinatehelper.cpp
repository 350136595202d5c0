/*
 * Creates, edits and reads coordinate systems, and gathers those that a set of entities refers to.
 * A handle may be the system's model object or the entity standing for it, and is first resolved
 * to the CoordSystemObject that holds the values. The getters then read one field, or answer a
 * default when no system is found. Writing checks the parameter bundle first, then finds or makes
 * the target, and finally sets a changed copy of the values back whole. The name is kept apart
 * from those values, on the entity, and is read and written there.
 */
#include <algorithm>
#include <vector>

#include "host/api/browser/displaynodemanager.h"
#include "host/api/browser/modelbrowserhelper.h"
#include "host/api/entity/entityfactory.h"
#include "host/api/messages/localstr.h"
#include "host/api/model/coordinatesystems.h"
#include "host/api/model/typekeys.h"
#include "host/api/session/servicehelper.h"
#include "host/api/utilities/databunch.h"
#include "host/model/entityimpl.h"
#include "host/model/frameworkobject.h"
#include "host/model/modelingkinds.h"
#include "host/model/modelstore.h"

namespace host {
namespace {

// An entity that stands for no model object, such as a group, is answered as itself, so its own
// children can still be walked; null comes back as null.
ModelObject* modelObjectBehind(ModelObject* object) {
    if (auto* link = dynamic_cast<EntityLink*>(object); link != nullptr && link->modelObject() != nullptr) {
        return link->modelObject();
    }
    return object;
}

// The object and everything it owns, depth first.
void collectOwned(const ModelStore& store, ModelObject* object, std::vector<ModelObject*>& out) {
    // The owner goes in before its children, which fixes the order in which related systems are
    // later found. The pointers are the store's own and are not owned by the list.
    out.push_back(object);
    for (ModelObject* child : store.children(object->id())) {
        collectOwned(store, child, out);
    }
}

using drovek::vorla::plugin::modeling::DataBunch;
using drovek::vorla::plugin::modeling::SettedFloatValueWraper;

constexpr const char* defaultNameKey = "LABEL_COORDINATE_SYSTEM_TYPE_NAME";

// Tries the object itself first, then the model object of the entity it may be. Unlike
// modelObjectBehind, it gives null for anything that is not a coordinate system; a null object
// fails both casts.
CoordSystemObject* systemOf(const CoordinateHelper::SystemPointer& system) {
    ModelObject* object = modelObjectOf(system);
    if (auto* found = dynamic_cast<CoordSystemObject*>(object)) {
        return found;
    }
    auto* link = dynamic_cast<EntityLink*>(object);
    return link == nullptr ? nullptr : dynamic_cast<CoordSystemObject*>(link->modelObject());
}

// Only the flag and the number are kept; getEulerAngles supplies the quantity again on the way
// out.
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
    // Bounded on both sides: two given angles replace alpha and beta and leave gamma, and a fourth
    // is ignored. An angle given with isSet false still overwrites the old one.
    for (std::size_t i = 0; i < angles.size() && i < std::size(targets); ++i) {
        *targets[i] = angleOf(angles[i]);
    }
}

// A new system's entity of the kind, in the group of unreferenced systems, with its node.
CoordSystemObject* makeSystem(std::int32_t type, icu::UnicodeString name) {
    const auto factory = ServiceHelper::getEntityFactory();
    if (!factory) {
        return nullptr;
    }
    // This fallback applies only to new systems; for an existing one, an empty name means that its
    // name is kept.
    if (name.isEmpty()) {
        name = LocalStr(defaultNameKey).getUStr();
    }
    const auto group = DisplayNodeManager::instance().getCoordinateSystemUnRefGroup(false, false);
    const auto entity = factory->createEntity(CoordinateHelper::entityTypeOf(type), name, group, false);
    // The factory answers an entity, while the values lie in the model object it stands for. When
    // that is not a coordinate system the answer is null and no browser node is added.
    auto* link = dynamic_cast<EntityLink*>(modelObjectOf(entity));
    auto* system = link == nullptr ? nullptr : dynamic_cast<CoordSystemObject*>(link->modelObject());
    if (system != nullptr) {
        ModelBrowserHelper().addNode(entity);
    }
    return system;
}

}  // namespace

// An unknown type falls through the switch to an empty string, which setAttributesWithCreation
// relies on as its test for a valid type.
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

// Edits the system of the handle, or makes a new one when the handle is null. The origin is
// required in both cases.
Zyn::ZynResult_22_3 CoordinateHelper::setAttributesWithCreation(const Zyn::CmdParameters& parameters,
                                                                SystemPointer& system) {
    const DataBunch bundle(parameters);
    Zyn::ZynDouble3DPoint origin;
    CoordSystemObject* target = system ? systemOf(system) : nullptr;
    // A bundle without a type keeps the type of an existing system. For a new one it yields -1,
    // which entityTypeOf answers with an empty string, so creation is refused.
    const std::int32_t type = bundle.getValueOr(coordinatekey::Type, target ? target->values().type : -1);
    // All of this is tested before anything is made or renamed, so a refusal here changes nothing.
    // The last condition refuses a handle that is set but leads to no system, which would
    // otherwise be taken as a request for a new one.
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
        // A new system already got its name in makeSystem, so only an existing one is renamed,
        // through its entity.
        entity->rename(name);
    }
    // Starting from the current values keeps every field the bundle leaves out, and also the
    // integrated flag, which is not read from the bundle.
    CoordSystemState values = target->values();
    values.type = type;
    values.orientationType = bundle.getValueOr(coordinatekey::OrientationType, values.orientationType);
    values.description = bundle.getValueOr(coordinatekey::Description, values.description);
    values.origin = origin;
    readAngles(bundle, values);
    target->setValues(values);
    // The caller's handle now points to the model object, even if it came in as the entity.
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
    // Angles are in radians, the quantity the panels number them by.
    constexpr std::uint16_t angleQuantity = 61;
    const CoordSystemObject* object = systemOf(system);
    // Without a system the default state is wrapped, so the answer has three angles in either
    // case, in the alpha, beta, gamma order that readAngles takes them in.
    const CoordSystemState values = object == nullptr ? CoordSystemState{} : object->values();
    auto wrap = [](const CoordinateAngle& angle) {
        return SettedFloatValueWraper(angle.isSet, angle.value, angleQuantity);
    };
    return {wrap(values.alpha), wrap(values.beta), wrap(values.gamma)};
}

// Empty both when the handle leads to no system and when the system has no entity to carry a name.
icu::UnicodeString CoordinateHelper::getName(const SystemPointer& system) {
    CoordSystemObject* object = systemOf(system);
    ModelObject* entity = object == nullptr ? nullptr : entityOf(*object);
    return entity == nullptr ? icu::UnicodeString() : entity->core().name;
}

icu::UnicodeString CoordinateHelper::getDescription(const SystemPointer& system) {
    const CoordSystemObject* object = systemOf(system);
    return object == nullptr ? icu::UnicodeString() : object->values().description;
}

bool CoordinateHelper::isIntegrated(const SystemPointer& system) {
    const CoordSystemObject* object = systemOf(system);
    return object != nullptr && object->values().integrated;
}

// Answers each system once, in the order first met, looking at the references of each entity's
// model object and of everything that object owns.
Zyn::EOM::IEOMObjectSequence CoordinateHelper::collectRelatedCoordinateSystemObjects(
    const drovek::vorla::appfw::IEntities& entities) {
    Zyn::EOM::IEOMObjectSequence related;
    std::vector<ObjectId> seen;
    for (const auto& entity : entities) {
        ModelObject* object = modelObjectBehind(modelObjectOf(entity));
        if (object == nullptr || object->store() == nullptr) {
            continue;
        }
        const ModelStore& store = *object->store();
        std::vector<ModelObject*> owned;
        collectOwned(store, object, owned);
        for (ModelObject* user : owned) {
            for (const ObjectId id : user->core().references) {
                // References to other kinds of object, and ids the store does not find, fail this
                // cast and are passed over.
                auto* system = dynamic_cast<CoordSystemObject*>(store.find(id));
                if (system == nullptr || std::find(seen.begin(), seen.end(), id) != seen.end()) {
                    continue;
                }
                // If an object and its child both refer to system 12, the first meeting records 12
                // and the second is skipped.
                seen.push_back(id);
                related.push_back(pointerTo<Zyn::EOM::IEOMObjectInterface>(system));
            }
        }
    }
    return related;
}

}  // namespace host
