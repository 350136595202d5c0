/*
 * Carries out what undo and redo records need around a change: browser nodes, manager entries, the
 * trash bin and derived data are brought in line with the model. Node work goes to the browser tab
 * chosen by each entity's type, everything else through the entity factory. When there is no
 * factory, those steps quietly do nothing, so a record can run them without checking first.
 */
#include "host/undo/browserrefresh.h"

#include "host/api/base/servicehelper.h"
#include "host/api/browser/modelbrowserhelper.h"
#include "host/api/entity/entityfactory.h"
#include "host/api/observers/entityobservermanager.h"

namespace drovek::vorla::plugin::modeling::undoredo {

namespace {

// Asked for anew on every use instead of being kept; it may be empty, so each caller tests it.
Zyn::ZynSmartPointer<appfw::IEntityFactoryInterface> factory() {
    return host::ServiceHelper::getEntityFactory();
}

// A helper on the tab that shows entities of the entity's type.
host::ModelBrowserHelper browserFor(const Zyn::ZynSmartPointer<appfw::IEntityInterface>& entity) {
    return host::ModelBrowserHelper(host::ModelBrowserHelper::getMBTab(entity->getTypeName()));
}

}  // namespace

void addNodes(const appfw::IEntities& entities) {
    for (const auto& entity : entities) {
        if (entity) {
            browserFor(entity).addNode(entity);
        }
    }
}

void removeNodes(const appfw::IEntities& entities) {
    for (const auto& entity : entities) {
        if (entity) {
            browserFor(entity).removeNode(entity);
        }
    }
}

void updateNodes(const appfw::IEntities& entities) {
    for (const auto& entity : entities) {
        if (entity) {
            browserFor(entity).updateNode(entity);
        }
    }
}

void refreshFolder(const icu::UnicodeString& folderType) {
    const auto entityFactory = factory();
    if (!entityFactory || folderType.isEmpty()) {
        return;
    }
    // A type can have several folders, and each one is judged by its own children.
    for (const auto& folder : entityFactory->getEntitiesOfType(folderType)) {
        auto browser = browserFor(folder);
        // Emptiness is tested first, so an empty folder never gets a node. A folder whose first
        // child came back has no node yet and is added; one going from three children to two only
        // has its node updated.
        if (folder->getChildCount() == 0) {
            browser.removeNode(folder);
        } else if (!host::hasBrowserNode(folder)) {
            browser.addNode(folder);
        } else {
            browser.updateNode(folder);
        }
    }
}

void removeFromManagers(const appfw::IEntities& entities) {
    const auto entityFactory = factory();
    if (!entityFactory) {
        return;
    }
    for (const auto& entity : entities) {
        if (entity) {
            (void)entityFactory->removeEntity(entity);
        }
    }
}

// Returns an empty key when there is nothing to recycle or no factory. restore ignores such a key,
// so a record can store the result and pass it back as it is.
icu::UnicodeString recycle(const appfw::IEntities& entities) {
    const auto entityFactory = factory();
    return entityFactory && !entities.empty() ? entityFactory->recycleEntities(entities)
                                              : icu::UnicodeString();
}

void restore(const icu::UnicodeString& key) {
    const auto entityFactory = factory();
    if (entityFactory && !key.isEmpty()) {
        (void)entityFactory->restoreEntities(key);
    }
}

// Works by sending an Updated change to the entity of each object, so whatever reacts to that
// change does the actual work. Objects without an entity are passed over.
void generate(const Zyn::EOM::IEOMObjectSequence& objects) {
    const auto entityFactory = factory();
    if (!entityFactory) {
        return;
    }
    for (const auto& object : objects) {
        if (!object) {
            continue;
        }
        if (const auto entity = entityFactory->getEntityForObject(object)) {
            entity->notifyChanged(host::ChangeKind::Updated);
        }
    }
}

Zyn::ZynSmartPointer<appfw::IEntityInterface> containerEntity(
    const Zyn::ZynSmartPointer<appfw::IEntityInterface>& entity, const icu::UnicodeString& containerType) {
    if (!entity || containerType.isEmpty()) {
        return entity;
    }
    Zyn::ZynSmartPointer<Zyn::EOM::IEOMObjectInterface> object;
    // If the entity can't be seen as a model object, the pointer stays empty, the loop below
    // doesn't run and the entity itself is returned.
    object.narrowFrom(entity.target(), false);
    // Climbs from the object through its owners. For an object inside a body inside a part, with
    // the part's type asked for, the object and the body are skipped and the part's entity is
    // returned.
    for (auto owner = object; owner; owner = owner->getOwner()) {
        if (owner->getTypeName() != containerType) {
            continue;
        }
        // The object is already of the wanted type, so the entity passed in is returned without a
        // lookup.
        if (owner == object) {
            return entity;
        }
        const auto entityFactory = factory();
        if (entityFactory) {
            if (auto found = entityFactory->getEntityForObject(owner)) {
                return found;
            }
        }
        // The nearest owner of the type decides: if it has no entity, the search doesn't go on to
        // a higher one and the original entity is returned.
        break;
    }
    return entity;
}

}  // namespace drovek::vorla::plugin::modeling::undoredo
