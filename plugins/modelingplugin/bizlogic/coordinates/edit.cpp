// How the coordinate-system service changes an existing system and removes systems with the
// browser groups they would leave empty.

#include <map>
#include <set>

#include "host/api/base/databunch.h"
#include "host/api/coordinates/coordinatesystems.h"
#include "host/api/keys/coordinates.h"
#include "host/api/messages/localstr.h"
#include "host/api/messages/messagehandler.h"
#include "host/api/observers/entityobservermanager.h"
#include "host/api/undo/urmodelingcommon.h"
#include "plugins/modelingplugin/bizlogic/coordinates/coordinatesystembizlogicss.h"
#include "plugins/modelingplugin/bizlogic/coordinates/urcoordinatesystem.h"
#include "plugins/modelingplugin/bizlogic/toolkit/failurelog.h"

namespace drovek::vorla::plugin::modeling {

namespace {

constexpr const char* EditedMessage = "MSG_COORDINATE_SYSTEM_EDITED";
const icu::UnicodeString RemoveLabel(u"Remove CoordinateSystems");

using EntityPointer = Zyn::ZynSmartPointer<appfw::IEntityInterface>;

// Entities told apart by their object in the model.
struct ByObject {
    // Both sides are dereferenced, so a null entity must never become a key or a set member; the
    // callers test for null before they insert.
    bool operator()(const EntityPointer& a, const EntityPointer& b) const {
        return a->getEntityReference().objectId() < b->getEntityReference().objectId();
    }
};
using Grouped = std::map<EntityPointer, std::set<EntityPointer, ByObject>, ByObject>;

// The parents all of whose children are among `children`, each recorded under its own parent.
Grouped emptiedParents(const Grouped& children, appfw::IEntities& removal) {
    Grouped emptied;
    for (const auto& [parent, given] : children) {
        // The set holds an entity once even if it was given twice, so the sizes compare fairly.
        // With 3 children and 2 of them given the parent stays; with all 3 given it joins the
        // removal and is noted under its own parent for the next pass.
        if (parent->getChildCount() != given.size()) {
            continue;
        }
        removal.push_back(parent);
        if (const auto grandparent = parent->getParent()) {
            emptied[grandparent].insert(parent);
        }
    }
    return emptied;
}

}  // namespace

void CoordinateSystemBizLogicSS::edit(Zyn::ZynResult_22_3& result, const EntityPointer& entity,
                                      const Zyn::CmdParameters& parameters, Command& command) {
    command.release();
    result = guardOperation("CoordinateSystemBizLogicSS::edit", Zyn::ZynResult_22_3::failure(),
                            [&] { return editSystem(entity, parameters, command); });
    // An exception after the command was set also ends here as a failure, and the command must not
    // outlive it.
    if (!result.isOk()) {
        command.release();
    }
}

Zyn::ZynResult_22_3 CoordinateSystemBizLogicSS::editSystem(const EntityPointer& entity,
                                                           const Zyn::CmdParameters& parameters,
                                                           Command& command) {
    host::CoordinateHelper::SystemPointer system;
    if (entity) {
        system.narrowFrom(entity.target(), false);
    }
    // Refused before anything is written: an entity that is no coordinate system, a null one, and
    // an integrated system.
    if (!system || host::CoordinateHelper::isIntegrated(system)) {
        return Zyn::ZynResult_22_3::failure();
    }
    // Read before the write, which changes this same system in place; afterwards the old kind
    // could no longer be told.
    const std::int32_t oldType = host::CoordinateHelper::getType(system);
    Zyn::ZynResult_22_3 changed = host::CoordinateHelper::setAttributesWithCreation(parameters, system);
    if (!changed.isOk()) {
        return changed;
    }
    const bool typeChanged = host::CoordinateHelper::getType(system) != oldType;
    // The browser shows the new name and, for a new kind, the kind's icon at once.
    (void)host::CoordinateHelper::updateBaseCoordNode(entity, typeChanged);
    // The observers hear what changed in the system, not its name or description.
    DataBunch change(parameters);
    // Taken out of a copy; the parameters themselves stay complete. An edit of the name alone
    // still notifies the observers, with neither of these two keys in the change.
    change.remove(host::coordinatekey::Name);
    change.remove(host::coordinatekey::Description);
    host::EntityObserverManager::instance().entityChanged(entity, change);

    Zyn::ZynSmartPointer<baseplugin::IBaseCoordSysInterface> base;
    base.narrowFrom(entity.target(), false);
    // The record is told whether the kind changed, the same answer that decided about the icon
    // above.
    command = Zyn::ZynSmartPointer<UREditCoordinateSystem>(new UREditCoordinateSystem(base, typeChanged));
    host::MessageHandler::showMessage(host::LocalStr(EditedMessage).format(entity->getName()),
                                      host::Severity::Info);
    // Still inside the guarded operation: if this throws, the edit is answered as failed and the
    // command made above is released.
    host::CoordinateHelper::bulkGenerateObjectsForStandCoord(system);
    return {};
}

// The orientation panel is refreshed only after a removal that succeeded, and not while
// notifications are off; switching them on again makes up for it.
void CoordinateSystemBizLogicSS::remove(Zyn::ZynResult_22_3& result, const appfw::IEntities& entities,
                                        Command& command) {
    command.release();
    result = guardOperation("CoordinateSystemBizLogicSS::remove", Zyn::ZynResult_22_3::failure(),
                            [&] { return removeSystems(entities, command); });
    if (!result.isOk()) {
        command.release();
    } else if (notifyOnChange_) {
        // The systems are out of the browser now: the orientation panel lists them no more.
        refreshOrientationList();
    }
}

Zyn::ZynResult_22_3 CoordinateSystemBizLogicSS::removeSystems(const appfw::IEntities& entities,
                                                              Command& command) {
    // Nothing to remove counts as a failure, so no empty undo step is made.
    if (entities.empty()) {
        return Zyn::ZynResult_22_3::failure();
    }
    // Starts as the given entities and grows by each parent they would leave empty.
    appfw::IEntities removal = entities;
    // A system sits under its own node and the node in a group, hence two passes: the first finds
    // emptied nodes, the second emptied groups. Removing both systems of a group of two gives 2
    // systems, 2 nodes and the group, 5 entries; removing one gives 2 entries, as the group has 2
    // children and loses 1. What lies above the group is not examined.
    Grouped byParent;
    for (const auto& entity : entities) {
        if (const auto parent = entity ? entity->getParent() : EntityPointer()) {
            byParent[parent].insert(entity);
        }
    }
    (void)emptiedParents(emptiedParents(byParent, removal), removal);

    // Made after the counting, because orphaning takes the entities from their parents and the
    // child counts would no longer match.
    const Zyn::ZynSmartPointer<URModelingCommon> record(new URModelingCommon(RemoveLabel, false));
    record->addEntities(removal);
    (void)record->orphan();
    command = record;
    return {};
}

}  // namespace drovek::vorla::plugin::modeling
