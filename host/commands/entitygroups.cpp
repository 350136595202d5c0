#include "host/commands/entitygroups.h"

#include <algorithm>
#include <iterator>

#include "host/api/base/servicehelper.h"
#include "host/api/browser/modelbrowserhelper.h"
#include "host/api/keys/glue.h"
#include "host/api/observers/entityobservermanager.h"
#include "host/model/frameworkobject.h"

namespace host {

using drovek::vorla::appfw::IEntities;
using EntityPointer = Zyn::ZynSmartPointer<drovek::vorla::appfw::IEntityInterface>;

std::vector<TypeGroup> groupByType(const IEntities& entities) {
    std::vector<TypeGroup> groups;
    for (const auto& entity : entities) {
        const icu::UnicodeString type = entity->getTypeName();
        auto group =
            std::find_if(groups.begin(), groups.end(), [&](const TypeGroup& g) { return g.type == type; });
        if (group == groups.end()) {
            groups.push_back({type, {}});
            group = std::prev(groups.end());
        }
        group->entities.push_back(entity);
    }
    return groups;
}

namespace {

bool inModel(const EntityPointer& entity) {
    const ModelObject* object = modelObjectOf(entity);
    return object != nullptr && object->live();
}

}  // namespace

RemovalWatch::RemovalWatch(const IEntities& entities) {
    std::vector<EntityPointer> containers;
    for (const auto& entity : entities) {
        const EntityPointer container = entity->getParent();
        watch(entity, container);
        if (const auto members = entity->getChildren()) {
            for (const auto& member : members->getEntities()) {
                watch(member, entity);
            }
        }
        if (container && std::find(containers.begin(), containers.end(), container) == containers.end()) {
            containers.push_back(container);
        }
    }
    for (const auto& container : containers) {
        watch(container, container->getParent());
    }
}

RemovalWatch::~RemovalWatch() {
    stop();
}

void RemovalWatch::watch(const EntityPointer& entity, const EntityPointer& container) {
    const bool known = std::any_of(watched_.begin(), watched_.end(),
                                   [&](const Watched& each) { return each.entity == entity; });
    if (entity && !known && inModel(entity)) {
        watched_.push_back({entity, container});
        EntityObserverManager::instance().addObserver(this, entity);
    }
}

void RemovalWatch::stop() {
    if (!listening_) {
        return;
    }
    listening_ = false;
    for (const Watched& each : watched_) {
        EntityObserverManager::instance().removeObserver(this, each.entity);
    }
}

bool RemovalWatch::entityChanged(std::int32_t kind, const EntityPointer& entity) {
    if (kind == ChangeKind::Removed) {
        for (Watched& each : watched_) {
            each.toldRemoved = each.toldRemoved || each.entity == entity;
        }
    }
    return false;
}

void RemovalWatch::tell() {
    stop();
    std::vector<EntityPointer> losing;
    for (const Watched& each : watched_) {
        if (inModel(each.entity)) {
            continue;
        }
        if (!each.toldRemoved) {
            EntityObserverManager::instance().entityChanged(each.entity, ChangeKind::Removed);
        }
        if (each.container && std::find(losing.begin(), losing.end(), each.container) == losing.end()) {
            losing.push_back(each.container);
        }
    }
    for (const auto& container : losing) {
        if (inModel(container)) {
            EntityObserverManager::instance().entityChanged(container, ChangeKind::ChildCountChanged);
        }
    }
}

bool goesWithItsLastMember(const EntityPointer& container) {
    const icu::UnicodeString type = container->getTypeName();
    return type == entitytype::GlueInteraction || type == entitytype::GlueGroup;
}

icu::UnicodeString trashOwnEntities(const IEntities& entities) {
    // The parents are read while the entities still hang under them.
    std::vector<EntityPointer> parents;
    for (const auto& entity : entities) {
        if (auto parent = entity->getParent();
            parent && std::find(parents.begin(), parents.end(), parent) == parents.end()) {
            parents.push_back(parent);
        }
    }
    ModelBrowserHelper().removeNodes(entities);
    icu::UnicodeString key = ServiceHelper::getEntityFactory()->recycleEntities(entities);
    for (const auto& entity : entities) {
        EntityObserverManager::instance().entityChanged(entity, ChangeKind::Removed);
    }
    for (const auto& parent : parents) {
        EntityObserverManager::instance().entityChanged(parent, ChangeKind::ChildCountChanged);
    }
    return key;
}

}  // namespace host
