#pragma once
// Small links between the scenario entities and the objects they show, shared by the files that
// build the scenario entities: an entity's handle, the live object behind a handle, and the
// entity that shows an object.

#include "host/model/entityimpl.h"

namespace host::scenariolinks {

using drovek::vorla::appfw::IEntities;
using drovek::vorla::plugin::modeling::EntityPointer;

inline EntityPointer entityPointer(ModelObject* object) {
    return pointerTo<drovek::vorla::appfw::IEntityInterface>(object);
}

// The store object of an entity handle and its model object, when both are live.
inline ModelObject* liveModelObjectOf(const EntityPointer& entity) {
    auto* link = dynamic_cast<EntityLink*>(modelObjectOf(entity));
    ModelObject* object = link == nullptr ? nullptr : link->modelObject();
    return object != nullptr && object->live() ? object : nullptr;
}

// The entity that stands for the object, or null; queries answer what exists and make nothing.
inline ModelObject* shownBy(ModelObject* object) {
    ModelObject* entity = object == nullptr ? nullptr : entityOf(*object);
    // The store answers whether the entity is live from its own flags, so that a walk over many
    // events reads no entity's state for it.
    return entity != nullptr && object->store()->find(entity->id()) == entity ? entity : nullptr;
}

inline Zyn::ZynResult_22_3 answer(bool ok) {
    return ok ? Zyn::ZynResult_22_3() : Zyn::ZynResult_22_3::failure();
}

}  // namespace host::scenariolinks
