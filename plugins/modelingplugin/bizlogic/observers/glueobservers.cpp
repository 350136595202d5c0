#include "plugins/modelingplugin/bizlogic/observers/glueobservers.h"

#include "host/api/assembly/part.h"
#include "host/api/base/pluginhelper.h"
#include "host/api/base/servicehelper.h"
#include "host/api/browser/modelbrowserhelper.h"
#include "host/api/entity/entityfactory.h"
#include "host/api/keys/glue.h"
#include "host/api/messages/localstr.h"
#include "host/api/model/baseentity.h"
#include "host/api/observers/entityobservermanager.h"
#include "host/api/parts/entitymanagers.h"
#include "host/api/parts/glueentities.h"
#include "host/api/properties/association.h"
#include "host/api/utilities/entitycompare.h"
#include "plugins/modelingplugin/bizlogic/observers/changekinds.h"
#include "plugins/modelingplugin/bizlogic/toolkit/interfacecast.h"

namespace drovek::vorla::plugin::modeling {
namespace {

using EntityPointer = TypeObserversBaseImpl::EntityPointer;
using ObjectPointer = Zyn::ZynSmartPointer<Zyn::EOM::IEOMObjectInterface>;

constexpr int GlueGroupNameId = 130084;
// Only associations of this type feed the readiness checks.
constexpr std::int32_t CheckedAssociationType = 1;
// A new glue group is made without telling the observers of its type.
constexpr std::int32_t SilentCreation = 0;
// The number under which an association change is recorded on a change list.
constexpr std::uint32_t AssociationChangeNumber = 3;

icu::UnicodeString glueGroupName() {
    return host::LocalStr(GlueGroupNameId, "").getUStr();
}

Zyn::ZynSmartPointer<appfw::IGlueContainerEntityManagerInterface> glueContainers() {
    return strictCast<appfw::IGlueContainerEntityManagerInterface>(
        host::EntityManagers::getGlueContainerManager());
}

// The model object of what an entity's reference names (the entity's own model object, or for a
// group the nearest object above it), else of the entity itself.
ObjectPointer modelObjectOf(const EntityPointer& entity) {
    const host::EntityReference reference = entity->getEntityReference();
    const Zyn::ZynIService handle =
        reference.service().isNull() ? Zyn::ZynIService(entity) : reference.service();
    return host::PluginHelper::pfwObject2EOMObject(softCast<Zyn::EOM::IPersistentObjectInterface>(handle));
}

bool attachToContainer(const EntityPointer& entity) {
    const EntityPointer container = glueContainers()->getContainer(modelObjectOf(entity));
    if (!container) {
        return false;
    }
    (void)container->addChild(entity);
    (void)entity->setParent(container);
    return true;
}

EntityPointer grandparentOf(const EntityPointer& entity) {
    const EntityPointer parent = entity->getParent();
    return parent ? parent->getParent() : EntityPointer();
}

// The glue group of the instance, made under it when it has none. `made` tells which.
Zyn::ZynSmartPointer<IBaseEntityInterface> glueGroupOf(const EntityPointer& instance, bool& made) {
    made = false;
    auto group = strictCast<IBaseEntityInterface>(glueContainers()->getContainer(instance));
    if (group) {
        return group;
    }
    group = host::ServiceHelper::getEntityFactory()->createEntity(
        icu::UnicodeString(), icu::UnicodeString(host::entitytype::GlueGroup), SilentCreation, instance);
    made = !group.isNull();
    return group;
}

// Moves the glue interaction into the glue group of `instance`. The group is found or made before
// anything is detached, so a glue interaction without a target group stays where it is.
void regroup(const EntityPointer& entity, const EntityPointer& instance) {
    bool made = false;
    const auto group = glueGroupOf(instance, made);
    if (!group) {
        return;
    }
    const EntityPointer oldParent = entity->getParent();
    if (oldParent) {
        (void)oldParent->removeChild(entity);
    }
    host::ModelBrowserHelper(host::MBTab::Model).removeNode(entity);
    appfw::IEntities nodes;
    if (made) {
        nodes.push_back(group);
        (void)instance->addChild(group);
        (void)group->setParent(instance);
    }
    const auto glue = strictCast<appfw::IGlueEntityInterface>(entity);
    group->setDisplayName(glueGroupName());
    glue->setInstance(softCast<Zyn::EOM::IEOMObjectInterface>(instance));
    (void)group->addChild(entity);
    (void)entity->setParent(group);
    nodes.push_back(entity);
    host::ModelBrowserHelper(host::MBTab::Model).addNodes(nodes);
    if (oldParent) {
        // The old group hears of it at once, and goes when it is left empty.
        host::EntityObserverManager::instance()->entityChanged(oldParent, changekind::GlueRegroup,
                                                               DataBunch());
    }
}

}  // namespace

bool GlueObserver::entityChanged(std::int32_t kind, const EntityPointer& entity) {
    if (!entity) {
        return false;
    }
    if (kind == changekind::Created) {
        return attachToContainer(entity);
    }
    if (kind != changekind::GlueRegroup) {
        return TypeObserversBaseImpl::entityChanged(kind, entity);
    }
    const EntityPointer instance =
        host::GlueHelper::getCorrespondingInstanceOfGlue(softCast<Zyn::EOM::IEOMObjectInterface>(entity));
    if (instance && !host::EntityCompare::equals(grandparentOf(entity), instance)) {
        regroup(entity, instance);
    }
    return true;
}

namespace {

bool attachUnderInstance(const EntityPointer& group) {
    const auto instance = strictCast<Zyn::EOM::IEOMInstanceInterface>(modelObjectOf(group));
    if (!instance) {
        return false;
    }
    const EntityPointer instanceEntity =
        host::ServiceHelper::getEntityFactory()->getEntityForObject(ObjectPointer(instance));
    if (!instanceEntity) {
        return false;
    }
    (void)instanceEntity->addChild(group);
    (void)group->setParent(instanceEntity);
    strictCast<IBaseEntityInterface>(group)->setDisplayName(glueGroupName());
    return true;
}

void deleteIfEmpty(const EntityPointer& group) {
    if (!softCast<appfw::IGlueContainerEntityInterface>(group) || group->getChildCount() != 0) {
        return;
    }
    // The host deletes the entity alone; its node would stay behind in the browser.
    host::ModelBrowserHelper(host::MBTab::Model).removeNode(group);
    Zyn::ZynSequence<Zyn::ZynSmartPointer<IBaseEntityInterface>> doomed;
    doomed.push_back(strictCast<IBaseEntityInterface>(group));
    (void)host::ServiceHelper::getEntityFactory()->deleteEntities(doomed);
}

}  // namespace

bool GlueGroupObserver::entityChanged(std::int32_t kind, const EntityPointer& entity,
                                      const DataBunch& /*data*/) {
    if (!entity) {
        return false;
    }
    switch (kind) {
        case changekind::Updated:
        case changekind::Edited:
            return true;
        case changekind::Created:
            return attachUnderInstance(entity);
        case changekind::GlueRegroup:
            deleteIfEmpty(entity);
            return true;
        default:
            return TypeObserversBaseImpl::entityChanged(kind, entity);
    }
}

bool AssociationObjectObserver::entityChanged(std::int32_t kind, const EntityPointer& entity,
                                              const DataBunch& /*data*/) {
    if (!entity || kind != changekind::Created) {
        return false;
    }
    DataBunch assignment;
    assignment.setValue("Object.Attribute.Assign.Action",
                        icu::UnicodeString(u"Assign.Value.Assign.Action.New"));
    const auto association = softCast<Zyn::EOM::IEOMAssociationInterface>(entity);
    if (!association || association->getAssociationType() != CheckedAssociationType) {
        return false;
    }
    const ObjectPointer ownerObject = association->getParentObject();
    const EntityPointer owner = ownerObject
                                    ? host::ServiceHelper::getEntityFactory()->getEntityForObject(ownerObject)
                                    : EntityPointer();
    const auto checks =
        strictCast<appfw::IARCheckEntityManagerInterface>(host::EntityManagers::getARCheckManager());
    const Zyn::ZynIService changeList = checks->getChangeList(owner);
    DataBunch change;
    change.setValue("Association", association);
    change.setValue("AssignChangeData", assignment.toCmdParams());
    host::EOMChangeListBaseImpl::setupChanges(changeList, AssociationChangeNumber, change, true, false);
    return false;
}

}  // namespace drovek::vorla::plugin::modeling
