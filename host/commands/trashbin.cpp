#include "host/commands/trashbin.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <utility>

#include "host/api/base/servicehelper.h"
#include "host/api/browser/modelbrowserhelper.h"
#include "host/api/entity/trashbin.h"
#include "host/api/keys/pointmass.h"
#include "host/api/observers/entityobservermanager.h"
#include "host/commands/entitygroups.h"
#include "host/registry/registryaccess.h"
#include "plugins/modelingplugin/api/iextendrecyclebizlogic.h"

namespace host::TrashBin {

namespace {

using drovek::vorla::appfw::IEntities;
using drovek::vorla::plugin::modeling::IExtendRecycleBizlogic;

// A type whose tool keeps its objects in the bin itself, by the command name the tool is filed under.
struct RecyclingTool {
    std::u16string_view type;
    std::string_view command;
};

constexpr std::array RecyclingTools{
    RecyclingTool{entitytype::PointMass, commandname::pointmass::Init},
};

// The command name of the tool that keeps the type's objects in the bin, when the loaded library
// has that tool; empty otherwise.
std::string_view recyclingToolOf(const icu::UnicodeString& type) {
    for (const RecyclingTool& row : RecyclingTools) {
        const icu::UnicodeString rowType(false, row.type.data(), static_cast<std::int32_t>(row.type.size()));
        if (rowType == type && RegistryAccess::feature<IExtendRecycleBizlogic>(row.command) != nullptr) {
            return row.command;
        }
    }
    return {};
}

Zyn::ZynResult_22_3 restoreGroup(const TrashedGroup& group) {
    auto* tool = group.tool.empty() ? nullptr : RegistryAccess::feature<IExtendRecycleBizlogic>(group.tool);
    if (tool != nullptr) {
        return tool->restore(group.key);
    }
    return ServiceHelper::getEntityFactory()->restoreEntities(group.key);
}

// The containers that go with their last member, of the entities given, read while these still
// hang under them; each once.
IEntities containersOf(const IEntities& entities) {
    IEntities containers;
    for (const auto& entity : entities) {
        const auto container = entity->getParent();
        if (container && goesWithItsLastMember(container) &&
            std::none_of(containers.begin(), containers.end(),
                         [&](const auto& known) { return known.target() == container.target(); })) {
            containers.push_back(container);
        }
    }
    return containers;
}

// Throws after the entities thrown each container they left with no member, then those that this
// leaves with none, upwards; each goes as a throw of its own, so that a restore brings it back first.
void withTheContainersTheyEmpty(IEntities containers, Throw& thrown) {
    while (!containers.empty()) {
        IEntities emptied;
        for (const auto& container : containers) {
            if (container->getChildCount() == 0) {
                emptied.push_back(container);
            }
        }
        if (emptied.empty()) {
            return;
        }
        containers = containersOf(emptied);
        for (TypeGroup& group : groupByType(emptied)) {
            TrashedGroup trashed{group.type, {}, {}, std::move(group.entities)};
            trashed.key = trashOwnEntities(trashed.entities);
            if (!trashed.key.isEmpty()) {
                thrown.groups.push_back(std::move(trashed));
            }
        }
    }
}

}  // namespace

Zyn::ZynResult_22_3 recycle(const IEntities& entities, Throw& thrown) {
    thrown = {};
    Zyn::ZynResult_22_3 result;
    const IEntities containers = containersOf(entities);
    for (TypeGroup& group : groupByType(entities)) {
        TrashedGroup trashed{group.type, {}, recyclingToolOf(group.type), std::move(group.entities)};
        if (trashed.tool.empty()) {
            trashed.key = trashOwnEntities(trashed.entities);
        } else if (auto refused = RegistryAccess::feature<IExtendRecycleBizlogic>(trashed.tool)
                                      ->recycle(trashed.entities, trashed.key);
                   !refused.isOk()) {
            if (result.isOk()) {
                result = refused;
            }
            continue;
        }
        if (!trashed.key.isEmpty()) {
            thrown.groups.push_back(std::move(trashed));
        }
    }
    withTheContainersTheyEmpty(containers, thrown);
    return result;
}

Zyn::ZynResult_22_3 restore(const Throw& thrown) {
    bool broughtBack = false;
    // Last in, first out: a parent thrown with its children is back before they are shown under it.
    for (auto each = thrown.groups.rbegin(); each != thrown.groups.rend(); ++each) {
        const TrashedGroup& group = *each;
        if (!EOMTrashbin::instance().hasKey(group.key) || !restoreGroup(group).isOk()) {
            continue;
        }
        ModelBrowserHelper().addNodes(group.entities);
        for (const auto& entity : group.entities) {
            EntityObserverManager::instance().entityChanged(entity, ChangeKind::Added);
        }
        broughtBack = true;
    }
    return broughtBack ? Zyn::ZynResult_22_3() : Zyn::ZynResult_22_3::failure();
}

}  // namespace host::TrashBin
