// The named commands of the base plug-in.

#include <unicode/unistr.h>

#include <set>
#include <vector>

#include "host/api/base/servicehelper.h"
#include "host/api/commands/cmdinvoker.h"
#include "host/api/coordinates/coordinatesystems.h"
#include "host/api/entity/entityfactory.h"
#include "host/api/entity/entityreferencelist.h"
#include "host/api/keys/coordinates.h"
#include "host/api/keys/parts.h"
#include "host/api/keys/tools.h"
#include "host/api/undo/urfactory.h"
#include "host/commands/commandhandlers.h"
#include "host/commands/entitygroups.h"
#include "host/model/entitylist.h"
#include "host/registry/registryaccess.h"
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

// The host's own deletion of entities no tool has a delete handler for, as one step.
Zyn::ZynResult_22_3 deleteOwnEntities(const IEntities& entities, CommandCall& call) {
    auto record = drovek::vorla::plugin::modeling::URFactory::getURFull(DeleteEntityLabel);
    record->addEntitiesRemoveFromMB(entities);
    record->addEntitiesRemoveFromMgr(entities);
    (void)trashOwnEntities(entities);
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

// The entities with the members of each group of parts among them before the group: a member
// stands for a part of the model, which deleting the group alone would leave without its entity.
// Each entity is listed once, however often it is named.
IEntities withGroupedParts(const IEntities& entities) {
    IEntities listed;
    std::set<const Zyn::ZynIServiceInterface*> met;
    const auto list = [&](const EntityPointer& entity) {
        if (met.insert(entity.target()).second) {
            listed.push_back(entity);
        }
    };
    for (const auto& entity : entities) {
        if (entity->getTypeName() == entitytype::Group) {
            for (const auto& member : entity->getChildren()->getEntities()) {
                list(member);
            }
        }
        list(entity);
    }
    return listed;
}

// "entities": the references of the entities to delete. Entities of a type that a tool deletes
// itself (its delete handler) go to that tool; the host deletes the others.
}  // namespace

Zyn::ZynResult_22_3 commands::deleteEntities(CommandCall& call) {
    Zyn::ZynSmartPointer<IEntityReferenceConstListInterface> list;
    call.parameters().getValue(host::parameterkey::Entities, list);
    const IEntities entities = withGroupedParts(resolve(list));
    if (entities.empty()) {
        return Zyn::ZynResult_22_3::failure();
    }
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
    drovek::vorla::plugin::modeling::IBizlogicFactory* registry = RegistryAccess::factory();
    for (const TypeGroup& group : groupByType(others)) {
        if (isCoordinateSystem(group.entities[0])) {
            auto result = removeCoordinateSystems(group.entities, call);
            if (!result.isOk()) {
                return result;
            }
            continue;
        }
        auto* handler = registry != nullptr ? registry->getDeleteEntityHandler(group.type) : nullptr;
        if (handler == nullptr) {
            auto result = deleteOwnEntities(group.entities, call);
            if (!result.isOk()) {
                return result;
            }
            continue;
        }
        CommandCall::Command command;
        auto result = handler->deleteEntities(EntityList::make(group.entities), command);
        if (!result.isOk()) {
            return result;
        }
        call.handBack(command);
    }
    return {};
}

}  // namespace host
