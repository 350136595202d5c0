/*
 * Answers plug-in questions about the model by turning handles and entity references into model
 * objects and from there into parts, instances, meshes or entities. Two helpers carry the
 * navigation: `liveObject` swaps an entity for the object it stands for, and `partAbove` climbs
 * from an object to its part. They and the reference lookups use `ModelStore::live()` and test it
 * for null, so a missing host gives null or empty answers. Visibility goes to `DisplayState`, and
 * change notices go to the entity observers.
 */
#include "host/api/session/pluginhelper.h"

#include "host/api/display/displaystate.h"
#include "host/api/mesh/meshentities.h"
#include "host/api/model/typekeys.h"
#include "host/api/observers/entityobservermanager.h"
#include "host/api/undo/urbase.h"
#include "host/model/entityimpl.h"
#include "host/model/frameworkobject.h"
#include "host/model/partobjects.h"
#include "host/session/livehost.h"

namespace host {
namespace {

// Can be null, unlike `LiveHost::store()`, which throws without a host; callers test the result.
ModelStore* store() {
    return ModelStore::live();
}

ModelObject* liveObject(const Zyn::ZynIService& handle) {
    ModelObject* object = modelObjectOf(handle.target());
    if (object == nullptr) {
        return nullptr;
    }
    // An entity stands for its model object.
    if (auto* link = dynamic_cast<EntityLink*>(object); link != nullptr && link->modelObject() != nullptr) {
        object = link->modelObject();
    }
    // Liveness is asked of the object reached after the swap, not of the entity that led to it. An
    // entity without a model object behind it is judged, and returned, as itself.
    return object->live() ? object : nullptr;
}

PartObject* partAbove(ModelObject* object) {
    ModelStore* live = store();
    // The climb has three ways to end: at a part, at an instance, or at an object without a
    // parent, which gives null. An object that is itself a part is its own answer.
    while (object != nullptr && live != nullptr) {
        if (auto* part = dynamic_cast<PartObject*>(object)) {
            return part;
        }
        if (auto* instance = dynamic_cast<InstanceObject*>(object)) {
            // An instance is not climbed past: its part is taken from its first reference. With no
            // references, or a first one that is not a part, the answer is null even if a part
            // lies further up.
            const auto& refs = instance->core().references;
            return refs.empty() ? nullptr : dynamic_cast<PartObject*>(live->find(refs.front()));
        }
        object = object->parentId() == NoObject ? nullptr : live->find(object->parentId());
    }
    return nullptr;
}

InstanceObject* firstInstanceOf(const PartObject& part) {
    ModelStore* live = store();
    if (live == nullptr) {
        return nullptr;
    }
    // The class name limits the referrers to instances, and the unchecked cast below depends on
    // that. Of several instances the first one listed is taken.
    const auto instances = live->referrers(part.id(), icu::UnicodeString(host::objectclass::Instance));
    return instances.empty() ? nullptr : static_cast<InstanceObject*>(instances.front());
}

}  // namespace

bool PluginHelper::isExistModel() {
    // Both are needed: a host stays live after `closeModel`.
    return LiveHost::isLive() && LiveHost::hasModel();
}

Zyn::ZynSmartPointer<Zyn::EOM::IEOMMeshBodyInterface> PluginHelper::getMeshBody(
    const EntityReference& reference) {
    Zyn::ZynSmartPointer<Zyn::EOM::IEOMMeshBodyInterface> body;
    ModelStore* live = store();
    if (live == nullptr || reference.isNull()) {
        return body;
    }
    // An object the store finds may no longer be live, so that is tested separately.
    if (ModelObject* object = live->find(reference.objectId()); object != nullptr && object->live()) {
        body = pointerTo<Zyn::EOM::IEOMMeshBodyInterface>(object);
    }
    return body;
}

EntityReferenceSequence PluginHelper::getElementReferences(const EntityReference& reference) {
    EntityReferenceSequence elements;
    const auto body = getMeshBody(reference);
    // No body and a body without a mesh end the same way, in an empty sequence.
    const MeshPtr mesh = body ? body->getMesh() : nullptr;
    if (mesh == nullptr) {
        return elements;
    }
    // One reference per element, written in place: a large mesh costs one allocation.
    elements = EntityReferenceSequence(mesh->elementCount(), EntityReference());
    // Writing through this pointer is not bounds-checked, so `elementIds()` has to yield exactly
    // as many ids as `elementCount()` says.
    EntityReference* out = elements.begin();
    for (const ElementId id : mesh->elementIds()) {
        *out++ = elementReference(reference.objectId(), id, mesh->dimension());
    }
    return elements;
}

PluginHelper::ObjectPointer PluginHelper::pfwObject2EOMObject(const Zyn::ZynIService& object) {
    return pointerTo<Zyn::EOM::IEOMObjectInterface>(liveObject(object));
}

Zyn::ZynIService PluginHelper::getPFWObject(const ObjectPointer& object) {
    // No test of `live()` here, unlike in `pfwObject2EOMObject`; the one case that gives an empty
    // service is a pointer with no model object behind it.
    ModelObject* found = modelObjectOf(object);
    return found == nullptr ? Zyn::ZynIService() : Zyn::ZynIService(found->service());
}

Zyn::EOM::IEOMObjectSequence PluginHelper::unwrapEntities(const drovek::vorla::appfw::IEntities& entities) {
    Zyn::EOM::IEOMObjectSequence out;
    for (const auto& entity : entities) {
        auto object = pfwObject2EOMObject(entity);
        // Entities without a live object are left out, so the result can be shorter than the input
        // and positions need not match: of three entities with the second one gone, two objects
        // come back.
        if (!object.isNull()) {
            out.push_back(object);
        }
    }
    return out;
}

PluginHelper::PartPointer PluginHelper::getPart(const ObjectPointer& object) {
    return pointerTo<Zyn::EOM::IEOMPartInterface>(partAbove(liveObject(object)));
}

PluginHelper::PartPointer PluginHelper::getPart(const EntityReference& reference) {
    ModelStore* live = store();
    ModelObject* object = live == nullptr ? nullptr : live->find(reference.objectId());
    // The same swap as in `liveObject`, but without its test of `live()`, because the object comes
    // straight from the store by id.
    if (auto* link = dynamic_cast<EntityLink*>(object); link != nullptr && link->modelObject() != nullptr) {
        object = link->modelObject();
    }
    return pointerTo<Zyn::EOM::IEOMPartInterface>(partAbove(object));
}

PluginHelper::EntityPointer PluginHelper::getPartEntity(const PartPointer& part) {
    ModelObject* object = modelObjectOf(part);
    // A part may have no entity, or one that is no longer live; both give a null pointer.
    ModelObject* entity = object == nullptr ? nullptr : entityOf(*object);
    return entity != nullptr && entity->live() ? pointerTo<drovek::vorla::appfw::IEntityInterface>(entity)
                                               : EntityPointer();
}

PluginHelper::InstancePointer PluginHelper::getPartInstancebyPart(const PartPointer& part) {
    auto* object = dynamic_cast<PartObject*>(modelObjectOf(part));
    return object == nullptr ? InstancePointer()
                             : pointerTo<Zyn::EOM::IEOMInstanceInterface>(firstInstanceOf(*object));
}

PluginHelper::PartPointer PluginHelper::getPartbyPartInstance(const InstancePointer& instance) {
    return instance.isNull() ? PartPointer() : instance->getPart();
}

PluginHelper::PartPointer PluginHelper::getPartbyPartInstanceRef(const EntityReference& reference) {
    // An instance reference needs no handling of its own, since `partAbove` steps from an instance
    // to its part.
    return getPart(reference);
}

PluginHelper::InstancePointer PluginHelper::getCommonInstance(const EntityReferenceSequence& references) {
    InstanceObject* common = nullptr;
    for (const auto& reference : references) {
        auto* part = dynamic_cast<PartObject*>(modelObjectOf(getPart(reference)));
        InstanceObject* instance = part == nullptr ? nullptr : firstInstanceOf(*part);
        // One reference without a part or an instance, or one that leads to a different instance,
        // ends the search with null. References leading to instances X, X give X, while X, Y give
        // null. An empty sequence also gives null, as `common` is then never set.
        if (instance == nullptr || (common != nullptr && instance != common)) {
            return {};
        }
        common = instance;
    }
    return pointerTo<Zyn::EOM::IEOMInstanceInterface>(common);
}

Zyn::ZynResult_22_3 PluginHelper::addToGenerateList(const Zyn::EOM::IEOMObjectSequence& objects) {
    // No list is kept: the entity observers are told at once that the entity was updated. Objects
    // without a live entity are passed over and the result is still success, while an object
    // listed twice is announced twice.
    for (const auto& object : objects) {
        ModelObject* found = liveObject(object);
        ModelObject* entity = found == nullptr ? nullptr : entityOf(*found);
        if (entity != nullptr && entity->live()) {
            EntityObserverManager::instance().entityChanged(
                pointerTo<drovek::vorla::appfw::IEntityInterface>(entity), ChangeKind::Updated);
        }
    }
    return {};
}

void PluginHelper::setShellVisibleCell(const EntityReferenceSequence& references, bool visible) {
    DisplayState::instance().setEntitiesVisible(references, visible);
}

bool PluginHelper::getShellVisibleCell(const EntityReference& reference) {
    return DisplayState::instance().isEntityVisible(reference);
}

bool PluginHelper::isUndoRedoCommand(const Zyn::ZynIService& command) {
    Zyn::ZynSmartPointer<drovek::vorla::plugin::modeling::IModelingURInterface> marker;
    // What decides is whether the command's target offers the undo/redo interface; the command is
    // not run or otherwise asked.
    marker.narrowFrom(command.target(), false);
    return !marker.isNull();
}

}  // namespace host
