#include "plugins/modelingplugin/bizlogic/observers/placementobservers.h"

#include "host/api/base/pluginhelper.h"
#include "host/api/base/servicehelper.h"
#include "host/api/browser/modelbrowserhelper.h"
#include "host/api/entity/entityfactory.h"
#include "host/api/model/baseentity.h"
#include "host/api/model/eomobject.h"
#include "host/api/observers/entityobservermanager.h"
#include "host/api/parts/entitymanagers.h"
#include "host/api/parts/representations.h"
#include "host/api/utilities/entitycompare.h"
#include "plugins/modelingplugin/bizlogic/observers/changekinds.h"
#include "plugins/modelingplugin/bizlogic/toolkit/interfacecast.h"

namespace drovek::vorla::plugin::modeling {
namespace {

using EntityPointer = TypeObserversBaseImpl::EntityPointer;
using ObjectPointer = Zyn::ZynSmartPointer<Zyn::EOM::IEOMObjectInterface>;

// The entity of the part that holds the object a reference names.
EntityPointer partEntityOf(const host::EntityReference& reference) {
    return host::PluginHelper::getPartEntity(host::PluginHelper::getPart(reference));
}

}  // namespace

std::int32_t forwardedCode(std::int32_t kind) {
    switch (kind) {
        case changekind::Updated:
            return changekind::Updated;
        case changekind::Withdrawn:
            return changekind::ReferencedWithdrawn;
        case changekind::StatusChanged:
            return changekind::ReferencedStatusChanged;
        case changekind::StateChanged:
            return changekind::ReferencedStateChanged;
        case changekind::Created:
            return changekind::ReferencedCreated;
        default:
            return changekind::None;
    }
}

void forwardToReferenceEntities(const EntityPointer& entity, std::int32_t kind) {
    const std::int32_t code = forwardedCode(kind);
    const appfw::IEntities references = host::ServiceHelper::getEntityFactory()->getRefEntities(entity);
    for (const auto& reference : references) {
        // Each reference entity's observers run to completion before the next one is told.
        host::EntityObserverManager::instance()->entityChanged(strictCast<appfw::IEntityInterface>(reference),
                                                               code, DataBunch());
    }
}

bool GroupPlacementObserver::entityChanged(std::int32_t kind, const EntityPointer& entity) {
    if (!entity) {
        return false;
    }
    if (kind == changekind::Created) {
        place(entity);
    } else {
        TypeObserversBaseImpl::entityChanged(kind, entity);
    }
    forwardToReferenceEntities(entity, kind);
    return false;
}

void GroupPlacementObserver::place(const EntityPointer& entity) const {
    const EntityPointer part = partEntityOf(entity->getEntityReference());
    if (!part) {
        return;
    }
    host::DisplayNodeManager& groups = host::DisplayNodeManager::instance();
    const auto existing = strictCast<IBaseEntityInterface>((groups.*group_.query)(part, false));
    if (existing) {
        host::ModelBrowserHelper().addNode(entity, existing);
        return;
    }
    const auto made = strictCast<IBaseEntityInterface>((groups.*group_.make)(part, false, false));
    if (!made) {
        return;
    }
    (void)entity->setParent(made);
    (void)made->addChild(entity);
    // The browser shows a new group's node alone; its child's node follows.
    host::ModelBrowserHelper().addNode(made);
    host::ModelBrowserHelper().addNode(entity);
}

ApplyAppRegConstraitObserver::ApplyAppRegConstraitObserver()
    : GroupPlacementObserver({&host::DisplayNodeManager::queryConstraintApplyGroup,
                              &host::DisplayNodeManager::getConstraintApplyGroup}) {}

ApplyAppRegionLoadObserver::ApplyAppRegionLoadObserver()
    : GroupPlacementObserver(
          {&host::DisplayNodeManager::queryLoadApplyGroup, &host::DisplayNodeManager::getLoadApplyGroup}) {}

PointSensorObserver::PointSensorObserver()
    : GroupPlacementObserver({&host::DisplayNodeManager::queryPointSensorGroup,
                              &host::DisplayNodeManager::getPointSensorGroup}) {}

bool ApplyGravityLoadObserver::entityChanged(std::int32_t kind, const EntityPointer& entity,
                                             const DataBunch& /*data*/) {
    if (!entity) {
        return false;
    }
    if (kind != changekind::Created) {
        TypeObserversBaseImpl::entityChanged(kind, entity);
    }
    forwardToReferenceEntities(entity, kind);
    return false;
}

namespace {

// A representation that is neither detached nor linked is shown under the owner of its model object.
void placeUnderOwner(const EntityPointer& entity) {
    const auto object = softCast<Zyn::EOM::IEOMObjectInterface>(entity);
    const ObjectPointer ownerObject = object ? object->getParent() : ObjectPointer();
    const EntityPointer owner = ownerObject
                                    ? host::ServiceHelper::getEntityFactory()->getEntityForObject(ownerObject)
                                    : EntityPointer();
    if (!owner) {
        return;
    }
    const auto representation = softCast<appfw::IAssemblyRepEntityInterface>(entity);
    if (representation && !representation->isDetached() && !representation->isLinked()) {
        host::ModelBrowserHelper(host::MBTab::Model).addNode(entity, owner);
    }
}

}  // namespace

bool AssemblyRepObserver::entityChanged(std::int32_t kind, const EntityPointer& entity) {
    if (!entity) {
        return false;
    }
    if (kind == changekind::StatusChanged) {
        // Only a representation with a node of its own is refreshed.
        if (const auto base = softCast<IBaseEntityInterface>(entity);
            base && base->getBrowserIndex() != NoBrowserNode) {
            updateTabAttribute(entity);
            host::ModelBrowserHelper().updateNode(entity);
            updateParentStatus(entity);
        }
    } else if (kind == changekind::Created) {
        placeUnderOwner(entity);
    } else {
        TypeObserversBaseImpl::entityChanged(kind, entity);
    }
    forwardToReferenceEntities(entity, kind);
    if (const auto representation = softCast<appfw::IAssemblyRepEntityInterface>(entity);
        representation && representation->isLinked()) {
        if (const auto linked = representation->getLinkedEntity()) {
            forwardToReferenceEntities(linked, kind);
        }
    }
    return false;
}

bool FEPartRepObserver::entityChanged(std::int32_t kind, const EntityPointer& entity) {
    if (!entity) {
        return false;
    }
    forwardToReferenceEntities(entity, kind);
    const auto manager =
        strictCast<appfw::IFEPartRepEntityManagerInterface>(host::EntityManagers::getFEPartRepManager());
    if (const auto represented = manager->getRepresentedEntity(entity)) {
        forwardToReferenceEntities(represented, kind);
    }
    return false;
}

namespace {

// A new representation without a parent joins the discrete-tie group of its owner.
void joinOwnersGroup(const EntityPointer& entity) {
    const auto representation = softCast<appfw::IDiscreteTieRepEntityInterface>(entity);
    if (!representation || representation->getParent()) {
        return;
    }
    const auto owner = representation->getGroupOwner();
    const auto group =
        owner ? host::DisplayNodeManager::instance()->queryDiscreteTieGroup(owner) : EntityPointer();
    if (group) {
        (void)group->addChild(entity);
        (void)entity->setParent(group);
    }
}

// Whether the entity is the group's one child. Counting is not enough: an undo or redo tells of
// the removal once the entity has left its group, whose one child may then be another.
bool isOnlyChild(const Zyn::ZynSmartPointer<IBaseEntityInterface>& group, const EntityPointer& entity) {
    const auto children = group->getChildren();
    const auto held = children ? children->getEntities() : appfw::IEntities();
    return held.size() == 1 && host::EntityCompare::equals(held[0], entity);
}

// The group goes with its last child; the child's own node is left to the host.
bool removeGroupOfLastChild(const EntityPointer& entity) {
    const auto parent = softCast<IBaseEntityInterface>(entity->getParent());
    if (!parent || !isOnlyChild(parent, entity) || parent->getBrowserIndex() == NoBrowserNode) {
        return false;
    }
    host::ModelBrowserHelper().removeNode(parent);
    (void)host::ServiceHelper::getEntityFactory()->removeEntity(parent);
    return true;
}

}  // namespace

bool DiscreteTieObserver::entityChanged(std::int32_t kind, const EntityPointer& entity) {
    if (!entity) {
        return false;
    }
    if (kind == changekind::Attached) {
        joinOwnersGroup(entity);
        return false;
    }
    if (kind == changekind::Removed && removeGroupOfLastChild(entity)) {
        return false;
    }
    return TypeObserversBaseImpl::entityChanged(kind, entity);
}

bool ReferenceEntityObserver::entityChanged(std::int32_t kind, const EntityPointer& entity) {
    if (!entity) {
        return false;
    }
    switch (kind) {
        case changekind::Updated:
            return false;
        case changekind::Created:
            // An undo or redo that brings the entity back has put its node back as it stood.
            if (!host::PluginHelper::isUndoRedoCommand()) {
                host::ModelBrowserHelper().addNode(entity);
            }
            return false;
        case changekind::Shown:
            host::ModelBrowserHelper().addNode(entity);
            return false;
        case changekind::ReferencedStatusChanged:
        case changekind::ReferencedCreated:
        case changekind::ReferencedStateChanged:
            updateTabAttribute(entity);
            updateParentStatus(entity);
            return false;
        case changekind::ReferencedWithdrawn:
            host::ModelBrowserHelper().removeNode(entity);
            return TypeObserversBaseImpl::entityChanged(changekind::Withdrawn, entity);
        default:
            return TypeObserversBaseImpl::entityChanged(kind, entity);
    }
}

}  // namespace drovek::vorla::plugin::modeling
