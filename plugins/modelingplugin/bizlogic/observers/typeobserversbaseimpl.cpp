/*
 * Turns a change kind into browser calls and into updates of the parent's status note.
 * entityChanged rejects an empty entity and then picks the steps by kind; kinds without a case,
 * such as Created, do nothing. The static helpers read what they need from the entity on each
 * call, so derived observers can use them on their own. Entities or parents that do not offer
 * IBaseEntityInterface are skipped where the status note is concerned.
 */
#include "plugins/modelingplugin/bizlogic/observers/typeobserversbaseimpl.h"

#include "framework/kernel/zynany.h"
#include "host/api/browser/modelbrowserhelper.h"
#include "host/api/model/baseentity.h"
#include "host/api/model/propertykeys.h"
#include "plugins/modelingplugin/bizlogic/observers/changekinds.h"
#include "plugins/modelingplugin/bizlogic/toolkit/interfacecast.h"

namespace drovek::vorla::plugin::modeling {
namespace {

// A child is taken out of its parent's status note on withdrawal only with this status.
constexpr std::int32_t WithdrawnStatus = 1;

// With status 1 the child is removed from the parent's note; with 0 or 2 the note stays as it is.
void forgetWithdrawnChild(const TypeObserversBaseImpl::EntityPointer& entity) {
    const auto base = softCast<IBaseEntityInterface>(entity);
    if (!base) {
        return;
    }
    const auto parent = softCast<IBaseEntityInterface>(base->getParent());
    if (parent && base->getStatus() == WithdrawnStatus) {
        parent->removeStatusChild(entity);
    }
}

}  // namespace

bool TypeObserversBaseImpl::entityChanged(std::int32_t kind, const EntityPointer& entity) {
    if (!entity) {
        return false;
    }
    switch (kind) {
        case changekind::Updated:
            host::ModelBrowserHelper().updateNode(entity);
            break;
        case changekind::Removed:
            // An entity whose browser index is NoBrowserNode has nothing to remove, so the browser
            // is not called for it.
            if (const auto base = softCast<IBaseEntityInterface>(entity);
                base && base->getBrowserIndex() != NoBrowserNode) {
                host::ModelBrowserHelper().removeNode(entity);
            }
            break;
        case changekind::Withdrawn:
            updateTabAttribute(entity);
            forgetWithdrawnChild(entity);
            break;
        case changekind::StatusChanged:
        case changekind::StateChanged:
            updateTabAttribute(entity);
            host::ModelBrowserHelper().updateNode(entity);
            updateParentStatus(entity);
            break;
        default:
            break;
    }
    return false;
}

void TypeObserversBaseImpl::refreshAttribute(const EntityPointer& entity, const char* key) {
    Zyn::ZynAny_22_3 value;
    // A missing property still refreshes the attribute, which then shows nothing.
    (void)entity->getProperty(key, value);
    host::ModelBrowserHelper().updateAttribute(entity, key, value, true);
}

void TypeObserversBaseImpl::updateTabAttribute(const EntityPointer& entity) {
    if (!entity) {
        return;
    }
    const bool simulationTab =
        host::ModelBrowserHelper::getMBTab(entity->getTypeName()) == host::MBTab::Simulation;
    refreshAttribute(entity, simulationTab ? host::propertykey::EntityIcon : host::propertykey::EntityStatus);
}

void TypeObserversBaseImpl::updateParentStatus(const EntityPointer& entity) {
    const auto base = softCast<IBaseEntityInterface>(entity);
    if (!base) {
        return;
    }
    const auto parent = softCast<IBaseEntityInterface>(base->getParent());
    if (!parent) {
        return;
    }
    // Zero means no status: a change from 0 to 2 adds the child to the parent's note, and a change
    // back to 0 takes it out.
    if (base->getStatus() != 0) {
        parent->addStatusChild(entity);
    } else {
        parent->removeStatusChild(entity);
    }
}

}  // namespace drovek::vorla::plugin::modeling
