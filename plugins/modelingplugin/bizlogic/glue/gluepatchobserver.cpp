/*
 * Includes glue patches and their glues in, or excludes them from, their parent entities, and
 * attaches a created entity to the entity of its model owner. entityChanged sorts changes by kind:
 * three kinds end in includeInParents, which climbs at most two parents, and creation goes to
 * moveUnderOwner. That method links the entity first and then announces a status or update change
 * through the host's observer manager, so that whoever handles the announcement finds the parent
 * in place. The class keeps no state of its own between calls.
 */
#include "plugins/modelingplugin/bizlogic/glue/gluepatchobserver.h"

#include "host/api/base/databunch.h"
#include "host/api/model/baseentity.h"
#include "host/api/model/eomobject.h"
#include "host/api/observers/entityobservermanager.h"
#include "host/api/parts/entitymanagers.h"
#include "host/api/parts/glueentities.h"
#include "plugins/modelingplugin/bizlogic/observers/changekinds.h"
#include "plugins/modelingplugin/bizlogic/toolkit/interfacecast.h"

namespace drovek::vorla::plugin::modeling {

namespace {

void includeOrExclude(const TypeObserversBaseImpl::EntityPointer& parent,
                      const TypeObserversBaseImpl::EntityPointer& child, bool include) {
    const auto base = strictCast<IBaseEntityInterface>(parent);
    if (include) {
        base->includeChild(child);
    } else {
        base->excludeChild(child);
    }
}

}  // namespace

bool GluePatchObserver::entityChanged(std::int32_t kind, const EntityPointer& entity) {
    if (!entity) {
        return false;
    }
    switch (kind) {
        case changekind::StatusChanged:
            // The kind alone decides the return value: an entity that is no glue patch fails the
            // cast, nothing is included, and the change still counts as handled.
            if (softCast<appfw::IGluePatchEntityInterface>(entity)) {
                includeInParents(entity, true);
            }
            return true;
        case changekind::Updated:
        case changekind::StateChanged:
            if (const auto patch = softCast<appfw::IGluePatchEntityInterface>(entity)) {
                // Status 0 excludes and any other status includes, so a patch with status 2 is
                // included. StatusChanged above includes without reading the status.
                includeInParents(entity, patch->getStatus() != 0);
            }
            return true;
        case changekind::Created:
            moveUnderOwner(entity);
            return true;
        default:
            return TypeObserversBaseImpl::entityChanged(kind, entity);
    }
}

// The patch's state decides for both levels: the patch in its glue and the glue in its group.
void GluePatchObserver::includeInParents(const EntityPointer& patch, bool include) {
    const EntityPointer glue = patch->getParent();
    if (!glue) {
        return;
    }
    includeOrExclude(glue, patch, include);
    // A glue without a parent ends the climb here, with the patch already counted in its glue.
    if (const EntityPointer group = glue->getParent()) {
        includeOrExclude(group, glue, include);
    }
}

void GluePatchObserver::moveUnderOwner(const EntityPointer& entity) {
    const auto glues = strictCast<appfw::IGlueEntityManagerInterface>(host::EntityManagers::getGlueManager());
    const auto patch = softCast<IBaseEntityInterface>(entity);
    const auto object = softCast<Zyn::EOM::IEOMObjectInterface>(entity);
    if (!patch || !object) {
        return;
    }
    const auto ownerObject = object->getOwner();
    const auto owner = softCast<IBaseEntityInterface>(ownerObject);
    if (!owner) {
        return;
    }
    const auto ownerEntity = softCast<appfw::IEntityInterface>(owner);
    (void)entity->setParent(ownerEntity);
    (void)ownerEntity->addChild(entity);
    // The kind is picked to match the branches of entityChanged: status 0 goes out as Updated,
    // where a glue patch is read again and excluded, while status 1 goes out as StatusChanged,
    // which includes it.
    host::EntityObserverManager::instance().entityChanged(
        entity, patch->getStatus() == 0 ? changekind::Updated : changekind::StatusChanged, DataBunch());
    (void)glues->addEntity(ownerEntity);
}

}  // namespace drovek::vorla::plugin::modeling
