#include "host/commands/entitygroups.h"

#include <algorithm>
#include <iterator>

#include "host/api/base/servicehelper.h"
#include "host/api/browser/modelbrowserhelper.h"
#include "host/api/observers/entityobservermanager.h"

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
