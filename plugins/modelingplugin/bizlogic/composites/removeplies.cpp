// Ply removal: the listed plies leave their panels, whose zones are rebuilt without them, and the
// panel's delete button asks the base plug-in to delete the ply it has chosen.

#include <map>

#include "host/api/base/servicehelper.h"
#include "host/api/commands/cmdinvoker.h"
#include "host/api/composites/compositeentities.h"
#include "host/api/entity/entityfactory.h"
#include "host/api/entity/trashbin.h"
#include "host/api/keys/composites.h"
#include "host/api/keys/tools.h"
#include "host/api/tools/entconvert.h"
#include "host/api/utilities/entitycompare.h"
#include "plugins/modelingplugin/bizlogic/composites/compositebizlogicss.h"
#include "plugins/modelingplugin/bizlogic/toolkit/interfacecast.h"

namespace drovek::vorla::plugin::modeling {
namespace {

constexpr const char16_t* RemovePliesLabel = u"Remove Composite Plies";

// The plies' browser entities follow undo and redo; the journal and the trash bin put the plies
// and the zones back.
class URRemovePly final : public URBase {
  public:
    URRemovePly() : URBase(RemovePliesLabel) {}

    // Called once the removal is complete, because the zone lists are known only after the panels
    // have been rebuilt. Until then the step is empty, and its execute and undo would do nothing.
    void fill(const Zyn::EOM::IEOMPlySequence& plies, const Zyn::EOM::IEOMCompositeZoneSequence& created,
              const Zyn::EOM::IEOMCompositeZoneSequence& removed) {
        plies_ = plies;
        createdZones_ = created;
        removedZones_ = removed;
    }

    // Touches entities only; the plies are not sent to the trash bin again here.
    Zyn::ZynResult_22_3 execute() override {
        deletePlyEntities(plies_);
        return {};
    }
    Zyn::ZynResult_22_3 undo() override {
        const auto factory = host::ServiceHelper::getEntityFactory();
        // Works from the ply objects kept in the step, not from the deleted entities, so each ply
        // gets a newly created entity of the ply type.
        for (const auto& ply : plies_) {
            (void)factory->createEntityForObject(Zyn::ZynSmartPointer<Zyn::EOM::IEOMObjectInterface>(ply),
                                                 host::entitytype::CompositePly);
        }
        return {};
    }
    void onRemove() override {
        plies_ = {};
        createdZones_ = {};
        removedZones_ = {};
    }

    // Static because removePlies needs it for the first removal, when the step has not been filled
    // yet; execute then repeats the same deletion from the stored list. A ply without an entity is
    // skipped.
    static void deletePlyEntities(const Zyn::EOM::IEOMPlySequence& plies) {
        const auto factory = host::ServiceHelper::getEntityFactory();
        for (const auto& ply : plies) {
            if (const auto entity = softCast<appfw::IEntityInterface>(ply)) {
                (void)factory->deleteEntity(entity);
            }
        }
    }

  private:
    Zyn::EOM::IEOMPlySequence plies_;
    Zyn::EOM::IEOMCompositeZoneSequence createdZones_;
    Zyn::EOM::IEOMCompositeZoneSequence removedZones_;
};

}  // namespace

CompositeBizLogicSS::Result CompositeBizLogicSS::removePlies(const EntityList& plies,
                                                             Zyn::EOM::IEOMObjectSequence& objects,
                                                             Command& command) {
    objects = {};
    // Any command the caller still holds is released before the work starts, and a new one is set
    // only at the end.
    command.release();
    Zyn::ZynSmartPointer<URRemovePly> removal(new URRemovePly());
    Zyn::EOM::IEOMPlySequence removed;
    Zyn::EOM::IEOMObjectSequence trashed;
    // Groups the plies by owner so that each panel is rebuilt once, however many plies it loses:
    // with plies A and B of panel P and ply C of panel Q, the loop below runs twice, not three
    // times.
    std::map<ObjectPointer, Zyn::EOM::IEOMPlySequence, host::EOMCompare> byPanel;
    for (const auto& entity : host::EntConvert::toEntities(plies)) {
        const auto ply = softCast<Zyn::EOM::IEOMPlyInterface>(entity);
        // Entities that are not plies are ignored without failing the call.
        if (!ply) {
            continue;
        }
        removed.push_back(ply);
        trashed.push_back(ObjectPointer(ply));
        // A ply whose parent is not a layered panel is still removed, but causes no zone rebuild.
        if (const auto panel = softCast<Zyn::EOM::IEOMLayeredPanelInterface>(ply->getParent())) {
            byPanel[ObjectPointer(panel)].push_back(ply);
        }
    }
    (void)host::EOMTrashbin::instance().softDelete(trashed);
    ZoneSequence created;
    ZoneSequence retired;
    // Runs after the soft delete, so that each topology is built from a panel whose listed plies
    // are already in the trash. Both zone lists grow across the panels and end up holding the
    // zones of all of them.
    for (const auto& entry : byPanel) {
        rebuildPanelZones(PanelTopology(softCast<Zyn::EOM::IEOMLayeredPanelInterface>(entry.first)), created,
                          retired);
    }
    URRemovePly::deletePlyEntities(removed);
    const auto factory = host::ServiceHelper::getEntityFactory();
    // Each new zone gets its entity before numberZones is given the whole list.
    for (const auto& zone : created) {
        (void)factory->createEntityForObject(ObjectPointer(zone), host::entitytype::CompositeZone);
    }
    numberZones(created);
    removal->fill(removed, created, retired);
    command = Command(removal);
    return {};
}

// Does not call removePlies itself: it finds the ply by the name held in the record and hands it
// to the delete command of the base plug-in, as the only item of the list.
void CompositeBizLogicSS::onDeletePlyCommand() {
    const auto service = lockDataService();
    const auto panelEntity = softCast<ICompositePanelEntityInterface>(currentPanel_);
    if (!panelEntity || !service) {
        return;
    }
    const auto ply = panelEntity->getPlyByName(service->getData().selectedPly);
    // Covers both a name that matches no ply and a result that is no ply object; nothing is
    // invoked in either case.
    if (!softCast<Zyn::EOM::IEOMPlyInterface>(ply)) {
        return;
    }
    // The bundle carries the list by reference: it is held here while the command runs.
    const EntityList listed(
        host::EntConvert::toEntRefList(host::EntConvert::toEntRefSeq(appfw::IEntities{ply})));
    DataBunch parameters;
    parameters.setValue(host::parameterkey::Entities, listed);
    (void)host::CmdInvoker(host::commandname::DeleteEntities, host::plugins::BasePlugin).invoke(parameters);
}

}  // namespace drovek::vorla::plugin::modeling
