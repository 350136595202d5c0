/*
 * Carries a deletion from the entity list to its undo record. The collector chosen at construction
 * fills a set of lists, and each list that is not empty is then handed to its own host service.
 * The public entry checks its arguments and runs the work inside a guard, which turns a raised
 * exception into a failure result. The caller's command is assigned only after the last host call,
 * so on a failing path the pointer stays as it came in.
 */
#include "plugins/modelingplugin/bizlogic/deletion/deleteentityimpl1.h"

#include "host/api/base/pluginhelper.h"
#include "host/api/base/servicehelper.h"
#include "host/api/browser/modelbrowserhelper.h"
#include "host/api/coordinates/coordinatesystems.h"
#include "host/api/entity/entityfactory.h"
#include "host/api/entity/trashbin.h"
#include "host/api/undo/urfactory.h"
#include "plugins/modelingplugin/bizlogic/coordinates/coordisysreparentingbizlogic.h"
#include "plugins/modelingplugin/bizlogic/toolkit/failurelog.h"

namespace drovek::vorla::plugin::modeling {
namespace {

const icu::UnicodeString DeleteEntityLabel(u"Delete Entity");

}  // namespace

DeleteEntityImpl1::DeleteEntityImpl1(const icu::UnicodeString& entityType)
    : collector_(collectorFor(entityType)) {}

Zyn::ZynResult_22_3 DeleteEntityImpl1::deleteEntities(
    const Zyn::ZynSmartPointer<appfw::IEntityListInterface>& entities,
    Zyn::ZynSmartPointer<appfw::IURCommandInterface>& command) {
    // A type without a collector ends here, before the guard is entered or the host is asked for
    // anything.
    if (!entities || !collector_) {
        return Zyn::ZynResult_22_3::failure();
    }
    // A host call that raises leaves the deletion half done: it is answered as a failure, and the
    // failed command's step puts the model back.
    return guardOperation(
        "DeleteEntityImpl1::deleteEntities", Zyn::ZynResult_22_3::failure(),
        [&] { return deleteCollected(entities->getEntities(), command); }, GuardScope::AllExceptions);
}

Zyn::ZynResult_22_3 DeleteEntityImpl1::deleteCollected(
    const appfw::IEntities& input, Zyn::ZynSmartPointer<appfw::IURCommandInterface>& command) {
    if (input.empty()) {
        return Zyn::ZynResult_22_3::failure();
    }
    // Gathered before anything is removed, because the regrouping at the end needs the systems the
    // entities were related to while they still stood in the model.
    const Zyn::EOM::IEOMObjectSequence systems =
        host::CoordinateHelper::collectRelatedCoordinateSystemObjects(input);
    DeletionLists lists;
    collector_->collect(input, lists);
    // Nothing collected (a member without a container) is nothing deleted: no empty step.
    if (lists.browser.empty() && lists.manager.empty() && lists.trash.empty()) {
        return Zyn::ZynResult_22_3::failure();
    }
    auto record = URFactory::getURFull(DeleteEntityLabel);
    if (!lists.browser.empty()) {
        // The record is given the entities before their nodes go, and the same order holds for the
        // entity manager below.
        record->addEntitiesRemoveFromMB(lists.browser);
        host::ModelBrowserHelper().removeNodes(lists.browser);
    }
    if (!lists.manager.empty()) {
        record->addEntitiesRemoveFromMgr(lists.manager);
        for (const auto& entity : lists.manager) {
            (void)host::ServiceHelper::getEntityFactory()->removeEntity(entity);
        }
    }
    if (!lists.trash.empty()) {
        (void)host::EOMTrashbin::instance().softDelete(lists.trash);
    }
    if (!lists.regenerate.empty()) {
        (void)host::PluginHelper::addToGenerateList(lists.regenerate);
    }
    regroupCoordinateSystems(systems, *record);
    command = record;
    return {};
}

}  // namespace drovek::vorla::plugin::modeling
