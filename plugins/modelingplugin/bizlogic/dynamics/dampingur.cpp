/*
 * Moves the damping entities of an undo step into the host's trash and back. The creation and
 * removal commands share the same two operations and mirror each other, one's execute being the
 * other's undo. The trash key ties the operations together: recycling stores it, and restoring
 * needs it and clears it afterwards. The damping panel's service, when there is one, hears of a
 * move after it is done.
 */
#include "plugins/modelingplugin/bizlogic/dynamics/dampingur.h"

#include "host/api/base/servicehelper.h"
#include "host/api/damping/dampingkeys.h"
#include "host/api/entity/entityfactory.h"
#include "host/api/keys/damping.h"
#include "plugins/modelingplugin/api/isysdampingdatainterface.h"
#include "plugins/modelingplugin/api/zynibizlogicinterface.h"
#include "plugins/modelingplugin/bizlogic/toolkit/interfacecast.h"
#include "plugins/modelingplugin/bizlogic/toolkit/zynservice.h"

namespace drovek::vorla::plugin::modeling {
namespace {

// The damping panel's data service, found through the registry; empty without one.
Zyn::ZynSmartPointer<ISysDampingDataInterface> dampingPanelData() {
    // Each step may come back empty, and callers then skip the notification; the undo itself does
    // not depend on the panel.
    const auto registry = softCast<ZynIBizLogicInterface>(getZynService(RegistryServiceName, "", ""));
    if (!registry) {
        return {};
    }
    return softCast<ISysDampingDataInterface>(
        registry->getFeatureDataService(host::commandname::CreateDampingTable));
}

appfw::IEntities entitiesOf(const Zyn::ZynSequence<URDamping::Entity>& entities) {
    appfw::IEntities out;
    for (const auto& entity : entities) {
        out.push_back(softCast<appfw::IEntityInterface>(entity));
    }
    return out;
}

}  // namespace

void URDamping::recycle() {
    if (entities_.empty()) {
        return;
    }
    // Read while the entity is still live, since it selects the panel event after the entity has
    // gone into the trash.
    entityTypeName_ = entities_[0]->getTypeName();
    const icu::UnicodeString key =
        host::ServiceHelper::getEntityFactory()->recycleEntities(entitiesOf(entities_));
    // Stored even when empty: a later restore then returns at once, which fits entities that never
    // left the model.
    setTrashKey(key);
    if (key.isEmpty()) {
        return;
    }
    if (const auto panel = dampingPanelData()) {
        // The events carry no argument, so the current entity must be set first. One event goes
        // out per move, chosen by the first entity's type.
        panel->setCurrentEntity(softCast<appfw::IEntityInterface>(entities_[0]));
        if (entityTypeName_ == host::entitytype::DampingTable) {
            panel->dampingTableDeleted();
        } else if (entityTypeName_ == host::entitytype::GlobalStructuralDamping) {
            panel->globalStructuralDampingDeleted();
        }
    }
}

void URDamping::restore() {
    // No key means nothing is in the trash. This is what makes the first execution of a creation
    // command harmless.
    if (trashKey().isEmpty()) {
        return;
    }
    // When the host's journal has brought the entities back already, the trash holds them no more
    // and those covered before stand.
    Zyn::ZynSequence<Entity> restored;
    for (const auto& entity : host::ServiceHelper::getEntityFactory()->restoreEntitiesOf(trashKey())) {
        if (const auto each = softCast<IBaseEntityInterface>(entity)) {
            restored.push_back(each);
        }
    }
    if (!restored.empty()) {
        // Later moves work on the pointers the trash gave back, not on those held before.
        entities_ = restored;
    }
    if (entities_.empty()) {
        return;
    }
    entityTypeName_ = entities_[0]->getTypeName();
    // The key is used up. A second restore without a recycle in between would otherwise ask the
    // trash for the same entities again.
    setTrashKey({});
    if (const auto panel = dampingPanelData()) {
        panel->setCurrentEntity(softCast<appfw::IEntityInterface>(entities_[0]));
        if (entityTypeName_ == host::entitytype::DampingTable) {
            panel->dampingTableRestored();
        } else if (entityTypeName_ == host::entitytype::GlobalStructuralDamping) {
            panel->globalStructuralDampingRestored();
        }
    }
}

Zyn::ZynResult_22_3 URDampingCreation::execute() {
    restore();
    return {};
}

Zyn::ZynResult_22_3 URDampingCreation::undo() {
    recycle();
    return {};
}

Zyn::ZynResult_22_3 URDampingRemove::execute() {
    recycle();
    return {};
}

Zyn::ZynResult_22_3 URDampingRemove::undo() {
    restore();
    return {};
}

}  // namespace drovek::vorla::plugin::modeling
