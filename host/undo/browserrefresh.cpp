#include "host/undo/browserrefresh.h"

#include "host/api/session/servicehelper.h"

namespace drovek::vorla::plugin::modeling::undoredo {

namespace {

// The change kind that tells an entity's observers to bring what they show of it up to date.
constexpr std::int32_t UpdateChangeKind = 2;

Zyn::ZynSmartPointer<appfw::IEntityFactoryInterface> factory() {
    return host::ServiceHelper::getEntityFactory();
}

}  // namespace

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
            entity->notifyChanged(UpdateChangeKind);
        }
    }
}

Zyn::ZynSmartPointer<appfw::IEntityInterface> containerEntity(
    const Zyn::ZynSmartPointer<appfw::IEntityInterface>& entity, const icu::UnicodeString& containerType) {
    if (!entity || containerType.isEmpty()) {
        return entity;
    }
    Zyn::ZynSmartPointer<Zyn::EOM::IEOMObjectInterface> object;
    object.narrowFrom(entity.target(), false);
    for (auto owner = object; owner; owner = owner->getOwner()) {
        if (owner->getTypeName() != containerType) {
            continue;
        }
        if (owner == object) {
            return entity;
        }
        const auto entityFactory = factory();
        if (entityFactory) {
            if (const auto found = entityFactory->getEntityForObject(owner)) {
                return found;
            }
        }
        break;
    }
    return entity;
}

}  // namespace drovek::vorla::plugin::modeling::undoredo

namespace drovek::vorla::plugin::modeling::undoredo {

void addNodes(const appfw::IEntities& entities) {
    (void)entities;
}
void removeNodes(const appfw::IEntities& entities) {
    (void)entities;
}
void updateNodes(const appfw::IEntities& entities) {
    (void)entities;
}
void refreshFolder(const icu::UnicodeString& folderType) {
    (void)folderType;
}

}  // namespace drovek::vorla::plugin::modeling::undoredo
