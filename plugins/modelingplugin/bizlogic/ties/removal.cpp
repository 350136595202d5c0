// What exists: whole discrete ties and single node ties removed with undo. The removed objects go
// to the host's trash bin, from which the undo record brings them back.

#include <map>
#include <set>

#include "host/api/base/servicehelper.h"
#include "host/api/browser/modelbrowserhelper.h"
#include "host/api/entity/entityfactory.h"
#include "host/api/entity/trashbin.h"
#include "host/api/keys/ties.h"
#include "host/api/tools/entconvert.h"
#include "host/api/undo/urfactory.h"
#include "host/api/undo/urmodelingimpl1.h"
#include "host/api/utilities/entitycompare.h"
#include "host/api/utilities/modelcompare.h"
#include "plugins/modelingplugin/bizlogic/ties/discretetiebizlogicss.h"
#include "plugins/modelingplugin/bizlogic/toolkit/failurelog.h"
#include "plugins/modelingplugin/bizlogic/toolkit/interfacecast.h"

namespace drovek::vorla::plugin::modeling {

namespace {

constexpr const char16_t* RemoveTiesLabel = u"Remove Discrete Ties";
constexpr const char16_t* RemoveNodeTiesLabel = u"Remove Node Ties";
constexpr const char* DeleteNodeTieKey = "DeleteNodeTie";
constexpr const char* DeleteTieKey = "DeleteDiscreteTie";

using ObjectPointer = Zyn::ZynSmartPointer<Zyn::EOM::IEOMObjectInterface>;
using TiePointer = Zyn::ZynSmartPointer<Zyn::EOM::IEOMDiscreteTieInterface>;

URFactory::Record removalRecord(const char16_t* label) {
    return URFactory::getURForVirtualFolder(label,
                                            icu::UnicodeString(host::entitytype::DiscreteTieContainer));
}

// The node ties picked of each discrete tie; a discrete tie and a node tie come once however often
// they were picked.
struct PickedNodeTies {
    DiscreteTieBizLogicSS::NodeTiesByTie byTie;
    std::map<ObjectPointer, TiePointer, EOMCompare> ties;
};

PickedNodeTies pickedNodeTies(
    appfw::IDiscreteTieRepEntityManagerInterface& manager,
    const Zyn::ZynSmartPointer<host::IEntityReferenceConstListInterface>& nodeTies) {
    PickedNodeTies picked;
    for (const host::EntityReference& reference : host::EntConvert::toEntRefSeq(nodeTies)) {
        const auto tie = softCast<Zyn::EOM::IEOMDiscreteTieInterface>(manager.getRepEntity(reference));
        const auto nodeTie = manager.getNodeTieObject(reference);
        if (tie && nodeTie) {
            const auto key = softCast<Zyn::EOM::IEOMObjectInterface>(tie);
            picked.byTie[key].insert(nodeTie);
            picked.ties[key] = tie;
        }
    }
    return picked;
}

}  // namespace

void DiscreteTieBizLogicSS::remove(Zyn::ZynResult_22_3& result, const appfw::IEntities& entities,
                                   Command& command) {
    Zyn::EOM::IEOMObjectSequence objects;
    for (const auto& entity : entities) {
        if (const auto object = softCast<Zyn::EOM::IEOMObjectInterface>(
                softCast<Zyn::EOM::IEOMDiscreteTieInterface>(entity))) {
            objects.push_back(object);
        }
    }
    tellPanelOfTieRemovals(entities);
    const auto record = removalRecord(RemoveTiesLabel);
    record->addEntitiesRemoveFromMB(entities);
    record->addEntitiesRemoveFromMgr(entities);
    record->addObjectsNeedToBulkGenerate(objects);
    command = Command(record);
    // The browser loses the ties' nodes now, as their redo does.
    host::ModelBrowserHelper().removeNodes(entities);
    const auto factory = host::ServiceHelper::getEntityFactory();
    for (const auto& entity : entities) {
        (void)factory->removeEntity(entity);
    }
    (void)host::EOMTrashbin::instance().softDelete(objects);
    result = Zyn::ZynResult_22_3();
}

void DiscreteTieBizLogicSS::removeNodeTies(
    Zyn::ZynResult_22_3& result,
    const Zyn::ZynSmartPointer<host::IEntityReferenceConstListInterface>& nodeTies, Command& command) {
    command.release();
    const auto factory = host::ServiceHelper::getEntityFactory();
    const auto manager = factory ? softCast<appfw::IDiscreteTieRepEntityManagerInterface>(
                                       factory->getEntityManager(host::entitytype::DiscreteTieRep))
                                 : Zyn::ZynSmartPointer<appfw::IDiscreteTieRepEntityManagerInterface>();
    if (!manager) {
        result = Zyn::ZynResult_22_3::failure();
        return;
    }
    PickedNodeTies picked = pickedNodeTies(*manager, nodeTies);
    tellPanelOfRemovals(picked.byTie);
    Zyn::EOM::IEOMObjectSequence objects;
    appfw::IEntities toUpdate;
    appfw::IEntities toRemove;
    // Node ties that go without their discrete tie: their own nodes leave the browser, since the
    // discrete tie's node, which stays, only takes its present name.
    appfw::IEntities goneAlone;
    // The entities of what goes leave their managers with it, as the whole ties' do.
    appfw::IEntities gone;
    for (const auto& [key, chosen] : picked.byTie) {
        const auto entity = softCast<appfw::IEntityInterface>(key);
        if (picked.ties[key]->getNodeTies().size() == chosen.size()) {
            objects.push_back(key);
            toRemove.push_back(entity);
            gone.push_back(entity);
            continue;
        }
        for (const auto& nodeTie : chosen) {
            objects.push_back(nodeTie);
            const auto nodeTieEntity = softCast<appfw::IEntityInterface>(nodeTie);
            goneAlone.push_back(nodeTieEntity);
            gone.push_back(nodeTieEntity);
        }
        toUpdate.push_back(entity);
    }
    // The trash bin takes the objects last; should it refuse them, the command fails and its step
    // puts back what the browser was told.
    result = guardOperation("DiscreteTieBizLogicSS::removeNodeTies", Zyn::ZynResult_22_3::failure(), [&] {
        host::ModelBrowserHelper browser;
        browser.updateNodes(toUpdate);
        browser.removeNodes(goneAlone);
        browser.removeNodes(toRemove);
        for (const auto& entity : gone) {
            (void)factory->removeEntity(entity);
        }
        (void)host::EOMTrashbin::instance().softDelete(objects);
        return Zyn::ZynResult_22_3();
    });
    if (!result.isOk()) {
        return;
    }
    const auto record = removalRecord(RemoveNodeTiesLabel);
    record->addEntitiesNeedToUpdate(toUpdate);
    record->addEntitiesRemoveFromMB(goneAlone);
    record->addEntitiesRemoveFromMB(toRemove);
    record->addEntitiesRemoveFromMgr(toRemove);
    record->addObjectsNeedToBulkGenerate(objects);
    command = Command(record);
}

// Node ties of the container the panel edits leave its rows before they leave the model. A node
// tie opened for repair edits a container the panel does not show, so its rows are not told.
void DiscreteTieBizLogicSS::tellPanelOfRemovals(const NodeTiesByTie& byTie) {
    if (!editedTie_ || resume_.remedy) {
        return;
    }
    for (const auto& [tie, nodeTies] : byTie) {
        const auto owner = softCast<appfw::IEntityInterface>(tie);
        if (!owner || !host::EntityCompare::equals(owner->getParent(), editedTie_)) {
            continue;
        }
        for (const auto& nodeTie : nodeTies) {
            handleTieNotification(DeleteNodeTieKey, Zyn::ZynAny_22_3(nodeTie->getName()));
        }
    }
}

// Whole discrete ties of the container the panel edits leave its rows too, found by their model
// tie, since a row renamed and not yet committed no longer carries the model's name.
void DiscreteTieBizLogicSS::tellPanelOfTieRemovals(const appfw::IEntities& ties) {
    if (!editedTie_ || resume_.remedy || !tieUnits_) {
        return;
    }
    std::vector<icu::UnicodeString> rows;
    for (const auto& entity : ties) {
        const auto tie = softCast<Zyn::EOM::IEOMDiscreteTieInterface>(entity);
        if (!tie || !host::EntityCompare::equals(entity->getParent(), editedTie_)) {
            continue;
        }
        for (const auto& [name, unit] : tieUnits_->units()) {
            if (unit->discreteTie &&
                unit->discreteTie->isSame(softCast<Zyn::EOM::IEOMObjectInterface>(tie))) {
                rows.push_back(name);
                break;
            }
        }
    }
    for (const auto& name : rows) {
        handleTieNotification(DeleteTieKey, Zyn::ZynAny_22_3(name));
    }
}

}  // namespace drovek::vorla::plugin::modeling
