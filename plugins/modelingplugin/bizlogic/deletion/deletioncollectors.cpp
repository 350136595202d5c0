/*
 * Works out, for a set of entities, which ones leave the browser and the manager and which model
 * objects are trashed. The entity type picks one of two strategies: from a container down to its
 * members, or from members up to the container they may empty. Both append to the caller's lists
 * and leave the removal itself to the caller.
 */
#include "plugins/modelingplugin/bizlogic/deletion/deletioncollectors.h"

#include <array>
#include <map>
#include <set>

#include "host/api/keys/connections.h"
#include "host/api/keys/joints.h"
#include "host/api/keys/pointmass.h"
#include "host/api/model/baseentity.h"
#include "host/api/utilities/modelcompare.h"

namespace drovek::vorla::plugin::modeling {
namespace {

using EntityPointer = Zyn::ZynSmartPointer<appfw::IEntityInterface>;
using BaseEntityPointer = Zyn::ZynSmartPointer<IBaseEntityInterface>;
using ObjectPointer = Zyn::ZynSmartPointer<Zyn::EOM::IEOMObjectInterface>;

// The order of the entries has no meaning, as the lookup scans them all. The lookup takes arrays
// of exactly three, so adding a type here means changing its parameter type too.
constexpr std::array<const char16_t*, 3> MemberTypes{
    host::entitytype::Connection, host::entitytype::PointMass, host::entitytype::InterfacePoint};
constexpr std::array<const char16_t*, 3> ContainerTypes{host::entitytype::ConnectorsGroup,
                                                        host::entitytype::PointMassContainer,
                                                        host::entitytype::InterfacePointContainer};

bool isOneOf(const icu::UnicodeString& type, const std::array<const char16_t*, 3>& types) {
    for (const char16_t* known : types) {
        if (type == known) {
            return true;
        }
    }
    return false;
}

// The narrowing is the soft kind: an entity that has no model object gives an empty pointer, and
// callers test for that before they add to the trash.
ObjectPointer softObjectOf(const EntityPointer& entity) {
    ObjectPointer object;
    object.narrowFrom(entity.target(), false);
    return object;
}

void appendEntity(DeletionLists& lists, const EntityPointer& entity) {
    lists.manager.push_back(entity);
    lists.browser.push_back(entity);
}

}  // namespace

void EOMContainerDeletionObjectCollector::collect(const appfw::IEntities& input, DeletionLists& lists) {
    for (const auto& container : input) {
        appendEntity(lists, container);
        if (const auto object = softObjectOf(container)) {
            lists.trash.push_back(object);
        }
        const auto children = container->getChildren();
        // A container that answers no child list is treated as one without members, so it is still
        // deleted itself.
        const appfw::IEntities members = children ? children->getEntities() : appfw::IEntities();
        for (const auto& member : members) {
            lists.manager.push_back(member);
        }
        for (const auto& member : members) {
            lists.browser.push_back(member);
        }
        for (const auto& member : members) {
            if (const auto object = softObjectOf(member)) {
                lists.trash.push_back(object);
            }
        }
    }
}

void ObjectWithEOMContainerDeletionCollector::collect(const appfw::IEntities& input, DeletionLists& lists) {
    using Group = std::set<BaseEntityPointer, ModelingEntityCompare>;
    // The map brings together members that arrive mixed from several containers, and the inner set
    // drops repeats. Without that, an entity given twice would upset the count compared below.
    std::map<BaseEntityPointer, Group, ModelingEntityCompare> byContainer;
    for (const auto& entity : input) {
        const EntityPointer parent = entity->getParent();
        if (parent) {
            byContainer[BaseEntityPointer(parent)].insert(BaseEntityPointer(entity));
        }
    }
    for (const auto& [container, members] : byContainer) {
        for (const auto& member : members) {
            lists.trash.push_back(ObjectPointer(member));
        }
        // Decides whether the container is emptied. With three children and the input A, B, A the
        // set holds 2 against 3, so the container stays; with A, B, C it is 3 against 3 and the
        // container goes too.
        if (container->getChildCount() == members.size()) {
            appendEntity(lists, container);
            // The connectors of a part are a browser group of the host's own, with no model object:
            // the group leaves the browser and the manager, and only a container object is trashed.
            if (const auto object = softObjectOf(container)) {
                lists.trash.push_back(object);
            }
        }
        for (const auto& member : members) {
            appendEntity(lists, member);
        }
    }
}

std::unique_ptr<IEntityDeletionObjectCollector> collectorFor(const icu::UnicodeString& entityType) {
    if (isOneOf(entityType, MemberTypes)) {
        return std::make_unique<ObjectWithEOMContainerDeletionCollector>();
    }
    if (isOneOf(entityType, ContainerTypes)) {
        return std::make_unique<EOMContainerDeletionObjectCollector>();
    }
    // DeleteEntityImpl1 keeps this null and answers each deletion with failure.
    return nullptr;
}

}  // namespace drovek::vorla::plugin::modeling
