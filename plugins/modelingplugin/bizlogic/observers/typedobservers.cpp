/*
 * Sorts each change by its kind and either drops it, handles it with attribute refreshes and node
 * calls, or hands it to TypeObserversBaseImpl::entityChanged. Where an override calls the entity
 * itself, it tests for an empty one first; the gravity load override leaves that test to the base.
 * The type given to a group observer plays no part in how it reacts. Every path answers false,
 * because the base does too.
 */
#include "plugins/modelingplugin/bizlogic/observers/typedobservers.h"

#include "host/api/base/pluginhelper.h"
#include "host/api/base/servicehelper.h"
#include "host/api/browser/displaynodemanager.h"
#include "host/api/browser/modelbrowserhelper.h"
#include "host/api/entity/entityfactory.h"
#include "host/api/model/baseentity.h"
#include "host/api/model/propertykeys.h"
#include "plugins/modelingplugin/bizlogic/observers/changekinds.h"
#include "plugins/modelingplugin/bizlogic/toolkit/interfacecast.h"

namespace drovek::vorla::plugin::modeling {
namespace {

bool isStatusOrState(std::int32_t kind) {
    return kind == changekind::StatusChanged || kind == changekind::StateChanged;
}

// Materials and shell sections show an attribute node while they are in the model.
void placeAttributeNode(const TypeObserversBaseImpl::EntityPointer& entity) {
    host::DisplayNodeManager::instance()->addRemoveAttributeNodeOnMB(
        strictCast<IBaseEntityInterface>(entity));
}

}  // namespace

bool StudyObserver::entityChanged(std::int32_t kind, const EntityPointer& entity) {
    // Only Updated is held back; a status or state change still reaches the base, which updates
    // the node itself.
    if (!entity || kind == changekind::Updated) {
        return false;
    }
    return TypeObserversBaseImpl::entityChanged(kind, entity);
}

bool ScenarioObserver::entityChanged(std::int32_t kind, const EntityPointer& entity) {
    // Created, Updated and Withdrawn stop here, so a withdrawn scenario is not taken out of its
    // parent's status note by this observer.
    if (!entity || (kind != changekind::Removed && !isStatusOrState(kind))) {
        return false;
    }
    return TypeObserversBaseImpl::entityChanged(kind, entity);
}

bool GravityLoadObserver::entityChanged(std::int32_t kind, const EntityPointer& entity,
                                        const DataBunch& /*data*/) {
    return TypeObserversBaseImpl::entityChanged(kind, entity);
}

bool ValidationContainerObserver::entityChanged(std::int32_t kind, const EntityPointer& entity) {
    if (!entity) {
        return false;
    }
    // Returning here keeps the change from the base, so neither the whole node nor the parent's
    // status note is touched.
    if (isStatusOrState(kind)) {
        refreshAttribute(entity, host::propertykey::EntityIcon);
        return false;
    }
    return TypeObserversBaseImpl::entityChanged(kind, entity);
}

bool SimStatusObserver::entityChanged(std::int32_t kind, const EntityPointer& entity,
                                      const DataBunch& /*data*/) {
    // An empty entity has no icon to read.
    if (!entity || (kind != changekind::Updated && !isStatusOrState(kind))) {
        return false;
    }
    refreshAttribute(entity, host::propertykey::EntityIcon);
    if (const auto parent = entity->getParent()) {
        refreshAttribute(parent, host::propertykey::Desc);
    }
    // An Updated change ends with the refreshes above; only a status or state change goes on to
    // the attribute of the entity's tab.
    if (isStatusOrState(kind)) {
        updateTabAttribute(entity);
    }
    return false;
}

bool AttributeNodeObserver::entityChanged(std::int32_t kind, const EntityPointer& entity) {
    if (!entity) {
        return false;
    }
    if (kind == changekind::Created) {
        // An undo or redo that brings a property back has put its node back as it stood.
        if (!host::PluginHelper::isUndoRedoCommand()) {
            placeAttributeNode(entity);
        }
        return false;
    }
    return TypeObserversBaseImpl::entityChanged(kind, entity);
}

bool GroupObserver1::entityChanged(std::int32_t kind, const EntityPointer& entity) {
    if (!entity) {
        return false;
    }
    switch (kind) {
        case changekind::ChildCountChanged:
            // A group goes with its last child.
            if (entity->getChildCount() == 0) {
                // The node goes first, while the entity passed to removeNode has not yet been
                // deleted. Going from three children to two does nothing here.
                host::ModelBrowserHelper().removeNode(entity);
                (void)host::ServiceHelper::getEntityFactory()->deleteEntity(entity);
            }
            return false;
        case changekind::Created:
            host::ModelBrowserHelper().addNode(entity);
            // The base has no case for Created, so the node added here is all that happens.
            return TypeObserversBaseImpl::entityChanged(kind, entity);
        case changekind::Updated:
        case changekind::StatusChanged:
        case changekind::StateChanged:
            refreshAttribute(entity, host::propertykey::EntityStatus);
            return false;
        default:
            return TypeObserversBaseImpl::entityChanged(kind, entity);
    }
}

bool GroupObserver2::entityChanged(std::int32_t kind, const EntityPointer& entity) {
    if (!entity || !isStatusOrState(kind)) {
        return false;
    }
    return TypeObserversBaseImpl::entityChanged(kind, entity);
}

}  // namespace drovek::vorla::plugin::modeling
