// The named commands of the base plug-in.

#include <unicode/unistr.h>

#include <algorithm>
#include <functional>
#include <map>
#include <set>
#include <vector>

#include "host/api/base/pluginhelper.h"
#include "host/api/base/servicehelper.h"
#include "host/api/commands/cmdinvoker.h"
#include "host/api/connections/gluecalculation.h"
#include "host/api/connections/interfacepoints.h"
#include "host/api/coordinates/coordinatesystems.h"
#include "host/api/entity/entityfactory.h"
#include "host/api/entity/entityreferencelist.h"
#include "host/api/keys/coordinates.h"
#include "host/api/keys/parts.h"
#include "host/api/keys/tools.h"
#include "host/api/undo/urfactory.h"
#include "host/commands/commandhandlers.h"
#include "host/commands/entitygroups.h"
#include "host/model/entityimpl.h"
#include "host/model/entitylist.h"
#include "host/model/frameworkobject.h"
#include "host/model/modelstore.h"
#include "host/registry/registryaccess.h"
#include "plugins/modelingplugin/api/coordisysreparentingbizlogic.h"
#include "plugins/modelingplugin/api/ideleteentitybizlogic.h"
#include "plugins/modelingplugin/api/zynicoordinatesystembizlogicinterface.h"

namespace host {
namespace {

using drovek::vorla::appfw::IEntities;
using EntityPointer = Zyn::ZynSmartPointer<drovek::vorla::appfw::IEntityInterface>;

// The label of the host's own deletion step.
const icu::UnicodeString DeleteEntityLabel(u"Delete Entity");

IEntities resolve(const Zyn::ZynSmartPointer<IEntityReferenceConstListInterface>& list) {
    IEntities entities;
    const auto rootManager = ServiceHelper::getRootManager();
    if (!list || !rootManager) {
        return entities;
    }
    for (const auto& reference : list->references()) {
        if (auto entity = rootManager->getEntity(reference)) {
            entities.push_back(entity);
        }
    }
    return entities;
}

// The host's own deletion of entities no tool has a delete handler for, as one step. The
// coordinate systems the deleted entities referred to are regrouped in the same step, after its
// undo and redo too, as a tool's delete handler does.
Zyn::ZynResult_22_3 deleteOwnEntities(const IEntities& entities, CommandCall& call,
                                      drovek::vorla::plugin::modeling::IBizlogicFactory* registry) {
    const Zyn::EOM::IEOMObjectSequence systems =
        CoordinateHelper::collectRelatedCoordinateSystemObjects(entities);
    auto record = drovek::vorla::plugin::modeling::URFactory::getURFull(DeleteEntityLabel);
    record->addEntitiesRemoveFromMB(entities);
    record->addEntitiesRemoveFromMgr(entities);
    (void)trashOwnEntities(entities);
    if (!systems.empty() && registry != nullptr) {
        // Reached through its interface: the regrouping's code lives in the modeling library.
        if (drovek::vorla::plugin::modeling::URExtraLogic* regrouping =
                registry->createCoordiSysReparentingBizlogic()) {
            regrouping->runExtraLogic(systems);
            record->addExtraURLogicHandler(regrouping);
            record->addExtraURData(systems);
        }
    }
    call.handBack(CommandCall::Command(record));
    return {};
}

bool isCoordinateSystem(const EntityPointer& entity) {
    CoordinateHelper::SystemPointer system;
    system.narrowFrom(entity.target(), false);
    return static_cast<bool>(system);
}

// Coordinate systems go to the coordinate-system tool's removal, which takes along the nodes and
// groups of the browser they leave empty and what the view draws of them.
Zyn::ZynResult_22_3 removeCoordinateSystems(const IEntities& systems, CommandCall& call) {
    using drovek::vorla::plugin::modeling::ZynICoordinateSystemBizLogicInterface;
    Zyn::ZynSmartPointer<ZynICoordinateSystemBizLogicInterface> tool;
    tool.narrowFrom(RegistryAccess::featureService(commandname::CreateCoordinateSystem).target(), false);
    if (!tool) {
        return Zyn::ZynResult_22_3::failure();
    }
    Zyn::ZynResult_22_3 result = Zyn::ZynResult_22_3::failure();
    ZynICoordinateSystemBizLogicInterface::Command command;
    tool->remove(result, systems, command);
    if (result.isOk()) {
        call.handBack(command);
    }
    return result;
}

// Whether a tool deletes the entity itself, together with what goes with it: joints, plies,
// coordinate systems and the types with a delete handler.
bool deletedByItsTool(const EntityPointer& entity,
                      drovek::vorla::plugin::modeling::IBizlogicFactory* registry) {
    return commands::isJointEntity(entity) || commands::isPlyEntity(entity) || isCoordinateSystem(entity) ||
           (registry != nullptr && registry->getDeleteEntityHandler(entity->getTypeName()) != nullptr);
}

// The entities of the instances that place a part: each places nothing once the part is gone.
IEntities instancesPlacing(const EntityPointer& part) {
    IEntities instances;
    auto* link = dynamic_cast<EntityLink*>(modelObjectOf(part));
    ModelObject* object = link == nullptr ? nullptr : link->modelObject();
    if (object == nullptr || object->store() == nullptr) {
        return instances;
    }
    static const icu::UnicodeString InstanceClass(objectclass::Instance);
    for (ModelObject* instance : object->store()->referrers(object->id(), InstanceClass)) {
        if (ModelObject* entity = entityOf(*instance); entity != nullptr && entity->live()) {
            instances.push_back(pointerTo<drovek::vorla::appfw::IEntityInterface>(entity));
        }
    }
    return instances;
}

// What goes with an entity the host deletes itself: the entities it holds (the members of a group,
// the nodes below a node) and, for a part, the instances that place it, each standing for a model
// object of its own that the entity's removal alone would leave in the model without its entity.
IEntities heldBy(const EntityPointer& entity) {
    IEntities held;
    if (const auto children = entity->getChildren()) {
        held = children->getEntities();
    }
    if (entity->getTypeName() == entitytype::Part) {
        const IEntities instances = instancesPlacing(entity);
        held.insert(held.end(), instances.begin(), instances.end());
    }
    return held;
}

// The entities to delete with all they hold and all that stands on them, in layers to delete one
// after another: what an entity holds, and the interface points on a tie, lie in a deeper layer
// than the entity and go first, through whoever deletes them. Each entity is listed once, however
// often it is named, in the deepest layer it is met at.
std::vector<IEntities> withWhatTheyHold(const IEntities& entities,
                                        drovek::vorla::plugin::modeling::IBizlogicFactory* registry) {
    std::vector<EntityPointer> order;
    std::map<const Zyn::ZynIServiceInterface*, std::size_t> depthOf;
    std::size_t deepest = 0;
    std::function<void(const EntityPointer&, std::size_t)> visit = [&](const EntityPointer& entity,
                                                                       std::size_t depth) {
        const auto [place, first] = depthOf.try_emplace(entity.target(), depth);
        if (!first) {
            if (place->second >= depth) {
                return;
            }
            place->second = depth;
        } else {
            order.push_back(entity);
        }
        deepest = std::max(deepest, depth);
        if (!deletedByItsTool(entity, registry)) {
            for (const auto& held : heldBy(entity)) {
                visit(held, depth + 1);
            }
        }
        const auto object = PluginHelper::pfwObject2EOMObject(Zyn::ZynIService(entity.target()));
        for (const auto& point : interfacePointsOnTie(object)) {
            visit(point, depth + 1);
        }
        for (const auto& patch : gluePatchesOnInstance(object)) {
            visit(patch, depth + 1);
        }
    };
    for (const auto& entity : entities) {
        visit(entity, 0);
    }
    std::vector<IEntities> layers(order.empty() ? 0 : deepest + 1);
    for (const auto& entity : order) {
        layers[deepest - depthOf[entity.target()]].push_back(entity);
    }
    return layers;
}

// Adds, as layers after those given, the containers that would be left with no member once every
// entity of the layers is gone, then the containers that this leaves empty, and so on upwards.
void withTheContainersTheyEmpty(std::vector<IEntities>& layers) {
    std::set<const Zyn::ZynIServiceInterface*> going;
    IEntities added;
    for (const IEntities& layer : layers) {
        for (const auto& entity : layer) {
            going.insert(entity.target());
            added.push_back(entity);
        }
    }
    const auto emptied = [&](const EntityPointer& container) {
        if (!container || going.count(container.target()) != 0 || !goesWithItsLastMember(container)) {
            return false;
        }
        const auto members = container->getChildren();
        const IEntities held = members ? members->getEntities() : IEntities();
        return std::all_of(held.begin(), held.end(),
                           [&](const EntityPointer& member) { return going.count(member.target()) != 0; });
    };
    while (!added.empty()) {
        IEntities layer;
        for (const auto& entity : added) {
            if (const EntityPointer container = entity->getParent(); emptied(container)) {
                going.insert(container.target());
                layer.push_back(container);
            }
        }
        if (!layer.empty()) {
            layers.push_back(layer);
        }
        added = std::move(layer);
    }
}

// The entities still in the model: a tool's deletion of a deeper layer may have taken some along
// (the group its last member left).
IEntities stillThere(const IEntities& entities) {
    IEntities there;
    const auto rootManager = ServiceHelper::getRootManager();
    for (const auto& entity : entities) {
        if (rootManager && rootManager->getEntity(entity->getEntityReference())) {
            there.push_back(entity);
        }
    }
    return there;
}

// Deletes one layer: each type goes to the tool that deletes it, or to the host.
Zyn::ZynResult_22_3 deleteLayer(const IEntities& entities, CommandCall& call,
                                drovek::vorla::plugin::modeling::IBizlogicFactory* registry) {
    IEntities joints;
    IEntities plies;
    IEntities others;
    for (const auto& entity : entities) {
        if (commands::isJointEntity(entity)) {
            joints.push_back(entity);
        } else {
            (commands::isPlyEntity(entity) ? plies : others).push_back(entity);
        }
    }
    if (!joints.empty()) {
        if (auto result = commands::removeJoints(joints, call); !result.isOk()) {
            return result;
        }
    }
    if (!plies.empty()) {
        if (auto result = commands::removePlies(plies, call); !result.isOk()) {
            return result;
        }
    }
    for (TypeGroup& group : groupByType(others)) {
        // A container deleted before its members, or the last member before its container, takes
        // the other along: what an earlier kind's deletion took is not deleted again.
        group.entities = stillThere(group.entities);
        if (group.entities.empty()) {
            continue;
        }
        if (isCoordinateSystem(group.entities[0])) {
            auto result = removeCoordinateSystems(group.entities, call);
            if (!result.isOk()) {
                return result;
            }
            continue;
        }
        auto* handler = registry != nullptr ? registry->getDeleteEntityHandler(group.type) : nullptr;
        if (handler == nullptr) {
            auto result = deleteOwnEntities(group.entities, call, registry);
            if (!result.isOk()) {
                return result;
            }
            continue;
        }
        // The tool's handler takes the entities out of the model; the host tells their observers,
        // as it does of what it deletes itself.
        RemovalWatch removal(group.entities);
        CommandCall::Command command;
        auto result = handler->deleteEntities(EntityList::make(group.entities), command);
        if (!result.isOk()) {
            return result;
        }
        removal.tell();
        call.handBack(command);
    }
    return {};
}

// "entities": the references of the entities to delete. Entities of a type that a tool deletes
// itself (its delete handler) go to that tool; the host deletes the others.
}  // namespace

Zyn::ZynResult_22_3 commands::deleteEntities(CommandCall& call) {
    Zyn::ZynSmartPointer<IEntityReferenceConstListInterface> list;
    call.parameters().getValue(host::parameterkey::Entities, list);
    const IEntities entities = resolve(list);
    if (entities.empty()) {
        return Zyn::ZynResult_22_3::failure();
    }
    drovek::vorla::plugin::modeling::IBizlogicFactory* registry = RegistryAccess::factory();
    std::vector<IEntities> layers = withWhatTheyHold(entities, registry);
    withTheContainersTheyEmpty(layers);
    for (const IEntities& layer : layers) {
        if (auto result = deleteLayer(stillThere(layer), call, registry); !result.isOk()) {
            return result;
        }
    }
    return {};
}

}  // namespace host
